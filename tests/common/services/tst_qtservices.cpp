/*
 * Drives the input prompt behind nx::services() through a modal QInputDialog. ask() returns only
 * when the dialog closes, so a test first queues a callback with onPrompt and then calls ask();
 * the callback runs in the dialog's event loop, notes what it sees in the test's local variables
 * and closes the dialog. The checks follow once ask() has returned.
 */
#include "common/services/Services.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

namespace tst_qtservices {

// The Qt services the program installs, driven as an operator would.
class TestQtServices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void promptShowsWholeCaption_data();
    void promptShowsWholeCaption();
    void promptCancelled();
};

namespace {

// Runs `act` on the prompt once it is on screen.
void onPrompt(const std::function<void(QInputDialog &)> &act)
{
    // The zero timer fires when an event loop next runs, here the dialog's, so onPrompt has to
    // come before ask(). The lambda copies act because the caller's temporary function object is
    // gone by then.
    QTimer::singleShot(0, [act] {
        auto *dlg = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        act(*dlg);
    });
}

} // namespace

void TestQtServices::initTestCase()
{
    // Qt Test runs initTestCase first, so the prompt is in place when the tests fetch it.
    nx::installQtServices();
}

void TestQtServices::promptShowsWholeCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("copie") << QStringLiteral("Numero copie da stampare") << QStringLiteral("Copie:");
    QTest::newRow("didascalia lunga")
        << QStringLiteral("Numero di copie del documento da stampare sulla stampante predefinita")
        << QStringLiteral("N.:");
    QTest::newRow("testo lungo") << QStringLiteral("Copie")
                                 << QStringLiteral("Indicare il numero di copie da stampare per ciascun documento:");
}

void TestQtServices::promptShowsWholeCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, prompt);
    int width = 0;
    int captionWidth = 0;
    bool promptWhole = false;
    QString title;
    onPrompt([&](QInputDialog &dlg) {
        width = dlg.width();
        title = dlg.windowTitle();
        QFont bold = dlg.font();
        bold.setBold(true);
        // The window manager draws the title, so its width is estimated from the dialog's own font
        // in bold.
        captionWidth = QFontMetrics(bold).horizontalAdvance(caption);
        const auto labels = dlg.findChildren<QLabel *>();
        // One label with the prompt's text, at least as wide as its size hint, is enough; the
        // others leave the flag as it is.
        for (const QLabel *l : labels)
            promptWhole |= l->text() == prompt && l->width() >= l->sizeHint().width();
        // Differs from the preset 1, so the answer shows that the edited text comes back and not
        // the default.
        dlg.findChild<QLineEdit *>()->setText(QStringLiteral("3"));
        dlg.accept();
    });
    const std::optional<QString> answer = nx::services().prompt->ask(nullptr, caption, prompt, QStringLiteral("1"));
    QCOMPARE(answer.value_or(QString()), QStringLiteral("3"));
    QCOMPARE(title, caption);
    // The title bar also holds the window icon and two or three buttons.
    QVERIFY2(width >= captionWidth + 120, qPrintable(QStringLiteral("%1 < %2 + 120").arg(width).arg(captionWidth)));
    QVERIFY(promptWhole);
}

void TestQtServices::promptCancelled()
{
    QString value;
    onPrompt([&](QInputDialog &dlg) {
        // Read before the dialog is rejected, to show that it opened with the default in its
        // field.
        value = dlg.textValue();
        dlg.reject();
    });
    // Cancelling gives an empty optional, which a caller can tell from an empty answer.
    QVERIFY(!nx::services().prompt->ask(nullptr, QStringLiteral("Numero copie da stampare"),
                                        QStringLiteral("Copie:"), QStringLiteral("1")));
    QCOMPARE(value, QStringLiteral("1"));
}

NX_TEST_MAIN(TestQtServices)

} // namespace tst_qtservices

#include "tst_qtservices.moc"
