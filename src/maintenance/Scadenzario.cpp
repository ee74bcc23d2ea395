/*
 * Runs the maintenance schedule window, a start page placed over an editor of yearly cards. The
 * constructor makes the fields from the record layout, then the command bar and the page, then the
 * year panel with its calendar and alert box, and last the editor's configuration. Accepting a
 * year writes it into lblAnno and starts a new card; a save passes through prepareSave, the
 * required fields and buildDate. Showing the window returns to the start page and counts the
 * imminent deadlines of the current year, while the day and month lists read the date picked in
 * calAppuntamenti.
 */
#include "maintenance/Scadenzario.h"

#include "common/widgets/AmountField.h"
#include "common/output/CardReport.h"
#include "common/widgets/CommandArt.h"
#include "common/widgets/CommandBar.h"
#include "common/widgets/DateParts.h"
#include "common/windows/EditorFields.h"
#include "common/windows/RecordEditor.h"
#include "common/widgets/FieldKit.h"
#include "common/text/Numbers.h"
#include "common/storage/RecordArchive.h"
#include "common/services/Services.h"
#include "common/services/ShellHooks.h"
#include "common/text/Text.h"
#include "common/windows/YearPanel.h"
#include "fleet/TrovaFlotta.h"
#include "maintenance/Confermati.h"
#include "maintenance/Deadlines.h"
#include "maintenance/ExpScadenzario.h"
#include "maintenance/MaintenanceArt.h"
#include "maintenance/MaintenanceHelp.h"
#include "maintenance/MaintenanceRecord.h"
#include "maintenance/Scadenze.h"
#include "maintenance/ScheduleCalendar.h"
#include "maintenance/TrovaScadenzario.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Null until the window exists, so users must test it, as the deadline lists do when they fall
// back to today's date.
TfrmScadenzario *frmScadenzario = nullptr;

// Defined here because the conversion to QWidget needs the complete class, which the header with
// the global references only declares.
QWidget *maintenanceEditorWindow()
{
    return frmScadenzario;
}

namespace {

// The layout is constexpr and so is ready before this view is built during static initialisation.
const nx::LayoutView kLayout = nx::kMaintenanceLayout.view();

// Starts with a space and ends with the full stop, because it is appended to messages that leave
// theirs out.
const QString kTwoDigits = QStringLiteral(" usando due cifre.");

// The four combos that makeDateParts sets up and prepareSave walks through: two for the deadline,
// two for the time.
const char *const kCombos[] = {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp"};

// A component may appear twice, once with the message for a missing value and once, with the
// number 2, with the one asking for two digits, as 05 and not 5. The cost is not listed, since
// prepareSave fills an empty one beforehand.
std::vector<nx::RequiredField> requiredFields()
{
    const auto missing = [](const char *what) { return nx::kMissingField + QString::fromUtf8(what); };
    return {
        {"txtGiorno", missing("il giorno della scadenza.")},
        {"txtGiorno", missing("il giorno della scadenza") + kTwoDigits, 2},
        {"txtMese", missing("il mese della scadenza.")},
        {"txtOreApp", missing("l'ora dell'appuntamento.")},
        {"txtMinutiApp", missing("i minuti dell'ora dell'appuntamento.")},
        {"txtOreApp", missing("l'ora dell'appuntamento") + kTwoDigits, 2},
        {"txtMinutiApp", missing("i minuti dell'ora dell'appuntamento") + kTwoDigits, 2},
        {"txtAvviso", missing("i giorni di preavviso.")},
        {"txtVeicolo", missing("il tipo di veicolo.")},
        {"txtMarca", missing("la marca del veicolo.")},
        {"txtModello", missing("il modello del veicolo.")},
        {"txtTarga", missing("il numero di targa del veicolo.")},
        {"txtManutenzione", missing("il tipo di manutenzione da effettuare.")},
    };
}

// The page's boxes, each with its rows of components and their column spans. In the last three
// groups the spans of every row add up to 12, as 6 + 3 + 3 for the owner, so a component added
// there has to take its columns from its neighbours.
std::vector<nx::CardGroup> cardGroups()
{
    return {
        {QStringLiteral(" Data scadenza: "), {{{"txtGiorno", 2}, {"txtMese", 3}, {"lblAnno", 2}}}},
        {QStringLiteral(" Ora appuntamento: "), {{{"txtOreApp", 2},
           {"txtMinutiApp", 2},
           {.component = "txtAvviso",
            .span = 6,
            .before = QStringLiteral("Avvisa n."),
            .after = QStringLiteral("giorni prima della scadenza.")}}}},
        {QStringLiteral("Proprietario"),
         {{{"txtConducente", 6},
           {"txtCodFisc", 3, "btnCodFisc", nx::art::btnControlla, QStringLiteral("Controlla il codice fiscale.")},
           {"txtRecapito", 3}}}},
        {QStringLiteral("Veicolo"),
         {{{"txtVeicolo", 4}, {"txtMarca", 4}, {"txtModello", 4}},
          {{"txtColore", 4}, {"txtAlimentazione", 4}, {"txtTarga", 4}}}},
        {QStringLiteral("Manutenzione"),
         {{{"txtManutenzione", 6}, {"txtCosto", 3}, {"txtContatto", 3}},
          {{"txtDettagli", 6}, {"txtOfficina", 6}},
          {{"chkDaConfermare", 6}, {"chkEffettuata", 6}},
          {{"txtNote", 12}}}},
    };
}

} // namespace

// The order of the steps matters: the fields must exist before they are looked up by name,
// panContainer before the page and the year panel are placed in it, and panAvvio before the start
// content is made as its child.
TfrmScadenzario::TfrmScadenzario(QWidget *owner)
    : nx::CardEditorWindow(owner)
{
    setObjectName(QStringLiteral("frmScadenzario"));
    setWindowTitle(QStringLiteral(" Noltrix - Scadenzario Manutenzioni"));

    // Makes the components named in the layout. The findChild and combo() lookups below rely on
    // those names, and an unknown name gives a null pointer.
    nx::createFieldComponents(this, kLayout);
    lblAnno = findChild<QLabel *>(QStringLiteral("lblAnno"));
    lblData = findChild<QLabel *>(QStringLiteral("lblData"));
    lblOra = findChild<QLabel *>(QStringLiteral("lblOra"));
    nx::makeDateParts(this, kCombos, {lblAnno});

    auto *txtAvviso = findChild<QLineEdit *>(QStringLiteral("txtAvviso"));
    nx::makeDigitEdit(txtAvviso);
    txtAvviso->setAlignment(Qt::AlignCenter);
    // Wide enough for five digits plus 16 pixels, though the record keeps three.
    txtAvviso->setFixedWidth(txtAvviso->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    auto *txtCosto = findChild<QLineEdit *>(QStringLiteral("txtCosto"));
    nx::makeAmountEdit(txtCosto);
    // The same starting values that New restores below, so the form is consistent before a year
    // has been accepted.
    txtCosto->setText(QStringLiteral("0,00"));
    for (const char *name : {"txtOreApp", "txtMinutiApp"})
        nx::setFieldText(combo(name), QStringLiteral("00"));

    panInfo = new nx::InfoBar(this, QStringLiteral("Pronto per archiviare una nuova scheda..."));
    using W = TfrmScadenzario;
    // For commands that bring their own caption, hint and picture; the shared ones are made by
    // nx::barCommand from their name alone.
    const auto own = [this](const char *name, const char16_t *caption, const char16_t *hint, nx::PictureArt art,
                            void (W::*click)()) {
        return nx::barCommand(this, {name, QString::fromUtf16(caption), QString::fromUtf16(hint), art}, click);
    };
    QHBoxLayout *bar = commandBar({
        nx::barCommand(this, "cmdDuplica", &W::cmdDuplicaClick),
        nx::barCommand(this, "cmdStampa", &W::cmdStampaClick),
        own("cmdImporta", u"Importa", u"Importa i dati dalla Flotta Automezzi.", nx::art::cmdImporta,
            &W::cmdImportaClick),
        nx::barCommand(this, "cmdEsporta", &W::cmdEsportaClick),
        own("cmdDaEffettuare", u"Da effettuare",
            u"Visualizza il riepilogo delle manutenzioni da effettuare, sia scadute che non.", nx::art::cmdElenco,
            &W::cmdDaEffettuareClick),
        own("cmdEffettuate", u"Effettuate", u"Visualizza il riepilogo storico delle manutenzioni effettuate.",
            nx::art::cmdElenco, &W::cmdEffettuateClick),
        own("cmdDaConfermare", u"Da confermare", u"Visualizza l'elenco degli appuntamenti in attesa di conferma.",
            nx::art::cmdElenco, &W::cmdDaConfermareClick),
    });
    // Holds the editor page and is also handed to placeYearPanel, so it must be made before both
    // calls.
    panContainer = nx::make<QWidget>(this, "panContainer");
    placePage(bar, kLayout, cardGroups(), panContainer);
    panInfo->attach(findChild<QCheckBox *>(QStringLiteral("chkDaConfermare")),
                    QStringLiteral("Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."));
    panInfo->attach(findChild<QCheckBox *>(QStringLiteral("chkEffettuata")),
                    QStringLiteral("Spunta questa casella per annotare che la manutenzione è stata effettuata."));

    const auto field = [this](const char *name) { return findChild<QWidget *>(QLatin1String(name)); };
    // The Enter order covers the twenty entry fields and leaves out both tick boxes, which are
    // reached by Tab or mouse. The last argument names the day field again.
    nx::returnChain({field("txtGiorno"), field("txtMese"), field("txtOreApp"), field("txtMinutiApp"),
                     field("txtAvviso"), field("txtConducente"), field("txtCodFisc"), field("txtRecapito"),
                     field("txtVeicolo"), field("txtMarca"), field("txtModello"), field("txtColore"),
                     field("txtAlimentazione"), field("txtTarga"), field("txtManutenzione"), field("txtDettagli"),
                     field("txtOfficina"), field("txtCosto"), field("txtContatto"), field("txtNote")},
                    field("txtGiorno"));
    // Tab: the Enter order with the to-confirm box before the notes and the
    // done box last.
    const std::vector<QWidget *> tabs = {
        field("txtGiorno"), field("txtMese"), field("txtOreApp"), field("txtMinutiApp"), field("txtAvviso"),
        field("txtConducente"), field("txtCodFisc"), field("txtRecapito"), field("txtVeicolo"), field("txtMarca"),
        field("txtModello"), field("txtColore"), field("txtAlimentazione"), field("txtTarga"),
        field("txtManutenzione"), field("txtDettagli"), field("txtOfficina"), field("txtCosto"),
        field("txtContatto"), field("chkDaConfermare"), field("txtNote"), field("chkEffettuata")};
    // Qt links tab stops in pairs, so the 22 entries need 21 calls, each starting from the widget
    // where the previous one ended.
    for (size_t i = 1; i < tabs.size(); ++i)
        setTabOrder(tabs[i - 1], tabs[i]);
    for (const char *name : {"txtCodFisc", "txtTarga"})
        nx::tidyAsTyped(field(name), nx::TextRule::TrimUpper);

    nx::YearPanelSetup year;
    year.extension = QString::fromUtf16(nx::kMaintenanceExtension);
    year.caption = QStringLiteral(" Noltrix - Scadenzario Manutenzioni");
    year.boxCaption = QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze.");
    // The year must be in lblAnno before New() starts the card: the label is among the kept
    // components, and buildDate later reads the year from it.
    year.accepted = [this](const QString &y) {
        lblAnno->setText(y);
        editor().New();
    };
    // Must come before makeStartContent(), which uses panAvvio as the parent of its widgets. The
    // setup is moved away here, so its fields have to be complete by now.
    panAvvio = placeYearPanel(std::move(year), panContainer);
    lblFile = panAvvio->lblFile;
    panAvvio->addBelow(makeStartContent());
    // The start page's Tab order runs from the year to the open button and on to OK;
    // buildComponents adds the calendar after OK.
    setTabOrder(panAvvio->txtAnno, panAvvio->btnApri);
    setTabOrder(panAvvio->btnApri, btnOK);

    nx::EditorConfig c;
    c.layout = kLayout;
    // Passed as a function because no year has been chosen yet when the window is built; the path
    // has to be asked for when it is needed.
    c.archivePath = [this] { return panAvvio->archivePath(); };
    // Runs before the required fields are tested, so the values it puts in count for that test,
    // while buildDate needs the day, month and time already filled in.
    c.checksBeforeRequired = [this] { return prepareSave(); };
    c.required = requiredFields();
    c.saveChecks = [this] { return buildDate(); };
    c.insertedText = QStringLiteral("La scheda corrente è stata salvata in archivio.");
    // The year belongs to the open archive and not to a single card. The date and time labels are
    // rewritten by buildDate at a save.
    c.kept = {"lblAnno", "lblData", "lblOra"};
    // New and Duplicate: no date, the time 00:00.
    const auto clearDate = [this] {
        nx::setFieldText(combo("txtGiorno"), QString());
        nx::setFieldText(combo("txtMese"), QString());
        nx::setFieldText(combo("txtOreApp"), QStringLiteral("00"));
        nx::setFieldText(combo("txtMinutiApp"), QStringLiteral("00"));
    };
    // New resets the cost as well, while Duplicate clears only the date and time and so carries
    // the cost over with the other fields.
    c.afterNew = [this, clearDate] {
        clearDate();
        findChild<QLineEdit *>(QStringLiteral("txtCosto"))->setText(QStringLiteral("0,00"));
    };
    c.duplicateClears = clearDate;
    c.firstField = "txtGiorno";
    // The configuration is moved into the editor, so settings must be made above this line.
    makeEditor(std::move(c));
}

// Builds two boxes side by side: the calendar with its day and month buttons, and the alert with
// its banners and OK button. It sets the members that subAvviso and buildComponents use later, and
// the caller needs btnOK for the Tab order as soon as this returns.
QWidget *TfrmScadenzario::makeStartContent()
{
    auto *content = new QWidget(panAvvio);
    calAppuntamenti = new ScheduleCalendar(content);
    // Set once: the operator's pick stays for the rest of the run.
    calAppuntamenti->setSelectedDate(nx::today());
    btnGiorno = new nx::Picture(content, "btnGiorno", nx::art::listCommand, QSize(170, 44),
                                QStringLiteral("SCADENZE DEL GIORNO"));
    btnMese = new nx::Picture(content, "btnMese", nx::art::listCommand, QSize(170, 44),
                              QStringLiteral("SCADENZE DEL MESE"));
    btnGiorno->setCursor(Qt::PointingHandCursor);
    btnMese->setCursor(Qt::PointingHandCursor);
    nx::onClick(btnGiorno, this, &TfrmScadenzario::btnGiornoClick);
    nx::onClick(btnMese, this, &TfrmScadenzario::btnMeseClick);

    auto *calendarBox = new QGridLayout;
    // The calendar spans rows 0 to 4 of the first column. The four hint lines take rows 0 to 3
    // beside it, row 4 absorbs the spare height, and the buttons go in row 5 across both columns.
    calendarBox->addWidget(calAppuntamenti, 0, 0, 5, 1);
    const char *const infoNames[] = {"lblInfo01", "lblInfo02", "lblInfo03", "lblInfo04"};
    const QString infos[] = {QStringLiteral("Selezionare una data dal calendario"),
                             QStringLiteral("e fare clic sui pulsanti in calce per"),
                             QStringLiteral("visualizzare le scadenze relative a"),
                             QStringLiteral("un giorno o a un mese dell'anno.")};
    for (int i = 0; i < 4; ++i)
        calendarBox->addWidget(nx::startLabel(content, infoNames[i], infos[i]), i, 1);
    calendarBox->setRowStretch(4, 1);
    auto *commands = new QHBoxLayout;
    commands->addWidget(btnGiorno);
    commands->addWidget(btnMese);
    calendarBox->addLayout(commands, 5, 0, 1, 2, Qt::AlignHCenter);

    imgPresenti = new nx::Picture(content, "imgPresenti", nx::art::bannerPresenti, QSize(300, 70),
                                  QStringLiteral("Ci sono scadenze"));
    imgAssenti = new nx::Picture(content, "imgAssenti", nx::art::bannerAssenti, QSize(300, 70),
                                 QStringLiteral("Non ci sono scadenze"));
    // Both banners share one place, so one starts hidden; subAvviso then picks the right one at
    // each showing.
    imgPresenti->hide();
    lblOK = nx::startLabel(content, "lblOK", QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."));
    btnOK = nx::makeButton(content, "btnOK", QStringLiteral("OK"));
    nx::onClick(btnOK, this, &TfrmScadenzario::btnOKClick);
    auto *alertBox = new QVBoxLayout;
    alertBox->addStretch();
    alertBox->addWidget(imgPresenti, 0, Qt::AlignHCenter);
    alertBox->addWidget(imgAssenti, 0, Qt::AlignHCenter);
    alertBox->addSpacing(12);
    alertBox->addWidget(lblOK, 0, Qt::AlignHCenter);
    alertBox->addWidget(btnOK, 0, Qt::AlignHCenter);
    alertBox->addStretch();

    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(24);
    row->addStretch();
    row->addWidget(nx::startBox(content, "lblInfo00", QString(), calendarBox));
    row->addWidget(nx::startBox(content, "lblInfo06", QStringLiteral("Visualizza le scadenze imminenti."), alertBox));
    row->addStretch();
    return content;
}

// The argument itself makes the calendar widget, which is why this Tab link cannot be set in the
// constructor with the others. Until then ScheduleCalendar answers for the date without a widget.
void TfrmScadenzario::buildComponents()
{
    setTabOrder(btnOK, calAppuntamenti->calendar());
}

QComboBox *TfrmScadenzario::combo(const char *name) const
{
    return findChild<QComboBox *>(QLatin1String(name));
}

// The alert comes after the start page is set up and is counted afresh each time, so cards saved
// since the last showing are taken into account.
void TfrmScadenzario::FormShow()
{
    panAvvio->start();
    subAvviso();
}

// The sound service may be absent, hence the test. The base class's own closing comes last.
void TfrmScadenzario::FormClose()
{
    panAvvio->toFront();
    if (nx::SoundService *sound = nx::services().sound.get())
        sound->stop();
    nx::CardEditorWindow::FormClose();
}

// Counts the imminent cards and sets banners, OK button and sound to match. With a count of 3 the
// "present" banner shows, OK is enabled and the sound plays; with 0 the other banner shows, OK is
// disabled and nothing plays.
void TfrmScadenzario::subAvviso()
{
    nx::ImminentCount count;
    try {
        // The archive is that of today's year, whatever year is typed in the panel or picked in
        // the calendar.
        count = nx::countImminent(nx::currentYearArchive(nx::today()), nx::today());
    } catch (const std::exception &) {
        // What is due is not known: neither banner, and said. OK stays for
        // the list, which reads the archive again and says its own failure.
        imgPresenti->hide();
        imgAssenti->hide();
        btnOK->setEnabled(true);
        nx::plain(this, nx::kArchiveFailure);
        return;
    }
    const bool any = count.imminent > 0;
    imgPresenti->setVisible(any);
    imgAssenti->setVisible(!any);
    btnOK->setEnabled(any);
    if (any)
        if (nx::SoundService *sound = nx::services().sound.get())
            sound->play(nx::programFolder() + QStringLiteral("Avviso.mp3"));
}

// Puts the combos and the cost in order before the required fields are tested. It returns true in
// every case, so it cannot stop a save.
bool TfrmScadenzario::prepareSave()
{
    // The lists lose their marked entry; the texts stay.
    for (const char *name : kCombos)
        nx::setFieldText(combo(name), combo(name)->currentText());
    auto *cost = findChild<QLineEdit *>(QStringLiteral("txtCosto"));
    // A cost of spaces only counts as empty too, so the card gets "0,00" instead of a blank.
    if (nx::trim(cost->text()).isEmpty())
        cost->setText(QStringLiteral("0,00"));
    return true;
}

// Derives the two labels the operator does not type. Hour 09 and minute 30 give "09:30", exactly
// the five characters of appointmentTime; the date is built from the two combos and the year
// label, and its result decides what this step returns.
bool TfrmScadenzario::buildDate()
{
    lblOra->setText(text("txtOreApp") + u':' + text("txtMinutiApp"));
    return nx::buildPickedDate(this, combo("txtGiorno"), combo("txtMese"), lblAnno->text(), lblData);
}

void TfrmScadenzario::cmdTrovaClick() { nx::pick<TfrmTrovaScadenzario>(this, QStringLiteral("Scadenzario")); }
// The key must match the one given in registerTargets, capitals included, or the picker would not
// find this window's list of fields.
void TfrmScadenzario::cmdImportaClick() { nx::pick<TfrmTrovaFlotta>(this, QStringLiteral("scadenzario")); }
void TfrmScadenzario::cmdEsportaClick() { nx::showFresh<TfrmExpScadenzario>(this); }
void TfrmScadenzario::cmdDaEffettuareClick() { nx::showFresh<TfrmConfermati>(this); }
void TfrmScadenzario::cmdEffettuateClick() { nx::showFresh<TfrmNonConfermati>(this); }
void TfrmScadenzario::cmdDaConfermareClick() { nx::showFresh<TfrmDaConfermare>(this); }
void TfrmScadenzario::btnGiornoClick() { nx::showFresh<TfrmExpGiornaliere>(this); }
void TfrmScadenzario::btnMeseClick() { nx::showFresh<TfrmExpMensili>(this); }
void TfrmScadenzario::btnOKClick() { nx::showFresh<TfrmExpImminenti>(this); }

void TfrmScadenzario::cmdGuidaClick()
{
    const nx::help::Topic topic = nx::help::scadenzario();
    nx::showHelp(this, topic.title, topic.paragraphs);
}

// Makes the printed card from what the form shows now, not from the archive, so unsaved changes
// are printed too. The date is put together from its parts, such as "05 Marzo 2024", because
// lblData is refreshed only by a save.
nx::CardReport TfrmScadenzario::card() const
{
    const auto row = [this](const char16_t *title, const char *component) {
        return nx::CardRow{QString::fromUtf16(title), text(component)};
    };
    const auto flag = [this](const char *box) {
        return findChild<QCheckBox *>(QLatin1String(box))->isChecked() ? QStringLiteral("Sì") : QStringLiteral("No");
    };
    nx::CardConfig c;
    c.title = QStringLiteral("SCHEDA SCADENZA MANUTENZIONE");
    c.rows = {
        {QStringLiteral("Data scadenza:"),
         text("txtGiorno") + u' ' + text("txtMese") + u' ' + nx::trim(lblAnno->text())},
        {QStringLiteral("Ora appuntamento:"), text("txtOreApp") + u':' + text("txtMinutiApp")},
        row(u"Giorni preavviso:", "txtAvviso"),
        row(u"Proprietario o responsabile:", "txtConducente"),
        row(u"Codice fiscale:", "txtCodFisc"),
        row(u"Recapito preferenziale:", "txtRecapito"),
        row(u"Tipo veicolo:", "txtVeicolo"),
        row(u"Marca:", "txtMarca"),
        row(u"Modello:", "txtModello"),
        row(u"Colore:", "txtColore"),
        row(u"Alimentazione:", "txtAlimentazione"),
        row(u"Targa:", "txtTarga"),
        row(u"Tipo manutenzione:", "txtManutenzione"),
        row(u"Dettagli intervento:", "txtDettagli"),
        row(u"Ricambi sostituiti:", "txtOfficina"),
        row(u"Costo intervento:", "txtCosto"),
        row(u"Meccanico esecutore:", "txtContatto"),
        row(u"Note:", "txtNote"),
        {QStringLiteral("Appuntamento da confermare:"), flag("chkDaConfermare")},
        {QStringLiteral("Manutenzione effettuata:"), flag("chkEffettuata")},
    };
    // Four blank rows close the card; each cell holds a space and not an empty string.
    for (int i = 0; i < 4; ++i)
        c.rows.append({QStringLiteral(" "), QStringLiteral(" ")});
    return nx::CardReport(std::move(c));
}

// Tells the fleet picker which vehicle and owner fields to copy into which components. The date,
// work, cost and notes are not listed, so an import leaves them alone.
void TfrmScadenzario::registerTargets()
{
    using nx::CopyValue;
    using nx::FieldKind;
    // The function's address is registered, not its result, because the window may not exist yet
    // when start-up calls this.
    TfrmTrovaFlotta::Callers::add({QStringLiteral("scadenzario"),
                                   &maintenanceEditorWindow,
                                   {CopyValue::field("txtVeicolo", FieldKind::Edit, "vehicleType"),
                                    CopyValue::field("txtMarca", FieldKind::Edit, "make"),
                                    CopyValue::field("txtModello", FieldKind::Edit, "model"),
                                    CopyValue::field("txtColore", FieldKind::Edit, "colour"),
                                    CopyValue::field("txtAlimentazione", FieldKind::Edit, "fuel"),
                                    CopyValue::field("txtTarga", FieldKind::Edit, "plate"),
                                    CopyValue::field("txtConducente", FieldKind::Edit, "ownerName"),
                                    CopyValue::field("txtCodFisc", FieldKind::Edit, "ownerTaxCode"),
                                    CopyValue::field("txtRecapito", FieldKind::Edit, "ownerContact")}});
}
