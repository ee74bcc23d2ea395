/*
 * Sums the invoice totals of one year by month and shows them as bars or as a pie, on screen and
 * on paper. Accepting a year in the year panel runs openYear, which loads the chart library, scans
 * the archive named by lblFile, rounds the twelve sums into m_values and passes them to the chart
 * as a ChartSeries. The bar and pie buttons change m_pie and show the same values again, and the
 * printed copy is built from that series too. The chart must exist before a series is shown, so
 * the container with those buttons stays hidden until a year has been read to its end.
 */
#include "documents/invoices/Statistiche.h"

#include "common/widgets/CommandArt.h"
#include "common/widgets/CommandBar.h"
#include "common/storage/IniFile.h"
#include "common/services/Modules.h"
#include "common/text/Numbers.h"
#include "common/widgets/Picture.h"
#include "common/output/PrintCopies.h"
#include "common/storage/Record.h"
#include "common/storage/RecordArchive.h"
#include "common/output/Report.h"
#include "common/services/Services.h"
#include "common/services/ShellHooks.h"
#include "common/text/Text.h"
#include "common/windows/RecordEditor.h"
#include "common/windows/YearPanel.h"
#include "documents/family/DocumentHelp.h"
#include "documents/family/DocumentRecord.h"
#include "documents/invoices/TakingsChart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <numeric>

TfrmStatistiche *frmStatistiche = nullptr;

QWidget *statisticsWindow()
{
    return frmStatistiche;
}

namespace nx {

// The position is the month: index 0 is January, and the sums, the labels and the chart series are
// all indexed the same way. The names also end up in the object names of the month labels, so
// renaming a month renames its label.
const std::array<ChartMonth, 12> kChartMonths = {{
    {u"Gennaio", QColor::fromRgba(0xFFFF0000)},
    {u"Febbraio", QColor::fromRgba(0xFF0000FF)},
    {u"Marzo", QColor::fromRgba(0xFFFFE4C4)},
    {u"Aprile", QColor::fromRgba(0xFFFF00FF)},
    {u"Maggio", QColor::fromRgba(0xFFC0DCC0)},
    {u"Giugno", QColor::fromRgba(0xFFFFFF00)},
    {u"Luglio", QColor::fromRgba(0xFF00FF00)},
    {u"Agosto", QColor::fromRgba(0xFFC0C0C0)},
    {u"Settembre", QColor::fromRgba(0xFFF0FBFF)},
    {u"Ottobre", QColor::fromRgba(0xFF87CEEB)},
    {u"Novembre", QColor::fromRgba(0xFF800000)},
    {u"Dicembre", QColor::fromRgba(0xFF008000)},
}};

// Goes through the archive once, adding each matching total to its month. The date alone decides
// whether an invoice counts: monthInYear gives 0 for one to leave out, otherwise the month number,
// so a March invoice (3) is added to sums[2].
Takings takingsByMonth(const QString &archivePath, const QString &year)
{
    Takings t;
    const LayoutView layout = kDocumentLayout.view();
    const int date = layout.index("issueDate");
    const int total = layout.index("documentTotal");
    try {
        RecordArchive archive(archivePath, layout);
        archive.scan([&](int, const char *bytes) {
            const int month = monthInYear(storedText(bytes, layout, date), year);
            if (month == 0)
                return;
            // An unreadable total counts nothing; the other invoices still count.
            t.sums[size_t(month - 1)] += parseNumber(trim(fieldText(bytes, layout, total))).value_or(0);
        });
        // Closed inside the try, so an IoFailure raised at this point would mark the takings
        // incomplete as well.
        archive.close();
    } catch (const IoFailure &) {
        // The sums gathered before the failure are kept; the flag is what tells the caller they
        // are partial.
        t.complete = false;
    }
    return t;
}

} // namespace nx

namespace {

const QString kBarHint =
    QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali.");
const QString kPieHint =
    QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale.");

// Bold comes with this font, so the printed legend, whose month names are in regular weight,
// builds its own.
QFont verdana(int pointSize)
{
    QFont f(nx::reportFontFamily(QStringLiteral("Verdana")));
    f.setPointSize(pointSize);
    f.setBold(true);
    return f;
}

const QColor kTitleColour(0xE0, 0x1C, 0x84);
const QColor kFooterColour(0x3C, 0x9B, 0xE0);
const QString kFooter = QStringLiteral("Tutti gli importi sono arrotondati all'euro");
const QString kLegendCaption = QStringLiteral("Incassi:");

// The legend under the chart: its caption, then each month's colour and name
// in two rows of six. One drawing for the screen and the paper.
struct Legend
{
    // Every measure derives from the font height on the given device, so the same code gives
    // screen pixels or printer units. With a height of 20 the row is 30, the swatch 16, the gap 8
    // and the space between columns 24.
    explicit Legend(const QFont &font, const QPaintDevice *device)
        : item(font)
        , caption(font)
    {
        caption.setBold(true);
        const QFontMetricsF fm(item, device);
        row = fm.height() * 1.5;
        swatch = fm.height() * 0.8;
        gap = fm.height() * 0.4;
        columnGap = fm.height() * 1.2;
        captionWidth = QFontMetricsF(caption, device).horizontalAdvance(kLegendCaption);
        // Each column serves two months, i and i + 6, and takes the wider of the two: January and
        // July share column 0. The widths include the swatch and the gap before the name.
        for (size_t i = 0; i < 12; ++i)
            columns[i % 6] = std::max(columns[i % 6], swatch + gap
                                                          + fm.horizontalAdvance(QString::fromUtf16(
                                                              nx::kChartMonths[i].name)));
    }
    // Caption width plus six columns, each preceded by columnGap, and two rows high. draw()
    // advances by the same sums, so a change to one must be made in the other.
    QSizeF size() const
    {
        qreal w = captionWidth;
        for (qreal c : columns)
            w += columnGap + c;
        return {w, 2 * row};
    }
    // Centres the legend across the box but starts at its top edge; the height of the box is not
    // used. The painter's pen, brush and fonts are restored at the end.
    void draw(QPainter &p, const QRectF &box) const
    {
        const QSizeF need = size();
        qreal x = box.center().x() - need.width() / 2;
        const qreal top = box.top();
        p.save();
        p.setPen(Qt::black);
        p.setFont(caption);
        // The caption is centred over the height of both rows. The extra unit of width leaves room
        // for rounding, so the last character is not clipped.
        p.drawText(QRectF(x, top, captionWidth + 1, 2 * row), Qt::AlignLeft | Qt::AlignVCenter, kLegendCaption);
        x += captionWidth + columnGap;
        p.setFont(item);
        for (size_t i = 0; i < 12; ++i) {
            // Adds the widths and gaps of the columns to the left. September (i = 8) falls in
            // column 2 of the second row: its left edge is x + columns[0] + columns[1] + 2 *
            // columnGap, and its top is one row down.
            const qreal left = x + std::accumulate(columns.begin(), columns.begin() + i % 6, 0.0)
                               + qreal(i % 6) * columnGap;
            const qreal y = top + qreal(i / 6) * row;
            // Width 0 is a cosmetic pen: the outline stays one device pixel wide, on the printer
            // too.
            p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0));
            p.setBrush(nx::kChartMonths[i].colour);
            p.drawRect(QRectF(left, y + (row - swatch) / 2, swatch, swatch));
            p.setPen(Qt::black);
            // The column width less the swatch still includes the gap, so the text has one gap
            // more than the widest name needs.
            p.drawText(QRectF(left + swatch + gap, y, columns[i % 6] - swatch, row), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromUtf16(nx::kChartMonths[i].name));
        }
        p.restore();
    }

    QFont item;
    QFont caption;
    qreal row, swatch, gap, columnGap, captionWidth;
    // Must start at zero, because the constructor widens each entry with std::max.
    std::array<qreal, 6> columns{};
};

class LegendPanel final : public QWidget
{
public:
    explicit LegendPanel(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("panLegenda"));
    }
    // The four extra pixels of height make up for the two that paintEvent takes off at the top and
    // at the bottom. The legend is measured afresh here and at each painting, so it follows the
    // widget's current font.
    QSize sizeHint() const override { return Legend(font(), this).size().toSize() + QSize(4, 4); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        Legend(font(), this).draw(p, QRectF(rect()).adjusted(0, 2, 0, -2));
    }
};

const QString kChartTitle = QStringLiteral("Statistiche incassi annuali");

} // namespace

// Defined here because the header only forward-declares TakingsChart, and unique_ptr needs the
// complete type to delete it. m_chart is destroyed before the base class deletes the child
// widgets, so its parent widget still exists then.
TfrmStatistiche::~TfrmStatistiche() = default;

TfrmStatistiche::TfrmStatistiche(QWidget *owner)
    : nx::Window(owner)
    , printCopy([this](QPrinter &p) { drawCopy(p); })
{
    setObjectName(QStringLiteral("frmStatistiche"));
    setWindowTitle(QStringLiteral(" Noltrix - Statistiche fatture emesse"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);

    // The panel calls back into this window, and its accepted callback is what starts the reading.
    nx::YearPanelSetup year;
    year.extension = QStringLiteral(".fat");
    year.help = [this] { imgGuidaClick(); };
    year.exit = [this] { btnEsciClick(); };
    // A year entry, not a start page: the window keeps its caption, and the
    // panel stays when the reading fails.
    year.accepted = [this](const QString &y) { openYear(y); };
    panAvvio = new nx::YearPanel(this, std::move(year));
    // An alias of the panel's own label: openYear takes the archive path from its text.
    lblFile = panAvvio->lblFile;
    nx::setBold(panAvvio->lblApri, 12);

    for (size_t i = 0; i < 12; ++i) {
        const QByteArray name = "mem" + QString::fromUtf16(nx::kChartMonths[i].name).toLatin1();
        memMesi[i] = nx::makeStateLabel(this, name.constData());
    }

    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panInfo = new nx::InfoBar(panContainer, QStringLiteral("Grafico statistico delle vendite annuali."));
    lblTitolo = nx::makeLabel(panContainer, QString(), "lblTitolo");
    nx::setBold(lblTitolo, 14);
    QLabel *line1 = nx::makeLabel(panContainer,
                                  QStringLiteral("Il presente grafico statistico mostra gli incassi al lordo dell'IVA "
                                                 "relativi a ciascun mese dell'anno in base alle fatture emesse."));
    QLabel *line2 = nx::makeLabel(panContainer,
                                  QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di grafico "
                                                 "desiderato e per mandarlo in stampa."));

    panGrafico = new QWidget(panContainer);
    panGrafico->setObjectName(QStringLiteral("panGrafico"));
    // The selector by object name keeps the white background off the child widgets.
    panGrafico->setStyleSheet(QStringLiteral("#panGrafico { background: white; }"));
    panGrafico->setAttribute(Qt::WA_StyledBackground);
    // The chart itself comes with the first year opened.
    m_chartHolder = new QWidget(panGrafico);
    // The layout is made now, while still empty, because loadChart later adds the chart's view
    // through it.
    auto *holderLayout = new QVBoxLayout(m_chartHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    QLabel *footer = nx::makeLabel(panGrafico, kFooter, "lblPiede");
    footer->setFont(verdana(11));
    footer->setStyleSheet(QStringLiteral("color: %1;").arg(kFooterColour.name()));
    footer->setAlignment(Qt::AlignCenter);
    auto *chartColumn = new QVBoxLayout(panGrafico);
    // The stretch gives the chart all the spare height; the legend and footer keep to what they
    // need.
    chartColumn->addWidget(m_chartHolder, 1);
    chartColumn->addWidget(new LegendPanel(panGrafico));
    chartColumn->addWidget(footer);

    btnTorta = nx::makeButton(panContainer, "btnTorta", QStringLiteral("Visualizza grafico a torta"));
    btnBarre = nx::makeButton(panContainer, "btnBarre", QStringLiteral("Visualizza grafico a barre"));
    btnStampa = nx::makeButton(panContainer, "btnStampa", QStringLiteral("Stampa grafico"));
    btnEsci = nx::makeButton(panContainer, "btnEsci", QStringLiteral("Esci"));
    imgGuida = new nx::Picture(panContainer, "imgGuida", nx::art::cmdGuida, QSize(48, 48), QStringLiteral("Guida"));
    panInfo->attach(btnBarre, kBarHint);
    panInfo->attach(btnTorta, kPieHint);
    panInfo->attach(btnStampa, QStringLiteral("Stampa il grafico corrente."));
    panInfo->attach(btnEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
    panInfo->attach(imgGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    panInfo->attach(this, QString());

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(imgGuida);
    buttons->addStretch();
    for (QPushButton *b : {btnBarre, btnTorta, btnStampa, btnEsci})
        buttons->addWidget(b);
    auto *column = new QVBoxLayout(panContainer);
    column->addWidget(lblTitolo);
    column->addWidget(line1);
    column->addWidget(line2);
    column->addWidget(panGrafico, 1);
    column->addLayout(buttons);
    column->addWidget(panInfo);

    auto *root = new QVBoxLayout(this);
    root->addWidget(panAvvio);
    root->addWidget(panContainer);
    panContainer->hide();

    nx::onClick(btnBarre, this, &TfrmStatistiche::btnBarreClick);
    nx::onClick(btnTorta, this, &TfrmStatistiche::btnTortaClick);
    nx::onClick(btnStampa, this, &TfrmStatistiche::btnStampaClick);
    nx::onClick(btnEsci, this, &TfrmStatistiche::btnEsciClick);
    addWayOut(btnEsci);
    nx::onClick(imgGuida, this, &TfrmStatistiche::imgGuidaClick);
}

// The first showing finds no chart yet, hence the test. m_pie is left alone, so the last choice of
// bars or pie carries over to the next year opened.
void TfrmStatistiche::FormShow()
{
    if (m_chart)
        m_chart->clear();
    panContainer->hide();
    panAvvio->start();
}

// The window is hidden, not destroyed, so a chart already loaded serves the next showing.
void TfrmStatistiche::FormClose()
{
    nx::showMainMenu();
    hide();
}

void TfrmStatistiche::btnApriClick()
{
    panAvvio->btnApriClick();
}

// The chart is loaded first, so a missing library leaves the labels and the year panel untouched.
// The year picks the invoices by date, while the path comes from lblFile, which must already name
// that year's archive.
void TfrmStatistiche::openYear(const QString &year)
{
    if (!loadChart()) {
        nx::warning(this, QStringLiteral("Attenzione: non è stato possibile caricare la libreria dei grafici; "
                                         "le statistiche non possono essere visualizzate."));
        return;
    }
    lblTitolo->setText(QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno ") + year + u'.');
    for (QLabel *m : memMesi)
        m->setText(QStringLiteral("0"));
    const nx::Takings t = nx::takingsByMonth(nx::trim(lblFile->text()), year);
    for (size_t i = 0; i < 12; ++i)
        memMesi[i]->setText(nx::formatNumber(t.sums[i]));
    // A failed reading leaves the partial sums and the year panel, and is
    // said: the panel alone would pass for a year not opened.
    if (!t.complete) {
        nx::plain(this, nx::kArchiveFailure);
        return;
    }
    // Rounding comes after the summing: two invoices of 10.40 in a month make 20.80 and count 21,
    // not 10 + 10. m_values changes only here, after a complete reading.
    for (size_t i = 0; i < 12; ++i) {
        m_values[i] = Rounder(t.sums[i], 0);
        memMesi[i]->setText(nx::formatNumber(m_values[i]));
    }
    showSeries();
    panAvvio->hide();
    panContainer->show();
}

// Does its work once; later calls return at the first test. After a failure m_chart stays null, so
// the next call tries again.
bool TfrmStatistiche::loadChart()
{
    if (m_chart)
        return true;
    // The cast checks nothing: the exported function must match CreateTakingsChart exactly,
    // parameters and calling convention included.
    const auto create = reinterpret_cast<nx::CreateTakingsChart>(
        nx::moduleFunction(QStringLiteral("noltrix_chart"), "noltrix_createTakingsChart"));
    if (!create)
        return false;
    // m_chart owns the chart object, while ChartStats merely points at its view, which is a child
    // of m_chartHolder.
    m_chart.reset(create(m_chartHolder, kChartTitle, verdana(20), kTitleColour));
    ChartStats = m_chart->view();
    m_chartHolder->layout()->addWidget(ChartStats);
    // Tab reaches the chart where it stands, before the buttons under it.
    QWidget::setTabOrder(btnTorta->previousInFocusChain(), ChartStats);
    return true;
}

// Amounts are formatted from the same rounded values that set the size of bars and slices, so
// labels and shapes agree.
nx::ChartSeries TfrmStatistiche::series() const
{
    nx::ChartSeries s;
    s.values = m_values;
    for (size_t i = 0; i < 12; ++i) {
        s.amounts[i] = nx::formatNumber(m_values[i]);
        s.months[i] = QString::fromUtf16(nx::kChartMonths[i].name);
        s.colours[i] = nx::kChartMonths[i].colour;
    }
    s.pie = m_pie;
    s.year = nx::trim(panAvvio->txtAnno->text());
    return s;
}

// Needs m_chart: openYear has loaded it by now, and the two chart buttons are out of reach until
// then.
void TfrmStatistiche::showSeries()
{
    m_chart->show(series());
}

void TfrmStatistiche::btnBarreClick()
{
    m_pie = false;
    showSeries();
}

void TfrmStatistiche::btnTortaClick()
{
    m_pie = true;
    showSeries();
}

// Lays the page out from both ends: title at the top, footer at the bottom, legend above the
// footer, and the chart in what remains between. The page rectangle starts at (0, 0) since the
// painter's origin is the corner of the printable area.
void TfrmStatistiche::drawCopy(QPrinter &printer)
{
    QPainter p;
    if (!p.begin(&printer))
        throw nx::IoFailure("the chart could not be printed");
    // Title, legend and footer drawn as text, so the page carries them as
    // text; the chart itself from a chart of its own, sized for the page.
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // Device units in a millimetre, about 23.6 at 600 dpi, so the margins keep their size at any
    // resolution.
    const qreal mm = printer.resolution() / 25.4;
    const QFont titleFont = verdana(20);
    const QRectF title(page.left(), page.top(), page.width(), QFontMetricsF(titleFont, &printer).height());
    p.setFont(titleFont);
    p.setPen(kTitleColour);
    p.drawText(title, Qt::AlignHCenter | Qt::AlignTop, kChartTitle);

    const QFont footerFont = verdana(11);
    const qreal footerHeight = QFontMetricsF(footerFont, &printer).height();
    const QRectF footer(page.left(), page.bottom() - footerHeight, page.width(), footerHeight);
    p.setFont(footerFont);
    p.setPen(kFooterColour);
    p.drawText(footer, Qt::AlignHCenter | Qt::AlignTop, kFooter);

    QFont legendFont(nx::reportFontFamily(QStringLiteral("Verdana")));
    legendFont.setPointSize(10);
    const Legend legend(legendFont, &printer);
    const QRectF legendBox(page.left(), footer.top() - 4 * mm - legend.size().height(), page.width(),
                           legend.size().height());
    legend.draw(p, legendBox);

    // Leaves 4 mm under the title and 4 mm above the legend: with the title ending at 10 mm and
    // the legend starting at 170 mm, the chart runs from 14 to 166 mm, 152 mm high.
    const QRectF box(page.left(), title.bottom() + 4 * mm, page.width(), legendBox.top() - 4 * mm - title.bottom() - 4 * mm);
    if (!loadChart())
        throw nx::IoFailure("the chart library could not be loaded");
    m_chart->render(p, box, series());
    // Ending the painter can fail even when all the drawing went through, so the copy counts as
    // done only after this test.
    if (!p.end())
        throw nx::IoFailure("the chart could not be printed");
}

void TfrmStatistiche::btnStampaClick()
{
    // The lambda reads printCopy when it runs, not now, so a function assigned to that member
    // later is the one called.
    nx::printCopies(this, {QStringLiteral("Si vuole stampare il presente grafico statistico?"),
                           QStringLiteral("Statistiche incassi annuali"), QPageLayout::Landscape,
                           [this](QPrinter &printer) { printCopy(printer); }});
}

void TfrmStatistiche::btnEsciClick()
{
    closeWindow();
}

void TfrmStatistiche::imgGuidaClick()
{
    const nx::help::Topic topic = nx::help::statistiche();
    nx::showHelp(this, topic.title, topic.paragraphs);
}
