/*
 * Checks the TfrmListino window from its selection panel to the printed list, over archives built
 * in memory as rate records. The list cases write Tariffario.pro through a TestServices object,
 * put a name in txtTipologia, run btnVisualizzaClick and then read lines(), the total and the
 * title. A view leaves the bytes of an existing archive as they were, so removing a line changes
 * the list and the print alone. Where a case has both, the services are declared before the
 * window: locals are destroyed in reverse order, so the window ends while its services still
 * exist.
 */
#include "common/output/ListReport.h"
#include "common/widgets/Picture.h"
#include "common/storage/Record.h"
#include "common/windows/RecordEditor.h"
#include "common/text/Text.h"
#include "ratecard/Listino.h"
#include "ratecard/RateRecord.h"
#include "shell/Guida.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace tst_listino {

namespace {

const nx::LayoutView kLayout = nx::kRateLayout.view();
const QString kAll = QStringLiteral("Tutti i listini in archivio.");

// Gives the bytes of one whole record; fields not set here keep what a new nx::Record holds.
// Results can be joined with + because an archive is records laid end to end, with no header or
// separator.
QByteArray rate(const QString &listDescription, const QString &priceList, const QString &listPrice = "10,00")
{
    nx::Record r(kLayout);
    r.setText("listDescription", listDescription);
    r.setText("priceList", priceList);
    r.setText("listPrice", listPrice);
    r.setText("rateType", "Giornaliera");
    return r.bytes();
}

// The price lists of the filter cases, in file order.
QByteArray lists()
{
    // The names cover the matching rules: text after the word in "Estate 2026", the word last in
    // "Aziende estate", the bare "Estate", an empty name and an accented one. The descriptions are
    // out of alphabetical order, so the sorted lists expected below would fail if the window kept
    // file order.
    return rate("Auto estate", "Estate 2026") + rate("Furgone promo", "ESTATE promo") + rate("Auto inverno", "Inverno")
         + rate("Camion aziende", "Aziende estate") + rate("Senza listino", "") + rate("Bici", "Estate")
         + rate("Centro", u"Città"_qs);
}

// Cuts each line back to its first column, 55 characters wide and padded with blanks. If the
// window changes that width, this number must follow.
QStringList descriptions(const QStringList &lines)
{
    QStringList out;
    for (const QString &l : lines)
        out << nx::trim(l.left(55));
    return out;
}

// Calls the button's handler directly, so the window need not be shown. The name goes in
// untrimmed, which the cases with blanks depend on.
void view(TfrmListino &w, const QString &name)
{
    w.txtTipologia->setText(name);
    w.btnVisualizzaClick();
}

} // namespace

class TestListino : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void window()
    {
        TfrmListino w;
        QCOMPARE(w.windowTitle(), QStringLiteral(" Noltrix - Listino Tariffe Noleggio Veicoli"));
        // The window is not shown in this case, so isVisible() would be false for both panels.
        // isHidden() still tells them apart, since it reports the panel's own state.
        QVERIFY(!w.panSelezione->isHidden());
        QVERIFY(w.panContainer->isHidden());
        QCOMPARE(w.titTipologia->text(), kAll);
        QCOMPARE(w.lblTotale->objectName(), QStringLiteral("lblTotale"));
        QCOMPARE(w.btnVisualizza->text(), QStringLiteral("Visualizza"));
        QCOMPARE(w.btnElimina->text(), QStringLiteral("Elimina voce selezionata"));
        QCOMPARE(w.btnStampa->text(), QStringLiteral("Stampa listino tariffe"));
        QCOMPARE(w.btnEsci->text(), QStringLiteral("Esci"));
        QCOMPARE(w.btnEsci->objectName(), QStringLiteral("btnEsci"));
        QCOMPARE(w.imgEsci->objectName(), QStringLiteral("imgEsci"));
        QCOMPARE(w.imgGuida->objectName(), QStringLiteral("imgGuida"));
        QCOMPARE(w.txtTipologia->font().pointSize(), 22);
        QVERIFY(w.txtTipologia->font().bold());
        QCOMPARE(w.lstRecords->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(w.lstRecords->font().pointSize(), 12);
        QStringList texts;
        for (QLabel *l : w.panSelezione->findChildren<QLabel *>())
            texts << l->text();
        QCOMPARE(texts, (QStringList{"Indicare il nome di un listino e premere il pulsante Visualizza.",
                                     "Per ottenere l'elenco di tutti i listini in archivio, premere il pulsante "
                                     "Visualizza senza indicare alcun nome."}));
    }

    // Each row holds the name typed, the title expected and the descriptions in list order. The
    // title is the name trimmed with its case kept, while the search takes the text as typed and
    // looks for it anywhere in priceList.
    void filter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("lower case, anywhere, any case")
            << "estate" << "estate"
            << QStringList{"Auto estate", "Bici", "Camion aziende", "Furgone promo"};
        QTest::newRow("upper case") << "ESTATE" << "ESTATE"
                                    << QStringList{"Auto estate", "Bici", "Camion aziende", "Furgone promo"};
        // The blank counts in the search: "estate " is found in "Estate 2026" and "ESTATE promo",
        // but not in "Aziende estate" or "Estate", where nothing follows the word.
        QTest::newRow("trailing blank") << "estate " << "estate" << QStringList{"Auto estate", "Furgone promo"};
        QTest::newRow("inside the name") << "state 20" << "state 20" << QStringList{"Auto estate"};
        // This is also the way to reach the rate with an empty priceList, which no typed name can
        // match.
        QTest::newRow("no name lists every rate once")
            << "" << kAll
            << QStringList{"Auto estate", "Auto inverno", "Bici", "Camion aziende", "Centro", "Furgone promo",
                           "Senza listino"};
        QTest::newRow("blanks are no name")
            << "   " << kAll
            << QStringList{"Auto estate", "Auto inverno", "Bici", "Camion aziende", "Centro", "Furgone promo",
                           "Senza listino"};
        // Case folding stops at accented letters: "città" meets "Città" because only the C
        // differs, while the À of "CITTÀ" is not taken for the stored à.
        QTest::newRow("accented capital not folded") << u"CITTÀ"_qs << u"CITTÀ"_qs << QStringList{};
        QTest::newRow("accented as stored") << u"città"_qs << u"città"_qs << QStringList{"Centro"};
        QTest::newRow("no such list") << " Primavera" << "Primavera" << QStringList{};
    }
    void filter()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QStringList, listed);
        nxt::TestServices t;
        t.writeFile("Tariffario.pro", lists());
        TfrmListino w;
        view(w, name);
        QCOMPARE(descriptions(w.lines()), listed);
        QCOMPARE(w.titTipologia->text(), title);
        QCOMPARE(w.lblTotale->text(), QString::number(listed.size()));
        // The panels change over even when nothing matched, since the rows with an empty list pass
        // through here too.
        QVERIFY(w.panSelezione->isHidden());
        QVERIFY(!w.panContainer->isHidden());
        QVERIFY(t.messages.shown.isEmpty());
        QCOMPARE(t.readFile("Tariffario.pro"), lists());
    }

    void firstScreenRunsOnReturnAndCanBeLeft()
    {
        nxt::TestServices t;
        t.writeFile("Tariffario.pro", lists());
        {
            TfrmListino w;
            w.show();
            // Keyboard focus needs an active window; without the wait below, focusWidget() could
            // still be null.
            QApplication::setActiveWindow(&w);
            QVERIFY(QTest::qWaitForWindowActive(&w));
            QCOMPARE(QApplication::focusWidget(), w.txtTipologia);
            QTest::keyClicks(w.txtTipologia, QStringLiteral("inverno"));
            QTest::keyClick(w.txtTipologia, Qt::Key_Return);
            QVERIFY(w.panSelezione->isHidden());
            QCOMPARE(descriptions(w.lines()), QStringList{"Auto inverno"});
        }
        // The exit icon shows on the first screen and a click on it closes.
        TfrmListino w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(w.imgEsci->isVisible());
        QVERIFY(w.imgGuida->isVisible());
        // A real click, unlike a call to imgEsciClick, also proves that the icon is connected to
        // closing the window.
        QTest::mouseClick(w.imgEsci, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(w.wasClosed());
    }

    void lineLayout()
    {
        nxt::TestServices t;
        nx::Record r(kLayout);
        r.setText("listDescription", QString(50, u'D') + "fine!");
        r.setText("rateType", "Settimanale lunga");
        r.setText("vehicleType", "Autovettura");
        r.setText("vehicleClass", "Intermedia");
        r.setText("seats", "5 + 2");
        r.setText("listPrice", "1234567,00");
        r.setText("priceList", "Estate");
        t.writeFile("Tariffario.pro", r.bytes());
        TfrmListino w;
        view(w, "");
        // The columns have fixed widths, cut or padded: 55 for the description, 14 for the rate
        // type, 20 for the vehicle, 12 for the class and 4 for the seats. So "Settimanale lunga"
        // ends as "Settimanale lu", "Autovettura" gets 9 blanks and "5 + 2" becomes "5 + ". The
        // price comes last and is not cut.
        QCOMPARE(w.lines(), QStringList{QString(50, u'D') + "fine!" + "  Tariffa " + "Settimanale lu" + "  "
                                        + "Autovettura" + QString(9, u' ') + "  Cl. " + "Intermedia  " + "  Posti: "
                                        + "5 + " + u"  Prezzo: € 1234567,00"_qs});
    }

    void removingLinesLeavesTheArchive()
    {
        nxt::TestServices t;
        t.writeFile("Tariffario.pro", lists());
        TfrmListino w;
        view(w, "");
        // Nothing selected yet.
        w.btnEliminaClick();
        QCOMPARE(t.messages.texts(), QStringList{"Attenzione: selezionare dall'elenco la voce che si vuole eliminare "
                                                 "prima di premere il pulsante di cancellazione."});
        QCOMPARE(t.messages.shown.first().kind, nx::MessageKind::Warning);
        QCOMPARE(w.lblTotale->text(), QStringLiteral("7"));
        // Rows move up after each removal, so the indexes refer to the list as it stands then.
        // From the seven sorted lines, 0 takes "Auto estate", 2 then takes "Camion aziende" and 0
        // takes "Auto inverno", which leaves four.
        for (int row : {0, 2, 0}) {
            w.lstRecords->setCurrentRow(row);
            w.btnEliminaClick();
        }
        QCOMPARE(descriptions(w.lines()), (QStringList{"Bici", "Centro", "Furgone promo", "Senza listino"}));
        QCOMPARE(w.lblTotale->text(), QStringLiteral("4"));

        // The print has the remaining lines and the reduced total.
        t.print.accept = false;
        w.btnStampaClick();
        QCOMPARE(t.print.calls, 1);
        QCOMPARE(w.printTitle(), QStringLiteral("Listino selezionato: Tutti i listini in archivio."));
        const QStringList printed = w.printLines();
        QCOMPARE(printed.mid(0, 4), w.lines());
        QCOMPARE(printed.mid(4), (QStringList{"--------------------------", "Totale tariffe in listino: 4"}));
        // The report is built from the same title and lines, to check that the total ends up as
        // the last line of the summary text.
        const nx::Report report = nx::listReport(w.printTitle(), printed);
        QCOMPARE(report.text("txtTitolo"), w.printTitle());
        QVERIFY(report.text("txtRiepilogo").endsWith("\nTotale tariffe in listino: 4"));

        QCOMPARE(t.readFile("Tariffario.pro"), lists());
        // A new view brings the removed lines back.
        view(w, "");
        QCOMPARE(w.lblTotale->text(), QStringLiteral("7"));
    }

    void printedTitleNamesTheList()
    {
        nxt::TestServices t;
        t.writeFile("Tariffario.pro", lists());
        TfrmListino w;
        // The title takes the name trimmed; the search, as typed.
        view(w, "  Inverno  ");
        QCOMPARE(w.printTitle(), QStringLiteral("Listino selezionato: Inverno"));
        // An empty list still prints its rule and a total of 0. Nothing matches because "Inverno"
        // as stored has no blanks around it.
        QCOMPARE(w.printLines(), (QStringList{"--------------------------", "Totale tariffe in listino: 0"}));
        view(w, "Inverno");
        QCOMPARE(w.printLines().last(), QStringLiteral("Totale tariffe in listino: 1"));
    }

    void titleNamesTheListAskedFor()
    {
        // No rate belongs to any list: the view is empty and says which list
        // was asked for, not all of them.
        nxt::TestServices t;
        // Both rates have an empty priceList, which must not count as a match for "Estate".
        t.writeFile("Tariffario.pro", rate("Senza listino", "") + rate("Altra", ""));
        TfrmListino w;
        view(w, "Estate");
        QCOMPARE(w.lblTotale->text(), QStringLiteral("0"));
        QCOMPARE(w.printTitle(), QStringLiteral("Listino selezionato: Estate"));
    }

    void unreadableArchiveStaysOnSelection()
    {
        nxt::TestServices t;
        // A directory in the place of the archive makes opening it as a file fail. The check at
        // the end shows that the window did not replace it.
        QVERIFY(QDir().mkpath(t.path("Tariffario.pro")));
        TfrmListino w;
        view(w, "estate");
        QVERIFY(!w.panSelezione->isHidden());
        QVERIFY(w.panContainer->isHidden());
        QCOMPARE(t.messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t.messages.shown.at(0).kind, nx::MessageKind::Plain);
        QVERIFY(QFileInfo(t.path("Tariffario.pro")).isDir());
    }

    void missingArchiveIsCreatedEmpty()
    {
        nxt::TestServices t;
        TfrmListino w;
        // A view without an archive creates the file and goes on with an empty list instead of
        // reporting a failure.
        view(w, "");
        QVERIFY(QFile::exists(t.path("Tariffario.pro")));
        QCOMPARE(w.lblTotale->text(), QStringLiteral("0"));
        w.btnTrovaClick();
        QCOMPARE(t.messages.texts(), QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce."});
    }

    void findStartsAfreshWithEachView()
    {
        nxt::TestServices t;
        t.writeFile("Tariffario.pro", lists());
        TfrmListino w;
        view(w, "");
        w.txtTrova->setText("auto");
        w.btnTrovaClick();
        QCOMPARE(w.lstRecords->currentRow(), 0);
        w.btnTrovaClick();
        // The second search goes on from the row found before, from "Auto estate" to "Auto
        // inverno". A new view must clear both the text and that position, or the search after it
        // would not return to row 0.
        QCOMPARE(w.lstRecords->currentRow(), 1);
        view(w, "");
        QCOMPARE(w.txtTrova->text(), QString());
        w.txtTrova->setText("auto");
        w.btnTrovaClick();
        QCOMPARE(w.lstRecords->currentRow(), 0);
    }

    void doubleClickKeepsTheWindow()
    {
        nxt::TestServices t;
        t.writeFile("Tariffario.pro", lists());
        TfrmListino w;
        w.show();
        view(w, "");
        w.lstRecords->setCurrentRow(1);
        // An item view receives its mouse events on the viewport, so the event is sent there.
        // sendEvent() delivers at once, which allows an event on the stack.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(w.lstRecords->viewport(), &dbl);
        QVERIFY(!w.wasClosed());
        QCOMPARE(w.lstRecords->count(), 7);
        w.imgEsciClick();
        QVERIFY(w.wasClosed());
        // Closing also empties the list, so the count here is 0 and not 7.
        QCOMPARE(w.lstRecords->count(), 0);
    }

    void editorOpensItPrefilled()
    {
        nxt::TestServices t;
        QWidget caller;
        QString name;
        bool focused = false;
        // The hook gets the dialog while open() is still running. What the checks need is copied
        // out here, because the dialog is no longer under the caller when open() returns.
        t.modal.onShow = [&](QDialog *d) {
            auto *w = qobject_cast<TfrmListino *>(d);
            name = w->txtTipologia->text();
            w->show();
            QApplication::setActiveWindow(w);
            // The window's own focusWidget() is asked, not the application's, so the result does
            // not wait for activation.
            focused = w->focusWidget() == w->txtTipologia;
            return 0;
        };
        TfrmListino::open(&caller, "Estate");
        QCOMPARE(name, QStringLiteral("Estate"));
        QVERIFY(focused);
        QVERIFY(caller.findChildren<TfrmListino *>().isEmpty());
    }

    void help()
    {
        nxt::TestServices t;
        TfrmListino w;
        QString title;
        t.modal.onShow = [&](QDialog *d) {
            title = qobject_cast<TfrmGuida *>(d)->lblTitolo->text();
            return 0;
        };
        w.imgGuidaClick();
        QCOMPARE(title, QStringLiteral("Listino Tariffe Noleggio."));
    }
};

NX_TEST_MAIN(TestListino)

} // namespace tst_listino

#include "tst_listino.moc"
