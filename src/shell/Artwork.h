#pragma once
// The program's pictures, drawn with vector shapes so they stay sharp at any
// size. Each one fits the rectangle it is given; text is the caption of the
// pictures that carry one.

#include <QRectF>
#include <QString>

class QPainter;

namespace nx::art {

// Main menu tiles: a coloured card with the area's symbol.
void tileClienti(QPainter &p, const QRectF &r, const QString &text);
void tileFlotta(QPainter &p, const QRectF &r, const QString &text);
void tileTariffario(QPainter &p, const QRectF &r, const QString &text);
void tilePrenotazioni(QPainter &p, const QRectF &r, const QString &text);
void tileDisponibilita(QPainter &p, const QRectF &r, const QString &text);
void tileContratti(QPainter &p, const QRectF &r, const QString &text);
void tilePreventivi(QPainter &p, const QRectF &r, const QString &text);
void tileFatture(QPainter &p, const QRectF &r, const QString &text);
void tileMulte(QPainter &p, const QRectF &r, const QString &text);
void tileScadenzario(QPainter &p, const QRectF &r, const QString &text);
// The caption under a tile, on the menu's dark background.
void tileCaption(QPainter &p, const QRectF &r, const QString &text);

// Main menu header and footer.
void title(QPainter &p, const QRectF &r, const QString &text);
void subtitle(QPainter &p, const QRectF &r, const QString &text);
void keysEmblem(QPainter &p, const QRectF &r, const QString &text);
void footerHelp(QPainter &p, const QRectF &r, const QString &text);
void footerInfo(QPainter &p, const QRectF &r, const QString &text);
void footerCredits(QPainter &p, const QRectF &r, const QString &text);
void footerExit(QPainter &p, const QRectF &r, const QString &text);
void siteBanner(QPainter &p, const QRectF &r, const QString &text);

// Link icons and the product pictures of the boxes.
void pdfIcon(QPainter &p, const QRectF &r, const QString &text);
void envelopeIcon(QPainter &p, const QRectF &r, const QString &text);
void globeIcon(QPainter &p, const QRectF &r, const QString &text);
void productLogo(QPainter &p, const QRectF &r, const QString &text);
void productPicture(QPainter &p, const QRectF &r, const QString &text);

// The main menu's background.
void menuBackground(QPainter &p, const QRectF &r);

} // namespace nx::art
