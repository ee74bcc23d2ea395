/*
 * Adds the record count to the configured start and formats the sum with the date. The settings
 * overload only gathers its inputs, then calls the other.
 */
#include "common/storage/DocumentNumbering.h"

#include "common/storage/IniFile.h"
#include "common/services/Services.h"
#include "common/text/Text.h"

#include <limits>

namespace nx {

namespace {

// An optional sign and decimal digits, as an integer setting is written.
std::optional<qint64> wholeNumber(const QString &text)
{
    const QString digits = text.startsWith(u'+') || text.startsWith(u'-') ? text.mid(1) : text;
    // Ten digits at most, leading zeros included, so the conversion cannot overflow 64 bits.
    if (digits.isEmpty() || digits.size() > 10 || !IsStrANumber(digits))
        return std::nullopt;
    const qint64 value = digits.toLongLong();
    return text.startsWith(u'-') ? -value : value;
}

} // namespace

std::optional<ProposedNumber> proposeNumber(const QString &start, const QString &yearFlag, int records,
                                            const QDate &today)
{
    const QString trimmed = trim(start);
    const std::optional<qint64> first = trimmed.isEmpty() ? std::optional<qint64>(1) : wholeNumber(trimmed);
    if (!first)
        return std::nullopt;
    // Summed in 64 bits so that an excess is seen: 2147483647 plus 1 record is refused. Start
    // "100" with 5 records gives 105, or "105/2024" with the year flag in 2024.
    const qint64 next = *first + records;
    if (next < std::numeric_limits<qint32>::min() || next > std::numeric_limits<qint32>::max())
        return std::nullopt;
    QString number = QString::number(next);
    if (yearFlag == QStringLiteral("Sì"))
        number += u'/' + QString::number(today.year());
    return ProposedNumber{number, today.toString(QStringLiteral("dd/MM/yyyy"))};
}

std::optional<ProposedNumber> proposeNumber(const IniFile &settings, const QString &section, int records)
{
    // A missing key reads as empty: the start becomes 1 and no year is added.
    return proposeNumber(settings.readString(section, QStringLiteral("Inizio")),
                         settings.readString(section, QStringLiteral("Indicazione Anno Solare")), records, today());
}

} // namespace nx
