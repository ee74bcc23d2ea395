/*
 * Asks for a year, a plate and two dates, checks them and opens the summary of the bookings in
 * that interval. The constructor builds the page and wires the fields, FormShow resets them, and
 * btnVisualizzaClick does the checking, from the year to the order of the two dates, stopping at
 * the first refusal. The composed dates and the archive path are kept in labels outside the page's
 * layout. The notice lblAttendere goes up when the button is pressed, comes down for a refusal and
 * is up again while the summary loads.
 */
#include "bookings/MenuRiepilogo.h"

#include "bookings/BookingRecord.h"
#include "bookings/Riepilogo.h"
#include "common/windows/EditorFields.h"
#include "common/widgets/FieldKit.h"
#include "common/text/Numbers.h"
#include "common/services/ShellHooks.h"
#include "common/text/Text.h"
#include "common/windows/YearPanel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

TfrmMenuRiepilogo *frmMenuRiepilogo = nullptr;

// The conversion to QWidget needs the complete class, which users of BookingWindows.h do not see.
// The result is null as long as frmMenuRiepilogo is.
QWidget *availabilityMenuWindow()
{
    return frmMenuRiepilogo;
}

namespace {

const QString kValidDate =
    QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare una data valida.");
const QString kUnreadable = QStringLiteral("Attenzione: il file di archivio non risulta accessibile.");

// With "il mese" and "fine" the text asks for "il mese di fine intervallo". The words are read as
// Latin-1, so accented letters in a UTF-8 literal would come out wrong.
QString missing(const char *what, const char *end)
{
    return QStringLiteral("Attenzione: indicare %1 di %2 intervallo selezionandolo dall'elenco a cascata.")
        .arg(QLatin1String(what), QLatin1String(end));
}

// One list for two uses: it fills the day combos and is what a typed day is tested against on
// leaving.
QStringList days()
{
    return nx::twoDigitNumbers(1, 31);
}

QLabel *yearLabel(QWidget *parent, const char *name)
{
    QLabel *l = nx::makeLabel(parent, QString(), name);
    nx::setBold(l, 18);
    return l;
}

// Day, month and year of one end of the interval, laid out in their group
// (their parent, so that their highlight frames stand beside them).
QGroupBox *dateGroup(QGroupBox *box, QComboBox *day, QComboBox *month, QLabel *year)
{
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(16, 14, 16, 14);
    row->setSpacing(10);
    row->addWidget(nx::makeLabel(box, QStringLiteral("Giorno:")));
    row->addWidget(day);
    row->addSpacing(8);
    row->addWidget(nx::makeLabel(box, QStringLiteral("Mese:")));
    row->addWidget(month, 1);
    row->addSpacing(8);
    row->addWidget(nx::makeLabel(box, QStringLiteral("Anno:")));
    row->addWidget(year);
    return box;
}

} // namespace

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget *owner)
    : nx::Window(owner)
{
    setObjectName(QStringLiteral("frmMenuRiepilogo"));
    setWindowTitle(QStringLiteral(" Noltrix - Riepilogo disponibilità veicoli"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);

    auto *page = new QWidget(this);
    txtAnno = nx::make<QLineEdit>(page, "txtAnno");
    txtAnno->setMaxLength(4);
    nx::setBold(txtAnno, 14);
    txtAnno->setFixedWidth(txtAnno->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 24);
    txtTipologia = nx::make<QLineEdit>(page, "txtTipologia");
    txtTipologia->setMaxLength(30);
    nx::acceptCodePageOnly(txtTipologia);
    nx::setBold(txtTipologia, 14);
    txtTipologia->setMinimumWidth(txtTipologia->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 18);
    const QStringList months = nx::bookingMonths();
    auto *startBox = new QGroupBox(QStringLiteral(" Data inizio intervallo: "), page);
    auto *endBox = new QGroupBox(QStringLiteral(" Data fine intervallo: "), page);
    txtGiornoInizio = nx::makeComboEdit(startBox, "txtGiornoInizio", 2, days());
    txtMeseInizio = nx::makeComboEdit(startBox, "txtMeseInizio", 9, months);
    txtGiornoFine = nx::makeComboEdit(endBox, "txtGiornoFine", 2, days());
    txtMeseFine = nx::makeComboEdit(endBox, "txtMeseFine", 9, months);
    lblAnnoInizio = yearLabel(startBox, "lblAnnoInizio");
    lblAnnoFine = yearLabel(endBox, "lblAnnoFine");
    // These three only hold values and are not added to the layout below: the two composed dates
    // and the path of the archive.
    lblDataInizio = nx::makeStateLabel(page, "lblDataInizio");
    lblDataFine = nx::makeStateLabel(page, "lblDataFine");
    lblFile = nx::makeStateLabel(page, "lblFile");
    btnVisualizza = nx::makeButton(page, "btnVisualizza", QStringLiteral("Visualizza riepilogo"));
    btnEsci = nx::makeButton(page, "btnEsci", QStringLiteral("Esci"));
    lblAttendere = nx::makeLabel(page, QStringLiteral("Caricamento riepilogo in corso. Attendere..."), "lblAttendere");
    nx::setBold(lblAttendere);
    lblAttendere->hide();
    for (QComboBox *day : {txtGiornoInizio, txtGiornoFine})
        day->setMinimumWidth(day->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 48);
    // Measured on the longest month name, so that every other one fits too.
    for (QComboBox *month : {txtMeseInizio, txtMeseFine})
        month->setMinimumWidth(month->fontMetrics().horizontalAdvance(QStringLiteral("Settembre")) + 48);
    for (QWidget *field : std::initializer_list<QWidget *>{txtAnno, txtTipologia, txtGiornoInizio, txtMeseInizio,
                                                           txtGiornoFine, txtMeseFine})
        new nx::HighlightFrame(field, nx::frameName(field->objectName()));

    // Field entry.
    nx::makeDigitEdit(txtAnno);
    // Both ends take the one typed year, so the interval stays within it. Setting the text in
    // FormShow fires this as well; if the year is unchanged no signal comes, but the labels
    // already hold it.
    connect(txtAnno, &QLineEdit::textChanged, this, [this] {
        lblAnnoInizio->setText(nx::trim(txtAnno->text()));
        lblAnnoFine->setText(nx::trim(txtAnno->text()));
    });
    nx::tidyAsTyped(txtTipologia, nx::TextRule::TrimUpper);
    for (QComboBox *day : {txtGiornoInizio, txtGiornoFine}) {
        nx::makeDigitEdit(day);
        // Tested on leaving and not at each key, since a half-typed entry is not yet valid. A day
        // such as 32 is not in the list and is blanked, so the click handler then treats it as
        // missing.
        connect(nx::FieldEvents::of(day), &nx::FieldEvents::left, this, [day] {
            if (!days().contains(nx::trim(day->currentText())))
                nx::setFieldText(day, QString());
        });
    }
    for (QComboBox *month : {txtMeseInizio, txtMeseFine})
        connect(nx::FieldEvents::of(month), &nx::FieldEvents::left, this, [month] {
            if (nx::monthNumber(month->currentText()).isEmpty())
                nx::setFieldText(month, QString());
        });
    // The order is also that of the checks in btnVisualizzaClick.
    nx::returnChain({txtAnno, txtTipologia, txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine},
                    btnVisualizza);
    // The press comes before the click, which gives the notice a chance to be painted before the
    // click handler keeps the thread busy.
    connect(btnVisualizza, &QPushButton::pressed, this, &TfrmMenuRiepilogo::btnVisualizzaMouseDown);
    nx::onClick(btnVisualizza, this, &TfrmMenuRiepilogo::btnVisualizzaClick);
    nx::onClick(btnEsci, this, &TfrmMenuRiepilogo::btnEsciClick);
    addWayOut(btnEsci);

    // The page: the texts, the year and plate, the two ends, the commands.
    auto *title = nx::makeLabel(page, QStringLiteral("E' possibile visualizzare il riepilogo per intervallo di tempo "
                                                     "delle prenotazioni registrate per ogni veicolo del parco auto."));
    title->setWordWrap(true);
    nx::setBold(title, 14);
    auto *column = new QVBoxLayout(page);
    column->setSpacing(8);
    column->addWidget(title);
    column->addWidget(nx::makeLabel(
        page, QStringLiteral("Compilare i campi sottostanti e premere il pulsante Visualizza riepilogo.")));
    column->addSpacing(20);
    column->addWidget(
        nx::makeLabel(page, QStringLiteral("Indicare l'anno solare di interesse e la targa dell'automezzo.")));
    column->addWidget(nx::makeLabel(page, QStringLiteral("Per ottenere il riepilogo di tutti i veicoli del parco "
                                                         "auto, lasciare in bianco il campo Targa.")));
    auto *yearAndPlate = new QHBoxLayout;
    yearAndPlate->setSpacing(10);
    yearAndPlate->addWidget(nx::makeLabel(page, QStringLiteral("Anno:")));
    yearAndPlate->addWidget(txtAnno);
    yearAndPlate->addSpacing(24);
    yearAndPlate->addWidget(nx::makeLabel(page, QStringLiteral("Targa:")));
    yearAndPlate->addWidget(txtTipologia, 1);
    column->addSpacing(6);
    column->addLayout(yearAndPlate);
    column->addSpacing(20);
    column->addWidget(nx::makeLabel(page, QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da "
                                                         "riepilogare.")));
    auto *ends = new QHBoxLayout;
    ends->setSpacing(24);
    ends->addWidget(dateGroup(startBox, txtGiornoInizio, txtMeseInizio, lblAnnoInizio));
    ends->addWidget(dateGroup(endBox, txtGiornoFine, txtMeseFine, lblAnnoFine));
    column->addSpacing(6);
    column->addLayout(ends);
    column->addSpacing(24);
    auto *commands = new QHBoxLayout;
    commands->addWidget(lblAttendere);
    commands->addStretch();
    commands->addWidget(btnVisualizza);
    commands->addWidget(btnEsci);
    column->addLayout(commands);

    auto *centre = new QHBoxLayout;
    centre->addStretch();
    centre->addWidget(page);
    centre->addStretch();
    auto *root = new QVBoxLayout(this);
    // Spare height is split 2 to 3, so the page sits a little above the middle: of 500 free pixels
    // about 200 go above it.
    root->addStretch(2);
    root->addLayout(centre);
    root->addStretch(3);
}

// The window is hidden and not destroyed by FormClose, so the old entries would still be there.
// The focus goes to the plate because the year is already filled in.
void TfrmMenuRiepilogo::FormShow()
{
    for (QComboBox *c : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine})
        nx::setFieldText(c, QString());
    nx::setFieldText(txtTipologia, QString());
    txtAnno->setText(nx::today().toString(QStringLiteral("yyyy")));
    lblAttendere->hide();
    txtTipologia->setFocus();
}

void TfrmMenuRiepilogo::FormClose()
{
    nx::showMainMenu();
    hide();
}

void TfrmMenuRiepilogo::btnVisualizzaMouseDown()
{
    lblAttendere->show();
}

void TfrmMenuRiepilogo::btnEsciClick()
{
    closeWindow();
}

// The notice goes before the box opens and the focus is set after it, so that the user comes back
// to the field at fault. A null focus is for failures that no field can mend.
bool TfrmMenuRiepilogo::refuse(nx::MessageKind kind, const QString &text, QWidget *focus)
{
    lblAttendere->hide();
    nx::message(this, kind, text);
    if (focus)
        focus->setFocus();
    return false;
}

// Each check relies on the ones before it: the dates are composed only from filled combos,
// compared only once both exist, and the archive is read only for an interval in order.
void TfrmMenuRiepilogo::btnVisualizzaClick()
{
    using nx::MessageKind;
    // A refusal further down must not leave the dates of an earlier request behind.
    lblDataInizio->clear();
    lblDataFine->clear();
    // Four digits, tested on the text: a pasted year never met the key filter.
    if (!nx::isYearText(txtAnno->text())) {
        refuse(MessageKind::Warning, nx::kYearWarning, txtAnno);
        return;
    }
    const std::pair<QComboBox *, QString> required[] = {
        {txtGiornoInizio, missing("il giorno", "inizio")},
        {txtMeseInizio, missing("il mese", "inizio")},
        {txtGiornoFine, missing("il giorno", "fine")},
        {txtMeseFine, missing("il mese", "fine")},
    };
    for (const auto &[combo, text] : required)
        if (nx::trim(combo->currentText()).isEmpty()) {
            refuse(MessageKind::Warning, text, combo);
            return;
        }
    // The notice is hidden while a refusal's box is up, shown again for the scan.
    lblAttendere->hide();
    // Filled combos can still name no date, such as 31 with Febbraio. The || stops at the first
    // failure, so a bad start date is not followed by a second box for the end.
    if (!nx::buildPickedDate(this, txtGiornoInizio, txtMeseInizio, lblAnnoInizio->text(), lblDataInizio,
                             {QStringLiteral("di inizio intervallo"), kValidDate})
        || !nx::buildPickedDate(this, txtGiornoFine, txtMeseFine, lblAnnoFine->text(), lblDataFine,
                                {QStringLiteral("di fine intervallo"), kValidDate}))
        return;
    const QString from = nx::trim(lblDataInizio->text());
    const QString to = nx::trim(lblDataFine->text());
    // The dereferences rest on buildPickedDate having just succeeded for both labels.
    if (!nx::intervalInOrder(this, from, to, *nx::parseDate(from), *nx::parseDate(to), QStringLiteral("intervallo")))
        return;
    lblAttendere->show();
    // Gone however the summary ends, shown and closed or not shown at all.
    const auto waited = qScopeGuard([this] { lblAttendere->hide(); });
    try {
        // For the year 2024 this is the program folder followed by 2024.car. It is set before the
        // summary is created, so the path is in place when load runs.
        lblFile->setText(nx::programFolder() + nx::trim(txtAnno->text()) + QString::fromUtf16(nx::kBookingExtension));
        // Owned by the try block: the window is destroyed when the block is left, after showModal
        // has returned.
        const auto summary = std::make_unique<TfrmRiepilogo>(this);
        // An archive that is there but cannot be read would show every
        // vehicle as free: no summary then.
        if (!summary->load()) {
            refuse(MessageKind::Plain, kUnreadable, nullptr);
            return;
        }
        summary->showModal();
    } catch (const std::exception &) {
        // Unwinding has already destroyed the summary here, so the box opens over the menu alone.
        refuse(MessageKind::Plain, kUnreadable, nullptr);
    }
}
