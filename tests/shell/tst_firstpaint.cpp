/*
 * Checks that the list-paint warm-up runs once, not before the event loop turns, and leaves no
 * window or widget behind. An event filter on the application counts paint events by kind of
 * widget while the warm-up is requested three times, twice before the first turn of the loop and
 * once after it. The widget and window totals taken at the start are the baseline for the closing
 * checks.
 */
#include "common/widgets/Picture.h"
#include "common/widgets/TextGrid.h"
#include "shell/Startup.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QHeaderView>
#include <QMap>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace tst_firstpaint {

namespace {

// What the warm-up paints, seen as the paint events its widgets receive.
class PaintSpy final : public QObject
{
public:
    PaintSpy() { qApp->installEventFilter(this); }
    ~PaintSpy() override { qApp->removeEventFilter(this); }

    // Returns false on both paths, so the widgets still get their events and paint as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // Cells and header sections are painted on a viewport, a child of the grid or header view,
        // so these two are told by the parent. A watched object without a parent fails both casts.
        QObject *parent = watched->parent();
        if (auto *p = qobject_cast<nx::Picture *>(watched))
            ++commands[p->objectName()];
        else if (auto *grid = qobject_cast<nx::TextGrid *>(parent); grid && grid->viewport() == watched)
            ++cells;
        else if (qobject_cast<QHeaderView *>(parent))
            ++headers;
        else if (auto *s = qobject_cast<QScrollBar *>(watched))
            ++(s->orientation() == Qt::Horizontal ? horizontal : vertical);
        return false;
    }

    QMap<QString, int> commands;
    int cells = 0;
    int headers = 0;
    int horizontal = 0;
    int vertical = 0;
};

} // namespace

class TestFirstPaint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void runsOnceLaterAndLeavesNoWindow();
};

void TestFirstPaint::runsOnceLaterAndLeavesNoWindow()
{
    const qsizetype widgets = QApplication::allWidgets().size();
    const qsizetype windows = QGuiApplication::allWindows().size();
    PaintSpy spy;

    nx::postListPaintWarmUp();
    nx::postListPaintWarmUp();
    // Queued: the start-up goes on first.
    QCOMPARE(spy.cells, 0);
    QVERIFY(spy.commands.isEmpty());

    QCoreApplication::processEvents();
    // A request made after the warm-up has run must add nothing: the counts below stay at 1.
    nx::postListPaintWarmUp();
    QCoreApplication::processEvents();

    const QMap<QString, int> once{{QStringLiteral("cmdEsporta"), 1},
                                  {QStringLiteral("cmdGuida"), 1},
                                  {QStringLiteral("cmdEsci"), 1}};
    QCOMPARE(spy.commands, once);
    QCOMPARE(spy.cells, 1);
    QCOMPARE(spy.headers, 1);
    QCOMPARE(spy.horizontal, 1);
    QCOMPARE(spy.vertical, 1);
    // Painted into an image: no window is left, and no widget.
    QCOMPARE(QGuiApplication::allWindows().size(), windows);
    QCOMPARE(QApplication::allWidgets().size(), widgets);
}

NX_TEST_MAIN(TestFirstPaint)

} // namespace tst_firstpaint

#include "tst_firstpaint.moc"
