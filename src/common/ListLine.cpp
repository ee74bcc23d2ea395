#include "common/ListLine.h"

#include "common/Record.h"
#include "common/Text.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace nx {

namespace {

// The code page once as a table, so that a field goes straight from the
// record bytes into the line without a string of its own.
const std::array<char16_t, 256> &codePage()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        char bytes[256];
        for (int i = 0; i < 256; ++i)
            bytes[i] = char(i);
        const QString all = fromWin1252(bytes, 256);
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = all.at(i).unicode();
        return t;
    }();
    return table;
}

// Appends a field's stored text, trimmed. Blanks are the bytes 0 to 32, the
// same characters as the codes 0 to 32 of the text rules.
void appendField(QString &out, const char *record, const LayoutView &layout, int field)
{
    const QByteArrayView text = storedText(record, layout, field);
    const auto *b = reinterpret_cast<const unsigned char *>(text.data());
    const qsizetype length = text.size();
    if (length == 0)
        return;
    const auto &table = codePage();
    const qsizetype at = out.size();
    out.resize(at + length);
    QChar *d = out.data() + at;
    for (qsizetype i = 0; i < length; ++i)
        d[i] = QChar(table[b[i]]);
}

void appendPieces(QString &out, const Pieces &pieces, const char *record, const LayoutView &layout)
{
    for (const Piece &piece : pieces) {
        if (piece.isField())
            appendField(out, record, layout, piece.index);
        else
            out += piece.literal;
    }
}

inline char16_t fold(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
}

} // namespace

void bindPieces(Pieces &pieces, const LayoutView &layout)
{
    for (Piece &piece : pieces) {
        if (!piece.isField())
            continue;
        piece.index = layout.index(piece.fieldName);
        if (piece.index < 0)
            throw std::logic_error("list line names an unknown field: " + std::string(piece.fieldName));
    }
}

QString piecesText(const Pieces &pieces, const char *record, const LayoutView &layout)
{
    QString out;
    appendPieces(out, pieces, record, layout);
    return out;
}

void appendPiecesText(QString &out, const Pieces &pieces, const char *record, const LayoutView &layout)
{
    appendPieces(out, pieces, record, layout);
}

ListLine::ListLine(const LayoutView &layout, std::vector<LinePart> parts)
    : m_layout(layout)
    , m_parts(std::move(parts))
{
    for (LinePart &part : m_parts) {
        bindPieces(part.pieces, layout);
        if (part.width > 0) {
            m_reserve += part.width;
        } else {
            for (const Piece &piece : part.pieces)
                m_reserve += piece.isField() ? layout.fields[piece.index].capacity : int(piece.literal.size());
        }
    }
}

QString ListLine::build(const char *record) const
{
    // Built in a buffer that keeps its room from line to line; the line
    // itself then takes only the memory it needs.
    QString &out = m_buffer;
    out.truncate(0);
    out.reserve(m_reserve);
    for (const LinePart &part : m_parts) {
        const qsizetype start = out.size();
        appendPieces(out, part.pieces, record, m_layout);
        if (part.width > 0) {
            // Padding trims first: joined pieces may begin or end with the
            // blank between them when a field is empty.
            if (part.pieces.size() > 1) {
                qsizetype end = out.size();
                while (end > start && out.at(end - 1).unicode() <= 32)
                    --end;
                qsizetype first = start;
                while (first < end && out.at(first).unicode() <= 32)
                    ++first;
                out.truncate(end);
                out.remove(start, first - start);
            }
            const qsizetype length = out.size() - start;
            if (length != part.width)
                out.resize(start + part.width, u' ');
        }
    }
    return QString(out.constData(), out.size());
}

bool lineLess(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t *pa = reinterpret_cast<const char16_t *>(a.constData());
    const char16_t *pb = reinterpret_cast<const char16_t *>(b.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = fold(pa[i]), cb = fold(pb[i]);
        if (ca != cb)
            return ca < cb;
    }
    return a.size() < b.size();
}

namespace {

// The key byte of a character in the order of the lists: plain ASCII as its
// code (a to z as the capitals), the other characters of the code page in
// code order from 0x80 on; 0xFFFF for a character outside the code page.
const std::array<quint16, 65536> &keyBytes()
{
    static const std::array<quint16, 65536> keys = [] {
        std::array<quint16, 65536> k;
        k.fill(0xFFFF);
        std::array<char16_t, 128> high{};
        int n = 0;
        for (int i = 0; i < 256; ++i)
            if (codePage()[size_t(i)] >= 0x80)
                high[size_t(n++)] = codePage()[size_t(i)];
        std::sort(high.begin(), high.begin() + n);
        for (char16_t c = 0; c < 0x80; ++c)
            k[c] = fold(c);
        for (int i = 0; i < n; ++i)
            k[high[size_t(i)]] = quint16(0x80 + i);
        return k;
    }();
    return keys;
}

} // namespace

void sortLines(QStringList &lines)
{
    // The first characters of each line become a key of one byte each, eight
    // to a word, most significant first and zero-filled at the end, so that
    // comparing words as numbers compares the lines; lines equal that far
    // compare the rest of their texts. Same order as lineLess.
    constexpr qsizetype kWords = 7;
    const auto &keyOf = keyBytes();
    struct Entry // one cache line
    {
        quint64 words[kWords];
        quint32 line;
    };
    std::vector<Entry> entries(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &l = lines.at(i);
        const auto *p = reinterpret_cast<const char16_t *>(l.constData());
        const qsizetype n = std::min<qsizetype>(l.size(), kWords * 8);
        Entry &e = entries[size_t(i)];
        e.line = quint32(i);
        std::fill(std::begin(e.words), std::end(e.words), 0);
        for (qsizetype c = 0; c < n; ++c) {
            const char16_t ch = p[c];
            quint64 key;
            if (ch < 0x80) {
                key = quint8(ch - (char16_t(ch - u'a') < 26 ? 32 : 0));
            } else {
                key = keyOf[ch];
                if (key > 0xFF) { // outside the code page: compare the texts themselves
                    std::sort(lines.begin(), lines.end(), lineLess);
                    return;
                }
            }
            e.words[c / 8] |= key << (8 * (7 - c % 8));
        }
    }
    std::sort(entries.begin(), entries.end(), [&lines](const Entry &a, const Entry &b) {
        for (qsizetype k = 0; k < kWords; ++k)
            if (a.words[k] != b.words[k])
                return a.words[k] < b.words[k];
        // Equal keys: the lines agree in their first characters (zeros of a
        // short line only ever meet zeros), so the texts decide.
        return lineLess(lines.at(a.line), lines.at(b.line));
    });
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const Entry &e : entries)
        sorted.append(std::move(lines[e.line]));
    lines = std::move(sorted);
}

} // namespace nx
