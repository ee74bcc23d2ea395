/*
 * Runs the poppler command line tools on a finished PDF and turns what they print into text,
 * counts, font names or word boxes, or loads the image they draw. Each tool call goes through run,
 * which waits without a time limit, stops the test program if the tool cannot be run, and hands
 * back standard output alone. The cross-reference check is the exception: it reads the file's
 * bytes itself.
 */
#include "support/PdfText.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace nxt {

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted() || !p.waitForFinished(-1))
        qFatal("%s could not run", qPrintable(program));
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

QString pdfText(const QString &path, int first, int last)
{
    QStringList args{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first);
    if (last > 0)
        args << QStringLiteral("-l") << QString::number(last);
    // The closing "-" makes the tool write to standard output, which run returns, instead of to a
    // file.
    args << path << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), args);
}

QImage pdfPageImage(const QString &path, int dpi)
{
    // Takes off the four characters of ".pdf", so the path must end in it; pdftoppm adds ".png"
    // itself. With -singlefile no page number enters the name: "a.pdf" gives "a.png", which can
    // then be loaded.
    const QString root = path.chopped(4);
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), path, root});
    return QImage(root + QStringLiteral(".png"));
}

int pdfPageCount(const QString &path)
{
    // The page count stands on a line within the report, so ^ has to match at each line start. A
    // report without that line gives -1.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    const auto m = pages.match(run(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList pdfFonts(const QString &path)
{
    QStringList names;
    // Two heading lines, then one font a line, its name first.
    const QStringList lines = run(QStringLiteral("pdffonts"), {path}).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i)
        names << lines[i].section(u' ', 0, 0, QString::SectionSkipEmpty);
    return names;
}

QString pdfInfo(const QString &path)
{
    return run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path})
         + run(QStringLiteral("pdfinfo"), {path});
}

// Starts at the newest section, named by the startxref at the file's end, follows /Prev back to
// the oldest and returns at the first problem. It expects sections in table form, opening with the
// word "xref".
QString pdfXrefProblem(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot open");
    const QByteArray pdf = f.readAll();
    static const QRegularExpression startxref(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    // Latin-1 turns each byte into one character, so binary content cannot upset the search.
    const auto last = startxref.match(QString::fromLatin1(pdf));
    if (!last.hasMatch())
        return QStringLiteral("no startxref at the end");
    qint64 at = last.captured(1).toLongLong();
    int sections = 0;
    while (at >= 0) {
        // The limit of 100 sections ends a /Prev chain that leads back to itself.
        if (++sections > 100 || at >= pdf.size() || !pdf.mid(at).startsWith("xref"))
            return QStringLiteral("no xref at %1").arg(at);
        QList<QByteArray> lines = pdf.mid(at, pdf.indexOf("trailer", at) - at).split('\n');
        lines.removeFirst();
        // A subsection is a head "first count" followed by count entries. With "4 3" at line i,
        // the entries of objects 4, 5 and 6 stand at i + 1 to i + 3, and the next head is looked
        // for at i + 4. Lines that are not two words are skipped.
        for (qsizetype i = 0; i < lines.size();) {
            const QList<QByteArray> head = lines[i].trimmed().split(' ');
            if (head.size() != 2) {
                ++i;
                continue;
            }
            const int first = head[0].toInt(), count = head[1].toInt();
            for (int n = 0; n < count; ++n) {
                const QByteArray entry = lines.value(i + 1 + n).trimmed();
                // Only entries in use end in " n"; free ones have no object to find. The first ten
                // digits are the byte offset where the object's number must stand: for n = 2 under
                // "4 3", the bytes there must start with "6 ".
                if (entry.endsWith(" n")) {
                    const qint64 offset = entry.left(10).toLongLong();
                    if (!pdf.mid(offset).startsWith(QByteArray::number(first + n) + ' '))
                        return QStringLiteral("object %1 not at %2").arg(first + n).arg(offset);
                }
            }
            i += 1 + count;
        }
        const qsizetype trailer = pdf.indexOf("trailer", at);
        static const QRegularExpression prev(QStringLiteral("^[^%]*?/Prev\\s+(\\d+)"));
        const auto m = prev.match(QString::fromLatin1(pdf.mid(trailer, pdf.indexOf("startxref", trailer) - trailer)));
        // Without a /Prev this is the oldest section, and -1 ends the loop.
        at = m.hasMatch() ? m.captured(1).toLongLong() : -1;
    }
    return {};
}

QList<PdfWord> pdfWords(const QString &path, int page)
{
    const QString html = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                              QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                              QString::number(page), path, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">(.*?)</word>"));
    QList<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString text = m.captured(5);
        // The ampersand comes last: "&amp;lt;" stands for the text "&lt;", and undoing "&amp;"
        // first would turn it into "<".
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.append({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

} // namespace nxt
