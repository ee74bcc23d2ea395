/*
 * Checks the window that lists the vehicles marked as available, from the archive
 * Flotta_Automezzi.pro to the printed page. Tests write records made by vehicle(), let FormShow()
 * build the list, and then search, pick a line or print. Printing is followed at two levels:
 * nx::printAvailable() is called on a RecordingCanvas to measure the layout, and the window's
 * command is run with its canvasFor hook replaced, so that each run lands in a Drawing of its own.
 * The last test leaves the hook alone and reads back a real PDF.
 */
#include "common/windows/CopyMap.h"
#include "common/storage/Record.h"
#include "common/text/Text.h"
#include "fleet/Disponibili.h"
#include "fleet/Flotta.h"
#include "fleet/VehicleRecord.h"
#include "support/PdfText.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>
#include <list>

namespace tst_disponibili {

namespace {

// The same layout table serves to build the test records, so these tests name fields and never
// count offsets.
const nx::LayoutView kLayout = nx::kVehicleLayout.view();
// The date and time are fixed text, which works because the test services start with a set clock.
const QString kFooter = QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00");
const QString kTitle = QStringLiteral("Riepilogo veicoli disponibili");

using Fields = QList<QPair<const char *, QString>>;

// The extra fields are set last, so a make or mark repeated among them would win over the
// arguments.
QByteArray vehicle(const QString &make, const QString &mark, const Fields &more = {})
{
    nx::Record r(kLayout);
    r.setText("make", make);
    r.setText("availableFlag", mark);
    for (const auto &[field, value] : more)
        r.setText(field, value);
    return r.bytes();
}

// The first 28 columns of a line hold make and model padded with blanks. Cutting there and
// trimming gives back the name, so tests about the choice and order of vehicles don't depend on
// the other columns.
QStringList makes(const QStringList &lines)
{
    QStringList out;
    for (const QString &l : lines)
        out << nx::trim(l.left(28));
    return out;
}

// What one document drew.
struct Drawing
{
    struct Text
    {
        int page;
        QRect box;
        QString text;
        // A copy of the font in force when the text was drawn; a later setFont() does not change
        // it.
        nx::CanvasFont font;
    };
    int begun = 0;
    int ended = 0;
    int pages = 0;
    QList<Text> texts;
};

// A canvas that keeps what is drawn on it. Heights are ten units a point, so
// the title's line spacing T is 140.
class RecordingCanvas final : public nx::PrintCanvas
{
public:
    // The page height of 2240 is 16 T, so the limit at H - 3 T falls exactly on 13 T and the page
    // breaks can be worked out in whole lines. The Drawing is only referred to and must outlive
    // the canvas.
    explicit RecordingCanvas(Drawing &d, QSize page = {4000, 2240}) : m_d(d), m_page(page) {}

    // Pages count from 1 once the document has begun; a text drawn before that would be recorded
    // on page 0.
    void beginDoc() override
    {
        ++m_d.begun;
        m_d.pages = 1;
    }
    void newPage() override { ++m_d.pages; }
    void endDoc() override { ++m_d.ended; }
    QSize pageSize() const override { return m_page; }
    void setFont(const nx::CanvasFont &f) override { m_font = f; }
    // The height depends on the point size alone, so the 14-point title gives 140 whatever its
    // text.
    qreal textHeight(const QString &) const override { return m_font.pointSize * 10; }
    void drawText(const QRect &box, const QString &text) override { m_d.texts << Drawing::Text{m_d.pages, box, text, m_font}; }

private:
    Drawing &m_d;
    QSize m_page;
    nx::CanvasFont m_font;
};

QStringList numbered(int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("riga %1").arg(i);
    return lines;
}

// Puts an editor in the global frmFlotta for the length of a test and sets it back to null
// afterwards, so no later test meets a dangling pointer. A window made with this editor as its
// parent must be declared after it, so that it is destroyed first.
struct Editor
{
    Editor() { frmFlotta = new TfrmFlotta(); }
    ~Editor()
    {
        delete frmFlotta;
        frmFlotta = nullptr;
    }
    // Looks for a line edit first and a label second, so the same call reads a field or the
    // position. The name must belong to one of the two, as the label is used without a check.
    QString text(const char *name) const
    {
        if (auto *e = nx::componentOf<QLineEdit>(frmFlotta, QLatin1String(name)))
            return e->text();
        return nx::componentOf<QLabel>(frmFlotta, QLatin1String(name))->text();
    }
    bool available() const { return nx::componentOf<QCheckBox>(frmFlotta, "chkDisponibile")->isChecked(); }
};

} // namespace

class TestDisponibili : public QObject
{
    Q_OBJECT

    // The window's print runs, each on a canvas of its own.
    std::list<Drawing> runs;
    int resolution = 0;
    int copiesPerRun = 0;

    // To be called before printing. The hook notes the printer's settings at the moment a canvas
    // is asked for, so the two numbers are those of the latest run.
    void record(TfrmDisponibili &w)
    {
        w.canvasFor = [this](QPrinter &printer) -> std::unique_ptr<nx::PrintCanvas> {
            resolution = printer.resolution();
            copiesPerRun = printer.copyCount();
            runs.emplace_back();
            return std::make_unique<RecordingCanvas>(runs.back());
        };
    }

private Q_SLOTS:
    // The runs are members of the test object, which lives through all the tests, so they are
    // emptied before each one.
    void init()
    {
        runs.clear();
        resolution = copiesPerRun = 0;
    }

    void window()
    {
        TfrmDisponibili w;
        QCOMPARE(w.objectName(), QStringLiteral("frmDisponibili"));
        QCOMPARE(w.windowTitle(), QStringLiteral(" Riepilogo veicoli disponibili"));
        // These labels are not created in this window, and the pointers must be null rather than
        // undefined for code that tests them.
        QVERIFY(!w.lblTrovate);
        QVERIFY(!w.lblMemory);
        QVERIFY(!w.findChild<QWidget *>("panAvvio"));
    }

    void findFrameFollowsTheFocus()
    {
        nxt::TestServices t;
        t.writeFile("Flotta_Automezzi.pro", vehicle("Fiat", u"Sì"_qs));
        TfrmDisponibili w;
        w.show();
        // Without an active window focusWidget() would give null and the frame would have no focus
        // to follow.
        QApplication::setActiveWindow(&w);
        auto *frame = w.findChild<QFrame *>("effTrova");
        QVERIFY(frame);
        QCOMPARE(QApplication::focusWidget(), w.txtTrova);
        QVERIFY(frame->isVisible());
        // Enter moves to "Trova", and the frame goes.
        QTest::keyClick(w.txtTrova, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.btnTrova);
        QVERIFY(!frame->isVisible());
        w.hide();
    }

    // The mark must match in case and accent, so neither "sì" nor "Si" puts a vehicle on the list.
    void listsOnlyTheExactMark_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("listed");
        QTest::newRow("Sì") << u"Sì"_qs << true;
        QTest::newRow("sì") << u"sì"_qs << false;
        QTest::newRow("Si") << "Si" << false;
        QTest::newRow("No") << "No" << false;
        QTest::newRow("empty") << "" << false;
    }
    void listsOnlyTheExactMark()
    {
        QFETCH(QString, mark);
        QFETCH(bool, listed);
        nxt::TestServices t;
        // The second vehicle is there in every row: it proves that the archive was read, so a
        // missing first one was truly left out. It stands second in the file but first in the
        // list, which is in alphabetical order.
        t.writeFile("Flotta_Automezzi.pro", vehicle("Tizio", mark) + vehicle("Sempre", u"Sì"_qs));
        TfrmDisponibili w;
        // Called directly, so the list is built without putting the window on the screen.
        w.FormShow();
        QCOMPARE(makes(w.lines()), (listed ? QStringList{"Sempre", "Tizio"} : QStringList{"Sempre"}));
    }

    void lineLayout()
    {
        nxt::TestServices t;
        t.writeFile("Flotta_Automezzi.pro",
                    vehicle(" Volkswagen ", u"Sì"_qs,
                            {{"model", "Transporter Kombi lungo"},
                             {"plate", "AB123CD"},
                             {"seats", "9"},
                             {"notes", " con seggiolino "}})
                        + vehicle("Fiat", u"Sì"_qs) + vehicle("", u"Sì"_qs, {{"model", "Panda"}}));
        TfrmDisponibili w;
        w.FormShow();
        // Make and model are trimmed as one: no make leaves no blank in front.
        const QString empty = "  Targa: " + QString(12, u' ') + "  Posti: " + QString(10, u' ') + "  Note: ";
        // Name, plate and seats are padded to 28, 12 and 10 columns and the notes close the line
        // unpadded. "Volkswagen Transporter Kombi" is exactly 28 characters, so "lungo" is cut
        // off.
        QCOMPARE(w.lines(),
                 (QStringList{"Fiat" + QString(24, u' ') + empty, "Panda" + QString(23, u' ') + empty,
                              "Volkswagen Transporter Kombi  Targa: AB123CD       Posti: 9           Note: con seggiolino"}));
    }

    void emptyListRefusesFindAndPrint()
    {
        nxt::TestServices t;
        t.writeFile("Flotta_Automezzi.pro", vehicle("Fiat", "No"));
        TfrmDisponibili w;
        record(w);
        w.FormShow();
        QCOMPARE(w.lstRecords->count(), 0);
        // Clicked as a button, unlike the direct calls elsewhere, so the test shows which routine
        // the button is connected to.
        w.btnStampa->click(); // the button runs this window's own printout
        w.btnTrovaClick();
        QCOMPARE(t.messages.texts(),
                 (QStringList{"Operazione di stampa non applicabile: la lista non contiene nessuna voce.",
                              "Ricerca non applicabile: la lista non contiene nessuna voce."}));
        QCOMPARE(t.messages.shown.at(0).kind, nx::MessageKind::Plain);
        // The refusal comes before the question on copies, before the print dialog and before a
        // canvas is made.
        QVERIFY(t.prompt.prompts.isEmpty());
        QCOMPARE(t.print.calls, 0);
        QVERIFY(runs.empty());
    }

    // A picked line is matched against the whole archive and not just the vehicles listed. Cards 1
    // and 3 give the same line though only card 1 is marked, and the later one is loaded.
    void pickLoadsTheLaterCardWhateverItsMark()
    {
        nxt::TestServices t;
        const Fields same{{"model", "Panda"}, {"plate", "AA111AA"}, {"seats", "5"}};
        t.writeFile("Flotta_Automezzi.pro", vehicle("Fiat", u"Sì"_qs, same + Fields{{"colour", "PRIMO"}})
                                                + vehicle("Alfa", u"Sì"_qs)
                                                + vehicle("Fiat", "No", same + Fields{{"colour", "SECONDO"}}));
        Editor e;
        // Checked in advance, so that finding it unchecked at the end proves that the flag of card
        // 3 was loaded.
        nx::componentOf<QCheckBox>(frmFlotta, "chkDisponibile")->setChecked(true);
        TfrmDisponibili w(frmFlotta);
        w.FormShow();
        QCOMPARE(makes(w.lines()), (QStringList{"Alfa", "Fiat Panda"}));
        // Row 0 is Alfa, so row 1 is the Fiat Panda that two cards share.
        w.lstRecords->setCurrentRow(1);
        w.lstRecordsDblClick();
        QVERIFY(w.wasClosed());
        QCOMPARE(e.text("txtColore"), QStringLiteral("SECONDO"));
        QCOMPARE(e.text("lblPosizione"), QStringLiteral("3"));
        QVERIFY(!e.available());
    }

    void editorOpensAndFreesIt()
    {
        nxt::TestServices t;
        t.writeFile("Flotta_Automezzi.pro", vehicle("Fiat", u"Sì"_qs));
        Editor e;
        int listed = -1;
        QObject *owner = nullptr;
        // The modal call goes to this hook, which has to build the list itself. The owner is noted
        // as well, since the dialog is gone when the command returns.
        t.modal.onShow = [&](QDialog *d) {
            auto *w = qobject_cast<TfrmDisponibili *>(d);
            w->FormShow();
            listed = w->lstRecords->count();
            owner = w->parent();
            return 0;
        };
        frmFlotta->cmdDisponibiliClick();
        QCOMPARE(t.modal.shown, QStringList{"TfrmDisponibili"});
        QCOMPARE(listed, 1);
        QCOMPARE(owner, frmFlotta);
        // The editor owns the dialog, and without an explicit release each use of the command
        // would leave another child behind.
        QVERIFY(frmFlotta->findChildren<TfrmDisponibili *>().isEmpty());
    }

    // The printout on one canvas.

    void pageBreak_data()
    {
        // The test page holds 10 lines on the first page (3 T to 12 T, the
        // break at H - 3 T = 13 T) and 11 on each later one (2 T to 12 T).
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pages");
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("first page full") << 10 << 1;
        QTest::newRow("one more") << 11 << 2;
        QTest::newRow("second page full") << 21 << 2;
        QTest::newRow("third page") << 22 << 3;
    }
    void pageBreak()
    {
        QFETCH(int, lines);
        QFETCH(int, pages);
        Drawing c;
        RecordingCanvas canvas(c);
        nx::printAvailable(canvas, numbered(lines), kFooter);
        QCOMPARE(c.begun, 1);
        QCOMPARE(c.ended, 1);
        QCOMPARE(c.pages, pages);
        // Lines are spaced by the title's height although their own font is smaller.
        const int t = 140;
        // The title and the footer are the two extra texts, so line i stands at index i.
        QCOMPARE(c.texts.size(), lines + 2);
        // Title once, on the first page.
        QCOMPARE(c.texts.first().text, kTitle);
        QCOMPARE(c.texts.first().box.top(), t);
        QCOMPARE(c.texts.first().page, 1);
        for (int i = 1; i <= lines; ++i) {
            const Drawing::Text &line = c.texts.at(i);
            QCOMPARE(line.text, QStringLiteral("riga %1").arg(i));
            const int page = i <= 10 ? 1 : 2 + (i - 11) / 11;
            QCOMPARE(line.page, page);
            const int top = page == 1 ? (2 + i) * t : (2 + (i - 11) % 11) * t;
            QCOMPARE(line.box.top(), top);
        }
        // The footer follows the last line without a page check of its own.
        const Drawing::Text &foot = c.texts.last();
        QCOMPARE(foot.text, kFooter);
        QCOMPARE(foot.page, pages);
        // Without lines the footer is placed as if the last one were at 2 T, so it comes to 4 T =
        // 560. After ten lines it stands at 14 T, past the limit for lines but still on page 1.
        const int lastTop = lines ? c.texts.at(lines).box.top() : 2 * t;
        QCOMPARE(foot.box.top(), lastTop + 2 * t);
    }

    void fontsAndBoxes()
    {
        Drawing c;
        RecordingCanvas canvas(c, {4000, 2240});
        nx::printAvailable(canvas, numbered(2), kFooter);
        const QString mono = QStringLiteral("Courier New");
        QCOMPARE(c.texts.at(0).font, (nx::CanvasFont{mono, 14, true, true}));
        QCOMPARE(c.texts.at(1).font, (nx::CanvasFont{mono, 10, false, false}));
        // Index 3 is the footer, after the title and two lines.
        QCOMPARE(c.texts.at(3).font, (nx::CanvasFont{mono, 12, true, true}));
        for (const Drawing::Text &text : c.texts) {
            QCOMPARE(text.box.left(), 200);
            // QRect::right() and bottom() give the last unit inside the box, hence the 1 added to
            // get the true edge. Every box reaches down to the bottom margin, wherever it starts.
            QCOMPARE(text.box.right() + 1, 4000 - 200);
            QCOMPARE(text.box.bottom() + 1, 2240 - 200);
        }
    }

    // Tags, double blanks and blanks at the end must reach the canvas unchanged, or the columns
    // would shift.
    void textsDrawnAsTheyAre()
    {
        Drawing c;
        RecordingCanvas canvas(c);
        const QStringList lines{"Fiat  <b>Panda</b> & C.", "  Targa: " + QString(12, u' ')};
        nx::printAvailable(canvas, lines, kFooter);
        QCOMPARE(c.texts.at(1).text, lines.at(0));
        QCOMPARE(c.texts.at(2).text, lines.at(1));
    }

    // The "Stampa" command.

    void copiesAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("proposed"); // to the print dialog; 0: no dialog
        QTest::addColumn<bool>("refused");
        QTest::newRow("one") << "1" << 1 << false;
        QTest::newRow("three") << "3" << 3 << false;
        QTest::newRow("blank") << "   " << 1 << false;
        QTest::newRow("empty") << "" << 1 << false;
        QTest::newRow("letters") << "due" << 1 << false;
        QTest::newRow("blank before a digit") << " 2" << 1 << false;
        QTest::newRow("blank after a digit") << "2 " << 1 << false;
        QTest::newRow("minus") << "-2" << 1 << false;
        QTest::newRow("leading zeros") << "007" << 7 << false;
        QTest::newRow("most") << "999" << 999 << false;
        QTest::newRow("zero") << "0" << 0 << false;
        QTest::newRow("too many") << "1000" << 0 << true;
        QTest::newRow("too long for a number") << "99999999999999999999" << 0 << true;
    }
    void copiesAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(int, proposed);
        QFETCH(bool, refused);
        nxt::TestServices t;
        t.writeFile("Flotta_Automezzi.pro", vehicle("Fiat", u"Sì"_qs));
        t.prompt.answers = {answer};
        int dialogCopies = 0;
        t.print.onChoose = [&](QPrinter &p) { dialogCopies = p.copyCount(); };
        // The print dialog is turned down, so the test stops at the number proposed and no canvas
        // is made.
        t.print.accept = false;
        TfrmDisponibili w;
        record(w);
        w.FormShow();
        w.btnStampaClick();
        QCOMPARE(t.prompt.prompts, QStringList{"Copie:"});
        QCOMPARE(t.print.calls, proposed ? 1 : 0);
        // Stays at 0 if the dialog was never reached, which matches the rows that expect none.
        QCOMPARE(dialogCopies, proposed);
        QStringList expected{"Si vuole stampare il presente elenco?"};
        if (refused)
            expected << QStringLiteral("Attenzione: il numero di copie da stampare non può superare 999.");
        QCOMPARE(t.messages.texts(), expected);
        if (refused)
            QCOMPARE(t.messages.shown.at(1).kind, nx::MessageKind::Plain);
        QVERIFY(runs.empty());
    }

    // The number in the print dialog counts more than the one typed: 2 are proposed, 3 are chosen,
    // and 3 complete documents are drawn.
    void copiesAreSeparateRuns()
    {
        nxt::TestServices t;
        t.writeFile("Flotta_Automezzi.pro", vehicle("Fiat", u"Sì"_qs) + vehicle("Alfa", u"Sì"_qs));
        t.prompt.answers = {QStringLiteral("2")};
        // The operator raises the copies to three in the dialog.
        t.print.onChoose = [](QPrinter &p) { p.setCopyCount(3); };
        TfrmDisponibili w;
        record(w);
        w.FormShow();
        w.btnStampaClick();
        QCOMPARE(runs.size(), 3);
        for (const Drawing &run : runs) {
            QCOMPARE(run.begun, 1);
            QCOMPARE(run.ended, 1);
            QCOMPARE(run.texts.size(), 4);
            QCOMPARE(run.texts.first().text, kTitle);
            QCOMPARE(makes({run.texts.at(1).text, run.texts.at(2).text}), (QStringList{"Alfa", "Fiat"}));
            QCOMPARE(run.texts.last().text, kFooter);
        }
        QCOMPARE(resolution, 1200);
        // The printer must be set back to one copy before the runs start, or three runs of three
        // copies would make nine.
        QCOMPARE(copiesPerRun, 1);
        QVERIFY(t.messages.shown.size() == 1);
    }

    // Each row gives way at one step, and the steps after it must not happen; the window stays
    // open in every case.
    void stopsWhereTheOperatorSays_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("prompted");
        QTest::addColumn<bool>("printerChosen");
        QTest::newRow("no to the question") << false << true << true;
        QTest::newRow("prompt cancelled") << true << false << true;
        QTest::newRow("print dialog cancelled") << true << true << false;
    }
    void stopsWhereTheOperatorSays()
    {
        QFETCH(bool, confirmed);
        QFETCH(bool, prompted);
        QFETCH(bool, printerChosen);
        nxt::TestServices t;
        t.writeFile("Flotta_Automezzi.pro", vehicle("Fiat", u"Sì"_qs));
        t.messages.answers = {confirmed ? nx::Answer::Yes : nx::Answer::No};
        // With no answer queued the prompt counts as cancelled.
        if (prompted)
            t.prompt.answers = {QStringLiteral("1")};
        t.print.accept = printerChosen;
        TfrmDisponibili w;
        record(w);
        w.FormShow();
        w.btnStampaClick();
        QCOMPARE(t.prompt.prompts.size(), confirmed ? 1 : 0);
        QCOMPARE(t.print.calls, confirmed && prompted ? 1 : 0);
        QVERIFY(runs.empty());
        QVERIFY(!w.wasClosed());
    }

    // No recording canvas is installed here, so the window uses its own and the text passes
    // through a real QPrinter.
    void printsOnARealPrinter()
    {
        nxt::TestServices t;
        t.writeFile("Flotta_Automezzi.pro",
                    vehicle("Fiat", u"Sì"_qs, {{"model", "Panda"}, {"plate", "AB123CD"}, {"notes", "<b>pronta</b>"}}));
        const QString out = t.path("stampa.pdf");
        // The print dialog's step is used to turn the output into a PDF in the test folder.
        t.print.onChoose = [&](QPrinter &p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(out);
        };
        t.prompt.answers = {QStringLiteral("1")};
        TfrmDisponibili w;
        w.FormShow();
        w.btnStampaClick();
        QCOMPARE(nxt::pdfPageCount(out), 1);
        // Runs of blanks are reduced to one, which removes the padding of the columns. The empty
        // seats therefore leave "Posti: Note:" side by side, and the tags of the note must still
        // be there as text.
        const QString text = nxt::pdfText(out).simplified();
        QVERIFY2(text.contains(kTitle), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Fiat Panda Targa: AB123CD Posti: Note: <b>pronta</b>")), qPrintable(text));
        QVERIFY2(text.contains(kFooter), qPrintable(text));
        // The system may replace Courier New, so the name of any fixed-width font of these two
        // families is accepted.
        QVERIFY(nxt::pdfFonts(out).join(u' ').contains(QStringLiteral("Mono"), Qt::CaseInsensitive)
                || nxt::pdfFonts(out).join(u' ').contains(QStringLiteral("Courier"), Qt::CaseInsensitive));
    }
};

NX_TEST_MAIN(TestDisponibili)

} // namespace tst_disponibili

#include "tst_disponibili.moc"
