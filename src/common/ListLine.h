#pragma once
// The fixed-width line that the search and list windows show for a record,
// given as a table of parts. A part is a run of pieces (literal texts and
// trimmed fields) and either keeps its whole text or is padded with blanks
// and cut to a width. The same pieces describe the values a picker copies.

#include "common/RecordLayout.h"

#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

namespace nx {

// A literal text, or a field of the record taken trimmed.
struct Piece
{
    Piece(const char16_t *text) : literal(QString::fromUtf16(text)) {}
    Piece(const QString &text) : literal(text) {}
    static Piece field(std::string_view name)
    {
        Piece p(QString{});
        p.fieldName = name;
        return p;
    }
    bool isField() const { return !fieldName.empty(); }

    QString literal;
    std::string_view fieldName;
    int index = -1; // the field's place in the layout, once bound
};
using Pieces = std::vector<Piece>;

// Binds the pieces' field names to a layout; throws std::logic_error for a
// name the layout does not have.
void bindPieces(Pieces &pieces, const LayoutView &layout);

// The pieces' text for one record in file form: literals as they are, fields
// trimmed, nothing padded.
QString piecesText(const Pieces &pieces, const char *record, const LayoutView &layout);

struct LinePart
{
    Pieces pieces;
    int width = 0; // 0: the whole text
};

// A field padded to a width: trimmed, blanks appended, the first w kept.
inline LinePart pad(std::string_view field, int width) { return {{Piece::field(field)}, width}; }
// Several pieces joined, then padded and cut as one.
inline LinePart pad(Pieces pieces, int width) { return {std::move(pieces), width}; }
// A field trimmed, whole.
inline LinePart whole(std::string_view field) { return {{Piece::field(field)}, 0}; }
inline LinePart literal(const char16_t *text) { return {{Piece(text)}, 0}; }

class ListLine
{
public:
    ListLine() = default;
    // Throws std::logic_error for a field the layout does not have.
    ListLine(const LayoutView &layout, std::vector<LinePart> parts);

    // The line of a record in file form, decoded straight from its bytes.
    QString build(const char *record) const;
    const LayoutView &layout() const { return m_layout; }

private:
    LayoutView m_layout;
    std::vector<LinePart> m_parts;
    // Room for the longest line the parts can make.
    mutable std::vector<char16_t> m_buffer;
};

// The order of the lists: letters a to z as their capitals, every other
// character by its code, a line before the lines it begins.
bool lineLess(const QString &a, const QString &b);
void sortLines(QStringList &lines);

} // namespace nx
