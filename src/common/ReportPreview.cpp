/*
 * Shows a report on screen one page at a time, with zoom, paging, full screen and printing.
 * Buttons change the page or the zoom through showPage and setZoom, which limit the value and call
 * refresh. refresh renders the current page to an image and brings the labels and buttons into
 * line with m_page and m_zoom, so both fields need it after a change.
 */
#include "common/ReportPreview.h"

#include "common/Services.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace nx {

QImage renderPageImage(const Report &report, int page, qreal dpi)
{
    const QSizeF mm = report.pageLayout().fullRect(QPageLayout::Millimeter).size();
    // Millimetres to pixels at 25.4 mm per inch: an A4 page of 210 x 297 mm at 96 dpi becomes 794
    // x 1123.
    const QSize px(qRound(mm.width() * dpi / 25.4), qRound(mm.height() * dpi / 25.4));
    QImage image(px, QImage::Format_RGB32);
    // The image carries its resolution in dots per metre, 3780 for 96 dpi. Qt sizes fonts given in
    // points from it, so without it text would not scale with the page.
    const int dpm = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    QPainter p(&image);
    const QRectF area = report.pageLayout().paintRect(QPageLayout::Millimeter);
    // The image covers the whole sheet, while the page is drawn from the corner of the printable
    // area; the shift leaves the margins white.
    p.translate(area.left() * dpi / 25.4, area.top() * dpi / 25.4);
    report.renderPage(p, page);
    // The painter has to let go of the image before it is returned.
    p.end();
    return image;
}

} // namespace nx

namespace {
// Zoom 1 corresponds to this resolution, shown as "100 %".
constexpr qreal kScreenDpi = 96;
constexpr qreal kZoomStep = 1.25;
} // namespace

TfrmAnteprima::TfrmAnteprima(QWidget *owner, const nx::Report &report)
    : nx::Window(owner)
    , m_report(report)
{
    setObjectName(QStringLiteral("frmAnteprima"));
    setWindowTitle(QStringLiteral("Anteprima di stampa - ") + report.name());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    btnStampa = nx::makeButton(this, "btnStampa", QStringLiteral("Stampa..."));
    btnZoomMeno = nx::makeButton(this, "btnZoomMeno", QStringLiteral("Riduci"));
    lblZoom = nx::makeLabel(this, QString(), "lblZoom");
    lblZoom->setAlignment(Qt::AlignCenter);
    // Room for the widest usual text, so the buttons beside the label stay put when the figure
    // changes.
    lblZoom->setMinimumWidth(lblZoom->fontMetrics().horizontalAdvance(QStringLiteral("000 %")) + 12);
    btnZoomPiu = nx::makeButton(this, "btnZoomPiu", QStringLiteral("Ingrandisci"));
    btnAdatta = nx::makeButton(this, "btnAdatta", QStringLiteral("Pagina intera"));
    btnPrima = nx::makeButton(this, "btnPrima", QStringLiteral("Prima"));
    btnPrecedente = nx::makeButton(this, "btnPrecedente", QStringLiteral("Precedente"));
    lblPagina = nx::makeLabel(this, QString(), "lblPagina");
    lblPagina->setAlignment(Qt::AlignCenter);
    lblPagina->setMinimumWidth(
        lblPagina->fontMetrics().horizontalAdvance(QStringLiteral("Pagina 000 di 000")) + 12);
    btnSuccessiva = nx::makeButton(this, "btnSuccessiva", QStringLiteral("Successiva"));
    btnUltima = nx::makeButton(this, "btnUltima", QStringLiteral("Ultima"));
    btnSchermoIntero = nx::makeButton(this, "btnSchermoIntero", QStringLiteral("Schermo intero"));
    btnChiudi = nx::makeButton(this, "btnChiudi", QStringLiteral("Chiudi"));

    scrPagina = nx::make<QScrollArea>(this, "scrPagina");
    scrPagina->setAlignment(Qt::AlignCenter);
    scrPagina->setBackgroundRole(QPalette::Dark);
    imgPagina = nx::make<QLabel>(scrPagina, "imgPagina");
    imgPagina->setFrameShape(QFrame::Box);
    imgPagina->setLineWidth(1);
    // The scroll area takes ownership of the label and, not being set to resize it, leaves its
    // size to adjustSize in refresh.
    scrPagina->setWidget(imgPagina);

    auto *bar = new QHBoxLayout;
    bar->addWidget(btnStampa);
    bar->addSpacing(16);
    bar->addWidget(btnZoomMeno);
    bar->addWidget(lblZoom);
    bar->addWidget(btnZoomPiu);
    bar->addWidget(btnAdatta);
    bar->addSpacing(16);
    bar->addWidget(btnPrima);
    bar->addWidget(btnPrecedente);
    bar->addWidget(lblPagina);
    bar->addWidget(btnSuccessiva);
    bar->addWidget(btnUltima);
    bar->addStretch(1);
    bar->addWidget(btnSchermoIntero);
    bar->addWidget(btnChiudi);

    auto *column = new QVBoxLayout(this);
    column->addLayout(bar);
    column->addWidget(scrPagina, 1);

    nx::onClick(btnStampa, this, &TfrmAnteprima::btnStampaClick);
    nx::onClick(btnZoomPiu, this, &TfrmAnteprima::btnZoomPiuClick);
    nx::onClick(btnZoomMeno, this, &TfrmAnteprima::btnZoomMenoClick);
    nx::onClick(btnAdatta, this, &TfrmAnteprima::btnAdattaClick);
    nx::onClick(btnPrima, this, &TfrmAnteprima::btnPrimaClick);
    nx::onClick(btnPrecedente, this, &TfrmAnteprima::btnPrecedenteClick);
    nx::onClick(btnSuccessiva, this, &TfrmAnteprima::btnSuccessivaClick);
    nx::onClick(btnUltima, this, &TfrmAnteprima::btnUltimaClick);
    nx::onClick(btnSchermoIntero, this, &TfrmAnteprima::btnSchermoInteroClick);
    nx::onClick(btnChiudi, this, &TfrmAnteprima::btnChiudiClick);

    resize(1000, 900);
    // Last, because it writes to labels and buttons that must already exist.
    refresh();
}

void TfrmAnteprima::btnStampaClick()
{
    nx::guarded(this, [this] { m_report.print(this); });
}

void TfrmAnteprima::btnZoomPiuClick()
{
    setZoom(m_zoom * kZoomStep);
}

void TfrmAnteprima::btnZoomMenoClick()
{
    // The same step as zooming in, so one click undoes the other unless a limit cut the value.
    setZoom(m_zoom / kZoomStep);
}

void TfrmAnteprima::btnAdattaClick()
{
    // The whole page inside the visible part of the scroll area.
    const QSizeF mm = m_report.pageLayout().fullRect(QPageLayout::Millimeter).size();
    // Eight pixels are held back each way, leaving space for the frame around the page. With an A4
    // page and a view of 976 x 808, the width allows 1.22 and the height 0.71; the smaller one
    // fits both.
    const QSize view = scrPagina->viewport()->size() - QSize(8, 8);
    const qreal zx = view.width() / (mm.width() * kScreenDpi / 25.4);
    const qreal zy = view.height() / (mm.height() * kScreenDpi / 25.4);
    setZoom(std::min(zx, zy));
}

void TfrmAnteprima::btnPrimaClick()
{
    showPage(0);
}

void TfrmAnteprima::btnPrecedenteClick()
{
    // No bounds check is needed here: showPage limits the number.
    showPage(m_page - 1);
}

void TfrmAnteprima::btnSuccessivaClick()
{
    showPage(m_page + 1);
}

void TfrmAnteprima::btnUltimaClick()
{
    showPage(pageCount() - 1);
}

void TfrmAnteprima::btnSchermoInteroClick()
{
    if (isFullScreen()) {
        showNormal();
        btnSchermoIntero->setText(QStringLiteral("Schermo intero"));
    } else {
        showFullScreen();
        // The caption names what the next click will do.
        btnSchermoIntero->setText(QStringLiteral("Esci da schermo intero"));
    }
}

void TfrmAnteprima::btnChiudiClick()
{
    closeWindow();
}

void TfrmAnteprima::setZoom(qreal zoom)
{
    m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    refresh();
}

void TfrmAnteprima::showPage(int page)
{
    // Pages count from zero. pageCount() must be at least 1, since std::clamp needs an upper bound
    // not below the lower one.
    const int p = std::clamp(page, 0, pageCount() - 1);
    // At either end the request changes nothing, so the page is not rendered again and the scroll
    // position is kept.
    if (p == m_page)
        return;
    m_page = p;
    refresh();
    // A new page starts at its top, wherever the previous one was scrolled to.
    scrPagina->verticalScrollBar()->setValue(0);
}

void TfrmAnteprima::refresh()
{
    const qreal ratio = devicePixelRatioF();
    // Rendered in device pixels, then labelled with the ratio so that the size on screen stays the
    // same: zoom 1.25 at a ratio of 2 renders at 240 dpi and shows as 120.
    m_image = nx::renderPageImage(m_report, m_page, kScreenDpi * m_zoom * ratio);
    QPixmap pixmap = QPixmap::fromImage(m_image);
    pixmap.setDevicePixelRatio(ratio);
    imgPagina->setPixmap(pixmap);
    imgPagina->adjustSize();

    lblPagina->setText(QStringLiteral("Pagina %1 di %2").arg(m_page + 1).arg(pageCount()));
    lblZoom->setText(QStringLiteral("%1 %").arg(qRound(m_zoom * 100)));
    btnPrima->setEnabled(m_page > 0);
    btnPrecedente->setEnabled(m_page > 0);
    btnSuccessiva->setEnabled(m_page < pageCount() - 1);
    btnUltima->setEnabled(m_page < pageCount() - 1);
    // Repeated multiplying and dividing can leave the zoom a hair away from a limit; the tolerance
    // still counts that as having reached it.
    btnZoomMeno->setEnabled(m_zoom > kMinZoom + 1e-9);
    btnZoomPiu->setEnabled(m_zoom < kMaxZoom - 1e-9);
}
