// The fields an editor keeps in a section of the settings file: loaded as
// stored values (a combo marks its entry), and written back only where a
// field no longer shows what it showed once loaded.
#include "common/storage/IniFile.h"
#include "common/widgets/FieldKit.h"
#include "common/windows/EditorFields.h"
#include "common/windows/RecordEditor.h"
#include "common/windows/SettingsFields.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace tst_settingsfields {

namespace {

constexpr nx::SettingsKey kKeys[] = {{"Nome", "txtNome"}, {"Provincia", "txtProv"}};

// A window with a name of ten characters and a province list.
struct Fields
{
    QWidget w;
    QLineEdit *name = new QLineEdit(&w);
    QComboBox *province = nx::makeComboEdit(&w, "txtProv", 2, {QStringLiteral("MI"), QStringLiteral("RM"),
                                                               QStringLiteral("TO")});
    nx::SettingsFields settings{QStringLiteral("Ditta"), kKeys};
    Fields()
    {
        name->setObjectName(QStringLiteral("txtNome"));
        name->setMaxLength(10);
        nx::acceptCodePageOnly(name);
    }
};

} // namespace

class TestSettingsFields : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

private Q_SLOTS:
    void init() { t = std::make_unique<nxt::TestServices>(); }
    void cleanup() { t.reset(); }

    // Rows: a stored province the list holds, one it lacks, and none; the
    // list had another entry marked before.
    void loadMarksTheListEntry_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("marked");
        QTest::newRow("in the list") << "TO" << 2;
        QTest::newRow("not in the list") << "PI" << -1;
        QTest::newRow("another case") << "to" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void loadMarksTheListEntry()
    {
        QFETCH(QString, stored);
        QFETCH(int, marked);
        t->writeFile("Noltrix.ini", "[Ditta]\nNome=Rossi\nProvincia=" + stored.toUtf8() + '\n');
        Fields f;
        f.province->setCurrentIndex(1);
        f.settings.load(&f.w);
        QCOMPARE(f.name->text(), QStringLiteral("Rossi"));
        QCOMPARE(f.province->currentText(), stored);
        QCOMPARE(f.province->currentIndex(), marked);
    }

    // What the fields show is what they are compared with: a name cut to
    // the field and a province written out, left alone, write nothing; a
    // changed field alone is written, trimmed, the others kept whole.
    void onlyChangedFieldsAreWritten()
    {
        const QByteArray settings = "[Ditta]\nNome=Autonoleggio Rossi\nProvincia=Pisa\n";
        t->writeFile("Noltrix.ini", settings);
        Fields f;
        f.settings.load(&f.w);
        QCOMPARE(f.name->text(), QStringLiteral("Autonolegg"));
        QCOMPARE(f.province->currentText(), QStringLiteral("Pi"));
        f.settings.save(&f.w);
        QCOMPARE(t->readFile("Noltrix.ini"), settings);

        nx::setFieldText(f.name, QStringLiteral(" Bianchi "));
        f.settings.save(&f.w);
        QCOMPARE(t->readFile("Noltrix.ini"), QByteArray("[Ditta]\nNome=Bianchi\nProvincia=Pisa\n"));
    }

    // Rows: a stored name in an edit held to ten characters by its length,
    // or by a limit on typing alone (which lets the program set longer
    // texts): loaded, it shows what typing could leave there.
    void loadShowsWhatTypingLeaves_data()
    {
        QTest::addColumn<bool>("typingOnly");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("longer, edit's length") << false << "Autonoleggio Rossi" << "Autonolegg";
        QTest::newRow("longer, typing limit") << true << "Autonoleggio Rossi" << "Autonolegg";
        QTest::newRow("as long, typing limit") << true << "Rossi Sud." << "Rossi Sud.";
        QTest::newRow("outside the code page, typing limit") << true << u"Rossi \u0151 srl"_qs << "Rossi  srl";
        QTest::newRow("an accent apart, typing limit") << true << u"Societa\u0300 R"_qs << u"Società R"_qs;
    }
    void loadShowsWhatTypingLeaves()
    {
        QFETCH(bool, typingOnly);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        t->writeFile("Noltrix.ini", "[Ditta]\nNome=" + stored.toUtf8() + "\nProvincia=TO\n");
        Fields f;
        if (typingOnly)
            nx::limitTypingOnly(f.name, 10);
        f.settings.load(&f.w);
        QCOMPARE(f.name->text(), shown);
    }

    // Saved with no load before, the fields hold nothing of the file: no key
    // is written, no file made.
    void saveWithoutLoadWritesNothing_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("file there") << true;
        QTest::newRow("no file") << false;
    }
    void saveWithoutLoadWritesNothing()
    {
        QFETCH(bool, fileThere);
        const QByteArray settings = "[Ditta]\nNome=Rossi\nProvincia=TO\n";
        if (fileThere)
            t->writeFile("Noltrix.ini", settings);
        Fields f;
        f.name->setText(QStringLiteral("Bianchi"));
        f.settings.save(&f.w);
        QCOMPARE(QFile::exists(t->path("Noltrix.ini")), fileThere);
        if (fileThere)
            QCOMPARE(t->readFile("Noltrix.ini"), settings);
    }

    // Loaded as an editor is shown: a file that cannot be read is told by
    // the archive message, once; a missing one is no failure.
    void loadOnShowingTellsAFailure_data()
    {
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("a folder in its place") << true;
        QTest::newRow("no file") << false;
    }
    void loadOnShowingTellsAFailure()
    {
        QFETCH(bool, unreadable);
        if (unreadable)
            QVERIFY(QDir(t->folder.folder).mkdir("Noltrix.ini"));
        Fields f;
        f.settings.loadOnShowing(&f.w);
        QCOMPARE(t->messages.texts(), unreadable ? QStringList{nx::kArchiveFailure} : QStringList());
        if (unreadable)
            QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Warning);
    }

    // A file that cannot be read: the fields remember what they show, so an
    // untouched save opens nothing; a change is a failure.
    void unreadableFileWritesOnlyChanges()
    {
        QVERIFY(QDir(t->folder.folder).mkdir("Noltrix.ini"));
        Fields f;
        f.name->setText(QStringLiteral("Rossi"));
        QVERIFY_THROWS_EXCEPTION(nx::IoFailure, f.settings.load(&f.w));
        QCOMPARE(f.name->text(), QStringLiteral("Rossi"));
        f.settings.save(&f.w);
        f.name->setText(QStringLiteral("Bianchi"));
        QVERIFY_THROWS_EXCEPTION(nx::IoFailure, f.settings.save(&f.w));
    }
};

NX_TEST_MAIN(TestSettingsFields)

} // namespace tst_settingsfields

#include "tst_settingsfields.moc"
