// The editors that keep their defaults in the settings file write it back on
// closing only when a value changed: an editor opened and closed untouched
// leaves the file's bytes and time as they were, and closes with no message
// where the folder cannot be written (a read-only folder, a full disk). A
// field left alone writes nothing even where it could not show its value
// whole; a change that cannot be written is told plainly and the editor
// closes all the same.
#include "common/widgets/FieldKit.h"
#include "common/windows/CopyMap.h"
#include "common/windows/EditorWindow.h"
#include "shell/StartupWindows.h"
#include "support/AllWindows.h"
#include "support/FlushProbe.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <optional>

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

// The settings with one key of one section holding `value`.
QByteArray settingsWith(const QString &section, const QString &key, const QString &value,
                        const QByteArray &settings = kSettings)
{
    QStringList lines = QString::fromUtf8(settings).split(u'\n');
    QString current;
    int replaced = 0;
    for (QString &line : lines) {
        if (line.startsWith(u'['))
            current = line.mid(1, line.size() - 2);
        else if (current == section && line.startsWith(key + u'=')) {
            line = key + u'=' + value;
            ++replaced;
        }
    }
    if (replaced != 1)
        qFatal("no key %s in [%s]", qPrintable(key), qPrintable(section));
    return lines.join(u'\n').toUtf8();
}

// Each editor's firm, a field of its settings that cuts a longer value to
// its length, and one more of its fields, under their keys.
struct SettingsOf
{
    const char *editor;
    const char *section;
    const char *firmKey;
    const char *cutKey;
    const char *cutField;
    const char *otherKey;
    const char *otherField;
    const char16_t *notSaved; // the warning when a change cannot be written
};
constexpr char16_t kIssuerNotSaved[] =
    u"Attenzione: non è stato possibile salvare i dati della Ditta emittente nel file delle impostazioni.";
const SettingsOf kEditors[] = {
    {"TfrmFatture", "Ditta Emittente", "Nome", "Provincia", "txtProvDitta", "Comune", "txtCittaDitta",
     kIssuerNotSaved},
    {"TfrmPreventivi", "Ditta Emittente", "Nome", "Provincia", "txtProvDitta", "Comune", "txtCittaDitta",
     kIssuerNotSaved},
    {"TfrmNDC", "Ditta Emittente", "Nome", "Provincia", "txtProvDitta", "Comune", "txtCittaDitta", kIssuerNotSaved},
    {"TfrmDDT", "Ditta Emittente", "Nome", "Provincia", "txtProvDitta", "Comune", "txtCittaDitta", kIssuerNotSaved},
    {"TfrmContrattiNSC", "Contratti NSC", "Ditta", "Ditta", "txtDitta", "Luogo", "txtLuogo",
     u"Attenzione: non è stato possibile salvare i dati predefiniti dei contratti nel file delle impostazioni."},
    {"TfrmMulte", "Multe", "Ditta", "Ditta", "txtDitta", "Luogo", "txtLuogo",
     u"Attenzione: non è stato possibile salvare i dati predefiniti dei ricorsi nel file delle impostazioni."},
};

const SettingsOf &settingsOf(const QString &editor)
{
    for (const SettingsOf &s : kEditors)
        if (QLatin1String(s.editor) == editor)
            return s;
    qFatal("no editor %s", qPrintable(editor));
}

QLineEdit *fieldOf(QWidget *w, const char *component)
{
    return nx::lineEditOf(nx::findComponent(w, QLatin1String(component)));
}

// A value longer than the editor's cutting field holds (300 characters for
// a firm of 250).
QString overLong(QWidget *w, const SettingsOf &e)
{
    const int room = fieldOf(w, e.cutField)->maxLength();
    if (room > 1000)
        qFatal("%s holds %d characters", e.cutField, room);
    return QStringLiteral("Pisa, Autonoleggio Rossi ").leftJustified(room + 50, u'x');
}

// The program folder read-only and the flushes failing too, as a full disk
// does, so that a row holds whoever runs the test; a FlushProbe lives
// meanwhile.
struct ReadOnlyFolder
{
    explicit ReadOnlyFolder(const QString &folder)
        : folder(folder)
        , writable(QFile::permissions(folder))
    {
        if (!QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner))
            qFatal("folder not made read-only");
        nxt::FlushProbe::failWhole = true;
        nxt::FlushProbe::failData = true;
    }
    ~ReadOnlyFolder() { QFile::setPermissions(folder, writable); }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;
    QString folder;
    QFile::Permissions writable;
};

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
        nxt::FlushProbe flushes;
        std::optional<ReadOnlyFolder> readOnlyFolder;
        if (readOnly)
            readOnlyFolder.emplace(all.t.folder.folder);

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
        readOnlyFolder.reset();

        QVERIFY(closed);
        QCOMPARE(all.t.messages.texts(), QStringList());
        QCOMPARE(nxt::FlushProbe::wholeFlushes, 0);
        QCOMPARE(all.t.readFile("Noltrix.ini"), QByteArray(kSettings));
        QCOMPARE(QFileInfo(path).lastModified(), before);
    }

    // Rows: each editor in a read-only folder, its firm changed (the change
    // cannot be written: one plain warning) or a value longer than its field
    // left alone (nothing to write: no message), closed by Esci and by
    // the title bar's button. The editor closes every time and the file keeps
    // its bytes.
    void readOnlyFolderAlwaysLeaves_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("byEsci");
        for (const SettingsOf &e : kEditors)
            for (const bool changed : {true, false})
                for (const bool byEsci : {true, false})
                    QTest::addRow("%s/%s/%s", e.editor, changed ? "firm changed" : "over-long untouched",
                                  byEsci ? "Esci" : "close button")
                        << QString::fromLatin1(e.editor) << changed << byEsci;
    }
    void readOnlyFolderAlwaysLeaves()
    {
        QFETCH(QString, editor);
        QFETCH(bool, changed);
        QFETCH(bool, byEsci);
        const SettingsOf &e = settingsOf(editor);
        nxt::AllWindows all;
        auto *w = qobject_cast<nx::EditorWindow *>(nxt::startupWindow(editor));
        QVERIFY(w);
        const QByteArray settings = changed ? QByteArray(kSettings) : settingsWith(e.section, e.cutKey, overLong(w, e));
        all.t.writeFile("Noltrix.ini", settings);
        bool closed = false;
        bool menuShown = false;
        {
            nxt::FlushProbe flushes;
            ReadOnlyFolder readOnly(all.t.folder.folder);
            w->show();
            QApplication::setActiveWindow(w);
            QVERIFY(w->isVisible());
            QVERIFY(all.t.messages.shown.isEmpty());
            if (changed)
                nx::setFieldText(fieldOf(w, "txtDitta"), QStringLiteral("Noleggi Sud"));
            if (byEsci)
                w->cmdEsciClick();
            else
                w->close();
            closed = !w->isVisible();
            menuShown = nxt::startupWindow(QStringLiteral("TfrmAvvio"))->isVisible();
        }

        QVERIFY(closed);
        QVERIFY(menuShown);
        if (changed) {
            QCOMPARE(all.t.messages.texts(), QStringList{QString::fromUtf16(e.notSaved)});
            QCOMPARE(all.t.messages.shown.first().kind, nx::MessageKind::Warning);
        } else {
            QCOMPARE(all.t.messages.texts(), QStringList());
        }
        QCOMPARE(all.t.readFile("Noltrix.ini"), settings);
    }

    // Rows: a value a field cannot show whole, in each editor that loads it:
    // longer than the field, a character the code page lacks, an accent
    // apart. The field shows less; closed untouched, the file keeps its
    // bytes.
    void valueShownInPartIsKept_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value"); // empty: longer than the cutting field
        for (const SettingsOf &e : kEditors) {
            const QString editor = QString::fromLatin1(e.editor);
            const QString firm = QString::fromLatin1(e.firmKey);
            QTest::addRow("%s/over-long", e.editor)
                << editor << QString::fromLatin1(e.cutKey) << QString::fromLatin1(e.cutField) << QString();
            QTest::addRow("%s/firm outside the code page", e.editor)
                << editor << firm << "txtDitta" << QStringLiteral("Rossi \u0151 srl");
            QTest::addRow("%s/firm with an accent apart", e.editor)
                << editor << firm << "txtDitta" << QStringLiteral("Societa\u0300 Rossi");
            if (QLatin1String(e.section) == QLatin1String("Ditta Emittente"))
                QTest::addRow("%s/province written out", e.editor)
                    << editor << QStringLiteral("Provincia") << "txtProvDitta" << QStringLiteral("Pisa");
        }
    }
    void valueShownInPartIsKept()
    {
        QFETCH(QString, editor);
        QFETCH(QString, key);
        QFETCH(QString, field);
        QFETCH(QString, value);
        const SettingsOf &e = settingsOf(editor);
        nxt::AllWindows all;
        nxt::FlushProbe flushes;
        auto *w = qobject_cast<nx::EditorWindow *>(nxt::startupWindow(editor));
        QVERIFY(w);
        if (value.isEmpty())
            value = overLong(w, e);
        const QByteArray settings = settingsWith(e.section, key, value);
        all.t.writeFile("Noltrix.ini", settings);
        w->show();
        QApplication::setActiveWindow(w);
        const QString shown = fieldOf(w, field.toLatin1().constData())->text();
        QVERIFY2(!shown.isEmpty() && shown != value, qPrintable(shown));
        w->cmdEsciClick();

        QVERIFY(!w->isVisible());
        QCOMPARE(all.t.messages.texts(), QStringList());
        QCOMPARE(nxt::FlushProbe::wholeFlushes, 0);
        QCOMPARE(all.t.readFile("Noltrix.ini"), settings);
    }

    // Rows: each editor, a value longer than its field left alone, another
    // field changed: that field alone is written, trimmed, and the long value
    // stays whole in the file.
    void changedFieldAloneIsWritten_data()
    {
        QTest::addColumn<QString>("editor");
        for (const SettingsOf &e : kEditors)
            QTest::newRow(e.editor) << QString::fromLatin1(e.editor);
    }
    void changedFieldAloneIsWritten()
    {
        QFETCH(QString, editor);
        const SettingsOf &e = settingsOf(editor);
        nxt::AllWindows all;
        auto *w = qobject_cast<nx::EditorWindow *>(nxt::startupWindow(editor));
        QVERIFY(w);
        const QString value = overLong(w, e);
        all.t.writeFile("Noltrix.ini", settingsWith(e.section, e.cutKey, value));
        w->show();
        QApplication::setActiveWindow(w);
        nx::setFieldText(fieldOf(w, e.otherField), QStringLiteral("  Lucca  "));
        w->cmdEsciClick();

        QVERIFY(!w->isVisible());
        QCOMPARE(all.t.messages.texts(), QStringList());
        QCOMPARE(all.t.readFile("Noltrix.ini"),
                 settingsWith(e.section, e.otherKey, QStringLiteral("Lucca"),
                              settingsWith(e.section, e.cutKey, value)));
    }
};

NX_TEST_MAIN(TestSettingsUntouched)

} // namespace tst_settingsuntouched

#include "tst_settingsuntouched.moc"
