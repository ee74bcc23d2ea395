/*
 * The table of startup windows is checked first, then the making and destroying of the windows it
 * lists. Creation has to be silent: the windows stay hidden, and no message, modal window or file
 * change may come of it. Destruction has to leave no top-level window behind. The tests that
 * create windows set up TestServices beforehand, because its folder and its record of messages are
 * what they inspect.
 */
#include "common/WindowRegistry.h"
#include "shell/Password.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QDir>
#include <QSet>
#include <QTest>
#include <QWidget>

class TestWindowRegistry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tableIsTheStartupOrder()
    {
        const auto &table = nx::startupWindows();
        QCOMPARE(table.size(), size_t(92));
        QCOMPARE(QString::fromLatin1(table.front().className), QStringLiteral("TfrmPassword"));
        QCOMPARE(QString::fromLatin1(table[1].className), QStringLiteral("TfrmAvvio"));
        QCOMPARE(QString::fromLatin1(table.back().className), QStringLiteral("TfrmStampaLav"));
        QSet<QString> names;
        for (const auto &e : table)
            names.insert(QString::fromLatin1(e.className));
        // A set drops duplicates, so 92 names from 92 entries prove that no class is listed twice.
        // Both numbers change with the table.
        QCOMPARE(names.size(), 92);
    }

    void creationReadsAndShowsNothing()
    {
        nxt::TestServices t;
        // Files every area may use: none is touched by creating the windows.
        t.writeFile("unins000.dll", "[Accesso]\nValore=ZZ\n");
        t.writeFile("Noltrix.ini", "[Numerazione Fatture]\nInizio=x\n");
        QDir().mkpath(t.path("Clienti.pro"));
        const QDateTime before = QFileInfo(t.path("Noltrix.ini")).lastRead();

        nx::createStartupWindows();
        const auto &table = nx::startupWindows();
        for (const auto &e : table) {
            // An entry may have no create function; it keeps its place in the table but no window
            // is expected for it.
            if (!e.create)
                continue;
            // Each built window is a top-level window of its own class, hidden.
            bool found = false;
            // The meta-object gives the name of a class only if that class has Q_OBJECT; otherwise
            // the name of its base would come back and the search would fail.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (QString::fromLatin1(w->metaObject()->className()) == QLatin1String(e.className)) {
                    found = true;
                    QVERIFY2(!w->isVisible(), e.className);
                }
            QVERIFY2(found, e.className);
        }
        QVERIFY(frmPassword);
        QVERIFY(t.messages.shown.isEmpty());
        QVERIFY(t.modal.shown.isEmpty());
        QCOMPARE(QFileInfo(t.path("Noltrix.ini")).lastRead(), before);
        // The listing is sorted by name without regard to case, hence the lower-case file last.
        QCOMPARE(QDir(t.folder.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"Clienti.pro", "Noltrix.ini", "unins000.dll"}));

        nx::destroyStartupWindows();
        QVERIFY(!frmPassword);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void destroyingRunsNoCloseHandler()
    {
        nxt::TestServices t;
        nx::createStartupWindows();
        // One window is made visible, so that destruction also meets a window that is open.
        frmPassword->show();
        nx::destroyStartupWindows();
        // A close handler of any window would show or write something.
        QVERIFY(t.messages.shown.isEmpty());
        // A handler that saved anything on closing would leave a file here.
        QVERIFY(QDir(t.folder.folder).isEmpty());
    }
};

QTEST_MAIN(TestWindowRegistry)
#include "tst_windowregistry.moc"
