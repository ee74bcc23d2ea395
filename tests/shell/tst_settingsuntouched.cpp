// The editors that keep their defaults in the settings file write it back on
// closing only when a value changed: an editor opened and closed untouched
// leaves the file's bytes and time as they were, and closes with no message
// where the folder cannot be written (a read-only folder, a full disk).
#include "common/windows/EditorWindow.h"
#include "shell/StartupWindows.h"
#include "support/AllWindows.h"
#include "support/FlushProbe.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace tst_settingsuntouched {

namespace {

// Every section the editors read, each key with a value, some with blanks
// around it, and a section nobody reads.
const char kSettings[] = "; impostazioni\n"
                         "[Ditta Emittente]\n"
                         "Nome=Autonoleggio Rossi\n"
                         "Indirizzo = Via Roma, 1 \n"
                         "CAP=56100\n"
                         "Comune=Pisa\n"
                         "Provincia=PI\n"
                         "Partita IVA=01234567890\n"
                         "Codice Fiscale=RSSMRA80A01G702X\n"
                         "Campo Libero 1=Tel. 050 123456\n"
                         "Campo Libero 2=\n"
                         "Pagamento=Bonifico\n"
                         "Banca Appoggio=Banca di Pisa\n"
                         "Iban=IT60X0542811101000000123456\n"
                         "Aliquota Iva=22\n"
                         "\n"
                         "[Contratti NSC]\n"
                         "Ditta=Autonoleggio Rossi\n"
                         "Luogo=Pisa\n"
                         "Sede Ritiro=Via Roma, 1\n"
                         "Sede Riconsegna=Via Roma, 1\n"
                         "Foro=Pisa\n"
                         "Titolare Privacy=Mario Rossi\n"
                         "[Multe]\n"
                         "Ditta=Autonoleggio Rossi\n"
                         "Nome Contatto=Mario Rossi\n"
                         "Telefono Contatto=050 123456\n"
                         "Luogo=Pisa\n"
                         "Firma=Mario Rossi\n"
                         "[Altro]\n"
                         "Chiave=valore\n";

} // namespace

class TestSettingsUntouched : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Rows: each editor that writes the settings file on closing, closed by
    // its Esci and by the title bar's button, in a folder that takes writes
    // and in one that refuses them.
    void untouchedCloseWritesNothing_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("byEsci");
        QTest::addColumn<bool>("readOnly");
        for (const char *editor :
             {"TfrmFatture", "TfrmPreventivi", "TfrmNDC", "TfrmDDT", "TfrmContrattiNSC", "TfrmMulte"})
            for (const bool byEsci : {true, false})
                for (const bool readOnly : {false, true})
                    QTest::addRow("%s/%s/%s", editor, byEsci ? "Esci" : "close button",
                                  readOnly ? "read-only" : "writable")
                        << QString::fromLatin1(editor) << byEsci << readOnly;
    }
    void untouchedCloseWritesNothing()
    {
        QFETCH(QString, editor);
        QFETCH(bool, byEsci);
        QFETCH(bool, readOnly);
        nxt::AllWindows all;
        all.t.writeFile("Noltrix.ini", QByteArray(kSettings));
        const QString path = all.t.path("Noltrix.ini");
        // Back in time, so that a rewrite within the same second shows.
        const QDateTime stamp = QDateTime::currentDateTime().addSecs(-3600);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(stamp, QFileDevice::FileModificationTime));
        }
        const QDateTime before = QFileInfo(path).lastModified();
        const QFile::Permissions writable = QFile::permissions(all.t.folder.folder);
        nxt::FlushProbe flushes;
        if (readOnly) {
            // The folder read-only; the flush failing too, as a full disk
            // does, so that the row holds whoever runs the test.
            QVERIFY(QFile::setPermissions(all.t.folder.folder, QFile::ReadOwner | QFile::ExeOwner));
            nxt::FlushProbe::failWhole = true;
            nxt::FlushProbe::failData = true;
        }

        auto *w = qobject_cast<nx::EditorWindow *>(nxt::startupWindow(editor));
        QVERIFY(w);
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(w->isVisible());
        if (byEsci)
            w->cmdEsciClick();
        else
            w->close();
        const bool closed = !w->isVisible();
        QFile::setPermissions(all.t.folder.folder, writable);

        QVERIFY(closed);
        QCOMPARE(all.t.messages.texts(), QStringList());
        QCOMPARE(nxt::FlushProbe::wholeFlushes, 0);
        QCOMPARE(all.t.readFile("Noltrix.ini"), QByteArray(kSettings));
        QCOMPARE(QFileInfo(path).lastModified(), before);
    }
};

NX_TEST_MAIN(TestSettingsUntouched)

} // namespace tst_settingsuntouched

#include "tst_settingsuntouched.moc"
