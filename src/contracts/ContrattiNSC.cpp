/*
 * Edits the rental contracts of the archive that the year panel has open. The constructor creates
 * the fields from the layout, arranges them in titled groups and hands the shared editor a set of
 * callbacks; FormShow then loads the saved defaults, starts the panel and blanks the card. New
 * passes through three callbacks that share lblInizio, lblSolare and m_records: readNumbering
 * fills them, subNuovoRecord clears the card, and proposeNumber writes the next number. Pickers
 * and dialogs reach the fields by name, under the tag that registerTargets gives them, so a field
 * name must agree in the layout, the groups and the copy maps.
 */
#include "contracts/ContrattiNSC.h"

#include "common/widgets/DateParts.h"
#include "common/widgets/AmountField.h"
#include "common/widgets/CommandArt.h"
#include "common/widgets/CommandBar.h"
#include "common/storage/DocumentNumbering.h"
#include "common/windows/EditorFields.h"
#include "common/widgets/FieldKit.h"
#include "common/storage/IniFile.h"
#include "common/text/Numbers.h"
#include "common/text/Provinces.h"
#include "common/storage/RecordArchive.h"
#include "common/services/Services.h"
#include "common/services/ShellHooks.h"
#include "common/text/Text.h"
#include "common/text/VehicleLists.h"
#include "common/windows/YearPanel.h"
#include "contracts/ContractHelp.h"
#include "contracts/ContractRecord.h"
#include "contracts/DaSaldare.h"
#include "contracts/ExpContratti.h"
#include "contracts/ImpPrenotazioni.h"
#include "contracts/StampaContrattoNSC.h"
#include "contracts/TrovaContrattiNSC.h"
#include "customers/TrovaClienti.h"
#include "fleet/TrovaFlotta.h"
#include "ratecard/TrovaTariffa.h"
#include "dialogs/AllegaCartella.h"
#include "dialogs/Logo.h"
#include "dialogs/Numerazione.h"
#include "fleet/VehicleRecord.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The constructor does not set this pointer, so code that reads it must allow for null, as the
// export's archivePath does.
TfrmContrattiNSC *frmContrattiNSC = nullptr;

// Gives the pointer as it is at the moment of the call. The registrations keep this function's
// address and not its result, so they can be made before the window exists. The conversion to
// QWidget needs the complete class, which callers that include only ContractWindows.h do not have.
QWidget *contractEditorWindow()
{
    return frmContrattiNSC;
}

namespace {

// One view serves the field creation, the page, the Return chain, the editor and the record count
// in readNumbering, so they all work from the same fields.
const nx::LayoutView kLayout = nx::kContractLayout.view();
// The name under which the pickers, the attachments and the numbering dialog know this editor. The
// booking import writes the same text out in its copy map, so a change here needs one there.
const QString kTag = QStringLiteral("contrattinsc");
const QString kSection = QStringLiteral("Contratti NSC");
// Read by readNumbering and registered for the numbering dialog, so both work on the same section.
const QString kNumbering = QStringLiteral("Numerazione Contratti NSC");
const QString kNoAmount = QStringLiteral("0,00");
// An open sentence: cmdCalcolaClick appends which of the two dates is missing.
const QString kDaysMissing =
    QStringLiteral("Attenzione: per poter effettuare il calcolo dei giorni è necessario indicare la data di ");

// The six fields the settings keep, each under its key.
constexpr nx::SettingsKey kDefaults[] = {
    {"Ditta", "txtDitta"},     {"Luogo", "txtLuogo"}, {"Sede Ritiro", "txtSedeRit"},
    {"Sede Riconsegna", "txtSedeRic"}, {"Foro", "txtForo"}, {"Titolare Privacy", "txtPrivacy"},
};

// The fields that get the amount entry rule and the "0,00" of a blank card. A new amount field
// listed here gets both.
constexpr const char *kAmounts[] = {"txtImporto", "txtTotale", "txtCauzione"};

// Each group has a title and rows of fields, and the numbers of a row come to 12 at most: the
// first customer row has 5 + 1 + 3 + 3 = 12, the birth row 3 + 5 + 1 = 9. A field with a second
// name also carries a picture, with its art and hint. The constructor looks up impCliente,
// impVeicolo and impTariffa by these names, so a rename must be made in both places.
std::vector<nx::CardGroup> cardGroups()
{
    using nx::art::btnControlla;
    using nx::art::cmdImporta;
    return {
        {QStringLiteral("Contratto"),
         {{{"txtDitta", 6}, {"txtNumContratto", 2}, {"txtData", 2}, {"txtLuogo", 2}}}},
        {QStringLiteral("Cliente"),
         {{{"txtCliente", 5, "impCliente", cmdImporta,
            QStringLiteral("Importa i dati dall'archivio anagrafico dei Clienti.")},
           {"txtSesso", 1},
           {"txtCodFisc", 3, "btnCodFisc", btnControlla, QStringLiteral("Controlla il codice fiscale.")},
           {"txtRecapito", 3}},
          {{"txtIndirizzoRes", 5}, {"txtComuneRes", 4}, {"txtProvRes", 1}, {"txtCapRes", 2}},
          {{"txtDataNasc", 3}, {"txtComuneNasc", 5}, {"txtProvNasc", 1}},
          {{"txtTipoPat", 2}, {"txtNumPat", 3}, {"txtEnteRil", 3}, {"txtDataRil", 2}, {"txtDataSca", 2}},
          {{"txtConducente", 12}},
          {{"txtPagamento", 12}}}},
        {QStringLiteral("Veicolo"),
         {{{"txtVeicolo", 3}, {"txtMarca", 4}, {"txtColore", 2}, {"txtAlimentazione", 3}},
          {{"txtTarga", 3, "impVeicolo", cmdImporta, QStringLiteral("Importa i dati dalla Flotta Automezzi.")},
           {"txtPosti", 2},
           {"txtImpianti", 7}}}},
        {QStringLiteral("Tariffa"),
         {{{"txtTariffa", 3, "impTariffa", cmdImporta, QStringLiteral("Importa i dati dal Tariffario Noleggi.")},
           {"txtImporto", 2},
           {"txtTotale", 2},
           {"txtCauzione", 2}},
          {{"txtConteggio", 6}, {"txtEccedenza", 6}},
          {{"txtAssicurazioni", 12}}}},
        {QStringLiteral("Noleggio"),
         {{{"txtDataInizio", 2}, {"txtOraInizio", 1}, {"txtSedeRit", 4}, {"txtDataFine", 2}, {"txtOraFine", 1},
           {"txtTotGiorni", 2}},
          {{"txtSedeRic", 4}, {"txtLivello", 2}, {"txtKmParte", 2}, {"txtKmRientro", 2}, {"chkDaSaldare", 2}},
          {{"txtDifetti", 12}}}},
        {QStringLiteral("Condizioni"), {{{"txtForo", 4}, {"txtPrivacy", 8}}, {{"txtNote", 12}}}},
    };
}

} // namespace

// The steps are linked by object names, which sets their order: fields before anything that looks
// them up, the page before the import pictures are connected, the year panel before its label is
// borrowed, and the editor last, when its configuration is complete.
TfrmContrattiNSC::TfrmContrattiNSC(QWidget *owner)
    : nx::CardEditorWindow(owner)
    , m_defaults(kSection, kDefaults)
{
    setObjectName(QStringLiteral("frmContrattiNSC"));
    setWindowTitle(QStringLiteral(" Noltrix - Contratti di autonoleggio senza conducente"));

    // Comes first because findChild returns null for a field that does not exist yet.
    nx::createFieldComponents(this, kLayout);
    // The result of findChild is used without a check, so the name must be that of a field the
    // layout creates as a combo box.
    const auto offer = [this](const char *combo, const QStringList &items) {
        findChild<QComboBox *>(QLatin1String(combo))->addItems(items);
    };
    offer("txtProvRes", nx::provinceCodes());
    offer("txtProvNasc", nx::provinceCodes());
    offer("txtVeicolo", nx::vehicleTypes());
    offer("txtAlimentazione", nx::fuelTypes());
    offer("txtTariffa", nx::rateTypes());
    offer("txtLivello", {QStringLiteral("Riserva"), QStringLiteral("1/4"), QStringLiteral("2/4"),
                         QStringLiteral("3/4"), QStringLiteral("Pieno")});
    // These labels hold state for the numbering: the start number and the calendar year setting.
    // "1" and "ANNO" stand until the first New, when readNumbering overwrites both from the
    // settings.
    lblInizio = nx::makeStateLabel(this, "lblInizio");
    lblInizio->setText(QStringLiteral("1"));
    lblSolare = nx::makeStateLabel(this, "lblSolare");
    lblSolare->setText(QStringLiteral("ANNO"));

    panInfo = new nx::InfoBar(this, QStringLiteral("Pronto per stampare una nuova scheda..."));
    using W = TfrmContrattiNSC;
    // For commands with a caption and picture of their own; cmdFile and cmdEsporta use the shorter
    // barCommand, which takes just a name and a handler. The captions are char16_t literals, hence
    // the conversion.
    const auto own = [this](const char *name, const char16_t *caption, nx::PictureArt art, void (W::*click)()) {
        return nx::barCommand(this, {name, QString::fromUtf16(caption), QString(), art}, click);
    };
    // The bar is kept in a variable because placePage below puts it on the page together with the
    // groups.
    QHBoxLayout *bar = commandBar({
        own("cmdCalcola", u"Calcola", nx::art::cmdCalcola, &W::cmdCalcolaClick),
        own("cmdImporta", u"Importa", nx::art::cmdImporta, &W::cmdImportaClick),
        nx::barCommand(this, "cmdFile", &W::cmdFileClick),
        own("cmdNumerazione", u"Numerazione", nx::art::cmdNumerazione, &W::cmdNumerazioneClick),
        own("btnLogo", u"Logo", nx::art::cmdImmagine, &W::btnLogoClick),
        own("cmdStampa", u"Stampa", nx::art::cmdStampa, &W::cmdStampaClick),
        own("cmdWord", u"Esteso", nx::art::cmdDocumento, &W::cmdWordClick),
        own("cmdDaSaldare", u"Da saldare", nx::art::cmdElenco, &W::cmdDaSaldareClick),
        nx::barCommand(this, "cmdEsporta", &W::cmdEsportaClick),
    });
    // Hints are matched by command name and also cover commands that are not in the list above,
    // such as cmdNuovo and cmdSalva.
    setCommandHints({
        {"cmdNuovo", QStringLiteral("Predispone la schermata per l'emissione di un nuovo contratto.")},
        {"cmdSalva", QStringLiteral("Salva o aggiorna il contratto corrente.")},
        {"cmdTrova", QStringLiteral("Trova un contratto in archivio.")},
        {"cmdPrimo", QStringLiteral("Visualizza il primo contratto in archivio.")},
        {"cmdIndietro", QStringLiteral("Visualizza il contratto precedente in archivio.")},
        {"cmdAvanti", QStringLiteral("Visualizza il contratto successivo in archivio.")},
        {"cmdUltimo", QStringLiteral("Visualizza l'ultimo contratto in archivio.")},
        {"cmdCalcola", QStringLiteral("Calcola il numero totale dei giorni di noleggio.")},
        {"cmdImporta", QStringLiteral("Importa i dati dall'archivio annuale delle prenotazioni.")},
        {"cmdFile", QStringLiteral("Allega file al contratto corrente.")},
        {"cmdNumerazione", QStringLiteral("Imposta il numero iniziale per la numerazione dei contratti.")},
        {"btnLogo", QStringLiteral("Carica il logo della Ditta emittente.")},
        {"cmdStampa", QStringLiteral("Stampa il contratto corrente.")},
        {"cmdWord", QStringLiteral("Esporta e stampa il contratto corrente.")},
        {"cmdDaSaldare", QStringLiteral("Visualizza il riepilogo dei contratti da saldare.")},
        {"cmdEsporta", QStringLiteral("Esporta i contratti in archivio in un file di Microsoft Excel.")},
    });
    // Both placePage and placeYearPanel take this container, so it has to exist before either
    // runs.
    panContainer = nx::make<QWidget>(this, "panContainer");
    placePage(bar, kLayout, cardGroups(), panContainer);
    nx::onClick(findChild<nx::Picture *>(QStringLiteral("impCliente")), this, &W::impClienteClick);
    nx::onClick(findChild<nx::Picture *>(QStringLiteral("impVeicolo")), this, &W::impVeicoloClick);
    nx::onClick(findChild<nx::Picture *>(QStringLiteral("impTariffa")), this, &W::impTariffaClick);

    // Entry rules.
    nx::layoutReturnChain(this, kLayout);
    // Returns a plain QWidget because the rules below apply to line edits and to combo boxes
    // alike.
    const auto field = [this](const char *name) { return findChild<QWidget *>(QLatin1String(name)); };
    nx::makeDigitEdit(field("txtTotGiorni"));
    for (const char *name : kAmounts)
        nx::makeAmountEdit(findChild<QLineEdit *>(QLatin1String(name)));
    for (const char *name : {"txtCodFisc", "txtTarga", "txtProvRes", "txtProvNasc"})
        nx::tidyAsTyped(field(name), nx::TextRule::TrimUpper);
    nx::tidyAsTyped(field("txtSesso"), nx::TextRule::Upper);
    // The province boxes are tidied once more when they are left. They are combo boxes, so
    // lineEditOf supplies the line edit inside for tidyEdit to work on. The window is the context
    // of the connection, so Qt drops it when the window is destroyed.
    for (const char *name : {"txtProvRes", "txtProvNasc"}) {
        QLineEdit *e = nx::lineEditOf(field(name));
        connect(nx::FieldEvents::of(field(name)), &nx::FieldEvents::left, this,
                [e] { nx::tidyEdit(e, nx::TextRule::TrimUpper); });
    }

    nx::YearPanelSetup year;
    year.extension = QString::fromUtf16(nx::kContractExtension);
    year.caption = QStringLiteral(" Noltrix - Contratti di autonoleggio senza conducente");
    // Accepting a year blanks the card, so a contract from the year open before does not stay on
    // show. The path passed in is not needed, as archivePath asks the panel itself.
    year.accepted = [this](const QString &) { subNuovoRecord(); };
    panAvvio = placeYearPanel(std::move(year), panContainer);
    // The panel's own label, not a copy: the export window reads the path of the open archive
    // through this member.
    lblFile = panAvvio->lblFile;

    nx::EditorConfig c;
    c.layout = kLayout;
    // Asks the panel at each call, so the editor follows a change of year without being configured
    // again.
    c.archivePath = [this] { return panAvvio->archivePath(); };
    // The date is listed twice: the first entry covers an empty field, the second brings its own
    // test and message for a text that IsDate refuses. The two mistakes therefore get different
    // messages.
    c.required = {
        {"txtDitta", nx::kMissingField + QStringLiteral("la denominazione della propria Ditta di autonoleggio.")},
        {"txtNumContratto", nx::kMissingField + QStringLiteral("il numero del contratto.")},
        {"txtData", nx::kMissingField + QStringLiteral("la data di stipula del contratto.")},
        {"txtData",
         QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                        "indicare una data valida nel formato gg/mm/anno."),
         1,
         [](const QString &text) { return IsDate(text); }},
        {"txtLuogo", nx::kMissingField + QStringLiteral("il luogo di stipula del contratto.")},
        {"txtCliente", nx::kMissingField + QStringLiteral("il nome del Cliente.")},
    };
    c.failureOfNew = nx::MessageKind::Error;
    c.failureOfSave = nx::MessageKind::Warning;
    c.failureOfFirst = nx::MessageKind::Warning;
    c.failureOfMoves = nx::MessageKind::Error;
    c.firstField = "txtCliente";
    // The fields that survive a clear are taken from the table of saved defaults, so the two sets
    // cannot drift apart.
    for (const nx::SettingsKey &d : kDefaults)
        c.kept.push_back(d.component);
    // The three steps of New depend on their order. The settings and the record count are read
    // first, the card is cleared next, and the number, dates and time are written last, as a later
    // clear would wipe them.
    c.beforeNew = [this] { return readNumbering(); };
    c.clearCard = [this] { subNuovoRecord(); };
    c.afterNew = [this] { proposeNumber(); };
    makeEditor(std::move(c));
}

// The defaults are loaded before the card is blanked, because subNuovoRecord keeps those fields.
// It also moves the focus to the customer, so the focus on the year has to be set after it.
void TfrmContrattiNSC::FormShow()
{
    m_defaults.loadOnShowing(this);
    panAvvio->start();
    subNuovoRecord();
    panAvvio->txtAnno->setFocus();
}

// The defaults are taken from the fields before the base class does its own closing work.
void TfrmContrattiNSC::FormClose()
{
    m_defaults.saveOnLeaving(this, QStringLiteral("i dati predefiniti dei contratti"));
    nx::CardEditorWindow::FormClose();
}

// Serves New, an accepted year and the first showing alike. The amounts are set after the clear
// because they are not among the kept fields. It ends with the focus on the customer, so a caller
// that wants it elsewhere must move it afterwards.
void TfrmContrattiNSC::subNuovoRecord()
{
    editor().clear();
    for (const char *name : kAmounts)
        nx::setFieldText(findChild<QWidget *>(QLatin1String(name)), kNoAmount);
    // A blank card has no place in the archive yet, so no position is shown.
    editor().positionLabel()->clear();
    findChild<QWidget *>(QStringLiteral("txtCliente"))->setFocus();
}

// Reads the settings and the archive afresh at each New, so a changed start number or a contract
// saved meanwhile counts at once. It has no false result: a failure leaves as an exception.
bool TfrmContrattiNSC::readNumbering()
{
    // A settings file that cannot be read ends New with the archive message,
    // as the archive does.
    const nx::IniFile ini(nx::settingsPath());
    lblInizio->setText(ini.readString(kNumbering, QStringLiteral("Inizio")));
    lblSolare->setText(ini.readString(kNumbering, QStringLiteral("Indicazione Anno Solare")));
    // A blank start, or one of spaces alone, becomes "1", so New can number contracts before any
    // start has been set. The year setting has no such fallback and is used as read.
    if (nx::trim(lblInizio->text()).isEmpty())
        lblInizio->setText(QStringLiteral("1"));
    // Opened just to count the contracts and closed again at once. The count stays in m_records
    // because proposeNumber runs later, after the card is cleared.
    nx::RecordArchive archive(panAvvio->archivePath(), kLayout);
    m_records = archive.count();
    archive.close();
    return true;
}

// Relies on readNumbering having run just before: it takes the start and the year setting from the
// two labels and the count from m_records, which is 0 in a new window.
void TfrmContrattiNSC::proposeNumber()
{
    const std::optional<nx::ProposedNumber> n =
        nx::proposeNumber(lblInizio->text(), nx::trim(lblSolare->text()), m_records, nx::today());
    // There is no proposal when the start is not a whole number. Throwing the archive's kind of
    // failure ends New in the same way as an unreadable archive, and none of the fields below is
    // filled.
    if (!n)
        throw nx::IoFailure("start of the numbering is not a whole number");
    const auto put = [this](const char *name, const QString &value) {
        nx::setFieldText(findChild<QWidget *>(QLatin1String(name)), value);
    };
    put("txtNumContratto", n->number);
    // The contract date and the start of the rental get the same proposed date, which the operator
    // can change.
    put("txtData", n->date);
    put("txtDataInizio", n->date);
    // The time comes from the clock service, with leading zeros: five past nine in the morning
    // gives "09:05".
    put("txtOraInizio", nx::services().clock->now().toString(QStringLiteral("hh:mm")));
    findChild<QWidget *>(QStringLiteral("txtCliente"))->setFocus();
}

// Fills the total days from the start and end dates. Both must be present, must exist and must be
// in order; the first check that fails ends the calculation and leaves the old total in place.
// From 10/03/2024 to 15/03/2024 the result is 5, as the first day is not counted.
void TfrmContrattiNSC::cmdCalcolaClick()
{
    QWidget *start = findChild<QWidget *>(QStringLiteral("txtDataInizio"));
    QWidget *end = findChild<QWidget *>(QStringLiteral("txtDataFine"));
    const QString from = text("txtDataInizio");
    const QString to = text("txtDataFine");
    if (from.isEmpty()) {
        nx::warning(this, kDaysMissing + QStringLiteral("inizio noleggio."));
        start->setFocus();
        return;
    }
    if (to.isEmpty()) {
        nx::warning(this, kDaysMissing + QStringLiteral("fine noleggio."));
        end->setFocus();
        return;
    }
    // Returns nothing, so the callers can report the date and leave in a single return statement.
    const auto missingDate = [this](const QString &date, QWidget *where) {
        nx::plain(this, QStringLiteral("Attenzione: la data ") + date + QStringLiteral(" non esiste.\n\r\n\r")
                            + QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare una data "
                                             "valida."));
        where->setFocus();
    };
    const std::optional<QDate> first = nx::parseDate(QStringView(from));
    if (!first)
        return missingDate(from, start);
    const std::optional<QDate> last = nx::parseDate(QStringView(to));
    if (!last)
        return missingDate(to, end);
    // No message is added here: the helper gets the window, the typed texts and the parsed dates,
    // and false just ends the calculation.
    if (!nx::intervalInOrder(this, from, to, *first, *last, QStringLiteral("noleggio")))
        return;
    // Equal dates give 0, which is raised to 1, so the total is never below one day. The type is
    // spelt out because daysTo returns qint64 and the literal is an int, which std::max would not
    // accept together.
    const qint64 days = std::max<qint64>(1, first->daysTo(*last));
    const QString count = QString::number(days);
    auto *total = findChild<QLineEdit *>(QStringLiteral("txtTotGiorni"));
    // A count the field cannot hold whole would be a wrong number.
    if (count.size() > total->maxLength()) {
        // The test follows the field's own maximum length, but the text names 99999, the largest
        // number of five digits. If the length changes in the layout, this text must change too.
        nx::plain(this, QStringLiteral("Attenzione: il periodo di noleggio supera i 99999 giorni.\n\r\n\rControllare "
                                       "le date di inizio e di fine noleggio."));
        return;
    }
    nx::setFieldText(total, count);
}

// The tag tells each picker below which of its registered copy maps to use, and so which fields of
// this window to fill.
void TfrmContrattiNSC::cmdTrovaClick() { nx::pick<TfrmTrovaContrattiNSC>(this, kTag); }
void TfrmContrattiNSC::cmdImportaClick() { nx::pick<TfrmImpPrenotazioni>(this, kTag); }
void TfrmContrattiNSC::impClienteClick() { nx::pick<TfrmTrovaClienti>(this, kTag); }
void TfrmContrattiNSC::impVeicoloClick() { nx::pick<TfrmTrovaFlotta>(this, kTag); }
void TfrmContrattiNSC::impTariffaClick() { nx::pick<TfrmTrovaTariffa>(this, kTag); }
void TfrmContrattiNSC::cmdFileClick() { nx::openAttachments(this, kTag); }
void TfrmContrattiNSC::btnLogoClick() { nx::showFresh<TfrmLogo>(this); }
void TfrmContrattiNSC::cmdStampaClick() { openContractPrint(this); }
void TfrmContrattiNSC::cmdWordClick() { openContractRtf(this); }
void TfrmContrattiNSC::cmdDaSaldareClick() { nx::showFresh<TfrmDaSaldare>(this); }
void TfrmContrattiNSC::cmdEsportaClick() { nx::showFresh<TfrmExpContratti>(this); }

// The tag in lblMemory leads the dialog to the section registered for it in registerTargets.
// Nothing has to be refreshed here afterwards, since the next New reads that section again.
void TfrmContrattiNSC::cmdNumerazioneClick()
{
    nx::showFresh<TfrmNumerazione>(this, [](TfrmNumerazione &w) {
        w.lblMemory->setText(kTag);
        w.setWindowTitle(QStringLiteral("Impostazione inizio numerazione contratti"));
    });
}

void TfrmContrattiNSC::cmdGuidaClick()
{
    const nx::help::Topic topic = nx::help::contrattiNSC();
    nx::showHelp(this, topic.title, topic.paragraphs);
}

// Static, and it needs no window: the entries keep the address of contractEditorWindow, which is
// called later. Each value pairs a field of this editor with a field of the picked record. The
// kind must suit the widget, so the provinces, vehicle type, fuel and rate type are Combo and the
// others Edit.
void TfrmContrattiNSC::registerTargets()
{
    using nx::CopyValue;
    using nx::FieldKind;
    TfrmTrovaClienti::Callers::add({kTag,
                                    &contractEditorWindow,
                                    {CopyValue::field("txtCliente", FieldKind::Edit, "customerName"),
                                     CopyValue::field("txtSesso", FieldKind::Edit, "sex"),
                                     CopyValue::field("txtIndirizzoRes", FieldKind::Edit, "residenceAddress"),
                                     CopyValue::field("txtComuneRes", FieldKind::Edit, "residenceTown"),
                                     CopyValue::field("txtProvRes", FieldKind::Combo, "residenceProvince"),
                                     CopyValue::field("txtCapRes", FieldKind::Edit, "residencePostcode"),
                                     CopyValue::field("txtCodFisc", FieldKind::Edit, "taxCode"),
                                     CopyValue::field("txtRecapito", FieldKind::Edit, "preferredContact"),
                                     CopyValue::field("txtDataNasc", FieldKind::Edit, "birthDate"),
                                     CopyValue::field("txtComuneNasc", FieldKind::Edit, "birthTown"),
                                     CopyValue::field("txtProvNasc", FieldKind::Combo, "birthProvince"),
                                     CopyValue::field("txtTipoPat", FieldKind::Edit, "licenceType"),
                                     CopyValue::field("txtNumPat", FieldKind::Edit, "licenceNumber"),
                                     CopyValue::field("txtEnteRil", FieldKind::Edit, "licenceIssuer"),
                                     CopyValue::field("txtDataRil", FieldKind::Edit, "licenceIssueDate"),
                                     CopyValue::field("txtDataSca", FieldKind::Edit, "licenceExpiryDate"),
                                     CopyValue::field("txtConducente", FieldKind::Edit, "additionalDriver"),
                                     CopyValue::field("txtPagamento", FieldKind::Edit, "paymentMethod")}});
    // txtMarca shows make and model together, so its entry is written out with the joined pieces
    // instead of naming a single source field.
    TfrmTrovaFlotta::Callers::add({kTag,
                                   &contractEditorWindow,
                                   {CopyValue::field("txtVeicolo", FieldKind::Combo, "vehicleType"),
                                    {QStringLiteral("txtMarca"), FieldKind::Edit, nx::makeAndModel(), false},
                                    CopyValue::field("txtColore", FieldKind::Edit, "colour"),
                                    CopyValue::field("txtAlimentazione", FieldKind::Combo, "fuel"),
                                    CopyValue::field("txtImpianti", FieldKind::Edit, "equipment"),
                                    CopyValue::field("txtTarga", FieldKind::Edit, "plate"),
                                    CopyValue::field("txtPosti", FieldKind::Edit, "seats")}});
    // The rate's unit amount goes to txtImporto. txtTotale is not in the map, so picking a rate
    // does not set the contract's total.
    TfrmTrovaTariffa::Callers::add({kTag,
                                    &contractEditorWindow,
                                    {CopyValue::field("txtTariffa", FieldKind::Combo, "rateType"),
                                     CopyValue::field("txtConteggio", FieldKind::Edit, "countingRule"),
                                     CopyValue::field("txtEccedenza", FieldKind::Edit, "excessRule"),
                                     CopyValue::field("txtImporto", FieldKind::Edit, "unitAmount"),
                                     CopyValue::field("txtCauzione", FieldKind::Edit, "deposit"),
                                     CopyValue::field("txtAssicurazioni", FieldKind::Edit, "insurance")}});
    // Must stay equal to kTag, which cmdFileClick passes when it opens the attachments.
    nx::AttachmentTargets::add({"contrattinsc", &contractEditorWindow});
    nx::NumberingSections::add({kTag, kNumbering});
}
