/*
 * Verifies tax codes, VAT numbers, IBANs and card numbers by recomputing their check characters,
 * and finds a VAT office by its key. The functions keep no state and share only constant tables
 * and a digit test. An IBAN passes through the most steps: CheckIBAN drops the blanks,
 * CalculateDigits reorders the text, ChangeAlpha turns its letters into numbers, and the remainder
 * modulo 97 decides.
 */
#include "dialogs/Checks.h"

#include "common/text/Text.h"

#include <QList>

#include <array>

namespace {

// Weights of "0" to "Z" (codes 48 to 90) at the odd and even positions of a
// tax code. The seven signs between "9" and "A" weigh nothing.
constexpr std::array<int, 43> kOddWeight = {
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21,                                   // 0-9
    0, 0, 0, 0, 0, 0, 0,                                                 // : ; < = > ? @
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12,    // A-S
    14, 16, 10, 22, 25, 24, 23,                                          // T-Z
};
// Indexed like the odd table, by character code minus 48, so both need all 43 entries; the zeros
// in the middle keep "A" at index 17.
constexpr std::array<int, 43> kEvenWeight = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,                                        // 0-9
    0, 0, 0, 0, 0, 0, 0,                                                 // : ; < = > ? @
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,    // A-S
    19, 20, 21, 22, 23, 24, 25,                                          // T-Z
};

// The keys jump from 102 to 120, so a key cannot serve as an index, and two towns appear under two
// keys each. The size must match the number of rows: a larger one would add rows with null
// pointers.
constexpr std::array<VatOffice, 104> kVatOffices = {{
    {u"001", u"Torino"}, {u"002", u"Vercelli"}, {u"003", u"Novara"}, {u"004", u"Cuneo"},
    {u"005", u"Asti"}, {u"006", u"Alessandria"}, {u"007", u"Aosta"}, {u"008", u"Imperia"},
    {u"009", u"Savona"}, {u"010", u"Genova 1"}, {u"011", u"La Spezia"}, {u"012", u"Varese"},
    {u"013", u"Como"}, {u"014", u"Sondrio"}, {u"015", u"Milano 1"}, {u"016", u"Bergamo"},
    {u"017", u"Brescia 1"}, {u"018", u"Pavia"}, {u"019", u"Cremona"}, {u"020", u"Mantova"},
    {u"021", u"Bolzano"}, {u"022", u"Trento"}, {u"023", u"Verona"}, {u"024", u"Vicenza"},
    {u"025", u"Belluno"}, {u"026", u"Treviso"}, {u"027", u"Venezia"}, {u"028", u"Padova"},
    {u"029", u"Rovigo"}, {u"030", u"Udine"}, {u"031", u"Gorizia"}, {u"032", u"Trieste"},
    {u"033", u"Piacenza"}, {u"034", u"Parma"}, {u"035", u"Reggio Emilia"}, {u"036", u"Modena"},
    {u"037", u"Bologna 1"}, {u"038", u"Ferrara"}, {u"039", u"Ravenna"}, {u"040", u"Forlì"},
    {u"041", u"Pesaro"}, {u"042", u"Ancona"}, {u"043", u"Macerata"}, {u"044", u"Ascoli Piceno"},
    {u"045", u"Massa Carrara"}, {u"046", u"Lucca"}, {u"047", u"Pistoia"}, {u"048", u"Firenze 1"},
    {u"049", u"Livorno"}, {u"050", u"Pisa"}, {u"051", u"Arezzo"}, {u"052", u"Siena"},
    {u"053", u"Grosseto"}, {u"054", u"Perugia"}, {u"055", u"Terni"}, {u"056", u"Viterbo"},
    {u"057", u"Rieti"}, {u"058", u"Roma 1"}, {u"059", u"Latina"}, {u"060", u"Frosinone"},
    {u"061", u"Caserta"}, {u"062", u"Benevento"}, {u"063", u"Napoli 1"}, {u"064", u"Avellino"},
    {u"065", u"Salerno"}, {u"066", u"Aquila"}, {u"067", u"Teramo"}, {u"068", u"Pescara"},
    {u"069", u"Chieti"}, {u"070", u"Campobasso"}, {u"071", u"Foggia"}, {u"072", u"Bari"},
    {u"073", u"Taranto"}, {u"074", u"Brindisi"}, {u"075", u"Lecce"}, {u"076", u"Potenza"},
    {u"077", u"Matera"}, {u"078", u"Cosenza"}, {u"079", u"Catanzaro"}, {u"080", u"Reggio Calabria"},
    {u"081", u"Trapani"}, {u"082", u"Palermo"}, {u"083", u"Messina"}, {u"084", u"Agrigento"},
    {u"085", u"Caltanissetta"}, {u"086", u"Enna"}, {u"087", u"Catania"}, {u"088", u"Ragusa"},
    {u"089", u"Siracusa"}, {u"090", u"Sassari"}, {u"091", u"Nuoro"}, {u"092", u"Cagliari"},
    {u"093", u"Pordenone"}, {u"094", u"Isernia"}, {u"095", u"Oristano"}, {u"096", u"Monza (Milano 2)"},
    {u"097", u"Prato (Firenze 2)"}, {u"098", u"Brescia 2"}, {u"099", u"Chiavari (Genova 2)"}, {u"100", u"Roma 2"},
    {u"101", u"Bologna 2"}, {u"102", u"Napoli 2"}, {u"120", u"Bologna 2"}, {u"121", u"Napoli 2"},
}};

// Accepts ASCII digits alone, unlike QChar::isDigit, because the callers subtract "0" to get the
// value.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

bool CheckCF(const QString &code)
{
    if (code.size() != 16)
        return false;
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        // This range test keeps the table index within 0 to 42. Lower-case letters lie above "Z"
        // and fail here, so the caller must supply capitals.
        const char16_t c = code.at(i).unicode();
        if (c < u'0' || c > u'Z')
            return false;
        // Positions count from 1: index 0 is the first, odd, position.
        sum += (i % 2 == 0 ? kOddWeight : kEvenWeight)[c - u'0'];
    }
    // The remainder picks a letter from A to Z: a sum of 122 leaves 18, so the last character must
    // be "S".
    return code.at(15) == QChar(u'A' + sum % 26);
}

bool CheckPIVA(const QString &number)
{
    if (number.size() != 11)
        return false;
    for (QChar c : number)
        if (!isDigit(c))
            return false;
    int s = 0;
    for (int i = 0; i < 10; ++i) {
        const int d = number.at(i).unicode() - u'0';
        if (i % 2 == 0) {
            s += d;
        } else {
            // Every second digit is doubled and the digits of the result are added: 8 gives 16,
            // which counts as 1 + 6 = 7.
            s += (2 * d) / 10 + (2 * d) % 10;
        }
    }
    // For 12345678903 the first ten digits sum to 47, so the check digit is 10 - 7 = 3. The outer
    // modulo turns 10 into 0 when the sum ends in 0.
    return number.at(10).unicode() - u'0' == (10 - s % 10) % 10;
}

std::span<const VatOffice> vatOffices()
{
    return kVatOffices;
}

QString VatOfficeTable(const QString &key)
{
    for (const VatOffice &o : kVatOffices)
        if (key == QStringView(o.key))
            return QString::fromUtf16(o.town);
    return QString();
}

QString ChangeAlpha(const QString &s)
{
    QString r;
    r.reserve(s.size() * 2);
    for (QChar c : s) {
        if (c >= u'A' && c <= u'Z')
            r += QString::number(c.unicode() - u'A' + 10);
        else
            r += c;
    }
    return r;
}

qint32 CalculateDigits(const QString &iban)
{
    // Letters a to z count as their capitals: an IBAN kept in lower case
    // is as right as the same one in capitals.
    QString s = nx::upperAZ(iban);
    // Drops the word "IBAN" if it was entered with the code; otherwise its letters would be
    // counted as part of the number.
    if (const qsizetype at = s.indexOf(u"IBAN"); at >= 0)
        s.remove(at, 4);
    // The country code and check digits move to the end before the letters are converted, as the
    // modulo 97 rule requires: a leading "IT60" ends up as "182960".
    s = ChangeAlpha(s.mid(4) + s.left(4));

    // Nine digits at most at a time, so every piece fits in 32 bits.
    QString prefix;
    qint32 remainder = 0;
    qsizetype pos = 0;
    // The previous remainder leads the next piece, which shrinks to make room: after remainder 12,
    // seven more digits are taken, again nine in all. This gives the same result as dividing the
    // whole long number.
    qsizetype piece = 9;
    while (pos < s.size()) {
        prefix += s.mid(pos, piece);
        qint32 value = 0;
        for (QChar c : prefix) {
            if (!isDigit(c))
                return 0;
            value = value * 10 + (c.unicode() - u'0');
        }
        remainder = value % 97;
        pos += piece;
        prefix = QString::number(remainder);
        piece = 9 - prefix.size();
    }
    return remainder;
}

bool CheckIBAN(const QString &iban)
{
    QString s = iban;
    s.remove(QChar(u' '));
    // Only blanks were removed, so another separator, such as a hyphen, makes CalculateDigits
    // return 0 and the check fail.
    return CalculateDigits(s) == 1;
}

int Vc(const QString &number)
{
    QList<int> digits;
    for (QChar c : number.left(20))
        if (isDigit(c))
            digits.append(c.unicode() - u'0');
    if (digits.isEmpty())
        return 0;

    const qsizetype n = digits.size();
    int sum = 0;
    // Walks leftwards from the digit before the check digit, doubling the first, third and so on.
    // In "59" the 5 becomes 10, then 1; the expected check digit is 9, which matches, and the
    // result is 5 - 2 = 3.
    for (qsizetype i = n - 2; i >= 0; --i) {
        int d = digits.at(i);
        if ((n - 1 - i) % 2 == 1) {
            d *= 2;
            if (d >= 10)
                d -= 9;
        }
        sum += d;
    }
    const int expected = (10 - sum % 10) % 10;
    if (digits.last() != expected)
        return 0;
    return digits.first() - 2;
}
