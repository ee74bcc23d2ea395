#pragma once
// The chart of the takings window. It is drawn with Qt Charts from a library
// of its own, loaded the first time a year is opened, so that launching the
// program does not load Qt Charts.

#include <QColor>
#include <QFont>
#include <QString>
#include <array>

class QPainter;
class QRectF;
class QWidget;

namespace nx {

// Twelve months, January first, each in its colour.
struct ChartSeries
{
    std::array<double, 12> values{};
    // The amounts as the program writes them: the pie's labels.
    std::array<QString, 12> amounts;
    std::array<QString, 12> months;
    std::array<QColor, 12> colours;
    bool pie = false;
    QString year;
};

class TakingsChart
{
public:
    virtual ~TakingsChart() = default;
    // The chart's view, a child of the parent given to the factory.
    virtual QWidget *view() = 0;
    // No series and no axes.
    virtual void clear() = 0;
    virtual void show(const ChartSeries &series) = 0;
    // The series drawn into `box` from a chart of its own, sized for the page.
    virtual void render(QPainter &painter, const QRectF &box, const ChartSeries &series) = 0;
};

// What the library exports as noltrix_createTakingsChart.
using CreateTakingsChart = TakingsChart *(*)(QWidget *parent, const QString &title, const QFont &titleFont,
                                             const QColor &titleColour);

} // namespace nx
