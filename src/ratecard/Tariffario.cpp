/*
 * Sets up the rate card editor on top of nx::CardEditorWindow and supplies what is particular to
 * rates. One layout names the fields: buildComponents creates them from it, arranges them in the
 * groups of cardGroups, adds the entry rules and finally hands an EditorConfig to makeEditor. The
 * command handlers pass the window, and where needed a field's text, to pickers and dialogs, while
 * card() reads the same fields back for printing. Fields are looked up by string at run time, so a
 * name has to agree in the layout, the groups, the required list and card().
 */
#include "ratecard/Tariffario.h"

#include "common/widgets/AmountField.h"
#include "common/windows/CardForm.h"
#include "common/output/CardReport.h"
#include "common/widgets/CommandArt.h"
#include "common/widgets/CommandBar.h"
#include "common/windows/EditorFields.h"
#include "common/widgets/FieldKit.h"
#include "common/services/Services.h"
#include "common/services/ShellHooks.h"
#include "common/text/VehicleLists.h"
#include "ratecard/ExpTariffario.h"
#include "ratecard/Listino.h"
#include "ratecard/RateRecord.h"
#include "ratecard/TrovaTariffa.h"
#include "dialogs/AllegaCartella.h"
#include "dialogs/HelpTopics.h"
#include "dialogs/Iban.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

TfrmTariffario *frmTariffario = nullptr;

// Reads the global at the moment of the call, so the function's address can be registered before
// the editor exists; until the pointer is set the result is nullptr.
QWidget *rateCardEditorWindow()
{
    return frmTariffario;
}

namespace {

// The rate search reads the archive through this same layout, so a change to it affects both
// windows.
const nx::LayoutView kLayout = nx::kRateLayout.view();
const QString kNoAmount = QStringLiteral("0,00");

// In record order, which is also the order Return follows.
std::vector<nx::CardGroup> cardGroups()
{
    // The number beside a field is its share of the line, and the shares of each line add up to
    // 12: 3 + 6 + 3 on the first, 2 + 5 + 5 on the second. Widening one field means narrowing a
    // neighbour by the same amount.
    return {
        {QStringLiteral("Tariffa"),
         {{{"txtTariffa", 3}, {"txtDescrizione", 6}, {"txtCodice", 3}},
          {{"txtImporto", 2}, {"txtConteggio", 5}, {"txtEccedenza", 5}}}},
        {QStringLiteral("Veicolo, ritiro e riconsegna"),
         {{{"txtVeicolo", 3}, {"txtClasse", 3}, {"txtAlimentazione", 3}, {"txtPosti", 3}},
          {{"txtRitiro", 6}, {"txtRiconsegna", 6}}}},
        {QStringLiteral("Listino"),
         {{{"txtListino", 4}, {"txtPrezzoList", 2}, {"txtDescList", 6}}}},
        {QStringLiteral("Pagamento"),
         {{{"txtPagamento", 4}, {"txtBanca", 4}, {"txtCauzione", 4}},
          {{"txtIban", 5, "btnIban", nx::art::btnControlla, QStringLiteral("Controlla l'IBAN.")},
           {"txtIntestatario", 7}}}},
        {QStringLiteral("Annotazioni e requisiti"),
         {{{"txtNote", 12}},
          {{"txtPatente", 3}, {"txtDocumenti", 9}},
          {{"txtAssicurazioni", 6}, {"txtRequisiti", 6}}}},
    };
}

} // namespace

TfrmTariffario::TfrmTariffario(QWidget *owner)
    : nx::CardEditorWindow(owner)
{
    setObjectName(QStringLiteral("frmTariffario"));
    setWindowTitle(QStringLiteral(" Noltrix - Tariffario Noleggi"));
}

void TfrmTariffario::buildComponents()
{
    // Has to come first: the lookups below find the fields by object name and use the pointers at
    // once.
    nx::createFieldComponents(this, kLayout);
    // The name must belong to a QComboBox that the layout created, because the result of findChild
    // is used without a test.
    const auto offer = [this](const char *combo, const QStringList &items) {
        findChild<QComboBox *>(QLatin1String(combo))->addItems(items);
    };
    offer("txtTariffa", nx::rateTypes());
    offer("txtVeicolo", nx::vehicleTypes());
    offer("txtClasse", {QStringLiteral("Compatta"), QStringLiteral("Economica"), QStringLiteral("Grande"),
                        QStringLiteral("Intermedia"), QStringLiteral("Lusso"), QStringLiteral("Mini"),
                        QStringLiteral("Premium"), QStringLiteral("Speciale")});
    offer("txtAlimentazione", nx::fuelTypes());

    panInfo = new nx::InfoBar(this, QStringLiteral("Pronto per archiviare una nuova scheda..."));
    using W = TfrmTariffario;
    // The first four commands are given by name alone; cmdListino also brings its own caption,
    // hint and picture.
    QHBoxLayout *bar = commandBar({
        nx::barCommand(this, "cmdDuplica", &W::cmdDuplicaClick),
        nx::barCommand(this, "cmdStampa", &W::cmdStampaClick),
        nx::barCommand(this, "cmdEsporta", &W::cmdEsportaClick),
        nx::barCommand(this, "cmdFile", &W::cmdFileClick),
        nx::barCommand(this,
                       {"cmdListino", QStringLiteral("Listino"), QStringLiteral("Visualizza il listino delle tariffe."),
                        nx::art::cmdElenco},
                       &W::cmdListinoClick),
    });

    placePage(bar, kLayout, cardGroups());

    // Entry rules.
    nx::layoutReturnChain(this, kLayout);
    for (const char *name : {"txtImporto", "txtPrezzoList"})
        nx::makeAmountEdit(findChild<QLineEdit *>(QLatin1String(name)));
    nx::tidyAsTyped(findChild<QWidget *>(QStringLiteral("txtIban")), nx::TextRule::TrimUpper);
    // The name btnIban comes from the groups handed to placePage, so this lookup has to stay after
    // that call.
    nx::onClick(findChild<nx::Picture *>(QStringLiteral("btnIban")), this, &TfrmTariffario::btnIbanClick);

    nx::EditorConfig c;
    c.layout = kLayout;
    c.archivePath = nx::inProgramFolder(nx::kRateFile);
    // Each entry pairs a field with the message for leaving it empty, built from the shared
    // opening kMissingField and an ending that names what is missing.
    c.required = {
        {"txtTariffa", nx::kMissingField + QStringLiteral("il tipo di tariffa.")},
        {"txtDescrizione", nx::kMissingField + QStringLiteral("la descrizione "
                                          "della tariffa da riportare in fattura.")},
        {"txtCodice", nx::kMissingField + QStringLiteral("il codice della "
                                     "tariffa da riportare in fattura.")},
        {"txtListino", nx::kMissingField + QStringLiteral("il nome del listino "
                                      "di appartenenza della tariffa.")},
        {"txtDescList", nx::kMissingField + QStringLiteral("la descrizione "
                                       "della tariffa da riportare in listino.")},
    };
    c.firstField = "txtTariffa";
    // A new card starts from no amount rather than from an empty one.
    c.afterNew = [this] {
        // These are the same two fields that were made amount edits above; an amount field added
        // there needs its starting value here as well.
        for (const char *name : {"txtImporto", "txtPrezzoList"})
            findChild<QLineEdit *>(QLatin1String(name))->setText(kNoAmount);
    };
    // The configuration is moved away, so nothing may read or change c after this call. The
    // afterNew callback inside it captures this window.
    makeEditor(std::move(c));
}

// The tag selects the copy map that TfrmTrovaTariffa::copyMaps puts first, and that map writes
// into frmTariffario, not into the window passed as owner.
void TfrmTariffario::cmdTrovaClick() { nx::pick<TfrmTrovaTariffa>(this, QStringLiteral("tariffario")); }
void TfrmTariffario::cmdEsportaClick() { nx::showExpTariffario(this); }
void TfrmTariffario::cmdListinoClick() { TfrmListino::open(this, text("txtListino")); }
// Uses the tag under which registerTargets records this editor, so the two strings have to stay
// equal.
void TfrmTariffario::cmdFileClick() { nx::openAttachments(this, QStringLiteral("tariffario")); }
void TfrmTariffario::btnIbanClick() { nx::runDialogWith(this, &TfrmIban::txtIban, text("txtIban")); }

void TfrmTariffario::cmdGuidaClick()
{
    const nx::help::Topic topic = nx::help::tariffario();
    nx::showHelp(this, topic.title, topic.paragraphs);
}

nx::CardReport TfrmTariffario::card() const
{
    nx::CardConfig c;
    c.title = QStringLiteral("SCHEDA TARIFFA NOLEGGIO VEICOLO");
    // The 25 fields give 24 rows, since seats share the row of the class: "Mini" and "5" print as
    // "Mini  -  Posti: 5". The joining text is added even when both fields are empty, so that
    // row's value is never empty.
    c.rows = {
        {QStringLiteral("Tariffa:"), text("txtTariffa")},
        {QStringLiteral("Descrizione in fattura:"), text("txtDescrizione")},
        {QStringLiteral("Codice:"), text("txtCodice")},
        {QStringLiteral("Importo unitario:"), text("txtImporto")},
        {QStringLiteral("Conteggio ore o giorni:"), text("txtConteggio")},
        {QStringLiteral("Calcolo eccedenza:"), text("txtEccedenza")},
        {QStringLiteral("Tipo veicolo:"), text("txtVeicolo")},
        {QStringLiteral("Classe veicolo:"), text("txtClasse") + QStringLiteral("  -  Posti: ") + text("txtPosti")},
        {QStringLiteral("Alimentazione:"), text("txtAlimentazione")},
        {QStringLiteral("Modalità di ritiro:"), text("txtRitiro")},
        {QStringLiteral("Modalità di riconsegna:"), text("txtRiconsegna")},
        {QStringLiteral("Listino di appartenenza:"), text("txtListino")},
        {QStringLiteral("Prezzo in listino:"), text("txtPrezzoList")},
        {QStringLiteral("Descrizione in listino:"), text("txtDescList")},
        {QStringLiteral("Modalità di pagamento:"), text("txtPagamento")},
        {QStringLiteral("Banca d'appoggio:"), text("txtBanca")},
        {QStringLiteral("Cauzione:"), text("txtCauzione")},
        {QStringLiteral("IBAN:"), text("txtIban")},
        {QStringLiteral("Intestatario C/C:"), text("txtIntestatario")},
        {QStringLiteral("Note:"), text("txtNote")},
        {QStringLiteral("Patente:"), text("txtPatente")},
        {QStringLiteral("Documenti richiesti:"), text("txtDocumenti")},
        {QStringLiteral("Assicurazioni:"), text("txtAssicurazioni")},
        {QStringLiteral("Altri requisiti:"), text("txtRequisiti")},
    };
    return nx::CardReport(std::move(c));
}

void TfrmTariffario::registerTargets()
{
    // Stores the function rather than the window, so registering does not depend on the editor
    // having been created.
    nx::AttachmentTargets::add({"tariffario", &rateCardEditorWindow});
}
