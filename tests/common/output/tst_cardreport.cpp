/*
 * Checks the information card from its template to the finished output: the design with its 24
 * pairs of title and value, the PDF export, printing and the preview. A test fills a card
 * configuration, hands it to CardReport, lets that write into the services' folder and reads the
 * text back out of the PDF. Message boxes, the file opener, the print dialog, modal windows and
 * the clock are all played by the test services, which must exist, with their answers set, before
 * the report acts. A failed export or print is expected to end in one default message.
 */
#include "common/output/CardReport.h"
#include "support/PdfText.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTest>
#include <stdexcept>

namespace tst_cardreport {

namespace {

const QString kQuestion = QStringLiteral(
    "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
// Expected for a failed export and a failed print alike; it does not name the cause.
const QString kDefaultReport =
    QStringLiteral("Si è verificato un errore imprevisto: l'operazione non è stata completata.");

// Position ties this list to filledValues: entry i is the title of value i and goes with field i +
// 1 of the template. Its 24 entries fill the card completely.
const QStringList kTitles = {
    QStringLiteral("Cognome e nome:"), QStringLiteral("Data di nascita:"),
    QStringLiteral("Comune di nascita:"), QStringLiteral("Sesso:"),
    QStringLiteral("Recapito preferenziale:"), QStringLiteral("Indirizzo di residenza:"),
    QStringLiteral("Comune di residenza:"), QStringLiteral("Modalità pagamento:"),
    QStringLiteral("Tel. casa:"), QStringLiteral("Tel. ufficio:"), QStringLiteral("Tel. cellulare:"),
    QStringLiteral("Fax:"), QStringLiteral("E-mail:"), QStringLiteral("Codice fiscale:"),
    QStringLiteral("Partita IVA:"), QStringLiteral("Carta di credito:"), QStringLiteral("IBAN:"),
    QStringLiteral("Patente:"), QStringLiteral("Ente di rilascio:"), QStringLiteral("Data di rilascio:"),
    QStringLiteral("Data di scadenza:"), QStringLiteral("Conducente supplementare:"),
    QStringLiteral("Questioni in sospeso:"), QStringLiteral("Note:"),
};

// A customer card as the customer editor composes it.
nx::CardConfig customer(const QStringList &values)
{
    nx::CardConfig c;
    c.title = QStringLiteral("SCHEDA ANAGRAFICA CLIENTE");
    c.pdfName = QStringLiteral("Cliente.pdf");
    // value(i) gives an empty string past the end of the list, so a short list of values still
    // makes 24 rows.
    for (int i = 0; i < kTitles.size(); ++i)
        c.rows.append({kTitles[i], values.value(i)});
    return c;
}

// In the order of kTitles, with no value empty. Entries 15 and 17 have double blanks round their
// dash, which matters when the PDF's text is compared.
QStringList filledValues()
{
    return {
        QStringLiteral("Rossi Mario"), QStringLiteral("01/02/1970"), QStringLiteral("Roma RM"),
        QStringLiteral("M"), QStringLiteral("Cellulare"), QStringLiteral("Via Appia Nuova 12"),
        QStringLiteral("Milano MI"), QStringLiteral("Bonifico bancario"), QStringLiteral("06 1234567"),
        QStringLiteral("02 7654321"), QStringLiteral("333 1234567"), QStringLiteral("06 7654321"),
        QStringLiteral("mario.rossi@example.it"), QStringLiteral("RSSMRA70B01H501X"),
        QStringLiteral("01234567890"), QStringLiteral("N. 4111111111111111  -  Scadenza: 12/28"),
        QStringLiteral("IT60X0542811101000000123456"), QStringLiteral("Tipo: B  -  N. U1234567"),
        QStringLiteral("Motorizzazione di Roma"), QStringLiteral("10/03/2015"), QStringLiteral("10/03/2025"),
        QStringLiteral("Bianchi Anna"), QStringLiteral("Nessuna"), QStringLiteral("Cliente abituale"),
    };
}

// Exports with No as the answer, so that the file is not opened, and gives the text of the PDF. It
// replaces answers set before and covers one export; tests that export twice or need the return
// value call exportPdf themselves.
QString exported(nxt::TestServices &services, const nx::CardConfig &config)
{
    services.messages.answers = {nx::Answer::No};
    nx::CardReport(config).exportPdf(nullptr);
    return nxt::pdfText(services.path(config.pdfName));
}

} // namespace

class TestCardReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void designAsBuilt();
    void filledCardPrintsEverything();
    void emptyCardPrintsFixedParts();
    void fewerRowsLeaveTheRestEmpty();
    void tooManyRowsIsAnError();
    void marksPrintLiterally_data();
    void marksPrintLiterally();
    void longValueIsCut();
    void exportTwiceLeavesTheSecond();
    void answerDecidesOpening_data();
    void answerDecidesOpening();
    void unwritablePdfGetsDefaultReport();
    void printCancelledPrintsNothing();
    void printConfirmedPrintsTheCard();
    void printFailureGetsDefaultReport();
    void previewShowsTheCard();
};

void TestCardReport::designAsBuilt()
{
    const nx::Report r = nx::cardTemplate();
    QCOMPARE(r.name(), QStringLiteral("Scheda informativa"));
    QCOMPARE(r.pageCount(), 1);
    QCOMPARE(r.pageLayout().orientation(), QPageLayout::Portrait);
    // 190 by 277 mm is an A4 sheet less 20 mm each way.
    QCOMPARE(r.areaMm(), QSizeF(190, 277));
    // Sample texts of the bare design; filledCardPrintsEverything checks that neither reaches a
    // filled card.
    QCOMPARE(r.text(QStringLiteral("txtTitolo")), QStringLiteral("Titolo Scheda"));
    QCOMPARE(r.text(QStringLiteral("txtCalce")), QStringLiteral("Termine scheda"));
    // The first and last pair of fields are looked up by name, and the missing titCampo25 below
    // fixes the end of the run at 24.
    for (const char *name : {"imgLogo", "linSepara01", "linSepara02", "titCampo01", "txtCampo01",
                             "titCampo24", "txtCampo24"})
        QVERIFY2(r.contains(QLatin1String(name)), name);
    QVERIFY(!r.contains(QStringLiteral("titCampo25")));
    QVERIFY(!nx::folderSymbol(64).isNull());
}

void TestCardReport::filledCardPrintsEverything()
{
    nxt::TestServices services;
    // The clock is set before the export because the footer prints its time. Day, month, hour,
    // minute and second all have one digit here, so the footer must pad them: 05/03/2026 and
    // 09:07:03.
    services.clock.current = QDateTime(QDate(2026, 3, 5), QTime(9, 7, 3));
    const QString text = exported(services, customer(filledValues()));
    QVERIFY(text.contains(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE")));
    for (const QString &title : kTitles)
        QVERIFY2(text.contains(title), qPrintable(title));
    // The text reader joins runs of blanks; the card keeps them.
    const QString joined = text.simplified();
    // The value is simplified as well, or one such as "Tipo: B  -  N. U1234567", with its double
    // blanks, would not be found in the joined text.
    for (const QString &value : filledValues())
        QVERIFY2(joined.contains(value.simplified()), qPrintable(value));
    QVERIFY(text.contains(QStringLiteral("Stampa eseguita in data 05/03/2026 alle ore 09:07:03")));
    QVERIFY(!text.contains(QStringLiteral("Titolo Scheda")));
    QVERIFY(!text.contains(QStringLiteral("Termine scheda")));
    // All 24 filled rows have to fit on the single page.
    QCOMPARE(nxt::pdfPageCount(services.path(QStringLiteral("Cliente.pdf"))), 1);
}

void TestCardReport::emptyCardPrintsFixedParts()
{
    nxt::TestServices services;
    QStringList values(24);
    // Values composed of several parts are not empty when the parts are: the birthplace keeps its
    // separating blank, the credit card and the licence keep their labels.
    values[2] = QStringLiteral(" ");
    values[15] = QStringLiteral("N.   -  Scadenza: ");
    values[17] = QStringLiteral("Tipo:   -  N. ");
    const QString text = exported(services, customer(values));
    QVERIFY(text.contains(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE")));
    for (const QString &title : kTitles)
        QVERIFY2(text.contains(title), qPrintable(title));
    // How many blanks the reader returns is left open; only the labels and their order are fixed.
    // The page's text goes into the failure message, as the reason for a mismatch is hard to see
    // otherwise.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("N\\.\\s+-\\s+Scadenza:"))), qPrintable(text));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Tipo:\\s+-\\s+N\\."))));
    // The test clock's initial time, since this test does not set one.
    QVERIFY(text.contains(QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00")));
}

void TestCardReport::fewerRowsLeaveTheRestEmpty()
{
    nxt::TestServices services;
    nx::CardConfig c;
    c.title = QStringLiteral("SCHEDA TARIFFA");
    c.pdfName = QStringLiteral("Tariffa.pdf");
    c.rows = {{QStringLiteral("Codice:"), QStringLiteral("T01")},
              {QStringLiteral("Descrizione:"), QStringLiteral("Utilitaria giornaliera")}};
    // prepared() gives the filled report, whose fields can be read by name without going through a
    // PDF.
    const nx::Report r = nx::CardReport(c).prepared();
    QCOMPARE(r.text(QStringLiteral("titCampo02")), QStringLiteral("Descrizione:"));
    QCOMPARE(r.text(QStringLiteral("txtCampo02")), QStringLiteral("Utilitaria giornaliera"));
    // Fields without a row must come out blank. The third is the first one after the two rows, the
    // 24th the last of the template.
    QCOMPARE(r.text(QStringLiteral("titCampo03")), QString());
    QCOMPARE(r.text(QStringLiteral("txtCampo24")), QString());
    const QString text = exported(services, c);
    QVERIFY(text.contains(QStringLiteral("SCHEDA TARIFFA")));
    QVERIFY(text.contains(QStringLiteral("Utilitaria giornaliera")));
    QVERIFY(QFile::exists(services.path(QStringLiteral("Tariffa.pdf"))));
}

void TestCardReport::tooManyRowsIsAnError()
{
    nx::CardConfig c;
    // One row more than the template has fields. The error comes from the constructor, so such a
    // card cannot get as far as an output.
    c.rows = QList<nx::CardRow>(25);
    // The braces matter: with round brackets the statement would declare a variable named c
    // instead of building a report from the configuration.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, nx::CardReport{c});
}

void TestCardReport::marksPrintLiterally_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("closing") << QStringLiteral("Rossi</b>");
    QTest::newRow("opening") << QStringLiteral("<b>x");
}

// Tags inside a value have to print as typed and not act as markup for bold text.
void TestCardReport::marksPrintLiterally()
{
    QFETCH(QString, value);
    nxt::TestServices services;
    QStringList values = filledValues();
    // The same value goes into the first and the last row, so it must be found exactly twice; a
    // tag taken as markup would be missing from the text and lower the count.
    values[0] = value;
    values[23] = value;
    const QString text = exported(services, customer(values));
    QCOMPARE(text.count(value), 2);
}

void TestCardReport::longValueIsCut()
{
    nxt::TestServices services;
    QStringList values = filledValues();
    // 212 characters with a word at each end: Inizio shows that the value was drawn, FINE would
    // show that it ran on.
    values[22] = QStringLiteral("Inizio ") + QString(200, u'x') + QStringLiteral(" FINE");
    const QString text = exported(services, customer(values));
    // One line cut at the box's edge: the end is neither drawn nor wrapped.
    QVERIFY(text.contains(QStringLiteral("Inizio xxxx")));
    QVERIFY(!text.contains(QStringLiteral("FINE")));
    // The row after the cut one still prints.
    QVERIFY(text.contains(QStringLiteral("Cliente abituale")));
}

// Both exports go to Cliente.pdf. The second, with another customer and a later time, has to
// replace the first completely.
void TestCardReport::exportTwiceLeavesTheSecond()
{
    nxt::TestServices services;
    // One answer for each of the two exports.
    services.messages.answers = {nx::Answer::No, nx::Answer::No};
    nx::CardReport(customer(filledValues())).exportPdf(nullptr);
    services.clock.current = QDateTime(QDate(2026, 12, 12), QTime(11, 45, 10));
    QStringList values = filledValues();
    values[0] = QStringLiteral("Verdi Giuseppe");
    nx::CardReport(customer(values)).exportPdf(nullptr);

    // Hidden files are listed too, so a temporary file left behind would show up here.
    QCOMPARE(QDir(services.folder.folder).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Cliente.pdf")});
    const QString text = nxt::pdfText(services.path(QStringLiteral("Cliente.pdf")));
    QVERIFY(text.contains(QStringLiteral("Verdi Giuseppe")));
    QVERIFY(!text.contains(QStringLiteral("Rossi Mario")));
    QVERIFY(text.contains(QStringLiteral("alle ore 11:45:10")));
    QCOMPARE(services.messages.texts(), (QStringList{kQuestion, kQuestion}));
}

void TestCardReport::answerDecidesOpening_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("yes") << int(nx::Answer::Yes) << true;
    QTest::newRow("no") << int(nx::Answer::No) << false;
    // Only No stops: a box closed any other way still opens the file.
    QTest::newRow("other") << int(nx::Answer::Cancel) << true;
}

// The return value tells whether the PDF was written, not whether it was opened: it is true for
// each of the three answers.
void TestCardReport::answerDecidesOpening()
{
    QFETCH(int, answer);
    QFETCH(bool, opens);
    nxt::TestServices services;
    services.messages.answers = {nx::Answer(answer)};
    QVERIFY(nx::CardReport(customer(filledValues())).exportPdf(nullptr));
    QCOMPARE(services.messages.shown.size(), 1);
    QCOMPARE(services.messages.shown[0].kind, nx::MessageKind::Confirmation);
    QCOMPARE(services.messages.shown[0].text, kQuestion);
    const QString path = services.path(QStringLiteral("Cliente.pdf"));
    QVERIFY(QFile::exists(path));
    // The opener gets the path in double quotes, and after No it gets nothing at all.
    QCOMPARE(services.opener.opened,
             opens ? QStringList{QLatin1Char('"') + path + QLatin1Char('"')} : QStringList());
}

void TestCardReport::unwritablePdfGetsDefaultReport()
{
    nxt::TestServices services;
    // A folder that already has the PDF's name makes it impossible to write the file there.
    QVERIFY(QDir().mkdir(services.path(QStringLiteral("Cliente.pdf"))));
    QVERIFY(!nx::CardReport(customer(filledValues())).exportPdf(nullptr));
    // A single message, and an error: the question about opening the file must not follow a
    // failure.
    QCOMPARE(services.messages.shown.size(), 1);
    QCOMPARE(services.messages.shown[0].kind, nx::MessageKind::Error);
    QCOMPARE(services.messages.shown[0].text, kDefaultReport);
    QVERIFY(services.opener.opened.isEmpty());
}

void TestCardReport::printCancelledPrintsNothing()
{
    nxt::TestServices services;
    const QString out = services.path(QStringLiteral("stampa.pdf"));
    services.print.accept = false;
    // The printer is pointed at a file even though the dialog is then cancelled, so anything
    // printed by mistake would be found there.
    services.print.onChoose = [&](QPrinter &printer) { printer.setOutputFileName(out); };
    nx::CardReport(customer(filledValues())).print(nullptr);
    QCOMPARE(services.print.calls, 1);
    QVERIFY(!QFile::exists(out));
    QVERIFY(services.messages.shown.isEmpty());
}

void TestCardReport::printConfirmedPrintsTheCard()
{
    nxt::TestServices services;
    const QString out = services.path(QStringLiteral("stampa.pdf"));
    // The dialog counts as accepted unless a test says otherwise. With a name ending in .pdf
    // QPrinter writes a PDF, which can be read back like an export.
    services.print.onChoose = [&](QPrinter &printer) { printer.setOutputFileName(out); };
    nx::CardReport(customer(filledValues())).print(nullptr);
    const QString text = nxt::pdfText(out);
    QVERIFY(text.contains(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE")));
    QVERIFY(text.contains(QStringLiteral("Rossi Mario")));
    QVERIFY(text.contains(QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00")));
    QVERIFY(services.messages.shown.isEmpty());
}

void TestCardReport::printFailureGetsDefaultReport()
{
    nxt::TestServices services;
    const QString out = services.path(QStringLiteral("cartella"));
    // The output path is a folder, so the printer cannot write its file and the print has to fail
    // after the dialog was accepted.
    QVERIFY(QDir().mkdir(out));
    services.print.onChoose = [&](QPrinter &printer) { printer.setOutputFileName(out); };
    nx::CardReport(customer(filledValues())).print(nullptr);
    QCOMPARE(services.messages.texts(), QStringList{kDefaultReport});
}

void TestCardReport::previewShowsTheCard()
{
    nxt::TestServices services;
    QString caption;
    // Runs when the preview is shown, with no user to close it. The title is copied here because
    // the dialog need not outlive the call to preview; 0 is handed back as the dialog's result.
    services.modal.onShow = [&](QDialog *d) {
        caption = d->windowTitle();
        return 0;
    };
    nx::CardReport(customer(filledValues())).preview(nullptr);
    QCOMPARE(services.modal.shown, QStringList{QStringLiteral("TfrmAnteprima")});
    // The caption carries the report's name from the template, not the title of the card.
    QCOMPARE(caption, QStringLiteral("Anteprima di stampa - Scheda informativa"));
    QVERIFY(services.messages.shown.isEmpty());
    QVERIFY(services.opener.opened.isEmpty());
}

NX_TEST_MAIN(TestCardReport)

} // namespace tst_cardreport

#include "tst_cardreport.moc"
