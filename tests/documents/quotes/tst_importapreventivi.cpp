/*
 * Drives the dialog that copies a saved quote into the invoice editor, and checks what lands in
 * the editor's widgets. Cases write year archives of fixed-size records into the test folder, walk
 * the dialog through year, search and double click, then read the global window frmFatture. The
 * helpers fullQuote and bareQuote supply the records, newInvoice prepares the target, and
 * importFrom plays the operator. The test services are created before the startup windows and
 * released after them, so the windows have their services for as long as they live.
 */
#include "common/windows/CopyMap.h"
#include "common/windows/RecordEditor.h"
#include "common/services/Services.h"
#include "common/windows/YearPanel.h"
#include "documents/family/DocumentRecord.h"
#include "documents/invoices/Fatture.h"
#include "documents/quotes/ImportaPreventivi.h"
#include "shell/StartupWindows.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tst_importapreventivi {

namespace {

const nx::LayoutView kLayout = nx::kDocumentLayout.view();

// A quote with something in every field the import copies.
QByteArray fullQuote(const QByteArray &customer, const QByteArray &notes)
{
    // The record is zero-filled to the full layout size, so records can be joined with + into one
    // archive and the second still starts on a record boundary.
    QByteArray r(kLayout.size, '\0');
    // The filler is the field's position modulo 10, so field 23 holds "3". Neighbouring fields
    // differ, which exposes a copy that is off by one, and a test can work out the expected text
    // from the index alone.
    for (int i = 0; i < kLayout.count; ++i) {
        const nx::FieldDef &f = kLayout.fields[i];
        const QByteArray name(f.name.data(), qsizetype(f.name.size()));
        // The flag is stored as "Sì" with the accented letter as the single byte 0xEC, its Latin-1
        // code. A UTF-8 literal would put two bytes there.
        if (f.kind == nx::FieldKind::Flag)
            nxt::putField(r, kLayout, name.constData(), "S\xEC");
        else
            nxt::putField(r, kLayout, name.constData(), QByteArray::number(i % 10).left(f.capacity));
    }
    // These values replace the filler and so must come after the loop. Customer, number and date
    // decide whether the search finds the quote and how its line reads; the blanks around
    // "Noleggio" are there to show that the import trims.
    nxt::putField(r, kLayout, "customerName", customer);
    nxt::putField(r, kLayout, "notes", notes);
    nxt::putField(r, kLayout, "residenceProvince", "MI");
    nxt::putField(r, kLayout, "documentNumber", "Q7");
    nxt::putField(r, kLayout, "issueDate", "01/01/2025");
    nxt::putField(r, kLayout, "lineDescription01", " Noleggio ");
    return r;
}

// A quote with a customer and nothing in its rows.
QByteArray bareQuote(const QByteArray &customer)
{
    QByteArray r(kLayout.size, '\0');
    nxt::putField(r, kLayout, "customerName", customer);
    nxt::putField(r, kLayout, "documentNumber", "2");
    nxt::putField(r, kLayout, "issueDate", "02/01/2025");
    // One row holds an explicit "No" and the next only blanks, so a single import can show both
    // outcomes for a box. That works only if the two boxes were ticked beforehand, as a full quote
    // leaves them.
    nxt::putField(r, kLayout, "lineVatExemptFlag01", "No");
    nxt::putField(r, kLayout, "lineVatExemptFlag02", "  ");
    return r;
}

} // namespace

class TestImportaPreventivi : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    // Reads what the invoice editor displays in a named component. Callers must name a combo box,
    // a label or a line edit: the first two are tried in turn, and whatever is left is read as a
    // line edit.
    QString shown(const char *name)
    {
        QWidget *w = nx::findComponent(frmFatture, QLatin1String(name));
        if (auto *combo = qobject_cast<QComboBox *>(w))
            return combo->currentText();
        if (auto *label = qobject_cast<QLabel *>(w))
            return label->text();
        return qobject_cast<QLineEdit *>(w)->text();
    }
    // The row is padded to two digits to match the component names: row 1 becomes "chkEs01" and
    // row 30 "chkEs30".
    bool exempt(int row) { return frmFatture->box(QStringLiteral("chkEs%1").arg(row, 2, 10, QLatin1Char('0')))->isChecked(); }

    // A new invoice in 2026.
    void newInvoice()
    {
        // The archive path has to be in place before the window is shown and New is run. No test
        // here writes 2026.fat beforehand, so the proposed number is 1, and later checks rely on
        // that value to show that an import leaves it alone.
        frmFatture->lblFile->setText(t->path("2026.fat"));
        frmFatture->show();
        frmFatture->cmdNuovoClick();
        QCOMPARE(shown("txtNumFatt"), QStringLiteral("1"));
    }
    // The import run by the operator: the year, Cerca with a customer, a double click on the first line.
    void importFrom(const QString &year, const QString &customer, const QString &tag = QStringLiteral("fatture"))
    {
        TfrmImportaPreventivi w(frmFatture);
        w.lblMemory->setText(tag);
        w.FormShow();
        // The year goes in after FormShow, since the box then already holds the current year.
        // FormShow is called directly, so the dialog runs without a modal loop and the steps can
        // follow one another here.
        w.txtAnno->setText(year);
        w.btnApri->click();
        w.txtCliente->setText(customer);
        w.btnCercaClick();
        // An empty list would leave no row 0 to select. A failing check in a helper returns from
        // the helper only: the test is marked as failed, but the calling function carries on with
        // its own checks.
        QVERIFY(!w.lines().isEmpty());
        w.lstRecords->setCurrentRow(0);
        w.lstRecordsDblClick();
        QVERIFY(w.wasClosed());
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

    // The invoice editor's Import opens it tagged "fatture".
    void invoiceImportOpensIt()
    {
        QString tag;
        // The hook receives the dialog in place of an operator, so the tag is read there and kept
        // in a local for the check after the command returns. This also shows that the tag is set
        // before the dialog comes up.
        t->modal.onShow = [&tag](QDialog *d) {
            tag = d->findChild<QLabel *>("lblMemory")->text();
            return 0;
        };
        QMetaObject::invokeMethod(nx::findComponent(frmFatture, QStringLiteral("cmdImporta")), "clicked");
        QCOMPARE(t->modal.shown, QStringList{"TfrmImportaPreventivi"});
        QCOMPARE(tag, QStringLiteral("fatture"));
    }

    // The year panel first, then the filters, then the list; never back.
    void panelsInOrder()
    {
        t->writeFile("2025.pre", fullQuote("Rossi", "prima"));
        TfrmImportaPreventivi w(frmFatture);
        QCOMPARE(w.windowTitle(), QStringLiteral(" Importa dati da preventivo"));
        w.FormShow();
        // The dialog is never shown in this test, so isVisible would be false for all three
        // panels. isVisibleTo asks whether a panel would appear if the dialog did, which is what
        // separates one step from the next.
        QVERIFY(w.panAnno->isVisibleTo(&w));
        QVERIFY(!w.panAvvio->isVisibleTo(&w));
        QVERIFY(!w.panContainer->isVisibleTo(&w));
        QCOMPARE(w.txtAnno->text(), QStringLiteral("2026"));
        QCOMPARE(w.txtAnno->maxLength(), 4);
        QVERIFY(!w.btnNoCerca->isEnabled());
        QCOMPARE(w.btnClose->text(), QStringLiteral("Chiudi"));
        QStringList texts;
        for (const char *name : {"lblTitolo", "lblInfo01", "lblInfo02", "lblInfoAnno"})
            texts << w.panAnno->findChild<QLabel *>(QLatin1String(name))->text();
        QCOMPARE(texts, (QStringList{"Importa dati da archivio annuale preventivi.",
                                     "Utilizzare questo ambiente per compilare il documento attingendo i dati da un "
                                     "preventivo.",
                                     "N.B. Ciascun documento può importare i dati da un solo preventivo.",
                                     "Indicare l'anno solare e premere Apri."}));
        w.txtAnno->setText("2025");
        w.btnApri->click();
        QVERIFY(!w.panAnno->isVisibleTo(&w));
        QVERIFY(w.panAvvio->isVisibleTo(&w));
        QCOMPARE(w.lblFile->text(), t->path("2025.pre"));
        bool numberTitled = false;
        for (QLabel *l : w.panAvvio->findChildren<QLabel *>())
            numberTitled |= l->text() == QStringLiteral("PREVENTIVO N.");
        QVERIFY(numberTitled);
        w.btnCercaClick();
        QVERIFY(w.panContainer->isVisibleTo(&w));
        QCOMPARE(w.lines().size(), 1);
        QVERIFY(w.lines().front().startsWith("Prev. n. Q7 del 01/01/2025"));
        // A search makes the archive of its year when there is none, so a search that had used the
        // preset 2026 instead of the typed 2025 would have left this file behind.
        QVERIFY(!QFile::exists(t->path("2026.pre")));
    }

    void yearRefusals_data()
    {
        // The last two rows have the right length of four, so they show that length alone does not
        // let a year through: a letter or a trailing blank is refused as well.
        QTest::addColumn<QString>("year");
        QTest::newRow("empty") << "";
        QTest::newRow("three digits") << "202";
        QTest::newRow("letter") << "20a5";
        QTest::newRow("blank") << "202 ";
    }
    void yearRefusals()
    {
        QFETCH(QString, year);
        TfrmImportaPreventivi w(frmFatture);
        w.FormShow();
        w.txtAnno->setText(year);
        w.btnApri->click();
        QCOMPARE(t->messages.texts(), QStringList{nx::kYearWarning});
        QVERIFY(w.panAnno->isVisibleTo(&w));
        QVERIFY(!w.panAvvio->isVisibleTo(&w));
    }

    // A year without quotes: an empty archive, made by the search, and an empty list.
    void yearWithoutQuotes()
    {
        TfrmImportaPreventivi w(frmFatture);
        w.FormShow();
        w.txtAnno->setText("2030");
        w.btnApri->click();
        w.btnCercaClick();
        QCOMPARE(w.lines(), QStringList());
        QVERIFY(QFile::exists(t->path("2030.pre")));
        QCOMPARE(t->readFile("2030.pre"), QByteArray());
    }

    // An archive that cannot be opened: the plain box, and nothing made anew.
    void unreadableArchive()
    {
        // A folder with the archive's name cannot be opened as a file, which forces the failure
        // without touching permissions. The last check makes sure that the failed search did not
        // replace it with a new archive.
        QVERIFY(QDir(t->folder.folder).mkdir("2025.pre"));
        TfrmImportaPreventivi w(frmFatture);
        w.FormShow();
        w.txtAnno->setText("2025");
        w.btnApri->click();
        w.btnCercaClick();
        QCOMPARE(t->messages.shown.size(), 1);
        QCOMPARE(t->messages.shown[0].kind, nx::MessageKind::Plain);
        QCOMPARE(t->messages.shown[0].text, nx::kArchiveFailure);
        QVERIFY(QFileInfo(t->path("2025.pre")).isDir());
    }

    // After New: the quote's data, the proposed number, today's date, the unticked box.
    void importFillsTheNewInvoice()
    {
        t->writeFile("2025.pre", fullQuote("Rossi", "prima"));
        newInvoice();
        // The box is unticked by hand so that the check after the import compares with a known
        // state and does not depend on what New sets.
        frmFatture->box("chkSaldata")->setChecked(false);
        importFrom("2025", "rossi");
        // The quote carries number "Q7" and date 01/01/2025, so a copied number or date would show
        // at once against the proposed 1 and today's 12/12/2026.
        QCOMPARE(shown("txtNumFatt"), QStringLiteral("1"));
        QCOMPARE(shown("txtData"), QStringLiteral("12/12/2026"));
        QVERIFY(!frmFatture->box("chkSaldata")->isChecked());
        QCOMPARE(frmFatture->editor().positionLabel()->text(), QString());
        QCOMPARE(shown("txtCliente"), QStringLiteral("Rossi"));
        QCOMPARE(shown("txtNote"), QStringLiteral("prima"));
        QCOMPARE(shown("txtProvCliente"), QStringLiteral("MI"));
        QCOMPARE(shown("txtDesc01"), QStringLiteral("Noleggio"));
        QVERIFY(exempt(1) && exempt(30));
        // Every other copied component holds its field, trimmed.
        const nx::CopyMap map = TfrmImportaPreventivi::copyMaps().front();
        QCOMPARE(map.tag, QStringLiteral("fatture"));
        // Three fields stay out of the copy: number, date and status. The count shows that no
        // further field is missing, and the loop shows that the right three were left out.
        QCOMPARE(int(map.values.size()), kLayout.count - 3);
        for (const nx::CopyValue &v : map.values) {
            QVERIFY(!v.position);
            QVERIFY(v.component != "txtNumFatt" && v.component != "txtData" && v.component != "chkSaldata");
        }
        QCOMPARE(nx::copyMapProblems(map, frmFatture), QStringList());
        // The expected text follows the filler rule of fullQuote: for a field at index 57 it would
        // be "7".
        QCOMPARE(shown("memTarga"), QString::number(kLayout.index("plate") % 10));
        QCOMPARE(shown("txtTotFattura"), QString::number(kLayout.index("documentTotal") % 10));
    }

    // A second import replaces every copied field; rows empty there become empty.
    void secondImportEmptiesRows()
    {
        t->writeFile("2025.pre", fullQuote("Rossi", "prima") + bareQuote("Verdi"));
        newInvoice();
        importFrom("2025", "rossi");
        // Both boxes must be ticked at this point, or the checks on rows 1 and 2 after the second
        // import would prove nothing.
        QVERIFY(exempt(1) && exempt(2));
        // The customer filter leaves only the Verdi quote in the list, so row 0 is the bare record
        // although it comes second in the archive. New is not run in between: the import works on
        // the invoice already filled.
        importFrom("2025", "verdi");
        QCOMPARE(shown("txtCliente"), QStringLiteral("Verdi"));
        QCOMPARE(shown("txtNote"), QString());
        QCOMPARE(shown("txtDesc01"), QString());
        QCOMPARE(shown("txtQuant30"), QString());
        QCOMPARE(shown("txtTotFattura"), QString());
        QCOMPARE(shown("memTarga"), QString());
        // "No" unticks, any other value leaves the box.
        QVERIFY(!exempt(1));
        QVERIFY(exempt(2));
        QCOMPARE(shown("txtNumFatt"), QStringLiteral("1"));
    }

    // Of two quotes with the same line, the later one is copied.
    void twinLinesCopyTheLater()
    {
        // The two records differ in their notes alone, so the notes tell which one was copied. The
        // double click is made on row 0.
        t->writeFile("2025.pre", fullQuote("Rossi", "prima") + fullQuote("Rossi", "seconda"));
        newInvoice();
        importFrom("2025", "rossi");
        QCOMPARE(shown("txtNote"), QStringLiteral("seconda"));
    }

    // Any other tag copies nothing.
    void anotherTagCopiesNothing_data()
    {
        // The tag must match exactly, capitals included. importFrom still requires the dialog to
        // close, so an unmatched tag ends the import normally and simply leaves the invoice as New
        // made it.
        QTest::addColumn<QString>("tag");
        QTest::newRow("capital") << "Fatture";
        QTest::newRow("quotes") << "preventivi";
        QTest::newRow("empty") << "";
    }
    void anotherTagCopiesNothing()
    {
        QFETCH(QString, tag);
        t->writeFile("2025.pre", fullQuote("Rossi", "prima"));
        newInvoice();
        importFrom("2025", "rossi", tag);
        QCOMPARE(shown("txtCliente"), QString());
        QVERIFY(!exempt(1));
    }
};

NX_TEST_MAIN(TestImportaPreventivi)

} // namespace tst_importapreventivi

#include "tst_importapreventivi.moc"
