/*
 * Decides whether a maintenance deadline is near and counts such cards in an archive. The due date
 * and the notice are read straight from the stored record, and countImminent applies isImminent to
 * each card it scans.
 */
#include "maintenance/Deadlines.h"

#include "common/text/Numbers.h"
#include "common/storage/Record.h"
#include "common/storage/RecordArchive.h"
#include "common/services/Services.h"
#include "common/text/Text.h"
#include "maintenance/MaintenanceRecord.h"

namespace nx {

namespace {

const LayoutView kDeadlineLayout = kMaintenanceLayout.view();
const int kDueField = kMaintenanceLayout.index("dueDate");
const int kNoticeField = kMaintenanceLayout.index("noticeDays");

std::optional<QDate> dueDate(const char *record)
{
    return parseDate(storedText(record, kDeadlineLayout, kDueField));
}

// Accepts an optional sign and then digits only: "7" and "+7" give 7, while an empty text, a lone
// sign or "7 gg" give no value.
std::optional<int> noticeDays(const char *record)
{
    const QByteArrayView t = storedText(record, kDeadlineLayout, kNoticeField);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        negative = t[i++] == '-';
    if (i == t.size())
        return std::nullopt;
    int v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return std::nullopt;
        v = v * 10 + (t[i] - '0');
    }
    return negative ? -v : v;
}

} // namespace

std::optional<bool> isImminent(const char *record, const QDate &today)
{
    const std::optional<QDate> due = dueDate(record);
    const std::optional<int> notice = noticeDays(record);
    if (!due || !notice)
        return std::nullopt;
    // Both ends count: due on the 10th with 3 days of notice, a card is imminent from the 7th to
    // the 10th. With 0 it is imminent on the due day alone; a negative notice never matches.
    return due->addDays(-*notice) <= today && today <= *due;
}

ImminentCount countImminent(const QString &path, const QDate &today)
{
    ImminentCount c;
    RecordArchive archive(path, kDeadlineLayout);
    archive.scan([&](int, const char *record) {
        // Counts cards with an unreadable date or notice too; those are simply not imminent.
        ++c.records;
        if (isImminent(record, today).value_or(false))
            ++c.imminent;
    });
    archive.close();
    return c;
}

QString currentYearArchive(const QDate &today)
{
    // No separator is added, so the folder text must end with its own. The year is filled with
    // zeros to four digits.
    return programFolder() + QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0'))
         + QString::fromUtf16(kMaintenanceExtension);
}

} // namespace nx
