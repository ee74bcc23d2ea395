/*
 * Holds the text rules shared by fields, files and records: trimming, ASCII case changes, the
 * Windows-1252 conversion, line breaks and substrings. One table, kHigh, serves both directions of
 * the conversion, so decoding and encoding cannot drift apart. The functions keep no state and
 * return new strings, leaving the caller's text unchanged.
 */
#include "common/text/Text.h"

#include <algorithm>
#include <array>

namespace nx {

namespace {

bool isBlank(QChar c) { return c.unicode() <= 32; }

// Code points of the bytes 0x80 to 0x9F. The five holes of the code page map
// to the C1 controls of the same value, so every byte survives a round trip.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t byteToUnicode(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F)
        return kHigh[b - 0x80];
    return b;
}

// Returns -1 for a character the code page lacks. Below 0x80 and from 0xA0 to 0xFF byte and code
// point are equal; the rest is looked up, so U+20AC at index 0 gives 0x80. U+0081 is found as a
// hole of the page, while U+0080 is not in the table and gives -1.
int unicodeToByte(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return 0x80 + i;
    return -1;
}

} // namespace

QString trim(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s.at(b)))
        ++b;
    while (e > b && isBlank(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

QString trimLeft(const QString &s)
{
    qsizetype b = 0;
    while (b < s.size() && isBlank(s.at(b)))
        ++b;
    return s.mid(b);
}

QString upperAZ(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}

QString lowerAZ(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return r;
}

QByteArray toWin1252(const QString &s)
{
    // Composing first lets "e" followed by a combining acute become one character, stored as the
    // byte 0xE9; left apart, the accent would turn into a '?'.
    const QString n = s.normalized(QString::NormalizationForm_C);
    QByteArray out;
    out.reserve(n.size());
    for (qsizetype i = 0; i < n.size(); ++i) {
        const QChar c = n.at(i);
        if (c.isHighSurrogate() && i + 1 < n.size() && n.at(i + 1).isLowSurrogate())
            ++i; // one character outside the code page, one '?'
        const int b = unicodeToByte(c.unicode());
        out.append(b < 0 ? '?' : char(b));
    }
    return out;
}

QString fromWin1252(const char *data, qsizetype size)
{
    // The buffer starts uninitialised; the loop writes each place, as one byte always gives one
    // character.
    QString out(size, Qt::Uninitialized);
    QChar *p = out.data();
    for (qsizetype i = 0; i < size; ++i)
        p[i] = QChar(byteToUnicode(static_cast<unsigned char>(data[i])));
    return out;
}

QString fromWin1252(const QByteArray &bytes)
{
    return fromWin1252(bytes.constData(), bytes.size());
}

bool fitsWin1252(const QString &s)
{
    // The same normalisation as in toWin1252, so that true here means no character is replaced
    // there.
    const QString n = s.normalized(QString::NormalizationForm_C);
    for (QChar c : n)
        if (unicodeToByte(c.unicode()) < 0)
            return false;
    return true;
}

QString decodeUtf8OrWin1252(const QByteArray &bytes)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    const QString utf8 = QString::fromUtf8(body);
    // A round trip tells valid UTF-8 from anything else without a decoder
    // that silently swallows bad sequences.
    if (utf8.toUtf8() == body)
        return utf8;
    return fromWin1252(body);
}

QString displayLineBreaks(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'\r' || c == u'\n') {
            if (i + 1 < s.size()) {
                const QChar d = s.at(i + 1);
                // Only two different characters form a pair: "\r\n" gives one break, "\n\n" keeps
                // its two, and "\r\n\r\n" also gives two.
                if ((d == u'\r' || d == u'\n') && d != c)
                    ++i;
            }
            out.append(u'\n');
        } else {
            out.append(c);
        }
    }
    return out;
}

QString controlsAsSpaces(QString s)
{
    // Only a text that holds a control is written to (and so copied).
    const auto isControl = [](QChar c) { return c.unicode() < 32; };
    if (std::any_of(s.cbegin(), s.cend(), isControl))
        std::replace_if(s.begin(), s.end(), isControl, QChar(u' '));
    return s;
}

QString rowName(const char *stem, int row)
{
    return QLatin1String(stem) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

} // namespace nx

QString LeftStr(const QString &s, quint16 count)
{
    return s.left(count);
}

QString RightStr(const QString &s, quint16 count)
{
    return s.right(count);
}

QString MidStr(const QString &s, quint16 start, quint16 count)
{
    // Positions count from 1, and 0 is taken as 1: start 2 and count 2 on "abcd" give "bc".
    const qsizetype from = start == 0 ? 0 : start - 1;
    if (from >= s.size())
        return QString();
    return s.mid(from, count);
}

// An empty text gives true, as no character fails the test; a sign, a comma or a blank gives
// false.
bool IsStrANumber(const QString &s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}
