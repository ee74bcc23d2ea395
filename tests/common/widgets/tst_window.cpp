// The program's windows: the formats the first window sets for the process,
// the state a window is given before it is first shown.
#include "common/widgets/Window.h"
#include "support/TestMain.h"

#include <QCalendarWidget>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QWindow>
#include <QtTest>

namespace tst_window {

namespace {

// A window that makes one label late and one in its constructor, and counts
// its builds.
class LateWindow : public nx::Window
{
public:
    LateWindow()
    {
        lblEarly = nx::makeLabel(this, QStringLiteral("presto"), "lblEarly");
    }
    nx::Late<QLabel> lblLate{this};
    nx::Late<QLabel> lblEarly{this};
    int builds = 0;
    QString seenWhileBuilding;

protected:
    void buildComponents() override
    {
        ++builds;
        lblLate = nx::makeLabel(this, QStringLiteral("tardi"), "lblLate");
        // The window's own building reaches what it has made already.
        seenWhileBuilding = lblLate->text();
    }
};

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A component made late is made by whoever reaches it first: a caller
    // that prepares the window before showing it, the showing itself, a
    // lookup. Once; one made in the constructor makes nothing.
    void lateComponentIsMadeWhenReached_data()
    {
        QTest::addColumn<QString>("first");
        QTest::newRow("reached") << "reached";
        QTest::newRow("shown") << "shown";
        QTest::newRow("built") << "built";
        QTest::newRow("early one reached") << "early";
    }
    void lateComponentIsMadeWhenReached()
    {
        QFETCH(QString, first);
        LateWindow w;
        QVERIFY(!w.lblLate.made());
        QVERIFY(w.lblEarly.made());
        if (first == u"reached") {
            w.lblLate->setText(QStringLiteral("2026"));
        } else if (first == u"shown") {
            w.show();
        } else if (first == u"built") {
            w.ensureComponents();
        } else {
            QCOMPARE(w.lblEarly->text(), QStringLiteral("presto"));
            QCOMPARE(w.builds, 0);
            QVERIFY(!w.lblLate.made());
            return;
        }
        QCOMPARE(w.builds, 1);
        QVERIFY(w.lblLate.made());
        QCOMPARE(w.seenWhileBuilding, QStringLiteral("tardi"));
        QLabel *made = w.lblLate;
        w.show();
        w.ensureComponents();
        QCOMPARE(w.builds, 1);
        QCOMPARE(w.lblLate.get(), made);
        QCOMPARE(w.findChildren<QLabel *>(QStringLiteral("lblLate")).size(), 1);
    }

    // Qt starts from the machine's locale; the first window made turns the
    // process Italian, so calendars, file dialogs and month names follow.
    void firstWindowMakesTheProcessItalian_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("expected");
        QTest::newRow("month") << "month" << "marzo";
        QTest::newRow("weekday") << "weekday" << "lunedì";
        QTest::newRow("decimal") << "decimal" << ",";
        QTest::newRow("short date") << "date" << "05/03/26";
        QTest::newRow("calendar") << "calendar" << "marzo";
    }
    void firstWindowMakesTheProcessItalian()
    {
        QFETCH(QString, what);
        QFETCH(QString, expected);
        nx::Window window;
        const QLocale l;
        QString got;
        if (what == u"month")
            got = l.monthName(3);
        else if (what == u"weekday")
            got = l.dayName(1);
        else if (what == u"decimal")
            got = l.decimalPoint();
        else if (what == u"date")
            got = l.toString(QDate(2026, 3, 5), QLocale::ShortFormat);
        else {
            QCalendarWidget calendar;
            got = calendar.locale().monthName(3);
        }
        QCOMPARE(got, expected);
    }

    // Start-up creates every window and shows few: a maximised state set
    // before the first show makes no system window, yet reads back at once
    // and holds when the window shows; a state set since through QWidget
    // itself is the one the window takes.
    void maximisedStateWaitsForTheFirstShow_data()
    {
        QTest::addColumn<bool>("normalSinceThroughQWidget");
        QTest::newRow("shown as set") << false;
        QTest::newRow("set normal since") << true;
    }
    void maximisedStateWaitsForTheFirstShow()
    {
        QFETCH(bool, normalSinceThroughQWidget);
        nx::Window window;
        window.setWindowState(Qt::WindowMaximized);
        QVERIFY(!window.testAttribute(Qt::WA_WState_Created));
        QVERIFY(!window.windowHandle());
        QVERIFY(window.isMaximized());
        QWidget &widget = window;
        if (normalSinceThroughQWidget)
            widget.setWindowState(Qt::WindowNoState);
        window.show();
        QVERIFY(window.windowHandle());
        QCOMPARE(widget.isMaximized(), !normalSinceThroughQWidget);
        QCOMPARE(window.isMaximized(), !normalSinceThroughQWidget);
        QCOMPARE(window.windowHandle()->windowStates().testFlag(Qt::WindowMaximized), !normalSinceThroughQWidget);
    }

    void initTestCase()
    {
        // The test machine may speak anything else.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(QLocale().monthName(3), QStringLiteral("March"));
    }
};

NX_TEST_MAIN(TestWindow)

} // namespace tst_window

#include "tst_window.moc"
