/*
 * Tests of the checking helpers for Italian tax codes, VAT numbers and their offices, IBANs and
 * payment card numbers. They run as tables: a slot ending in _data declares typed columns and adds
 * named rows, and its partner fetches one row at a time and compares the helper's answer with the
 * expected one. The office table is also walked row by row in a plain loop. The cases share no
 * state, so they can be run singly and in whatever order.
 */
#include "dialogs/Checks.h"
#include "support/TestMain.h"

#include <QSet>
#include <QTest>

namespace tst_checks {

// Qt Test finds the private slots by name and pairs taxCode with taxCode_data, so a rename must
// touch both. The class sits in a .cpp file, so the moc include at the end must stay below it to
// supply the Q_OBJECT code.
class TestChecks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void taxCode_data();
    void taxCode();
    void vatNumber_data();
    void vatNumber();
    void vatOffice_data();
    void vatOffice();
    void vatOfficeRows();
    void changeAlpha_data();
    void changeAlpha();
    void ibanRemainder_data();
    void ibanRemainder();
    void iban_data();
    void iban();
    void cardKind_data();
    void cardKind();
};

// The first 15 characters are weighed, by one table at odd positions and another at even ones, and
// the sum modulo 26 picks the last letter, A being 0. The first row sums to 98, and 98 mod 26 =
// 20, which is U.
void TestChecks::taxCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::newRow("man, Rome") << "RSSMRA80A01H501U" << true;
    QTest::newRow("woman, Milan") << "BNCLRA85T45F205L" << true;
    QTest::newRow("born abroad") << "NTNFRN52M12Z112Z" << true;
    // A letter in a digit's place weighs as a letter: L adds 11 at position 14 and U adds 16 at
    // position 15, so 98 becomes 125, and 125 mod 26 = 21, which is V.
    QTest::newRow("letters for digits") << "RSSMRA80A01H5LUV" << true;
    QTest::newRow("wrong check letter") << "RSSMRA80A01H501V" << false;
    QTest::newRow("check letter off by one") << "BNCLRA85T45F205K" << false;
    // The eighth character goes from 0 to 1 and the sum from 98 to 99, which asks for V, not U.
    QTest::newRow("one digit changed") << "RSSMRA81A01H501U" << false;
    QTest::newRow("two letters swapped") << "SRSMRA80A01H501U" << false;
    // The signs between "9" and "A" weigh nothing at either position; the
    // same code with "5" in their place has check letter U.
    QTest::newRow("colon") << "RSSMRA80A01H:01H" << true;
    // Without the 13 that the digit 5 adds at position 13 the sum is 85, and 85 mod 26 = 7, so
    // these rows end in H.
    QTest::newRow("semicolon") << "RSSMRA80A01H;01H" << true;
    QTest::newRow("less than") << "RSSMRA80A01H<01H" << true;
    QTest::newRow("equals") << "RSSMRA80A01H=01H" << true;
    QTest::newRow("greater than") << "RSSMRA80A01H>01H" << true;
    QTest::newRow("question mark") << "RSSMRA80A01H?01H" << true;
    QTest::newRow("at sign") << "RSSMRA80A01H@01H" << true;
    // S adds 18 at position 2; a sign that adds nothing there brings 98 down to 80, and 80 mod 26
    // = 2, which is C.
    QTest::newRow("weightless sign, even position") << "R@SMRA80A01H501C" << true;
    QTest::newRow("weightless sign, wrong letter") << "RSSMRA80A01H:01U" << false;
    // Blank and dash are refused outright, although the letter H would fit a sign of no weight.
    QTest::newRow("blank") << "RSSMRA80A01H 01H" << false;
    QTest::newRow("dash") << "RSSMRA80A01H-01H" << false;
    // The accented letter is one UTF-16 unit, so the length is still 16 and the letter itself
    // causes the refusal.
    QTest::newRow("accented letter") << u"RSSMRÀ80A01H501U"_qs << false;
    QTest::newRow("lower case") << "rssmra80a01h501u" << false;
    QTest::newRow("lower-case check letter") << "RSSMRA80A01H501u" << false;
    QTest::newRow("15 characters") << "RSSMRA80A01H501" << false;
    QTest::newRow("17 characters") << "RSSMRA80A01H501UX" << false;
    QTest::newRow("empty") << "" << false;
}

void TestChecks::taxCode()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(CheckCF(code), valid);
}

// Digits at even places are doubled, less 9 when above 9, and the total with the check digit must
// divide by ten. In the first row 13 from the odd places and 10 from the doubled ones make 23, and
// the final 7 brings it to 30.
void TestChecks::vatNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    QTest::newRow("Milano 1") << "01234560157" << true;
    QTest::newRow("Torino") << "12345670017" << true;
    QTest::newRow("Forlì") << "12345670405" << true;
    // Digits 8 to 10 name the office. The office table does not know 000, yet the number passes:
    // validity does not depend on the office.
    QTest::newRow("unknown office 000") << "12345670009" << true;
    // A total of 0 divides by ten, so eleven zeros count as valid.
    QTest::newRow("all zeros") << "00000000000" << true;
    QTest::newRow("wrong check digit") << "01234560158" << false;
    QTest::newRow("one digit changed") << "01234660157" << false;
    QTest::newRow("two digits swapped") << "10234560157" << false;
    QTest::newRow("10 digits") << "0123456015" << false;
    QTest::newRow("12 digits") << "012345601570" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letter") << "0123456015A" << false;
    QTest::newRow("blank inside") << "0123456 157" << false;
    QTest::newRow("IT prefix") << "IT01234560157" << false;
    // Unicode classes this character as a digit, so a test with QChar::isDigit would let it
    // through; only 0 to 9 may pass.
    QTest::newRow("Arabic-Indic digit") << QString::fromUtf16(u"0123456015\u0667") << false;
}

void TestChecks::vatNumber()
{
    QFETCH(QString, number);
    QFETCH(bool, valid);
    QCOMPARE(CheckPIVA(number), valid);
}

// An unknown key gives an empty string. Keys are matched as text, so 1 does not find 001, and 103
// and 110 fall in the gap between 102 and 120.
void TestChecks::vatOffice_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("town");
    QTest::newRow("first") << "001" << "Torino";
    QTest::newRow("Milano 1") << "015" << "Milano 1";
    QTest::newRow("Forlì") << "040" << u"Forlì"_qs;
    QTest::newRow("Aquila") << "066" << "Aquila";
    QTest::newRow("Monza") << "096" << "Monza (Milano 2)";
    QTest::newRow("Chiavari") << "099" << "Chiavari (Genova 2)";
    QTest::newRow("102") << "102" << "Napoli 2";
    QTest::newRow("120") << "120" << "Bologna 2";
    QTest::newRow("121") << "121" << "Napoli 2";
    QTest::newRow("000 unknown") << "000" << "";
    QTest::newRow("103 unknown") << "103" << "";
    QTest::newRow("110 unknown") << "110" << "";
    QTest::newRow("not zero-padded") << "1" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("a town is no key") << u"Forlì"_qs << "";
}

void TestChecks::vatOffice()
{
    QFETCH(QString, key);
    QFETCH(QString, town);
    QCOMPARE(VatOfficeTable(key), town);
}

void TestChecks::vatOfficeRows()
{
    const auto rows = vatOffices();
    QCOMPARE(rows.size(), size_t(104));
    // 001 to 102 without a gap, then 120 and 121.
    QSet<QString> keys;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString key = QString::fromUtf16(rows[i].key);
        // Index 0 gives 001 and 101 gives 102; then 102 gives 120 and 103 gives 121. A row
        // inserted or moved fails at its index.
        const QString expected = i < 102 ? QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'))
                                         : QString::number(120 + int(i - 102));
        QCOMPARE(key, expected);
        // An empty town could not be told from the answer for an unknown key.
        QVERIFY(!QString::fromUtf16(rows[i].town).isEmpty());
        keys.insert(key);
    }
    QCOMPARE(keys.size(), 104);
}

void TestChecks::changeAlpha_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("A and Z") << "AZ" << "1035";
    QTest::newRow("country") << "IT00" << "182900";
    QTest::newRow("every occurrence") << "XAX" << "331033";
    QTest::newRow("digits stay") << "0123456789" << "0123456789";
    QTest::newRow("lower case stays") << "ab" << "ab";
    QTest::newRow("signs stay") << "A-B C" << "10-11 12";
    QTest::newRow("accent stays") << u"È"_qs << u"È"_qs;
    QTest::newRow("empty") << "" << "";
}

void TestChecks::changeAlpha()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(ChangeAlpha(in), out);
}

// The first four characters count as if moved to the end, letters become numbers, and the whole is
// taken modulo 97. A valid IBAN leaves 1; unreadable input gives 0, which cannot be mistaken for
// valid.
void TestChecks::ibanRemainder_data()
{
    QTest::addColumn<QString>("iban");
    QTest::addColumn<int>("remainder");
    QTest::newRow("valid") << "IT24U0306909606100000063526" << 1;
    QTest::newRow("valid, second") << "IT60X0542811101000000123456" << 1;
    QTest::newRow("IBAN prefix") << "IBANIT24U0306909606100000063526" << 1;
    QTest::newRow("lower-case prefix") << "ibanIT24U0306909606100000063526" << 1;
    QTest::newRow("prefix inside") << "IT24U03069IBAN09606100000063526" << 1;
    // The remainder for 00 yields the right check digits: 98 - 74 = 24, as in the first row.
    QTest::newRow("check digits 00") << "IT00U0306909606100000063526" << 74;
    // Letters a to z read as their capitals; other letters do not.
    QTest::newRow("lower case") << "it24u0306909606100000063526" << 1;
    QTest::newRow("one lower-case letter") << "IT24u0306909606100000063526" << 1;
    // The check digits end the rearranged number, so going from 24 to 25 moves the remainder from
    // 1 to 2.
    QTest::newRow("lower case, check digits wrong") << "it25u0306909606100000063526" << 2;
    QTest::newRow("lower-case accent") << u"IT24è0306909606100000063526"_qs << 0;
    QTest::newRow("punctuation") << "IT24U0306909606100000063.26" << 0;
    QTest::newRow("blank") << "IT24U 306909606100000063526" << 0;
    QTest::newRow("accent") << u"IT24È0306909606100000063526"_qs << 0;
    QTest::newRow("empty") << "" << 0;
    // Far too short for an IBAN but still computed: 12 is below 97 and so is its own remainder.
    QTest::newRow("one short piece") << "12" << 12;
}

void TestChecks::ibanRemainder()
{
    QFETCH(QString, iban);
    QFETCH(int, remainder);
    QCOMPARE(CalculateDigits(iban), remainder);
}

void TestChecks::iban_data()
{
    QTest::addColumn<QString>("iban");
    QTest::addColumn<bool>("valid");
    QTest::newRow("valid") << "IT24U0306909606100000063526" << true;
    QTest::newRow("valid, second") << "IT60X0542811101000000123456" << true;
    QTest::newRow("one digit changed") << "IT24U0306909606100000063527" << false;
    QTest::newRow("check digits changed") << "IT25U0306909606100000063526" << false;
    QTest::newRow("two digits swapped") << "IT24U0306909606100000065326" << false;
    QTest::newRow("CIN changed") << "IT24V0306909606100000063526" << false;
    QTest::newRow("blanks between groups") << "IT24 U030 6909 6061 0000 0063 526" << true;
    QTest::newRow("blanks around") << "  IT24U0306909606100000063526 " << true;
    QTest::newRow("IBAN prefix") << "IBAN IT24U0306909606100000063526" << true;
    // Blanks are dropped before the remainder is taken, but dashes, and the tab further down, are
    // not and make the input unreadable.
    QTest::newRow("dashes") << "IT24-U030-6909-6061-0000-0063-526" << false;
    QTest::newRow("lower case") << "it24u0306909606100000063526" << true;
    QTest::newRow("lower case with blanks") << "it60 x054 2811 1010 0000 0123 456" << true;
    QTest::newRow("lower case, one digit changed") << "it24u0306909606100000063527" << false;
    QTest::newRow("tab is no blank here") << "IT24U0306909606100000063526\t" << false;
    QTest::newRow("empty") << "" << false;
}

void TestChecks::iban()
{
    QFETCH(QString, iban);
    QFETCH(bool, valid);
    QCOMPARE(CheckIBAN(iban), valid);
}

// A number whose Luhn total does not divide by ten is expected to give 0. For the others the kind
// equals the leading digit minus 2: 4 gives 2, 9 gives 7 and 0 gives -2. A leading 2 therefore
// gives 0 as well.
void TestChecks::cardKind_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("kind");
    // Doubling every second digit from the first gives 8 + 7 * 2 = 22; the other eight ones bring
    // it to 30, which divides by ten.
    QTest::newRow("Visa") << "4111111111111111" << 2;
    QTest::newRow("Visa, one digit changed") << "4111111111111121" << 0;
    QTest::newRow("Visa, check digit changed") << "4111111111111112" << 0;
    QTest::newRow("MasterCard") << "5555555555554444" << 3;
    QTest::newRow("American Express") << "378282246310005" << 1;
    QTest::newRow("American Express 34") << "371449635398431" << 1;
    QTest::newRow("Discover") << "6011111111111117" << 4;
    QTest::newRow("Diners") << "30569309025904" << 1;
    QTest::newRow("Diners 38") << "38520000023237" << 1;
    QTest::newRow("JCB") << "3530111333300000" << 1;
    QTest::newRow("32") << "3200000000000002" << 1;
    QTest::newRow("39") << "3900000000000005" << 1;
    // Luhn-valid, but no card starts so.
    QTest::newRow("leading 2") << "2221000000000009" << 0;
    QTest::newRow("leading 7") << "7111111111111114" << 5;
    QTest::newRow("leading 8") << "8111111111111112" << 6;
    QTest::newRow("leading 9") << "9111111111111110" << 7;
    QTest::newRow("leading 1") << "1111111111111117" << -1;
    QTest::newRow("leading 0") << "0111111111111119" << -2;
    QTest::newRow("blanks between groups") << "4111 1111 1111 1111" << 2;
    // Two blanks between groups push the last two digits past the 20th character.
    QTest::newRow("blanks push digits out") << "4111  1111  1111  1111" << 0;
    QTest::newRow("dashes, digits kept") << "4-111111111111111" << 2;
    // The total is 0, which divides by ten, so the leading digit decides and the result is -2, not
    // 0.
    QTest::newRow("one digit") << "0" << -2;
    QTest::newRow("no digits") << "Visa" << 0;
    QTest::newRow("empty") << "" << 0;
    // Only the first 20 characters count: 16 digits and four blanks, then
    // anything at all.
    QTest::newRow("tail past 20 ignored") << "4111111111111111    99999" << 2;
    QTest::newRow("20 digits valid") << "41111111111111111115" << 2;
    QTest::newRow("21st digit ignored") << "411111111111111111150" << 2;
    // All 21 digits total 40 and would pass; the first 20 alone total 36 and do not.
    QTest::newRow("21 digits, valid only whole") << "411111111111111111117" << 0;
}

void TestChecks::cardKind()
{
    QFETCH(QString, number);
    QFETCH(int, kind);
    QCOMPARE(Vc(number), kind);
}

NX_TEST_APPLESS_MAIN(TestChecks)

} // namespace tst_checks

#include "tst_checks.moc"
