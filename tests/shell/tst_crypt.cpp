/*
 * Checks TCrypt's scrambling against fixed hexadecimal results, then that it reverses. Two tests
 * take their rows from a _data slot, which QtTest runs first; the other two try texts too long for
 * the length byte and damaged scrambled text.
 */
#include "common/storage/IniFile.h"
#include "shell/Crypt.h"
#include "support/TestMain.h"

#include <QTest>

namespace tst_crypt {

class TestCrypt : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void encripta_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("scrambled");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("default password") << "CHIAVEINIZIALE" << "4864D31C60FEC0151AF541387E01";
        QTest::newRow("one character") << "A" << "4A";
        // Codes over 255 keep their low byte.
        QTest::newRow("low byte") << QString(QChar(0x0141)) << "4A";
    }
    void encripta()
    {
        QFETCH(QString, plain);
        QFETCH(QString, scrambled);
        QCOMPARE(TCrypt::Encripta(plain), scrambled);
        // The lost high byte cannot come back: 0x0141 scrambles as 0x41, so that row must return
        // "A". The condition covers one-character texts only.
        QCOMPARE(TCrypt::Desencripta(scrambled), QString(plain).size() == 1 && plain.at(0).unicode() > 255
                                                     ? QStringLiteral("A")
                                                     : plain);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("accents") << u"PASSWORD È À"_qs;
        QTest::newRow("blanks inside") << "LA MIA CHIAVE";
        QString all;
        // Code 0 is left out, which gives 255 characters, the longest text whose length fits one
        // byte.
        for (int i = 1; i < 256; ++i)
            all.append(QChar(i));
        QTest::newRow("every code, 255 long") << all;
    }
    void roundTrip()
    {
        QFETCH(QString, plain);
        QCOMPARE(TCrypt::Desencripta(TCrypt::Encripta(plain)), plain);
    }

    void lengthIsOneByte()
    {
        // Only length modulo 256 characters take part.
        QCOMPARE(TCrypt::Encripta(QString(256, 'A')), QString());
        // 257 modulo 256 is 1, so one "A" is scrambled and the rest dropped.
        QCOMPARE(TCrypt::Encripta(QString(257, 'A')), QStringLiteral("4A"));
    }

    void desencriptaEdges()
    {
        QCOMPARE(TCrypt::Desencripta(""), QString());
        // Two digits make one character, so an unpaired last digit yields nothing.
        QCOMPARE(TCrypt::Desencripta("4"), QString());
        QCOMPARE(TCrypt::Desencripta("4A4"), QStringLiteral("A"));
        QCOMPARE(TCrypt::Desencripta("4a"), QStringLiteral("A"));
        // A pair that is not hexadecimal throws, even after a good one.
        QVERIFY_THROWS_EXCEPTION(nx::IoFailure, TCrypt::Desencripta("4AZZ"));
    }
};

NX_TEST_GUILESS_MAIN(TestCrypt)

} // namespace tst_crypt

#include "tst_crypt.moc"
