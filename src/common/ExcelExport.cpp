/*
 * Writes a grid as an HTML table that Excel and LibreOffice can open as a sheet. Both exports run
 * the same writeDocument: one collects the bytes in memory, the other passes them to a file block
 * by block. The Buffer between them grows when it has no flush function and empties itself when it
 * has one. Titles and the sheet name are converted to windows-1252 on the way, while cells must be
 * in that code page already and are escaped as bytes. A file that cannot be created, written or
 * closed ends in an IoFailure.
 */
#include "common/ExcelExport.h"

#include "common/IniFile.h"
#include "common/Text.h"
#include "common/TextGrid.h"

#include <QFile>
#include <array>
#include <cstring>
#include <functional>

namespace nx {

namespace {

// The document is made in one buffer. Written to a file, the buffer is
// handed on whenever it fills and used again, so the file never stands whole
// in memory.
class Buffer
{
public:
    using Flush = std::function<void(const char *data, qsizetype size)>;

    Buffer(qsizetype capacity, Flush flush)
        : m_flush(std::move(flush))
    {
        m_bytes.resize(capacity);
    }

    // Returns where the next extra bytes may be written, without counting them: the caller writes,
    // then advances. The pointer holds until the next call, which may move or reuse the bytes.
    // With 65,530 of 65,536 bytes used and 10 wanted, a buffer without a flush function doubles to
    // 131,072; one with it hands on its 65,530 bytes and starts again at zero, growing only if the
    // piece alone is too large.
    char *room(qsizetype extra)
    {
        if (m_size + extra > m_bytes.size()) {
            if (m_flush)
                flush();
            if (m_size + extra > m_bytes.size())
                m_bytes.resize(std::max(m_bytes.size() * 2, m_size + extra));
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
            m_flush(m_bytes.constData(), m_size);
        m_size = 0;
    }
    // Cuts off the unused room and gives the bytes away, so the buffer is finished afterwards.
    QByteArray take()
    {
        m_bytes.truncate(m_size);
        return std::move(m_bytes);
    }

private:
    Flush m_flush;
    QByteArray m_bytes;
    qsizetype m_size = 0;
};

// A title or the sheet name: trimmed, escaped, in the code page.
void appendText(Buffer &out, const QString &text)
{
    out.bytes(toWin1252(htmlEscaped(trim(text))));
}

// Must name the same characters as the switch in appendCell: a cell is scanned with this table
// first, and one that holds none of them goes over without reaching the switch.
constexpr std::array<bool, 256> kEscaped = [] {
    std::array<bool, 256> t{};
    for (unsigned char c : {'&', '<', '>', '\r', '\n'})
        t[c] = true;
    return t;
}();

// A cell, already in the code page: trimmed and escaped. The characters to
// escape are ASCII, so escaping the bytes is escaping the text.
void appendCell(Buffer &out, QByteArrayView cell)
{
    const char *b = cell.data();
    qsizetype n = cell.size();
    // The cast matters where char is signed: è is 0xE8, which would count as -24 and be trimmed as
    // a blank.
    while (n > 0 && static_cast<unsigned char>(b[0]) <= 32) {
        ++b;
        --n;
    }
    while (n > 0 && static_cast<unsigned char>(b[n - 1]) <= 32)
        --n;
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
    // The part before the first special character is known to be plain. For A&B, i is 1: A is
    // copied here, the loop writes five bytes for & and one for B, and 7 of the 15 bytes asked for
    // are counted at the end.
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
        // A quotation mark would end an attribute's value; in plain text it can stand.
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

namespace {

// A data cell's opening tag. The text mark is given twice: LibreOffice reads
// only sdnum (Italian, format "@"), Excel only mso-number-format.
const QByteArray &cellTag(CellAlign align, CellKind kind)
{
    // The first index is right-aligned or not, the second amount or not. Amounts go without the
    // text mark; other cells carry it, so that a code such as 00123 keeps its zeros.
    static const QByteArray tags[2][2] = {
        {"<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">",
         "<td style=\"text-align: left;\">"},
        {"<td style=\"text-align: right; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">",
         "<td style=\"text-align: right;\">"},
    };
    return tags[align == CellAlign::Right][kind == CellKind::Amount];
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
        // Grid columns count from 1 here: column c goes with columns[c - 1], and column 0 is left
        // out.
        for (int c = 1; c <= int(columns.size()); ++c) {
            const ExcelColumn &col = columns[size_t(c - 1)];
            out.bytes(cellTag(col.align, col.kind));
            appendCell(out, grid.bytes(r, c));
            out.literal("</td>");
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
    // With no flush function the buffer starts at 64 KB and grows to hold the whole document.
    Buffer out(1 << 16, {});
    writeDocument(out, sheetName, columns, grid);
    return out.take();
}

void ExcelHtmlExport(const QString &path, const QString &sheetName, const std::vector<ExcelColumn> &columns,
                     const GridTexts &grid)
{
    QFile file(path);
    // Opening empties a file already at the path. Unbuffered, as Buffer already gathers the
    // blocks.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw IoFailure("export file cannot be created");
    const auto write = [&file](const char *data, qsizetype size) {
        // A write may take fewer bytes than offered, so the rest is offered again; taking none
        // counts as a failure, or the loop might not end.
        while (size > 0) {
            const qint64 n = file.write(data, size);
            if (n <= 0)
                throw IoFailure("export file cannot be written");
            data += n;
            size -= n;
        }
    };
    Buffer out(1 << 20, write);
    writeDocument(out, sheetName, columns, grid);
    // The last block is still in the buffer; without this the file would lack its end.
    out.flush();
    // Closing can fail too, so the error is looked at afterwards.
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw IoFailure("export file cannot be closed");
}

} // namespace nx
