/*
 * Checks how files and links are handed to the desktop and what the operator is told when that
 * fails. initTestCase prepares the script, PATH, the working folder and the opener, and
 * cleanupTestCase puts the last three back. One table calls the opener directly and reads back the
 * argument the script recorded; the other two go through TMisc::Open and make the start or the end
 * of the opener fail. Environment, working folder and services belong to the whole process, so a
 * change that is not undone reaches the tests after it.
 */
#include "common/services/Services.h"
#include "dialogs/Misc.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace tst_misc {

// The real opener, with a stand-in xdg-open first on PATH that writes the
// arguments it receives, one per line, then ends as NOLTRIX_OPENER_EXIT says
// (a code, or "crash").
class TestMisc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void oneArgumentNoShell_data();
    void oneArgumentNoShell();
    void anOpenerThatCannotStartIsSaid_data();
    void anOpenerThatCannotStartIsSaid();
    void anOpenerThatFailsLaterIsSaid_data();
    void anOpenerThatFailsLaterIsSaid();

private:
    // Holds bin with the script and work, which must stay empty; deleted together with the test
    // object.
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
    QString m_oldCwd;
    // Owns the previous opener until cleanupTestCase puts it back.
    std::unique_ptr<nx::OpenerService> m_saved;
    // Numbers the output files across the whole run. With a reused name, the file of an earlier
    // row would end the wait at once.
    int m_call = 0;
};

void TestMisc::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("work")));
    const QString script = m_dir.filePath(QStringLiteral("bin/xdg-open"));
    QFile f(script);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The arguments go to a .part file that is renamed when complete, so whoever sees the final
    // name finds all of it. With no exit value set the script ends with 0.
    f.write("#!/bin/sh\n"
            "out=\"$NOLTRIX_OPENER_OUT\"\n"
            "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.part\"\n"
            "mv \"$out.part\" \"$out\"\n"
            "[ \"$NOLTRIX_OPENER_EXIT\" = crash ] && kill -KILL $$\n"
            "exit ${NOLTRIX_OPENER_EXIT:-0}\n");
    f.close();
    // Without the execute bit the PATH search would skip this file and might find the system's own
    // xdg-open.
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    m_oldPath = qgetenv("PATH");
    // The old PATH stays behind the new folder because the script needs mv.
    qputenv("PATH", QFile::encodeName(m_dir.filePath(QStringLiteral("bin"))) + ':' + m_oldPath);
    // Anything a shell ran would land in the working folder.
    m_oldCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.filePath(QStringLiteral("work"))));

    // Moved out first, as the assignment below would otherwise destroy the previous opener.
    m_saved = std::move(nx::services().opener);
    nx::services().opener = nx::desktopOpener();
}

void TestMisc::cleanupTestCase()
{
    nx::services().opener = std::move(m_saved);
    qputenv("PATH", m_oldPath);
    QDir::setCurrent(m_oldCwd);
}

// The outer quotes come off, and the rest must arrive unchanged as a single argument.
void TestMisc::oneArgumentNoShell_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("argument");
    QTest::newRow("quoted path with shell syntax")
        << "\"/tmp/a b/$(touch PWNED)`touch PWNED2`.pdf\""
        << "/tmp/a b/$(touch PWNED)`touch PWNED2`.pdf";
    QTest::newRow("mail link with blanks and &")
        << "\"mailto:info@noltrix.it?subject=Software Noltrix&body=Salve, desidererei avere le "
           "seguenti informazioni sul software in oggetto:\""
        << "mailto:info@noltrix.it?subject=Software Noltrix&body=Salve, desidererei avere le "
           "seguenti informazioni sul software in oggetto:";
    QTest::newRow("bare url") << "https://www.noltrix.it" << "https://www.noltrix.it";
    // Only the first and last characters go; the inner quotes stay part of the argument.
    QTest::newRow("quotes inside") << "\"/tmp/x\"; touch PWNED; \"y.pdf\""
                                   << "/tmp/x\"; touch PWNED; \"y.pdf";
    QTest::newRow("accents and semicolon") << u"\"/home/anna/Contratti; 2026/Città.xls\""_qs
                                           << u"/home/anna/Contratti; 2026/Città.xls"_qs;
}

void TestMisc::oneArgumentNoShell()
{
    QFETCH(QString, target);
    QFETCH(QString, argument);

    const QString out = m_dir.filePath(QStringLiteral("args%1.txt").arg(++m_call));
    // The child process inherits the environment and learns from it where to write, so this comes
    // before open.
    qputenv("NOLTRIX_OPENER_OUT", QFile::encodeName(out));
    QVERIFY(nx::services().opener->open(target, {}));

    // Waits for the child process to write; no timing is asserted.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 30000);
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(f.readAll());
    // Each argument ends with a newline, so one argument splits into two pieces, the last one
    // empty. A path broken at its blanks would leave several lines.
    QStringList lines = written.split(u'\n');
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines, QStringList{argument});

    // The touch commands in the targets name relative files, so a shell that ran them would leave
    // those files here.
    const QDir work(m_dir.filePath(QStringLiteral("work")));
    QVERIFY(work.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// For a file the warning names file and folder apart, the folder with its closing slash. For a
// mail link it stops before the question mark, leaving out subject and body.
void TestMisc::anOpenerThatCannotStartIsSaid_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("said");
    QTest::newRow("file") << u"\"/home/anna/Noltrix 2026/Città.xls\""_qs
                          << u"Attenzione: non è stato possibile aprire il file \"Città.xls\" nella cartella "
                             "\"/home/anna/Noltrix 2026/\"."_qs;
    QTest::newRow("web link") << "https://www.noltrix.it"
                              << u"Attenzione: non è stato possibile aprire il collegamento "
                                 "\"https://www.noltrix.it\"."_qs;
    QTest::newRow("mail link") << "\"mailto:info@noltrix.it?subject=Software Noltrix&body=Salve\""
                               << u"Attenzione: non è stato possibile aprire il collegamento "
                                  "\"mailto:info@noltrix.it\"."_qs;
}

// No desktop opener on the system: the desktop's own service says it could
// not start one, and the operator is told what was not opened.
void TestMisc::anOpenerThatCannotStartIsSaid()
{
    QFETCH(QString, target);
    QFETCH(QString, said);
    nxt::TestServices t;
    // Assigned after t is built, so that the desktop opener is the one in place when Open runs.
    nx::services().opener = nx::desktopOpener();
    const QByteArray path = qgetenv("PATH");
    // The work folder is empty, so no xdg-open can be found on this PATH.
    qputenv("PATH", QFile::encodeName(m_dir.filePath(QStringLiteral("work"))));
    // Counted to show that a failed start leaves no QProcess behind under the application.
    const qsizetype processes = qApp->findChildren<QProcess *>().size();
    const bool opened = TMisc::Open(nullptr, target);
    // Put back before the checks, because a failing QVERIFY returns at once and would leave later
    // tests with the wrong PATH.
    qputenv("PATH", path);
    QVERIFY(!opened);
    QCOMPARE(t.messages.texts(), QStringList{said});
    QCOMPARE(t.messages.shown.first().kind, nx::MessageKind::Warning);
    QCOMPARE(qApp->findChildren<QProcess *>().size(), processes);
}

// The exit value is passed to the script as text: a number becomes its exit code, and crash makes
// it kill itself. Closing or hiding the window must not swallow the warning.
void TestMisc::anOpenerThatFailsLaterIsSaid_data()
{
    QTest::addColumn<QByteArray>("exit");
    QTest::addColumn<QString>("meanwhile"); // what becomes of the window
    QTest::addColumn<bool>("said");
    QTest::newRow("no program for the file") << QByteArray("3") << "stays" << true;
    QTest::newRow("file missing") << QByteArray("2") << "stays" << true;
    QTest::newRow("action failed") << QByteArray("4") << "stays" << true;
    QTest::newRow("opener killed") << QByteArray("crash") << "stays" << true;
    QTest::newRow("window closed meanwhile") << QByteArray("3") << "destroyed" << true;
    QTest::newRow("window hidden meanwhile") << QByteArray("3") << "hidden" << true;
    QTest::newRow("opened") << QByteArray("0") << "stays" << false;
}

// xdg-open starts, then says it found no way to open the file: the operator
// is told as when it cannot start, over the window still there, else over
// the window the operator is in by then.
void TestMisc::anOpenerThatFailsLaterIsSaid()
{
    QFETCH(QByteArray, exit);
    QFETCH(QString, meanwhile);
    QFETCH(bool, said);
    nxt::TestServices t;
    nx::services().opener = nx::desktopOpener();
    qputenv("NOLTRIX_OPENER_OUT", QFile::encodeName(m_dir.filePath(QStringLiteral("args%1.txt").arg(++m_call))));
    qputenv("NOLTRIX_OPENER_EXIT", exit);
    // A failed check returns early; the guard clears the value on that way out too, so it cannot
    // reach the next row.
    const auto unset = qScopeGuard([] { qunsetenv("NOLTRIX_OPENER_EXIT"); });
    // On the heap, so that it can be destroyed while the opener's result is still awaited.
    auto window = std::make_unique<QWidget>();
    QWidget other; // the window the operator turns to
    window->show();
    other.show();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(window.get());
    QCOMPARE(QApplication::activeWindow(), window.get());
    // True means only that the opener has started. How it ended is learned later, so no message
    // may be there yet.
    QVERIFY(TMisc::Open(window.get(), u"\"/home/anna/Noltrix 2026/Città.xls\""_qs));
    QVERIFY(t.messages.shown.isEmpty());
    // Done before the wait below runs the event loop, so that the opener's end is handled with the
    // window already gone, hidden or unchanged.
    if (meanwhile == QLatin1String("destroyed"))
        window.reset();
    else if (meanwhile == QLatin1String("hidden"))
        window->hide();
    if (meanwhile != QLatin1String("stays")) {
        QApplication::setActiveWindow(&other);
        QCOMPARE(QApplication::activeWindow(), &other);
    }

    // Waits for the opener to end and be let go; no timing is asserted.
    QTRY_VERIFY_WITH_TIMEOUT(qApp->findChildren<QProcess *>().isEmpty(), 30000);
    if (!said) {
        QVERIFY(t.messages.shown.isEmpty());
        return;
    }
    QCOMPARE(t.messages.texts(),
             QStringList{u"Attenzione: non è stato possibile aprire il file \"Città.xls\" nella cartella "
                         "\"/home/anna/Noltrix 2026/\"."_qs});
    QCOMPARE(t.messages.shown.first().kind, nx::MessageKind::Warning);
    // A hidden window still exists but would not show the operator anything, so it is treated like
    // a destroyed one and the active window carries the warning.
    QWidget *over = meanwhile == QLatin1String("stays") ? window.get() : &other;
    QCOMPARE(t.messages.shown.first().parent.data(), over);
}

NX_TEST_MAIN(TestMisc)

} // namespace tst_misc

#include "tst_misc.moc"
