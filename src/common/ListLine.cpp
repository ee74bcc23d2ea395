#include "common/ListLine.h"

#include "common/Record.h"
#include "common/Text.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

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
    qsizetype room = 0;
    for (LinePart &part : m_parts) {
        bindPieces(part.pieces, layout);
        qsizetype joined = 0;
        for (const Piece &piece : part.pieces)
            joined += piece.isField() ? layout.fields[piece.index].capacity : piece.literal.size();
        room += std::max<qsizetype>(joined, part.width);
    }
    m_buffer.resize(size_t(room));
}

QString ListLine::build(const char *record) const
{
    // Written into a buffer with room for the longest line, then copied
    // once into a line that takes only the memory it needs.
    const auto &table = codePage();
    char16_t *const line = m_buffer.data();
    char16_t *out = line;
    for (const LinePart &part : m_parts) {
        char16_t *const start = out;
        for (const Piece &piece : part.pieces) {
            if (piece.isField()) {
                const QByteArrayView text = storedText(record, m_layout, piece.index);
                const auto *b = reinterpret_cast<const unsigned char *>(text.data());
                for (qsizetype i = 0; i < text.size(); ++i)
                    out[i] = table[b[i]];
                out += text.size();
            } else {
                const qsizetype n = piece.literal.size();
                std::memcpy(out, piece.literal.constData(), size_t(n) * sizeof(char16_t));
                out += n;
            }
        }
        if (part.width > 0) {
            // Padding trims first: joined pieces may begin or end with the
            // blank between them when a field is empty.
            if (part.pieces.size() > 1) {
                while (out > start && out[-1] <= 32)
                    --out;
                const char16_t *first = start;
                while (first < out && *first <= 32)
                    ++first;
                if (first > start) {
                    std::memmove(start, first, size_t(out - first) * sizeof(char16_t));
                    out -= first - start;
                }
            }
            char16_t *const cut = start + part.width;
            while (out < cut)
                *out++ = u' ';
            out = cut;
        }
    }
    return QString(reinterpret_cast<const QChar *>(line), out - line);
}

namespace {

// lineLess for lines known to agree before `from`.
bool lineLessFrom(const QString &a, const QString &b, qsizetype from)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t *pa = reinterpret_cast<const char16_t *>(a.constData());
    const char16_t *pb = reinterpret_cast<const char16_t *>(b.constData());
    for (qsizetype i = from; i < n; ++i) {
        const char16_t ca = fold(pa[i]), cb = fold(pb[i]);
        if (ca != cb)
            return ca < cb;
    }
    return a.size() < b.size();
}

} // namespace

bool lineLess(const QString &a, const QString &b)
{
    return lineLessFrom(a, b, 0);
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

// From this many lines a sort runs on two threads.
constexpr qsizetype kSortSideBySide = 20000;

void sortLines(QStringList &lines)
{
    // Each line's first characters stand in its entry as key bytes, seven
    // words of them, most significant first and zero-filled, so that most
    // comparisons are of numbers: a to z as the capitals, every other ASCII
    // character as its code, the rest of the code page in code order from
    // 0x80. Lines equal that far compare the rest of their texts as lineLess
    // does. Same order as lineLess; a first character outside the code page
    // leaves the order to lineLess alone.
    constexpr qsizetype kWords = 7;
    constexpr qsizetype kHead = kWords * 8;
    const qsizetype count = lines.size();
    struct Entry // one cache line
    {
        quint64 words[kWords];
        quint32 line;
    };
    const auto entries = std::make_unique_for_overwrite<Entry[]>(size_t(count));
    char16_t any = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QString &l = lines.at(i);
        const char16_t *p = reinterpret_cast<const char16_t *>(l.constData());
        const qsizetype n = std::min(l.size(), kHead);
        uchar head[kHead] = {};
        for (qsizetype c = 0; c < n; ++c) {
            any |= p[c];
            head[c] = uchar(p[c] - (char16_t(p[c] - u'a') < 26 ? 32 : 0));
        }
        if (any >= 0x80) {
            const auto &keyOf = keyBytes();
            for (qsizetype c = 0; c < n; ++c) {
                if (p[c] < 0x80)
                    continue;
                const quint16 key = keyOf[p[c]];
                if (key > 0xFF) {
                    std::sort(lines.begin(), lines.end(), lineLess);
                    return;
                }
                head[c] = uchar(key);
            }
            any = 0;
        }
        Entry &e = entries[size_t(i)];
        for (qsizetype w = 0; w < kWords; ++w)
            e.words[w] = qFromBigEndian<quint64>(head + 8 * w);
        e.line = quint32(i);
    }
    const auto less = [&lines](const Entry &a, const Entry &b) {
        for (qsizetype w = 0; w < kWords; ++w)
            if (a.words[w] != b.words[w])
                return a.words[w] < b.words[w];
        // Equal heads: the lines agree as far as the shorter reaches or up
        // to the head's end (zeros of a short line only ever meet zeros).
        return lineLessFrom(lines.at(a.line), lines.at(b.line), kHead);
    };
    Entry *const first = entries.get();
    // A long list is sorted as two halves side by side, then merged as the
    // lines are put in order; a short one is not worth the thread.
    qsizetype half = count;
    if (count >= kSortSideBySide) {
        try {
            std::thread other([first, count, &less] { std::sort(first + count / 2, first + count, less); });
            half = count / 2;
            std::sort(first, first + half, less);
            other.join();
        } catch (const std::system_error &) {
            half = count; // no thread to be had: one sort below
        }
    }
    if (half == count)
        std::sort(first, first + count, less);
    QStringList sorted;
    sorted.reserve(count);
    for (qsizetype i = 0, j = half; i < half || j < count;) {
        const bool right = j < count && (i == half || less(first[j], first[i]));
        sorted.append(std::move(lines[(right ? first[j++] : first[i++]).line]));
    }
    lines = std::move(sorted);
}

} // namespace nx
