/*
 * Builds and runs the customer card around the record layout, whose component names create the
 * fields, place them in groups and later find them again. buildComponents works in a fixed order:
 * first the fields, then the command bar and page, then the entry rules and clicks, and last the
 * configuration handed to makeEditor. The commands then read the fields' current text, for the
 * printed card or as the starting value of a check dialog. The tag "clienti" goes to the search
 * and attachment windows, and registerTargets ties it to this editor's window.
 */
#include "customers/Clienti.h"

#include "common/windows/CardForm.h"
#include "common/widgets/CommandArt.h"
#include "common/widgets/CommandBar.h"
#include "common/windows/EditorFields.h"
#include "common/widgets/FieldKit.h"
#include "common/text/Provinces.h"
#include "common/windows/RecordEditor.h"
#include "common/services/Services.h"
#include "common/services/ShellHooks.h"
#include "common/text/Text.h"
#include "customers/CustomerRecord.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "common/output/CardReport.h"
#include "dialogs/AllegaCartella.h"
#include "dialogs/Carta.h"
#include "dialogs/HelpTopics.h"
#include "dialogs/Iban.h"
#include "dialogs/Misc.h"
#include "dialogs/PartitaIva.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TfrmClienti *frmClienti = nullptr;

// Defined here because turning the pointer into a QWidget needs the full class, which
// CustomerWindows.h merely forward-declares.
QWidget *customerEditorWindow()
{
    return frmClienti;
}

namespace {
using nx::CardCell;
using Art = nx::PictureArt;

const nx::LayoutView kLayout = nx::kCustomerLayout.view();

// The cell names must match the component names in kCustomerLayout. All its fields have a cell
// here except the six attachment labels. The numbers in a row add up to at most 12: the first row
// gives 6 + 2 + 3 + 1, while the row with the residence town stops at 5 + 1 + 2 = 8.
std::vector<nx::CardGroup> cardGroups()
{
    const Art check = nx::art::btnControlla;
    return {
        {QStringLiteral("Dati anagrafici"),
         {{{"txtCliente", 6}, {"txtDataNasc", 2}, {"txtComuneNasc", 3}, {"txtProvNasc", 1}},
          {{"txtSesso", 1}, {"txtRecapito", 5}, {"txtIndirizzoRes", 6}},
          {{"txtComuneRes", 5}, {"txtProvRes", 1}, {"txtCapRes", 2}}}},
        {QStringLiteral("Recapiti"),
         {{{"txtTelCasa", 3}, {"txtTelUff", 3}, {"txtTelCel", 3}, {"txtFax", 3}},
          {{"txtEmail", 6, "btnEmail", nx::art::btnEmail, QStringLiteral("Invia una e-mail all'indirizzo indicato.")}}}},
        {QStringLiteral("Dati fiscali e pagamento"),
         {{{"txtCodFisc", 4, "btnCodFisc", check, QStringLiteral("Controlla il codice fiscale.")},
           {"txtPartitaIva", 3, "btnPartitaIva", check, QStringLiteral("Controlla il numero di partita IVA.")},
           {"txtIban", 5, "btnIban", check, QStringLiteral("Controlla l'IBAN.")}},
          {{"txtCarta", 4, "btnCarta", check, QStringLiteral("Controlla il numero di carta di credito.")},
           {"txtScadeCarta", 2},
           {"txtEstremi", 6}}}},
        {QStringLiteral("Patente di guida"),
         {{{"txtTipoPat", 2}, {"txtNumPat", 3}, {"txtEnteRil", 3}, {"txtDataRil", 2}, {"txtDataSca", 2}},
          {{"txtConducente", 12}}}},
        {QStringLiteral("Annotazioni"),
         {{{"txtQuestioni", 9}, {"chkRicontatta", 3}},
          {{"txtNote", 12}}}},
    };
}
} // namespace

// Creates no fields: buildComponents is virtual, and a call made while the base is under
// construction would not reach this override.
TfrmClienti::TfrmClienti(QWidget *owner)
    : nx::CardEditorWindow(owner)
{
    setObjectName(QStringLiteral("frmClienti"));
    setWindowTitle(QStringLiteral(" Noltrix - Anagrafica Clienti"));
}

void TfrmClienti::buildComponents()
{
    // Has to come first, since the lookups by name below find nothing until these components
    // exist. A component renamed in the layout must be renamed in this function, in cardGroups and
    // in card() too, as the compiler does not check these strings.
    nx::createFieldComponents(this, kLayout);
    for (const char *name : {"txtProvNasc", "txtProvRes"})
        findChild<QComboBox *>(QLatin1String(name))->addItems(nx::provinceCodes());

    panInfo = new nx::InfoBar(this, QStringLiteral("Pronto per archiviare una nuova scheda..."));

    using W = TfrmClienti;
    QHBoxLayout *bar = commandBar({
        nx::barCommand(this, "cmdDuplica", &W::cmdDuplicaClick),
        nx::barCommand(this, "cmdStampa", &W::cmdStampaClick),
        nx::barCommand(this, "cmdAnteprima", &W::cmdAnteprimaClick),
        nx::barCommand(this, "cmdPDF", &W::cmdPDFClick),
        nx::barCommand(this, "cmdEsporta", &W::cmdEsportaClick),
        nx::barCommand(this, "cmdFile", &W::cmdFileClick),
        nx::barCommand(this,
                       {"cmdRicontatta", QStringLiteral("Ricontattare"),
                        QStringLiteral("Visualizza l'elenco dei Clienti da ricontattare."), nx::art::cmdElenco},
                       &W::cmdRicontattaClick),
    });

    // The picture buttons such as btnIban are named in cardGroups and not in the layout, so the
    // click connections further down depend on this call having been made.
    placePage(bar, kLayout, cardGroups());
    panInfo->attach(findChild<QWidget *>(QStringLiteral("chkRicontatta")),
                    QStringLiteral("Annota che il Cliente è da ricontattare per questioni in sospeso."));

    // Entry rules. The mark is out of the Return chain; on Tab it comes
    // between the open issues and the notes.
    nx::layoutReturnChain(this, kLayout);
    auto *mark = findChild<QWidget *>(QStringLiteral("chkRicontatta"));
    // The order of the two calls matters: the first puts the mark after the open issues, the
    // second puts the notes after the mark. Swapped, the mark would move away again and leave the
    // notes behind.
    QWidget::setTabOrder(findChild<QWidget *>(QStringLiteral("txtQuestioni")), mark);
    QWidget::setTabOrder(mark, findChild<QWidget *>(QStringLiteral("txtNote")));
    for (const char *name : {"txtCarta", "txtPartitaIva"})
        nx::makeDigitEdit(findChild<QWidget *>(QLatin1String(name)));
    const auto asTyped = [this](const char *name, nx::TextRule rule) {
        nx::tidyAsTyped(findChild<QWidget *>(QLatin1String(name)), rule);
    };
    asTyped("txtCapRes", nx::TextRule::Upper);
    asTyped("txtSesso", nx::TextRule::Upper);
    for (const char *name : {"txtCodFisc", "txtIban", "txtProvNasc", "txtProvRes"})
        asTyped(name, nx::TextRule::TrimUpper);
    asTyped("txtEmail", nx::TextRule::Trim);
    // The provinces are combo boxes, so the inner line edit is fetched once and tidied when the
    // field is left. The slot captures the edit and the rule by value, because these locals are
    // gone by the time the signal fires; with the window as context, the connection ends when the
    // window is destroyed.
    const auto onLeave = [this](const char *name, nx::TextRule rule) {
        QWidget *w = findChild<QWidget *>(QLatin1String(name));
        QLineEdit *e = nx::lineEditOf(w);
        connect(nx::FieldEvents::of(w), &nx::FieldEvents::left, this, [e, rule] { nx::tidyEdit(e, rule); });
    };
    onLeave("txtEmail", nx::TextRule::Trim);
    onLeave("txtProvNasc", nx::TextRule::TrimUpper);
    onLeave("txtProvRes", nx::TextRule::TrimUpper);

    nx::onClick(findChild<nx::Picture *>(QStringLiteral("btnPartitaIva")), this, &TfrmClienti::btnPartitaIvaClick);
    nx::onClick(findChild<nx::Picture *>(QStringLiteral("btnCarta")), this, &TfrmClienti::btnCartaClick);
    nx::onClick(findChild<nx::Picture *>(QStringLiteral("btnIban")), this, &TfrmClienti::btnIbanClick);
    nx::onClick(findChild<nx::Picture *>(QStringLiteral("btnEmail")), this, &TfrmClienti::btnEmailClick);

    nx::EditorConfig c;
    c.layout = kLayout;
    c.archivePath = nx::inProgramFolder(nx::kCustomerFile);
    // The customer's name is the one required field; the text beside it completes the shared
    // beginning of the message.
    c.required = {{"txtCliente", nx::kMissingField + QStringLiteral("il nome del Cliente.")}};
    c.firstField = "txtCliente";
    // Comes last, when the components named in the configuration exist. The configuration is moved
    // out, so it must not be read after this call.
    makeEditor(std::move(c));
}

void TfrmClienti::cmdTrovaClick() { nx::pick<TfrmTrovaClienti>(this, QStringLiteral("clienti")); }
void TfrmClienti::cmdEsportaClick() { nx::showExpClienti(this); }
void TfrmClienti::cmdRicontattaClick() { TfrmRicontatta::open(this); }

// Takes the text from the fields, so the report shows unsaved changes as well. The postcode, the
// call-back mark and the attachments have no row here, so a new field in the layout does not reach
// the print by itself.
nx::CardReport TfrmClienti::card() const
{
    // Joins town and province with one space, "Roma" and "RM" giving "Roma RM"; the space stays
    // even when both are empty.
    const auto both = [this](const char *a, const char *b) { return text(a) + u' ' + text(b); };
    nx::CardConfig c;
    c.title = QStringLiteral("SCHEDA ANAGRAFICA CLIENTE");
    c.pdfName = QStringLiteral("Cliente.pdf");
    c.rows = {
        {QStringLiteral("Cognome e nome:"), text("txtCliente")},
        {QStringLiteral("Data di nascita:"), text("txtDataNasc")},
        {QStringLiteral("Comune di nascita:"), both("txtComuneNasc", "txtProvNasc")},
        {QStringLiteral("Sesso:"), text("txtSesso")},
        {QStringLiteral("Recapito preferenziale:"), text("txtRecapito")},
        {QStringLiteral("Indirizzo di residenza:"), text("txtIndirizzoRes")},
        {QStringLiteral("Comune di residenza:"), both("txtComuneRes", "txtProvRes")},
        {QStringLiteral("Modalità pagamento:"), text("txtEstremi")},
        {QStringLiteral("Tel. casa:"), text("txtTelCasa")},
        {QStringLiteral("Tel. ufficio:"), text("txtTelUff")},
        {QStringLiteral("Tel. cellulare:"), text("txtTelCel")},
        {QStringLiteral("Fax:"), text("txtFax")},
        {QStringLiteral("E-mail:"), text("txtEmail")},
        {QStringLiteral("Codice fiscale:"), text("txtCodFisc")},
        {QStringLiteral("Partita IVA:"), text("txtPartitaIva")},
        {QStringLiteral("Carta di credito:"),
         QStringLiteral("N. ") + text("txtCarta") + QStringLiteral("  -  Scadenza: ") + text("txtScadeCarta")},
        {QStringLiteral("IBAN:"), text("txtIban")},
        {QStringLiteral("Patente:"),
         QStringLiteral("Tipo: ") + text("txtTipoPat") + QStringLiteral("  -  N. ") + text("txtNumPat")},
        {QStringLiteral("Ente di rilascio:"), text("txtEnteRil")},
        {QStringLiteral("Data di rilascio:"), text("txtDataRil")},
        {QStringLiteral("Data di scadenza:"), text("txtDataSca")},
        {QStringLiteral("Conducente supplementare:"), text("txtConducente")},
        {QStringLiteral("Questioni in sospeso:"), text("txtQuestioni")},
        {QStringLiteral("Note:"), text("txtNote")},
    };
    return nx::CardReport(std::move(c));
}

void TfrmClienti::cmdFileClick()
{
    nx::openAttachments(this, QStringLiteral("clienti"));
}

void TfrmClienti::cmdGuidaClick()
{
    nx::showHelp(this, nx::help::clienti().title, nx::help::clienti().paragraphs);
}

// Hands the dialog the field's text through a pointer to the dialog's own member. Nothing is
// written back to the card here; the card and IBAN checks work the same way.
void TfrmClienti::btnPartitaIvaClick()
{
    nx::runDialogWith(this, &TfrmPartitaIva::txtPartitaIva, text("txtPartitaIva"));
}

void TfrmClienti::btnCartaClick()
{
    nx::runDialogWith(this, &TfrmCarta::txtNumero, text("txtCarta"));
}

void TfrmClienti::btnIbanClick()
{
    nx::runDialogWith(this, &TfrmIban::txtIban, text("txtIban"));
}

// The double quotes are part of the string passed on, around the scheme and the field's text
// together. An empty field is not stopped here: the call is then made with the bare scheme in
// quotes.
void TfrmClienti::btnEmailClick()
{
    TMisc::Open(this, QStringLiteral("\"mailto:") + text("txtEmail") + u'"');
}

// Registers the function and not the window, so it can run before the editor is created; the
// pointer is read when the function is called. The tag must stay equal to the one cmdFileClick
// passes.
void TfrmClienti::registerTargets()
{
    nx::AttachmentTargets::add({"clienti", &customerEditorWindow});
}
