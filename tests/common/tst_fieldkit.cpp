/*
 * Key presses are sent to edits and buttons to see which ones the number filter lets through and
 * where Return takes the focus. A key event is turned into a KeyPress, a handler may cancel it,
 * and a cancelled key changes neither the text nor the focus. Events are delivered directly,
 * without the event queue, so each effect can be checked right after the key.
 */
#include "common/FieldKit.h"
#include "common/Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
void type(QWidget *w, int key, const QString &text)
{
    // The event can live on the stack because sendEvent is done with it on return; a posted event
    // would have to be on the heap.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}
} // namespace

class TestFieldKit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void numberFilter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<bool>("passes");
        QTest::newRow("digit") << int(Qt::Key_7) << "7" << false << true;
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << true << false;
        QTest::newRow("comma in amount") << int(Qt::Key_Comma) << "," << true << true;
        QTest::newRow("comma in number") << int(Qt::Key_Comma) << "," << false << false;
        QTest::newRow("point") << int(Qt::Key_Period) << "." << true << false;
        // The minus is refused even where a comma is allowed, so a negative number cannot be typed
        // through this filter.
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << true << false;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << false << true;
        // Delete and the arrows carry no text, so they are told apart by key code. Left and right
        // pass, while Home and Up are stopped.
        QTest::newRow("delete") << int(Qt::Key_Delete) << "" << false << true;
        QTest::newRow("left") << int(Qt::Key_Left) << "" << false << true;
        QTest::newRow("right") << int(Qt::Key_Right) << "" << false << true;
        QTest::newRow("home") << int(Qt::Key_Home) << "" << false << false;
        QTest::newRow("tab") << int(Qt::Key_Tab) << "\t" << false << false;
        QTest::newRow("up") << int(Qt::Key_Up) << "" << false << false;
    }
    void numberFilter()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, comma);
        QFETCH(bool, passes);
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        nx::KeyPress k = nx::keyPressFrom(&e);
        nx::filterNumberKey(k, comma);
        QCOMPARE(!k.cancelled(), passes);
    }

    void cancelledKeyNeverReachesTheEdit()
    {
        nx::Window w;
        auto *edit = new QLineEdit(&w);
        // Tab needs a second field to go to; without one the focus would stay put even if the key
        // got through.
        auto *next = new QLineEdit(&w);
        // The handler takes the KeyPress by reference: cancelling a copy would not reach the
        // sender.
        QObject::connect(nx::FieldEvents::of(edit), &nx::FieldEvents::keyDown, edit,
                         [](nx::KeyPress &k) { nx::filterNumberKey(k, true); });
        w.show();
        edit->setFocus();
        type(edit, Qt::Key_1, "1");
        type(edit, Qt::Key_A, "a");
        type(edit, Qt::Key_Comma, ",");
        type(edit, Qt::Key_Period, ".");
        QCOMPARE(edit->text(), QStringLiteral("1,"));
        // A cancelled Tab does not move the focus either.
        type(edit, Qt::Key_Tab, "\t");
        // focusWidget() gives the focus child of the window even when the window is not active,
        // which hasFocus() would require.
        QCOMPARE(w.focusWidget(), edit);
        Q_UNUSED(next);
    }

    void returnChainAndDefaultButton()
    {
        nx::Window w;
        auto *a = new QLineEdit(&w);
        auto *b = new QLineEdit(&w);
        auto *ok = nx::makeButton(&w, "cmdOK", "OK");
        int clicks = 0;
        QObject::connect(ok, &QPushButton::clicked, &w, [&] { ++clicks; });
        nx::returnChain({a, b}, ok);
        w.show();
        a->setFocus();
        type(a, Qt::Key_Return, "\r");
        QCOMPARE(w.focusWidget(), b);
        type(b, Qt::Key_Return, "\r");
        // Return in the last edit only moves to the button. It takes another Return, on the button
        // itself, to click it, so the count goes from 0 to 1.
        QCOMPARE(w.focusWidget(), ok);
        QCOMPARE(clicks, 0);
        type(ok, Qt::Key_Return, "\r");
        QCOMPARE(clicks, 1);
        // Return in an edit without a chain presses no button.
        auto *lone = new QLineEdit(&w);
        // A child added to a window already on screen stays hidden until it is shown.
        lone->show();
        lone->setFocus();
        QCOMPARE(w.focusWidget(), lone);
        type(lone, Qt::Key_Return, "\r");
        QCOMPARE(clicks, 1);
        // Escape must not close the window, as it would a QDialog.
        type(lone, Qt::Key_Escape, "");
        QVERIFY(w.isVisible());
    }
};

QTEST_MAIN(TestFieldKit)
#include "tst_fieldkit.moc"
