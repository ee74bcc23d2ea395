/*
 * Runs the invoice statistics window end to end: tests build raw records in memory, write them as
 * a year's archive, open that year through the year panel, and read the outcome from labels, chart
 * objects, screen pixels or a printed PDF. Fake services stand in for the message box, the copies
 * prompt and the printer dialog, so answers and hooks must be set before the button that uses them
 * is clicked. The window is a global that exists between init and cleanup. An archive has to be on
 * disk before the year is opened, and the switch to the pie or the print comes after that.
 */
#include "documents/family/DocumentRecord.h"
#include "documents/invoices/Statistiche.h"
#include "common/text/Numbers.h"
#include "common/windows/RecordEditor.h"
#include "common/windows/YearPanel.h"
#include "shell/Avvio.h"
#include "shell/StartupWindows.h"
#include "support/Fixtures.h"
#include "support/PdfText.h"
#include "support/ReadFault.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QTest>
#include <QValueAxis>

#include <algorithm>

namespace tst_statistiche {

namespace {

const nx::LayoutView kLayout = nx::kDocumentLayout.view();

// Dates and amounts are taken as raw bytes, so a test can pass an unpadded date, an empty one or
// an amount that is no number, and the record carries it as given.
QByteArray invoice(const QByteArray &date, const QByteArray &total, const QByteArray &paid = "No")
{
    // The buffer has the full record length from the start, because archives here are plain
    // concatenations: record n must begin at n times the record size. Fields that are not set stay
    // zero bytes.
    QByteArray r(kLayout.size, '\0');
    nxt::putField(r, kLayout, "issueDate", date);
    nxt::putField(r, kLayout, "documentTotal", total);
    nxt::putField(r, kLayout, "statusFlag", paid);
    return r;
}

// The question that comes first for all the copies rows, even when the answer that follows prints
// nothing.
const QString kConfirm = QStringLiteral("Si vuole stampare il presente grafico statistico?");

// One invoice a month for each month's takings in whole euros.
QByteArray monthlyInvoices(const QList<double> &values)
{
    // Index 0 is January. A value of 45 at index 1 becomes a record dated 15/02/2014 with "45,00";
    // a zero adds no record at all, and a negative value keeps its minus sign, as in "-980,00".
    QByteArray a;
    for (int m = 1; m <= values.size(); ++m)
        if (values[m - 1] != 0)
            a += invoice(QStringLiteral("15/%1/2014").arg(m, 2, 10, QLatin1Char('0')).toLatin1(),
                         QByteArray::number(values[m - 1], 'f', 0) + ",00");
    return a;
}

} // namespace

class TestStatistiche : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    void openYear(const QString &year)
    {
        // Showing comes before the year is typed, because a hidden window that is shown again
        // resets its year field and would overwrite the text.
        frmStatistiche->show();
        frmStatistiche->panAvvio->txtAnno->setText(year);
        frmStatistiche->btnApriClick();
    }
    // The year's chart printed, one copy, into a PDF: its path.
    QString printed(const QByteArray &archive)
    {
        // The archive is always written under 2014, so the invoices passed in need dates of that
        // year to count.
        t->writeFile("2014.fat", archive);
        openYear("2014");
        // The .pdf suffix makes QPrinter write PDF to this path. The name is set in the chooser
        // hook, which runs during the click below, so both the hook and the answer "1" must be in
        // place first.
        const QString out = t->path("grafico.pdf");
        t->prompt.answers = {QStringLiteral("1")};
        t->print.onChoose = [out](QPrinter &p) { p.setOutputFileName(out); };
        frmStatistiche->btnStampaClick();
        return out;
    }
    QStringList months() const
    {
        // The texts are read from the labels themselves, so comparisons cover the rounding and
        // formatting the user sees, January first.
        QStringList m;
        for (QLabel *l : frmStatistiche->memMesi)
            m << l->text();
        return m;
    }

private Q_SLOTS:
    void init()
    {
        // The services are created before the windows and released after them, so they exist for
        // the windows' whole life. New ones for each test keep answers, messages and files from
        // leaking into the next.
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
    }
    void cleanup()
    {
        nx::destroyStartupWindows();
        t.reset();
    }

    void takings()
    {
        // March proves that amounts are added before rounding: 10,40 and 10,20 rounded singly
        // would give 20, not 21. It also shows that the paid invoice counts like the unpaid one.
        // January adds 2,50 from a date without leading zeros to 1,00, and 3,50 rounds to 4. The
        // 2013 invoice and the one without a date are left out, and 99,50 rounds up to 100.
        t->writeFile("2014.fat", invoice("01/03/2014", "10,40") + invoice("15/03/2014", "10,20", "S\xEC")
                                     + invoice("02/04/2014", "0,49") + invoice("05/03/2013", "500,00")
                                     + invoice("", "7,00") + invoice("9/1/2014", "2,50") + invoice("10/01/2014", "abc")
                                     + invoice("11/01/2014", "1,00") + invoice("31/12/2014", "99,50"));
        openYear("2014");
        QVERIFY(frmStatistiche->panContainer->isVisible());
        QVERIFY(!frmStatistiche->panAvvio->isVisible());
        QCOMPARE(frmStatistiche->lblTitolo->text(),
                 QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno 2014."));
        // 10,40 + 10,20 = 20,60 gives 21; 0,49 gives 0; the unreadable amount counts nothing.
        QCOMPARE(months(), (QStringList{"4", "0", "21", "0", "0", "0", "0", "0", "0", "0", "0", "100"}));
        // The chart is fed the rounded sums, 21 and not 20,60, so bars and labels agree.
        const std::array<double, 12> v = frmStatistiche->chartValues();
        QCOMPARE(v[2], 21.0);
        QCOMPARE(v[11], 100.0);
        QCOMPARE(frmStatistiche->windowTitle(), QStringLiteral(" Noltrix - Statistiche fatture emesse"));
    }

    // The bars: each month in its own place on the axis under its name, in
    // its colour, with its value marked beyond its end (above it, 0
    // included; below a bar that runs under zero).
    void barsByMonth_data()
    {
        // The archive and the expected values are separate columns because they differ where
        // rounding acts: an invoice of 0,49 is expected as 0.
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("axisBottom");
        QTest::addColumn<double>("axisTop");
        QTest::addColumn<int>("width");
        QTest::newRow("takings") << invoice("01/03/2014", "1234,00") + invoice("10/05/2014", "300,00")
                                        + invoice("10/08/2014", "310,00") + invoice("02/04/2014", "0,49")
                                 << QList<double>{0, 0, 1234, 0, 300, 0, 0, 310, 0, 0, 0, 0} << 0.0 << 1500.0 << 1500;
        // Too narrow for the names across: they stand upright, whole.
        QTest::newRow("takings, narrow") << invoice("01/03/2014", "1234,00") + invoice("02/04/2014", "0,49")
                                         << QList<double>{0, 0, 1234, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0.0 << 1500.0
                                         << 800;
        // With nothing to show the axis still runs from 0 to 5, so it has a height and the step
        // computed from it is above zero.
        QTest::newRow("no takings") << QByteArray() << QList<double>(12, 0.0) << 0.0 << 5.0 << 1500;
        // Maximised on a screen 1024 px wide, and a little wider: across or
        // upright, the names whole.
        QTest::newRow("no takings, 1024") << QByteArray() << QList<double>(12, 0.0) << 0.0 << 5.0 << 1024;
        QTest::newRow("no takings, 1060") << QByteArray() << QList<double>(12, 0.0) << 0.0 << 5.0 << 1060;
        QTest::newRow("takings, 1024") << invoice("01/03/2014", "15234,00")
                                       << QList<double>{0, 0, 15234, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0.0 << 20000.0
                                       << 1024;
        // A single euro gets the same 0 to 5 axis as an empty year.
        QTest::newRow("one euro") << invoice("31/12/2014", "1,00") << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}
                                  << 0.0 << 5.0 << 1500;
        // A month whose invoices add up below zero: the axis takes it in.
        QTest::newRow("a negative month") << invoice("01/03/2014", "1234,00") + invoice("10/06/2014", "-300,00")
                                          << QList<double>{0, 0, 1234, 0, 0, -300, 0, 0, 0, 0, 0, 0} << -500.0
                                          << 1500.0 << 1500;
        // The axis spans -4 to 1, not -4 to 0: the eleven other months still carry a 0 marked
        // above the zero line.
        QTest::newRow("only a negative month") << invoice("10/06/2014", "-3,00")
                                               << QList<double>{0, 0, 0, 0, 0, -3, 0, 0, 0, 0, 0, 0} << -4.0 << 1.0
                                               << 1500;
        // The lambda is called on the spot to build twelve rising invoices, from 1000,00 in
        // January to 12000,00 in December, so all the bars stand side by side with different
        // heights.
        QTest::newRow("every month") << [] {
            QByteArray a;
            for (int m = 1; m <= 12; ++m)
                a += invoice(QStringLiteral("15/%1/2014").arg(m, 2, 10, QLatin1Char('0')).toLatin1(),
                             QByteArray::number(m * 1000) + ",00");
            return a;
        }() << QList<double>{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000}
                                     << 0.0 << 15000.0 << 1500;
    }
    void barsByMonth()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QList<double>, values);
        QFETCH(double, axisBottom);
        QFETCH(double, axisTop);
        QFETCH(int, width);
        t->writeFile("2014.fat", archive);
        // A maximised state would override the size asked for, so it is cleared before resizing.
        frmStatistiche->setWindowState(Qt::WindowNoState);
        frmStatistiche->resize(width, 950);
        openYear("2014");
        // Positions and pixels mean something only once the window is on screen and pending layout
        // work has run, hence the wait here and the event processing below.
        QVERIFY(QTest::qWaitForWindowExposed(frmStatistiche));
        auto *view = qobject_cast<QChartView *>(frmStatistiche->ChartStats);
        QVERIFY(view);
        QChart *chart = view->chart();
        QApplication::processEvents();
        // Confirms that the window took the width of the row; if a minimum size had widened it,
        // the narrow rows would test nothing.
        QCOMPARE(frmStatistiche->width(), width);

        QStringList names;
        for (const nx::ChartMonth &m : nx::kChartMonths)
            names << QString::fromUtf16(m.name);
        const QList<QAbstractAxis *> across = chart->axes(Qt::Horizontal);
        QCOMPARE(across.size(), 1);
        auto *months = qobject_cast<QBarCategoryAxis *>(across.front());
        QVERIFY(months);
        QCOMPARE(months->categories(), names);
        // Ticks at round values, the highest bar below the top, the lowest
        // above the bottom.
        const QList<QAbstractAxis *> up = chart->axes(Qt::Vertical);
        QCOMPARE(up.size(), 1);
        auto *amounts = qobject_cast<QValueAxis *>(up.front());
        QCOMPARE(amounts->min(), axisBottom);
        QCOMPARE(amounts->max(), axisTop);
        // The tick count includes both ends, so there is one interval fewer: 0 to 1500 with four
        // ticks gives 500. The smallest step allowed is 1, which keeps ticks on whole euros.
        const double step = (axisTop - axisBottom) / (amounts->tickCount() - 1);
        QVERIFY2(QList<double>({1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000}).contains(step),
                 qPrintable(QString::number(step)));

        // The texts drawn in the chart: axis names, ticks and value marks.
        QList<std::pair<QString, QRectF>> texts;
        // Two kinds of text item are collected. The scene rectangle is taken after rotation, so a
        // name standing upright is measured as it is drawn.
        for (QGraphicsItem *item : view->scene()->items()) {
            if (!item->isVisible())
                continue;
            if (auto *text = dynamic_cast<QGraphicsTextItem *>(item))
                texts.append({text->toPlainText(), item->sceneBoundingRect()});
            else if (auto *simple = dynamic_cast<QGraphicsSimpleTextItem *>(item))
                texts.append({simple->text(), item->sceneBoundingRect()});
        }
        // The viewport is grabbed, not the window, so that the positions from onView can be used
        // as pixel coordinates in the image at a device pixel ratio of 1.
        const QImage shot = view->viewport()->grab().toImage();
        QAbstractSeries *bars = chart->series().front();
        // Turns a month index and an amount into a viewport pixel, through chart and scene
        // coordinates. On a category axis the whole number i is the middle of place i, so this
        // hits the centre of the bar.
        const auto onView = [&](QPointF value) {
            return view->mapFromScene(chart->mapToScene(chart->mapToPosition(value, bars)));
        };
        // The distance between January and February is the width of one place, and it serves as
        // the measure for matching texts to months.
        const qreal place = onView({1, 0}).x() - onView({0, 0}).x();
        QVERIFY(place > 40);
        for (int i = 0; i < 12; ++i) {
            const QPoint base = onView({qreal(i), 0});
            // Its name under its place.
            int named = 0, marked = 0;
            for (const auto &[text, box] : texts) {
                const QRect r = view->mapFromScene(box).boundingRect();
                // A text belongs to a month if its centre is within a third of a place. With
                // places 60 pixels wide that is 20 pixels, while a neighbour's text is centred
                // about 60 away.
                if (qAbs(r.center().x() - base.x()) > place / 3)
                    continue;
                // View coordinates grow downwards, so a top at or past the zero line means the
                // name is below it.
                if (text == names[i] && r.top() >= base.y())
                    ++named;
                // Its value beyond the bar's end.
                const int end = onView({qreal(i), values[i]}).y();
                // For a month at 0 the bar's end is the zero line itself, so its mark must sit on
                // or above that line. A negative bar ends lower down and its mark starts at or
                // below the end.
                if (text == nx::formatNumber(values[i]) && (values[i] < 0 ? r.top() >= end : r.bottom() <= end))
                    ++marked;
            }
            // Exactly one match is required, so a name drawn twice fails just as a lost one does.
            QVERIFY2(named == 1, qPrintable(names[i]));
            QVERIFY2(marked == 1, qPrintable(names[i]));
            if (values[i] != 0) {
                // Half the value lies inside the bar in both directions: 1234 is probed at 617 and
                // -300 at -150. A zero month has no bar to probe.
                const QPoint middle = onView({qreal(i), values[i] / 2});
                QCOMPARE(shot.pixelColor(middle), nx::kChartMonths[size_t(i)].colour);
            }
        }
    }

    // The pie's slices and value marks: one for every month with takings,
    // none where there are none or less than none (no share of the takings),
    // and no two marks meeting, however thin the slices. A year without
    // takings draws nothing in the pie's place.
    void pieLabelsApart_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // The values add up to 10526, so 45 gets about 1.5 degrees and its neighbour 211 about
        // 7.2: two thin slices whose marks would naturally fall close together.
        QTest::newRow("45 beside 211") << QList<double>{211, 45, 1830, 2400, 0, 980, 0, 0, 1200, 760, 0, 3100} << 1366
                                       << 768;
        QTest::newRow("small beside large") << QList<double>{10000, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144} << 1366
                                            << 768;
        QTest::newRow("small ones between large")
            << QList<double>{5000, 1, 5000, 2, 5000, 3, 5000, 4, 5000, 5, 5000, 6} << 1366 << 768;
        // Each euro is about 0.0004 of a degree, so eleven slices start at practically the same
        // angle and their marks must be spread out by the layout.
        QTest::newRow("one large, eleven of one euro")
            << QList<double>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 999999} << 1366 << 768;
        // January and December meet where the ring closes and take almost half of it each, which
        // squeezes the six small slices together on the far side.
        QTest::newRow("large ones at both ends")
            << QList<double>{40000, 7, 9, 12, 0, 0, 0, 0, 15, 11, 8, 40000} << 1366 << 768;
        // Twelve slices of 30 degrees, all wide enough for the colour probe at the end of the
        // test.
        QTest::newRow("every month alike") << QList<double>(12, 1000.0) << 1366 << 768;
        QTest::newRow("one month") << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7} << 1366 << 768;
        QTest::newRow("small beside large, narrow")
            << QList<double>{10000, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144} << 800 << 700;
        QTest::newRow("no takings") << QList<double>(12, 0.0) << 1366 << 768;
        QTest::newRow("a negative month")
            << QList<double>{211, 45, 1830, 2400, 0, -980, 0, 0, 1200, 760, 0, 3100} << 1366 << 768;
        QTest::newRow("only a negative month") << QList<double>{0, 0, 0, 0, 0, -3, 0, 0, 0, 0, 0, 0} << 1366 << 768;
    }
    void pieLabelsApart()
    {
        QFETCH(QList<double>, values);
        QFETCH(int, width);
        QFETCH(int, height);
        t->writeFile("2014.fat", monthlyInvoices(values));
        frmStatistiche->setWindowState(Qt::WindowNoState);
        frmStatistiche->resize(width, height);
        openYear("2014");
        // The pie is chosen after the year is open; the chart is fetched from the view after this
        // click, so it is the pie that gets examined.
        frmStatistiche->btnTortaClick();
        QVERIFY(QTest::qWaitForWindowExposed(frmStatistiche));
        QApplication::processEvents();
        auto *view = qobject_cast<QChartView *>(frmStatistiche->ChartStats);
        QVERIFY(view);
        QChart *chart = view->chart();
        QCOMPARE(chart->series().size(), 1);
        auto *pie = qobject_cast<QPieSeries *>(chart->series().front());
        QVERIFY(pie);
        // Each slice in its month's colour; their own labels would stand
        // over one another.
        const auto sliceOf = [pie](int month) -> QPieSlice * {
            for (QPieSlice *slice : pie->slices())
                if (slice->color() == nx::kChartMonths[size_t(month)].colour)
                    return slice;
            return nullptr;
        };
        QList<int> sliced;
        for (int i = 0; i < 12; ++i)
            if (sliceOf(i))
                sliced << i;
        // Slices are found by colour, so equal counts prove that no slice has a colour outside the
        // month table and no two share one: two slices in March's colour would count 2 against 1.
        QCOMPARE(pie->slices().size(), sliced.size());
        for (const QPieSlice *slice : pie->slices())
            QVERIFY(!slice->isLabelVisible());

        // The marks as drawn: the month they belong to, their text, their place on the view.
        struct Mark
        {
            // Index from 0, as in the values and the month table.
            int month;
            QString text;
            // In viewport pixels, the same coordinates as the grabbed image.
            QRect box;
            QPainterPath leader;
        };
        QList<Mark> marks;
        QHash<int, QPainterPath> leaders;
        // Marks and their lines are told from the chart's other items by the month index stored
        // under data key 1. The scene lists items in stacking order, so a line may turn up before
        // or after its text; lines are kept by month and joined afterwards.
        for (QGraphicsItem *item : view->scene()->items()) {
            if (!item->isVisible() || !item->data(1).isValid())
                continue;
            if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item))
                marks.append({item->data(1).toInt(), text->text(),
                              view->mapFromScene(item->sceneBoundingRect()).boundingRect(), {}});
            else if (auto *line = dynamic_cast<QGraphicsPathItem *>(item))
                leaders.insert(item->data(1).toInt(), view->mapFromScene(line->mapToScene(line->path())));
        }
        // A mark without a line gets an empty path here and is caught later by the check on the
        // path's element count.
        for (Mark &m : marks)
            m.leader = leaders.value(m.month);
        // Sorting by month makes the list comparable with the expected one, which is built in
        // ascending order. A month marked twice would appear twice and fail.
        std::sort(marks.begin(), marks.end(), [](const Mark &a, const Mark &b) { return a.month < b.month; });
        QList<int> shown, expected;
        for (const Mark &m : marks)
            shown << m.month;
        for (int i = 0; i < 12; ++i)
            if (values[i] > 0)
                expected << i;
        QCOMPARE(shown, expected);
        // From here on each mark is known to have a slice, so looking one up by a mark's month
        // cannot give null.
        QCOMPARE(sliced, expected);

        const QImage shot = view->viewport()->grab().toImage();
        const QRect seen = view->viewport()->rect();
        if (expected.isEmpty()) {
            // Not a line, not a dot where the pie would stand.
            const QRect plot = view->mapFromScene(chart->mapToScene(chart->plotArea())).boundingRect() & seen;
            // The plot is clipped to the viewport; were nothing left, the scan below would find no
            // pixel and pass without having looked at anything.
            QVERIFY(!plot.isEmpty());
            // One corner gives the background colour, and a single pixel that differs from it
            // means something was drawn.
            const QColor ground = shot.pixelColor(plot.topLeft());
            QPoint drawn(-1, -1);
            for (int y = plot.top(); y <= plot.bottom() && drawn.x() < 0; ++y)
                for (int x = plot.left(); x <= plot.right() && drawn.x() < 0; ++x)
                    if (shot.pixelColor(x, y) != ground)
                        drawn = QPoint(x, y);
            QVERIFY2(drawn.x() < 0, qPrintable(QDebug::toString(drawn)));
        }
        // A slice's colour, but not a grey that the edge of a letter may take.
        const auto sliceColour = [](QColor c) {
            for (const nx::ChartMonth &m : nx::kChartMonths)
                if (c == m.colour && !(c.red() == c.green() && c.green() == c.blue()))
                    return true;
            return false;
        };
        // Nothing in the colour of a month without a slice.
        for (int i = 0; i < 12; ++i) {
            const QColor colour = nx::kChartMonths[size_t(i)].colour;
            // Months whose own colour is grey are skipped as well, since antialiased text could
            // produce the same pixels.
            if (expected.contains(i) || !sliceColour(colour))
                continue;
            // The whole viewport is searched, not just the pie, so a legend entry in the colour of
            // a month without takings would fail too.
            bool drawn = false;
            for (int y = 0; y < shot.height() && !drawn; ++y)
                for (int x = 0; x < shot.width() && !drawn; ++x)
                    drawn = shot.pixelColor(x, y) == colour;
            QVERIFY2(!drawn, qPrintable(QString::fromUtf16(nx::kChartMonths[size_t(i)].name)));
        }
        for (qsizetype a = 0; a < marks.size(); ++a) {
            const Mark &m = marks[a];
            const QString month = QString::fromUtf16(nx::kChartMonths[size_t(m.month)].name);
            QCOMPARE(m.text, nx::formatNumber(values[m.month]));
            QVERIFY2(seen.contains(m.box), qPrintable(month));
            // Starting at a + 1 compares each pair once. Boxes that stand directly side by side
            // without sharing a pixel do not intersect and pass.
            for (qsizetype b = a + 1; b < marks.size(); ++b)
                QVERIFY2(!m.box.intersects(marks[b].box),
                         qPrintable(month + QStringLiteral(" meets ")
                                    + QString::fromUtf16(nx::kChartMonths[size_t(marks[b].month)].name)));
            // Off the pie: nothing of a slice under the text.
            for (int y = m.box.top(); y <= m.box.bottom(); ++y)
                for (int x = m.box.left(); x <= m.box.right(); ++x)
                    QVERIFY2(!sliceColour(shot.pixelColor(x, y)), qPrintable(month));
            // Its line starts on its own slice (where the slice is wide
            // enough to be seen there) and ends beside the mark.
            QVERIFY2(m.leader.elementCount() >= 2, qPrintable(month));
            const QPointF start = m.leader.elementAt(0);
            const QPointF end = m.leader.elementAt(m.leader.elementCount() - 1);
            // The line has to arrive within 2 pixels of the text's middle height and, by the next
            // check, within 4 of its nearer side. Taking the smaller distance allows marks both
            // left and right of the pie.
            QVERIFY2(qAbs(end.y() - m.box.center().y()) <= 2, qPrintable(month));
            QVERIFY2(qMin(qAbs(end.x() - m.box.left()), qAbs(end.x() - m.box.right())) <= 4, qPrintable(month));
            const QPieSlice *slice = sliceOf(m.month);
            // Ten degrees is one thirty-sixth of the takings. With 10526 in all, June's 980 spans
            // about 33.5 degrees and is probed, while January's 211 with 7.2 is not.
            if (slice->angleSpan() >= 10) {
                const QPointF centre = view->mapFromScene(chart->mapToScene(chart->plotArea().center()));
                // The probe moves a tenth of the way towards the centre, off the blended pixels at
                // the rim and into the slice's solid colour.
                const QPointF inside = start + (centre - start) * 0.1;
                QCOMPARE(shot.pixelColor(inside.toPoint()), nx::kChartMonths[size_t(m.month)].colour);
            }
        }
    }

    void emptyYear()
    {
        // No archive is written for 2015, and that counts as a year without invoices: the chart
        // opens with zeros and no failure is reported.
        openYear("2015");
        QCOMPARE(months(), QStringList(12, "0"));
        QVERIFY(frmStatistiche->panContainer->isVisible());
    }

    void wrongYearAndUnreadableArchive()
    {
        // Three digits are refused before any chart is shown, and the year panel stays for another
        // try.
        openYear("201");
        QCOMPARE(t->messages.texts(), QStringList{nx::kYearWarning});
        QVERIFY(frmStatistiche->panAvvio->isVisible());
        // A folder where the archive should be: said, the year panel stays.
        t->messages.shown.clear();
        // A directory under the archive's name exists but cannot be read as a file. That must be
        // told apart from an absent archive, which opens as an empty year.
        QDir(t->folder.folder).mkdir("2014.fat");
        openYear("2014");
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QVERIFY(frmStatistiche->panAvvio->isVisible());
        QVERIFY(!frmStatistiche->panContainer->isVisible());
    }

    void readThatBreaksOff_data()
    {
        nxt::ReadFault::addKindRows();
    }
    // The year's invoices cannot be read to their end: the window says so
    // and stays on its year panel, with no chart of partial takings.
    void readThatBreaksOff()
    {
        QFETCH(int, kind);
        t->writeFile("2014.fat", invoice("15/03/2014", "100,00").repeated(40));
        {
            // The fault lies 10 bytes into the 21st of 40 records, after 20 whole ones. A reader
            // that kept what it had would show 2000 euros for March. The inner scope ends the
            // fault before the results are checked.
            const nxt::ReadFault fault(nxt::ReadFault::Kind(kind), qint64(20) * kLayout.size + 10);
            openYear("2014");
            // Shows that reading really reached the injected fault, so the message checked below
            // has that cause.
            QVERIFY(nxt::ReadFault::faults > 0);
        }
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Plain);
        QVERIFY(frmStatistiche->panAvvio->isVisible());
        QVERIFY(!frmStatistiche->panContainer->isVisible());
    }

    void showResetsAndViewStays()
    {
        openYear("2014");
        // The choice of pie or bars outlives closing and reopening the window, while the panel and
        // the typed year are reset.
        frmStatistiche->btnTortaClick();
        QVERIFY(frmStatistiche->showsPie());
        frmStatistiche->btnEsciClick();
        QVERIFY(!frmStatistiche->isVisible());
        QVERIFY(frmAvvio->isVisible());
        frmStatistiche->show();
        QVERIFY(frmStatistiche->panAvvio->isVisible());
        QVERIFY(!frmStatistiche->panContainer->isVisible());
        QCOMPARE(frmStatistiche->panAvvio->txtAnno->text(), QStringLiteral("2026"));
        // Opens the reset year, which has no archive here; the pie must still be the chosen view.
        frmStatistiche->btnApriClick();
        QVERIFY(frmStatistiche->showsPie());
        frmStatistiche->btnBarreClick();
        QVERIFY(!frmStatistiche->showsPie());
    }

    void copies_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("runs");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("three") << "3" << 3 << QStringList{kConfirm};
        // An answer that is no number, like an empty one, counts as one copy, whereas a plain 0 is
        // respected and prints nothing.
        QTest::newRow("a letter") << "a" << 1 << QStringList{kConfirm};
        QTest::newRow("empty") << "" << 1 << QStringList{kConfirm};
        QTest::newRow("none") << "0" << 0 << QStringList{kConfirm};
        // The limit is checked after the confirmation and the prompt, so the warning comes second
        // and no copy is drawn.
        QTest::newRow("too many") << "1000" << 0
                                  << QStringList{kConfirm, "Attenzione: il numero di copie da stampare non può superare 999."};
    }
    void copies()
    {
        QFETCH(QString, answer);
        QFETCH(int, runs);
        QFETCH(QStringList, messages);
        openYear("2014");
        int drawn = 0;
        // Replaces the drawing of a copy, so the test counts calls. The window repeats the drawing
        // itself, so the printer must be back at one copy per run: three runs at a count of three
        // would give nine.
        frmStatistiche->printCopy = [&](QPrinter &p) {
            QCOMPARE(p.copyCount(), 1);
            QCOMPARE(p.pageLayout().orientation(), QPageLayout::Landscape);
            ++drawn;
        };
        t->prompt.answers = {answer};
        // The printer dialog must open with the number already typed in the prompt. It is compared
        // only in rows that print, since the others have no number to carry over.
        int preset = -1;
        t->print.onChoose = [&](QPrinter &p) { preset = p.copyCount(); };
        frmStatistiche->btnStampaClick();
        QCOMPARE(drawn, runs);
        QCOMPARE(t->messages.texts(), messages);
        QCOMPARE(t->prompt.prompts.size(), 1);
        if (runs > 0)
            QCOMPARE(preset, runs);
    }

    void declinedOrCancelled()
    {
        openYear("2014");
        int drawn = 0;
        frmStatistiche->printCopy = [&](QPrinter &) { ++drawn; };
        // Printing passes three gates in turn: the question, the copies prompt and the printer
        // dialog. Each click here is stopped one gate further on, and the counters show that
        // nothing behind the closed gate ran.
        t->messages.answers = {nx::Answer::No};
        frmStatistiche->btnStampaClick();
        QVERIFY(t->prompt.prompts.isEmpty());
        t->prompt.answers = {std::nullopt};
        frmStatistiche->btnStampaClick();
        QCOMPARE(t->print.calls, 0);
        t->prompt.answers = {QStringLiteral("2")};
        // The dialog is reached this time, so its call count rises to 1, but refusing it must
        // leave the drawing untouched.
        t->print.accept = false;
        frmStatistiche->btnStampaClick();
        QCOMPARE(t->print.calls, 1);
        QCOMPARE(drawn, 0);
    }

    // Printed, a month whose takings are negative runs below zero too: the
    // axis reaches under it and the bar fills the page above its mark.
    void negativeMonthPrinted()
    {
        const QString out = printed(invoice("01/03/2014", "1234,00") + invoice("10/06/2014", "-300,00"));
        QCOMPARE(nxt::pdfPageCount(out), 1);
        const QList<nxt::PdfWord> words = nxt::pdfWords(out, 1);
        // Gives the box of the first word equal to the text, or a null rectangle when there is
        // none, which the callers test for.
        const auto find = [&](const QString &text) {
            const auto it = std::find_if(words.begin(), words.end(), [&](const nxt::PdfWord &w) { return w.text == text; });
            return it == words.end() ? QRectF() : it->box;
        };
        QVERIFY2(!find(QStringLiteral("-500")).isNull(), "no tick under zero");
        const QRectF mark = find(QStringLiteral("-300"));
        QVERIFY2(!mark.isNull(), "the month's value is not printed");
        // One dot a point: just above the mark lies the end of its bar.
        const QImage page = nxt::pdfPageImage(out, 72);
        QVERIFY(!page.isNull());
        const QColor june = nx::kChartMonths[5].colour;
        // At 72 dots an inch a pixel equals a PDF point, so word boxes index the image directly.
        // The mark stands under the end of a negative bar, so 5 points above its top is inside
        // June's bar. The channel differences may add up to 23, which leaves room for rendering to
        // shift the colour slightly.
        const QColor seen = page.pixelColor(QPoint(qRound(mark.center().x()), qRound(mark.top() - 5)));
        QVERIFY2(qAbs(seen.red() - june.red()) + qAbs(seen.green() - june.green()) + qAbs(seen.blue() - june.blue())
                     < 24,
                 qPrintable(seen.name()));
    }

    // The printed page: one landscape page whose title, legend and footer are text.
    void printedPage()
    {
        const QString out = printed(invoice("01/03/2014", "1234,00"));
        QCOMPARE(nxt::pdfPageCount(out), 1);
        // A4 in points, with the long side across.
        QVERIFY(nxt::pdfInfo(out).contains("842 x 595"));
        // Runs of spaces and line breaks become single spaces, so phrases can be found however the
        // extracted text was broken up.
        const QString text = nxt::pdfText(out).simplified();
        QStringList expected{"Statistiche incassi annuali", "Incassi:", "Tutti gli importi sono arrotondati all'euro"};
        for (const nx::ChartMonth &m : nx::kChartMonths)
            expected << QString::fromUtf16(m.name);
        for (const QString &e : expected)
            QVERIFY2(text.contains(e), qPrintable(e + " in " + text));
        // Each month is named twice: under its bar and in the legend.
        for (const nx::ChartMonth &m : nx::kChartMonths)
            QVERIFY2(text.count(QString::fromUtf16(m.name)) == 2, qPrintable(QString::fromUtf16(m.name)));
        // The month's value is printed as text as well, so it can be searched for like the titles.
        QVERIFY(text.contains("1234"));
        // The legend lies between the title and the footer.
        QVERIFY(text.indexOf("Statistiche") < text.indexOf("Incassi:"));
        QVERIFY(text.indexOf("Dicembre") < text.indexOf("Tutti gli importi"));
    }
};

NX_TEST_MAIN(TestStatistiche)

} // namespace tst_statistiche

#include "tst_statistiche.moc"
