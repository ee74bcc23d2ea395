#pragma once
// The spreadsheet file of every export window: an HTML table with the
// workbook declarations that spreadsheet programs read as one worksheet,
// written in Windows-1252 as one single line.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace nx {

class GridTexts;

enum class CellAlign { Left, Right };

// What a column's data cells hold. A text cell is marked as text for both
// spreadsheet readers, so that a code, a phone number or a date reaches the
// sheet as the archive holds it ("00743110157", "3E5", "05/03/2026"). An
// amount cell whose text reads as an amount carries its value for both
// readers in a form every locale reads alike, and shows the text with its
// own decimals; one that does not read as an amount is a text cell, and an
// empty one is left unmarked.
enum class CellKind { Text, Amount };

// An amount text as the program writes it: an optional minus, digits without
// a leading zero, an optional decimal comma with digits, at most fifteen
// digits in all (what a reader keeps exactly). Its value written with a
// decimal point and no trailing zero ("1234,50" -> "1234.5", "0,00" -> "0")
// and its number of decimals; nothing for any other text.
struct AmountValue
{
    QByteArray value;
    int decimals = 0;
};
std::optional<AmountValue> readAmount(QByteArrayView text);

// One exported grid column: its title in the header row, the header cell's
// width, how its data cells are aligned and what they hold.
struct ExcelColumn
{
    QString title;
    int width = 0;
    CellAlign align = CellAlign::Left;
    CellKind kind = CellKind::Text;
};

enum class EscapeFor {
    Text,      // between tags: & < >
    Attribute, // inside a quoted attribute value: the double quote too
};

// Markup characters as entities, so that a text reads in the sheet as typed
// ("Rossi & C. <VIP>"). An entity already in the text is escaped again. A
// line break inside a text becomes a character reference: the file stays
// one single line.
QString htmlEscaped(QStringView text, EscapeFor where = EscapeFor::Text);

// The whole file. columns[i] describes grid column i + 1: column 0, the row
// number, is never written. Every grid row is written, empty ones included;
// each cell trimmed, escaped and in Windows-1252.
QByteArray excelHtmlDocument(const QString &sheetName, const std::vector<ExcelColumn> &columns,
                             const GridTexts &grid);

// Writes the document to `path`, replacing the file once the new one is
// whole and on the disk. Throws IoFailure when the file cannot be created,
// written or flushed; the old file then stays as it was.
void ExcelHtmlExport(const QString &path, const QString &sheetName, const std::vector<ExcelColumn> &columns,
                     const GridTexts &grid);

} // namespace nx
