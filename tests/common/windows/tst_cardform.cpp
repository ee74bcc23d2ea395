/*
 * Checks that a card taller than its scroll area scrolls to whichever edit takes the focus.
 * SmallCard builds the card, links its edits in a ring with nx::onReturnFocus() and hands the area
 * to nx::keepFocusInView(). The tests then move the focus by Return, by Tab and by setFocus(), and
 * ask inView() where the edit ended up.
 */
#include "common/windows/CardForm.h"
#include "common/widgets/FieldKit.h"
#include "common/widgets/Window.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace tst_cardform {

namespace {

// A card of twelve edits in a scroll area that shows about three of them.
struct SmallCard
{
    // Declared before the area, whose initialiser takes its address as parent. The window owns the
    // area and the edits, so the pointers below are not deleted here.
    nx::Window w;
    QScrollArea *area = new QScrollArea(&w);
    std::vector<QLineEdit *> edits;
    SmallCard()
    {
        auto *card = new QWidget;
        auto *column = new QVBoxLayout(card);
        for (int i = 0; i < 12; ++i) {
            auto *e = new QLineEdit(QStringLiteral("campo %1").arg(i + 1), card);
            e->setMinimumHeight(30);
            column->addWidget(e);
            // Twelve edits of at least 30 pixels with 20 after each make the card 600 pixels high
            // or more, in a window of 160.
            column->addSpacing(20);
            edits.push_back(e);
        }
        area->setWidgetResizable(true);
        area->setWidget(card);
        // Keeps the area itself out of the Tab order, so that Tab goes from edit to edit.
        area->setFocusPolicy(Qt::NoFocus);
        auto *root = new QVBoxLayout(&w);
        root->addWidget(area);
        w.resize(260, 160);
        // The remainder closes the ring: from the last edit, (11 + 1) % 12 = 0 leads to the first.
        for (size_t i = 0; i < edits.size(); ++i)
            nx::onReturnFocus(edits[i], edits[(i + 1) % edits.size()]);
        nx::keepFocusInView(area);
        w.show();
        QApplication::setActiveWindow(&w);
        // Focus needs an active window. QVERIFY would only leave this constructor and let the test
        // run on, so the run is stopped instead.
        if (!QTest::qWaitForWindowActive(&w))
            qFatal("window not active");
    }
    // The whole edit lies inside the visible part of the card.
    bool inView(const QLineEdit *e) const
    {
        const QRect r(e->mapTo(area->viewport(), QPoint(0, 0)), e->size());
        return area->viewport()->rect().contains(r);
    }
};

} // namespace

class TestCardForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void returnChainScrollsToTheField()
    {
        SmallCard c;
        c.edits.front()->setFocus();
        // If the last edit were visible from the start, the loop below could pass without
        // scrolling.
        QVERIFY(!c.inView(c.edits.back()));
        for (size_t i = 1; i < c.edits.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), c.edits[i]);
            QVERIFY2(c.inView(c.edits[i]), qPrintable(QString::number(i)));
        }
        // From the last back to the first.
        QTest::keyClick(c.edits.back(), Qt::Key_Return);
        QVERIFY(c.inView(c.edits.front()));
        QCOMPARE(c.area->verticalScrollBar()->value(), 0);
    }

    void tabScrollsToTheField()
    {
        SmallCard c;
        c.edits.front()->setFocus();
        for (size_t i = 1; i < 6; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c.edits[5]);
        QVERIFY(c.inView(c.edits[5]));
    }

    void focusPutByTheProgramScrollsToIt()
    {
        SmallCard c;
        c.edits[10]->setFocus();
        QVERIFY(c.inView(c.edits[10]));
        // A required field warned about: the focus goes back up the card,
        // also when it is moved while a message box has the activation.
        QWidget box;
        box.show();
        QApplication::setActiveWindow(&box);
        QVERIFY(QTest::qWaitForWindowActive(&box));
        // While the box is active the window only remembers this edit; it takes the focus when the
        // window is activated again, and the scrolling must follow then.
        c.edits[1]->setFocus();
        QApplication::setActiveWindow(&c.w);
        QVERIFY(QTest::qWaitForWindowActive(&c.w));
        QCOMPARE(QApplication::focusWidget(), c.edits[1]);
        QVERIFY(c.inView(c.edits[1]));
    }
};

NX_TEST_MAIN(TestCardForm)

} // namespace tst_cardform

#include "tst_cardform.moc"
