/*
 * Checks the quote editor, which shares its record layout and components with the invoice editor
 * and differs from it through the values of its kind. The helpers point the global window
 * frmPreventivi at a year archive in the test folder, fill its components and fire its commands;
 * the tests then compare widgets, messages, stored bytes and opened dialogs with the expected
 * texts. Dialogs do not wait for an operator: the onShow hook receives the dialog, can fill it in
 * and press its buttons, and returns a result. Since both editors are alive at once, several tests
 * also check that the invoice editor or its files stay untouched.
 */
#include "common/widgets/CommandBar.h"
#include "common/windows/CopyMap.h"
#include "common/storage/IniFile.h"
#include "common/widgets/Picture.h"
#include "common/storage/Record.h"
#include "common/windows/RecordEditor.h"
#include "common/services/Services.h"
#include "common/widgets/TextGrid.h"
#include "customers/TrovaClienti.h"
#include "dialogs/Numerazione.h"
#include "documents/family/DatiVeicolo.h"
#include "documents/family/DocumentRecord.h"
#include "documents/family/DocumentReport.h"
#include "documents/invoices/Fatture.h"
#include "documents/invoices/InvoiceKind.h"
#include "documents/quotes/Crea_PDF_Prev.h"
#include "documents/quotes/ExpPreventivi.h"
#include "documents/quotes/Preventivi.h"
#include "documents/quotes/QuoteKind.h"
#include "documents/quotes/Sospesi.h"
#include "fleet/TrovaFlotta.h"
#include "ratecard/TrovaTariffa.h"
#include "shell/Avvio.h"
#include "shell/StartupWindows.h"
#include "support/DocumentMaps.h"
#include "support/ExportTexts.h"
#include "support/Fixtures.h"
#include "support/KindTexts.h"
#include "support/PdfText.h"
#include "support/TestMain.h"
#include "support/TestServices.h"
#include "support/Typing.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace tst_preventivi {

namespace {

const nx::LayoutView kLayout = nx::kDocumentLayout.view();

// Builds one stored quote. The flag is passed as raw bytes, "No" or "S\xEC" for "Sì" in Latin-1,
// and fields not set here stay zero bytes. The fixed size lets quotes be joined with + into an
// archive.
QByteArray quote(const QByteArray &number, const QByteArray &customer, const QByteArray &flag)
{
    QByteArray r(kLayout.size, '\0');
    nxt::putField(r, kLayout, "documentNumber", number);
    nxt::putField(r, kLayout, "issueDate", "01/02/2026");
    nxt::putField(r, kLayout, "customerName", customer);
    nxt::putField(r, kLayout, "documentTotal", "10,00");
    nxt::putField(r, kLayout, "statusFlag", flag);
    return r;
}

} // namespace

class TestPreventivi : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    QLineEdit *edit(const QString &name) { return frmPreventivi->edit(name); }
    QLabel *label(const QString &name) { return frmPreventivi->label(name); }
    // Sets a component by name, whatever its widget class. The value is set directly and not
    // typed, so a test that depends on what a keystroke triggers uses nxt::typeInto instead.
    void put(QWidget *window, const char *name, const QString &value)
    {
        nx::setComponentValue(nx::findComponent(window, QLatin1String(name)), value);
    }
    void put(const char *name, const QString &value) { put(frmPreventivi, name, value); }
    // The quote editor on the year's archive, as the documents menu leaves it.
    void open(const QString &year = QStringLiteral("2026"))
    {
        // Both labels are filled before the window is shown, so it comes up on that archive.
        // Nothing is created on disk here: a test that needs stored quotes has to write the file
        // before calling this.
        frmPreventivi->lblFile->setText(t->path(year + ".pre"));
        frmPreventivi->lblAnno->setText(year);
        frmPreventivi->show();
    }
    void click(const char *command)
    {
        QWidget *button = nx::findComponent(frmPreventivi, QLatin1String(command));
        QVERIFY2(button, command);
        // The signal is invoked by name, so the same helper serves pictures and push buttons and
        // needs no pointer position. The check before it names the command when the component does
        // not exist.
        QMetaObject::invokeMethod(button, "clicked");
    }

private Q_SLOTS:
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

    // The quote kind is the invoice kind but for these values; the tests of
    // this file show each of them as the operator meets it.
    void onlyTheseValuesDifferFromTheInvoiceKind()
    {
        // The list is meant to be complete in both directions: a value that starts to differ from
        // the invoice kind fails the test, and so does a listed one that becomes equal. A
        // deliberate change to either kind therefore has to be entered here.
        QStringList expected{
            "tag", "rowPrefix", "extension", "numberingSection", "numberingCaption", "windowCaption", "yearCaption",
            "numberCaption", "totalCaption", "statusCaption", "pendingFlag", "numberMissing", "dateMissing",
            "caption cmdSospese", "printCalculates", "command cmdRiepMensile", "command cmdRiepTrimestrale",
            "command cmdRiepAnnuale", "command cmdImporta",
            "searchCaption", "numberFilter", "linePrefix", "searchPrintTitle", "pendingCaption", "exportCaption",
            "exportFile", "exportSheet", "exportNumberTitle", "exportTotalTitle", "exportStatusTitle",
            "exportHelpTitle", "reportName", "numberTitle", "totalTitle", "pdfFile", "print caption",
            "print title", "print button", "print instruction"};
        for (const char *hinted : {"chkSaldata", "cmdNuovo", "cmdSalva", "cmdTrova", "cmdSospese", "cmdStampa",
                                   "cmdAnteprima", "cmdPDF", "cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo",
                                   "cmdEsporta", "cmdNumerazione", "cmdRiepMensile", "cmdRiepTrimestrale",
                                   "cmdRiepAnnuale"})
            expected << QStringLiteral("hint ") + QLatin1String(hinted);
        // The comparison goes by position, so the expected names are sorted after the hints have
        // been appended.
        expected.sort();
        QCOMPARE(nxt::kindDifferences(nx::invoiceKind(), nx::quoteKind()), expected);
    }

    // The windows the quote editor opens, as the operator reads them.
    void quoteWindows()
    {
        // A stored quote must exist before the editor opens, so that the windows visited below
        // come up on an archive with a record.
        t->writeFile("2026.pre", quote("4", "Rossi", "No"));
        open();
        const QMap<QString, QString> seen = nxt::documentWindowTexts(frmPreventivi, *t);
        const QMap<QString, QString> expected{
            {"search caption", " Trova preventivi in archivio"},
            {"search number filter", "PREVENTIVO N."},
            {"search printed title", "Riepilogo preventivi emessi"},
            {"export caption", " Esporta archivio preventivi in Microsoft Excel"},
            {"export help", "Esportazione archivio preventivi in Microsoft Excel."},
            {"print caption", "Stampa preventivo"},
            {"print title", "Stampa preventivo"},
            {"print button", "Stampa"},
            {"print instruction",
             "Premere il pulsante Stampa per|dare avvio alla stampa su carta|oppure premere Annulla per|annullare "
             "l'operazione."},
        };
        QCOMPARE(nxt::textsNotShown(seen, expected), QStringList());
    }

    // Over a command the bar says what it says in the invoice editor, or the
    // same of a quote; never a word of invoices.
    void hintsSpeakOfQuotes()
    {
        const auto hover = [](nx::DocumentEditorWindow *w, const QString &name) {
            QWidget *c = nx::findComponent(w, name);
            if (!c)
                return QStringLiteral("(none)");
            // The marker shows whether the component has a hint at all: without one the bar still
            // reads "(before)". Such components give the same text in both editors and so need no
            // word about quotes.
            w->panInfo->setText(QStringLiteral("(before)"));
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(c, &enter);
            return w->panInfo->text();
        };
        for (const QWidget *c : frmPreventivi->findChildren<QWidget *>()) {
            const QString name = c->objectName();
            // Unnamed children cannot be looked up in the invoice editor, so there is nothing to
            // compare them with.
            if (name.isEmpty())
                continue;
            const QString hint = hover(frmPreventivi, name);
            const QString what = name + ": " + hint;
            QVERIFY2(!hint.contains(QLatin1String("fattur"), Qt::CaseInsensitive), qPrintable(what));
            // A component that exists only in the quote editor gives "(none)" on the invoice side,
            // so it counts as different and its hint has to speak of quotes.
            if (hint != hover(frmFatture, name))
                QVERIFY2(hint.contains(QLatin1String("preventiv"), Qt::CaseInsensitive), qPrintable(what));
        }
        QCOMPARE(hover(frmPreventivi, "chkSaldata"), QStringLiteral("Contrassegna come preventivo in sospeso."));
        QCOMPARE(hover(frmPreventivi, "cmdSospese"),
                 QStringLiteral("Visualizza il riepilogo dei preventivi in sospeso."));
        QCOMPARE(hover(frmPreventivi, "cmdNumerazione"),
                 QStringLiteral("Imposta il numero iniziale per la numerazione dei preventivi."));
    }

    // The texts the quote editor shows; the invoice-only commands are absent.
    void editorTexts()
    {
        QCOMPARE(frmPreventivi->windowTitle(), QStringLiteral(" Noltrix - Archivio Preventivi"));
        QCOMPARE(nx::componentOf<QLabel>(frmPreventivi, "titTotFattura")->text(), QStringLiteral("TOTALE PREVENTIVO:"));
        QCOMPARE(frmPreventivi->box("chkSaldata")->text(), QStringLiteral("In sospeso"));
        // The title is searched for by its text among all labels of the window, so the check does
        // not depend on a component name.
        bool numberTitled = false;
        for (QLabel *l : frmPreventivi->findChildren<QLabel *>())
            numberTitled |= l->text() == QStringLiteral("Preventivo n.");
        QVERIFY(numberTitled);
        for (const char *absent : {"cmdImporta", "cmdRiepMensile", "cmdRiepTrimestrale", "cmdRiepAnnuale",
                                   "shpImporta", "shpRiepiloghi", "lblNettoPA", "lblMemory"})
            QVERIFY2(!nx::findComponent(frmPreventivi, QLatin1String(absent)), absent);
        // The same name is found in the invoice editor, which shows that its absence above comes
        // from the quote kind and not from a misspelt name.
        QVERIFY(nx::componentOf<nx::Picture>(frmFatture, "cmdImporta"));
        // The record and its components are the invoice's.
        QCOMPARE(frmPreventivi->kind().layout.size, 4886);
        // The map is built without a window because the window to check is passed to
        // copyMapProblems itself. An empty result means that the components of the shared layout
        // are found in the quote editor too.
        QCOMPARE(nx::copyMapProblems(nx::editorCopyMap("x", nullptr, kLayout), frmPreventivi), QStringList());
    }

    // Every command of the quote editor opens its quote window, tagged.
    void commandsOpenTheQuoteWindows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        // The third column is the text gathered by the hook. "tag:" is added only when the dialog
        // has an lblMemory label, so an empty value means that the dialog has none. Rate rows keep
        // their two digits: "impMag07" gives "pre_art_07".
        QTest::addColumn<QString>("seen");
        QTest::newRow("find") << "cmdTrova" << "TfrmTrovaPreventivi" << "tag:preventivi";
        QTest::newRow("pending") << "cmdSospese" << "TfrmSospesi" << "";
        QTest::newRow("export") << "cmdEsporta" << "TfrmExpPreventivi" << "";
        QTest::newRow("print") << "cmdStampa" << "TfrmStampaPrev" << "";
        QTest::newRow("preview") << "cmdAnteprima" << "TfrmAnteprimaPrev" << "";
        QTest::newRow("pdf") << "cmdPDF" << "TfrmCrea_PDF_Prev" << "";
        QTest::newRow("customer") << "impCliente" << "TfrmTrovaClienti" << "tag:preventivi";
        QTest::newRow("vehicle") << "cmdDatiComputer" << "TfrmTrovaFlotta" << "tag:preventivi";
        QTest::newRow("vehicle data") << "cmdAntVeicolo" << "TfrmDatiVeicolo" << "tag:preventivi";
        QTest::newRow("rate row 7") << "impMag07" << "TfrmTrovaTariffa" << "tag:pre_art_07";
        QTest::newRow("rate row 30") << "impMag30" << "TfrmTrovaTariffa" << "tag:pre_art_30";
        QTest::newRow("numbering") << "cmdNumerazione" << "TfrmNumerazione"
                                   << "tag:preventivi caption:Impostazione inizio numerazione preventivi";
    }
    void commandsOpenTheQuoteWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, seen);
        open();
        // Typed after the last Calculate: the print shows it as it stands.
        put("txtQuant01", "2");
        put("txtPrezzo01", "5,00");
        QString got;
        QWidget *owner = nullptr;
        t->modal.onShow = [&](QDialog *d) {
            // The owner is noted as well as the dialog's class, since a dialog opened for the
            // invoice editor could have the right class and still belong to the wrong window.
            owner = d->parentWidget();
            if (auto *l = d->findChild<QLabel *>("lblMemory"))
                got += QStringLiteral("tag:") + l->text();
            if (window == "TfrmNumerazione")
                got += QStringLiteral(" caption:") + d->windowTitle();
            return 0;
        };
        click(qPrintable(command));
        QCOMPARE(t->modal.shown, QStringList{window});
        QCOMPARE(owner, static_cast<QWidget *>(frmPreventivi));
        QCOMPARE(got, seen);
        // Quantity 2 and price 5,00 would give an amount if a command ran the calculation. The
        // label must stay empty for every command in the table, not just for printing.
        QCOMPARE(label("txtImporto01")->text(), QString());
    }

    // Every target of "preventivi" and "pre_art_NN" is in the quote editor.
    void copyMapsFindTheirTargets()
    {
        QCOMPARE(nxt::documentPickerProblems(frmPreventivi, "preventivi", "pre_art"), QStringList());
        // The targets are counted because a loop that found no entry for the tag would pass
        // without checking anything. Exactly one is required, so the dialog's values go to a
        // single place.
        int dialogTargets = 0;
        for (const nx::VehicleDialogTarget &d : nx::vehicleDialogTargets())
            if (d.tag == "preventivi") {
                // The target supplies its window through a call, so it yields the window that init
                // has just created for this test.
                QCOMPARE(d.window(), static_cast<QWidget *>(frmPreventivi));
                ++dialogTargets;
            }
        QCOMPARE(dialogTargets, 1);
    }

    // With both editors alive, a pick tagged for quotes reaches the quote editor only.
    void picksReachOnlyTheQuoteEditor_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("component");
        QTest::newRow("customer") << "preventivi" << "txtCliente";
        QTest::newRow("vehicle") << "preventivi" << "memTarga";
        QTest::newRow("rate row 12") << "pre_art_12" << "txtDesc12";
    }
    void picksReachOnlyTheQuoteEditor()
    {
        QFETCH(QString, tag);
        QFETCH(QString, component);
        // The component of the data row decides which picker supplies the maps. They are kept in a
        // named local because the pointer taken from them is used until the end of the test.
        std::vector<nx::CopyMap> maps = component == "txtCliente" ? TfrmTrovaClienti::copyMaps()
                                      : component == "memTarga"   ? TfrmTrovaFlotta::copyMaps()
                                                                  : TfrmTrovaTariffa::copyMaps(nx::RateRowTargets::all());
        const nx::CopyMap *m = nx::mapForTag(maps, tag);
        QVERIFY(m);
        // Writes a mark into each target of the map, as a pick would do. The window comes from the
        // map and is not named here, so a map that pointed at the invoice editor would be caught
        // below.
        for (const nx::CopyValue &v : m->values)
            nx::setComponentValue(nx::findComponent(m->window(), v.component), QStringLiteral("X"));
        // The target can be a label, as the plate is, or a line edit, so the widget is asked for
        // its class before its text is read.
        QCOMPARE(qobject_cast<QLabel *>(nx::findComponent(frmPreventivi, component))
                     ? label(component)->text()
                     : edit(component)->text(),
                 QStringLiteral("X"));
        // Both editors use the same component names, so the mark would show here if the pick had
        // gone astray. A component that is missing or of another class counts as empty.
        for (const nx::CopyValue &v : m->values) {
            QWidget *w = nx::findComponent(frmFatture, v.component);
            const QString text = qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text()
                                 : qobject_cast<QLineEdit *>(w) ? qobject_cast<QLineEdit *>(w)->text()
                                                                : QString();
            QCOMPARE(text, QString());
        }
    }

    void vehicleDataDialogWritesIntoTheQuote()
    {
        open();
        // The hook works the real dialog: it types a plate and applies it while the command is
        // still running. The check on the invoice editor matters because both windows have a
        // memTarga label.
        t->modal.onShow = [](QDialog *d) {
            auto *dialog = qobject_cast<TfrmDatiVeicolo *>(d);
            dialog->txtTarga->setText("ZZ999ZZ");
            dialog->btnApplicaClick();
            return 0;
        };
        frmPreventivi->cmdAntVeicoloClick();
        QCOMPARE(label("memTarga")->text(), QStringLiteral("ZZ999ZZ"));
        QCOMPARE(frmFatture->label("memTarga")->text(), QString());
    }

    // New numbers from the quote section only: start + count, then "/" and this calendar year.
    void newNumbersFromTheQuoteSection()
    {
        // The clock is set to 2014 while the archive is that of 2026, so the test can tell which
        // of the two supplies the year in the number.
        t->clock.current = QDateTime(QDate(2014, 6, 3), QTime(9, 0));
        nxt::writeNumbering(t->path("Noltrix.ini"), "Numerazione Preventivi", "10", u"Sì"_qs);
        nxt::writeNumbering(t->path("Noltrix.ini"), "Numerazione Fatture", "500", "No");
        // Start 10 plus three stored quotes gives 13, and the clock's year makes it "13/2014". The
        // pending quote counts like the others. Had the invoice section been used, the number
        // would have started from 500.
        t->writeFile("2026.pre", quote("10", "A", "No") + quote("11", "B", "No") + quote("12", "C", "S\xEC"));
        open();
        frmPreventivi->cmdNuovoClick();
        QCOMPARE(edit("txtNumFatt")->text(), QStringLiteral("13/2014"));
        QCOMPARE(edit("txtData")->text(), QStringLiteral("03/06/2014"));
        QVERIFY(t->messages.shown.isEmpty());
    }

    // The numbering dialog opened by the quote editor writes the quote section only.
    void numberingDialogWritesItsSection()
    {
        open();
        t->modal.onShow = [](QDialog *d) {
            auto *dialog = qobject_cast<TfrmNumerazione *>(d);
            dialog->txtInizio->setText("40");
            dialog->btnApplicaClick();
            return 0;
        };
        frmPreventivi->cmdNumerazioneClick();
        nx::IniFile ini(t->path("Noltrix.ini"));
        QCOMPARE(ini.readString("Numerazione Preventivi", "Inizio"), QStringLiteral("40"));
        // The invoice section was never written, so reading it gives an empty text; a 40 here
        // would mean that the dialog had used the wrong section.
        QCOMPARE(ini.readString("Numerazione Fatture", "Inizio"), QString());
    }

    void saveRefusals_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("warning");
        // Each row leaves out one of the two required values and fills the other, so the single
        // warning expected can only concern the one that is missing.
        QTest::newRow("no number")
            << "" << "01/02/2026"
            << u"Attenzione: per salvare la scheda è necessario indicare il numero del preventivo."_qs;
        QTest::newRow("no date") << "1" << ""
                                 << u"Attenzione: per salvare la scheda è necessario indicare la data del preventivo."_qs;
    }
    void saveRefusals()
    {
        QFETCH(QString, number);
        QFETCH(QString, date);
        QFETCH(QString, warning);
        open();
        // The customer is filled in so that the refusal cannot be put down to an empty form.
        put("txtCliente", "Rossi");
        put("txtNumFatt", number);
        put("txtData", date);
        frmPreventivi->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{warning});
        // The refusal comes before anything is written: not even an empty archive appears.
        QVERIFY(!QFile::exists(t->path("2026.pre")));
    }

    // Ticked "In sospeso" stores "Sì" and lists the quote as pending; unticked takes it off.
    void pendingFollowsTheBox()
    {
        open();
        // New proposes the number and date that a save demands, so the customer is all that has to
        // be added.
        frmPreventivi->cmdNuovoClick();
        put("txtCliente", "Rossi");
        frmPreventivi->box("chkSaldata")->setChecked(true);
        frmPreventivi->cmdSalvaClick();
        QCOMPARE(nx::Record(kLayout, t->readFile("2026.pre")).text("statusFlag"), QStringLiteral("Sì"));
        {
            // The first pending window lives in its own block and is gone before the quote is
            // changed. A second one is built afterwards, so its empty list comes from a fresh
            // reading of the archive.
            TfrmSospesi pending(frmPreventivi);
            pending.FormShow();
            QCOMPARE(pending.windowTitle(), QStringLiteral("Riepilogo preventivi in sospeso"));
            QCOMPARE(pending.lines().size(), 1);
            QVERIFY(pending.lines().front().startsWith("Prev. n. 1 del "));
        }
        // The saved quote is still the current one, so the second save updates it and does not add
        // another. The two messages show this: first inserted, then changed.
        frmPreventivi->box("chkSaldata")->setChecked(false);
        frmPreventivi->cmdSalvaClick();
        QCOMPARE(t->messages.texts(),
                 (QStringList{"La scheda corrente è stata inserita in archivio.",
                              "Le modifiche apportate alla scheda corrente sono state salvate in archivio."}));
        QCOMPARE(nx::Record(kLayout, t->readFile("2026.pre")).text("statusFlag"), QStringLiteral("No"));
        TfrmSospesi pending(frmPreventivi);
        pending.FormShow();
        QCOMPARE(pending.lines(), QStringList());
        QVERIFY(!QFile::exists(t->path("2026.fat")));
    }

    // A quantity typed after Calculate blanks the amount and totals, and the
    // print takes them as they stand.
    void printTakesTheFieldsAsTheyStand()
    {
        open();
        // The calculation gives 2 times 5,00, which is 10,00, and 22 percent on top adds 2,20,
        // hence the 12,20 checked below. The amounts must be filled at that point for their later
        // blanking to mean anything.
        put("txtNumFatt", "5/2026");
        put("txtQuant01", "2");
        put("txtPrezzo01", "5,00");
        put("txtPercIva", "22");
        frmPreventivi->cmdCalcolaClick();
        QCOMPARE(label("txtTotFattura")->text(), QStringLiteral("12,20"));
        // The quantity is typed and not set with put, because it is the typing that blanks the
        // amount and the totals.
        nxt::typeInto(edit("txtQuant01"), "3");
        QCOMPARE(label("txtImporto01")->text(), QString());
        const std::vector<nx::FilledText> fill = nx::documentFill(nx::quoteKind().output, frmPreventivi);
        QMap<QString, QString> runs;
        for (const nx::FilledText &f : fill) {
            // The text runs of an object are joined into one string with bold parts marked, so a
            // single comparison covers both wording and weight.
            QString s;
            for (const nx::TextRun &r : f.runs)
                s += r.bold ? "<b>" + r.text + "</b>" : r.text;
            runs[f.object] = s;
        }
        QCOMPARE(runs["txtNumFatt"], QStringLiteral("<b>Preventivo n. 5/2026</b>"));
        QCOMPARE(runs["titTotFattura"], QStringLiteral("<b>TOT. PREVENTIVO</b>"));
        QCOMPARE(runs["txtImporto01"], QString());
        QCOMPARE(runs["txtTotImponibile"], QString());
        // A blank total still prints as one bold space, whereas the blank amount and taxable total
        // give empty text. Code that fills the print has to keep the two cases apart.
        QCOMPARE(runs["txtTotFattura"], QStringLiteral("<b> </b>"));
    }

    // "Preventivo.pdf" titled "Preventivo"; the invoice's PDF is not touched.
    void pdfIsTheQuotes()
    {
        open();
        put("txtNumFatt", "9");
        put("txtCliente", "Bianchi Anna");
        // A file with known bytes is put where the invoice's PDF would go, so that writing to the
        // wrong name shows up as changed content.
        t->writeFile("Fattura.pdf", "invoice");
        TfrmCrea_PDF_Prev w(frmPreventivi);
        // The window caption is the one value here that quotes share with invoices, which is why
        // it is taken from the invoice kind.
        QCOMPARE(w.windowTitle(), nx::invoiceKind().output.pdf.caption);
        w.FormShow();
        // The answer is queued before the button is pressed, so a question raised during the run
        // gets No without waiting for anyone.
        t->messages.answers = {nx::Answer::No};
        w.btnStampaClick();
        const QString path = t->path("Preventivo.pdf");
        // Text taken from a PDF can break lines and repeat blanks according to the layout;
        // collapsing them keeps the search independent of that.
        const QString text = nxt::pdfText(path).simplified();
        QVERIFY2(text.contains("Preventivo n. 9") && text.contains("TOT. PREVENTIVO"), qPrintable(text));
        const QString info = nxt::pdfInfo(path);
        // The title is stored twice in the file, as a document property and in the XMP metadata,
        // and both are checked. The line end in the pattern makes sure that nothing follows
        // "Preventivo", such as a number.
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+Preventivo\\n")), qPrintable(info));
        QVERIFY(info.contains("<rdf:li xml:lang=\"x-default\">Preventivo</rdf:li>"));
        QCOMPARE(t->readFile("Fattura.pdf"), QByteArray("invoice"));
    }

    void exportMatchesItsGoldenFiles_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("golden");
        QTest::newRow("two quotes") << false << "Preventivi.xls";
        QTest::newRow("empty year") << true << "Preventivi_vuoto.xls";
    }
    void exportMatchesItsGoldenFiles()
    {
        QFETCH(bool, empty);
        QFETCH(QString, golden);
        // The first quote carries an accented flag and notes with "&", "<" and ">", the characters
        // that markup has to escape; the second holds plain values only.
        QByteArray first = quote("2", "Rossi Mario", "S\xEC");
        nxt::putField(first, kLayout, "issuerName", "Noleggi Srl");
        nxt::putField(first, kLayout, "vatRate", "22");
        nxt::putField(first, kLayout, "notes", "Consegna & ritiro <in sede>");
        const QByteArray second = quote("3", "Bianchi", "No");
        // The empty case writes a zero-length archive and does not leave the file out, so the
        // export runs on a year that exists but has no quotes.
        t->writeFile("2026.pre", empty ? QByteArray() : first + second);
        open();
        TfrmExpPreventivi w(frmPreventivi);
        w.FormShow();
        QCOMPARE(w.windowTitle(), QStringLiteral(" Esporta archivio preventivi in Microsoft Excel"));
        // The headers are checked by column number, so a column inserted or moved in the export
        // also fails here, not only a changed title.
        nx::GridTexts &g = w.grdRecords()->texts();
        QCOMPARE(g.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Preventivo n."));
        QCOMPARE(g.headerData(23, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("TOTALE PREVENTIVO"));
        QCOMPARE(g.headerData(25, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("In sospeso"));
        if (!empty)
            QCOMPARE(g.text(0, 25), QStringLiteral("Sì"));
        w.cmdEsportaClick();
        QCOMPARE(t->messages.texts(), (QStringList{nxt::kExportAsk, nxt::kExportDone}));
        // The whole file is compared byte by byte, so any change to the export needs new golden
        // files. The empty year produces a file as well.
        QCOMPARE(t->readFile("Preventivi.xls"), nxt::goldenFile("documents/quotes", qPrintable(golden)));
        QVERIFY(!QFile::exists(t->path("Fatture.xls")));
    }

    // Closing shows the main menu and leaves the issuer for the invoice editor.
    void closingShowsTheMainMenuAndSharesTheIssuer()
    {
        open();
        // The issuer is only typed in and never saved with a quote, so what the invoice editor
        // shows later cannot come from an archive.
        put("txtDitta", "Preventivi Srl");
        frmPreventivi->cmdEsciClick();
        QVERIFY(!frmPreventivi->isVisible());
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!documentsMenuWindow()->isVisible());
        // The invoice editor is shown only after the quote editor has closed, which is when the
        // issuer is passed on. Showing it earlier would test a different order.
        frmFatture->show();
        QCOMPARE(frmFatture->edit("txtDitta")->text(), QStringLiteral("Preventivi Srl"));
    }
};

NX_TEST_MAIN(TestPreventivi)

} // namespace tst_preventivi

#include "tst_preventivi.moc"
