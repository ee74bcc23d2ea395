// The takings chart on Qt Charts, in a library of its own that the takings
// window loads the first time it opens a year.

#include "documents/invoices/TakingsChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>

namespace {

// The series of twelve months, each in its month's colour, as bars (one set
// per month, a bar series colours by set) or as a pie.
void addSeries(QChart *chart, const nx::ChartSeries &s)
{
    if (s.pie) {
        auto *series = new QPieSeries;
        series->setObjectName(QStringLiteral("Series1"));
        for (size_t i = 0; i < 12; ++i) {
            QPieSlice *slice = series->append(s.amounts[i], s.values[i]);
            slice->setColor(s.colours[i]);
            slice->setBorderColor(QColor(0x60, 0x60, 0x60));
            slice->setLabelVisible(s.values[i] > 0);
        }
        chart->addSeries(series);
        return;
    }
    auto *bars = new QBarSeries;
    bars->setObjectName(QStringLiteral("Series1"));
    double top = 0;
    for (size_t i = 0; i < 12; ++i) {
        auto *set = new QBarSet(s.months[i]);
        set->append(s.values[i]);
        set->setColor(s.colours[i]);
        set->setBorderColor(QColor(0x60, 0x60, 0x60));
        // The values sit above the bars, on the background: white would vanish.
        set->setLabelColor(Qt::black);
        bars->append(set);
        top = std::max(top, s.values[i]);
    }
    bars->setLabelsVisible(true);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    bars->setLabelsFormat(QStringLiteral("@value"));
    chart->addSeries(bars);
    auto *x = new QBarCategoryAxis;
    x->append(s.year);
    auto *y = new QValueAxis;
    y->setRange(0, top > 0 ? top * 1.12 : 1);
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
}

void clearChart(QChart *chart)
{
    chart->removeAllSeries();
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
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
        const QSizeF size(1000, 1000 * box.height() / box.width());
        chart->resize(size);
        addSeries(chart, series);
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
