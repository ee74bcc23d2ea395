/*
 * Text is trimmed, changed in case, converted to and from Windows-1252, cut and tested for digits
 * here, under rules narrower than those of Qt: case changes only for A to Z, and only ASCII digits
 * count as digits. Most checks are tables, a _data method feeding its namesake. Encoding loses
 * what the code page cannot hold and puts a question mark there, so fitsWin1252 and toWin1252 have
 * to agree on each text.
 */
#include "common/text/Text.h"
#include "support/TestMain.h"

#include <QTest>

namespace tst_text {

class TestText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void trimRule_data();
    void trimRule();
    void caseRules();
    void win1252RoundTrip_data();
    void win1252RoundTrip();
    void win1252Encode_data();
    void win1252Encode();
    void utf8OrWin1252();
    void displayLineBreaks_data();
    void displayLineBreaks();
    void controlsAsSpaces_data();
    void controlsAsSpaces();
    void cutting_data();
    void cutting();
    void isStrANumber_data();
    void isStrANumber();
    void rowNames();
};

void TestText::trimRule_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("blanks") << "  Rossi  " << "Rossi";
    // Control characters go from both ends whether or not they are white space: 0x01 and 0x1f are
    // removed along with tab, CR and LF.
    QTest::newRow("controls") << QString("\t\x01Rossi\r\n\x1f") << "Rossi";
    QTest::newRow("inner kept") << " Via  Roma " << "Via  Roma";
    // Qt's trimmed() would take these too; the stored text keeps them.
    QTest::newRow("nbsp kept") << QString::fromUtf16(u"\u00A0Rossi\u00A0") << QString::fromUtf16(u"\u00A0Rossi\u00A0");
    // The literal is split because a hex escape takes all the hex digits that follow, and the
    // letter a is one. DEL is a control character but lies above 32, so it stays.
    QTest::newRow("del kept") << QString("\x7f" "a") << QString("\x7f" "a");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("all blank") << QString("\x05  \x20") << "";
}

void TestText::trimRule()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(nx::trim(in), out);
}

void TestText::caseRules()
{
    QCOMPARE(nx::upperAZ(u"àbc zè"_qs), u"àBC Zè"_qs);
    QCOMPARE(nx::lowerAZ(u"ÀBC ZÈ"_qs), u"Àbc zÈ"_qs);
    // Full Unicode upper case would turn this into SS and lengthen the text.
    QCOMPARE(nx::upperAZ(u"ß"_qs), u"ß"_qs);
}

void TestText::win1252RoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    // Windows-1252 leaves five bytes undefined: 81, 8D, 8F, 90 and 9D. They have to survive the
    // trip too, so decoding may not replace them with a common substitute character.
    QTest::newRow("every byte") << all;
    QTest::newRow("euro and accents") << QByteArray("\x80 \xe0\xe8\xe9\xec\xf2\xf9");
}

void TestText::win1252RoundTrip()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(nx::toWin1252(nx::fromWin1252(bytes)), bytes);
}

void TestText::win1252Encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("euro") << u"€ 10"_qs << QByteArray("\x80 10");
    QTest::newRow("accents") << u"àèéìòù"_qs << QByteArray("\xe0\xe8\xe9\xec\xf2\xf9");
    // The letter and its combining accent are two characters in the string. They are joined into à
    // before the lookup and so give the single byte E0.
    QTest::newRow("decomposed a grave") << QString::fromUtf16(u"a\u0300") << QByteArray("\xe0");
    QTest::newRow("outside the page") << QString::fromUtf16(u"Ł\u4e2d") << QByteArray("??");
    // The character takes two UTF-16 units, a surrogate pair. Encoding unit by unit would give two
    // marks.
    QTest::newRow("astral one mark") << QString::fromUtf16(u"x\U0001F600y") << QByteArray("x?y");
    QTest::newRow("quotes") << QString::fromUtf16(u"\u201csì\u201d") << QByteArray("\x93s\xec\x94");
}

void TestText::win1252Encode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(nx::toWin1252(text), bytes);
    // A question mark in the bytes is taken as the sign of a lost character. This works only while
    // no row has a real question mark in its text.
    QCOMPARE(nx::fitsWin1252(text), !bytes.contains('?'));
}

void TestText::utf8OrWin1252()
{
    // UTF-8 is tried first. C3 AC is a valid pair for ì, while Windows-1252 would read the same
    // bytes as Ã¬.
    QCOMPARE(nx::decodeUtf8OrWin1252("S\xc3\xac"), u"Sì"_qs);
    // In UTF-8 the byte EC opens a sequence of three, and nothing follows it here. The text is
    // therefore read as Windows-1252, where EC is ì.
    QCOMPARE(nx::decodeUtf8OrWin1252("S\xec"), u"Sì"_qs);
    QCOMPARE(nx::decodeUtf8OrWin1252("\xef\xbb\xbfS\xc3\xac"), u"Sì"_qs);
    // The mark goes before either decoding.
    QCOMPARE(nx::decodeUtf8OrWin1252("\xef\xbb\xbfS\xec"), u"Sì"_qs);
}

void TestText::displayLineBreaks_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // LF CR is one break, so two pairs give two line feeds. Replacing CR LF first would split this
    // text into LF, CR LF and CR and give three.
    QTest::newRow("lf cr pairs") << "a\n\r\n\rb" << "a\n\nb";
    QTest::newRow("cr lf pairs") << "a\r\n\r\nb" << "a\n\nb";
    QTest::newRow("lone cr") << "a\rb" << "a\nb";
    QTest::newRow("none") << "ab" << "ab";
}

void TestText::displayLineBreaks()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(nx::displayLineBreaks(in), out);
}

// One space for each control, so nothing after it moves; 32 and above stay.
void TestText::controlsAsSpaces_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("LF") << "Neri\nPaolo" << "Neri Paolo";
    QTest::newRow("CR LF") << "Neri\r\nPaolo" << "Neri  Paolo";
    QTest::newRow("TAB") << "Neri\tPaolo" << "Neri Paolo";
    // The length is given because a plain literal would end at the NUL: 4 letters, the NUL and 5
    // letters make 10.
    QTest::newRow("NUL") << QString::fromLatin1("Neri\0Paolo", 10) << "Neri Paolo";
    QTest::newRow("ESC, VT and 31") << "\x1b" "a\x0b" "b\x1f" << " a b ";
    QTest::newRow("at both ends") << "\nNeri\r" << " Neri ";
    // U+0080 is a control character and U+2028 a line separator in Unicode, but the rule looks
    // only at codes below 32.
    QTest::newRow("32 and above kept") << QString::fromUtf16(u" \u007f\u0080\u00a0\u2028 é") << QString::fromUtf16(u" \u007f\u0080\u00a0\u2028 é");
    QTest::newRow("none") << "Neri Paolo" << "Neri Paolo";
    QTest::newRow("empty") << "" << "";
}

void TestText::controlsAsSpaces()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(nx::controlsAsSpaces(in), out);
}

void TestText::cutting_data()
{
    // The cutting functions run while the rows are being made, and the rows carry their results.
    // This column only tells a reader which function was called; the test does not fetch it.
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");
    QTest::newRow("right longer count") << "R" << RightStr("abc", 5) << "abc";
    QTest::newRow("right 2") << "R" << RightStr("abcdef", 2) << "ef";
    QTest::newRow("right 0") << "R" << RightStr("abc", 0) << "";
    QTest::newRow("right empty") << "R" << RightStr("", 3) << "";
    QTest::newRow("left empty") << "L" << LeftStr("", 3) << "";
    QTest::newRow("left 2") << "L" << LeftStr("abc", 2) << "ab";
    QTest::newRow("left 0") << "L" << LeftStr("abc", 0) << "";
    // Positions count from 1, so 3 is the letter c.
    QTest::newRow("mid 3,2") << "M" << MidStr("abcdef", 3, 2) << "cd";
    QTest::newRow("mid past end") << "M" << MidStr("abc", 9, 1) << "";
    // A start of 0 counts as 1 and takes nothing off the length: two letters still come back.
    QTest::newRow("mid start 0") << "M" << MidStr("abc", 0, 2) << "ab";
    QTest::newRow("mid short tail") << "M" << MidStr("abcdef", 5, 9) << "ef";
}

void TestText::cutting()
{
    QFETCH(QString, got);
    QFETCH(QString, expected);
    QCOMPARE(got, expected);
}

void TestText::isStrANumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    // No character breaks the rule in an empty text, so it passes. A caller that needs a value has
    // to test for emptiness as well.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("digits") << "01234567890" << true;
    QTest::newRow("inner blank") << "12 3" << false;
    QTest::newRow("sign") << "-12" << false;
    QTest::newRow("comma") << "1,2" << false;
    QTest::newRow("point") << "1.2" << false;
    // U+0663 is a decimal digit to Unicode, and QChar::isDigit would accept it.
    QTest::newRow("arabic digit") << QString::fromUtf16(u"1\u0663") << false;
}

void TestText::isStrANumber()
{
    QFETCH(QString, text);
    QFETCH(bool, number);
    QCOMPARE(IsStrANumber(text), number);
}

// The numbered components of documents and cards are found by these names.
void TestText::rowNames()
{
    // The number is padded to two digits, so 1 gives 01 while 30 stays as it is.
    QCOMPARE(nx::rowName("txtImporto", 1), QStringLiteral("txtImporto01"));
    QCOMPARE(nx::rowName("txtImporto", 7), QStringLiteral("txtImporto07"));
    QCOMPARE(nx::rowName("lblTit", 30), QStringLiteral("lblTit30"));
}

NX_TEST_GUILESS_MAIN(TestText)

} // namespace tst_text

#include "tst_text.moc"
