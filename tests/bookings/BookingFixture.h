#pragma once
// A booking of 2026 as the editor stores it, for the booking tests.

#include "bookings/BookingRecord.h"
#include "common/storage/Record.h"

#include <QByteArray>
#include <QList>
#include <QPair>

namespace nxt {

// Picked up on day/month at hh:mm of 2026, returned on 28/12 at 18:00; any
// field can be changed through `more`.
inline QByteArray booking(const QString &day, const QString &month, const QString &hour, const QString &minute,
                          const QList<QPair<const char *, QString>> &more = {})
{
    nx::Record r(nx::kBookingLayout.view());
    const QString mm = nx::monthNumber(month);
    r.setText("pickupDay", day);
    r.setText("pickupMonth", month);
    r.setText("pickupYear", "2026");
    r.setText("pickupDate", day + "/" + mm + "/2026");
    r.setText("pickupHour", hour);
    r.setText("pickupMinute", minute);
    r.setText("pickupTime", hour + ":" + minute);
    r.setText("returnDay", "28");
    r.setText("returnMonth", "Dicembre");
    r.setText("returnYear", "2026");
    r.setText("returnDate", "28/12/2026");
    r.setText("returnHour", "18");
    r.setText("returnMinute", "00");
    r.setText("returnTime", "18:00");
    r.setText("make", "Fiat");
    r.setText("model", "Panda");
    r.setText("plate", "AB123CD");
    r.setText("customerName", "Rossi Mario");
    for (const auto &[field, value] : more)
        r.setText(field, value);
    return r.bytes();
}

} // namespace nxt
