#pragma once
// The preview window of every report: the prepared pages on screen, with
// print, zoom, page navigation, full screen, thumbnails of the pages beside
// the page and close. Nothing is editable.

#include "common/output/Report.h"
#include "common/widgets/Window.h"

#include <QImage>

class QLabel;
class QListView;
class QPushButton;
class QScrollArea;

class TfrmAnteprima : public nx::Window
{
    Q_OBJECT
public:
    TfrmAnteprima(QWidget *owner, const nx::Report &report);

    void btnStampaClick();
    void btnZoomPiuClick();
    void btnZoomMenoClick();
    void btnAdattaClick();
    void btnPrimaClick();
    void btnPrecedenteClick();
    void btnSuccessivaClick();
    void btnUltimaClick();
    void btnSchermoInteroClick();
    void btnChiudiClick();
    // A thumbnail picked, by click or by the keys of the list.
    void lstMiniatureClick(int page);

    int page() const { return m_page; }
    int pageCount() const { return m_report.pageCount(); }
    // 1.0 is the page at its real size on a 96 dpi screen.
    qreal zoom() const { return m_zoom; }
    // The page as shown: white paper, margins included.
    QImage pageImage() const { return m_image; }

    static constexpr qreal kMinZoom = 0.25;
    static constexpr qreal kMaxZoom = 4.0;

    QPushButton *btnStampa;
    QPushButton *btnZoomPiu;
    QPushButton *btnZoomMeno;
    QPushButton *btnAdatta;
    QPushButton *btnPrima;
    QPushButton *btnPrecedente;
    QLabel *lblPagina;
    QPushButton *btnSuccessiva;
    QPushButton *btnUltima;
    QLabel *lblZoom;
    QPushButton *btnSchermoIntero;
    QPushButton *btnChiudi;
    // One item per page; the current page is the selected one.
    QListView *lstMiniature;
    QScrollArea *scrPagina;
    QLabel *imgPagina;

private:
    void setZoom(qreal zoom);
    void showPage(int page);
    void refresh();

    nx::Report m_report;
    int m_page = 0;
    qreal m_zoom = 1.0;
    QImage m_image;
};

namespace nx {
// The page of a report drawn on white paper at a resolution, margins included.
QImage renderPageImage(const Report &report, int page, qreal dpi);
} // namespace nx
