/*
 * Shows the bookings of the editor's open year in a grid ordered by pickup: the whole year, one
 * month or one day. The constructor fixes the period, buildComponents() adds a selection panel for
 * month and day, and FormShow() resets it. Rows pass through fillSorted(), called from fillGrid()
 * for the year and from btnVisualizzaClick() for the other two. The year is taken from
 * frmPrenotazioni at each filling, and records are matched as stored bytes against values prepared
 * once by lowered().
 */
#include "bookings/RiepPrenotazioni.h"

#include "bookings/BookingGrid.h"
#include "bookings/BookingHelp.h"
#include "bookings/BookingRecord.h"
#include "bookings/Prenotazioni.h"
#include "common/widgets/CommandArt.h"
#include "common/widgets/Picture.h"
#include "common/storage/Record.h"
#include "common/text/Text.h"
#include "common/widgets/TextGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmRiepAnnualePren *frmRiepAnnualePren = nullptr;
TfrmRiepMensilePren *frmRiepMensilePren = nullptr;
TfrmRiepGiornalieroPren *frmRiepGiornalieroPren = nullptr;

namespace nx {

namespace {

const LayoutView kLayout = kBookingLayout.view();
// The column that fillSorted() sorts by. It has to match the place of the column listExport()
// appends after those of bookingExport(); if that count changes, this number must follow or the
// rows are ordered by another field.
constexpr int kKeyColumn = 16;

ExportSetup listExport(const QString &objectName, const QString &caption, const help::Topic &topic,
                       std::function<QString()> archivePath)
{
    ExportSetup s = bookingExport(objectName, caption, std::move(archivePath));
    s.columns.push_back({QStringLiteral("Codice Univoco"), QStringLiteral("Codice Univoco"), 150, {}});
    s.helpTitle = topic.title;
    s.helpParagraphs = topic.paragraphs;
    return s;
}

// Positions are looked up by field name at compile time, so reordering the layout needs no change
// here.
constexpr int kPickupDay = kBookingLayout.index("pickupDay");
constexpr int kPickupMonth = kBookingLayout.index("pickupMonth");
constexpr int kPickupYear = kBookingLayout.index("pickupYear");
constexpr int kPickupDate = kBookingLayout.index("pickupDate");
constexpr int kPickupHour = kBookingLayout.index("pickupHour");
constexpr int kPickupMinute = kBookingLayout.index("pickupMinute");

// A stored field, trimmed, equal to `wanted` (in the code page, lower case)
// with a to z in any case: compared as stored, nothing decoded.
bool fieldIs(const char *record, int field, const QByteArray &wanted)
{
    const QByteArrayView stored = storedText(record, kLayout, field);
    // Unequal lengths end the comparison first, so "1" never matches "10" and the loop cannot
    // index past the end of `wanted`. Only the stored side is lowered below: a `wanted` holding a
    // capital A to Z would match nothing, hence lowered().
    if (stored.size() != wanted.size())
        return false;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (lowerAZ(stored[i]) != wanted[i])
            return false;
    }
    return true;
}

QByteArray lowered(const QString &text)
{
    return toWin1252(lowerAZ(text));
}

// The key of a booking's pickup, as stored bytes: the month digits of the
// date (its characters 4 and 5), the day, the hour and the minutes.
void appendPickupKey(GridBuilder &rows, const char *record)
{
    const QByteArrayView date = storedText(record, kLayout, kPickupDate);
    // For "05/03/2024" this takes two characters from offset 3, "03". A date of three characters
    // or fewer gives an empty month, one of four a single digit. The digits come from the date
    // because the pickupMonth field holds the month's name, which would sort alphabetically.
    const QByteArrayView month = date.size() > 3 ? date.sliced(3, std::min<qsizetype>(2, date.size() - 3))
                                                 : QByteArrayView();
    // The parts are joined with no separator into one cell: 5 March at 09:30 becomes "03050930".
    // Text order equals time order only while each part has two digits, and the key carries no
    // year, so it orders bookings within a single year.
    for (const QByteArrayView part : {month, storedText(record, kLayout, kPickupDay),
                                      storedText(record, kLayout, kPickupHour),
                                      storedText(record, kLayout, kPickupMinute)})
        rows.append(part.data(), part.size());
    rows.endCell();
}

QString editorYear()
{
    // Without an editor the year is empty, and the filters then accept only records whose pickup
    // year is blank.
    return frmPrenotazioni ? trim(frmPrenotazioni->lblAnnoRit->text()) : QString();
}

} // namespace

// m_period is set after the base class is constructed, so nothing run from that constructor may
// depend on it; buildComponents() reads it later.
BookingListWindow::BookingListWindow(QWidget *owner, BookingPeriod period, const QString &objectName,
                                     const QString &caption, const help::Topic &topic,
                                     std::function<QString()> archivePath)
    : ExportWindow(owner, listExport(objectName, caption, topic, std::move(archivePath)))
    , m_period(period)
{
}

void BookingListWindow::buildComponents()
{
    // Comes first because the panel is inserted into the layout and the grid is hidden further
    // down, so both must exist by then.
    ExportWindow::buildComponents();
    // These two periods get no panel, so cboSelezione and cboGiorno stay unset, which FormShow()
    // tests before using them.
    if (m_period == BookingPeriod::Year || m_period == BookingPeriod::Interval)
        return;
    panAnno = make<QWidget>(this, "panAnno");
    cboSelezione = make<QComboBox>(panAnno, "cboSelezione");
    QStringList months;
    // Capitals are for display only. btnVisualizzaClick() goes back to bookingMonths() by index,
    // so the entries must keep that list's order.
    for (const QString &m : bookingMonths())
        months << upperAZ(m);
    cboSelezione->addItems(months);
    if (m_period == BookingPeriod::Day) {
        cboGiorno = make<QComboBox>(panAnno, "cboGiorno");
        // The days run to 31 whatever the month; a day the month lacks just finds no booking
        // stored with it.
        cboGiorno->addItems(twoDigitNumbers(1, 31));
    }
    lblAnno = makeLabel(panAnno, QString(), "lblAnno");
    setBold(lblAnno, 28);
    lblApri = makeLabel(panAnno,
                        m_period == BookingPeriod::Day
                            ? QStringLiteral("Selezionare un giorno e un mese dell'anno e premere Visualizza.")
                            : QStringLiteral("Selezionare un mese dell'anno e premere Visualizza."),
                        "lblApri");
    btnVisualizza = makeButton(panAnno, "btnVisualizza", QStringLiteral("Visualizza"));
    auto *icoGuida = new Picture(panAnno, "icoGuida", art::cmdGuida, QSize(48, 48), QStringLiteral("Guida"));
    auto *icoEsci = new Picture(panAnno, "icoEsci", art::cmdEsci, QSize(48, 48), QStringLiteral("Esci"));
    onClick(icoGuida, static_cast<ExportWindow *>(this), &ExportWindow::cmdGuidaClick);
    onClick(icoEsci, this, &BookingListWindow::icoEsciClick);
    addWayOut(icoEsci);
    onClick(btnVisualizza, this, &BookingListWindow::btnVisualizzaClick);

    auto *choice = new QHBoxLayout;
    choice->addStretch();
    if (cboGiorno)
        choice->addWidget(cboGiorno);
    choice->addWidget(cboSelezione);
    choice->addWidget(lblAnno);
    choice->addWidget(btnVisualizza);
    choice->addStretch();
    auto *icons = new QHBoxLayout;
    icons->addStretch();
    icons->addWidget(icoGuida);
    icons->addSpacing(24);
    icons->addWidget(icoEsci);
    icons->addStretch();
    auto *column = new QVBoxLayout(panAnno);
    column->addStretch();
    column->addWidget(lblApri, 0, Qt::AlignHCenter);
    column->addSpacing(12);
    column->addLayout(choice);
    column->addSpacing(18);
    column->addLayout(icons);
    column->addStretch();
    // In front of the grid until a choice is shown.
    static_cast<QVBoxLayout *>(layout())->insertWidget(2, panAnno, 1);
    grdRecords()->hide();
}

void BookingListWindow::FormShow()
{
    // Called directly too, before any showing has made the choice.
    ensureComponents();
    if (cboSelezione)
        cboSelezione->setCurrentIndex(0);
    if (cboGiorno)
        cboGiorno->setCurrentIndex(0);
    ExportWindow::FormShow();
}

void BookingListWindow::fillGrid()
{
    // The month and day lists wait for the button, and the interval list overrides this method.
    if (m_period != BookingPeriod::Year)
        return;
    const QByteArray year = lowered(editorYear());
    fillSorted([&year](const char *r) { return fieldIs(r, kPickupYear, year); });
}

ExportWindow::Filled BookingListWindow::fillSorted(const std::function<bool(const char *)> &listed)
{
    // appendPickupKey supplies the key cell the sort relies on. The outcome is handed back so that
    // the caller decides what to show after an incomplete reading.
    const Filled filled = fillFromArchive(listed, appendPickupKey);
    if (filled == Filled::Done)
        StringGridSort(grdRecords(), kKeyColumn);
    return filled;
}

void BookingListWindow::btnVisualizzaClick()
{
    const QByteArray year = lowered(editorYear());
    // value() gives an empty string for an index outside the list, such as -1 when nothing is
    // selected, instead of failing.
    const QByteArray month = lowered(bookingMonths().value(cboSelezione->currentIndex()));
    const QByteArray day = cboGiorno ? lowered(cboGiorno->currentText()) : QByteArray();
    // A reading that fails leaves the window on its choice.
    const Filled filled = saidIfUnread(fillSorted([&](const char *r) {
        // The monthly list has no cboGiorno, so its day test always passes and `day` stays unused.
        return (!cboGiorno || fieldIs(r, kPickupDay, day)) && fieldIs(r, kPickupMonth, month)
               && fieldIs(r, kPickupYear, year);
    }));
    if (filled != Filled::Done)
        return;
    // Panel and grid trade places only after a complete reading, so a partly filled grid is not
    // brought up here.
    panAnno->hide();
    grdRecords()->show();
}

void BookingListWindow::icoEsciClick()
{
    closeWindow();
}

} // namespace nx

// The help topic and archive path keep the base class's defaults, as in the two classes below;
// bookingExport() thus receives an empty archivePath.
TfrmRiepAnnualePren::TfrmRiepAnnualePren(QWidget *owner)
    : nx::BookingListWindow(owner, nx::BookingPeriod::Year, QStringLiteral("frmRiepAnnualePren"),
                            QStringLiteral(" Riepilogo annuale prenotazioni veicoli"))
{
}

TfrmRiepMensilePren::TfrmRiepMensilePren(QWidget *owner)
    : nx::BookingListWindow(owner, nx::BookingPeriod::Month, QStringLiteral("frmRiepMensilePren"),
                            QStringLiteral(" Riepilogo mensile prenotazioni veicoli"))
{
}

TfrmRiepGiornalieroPren::TfrmRiepGiornalieroPren(QWidget *owner)
    : nx::BookingListWindow(owner, nx::BookingPeriod::Day, QStringLiteral("frmRiepGiornalieroPren"),
                            QStringLiteral(" Riepilogo giornaliero prenotazioni veicoli"))
{
}
