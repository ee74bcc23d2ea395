#pragma once
// The one-page card report `repScheda` of the card editors: a title, up to
// 24 rows of a title and a value, and the print time at the foot. Each editor
// gives its own title, rows and PDF file name; print, preview and PDF work the
// same for every card.

#include "common/output/Report.h"

#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace nx {

struct CardRow
{
    QString title;
    QString value;
};

struct CardConfig
{
    QString title;
    QList<CardRow> rows; // at most CardReport::kRows; the rest stay empty
    QString pdfName;     // a file of the program folder, e.g. "Cliente.pdf"
    // A card with fewer rows and fixed texts of its own below them (the
    // booking card): the rows of its design, and what it adds from `top`
    // (mm) down, returning where that ends.
    int designRows = 24;
    std::function<qreal(Report &report, qreal top)> fixedTexts;
};

// The design as it is before any fill.
Report cardTemplate(int rows = 24, const std::function<qreal(Report &, qreal)> &fixedTexts = {});
// The folder symbol at the card's top left.
QImage folderSymbol(int size = 256);

// Writes the report's PDF to path, then asks whether to open it and opens it
// unless the answer is No. A failed write gets the default report and no
// question. Whether the file was opened; std::nullopt when not written.
std::optional<bool> exportPdfAndOffer(QWidget *parent, const Report &report, const QString &path);

class CardReport
{
public:
    static constexpr int kRows = 24;

    // More than kRows rows is a programming error (std::logic_error).
    explicit CardReport(CardConfig config);

    // The design filled with the title, the rows and the print time.
    Report prepared() const;
    QString pdfPath() const;

    void print(QWidget *parent) const;
    void preview(QWidget *parent) const;
    // Writes the PDF and offers to open it; a failed write gets the default
    // report and no question. Returns whether the file was written.
    bool exportPdf(QWidget *parent) const;

private:
    CardConfig m_config;
};

} // namespace nx
