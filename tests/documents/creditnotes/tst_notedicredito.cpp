/*
 * Tests the credit-note editor together with the windows it opens: search, pending list, export,
 * PDF, print and the pickers. init builds new services and startup windows before each test, and
 * open() then binds the global frmNDC to a year's archive in the scratch folder. Archives are made
 * of raw records from note(), and list windows are checked against the text that line() builds for
 * such a record. Several tests run the invoice editor beside it, because the two store the same
 * record and are meant to part only in certain texts and rules. Printing, modal dialogs, messages
 * and the clock go through the services in t, so the tests can answer, record or set them.
 */
#include "common/widgets/CommandBar.h"
#include "common/windows/CopyMap.h"
#include "common/windows/EditorFields.h"
#include "common/storage/IniFile.h"
#include "common/widgets/Picture.h"
#include "common/storage/Record.h"
#include "common/windows/RecordEditor.h"
#include "common/output/ReportPreview.h"
#include "common/widgets/TextGrid.h"
#include "customers/TrovaClienti.h"
#include "documents/creditnotes/Crea_PDF_NDC.h"
#include "documents/creditnotes/CreditNoteKind.h"
#include "documents/creditnotes/ExpNDC.h"
#include "documents/creditnotes/NDC.h"
#include "documents/creditnotes/SospesiNDC.h"
#include "documents/creditnotes/StampaNDC.h"
#include "documents/creditnotes/TrovaNDC.h"
#include "documents/family/DatiVeicolo.h"
#include "documents/family/DocumentRecord.h"
#include "documents/family/DocumentReport.h"
#include "documents/invoices/Fatture.h"
#include "documents/invoices/InvoiceKind.h"
#include "documents/quotes/QuoteKind.h"
#include "fleet/TrovaFlotta.h"
#include "ratecard/TrovaTariffa.h"
#include "shell/StartupWindows.h"
#include "support/ExportTexts.h"
#include "support/Fixtures.h"
#include "support/KindTexts.h"
#include "support/PdfText.h"
#include "support/TestMain.h"
#include "support/TestServices.h"
#include "support/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>

// Lets the enum travel through the QVariant behind addColumn and QFETCH. The macro specialises a
// Qt template, so it has to stand outside the namespaces below.
Q_DECLARE_METATYPE(nx::OutputAction)

namespace tst_notedicredito {

namespace {

// The size of this layout is the length of one archive record, and an archive is such records end
// to end with nothing between them.
const nx::LayoutView kLayout = nx::kDocumentLayout.view();
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kSaved = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// Builds one archive record. The five fields given are filled and the others stay NUL, which the
// lists show as blanks. Date and total are the same in every note, so notes with equal number and
// customer also give equal list lines. The flag is passed as stored bytes: "S\xEC" is "Sì" in
// Windows-1252.
QByteArray note(const QByteArray &number, const QByteArray &customer, const QByteArray &flag)
{
    QByteArray r(kLayout.size, '\0');
    nxt::putField(r, kLayout, "documentNumber", number);
    nxt::putField(r, kLayout, "issueDate", "01/02/2026");
    nxt::putField(r, kLayout, "customerName", customer);
    nxt::putField(r, kLayout, "documentTotal", "10,00");
    nxt::putField(r, kLayout, "statusFlag", flag);
    return r;
}

// The list line expected for a record from note(). Number and date share 25 columns: "1 del
// 01/02/2026" has 16 characters and gets nine blanks. The last argument of leftJustified cuts
// longer text, so the columns stay aligned. VAT number and reference are blank because note()
// leaves them unset.
QString line(const QString &number, const QString &customer)
{
    return QStringLiteral("NDC n. ") + (number + QStringLiteral(" del 01/02/2026")).leftJustified(25, u' ', true)
         + QStringLiteral("  ") + customer.leftJustified(35, u' ', true) + QStringLiteral("  P.I. ")
         + QString(11, u' ') + QStringLiteral("  Rif. ") + QString(35, u' ') + QStringLiteral("  Tot. € 10,00");
}

} // namespace

class TestNoteDiCredito : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    QLineEdit *edit(const QString &name) { return frmNDC->edit(name); }
    // Sets a component by name on either editor, so that one list of values can fill a credit note
    // and an invoice alike. The short form below is bound to frmNDC.
    void put(nx::DocumentEditorWindow *w, const char *name, const QString &value)
    {
        nx::setComponentValue(nx::findComponent(w, QLatin1String(name)), value);
    }
    void put(const char *name, const QString &value) { put(frmNDC, name, value); }
    // The editor on the year's archive, as the documents menu opens it.
    void open(const QByteArray &archive = {}, const QString &year = QStringLiteral("2026"))
    {
        // Null and empty differ here: the default argument is null and leaves the year without a
        // file, while QByteArray("") writes a file of zero bytes.
        if (!archive.isNull())
            t->writeFile(year + ".ndc", archive);
        // The year is bound before the window is shown. The window is then made active, since
        // focusName() can report a focus only inside the active window.
        frmNDC->openYear(t->path(year + ".ndc"), year);
        frmNDC->show();
        QApplication::setActiveWindow(frmNDC);
    }
    // The focus may rest on an unnamed inner widget of a component; its parent's name is then the
    // one the tests know. Without any focus the result is an empty string.
    QString focusName()
    {
        QWidget *f = QApplication::focusWidget();
        return f ? (f->objectName().isEmpty() ? f->parentWidget()->objectName() : f->objectName()) : QString();
    }

private Q_SLOTS:
    // Services come first and windows second, and cleanup() goes the other way round, so the
    // windows never outlive the services they work with.
    void init()
    {
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
    }
    void cleanup()
    {
        nx::destroyStartupWindows();
        t.reset();
    }

    // The credit note sets itself apart from the invoice in the very values
    // the quote does (listed with the quote), each shown in this file as the
    // operator meets it; nothing else differs.
    void differsFromTheInvoiceWhereTheQuoteDoes()
    {
        // Comparing the two sets of differences avoids a second copy of the list: a value set
        // apart for one kind and not for the other fails here.
        QCOMPARE(nxt::kindDifferences(nx::invoiceKind(), nx::creditNoteKind()),
                 nxt::kindDifferences(nx::invoiceKind(), nx::quoteKind()));
    }

    // The windows the credit-note editor opens, as the operator reads them.
    void creditNoteWindows()
    {
        open(note("1", "Rossi", "No"));
        const QMap<QString, QString> seen = nxt::documentWindowTexts(frmNDC, *t);
        // The leading blanks in some captions are part of the text; the window title checks in the
        // other tests expect them too.
        const QMap<QString, QString> expected{
            {"search caption", " Trova Note di Credito in archivio"},
            {"search number filter", "NOTA DI CREDITO N."},
            {"search printed title", "Riepilogo Note di Credito emesse"},
            {"export caption", " Esporta archivio Note di Credito in Microsoft Excel"},
            {"export help", "Esportazione archivio Note di Credito in Microsoft Excel."},
            {"print caption", "Stampa Nota di Credito"},
            {"print title", "Stampa NDC"},
            {"print button", "Stampa"},
            {"print explanation",
             "Questa operazione provvederà a|stampare su carta il documento con|i dati immessi nei campi di testo."},
            {"print instruction",
             "Premere il pulsante Stampa per|dare avvio alla stampa su carta|oppure premere Annulla per|annullare "
             "l'operazione."},
            {"preview button", "Mostra anteprima"},
            {"pdf button", "Crea PDF"},
        };
        QCOMPARE(nxt::textsNotShown(seen, expected), QStringList());
    }

    // The editor as the operator sees it: the quote's commands, its own captions and hints.
    void editorFace()
    {
        // The title carries no year until openYear has run.
        QCOMPARE(frmNDC->windowTitle(), QStringLiteral(" Noltrix - Archivio Note di Credito"));
        open();
        QCOMPARE(frmNDC->windowTitle(), QStringLiteral(" Noltrix - Archivio Note di Credito anno 2026"));
        QCOMPARE(frmNDC->lblFile->text(), t->path("2026.ndc"));
        QCOMPARE(frmNDC->lblAnno->text(), QStringLiteral("2026"));
        QCOMPARE(frmNDC->box("chkSaldata")->text(), QStringLiteral("In sospeso"));
        QCOMPARE(frmNDC->findChild<QLabel *>("titTotFattura")->text(), QStringLiteral("TOTALE NDC:"));
        // findChild also returns hidden widgets, so these commands must not exist at all, rather
        // than be merely invisible.
        for (const char *absent : {"cmdImporta", "cmdRiepMensile", "cmdRiepTrimestrale", "cmdRiepAnnuale"})
            QVERIFY2(!frmNDC->findChild<QWidget *>(absent), absent);
        for (const char *present : {"cmdNuovo", "cmdSalva", "cmdTrova", "cmdSospese", "cmdStampa", "cmdAnteprima",
                                    "cmdPDF", "cmdEsporta", "cmdNumerazione", "cmdGuida", "cmdEsci"})
            QVERIFY2(frmNDC->findChild<QWidget *>(present), present);
        // The bar over the box and the pending list's command.
        const auto hover = [](const char *name) {
            // Sending the event directly spares moving the mouse. sendEvent returns after it has
            // been handled, so panInfo can be read at once.
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(frmNDC->findChild<QWidget *>(name), &enter);
            return frmNDC->panInfo->text();
        };
        QCOMPARE(hover("chkSaldata"), QStringLiteral("Contrassegna come Nota di Credito in sospeso."));
        QCOMPARE(hover("cmdSospese"), QStringLiteral("Visualizza il riepilogo delle Note di Credito in sospeso."));
    }

    // The proposal is the start plus the number of records in the archive: 10 + 3 gives 13, and an
    // empty start counts as 1, so 1 + 0 gives 1. With the flag at "Sì", the year follows after a
    // slash.
    void newProposesANumber_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("number");
        QTest::newRow("empty archive, no start, with year") << "" << "Sì" << 0 << "1/2014";
        QTest::newRow("three notes, start 10") << "10" << "No" << 3 << "13";
        QTest::newRow("three notes, start 10, with year") << "10" << "Sì" << 3 << "13/2014";
    }
    void newProposesANumber()
    {
        QFETCH(QString, start);
        QFETCH(QString, flag);
        QFETCH(int, records);
        QFETCH(QString, number);
        // The clock is set to 2014 while the archive is that of 2026, which shows that both the
        // year suffix and the proposed date come from the clock and not from the open year.
        t->clock.current = QDateTime(QDate(2014, 6, 3), QTime(9, 0));
        nx::IniFile ini(t->path("Noltrix.ini"));
        if (!start.isEmpty())
            ini.writeString("Numerazione Note di Credito", "Inizio", start);
        ini.writeString("Numerazione Note di Credito", "Indicazione Anno Solare", flag);
        // The invoices' section changes nothing here, nor this one there.
        ini.writeString("Numerazione Fatture", "Inizio", "500");
        ini.writeString("Numerazione Fatture", "Indicazione Anno Solare", "No");
        ini.release();
        QByteArray archive;
        for (int i = 0; i < records; ++i)
            archive += note(QByteArray::number(i + 1), "Cliente", "No");
        open(archive, "2026");
        frmNDC->cmdNuovoClick();
        QCOMPARE(edit("txtNumFatt")->text(), number);
        QCOMPARE(edit("txtData")->text(), QStringLiteral("03/06/2014"));
        QVERIFY(t->messages.shown.isEmpty());

        // No 2026.fat has been written, so the invoice proposes its bare start, 500 + 0. Its own
        // flag is "No", so it gets no year even in the rows where the credit note does.
        frmFatture->openYear(t->path("2026.fat"), "2026");
        frmFatture->show();
        frmFatture->cmdNuovoClick();
        QCOMPARE(frmFatture->edit("txtNumFatt")->text(), QStringLiteral("500"));
    }

    // Each row supplies one more field than the row before, which pins the order of the checks:
    // customer, number, presence of the date, then its validity. The first row lacks everything
    // and must still give a single warning, the one for the customer.
    void saveWarningsInOrder_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("focus");
        QTest::newRow("all empty") << "" << "" << ""
                                   << "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione "
                                      "sociale del cliente."
                                   << "txtCliente";
        QTest::newRow("no number") << "Rossi" << "" << ""
                                   << "Attenzione: per salvare la scheda è necessario indicare il numero della Nota "
                                      "di Credito."
                                   << "txtNumFatt";
        QTest::newRow("no date") << "Rossi" << "1" << ""
                                 << "Attenzione: per salvare la scheda è necessario indicare la data della Nota di "
                                    "Credito."
                                 << "txtData";
        // The text has the right shape but no such day exists, so a check of the format alone
        // would let it pass. The message is compared exactly, including its line breaks in the
        // order \n\r.
        QTest::newRow("31 February") << "Rossi" << "1" << "31/02/2026"
                                     << "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda "
                                        "è necessario indicare una data valida nel formato gg/mm/anno."
                                     << "txtData";
    }
    void saveWarningsInOrder()
    {
        QFETCH(QString, customer);
        QFETCH(QString, number);
        QFETCH(QString, date);
        QFETCH(QString, warning);
        QFETCH(QString, focus);
        open();
        put("txtCliente", customer);
        put("txtNumFatt", number);
        put("txtData", date);
        frmNDC->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{warning});
        QCOMPARE(t->messages.shown.front().kind, nx::MessageKind::Warning);
        QCOMPARE(focusName(), focus);
        // open() was called without an archive, so a file here could only come from a save that
        // should have been refused.
        QVERIFY(!QFile::exists(t->path("2026.ndc")));
    }

    // Append, then overwrite; the record is the one the invoice editor
    // stores from the same components, and loads back there unchanged.
    void saveIsTheInvoiceRecord()
    {
        open();
        frmFatture->openYear(t->path("2026.fat"), "2026");
        // The same components get the same values in both editors, and each editor saves once into
        // its own empty archive: two insertions.
        for (nx::DocumentEditorWindow *w : {static_cast<nx::DocumentEditorWindow *>(frmNDC),
                                            static_cast<nx::DocumentEditorWindow *>(frmFatture)}) {
            put(w, "txtCliente", "Rossi");
            put(w, "txtNumFatt", "4");
            put(w, "txtData", "02/03/2026");
            put(w, "txtRiferimenti", "Storno fattura 12 del 01/02/2026");
            put(w, "txtQuant01", "3");
            put(w, "txtPrezzo01", "9,99");
            put(w, "txtPercIva", "22");
            w->box("chkSaldata")->setChecked(true);
            w->label("memTarga")->setText("AB123CD");
            w->cmdSalvaClick();
        }
        // A second save of the record just stored overwrites it. The position stays 1 and the file
        // stays one record long, where another append would double it.
        frmNDC->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), (QStringList{kInserted, kInserted, kSaved}));
        QCOMPARE(frmNDC->editor().positionLabel()->text(), QStringLiteral("1"));
        const QByteArray stored = t->readFile("2026.ndc");
        QCOMPARE(stored.size(), kLayout.size);
        // Equal byte for byte, including the fields that nobody filled in.
        QCOMPARE(stored, t->readFile("2026.fat"));
        const nx::Record r(kLayout, stored);
        QCOMPARE(r.text("statusFlag"), QStringLiteral("Sì"));
        // Nobody pressed the calculate command, so the save itself must work the total out: 3 x
        // 9,99 = 29,97, 22% of it is 6,59 after rounding, together 36,56.
        QCOMPARE(r.text("documentTotal"), QStringLiteral("36,56"));

        // The credit note's bytes become the invoice archive, and cmdPrimo then loads them as its
        // first record, which closes the round trip.
        t->writeFile("2026.fat", stored);
        frmFatture->subNuovoRecord();
        frmFatture->cmdPrimoClick();
        QCOMPARE(frmFatture->edit("txtRiferimenti")->text(), QStringLiteral("Storno fattura 12 del 01/02/2026"));
        QVERIFY(frmFatture->box("chkSaldata")->isChecked());
        QCOMPARE(frmFatture->label("txtTotFattura")->text(), QStringLiteral("36,56"));
    }

    // A folder at the archive's path: each command's box, nothing lost.
    void archiveFailures_data()
    {
        QTest::addColumn<QString>("command");
        // The kind is passed as an int, since OutputAction is the one enum declared as a metatype
        // here.
        QTest::addColumn<int>("kind");
        QTest::newRow("first") << "cmdPrimo" << int(nx::MessageKind::Warning);
        QTest::newRow("save") << "cmdSalva" << int(nx::MessageKind::Warning);
        QTest::newRow("new") << "cmdNuovo" << int(nx::MessageKind::Error);
        QTest::newRow("previous") << "cmdIndietro" << int(nx::MessageKind::Error);
        QTest::newRow("next") << "cmdAvanti" << int(nx::MessageKind::Error);
        QTest::newRow("last") << "cmdUltimo" << int(nx::MessageKind::Error);
    }
    void archiveFailures()
    {
        QFETCH(QString, command);
        QFETCH(int, kind);
        // A folder in place of the archive makes every attempt to open it as a file fail, on
        // reading as on writing.
        QVERIFY(QDir(t->folder.folder).mkdir("2026.ndc"));
        open();
        // Customer, number and a valid date are needed for cmdSalva: without them it would stop at
        // its own warning and never reach the archive.
        put("txtCliente", "Rossi");
        put("txtNumFatt", "4");
        put("txtData", "02/03/2026");
        // Set by hand so that there is a position to lose; a command that fails must leave the 2
        // as it is, like the fields.
        frmNDC->editor().positionLabel()->setText("2");
        auto *pic = frmNDC->findChild<nx::Picture *>(command);
        QVERIFY(pic);
        // Goes through the signal instead of calling the handler, so the connection between the
        // picture and its command is tested as well.
        Q_EMIT pic->clicked();
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(int(t->messages.shown.front().kind), kind);
        QCOMPARE(edit("txtCliente")->text(), QStringLiteral("Rossi"));
        QCOMPARE(edit("txtNumFatt")->text(), QStringLiteral("4"));
        QCOMPARE(frmNDC->editor().positionLabel()->text(), QStringLiteral("2"));
        QVERIFY(QFileInfo(t->path("2026.ndc")).isDir());
    }

    // Only a trimmed "Sì" is pending, in archive order.
    void pendingRule()
    {
        // Five notes with "Sì", "No", blanks, "SI" and "Sì" again. The unaccented "SI" does not
        // count, so notes 1 and 5 are left, in the order of the archive.
        open(note("1", "Uno", "S\xEC") + note("2", "Due", "No") + note("3", "Tre", "  ") + note("4", "Quattro", "SI")
             + note("5", "Cinque", "S\xEC"));
        TfrmSospesiNDC pending;
        QCOMPARE(pending.windowTitle(), QStringLiteral("Riepilogo Note di Credito in sospeso"));
        QCOMPARE(pending.setup().printTitle, QStringLiteral("Riepilogo Note di Credito in sospeso"));
        pending.FormShow();
        QCOMPARE(pending.lines(), (QStringList{line("1", "Uno"), line("5", "Cinque")}));
    }

    // Ticking, saving and reopening the list brings a note in; unticking takes it out.
    void tickingMovesANoteInAndOut()
    {
        open(note("1", "Uno", "No"));
        frmNDC->cmdPrimoClick();
        // The note loaded by cmdPrimo stays the current one, so both saves overwrite record 1: it
        // is stored as pending on the first pass and as settled on the second.
        for (bool pending : {true, false}) {
            frmNDC->box("chkSaldata")->setChecked(pending);
            frmNDC->cmdSalvaClick();
            // A new list for each pass, filled by FormShow from what has just been saved.
            TfrmSospesiNDC list;
            list.FormShow();
            QCOMPARE(list.lines().size(), pending ? 1 : 0);
        }
    }

    // Twin lines: the double click loads the later note, from both lists.
    void twinLinesLoadTheLaterNote_data()
    {
        QTest::addColumn<bool>("fromPending");
        QTest::newRow("search") << false;
        QTest::newRow("pending list") << true;
    }
    void twinLinesLoadTheLaterNote()
    {
        QFETCH(bool, fromPending);
        QByteArray first = note("1", "Rossi", "S\xEC");
        // Copied before the notes are set, so the two records differ in that one field, which the
        // list line does not show.
        QByteArray second = first;
        nxt::putField(first, kLayout, "notes", "prima");
        nxt::putField(second, kLayout, "notes", "seconda");
        // The unrelated note in between puts the twins at positions 1 and 3, so the position label
        // tells them apart.
        open(first + note("2", "Bianchi", "No") + second);
        std::unique_ptr<nx::ListWindow> w;
        if (fromPending) {
            w = std::make_unique<TfrmSospesiNDC>();
            w->FormShow();
        } else {
            // The window keeps its own type until the search fields are set, and then moves into
            // the common base pointer. Unlike the pending list, which fills in FormShow, it is
            // filled by btnCercaClick; "rossi" also has to find "Rossi", so letter case is ignored
            // there.
            auto search = std::make_unique<TfrmTrovaNDC>();
            QCOMPARE(search->windowTitle(), QStringLiteral(" Trova Note di Credito in archivio"));
            search->lblMemory->setText(QStringLiteral("ndc"));
            search->txtCliente->setText("rossi");
            search->btnCercaClick();
            w = std::move(search);
        }
        QCOMPARE(w->lines(), (QStringList{line("1", "Rossi"), line("1", "Rossi")}));
        // The first of the twin lines is chosen, yet record 3 must load. A record is therefore
        // taken by the text of its line, and the last match wins, not the row clicked.
        w->lstRecords->setCurrentRow(0);
        w->lstRecordsDblClick();
        QCOMPARE(edit("txtNote")->text(), QStringLiteral("seconda"));
        QCOMPARE(frmNDC->editor().positionLabel()->text(), QStringLiteral("3"));
    }

    // Every map that writes into the credit-note editor finds its components.
    void copyMapsFindTheirTargets()
    {
        // Gathers the maps of the customer, fleet and rate-card pickers and of the document
        // search. A map names its target window and components, so a renamed component in the
        // editor would show up here.
        std::vector<nx::CopyMap> maps = TfrmTrovaClienti::copyMaps();
        for (nx::CopyMap &m : TfrmTrovaFlotta::copyMaps())
            maps.push_back(std::move(m));
        for (nx::CopyMap &m : TfrmTrovaTariffa::copyMaps(nx::RateRowTargets::all()))
            maps.push_back(std::move(m));
        maps.push_back(nx::documentCopyMap(nx::creditNoteKind(), QStringLiteral("ndc")));
        QStringList tags;
        for (const nx::CopyMap &m : maps) {
            // The lists also serve the other editors; maps with other tags are passed over.
            if (m.tag != "ndc" && !m.tag.startsWith("ndc_art_"))
                continue;
            tags << m.tag;
            QVERIFY(m.window);
            QCOMPARE(m.window(), static_cast<QWidget *>(frmNDC));
            QCOMPARE(nx::copyMapProblems(m, frmNDC), QStringList());
        }
        QStringList expected{"ndc", "ndc"};
        for (int row = 1; row <= 30; ++row)
            expected << QStringLiteral("ndc_art_%1").arg(row, 2, 10, QLatin1Char('0'));
        // The order follows that of the gathering: the customer and fleet maps, the rate card's
        // thirty rows from ndc_art_01 to ndc_art_30, and last the document map. A map that is
        // missing or doubled breaks the comparison.
        expected << "ndc";
        QCOMPARE(tags, expected);
        // The pending list's map has no tag and the same targets.
        const nx::CopyMap pending = nx::documentCopyMap(nx::creditNoteKind(), QString());
        QCOMPARE(nx::copyMapProblems(pending, frmNDC), QStringList());
        // Stays false when no target has the tag, so a missing entry fails just like one that
        // points to another window.
        bool vehicle = false;
        for (const nx::VehicleDialogTarget &target : nx::vehicleDialogTargets())
            if (target.tag == "ndc")
                vehicle = target.window && target.window() == frmNDC;
        QVERIFY(vehicle);
    }

    void pickersAreTagged()
    {
        open();
        QStringList tags;
        // Takes the place of running each dialog: it notes the tag the editor left in lblMemory
        // and returns 0 at once, so that no dialog waits for input.
        t->modal.onShow = [&tags](QDialog *d) {
            tags << d->findChild<QLabel *>("lblMemory")->text();
            // For the numbering dialog the title is noted too, because the editor adds the name of
            // its documents to the plain title that the dialog has by itself.
            if (d->objectName() == "frmNumerazione" || d->metaObject()->className() == QByteArray("TfrmNumerazione"))
                tags.back() += u'|' + d->windowTitle();
            return 0;
        };
        // The tags are collected in the order of these calls. Row 7 becomes ndc_art_07, with the
        // two digits that the rate-card maps expect.
        frmNDC->impClienteClick();
        frmNDC->cmdDatiComputerClick();
        frmNDC->impMagClick(7);
        frmNDC->cmdNumerazioneClick();
        QCOMPARE(tags, (QStringList{"ndc", "ndc", "ndc_art_07",
                                    "ndc|Impostazione inizio numerazione Note di Credito"}));
    }

    // The issuer section is shared: a name changed here shows in the invoice editor.
    void sharedIssuer()
    {
        // The credit-note editor is left through cmdEsci before the invoice editor is shown, so
        // this covers the hand-over between two windows used one after the other, not a change
        // seen live in both.
        open();
        put("txtDitta", "Noleggi Nuovi srl");
        frmNDC->cmdEsciClick();
        frmFatture->show();
        QCOMPARE(frmFatture->edit("txtDitta")->text(), QStringLiteral("Noleggi Nuovi srl"));
    }

    void exportMatchesItsGoldenFiles_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("golden");
        QTest::newRow("two notes") << false << "NDC.xls";
        QTest::newRow("empty year") << true << "NDC_vuoto.xls";
    }
    void exportMatchesItsGoldenFiles()
    {
        QFETCH(bool, empty);
        QFETCH(QString, golden);
        // The reference contains an ampersand and angle brackets, characters that are special in
        // markup, so the golden file also settles how the export writes them.
        QByteArray first = note("1/2026", "Rossi Mario", "S\xEC");
        nxt::putField(first, kLayout, "reference", "Storno fattura 12 & <acconto>");
        nxt::putField(first, kLayout, "taxableTotal", "100,00");
        nxt::putField(first, kLayout, "vatRate", "22");
        nxt::putField(first, kLayout, "taxTotal", "22,00");
        nxt::putField(first, kLayout, "totalWithVat", "122,00");
        nxt::putField(first, kLayout, "exemptTotal", "0,00");
        nxt::putField(first, kLayout, "documentTotal", "122,00");
        const QByteArray second = note("2/2026", "Bianchi", "No");
        // QByteArray("") is empty but not null, so open() writes a file of zero bytes: a year
        // without notes, not a year without an archive.
        open(empty ? QByteArray("") : first + second);
        TfrmExpNDC w;
        w.FormShow();
        nx::GridTexts &g = w.grdRecords()->texts();
        // An empty year still shows ten blank rows, while a filled one has a row for each note.
        QCOMPARE(g.rows(), empty ? 10 : 2);
        // Columns 0 to 19 are read-only and 20 to 25 can be edited, which is what allows the
        // typing into column 25 below.
        for (int c = 0; c <= 25; ++c)
            QCOMPARE(bool(g.flags(g.index(0, c)) & Qt::ItemIsEditable), c >= 20);
        QCOMPARE(g.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Nota di Credito n."));
        QCOMPARE(g.headerData(23, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("TOTALE NDC"));
        QCOMPARE(g.headerData(25, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("In sospeso"));
        if (!empty) {
            QCOMPARE(g.text(0, 25), QStringLiteral("Sì"));
            QVERIFY(g.setData(g.index(1, 25), QStringLiteral("Reso <5>"), Qt::EditRole));
        }
        // Read after the cell was edited and before the export, as the reference for the last
        // check.
        const QByteArray archive = t->readFile("2026.ndc");
        w.cmdEsportaClick();
        QCOMPARE(t->messages.texts(), (QStringList{nxt::kExportAsk, nxt::kExportDone}));
        // The opener gets the path between double quotes.
        QCOMPARE(t->opener.opened, QStringList{u'"' + t->path("NDC.xls") + u'"'});
        QCOMPARE(t->readFile("NDC.xls"), nxt::goldenFile("documents/creditnotes", qPrintable(golden)));
        // What was typed reached the file only.
        QCOMPARE(t->readFile("2026.ndc"), archive);
    }

    // Nothing is saved in this test: the PDF window is given frmNDC and takes the values from its
    // fields.
    void pdfReadBack()
    {
        open();
        put("txtNumFatt", "3/2026");
        put("txtRiferimenti", "Storno fattura 12");
        frmNDC->box("chkSaldata")->setChecked(true);
        TfrmCrea_PDF_NDC w(frmNDC);
        QCOMPARE(w.windowTitle(), QStringLiteral("Esporta in PDF"));
        QCOMPARE(w.pdfPath(), t->path("NDC.pdf"));
        w.FormShow();
        // Queued before the click, because btnStampaClick raises its question while it runs. After
        // a Yes, the written file is passed to the opener.
        t->messages.answers = {nx::Answer::Yes};
        w.btnStampaClick();
        QCOMPARE(t->opener.opened, QStringList{u'"' + t->path("NDC.pdf") + u'"'});
        const QString text = nxt::pdfText(t->path("NDC.pdf"));
        for (const char *expected : {"Nota di Credito n. 3/2026", "TOT. NDC", "Storno fattura 12"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        // The vehicle fields were left empty, and their captions must be printed all the same. The
        // pattern wants a line end, the end of the text or a gap of two blanks after the caption,
        // which means that no value follows it.
        for (const char *caption : {"Tipo veicolo:", "Marca e modello:", "Colore:", "Data immatricolazione:",
                                    "Alimentazione:", "Targa:"})
            QVERIFY2(QRegularExpression(QRegularExpression::escape(QLatin1String(caption)) + "\\s*(\\n|$|  )")
                         .match(text)
                         .hasMatch(),
                     caption);
        // The two tax captions follow each other with nothing but white space between them, as the
        // customer has neither number.
        QVERIFY(QRegularExpression("P\\.IVA:\\s+C\\.F\\.").match(text).hasMatch());
        // The box was ticked above, so this shows that the pending mark stays out of the document
        // handed to the customer.
        QVERIFY(!text.contains("In sospeso"));
        // The search minds letter case, so the reference "Storno fattura 12" does not trip it; a
        // caption left over from the invoice would.
        QVERIFY(!text.contains("Fattura"));
        // The line end in the pattern makes sure that nothing, such as the number, follows the
        // title.
        const QString info = nxt::pdfInfo(t->path("NDC.pdf"));
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+Nota di Credito\\n")), qPrintable(info));
    }

    // A number longer than the 96 mm box: the PDF copy draws it whole, the
    // printed and previewed copies cut it at the box's right edge.
    void pdfNumberGrowsToItsText_data()
    {
        QTest::addColumn<nx::OutputAction>("action");
        QTest::addColumn<bool>("whole");
        QTest::newRow("pdf") << nx::OutputAction::Pdf << true;
        QTest::newRow("print") << nx::OutputAction::Print << false;
        QTest::newRow("preview") << nx::OutputAction::Preview << false;
    }
    void pdfNumberGrowsToItsText()
    {
        QFETCH(nx::OutputAction, action);
        QFETCH(bool, whole);
        // Thirty characters, as many as the record keeps, wide enough to run
        // past the printable area.
        const QString number = QStringLiteral("NDC/2026/") + QString(21, u'W');
        QCOMPARE(number.size(), 30);
        open();
        put("txtNumFatt", number);
        const nx::DocumentOutput &output = nx::creditNoteKind().output;
        const nx::Report report = nx::documentReport(output, action, frmNDC, QImage());
        // The prefix belongs to the text that has to fit: box and comparison below work on prefix
        // and number together.
        QCOMPARE(report.text("txtNumFatt"), QStringLiteral("Nota di Credito n. ") + number);
        const QRectF box = report.box("txtNumFatt");
        QCOMPARE(box, QRectF(87, 4.5, 96, 4));

        // The same runs drawn with no limit.
        nx::TextStyle style;
        // Has to equal the size used in the real report, or the pixel comparison below cannot
        // match.
        style.pointSize = 9;
        // Same name, orientation and 10 mm margin as the real report, but a box 200 mm wide from
        // the same corner, so the text runs on without being cut.
        nx::Report unbounded(report.name(), QPageLayout::Portrait, 10);
        unbounded.addText(QStringLiteral("txtNumFatt"), QRectF(box.left(), box.top(), 200, box.height()), style);
        for (const nx::FilledText &f : nx::documentFill(output, frmNDC))
            if (f.object == QLatin1String("txtNumFatt"))
                unbounded.setRuns(f.object, f.runs);

        // At 254 dpi a millimetre is ten pixels; the page carries the 10 mm margin.
        const auto column = [](qreal mm) { return qRound((mm + 10) * 10); };
        // The helper serves for rows as well, since the margin is the same at the top: (4.5 + 10)
        // * 10 gives row 145. The height is a length and not a position, so it takes no margin: 4
        // mm are 40 rows.
        const int top = column(box.top());
        const int height = qRound(box.height() * 10);
        // The rightmost column from..to with a dark pixel (text, not the
        // lavender fill of the printed box), or -1.
        const auto inkRight = [&](const QImage &image, int from, int to) {
            // Goes from right to left, so the first column with a dark pixel is the rightmost one.
            for (int x = to; x >= from; --x)
                for (int y = top; y < top + height; ++y)
                    if (qGray(image.pixel(x, y)) < 128)
                        return x;
            return -1;
        };
        const QImage page = nx::renderPageImage(report, 0, 254);
        const QImage drawn = nx::renderPageImage(unbounded, 0, 254);
        // The box ends at 183 mm, which with the margin is column 1930. Cut text must reach to
        // within five columns of it, half a millimetre, as the last letter may leave a little
        // white.
        const int boxEnd = column(87 + 96);
        // Measured on the unbounded drawing, where no frame can be taken for text.
        const int textEnd = inkRight(drawn, column(box.left()), page.width() - 1);
        // Longer than the box and the printable area, shorter than the paper.
        QVERIFY2(textEnd > column(190) && textEnd < page.width() - 1, qPrintable(QString::number(textEnd)));
        if (whole) {
            // The whole text, but where the frames of the number box (187 mm)
            // and of the page (189 mm) cross it.
            const qreal stretches[][2] = {{box.left(), 186.6}, {187.4, 188.6}, {189.4, 200}};
            // The gaps between the stretches, 186.6 to 187.4 and 188.6 to 189.4, leave out the
            // frame lines at 187 and 189 mm. The last stretch ends at the last inked column, so
            // the comparison stops where the text does.
            for (const auto &[from, to] : stretches) {
                const QRect part(column(from), top, std::min(column(to), textEnd + 1) - column(from), height);
                QCOMPARE(page.copy(part), drawn.copy(part));
            }
        } else {
            // Drawn up to the box's edge, nothing past it.
            QVERIFY(inkRight(page, column(box.left()), boxEnd) >= boxEnd - 5);
            // Stops at 186.6 mm, just short of the frame at 187, whose dark pixels would otherwise
            // count as text.
            QCOMPARE(inkRight(page, boxEnd + 1, column(186.6)), -1);
        }
        // What follows writes a real file and concerns the PDF row alone.
        if (action != nx::OutputAction::Pdf)
            return;
        // The file written holds the whole number.
        TfrmCrea_PDF_NDC w(frmNDC);
        w.FormShow();
        // The test needs the file and not a viewer, so the question is answered with No this time.
        t->messages.answers = {nx::Answer::No};
        w.btnStampaClick();
        // simplified() turns any run of white space or line breaks in the extracted text into one
        // blank, so the search does not depend on how the text was split.
        QVERIFY(nxt::pdfText(t->path("NDC.pdf")).simplified().contains(QStringLiteral("Nota di Credito n. ") + number));
    }

    // Print opens its window at once: typed figures print blank. The invoice
    // editor calculates first.
    void printWithoutCalculate_data()
    {
        QTest::addColumn<bool>("invoice");
        QTest::newRow("credit note") << false;
        QTest::newRow("invoice") << true;
    }
    // Calculates once with no quantity, then types a 3, which empties the calculated amount.
    // Printing from there, the invoice works out 3 x 7,00 = 21,00, 10% tax of 2,10 and a total of
    // 23,10, while the credit note prints its figures as they stand, blank.
    void printWithoutCalculate()
    {
        QFETCH(bool, invoice);
        // The casts give both branches the common base type, which the conditional operator needs
        // for two different window classes.
        nx::DocumentEditorWindow *editor = invoice ? static_cast<nx::DocumentEditorWindow *>(frmFatture)
                                                   : static_cast<nx::DocumentEditorWindow *>(frmNDC);
        // This file is never written; the print takes its values from the fields of the editor.
        editor->openYear(t->path("2026.x"), "2026");
        editor->show();
        QApplication::setActiveWindow(editor);
        put(editor, "txtPrezzo01", "7,00");
        put(editor, "txtPercIva", "10");
        editor->cmdCalcolaClick();
        QCOMPARE(editor->label("txtImporto01")->text(), QStringLiteral("7,00"));
        // Typed as keystrokes, as an operator would do it; the next line confirms that the old
        // amount is gone before the print starts.
        nxt::typeInto(editor->edit("txtQuant01"), "3");
        QCOMPARE(editor->label("txtImporto01")->text(), QString());
        const QString out = t->path("carta.pdf");
        // Answers the choice of a printer by sending the output to a PDF file, whose text can be
        // read back.
        t->print.onChoose = [&](QPrinter &p) { p.setOutputFileName(out); };
        // Presses the print button as soon as the output window opens; any other dialog is just
        // dismissed with 0.
        t->modal.onShow = [](QDialog *d) {
            if (auto *w = qobject_cast<nx::DocumentOutputWindow *>(d))
                w->btnStampaClick();
            return 0;
        };
        editor->cmdStampaClick();
        QCOMPARE(t->print.calls, 1);
        const QString text = nxt::pdfText(out);
        // One comparison covers both rows: the three figures must be there for the invoice and
        // must be absent for the credit note.
        for (const char *figure : {"21,00", "2,10", "23,10"})
            QCOMPARE(text.contains(QLatin1String(figure)), invoice);
    }
};

NX_TEST_MAIN(TestNoteDiCredito)

} // namespace tst_notedicredito

#include "tst_notedicredito.moc"
