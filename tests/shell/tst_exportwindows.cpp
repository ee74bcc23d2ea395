#include "common/widgets/TextGrid.h"
#include "fines/ExpMulte.h"
#include "shell/StartupWindows.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace tst_exportwindows {

class TestExportWindows : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> services;

private Q_SLOTS:
    void initTestCase()
    {
        services = std::make_unique<nxt::TestServices>();
        // The areas' long-lived windows, which the lists read from.
        nx::createStartupWindows();
    }
    void cleanupTestCase()
    {
        nx::destroyStartupWindows();
        services.reset();
    }

    // In a cell being typed into, Escape first gives up the typing, as in
    // any grid; the next one closes the window.
    void escapeInACellEndsTheTypingFirst()
    {
        TfrmExpMulte w;
        w.show();
        QApplication::setActiveWindow(&w);
        const QModelIndex amount = w.grdRecords()->model()->index(0, 7);
        QVERIFY(w.grdRecords()->model()->flags(amount) & Qt::ItemIsEditable);
        w.grdRecords()->setCurrentIndex(amount);
        w.grdRecords()->edit(amount);
        auto *typing = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(typing);
        QTest::keyClicks(typing, QStringLiteral("12,00"));
        QTest::keyClick(typing, Qt::Key_Escape);
        QVERIFY(!w.wasClosed());
        QVERIFY(w.isVisible());
        QCOMPARE(w.grdRecords()->texts().text(0, 7), QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(w.wasClosed());
    }
};

NX_TEST_MAIN(TestExportWindows)

} // namespace tst_exportwindows

#include "tst_exportwindows.moc"
