#include "support/PdfText.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>

// The manual as the build writes it: every entry of its index gives the page
// that holds the entry's title.
class TestManuale : public QObject
{
    Q_OBJECT

    static QString pdf() { return qEnvironmentVariable("NOLTRIX_BUILD_DIR") + QStringLiteral("/docs/Guida.pdf"); }

    // As a reader compares texts: ligatures undone, blanks and line ends as one blank.
    static QString plain(const QString &text) { return text.normalized(QString::NormalizationForm_KC).simplified(); }

private Q_SLOTS:
    void indexEntriesGiveTheirPages_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("indexEnds"); // the last page of the index

        // The entries, in order, as the manual's source lists them.
        QFile source(qEnvironmentVariable("NOLTRIX_SOURCE_DIR") + QStringLiteral("/docs/Guida.html"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        static const QRegularExpression entry(QStringLiteral("<p class=\"(?:voce|sottovoce)\">(.*?)</p>"));
        QStringList titles;
        for (auto it = entry.globalMatch(QString::fromUtf8(source.readAll())); it.hasNext();)
            titles << QTextDocumentFragment::fromHtml(it.next().captured(1)).toPlainText().simplified();
        QVERIFY(titles.size() > 1);

        // Each found in turn in the printed index, with the number at the end of its line.
        const int pages = nxt::pdfPageCount(pdf());
        QVERIFY2(pages > 1, qPrintable(pdf()));
        QStringList lines;
        QList<int> pageOfLine;
        for (int p = 1; p <= pages; ++p)
            for (const QString &line : nxt::pdfText(pdf(), p, p).split(u'\n')) {
                lines << plain(line);
                pageOfLine << p;
            }
        qsizetype at = lines.indexOf(QStringLiteral("Indice"));
        QVERIFY(at >= 0);
        QList<QPair<QString, int>> found;
        int indexEnds = 0;
        for (const QString &title : titles) {
            const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(title)
                                          + QStringLiteral(" (\\d+)$"));
            QRegularExpressionMatch m;
            while (++at < lines.size() && !(m = line.match(lines[at])).hasMatch()) {
            }
            QVERIFY2(at < lines.size(), qPrintable(QStringLiteral("not in the index: ") + title));
            found.append({title, m.captured(1).toInt()});
            indexEnds = pageOfLine[at];
        }
        for (const auto &[title, page] : found)
            QTest::newRow(qPrintable(title)) << title << page << indexEnds;
    }
    void indexEntriesGiveTheirPages()
    {
        QFETCH(QString, title);
        QFETCH(int, page);
        QFETCH(int, indexEnds);
        QVERIFY2(page > indexEnds, qPrintable(QString::number(page)));
        const QString text = plain(nxt::pdfText(pdf(), page, page));
        QVERIFY2(text.contains(title), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(text.left(300))));
    }
};

QTEST_MAIN(TestManuale)
#include "tst_manuale.moc"
