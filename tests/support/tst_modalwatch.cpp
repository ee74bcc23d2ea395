// The modal watch every widget test runs under: a modal loop of the test's
// code's own fails the running test at once and is named, while one the test
// runs on purpose (a window through the modal service, a real box over a
// window) goes on.

#include "support/ModalWatch.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDialog>
#include <QMessageBox>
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
    // loop, and a real box over a window run their course.
    void aLoopOnPurposeRuns()
    {
        QStringList reported;
        const nxt::ModalReport report([&](const QString &text) { reported << text; });
        nxt::TestServices t;
        t.modal.onShow = [](QDialog *d) {
            QTimer::singleShot(500, d, [d] { d->done(7); });
            return d->exec();
        };
        QDialog dialog;
        QCOMPARE(nx::services().modal->exec(&dialog), 7);

        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(nxt::behindAMessageBox(&window, [] { QTest::qWait(500); }));
        QCOMPARE(reported, QStringList{});
    }
};

NX_TEST_MAIN(TestModalWatch)

} // namespace tst_modalwatch

#include "tst_modalwatch.moc"
