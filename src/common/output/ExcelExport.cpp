#include "common/output/ExcelExport.h"

#include "common/storage/DiskFlush.h"
#include "common/storage/IniFile.h"
#include "common/storage/SideBySide.h"
#include "common/text/Text.h"
#include "common/widgets/TextGrid.h"

#include <QSaveFile>
#include <array>
#include <cstring>
#include <functional>

namespace nx {

namespace {

// The document is made in one buffer. Written to a file, the buffer is
// handed on whenever it fills and used again (or one handed back in its
// place), so the file never stands whole in memory.
class Buffer
{
public:
    // Takes the first `size` bytes of `bytes`; may leave another buffer in
    // their place.
    using Flush = std::function<void(QByteArray &bytes, qsizetype size)>;

    Buffer(qsizetype capacity, Flush flush)
        : m_flush(std::move(flush))
        , m_capacity(capacity)
    {
        m_bytes.resize(capacity);
    }

    char *room(qsizetype extra)
    {
        if (m_size + extra > m_bytes.size()) {
            if (m_flush)
                flush();
            if (m_size + extra > m_bytes.size())
                m_bytes.resize(std::max(std::max(m_bytes.size() * 2, m_capacity), m_size + extra));
        }
        return m_bytes.data() + m_size;
    }
    void advance(qsizetype n) { m_size += n; }

    template <qsizetype N>
    void literal(const char (&text)[N])
    {
        std::memcpy(room(N - 1), text, N - 1);
        m_size += N - 1;
    }
    void bytes(const QByteArray &b)
    {
        std::memcpy(room(b.size()), b.constData(), size_t(b.size()));
        m_size += b.size();
    }
    void number(int n) { bytes(QByteArray::number(n)); }

    void flush()
    {
        if (m_size > 0)
            m_flush(m_bytes, m_size);
        m_size = 0;
    }
    QByteArray take()
    {
        m_bytes.truncate(m_size);
        return std::move(m_bytes);
    }

private:
    Flush m_flush;
    qsizetype m_capacity;
    QByteArray m_bytes;
    qsizetype m_size = 0;
};

// A title or the sheet name: trimmed, escaped, in the code page.
void appendText(Buffer &out, const QString &text)
{
    out.bytes(toWin1252(htmlEscaped(trim(text))));
}

constexpr std::array<bool, 256> kEscaped = [] {
    std::array<bool, 256> t{};
    for (unsigned char c : {'&', '<', '>', '\r', '\n'})
        t[c] = true;
    return t;
}();

// A cell, already in the code page, without the blanks and control
// characters around it.
QByteArrayView trimmedCell(QByteArrayView cell)
{
    const char *b = cell.data();
    qsizetype n = cell.size();
    while (n > 0 && static_cast<unsigned char>(b[0]) <= 32) {
        ++b;
        --n;
    }
    while (n > 0 && static_cast<unsigned char>(b[n - 1]) <= 32)
        --n;
    return QByteArrayView(b, n);
}

// A trimmed cell, escaped. The characters to escape are ASCII, so escaping
// the bytes is escaping the text.
void appendCell(Buffer &out, QByteArrayView cell)
{
    const char *b = cell.data();
    const qsizetype n = cell.size();
    if (n == 0)
        return;
    // Most cells hold nothing to escape: they go over whole.
    qsizetype i = 0;
    while (i < n && !kEscaped[static_cast<unsigned char>(b[i])])
        ++i;
    if (i == n) {
        std::memcpy(out.room(n), b, size_t(n));
        out.advance(n);
        return;
    }
    // At most five bytes for one (&amp;).
    char *d = out.room(n * 5);
    char *const start = d;
    std::memcpy(d, b, size_t(i));
    d += i;
    for (; i < n; ++i) {
        const char c = b[i];
        switch (c) {
        case '&':
            std::memcpy(d, "&amp;", 5);
            d += 5;
            break;
        case '<':
            std::memcpy(d, "&lt;", 4);
            d += 4;
            break;
        case '>':
            std::memcpy(d, "&gt;", 4);
            d += 4;
            break;
        case '\r':
            std::memcpy(d, "&#13;", 5);
            d += 5;
            break;
        case '\n':
            std::memcpy(d, "&#10;", 5);
            d += 5;
            break;
        default:
            *d++ = c;
        }
    }
    out.advance(d - start);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

QString htmlEscaped(QStringView text, EscapeFor where)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'\r':
            out += u"&#13;";
            break;
        case u'\n':
            out += u"&#10;";
            break;
        case u'"':
            if (where == EscapeFor::Attribute)
                out += u"&quot;";
            else
                out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::optional<AmountValue> readAmount(QByteArrayView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    const bool negative = n > 0 && text[0] == '-';
    if (negative)
        ++i;
    const qsizetype whole = i;
    while (i < n && isDigit(text[i]))
        ++i;
    const QByteArrayView digits = text.sliced(whole, i - whole);
    if (digits.isEmpty() || (digits.size() > 1 && digits[0] == '0'))
        return std::nullopt;
    QByteArrayView decimals;
    if (i < n && text[i] == ',') {
        const qsizetype from = ++i;
        while (i < n && isDigit(text[i]))
            ++i;
        decimals = text.sliced(from, i - from);
        if (decimals.isEmpty())
            return std::nullopt;
    }
    if (i != n || digits.size() + decimals.size() > 15)
        return std::nullopt;
    QByteArrayView kept = decimals;
    while (!kept.isEmpty() && kept.back() == '0')
        kept.chop(1);
    // "-0,00" would show as "0,00": not the text as stored.
    if (negative && digits == "0" && kept.isEmpty())
        return std::nullopt;
    AmountValue a;
    a.decimals = int(decimals.size());
    a.value.reserve(n);
    if (negative)
        a.value += '-';
    a.value += digits;
    if (!kept.isEmpty()) {
        a.value += '.';
        a.value += kept;
    }
    return a;
}

namespace {

// A text cell's opening tag. The text mark is given twice: LibreOffice reads
// only sdnum (Italian, format "@"), Excel only mso-number-format.
const QByteArray &textTag(CellAlign align)
{
    static const QByteArray tags[2] = {
        "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">",
        "<td style=\"text-align: right; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">",
    };
    return tags[align == CellAlign::Right];
}

const QByteArray &plainTag(CellAlign align)
{
    static const QByteArray tags[2] = {"<td style=\"text-align: left;\">", "<td style=\"text-align: right;\">"};
    return tags[align == CellAlign::Right];
}

void appendZeros(Buffer &out, int n)
{
    std::memset(out.room(n), '0', size_t(n));
    out.advance(n);
}

// An amount cell's opening tag. The value is given to each reader in its own
// way, written with a point: LibreOffice reads sdval in the language named
// first in sdnum (English), Excel reads x:num. Excel shows it with the
// stored decimals (mso-number-format). LibreOffice keeps only its built-in
// formats from such a file: the Italian "0,00" and "0" show two decimals and
// none as stored; any other count of decimals shows in its general format,
// every decimal but trailing zeros.
void appendAmountTag(Buffer &out, CellAlign align, const AmountValue &amount)
{
    if (align == CellAlign::Right)
        out.literal("<td style=\"text-align: right; mso-number-format:'0");
    else
        out.literal("<td style=\"text-align: left; mso-number-format:'0");
    if (amount.decimals > 0) {
        out.literal("\\.");
        appendZeros(out, amount.decimals);
    }
    out.literal("';\" sdval=\"");
    out.bytes(amount.value);
    if (amount.decimals == 2)
        out.literal("\" sdnum=\"1033;1040;0,00");
    else if (amount.decimals == 0)
        out.literal("\" sdnum=\"1033;1040;0");
    else
        out.literal("\" sdnum=\"1033");
    out.literal("\" x:num=\"");
    out.bytes(amount.value);
    out.literal("\">");
}

void appendDataCell(Buffer &out, const ExcelColumn &column, QByteArrayView stored)
{
    const QByteArrayView cell = trimmedCell(stored);
    if (column.kind == CellKind::Text) {
        out.bytes(textTag(column.align));
    } else if (cell.isEmpty()) {
        // Left for the operator to fill with a number.
        out.bytes(plainTag(column.align));
    } else if (const std::optional<AmountValue> amount = readAmount(cell)) {
        appendAmountTag(out, column.align, *amount);
    } else {
        // Not an amount this program wrote: as stored.
        out.bytes(textTag(column.align));
    }
    appendCell(out, cell);
    out.literal("</td>");
}

void writeDocument(Buffer &out, const QString &sheetName, const std::vector<ExcelColumn> &columns,
                   const GridTexts &grid)
{
    out.literal("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""
                " xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
                " xmlns=\"http://www.w3.org/TR/REC-html40\">");
    out.literal("<head>");
    out.literal("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">");
    out.literal("<!--[if gte mso 9]><xml>");
    out.literal("<x:ExcelWorkbook>");
    out.literal("<x:ExcelWorksheets>");
    out.literal("<x:ExcelWorksheet>");
    out.literal("<x:Name>");
    appendText(out, sheetName);
    out.literal("</x:Name>");
    out.literal("<x:WorksheetOptions>");
    out.literal("<x:Selected/>");
    out.literal("<x:Panes>");
    out.literal("<x:Pane>");
    out.literal("<x:Number>1</x:Number>");
    out.literal("<x:ActiveRow>3</x:ActiveRow>");
    out.literal("</x:Pane>");
    out.literal("</x:Panes>");
    out.literal("<x:ProtectContents>False</x:ProtectContents>");
    out.literal("<x:ProtectObjects>False</x:ProtectObjects>");
    out.literal("<x:ProtectScenarios>False</x:ProtectScenarios>");
    out.literal("</x:WorksheetOptions>");
    out.literal("</x:ExcelWorksheet>");
    out.literal("</x:ExcelWorksheets>");
    out.literal("</x:ExcelWorkbook>");
    out.literal("</xml><![endif]-->");
    out.literal("</head>");
    out.literal("<body>");
    out.literal("<table x:str>");

    out.literal("<tr>");
    for (const ExcelColumn &col : columns) {
        out.literal("<td style=\"text-align: left; font-weight: bold;\" width=");
        out.number(col.width);
        out.literal(">");
        appendText(out, col.title);
        out.literal("</td>");
    }
    out.literal("</tr>");

    for (int r = 0; r < grid.rows(); ++r) {
        out.literal("<tr>");
        for (int c = 1; c <= int(columns.size()); ++c) {
            appendDataCell(out, columns[size_t(c - 1)], grid.bytes(r, c));
        }
        out.literal("</tr>");
    }

    out.literal("</table>");
    out.literal("</body>");
    out.literal("</html>");
}

} // namespace

QByteArray excelHtmlDocument(const QString &sheetName, const std::vector<ExcelColumn> &columns,
                             const GridTexts &grid)
{
    Buffer out(1 << 16, {});
    writeDocument(out, sheetName, columns, grid);
    return out.take();
}

void ExcelHtmlExport(const QString &path, const QString &sheetName, const std::vector<ExcelColumn> &columns,
                     const GridTexts &grid)
{
    // Written aside: a full disk or a broken write leaves the old sheet whole.
    ignoreFileSizeSignal();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw IoFailure("export file cannot be created");
    const auto write = [&file](const char *data, qsizetype size) {
        while (size > 0) {
            const qint64 n = file.write(data, size);
            if (n <= 0)
                throw IoFailure("export file cannot be written");
            data += n;
            size -= n;
        }
    };
    const auto make = [&](const Buffer::Flush &flush) {
        Buffer out(1 << 20, flush);
        writeDocument(out, sheetName, columns, grid);
        out.flush();
    };
    // The bytes made go to the file on a second thread while the next are
    // made: making them and the system's copying of them take about as
    // long each. A write that fails stops the making; the old sheet stays.
    QByteArray slots[2];
    qsizetype filled[2] = {0, 0};
    Relay relay;
    const auto writer = [&] {
        relay.run([&] {
            qint64 written = 0;
            for (int n = 0; relay.awaitFilled(); ++n) {
                write(slots[n % 2].constData(), filled[n % 2]);
                startWriteBack(file, written, filled[n % 2]);
                written += filled[n % 2];
                relay.giveBack();
            }
        });
    };
    const auto maker = [&] {
        relay.run([&] {
            int handed = 0;
            make([&](QByteArray &bytes, qsizetype size) {
                if (!relay.awaitEmpty())
                    throw IoFailure("export file cannot be written");
                std::swap(bytes, slots[handed % 2]);
                filled[handed % 2] = size;
                ++handed;
                relay.handOver();
            });
            relay.end();
        });
    };
    if (!runSideBySide(writer, maker))
        make([&](QByteArray &bytes, qsizetype size) { write(bytes.constData(), size); });
    if (!commitFlushed(file))
        throw IoFailure("export file cannot be closed");
}

} // namespace nx
