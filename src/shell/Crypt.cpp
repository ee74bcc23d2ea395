/*
 * Scrambles the login password into hexadecimal text, restores it, and keeps it in an ini file in
 * the program folder. Both directions start from the same 16-bit key and advance it with each
 * scrambled byte, so they stay in step only while the constants and the order of steps match.
 * Saving normalises the typed text first; reading only descrambles and trims.
 */
#include "shell/Crypt.h"

#include "common/storage/IniFile.h"

namespace {
constexpr quint16 kStartKey = 2841;
constexpr quint16 kMul = 40503;
constexpr quint16 kAdd = 30971;

quint16 advance(quint16 key, quint8 c)
{
    // The widening to 32 bits keeps the product unsigned and in range: at most 65790 * 40503,
    // above what a signed int holds. The cast then keeps the low 16 bits.
    return quint16((quint32(c) + key) * kMul + kAdd);
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}
} // namespace

QString TCrypt::Encripta(const QString &plain)
{
    static const char digits[] = "0123456789ABCDEF";
    quint16 key = kStartKey;
    // The character counter is one byte wide.
    const int n = plain.size() % 256;
    QString out;
    out.reserve(2 * n);
    for (int i = 0; i < n; ++i) {
        const quint8 b = quint8(plain.at(i).unicode() & 0xFF);
        const quint8 c = b ^ quint8(key >> 8);
        out.append(QLatin1Char(digits[c >> 4]));
        out.append(QLatin1Char(digits[c & 0xF]));
        // The scrambled byte feeds the key, because it is what the reader also has. For "AA", 0x41
        // ^ 0x0B gives 4A, the key goes from 2841 to 1344 (0x0540), and 0x41 ^ 0x05 gives 44.
        key = advance(key, c);
    }
    return out;
}

QString TCrypt::Desencripta(const QString &scrambled)
{
    const int n = int((scrambled.size() / 2) % 256);
    QString out;
    out.reserve(n);
    quint16 key = kStartKey;
    for (int i = 0; i < n; ++i) {
        const int hi = hexValue(scrambled.at(2 * i));
        const int lo = hexValue(scrambled.at(2 * i + 1));
        if (hi < 0 || lo < 0)
            throw nx::IoFailure("stored password is not hexadecimal");
        const quint8 c = quint8(hi * 16 + lo);
        out.append(QChar(char16_t(c ^ quint8(key >> 8))));
        key = advance(key, c);
    }
    return out;
}

#include "common/services/Services.h"
#include "common/text/Text.h"

namespace nx {

QString passwordForm(const QString &typed)
{
    return trim(upperAZ(typed));
}

QString readStoredPassword()
{
    IniFile ini(programFolder() + QString::fromUtf16(kPasswordFile));
    const QString value = ini.readString(QStringLiteral("Accesso"), QStringLiteral("Valore"));
    ini.release();
    return trim(TCrypt::Desencripta(value));
}

void writeStoredPassword(const QString &typed)
{
    IniFile ini(programFolder() + QString::fromUtf16(kPasswordFile));
    ini.writeString(QStringLiteral("Accesso"), QStringLiteral("Valore"),
                    TCrypt::Encripta(passwordForm(typed)));
    ini.release();
}

} // namespace nx
