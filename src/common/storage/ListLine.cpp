#include "common/storage/ListLine.h"

#include "common/storage/Record.h"
#include "common/storage/SideBySide.h"
#include "common/text/Text.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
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

Lines::Lines(const QStringList &lines)
{
    for (const QString &line : lines)
        append(line);
}

QStringList Lines::toList() const
{
    QStringList list;
    list.reserve(size());
    for (const Row &row : m_rows)
        list.append(QString(reinterpret_cast<const QChar *>(row.text), row.size));
    return list;
}

qsizetype Lines::longest() const
{
    qsizetype longest = 0;
    for (const Row &row : m_rows)
        longest = std::max(longest, row.size);
    return longest;
}

void Lines::append(QStringView line)
{
    char16_t *out = room(line.size());
    if (!line.isEmpty())
        std::memcpy(out, line.utf16(), size_t(line.size()) * sizeof(char16_t));
    commit(out + line.size());
}

void Lines::append(Lines &&other)
{
    if (m_rows.empty()) {
        *this = std::move(other);
        return;
    }
    m_rows.insert(m_rows.end(), other.m_rows.begin(), other.m_rows.end());
    m_text.adopt(std::move(other.m_text));
    other = Lines();
}

void Lines::removeAt(qsizetype row)
{
    m_rows.erase(m_rows.begin() + row);
}

char16_t *Lines::room(qsizetype n)
{
    return reinterpret_cast<char16_t *>(m_text.room(size_t(n) * sizeof(char16_t)));
}

void Lines::commit(const char16_t *end)
{
    const char16_t *start = reinterpret_cast<const char16_t *>(m_text.room(0));
    m_rows.push_back({start, end - start});
    m_text.take(size_t(end - start) * sizeof(char16_t));
}

ListLine::ListLine(const LayoutView &layout, std::vector<LinePart> parts)
    : m_layout(layout)
    , m_parts(std::move(parts))
{
    for (LinePart &part : m_parts) {
        bindPieces(part.pieces, layout);
        qsizetype joined = 0;
        for (const Piece &piece : part.pieces)
            joined += piece.isField() ? layout.fields[piece.index].capacity : piece.literal.size();
        m_room += std::max<qsizetype>(joined, part.width);
    }
    m_buffer.resize(size_t(m_room));
}

QString ListLine::build(const char *record) const
{
    const char16_t *end = write(m_buffer.data(), record);
    return QString(reinterpret_cast<const QChar *>(m_buffer.data()), end - m_buffer.data());
}

void ListLine::append(Lines &lines, const char *record) const
{
    lines.commit(write(lines.room(m_room), record));
}

char16_t *ListLine::write(char16_t *out, const char *record) const
{
    const auto &table = codePage();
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
            if (part.trimmed) {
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
    return out;
}

namespace {

// lineLess for lines known to agree before `from`.
bool lineLessFrom(const char16_t *a, qsizetype sa, const char16_t *b, qsizetype sb, qsizetype from)
{
    const qsizetype n = std::min(sa, sb);
    for (qsizetype i = from; i < n; ++i) {
        const char16_t ca = fold(a[i]), cb = fold(b[i]);
        if (ca != cb)
            return ca < cb;
    }
    return sa < sb;
}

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

// Each line's first characters stand in its entry as key bytes, seven words
// of them, most significant first and zero-filled: a to z as the capitals,
// every other ASCII character as its code, the rest of the code page in code
// order from 0x80. Lines equal that far compare the rest of their texts as
// lineLess does, which gives the same order.
constexpr qsizetype kWords = 7;
constexpr qsizetype kHead = kWords * 8;

} // namespace

bool lineLess(QStringView a, QStringView b)
{
    return lineLessFrom(a.utf16(), a.size(), b.utf16(), b.size(), 0);
}

struct LineKeys::Entry // one cache line
{
    quint64 words[kWords];
    quint32 line;
};

namespace {

// An entry's place in its run and the word of its head being sorted on.
struct Keyed
{
    quint64 word;
    quint32 at;
};

// Entries as lineLess orders them, told apart from word w of their heads on
// (the words before are equal); each entry's line is in its own row table.
bool entryLessFrom(const LineKeys::Entry &a, const Lines::Row *rowsA, const LineKeys::Entry &b,
                   const Lines::Row *rowsB, qsizetype w)
{
    for (; w < kWords; ++w)
        if (a.words[w] != b.words[w])
            return a.words[w] < b.words[w];
    // Equal heads: the lines agree as far as the shorter reaches or up to the
    // head's end (zeros of a short line only ever meet zeros).
    const Lines::Row &ra = rowsA[a.line], &rb = rowsB[b.line];
    return lineLessFrom(ra.text, ra.size, rb.text, rb.size, kHead);
}

// Sorts n entries, keeping the order they come in among equal ones, by
// their heads' words from w on, one word at a time: the word by a radix
// sort of its bytes (bytes all alike cost one count), then each run of
// entries equal in it by the next word. Short runs and equal heads are left
// to comparisons.
void sortByWords(Keyed *a, Keyed *scratch, qsizetype n, qsizetype w, const LineKeys::Entry *entries,
                 const Lines::Row *rows)
{
    if (n < 2)
        return;
    const auto less = [&](const Keyed &x, const Keyed &y) {
        return entryLessFrom(entries[x.at], rows, entries[y.at], rows, w);
    };
    if (n <= 32 || w == kWords) {
        std::stable_sort(a, a + n, less);
        return;
    }
    std::array<std::array<quint32, 256>, 8> counts{};
    for (qsizetype i = 0; i < n; ++i) {
        const quint64 word = a[i].word = entries[a[i].at].words[w];
        for (int b = 0; b < 8; ++b)
            ++counts[size_t(b)][(word >> (8 * b)) & 0xFF];
    }
    Keyed *from = a, *to = scratch;
    for (int b = 0; b < 8; ++b) {
        auto &count = counts[size_t(b)];
        if (count[(from[0].word >> (8 * b)) & 0xFF] == quint32(n))
            continue; // the same byte throughout
        quint32 place = 0;
        for (quint32 &c : count)
            place += std::exchange(c, place);
        for (qsizetype i = 0; i < n; ++i)
            to[count[(from[i].word >> (8 * b)) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    if (from != a)
        std::copy(from, from + n, a);
    for (qsizetype run = 0; run < n;) {
        qsizetype end = run + 1;
        while (end < n && a[end].word == a[run].word)
            ++end;
        sortByWords(a + run, scratch + run, end - run, w + 1, entries, rows);
        run = end;
    }
}

} // namespace

LineKeys::LineKeys(const Lines &lines, qsizetype from, qsizetype to)
    : m_entries(bigArray<Entry>(size_t(to - from)))
    , m_count(to - from)
{
    char16_t any = 0;
    for (qsizetype i = 0; i < m_count; ++i) {
        const Lines::Row &l = lines.m_rows[size_t(from + i)];
        const char16_t *p = l.text;
        const qsizetype n = std::min(l.size, kHead);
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
                    m_keyed = false;
                    return;
                }
                head[c] = uchar(key);
            }
            any = 0;
        }
        Entry &e = m_entries[size_t(i)];
        for (qsizetype w = 0; w < kWords; ++w)
            e.words[w] = qFromBigEndian<quint64>(head + 8 * w);
        e.line = quint32(from + i);
    }
    // Sorted by positions first, so that whole entries move only once.
    const auto keyed = bigArray<Keyed>(size_t(m_count));
    const auto scratch = bigArray<Keyed>(size_t(m_count));
    for (qsizetype i = 0; i < m_count; ++i)
        keyed[size_t(i)].at = quint32(i);
    sortByWords(keyed.get(), scratch.get(), m_count, 0, m_entries.get(), lines.m_rows.data());
    // The entries go to their places in their own table, one cycle of the
    // order at a time: a second table would be memory touched afresh.
    constexpr quint32 kPlaced = ~quint32(0);
    for (qsizetype i = 0; i < m_count; ++i) {
        if (keyed[size_t(i)].at == kPlaced)
            continue;
        const Entry held = m_entries[size_t(i)];
        for (qsizetype j = i;;) {
            const quint32 from = std::exchange(keyed[size_t(j)].at, kPlaced);
            if (qsizetype(from) == i) {
                m_entries[size_t(j)] = held;
                break;
            }
            m_entries[size_t(j)] = m_entries[from];
            j = from;
        }
    }
}

LineKeys::~LineKeys() = default;
LineKeys::LineKeys(LineKeys &&) noexcept = default;
LineKeys &LineKeys::operator=(LineKeys &&) noexcept = default;

void LineKeys::order(Lines &lines, const LineKeys &first, qsizetype firstBase, const LineKeys &second,
                     qsizetype secondBase)
{
    BigVector<Lines::Row> &rows = lines.m_rows;
    if (!first.m_keyed || !second.m_keyed) {
        std::stable_sort(rows.begin(), rows.end(), [](const Lines::Row &a, const Lines::Row &b) {
            return lineLessFrom(a.text, a.size, b.text, b.size, 0);
        });
        return;
    }
    // Entries of both runs read their rows through one table.
    struct Placed
    {
        const Entry *entry;
        qsizetype base;
    };
    const auto less = [&rows](const Placed &a, const Placed &b) {
        return entryLessFrom(*a.entry, rows.data() + a.base, *b.entry, rows.data() + b.base, 0);
    };
    BigVector<Lines::Row> sorted;
    sorted.reserve(rows.size());
    const Entry *i = first.m_entries.get(), *const iEnd = i + first.m_count;
    const Entry *j = second.m_entries.get(), *const jEnd = j + second.m_count;
    while (i != iEnd || j != jEnd) {
        const bool right = j != jEnd && (i == iEnd || less({j, secondBase}, {i, firstBase}));
        const Placed p = right ? Placed{j++, secondBase} : Placed{i++, firstBase};
        sorted.push_back(rows[size_t(p.base + p.entry->line)]);
    }
    rows = std::move(sorted);
}

// From this many lines a sort runs on two threads.
constexpr qsizetype kSortSideBySide = 20000;

void sortLines(Lines &lines)
{
    const qsizetype count = lines.size();
    // A long list is sorted as two halves side by side, then merged; a short
    // one is not worth the thread.
    if (count >= kSortSideBySide) {
        const qsizetype half = count / 2;
        std::optional<LineKeys> first, second;
        if (runSideBySide([&] { second.emplace(lines, half, count); }, [&] { first.emplace(lines, 0, half); })) {
            LineKeys::order(lines, *first, 0, *second, 0);
            return;
        }
    }
    LineKeys::order(lines, LineKeys(lines, 0, count), 0, LineKeys(lines, count, count), 0);
}

} // namespace nx
