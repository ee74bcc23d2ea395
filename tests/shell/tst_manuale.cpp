#include "dialogs/HelpTopics.h"
#include "support/PdfText.h"
#include "support/TestMain.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>

#include <algorithm>

namespace tst_manuale {

// The manual as the build writes it: its index lists every chapter and
// section, and each entry gives the page where that heading stands.
class TestManuale : public QObject
{
    Q_OBJECT

    static QString pdf() { return qEnvironmentVariable("NOLTRIX_BUILD_DIR") + QStringLiteral("/docs/Guida.pdf"); }

    // As a reader compares texts: ligatures undone, blanks and line ends as one blank.
    static QString plain(const QString &text) { return text.normalized(QString::NormalizationForm_KC).simplified(); }

    // The plain texts of the source's elements that `pattern` finds (its first group).
    static QStringList sourceTexts(const QString &html, const QString &pattern)
    {
        QStringList texts;
        const QRegularExpression element(pattern, QRegularExpression::DotMatchesEverythingOption);
        for (auto it = element.globalMatch(html); it.hasNext();)
            texts << plain(QTextDocumentFragment::fromHtml(it.next().captured(1)).toPlainText());
        return texts;
    }

    struct Word
    {
        QString text;
        int page;
        qreal height;
    };

    QString m_html;
    QStringList m_headings; // chapters and sections, in the order of the manual
    QStringList m_entries;  // the index, as the source lists it
    int m_pages = 0;
    int m_indexEnds = 0;          // the last page of the printed index
    QHash<QString, int> m_listed; // heading: the page its index line gives
    QHash<QString, int> m_stands; // heading: the page where it is printed

private Q_SLOTS:
    void initTestCase()
    {
        QFile source(qEnvironmentVariable("NOLTRIX_SOURCE_DIR") + QStringLiteral("/docs/Guida.html"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        m_html = QString::fromUtf8(source.readAll());
        const QRegularExpression heading(QStringLiteral("<h([23])[^>]*>(.*?)</h\\1>"),
                                         QRegularExpression::DotMatchesEverythingOption);
        for (auto it = heading.globalMatch(m_html); it.hasNext();)
            m_headings << plain(QTextDocumentFragment::fromHtml(it.next().captured(2)).toPlainText());
        QVERIFY(m_headings.size() > 1);
        m_entries = sourceTexts(m_html, QStringLiteral("<p class=\"(?:voce|sottovoce)\">(.*?)</p>"));

        m_pages = nxt::pdfPageCount(pdf());
        QVERIFY2(m_pages > 1, qPrintable(pdf()));

        // The printed index: each heading found in turn, with the number at the end of its line.
        QStringList lines;
        QList<int> pageOfLine;
        for (int p = 1; p <= m_pages; ++p)
            for (const QString &line : nxt::pdfText(pdf(), p, p).split(u'\n')) {
                lines << plain(line);
                pageOfLine << p;
            }
        const qsizetype index = lines.indexOf(QStringLiteral("Indice"));
        QVERIFY(index >= 0);
        // The index ends where the first chapter begins.
        const qsizetype end = lines.indexOf(m_headings.front(), index);
        QVERIFY(end > index);
        qsizetype at = index;
        for (const QString &title : std::as_const(m_headings)) {
            const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(title)
                                          + QStringLiteral(" (\\d+)$"));
            for (qsizetype i = at + 1; i < end; ++i) {
                if (const QRegularExpressionMatch m = line.match(lines[i]); m.hasMatch()) {
                    m_listed.insert(title, m.captured(1).toInt());
                    m_indexEnds = std::max(m_indexEnds, pageOfLine[i]);
                    at = i;
                    break;
                }
            }
        }
        QVERIFY(m_indexEnds > 0);

        // The headings as printed after the index: in their order, each as a
        // run of words set larger than the body text.
        QList<Word> words;
        QHash<int, int> heights; // a word's height in hundredths of a point: how many words have it
        for (int p = m_indexEnds + 1; p <= m_pages; ++p)
            for (const nxt::PdfWord &w : nxt::pdfWords(pdf(), p)) {
                words.append({plain(w.text), p, w.box.height()});
                ++heights[qRound(w.box.height() * 100)];
            }
        const int body = std::max_element(heights.keyValueBegin(), heights.keyValueEnd(), [](auto a, auto b) {
                             return a.second < b.second;
                         })->first;
        const auto large = [body](const Word &w) { return w.height * 100 > body * 1.1; };
        qsizetype from = 0;
        for (const QString &title : std::as_const(m_headings)) {
            const QStringList want = title.split(u' ');
            for (qsizetype i = from; i + want.size() <= words.size(); ++i) {
                qsizetype k = 0;
                while (k < want.size() && large(words[i + k]) && words[i + k].text == want[k])
                    ++k;
                if (k == want.size()) {
                    m_stands.insert(title, words[i].page);
                    from = i + k;
                    break;
                }
            }
        }
    }

    // Every chapter and section has its entry, in the manual's order, and
    // every entry is a heading of the manual.
    void indexListsEveryHeading()
    {
        QCOMPARE(m_entries, m_headings);
    }

    void indexGivesTheHeadingsPage_data()
    {
        QTest::addColumn<QString>("title");
        for (const QString &title : std::as_const(m_headings))
            QTest::newRow(qPrintable(title)) << title;
    }
    void indexGivesTheHeadingsPage()
    {
        QFETCH(QString, title);
        QVERIFY2(m_listed.contains(title), "not in the printed index");
        QVERIFY2(m_stands.contains(title), "not found as a heading after the index");
        QCOMPARE(m_listed.value(title), m_stands.value(title));
        QVERIFY(m_stands.value(title) > m_indexEnds);
    }

    // No page is left blank: each holds text besides its footer line.
    void noBlankPage()
    {
        for (int p = 1; p <= m_pages; ++p) {
            const QList<nxt::PdfWord> words = nxt::pdfWords(pdf(), p);
            qreal footer = 0;
            for (const nxt::PdfWord &w : words)
                footer = std::max(footer, w.box.top());
            const bool written = std::any_of(words.begin(), words.end(), [footer](const nxt::PdfWord &w) {
                return w.box.bottom() < footer;
            });
            QVERIFY2(written, qPrintable(QStringLiteral("page %1").arg(p)));
        }
    }

    // The text layer holds each line once: no page repeats at its foot the
    // first line of the next one, nor at its head the last of the one
    // before (a line drawn on the seam, hidden on the page, found by search
    // and copy).
    void noLineRepeatedAcrossASeam()
    {
        // A page's lines with text, its footer (the last) left out.
        const auto body = [](int page) {
            QStringList lines;
            for (const QString &line : nxt::pdfText(pdf(), page, page).split(u'\n'))
                if (!plain(line).isEmpty())
                    lines << plain(line);
            if (!lines.isEmpty())
                lines.removeLast();
            return lines;
        };
        QStringList before = body(1);
        for (int p = 2; p <= m_pages; ++p) {
            const QStringList lines = body(p);
            QVERIFY2(!before.isEmpty() && !lines.isEmpty(), qPrintable(QStringLiteral("page %1").arg(p)));
            QVERIFY2(before.last() != lines.first(),
                     qPrintable(QStringLiteral("pages %1 and %2: %3").arg(p - 1).arg(p).arg(lines.first())));
            before = lines;
        }
    }

    // The chapter on the areas says of availability what the main menu's
    // help says: it lists the bookings whose pickup falls in the interval,
    // and so does not tell on its own which vehicles are free.
    void availabilityAsTheMenuHelpSays_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::newRow("what it lists") << QStringLiteral("le prenotazioni il cui ritiro cade in un intervallo di date");
        QTest::newRow("what it does not tell")
            << QStringLiteral("Non dice da solo quali veicoli sono liberi: una prenotazione ritirata prima "
                              "dell'intervallo non compare, anche se il veicolo è ancora fuori.");
    }
    void availabilityAsTheMenuHelpSays()
    {
        QFETCH(QString, phrase);
        const QStringList help = nx::help::mainMenu().paragraphs;
        const auto topic = std::find_if(help.begin(), help.end(), [](const QString &p) {
            return p.startsWith(QStringLiteral("L'area \"Disponibilità\""));
        });
        QVERIFY(topic != help.end());
        QVERIFY2(plain(*topic).contains(phrase), qPrintable(*topic));
        const QStringList areas = sourceTexts(m_html, QStringLiteral("<p><b>Disponibilità\\.</b>(.*?)</p>"));
        QCOMPARE(areas.size(), 1);
        QVERIFY2(areas.front().contains(phrase), qPrintable(areas.front()));
        QVERIFY(plain(nxt::pdfText(pdf())).contains(phrase));
    }

    // The program folder's table names the program's two libraries.
    void folderNamesTheLibraries_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("sound") << "libnoltrix_sound.so";
        QTest::newRow("chart") << "libnoltrix_chart.so";
    }
    void folderNamesTheLibraries()
    {
        QFETCH(QString, file);
        const QStringList files = sourceTexts(m_html, QStringLiteral("<td class=\"file\">(.*?)</td>"));
        QVERIFY2(files.contains(file), qPrintable(files.join(u'|')));
        QVERIFY(plain(nxt::pdfText(pdf())).contains(file));
    }
};

NX_TEST_MAIN(TestManuale)

} // namespace tst_manuale

#include "tst_manuale.moc"
