/*
 * Lists the bookings picked up between two dates, optionally narrowed by plate. Dates, plate and
 * archive path are all read from the widgets of frmMenuRiepilogo, so that window must still hold
 * them when load() runs. load() filters the records and leaves the ordering to the base class's
 * fillSorted(); m_loaded keeps fillGrid() from reading the archive a second time.
 */
#include "bookings/Riepilogo.h"

#include "bookings/BookingHelp.h"
#include "bookings/BookingRecord.h"
#include "bookings/MenuRiepilogo.h"
#include "common/text/Numbers.h"
#include "common/storage/Record.h"
#include "common/text/Text.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

TfrmRiepilogo *frmRiepilogo = nullptr;

namespace {

const nx::LayoutView kSummaryView = nx::kBookingLayout.view();
constexpr int kPickupDate = nx::kBookingLayout.index("pickupDate");
constexpr int kPlate = nx::kBookingLayout.index("plate");

QString menuText(QLabel *TfrmMenuRiepilogo::*label)
{
    // The member pointer lets one function serve each label; without the menu window the text is
    // empty.
    return frmMenuRiepilogo ? nx::trim((frmMenuRiepilogo->*label)->text()) : QString();
}

} // namespace

TfrmRiepilogo::TfrmRiepilogo(QWidget *owner)
    : nx::BookingListWindow(owner, nx::BookingPeriod::Interval, QStringLiteral("frmRiepilogo"),
                            QStringLiteral(" Riepilogo prenotazioni veicoli"), nx::help::riepilogo(),
                            [] { return menuText(&TfrmMenuRiepilogo::lblFile); })
{
}

void TfrmRiepilogo::buildComponents()
{
    nx::BookingListWindow::buildComponents();
    lblIntervallo = nx::makeLabel(this, QString(), "lblIntervallo");
    nx::setBold(lblIntervallo, 16);
    lblIntervallo->setAlignment(Qt::AlignCenter);
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, lblIntervallo);
}

bool TfrmRiepilogo::load()
{
    // Set before the reading, so fillGrid() does not repeat it even after a failure.
    m_loaded = true;
    const std::optional<QDate> start = nx::parseDate(menuText(&TfrmMenuRiepilogo::lblDataInizio));
    const std::optional<QDate> end = nx::parseDate(menuText(&TfrmMenuRiepilogo::lblDataFine));
    // A date that cannot be parsed leaves the grid unfilled but is not reported as a failed
    // reading.
    if (!start || !end)
        return true;
    const qint64 first = start->toJulianDay();
    const qint64 last = end->toJulianDay();
    const QString plate = frmMenuRiepilogo->txtTipologia->text();
    // Compared as stored: the filter in the code page, a to z in lower case.
    QByteArray wanted = nx::toWin1252(plate);
    std::transform(wanted.begin(), wanted.end(), wanted.begin(), [](char c) { return nx::lowerAZ(c); });
    const bool anyPlate = nx::trim(plate).isEmpty();
    const Filled filled = fillSorted([&](const char *record) {
        // A pickup date that is not a date leaves its booking out; the
        // bookings after it are still listed.
        const std::optional<QDate> pickup = nx::parseDate(nx::storedText(record, kSummaryView, kPickupDate));
        // Both ends belong to the interval: from the 10th to the 12th, pickups on the 10th and on
        // the 12th are listed.
        if (!pickup || pickup->toJulianDay() < first || pickup->toJulianDay() > last)
            return false;
        if (anyPlate)
            return true;
        const QByteArrayView stored = nx::storedText(record, kSummaryView, kPlate);
        // The filter may match anywhere in the plate: "B12" is lowered to "b12" and found in a
        // stored "AB123".
        return std::search(stored.begin(), stored.end(), wanted.begin(), wanted.end(),
                           [](char s, char w) { return nx::lowerAZ(s) == w; })
               != stored.end();
    });
    return filled != Filled::Unopened && filled != Filled::Failed;
}

void TfrmRiepilogo::fillGrid()
{
    if (!m_loaded)
        load();
}

void TfrmRiepilogo::FormShow()
{
    // The label written next is made in buildComponents(), so the components must exist first.
    ensureComponents();
    lblIntervallo->setText(QStringLiteral("Riepilogo prenotazioni dal ") + menuText(&TfrmMenuRiepilogo::lblDataInizio)
                           + QStringLiteral(" al ") + menuText(&TfrmMenuRiepilogo::lblDataFine));
    nx::BookingListWindow::FormShow();
}

void TfrmRiepilogo::FormClose()
{
    // lblAttendere belongs to the menu window, which may be gone by the time this one closes.
    if (frmMenuRiepilogo)
        frmMenuRiepilogo->lblAttendere->hide();
    nx::BookingListWindow::FormClose();
}
