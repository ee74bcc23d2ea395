#include "bookings/ExpPrenotazioni.h"
#include "bookings/RiepPrenotazioni.h"
#include "bookings/Riepilogo.h"
#include "common/widgets/TextGrid.h"
#include "contracts/ExpContratti.h"
#include "customers/ExpClienti.h"
#include "documents/creditnotes/ExpNDC.h"
#include "documents/deliverynotes/ExpDDT.h"
#include "documents/invoices/ExpFatture.h"
#include "documents/quotes/ExpPreventivi.h"
#include "fines/ExpMulte.h"
#include "fleet/ExpFlotta.h"
#include "maintenance/ExpScadenzario.h"
#include "maintenance/Scadenze.h"
#include "ratecard/ExpTariffario.h"
#include "shell/StartupWindows.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace tst_exportwindows {

namespace {

struct Kind
{
    const char *name;
    std::function<nx::ExportWindow *()> make;
};

template <typename W>
Kind kind(const char *name)
{
    return {name, []() -> nx::ExportWindow * { return new W(nullptr); }};
}

// Every window built on the export window: the archives' exports and the
// lists that export their grid.
const std::vector<Kind> &kinds()
{
    static const std::vector<Kind> table = {
        kind<TfrmExpClienti>("TfrmExpClienti"),
        kind<TfrmExpFlotta>("TfrmExpFlotta"),
        kind<TfrmExpTariffario>("TfrmExpTariffario"),
        kind<TfrmExpPrenotazioni>("TfrmExpPrenotazioni"),
        kind<TfrmRiepAnnualePren>("TfrmRiepAnnualePren"),
        kind<TfrmRiepMensilePren>("TfrmRiepMensilePren"),
        kind<TfrmRiepGiornalieroPren>("TfrmRiepGiornalieroPren"),
        kind<TfrmRiepilogo>("TfrmRiepilogo"),
        kind<TfrmExpContratti>("TfrmExpContratti"),
        kind<TfrmExpFatture>("TfrmExpFatture"),
        kind<TfrmExpPreventivi>("TfrmExpPreventivi"),
        kind<TfrmExpDDT>("TfrmExpDDT"),
        kind<TfrmExpNDC>("TfrmExpNDC"),
        kind<TfrmExpMulte>("TfrmExpMulte"),
        kind<TfrmExpImminenti>("TfrmExpImminenti"),
        kind<TfrmExpGiornaliere>("TfrmExpGiornaliere"),
        kind<TfrmExpMensili>("TfrmExpMensili"),
        kind<TfrmExpScadenzario>("TfrmExpScadenzario"),
    };
    return table;
}

} // namespace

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

    // Escape closes every export and list window as its Esci does, wherever
    // the focus is in it.
    void escapeCloses_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("focus");
        for (int k = 0; k < int(kinds().size()); ++k) {
            const QByteArray name = kinds()[size_t(k)].name;
            QTest::addRow("%s, its exit", name.constData()) << k << "cmdEsci";
            // The month and day lists open on their choice, over the grid.
            if (name == "TfrmRiepMensilePren" || name == "TfrmRiepGiornalieroPren")
                QTest::addRow("%s, its month", name.constData()) << k << "cboSelezione";
            else
                QTest::addRow("%s, its grid", name.constData()) << k << "grdRecords";
        }
    }
    void escapeCloses()
    {
        QFETCH(int, kind);
        QFETCH(QString, focus);
        std::unique_ptr<nx::ExportWindow> w(kinds()[size_t(kind)].make());
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(!w->wasClosed());
        QWidget *target = w->findChild<QWidget *>(focus);
        QVERIFY(target && target->isVisible());
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY(w->wasClosed());
        QVERIFY(!w->isVisible());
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
