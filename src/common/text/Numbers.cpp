/*
 * Converts between the operator's texts and numbers or dates. Amounts go through parseNumber, then
 * Rounder, then formatNumber, which turns the comma into a point and back around the standard
 * conversions. Both date forms share one template, so a typed text and the bytes of a stored field
 * are held to the same pattern. Unreadable input comes back as an empty optional, as 0 for a
 * month, or as "0,00" for an amount.
 */
#include "common/text/Numbers.h"

#include "common/text/Text.h"

#include <QDate>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

// Rounder reproduces rounding in 80-bit extended precision: with plain double,
// 2.675 rounds to 2.68 instead of 2.67.
static_assert(std::numeric_limits<long double>::digits == 64,
              "Rounder needs an 80-bit long double");

// Rounds to n decimals by scaling, adding one half and cutting off the rest. For 2.675 and n = 2
// the stored value lies just under 2.675, so the sum is 267.9999..., cut to 267, and the result is
// 2.67. With n = 0 the factor stays 1 and a whole number results.
double Rounder(double value, qint32 n)
{
    // A negative value rounds as its positive mirror, half away from zero:
    // adding one half and truncating would pull it toward zero (-5 to -4,9999).
    if (value < 0)
        return -Rounder(-value, n);
    double factor = 1.0;
    for (qint32 i = 0; i < n; ++i)
        factor *= 10.0f;
    const long double scaled = static_cast<long double>(value) * factor + 0.5f;
    const long double whole = std::trunc(scaled);
    return static_cast<double>(whole / factor);
}

bool IsDate(const QString &text)
{
    return nx::parseDate(QStringView(text)).has_value();
}

namespace nx {

namespace {

int codeOf(QChar c) { return c.unicode(); }
// Without the cast a byte from 0x80 up could be negative where char is signed, and trimmedBytes
// would then drop it as a blank.
int codeOf(char c) { return static_cast<unsigned char>(c); }

struct DateParts
{
    int day;
    int month;
    int year;
};

// Day and month of one or two digits, a year of four, "/" between them: the
// form only, whether the day exists is the caller's.
template <typename View>
std::optional<DateParts> datePartsIn(View text)
{
    int value[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    for (const auto ch : text) {
        const int c = codeOf(ch);
        if (c == '/') {
            // A third "/" ends the reading here, before `part` could index past the arrays.
            if (++part > 2)
                return std::nullopt;
            continue;
        }
        // A fifth digit in a part is refused, so a value never exceeds 9999 and cannot overflow.
        if (c < '0' || c > '9' || digits[part] == 4)
            return std::nullopt;
        value[part] = value[part] * 10 + (c - '0');
        ++digits[part];
    }
    // The digit counts matter, not just the values: "001/2/2014" gets through the loop but fails
    // here with three digits for the day.
    if (part != 2 || digits[0] < 1 || digits[0] > 2 || digits[1] < 1 || digits[1] > 2 || digits[2] != 4)
        return std::nullopt;
    return DateParts{value[0], value[1], value[2]};
}

template <typename View>
std::optional<QDate> parseDateIn(View text)
{
    const std::optional<DateParts> d = datePartsIn(text);
    // "31/02/2014" has the right form and is refused only here, by the calendar.
    if (!d || d->year < 1 || !QDate::isValid(d->year, d->month, d->day))
        return std::nullopt;
    return QDate(d->year, d->month, d->day);
}

QByteArrayView trimmedBytes(QByteArrayView bytes)
{
    qsizetype first = 0;
    qsizetype end = bytes.size();
    while (first < end && codeOf(bytes[first]) <= 32)
        ++first;
    while (end > first && codeOf(bytes[end - 1]) <= 32)
        --end;
    return bytes.sliced(first, end - first);
}

} // namespace

std::optional<QDate> parseDate(QStringView text)
{
    return parseDateIn(text.trimmed());
}

std::optional<QDate> parseDate(QByteArrayView bytes)
{
    return parseDateIn(trimmedBytes(bytes));
}

int monthInYear(QByteArrayView date, QStringView year)
{
    const QByteArrayView d = trimmedBytes(date);
    const std::optional<DateParts> parts = datePartsIn(d);
    // The form is checked first: once it holds, the text ends in four year digits and last(4) has
    // enough bytes to take.
    if (!parts || parts->month < 1 || parts->month > 12 || QLatin1StringView(d.last(4)) != year)
        return 0;
    return parts->month;
}

std::optional<double> parseNumber(const QString &text)
{
    const QString t = text.trimmed();
    std::string s;
    s.reserve(t.size() + 2);
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        s.push_back(char(t[i++].unicode()));
    bool anyDigit = false;
    // isDigit() also accepts the digits of other scripts, which the narrowing to char would
    // garble; the limit of 128 keeps them out.
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) {
        s.push_back(char(t[i++].unicode()));
        anyDigit = true;
    }
    bool comma = false;
    if (i < t.size() && t[i] == u',') {
        comma = true;
        ++i;
        s.push_back('.');
        while (i < t.size() && t[i].unicode() >= '0' && t[i].unicode() <= '9') {
            s.push_back(char(t[i++].unicode()));
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        // "," and "-," read as zero; anything else without digits does not.
        if (comma && i == t.size())
            return 0.0;
        return std::nullopt;
    }
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        s.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            s.push_back(char(t[i++].unicode()));
        bool expDigit = false;
        while (i < t.size() && t[i].unicode() >= '0' && t[i].unicode() <= '9') {
            s.push_back(char(t[i++].unicode()));
            expDigit = true;
        }
        if (!expDigit)
            return std::nullopt;
    }
    // Whatever is left over makes the whole text unreadable: "1.5" stops at the point and "12 kg"
    // at the blank.
    if (i != t.size())
        return std::nullopt;
    // "12," has become "12." by now and goes on as "12.0".
    if (s.back() == '.')
        s.push_back('0');
    double value = 0;
    const char *begin = s.data();
    // std::from_chars takes a leading minus but no plus.
    if (*begin == '+')
        ++begin;
    const auto [ptr, ec] = std::from_chars(begin, s.data() + s.size(), value);
    // A value beyond the range of double, such as "1e400", is reported in ec and counts as
    // unreadable.
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString formatNumber(double value)
{
    if (value == 0)
        value = 0; // no "-0"
    char buf[64];
    // Fifteen digits hide the binary remainder: 0.1 + 0.2 gives "0,3". From 1e15 up the general
    // form switches to an exponent.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString out = QString::fromLatin1(buf, res.ptr - buf);
    out.replace(u'.', u',');
    return out;
}

QString displayAmount(double value)
{
    QString out = formatNumber(value);
    const qsizetype comma = out.indexOf(u',');
    if (comma < 0)
        out += QStringLiteral(",00");
    else if (out.size() - comma - 1 == 1)
        out += u'0';
    return out;
}

QString normaliseAmount(const QString &text)
{
    if (trim(text).isEmpty())
        return QStringLiteral("0,00");
    const std::optional<double> v = parseNumber(text);
    if (!v)
        return QStringLiteral("0,00");
    // "1,23456" becomes 1.2346 and is shown as "1,2346"; "2,5" becomes "2,50".
    return displayAmount(Rounder(*v, 4));
}

std::optional<QString> normaliseWholeNumber(const QString &text)
{
    const std::optional<double> v = parseNumber(text);
    if (!v)
        return std::nullopt;
    // Decimals are rounded, not refused: "2,5" gives "3" and "-2,5" gives "-3".
    return formatNumber(Rounder(*v, 0));
}

} // namespace nx
