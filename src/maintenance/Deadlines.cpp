#include "maintenance/Deadlines.h"

#include "common/Numbers.h"
#include "common/RecordArchive.h"
#include "common/Services.h"
#include "common/Text.h"
#include "maintenance/MaintenanceRecord.h"

namespace nx {

namespace {

const LayoutView kLayout = kMaintenanceLayout.view();
const int kDueDate = kMaintenanceLayout.offsetOf("dueDate");
const int kNotice = kMaintenanceLayout.offsetOf("noticeDays");

// A stored field's bytes, blanks (codes 0 to 32) trimmed.
QByteArrayView storedBytes(const char *record, int offset, int capacity)
{
    const auto *p = reinterpret_cast<const unsigned char *>(record + offset);
    int length = std::min<int>(p[0], capacity);
    const unsigned char *b = p + 1;
    while (length > 0 && b[0] <= 32)
        ++b, --length;
    while (length > 0 && b[length - 1] <= 32)
        --length;
    return QByteArrayView(reinterpret_cast<const char *>(b), length);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<QDate> dueDate(const char *record)
{
    const QByteArrayView t = storedBytes(record, kDueDate, 10);
    // The form Save writes, read without a detour through text; any other
    // form goes by the program's date rule.
    if (t.size() == 10 && t[2] == '/' && t[5] == '/' && isDigit(t[0]) && isDigit(t[1]) && isDigit(t[3])
        && isDigit(t[4]) && isDigit(t[6]) && isDigit(t[7]) && isDigit(t[8]) && isDigit(t[9])) {
        const auto n = [&t](int at, int digits) {
            int v = 0;
            for (int i = at; i < at + digits; ++i)
                v = v * 10 + (t[i] - '0');
            return v;
        };
        const int year = n(6, 4);
        const QDate d(year, n(3, 2), n(0, 2));
        if (year < 1 || !d.isValid())
            return std::nullopt;
        return d;
    }
    return ReadDate(fromWin1252(t.data(), t.size()));
}

std::optional<int> noticeDays(const char *record)
{
    const QByteArrayView t = storedBytes(record, kNotice, 3);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        negative = t[i++] == '-';
    if (i == t.size())
        return std::nullopt;
    int v = 0;
    for (; i < t.size(); ++i) {
        if (!isDigit(t[i]))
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
    return due->addDays(-*notice) <= today && today <= *due;
}

ImminentCount countImminent(const QString &path, const QDate &today)
{
    ImminentCount c;
    RecordArchive archive(path, kLayout);
    archive.scan([&](int, const char *record) {
        ++c.records;
        if (isImminent(record, today).value_or(false))
            ++c.imminent;
    });
    archive.close();
    return c;
}

QString currentYearArchive(const QDate &today)
{
    return programFolder() + QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0'))
         + QString::fromUtf16(kMaintenanceExtension);
}

} // namespace nx
