#pragma once
// The fixed-width line that the search and list windows show for a record,
// given as a table of parts. A part is a run of pieces (literal texts and
// trimmed fields) and either keeps its whole text or is padded with blanks
// and cut to a width. The same pieces describe the values a picker copies.

#include "common/storage/BigMemory.h"
#include "common/storage/RecordLayout.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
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
    bool trimmed = false; // the joined text trimmed before it is padded
};

// A field padded to a width: trimmed, blanks appended, the first w kept.
inline LinePart pad(std::string_view field, int width) { return {{Piece::field(field)}, width}; }
// Several pieces joined, then padded and cut as one; the joined text is
// not trimmed, so an empty field leaves the blanks beside it.
inline LinePart pad(Pieces pieces, int width) { return {std::move(pieces), width}; }
// The same with the joined text trimmed first (" Panda" padded as "Panda").
inline LinePart padTrimmed(Pieces pieces, int width) { return {std::move(pieces), width, true}; }
// A field trimmed, whole.
inline LinePart whole(std::string_view field) { return {{Piece::field(field)}, 0}; }
inline LinePart literal(const char16_t *text) { return {{Piece(text)}, 0}; }

// The lines of a list, kept in large blocks of text beside a table of rows,
// so that listing tens of thousands of records costs no string per line.
class Lines
{
public:
    Lines() = default;
    explicit Lines(const QStringList &lines);
    Lines(Lines &&) noexcept = default;
    Lines &operator=(Lines &&) noexcept = default;

    qsizetype size() const { return qsizetype(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    QStringView at(qsizetype row) const { return {m_rows[size_t(row)].text, m_rows[size_t(row)].size}; }
    QStringList toList() const;
    // The length of the longest line.
    qsizetype longest() const;

    void append(QStringView line);
    // The lines of other after these; its text blocks move over, so nothing
    // is copied.
    void append(Lines &&other);
    void removeAt(qsizetype row);
    // Room in the table for `rows` lines in all.
    void reserve(qsizetype rows) { m_rows.reserve(size_t(rows)); }

    // Room for a line of up to n characters after the last, ended by
    // commit(end); a line is written straight into the list this way.
    char16_t *room(qsizetype n);
    void commit(const char16_t *end);

    // Where a line's text lies.
    struct Row
    {
        const char16_t *text;
        qsizetype size;
    };

private:
    friend class LineKeys;
    TextArena m_text;
    BigVector<Row> m_rows;
};

class ListLine
{
public:
    ListLine() = default;
    // Throws std::logic_error for a field the layout does not have.
    ListLine(const LayoutView &layout, std::vector<LinePart> parts);

    // The line of a record in file form, decoded straight from its bytes.
    QString build(const char *record) const;
    // The same line written at the end of lines; touches nothing else, so
    // two threads may each fill lines of their own.
    void append(Lines &lines, const char *record) const;
    const LayoutView &layout() const { return m_layout; }

private:
    char16_t *write(char16_t *out, const char *record) const;

    LayoutView m_layout;
    std::vector<LinePart> m_parts;
    qsizetype m_room = 0; // the longest line the parts can make
    mutable std::vector<char16_t> m_buffer;
};

// The order of the lists: letters a to z as their capitals, every other
// character by its code, a line before the lines it begins.
bool lineLess(QStringView a, QStringView b);

// The sort keys of a run of lines, sorted in the order of the lists: each
// line's first characters as numbers, so that most comparisons are of
// numbers and two runs sorted side by side merge without reading their texts
// again.
class LineKeys
{
public:
    // The keys of rows [from, to) of lines, sorted. Lines equal in the order
    // keep the order of their rows.
    LineKeys(const Lines &lines, qsizetype from, qsizetype to);
    ~LineKeys();
    LineKeys(LineKeys &&) noexcept;
    LineKeys &operator=(LineKeys &&) noexcept;

    // Puts lines in the order of the lists, given the keys of two runs that
    // cover them: first's rows from firstBase on, second's from secondBase
    // on. Of lines equal in the order, first's come first.
    static void order(Lines &lines, const LineKeys &first, qsizetype firstBase, const LineKeys &second,
                      qsizetype secondBase);

    struct Entry; // a line's head as numbers, and its row

private:
    BigArray<Entry> m_entries;
    qsizetype m_count = 0;
    // False: a line's first characters hold one outside the code page, and
    // only the order itself can place it.
    bool m_keyed = true;
};

// Sorts lines in the order of the lists, lines equal in it kept in the
// order they came in; a long list as two halves side by side.
void sortLines(Lines &lines);

} // namespace nx
