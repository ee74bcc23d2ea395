/*
 * Tests the window that lists the customers marked for a call back, from its fixed texts to
 * printing the list and loading a chosen card. The cases that need an archive create the test
 * services first, write Clienti.pro from the bytes of customer(), and fill the list through
 * FormShow(). They then compare the lines, the messages shown or the customer editor. A pick
 * writes into the global frmClienti, so the cases that check its effect build an Editor before the
 * window.
 */
#include "common/output/ListReport.h"
#include "common/storage/Record.h"
#include "common/windows/CopyMap.h"
#include "common/windows/RecordEditor.h"
#include "common/text/Text.h"
#include "customers/Clienti.h"
#include "customers/CustomerRecord.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

namespace tst_ricontatta {

namespace {

const nx::LayoutView kLayout = nx::kCustomerLayout.view();

using Fields = QList<QPair<const char *, QString>>;

// Cards joined with + make up an archive in file order, which is the order the position label
// counts from 1. The fields in more are set last, so they can also replace the name or the mark.
QByteArray customer(const QString &name, const QString &mark, const Fields &more = {})
{
    nx::Record r(kLayout);
    r.setText("customerName", name);
    r.setText("callBackFlag", mark);
    for (const auto &[field, value] : more)
        r.setText(field, value);
    return r.bytes();
}

// The name fills the first 30 characters of a line, padded with blanks: "Bianchi" comes with 23 of
// them, which trim() takes off.
QStringList names(const QStringList &lines)
{
    QStringList out;
    for (const QString &l : lines)
        out << nx::trim(l.left(30));
    return out;
}

// Owns the global customer editor for one scope. Declare it before a window that has frmClienti as
// parent: locals are destroyed in reverse order, so the window on the stack goes first and the
// editor does not delete it as a child. The pointer is reset so that a later case finds no editor.
struct Editor
{
    Editor() { frmClienti = new TfrmClienti(); }
    ~Editor()
    {
        delete frmClienti;
        frmClienti = nullptr;
    }
    // A component that is missing, or is neither a line edit nor a label, gives an empty string.
    QString text(const char *name) const
    {
        QWidget *w = nx::findComponent(frmClienti, QString::fromLatin1(name));
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        return {};
    }
    bool marked() const { return nx::componentOf<QCheckBox>(frmClienti, "chkRicontatta")->isChecked(); }
};

// Notes the document title and refuses, so a print stops at the choice of printer and its title
// can still be checked.
class RefusingPrinter final : public nx::PrintService
{
public:
    bool choosePrinter(QWidget *, QPrinter &printer) override
    {
        titles << printer.docName();
        return false;
    }
    QStringList titles;
};

} // namespace

class TestRicontatta : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void window()
    {
        TfrmRicontatta w;
        QCOMPARE(w.windowTitle(), QStringLiteral(" Riepilogo Clienti da ricontattare"));
        // The label is absent, not hidden: the member is null and no child has its name. Code that
        // reaches lblTrovate or lblMemory through this window has to allow for null.
        QVERIFY(!w.lblTrovate);
        QVERIFY(!w.findChild<QLabel *>("lblTrovate"));
        QVERIFY(!w.findChild<QWidget *>("panAvvio"));
        QVERIFY(!w.lblMemory);
        QCOMPARE(w.btnTrova->text(), QStringLiteral("Trova"));
        QCOMPARE(w.btnStampa->text(), QStringLiteral("Stampa"));
        QCOMPARE(w.btnChiudi->text(), QStringLiteral("Chiudi"));
        QCOMPARE(w.lblRigo01->text(), QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in "
                                                     "elenco da cercare e premere il pulsante Trova."));
        QCOMPARE(w.lblRigo02->text(), QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave "
                                                     "di ricerca, fare di nuovo clic su Trova."));
        QCOMPARE(w.lblRigo03->text(),
                 QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."));
    }

    // The mark counts only as "Sì" with a capital S and the accent. The other rows differ from it
    // in case, accent or word.
    void listsOnlyTheExactMark_data()
    {
        QTest::addColumn<QByteArray>("card");
        QTest::addColumn<bool>("listed");
        QTest::newRow("Sì") << customer("Tizio", "Sì") << true;
        QTest::newRow("sì") << customer("Tizio", "sì") << false;
        QTest::newRow("SI") << customer("Tizio", "SI") << false;
        QTest::newRow("Si") << customer("Tizio", "Si") << false;
        QTest::newRow("No") << customer("Tizio", "No") << false;
        QTest::newRow("empty") << customer("Tizio", "") << false;
    }
    void listsOnlyTheExactMark()
    {
        QFETCH(QByteArray, card);
        QFETCH(bool, listed);
        nxt::TestServices t;
        // The second card is marked in each row, so a card left out can be told from a list that
        // failed to load. It also sorts before "Tizio" although it is written after it.
        t.writeFile("Clienti.pro", card + customer("Sempre", "Sì"));
        TfrmRicontatta w;
        w.FormShow();
        QCOMPARE(names(w.lines()), (listed ? QStringList{"Sempre", "Tizio"} : QStringList{"Sempre"}));
        QVERIFY(t.messages.shown.isEmpty());
    }

    // Pins the columns: name 30 wide, telephone 20, town 25, then the open issues without padding.
    // "06 1234" has 7 characters and so gets 13 blanks; a card with no open issues ends in the two
    // separating blanks. The notes stay out of the line.
    void lineShowsTheOpenIssues()
    {
        nxt::TestServices t;
        t.writeFile("Clienti.pro", customer("Rossi Mario", "Sì",
                                            {{"preferredContact", "06 1234"},
                                             {"residenceTown", "Roma"},
                                             {"notes", "non mostrata"},
                                             {"openIssues", "deve il saldo"}})
                                       + customer("Bianchi", "Sì"));
        TfrmRicontatta w;
        w.FormShow();
        QCOMPARE(w.lines(),
                 (QStringList{"Bianchi" + QString(23, u' ') + "  Tel. " + QString(20, u' ') + "  Città: "
                                  + QString(25, u' ') + "  ",
                              "Rossi Mario" + QString(19, u' ') + "  Tel. 06 1234" + QString(13, u' ')
                                  + "  Città: Roma" + QString(21, u' ') + "  deve il saldo"}));
        QCOMPARE(w.lstRecords->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(w.lstRecords->font().pointSize(), 11);
    }

    // The order goes by characters, not by numeric value: "10 Auto" comes before "2 Ruote" because
    // 1 sorts before 2.
    void sortedByLine()
    {
        nxt::TestServices t;
        t.writeFile("Clienti.pro", customer("zeta", "Sì") + customer("2 Ruote", "Sì") + customer("Alfa", "Sì")
                                       + customer("10 Auto", "Sì") + customer("beta", "No"));
        TfrmRicontatta w;
        w.FormShow();
        QCOMPARE(names(w.lines()), (QStringList{"10 Auto", "2 Ruote", "Alfa", "zeta"}));
    }

    // Comparing the whole message list also proves that filling an empty list is silent: the one
    // message comes from the Trova click.
    void noMarkedCustomer()
    {
        nxt::TestServices t;
        t.writeFile("Clienti.pro", customer("Rossi", "No"));
        TfrmRicontatta w;
        w.FormShow();
        QCOMPARE(w.lstRecords->count(), 0);
        w.txtTrova->setText("rossi");
        w.btnTrovaClick();
        QCOMPARE(t.messages.texts(), QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce."});
        QCOMPARE(t.messages.shown.first().kind, nx::MessageKind::Plain);
    }

    void missingArchiveIsCreated()
    {
        nxt::TestServices t;
        TfrmRicontatta w;
        w.FormShow();
        QCOMPARE(w.lstRecords->count(), 0);
        QVERIFY(QFileInfo(t.path("Clienti.pro")).isFile());
        QCOMPARE(t.readFile("Clienti.pro"), QByteArray());
    }

    // An empty list, said not to be the archive's.
    void unreadableArchiveGivesAnEmptyList()
    {
        nxt::TestServices t;
        // A directory under the archive's name makes the path exist while it cannot be opened as a
        // file, which forces the failure.
        QDir().mkpath(t.path("Clienti.pro"));
        TfrmRicontatta w;
        w.FormShow();
        QCOMPARE(w.lstRecords->count(), 0);
        QCOMPARE(t.messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t.messages.shown.at(0).kind, nx::MessageKind::Plain);
    }

    // The two Rossi cards give the same line, since the tax code is not part of it. Only the first
    // is marked and listed, yet the pick loads the third card: the line is looked up among
    // unmarked cards too, and the later match wins. The position 3 counts cards in the archive,
    // not rows of the list.
    void pickLoadsTheLaterCardWhateverItsMark()
    {
        nxt::TestServices t;
        const Fields same{{"residenceTown", "Roma"}, {"openIssues", "saldo"}};
        t.writeFile("Clienti.pro", customer("Rossi", "Sì", same + Fields{{"taxCode", "MARCATO"}})
                                       + customer("Bianchi", "Sì")
                                       + customer("Rossi", "No", same + Fields{{"taxCode", "NON MARCATO"}}));
        Editor e;
        // Ticked beforehand, so that finding it clear afterwards proves the pick wrote the mark.
        nx::componentOf<QCheckBox>(frmClienti, "chkRicontatta")->setChecked(true);
        TfrmRicontatta w(frmClienti);
        w.FormShow();
        QCOMPARE(names(w.lines()), (QStringList{"Bianchi", "Rossi"}));
        w.lstRecords->setCurrentRow(1);
        w.lstRecordsDblClick();
        QVERIFY(w.wasClosed());
        QCOMPARE(e.text("txtCliente"), QStringLiteral("Rossi"));
        QCOMPARE(e.text("txtCodFisc"), QStringLiteral("NON MARCATO"));
        QCOMPARE(e.text("lblPosizione"), QStringLiteral("3"));
        QVERIFY(!e.marked());
        QCOMPARE(w.lstRecords->count(), 0);
    }

    void pickWritesWhatTheCustomerSearchWrites()
    {
        // Both maps are flattened to their targets and compared in order by component and kind.
        // The sizes are compared first because the loop indexes both lists with one counter.
        const std::vector<nx::CopyTarget> own = nx::copyTargets(TfrmRicontatta().setup().maps);
        const std::vector<nx::CopyTarget> search = nx::copyTargets({TfrmTrovaClienti::editorMap()});
        QCOMPARE(own.size(), search.size());
        for (size_t i = 0; i < own.size(); ++i) {
            QCOMPARE(own[i].component, search[i].component);
            QCOMPARE(own[i].kind, search[i].kind);
        }
        Editor e;
        QCOMPARE(nx::copyMapProblems(TfrmRicontatta().setup().maps.front(), frmClienti), QStringList{});
    }

    // FormShow() leaves no row selected, so the double click closes the window, copies nothing and
    // shows no message.
    void pickWithoutSelectionCloses()
    {
        nxt::TestServices t;
        t.writeFile("Clienti.pro", customer("Rossi", "Sì"));
        Editor e;
        TfrmRicontatta w(frmClienti);
        w.FormShow();
        w.lstRecordsDblClick();
        QVERIFY(w.wasClosed());
        QCOMPARE(e.text("txtCliente"), QString());
        QCOMPARE(e.text("lblPosizione"), QString());
        QVERIFY(t.messages.shown.isEmpty());
    }

    void print()
    {
        nxt::TestServices t;
        t.writeFile("Clienti.pro", customer("Verdi", "Sì") + customer("Bianchi", "Sì") + customer("Neri", "No"));
        auto printer = std::make_unique<RefusingPrinter>();
        // The reference is taken before the pointer is moved away; from then on the services own
        // the printer, and p stays usable while they keep it.
        RefusingPrinter &p = *printer;
        nx::services().print = std::move(printer);
        TfrmRicontatta w;
        w.FormShow();
        w.btnStampaClick();
        QCOMPARE(p.titles, QStringList{"Riepilogo Clienti da ricontattare"});
        QCOMPARE(names(w.lines()), (QStringList{"Bianchi", "Verdi"}));
        // The refused print yields no report to inspect, so one is built here from the same title
        // and lines.
        const nx::Report r = nx::listReport("Riepilogo Clienti da ricontattare", w.lines());
        QCOMPARE(r.text("txtRiepilogo"), w.lines().join(u'\n'));
    }

    void editorOpensAndFreesIt()
    {
        nxt::TestServices t;
        t.writeFile("Clienti.pro", customer("Rossi", "Sì"));
        Editor e;
        // Starts at -1 so that a handler that did not run cannot pass for an empty list.
        int listed = -1;
        t.modal.onShow = [&](QDialog *d) {
            auto *w = qobject_cast<TfrmRicontatta *>(d);
            w->FormShow(); // what showing it does
            listed = w->lstRecords->count();
            return 0;
        };
        TfrmRicontatta::open(frmClienti);
        QCOMPARE(t.modal.shown, QStringList{"TfrmRicontatta"});
        QCOMPARE(listed, 1);
        // The window had the editor as its parent, so one that open() failed to free would still
        // be found here.
        QVERIFY(frmClienti->findChildren<TfrmRicontatta *>().isEmpty());
    }
};

NX_TEST_MAIN(TestRicontatta)

} // namespace tst_ricontatta

#include "tst_ricontatta.moc"
