// The takings chart on Qt Charts, in a library of its own that the takings
// window loads the first time it opens a year.

#include "documents/invoices/TakingsChart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QTextDocument>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// A value axis through 0 whose ticks fall on round values (1, 2 or 5 times a
// power of ten), taking in the lowest and the highest bar, with room beyond
// each for its mark: a month whose takings are negative runs below zero.
void roundTicks(QValueAxis *axis, double lowest, double highest)
{
    const double low = std::min(lowest, 0.0) * 1.1;
    const double high = std::max(highest, 0.0) * 1.1;
    const double want = std::max(high - low, 5.0);
    double step = std::pow(10.0, std::floor(std::log10(want / 5)));
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        if (want / (step * m) <= 6) {
            step *= m;
            break;
        }
    }
    const double from = std::floor(low / step) * step;
    const int intervals = std::max(int(std::ceil(want / step)), int(std::ceil((high - from) / step - 1e-9)));
    axis->setRange(from, from + step * intervals);
    axis->setTickCount(intervals + 1);
    axis->setLabelFormat(QStringLiteral("%.0f"));
}

const QString kMarkTag = QStringLiteral("Series1Mark");

// A value mark of the pie with the line that ties it to its slice.
struct PieLabel
{
    QGraphicsSimpleTextItem *text;
    QGraphicsPathItem *leader;
    QPieSlice *slice;
};

// Each value in a column beside the pie, on the side of its slice, as near to
// its slice's height as the labels above it allow: the labels of one side are
// stacked, so no two of them meet however thin the slices, and the columns
// stand clear of the pie and of each other.
void placePieLabels(QChart *chart, QPieSeries *series, const std::vector<PieLabel> &labels)
{
    constexpr qreal Arm = 12; // leader line out of the rim, before it bends
    constexpr qreal Gap = 18; // between the pie's side and the column, where the lines fan out
    constexpr qreal Spacing = 3;
    const QRectF plot = chart->plotArea();
    if (plot.isEmpty() || labels.empty())
        return;
    qreal widest = 0;
    for (const PieLabel &l : labels)
        widest = std::max(widest, l.text->boundingRect().width());
    // As Qt Charts sizes the pie, shrunk when the columns would not fit beside it.
    const QPointF centre(plot.left() + plot.width() * series->horizontalPosition(),
                         plot.top() + plot.height() * series->verticalPosition());
    const qreal room = std::min(plot.width(), plot.height()) / 2;
    const qreal radius = std::max(room * 0.2, std::min(room * 0.7, plot.width() / 2 - Arm - Gap - widest));
    series->setPieSize(radius / room);

    struct Place
    {
        const PieLabel *label;
        QPointF rim, bend;
        qreal top, height;
    };
    std::vector<Place> sides[2]; // right, left
    for (const PieLabel &l : labels) {
        const qreal angle = (l.slice->startAngle() + l.slice->angleSpan() / 2) * std::numbers::pi / 180;
        const QPointF way(std::sin(angle), -std::cos(angle)); // 0 at twelve o'clock, clockwise
        const qreal height = l.text->boundingRect().height();
        const QPointF bend = centre + way * (radius + Arm);
        sides[way.x() < 0 ? 1 : 0].push_back({&l, centre + way * radius, bend, bend.y() - height / 2, height});
    }
    for (int side = 0; side < 2; ++side) {
        std::vector<Place> &column = sides[side];
        std::stable_sort(column.begin(), column.end(), [](const Place &a, const Place &b) { return a.top < b.top; });
        // Up from the bottom edge where they would run past it, then down
        // from the top edge and from each other: the last pass decides, so
        // they never meet even when the column is too short for them all.
        qreal floor = plot.bottom();
        for (auto it = column.rbegin(); it != column.rend(); ++it) {
            it->top = std::min(it->top, floor - it->height);
            floor = it->top - Spacing;
        }
        qreal ceiling = plot.top();
        for (Place &p : column) {
            p.top = std::max(p.top, ceiling);
            ceiling = p.top + p.height + Spacing;
        }
        for (const Place &p : column) {
            const qreal width = p.label->text->boundingRect().width();
            const qreal x = side == 0 ? centre.x() + radius + Arm + Gap : centre.x() - radius - Arm - Gap - width;
            p.label->text->setPos(x, p.top);
            // Out of the rim, then sideways past the pie's side before it
            // turns to its label, so that no line crosses the pie.
            const qreal past = side == 0 ? centre.x() + radius + Arm : centre.x() - radius - Arm;
            QPainterPath path(p.rim);
            path.lineTo(p.bend);
            path.lineTo(past, p.bend.y());
            path.lineTo(side == 0 ? x - 2 : x + width + 2, p.top + p.height / 2);
            p.label->leader->setPath(path);
        }
    }
}

// The series of twelve months, each in its month's colour, as bars or as a pie.
void addSeries(QChart *chart, const nx::ChartSeries &s)
{
    if (s.pie) {
        auto *series = new QPieSeries;
        series->setObjectName(QStringLiteral("Series1"));
        std::vector<PieLabel> labels;
        for (size_t i = 0; i < 12; ++i) {
            // A slice is a share of the takings: a month with none, or
            // below zero, has none (an empty slice still draws its edge).
            if (s.values[i] <= 0)
                continue;
            QPieSlice *slice = series->append(s.amounts[i], s.values[i]);
            slice->setColor(s.colours[i]);
            slice->setBorderColor(QColor(0x60, 0x60, 0x60));
            // The slices' own labels collide when slices are thin: the
            // values are texts of their own, placed by placePieLabels.
            auto *text = new QGraphicsSimpleTextItem(s.amounts[i], chart);
            text->setData(0, kMarkTag);
            text->setData(1, int(i));
            text->setFont(slice->labelFont());
            text->setBrush(Qt::black);
            text->setZValue(10);
            auto *leader = new QGraphicsPathItem(chart);
            leader->setData(0, kMarkTag);
            leader->setData(1, int(i));
            leader->setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
            leader->setZValue(10);
            labels.push_back({text, leader, slice});
        }
        chart->addSeries(series);
        const auto place = [chart, series, labels] { placePieLabels(chart, series, labels); };
        QObject::connect(chart, &QChart::plotAreaChanged, series, place);
        place();
        return;
    }
    // A bar series colours by set, not by bar: each month is a set of its own
    // with zeros in the other months, stacked, so that every month stands in
    // its own place on the axis in its own colour.
    auto *bars = new QStackedBarSeries;
    bars->setObjectName(QStringLiteral("Series1"));
    QStringList months;
    double top = 0;
    double bottom = 0;
    for (size_t i = 0; i < 12; ++i) {
        months << s.months[i];
        auto *set = new QBarSet(months.back());
        for (size_t j = 0; j < 12; ++j)
            set->append(j == i ? s.values[i] : 0.0);
        set->setColor(s.colours[i]);
        set->setBorderColor(QColor(0x60, 0x60, 0x60));
        bars->append(set);
        top = std::max(top, s.values[i]);
        bottom = std::min(bottom, s.values[i]);
    }
    chart->addSeries(bars);
    auto *x = new QBarCategoryAxis;
    x->append(months);
    x->setTitleText(s.year);
    auto *y = new QValueAxis;
    roundTicks(y, bottom, top);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);

    // The value marks are texts of their own: a bar series marks no bar of
    // height 0, and here it would mark the zeros of every set.
    std::vector<QGraphicsSimpleTextItem *> marks;
    for (const QString &amount : s.amounts) {
        auto *mark = new QGraphicsSimpleTextItem(amount, chart);
        mark->setData(0, kMarkTag);
        mark->setFont(y->labelsFont());
        mark->setBrush(Qt::black);
        mark->setZValue(10);
        marks.push_back(mark);
    }
    // Measured as Qt Charts measures a label: a text item with a margin of
    // half a pixel.
    qreal widest = 0;
    QGraphicsTextItem measure;
    measure.document()->setDocumentMargin(0.5);
    measure.setFont(x->labelsFont());
    for (const QString &m : months) {
        measure.setPlainText(m);
        widest = std::max(widest, measure.boundingRect().width());
    }
    // Whenever the plot area moves: each mark beyond its bar's end, above a
    // bar that rises and below one that runs under zero, and the month names
    // turned upright when they would not fit across their places.
    const auto place = [chart, bars, x, marks, values = s.values, widest] {
        for (size_t i = 0; i < marks.size(); ++i) {
            const QPointF end = chart->mapToPosition(QPointF(qreal(i), values[i]), bars);
            const QRectF r = marks[i]->boundingRect();
            marks[i]->setPos(end.x() - r.width() / 2, values[i] < 0 ? end.y() + 2 : end.y() - r.height() - 2);
        }
        // Qt Charts gives a name across the plot's width over one place
        // more than there are names, less 4 px each side, and cuts it short
        // beyond: upright it has the axis' height.
        const int angle = chart->plotArea().width() / 13 - 8 < widest + 1 ? -90 : 0;
        if (x->labelsAngle() != angle)
            x->setLabelsAngle(angle);
    };
    QObject::connect(chart, &QChart::plotAreaChanged, bars, place);
    place();
}

// Empties the chart: series, axes and value marks.
void clearChart(QChart *chart)
{
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    for (QGraphicsItem *item : chart->childItems())
        if (item->data(0) == kMarkTag)
            delete item;
}

class QtTakingsChart final : public nx::TakingsChart
{
public:
    QtTakingsChart(QWidget *parent, const QString &title, const QFont &titleFont, const QColor &titleColour)
        : m_chart(new QChart)
    {
        m_chart->setTitle(title);
        m_chart->setTitleFont(titleFont);
        m_chart->setTitleBrush(titleColour);
        m_chart->legend()->hide();
        m_chart->setBackgroundVisible(false);
        // The view owns the chart, and its parent the view.
        m_view = new QChartView(m_chart, parent);
        m_view->setObjectName(QStringLiteral("ChartStats"));
        m_view->setRenderHint(QPainter::Antialiasing);
        m_view->setMinimumSize(640, 360);
    }

    QWidget *view() override { return m_view; }
    void clear() override { clearChart(m_chart); }

    void show(const nx::ChartSeries &series) override
    {
        clearChart(m_chart);
        addSeries(m_chart, series);
    }

    void render(QPainter &painter, const QRectF &box, const nx::ChartSeries &series) override
    {
        QGraphicsScene scene;
        auto *chart = new QChart;
        scene.addItem(chart);
        chart->legend()->hide();
        chart->setBackgroundVisible(false);
        // Wide enough for the month names at the axis' own font size.
        const QSizeF size(1200, 1200 * box.height() / box.width());
        chart->resize(size);
        addSeries(chart, series);
        // A chart lays out its axes and bars when its layout runs, which on
        // screen the event loop does; the page is drawn now.
        chart->layout()->activate();
        scene.render(&painter, box, QRectF(QPointF(0, 0), size));
    }

private:
    QChart *m_chart;
    QChartView *m_view;
};

} // namespace

extern "C" Q_DECL_EXPORT nx::TakingsChart *noltrix_createTakingsChart(QWidget *parent, const QString &title,
                                                                     const QFont &titleFont,
                                                                     const QColor &titleColour)
{
    return new QtTakingsChart(parent, title, titleFont, titleColour);
}
