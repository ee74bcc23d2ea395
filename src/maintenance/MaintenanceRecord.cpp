/*
 * Turns a stored maintenance record into text for the lists: a line to show and a key to sort by.
 */
#include "maintenance/MaintenanceRecord.h"

#include "common/storage/Record.h"
#include "common/text/Text.h"

namespace nx {

namespace {
const LayoutView kLayout = kMaintenanceLayout.view();
} // namespace

std::vector<LinePart> maintenanceLine()
{
    // Padded fields keep the columns aligned; the maintenance type is not padded and so stands
    // last.
    return {pad({Piece::field("make"), Piece(u" "), Piece::field("model")}, 28),
            literal(u"  Targa: "),
            pad("plate", 12),
            literal(u"  Data: "),
            pad("dueDate", 10),
            literal(u"  Ora: "),
            pad("appointmentTime", 5),
            literal(u"  "),
            pad("ownerName", 28),
            literal(u"  Tel. "),
            pad("ownerContact", 14),
            literal(u"  "),
            whole("maintenanceType")};
}

QString deadlineKey(const char *record)
{
    static const int date = kLayout.index("dueDate");
    static const int day = kLayout.index("dueDay");
    static const int hour = kLayout.index("appointmentHour");
    static const int minute = kLayout.index("appointmentMinute");
    // Month, day, hour and minute in that order, so that comparing text compares time as long as
    // each part has two digits. The month is cut from "dd/mm/yyyy" at the fourth character: 15/03
    // at 09:30 gives "03150930". The year is left out, so keys compare only within one year.
    return MidStr(fieldText(record, kLayout, date), 4, 2) + fieldText(record, kLayout, day)
         + fieldText(record, kLayout, hour) + fieldText(record, kLayout, minute);
}

} // namespace nx
