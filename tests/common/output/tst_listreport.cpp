/*
 * Checks a paged list report from two sides: the arithmetic that splits lines into pages, and the
 * PDF or printout that comes of it. The arithmetic runs through a data table; the other tests
 * build numbered lines, write them to a PDF and read back its text, word positions or page
 * information. Page capacities are asked of the code under test, so the cases follow a change of
 * layout. Tests that produce output first create a TestServices object, which supplies the output
 * path and the scripted print dialog.
 */
#include "common/output/ListReport.h"
#include "support/PdfText.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QFile>
#include <QPrinter>
#include <QTest>

namespace tst_listreport {

namespace {

QStringList someLines(int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("Riga%1   Rossi Mario          Via Roma 1").arg(i, 4, 10, QLatin1Char('0'));
    return lines;
}

// The day is a literal, so the printed footer must carry exactly this one whenever the tests run.
const QString kFooter = QStringLiteral("Stampa eseguita in data 12/12/2026");
const QString kTitle = QStringLiteral("Riepilogo Clienti");

// The file name is fixed, so a second call with the same services targets the same path.
QString pdfOf(nxt::TestServices &services, const QStringList &lines)
{
    const QString pdf = services.path(QStringLiteral("lista.pdf"));
    nx::listReport(kTitle, lines).exportPdf(pdf);
    return pdf;
}

} // namespace

using Pages = QList<nx::ListPage>;

class TestListReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pageLayout_data();
    void pageLayout();
    void fullFirstPageIsOnePage();
    void oneMoreLineMakesTwoPages();
    void linesStayAboveTheFooter();
    void emptyList();
    void longLineStaysOneLine();
    void printCancelledPrintsNothing();
    void printConfirmedPrintsTheList();
};

void TestListReport::pageLayout_data()
{
    // An expected page is a pair of first line index and line count. If f were 45 and p were 50,
    // the last row would lay out 96 lines as {0, 45}, {45, 50} and {95, 1}.
    const int f = nx::listLinesOnFirstPage();
    const int p = nx::listLinesPerPage();
    QTest::addColumn<int>("lines");
    QTest::addColumn<Pages>("pages");
    // An empty list still takes one page, because the title and footer are printed anyway.
    QTest::newRow("empty") << 0 << Pages{{0, 0}};
    QTest::newRow("one") << 1 << Pages{{0, 1}};
    QTest::newRow("first page full") << f << Pages{{0, f}};
    QTest::newRow("one over") << f + 1 << Pages{{0, f}, {f, 1}};
    QTest::newRow("second page full") << f + p << Pages{{0, f}, {f, p}};
    QTest::newRow("third page") << f + p + 1 << Pages{{0, f}, {f, p}, {f + p, 1}};
}

void TestListReport::pageLayout()
{
    QFETCH(int, lines);
    QFETCH(Pages, pages);
    QCOMPARE(nx::listPages(lines), pages);
    // The title band takes room on the first page only.
    QVERIFY(nx::listLinesOnFirstPage() < nx::listLinesPerPage());
    // The table is written in terms of the capacities and would hold for tiny ones too, so this
    // sets an absolute floor.
    QVERIFY(nx::listLinesOnFirstPage() > 40);
}

void TestListReport::fullFirstPageIsOnePage()
{
    nxt::TestServices services;
    const int n = nx::listLinesOnFirstPage();
    const QString pdf = pdfOf(services, someLines(n));
    QCOMPARE(nxt::pdfPageCount(pdf), 1);
    const QString text = nxt::pdfText(pdf);
    QVERIFY(text.contains(kTitle));
    QVERIFY(text.contains(kFooter));
    QVERIFY(text.contains(QStringLiteral("Riga0001")));
    // Finding the last line as well shows that a full page does not drop its end.
    QVERIFY(text.contains(QStringLiteral("Riga%1").arg(n, 4, 10, QLatin1Char('0'))));
}

void TestListReport::oneMoreLineMakesTwoPages()
{
    nxt::TestServices services;
    const int n = nx::listLinesOnFirstPage() + 1;
    const QString pdf = pdfOf(services, someLines(n));
    QCOMPARE(nxt::pdfPageCount(pdf), 2);
    // Pages are read one at a time, numbered from 1, to tell on which side of the break a text
    // landed.
    const QString first = nxt::pdfText(pdf, 1, 1);
    const QString second = nxt::pdfText(pdf, 2, 2);
    QVERIFY(first.contains(kTitle));
    QVERIFY(first.contains(kFooter));
    QVERIFY(!first.contains(QStringLiteral("Riga%1").arg(n, 4, 10, QLatin1Char('0'))));
    QVERIFY(!second.contains(kTitle));
    QVERIFY(second.contains(kFooter));
    QCOMPARE(second.count(QStringLiteral("Riga")), 1);
    QVERIFY(second.contains(QStringLiteral("Riga%1").arg(n, 4, 10, QLatin1Char('0'))));
}

void TestListReport::linesStayAboveTheFooter()
{
    nxt::TestServices services;
    const int n = nx::listLinesOnFirstPage() + nx::listLinesPerPage();
    const QString pdf = pdfOf(services, someLines(n));
    QCOMPARE(nxt::pdfPageCount(pdf), 2);
    for (int page = 1; page <= 2; ++page) {
        // Box coordinates grow downwards, so the lowest line is the one with the largest bottom. A
        // title bottom left at 0 means that the page has no title.
        qreal lowestLine = 0;
        qreal footerTop = 1e9;
        qreal titleBottom = 0;
        int count = 0;
        for (const nxt::PdfWord &w : nxt::pdfWords(pdf, page)) {
            if (w.text.startsWith(QStringLiteral("Riga"))) {
                lowestLine = std::max(lowestLine, w.box.bottom());
                ++count;
            } else if (w.text == QStringLiteral("Stampa")) {
                footerTop = w.box.top();
            } else if (w.text == QStringLiteral("Clienti")) {
                titleBottom = w.box.bottom();
            }
        }
        // Without this count, a page with no list lines would pass the next check with lowestLine
        // still 0.
        QCOMPARE(count, page == 1 ? nx::listLinesOnFirstPage() : nx::listLinesPerPage());
        QVERIFY2(lowestLine < footerTop, qPrintable(QStringLiteral("%1 %2").arg(lowestLine).arg(footerTop)));
        QCOMPARE(titleBottom > 0, page == 1);
    }
}

void TestListReport::emptyList()
{
    nxt::TestServices services;
    const QString pdf = pdfOf(services, {});
    QCOMPARE(nxt::pdfPageCount(pdf), 1);
    const QString text = nxt::pdfText(pdf);
    QVERIFY(text.contains(kTitle));
    QVERIFY(text.contains(kFooter));
    QStringList printed;
    for (const QString &line : text.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            printed << line.trimmed();
    }
    // Comparing the whole list, not just searching it, rules out stray text between title and
    // footer.
    QCOMPARE(printed, (QStringList{kTitle, kFooter}));
}

void TestListReport::longLineStaysOneLine()
{
    nxt::TestServices services;
    QStringList lines = someLines(3);
    // Replaces Riga0002 with 306 characters, far more than the width of the other lines.
    lines[1] = QStringLiteral("Lunga ") + QString(300, u'x');
    lines << QStringLiteral("con\r\ninvio");
    const QString pdf = pdfOf(services, lines);
    QCOMPARE(nxt::pdfPageCount(pdf), 1);
    QVERIFY(nxt::pdfText(pdf).contains(QRegularExpression(QStringLiteral("con\\s+invio"))));
    // Each list line keeps its own printed line.
    const QList<nxt::PdfWord> words = nxt::pdfWords(pdf, 1);
    // Zero stands for a word not found, which the first check below rejects.
    qreal riga1 = 0, lunga = 0, riga3 = 0;
    for (const nxt::PdfWord &w : words) {
        if (w.text == QStringLiteral("Riga0001"))
            riga1 = w.box.top();
        else if (w.text == QStringLiteral("Lunga"))
            lunga = w.box.top();
        else if (w.text == QStringLiteral("Riga0003"))
            riga3 = w.box.top();
    }
    QVERIFY(riga1 > 0 && lunga > riga1 && riga3 > lunga);
    // Equal steps from line to line: had the long text wrapped, Riga0003 would sit lower and the
    // second gap would be larger.
    QVERIFY(qAbs((lunga - riga1) - (riga3 - lunga)) < 0.5);
}

void TestListReport::printCancelledPrintsNothing()
{
    nxt::TestServices services;
    const QString out = services.path(QStringLiteral("stampa.pdf"));
    services.print.accept = false;
    // Points the printer at a known file, so that output can be looked for afterwards.
    services.print.onChoose = [&](QPrinter &printer) { printer.setOutputFileName(out); };
    nx::printList(nullptr, kTitle, someLines(5));
    QCOMPARE(services.print.calls, 1);
    QVERIFY(!QFile::exists(out));
    // Cancelling is a normal outcome and must not be reported to the user.
    QVERIFY(services.messages.shown.isEmpty());
}

void TestListReport::printConfirmedPrintsTheList()
{
    nxt::TestServices services;
    const QString out = services.path(QStringLiteral("stampa.pdf"));
    // Starts as the opposite of the expected value, so the test also fails if the hook never runs.
    QPageLayout::Orientation offered = QPageLayout::Portrait;
    services.print.onChoose = [&](QPrinter &printer) {
        offered = printer.pageLayout().orientation();
        printer.setOutputFileName(out);
    };
    nx::printList(nullptr, kTitle, someLines(5));
    QCOMPARE(offered, QPageLayout::Landscape);
    const QString text = nxt::pdfText(out);
    QVERIFY(text.contains(kTitle));
    QVERIFY(text.contains(QStringLiteral("Riga0005")));
    QVERIFY(text.contains(kFooter));
    // A4 in points with the long side first; the decimals are optional.
    QVERIFY(nxt::pdfInfo(out).contains(QRegularExpression(QStringLiteral("Page size:\\s+842(\\.\\d+)? x 595(\\.\\d+)? pts"))));
}

NX_TEST_MAIN(TestListReport)

} // namespace tst_listreport

#include "tst_listreport.moc"
