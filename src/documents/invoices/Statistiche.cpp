#include "documents/invoices/Statistiche.h"

#include "common/CommandArt.h"
#include "common/CommandBar.h"
#include "common/IniFile.h"
#include "common/Numbers.h"
#include "common/Picture.h"
#include "common/PrintCopies.h"
#include "common/Record.h"
#include "common/RecordArchive.h"
#include "common/Report.h"
#include "common/ShellHooks.h"
#include "common/Text.h"
#include "common/YearPanel.h"
#include "documents/invoices/DocumentHelp.h"
#include "documents/invoices/DocumentRecord.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>

TfrmStatistiche *frmStatistiche = nullptr;

QWidget *statisticsWindow()
{
    return frmStatistiche;
}

namespace nx {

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

namespace {

bool isMonthNumber(const QString &m)
{
    return m.size() == 2 && m[0].isDigit() && m[1].isDigit() && m.toInt() >= 1 && m.toInt() <= 12
           && m[0].unicode() < 128 && m[1].unicode() < 128;
}

bool isShortPart(const QString &p)
{
    return !p.isEmpty() && p.size() <= 2 && std::all_of(p.begin(), p.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
}

} // namespace

int issueMonth(const QString &date, const QString &year)
{
    const QString d = trim(date);
    const QString padded = d + QString(10, u' ');
    QString month = trim(padded.mid(3, 2));
    if (padded[2] == u'/' && padded[5] == u'/' && isMonthNumber(month) && trim(padded.mid(6, 4)) == year)
        return month.toInt();
    // A one-digit day or month, as Save accepts it.
    const QStringList parts = d.split(u'/');
    if (parts.size() != 3 || !isShortPart(parts[0]) || !isShortPart(parts[1]) || parts[2] != year)
        return 0;
    month = parts[1].size() == 1 ? u'0' + parts[1] : parts[1];
    return isMonthNumber(month) ? month.toInt() : 0;
}

Takings takingsByMonth(const QString &archivePath, const QString &year)
{
    Takings t;
    const LayoutView layout = kDocumentLayout.view();
    const int date = layout.index("issueDate");
    const int total = layout.index("documentTotal");
    try {
        RecordArchive archive(archivePath, layout);
        archive.scan([&](int, const char *bytes) {
            const int month = issueMonth(fieldText(bytes, layout, date), year);
            if (month == 0)
                return;
            // An unreadable total counts nothing; the other invoices still count.
            t.sums[size_t(month - 1)] += parseNumber(trim(fieldText(bytes, layout, total))).value_or(0);
        });
        archive.close();
    } catch (const IoFailure &) {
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

QFont verdana(int pointSize)
{
    QFont f(nx::reportFontFamily(QStringLiteral("Verdana")));
    f.setPointSize(pointSize);
    f.setBold(true);
    return f;
}

// The legend under the chart: its caption, then each month's colour and name.
QWidget *legend(QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QStringLiteral("panLegenda"));
    auto *grid = new QGridLayout(w);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(4);
    QLabel *caption = nx::makeLabel(w, QStringLiteral("Incassi:"), "lblLegenda");
    nx::setBold(caption);
    grid->addWidget(caption, 0, 0, 2, 1);
    for (int i = 0; i < 12; ++i) {
        auto *item = new QWidget(w);
        auto *row = new QHBoxLayout(item);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(5);
        auto *swatch = new QLabel(item);
        swatch->setFixedSize(14, 14);
        swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #606060;")
                                  .arg(nx::kChartMonths[size_t(i)].colour.name()));
        row->addWidget(swatch);
        row->addWidget(new QLabel(QString::fromUtf16(nx::kChartMonths[size_t(i)].name), item));
        grid->addWidget(item, i / 6, 1 + i % 6);
    }
    return w;
}

} // namespace

TfrmStatistiche::TfrmStatistiche(QWidget *owner)
    : nx::Window(owner)
    , printCopy([this](QPrinter &p) { drawCopy(p); })
{
    setObjectName(QStringLiteral("frmStatistiche"));
    setWindowTitle(QStringLiteral(" Noltrix - Statistiche fatture emesse"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);

    nx::YearPanelSetup year;
    year.extension = QStringLiteral(".fat");
    year.help = [this] { imgGuidaClick(); };
    year.exit = [this] { btnEsciClick(); };
    // A year entry, not a start page: the window keeps its caption, and the
    // panel stays when the reading fails.
    year.accepted = [this](const QString &y) { openYear(y); };
    panAvvio = new nx::YearPanel(this, std::move(year));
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
    panGrafico->setStyleSheet(QStringLiteral("#panGrafico { background: white; }"));
    panGrafico->setAttribute(Qt::WA_StyledBackground);
    m_chart = new QChart;
    m_chart->setTitle(QStringLiteral("Statistiche incassi annuali"));
    m_chart->setTitleFont(verdana(20));
    m_chart->setTitleBrush(QColor(0xE0, 0x1C, 0x84));
    m_chart->legend()->hide();
    m_chart->setBackgroundVisible(false);
    ChartStats = new QChartView(m_chart, panGrafico);
    ChartStats->setObjectName(QStringLiteral("ChartStats"));
    ChartStats->setRenderHint(QPainter::Antialiasing);
    ChartStats->setMinimumSize(640, 360);
    QLabel *footer = nx::makeLabel(panGrafico, QStringLiteral("Tutti gli importi sono arrotondati all'euro"),
                                   "lblPiede");
    footer->setFont(verdana(11));
    footer->setStyleSheet(QStringLiteral("color: #3C9BE0;"));
    footer->setAlignment(Qt::AlignCenter);
    auto *chartColumn = new QVBoxLayout(panGrafico);
    chartColumn->addWidget(ChartStats, 1);
    chartColumn->addWidget(legend(panGrafico), 0, Qt::AlignHCenter);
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
    nx::onClick(imgGuida, this, &TfrmStatistiche::imgGuidaClick);
}

void TfrmStatistiche::FormShow()
{
    m_chart->removeAllSeries();
    for (QAbstractAxis *axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    panContainer->hide();
    panAvvio->start();
}

void TfrmStatistiche::FormClose()
{
    nx::showMainMenu();
    hide();
}

void TfrmStatistiche::btnApriClick()
{
    panAvvio->btnApriClick();
}

void TfrmStatistiche::openYear(const QString &year)
{
    lblTitolo->setText(QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno ") + year + u'.');
    for (QLabel *m : memMesi)
        m->setText(QStringLiteral("0"));
    const nx::Takings t = nx::takingsByMonth(nx::trim(lblFile->text()), year);
    for (size_t i = 0; i < 12; ++i)
        memMesi[i]->setText(nx::formatNumber(t.sums[i]));
    // A failed reading leaves the partial sums and the year panel.
    if (!t.complete)
        return;
    for (size_t i = 0; i < 12; ++i) {
        m_values[i] = Rounder(t.sums[i], 0);
        memMesi[i]->setText(nx::formatNumber(m_values[i]));
    }
    showSeries();
    panAvvio->hide();
    panContainer->show();
}

void TfrmStatistiche::showSeries()
{
    m_chart->removeAllSeries();
    for (QAbstractAxis *axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    if (m_pie) {
        auto *pie = new QPieSeries;
        pie->setObjectName(QStringLiteral("Series1"));
        for (size_t i = 0; i < 12; ++i) {
            QPieSlice *slice = pie->append(nx::formatNumber(m_values[i]), m_values[i]);
            slice->setColor(nx::kChartMonths[i].colour);
            slice->setBorderColor(QColor(0x60, 0x60, 0x60));
            slice->setLabelVisible(m_values[i] > 0);
        }
        m_chart->addSeries(pie);
        return;
    }
    // One set per month, so that each bar keeps its month's colour.
    auto *bars = new QBarSeries;
    bars->setObjectName(QStringLiteral("Series1"));
    double top = 0;
    for (size_t i = 0; i < 12; ++i) {
        auto *set = new QBarSet(QString::fromUtf16(nx::kChartMonths[i].name));
        set->append(m_values[i]);
        set->setColor(nx::kChartMonths[i].colour);
        set->setBorderColor(QColor(0x60, 0x60, 0x60));
        bars->append(set);
        top = std::max(top, m_values[i]);
    }
    bars->setLabelsVisible(true);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    bars->setLabelsFormat(QStringLiteral("@value"));
    m_chart->addSeries(bars);
    auto *x = new QBarCategoryAxis;
    x->append(nx::trim(panAvvio->txtAnno->text()));
    auto *y = new QValueAxis;
    y->setRange(0, top > 0 ? top * 1.12 : 1);
    y->setLabelFormat(QStringLiteral("%.0f"));
    m_chart->addAxis(x, Qt::AlignBottom);
    m_chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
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

void TfrmStatistiche::drawCopy(QPrinter &printer)
{
    QPainter p;
    if (!p.begin(&printer))
        throw nx::IoFailure("the chart could not be printed");
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // The chart as on screen, scaled whole onto the page.
    const QSize shown = panGrafico->size().expandedTo(QSize(1000, 600));
    if (panGrafico->size() != shown)
        panGrafico->resize(shown);
    const qreal k = std::min(page.width() / shown.width(), page.height() / shown.height());
    p.translate((page.width() - shown.width() * k) / 2, (page.height() - shown.height() * k) / 2);
    p.scale(k, k);
    panGrafico->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    if (!p.end())
        throw nx::IoFailure("the chart could not be printed");
}

void TfrmStatistiche::btnStampaClick()
{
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
