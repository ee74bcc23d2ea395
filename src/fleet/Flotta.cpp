/*
 * Builds and runs the editor for one vehicle card. buildComponents makes the fields from the
 * vehicle record layout, arranges them in titled groups under a command bar, sets focus order and
 * entry rules, and ends by handing the base class the archive path and the required fields.
 * Component names such as "txtTarga" tie everything together: the layout, the page groups, the
 * entry rules and the printed card refer to a field by that text. Other windows reach the editor
 * through frmFlotta and the tag "flotta", which search and attachments use as well.
 */
#include "fleet/Flotta.h"

#include "common/output/CardReport.h"
#include "common/widgets/CommandArt.h"
#include "common/widgets/CommandBar.h"
#include "common/windows/EditorFields.h"
#include "common/widgets/FieldKit.h"
#include "common/services/Services.h"
#include "common/services/ShellHooks.h"
#include "common/text/Text.h"
#include "common/text/VehicleLists.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/TrovaFlotta.h"
#include "fleet/VehicleRecord.h"
#include "dialogs/AllegaCartella.h"
#include "dialogs/HelpTopics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

TfrmFlotta *frmFlotta = nullptr;

// Gives the editor as a plain QWidget, read from frmFlotta at the moment of the call. The result
// is null while no editor has been stored there.
QWidget *fleetEditorWindow()
{
    return frmFlotta;
}

namespace {

const nx::LayoutView kVehicleView = nx::kVehicleLayout.view();

// Page arrangement: group title, then rows, then fields with a width. The widths of each row add
// up to 12, as in 3 + 3 + 4 + 2 for the second row, so widening one field means narrowing a
// neighbour. Each of the 31 vehicle fields of the layout appears once; the tax code also carries a
// button for its check.
std::vector<nx::CardGroup> vehicleGroups()
{
    return {
        {QStringLiteral("Veicolo"),
         {{{"txtVeicolo", 3}, {"txtMarca", 3}, {"txtModello", 3}, {"txtColore", 3}},
          {{"txtAlimentazione", 3}, {"txtTarga", 3}, {"txtTelaio", 4}, {"txtImmatricolazione", 2}},
          {{"txtImpianti", 12}}}},
        {QStringLiteral("Dati tecnici"),
         {{{"txtCilindrata", 2}, {"txtCavalli", 2}, {"txtPosti", 2}, {"txtPeso", 2}, {"txtLitro", 2}, {"txtAssi", 2}},
          {{"txtUso", 4}, {"txtPneumatici", 5}, {"txtAmbientale", 3}}}},
        {QStringLiteral("Acquisto e pedaggi"),
         {{{"txtDataAcq", 3}, {"txtPrezzoAcq", 3}, {"txtTelepass", 3}, {"txtViacard", 3}}}},
        {QStringLiteral("Documenti, assicurazione e stato"),
         {{{"txtOfficina", 12}},
          {{"txtCompagnia", 4}, {"txtStato", 3}, {"chkDisponibile", 5}},
          {{"txtIncidenti", 12}}}},
        {QStringLiteral("Proprietario o responsabile"),
         {{{"txtConducente", 5},
           {"txtCodFisc", 3, "btnCodFisc", nx::art::btnControlla, QStringLiteral("Controlla il codice fiscale.")},
           {"txtRecapito", 4}}}},
        {QStringLiteral("Annotazioni"), {{{"txtNote", 12}}}},
    };
}

} // namespace

// Sets only the name and the title. The fields do not exist yet: buildComponents is virtual, and a
// call from the base constructor would not reach this class's version.
TfrmFlotta::TfrmFlotta(QWidget *owner)
    : nx::CardEditorWindow(owner)
{
    setObjectName(QStringLiteral("frmFlotta"));
    setWindowTitle(QStringLiteral(" Noltrix - Parco Automezzi"));
}

void TfrmFlotta::buildComponents()
{
    // Must come first: the lookups below find the components by object name and use them at once.
    nx::createFieldComponents(this, kVehicleView);
    findChild<QComboBox *>(QStringLiteral("txtVeicolo"))->addItems(nx::vehicleTypes());
    findChild<QComboBox *>(QStringLiteral("txtAlimentazione"))->addItems(nx::fuelTypes());
    findChild<QComboBox *>(QStringLiteral("txtStato"))
        ->addItems({QStringLiteral("Ottimo"), QStringLiteral("Buono"), QStringLiteral("Discreto"),
                    QStringLiteral("Utilizzabile"), QStringLiteral("Precario"), QStringLiteral("Da rottamare")});

    // Created before the lines below that attach a hint to it.
    panInfo = new nx::InfoBar(this, QStringLiteral("Pronto per archiviare una nuova scheda..."));
    using W = TfrmFlotta;
    // Starts from the definition of "cmdFile" and changes only the name, so the attachment command
    // keeps the rest of that definition.
    nx::CommandDef allega = nx::editorCommand("cmdFile");
    allega.name = "cmdAllega";
    QHBoxLayout *bar = commandBar({
        nx::barCommand(this, "cmdDuplica", &W::cmdDuplicaClick),
        nx::barCommand(this, "cmdStampa", &W::cmdStampaClick),
        nx::barCommand(this, "cmdAnteprima", &W::cmdAnteprimaClick),
        nx::barCommand(this, "cmdPDF", &W::cmdPDFClick),
        nx::barCommand(this, "cmdEsporta", &W::cmdEsportaClick),
        nx::barCommand(this,
                       {"cmdDisponibili", QStringLiteral("Disponibili"),
                        QStringLiteral("Visualizza il riepilogo dei veicoli attualmente disponibili."),
                        nx::art::cmdElenco},
                       &W::cmdDisponibiliClick),
        nx::barCommand(this, allega, &W::cmdAllegaClick),
    });
    placePage(bar, kVehicleView, vehicleGroups());
    auto *available = findChild<QCheckBox *>(QStringLiteral("chkDisponibile"));
    panInfo->attach(available,
                    QStringLiteral("Spunta questa casella per annotare che il veicolo è attualmente disponibile."));

    // The check box is left out of the Return chain and comes last on Tab.
    nx::layoutReturnChain(this, kVehicleView);
    // In the layout the check box stands between txtRecapito and txtNote. The two calls below give
    // txtRecapito, txtNote, chkDisponibile; the second starts from txtNote, so it has to follow
    // the one that places it.
    auto *notes = findChild<QLineEdit *>(QStringLiteral("txtNote"));
    QWidget::setTabOrder(findChild<QLineEdit *>(QStringLiteral("txtRecapito")), notes);
    QWidget::setTabOrder(notes, available);

    // Entry rules.
    auto *litre = findChild<QLineEdit *>(QStringLiteral("txtLitro"));
    nx::makeDigitEdit(litre);
    // A pasted text that is not a whole number becomes 0. A stored one the
    // focus only passed through is the operator's data and stays.
    connect(nx::FieldEvents::of(litre), &nx::FieldEvents::left, this, [litre] {
        // QLineEdit sets isModified when the user edits and clears it on setText. A pasted "12,5"
        // therefore becomes "0" on leaving, an empty field stays empty, and the "0" written here
        // does not count as a new edit.
        if (litre->isModified() && !litre->text().isEmpty() && !IsStrANumber(litre->text()))
            litre->setText(QStringLiteral("0"));
    });
    // The tax code and the plate share one text rule, applied during typing and not on leaving the
    // field.
    for (const char *name : {"txtCodFisc", "txtTarga"})
        nx::tidyAsTyped(findChild<QWidget *>(QLatin1String(name)), nx::TextRule::TrimUpper);

    nx::EditorConfig c;
    c.layout = kVehicleView;
    // The same file constant as in the vehicle search, so both windows work on one archive.
    c.archivePath = nx::inProgramFolder(nx::kVehicleFile);
    // Each entry pairs a component with its message: the shared opening text followed by what is
    // missing. The names must match those in the layout.
    c.required = {{"txtVeicolo", nx::kMissingField + QStringLiteral("il tipo di veicolo.")},
                  {"txtMarca", nx::kMissingField + QStringLiteral("la marca del veicolo.")},
                  {"txtModello", nx::kMissingField + QStringLiteral("il modello del veicolo.")},
                  {"txtTarga", nx::kMissingField + QStringLiteral("la targa del veicolo.")}};
    c.firstField = "txtVeicolo";
    // Comes last, when the fields, the page and the entry rules are in place. The configuration is
    // moved, so c must not be read afterwards.
    makeEditor(std::move(c));
}

// The tag "flotta" has to equal the one in TfrmTrovaFlotta::editorMap, which names this editor as
// the place a found card is copied to.
void TfrmFlotta::cmdTrovaClick() { nx::pick<TfrmTrovaFlotta>(this, QStringLiteral("flotta")); }
void TfrmFlotta::cmdEsportaClick() { TfrmExpFlotta::open(this); }
void TfrmFlotta::cmdDisponibiliClick() { TfrmDisponibili::open(this); }
// Uses the tag that registerTargets registers; changing one without the other breaks the link
// between dialog and editor.
void TfrmFlotta::cmdAllegaClick() { nx::openAttachments(this, QStringLiteral("flotta")); }

void TfrmFlotta::cmdGuidaClick()
{
    const nx::help::Topic topic = nx::help::flotta();
    nx::showHelp(this, topic.title, topic.paragraphs);
}

// Takes its values by component name through text(), not from a stored record. Make and model
// share a row, as do purchase date and price; with an empty date that row still shows the "  -
// Prezzo: " part. txtPeso, txtUso, txtAssi, txtOfficina and chkDisponibile are on the page but not
// on this card.
nx::CardReport TfrmFlotta::card() const
{
    const auto row = [this](const char16_t *title, const char *component) {
        return nx::CardRow{QString::fromUtf16(title), text(component)};
    };
    nx::CardConfig c;
    c.title = QStringLiteral("SCHEDA AUTOMEZZO");
    c.pdfName = QStringLiteral("Automezzo.pdf");
    c.rows = {
        row(u"Tipo veicolo:", "txtVeicolo"),
        {QStringLiteral("Marca e modello:"), text("txtMarca") + u' ' + text("txtModello")},
        row(u"Colore:", "txtColore"),
        row(u"Alimentazione:", "txtAlimentazione"),
        row(u"Targa:", "txtTarga"),
        row(u"Impianti e accessori:", "txtImpianti"),
        row(u"Telaio:", "txtTelaio"),
        row(u"Data immatricolazione:", "txtImmatricolazione"),
        row(u"Cilindrata:", "txtCilindrata"),
        row(u"Cavalli fiscali:", "txtCavalli"),
        {QStringLiteral("Data acquisto:"), text("txtDataAcq") + QStringLiteral("  -  Prezzo: ") + text("txtPrezzoAcq")},
        row(u"Apparato Telepass:", "txtTelepass"),
        row(u"Numero posti:", "txtPosti"),
        row(u"Tessera Viacard:", "txtViacard"),
        row(u"Km al litro:", "txtLitro"),
        row(u"Pneumatici:", "txtPneumatici"),
        row(u"Compatibilità ambientale:", "txtAmbientale"),
        row(u"Compagnia assicurazione:", "txtCompagnia"),
        row(u"Incidenti subiti:", "txtIncidenti"),
        row(u"Stato veicolo:", "txtStato"),
        row(u"Proprietario o responsabile:", "txtConducente"),
        row(u"Codice fiscale:", "txtCodFisc"),
        row(u"Recapito preferenziale:", "txtRecapito"),
        row(u"Note:", "txtNote"),
    };
    return nx::CardReport(std::move(c));
}

// Registers the function and not its result, so this can run before an editor exists: the window
// is looked up when it is needed.
void TfrmFlotta::registerTargets()
{
    nx::AttachmentTargets::add({"flotta", &fleetEditorWindow});
}
