/*
 * Lets the operator choose the number at which automatic numbering starts for one kind of
 * document, and whether the year follows it. The kind arrives as a tag in lblMemory, which must be
 * filled before the window is shown: FormShow and btnApplicaClick both turn it into a settings
 * section through numberingSection. FormShow loads that section's two keys, txtInizioExit tidies
 * the number when the field is left, and btnApplicaClick writes the keys back and closes. With an
 * unregistered tag the section is empty, so nothing is loaded and Apply closes without writing
 * either key.
 */
#include "dialogs/Numerazione.h"

#include "common/widgets/FieldKit.h"
#include "common/storage/IniFile.h"
#include "common/text/Numbers.h"
#include "common/services/Services.h"
#include "common/text/Text.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmNumerazione *frmNumerazione = nullptr;

namespace nx {

// A tag that find does not know gives a null pointer, turned here into an empty text; both callers
// test for that before touching a key.
QString numberingSection(const QString &tag)
{
    const NumberingSection *s = NumberingSections::find(tag);
    return s ? s->section : QString();
}

} // namespace nx

namespace {
// These are the key names as stored in the settings file, so changing one would leave the values
// already saved under the old name unread.
const QString kKeyStart = QStringLiteral("Inizio");
const QString kKeyYear = QStringLiteral("Indicazione Anno Solare");
// FormShow compares the stored text with kYes exactly: any other text, not just kNo, leaves the
// box unticked.
const QString kYes = QStringLiteral("Sì");
const QString kNo = QStringLiteral("No");
} // namespace

TfrmNumerazione::TfrmNumerazione(QWidget *owner)
    : nx::Window(owner)
{
    setObjectName(QStringLiteral("frmNumerazione"));
    setWindowTitle(QStringLiteral("Impostazione inizio numerazione"));
    setFixedFrame();
    setPlacement(nx::Placement::Owner);

    lblMemory = nx::makeStateLabel(this, "lblMemory");

    auto *intro = new QVBoxLayout;
    intro->setSpacing(2);
    intro->addWidget(nx::makeLabel(this, QStringLiteral("Utilizzare la presente funzione se si vuole")));
    intro->addWidget(nx::makeLabel(this, QStringLiteral("far partire la numerazione automatica dei")));
    intro->addWidget(nx::makeLabel(this, QStringLiteral("documenti da un numero superiore a 1.")));

    auto *group = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    txtInizio = nx::make<QLineEdit>(group, "txtInizio");
    txtInizio->setText(QStringLiteral("1"));
    // Five characters at most, so the highest start that can be typed is 99999.
    txtInizio->setMaxLength(5);
    txtInizio->setAlignment(Qt::AlignCenter);
    nx::setBold(txtInizio, 12);
    txtInizio->setFixedWidth(110);
    auto *groupRow = new QHBoxLayout(group);
    groupRow->setContentsMargins(16, 14, 16, 12);
    groupRow->addStretch();
    groupRow->addWidget(txtInizio);
    groupRow->addStretch();

    chkTipo = nx::make<QCheckBox>(this, "chkTipo");
    chkTipo->setText(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"));

    auto *warning = new QVBoxLayout;
    warning->setSpacing(2);
    for (const QString &line : {QStringLiteral("Attenzione: per sfruttare la numerazione"),
                                QStringLiteral("automatica bisogna premere il pulsante"),
                                QStringLiteral("Nuovo prima di compilare il documento.")}) {
        QLabel *l = nx::makeLabel(this, line);
        l->setStyleSheet(QStringLiteral("color: #d00000;"));
        warning->addWidget(l);
    }

    btnApplica = nx::makeButton(this, "btnApplica", QStringLiteral("Applica e chiudi"));
    btnAnnulla = nx::makeButton(this, "btnAnnulla", QStringLiteral("Annulla"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 24, 18);
    root->setSpacing(14);
    root->addLayout(intro);
    root->addWidget(group);
    root->addWidget(chkTipo);
    root->addLayout(warning);
    root->addLayout(buttons);
    // The window takes its size from the layout and cannot be resized by hand; a longer text
    // widens it by itself.
    root->setSizeConstraint(QLayout::SetFixedSize);

    effInizio = new nx::HighlightFrame(txtInizio, QStringLiteral("effInizio"));

    nx::onReturnFocus(txtInizio, btnApplica);
    nx::makeDigitEdit(txtInizio);
    connect(nx::FieldEvents::of(txtInizio), &nx::FieldEvents::left, this, &TfrmNumerazione::txtInizioExit);
    nx::onClick(btnApplica, this, &TfrmNumerazione::btnApplicaClick);
    nx::onClick(btnAnnulla, this, &TfrmNumerazione::btnAnnullaClick);
    addWayOut(btnAnnulla);
}

void TfrmNumerazione::FormShow()
{
    nx::guarded(this, [this] {
        nx::IniFile ini(nx::settingsPath());
        const QString section = nx::numberingSection(nx::trim(lblMemory->text()));
        if (!section.isEmpty()) {
            txtInizio->setText(ini.readString(section, kKeyStart));
            chkTipo->setChecked(ini.readString(section, kKeyYear) == kYes);
        }
        ini.release();
    });
    // Stands outside the guard, so a blank stored start, or a read that failed with the field
    // empty, still shows 1 and the field still gets the focus.
    if (nx::trim(txtInizio->text()).isEmpty())
        txtInizio->setText(QStringLiteral("1"));
    txtInizio->setFocus();
}

void TfrmNumerazione::txtInizioExit()
{
    effInizio->hide();
    const QString text = nx::trim(txtInizio->text());
    // A blank field goes back to 1, the same start that FormShow falls back to.
    if (text.isEmpty()) {
        txtInizio->setText(QStringLiteral("1"));
        return;
    }
    // The optional is empty when the text cannot be taken as a whole number; 1 then replaces it,
    // so the field is not left holding text that was refused.
    txtInizio->setText(nx::normaliseWholeNumber(text).value_or(QStringLiteral("1")));
}

void TfrmNumerazione::btnApplicaClick()
{
    // A settings failure leaves the dialog open, with what the operator typed.
    nx::guarded(this, [this] {
        nx::IniFile ini(nx::settingsPath());
        const QString section = nx::numberingSection(nx::trim(lblMemory->text()));
        if (!section.isEmpty()) {
            // The start is stored as text, only trimmed here; the normalising is done by
            // txtInizioExit when the field is left.
            ini.writeString(section, kKeyStart, nx::trim(txtInizio->text()));
            ini.writeString(section, kKeyYear, chkTipo->isChecked() ? kYes : kNo);
        }
        // The file is released before the window closes, and both stay inside the guard: a failure
        // while writing or releasing skips closeWindow.
        ini.release();
        closeWindow();
    });
}

void TfrmNumerazione::btnAnnullaClick()
{
    // No settings are written, so the section keeps the values it had.
    closeWindow();
}
