#pragma once

#include "common/output/Report.h"
#include "common/widgets/Window.h"

class QLabel;
class QPushButton;
namespace nx { class PictureBox; }

namespace nx {
// The two designs as they are before any fill: one A4 portrait page each.
Report contractDesign();
Report checkSheetDesign();
// The designs filled from the editor's components (each trimmed), the logo
// and the print time.
Report contractReport(const QWidget *editor, const QImage &logo);
Report checkSheetReport(const QWidget *editor, const QImage &logo);
} // namespace nx

// Prints the short contract or the vehicle check sheet from the contract
// editor's fields as they stand, and opens the general conditions.
class TfrmStampaLav : public nx::Window
{
    Q_OBJECT
public:
    // The owner is the contract editor whose fields the documents take.
    explicit TfrmStampaLav(QWidget *owner = nullptr);

    void FormShow() override;
    void btnStampaClick();
    void btnSchedaVerificaClick();
    void btnCondizioniClick();
    void btnAnnullaClick();

    QPushButton *btnStampa;
    QPushButton *btnSchedaVerifica;
    QPushButton *btnCondizioni;
    QPushButton *btnAnnulla;
    nx::PictureBox *imgLogo;
    nx::PictureBox *imgTemp;

private:
    void printReport(const nx::Report &report);
};

extern TfrmStampaLav *frmStampaLav;
