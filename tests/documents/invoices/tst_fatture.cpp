/*
 * Follows the invoice editor from the keys typed into it to the bytes of its record in the year's
 * archive, together with the menu that opens it and the vehicle dialog. The helper open() goes
 * through the menu, put() and edit() fill fields, and the command handlers are then called
 * directly. Save calculates first, checks next and writes last, so the tests look at messages,
 * focus and page on a refusal, and at the stored record on success. Many rules hang on focus and
 * key events, which is why windows are really shown and activated.
 */
#include "common/windows/CopyMap.h"
#include "common/windows/EditorFields.h"
#include "common/widgets/FieldKit.h"
#include "common/storage/IniFile.h"
#include "common/storage/Record.h"
#include "common/windows/RecordEditor.h"
#include "common/text/Text.h"
#include "common/windows/YearPanel.h"
#include "customers/TrovaClienti.h"
#include "documents/family/DatiVeicolo.h"
#include "documents/family/DocumentFields.h"
#include "documents/family/DocumentRecord.h"
#include "documents/invoices/Fatture.h"
#include "documents/family/IssuerSettings.h"
#include "documents/invoices/MenuFatture.h"
#include "documents/invoices/Statistiche.h"
#include "fleet/TrovaFlotta.h"
#include "ratecard/TrovaTariffa.h"
#include "shell/Avvio.h"
#include "shell/StartupWindows.h"
#include "support/DocumentMaps.h"
#include "support/Fixtures.h"
#include "support/Layout.h"
#include "support/TestMain.h"
#include "support/TestServices.h"
#include "support/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tst_fatture {

namespace {

// The length of one record. Tests cut the file at multiples of it to reach a certain record, and a
// size equal to it proves that the archive holds just one.
const nx::LayoutView kLayout = nx::kDocumentLayout.view();
const QString kCustomerMissing =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.");
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kSaved = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Compared as a whole, breaks included: between the two sentences stands \n\r twice, in that
// order, and the program's text must match it character by character.
const QString kUnreadable =
    QStringLiteral("Attenzione: il campo evidenziato non contiene un numero valido e i totali non possono essere "
                   "calcolati.\n\r\n\rPer poter salvare la scheda è necessario correggerlo.");
const QString kTooLong =
    QStringLiteral("Attenzione: un importo calcolato supera i dieci caratteri, virgola e segno compresi, che "
                   "l'archivio può contenere.\n\r\n\rPer poter salvare la scheda è necessario ridurre le "
                   "quantità o i prezzi indicati.");
// The five results Calculate writes for the whole document. They are labels and not edits, so they
// are read with label().
const char *const kTotals[] = {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"};

// A record with customer, number and a valid date, enough to pass the checks of Save. The same
// arguments give the same bytes, so a test can call it again to prove that the file was not
// touched.
QByteArray documentRecord(const QByteArray &customer, const QByteArray &number)
{
    QByteArray r(kLayout.size, '\0');
    nxt::putField(r, kLayout, "customerName", customer);
    nxt::putField(r, kLayout, "documentNumber", number);
    nxt::putField(r, kLayout, "issueDate", "01/02/2026");
    nxt::putField(r, kLayout, "residenceProvince", "MI");
    nxt::putField(r, kLayout, "statusFlag", "No");
    return r;
}

} // namespace

// The windows reached through names like frmFatture are destroyed and built again around every
// test and every data row; a pointer to one of them must not be kept in a member.
class TestFatture : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    QLineEdit *edit(const QString &name) { return frmFatture->edit(name); }
    QLabel *label(const QString &name) { return frmFatture->label(name); }
    QComboBox *combo(const char *name) { return frmFatture->findChild<QComboBox *>(QLatin1String(name)); }
    // Gives the name to compare after a move of the focus, or an empty text when nothing has it.
    QString focusName()
    {
        QWidget *f = QApplication::focusWidget();
        if (!f)
            return {};
        // An inner part without a name, such as the edit within a combo, is reported under the
        // name of its parent.
        return f->objectName().isEmpty() ? f->parentWidget()->objectName() : f->objectName();
    }

    // The editor on the year's archive, as the menu opens it.
    void open(const QString &year = QStringLiteral("2026"))
    {
        // The year is set after show(), because showing the menu writes its own year into the
        // field again, as menuRoutesAndResets checks.
        frmMenuFatture->show();
        frmMenuFatture->txtAnnoFatture->setText(year);
        frmMenuFatture->btnApriFattureClick();
        QVERIFY(frmFatture->isVisible());
        // Qt gives the keyboard focus to a widget of the active window, so without this line the
        // focus checks would find nothing.
        QApplication::setActiveWindow(frmFatture);
    }
    // Sets a value by component name, whether it is an edit, a combo or a label. It is not typing:
    // the key filters do not see it, so a test can place texts a user could not type.
    void put(const char *name, const QString &value)
    {
        nx::setComponentValue(nx::findComponent(frmFatture, QLatin1String(name)), value);
    }

private Q_SLOTS:
    void init()
    {
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
    }
    // The windows go before the services they were built with.
    void cleanup()
    {
        nx::destroyStartupWindows();
        t.reset();
    }

    // The year entry: "Anno:" under its own heading "Archivio fatture:".
    void menuHeadingAndYearLabel()
    {
        frmMenuFatture->show();
        QLabel *heading = nxt::shownLabel(frmMenuFatture, "Archivio fatture:");
        QLabel *year = nxt::shownLabel(frmMenuFatture, "Anno:");
        // shownLabel finds a label by its text; both must exist before their places can be
        // compared.
        QVERIFY(heading && year);
        QVERIFY(nxt::above(heading, year));
        QVERIFY(nxt::above(year, frmMenuFatture->txtAnnoFatture));
        frmMenuFatture->hide();
    }

    // Walks the whole way round: start screen, menu, editor and back to the start screen, with
    // just one of them visible at a time. Leaving the editor skips the menu.
    void tileAndMenuOpenTheEditor()
    {
        frmAvvio->show();
        frmAvvio->imgFattureClick();
        QVERIFY(frmMenuFatture->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        QCOMPARE(frmMenuFatture->windowTitle(), QStringLiteral(" Noltrix - Emissione Fatture"));
        QCOMPARE(frmMenuFatture->txtAnnoFatture->text(), QStringLiteral("2026"));
        // A year with no file, so the path, year and title must come from the entry alone.
        frmMenuFatture->txtAnnoFatture->setText("1899");
        frmMenuFatture->btnApriFattureClick();
        QVERIFY(!frmMenuFatture->isVisible());
        // The menu's year entry stays as it was for the next showing.
        QVERIFY(!frmMenuFatture->panAnno->isHidden());
        QCOMPARE(frmMenuFatture->windowTitle(), QStringLiteral(" Noltrix - Emissione Fatture"));
        QVERIFY(frmFatture->isVisible());
        QCOMPARE(frmFatture->lblFile->text(), t->path("1899.fat"));
        QCOMPARE(frmFatture->lblAnno->text(), QStringLiteral("1899"));
        QCOMPARE(frmFatture->windowTitle(), QStringLiteral(" Noltrix - Archivio fatture anno 1899"));
        // Opening a year does not create its archive; the file appears with the first successful
        // save.
        QVERIFY(!QFile::exists(t->path("1899.fat")));
        frmFatture->cmdEsciClick();
        QVERIFY(!frmFatture->isVisible());
        QVERIFY(frmAvvio->isVisible());
    }

    // Exactly four digits open the editor, with no check of the range, so 0000 passes. "20/1" and
    // " 201" have four characters too and show that counting characters is not enough.
    void menuYear_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("four digits") << "2014" << true;
        QTest::newRow("0000") << "0000" << true;
        QTest::newRow("three digits") << "203" << false;
        QTest::newRow("pasted 20/1") << "20/1" << false;
        QTest::newRow("blanks") << " 201" << false;
    }
    // A refused year keeps the menu open with one message and puts the focus back into the year
    // field; an accepted one hides the menu without a message.
    void menuYear()
    {
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        frmMenuFatture->show();
        QApplication::setActiveWindow(frmMenuFatture);
        frmMenuFatture->txtAnnoFatture->setText(typed);
        frmMenuFatture->btnApriFattureClick();
        QCOMPARE(frmFatture->isVisible(), opens);
        QCOMPARE(frmMenuFatture->isVisible(), !opens);
        QCOMPARE(t->messages.texts(),
                 opens ? QStringList() : QStringList{"Attenzione: indicare l'anno solare utilizzando quattro cifre."});
        if (!opens)
            QCOMPARE(focusName(), QStringLiteral("txtAnnoFatture"));
    }

    void menuRoutesAndResets()
    {
        frmMenuFatture->show();
        // Enter in the year only moves to Apri.
        frmMenuFatture->txtAnnoFatture->setFocus();
        QApplication::setActiveWindow(frmMenuFatture);
        // Return must not press the button it moves to, or a half-checked year would open at once;
        // a second key is needed for that.
        nxt::sendKey(frmMenuFatture->txtAnnoFatture, Qt::Key_Return, "\r");
        QCOMPARE(focusName(), QStringLiteral("btnApriFatture"));
        QVERIFY(frmMenuFatture->isVisible());
        // The chart button closes the menu onto the chart's year panel.
        frmMenuFatture->btnApriRiepStatsClick();
        QVERIFY(!frmMenuFatture->isVisible());
        QVERIFY(frmStatistiche->isVisible());
        QVERIFY(frmStatistiche->panAvvio->isVisible());
        QVERIFY(!frmStatistiche->panContainer->isVisible());
        frmStatistiche->hide();
        frmMenuFatture->show();
        QCOMPARE(frmMenuFatture->lblMemory->text(), QStringLiteral("avvio"));
        // Year and tag are both changed while the menu is visible, so the values after hiding and
        // showing it prove that they are set again on every showing.
        frmMenuFatture->txtAnnoFatture->setText("12");
        frmMenuFatture->lblMemory->setText("fatture");
        frmMenuFatture->hide();
        frmMenuFatture->show();
        QCOMPARE(frmMenuFatture->txtAnnoFatture->text(), QStringLiteral("2026"));
        QCOMPARE(frmMenuFatture->lblMemory->text(), QStringLiteral("avvio"));
        frmMenuFatture->imgEsciClick();
        QVERIFY(!frmMenuFatture->isVisible());
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmFatture->isVisible());
    }

    // Return moves along the chains.
    void returnWalks_data()
    {
        // Each row starts from one field and names the one that Return must reach. The rows of the
        // document end their chain in the tick box, while the fields of payment and VAT lead to
        // the notes.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("notes to issuer") << "txtNote" << "txtDitta";
        QTest::newRow("VAT rate to notes") << "txtPercIva" << "txtNote";
        QTest::newRow("IBAN to notes") << "txtIban" << "txtNote";
        QTest::newRow("free line to customer") << "txtLibero02" << "txtCliente";
        QTest::newRow("reference to number") << "txtRiferimenti" << "txtNumFatt";
        QTest::newRow("row 7 discount to its box") << "txtPercSconto07" << "chkEs07";
        QTest::newRow("row 30 discount to its box") << "txtPercSconto30" << "chkEs30";
        QTest::newRow("row 5 quantity to code") << "txtQuant05" << "txtCodice05";
        QTest::newRow("row 12 price to discount") << "txtPrezzo12" << "txtPercSconto12";
    }
    void returnWalks()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        open();
        // Five rows stand on a page, so the page is (row + 4) / 5 in whole numbers: row 5 gives 9
        // / 5 = 1, row 7 gives 11 / 5 = 2 and row 30 gives 34 / 5 = 6. Names without a final
        // digit, and txtLibero02 whose digits are no row, belong to page 1.
        const int page = from.startsWith("txtPercIva") || !from.back().isDigit() || from.startsWith("txtLibero")
            ? 1
            : (from.right(2).toInt() + 4) / 5;
        // The page has to be in view first, since a field on a hidden page cannot take the focus.
        frmFatture->showPage(page, false);
        edit(from)->setFocus();
        nxt::sendKey(edit(from), Qt::Key_Return, "\r");
        QCOMPARE(focusName(), to);
    }

    // Presses Return 23 times from the issuer's name. Being back at the start, with 23 different
    // names seen, proves one closed round with no shorter loop inside it. The VAT rate leads into
    // the round but is not part of it.
    void headerCycleCloses()
    {
        open();
        edit("txtDitta")->setFocus();
        QStringList visited;
        for (int i = 0; i < 23; ++i) {
            visited << focusName();
            nxt::sendKey(QApplication::focusWidget(), Qt::Key_Return, "\r");
        }
        QCOMPARE(focusName(), QStringLiteral("txtDitta"));
        visited.removeDuplicates();
        QCOMPARE(visited.size(), 23);
        QVERIFY(!visited.contains("txtPercIva"));
    }

    // What the key filters let through, typed key by key.
    void keyFilters_data()
    {
        // The third column is what is left after typing the second. Characters are refused one at
        // a time, so the accepted ones close up around a refused one.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("VAT number: digits only") << "txtIvaCliente" << "12a ,3" << "123";
        QTest::newRow("issuer VAT number") << "txtIvaDitta" << "0,1.2" << "012";
        // A comma is the decimal sign and a point is dropped, so 1.5,2 becomes 15,2. A point
        // pasted or set by code gets past this filter and is caught when Save calculates.
        QTest::newRow("price: comma passes, point not") << "txtPrezzo01" << "1.5,2" << "15,2";
        QTest::newRow("quantity: no sign or letter") << "txtQuant01" << "-3x" << "3";
        QTest::newRow("VAT rate") << "txtPercIva" << "22.5" << "225";
        QTest::newRow("postcode is free") << "txtCapCliente" << "a.b" << "a.b";
        QTest::newRow("date is free") << "txtData" << "1.2" << "1.2";
        // The blank goes while it is still the last character, before the x is typed, so the x
        // follows the 60 directly.
        QTest::newRow("IBAN upper-cased, trailing blank gone") << "txtIban" << "it60 x" << "IT60X";
        // Only plain letters are raised; the accented one stays small.
        QTest::newRow("tax code: only a to z") << "txtCodFiscCliente" << "àb" << "àB";
        QTest::newRow("customer province") << "txtProvCliente" << "rm" << "RM";
        // Quantities take six characters; the seventh and eighth keys have no effect.
        QTest::newRow("typing stops at the capacity") << "txtQuant01" << "12345678" << "123456";
    }
    void keyFilters()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        open();
        QCOMPARE(nxt::typeInto(nx::findComponent(frmFatture, field), typed), shown);
    }

    // What any key, Return and cancelled keys included, blanks first.
    void blanking_data()
    {
        // A key in a field that enters the calculation empties the results it would make out of
        // date, even if the key itself changes nothing. The two flags tell whether the amount of
        // the row and the five totals go.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rowBlanked");
        QTest::addColumn<bool>("totalsBlanked");
        QTest::newRow("left arrow in a quantity") << "txtQuant05" << int(Qt::Key_Left) << "" << true << true;
        QTest::newRow("cancelled letter in a price") << "txtPrezzo05" << int(Qt::Key_A) << "a" << true << true;
        QTest::newRow("Return in a discount") << "txtPercSconto05" << int(Qt::Key_Return) << "\r" << true << true;
        // The rate does not enter the amount of a row, so the amount stays and just the totals are
        // emptied.
        QTest::newRow("VAT rate: totals only") << "txtPercIva" << int(Qt::Key_1) << "1" << false << true;
        QTest::newRow("code: nothing") << "txtCodice05" << int(Qt::Key_1) << "1" << false << false;
        QTest::newRow("description: nothing") << "txtDesc05" << int(Qt::Key_A) << "a" << false << false;
    }
    void blanking()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, rowBlanked);
        QFETCH(bool, totalsBlanked);
        open();
        frmFatture->showPage(1, false);
        // Row 4 gets the same amount as row 5 and serves as the control: a key in row 5 must leave
        // it at 9,00.
        for (int row = 4; row <= 5; ++row)
            label(QStringLiteral("txtImporto0%1").arg(row))->setText("9,00");
        for (const char *total : kTotals)
            label(total)->setText("9,00");
        edit(field)->setFocus();
        nxt::sendKey(edit(field), key, text);
        QCOMPARE(label("txtImporto05")->text().isEmpty(), rowBlanked);
        QCOMPARE(label("txtImporto04")->text(), QStringLiteral("9,00"));
        for (const char *total : kTotals)
            QCOMPARE(label(total)->text().isEmpty(), totalsBlanked);
    }

    void pasteBlanksTheRow()
    {
        open();
        label("txtImporto01")->setText("9,00");
        edit("txtQuant01")->setText("2");
        edit("txtQuant01")->selectAll();
        // Removes the text without any key event, so the amount must be emptied by the change of
        // the text and not just by the key handler.
        edit("txtQuant01")->del(); // as the context menu's Delete
        QCOMPARE(label("txtImporto01")->text(), QString());
    }

    // Leaving a number field (quantity, discount, VAT rate) or a price.
    void leaveRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // Numbers lose needless zeros and keep at most four decimals: ,12346 becomes 0,1235. A
        // lone comma counts as 0, and a text with two commas cannot be read and is emptied.
        const QList<QPair<QString, QString>> numbers = {
            {"", ""}, {"2", "2"}, {"2,50", "2,5"}, {"007", "7"}, {",12346", "0,1235"},
            {",", "0"}, {",5", "0,5"}, {"5,", "5"}, {"1,2,3", ""}, {"22,0", "22"}, {"10,50", "10,5"}};
        // The quantity, the discount and the VAT rate follow the same rule, so every pair is run
        // three times, once for each field.
        for (const auto &[before, after] : numbers)
            for (const char *field : {"txtQuant03", "txtPercSconto03", "txtPercIva"})
                QTest::addRow("%s %s", field, qPrintable(before)) << field << before << after;
        // Prices keep at least two decimals and at most four: 12,5 becomes 12,50 and 12,34567
        // becomes 12,3457. An unreadable price turns into 0,00, unlike a number, while an empty
        // one stays empty.
        const QList<QPair<QString, QString>> prices = {
            {"", ""},        {"0", "0,00"},         {"007", "7,00"},          {",", "0,00"},
            {",5", "0,50"},  {"12,5", "12,50"},     {"12,345", "12,345"},     {"12,34567", "12,3457"},
            {"1,2,3", "0,00"}, {"1234567890", "1234567890,00"}};
        for (const auto &[before, after] : prices)
            QTest::addRow("price %s", qPrintable(before)) << "txtPrezzo03" << before << after;
        QTest::newRow("customer province") << "txtProvCliente" << "rm" << "RM";
    }
    // Sets the text while the field has the focus and then leaves it, because the rewriting
    // happens on the loss of the focus and not on the change of the text.
    void leaveRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, after);
        open();
        // The province is a combo and the others are edits; lineEditOf gives the edit in either
        // case.
        QWidget *w = nx::findComponent(frmFatture, field);
        w->setFocus();
        nx::lineEditOf(w)->setText(before);
        edit("txtCodice01")->setFocus();
        QCOMPARE(nx::lineEditOf(w)->text(), after);
    }

    // The opposite of the customer's province, which the last row above turns into RM. A common
    // rule for both combos would fail here.
    void issuerProvinceIsNotUpperedOnLeaving()
    {
        open();
        combo("txtProvDitta")->setFocus();
        combo("txtProvDitta")->setEditText("rm");
        edit("txtCodice01")->setFocus();
        QCOMPARE(combo("txtProvDitta")->currentText(), QStringLiteral("rm"));
    }

    // A ten-digit price leaves with ",00": only row 2 cuts it back on a key
    // release; elsewhere the 13 characters stay until Save cuts the zeros.
    void longPriceCutOnlyInRowTwo_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("afterKey");
        QTest::newRow("row 2") << 2 << "1234567890";
        QTest::newRow("row 3") << 3 << "1234567890,00";
    }
    void longPriceCutOnlyInRowTwo()
    {
        QFETCH(int, row);
        QFETCH(QString, afterKey);
        open();
        // Pads the row to two digits, so 2 gives txtPrezzo02.
        const QString name = QStringLiteral("txtPrezzo%1").arg(row, 2, 10, QLatin1Char('0'));
        QCOMPARE(nxt::typeInto(edit(name), "1234567890"), QStringLiteral("1234567890"));
        edit("txtCodice01")->setFocus();
        // Typing stops at ten characters, but the ",00" added on leaving is written by the program
        // and takes the field to 13.
        QCOMPARE(edit(name)->text(), QStringLiteral("1234567890,00"));
        edit(name)->setFocus();
        // The arrow key changes no text; it is pressed to bring about the release that cuts row 2.
        nxt::sendKey(edit(name), Qt::Key_Left, QString());
        QCOMPARE(edit(name)->text(), afterKey);
    }

    // Another row with a rule of its own: a key release in the discount of row 10 cuts it to six
    // characters. The page must be turned to 2 first, where rows 6 to 10 stand.
    void discountCutInRowTen()
    {
        open();
        frmFatture->showPage(2, false);
        edit("txtPercSconto10")->setText("12345678");
        edit("txtPercSconto10")->setFocus();
        nxt::sendKey(edit("txtPercSconto10"), Qt::Key_Right, QString());
        QCOMPARE(edit("txtPercSconto10")->text(), QStringLiteral("123456"));
    }

    void longPriceStoredWithoutItsZeros()
    {
        open();
        frmFatture->cmdNuovoClick();
        put("txtCliente", "Rossi");
        edit("txtQuant03")->setText("1");
        // With a quantity of 1 the amount is 1234567,00, exactly the ten characters an amount may
        // have, so this first save goes through.
        edit("txtPrezzo03")->setText("1234567,00"); // a 10-character amount
        frmFatture->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{kInserted});
        // Eleven characters. Save takes off as many final zeros as the ten-character field
        // requires, here one, and leaves the other: 1234,56780.
        edit("txtPrezzo03")->setText("1234,567800");
        frmFatture->cmdSalvaClick();
        // The second save overwrote the first, so the file is a single record and can be read as
        // one.
        const nx::Record r(kLayout, t->readFile("2026.fat"));
        QCOMPARE(r.text("lineUnitPrice03"), QStringLiteral("1234,56780"));
    }

    // New: the number from "Inizio", the flag and the archive's count.
    void newProposesANumber_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("number");
        // Three starts, two flags and three archive sizes make 18 rows.
        for (const QString &start : {QString(), QStringLiteral("100"), QStringLiteral("abc")})
            for (const QString &flag : {QStringLiteral("Sì"), QStringLiteral("No")})
                for (int records : {0, 5, 7}) {
                    // The number is the start, or 1 when it is empty, plus the count of records:
                    // 100 with 5 records gives 105, and with the flag Sì 105/2014. For "abc" it
                    // stays empty, which the test takes as the sign for the error case.
                    QString number;
                    if (start != "abc") {
                        number = QString::number((start.isEmpty() ? 1 : start.toInt()) + records);
                        if (flag == QStringLiteral("Sì"))
                            number += "/2014";
                    }
                    QTest::addRow("start '%s' flag %s, %d records", qPrintable(start), qPrintable(flag), records)
                        << start << flag << records << number;
                }
    }
    void newProposesANumber()
    {
        QFETCH(QString, start);
        QFETCH(QString, flag);
        QFETCH(int, records);
        QFETCH(QString, number);
        // The clock says 2014 while the archive is that of 2026, so the suffix and the proposed
        // date are seen to follow the clock and not the year of the archive.
        t->clock.current = QDateTime(QDate(2014, 6, 3), QTime(9, 0));
        nx::IniFile ini(t->path("Noltrix.ini"));
        ini.writeString("Numerazione Fatture", "Inizio", start);
        ini.writeString("Numerazione Fatture", "Indicazione Anno Solare", flag);
        ini.release();
        QByteArray archive;
        for (int i = 0; i < records; ++i)
            archive += documentRecord("Cliente", QByteArray::number(i + 1));
        t->writeFile("2026.fat", archive);
        open();
        // Something to clear, something to keep and a page to leave: New must empty the customer,
        // spare the issuer and return to page 1.
        put("txtCliente", "da cancellare");
        put("txtDitta", "Noleggi srl");
        frmFatture->showPage(4, false);
        frmFatture->cmdNuovoClick();
        QCOMPARE(edit("txtNumFatt")->text(), number);
        QCOMPARE(edit("txtData")->text(), number.isEmpty() ? QString() : QStringLiteral("03/06/2014"));
        // A start that is no number gives one error and leaves number and date empty. The rest of
        // New still takes place, as the checks below hold for those rows too.
        QCOMPARE(t->messages.shown.size(), number.isEmpty() ? 1 : 0);
        if (number.isEmpty())
            QCOMPARE(t->messages.shown.front().kind, nx::MessageKind::Error);
        QCOMPARE(edit("txtCliente")->text(), QString());
        QCOMPARE(edit("txtDitta")->text(), QStringLiteral("Noleggi srl"));
        QCOMPARE(frmFatture->currentPage(), 1);
    }

    // Unlike a start that cannot be read, an archive that cannot be counted stops New before it
    // clears anything: customer and page stay as they were.
    void failedCountLeavesTheDocument()
    {
        QDir().mkdir(t->path("2026.fat")); // a folder cannot be opened as the archive
        open();
        put("txtCliente", "Rossi");
        frmFatture->showPage(3, false);
        frmFatture->cmdNuovoClick();
        QCOMPARE(t->messages.shown.size(), 1);
        QCOMPARE(t->messages.shown.front().kind, nx::MessageKind::Error);
        QCOMPARE(edit("txtCliente")->text(), QStringLiteral("Rossi"));
        QCOMPARE(frmFatture->currentPage(), 3);
    }

    // New treats the two provinces differently. The customer's loses text and entry; the issuer's
    // keeps its text but no entry of the list stays marked, so code must read the text and not the
    // index. The VAT rate is kept with the issuer's data.
    void newKeepsTheIssuerProvinceText()
    {
        open();
        combo("txtProvDitta")->setCurrentIndex(combo("txtProvDitta")->findText("RM"));
        combo("txtProvCliente")->setCurrentIndex(combo("txtProvCliente")->findText("MI"));
        put("txtPercIva", "22");
        frmFatture->cmdNuovoClick();
        QCOMPARE(combo("txtProvDitta")->currentText(), QStringLiteral("RM"));
        QCOMPARE(combo("txtProvDitta")->currentIndex(), -1);
        QCOMPARE(combo("txtProvCliente")->currentText(), QString());
        QCOMPARE(combo("txtProvCliente")->currentIndex(), -1);
        QCOMPARE(edit("txtPercIva")->text(), QStringLiteral("22"));
    }

    // Customer, number and date are all missing, yet one message appears: the checks stop at the
    // first that fails, and the customer is the first.
    void saveAllEmptyWarnsOnlyForTheCustomer()
    {
        open();
        frmFatture->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{kCustomerMissing});
        QCOMPARE(focusName(), QStringLiteral("txtCliente"));
        // The calculation runs before the checks, so the totals read 0,00 and the empty rate
        // becomes 0 although nothing is saved.
        for (const char *total : kTotals)
            QCOMPARE(label(total)->text(), QStringLiteral("0,00"));
        QCOMPARE(edit("txtPercIva")->text(), QStringLiteral("0"));
        QVERIFY(!QFile::exists(t->path("2026.fat")));
    }

    // The checks after the customer, in their order: number, then a date, then a date that exists.
    // Each row passes those before the one it fails.
    void saveChecks_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no number") << "" << "01/02/2026"
                                   << "Attenzione: per salvare la scheda è necessario indicare il numero della fattura."
                                   << "txtNumFatt";
        QTest::newRow("no date") << "1" << ""
                                 << "Attenzione: per salvare la scheda è necessario indicare la data della fattura."
                                 << "txtData";
        QTest::newRow("31 February") << "1" << "31/02/2014"
                                     << "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda "
                                        "è necessario indicare una data valida nel formato gg/mm/anno."
                                     << "txtData";
    }
    void saveChecks()
    {
        QFETCH(QString, number);
        QFETCH(QString, date);
        QFETCH(QString, warning);
        QFETCH(QString, focus);
        open();
        // The customer is filled in every row, or its own warning would hide the one under test.
        put("txtCliente", "Rossi");
        put("txtNumFatt", number);
        put("txtData", date);
        frmFatture->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{warning});
        QCOMPARE(t->messages.shown.front().kind, nx::MessageKind::Warning);
        QCOMPARE(focusName(), focus);
        // A refused save must not leave even an empty archive behind.
        QVERIFY(!QFile::exists(t->path("2026.fat")));
    }

    // Save's warnings move the focus while the editor is behind their box:
    // the price typed is stored as leaving it shows it, and a date refused
    // then typed again replaces the first one.
    void saveAfterAWarningStoresWhatWasTyped()
    {
        // The other tests just record the messages. Here a real box opens, so the editor loses the
        // activation and its focused field is left at that moment.
        t->messages.realBoxes = true;
        open();
        frmFatture->cmdNuovoClick();
        QVERIFY(QTest::qWaitForWindowActive(frmFatture));
        // Activates the editor again and waits for it, since activation is not immediate; the
        // focus is not dependable before that.
        const auto comeBack = [] {
            QApplication::setActiveWindow(frmFatture);
            return QTest::qWaitForWindowActive(frmFatture);
        };
        nxt::typeInto(edit("txtQuant01"), QStringLiteral("2"));
        nxt::typeInto(edit("txtPrezzo01"), QStringLiteral("12,5"));
        frmFatture->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{kCustomerMissing});
        QVERIFY(!frmFatture->isActiveWindow());
        // Typed as 12,5 and never left by the user: the ",00" form comes from the focus moving
        // during Save, and this is the text stored below.
        QCOMPARE(edit("txtPrezzo01")->text(), QStringLiteral("12,50"));
        QVERIFY(comeBack());
        QCOMPARE(focusName(), QStringLiteral("txtCliente"));
        nxt::typeText(edit("txtCliente"), QStringLiteral("Rossi"));
        nxt::typeInto(edit("txtData"), QStringLiteral("31/02/2026"));
        frmFatture->cmdSalvaClick();
        QCOMPARE(t->messages.shown.size(), 2);
        QVERIFY(t->messages.texts().last().startsWith(QStringLiteral("Attenzione: la data indicata non esiste.")));
        QVERIFY(comeBack());
        QCOMPARE(focusName(), QStringLiteral("txtData"));
        // The refused date is still in the field when typing starts. The next check wants the new
        // date alone, with nothing of the old one in front of it.
        nxt::typeText(edit("txtData"), QStringLiteral("15/03/2026"));
        QCOMPARE(edit("txtData")->text(), QStringLiteral("15/03/2026"));
        frmFatture->cmdSalvaClick();
        QCOMPARE(t->messages.texts().last(), kInserted);
        const nx::Record r(kLayout, t->readFile("2026.fat"));
        QCOMPARE(r.text("customerName"), QStringLiteral("Rossi"));
        QCOMPARE(r.text("lineUnitPrice01"), QStringLiteral("12,50"));
        QCOMPARE(r.text("issueDate"), QStringLiteral("15/03/2026"));
        // 2 times 12,50; no VAT rate was given, so it counts as 0 and adds nothing.
        QCOMPARE(r.text("documentTotal"), QStringLiteral("25,00"));
    }

    // The first save adds the record and makes it the current one, so the second finds a position
    // and writes over it. A second append would double the file.
    void saveAppendsThenOverwrites()
    {
        open();
        frmFatture->cmdNuovoClick();
        put("txtCliente", "Rossi");
        edit("txtQuant01")->setText("3");
        edit("txtPrezzo01")->setText("9,99");
        edit("txtPercSconto01")->setText("10");
        frmFatture->cmdSalvaClick();
        frmFatture->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), (QStringList{kInserted, kSaved}));
        QCOMPARE(frmFatture->editor().positionLabel()->text(), QStringLiteral("1"));
        const QByteArray file = t->readFile("2026.fat");
        QCOMPARE(file.size(), kLayout.size);
        const nx::Record r(kLayout, file);
        // 3 times 9,99 is 29,97, and less 10 % it is 26,973. The amount of a row may keep three or
        // four decimals, while the total is rounded to two: 26,97.
        QCOMPARE(r.text("lineAmount01"), QStringLiteral("26,973"));
        QCOMPARE(r.text("documentTotal"), QStringLiteral("26,97"));
        // The archive did not exist when New counted it, so the number is 1 plus 0 records.
        QCOMPARE(r.text("documentNumber"), QStringLiteral("1"));
        QCOMPARE(r.text("statusFlag"), QStringLiteral("No"));
    }

    // What Calculate shows is what Save stores, a negative amount rounded as
    // its positive mirror.
    void saveStoresTheCalculatedFigures_data()
    {
        // Amounts are rounded to four decimals and totals to two. A half goes away from zero on
        // both sides: -1,23455 gives -1,2346, as 1,23455 gives 1,2346, and the totals are -1,23
        // and 1,23.
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("total");
        QTest::newRow("10 less 150 %") << "10" << "150" << "-5,00" << "-5,00";
        QTest::newRow("10 less 50 %") << "10" << "50" << "5,00" << "5,00";
        QTest::newRow("negative half") << "-1,23455" << "" << "-1,2346" << "-1,23";
        QTest::newRow("positive half") << "1,23455" << "" << "1,2346" << "1,23";
    }
    void saveStoresTheCalculatedFigures()
    {
        QFETCH(QString, price);
        QFETCH(QString, discount);
        QFETCH(QString, amount);
        QFETCH(QString, total);
        open();
        frmFatture->cmdNuovoClick();
        put("txtCliente", "Rossi");
        // With a rate of 0 the taxable total, the total with VAT and the document total are the
        // same figure, so one column serves for all three.
        put("txtPercIva", "0");
        edit("txtQuant01")->setText("1");
        edit("txtPrezzo01")->setText(price);
        edit("txtPercSconto01")->setText(discount);
        frmFatture->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{kInserted});
        QCOMPARE(label("txtImporto01")->text(), amount);
        QCOMPARE(label("txtTotFattura")->text(), total);
        const nx::Record r(kLayout, t->readFile("2026.fat"));
        QCOMPARE(r.text("lineAmount01"), amount);
        QCOMPARE(r.text("taxableTotal"), total);
        QCOMPARE(r.text("totalWithVat"), total);
        QCOMPARE(r.text("documentTotal"), total);
    }

    // Totals zeroed by a text Calculate could not read, or too long for
    // their fields, are never stored.
    void saveRefusesWrongTotals_data()
    {
        // Each row spoils one field and names the page and the field where the user must end up.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("message");
        // Page 3 holds rows 11 to 15. The text is set by code, since typing would not let the
        // point through.
        QTest::newRow("pasted 1.5 in a quantity") << "txtQuant13" << "1.5" << 3 << "txtQuant13" << kUnreadable;
        QTest::newRow("a letter in a price") << "txtPrezzo27" << "1x" << 6 << "txtPrezzo27" << kUnreadable;
        QTest::newRow("VAT rate with a point") << "txtPercIva" << "2.2" << 1 << "txtPercIva" << kUnreadable;
        // Ten characters, the comma among them: 999999,9999 has ten digits but
        // is eleven characters long.
        QTest::newRow("an amount of eleven characters")
            << "txtPrezzo08" << "999999,9999" << 2 << "txtQuant08" << kTooLong;
        // Row 2 gives 2 times 99999,99 = 199999,98, nine characters, which fits. At 99999 % the
        // VAT is about 199997980,00, twelve characters, which does not.
        QTest::newRow("a total too long") << "txtPercIva" << "99999" << 1 << "txtPercIva" << kTooLong;
    }
    // Starts from a stored document and changes its customer, so that a write by mistake would be
    // visible in the file.
    void saveRefusesWrongTotals()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, page);
        QFETCH(QString, focus);
        QFETCH(QString, message);
        t->writeFile("2026.fat", documentRecord("Bianchi", "1"));
        open();
        frmFatture->cmdPrimoClick();
        put("txtCliente", "Rossi");
        edit("txtQuant02")->setText("2");
        // A good row in front of the spoilt one: finding something that can be calculated must not
        // be enough to save.
        edit("txtPrezzo02")->setText("99999,99");
        edit(field)->setText(text);
        frmFatture->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{message});
        QCOMPARE(t->messages.shown.front().kind, nx::MessageKind::Warning);
        // The page has to be turned to the field in question, as the refused rows go up to page 6
        // while the editor stood on page 1.
        QCOMPARE(frmFatture->currentPage(), page);
        QCOMPARE(focusName(), focus);
        QCOMPARE(t->readFile("2026.fat"), documentRecord("Bianchi", "1"));
    }

    // Saves the second of three records and compares the bytes before and after it. The file must
    // keep its length, and the neighbours must not change by a single byte.
    void saveOfTheMiddleRecordTouchesOnlyItsBytes()
    {
        QByteArray archive = documentRecord("Primo", "1") + documentRecord("Secondo", "2") + documentRecord("Terzo", "3");
        t->writeFile("2026.fat", archive);
        open();
        frmFatture->cmdPrimoClick();
        frmFatture->cmdAvantiClick();
        QCOMPARE(edit("txtCliente")->text(), QStringLiteral("Secondo"));
        put("txtCliente", "Secondo cambiato");
        frmFatture->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{kSaved});
        const QByteArray after = t->readFile("2026.fat");
        QCOMPARE(after.size(), archive.size());
        QCOMPARE(after.left(kLayout.size), archive.left(kLayout.size));
        QCOMPARE(after.mid(2 * kLayout.size), archive.mid(2 * kLayout.size));
        QCOMPARE(nx::Record(kLayout, after.mid(kLayout.size, kLayout.size)).text("customerName"),
                 QStringLiteral("Secondo cambiato"));
    }

    // The archive is emptied while record 1 is in the editor, so its place no longer exists. Save
    // must report the failure and keep the position, and not fall back to adding the document as a
    // new one.
    void savePastTheEndFails()
    {
        t->writeFile("2026.fat", documentRecord("Primo", "1"));
        open();
        frmFatture->cmdPrimoClick();
        t->writeFile("2026.fat", QByteArray());
        frmFatture->cmdSalvaClick();
        QCOMPARE(t->messages.shown.size(), 1);
        QCOMPARE(t->messages.shown.front().kind, nx::MessageKind::Warning);
        QCOMPARE(t->messages.shown.front().text, nx::kArchiveFailure);
        QCOMPARE(frmFatture->editor().positionLabel()->text(), QStringLiteral("1"));
    }

    void movesKeepThePageAndMarkTheProvince()
    {
        QByteArray second = documentRecord("Secondo", "2");
        nxt::putField(second, kLayout, "issuerProvince", "TO");
        nxt::putField(second, kLayout, "statusFlag", "  ");
        t->writeFile("2026.fat", documentRecord("Primo", "1") + second);
        open();
        // Province and box are set before moving, so that a value left over from the earlier state
        // can be told from one loaded from the record.
        combo("txtProvDitta")->setCurrentIndex(combo("txtProvDitta")->findText("RM"));
        frmFatture->box("chkSaldata")->setChecked(true);
        frmFatture->showPage(4, false);
        frmFatture->cmdUltimoClick();
        QCOMPARE(edit("txtCliente")->text(), QStringLiteral("Secondo"));
        QCOMPARE(combo("txtProvDitta")->currentText(), QStringLiteral("TO"));
        // The loaded value's entry, not the one marked before.
        QCOMPARE(combo("txtProvDitta")->currentIndex(), combo("txtProvDitta")->findText("TO"));
        QCOMPARE(frmFatture->currentPage(), 4);
        QVERIFY(frmFatture->box("chkSaldata")->isChecked()); // two blanks leave the box
        frmFatture->cmdIndietroClick();
        QCOMPARE(edit("txtCliente")->text(), QStringLiteral("Primo"));
        // This record says "No", which clears the box; two blanks in the other record did not. The
        // state of the box thus depends on the record seen before when the flag is blank.
        QVERIFY(!frmFatture->box("chkSaldata")->isChecked());
        frmFatture->cmdIndietroClick(); // at record 1: nothing
        QCOMPARE(frmFatture->editor().positionLabel()->text(), QStringLiteral("1"));
        QVERIFY(t->messages.shown.isEmpty());
    }

    // Every page has its own pair of arrows, marked A to F. The first one back and the last one
    // forward have nowhere to go and must leave the page as it is.
    void pageArrows()
    {
        open();
        const auto click = [](const char *name) {
            // Real mouse clicks, so the connection from the picture to its page is tested along
            // with the page change.
            QTest::mouseClick(frmFatture->findChild<QWidget *>(QLatin1String(name)), Qt::LeftButton);
        };
        click("imgIndietro_A");
        QCOMPARE(frmFatture->currentPage(), 1);
        click("imgAvanti_A");
        QCOMPARE(frmFatture->currentPage(), 2);
        // A page change puts the focus on the first quantity of the new page, row 5 * (page - 1) +
        // 1: 6 on page 2, 26 on page 6.
        QCOMPARE(focusName(), QStringLiteral("txtQuant06"));
        // From page 2, the arrows B to E lead to page 6, and F, on the last page, does nothing.
        for (const char *arrow : {"imgAvanti_B", "imgAvanti_C", "imgAvanti_D", "imgAvanti_E", "imgAvanti_F"})
            click(arrow);
        QCOMPARE(frmFatture->currentPage(), 6);
        QCOMPARE(focusName(), QStringLiteral("txtQuant26"));
        click("imgIndietro_F");
        QCOMPARE(frmFatture->currentPage(), 5);
        QCOMPARE(focusName(), QStringLiteral("txtQuant21"));
    }

    // Leaving the editor stores the issuer's fields in the settings file, trimmed and in the order
    // of kIssuerKeys, and the next opening reads them from there.
    void closingWritesTheIssuer()
    {
        open();
        QStringList values;
        for (const nx::SettingsKey &k : nx::kIssuerKeys) {
            // Compares the characters and not the pointers. The province gets an entry of its
            // list, while the others get a text with blanks around it to show the trimming.
            const QString v = std::string_view(k.component) == "txtProvDitta"
                ? QStringLiteral("RM")
                : QStringLiteral(" %1 valore ").arg(QLatin1String(k.key));
            put(k.component, v);
            values << nx::trim(v);
        }
        frmFatture->cmdEsciClick();
        QVERIFY(frmAvvio->isVisible());
        const nx::IniFile ini(t->path("Noltrix.ini"));
        for (size_t i = 0; i < nx::kIssuerKeys.size(); ++i)
            QCOMPARE(ini.readString("Ditta Emittente", nx::kIssuerKeys[i].key), values[int(i)]);
        // The keys in their order.
        const QString text = QString::fromUtf8(t->readFile("Noltrix.ini"));
        int at = 0;
        for (const nx::SettingsKey &k : nx::kIssuerKeys) {
            // Every search starts where the last key was found. A key that is missing gives -1 and
            // one written too early is not found from there, so either fails the check.
            const int next = int(text.indexOf(QLatin1String(k.key) + u'=', at));
            QVERIFY2(next >= at, k.key);
            at = next;
        }
        // Shown again, the editor reads them back.
        put("txtDitta", "");
        open();
        QCOMPARE(edit("txtDitta")->text(), values.front());
    }

    // The issuer's settings are loaded as stored values: a long name shows
    // its beginning, as much of it as typing fits in the field; the
    // province's text stays with no entry marked, as the new document leaves
    // both province lists.
    void issuerSettingsShowTheirStart()
    {
        // 120 characters, well over the 50 the field takes.
        const QString name = QStringLiteral("Autonoleggio Rossi").leftJustified(120, u'x');
        t->writeFile("Noltrix.ini", "[Ditta Emittente]\nNome=" + name.toUtf8() + "\nProvincia=TO\n");
        open();
        QCOMPARE(edit("txtDitta")->text(), name.left(50));
        QVERIFY(!edit("txtDitta")->hasFocus());
        // The cursor stands at the beginning, so the field shows the start of a name wider than
        // itself and not its end.
        QCOMPARE(edit("txtDitta")->cursorPosition(), 0);
        QCOMPARE(combo("txtProvDitta")->currentText(), QStringLiteral("TO"));
        QCOMPARE(combo("txtProvDitta")->currentIndex(), -1);
    }

    // The table of the issuer's settings also holds payment, bank, IBAN and VAT rate. The clear
    // button must pass over these four, although it empties everything else in the same table.
    void clearIssuerKeepsPaymentAndVat()
    {
        open();
        for (const nx::SettingsKey &k : nx::kIssuerKeys)
            put(k.component, "x");
        frmFatture->btnCancDittaClick();
        for (const nx::SettingsKey &k : nx::kIssuerKeys) {
            const bool kept = QList<QString>{"txtPagamento", "txtBanca", "txtIban", "txtPercIva"}.contains(k.component);
            QCOMPARE(nx::lineEditOf(nx::findComponent(frmFatture, k.component))->text(), kept ? "x" : "");
        }
        QCOMPARE(focusName(), QStringLiteral("txtDitta"));
    }

    // Pressed by the user, Calculate returns the first figure it could not read and says nothing;
    // the warning appears only when Save runs it. The returned row counts from 1.
    void calculateFromItsButtonIsSilent()
    {
        open();
        edit("txtQuant01")->setText("1");
        edit("txtPrezzo01")->setText("12.50");
        edit("txtQuant02")->setText("2");
        const std::optional<nx::UnreadFigure> unread = frmFatture->cmdCalcolaClick();
        QVERIFY(unread && unread->row == 1);
        QVERIFY(t->messages.shown.isEmpty());
        // Calculation ends at row 1, so row 2 has no amount and the totals are zero, not a partial
        // sum that could pass for a result.
        QCOMPARE(label("txtImporto02")->text(), QString());
        for (const char *total : kTotals)
            QCOMPARE(label(total)->text(), QStringLiteral("0,00"));
    }

    // The vehicle-data dialog: pre-filled from the labels, Apply writes them
    // back by tag, Annulla writes nothing.
    void vehicleDialog_data()
    {
        // The dialog writes back only when Apply is pressed and the tag is exactly "fatture": a
        // capital letter is enough to make it write nothing.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<bool>("writes");
        QTest::newRow("apply") << "fatture" << true << true;
        QTest::newRow("annulla") << "fatture" << false << false;
        QTest::newRow("unknown tag") << "Fatture" << true << false;
        QTest::newRow("the quote editor's tag") << "preventivi" << true << false;
    }
    void vehicleDialog()
    {
        QFETCH(QString, tag);
        QFETCH(bool, apply);
        QFETCH(bool, writes);
        open();
        // Each label gets its own name as text, so a value that lands in the wrong field is
        // recognised. The blanks around it must be gone in the dialog but still there in a label
        // that was not written.
        for (const nx::VehicleText &v : nx::kVehicleTexts)
            put(v.label, QStringLiteral(" %1 ").arg(QLatin1String(v.label)));
        QStringList prefilled;
        // Plays the user's part while the dialog would be open; the editor's click handler returns
        // after this has run.
        t->modal.onShow = [&](QDialog *d) {
            // The cast is valid because this command opens no other dialog; the list of shown
            // windows is checked right after the call.
            auto *dialog = static_cast<TfrmDatiVeicolo *>(d);
            for (const nx::VehicleText &v : nx::kVehicleTexts)
                prefilled << dialog->findChild<QLineEdit *>(QLatin1String(v.edit))->text();
            // Replaces the tag the editor has set, which is how the rows with another tag get
            // their case.
            dialog->lblMemory->setText(tag);
            for (const nx::VehicleText &v : nx::kVehicleTexts)
                dialog->findChild<QLineEdit *>(QLatin1String(v.edit))->setText(QStringLiteral("  nuovo  "));
            // A key typed in the plate raises the whole text. From "  nuovo  " and an a it becomes
            // "NUOVO  A" once trimmed; the two blanks inside stay, as they are no longer at the
            // end.
            dialog->txtTarga->setFocus();
            QApplication::setActiveWindow(dialog);
            nxt::sendKey(dialog->txtTarga, Qt::Key_A, "a");
            apply ? dialog->btnApplicaClick() : dialog->btnAnnullaClick();
            return 0;
        };
        frmFatture->cmdAntVeicoloClick();
        QCOMPARE(t->modal.shown, QStringList{"TfrmDatiVeicolo"});
        QStringList expected;
        for (const nx::VehicleText &v : nx::kVehicleTexts)
            expected << QLatin1String(v.label);
        QCOMPARE(prefilled, expected);
        for (const nx::VehicleText &v : nx::kVehicleTexts) {
            const QString plate = std::string_view(v.label) == "memTarga" ? "NUOVO  A" : "nuovo";
            QCOMPARE(label(v.label)->text(), writes ? plate : QStringLiteral(" %1 ").arg(QLatin1String(v.label)));
        }
    }

    // The fields stand, and Tab goes, in the order of the dialog's table;
    // Return keeps its own round (above).
    void vehicleDialogFieldOrder()
    {
        // A dialog of its own, without the editor: the order of the fields does not depend on the
        // document.
        TfrmDatiVeicolo d;
        d.show();
        QApplication::setActiveWindow(&d);
        const QList<QWidget *> shown = {d.txtVeicolo, d.txtMarca,  d.txtAlimentazione, d.txtImmatricolazione,
                                        d.txtColore,  d.txtTarga};
        const QStringList captions = {"Tipo veicolo:", "Marca e modello:", "Alimentazione:", "Data immatricolazione:",
                                      "Colore:",      "Targa:"};
        for (int i = 0; i < shown.size(); ++i) {
            QLabel *caption = nxt::shownLabel(&d, captions[i]);
            QVERIFY2(caption, qPrintable(captions[i]));
            QVERIFY(nxt::leftOnTheLine(caption, shown[i]));
            if (i > 0)
                QVERIFY2(nxt::above(shown[i - 1], shown[i]), qPrintable(shown[i]->objectName()));
        }
        QStringList tabbed;
        // The first field has the focus when the dialog appears, so five Tabs visit the other
        // five.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            tabbed << focusName();
        }
        QCOMPARE(tabbed, (QStringList{"txtMarca", "txtAlimentazione", "txtImmatricolazione", "txtColore", "txtTarga"}));
    }

    // Return goes from make to colour, then back up to registration date and fuel, and ends at the
    // plate before it starts again. This differs from the order of Tab on purpose of the check, so
    // the two must not be merged.
    void vehicleDialogReturnCycle()
    {
        TfrmDatiVeicolo d;
        d.show();
        QApplication::setActiveWindow(&d);
        QCOMPARE(focusName(), QStringLiteral("txtVeicolo"));
        QStringList visited;
        for (int i = 0; i < 6; ++i) {
            nxt::sendKey(QApplication::focusWidget(), Qt::Key_Return, "\r");
            visited << focusName();
        }
        QCOMPARE(visited, (QStringList{"txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione", "txtTarga",
                                       "txtVeicolo"}));
        // Return moves on even from the last field and must not close the dialog, as it would
        // through a default button.
        QVERIFY(d.isVisible());
        QVERIFY(d.findChild<QWidget *>("effTarga"));
    }

    // Every map of the pickers that writes into the invoice editor finds its
    // components there, of the kind it expects.
    void copyMapsFindTheirTargets()
    {
        // The result lists the problems found, so an empty list is the success.
        QCOMPARE(nxt::documentPickerProblems(frmFatture, "fatture", "fat_art"), QStringList());
    }

    // Opens the four windows that write back into the editor and reads the tag each of them
    // receives. A missing or different tag would make a pick go nowhere.
    void pickersAreTagged()
    {
        open();
        QStringList tags;
        t->modal.onShow = [&tags](QDialog *d) {
            tags << d->findChild<QLabel *>("lblMemory")->text();
            return 0;
        };
        frmFatture->impClienteClick();
        frmFatture->cmdDatiComputerClick();
        // The rate picker must know the row as well, so its tag ends in the row number with two
        // digits: 7 gives fat_art_07.
        frmFatture->impMagClick(7);
        frmFatture->cmdNumerazioneClick();
        QCOMPARE(tags, (QStringList{"fatture", "fatture", "fat_art_07", "fatture"}));
        QCOMPARE(t->modal.shown,
                 (QStringList{"TfrmTrovaClienti", "TfrmTrovaFlotta", "TfrmTrovaTariffa", "TfrmNumerazione"}));
    }

    // Looks up the frame and the edit of every rule. The frame must have the same parent as its
    // edit and reach 4 pixels beyond it on each side; one that is missing or misplaced lowers the
    // count, so the last check fails.
    void fieldTable()
    {
        const std::vector<nx::DocFieldRule> &rules = nx::documentFieldRules();
        QCOMPARE(rules.size(), size_t(174));
        open();
        int frames = 0;
        for (const nx::DocFieldRule &r : rules) {
            // Beside its edit, in the panel the edit was placed in.
            const QWidget *frame = frmFatture->findChild<QWidget *>(nx::frameName(r.field));
            const QWidget *field = nx::findComponent(frmFatture, r.field);
            if (frame && frame->parentWidget() == field->parentWidget()
                && frame->geometry() == field->geometry().adjusted(-4, -4, 4, 4))
                ++frames;
        }
        QCOMPARE(frames, 174);
    }
};

NX_TEST_MAIN(TestFatture)

} // namespace tst_fatture

#include "tst_fatture.moc"
