/*
 * Runs the booking card of one yearly archive: entering, saving, printing and listing bookings.
 * The constructor creates the fields from kBookingLayout and gives the shared editor its archive
 * path, checks and clearing function; the year panel, started by FormShow, sets the year and then
 * asks for a new card. On saving, checkDatesAndTimes makes sure the date and time parts are filled
 * and buildDates joins them into the labels that are stored. registerTargets lets the customer and
 * fleet pickers write into the card under the tag that the import pictures pass.
 */
#include "bookings/Prenotazioni.h"

#include "bookings/BookingHelp.h"
#include "bookings/BookingRecord.h"
#include "bookings/ExpPrenotazioni.h"
#include "bookings/RiepPrenotazioni.h"
#include "bookings/TrovaPrenotazioni.h"
#include "common/output/CardReport.h"
#include "common/widgets/CommandArt.h"
#include "common/widgets/CommandBar.h"
#include "common/widgets/DateParts.h"
#include "common/windows/EditorFields.h"
#include "common/widgets/FieldKit.h"
#include "common/text/Numbers.h"
#include "common/output/Report.h"
#include "common/services/Services.h"
#include "common/services/ShellHooks.h"
#include "common/text/Text.h"
#include "common/windows/YearPanel.h"
#include "customers/TrovaClienti.h"
#include "fleet/TrovaFlotta.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TfrmPrenotazioni *frmPrenotazioni = nullptr;

QWidget *bookingEditorWindow()
{
    return frmPrenotazioni;
}

namespace {

const nx::LayoutView kLayout = nx::kBookingLayout.view();


// These are all the Combo fields of the layout. The constructor, subNuovoRecord and
// checkDatesAndTimes go through this list, so a combo missing here would keep its old value on a
// new card.
const char *const kDateCombos[] = {"txtGiornoRit", "txtMeseRit", "txtOreRit", "txtMinutiRit",
                                   "txtGiornoRic", "txtMeseRic", "txtOreRic", "txtMinutiRic"};

// One test of Save on a date or time combo: empty, or shorter than two.
struct PartCheck
{
    // Owns its bytes, since partChecks joins the name from two pieces and no literal holds the
    // whole.
    QByteArray combo;
    bool tooShort; // false: empty
    QString what;
};

// The side completes the component names, so "Rit" turns "txtOre" into txtOreRit. The order
// matters, as only the first failure is reported: for each part the empty test comes before the
// length test, because an empty text would fail that one too and the message would then ask for
// two digits instead of a value. The month has no length test, being a name.
std::vector<PartCheck> partChecks(const char *side, const QString &of)
{
    const auto name = [side](const char *part) { return QByteArray(part) + side; };
    const QString twoDigits = QStringLiteral(" usando due cifre.");
    return {
        {name("txtGiorno"), false, QStringLiteral("il giorno ") + of + u'.'},
        {name("txtGiorno"), true, QStringLiteral("il giorno ") + of + twoDigits},
        {name("txtMese"), false, QStringLiteral("il mese ") + of + u'.'},
        {name("txtOre"), false, QStringLiteral("l'ora ") + of + u'.'},
        {name("txtMinuti"), false, QStringLiteral("i minuti dell'ora ") + of + u'.'},
        {name("txtOre"), true, QStringLiteral("l'ora ") + of + twoDigits},
        {name("txtMinuti"), true, QStringLiteral("i minuti dell'ora ") + of + twoDigits},
    };
}

// Built at the first call and kept: seven checks for the pickup, then seven for the return, so
// faults in the pickup are reported first.
const std::vector<PartCheck> &saveChecks()
{
    static const std::vector<PartCheck> checks = [] {
        std::vector<PartCheck> all = partChecks("Rit", QStringLiteral("del ritiro del veicolo"));
        const std::vector<PartCheck> back = partChecks("Ric", QStringLiteral("della riconsegna del veicolo"));
        all.insert(all.end(), back.begin(), back.end());
        return all;
    }();
    return checks;
}

// Each cell names a component of the layout, and the names beginning with "imp" are those the
// constructor looks up to connect the pictures. The labels lblDataRit, lblOraRit, lblDataRic and
// lblOraRic are left out: they hold joined values for the archive, while the card shows their
// parts.
std::vector<nx::CardGroup> cardGroups()
{
    const QString now = QStringLiteral("Inserisci la data e l'ora corrente.");
    return {
        {QStringLiteral(" Data ritiro veicolo: "),
         {{{"txtGiornoRit", 2}, {"txtMeseRit", 3}, {"lblAnnoRit", 2, "impRitiro", nx::art::btnScegli, now}}}},
        {QStringLiteral(" Ora ritiro veicolo: "), {{{"txtOreRit", 2}, {"txtMinutiRit", 2}}}},
        {QStringLiteral("Veicolo"),
         {{{"txtVeicolo", 3}, {"txtMarca", 3}, {"txtModello", 3}, {"txtColore", 3}},
          {{"txtAlimentazione", 4},
           {"txtTarga", 4, "impVeicolo", nx::art::cmdImporta,
            QStringLiteral("Importa i dati dalla Flotta Automezzi.")}}}},
        {QStringLiteral("Cliente"),
         {{{"txtCliente", 6, "impCliente", nx::art::cmdImporta,
            QStringLiteral("Importa i dati dall'archivio anagrafico dei Clienti.")},
           {"txtCodFisc", 3, "btnCodFisc", nx::art::btnControlla, QStringLiteral("Controlla il codice fiscale.")}},
          {{"txtRecapito", 6}, {"txtTelCel", 4}},
          {{"txtConducente", 12}}}},
        {QStringLiteral(" Data riconsegna veicolo: "),
         {{{"txtGiornoRic", 2}, {"txtMeseRic", 3}, {"lblAnnoRic", 2, "impRiconsegna", nx::art::btnScegli, now}}}},
        {QStringLiteral(" Ora riconsegna veicolo: "), {{{"txtOreRic", 2}, {"txtMinutiRic", 2}}}},
    };
}

// The fixed texts of the booking card under its fifteen rows.
const QString kNotice = QStringLiteral(
    "La presente scheda di prenotazione veicolo ha carattere soltanto informativo e non sostituisce in alcun modo il "
    "Contratto di noleggio di autoveicolo senza conducente sottoscritto a parte dal Cliente.");
const QString kPrivacyTitle = QStringLiteral("TRATTAMENTO DEI DATI PERSONALI");
const QString kPrivacy = QStringLiteral(
    "Con la firma della presente scheda il Cliente dichiara di aver ricevuto l'informativa prevista dal Codice in "
    "materia di protezione dei dati personali (D. Lgs. 30 giugno 2003, n. 196) e acconsente al trattamento dei "
    "propri dati personali per l'esecuzione del contratto di noleggio, per la tenuta dell'archivio dei Clienti, per "
    "la gestione dei sistemi di pagamento concordati e per l'inoltro al Cliente responsabile delle notifiche di "
    "violazione al Codice della Strada commesse durante il noleggio.");
const QString kSignature = QStringLiteral("Firma del Cliente per accettazione.");

// Places the texts at fixed distances in millimetres under top and returns where they end. With
// top at 200 the notice stands from 204 to 216, the signature's caption from 255 to 261 and its
// line at 272, which leaves 11 mm to sign; 274 is returned. The boxes do not grow, so a text too
// long for its own needs a taller box and a shift of what follows.
qreal bookingFixedTexts(nx::Report &r, qreal top)
{
    const qreal width = r.areaMm().width();
    nx::TextStyle text;
    text.pointSize = 9;
    text.flow = nx::TextFlow::Wrapped;
    r.addText(QStringLiteral("txtCampo16"), QRectF(3.5, top + 4, width - 7, 12), text, kNotice);
    nx::TextStyle heading;
    heading.pointSize = 10;
    heading.bold = true;
    heading.align = nx::HAlign::Centre;
    r.addText(QStringLiteral("txtCampo17"), QRectF(0, top + 19, width, 6), heading, kPrivacyTitle);
    r.addText(QStringLiteral("txtCampo18"), QRectF(3.5, top + 26, width - 7, 26), text, kPrivacy);
    nx::TextStyle sign;
    sign.pointSize = 10;
    sign.align = nx::HAlign::Centre;
    // The signature is 80 wide and ends 5 short of the right edge: with a width of 190 it runs
    // from 105 to 185.
    const qreal signLeft = width - 85;
    r.addText(QStringLiteral("txtFirma"), QRectF(signLeft, top + 55, 80, 6), sign, kSignature);
    r.addLine(QStringLiteral("linFirma"), QLineF(signLeft, top + 72, signLeft + 80, top + 72), Qt::black, 0.3);
    return top + 74;
}

} // namespace

// The order is set by the lookups by name: the fields must exist before the year labels are found,
// and the page must be placed before its pictures are. The editor is made last, once the year
// panel that its archive path comes from is there.
TfrmPrenotazioni::TfrmPrenotazioni(QWidget *owner)
    : nx::CardEditorWindow(owner)
{
    setObjectName(QStringLiteral("frmPrenotazioni"));
    setWindowTitle(QStringLiteral(" Noltrix - Prenotazione Veicoli"));

    nx::createFieldComponents(this, kLayout);
    lblAnnoRit = findChild<QLabel *>(QStringLiteral("lblAnnoRit"));
    lblAnnoRic = findChild<QLabel *>(QStringLiteral("lblAnnoRic"));
    nx::makeDateParts(this, kDateCombos, {lblAnnoRit, lblAnnoRic});

    panInfo = new nx::InfoBar(this, QStringLiteral("Pronto per stampare una nuova scheda..."));
    using W = TfrmPrenotazioni;
    const auto list = [this](const char *name, const char16_t *caption, const char16_t *hint,
                             void (W::*click)()) {
        return nx::barCommand(this,
                              {name, QString::fromUtf16(caption), QString::fromUtf16(hint), nx::art::cmdElenco},
                              click);
    };
    QHBoxLayout *bar = commandBar({
        nx::barCommand(this, "cmdStampa", &W::cmdStampaClick),
        nx::barCommand(this, "cmdAnteprima", &W::cmdAnteprimaClick),
        nx::barCommand(this, "cmdEsporta", &W::cmdEsportaClick),
        list("cmdRiepAnnuale", u"Annuale", u"Visualizza il riepilogo annuale delle prenotazioni veicoli.",
             &W::cmdRiepAnnualeClick),
        list("cmdRiepMensile", u"Mensile", u"Visualizza il riepilogo mensile delle prenotazioni veicoli.",
             &W::cmdRiepMensileClick),
        list("cmdRiepGiornaliero", u"Giornaliero", u"Visualizza il riepilogo giornaliero delle prenotazioni veicoli.",
             &W::cmdRiepGiornalieroClick),
    });
    panContainer = nx::make<QWidget>(this, "panContainer");
    placePage(bar, kLayout, cardGroups(), panContainer);
    nx::onClick(findChild<nx::Picture *>(QStringLiteral("impCliente")), this, &W::impClienteClick);
    nx::onClick(findChild<nx::Picture *>(QStringLiteral("impVeicolo")), this, &W::impVeicoloClick);
    nx::onClick(findChild<nx::Picture *>(QStringLiteral("impRitiro")), this, &W::impRitiroClick);
    nx::onClick(findChild<nx::Picture *>(QStringLiteral("impRiconsegna")), this, &W::impRiconsegnaClick);

    const auto field = [this](const char *name) { return findChild<QWidget *>(QLatin1String(name)); };
    nx::returnChain({field("txtGiornoRit"), field("txtMeseRit"), field("txtOreRit"), field("txtMinutiRit"),
                     field("txtVeicolo"), field("txtMarca"), field("txtModello"), field("txtColore"),
                     field("txtAlimentazione"), field("txtTarga"), field("txtCliente"), field("txtCodFisc"),
                     field("txtRecapito"), field("txtTelCel"), field("txtConducente"), field("txtGiornoRic"),
                     field("txtMeseRic"), field("txtOreRic"), field("txtMinutiRic")},
                    field("txtGiornoRit"));
    for (const char *name : {"txtCodFisc", "txtTarga"})
        nx::tidyAsTyped(field(name), nx::TextRule::TrimUpper);

    nx::YearPanelSetup year;
    year.extension = QString::fromUtf16(nx::kBookingExtension);
    year.caption = QStringLiteral(" Noltrix - Prenotazione Veicoli");
    // Both dates take the year of the chosen archive, and subNuovoRecord does not clear it. The
    // editor exists only after makeEditor at the end of the constructor, so this must not run
    // earlier; the panel is started in FormShow.
    year.accepted = [this](const QString &y) {
        lblAnnoRit->setText(y);
        lblAnnoRic->setText(y);
        editor().New();
    };
    panAvvio = placeYearPanel(std::move(year), panContainer);
    // This is the label that bookingExport reads for its default path.
    lblFile = panAvvio->lblFile;

    nx::EditorConfig c;
    c.layout = kLayout;
    // A function and not a fixed text, as the year is not yet chosen while the constructor runs.
    c.archivePath = [this] { return panAvvio->archivePath(); };
    // Set to run ahead of the required fields, so a missing date is reported before a missing
    // vehicle or customer.
    c.checksBeforeRequired = [this] { return checkDatesAndTimes(); };
    c.required = {{"txtVeicolo", nx::kMissingField + QStringLiteral("il tipo di veicolo.")},
                  {"txtMarca", nx::kMissingField + QStringLiteral("la marca del veicolo.")},
                  {"txtModello", nx::kMissingField + QStringLiteral("il modello del veicolo.")},
                  {"txtTarga", nx::kMissingField + QStringLiteral("il numero di targa del veicolo.")},
                  {"txtCliente", nx::kMissingField + QStringLiteral("il nome del Cliente.")}};
    c.saveChecks = [this] { return buildDates(); };
    c.insertedText = QStringLiteral("La scheda corrente è stata salvata in archivio.");
    c.clearCard = [this] { subNuovoRecord(); };
    c.firstField = "txtGiornoRit";
    makeEditor(std::move(c));
}

// Gives null for a name that is no combo of this window. The callers use the result untested, so
// they must pass names from the layout.
QComboBox *TfrmPrenotazioni::combo(const char *name) const
{
    return findChild<QComboBox *>(QLatin1String(name));
}

void TfrmPrenotazioni::FormShow()
{
    panAvvio->start();
}

// Hours and minutes start at "00" and the dates empty, so a booking saved with its times untouched
// is for 00:00, while an untouched date is refused by checkDatesAndTimes. The labels are left
// alone: the years belong to the open archive, and buildDates rewrites the joined dates and times
// on saving.
void TfrmPrenotazioni::subNuovoRecord()
{
    for (const char *name : kDateCombos) {
        const QString n = QLatin1String(name);
        const bool time = n.startsWith(QLatin1String("txtOre")) || n.startsWith(QLatin1String("txtMinuti"));
        nx::setFieldText(combo(name), time ? QStringLiteral("00") : QString());
    }
    // Goes by the layout, so a new Edit field is cleared without a change here. The name is passed
    // with its length and need not end in a zero.
    for (int i = 0; i < kLayout.count; ++i)
        if (kLayout.fields[i].kind == nx::FieldKind::Edit)
            findChild<QLineEdit *>(QLatin1String(kLayout.fields[i].component.data(),
                                                 qsizetype(kLayout.fields[i].component.size())))
                ->clear();
}

// Stops at the first failing check, shows its message and puts the focus on its combo. An hour of
// "7" passes the empty test and fails the length test; "07" passes both. Whether the date exists
// is not asked here: day 31 with Febbraio passes and is left to buildDates.
bool TfrmPrenotazioni::checkDatesAndTimes()
{
    for (const char *name : kDateCombos)
        nx::setFieldText(combo(name), combo(name)->currentText());
    for (const PartCheck &check : saveChecks()) {
        const QString t = text(check.combo.constData());
        if (check.tooShort ? t.size() < 2 : t.isEmpty()) {
            nx::warning(this, nx::kMissingField + check.what);
            combo(check.combo.constData())->setFocus();
            return false;
        }
    }
    return true;
}

// Hour "09" and minutes "30" give "09:30", the five characters the time fields hold. The && stops
// at the pickup date if that one fails, so the return date is not tried and no second box follows.
bool TfrmPrenotazioni::buildDates()
{
    findChild<QLabel *>(QStringLiteral("lblOraRit"))->setText(text("txtOreRit") + u':' + text("txtMinutiRit"));
    findChild<QLabel *>(QStringLiteral("lblOraRic"))->setText(text("txtOreRic") + u':' + text("txtMinutiRic"));
    return nx::buildPickedDate(this, combo("txtGiornoRit"), combo("txtMeseRit"), lblAnnoRit->text(),
                               findChild<QLabel *>(QStringLiteral("lblDataRit")))
        && nx::buildPickedDate(this, combo("txtGiornoRic"), combo("txtMeseRic"), lblAnnoRic->text(),
                               findChild<QLabel *>(QStringLiteral("lblDataRic")));
}

// The clock is read once, so that the parts belong to one instant: read one by one as 10:59 turns
// to 11:00, they could come out as 10 and 00. The year is not written, since its label follows the
// archive.
void TfrmPrenotazioni::putNow(const char *day, const char *month, const char *hour, const char *minute)
{
    const QDateTime now = nx::services().clock->now();
    nx::setFieldText(combo(day), now.toString(QStringLiteral("dd")));
    // The month counts from 1 and the list from 0, so March, month 3, takes item 2.
    nx::setFieldText(combo(month), nx::bookingMonths().at(now.date().month() - 1));
    nx::setFieldText(combo(hour), now.toString(QStringLiteral("hh")));
    nx::setFieldText(combo(minute), now.toString(QStringLiteral("mm")));
}

void TfrmPrenotazioni::impRitiroClick() { putNow("txtGiornoRit", "txtMeseRit", "txtOreRit", "txtMinutiRit"); }
void TfrmPrenotazioni::impRiconsegnaClick() { putNow("txtGiornoRic", "txtMeseRic", "txtOreRic", "txtMinutiRic"); }

void TfrmPrenotazioni::impClienteClick() { nx::pick<TfrmTrovaClienti>(this, QStringLiteral("prenotazioni")); }
void TfrmPrenotazioni::impVeicoloClick() { nx::pick<TfrmTrovaFlotta>(this, QStringLiteral("prenotazioni")); }

void TfrmPrenotazioni::cmdTrovaClick() { nx::pick<TfrmTrovaPrenotazioni>(this, QStringLiteral("prenotazioni")); }
void TfrmPrenotazioni::cmdEsportaClick() { TfrmExpPrenotazioni::open(this); }
void TfrmPrenotazioni::cmdRiepAnnualeClick() { nx::showFresh<TfrmRiepAnnualePren>(this); }

void TfrmPrenotazioni::cmdRiepMensileClick()
{
    // The year is taken from the pickup label; the return label is set together with it when a
    // year is accepted.
    nx::showFresh<TfrmRiepMensilePren>(this, [this](TfrmRiepMensilePren &w) {
        w.lblAnno->setText(nx::trim(lblAnnoRit->text()));
    });
}

void TfrmPrenotazioni::cmdRiepGiornalieroClick()
{
    nx::showFresh<TfrmRiepGiornalieroPren>(this, [this](TfrmRiepGiornalieroPren &w) {
        w.lblAnno->setText(nx::trim(lblAnnoRit->text()));
    });
}

void TfrmPrenotazioni::cmdGuidaClick()
{
    const nx::help::Topic topic = nx::help::prenotazioni();
    nx::showHelp(this, topic.title, topic.paragraphs);
}

// Reads the fields on screen and not the archive, so the print shows the card as it stands, saved
// or not. The dates are joined from their parts, for example "05 Marzo 2024", because buildDates
// brings lblDataRit and lblDataRic up to date only on saving.
nx::CardReport TfrmPrenotazioni::card() const
{
    const auto row = [this](const char16_t *title, const char *component) {
        return nx::CardRow{QString::fromUtf16(title), text(component)};
    };
    const auto date = [this](const char *day, const char *month, const QLabel *year) {
        return text(day) + u' ' + text(month) + u' ' + nx::trim(year->text());
    };
    nx::CardConfig c;
    c.title = QStringLiteral("SCHEDA PRENOTAZIONE VEICOLO");
    c.designRows = 15;
    c.fixedTexts = bookingFixedTexts;
    c.rows = {
        {QStringLiteral("Data ritiro veicolo:"), date("txtGiornoRit", "txtMeseRit", lblAnnoRit)},
        {QStringLiteral("Ora ritiro veicolo:"), text("txtOreRit") + u':' + text("txtMinutiRit")},
        row(u"Tipo veicolo:", "txtVeicolo"),
        row(u"Marca:", "txtMarca"),
        row(u"Modello:", "txtModello"),
        row(u"Colore:", "txtColore"),
        row(u"Alimentazione:", "txtAlimentazione"),
        row(u"Targa:", "txtTarga"),
        row(u"Cognome e nome Cliente:", "txtCliente"),
        row(u"Codice fiscale:", "txtCodFisc"),
        row(u"Recapito preferenziale:", "txtRecapito"),
        row(u"Tel. cellulare:", "txtTelCel"),
        row(u"Conducente supplementare:", "txtConducente"),
        {QStringLiteral("Data riconsegna veicolo:"), date("txtGiornoRic", "txtMeseRic", lblAnnoRic)},
        {QStringLiteral("Ora riconsegna veicolo:"), text("txtOreRic") + u':' + text("txtMinutiRic")},
    };
    return nx::CardReport(std::move(c));
}

// Tells the two pickers what to copy: each entry pairs an edit of this card with a field of the
// picked record. The window is given as a function, so registration can run before the editor is
// created. The tag must be the one that impClienteClick and impVeicoloClick pass.
void TfrmPrenotazioni::registerTargets()
{
    using nx::CopyValue;
    using nx::FieldKind;
    const QString tag = QStringLiteral("prenotazioni");
    TfrmTrovaClienti::Callers::add({tag,
                                    &bookingEditorWindow,
                                    {CopyValue::field("txtCliente", FieldKind::Edit, "customerName"),
                                     CopyValue::field("txtCodFisc", FieldKind::Edit, "taxCode"),
                                     CopyValue::field("txtRecapito", FieldKind::Edit, "preferredContact"),
                                     CopyValue::field("txtTelCel", FieldKind::Edit, "mobilePhone"),
                                     CopyValue::field("txtConducente", FieldKind::Edit, "additionalDriver")}});
    // Plain edits on the booking card, where the fleet card has combos.
    TfrmTrovaFlotta::Callers::add({tag,
                                   &bookingEditorWindow,
                                   {CopyValue::field("txtVeicolo", FieldKind::Edit, "vehicleType"),
                                    CopyValue::field("txtMarca", FieldKind::Edit, "make"),
                                    CopyValue::field("txtModello", FieldKind::Edit, "model"),
                                    CopyValue::field("txtColore", FieldKind::Edit, "colour"),
                                    CopyValue::field("txtAlimentazione", FieldKind::Edit, "fuel"),
                                    CopyValue::field("txtTarga", FieldKind::Edit, "plate")}});
}
