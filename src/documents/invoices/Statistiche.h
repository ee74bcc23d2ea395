#pragma once

#include "common/widgets/Window.h"
#include "documents/invoices/InvoiceWindows.h"

#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QPushButton;
namespace nx {
class InfoBar;
struct ChartSeries;
class TakingsChart;
class Picture;
class YearPanel;
} // namespace nx

namespace nx {

struct Takings
{
    // The sums of the month's document totals, as the month labels hold them.
    std::array<double, 12> sums{};
    // False when the archive could not be read to its end: the sums are partial.
    bool complete = true;
};
// The invoices of the archive issued in the year, summed month by month; an
// amount that cannot be read counts 0 and the reading goes on.
Takings takingsByMonth(const QString &archivePath, const QString &year);

struct ChartMonth
{
    const char16_t *name;
    QColor colour;
};
extern const std::array<ChartMonth, 12> kChartMonths;

} // namespace nx

// The takings of one year month by month, as bars or as a pie, from the
// invoice archive of that year.
class TfrmStatistiche : public nx::Window
{
    Q_OBJECT
public:
    explicit TfrmStatistiche(QWidget *owner = nullptr);
    ~TfrmStatistiche() override;

    // Each showing: the year panel with this year, the chart emptied.
    void FormShow() override;
    // Shows the main menu and hides the window.
    void FormClose() override;

    void btnApriClick();
    void btnBarreClick();
    void btnTortaClick();
    void btnStampaClick();
    void btnEsciClick();
    void imgGuidaClick();

    bool showsPie() const { return m_pie; }
    // The twelve values the chart shows, January first.
    std::array<double, 12> chartValues() const { return m_values; }

    nx::YearPanel *panAvvio;
    QLabel *lblFile;
    std::array<QLabel *, 12> memMesi; // memGennaio to memDicembre
    QWidget *panContainer;
    QLabel *lblTitolo;
    QWidget *panGrafico; // chart, legend and footer
    QWidget *ChartStats = nullptr; // the chart's view, once a year was opened
    QPushButton *btnTorta;
    QPushButton *btnBarre;
    QPushButton *btnStampa;
    QPushButton *btnEsci;
    nx::Picture *imgGuida;
    nx::InfoBar *panInfo;

    // Draws one copy of the chart on the printer: a landscape page with the
    // title, chart, legend and footer. Tests put a recording one.
    std::function<void(QPrinter &)> printCopy;

private:
    void openYear(const QString &year);
    // Loads the chart's library and makes the chart, the first time.
    bool loadChart();
    nx::ChartSeries series() const;
    void showSeries();
    void drawCopy(QPrinter &printer);

    QWidget *m_chartHolder;
    std::unique_ptr<nx::TakingsChart> m_chart;
    std::array<double, 12> m_values{};
    bool m_pie = false;
};
