/*
 * Edits one fine and its appeal per card and opens the windows that work on that card. The
 * constructor creates the components from the fine layout, places them in titled groups, adds the
 * typing rules and last of all builds the record editor from a configuration. Showing the window
 * loads the stored defaults and starts a new card; closing it saves those defaults. The search,
 * the contract import and the attachments are opened with the tag "multe", which leads them back
 * to this editor through fineEditorWindow.
 */
#include "fines/Multe.h"

#include "common/widgets/AmountField.h"
#include "common/widgets/CommandArt.h"
#include "common/widgets/CommandBar.h"
#include "common/windows/EditorFields.h"
#include "common/widgets/FieldKit.h"
#include "common/text/Provinces.h"
#include "common/windows/RecordEditor.h"
#include "common/services/Services.h"
#include "common/services/ShellHooks.h"
#include "common/text/VehicleLists.h"
#include "fines/ExpMulte.h"
#include "fines/FineHelp.h"
#include "fines/FineRecord.h"
#include "fines/ImpContrattiNSC.h"
#include "fines/Sospeso.h"
#include "fines/StampaRicorso.h"
#include "fines/TrovaMulte.h"
#include "dialogs/AllegaCartella.h"

#include <QComboBox>
#include <QLineEdit>

TfrmMulte *frmMulte = nullptr;

// Reads the global at each call, so other windows can hold this function before the editor exists.
// The result is null as long as frmMulte is.
QWidget *fineEditorWindow()
{
    return frmMulte;
}

namespace {

const nx::LayoutView kLayout = nx::kFineLayout.view();
const QString kTag = QStringLiteral("multe");
const QString kSection = QStringLiteral("Multe");

// The five fields the settings keep from one fine to the next, each under
// its key, in the order they are written.
constexpr nx::SettingsKey kDefaults[] = {
    {"Ditta", "txtDitta"}, {"Nome Contatto", "txtNomeCont"}, {"Telefono Contatto", "txtTelCont"},
    {"Luogo", "txtLuogo"}, {"Firma", "txtFirma"},
};

// A group is a title and its rows, and a row lists components with their share of the width. No
// row goes beyond 12: the first one of "Verbale" takes 3 + 2 + 4 + 3 = 12, the contract row 11. A
// field added to a full row needs room taken from its neighbours. txtCodFisc also brings the
// button that stands beside it, with its art and hint.
std::vector<nx::CardGroup> cardGroups()
{
    return {
        {QStringLiteral("Ditta"), {{{"txtDitta", 12}}}},
        {QStringLiteral("Contatto"), {{{"txtNomeCont", 6}, {"txtTelCont", 6}}}},
        {QStringLiteral("Verbale"),
         {{{"txtNumVerb", 3}, {"txtDataVerb", 2}, {"txtEnteVerb", 4}, {"txtCittaVerb", 3}},
          {{"txtAgente", 3}, {"txtDataNot", 2}, {"txtImporto", 2}, {"txtProprietario", 5}}}},
        {QStringLiteral("Cliente responsabile"),
         {{{"txtCliente", 4}, {"txtIndirizzoRes", 4}, {"txtComuneRes", 3}, {"txtProvRes", 1}},
          {{"txtCapRes", 1},
           {"txtCodFisc", 3, "btnCodFisc", nx::art::btnControlla, QStringLiteral("Controlla il codice fiscale.")},
           {"txtRecapito", 2}, {"txtDataNasc", 2}, {"txtComuneNasc", 3}, {"txtProvNasc", 1}}}},
        {QStringLiteral("Contratto di noleggio"),
         {{{"txtNumContratto", 3}, {"txtDataContratto", 2}, {"txtDataInizio", 2}, {"txtOraInizio", 1},
           {"txtDataFine", 2}, {"txtOraFine", 1}}}},
        {QStringLiteral("Veicolo"), {{{"txtVeicolo", 3}, {"txtMarca", 3}, {"txtModello", 3}, {"txtTarga", 3}}}},
        {QStringLiteral("Infrazione e ricorso"),
         {{{"txtInfrazione", 6}, {"txtArticolo", 2}, {"txtDataInf", 2}, {"txtOraInf", 2}},
          {{"txtEsito", 3}, {"txtLuogo", 2}, {"txtData", 2}, {"txtFirma", 3}, {"chkSospeso", 2}}}},
    };
}

} // namespace

TfrmMulte::TfrmMulte(QWidget *owner)
    : nx::CardEditorWindow(owner)
    , m_defaults(kSection, kDefaults)
{
    setObjectName(QStringLiteral("frmMulte"));
    setWindowTitle(QStringLiteral(" Noltrix - Gestione ricorsi contro multe"));

    // Has to come first: the code below finds the components by name and uses the result at once,
    // so a name used there must be in the fine layout.
    nx::createFieldComponents(this, kLayout);
    const auto offer = [this](const char *combo, const QStringList &items) {
        findChild<QComboBox *>(QLatin1String(combo))->addItems(items);
    };
    // These three are the components the contract import writes as combos, so they must stay combo
    // boxes here and in its copy map.
    offer("txtVeicolo", nx::vehicleTypes());
    offer("txtProvRes", nx::provinceCodes());
    offer("txtProvNasc", nx::provinceCodes());

    panInfo = new nx::InfoBar(this, QStringLiteral("Pronto per stampare una nuova scheda..."));
    using W = TfrmMulte;
    // Only the commands this window adds are listed. Find and Help are overrides of handlers the
    // base class declares.
    QHBoxLayout *bar = commandBar({
        nx::barCommand(this, "cmdEsporta", &W::cmdEsportaClick),
        nx::barCommand(this, {"cmdStampa", QStringLiteral("Stampa"), QString(), nx::art::cmdStampa},
                       &W::cmdStampaClick),
        nx::barCommand(this, "cmdFile", &W::cmdFileClick),
        nx::barCommand(this, {"cmdImporta", QStringLiteral("Importa"), QString(), nx::art::cmdImporta},
                       &W::cmdImportaClick),
        nx::barCommand(this, {"cmdSospeso", QStringLiteral("In sospeso"), QString(), nx::art::cmdElenco},
                       &W::cmdSospesoClick),
    });
    setCommandHints({
        {"cmdStampa", QStringLiteral("Esporta e stampa il ricorso corrente.")},
        {"cmdImporta", QStringLiteral("Importa i dati dall'archivio annuale dei contratti di autonoleggio senza "
                                      "conducente.")},
        {"cmdSospeso", QStringLiteral("Visualizza l'elenco dei ricorsi in sospeso.")},
    });
    placePage(bar, kLayout, cardGroups());

    // Entry rules: Return in record order, the box left out.
    nx::layoutReturnChain(this, kLayout);
    const auto field = [this](const char *name) { return findChild<QWidget *>(QLatin1String(name)); };
    nx::makeAmountEdit(findChild<QLineEdit *>(QStringLiteral("txtImporto")));
    // The plate, the tax code and the provinces are tidied while they are typed, so "rm" becomes
    // "RM".
    for (const char *name : {"txtCodFisc", "txtTarga", "txtProvRes", "txtProvNasc"})
        nx::tidyAsTyped(field(name), nx::TextRule::TrimUpper);
    for (const char *name : {"txtProvRes", "txtProvNasc"}) {
        // The provinces are combos, so the rule is applied to the line edit inside them, once more
        // when the field is left. The pointer is captured by value because the local is gone by
        // the time the signal comes; `this` as context ends the connection with the window.
        QLineEdit *e = nx::lineEditOf(field(name));
        connect(nx::FieldEvents::of(field(name)), &nx::FieldEvents::left, this,
                [e] { nx::tidyEdit(e, nx::TextRule::TrimUpper); });
    }
    // Dates and times are typed centred.
    for (const char *name : {"txtDataVerb", "txtDataNot", "txtDataNasc", "txtDataContratto", "txtDataInizio",
                             "txtOraInizio", "txtDataFine", "txtOraFine", "txtDataInf", "txtOraInf", "txtData"})
        findChild<QLineEdit *>(QLatin1String(name))->setAlignment(Qt::AlignCenter);

    nx::EditorConfig c;
    c.layout = kLayout;
    c.archivePath = nx::inProgramFolder(nx::kFineFile);
    // Each entry pairs a component with its full message, which starts with the shared words of
    // kMissingField. The contract and vehicle fields are not in the list, so a fine can be entered
    // without them.
    c.required = {
        {"txtDitta", nx::kMissingField + QStringLiteral("il nome della Ditta di autonoleggio.")},
        {"txtNumVerb", nx::kMissingField + QStringLiteral("il numero di verbale.")},
        {"txtDataVerb", nx::kMissingField + QStringLiteral("il numero la data del verbale.")},
        {"txtEnteVerb", nx::kMissingField + QStringLiteral("l'Ente che ha emesso il verbale.")},
        {"txtCittaVerb", nx::kMissingField + QStringLiteral("la città dell'Ente che ha emesso il verbale.")},
        {"txtCliente", nx::kMissingField + QStringLiteral("il nome del Cliente.")},
        {"txtInfrazione", nx::kMissingField + QStringLiteral("l'infrazione commessa dal Cliente.")},
    };
    c.firstField = "txtNumVerb";
    // The components kept from card to card are taken from the same table as the settings, so a
    // key added to kDefaults reaches both.
    for (const nx::SettingsKey &d : kDefaults)
        c.kept.push_back(d.component);
    // A new card starts with an amount of zero, written with the decimal comma, and with today's
    // date: the fifth of March gives 05/03/ and the year in four digits. The focus goes to the
    // component also named as firstField.
    c.afterNew = [this] {
        nx::setFieldText(findChild<QWidget *>(QStringLiteral("txtImporto")), QStringLiteral("0,00"));
        nx::setFieldText(findChild<QWidget *>(QStringLiteral("txtData")),
                         nx::today().toString(QStringLiteral("dd/MM/yyyy")));
        findChild<QWidget *>(QStringLiteral("txtNumVerb"))->setFocus();
    };
    // Comes last because the editor works on the components and rules set up above. The
    // configuration is moved away and must not be used after this call.
    makeEditor(std::move(c));
}

// The defaults are loaded before New, which leaves the components listed in `kept` alone, so the
// new card opens with the stored company, contact, place and signature already in it.
void TfrmMulte::FormShow()
{
    m_defaults.loadOnShowing(this);
    editor().New();
}

// Saves before the base class closes the window, while the components still hold what the operator
// typed. The text names the data in the message shown if the settings cannot be written.
void TfrmMulte::FormClose()
{
    m_defaults.saveOnLeaving(this, QStringLiteral("i dati predefiniti dei ricorsi"));
    nx::CardEditorWindow::FormClose();
}

// The tag must equal the one the copy maps are filed under, or the chosen record finds no map that
// leads here. The same holds for the contract import below.
void TfrmMulte::cmdTrovaClick() { nx::pick<TfrmTrovaMulte>(this, kTag); }
void TfrmMulte::cmdEsportaClick() { nx::showFresh<TfrmExpMulte>(this); }
void TfrmMulte::cmdStampaClick() { openAppealLetter(this); }
void TfrmMulte::cmdFileClick() { nx::openAttachments(this, kTag); }
void TfrmMulte::cmdImportaClick() { nx::pick<TfrmImpContrattiNSC>(this, kTag); }
void TfrmMulte::cmdSospesoClick() { nx::showFresh<TfrmSospeso>(this); }

void TfrmMulte::cmdGuidaClick()
{
    const nx::help::Topic topic = nx::help::multe();
    nx::showHelp(this, topic.title, topic.paragraphs);
}

// Files the editor under the tag that cmdFileClick passes to the attachment dialog. Only the
// function's address is handed over, so this can run at start-up, before there is a window.
void TfrmMulte::registerTargets()
{
    nx::AttachmentTargets::add({"multe", &fineEditorWindow});
}
