/*
 * Checks how a settings file is read, changed and saved, down to its exact bytes. writeString
 * changes the open IniFile, and release saves it, throwing IoFailure when that fails. The larger
 * tests write a file as bytes, open it, change it, release it and compare the whole file, so a
 * disturbed neighbour line shows. FlushProbe counts the flushes of a save, which tells a written
 * file from one left alone.
 */
#include "common/storage/IniFile.h"
#include "common/text/Text.h"

#include "support/FlushProbe.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDir>
#include <QTest>

#include <functional>

namespace tst_inifile {

namespace {

// `bytes` with its one `from` made `to`.
QByteArray replaced(QByteArray bytes, const QByteArray &from, const QByteArray &to)
{
    // Expected bytes are built from the input, so a wrong count has to stop the run: with no match
    // they would equal the input, and with two a second line would change too. bytes is a copy, so
    // the caller's fixture stays as it was.
    if (bytes.count(from) != 1)
        qFatal("%s is not once in the fixture", from.constData());
    return bytes.replace(from, to);
}

// `before` as the settings file, opened, given `writes` and released.
void rewrite(nxt::TestServices &t, const QByteArray &before, const std::function<void(nx::IniFile &)> &writes)
{
    t.writeFile("Noltrix.ini", before);
    // The file must be written before this line, since the object is opened on what the path
    // holds. The explicit release saves the changes, so the caller can read the file as soon as
    // rewrite returns.
    nx::IniFile ini(t.path("Noltrix.ini"));
    writes(ini);
    ini.release();
}

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void missingReadsEmpty()
    {
        nxt::TestServices t;
        nx::IniFile ini(t.path("Noltrix.ini"));
        // A missing file is no error for a reader: the result is empty, or the default if one is
        // passed.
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
            // The inner scope ends this object before the file is checked, so the reads further
            // down come from the saved bytes and not from values held in memory.
            nx::IniFile ini(t.path("Noltrix.ini"));
            ini.writeString("Ditta Emittente", "Indirizzo", "Via Roma, 1");
            ini.writeString("Numerazione Fatture", "Indicazione Anno Solare", u"Sì"_qs);
            ini.writeString("Numerazione Fatture", "Inizio", "7");
            ini.release();
        }
        // A new file gets LF line breaks and UTF-8, so ì is C3 AC. The comma needs no quotes, and
        // sections and keys stand in the order they were written.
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
            // Section and key names match in any letter case, and the blanks around the equals
            // sign and the value are not part of what is read.
            QCOMPARE(ini.readString("contratti nsc", "FIRMA"), QStringLiteral("Mario Rossi"));
            ini.writeString("Multe", "Comune", "Milano");
            ini.writeString("Contratti NSC", "Firma", "Anna Bianchi");
            ini.release();
        }
        // Comune goes in after the last key of its section, ahead of the blank line, and takes the
        // file's CR LF. The Firma line is written anew, so its blanks go, while the operator's
        // note stays.
        QCOMPARE(t.readFile("Noltrix.ini"),
                 QByteArray("; note of the operator\r\n[Multe]\r\nPrefettura=Roma\r\nComune=Milano\r\n\r\n"
                            "[Contratti NSC]\r\nFirma=Anna Bianchi\r\n"));
    }

    // Rows: settings files as other editors write them. Each reads as it was
    // written; one value changed, that line alone is new (UTF-8, with the
    // line break it had) and every other byte of the file stays.
    void readAsWrittenRewrittenInOneLine_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QStringList>("reads"); // "section|key|value"
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        // The mark announces UTF-8, yet the last line holds the single byte EC, which is ì in
        // Windows-1252 and not valid UTF-8 before a CR. The file cannot be decoded as a whole by
        // its mark, and changing Nome must leave that byte alone.
        const QByteArray markAnd1252 = "\xEF\xBB\xBF[Ditta Emittente]\r\nNome=Autonoleggio Rossi\r\n"
                                       "CAP=47121\r\n[Multe]\r\nDitta=Rossi\r\nLuogo=Forl\xEC\r\n";
        const QStringList markAnd1252Reads = {"Ditta Emittente|Nome|Autonoleggio Rossi", "Ditta Emittente|CAP|47121",
                                              "Multe|Ditta|Rossi", u"Multe|Luogo|Forlì"_qs};
        QTest::newRow("mark and one Windows-1252 byte, first key changed")
            << markAnd1252 << markAnd1252Reads << "Ditta Emittente" << "Nome" << "Noleggi Sud"
            << replaced(markAnd1252, "Nome=Autonoleggio Rossi\r\n", "Nome=Noleggi Sud\r\n");
        // Here the Windows-1252 line itself is replaced. The new line is UTF-8, so ù takes two
        // bytes, C3 B9, where the old ì took one.
        QTest::newRow("mark and one Windows-1252 byte, that key changed")
            << markAnd1252 << markAnd1252Reads << "Multe" << "Luogo" << u"Cantù"_qs
            << replaced(markAnd1252, "Luogo=Forl\xEC\r\n", "Luogo=Cant\xC3\xB9\r\n");

        // The E0 is in the section header, so the name has to be decoded before Società Rossi can
        // be found. The header keeps its single byte when the key below it changes.
        const QByteArray markThen1252 = "\xEF\xBB\xBF[Societ\xE0 Rossi]\r\nNome=Rossi\r\n";
        QTest::newRow("mark, then a Windows-1252 line")
            << markThen1252 << QStringList{u"Società Rossi|Nome|Rossi"_qs} << u"Società Rossi"_qs << "Nome"
            << "Bianchi" << replaced(markThen1252, "Nome=Rossi\r\n", "Nome=Bianchi\r\n");

        // C3 A0 is à in UTF-8 and EC is ì in Windows-1252. One encoding chosen for the whole file
        // would misread one of the two lines, and saving with it would alter bytes that nobody
        // changed.
        const QByteArray mixed = "[Ditta Emittente]\nNome=Rossi\nComune=Citt\xC3\xA0 di Castello\n"
                                 "[Multe]\nLuogo=Forl\xEC\nFirma=Mario Rossi\n";
        QTest::newRow("UTF-8 and Windows-1252 lines, no mark")
            << mixed
            << QStringList{"Ditta Emittente|Nome|Rossi", u"Ditta Emittente|Comune|Città di Castello"_qs,
                           u"Multe|Luogo|Forlì"_qs, "Multe|Firma|Mario Rossi"}
            << "Multe" << "Firma" << "Anna Bianchi"
            << replaced(mixed, "Firma=Mario Rossi\n", "Firma=Anna Bianchi\n");

        // The file ends without a line break and must not gain one when Comune, further up, is
        // changed.
        const QByteArray win1252 = "; impostazioni\n[Ditta Emittente]\nNome=Societ\xE0 Rossi\nComune=Forl\xEC\n"
                                   "[Numerazione Fatture]\nIndicazione Anno Solare=S\xEC";
        QTest::newRow("Windows-1252, no last line break")
            << win1252
            << QStringList{u"Ditta Emittente|Nome|Società Rossi"_qs, u"Ditta Emittente|Comune|Forlì"_qs,
                           u"Numerazione Fatture|Indicazione Anno Solare|Sì"_qs}
            << "Ditta Emittente" << "Comune" << u"Cantù"_qs
            << replaced(win1252, "Comune=Forl\xEC\n", "Comune=Cant\xC3\xB9\n");
        // The last line is unended, so the new key needs a break in front of it. None is added
        // behind, and the file still ends without one.
        QTest::newRow("Windows-1252, a key added to the last section")
            << win1252 << QStringList{u"Numerazione Fatture|Indicazione Anno Solare|Sì"_qs}
            << "Numerazione Fatture" << "Inizio" << "7" << win1252 + "\nInizio=7";

        // Base for the rows that change a key, add a key and add a section. Its blank line between
        // the sections shows where a new key is put.
        const QByteArray utf8 = "[Contratti NSC]\r\nDitta=Citt\xC3\xA0 Noleggi\r\nLuogo=Forl\xC3\xAC\r\n"
                                "\r\n[Altro]\r\nChiave=valore\r\n";
        const QStringList utf8Reads = {u"Contratti NSC|Ditta|Città Noleggi"_qs, u"Contratti NSC|Luogo|Forlì"_qs,
                                       "Altro|Chiave|valore"};
        QTest::newRow("UTF-8, no mark")
            << utf8 << utf8Reads << "Contratti NSC" << "Luogo" << "Cesena"
            << replaced(utf8, "Luogo=Forl\xC3\xAC\r\n", "Luogo=Cesena\r\n");
        // The three bytes of the mark must not become part of the first section's name, or
        // Contratti NSC would not be found, and they must still be there after the save.
        QTest::newRow("UTF-8 with the mark")
            << "\xEF\xBB\xBF" + utf8 << utf8Reads << "Contratti NSC" << "Luogo" << "Cesena"
            << "\xEF\xBB\xBF" + replaced(utf8, "Luogo=Forl\xC3\xAC\r\n", "Luogo=Cesena\r\n");
        // The new key goes right after Luogo, so the blank line still separates the two sections.
        QTest::newRow("UTF-8 with the mark, a key added before the blank line")
            << "\xEF\xBB\xBF" + utf8 << utf8Reads << "Contratti NSC" << "Foro" << u"Forlì"_qs
            << "\xEF\xBB\xBF" + replaced(utf8, "\r\n\r\n[Altro]", "\r\nForo=Forl\xC3\xAC\r\n\r\n[Altro]");
        // A section the file lacks is added at its end, header first, with the file's own CR LF
        // and no blank line in front.
        QTest::newRow("UTF-8 with the mark, a section added")
            << "\xEF\xBB\xBF" + utf8 << utf8Reads << "Multe" << "Luogo" << u"Forlì"_qs
            << "\xEF\xBB\xBF" + utf8 + "[Multe]\r\nLuogo=Forl\xC3\xAC\r\n";

        // The last line of a CR LF file, with its break and without: a
        // changed or added line ends as the others do and the file ends as
        // it did.
        const QByteArray crLf = "[Ditta Emittente]\r\nNome=Rossi\r\n[Multe]\r\nDitta=Rossi\r\nLuogo=Forl\xEC\r\n";
        // Takes off the two bytes of the final CR LF.
        const QByteArray crLfUnended = crLf.chopped(2);
        const QStringList crLfReads = {"Ditta Emittente|Nome|Rossi", "Multe|Ditta|Rossi", u"Multe|Luogo|Forlì"_qs};
        QTest::newRow("CR LF, the last line changed")
            << crLf << crLfReads << "Multe" << "Luogo" << "Cesena"
            << replaced(crLf, "Luogo=Forl\xEC\r\n", "Luogo=Cesena\r\n");
        QTest::newRow("CR LF, no last line break, the last line changed")
            << crLfUnended << crLfReads << "Multe" << "Luogo" << "Cesena"
            << replaced(crLfUnended, "Luogo=Forl\xEC", "Luogo=Cesena");
        QTest::newRow("CR LF, a key added after the last line")
            << crLf << crLfReads << "Multe" << "Firma" << "Mario Rossi" << crLf + "Firma=Mario Rossi\r\n";
        // The break put in front of the new key has to be CR LF, like the others in the file, and
        // the end stays unended.
        QTest::newRow("CR LF, no last line break, a key added after the last line")
            << crLfUnended << crLfReads << "Multe" << "Firma" << "Mario Rossi"
            << crLfUnended + "\r\nFirma=Mario Rossi";

        // If only LF ended a line, this whole file would be a single line and none of its keys
        // could be read.
        const QByteArray loneCr = "[Multe]\rDitta=Rossi\rLuogo=Forl\xEC\r";
        QTest::newRow("lone CR line breaks")
            << loneCr << QStringList{"Multe|Ditta|Rossi", u"Multe|Luogo|Forlì"_qs} << "Multe" << "Ditta"
            << "Bianchi" << replaced(loneCr, "Ditta=Rossi\r", "Ditta=Bianchi\r");
    }
    void readAsWrittenRewrittenInOneLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, reads);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        nxt::TestServices t;
        // wholeFlushes belongs to the class, while every row expects a total of its own, so the
        // count has to start from zero with each probe.
        nxt::FlushProbe flushes;
        QStringList read; // as "reads" has them
        rewrite(t, before, [&](nx::IniFile &ini) {
            for (const QString &entry : reads) {
                // The bar separates the three parts, so no section, key or value in the rows may
                // contain one.
                const QStringList r = entry.split(u'|');
                // Section and key are joined to the value read, so a failed comparison names the
                // key that went wrong.
                read << r.at(0) + u'|' + r.at(1) + u'|' + ini.readString(r.at(0), r.at(1));
            }
            // Written with the values they hold, the other keys change nothing.
            for (const QString &entry : reads) {
                const QStringList r = entry.split(u'|');
                ini.writeString(r.at(0), r.at(1), r.at(2));
            }
            // The only write with a new value. A difference outside its line would come from the
            // writes above or from the save.
            ini.writeString(section, key, value);
        });
        QCOMPARE(read, reads);
        QCOMPARE(t.readFile("Noltrix.ini"), after);
        // One save flushes twice, the new file and then its folder. A total of 2 shows that all
        // the writes above went out in a single save.
        QCOMPARE(nxt::FlushProbe::wholeFlushes, 2);
        nx::IniFile again(t.path("Noltrix.ini"));
        QCOMPARE(again.readString(section, key), value);
    }

    // Rows: a value holding line breaks or other controls (NUL, ESC, VT,
    // TAB), a section header and a key after them, as a paste or a stored
    // record may bring. It is written on its key's line, each control a
    // space: no section or key appears, no control byte reaches the file, and
    // every other byte of the file stays. A value that reads back as the key
    // reads now writes nothing.
    void controlsInAValueAreSpaces_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("reads");

        // Comune holds the single byte EC, which every row expects back unchanged, so cleaning one
        // value must not re-encode the other lines.
        const QByteArray issuer = "[Ditta Emittente]\r\nNome=Rossi\r\nIndirizzo=Via Verdi 2\r\nCAP=47121\r\n"
                                  "Comune=Forl\xEC\r\nProvincia=FC\r\nPartita IVA=01234567890\r\n"
                                  "Iban=IT60X0542811101000000123456\r\n[Multe]\r\nDitta=Rossi\r\n";
        // Both %1 are replaced by the control under test. Written as it is, with a line break
        // there, the value would open a second Ditta Emittente section with a Nome of its own.
        const QString injected = QStringLiteral("Mia Ditta%1[Ditta Emittente]%1Nome=INIETTATO");
        const struct
        {
            const char *name;
            // A QString, since the NUL row would be empty as a C string, which ends at its first
            // NUL.
            QString text;
        } breaks[] = {{"CR LF", QStringLiteral("\r\n")}, {"LF", QStringLiteral("\n")},
                      {"lone CR", QStringLiteral("\r")},   {"NUL", QString(QChar(u'\0'))},
                      {"ESC", QStringLiteral("\x1b")},      {"VT", QStringLiteral("\v")},
                      {"TAB", QStringLiteral("\t")}};
        for (const auto &b : breaks) {
            // One space for each character, so CR LF becomes two spaces and the other controls
            // one.
            const QString spaced = QString(b.text.size(), u' ');
            QTest::addRow("%s, a section header in a changed value", b.name)
                << issuer << "Ditta Emittente" << "Indirizzo" << "Via Roma 1" + b.text + "[Sede operativa]"
                << replaced(issuer, "Indirizzo=Via Verdi 2\r\n",
                            "Indirizzo=Via Roma 1" + spaced.toLatin1() + "[Sede operativa]\r\n")
                << "Via Roma 1" + spaced + "[Sede operativa]";
            // Ditta is the last line of the file, so a break let through would put the new section
            // after everything else, where nothing follows to hide it.
            QTest::addRow("%s, another section and its key in the last value", b.name)
                << issuer << "Multe" << "Ditta" << injected.arg(b.text)
                << replaced(issuer, "Ditta=Rossi\r\n", "Ditta=" + injected.arg(spaced).toLatin1() + "\r\n")
                << injected.arg(spaced);
            // Luogo is not in the file yet, so this covers the path that adds a line, while the
            // two rows above replace one.
            QTest::addRow("%s, an added key", b.name)
                << issuer << "Multe" << "Luogo" << "Forli" + b.text + "Cesena"
                << issuer + "Luogo=Forli" + spaced.toLatin1() + "Cesena\r\n" << "Forli" + spaced + "Cesena";
        }
        // The file gets the blanks as they fall, two for CR LF in front and one for LF behind.
        // Reading trims the ends, so only Mario Rossi comes back.
        QTest::newRow("a value around its breaks")
            << issuer << "Multe" << "Firma" << "\r\nMario Rossi\n" << issuer + "Firma=  Mario Rossi \r\n"
            << "Mario Rossi";
        // The tab gives one blank in front, ESC and VT two in the middle, NUL one behind. Reading
        // trims the ends and keeps the two inside.
        QTest::newRow("a value around NUL, ESC, VT and TAB")
            << issuer << "Multe" << "Firma" << QStringLiteral("\tMario\x1b\vRossi") + QChar(u'\0')
            << issuer + "Firma= Mario  Rossi \r\n" << "Mario  Rossi";
        // The stored value already has two blanks, which is what CR LF turns into. The comparison
        // must therefore use the cleaned value: the raw one differs and would cause a needless
        // save.
        const QByteArray spacedAlready = replaced(issuer, "Indirizzo=Via Verdi 2", "Indirizzo=Via Verdi  2");
        QTest::newRow("reads back as it reads now")
            << spacedAlready << "Ditta Emittente" << "Indirizzo" << "Via Verdi\r\n2" << spacedAlready
            << "Via Verdi  2";
    }
    void controlsInAValueAreSpaces()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        QFETCH(QString, reads);
        nxt::TestServices t;
        nxt::FlushProbe flushes;
        rewrite(t, before, [&](nx::IniFile &ini) { ini.writeString(section, key, value); });
        QCOMPARE(t.readFile("Noltrix.ini"), after);
        // Equal bytes alone could also come from a save of the same text, so an unchanged file
        // must show 0 flushes; a changed one shows the two of a single save.
        QCOMPARE(nxt::FlushProbe::wholeFlushes, after == before ? 0 : 2);
        QCOMPARE(nx::IniFile(t.path("Noltrix.ini")).readString(section, key), reads);
    }

    void win1252FileIsRead()
    {
        nxt::TestServices t;
        // EC on its own is ì in Windows-1252 and does not form a UTF-8 character with the LF after
        // it.
        t.writeFile("Noltrix.ini", "[Numerazione Fatture]\nIndicazione Anno Solare=S\xec\n");
        nx::IniFile ini(t.path("Noltrix.ini"));
        QCOMPARE(ini.readString("Numerazione Fatture", "Indicazione Anno Solare"), u"Sì"_qs);
    }

    void valueWithEqualsSign()
    {
        nxt::TestServices t;
        // The first equals sign ends the key; later ones belong to the value.
        t.writeFile("Noltrix.ini", "[A]\nNote=a=b\n");
        nx::IniFile ini(t.path("Noltrix.ini"));
        QCOMPARE(ini.readString("A", "Note"), QStringLiteral("a=b"));
    }

    void unreadableFileFails()
    {
        nxt::TestServices t;
        // A folder takes the file's name, so the path exists but cannot be read as a file. Unlike
        // a missing file this must fail, and already in the constructor, before a save could
        // replace anything.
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
        // Set ahead of release, which does the flushing; writeString is expected to succeed in
        // both rows.
        nxt::FlushProbe::failWhole = failing;
        nx::IniFile ini(t.path("Noltrix.ini"));
        ini.writeString("Accesso", "Valore", "nuovo");
        if (failing) {
            QVERIFY_THROWS_EXCEPTION(nx::IoFailure, ini.release());
            // The save stops at its first flush, that of the new text, so the old file has not
            // been replaced and the folder flush is never reached.
            QCOMPARE(nxt::FlushProbe::wholeFlushes, 1);
            QCOMPARE(t.readFile("Noltrix.ini"), before);
            // Hidden files are listed as well, so a temporary file left behind by the failed save
            // would show.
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
        // The file has blanks around the equals sign and the value. Reading drops them, so the
        // value counts as equal and the line is not tidied up.
        QTest::newRow("blanks around it in the file") << "Ditta Emittente" << "Indirizzo" << "Via Roma, 1" << false;
        QTest::newRow("blanks around the value") << "Ditta Emittente" << "Nome" << " Rossi " << false;
        QTest::newRow("names in other case") << "ditta emittente" << "NOME" << "Rossi" << false;
        // A missing key reads as empty, so an empty value is no change and must not create the key
        // or, in the next row, the section.
        QTest::newRow("a missing key left empty") << "Ditta Emittente" << "Banca" << "" << false;
        QTest::newRow("a missing section left empty") << "Multe" << "Ditta" << "" << false;
        QTest::newRow("another value") << "Ditta Emittente" << "Nome" << "Bianchi" << true;
        // Letter case is ignored in section and key names but counts in values.
        QTest::newRow("letter case of the value") << "Ditta Emittente" << "Nome" << "ROSSI" << true;
        // Emptying a key that holds text is a change, unlike leaving a missing one empty.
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
        nxt::FlushProbe flushes;
        rewrite(t, before, [&](nx::IniFile &ini) { ini.writeString(section, key, value); });
        // Flushes and bytes are checked separately: a save that wrote the same bytes again would
        // pass the second check and fail this one.
        QCOMPARE(nxt::FlushProbe::wholeFlushes > 0, written);
        QCOMPARE(t.readFile("Noltrix.ini") != before, written);
        // Reading returns the value trimmed, so " Rossi " is expected as Rossi. The check also
        // holds for rows that write nothing, where a missing key gives an empty string.
        QCOMPARE(nx::IniFile(t.path("Noltrix.ini")).readString(section, key), nx::trim(value));
    }

    void unwritableFileFails()
    {
        nxt::TestServices t;
        // The folder does not exist, yet opening succeeds, because a missing file counts as empty.
        // writeString does not touch the disk either, so the failure appears at release, which has
        // to throw rather than lose the value silently.
        nx::IniFile ini(t.path("missing/Noltrix.ini"));
        ini.writeString("A", "B", "C");
        QVERIFY_THROWS_EXCEPTION(nx::IoFailure, ini.release());
    }
};

NX_TEST_GUILESS_MAIN(TestIniFile)

} // namespace tst_inifile

#include "tst_inifile.moc"
