#pragma once

#include "common/Window.h"

#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace nx {

// A document editor that opens the vehicle-data dialog: its caller tag and
// the editor through its global reference (nullptr while not built).
struct VehicleDialogTarget
{
    QString tag;
    std::function<QWidget *()> window;
};

// The tags in the order they are tried.
const std::vector<VehicleDialogTarget> &vehicleDialogTargets();

// The dialog's edits and the editor's hidden labels they come from and go
// back to, in the order Apply writes them.
struct VehicleText
{
    const char *edit;
    const char *label;
    int capacity;
};
extern const VehicleText kVehicleTexts[6];

} // namespace nx

// The rented vehicle of a document typed by hand: the editor's six hidden
// vehicle labels shown in edits, written back on "Applica e chiudi".
class TfrmDatiVeicolo : public nx::Window
{
    Q_OBJECT
public:
    explicit TfrmDatiVeicolo(QWidget *owner = nullptr,
                             const std::vector<nx::VehicleDialogTarget> &targets = nx::vehicleDialogTargets());

    // The caller's side: a fresh dialog owned by the editor, tagged, its
    // edits filled from the editor's labels, shown modally and deleted.
    static void open(QWidget *editor, const QString &tag);

    void FormShow() override;
    void btnApplicaClick();
    void btnAnnullaClick();

    QLineEdit *txtVeicolo;
    QLineEdit *txtMarca;
    QLineEdit *txtColore;
    QLineEdit *txtImmatricolazione;
    QLineEdit *txtAlimentazione;
    QLineEdit *txtTarga;
    QLabel *lblMemory;
    QLabel *lblIstruzioni;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;

private:
    std::vector<nx::VehicleDialogTarget> m_targets;
};
