/*
 * Shows six vehicle texts of a document editor in edits and writes them back when the operator
 * applies them. open() fills a fresh dialog from the editor's labels and leaves the caller's tag
 * in lblMemory. btnApplicaClick() uses that tag to choose an entry of the target table, whose
 * getter supplies the editor to write to. Both directions run over kVehicleTexts, which pairs an
 * edit's object name with a label's, so the names there have to agree with the widgets.
 */
#include "documents/invoices/DatiVeicolo.h"

#include "common/CopyMap.h"
#include "common/EditorFields.h"
#include "common/FieldKit.h"
#include "common/Text.h"
#include "documents/creditnotes/CreditNoteWindows.h"
#include "documents/invoices/InvoiceWindows.h"
#include "documents/quotes/QuoteWindows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmDatiVeicolo *frmDatiVeicolo = nullptr;

namespace nx {

// The constructor pairs these rows by index with its own table of members and captions, so the
// order of the two must stay the same. Moving a row here alone would put an edit under another's
// caption and limit.
const VehicleText kVehicleTexts[6] = {
    {"txtVeicolo", "memVeicolo", 50},
    {"txtMarca", "memMarca", 50},
    {"txtColore", "memColore", 50},
    {"txtImmatricolazione", "memImmatricolazione", 30},
    {"txtAlimentazione", "memAlimentazione", 50},
    {"txtTarga", "memTarga", 30},
};

// The table holds getters and not window pointers, so an editor created after the table is built
// is still found. It is built on the first call and then shared.
const std::vector<VehicleDialogTarget> &vehicleDialogTargets()
{
    // The quote and credit-note editors fill in their getters as they land.
    static const std::vector<VehicleDialogTarget> table = {
        {QStringLiteral("preventivi"), &quoteEditorWindow},
        {QStringLiteral("ndc"), &creditNoteEditorWindow},
        {QStringLiteral("fatture"), &invoiceEditorWindow},
    };
    return table;
}

} // namespace nx

namespace {

// Returns nullptr for a missing name or a component that is not a QLabel, and the callers do not
// test for it. An editor that uses this dialog must therefore have the six labels.
QLabel *labelOf(QWidget *window, const char *name)
{
    return qobject_cast<QLabel *>(nx::findComponent(window, QLatin1String(name)));
}

} // namespace

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget *owner, const std::vector<nx::VehicleDialogTarget> &targets)
    : nx::Window(owner)
    , m_targets(targets)
{
    setObjectName(QStringLiteral("frmDatiVeicolo"));
    setWindowTitle(QStringLiteral(" Dati veicolo"));
    setFixedFrame();

    lblMemory = nx::makeStateLabel(this, "lblMemory");
    // Addresses of the member pointers, so that the loop can both create an edit and assign it to
    // its member. Code further down that uses the members by name has to come after the loop.
    const struct
    {
        QLineEdit **edit;
        const char *caption;
    } fields[6] = {{&txtVeicolo, "Tipo veicolo:"},       {&txtMarca, "Marca e modello:"},
                   {&txtColore, "Colore:"},              {&txtImmatricolazione, "Data immatricolazione:"},
                   {&txtAlimentazione, "Alimentazione:"}, {&txtTarga, "Targa:"}};
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    std::vector<QWidget *> cycle;
    for (int i = 0; i < 6; ++i) {
        // The edit gets its object name from kVehicleTexts, and that name is how open() and
        // btnApplicaClick() find it later.
        QLineEdit *e = nx::make<QLineEdit>(this, nx::kVehicleTexts[i].edit);
        e->setMaxLength(nx::kVehicleTexts[i].capacity);
        e->setMinimumWidth(360);
        nx::acceptCodePageOnly(e);
        *fields[i].edit = e;
        grid->addWidget(nx::makeLabel(this, QString::fromUtf8(fields[i].caption)), i, 0);
        grid->addWidget(e, i, 1);
        cycle.push_back(e);
    }
    lblIstruzioni = nx::makeLabel(this,
                                  QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante "
                                                 "Salva per salvare le modifiche."),
                                  "lblIstruzioni");
    lblIstruzioni->setWordWrap(true);
    btnApplica = nx::makeButton(this, "btnApplica", QStringLiteral("Applica e chiudi"));
    btnAnnulla = nx::makeButton(this, "btnAnnulla", QStringLiteral("Annulla"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addStretch();
    buttons->addWidget(btnApplica);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 24, 18);
    root->setSpacing(14);
    root->addWidget(lblIstruzioni);
    root->addLayout(grid);
    root->addLayout(buttons);
    root->setSizeConstraint(QLayout::SetFixedSize);

    for (QLineEdit *e : {txtVeicolo, txtMarca, txtColore, txtImmatricolazione, txtAlimentazione, txtTarga})
        new nx::HighlightFrame(e, nx::frameName(e->objectName()));
    nx::returnChain({txtVeicolo, txtMarca, txtColore, txtImmatricolazione, txtAlimentazione, txtTarga}, txtVeicolo);
    // The plate is the one field of the six that is tidied to capitals.
    nx::tidyAsTyped(txtTarga, nx::TextRule::Upper);
    nx::onClick(btnApplica, this, &TfrmDatiVeicolo::btnApplicaClick);
    nx::onClick(btnAnnulla, this, &TfrmDatiVeicolo::btnAnnullaClick);
}

void TfrmDatiVeicolo::open(QWidget *editor, const QString &tag)
{
    nx::showFresh<TfrmDatiVeicolo>(editor, [editor, &tag](TfrmDatiVeicolo &d) {
        d.lblMemory->setText(tag);
        // Label texts are trimmed on the way in and again on the way out, so blanks around a text
        // do not survive applying.
        for (const nx::VehicleText &t : nx::kVehicleTexts)
            nx::setFieldText(nx::findComponent(&d, QLatin1String(t.edit)), nx::trim(labelOf(editor, t.label)->text()));
    });
}

void TfrmDatiVeicolo::FormShow()
{
    txtVeicolo->setFocus();
}

// Writes to the editor that the tag names, whoever owns the dialog. If the tag is unknown or its
// editor is not there yet, the texts are dropped and the window closes as usual.
void TfrmDatiVeicolo::btnApplicaClick()
{
    const QString tag = nx::trim(lblMemory->text());
    for (const nx::VehicleDialogTarget &t : m_targets) {
        if (t.tag != tag)
            continue;
        if (QWidget *editor = t.window ? t.window() : nullptr)
            for (const nx::VehicleText &v : nx::kVehicleTexts)
                labelOf(editor, v.label)
                    ->setText(nx::trim(qobject_cast<QLineEdit *>(nx::findComponent(this, QLatin1String(v.edit)))->text()));
        // Tags are tried in table order and the first match ends the search.
        break;
    }
    closeWindow();
}

void TfrmDatiVeicolo::btnAnnullaClick()
{
    closeWindow();
}
