#pragma once
// Reads a PDF back with the poppler tools, so that tests check what a print
// or an export really holds.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace nxt {

// The text of the pages first..last (1-based; 0: from the first / to the
// last), laid out as on the page.
QString pdfText(const QString &path, int first = 0, int last = 0);
int pdfPageCount(const QString &path);
// The names of the fonts the PDF uses.
QStringList pdfFonts(const QString &path);
// pdfinfo's report (title, creator, pages...), metadata included.
QString pdfInfo(const QString &path);

// What is wrong with the cross-reference sections, following /Prev: an
// in-use entry that does not point at "n g obj" of its own number; empty
// when every entry holds.
QString pdfXrefProblem(const QString &path);

// The first page drawn at `dpi` dots an inch, beside the PDF (its name
// without ".pdf", plus ".png").
QImage pdfPageImage(const QString &path, int dpi);

struct PdfWord
{
    QString text;
    QRectF box; // points, from the page's top-left corner
};
// Every word of one page with its place.
QList<PdfWord> pdfWords(const QString &path, int page);

} // namespace nxt
