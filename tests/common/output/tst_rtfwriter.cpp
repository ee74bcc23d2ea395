/*
 * Checks two functions that turn text into RTF bytes, rtfFixed and rtfValue, against one shared
 * table. A row holds the text and the bytes expected from each, so their differences stand side by
 * side. They agree on plain ASCII and on characters that Windows-1252 lacks, and differ on
 * backslashes and braces, accented letters and line breaks.
 */
#include "common/output/RtfWriter.h"
#include "support/TestMain.h"

#include <QTest>

namespace tst_rtfwriter {

class TestRtfWriter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void encoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("fixed");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("ascii") << QStringLiteral("Art. 1") << QByteArray("Art. 1") << QByteArray("Art. 1");
        // rtfFixed passes backslashes and braces through, so its text can carry RTF control words;
        // rtfValue escapes them, so they print as characters.
        QTest::newRow("controlli") << QStringLiteral("\\par {x}") << QByteArray("\\par {x}")
                                   << QByteArray("\\\\par \\{x\\}");
        QTest::newRow("accenti") << QStringLiteral("àèéìòÈ") << QByteArray("\\'e0\\'e8\\'e9\\'ec\\'f2\\'c8")
                                 << QByteArray("\xe0\xe8\xe9\xec\xf2\xc8");
        QTest::newRow("euro") << QStringLiteral("€ 5") << QByteArray("\\'80 5") << QByteArray("\x80 5");
        // Composed by the platform first: e and a combining grave is è.
        QTest::newRow("scomposto") << QStringLiteral("e\u0300") << QByteArray("\\'e8") << QByteArray("\xe8");
        // Ł (321) and ź (378) have no Windows-1252 byte and become decimal escapes, while ó does,
        // F3. The literal is split after \xf3 because C++ would read the d as one more hex digit.
        QTest::newRow("fuori dal 1252") << QStringLiteral("Łódź") << QByteArray("\\u321?\\'f3d\\u378?")
                                        << QByteArray("\\u321?\xf3" "d\\u378?");
        // A code unit above 32767 is written as a negative number.
        QTest::newRow("sopra 32767") << QStringLiteral("\uFF21") << QByteArray("\\u-223?")
                                     << QByteArray("\\u-223?");
        // Two UTF-16 units, each written as a signed number: D83D is 55357 - 65536 = -10179, DE97
        // is 56983 - 65536 = -8553.
        QTest::newRow("oltre il piano base") << QStringLiteral("\U0001F697") << QByteArray("\\u-10179?\\u-8553?")
                                             << QByteArray("\\u-10179?\\u-8553?");
        // A value's line break or tab would split the one-line document.
        QTest::newRow("a capo in un valore") << QStringLiteral("a\r\nb\tc") << QByteArray("a\r\nb\tc")
                                             << QByteArray("a  b c");
    }
    void encoding()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, fixed);
        QFETCH(QByteArray, value);
        QCOMPARE(nx::rtfFixed(text), fixed);
        QCOMPARE(nx::rtfValue(text), value);
    }
};

NX_TEST_MAIN(TestRtfWriter)

} // namespace tst_rtfwriter

#include "tst_rtfwriter.moc"
