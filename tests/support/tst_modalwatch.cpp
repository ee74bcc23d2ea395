// The modal watch every widget test runs under: a modal loop of the test's
// code's own fails the running test at once and is named, and so does any
// other nested loop left running (a popup menu's; a bare loop stops the
// program), while one the test runs on purpose (a window through the modal
// service, a real box over a window) goes on.

#include "support/ModalWatch.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDialog>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <memory>

namespace tst_modalwatch {

namespace {

// Runs `modal`'s own loop; should the watch miss it, it ends after five
// seconds with 42, and the test fails rather than waits.
int runOwnLoop(QDialog &modal)
{
    QTimer::singleShot(5000, &modal, [&modal] { modal.done(42); });
    return modal.exec();
}

// Set for the copy of this program that runs a nested loop under the watch
// alone, with no one to report to.
constexpr const char *kChild = "NXT_MODALWATCH_CHILD";

enum class Nested { Menu, Bare, BareInServiceWindow, MenuOverRealBox };

// Runs the loop; should the watch miss it, it ends after ten seconds.
void runNested(Nested nested)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Finestra"));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto menu = [] {
        QMenu m;
        m.setObjectName(QStringLiteral("mnuRighe"));
        m.setTitle(QStringLiteral("Righe"));
        m.addAction(QStringLiteral("Elimina"));
        QTimer::singleShot(10000, &m, &QMenu::close);
        m.exec(QPoint(10, 10));
    };
    const auto bare = [] {
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    };
    nxt::TestServices t;
    switch (nested) {
    case Nested::Menu:
        menu();
        break;
    case Nested::Bare:
        bare();
        break;
    case Nested::BareInServiceWindow: {
        t.modal.onShow = [&](QDialog *d) {
            QTimer::singleShot(0, d, [&, d] {
                bare();
                d->done(0);
            });
            return d->exec();
        };
        QDialog dialog(&window);
        nx::services().modal->exec(&dialog);
        break;
    }
    case Nested::MenuOverRealBox:
        nxt::behindAMessageBox(&window, menu);
        break;
    }
    // The program goes on only once the loop has ended.
    std::printf("loop ended\n");
    std::fflush(stdout);
}

} // namespace

class TestModalWatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aLoopOfItsOwnIsClosedAndNamed_data()
    {
        QTest::addColumn<bool>("isBox");
        QTest::addColumn<QString>("found");
        QTest::newRow("a message box") << true
                                       << QStringLiteral("a modal loop of its own: QMessageBox \"Attenzione: prova.\"");
        QTest::newRow("a dialog") << false << QStringLiteral("a modal loop of its own: QDialog \"Prova\"");
    }
    void aLoopOfItsOwnIsClosedAndNamed()
    {
        QFETCH(bool, isBox);
        QFETCH(QString, found);
        QStringList reported;
        const nxt::ModalReport report([&](const QString &text) { reported << text; });
        std::unique_ptr<QDialog> modal;
        if (isBox)
            modal = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Attenzione"),
                                                  QStringLiteral("Attenzione: prova."), QMessageBox::Ok);
        else
            modal = std::make_unique<QDialog>();
        modal->setWindowTitle(QStringLiteral("Prova"));
        QCOMPARE(runOwnLoop(*modal), int(QDialog::Rejected));
        QCOMPARE(reported, QStringList{found});
    }

    // With no one to report to, the running test fails.
    void aLoopOfItsOwnFailsTheTest()
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Attenzione"), QStringLiteral("Attenzione: prova."),
                        QMessageBox::Ok);
        QEXPECT_FAIL("", "the watch fails the test over a modal loop of its own", Continue);
        runOwnLoop(box);
        // Had the watch not failed the test, this check would pass where a
        // failure is expected, and so fail it.
        QVERIFY(true);
    }

    // A window run modally through the modal service, by the service's own
    // loop, and a real box over a window run their course, each longer than
    // the watch lets a loop of no window run.
    void aLoopOnPurposeRuns()
    {
        QStringList reported;
        const nxt::ModalReport report([&](const QString &text) { reported << text; });
        nxt::TestServices t;
        t.modal.onShow = [](QDialog *d) {
            QTimer::singleShot(1500, d, [d] { d->done(7); });
            return d->exec();
        };
        QDialog dialog;
        QCOMPARE(nx::services().modal->exec(&dialog), 7);

        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(nxt::behindAMessageBox(&window, [] { QTest::qWait(1500); }));
        QCOMPARE(reported, QStringList{});
    }

    // Any other nested loop left running: a popup's is closed and fails the
    // running test, named; a bare one, which nothing but its own object ends,
    // stops the program, named. Each runs in a copy of this program.
    void aNestedLoopLeftRunningIsNamed_data()
    {
        QTest::addColumn<int>("nested");
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("goesOn");
        const QString menu = QStringLiteral("a popup's loop of its own: QMenu mnuRighe \"Righe\"");
        QTest::newRow("a popup menu") << int(Nested::Menu) << menu << true;
        QTest::newRow("a popup menu over a real box") << int(Nested::MenuOverRealBox) << menu << true;
        QTest::newRow("a bare loop")
            << int(Nested::Bare)
            << QStringLiteral("a nested event loop of its own, left running over QWidget: it cannot be ended alone, "
                              "the test program stops")
            << false;
        QTest::newRow("a bare loop in a window the modal service runs")
            << int(Nested::BareInServiceWindow) << QStringLiteral("a nested event loop of its own, left running over")
            << false;
    }
    void aNestedLoopLeftRunningIsNamed()
    {
        QFETCH(int, nested);
        QFETCH(QString, found);
        QFETCH(bool, goesOn);
        if (qEnvironmentVariableIsSet(kChild)) {
            runNested(Nested(nested));
            return;
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChild), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("tst_modalwatch"),
                     QStringLiteral("aNestedLoopLeftRunningIsNamed:") + QString::fromLatin1(QTest::currentDataTag())});
        QVERIFY(child.waitForFinished(120000));
        const QString out = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(out.contains(found), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("loop ended")) == goesOn, qPrintable(out));
        // The copy's test failed: its process ended in failure.
        QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, qPrintable(out));
    }
};

NX_TEST_MAIN(TestModalWatch)

} // namespace tst_modalwatch

#include "tst_modalwatch.moc"
