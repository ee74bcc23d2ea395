/*
 * Turns typed text into numbers and dates, and numbers back into text with a decimal comma.
 * Amounts and whole numbers are parsed strictly, rounded by Rounder and written out by
 * formatNumber. Text that cannot be read comes back as an empty optional, except for amounts,
 * which fall back to "0,00".
 */
#include "common/Numbers.h"

#include "common/Text.h"

#include <QDate>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

// Rounder reproduces rounding in 80-bit extended precision: with plain double,
// 2.675 rounds to 2.68 instead of 2.67.
static_assert(std::numeric_limits<long double>::digits == 64,
              "Rounder needs an 80-bit long double");

// For a value of zero or more, adds a half at the n-th decimal and cuts the rest. 2.675 is stored
// slightly below that figure, so with n = 2 the sum stays just under 268, is cut to 267 and gives
// 2.67.
double Rounder(double value, qint32 n)
{
    double factor = 1.0;
    for (qint32 i = 0; i < n; ++i)
        factor *= 10.0f;
    const long double scaled = static_cast<long double>(value) * factor + 0.5f;
    const long double whole = std::trunc(scaled);
    return static_cast<double>(whole / factor);
}

bool IsDate(const QString &text)
{
    return ReadDate(text).has_value();
}

// Reads day/month/year: "1/2/2024" is 1 February 2024. The length limits also keep toInt far from
// overflow.
std::optional<QDate> ReadDate(const QString &text)
{
    const QString t = text.trimmed();
    const QStringList parts = t.split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    const auto digits = [](const QString &p, int minLen, int maxLen) {
        return p.size() >= minLen && p.size() <= maxLen && IsStrANumber(p);
    };
    if (!digits(parts[0], 1, 2) || !digits(parts[1], 1, 2) || !digits(parts[2], 4, 4))
        return std::nullopt;
    const int year = parts[2].toInt();
    if (year < 1)
        return std::nullopt;
    // QDate checks the calendar, so "29/02/2023" is refused here although its parts are well
    // formed.
    const QDate d(year, parts[1].toInt(), parts[0].toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

namespace nx {

// Builds a copy in s with a point for the comma, then converts it: "12,5" becomes "12.5". A point
// in the input stops the scan, so "1.234,56" is refused and not read as thousands.
std::optional<double> parseNumber(const QString &text)
{
    const QString t = text.trimmed();
    std::string s;
    s.reserve(t.size() + 2);
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        s.push_back(char(t[i++].unicode()));
    bool anyDigit = false;
    // isDigit also accepts digits of other scripts; the limit of 128 keeps the narrowing to char
    // lossless.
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
    if (i != t.size())
        return std::nullopt;
    if (s.back() == '.')
        s.push_back('0');
    double value = 0;
    const char *begin = s.data();
    // std::from_chars accepts a leading minus but not a plus.
    if (*begin == '+')
        ++begin;
    const auto [ptr, ec] = std::from_chars(begin, s.data() + s.size(), value);
    // An exponent too large for a double, as in "1e999", ends here as unreadable.
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0,3". The general format also
// drops trailing zeros.
QString formatNumber(double value)
{
    if (value == 0)
        value = 0; // no "-0"
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString out = QString::fromLatin1(buf, res.ptr - buf);
    out.replace(u'.', u',');
    return out;
}

// Pads to two decimals but never cuts: 12 gives "12,00", 12.5 gives "12,50" and 12.345 stays
// "12,345".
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
    // Up to four decimals survive: "1,23456" becomes "1,2346".
    return displayAmount(Rounder(*v, 4));
}

std::optional<QString> normaliseWholeNumber(const QString &text)
{
    const std::optional<double> v = parseNumber(text);
    if (!v)
        return std::nullopt;
    return formatNumber(Rounder(*v, 0));
}

} // namespace nx
