#pragma once

#include "common/Window.h"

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
    const char *tag;
    const char *section;
};

// The caller tags, in the order they are tried.
extern const NumberingSection kNumberingSections[5];

// The settings section of a tag (compared exactly), or an empty text.
QString numberingSection(const QString &tag);

} // namespace nx

extern TfrmNumerazione *frmNumerazione;
