#pragma once
// Calculate: the line amounts and the five totals of a document, from the
// texts of its rows and VAT rate, written back as texts.

#include "documents/family/DocumentRecord.h"

#include <QString>
#include <optional>

namespace nx {

struct DocumentLine
{
    QString quantity;
    QString price;
    QString discount; // percent; empty: no discount
    QString amount;
    bool exempt = false;
};

struct DocumentFigures
{
    std::array<DocumentLine, kDocumentRowCount> lines;
    QString vatRate;
    QString taxableTotal;
    QString taxTotal;
    QString totalWithVat;
    QString exemptTotal;
    QString documentTotal;
};

enum class FigureField {
    Quantity,
    Price,
    Discount,
    Amount,
    VatRate,
    Sum, // a sum too large to be written
};

// Where Calculate stopped: row 1 to 30, or 0 for the VAT rate and the sums.
struct UnreadFigure
{
    int row = 0;
    FigureField field = FigureField::Quantity;
};

struct Calculation
{
    DocumentFigures figures;           // the texts to show
    std::optional<UnreadFigure> unread; // the first field that is not a number
};

// A row with neither quantity nor price is left as it is, but its amount
// still counts in the sums. When a text cannot be read, the rows before it
// keep their new amounts, the rest is left as it was and the five totals
// become "0,00".
Calculation calculateDocument(DocumentFigures figures);

} // namespace nx
