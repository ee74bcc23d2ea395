#include "common/output/ReportPreview.h"

#include "common/services/Services.h"

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace nx {

QImage renderPageImage(const Report &report, int page, qreal dpi)
{
    const QSizeF mm = report.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const QSize px(qRound(mm.width() * dpi / 25.4), qRound(mm.height() * dpi / 25.4));
    QImage image(px, QImage::Format_RGB32);
    const int dpm = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    QPainter p(&image);
    const QRectF area = report.pageLayout().paintRect(QPageLayout::Millimeter);
    p.translate(area.left() * dpi / 25.4, area.top() * dpi / 25.4);
    report.renderPage(p, page);
    p.end();
    return image;
}

} // namespace nx

namespace {
constexpr qreal kScreenDpi = 96;
constexpr qreal kZoomStep = 1.25;
// The longer side of a thumbnail, in screen pixels.
constexpr int kThumbnailSide = 150;
constexpr int kThumbnailPadding = 6;

// The pages as thumbnails, each drawn the first time the list shows it: a
// list of a thousand pages opens as fast as one of a single page.
class PageThumbnails final : public QAbstractListModel
{
public:
    PageThumbnails(const nx::Report &report, qreal ratio, QObject *parent)
        : QAbstractListModel(parent)
        , m_report(report)
        , m_ratio(ratio)
        , m_pixmaps(std::size_t(report.pageCount()))
    {
        const QSizeF mm = report.pageLayout().fullRect(QPageLayout::Millimeter).size();
        m_dpi = kThumbnailSide * 25.4 / std::max(mm.width(), mm.height());
        m_box = QSize(qRound(mm.width() * m_dpi / 25.4), qRound(mm.height() * m_dpi / 25.4));
    }

    QSize box() const { return m_box; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_report.pageCount();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_report.pageCount())
            return {};
        if (role == Qt::DisplayRole)
            return QStringLiteral("Pagina %1").arg(index.row() + 1);
        if (role == Qt::DecorationRole)
            return thumbnail(index.row());
        return {};
    }

private:
    QPixmap thumbnail(int page) const
    {
        QPixmap &cached = m_pixmaps[std::size_t(page)];
        if (cached.isNull()) {
            // Drawn at twice the size and reduced, so thin lines stay visible.
            const QImage large = nx::renderPageImage(m_report, page, m_dpi * m_ratio * 2);
            cached = QPixmap::fromImage(large.scaled(m_box * m_ratio, Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation));
            cached.setDevicePixelRatio(m_ratio);
        }
        return cached;
    }

    nx::Report m_report;
    qreal m_ratio;
    qreal m_dpi = 0;
    QSize m_box;
    mutable std::vector<QPixmap> m_pixmaps;
};

// A thumbnail with its page number under it; the current page stands on the
// selection colour, the page itself is never tinted.
class ThumbnailDelegate final : public QStyledItemDelegate
{
public:
    ThumbnailDelegate(QSize box, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_box(box)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {m_box.width() + 2 * kThumbnailPadding,
                m_box.height() + 3 * kThumbnailPadding + option.fontMetrics.height()};
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool current = option.state & QStyle::State_Selected;
        const QPalette &pal = option.palette;
        p->save();
        if (current) {
            p->setPen(Qt::NoPen);
            p->setBrush(pal.color(QPalette::Active, QPalette::Highlight));
            p->drawRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -1), 4, 4);
        }
        QRect page(QPoint(), m_box);
        page.moveTopLeft(option.rect.topLeft() + QPoint((option.rect.width() - m_box.width()) / 2,
                                                        kThumbnailPadding));
        p->drawPixmap(page, index.data(Qt::DecorationRole).value<QPixmap>());
        p->setPen(QColor(120, 120, 120));
        p->setBrush(Qt::NoBrush);
        p->drawRect(page.adjusted(0, 0, -1, -1));
        const QRect caption(option.rect.left(), page.bottom() + kThumbnailPadding / 2,
                            option.rect.width(), option.fontMetrics.height() + kThumbnailPadding);
        p->setPen(pal.color(QPalette::Active, current ? QPalette::HighlightedText : QPalette::Text));
        p->setFont(option.font);
        p->drawText(caption, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        p->restore();
    }

private:
    QSize m_box;
};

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
    scrPagina->setWidget(imgPagina);

    auto *thumbnails = new PageThumbnails(m_report, devicePixelRatioF(), this);
    lstMiniature = nx::make<QListView>(this, "lstMiniature");
    lstMiniature->setModel(thumbnails);
    lstMiniature->setItemDelegate(new ThumbnailDelegate(thumbnails->box(), lstMiniature));
    lstMiniature->setUniformItemSizes(true);
    lstMiniature->setSpacing(2);
    lstMiniature->setSelectionMode(QAbstractItemView::SingleSelection);
    lstMiniature->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstMiniature->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstMiniature->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Wide enough for a whole thumbnail beside the scroll bar.
    const int itemWidth = thumbnails->box().width() + 2 * kThumbnailPadding + 2 * lstMiniature->spacing();
    lstMiniature->setFixedWidth(itemWidth + 2 * lstMiniature->frameWidth()
                                + lstMiniature->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                                     lstMiniature));

    // Two rows, so that the window fits a screen 1024 pixels wide: print,
    // zoom and close above the pages, the page moves below them.
    auto *bar = new QHBoxLayout;
    bar->addWidget(btnStampa);
    bar->addSpacing(16);
    bar->addWidget(btnZoomMeno);
    bar->addWidget(lblZoom);
    bar->addWidget(btnZoomPiu);
    bar->addWidget(btnAdatta);
    bar->addStretch(1);
    bar->addWidget(btnSchermoIntero);
    bar->addWidget(btnChiudi);

    auto *pages = new QHBoxLayout;
    pages->addWidget(lstMiniature);
    pages->addWidget(scrPagina, 1);

    auto *moves = new QHBoxLayout;
    moves->addStretch(1);
    moves->addWidget(btnPrima);
    moves->addWidget(btnPrecedente);
    moves->addWidget(lblPagina);
    moves->addWidget(btnSuccessiva);
    moves->addWidget(btnUltima);
    moves->addStretch(1);

    auto *column = new QVBoxLayout(this);
    column->addLayout(bar);
    column->addLayout(pages, 1);
    column->addLayout(moves);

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
    addWayOut(btnChiudi);
    connect(lstMiniature->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    lstMiniatureClick(current.row());
            });

    // Large where the screen has room; showing it brings it inside the
    // screen's available area, as every window.
    resize(1180, 900);
    setPlacement(nx::Placement::Screen);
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
    setZoom(m_zoom / kZoomStep);
}

void TfrmAnteprima::btnAdattaClick()
{
    // The whole page inside the visible part of the scroll area.
    const QSizeF mm = m_report.pageLayout().fullRect(QPageLayout::Millimeter).size();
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
        btnSchermoIntero->setText(QStringLiteral("Esci da schermo intero"));
    }
}

void TfrmAnteprima::btnChiudiClick()
{
    closeWindow();
}

void TfrmAnteprima::lstMiniatureClick(int page)
{
    showPage(page);
}

void TfrmAnteprima::setZoom(qreal zoom)
{
    m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    refresh();
}

void TfrmAnteprima::showPage(int page)
{
    const int p = std::clamp(page, 0, pageCount() - 1);
    if (p == m_page)
        return;
    m_page = p;
    refresh();
    scrPagina->verticalScrollBar()->setValue(0);
}

void TfrmAnteprima::refresh()
{
    const qreal ratio = devicePixelRatioF();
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
    btnZoomMeno->setEnabled(m_zoom > kMinZoom + 1e-9);
    btnZoomPiu->setEnabled(m_zoom < kMaxZoom - 1e-9);

    const QModelIndex current = lstMiniature->model()->index(m_page, 0);
    if (lstMiniature->currentIndex() != current)
        lstMiniature->setCurrentIndex(current);
    lstMiniature->scrollTo(current);
}
