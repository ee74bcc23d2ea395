/*
 * Checks the window that exports the customer archive to a spreadsheet file. FormShow() fills the
 * grid from Clienti.pro, and cmdEsportaClick() asks first, writes Clienti.xls from the grid, then
 * asks again before handing the file to the opener. Customers are built here as fixed-size records
 * of Windows-1252 bytes, and the written file is compared with stored files byte by byte or read
 * back through a spreadsheet program. Where a test has a TestServices, it is declared before the
 * window, so the window is destroyed first.
 */
#include "common/widgets/CommandBar.h"
#include "common/storage/Record.h"
#include "common/widgets/TextGrid.h"
#include "common/windows/CopyMap.h"
#include "customers/CustomerRecord.h"
#include "customers/ExpClienti.h"
#include "shell/Guida.h"
#include "support/ExportTexts.h"
#include "support/Fixtures.h"
#include "support/SheetReader.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace tst_expclienti {

namespace {

using nx::Answer;
using nx::MessageKind;

// The same layout the editor uses, so these records have the field places and the size of real
// ones.
const nx::LayoutView kLayout = nx::kCustomerLayout.view();

const QString &kAsk = nxt::kExportAsk;
const QString &kDone = nxt::kExportDone;
const QString &kFailed = nxt::kExportFailed;

// The value goes in as raw Windows-1252 bytes: \xEC is ì, \xF9 is ù, \x80 is €. A hex escape
// swallows all hex digits that follow it, so the next character has to be something else.
void put(QByteArray &record, const char *field, const QByteArray &win1252)
{
    nxt::putField(record, kLayout, field, win1252);
}

QByteArray bianchi()
{
    // Starts from zero bytes, so a field that is not put reads back as empty text.
    QByteArray r(kLayout.size, '\0');
    // The trailing blanks are there on purpose: reading the field must drop them, and the grid
    // must show "Bianchi Mario".
    put(r, "customerName", "Bianchi Mario   ");
    put(r, "birthDate", "12/03/1970");
    put(r, "birthTown", " Milano");
    put(r, "birthProvince", "MI");
    put(r, "sex", "M");
    put(r, "preferredContact", "335 1234567");
    put(r, "residenceAddress", "Via Garibaldi 5");
    put(r, "residenceProvince", "FC");
    // Blanks on both sides; with the province the grid must show "Forlì FC", with a single blank
    // between.
    put(r, "residenceTown", "  Forl\xEC ");
    put(r, "residencePostcode", "47121");
    put(r, "paymentMethod", "Bonifico bancario");
    put(r, "homePhone", "011 5551234");
    put(r, "mobilePhone", "335 1234567");
    put(r, "email", "mario.bianchi@example.it");
    put(r, "taxCode", "BNCMRA70C12F205X");
    put(r, "iban", "IT60X0542811101000000123456");
    put(r, "licenceType", "B");
    put(r, "licenceNumber", "TO1234567A");
    put(r, "licenceIssuer", "Motorizzazione di Forl\xEC");
    put(r, "licenceIssueDate", "01/02/2015");
    put(r, "licenceExpiryDate", "01/02/2025");
    put(r, "openIssues", "Deposito cauzionale da restituire (\x80 150)");
    // Characters with a meaning in markup, to show that they reach the grid and the file as text.
    put(r, "notes", "Rossi & C. <VIP>");
    put(r, "callBackFlag", "S\xEC");
    put(r, "attachmentPath01", "C:\\Noltrix\\Allegati\\patente.pdf");
    put(r, "attachmentDescription01", "Patente");
    return r;
}

// No province of birth, no residence at all.
QByteArray verdi()
{
    QByteArray r(kLayout.size, '\0');
    put(r, "customerName", "Verdi Anna");
    put(r, "birthTown", "Roma");
    // Neither the sex nor the call-back flag appears among the cells readerSeesTheArchive()
    // expects for this customer.
    put(r, "sex", "F");
    put(r, "paymentMethod", "Contanti");
    put(r, "vatNumber", "02345678901");
    put(r, "additionalDriver", "Verdi Luca");
    // Quotes inside the text must come back from the spreadsheet unchanged.
    put(r, "notes", "Cliente dal 2019 - \"puntuale\"");
    put(r, "callBackFlag", "No");
    return r;
}

// Values a spreadsheet reader likes to turn into numbers or dates.
QByteArray numeric()
{
    QByteArray r(kLayout.size, '\0');
    put(r, "customerName", "Neri & Figli");
    put(r, "birthDate", "05/03/2026");
    put(r, "birthTown", "Cefal\xF9");
    put(r, "birthProvince", "PA");
    put(r, "preferredContact", "0612345678");
    put(r, "residenceAddress", "Via Roma 1");
    put(r, "residenceTown", "Forl\xEC");
    put(r, "homePhone", "0612345678");
    put(r, "mobilePhone", "+393351234567");
    put(r, "taxCode", "NRENRE26C05C421X");
    // Read as a number, this would lose its two leading zeros.
    put(r, "vatNumber", "00743110157");
    // Sixteen digits, one more than Excel keeps in a number.
    put(r, "creditCardNumber", "4111111111111111");
    put(r, "creditCardExpiry", "03/28");
    // In scientific notation this would become 300000.
    put(r, "licenceNumber", "3E5");
    // Easily taken for a day and a month.
    put(r, "licenceIssueDate", "1-2");
    put(r, "licenceExpiryDate", "05/03/2036");
    put(r, "openIssues", "0,50");
    // Contains what looks like a formula, which must stay text.
    put(r, "notes", "Rossi & C. <VIP> =1+1");
    return r;
}

// The 25 exported cells of numeric(), as the archive holds them.
const QStringList kNumericCells = {
    u"Neri & Figli"_qs, u"05/03/2026"_qs, u"Cefalù PA"_qs, u"0612345678"_qs, u"Via Roma 1"_qs, u"Forlì"_qs,
    QString(), u"0612345678"_qs, QString(), u"+393351234567"_qs, QString(), QString(), u"NRENRE26C05C421X"_qs,
    u"00743110157"_qs, u"4111111111111111"_qs, u"03/28"_qs, QString(), QString(), u"3E5"_qs, QString(),
    u"1-2"_qs, u"05/03/2036"_qs, QString(), u"0,50"_qs, u"Rossi & C. <VIP> =1+1"_qs};

// Gives the stored bytes an export is expected to match exactly.
QByteArray golden(const char *name)
{
    return nxt::goldenFile("customers", name);
}

// The reference is to the window's own texts, so it follows later changes and is valid only while
// the window lives.
const nx::GridTexts &grid(TfrmExpClienti &w)
{
    return w.grdRecords()->texts();
}

} // namespace

class TestExpClienti : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordsAsBuilt();
    void window();
    // Qt Test finds the rows of a test by name: hints_data() feeds hints().
    void hints_data();
    void hints();
    void goldenExport_data();
    void goldenExport();
    void gridOfTwoCustomers();
    void exportTwiceGivesSameBytes();
    void gridFilledOnce();
    void noToFirstQuestionWritesNothing();
    void noToSecondQuestionOpensNothing();
    void directoryAtExportFile();
    void partialTailIsNoRecord();
    void readerSeesTheArchive();
    void help();
    void exitCloses();
    void editorCommand();
};

void TestExpClienti::recordsAsBuilt()
{
    // The fixtures read back through the record type as the editor loads them.
    const nx::Record b(kLayout, bianchi());
    QCOMPARE(b.text("customerName"), QStringLiteral("Bianchi Mario"));
    QCOMPARE(b.text("residenceTown"), u"Forlì"_qs);
    QCOMPARE(b.text("openIssues"), u"Deposito cauzionale da restituire (€ 150)"_qs);
    QCOMPARE(b.text("notes"), QStringLiteral("Rossi & C. <VIP>"));
    const nx::Record v(kLayout, verdi());
    QCOMPARE(v.text("birthProvince"), QString());
    // Pins the record size. A layout change shows up here first, before the stored files stop
    // matching for a less obvious reason.
    QCOMPARE(v.bytes().size(), 3302);
}

void TestExpClienti::window()
{
    nxt::TestServices t;
    TfrmExpClienti w;
    QCOMPARE(w.objectName(), QStringLiteral("frmExpClienti"));
    QCOMPARE(w.windowTitle(), QStringLiteral(" Esporta archivio Clienti in Microsoft Excel"));
    QCOMPARE(w.grdRecords()->objectName(), QStringLiteral("grdRecords"));
    QCOMPARE(w.panInfo->objectName(), QStringLiteral("panInfo"));
    QCOMPARE(w.panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    QCOMPARE(w.cmdEsporta->objectName(), QStringLiteral("cmdEsporta"));
    QCOMPARE(w.cmdGuida->objectName(), QStringLiteral("cmdGuida"));
    QCOMPARE(w.cmdEsci->objectName(), QStringLiteral("cmdEsci"));
    // As designed: "N." and 25 columns, ten empty rows, nothing to edit.
    QCOMPARE(grid(w).columns(), 26);
    // FormShow() has not run, so these are the ten blank rows the window is created with.
    QCOMPARE(grid(w).rows(), 10);
    QCOMPARE(grid(w).headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
    QCOMPARE(grid(w).headerData(3, Qt::Horizontal).toString(), QStringLiteral("Comune / Stato estero di nascita"));
    QCOMPARE(grid(w).headerData(7, Qt::Horizontal).toString(), u"Modalità di pagamento"_qs);
    QCOMPARE(grid(w).headerData(25, Qt::Horizontal).toString(), QStringLiteral("Note"));
    QCOMPARE(w.grdRecords()->editTriggers(), QAbstractItemView::NoEditTriggers);
}

void TestExpClienti::hints_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("hint");
    QTest::newRow("export") << "cmdEsporta" << "Esporta l'archivio in formato Microsoft Excel.";
    QTest::newRow("help") << "cmdGuida" << "Visualizza la pagina della guida sensibile al contesto.";
    QTest::newRow("exit") << "cmdEsci" << "Esci da questo ambiente di lavoro.";
}

void TestExpClienti::hints()
{
    QFETCH(QString, component);
    QFETCH(QString, hint);
    nxt::TestServices t;
    TfrmExpClienti w;
    QEvent enter(QEvent::Enter);
    // The event is sent straight to the component, so no real pointer is needed and the window can
    // stay hidden.
    QCoreApplication::sendEvent(nx::findComponent(&w, component), &enter);
    QCOMPARE(w.panInfo->text(), hint);
    // Over the grid the bar is empty, as over the background.
    QCoreApplication::sendEvent(w.grdRecords()->viewport(), &enter);
    // Leaving the buttons clears the bar; it does not go back to the opening text "Esportazione
    // archivio in Microsoft Excel."
    QCOMPARE(w.panInfo->text(), QString());
}

void TestExpClienti::goldenExport_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QByteArray>("expected");
    // Two records give exactly two rows: the ten blank ones are replaced, not added to.
    QTest::newRow("two customers") << bianchi() + verdi() << false << 2 << golden("clienti_due.xls");
    // Without records the ten blank rows stay. An empty archive and a missing one have to give the
    // same file, so both rows use one stored result.
    QTest::newRow("empty archive") << QByteArray() << false << 10 << golden("clienti_vuoto.xls");
    QTest::newRow("missing archive") << QByteArray() << true << 10 << golden("clienti_vuoto.xls");
}

void TestExpClienti::goldenExport()
{
    QFETCH(QByteArray, archive);
    QFETCH(bool, missing);
    QFETCH(int, rows);
    QFETCH(QByteArray, expected);

    nxt::TestServices t;
    if (!missing)
        t.writeFile("Clienti.pro", archive);
    TfrmExpClienti w;
    // The handler is called directly; the grid is filled without the window being shown.
    w.FormShow();
    QCOMPARE(grid(w).rows(), rows);
    w.cmdEsportaClick();

    // No answers were queued, yet both steps go ahead, so the message service answers Yes unless
    // told otherwise.
    QCOMPARE(t.messages.texts(), (QStringList{kAsk, kDone}));
    QCOMPARE(t.messages.shown.at(0).kind, MessageKind::Confirmation);
    QCOMPARE(t.messages.shown.at(1).kind, MessageKind::Confirmation);
    QCOMPARE(t.readFile("Clienti.xls"), expected);
    // The path is handed over in quotes, which keeps a path with blanks in one piece.
    QCOMPARE(t.opener.opened, QStringList{"\"" + t.path("Clienti.xls") + "\""});
    QVERIFY(!w.wasClosed());
    // The archive is only read.
    QCOMPARE(t.readFile("Clienti.pro"), archive);
}

void TestExpClienti::gridOfTwoCustomers()
{
    nxt::TestServices t;
    t.writeFile("Clienti.pro", bianchi() + verdi());
    TfrmExpClienti w;
    w.FormShow();
    const nx::GridTexts &g = grid(w);
    QCOMPARE(g.rows(), 2);
    // Rows are numbered from 1, independently of anything stored in the record.
    QCOMPARE(g.text(0, 0), QStringLiteral("1"));
    QCOMPARE(g.text(1, 0), QStringLiteral("2"));
    QCOMPARE(g.text(0, 1), QStringLiteral("Bianchi Mario"));
    // The birth town is stored as " Milano": it is trimmed first and then joined with its
    // province.
    QCOMPARE(g.text(0, 3), QStringLiteral("Milano MI"));
    QCOMPARE(g.text(0, 6), u"Forlì FC"_qs);
    QCOMPARE(g.text(0, 25), QStringLiteral("Rossi & C. <VIP>"));
    // Town and province joined by one blank, whatever is missing.
    QCOMPARE(g.text(1, 3), QStringLiteral("Roma "));
    // With both parts missing only the joining blank is left.
    QCOMPARE(g.text(1, 6), QStringLiteral(" "));
    QCOMPARE(g.text(1, 14), QStringLiteral("02345678901"));
    QCOMPARE(g.text(1, 23), QStringLiteral("Verdi Luca"));
    // Goes through data() with an index, the way a view asks for the text, instead of text().
    QCOMPARE(g.data(g.index(0, 24)).toString(), u"Deposito cauzionale da restituire (€ 150)"_qs);
}

// The same grid exported twice must give identical bytes, so nothing that changes between two runs
// may get into the file.
void TestExpClienti::exportTwiceGivesSameBytes()
{
    nxt::TestServices t;
    t.writeFile("Clienti.pro", bianchi() + verdi());
    TfrmExpClienti w;
    w.FormShow();
    w.cmdEsportaClick();
    const QByteArray first = t.readFile("Clienti.xls");
    // Twice the length of the real export: if the old content were overwritten but not cut off,
    // the tail would remain.
    t.writeFile("Clienti.xls", first + first); // longer than what comes
    w.cmdEsportaClick();
    QCOMPARE(t.readFile("Clienti.xls"), first);
    // Two questions for each export, asked again the second time.
    QCOMPARE(t.messages.shown.size(), 4);
    QCOMPARE(t.opener.opened.size(), 2);
}

void TestExpClienti::gridFilledOnce()
{
    nxt::TestServices t;
    t.writeFile("Clienti.pro", bianchi());
    TfrmExpClienti w;
    w.FormShow();
    // Cards saved meanwhile are not in this window's grid or file.
    t.writeFile("Clienti.pro", bianchi() + verdi());
    // The second showing must not reload, unlike a list that is built afresh each time: the grid
    // keeps the one customer it had.
    w.FormShow();
    QCOMPARE(grid(w).rows(), 1);
    w.cmdEsportaClick();
    // The file comes from the grid, so the customer saved in between is missing there too.
    QVERIFY(!t.readFile("Clienti.xls").contains("Verdi"));
}

// After No the export stops at once: the second question is not asked, and no file appears.
void TestExpClienti::noToFirstQuestionWritesNothing()
{
    nxt::TestServices t;
    t.writeFile("Clienti.pro", bianchi());
    t.messages.answers = {Answer::No};
    TfrmExpClienti w;
    w.FormShow();
    w.cmdEsportaClick();
    QCOMPARE(t.messages.texts(), QStringList{kAsk});
    QVERIFY(!QFileInfo::exists(t.path("Clienti.xls")));
    QVERIFY(t.opener.opened.isEmpty());
}

void TestExpClienti::noToSecondQuestionOpensNothing()
{
    nxt::TestServices t;
    t.writeFile("Clienti.pro", bianchi() + verdi());
    // Answers are used up in order: Yes lets the file be written, No only keeps it from being
    // opened.
    t.messages.answers = {Answer::Yes, Answer::No};
    TfrmExpClienti w;
    w.FormShow();
    w.cmdEsportaClick();
    QCOMPARE(t.messages.texts(), (QStringList{kAsk, kDone}));
    QCOMPARE(t.readFile("Clienti.xls"), golden("clienti_due.xls"));
    QVERIFY(t.opener.opened.isEmpty());
}

// A directory in the place of the export file makes the writing fail. A plain message then takes
// the place of the second question, and the window stays open for another attempt.
void TestExpClienti::directoryAtExportFile()
{
    nxt::TestServices t;
    t.writeFile("Clienti.pro", bianchi());
    // The inner folder keeps the directory from being empty, so it cannot be removed as an empty
    // one, and its survival can be checked afterwards.
    QVERIFY(QDir().mkpath(t.path("Clienti.xls/dentro")));
    TfrmExpClienti w;
    w.FormShow();
    w.cmdEsportaClick();
    QCOMPARE(t.messages.texts(), (QStringList{kAsk, kFailed}));
    QCOMPARE(t.messages.shown.at(1).kind, MessageKind::Plain);
    QVERIFY(t.opener.opened.isEmpty());
    QVERIFY(QFileInfo(t.path("Clienti.xls/dentro")).isDir());
    QVERIFY(!w.wasClosed());
    // Once the way is clear, the same window exports.
    QVERIFY(QDir(t.path("Clienti.xls")).removeRecursively());
    // The grid is still filled from the first FormShow(), so a new click is enough.
    w.cmdEsportaClick();
    QVERIFY(t.readFile("Clienti.xls").contains("Bianchi Mario"));
}

void TestExpClienti::partialTailIsNoRecord()
{
    nxt::TestServices t;
    // One whole record of 3302 bytes and 1000 bytes of a second: the remainder is too short for a
    // record and must not give a row.
    t.writeFile("Clienti.pro", bianchi() + verdi().left(1000));
    TfrmExpClienti w;
    w.FormShow();
    QCOMPARE(grid(w).rows(), 1);
    QCOMPARE(grid(w).text(0, 1), QStringLiteral("Bianchi Mario"));
}

// LibreOffice opens the file and finds every cell as the archive holds it:
// no leading zero lost, no number or date made of a code.
void TestExpClienti::readerSeesTheArchive()
{
    nxt::TestServices t;
    t.writeFile("Clienti.pro", numeric() + verdi());
    // This also writes Clienti.xls, so it has to come before the file is read back.
    QVERIFY(nxt::exportedFile<TfrmExpClienti>().contains("00743110157"));

    QList<nxt::SheetRows> sheets;
    QString error;
    // The locale is fixed so that the result does not depend on the machine. Under en-US a date
    // made from 05/03/2026 would mean 3 May, which the text comparison would reveal.
    QVERIFY2(nxt::readSheets({t.path("Clienti.xls")}, QStringLiteral("en-US"), sheets, error), qPrintable(error));
    const nxt::SheetRows &rows = sheets.at(0);
    // One heading row and two customers.
    QCOMPARE(rows.size(), 3);
    // The row number of the grid is not exported, so sheet column 13, counted from 0, is grid
    // column 14, the VAT number.
    QCOMPARE(rows.at(0).size(), 25);
    QCOMPARE(rows.at(0).first().text, QStringLiteral("Cognome e nome Cliente"));
    QCOMPARE(rows.at(0).at(13).text, QStringLiteral("Partita IVA"));
    // The grid holds "Roma " and " " for this customer's towns; the cells read back are expected
    // without those blanks.
    const QStringList verdiCells = {u"Verdi Anna"_qs, QString(), u"Roma"_qs, QString(), QString(), QString(),
                                    u"Contanti"_qs, QString(), QString(), QString(), QString(), QString(),
                                    QString(), u"02345678901"_qs, QString(), QString(), QString(), QString(),
                                    QString(), QString(), QString(), QString(), u"Verdi Luca"_qs, QString(),
                                    u"Cliente dal 2019 - \"puntuale\""_qs};
    const QList<QStringList> expected = {kNumericCells, verdiCells};
    for (int r = 0; r < 2; ++r) {
        // Row 0 holds the headings, so customer r is in row r + 1.
        const QList<nxt::SheetCell> &row = rows.at(r + 1);
        // A row can come back shorter when its last cells are empty, but not longer than the
        // headings.
        QVERIFY(row.size() <= 25);
        for (int c = 0; c < 25; ++c) {
            // value() gives a blank cell beyond the end of a short row, where at() would stop the
            // program in a debug build.
            const nxt::SheetCell cell = row.value(c);
            const QString where = QStringLiteral("row %1, column %2").arg(r + 1).arg(c + 1);
            QVERIFY2(cell.text == expected.at(r).at(c), qPrintable(where + ": " + cell.text));
            // Every cell holding something is a text.
            QVERIFY2(cell.type == (cell.text.isEmpty() ? QString() : QStringLiteral("string")),
                     qPrintable(where + ": " + cell.type));
        }
    }
}

// The help window must be the one for this export, with this window as its parent.
void TestExpClienti::help()
{
    nxt::TestServices t;
    TfrmExpClienti w;
    QString title, text;
    QObject *owner = nullptr;
    // The texts are copied inside the hook, as the help window may be gone after the click
    // returns.
    t.modal.onShow = [&](QDialog *d) {
        if (auto *g = qobject_cast<TfrmGuida *>(d)) {
            title = g->lblTitolo->text();
            text = g->txtGuida->toPlainText();
            owner = g->parent();
        }
        return 0;
    };
    w.cmdGuidaClick();
    QCOMPARE(t.modal.shown, QStringList{"TfrmGuida"});
    QCOMPARE(title, QStringLiteral("Esportazione archivio Clienti in Microsoft Excel."));
    QVERIFY(text.contains(QStringLiteral("Clienti.xls")));
    QCOMPARE(owner, &w);
}

// Leaving asks nothing, even though no export was made.
void TestExpClienti::exitCloses()
{
    nxt::TestServices t;
    TfrmExpClienti w;
    w.show();
    w.cmdEsciClick();
    QVERIFY(w.wasClosed());
    QVERIFY(!w.isVisible());
    QVERIFY(t.messages.shown.isEmpty());
}

// Covers the function that opens this window from the editor: it must show it as a modal child of
// the editor and leave nothing behind.
void TestExpClienti::editorCommand()
{
    nxt::TestServices t;
    QWidget editor;
    // A QPointer turns null when its object is deleted, so it can be tested safely after the
    // window is gone.
    QPointer<TfrmExpClienti> seen;
    QObject *owner = nullptr;
    // Returning 0 ends the modal showing at once, so showExpClienti() comes back without user
    // input.
    t.modal.onShow = [&](QDialog *d) {
        seen = qobject_cast<TfrmExpClienti *>(d);
        owner = d->parent();
        return 0;
    };
    nx::showExpClienti(&editor);
    QCOMPARE(t.modal.shown, QStringList{"TfrmExpClienti"});
    QCOMPARE(owner, &editor);
    QVERIFY(seen.isNull()); // freed when it closes
    // No window may stay behind as a child of the editor, or each opening would add one until the
    // editor itself closes.
    QVERIFY(editor.findChildren<TfrmExpClienti *>().isEmpty());
}

NX_TEST_MAIN(TestExpClienti)

} // namespace tst_expclienti

#include "tst_expclienti.moc"
