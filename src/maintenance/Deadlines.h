#pragma once
// When a deadline is imminent: on a day T, a card due on D with n days of
// notice is imminent when D - n <= T <= D, in whole days, whether or not it
// is done. The start page's alert and the imminent list apply it to the
// archive of the current year.

#include <QDate>
#include <QString>
#include <optional>

namespace nx {

// std::nullopt for a card whose dueDate is not a "dd/mm/yyyy" date or whose
// noticeDays is not a whole number: such a card is passed over.
std::optional<bool> isImminent(const char *record, const QDate &today);

struct ImminentCount
{
    int records = 0;
    int imminent = 0;
};

// Reads the archive (created empty when missing) decoding only the date and
// the notice of each card. Throws IoFailure.
ImminentCount countImminent(const QString &path, const QDate &today);

// The archive of the current calendar year: program folder + yyyy + ".sca".
QString currentYearArchive(const QDate &today);

} // namespace nx
