#pragma once
// The booking archive of the benchmarks: a "2026.car" of plausible bookings,
// and the annual list as the warm benchmark times it.

#include "CustomerArchive.h"
#include "bookings/BookingRecord.h"
#include "bookings/RiepPrenotazioni.h"
#include "common/widgets/TextGrid.h"

namespace bench {

// A booking of 2026 in any month, its plate one of a thousand.
inline QByteArray bookingCard(int n)
{
    nx::Record r(nx::kBookingLayout.view());
    const int month = 1 + (n * 7) % 12;
    const int day = 1 + (n * 13) % 28;
    const QString dd = QStringLiteral("%1").arg(day, 2, 10, QChar(u'0'));
    const QString mm = QStringLiteral("%1").arg(month, 2, 10, QChar(u'0'));
    const QString hh = QStringLiteral("%1").arg(8 + n % 11, 2, 10, QChar(u'0'));
    const QString mi = QStringLiteral("%1").arg((n % 4) * 15, 2, 10, QChar(u'0'));
    r.setText("pickupDay", dd);
    r.setText("pickupMonth", nx::bookingMonths().at(month - 1));
    r.setText("pickupYear", QStringLiteral("2026"));
    r.setText("pickupDate", dd + u'/' + mm + QStringLiteral("/2026"));
    r.setText("pickupHour", hh);
    r.setText("pickupMinute", mi);
    r.setText("pickupTime", hh + u':' + mi);
    const int back = std::min(28, day + 3);
    r.setText("returnDay", QStringLiteral("%1").arg(back, 2, 10, QChar(u'0')));
    r.setText("returnMonth", nx::bookingMonths().at(month - 1));
    r.setText("returnYear", QStringLiteral("2026"));
    r.setText("returnDate", QStringLiteral("%1/").arg(back, 2, 10, QChar(u'0')) + mm + QStringLiteral("/2026"));
    r.setText("returnHour", QStringLiteral("18"));
    r.setText("returnMinute", QStringLiteral("00"));
    r.setText("returnTime", QStringLiteral("18:00"));
    bench::setVehicle(r, n);
    r.setText("customerName", bench::holder(n));
    r.setText("taxCode", QStringLiteral("RSSMRA70A01H501%1").arg(QChar(u'A' + n % 26)));
    r.setText("preferredContact", QStringLiteral("06 %1").arg(5000000 + n % 999999));
    r.setText("mobilePhone", QStringLiteral("333 %1").arg(1000000 + n * 37 % 9000000));
    if (n % 5 == 0)
        r.setText("additionalDriver", QStringLiteral("Verdi Anna, patente B U1%1X").arg(1000000 + n));
    return r.bytes();
}


// The annual list of the editor `owner`'s open year in a window never shown:
// only the fill and sort are timed; the grid must hold `rows` bookings.
inline double annualListMs(QWidget *owner, int rows)
{
    TfrmRiepAnnualePren w(owner);
    const double ms = timed([&] { w.FormShow(); });
    if (w.grdRecords()->texts().rows() != rows)
        qFatal("the annual list did not run through");
    return ms;
}

} // namespace bench
