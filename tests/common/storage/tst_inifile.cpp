#include "common/storage/IniFile.h"
#include "common/text/Text.h"

#include "support/FlushProbe.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDir>
#include <QTest>

namespace tst_inifile {

class TestIniFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void missingReadsEmpty()
    {
        nxt::TestServices t;
        nx::IniFile ini(t.path("Noltrix.ini"));
        QCOMPARE(ini.readString("Ditta Emittente", "Ragione Sociale"), QString());
        QCOMPARE(ini.readString("x", "y", "dflt"), QStringLiteral("dflt"));
        ini.release();
        // Only read: no file appears.
        QVERIFY(!QFile::exists(t.path("Noltrix.ini")));
    }

    void writesBlanksCommasAndAccents()
    {
        nxt::TestServices t;
        {
            nx::IniFile ini(t.path("Noltrix.ini"));
            ini.writeString("Ditta Emittente", "Indirizzo", "Via Roma, 1");
            ini.writeString("Numerazione Fatture", "Indicazione Anno Solare", u"Sì"_qs);
            ini.writeString("Numerazione Fatture", "Inizio", "7");
            ini.release();
        }
        QCOMPARE(t.readFile("Noltrix.ini"),
                 QByteArray("[Ditta Emittente]\nIndirizzo=Via Roma, 1\n"
                            "[Numerazione Fatture]\nIndicazione Anno Solare=S\xc3\xac\nInizio=7\n"));
        nx::IniFile again(t.path("Noltrix.ini"));
        QCOMPARE(again.readString("Ditta Emittente", "Indirizzo"), QStringLiteral("Via Roma, 1"));
        QCOMPARE(again.readString("Numerazione Fatture", "Indicazione Anno Solare"), u"Sì"_qs);
    }

    void rewriteKeepsOtherLines()
    {
        nxt::TestServices t;
        t.writeFile("Noltrix.ini", "; note of the operator\r\n[Multe]\r\nPrefettura=Roma\r\n\r\n"
                                   "[Contratti NSC]\r\nFirma = Mario Rossi \r\n");
        {
            nx::IniFile ini(t.path("Noltrix.ini"));
            QCOMPARE(ini.readString("contratti nsc", "FIRMA"), QStringLiteral("Mario Rossi"));
            ini.writeString("Multe", "Comune", "Milano");
            ini.writeString("Contratti NSC", "Firma", "Anna Bianchi");
            ini.release();
        }
        QCOMPARE(t.readFile("Noltrix.ini"),
                 QByteArray("; note of the operator\n[Multe]\nPrefettura=Roma\nComune=Milano\n\n"
                            "[Contratti NSC]\nFirma=Anna Bianchi\n"));
    }

    void win1252FileIsRead()
    {
        nxt::TestServices t;
        t.writeFile("Noltrix.ini", "[Numerazione Fatture]\nIndicazione Anno Solare=S\xec\n");
        nx::IniFile ini(t.path("Noltrix.ini"));
        QCOMPARE(ini.readString("Numerazione Fatture", "Indicazione Anno Solare"), u"Sì"_qs);
    }

    void valueWithEqualsSign()
    {
        nxt::TestServices t;
        t.writeFile("Noltrix.ini", "[A]\nNote=a=b\n");
        nx::IniFile ini(t.path("Noltrix.ini"));
        QCOMPARE(ini.readString("A", "Note"), QStringLiteral("a=b"));
    }

    void unreadableFileFails()
    {
        nxt::TestServices t;
        QVERIFY(QDir().mkpath(t.path("Noltrix.ini")));
        QVERIFY_THROWS_EXCEPTION(nx::IoFailure, nx::IniFile(t.path("Noltrix.ini")));
    }

    // The new text is on the disk before it replaces the old file, and the
    // folder after; a failed flush leaves the old file as it was.
    void replacedThroughAFlushedFile_data()
    {
        QTest::addColumn<bool>("failing");
        QTest::newRow("flushed") << false;
        QTest::newRow("flush fails") << true;
    }
    void replacedThroughAFlushedFile()
    {
        QFETCH(bool, failing);
        nxt::TestServices t;
        const QByteArray before = "[Accesso]\nValore=vecchio\n";
        t.writeFile("Noltrix.ini", before);
        nxt::FlushProbe flushes;
        nxt::FlushProbe::failWhole = failing;
        nx::IniFile ini(t.path("Noltrix.ini"));
        ini.writeString("Accesso", "Valore", "nuovo");
        if (failing) {
            QVERIFY_THROWS_EXCEPTION(nx::IoFailure, ini.release());
            QCOMPARE(nxt::FlushProbe::wholeFlushes, 1);
            QCOMPARE(t.readFile("Noltrix.ini"), before);
            QCOMPARE(QDir(t.folder.folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Noltrix.ini"});
        } else {
            ini.release();
            QCOMPARE(nxt::FlushProbe::wholeFlushes, 2);
            QCOMPARE(t.readFile("Noltrix.ini"), QByteArray("[Accesso]\nValore=nuovo\n"));
        }
    }

    // A value that reads back as the key reads now changes nothing: the file
    // is not written, so its bytes and time stay and nothing is flushed;
    // any other value is written.
    void sameValueWritesNothing_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("written");
        QTest::newRow("the same") << "Ditta Emittente" << "Nome" << "Rossi" << false;
        QTest::newRow("blanks around it in the file") << "Ditta Emittente" << "Indirizzo" << "Via Roma, 1" << false;
        QTest::newRow("blanks around the value") << "Ditta Emittente" << "Nome" << " Rossi " << false;
        QTest::newRow("names in other case") << "ditta emittente" << "NOME" << "Rossi" << false;
        QTest::newRow("a missing key left empty") << "Ditta Emittente" << "Banca" << "" << false;
        QTest::newRow("a missing section left empty") << "Multe" << "Ditta" << "" << false;
        QTest::newRow("another value") << "Ditta Emittente" << "Nome" << "Bianchi" << true;
        QTest::newRow("letter case of the value") << "Ditta Emittente" << "Nome" << "ROSSI" << true;
        QTest::newRow("emptied") << "Ditta Emittente" << "Nome" << "" << true;
        QTest::newRow("a new key") << "Multe" << "Ditta" << "Rossi" << true;
    }
    void sameValueWritesNothing()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, written);
        nxt::TestServices t;
        const QByteArray before = "[Ditta Emittente]\nNome=Rossi\nIndirizzo = Via Roma, 1 \n[Altro]\nChiave=valore\n";
        t.writeFile("Noltrix.ini", before);
        nxt::FlushProbe flushes;
        {
            nx::IniFile ini(t.path("Noltrix.ini"));
            ini.writeString(section, key, value);
            ini.release();
        }
        QCOMPARE(nxt::FlushProbe::wholeFlushes > 0, written);
        QCOMPARE(t.readFile("Noltrix.ini") != before, written);
        QCOMPARE(nx::IniFile(t.path("Noltrix.ini")).readString(section, key), nx::trim(value));
    }

    void unwritableFileFails()
    {
        nxt::TestServices t;
        nx::IniFile ini(t.path("missing/Noltrix.ini"));
        ini.writeString("A", "B", "C");
        QVERIFY_THROWS_EXCEPTION(nx::IoFailure, ini.release());
    }
};

NX_TEST_GUILESS_MAIN(TestIniFile)

} // namespace tst_inifile

#include "tst_inifile.moc"
