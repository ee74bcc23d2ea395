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
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTestEventLoop>
#include <QTimer>

#include <memory>

namespace tst_modalwatch {

namespace {

// The watch's clock, moved by hand: a loop lasts exactly as long as a test
// says, however slow the machine.
class HandClock
{
public:
    HandClock()
        : m_previous(nxt::ModalWatch::setClock([this] { return m_ms; }))
    {
    }
    ~HandClock() { nxt::ModalWatch::setClock(std::move(m_previous)); }
    HandClock(const HandClock &) = delete;
    HandClock &operator=(const HandClock &) = delete;
    void pass(qint64 ms) { m_ms += ms; }

private:
    qint64 m_ms = 1000;
    nxt::ModalWatch::Clock m_previous;
};

// Once the loop about to start runs, `lasted` goes by on the clock; `end` is
// called once the watch has judged the loops after that, and never before.
class Lasting
{
public:
    Lasting(HandClock &clock, qint64 lasted, std::function<void()> end)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, end = std::move(end)] {
            if (nxt::ModalWatch::rounds() == m_from)
                return;
            m_poll.stop();
            end();
        });
        QTimer::singleShot(0, &m_poll, [this, &clock, lasted] {
            clock.pass(lasted);
            m_from = nxt::ModalWatch::rounds();
            m_poll.start(5);
        });
    }

private:
    QTimer m_poll;
    int m_from = 0;
};

// Runs `modal`'s own loop; should the watch miss it, the loop ends with 42
// once the watch has judged it, and the test fails rather than waits.
int runOwnLoop(QDialog &modal)
{
    HandClock clock;
    const Lasting missed(clock, 0, [&modal] {
        if (modal.isVisible())
            modal.done(42);
    });
    return modal.exec();
}

// Set for the copy of this program that runs a nested loop under the watch
// alone, with no one to report to.
constexpr const char *kChild = "NXT_MODALWATCH_CHILD";

enum class Nested { Menu, Bare, BareInServiceWindow, MenuOverRealBox, BareOnShow, MenuOnShow };

// Runs the loop, which lasts as long as the watch lets one of the program's
// run; should the watch miss it, it ends once the watch has judged it.
void runNested(Nested nested)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Finestra"));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    HandClock clock;
    const auto menu = [&clock] {
        QMenu m;
        m.setObjectName(QStringLiteral("mnuRighe"));
        m.setTitle(QStringLiteral("Righe"));
        m.addAction(QStringLiteral("Elimina"));
        const Lasting lasting(clock, nxt::ModalWatch::kLasting, [&m] {
            if (m.isVisible())
                m.close();
        });
        m.exec(QPoint(10, 10));
    };
    const auto bare = [&clock] {
        QEventLoop loop;
        const Lasting lasting(clock, nxt::ModalWatch::kLasting, [&loop] { loop.quit(); });
        loop.exec();
    };
    // A command of the window, as the program's run.
    QPushButton command(&window);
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
    case Nested::BareOnShow:
    case Nested::MenuOnShow: {
        // The test acts on the window it was shown and runs no loop of its
        // own: the loop the command starts is the program's.
        if (nested == Nested::BareOnShow)
            QObject::connect(&command, &QPushButton::clicked, bare);
        else
            QObject::connect(&command, &QPushButton::clicked, menu);
        t.modal.onShow = [&command](QDialog *) {
            command.click();
            return 0;
        };
        QDialog dialog(&window);
        nx::services().modal->exec(&dialog);
        break;
    }
    }
    // The program goes on only once the loop has ended.
    std::printf("loop ended\n");
    std::fflush(stdout);
}

enum class Own { EventLoop, Application, SignalSpy, TestEventLoop, Wait };

// The copy of this program asked for a modal loop in a command and the case
// after it.
constexpr const char *kCasesChild = "NXT_MODALWATCH_CASES";

// Runs `cases` in a copy of this program with `mark` set, to its end.
bool runCopy(QProcess &child, const char *mark, const QString &cases)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(mark), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("tst_modalwatch"), cases});
    return child.waitForFinished(120000);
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
    // the watch lets a loop of the program's run.
    void aLoopOnPurposeRuns()
    {
        QStringList reported;
        const nxt::ModalReport report([&](const QString &text) { reported << text; });
        HandClock clock;
        const qint64 long_ = nxt::ModalWatch::kLasting * 20;
        nxt::TestServices t;
        t.modal.onShow = [&](QDialog *d) {
            const Lasting lasting(clock, long_, [d] { d->done(7); });
            return d->exec();
        };
        QDialog dialog;
        QCOMPARE(nx::services().modal->exec(&dialog), 7);

        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(nxt::behindAMessageBox(&window, [&] {
            clock.pass(long_);
            const int from = nxt::ModalWatch::rounds();
            QTRY_VERIFY_WITH_TIMEOUT(nxt::ModalWatch::rounds() != from, 60000);
        }));
        QCOMPARE(reported, QStringList{});
    }

    // Short loops of the program's one after the other at the same depth,
    // with nothing in between: each is aged from its own start, so none is
    // one left running, though together they last longer than the watch
    // lets one run.
    void eachLoopIsAgedFromItsOwnStart_data()
    {
        QTest::addColumn<int>("loops");
        QTest::addColumn<qint64>("each");
        QTest::addColumn<bool>("fromACommand");
        const qint64 limit = nxt::ModalWatch::kLasting;
        QTest::newRow("two short loops, then a third") << 3 << limit * 3 / 5 << false;
        QTest::newRow("five, each just short of the limit") << 5 << limit - 1 << false;
        QTest::newRow("three in a command") << 3 << limit * 3 / 5 << true;
    }
    void eachLoopIsAgedFromItsOwnStart()
    {
        QFETCH(int, loops);
        QFETCH(qint64, each);
        QFETCH(bool, fromACommand);
        QStringList reported;
        const nxt::ModalReport report([&](const QString &text) { reported << text; });
        HandClock clock;
        int ran = 0;
        const auto run = [&] {
            for (int i = 0; i < loops; ++i) {
                QEventLoop loop;
                const Lasting lasting(clock, each, [&loop] { loop.quit(); });
                loop.exec();
                ++ran;
            }
        };
        QPushButton command;
        connect(&command, &QPushButton::clicked, run);
        if (fromACommand)
            command.click();
        else
            run();
        // A loop judged left running would have stopped the program here.
        QCOMPARE(ran, loops);
        QCOMPARE(reported, QStringList{});
    }

    // A loop the test runs itself, declared, runs as long as it must: the
    // watch judges only the program's. QTest::qWait runs no loop of its own.
    void aLoopOfTheTestsOwnIsNeverJudged_data()
    {
        QTest::addColumn<int>("own");
        QTest::newRow("its own event loop") << int(Own::EventLoop);
        QTest::newRow("the application's loop") << int(Own::Application);
        QTest::newRow("a signal spy's wait") << int(Own::SignalSpy);
        QTest::newRow("a test event loop") << int(Own::TestEventLoop);
        QTest::newRow("QTest::qWait") << int(Own::Wait);
    }
    void aLoopOfTheTestsOwnIsNeverJudged()
    {
        QFETCH(int, own);
        QStringList reported;
        const nxt::ModalReport report([&](const QString &text) { reported << text; });
        HandClock clock;
        const qint64 long_ = nxt::ModalWatch::kLasting * 20;
        switch (Own(own)) {
        case Own::EventLoop: {
            QEventLoop loop;
            const Lasting lasting(clock, long_, [&loop] { loop.quit(); });
            QCOMPARE(nxt::OwnLoop::run([&loop] { return loop.exec(); }), 0);
            break;
        }
        case Own::Application: {
            const Lasting lasting(clock, long_, [] { QCoreApplication::exit(3); });
            QCOMPARE(nxt::OwnLoop::run([] { return QCoreApplication::exec(); }), 3);
            break;
        }
        case Own::SignalSpy: {
            QTimer ended;
            ended.setSingleShot(true);
            QSignalSpy spy(&ended, &QTimer::timeout);
            const Lasting lasting(clock, long_, [&ended] { ended.start(0); });
            QVERIFY(nxt::OwnLoop::run([&spy] { return spy.wait(60000); }));
            break;
        }
        case Own::TestEventLoop: {
            QTestEventLoop loop;
            const Lasting lasting(clock, long_, [&loop] { loop.exitLoop(); });
            nxt::OwnLoop::run([&loop] { loop.enterLoopMSecs(60000); });
            QVERIFY(!loop.timeout());
            break;
        }
        case Own::Wait: {
            bool ended = false;
            const Lasting lasting(clock, long_, [&ended] { ended = true; });
            QTRY_VERIFY_WITH_TIMEOUT(ended, 60000);
            break;
        }
        }
        QCOMPARE(reported, QStringList{});
    }

    // The watch closes a dialog a command runs modally and fails that case
    // alone: the next case runs. In a copy of this program, both cases.
    void aModalInACommandFailsOnlyItsCase_data()
    {
        QTest::addColumn<bool>("modal");
        if (qEnvironmentVariableIsSet(kCasesChild)) {
            QTest::newRow("a dialog in a command") << true;
            QTest::newRow("the case after") << false;
        } else {
            QTest::newRow("in a copy of this program") << false;
        }
    }
    void aModalInACommandFailsOnlyItsCase()
    {
        QFETCH(bool, modal);
        if (qEnvironmentVariableIsSet(kCasesChild)) {
            if (!modal) {
                std::printf("the case after ran\n");
                std::fflush(stdout);
                return;
            }
            QDialog dialog;
            dialog.setWindowTitle(QStringLiteral("Prova"));
            QPushButton command;
            connect(&command, &QPushButton::clicked, [&dialog] { runOwnLoop(dialog); });
            command.click();
            return;
        }
        QProcess child;
        QVERIFY(runCopy(child, kCasesChild, QStringLiteral("aModalInACommandFailsOnlyItsCase")));
        const QString out = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(out.contains(QStringLiteral("aModalInACommandFailsOnlyItsCase(a dialog in a command) a modal loop of "
                                             "its own: QDialog \"Prova\"")),
                 qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("the case after ran")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("PASS   : tst_modalwatch::TestModalWatch::aModalInACommandFailsOnlyItsCase("
                                             "the case after)")),
                 qPrintable(out));
        QVERIFY2(!out.contains(QStringLiteral("QFATAL")), qPrintable(out));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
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
        // The service declares the window's own loop, not the first loop
        // that starts while the test acts on the window.
        QTest::newRow("a bare loop a command runs as the service shows a window")
            << int(Nested::BareOnShow)
            << QStringLiteral("a nested event loop of its own, left running over QWidget: it cannot be ended alone, "
                              "the test program stops")
            << false;
        QTest::newRow("a popup menu a command runs as the service shows a window")
            << int(Nested::MenuOnShow) << menu << true;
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
        QVERIFY(runCopy(child, kChild,
                        QStringLiteral("aNestedLoopLeftRunningIsNamed:") + QString::fromLatin1(QTest::currentDataTag())));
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
