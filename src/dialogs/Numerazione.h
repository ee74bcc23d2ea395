#pragma once

#include "common/services/Registrations.h"
#include "common/widgets/Window.h"

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace nx { class HighlightFrame; }

// Where automatic numbering starts for one kind of document, and whether the
// year follows the number. The caller sets lblMemory to its tag; the result
// goes only to the kind's numbering section of the settings file.
class TfrmNumerazione : public nx::Window
{
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget *owner = nullptr);

    void FormShow() override;
    void txtInizioExit();
    void btnApplicaClick();
    void btnAnnullaClick();

    QLabel *lblMemory;
    QLineEdit *txtInizio;
    nx::HighlightFrame *effInizio;
    QCheckBox *chkTipo;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;
};

namespace nx {

struct NumberingSection
{
    QString tag;
    QString section;
};

// The sections the numbered editors registered at start-up, in the order
// their tags are tried; a tag registered twice is refused.
using NumberingSections = Registrations<&NumberingSection::tag>;

// The settings section of a tag (compared exactly), or an empty text.
QString numberingSection(const QString &tag);

} // namespace nx

extern TfrmNumerazione *frmNumerazione;
