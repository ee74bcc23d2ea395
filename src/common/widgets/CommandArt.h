#pragma once
// The pictures of the work-area commands, each drawn into the rectangle it is
// given with its caption underneath.

#include <QRectF>
#include <QString>

class QPainter;

namespace nx::art {

void cmdNuovo(QPainter &p, const QRectF &r, const QString &caption);       // new card
void cmdSalva(QPainter &p, const QRectF &r, const QString &caption);       // save
void cmdTrova(QPainter &p, const QRectF &r, const QString &caption);       // find
void cmdPrimo(QPainter &p, const QRectF &r, const QString &caption);       // first
void cmdIndietro(QPainter &p, const QRectF &r, const QString &caption);    // previous
void cmdAvanti(QPainter &p, const QRectF &r, const QString &caption);      // next
void cmdUltimo(QPainter &p, const QRectF &r, const QString &caption);      // last
void cmdDuplica(QPainter &p, const QRectF &r, const QString &caption);     // duplicate
void cmdStampa(QPainter &p, const QRectF &r, const QString &caption);      // print
void cmdAnteprima(QPainter &p, const QRectF &r, const QString &caption);   // preview
void cmdPDF(QPainter &p, const QRectF &r, const QString &caption);         // PDF
void cmdEsporta(QPainter &p, const QRectF &r, const QString &caption);     // spreadsheet export
void cmdDocumento(QPainter &p, const QRectF &r, const QString &caption);   // a text document to finish
void cmdImmagine(QPainter &p, const QRectF &r, const QString &caption);    // a picture (the logo)
void cmdFile(QPainter &p, const QRectF &r, const QString &caption);        // attachments
void cmdElenco(QPainter &p, const QRectF &r, const QString &caption);      // a list (call-back, pending, unpaid)
void cmdCalcola(QPainter &p, const QRectF &r, const QString &caption);     // calculate
void cmdImporta(QPainter &p, const QRectF &r, const QString &caption);     // import
void cmdNumerazione(QPainter &p, const QRectF &r, const QString &caption); // numbering
void cmdGuida(QPainter &p, const QRectF &r, const QString &caption);       // help
void cmdEsci(QPainter &p, const QRectF &r, const QString &caption);        // exit
// Small pictures beside fields: a check mark (check dialogs), an envelope
// (mail), a pick arrow (pickers).
void btnControlla(QPainter &p, const QRectF &r, const QString &caption);
void btnEmail(QPainter &p, const QRectF &r, const QString &caption);
void btnScegli(QPainter &p, const QRectF &r, const QString &caption);

} // namespace nx::art
