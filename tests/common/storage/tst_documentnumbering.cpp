/*
 * Checks the number and date proposed for a new document. The number is the start number plus the
 * count of records, followed by the year when the flag asks for it; a start that is not a whole
 * number, or a sum too large for an int, gives no proposal. Two tests go through the settings file
 * and the test clock, and startForms passes the start, flag, count and date directly.
 */
#include "common/storage/DocumentNumbering.h"
#include "common/storage/IniFile.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QTest>

namespace tst_documentnumbering {

class TestDocumentNumbering : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Start number x year flag x records of the open archive, read from the
    // settings file; today lies in 2014.
    void fromSettings_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("number"); // empty: no proposal
        // first is the number expected from the start text: an empty text counts as 1, and for abc
        // the 0 leaves the expected number empty.
        const struct
        {
            const char *start;
            int first; // 0: not a whole number
        } starts[] = {{"", 1}, {"100", 100}, {"abc", 0}};
        // Only the exact Sì adds the year; si, without capital and accent, counts as no.
        const char *flags[] = {"Sì", "No", "", "si"};
        // 3 starts, 4 flags and 3 record counts make 36 rows.
        for (const auto &s : starts)
            for (const char *flag : flags)
                for (int records : {0, 5, 7}) {
                    const QString f = QString::fromUtf8(flag);
                    QString number;
                    // Start 100, flag Sì and 5 records give 100 + 5 = 105, so 105/2014; an empty
                    // start with no records gives 1.
                    if (s.first)
                        number = QString::number(s.first + records) + (f == QStringLiteral("Sì") ? QStringLiteral("/2014") : QString());
                    QTest::addRow("start '%s', flag '%s', %d records", s.start, flag, records)
                        << QString::fromUtf8(s.start) << f << records << number;
                }
    }

    void fromSettings()
    {
        QFETCH(QString, start);
        QFETCH(QString, flag);
        QFETCH(int, records);
        QFETCH(QString, number);
        nxt::TestServices t;
        // This call of proposeNumber is given no date, so the clock decides both the year in the
        // number and the date text.
        t.clock.current = QDateTime(QDate(2014, 3, 5), QTime(9, 0));
        // Another kind's section first, with values of its own.
        t.writeFile("Noltrix.ini", "[Numerazione Preventivi]\nInizio=500\nIndicazione Anno Solare=S\xc3\xac\n"
                                   "[Numerazione Fatture]\nInizio="
                                       + start.toUtf8() + "\nIndicazione Anno Solare=" + flag.toUtf8() + "\n");
        const nx::IniFile settings(t.path("Noltrix.ini"));
        const std::optional<nx::ProposedNumber> proposed
            = nx::proposeNumber(settings, QStringLiteral("Numerazione Fatture"), records);
        QCOMPARE(proposed.has_value(), !number.isEmpty());
        if (proposed) {
            QCOMPARE(proposed->number, number);
            QCOMPARE(proposed->date, QStringLiteral("05/03/2014"));
        }
    }

    void missingSectionStartsAtOne()
    {
        nxt::TestServices t;
        t.clock.current = QDateTime(QDate(2014, 12, 31), QTime(23, 59));
        // No settings file was written, so start and flag read as empty: 1 + 3 = 4, without a
        // year.
        const nx::IniFile settings(t.path("Noltrix.ini"));
        const std::optional<nx::ProposedNumber> proposed
            = nx::proposeNumber(settings, QStringLiteral("Numerazione Documenti di Trasporto"), 3);
        QVERIFY(proposed);
        QCOMPARE(proposed->number, QStringLiteral("4"));
        QCOMPARE(proposed->date, QStringLiteral("31/12/2014"));
    }

    void startForms_data()
    {
        // The test adds 2 records to each start, so 007 is read as 7 and gives 9. Blanks are
        // dropped at the ends but not accepted inside.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("number"); // empty: no proposal
        QTest::newRow("blanks around") << " 100 " << "102";
        QTest::newRow("leading zeros") << "007" << "9";
        QTest::newRow("decimal") << "1,5" << "";
        QTest::newRow("dot") << "1.5" << "";
        QTest::newRow("blank inside") << "1 0" << "";
        // 2147483645 + 2 is the largest 32-bit int. The next start is a valid number itself, but
        // its sum no longer fits, and no proposal is made rather than a wrapped negative one.
        QTest::newRow("largest") << "2147483645" << "2147483647";
        QTest::newRow("overflows") << "2147483646" << "";
        // Does not fit an int even before the records are added.
        QTest::newRow("too many digits") << "99999999999999999999" << "";
    }

    void startForms()
    {
        QFETCH(QString, start);
        QFETCH(QString, number);
        const std::optional<nx::ProposedNumber> proposed
            = nx::proposeNumber(start, QStringLiteral("No"), 2, QDate(2014, 1, 2));
        QCOMPARE(proposed.has_value(), !number.isEmpty());
        if (proposed)
            QCOMPARE(proposed->number, number);
    }
};

NX_TEST_GUILESS_MAIN(TestDocumentNumbering)

} // namespace tst_documentnumbering

#include "tst_documentnumbering.moc"
