/*
 * Drives the rate editor frmTariffario from the tile that opens it through entry, saving,
 * navigation, duplication, printing and its dialogs. Before each test row init builds new services
 * and startup windows, so a row begins with a new card and no archive. The cases set fields by
 * component name, run the command handlers, then compare labels, messages and the bytes of
 * Tariffario.pro, where a record takes 4218 bytes. lblPosizione ties the steps together: while it
 * is empty Save appends a record, and once it shows a number Save overwrites that record.
 */
#include "common/output/CardReport.h"
#include "common/widgets/CommandBar.h"
#include "common/storage/Record.h"
#include "common/windows/CopyMap.h"
#include "common/windows/RecordEditor.h"
#include "shell/StartupWindows.h"
#include "ratecard/Listino.h"
#include "ratecard/RateRecord.h"
#include "ratecard/Tariffario.h"
#include "ratecard/TrovaTariffa.h"
#include "dialogs/AllegaCartella.h"
#include "shell/Avvio.h"
#include "shell/Guida.h"
#include "dialogs/Iban.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace tst_tariffario {

namespace {

// The tile case walks this view field by field, so a field added to the layout needs a component
// of its name in the editor, or that case dereferences null.
const nx::LayoutView kLayout = nx::kRateLayout.view();

// The order is the one in which Save checks the fields. The position in this list is also the
// index into kRequiredWarnings and into the values of fillRequired(), so the three must change
// together.
const QStringList kRequired = {
    QStringLiteral("txtTariffa"), QStringLiteral("txtDescrizione"), QStringLiteral("txtCodice"),
    QStringLiteral("txtListino"), QStringLiteral("txtDescList"),
};
const QStringList kRequiredWarnings = {
    u"Attenzione: per salvare la scheda è necessario indicare il tipo di tariffa."_qs,
    u"Attenzione: per salvare la scheda è necessario indicare la descrizione della tariffa da riportare in fattura."_qs,
    u"Attenzione: per salvare la scheda è necessario indicare il codice della tariffa da riportare in fattura."_qs,
    u"Attenzione: per salvare la scheda è necessario indicare il nome del listino di appartenenza della tariffa."_qs,
    u"Attenzione: per salvare la scheda è necessario indicare la descrizione della tariffa da riportare in listino."_qs,
};

// Finds an input by component name and hides the difference between a plain edit and a combo,
// whose inner line edit is returned. The result is null for a label or an unknown name, and the
// callers use it unchecked.
QLineEdit *edit(const QString &name)
{
    QWidget *w = nx::findComponent(frmTariffario, name);
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->lineEdit();
    return qobject_cast<QLineEdit *>(w);
}

// Reads a label that must exist, since the pointer is not tested. Position and attachments are
// shown in labels, which edit() cannot reach.
QString label(const char *name)
{
    return nx::componentOf<QLabel>(frmTariffario, QLatin1String(name))->text();
}

// The editor shown and active, so that focus moves as the operator's do.
void showActive()
{
    frmTariffario->show();
    QApplication::setActiveWindow(frmTariffario);
}

// Gives each required field a value so that Save gets past its checks. The amounts are left alone,
// so they keep the "0,00" of a new card unless the case sets them.
void fillRequired()
{
    const QStringList values{"Giornaliera", "Noleggio auto", "GIO-01", "Estate", "Auto - giorno"};
    for (int i = 0; i < kRequired.size(); ++i)
        edit(kRequired[i])->setText(values[i]);
}

// The name of the focused component (a combo's edit answers for its combo).
QString focused()
{
    QWidget *w = frmTariffario->focusWidget();
    if (!w)
        return {};
    return w->objectName().isEmpty() ? w->parentWidget()->objectName() : w->objectName();
}

} // namespace

class TestTariffario : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

private Q_SLOTS:
    // Qt Test calls this before each data row as well as before each plain test. The services must
    // be in place before the windows are built, so that the windows never run without them.
    void init()
    {
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
    }
    // The reverse of init: the windows go first, while the services they were created under still
    // exist.
    void cleanup()
    {
        nx::destroyStartupWindows();
        t.reset();
    }

    // The archive already holds a rate with "9,00", so a card that loaded a stored record on
    // opening would show it. The card must come up blank instead, with only the two amounts filled
    // in.
    void tileOpensANewCard()
    {
        nx::Record r(kLayout);
        r.setText("rateType", "Oraria");
        r.setText("unitAmount", "9,00");
        t->writeFile("Tariffario.pro", r.bytes());
        frmAvvio->show();
        frmAvvio->imgTariffarioClick();
        QVERIFY(frmTariffario->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        QCOMPARE(frmTariffario->windowTitle(), QStringLiteral(" Noltrix - Tariffario Noleggi"));
        for (int i = 0; i < kLayout.count; ++i) {
            const nx::FieldDef &f = kLayout.at(i);
            // The name is made from pointer and size, so it does not depend on a terminating zero.
            const QString name = QString::fromLatin1(f.component.data(), qsizetype(f.component.size()));
            // These two fields start at "0,00" on a new card; the others start empty.
            const bool amount = f.name == "unitAmount" || f.name == "listPrice";
            QWidget *w = nx::findComponent(frmTariffario, name);
            // Index -1 means that no proposal is selected. An empty text alone would not prove
            // that.
            if (auto *c = qobject_cast<QComboBox *>(w))
                QCOMPARE(c->currentIndex(), -1);
            if (f.kind == nx::FieldKind::Label)
                QCOMPARE(label(name.toLatin1().constData()), QString());
            else
                QCOMPARE(edit(name)->text(), amount ? QStringLiteral("0,00") : QString());
            // The input length is tied to the field's capacity in the record, so typed text cannot
            // outgrow its place. Labels are left out because edit() gives null for them.
            if (f.kind != nx::FieldKind::Label)
                QCOMPARE(edit(name)->maxLength(), f.capacity);
        }
        QCOMPARE(label("lblPosizione"), QString());
        QCOMPARE(focused(), QStringLiteral("txtTariffa"));
        QCOMPARE(t->readFile("Tariffario.pro").size(), 4218); // nothing read into the card, nothing written
        // Leaving the editor brings back the start window that the tile had hidden.
        frmTariffario->cmdEsciClick();
        QVERIFY(!frmTariffario->isVisible());
        QVERIFY(frmAvvio->isVisible());
    }

    void comboListsOnlyPropose()
    {
        const auto items = [](const char *name) {
            auto *c = nx::componentOf<QComboBox>(frmTariffario, QLatin1String(name));
            QStringList out;
            for (int i = 0; i < c->count(); ++i)
                out << c->itemText(i);
            return out;
        };
        // The rate types are not in alphabetical order while the classes and fuels are, so sorting
        // the first list would break this comparison.
        QCOMPARE(items("txtTariffa"),
                 (QStringList{"Oraria", "Giornaliera", "Weekend", "Settimanale", "Mensile", "Chilometrica"}));
        QCOMPARE(items("txtClasse"), (QStringList{"Compatta", "Economica", "Grande", "Intermedia", "Lusso", "Mini",
                                                  "Premium", "Speciale"}));
        QCOMPARE(items("txtAlimentazione"), (QStringList{"Benzina", "Diesel", u"Elettricità"_qs, "GPL", "Ibrida", "Metano"}));
        const QStringList vehicles = items("txtVeicolo");
        QCOMPARE(vehicles.size(), 19);
        QCOMPARE(vehicles.first(), QStringLiteral("Autobus"));
        QCOMPARE(vehicles.last(), QStringLiteral("Yacht"));
        // A text of its own is stored as typed.
        showActive();
        fillRequired();
        QTest::keyClicks(edit("txtVeicolo"), "Quad");
        frmTariffario->cmdSalvaClick();
        QCOMPARE(nx::Record(kLayout, t->readFile("Tariffario.pro")).text("vehicleType"), QStringLiteral("Quad"));
    }

    // For each of the two amount fields, a row gives the keys typed, the text while the field has
    // focus and the text after leaving it. Keys other than digits and commas are refused as they
    // are typed; the number itself is judged only on leaving.
    void amountEntry_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("left");
        const char *fields[] = {"txtImporto", "txtPrezzoList"};
        for (const char *f : fields) {
            const auto row = [f](const char *name) -> QTestData & { return QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(f, name))); };
            row("letters and point dropped") << f << "1a.2,3" << "12,3" << "12,30";
            row("sign dropped") << f << "-5" << "5" << "5,00";
            row("leading zeros") << f << "007" << "007" << "7,00";
            // The keys allow a second comma, but the text is then no number and becomes "0,00"
            // without a message.
            row("two commas") << f << "1,2,3" << "1,2,3" << "0,00";
            row("lone comma") << f << "," << "," << "0,00";
            // At least two and at most four decimals are written, with the last one rounded:
            // "0,12345" becomes "0,1235", while "0,00001" rounds to nothing and gives "0,00".
            row("four decimals kept") << f << "0,12345" << "0,12345" << "0,1235";
            row("tiny amount") << f << "0,00001" << "0,00001" << "0,00";
            // The field holds ten characters, and "1234567,00" is exactly ten. One more digit
            // gives "12345678,00", which is cut to "12345678,0" in the next row.
            row("seven digits fit") << f << "1234567" << "1234567" << "1234567,00";
            // Written back longer than the field, cut: only appended zeros go.
            row("eight digits") << f << "12345678" << "12345678" << "12345678,0";
            row("ten digits") << f << "1234567890" << "1234567890" << "1234567890";
            row("long decimals") << f << "12345678,1" << "12345678,1" << "12345678,1";
        }
    }
    void amountEntry()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, left);
        showActive();
        QLineEdit *e = edit(field);
        e->setFocus();
        // A new card shows "0,00" here, so the field is emptied to make the typed keys the whole
        // text.
        e->clear();
        QTest::keyClicks(e, typed);
        QCOMPARE(e->text(), shown);
        // The frame that marks the focused field is named after it, with "eff" in place of "txt":
        // txtImporto has effImporto.
        QVERIFY(nx::componentOf<QFrame>(frmTariffario, QStringLiteral("eff") + field.mid(3))->isVisible());
        // Moving the focus away is what triggers the rewriting. The empty message list below shows
        // that a bad amount neither warns nor holds the operator in the field.
        edit("txtNote")->setFocus();
        QCOMPARE(e->text(), left);
        QCOMPARE(t->messages.texts(), QStringList{});
        QCOMPARE(focused(), QStringLiteral("txtNote"));
    }

    // Takes the longest whole number that still gets a decimal from entry to the file: "99999999"
    // becomes "99999999,0", so the cut loses a zero and not a digit.
    void fullLengthAmountIsStoredWithItsValue()
    {
        showActive();
        fillRequired();
        QLineEdit *e = edit("txtImporto");
        e->setFocus();
        // The field is not cleared first, yet the "0,00" is gone from the result: after the focus
        // arrives, typing replaces the old text.
        QTest::keyClicks(e, "99999999");
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(t->messages.texts(), QStringList{});
        QCOMPARE(e->text(), QStringLiteral("99999999,0"));
        QCOMPARE(focused(), QStringLiteral("txtConteggio"));
        frmTariffario->cmdSalvaClick();
        QCOMPARE(nx::Record(kLayout, t->readFile("Tariffario.pro")).text("unitAmount"), QStringLiteral("99999999,0"));
    }

    void saveAppliesTheAmountRuleToAFieldNotLeft_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("two commas") << "1,2,3" << "0,00";
        QTest::newRow("no decimals") << "45" << "45,00";
        // "123456789,00" is two characters too long for the field, so the text stops at the comma.
        // The same cut text must be on screen and in the file.
        QTest::newRow("cut to the field") << "123456789" << "123456789,";
    }
    void saveAppliesTheAmountRuleToAFieldNotLeft()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        showActive();
        fillRequired();
        QLineEdit *e = edit("txtPrezzoList");
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, typed);
        // The command pictures take no focus: the field is never left.
        frmTariffario->cmdSalvaClick();
        QCOMPARE(e->text(), stored);
        QCOMPARE(nx::Record(kLayout, t->readFile("Tariffario.pro")).text("listPrice"), stored);
    }

    // Amount texts another program wrote stay as they are through a Save,
    // unless the operator changes them.
    void saveKeepsAmountsNotTouched_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("unitAmount");
        QTest::newRow("focus elsewhere") << "txtNote" << "" << "12,5";
        QTest::newRow("another field typed") << "txtNote" << "Solo estate" << "12,5";
        // Entering the field without typing is not a change, so "12,5" must not become "12,50" on
        // Save.
        QTest::newRow("amount entered only") << "txtImporto" << "" << "12,5";
        // The other amount, "abc", must survive this row too: the rule applies to the amount that
        // was changed, not to both.
        QTest::newRow("amount typed") << "txtImporto" << "7" << "7,00";
    }
    void saveKeepsAmountsNotTouched()
    {
        QFETCH(QString, focus);
        QFETCH(QString, typed);
        QFETCH(QString, unitAmount);
        nx::Record r(kLayout);
        // The five required fields are filled so that Save reaches the write instead of stopping
        // at a warning.
        r.setText("rateType", "Giornaliera");
        r.setText("invoiceDescription", "Noleggio auto");
        r.setText("rateCode", "GIO-01");
        r.setText("priceList", "Estate");
        r.setText("listDescription", "Auto - giorno");
        r.setText("unitAmount", "12,5");
        r.setText("listPrice", "abc");
        t->writeFile("Tariffario.pro", r.bytes());
        showActive();
        // Loads the only record, so the Save below overwrites it; the message expected after it is
        // the one for changes, not for a new card.
        frmTariffario->cmdUltimoClick();
        edit(focus)->setFocus();
        QTest::keyClicks(edit(focus), typed);
        frmTariffario->cmdSalvaClick();
        QCOMPARE(t->messages.texts(),
                 QStringList{u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_qs});
        const nx::Record stored(kLayout, t->readFile("Tariffario.pro"));
        QCOMPARE(stored.text("unitAmount"), unitAmount);
        QCOMPARE(stored.text("listPrice"), QStringLiteral("abc"));
        QCOMPARE(edit("txtPrezzoList")->text(), QStringLiteral("abc"));
    }

    // Return walks the 25 inputs in this order and goes from the last back to the first. Each step
    // also checks that the focus frame appears on entry and disappears on leaving.
    void returnFollowsRecordOrder()
    {
        showActive();
        const QStringList chain{"txtTariffa", "txtDescrizione", "txtCodice", "txtImporto", "txtConteggio",
                                "txtEccedenza", "txtVeicolo", "txtClasse", "txtAlimentazione", "txtPosti",
                                "txtRitiro", "txtRiconsegna", "txtListino", "txtPrezzoList", "txtDescList",
                                "txtPagamento", "txtBanca", "txtCauzione", "txtIban", "txtIntestatario",
                                "txtNote", "txtPatente", "txtDocumenti", "txtAssicurazioni", "txtRequisiti"};
        edit("txtTariffa")->setFocus();
        for (int i = 0; i < chain.size(); ++i) {
            QCOMPARE(focused(), chain[i]);
            QVERIFY(nx::componentOf<QFrame>(frmTariffario, QStringLiteral("eff") + chain[i].mid(3))->isVisible());
            // The key goes to the widget that really has focus, so one wrong jump shows up at the
            // next comparison.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!nx::componentOf<QFrame>(frmTariffario, QStringLiteral("eff") + chain[i].mid(3))->isVisible());
        }
        QCOMPARE(focused(), QStringLiteral("txtTariffa"));
        QVERIFY(t->messages.shown.isEmpty());
    }

    // Each row lists the fields to fill and the index of the first one still missing. Save reports
    // only that one, even when several are empty, and a text of blanks counts as empty.
    void requiredFieldsInOrder_data()
    {
        QTest::addColumn<QStringList>("filled");
        QTest::addColumn<int>("missing");
        QTest::newRow("none") << QStringList{} << 0;
        QTest::newRow("rate type of blanks") << QStringList{"txtTariffa= "} << 0;
        QTest::newRow("only rate type") << QStringList{"txtTariffa"} << 1;
        QTest::newRow("code but no description") << QStringList{"txtTariffa", "txtCodice", "txtListino", "txtDescList"} << 1;
        QTest::newRow("no code") << QStringList{"txtTariffa", "txtDescrizione", "txtListino", "txtDescList"} << 2;
        QTest::newRow("no price list") << QStringList{"txtTariffa", "txtDescrizione", "txtCodice", "txtDescList"} << 3;
        QTest::newRow("no list description") << QStringList{"txtTariffa", "txtDescrizione", "txtCodice", "txtListino"} << 4;
        QTest::newRow("list description of blanks")
            << QStringList{"txtTariffa", "txtDescrizione", "txtCodice", "txtListino", "txtDescList=   "} << 4;
    }
    void requiredFieldsInOrder()
    {
        QFETCH(QStringList, filled);
        QFETCH(int, missing);
        showActive();
        // A new card has its focus on txtTariffa, which is also the field expected when the index
        // is 0. Starting from the notes proves that Save moved the focus.
        edit("txtNote")->setFocus();
        for (const QString &f : filled) {
            // An entry may carry its own text after "=", as in "txtTariffa= " for a single blank;
            // without one the field gets "x".
            const QStringList parts = f.split(u'=');
            edit(parts[0])->setText(parts.size() > 1 ? parts[1] : QStringLiteral("x"));
        }
        frmTariffario->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{kRequiredWarnings[missing]});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Warning);
        QCOMPARE(focused(), kRequired[missing]);
        // A refused card must not even create the archive, and it keeps its empty position, so the
        // next Save still counts as a new card.
        QVERIFY(!QFile::exists(t->path("Tariffario.pro")));
        QCOMPARE(label("lblPosizione"), QString());
    }

    // Saves a card with untouched amounts, then saves it again. The first Save appends and shows
    // position 1; the second finds that position and writes over the record, so the size stays at
    // 4218.
    void requiredOnlyCardStoresNoAmounts()
    {
        showActive();
        fillRequired();
        frmTariffario->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{u"La scheda corrente è stata inserita in archivio."_qs});
        QCOMPARE(label("lblPosizione"), QStringLiteral("1"));
        const QByteArray file = t->readFile("Tariffario.pro");
        QCOMPARE(file.size(), 4218);
        // The amounts where the file keeps them: length byte, then the text.
        QCOMPARE(file.mid(128, 5), QByteArray("\x04" "0,00"));
        // The literals are split because a hex escape takes in the hex digits after it: "\x040"
        // would be the single character 0x40. The "E" of "Estate" below would be swallowed in the
        // same way.
        QCOMPARE(file.mid(1378, 5), QByteArray("\x04" "0,00"));
        QCOMPARE(file.mid(107, 7), QByteArray("\x06" "GIO-01"));
        QCOMPARE(file.mid(1327, 7), QByteArray("\x06" "Estate"));

        // Saved again, the shown record is overwritten in place.
        edit("txtDescList")->setText("Auto - giorno intero");
        frmTariffario->cmdSalvaClick();
        QCOMPARE(t->messages.texts().last(),
                 u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_qs);
        // The file is read again because the earlier copy holds the bytes from before the second
        // Save.
        const QByteArray again = t->readFile("Tariffario.pro");
        QCOMPARE(again.size(), 4218);
        QCOMPARE(nx::Record(kLayout, again).text("listDescription"), QStringLiteral("Auto - giorno intero"));
    }

    // The rate code is not a unique key. After cmdNuovoClick the card has no position, so an
    // identical code is appended as record 2 and the file grows to 8436 bytes.
    void sameCodeTwiceIsStoredTwice()
    {
        showActive();
        fillRequired();
        frmTariffario->cmdSalvaClick();
        frmTariffario->cmdNuovoClick();
        QCOMPARE(edit("txtImporto")->text(), QStringLiteral("0,00"));
        QCOMPARE(edit("txtCodice")->text(), QString());
        fillRequired();
        frmTariffario->cmdSalvaClick();
        QCOMPARE(label("lblPosizione"), QStringLiteral("2"));
        const QByteArray file = t->readFile("Tariffario.pro");
        QCOMPARE(file.size(), 2 * 4218);
        // The second record starts right after the first, at offset 4218.
        QCOMPARE(nx::Record(kLayout, file.mid(4218)).text("rateCode"), QStringLiteral("GIO-01"));
    }

    // Duplicating keeps the typed data but drops the position and the attachment. The next Save
    // therefore appends a record and leaves the first as it was.
    void duplicateStartsANewCardFromTheShownOne()
    {
        showActive();
        fillRequired();
        edit("txtImporto")->setText("45,50");
        // Attachment paths live in labels that are stored with the card, so setting the label is
        // enough to have one saved.
        nx::componentOf<QLabel>(frmTariffario, "lblFile01")->setText("/tmp/listino.pdf");
        frmTariffario->cmdSalvaClick();
        frmTariffario->cmdDuplicaClick();
        QCOMPARE(label("lblPosizione"), QString());
        QCOMPARE(label("lblFile01"), QString());
        QCOMPARE(edit("txtImporto")->text(), QStringLiteral("45,50"));
        QCOMPARE(focused(), QStringLiteral("txtTariffa"));
        edit("txtTariffa")->setText("Settimanale");
        frmTariffario->cmdSalvaClick();
        QCOMPARE(label("lblPosizione"), QStringLiteral("2"));
        // Skips the first record and reads the copy. The empty path shows that the attachment was
        // cleared in what is stored, not just on screen.
        const nx::Record copy(kLayout, t->readFile("Tariffario.pro").mid(4218));
        QCOMPARE(copy.text("rateType"), QStringLiteral("Settimanale"));
        QCOMPARE(copy.text("unitAmount"), QStringLiteral("45,50"));
        QCOMPARE(copy.text("attachmentPath01"), QString());
    }

    void ibanUpperCaseAsTyped()
    {
        showActive();
        fillRequired();
        QLineEdit *e = edit("txtIban");
        e->setFocus();
        // Sent key by key, so each character passes the field's own handling: the blank is refused
        // and letters turn to capitals at once, before Save.
        QTest::keyClicks(e, " it60x0542");
        QCOMPARE(e->text(), QStringLiteral("IT60X0542"));
        frmTariffario->cmdSalvaClick();
        QCOMPARE(nx::Record(kLayout, t->readFile("Tariffario.pro")).text("bankIban"), QStringLiteral("IT60X0542"));
    }

    // The record lacks most of the required fields, yet it is shown as stored: those checks belong
    // to Save, not to reading.
    void navigationShowsStoredAmounts()
    {
        nx::Record r(kLayout);
        r.setText("rateType", "Weekend");
        r.setText("unitAmount", "120,50");
        r.setText("listPrice", "110,00");
        r.setText("vehicleClass", "Lusso");
        t->writeFile("Tariffario.pro", r.bytes());
        frmTariffario->show();
        frmTariffario->cmdUltimoClick();
        QCOMPARE(edit("txtImporto")->text(), QStringLiteral("120,50"));
        QCOMPARE(edit("txtPrezzoList")->text(), QStringLiteral("110,00"));
        QCOMPARE(edit("txtClasse")->text(), QStringLiteral("Lusso"));
        QCOMPARE(label("lblPosizione"), QStringLiteral("1"));
    }

    // Class and seats share one printed row. The separator and the word "Posti" stay even when a
    // value is empty, so an empty card still prints "  -  Posti: ".
    void printedCard_data()
    {
        QTest::addColumn<QString>("vehicleClass");
        QTest::addColumn<QString>("seats");
        QTest::addColumn<QString>("row8");
        QTest::newRow("both") << "Compatta" << " 5 " << "Compatta  -  Posti: 5";
        QTest::newRow("both empty") << "" << "" << "  -  Posti: ";
        QTest::newRow("only seats") << "" << "9" << "  -  Posti: 9";
    }
    void printedCard()
    {
        QFETCH(QString, vehicleClass);
        QFETCH(QString, seats);
        QFETCH(QString, row8);
        frmTariffario->show();
        edit("txtClasse")->setText(vehicleClass);
        edit("txtPosti")->setText(seats);
        edit("txtTariffa")->setText("  Oraria ");
        // The sign and the angle brackets must come out as typed, so the report may not treat the
        // text as markup or escape it.
        edit("txtRequisiti")->setText("Età minima 21 anni & <carta>");
        const nx::Report r = frmTariffario->card().prepared();
        QCOMPARE(r.text("txtTitolo"), QStringLiteral("SCHEDA TARIFFA NOLEGGIO VEICOLO"));
        QCOMPARE(r.text("titCampo01"), QStringLiteral("Tariffa:"));
        QCOMPARE(r.text("txtCampo01"), QStringLiteral("Oraria"));
        QCOMPARE(r.text("titCampo05"), QStringLiteral("Conteggio ore o giorni:"));
        QCOMPARE(r.text("titCampo08"), QStringLiteral("Classe veicolo:"));
        QCOMPARE(r.text("txtCampo08"), row8);
        // Sharing row 8 moves the later rows up by one: the list price is fourteenth in the Return
        // order but prints in row 13, and the last of the 25 inputs prints in row 24.
        QCOMPARE(r.text("txtCampo13"), QStringLiteral("0,00"));
        QCOMPARE(r.text("titCampo24"), QStringLiteral("Altri requisiti:"));
        QCOMPARE(r.text("txtCampo24"), u"Età minima 21 anni & <carta>"_qs);
        // Printed after the print dialog; cancelled, nothing else happens.
        t->print.accept = false;
        frmTariffario->cmdStampaClick();
        QCOMPARE(t->print.calls, 1);
        QVERIFY(t->messages.shown.isEmpty());
    }

    void priceListOpensWithTheCardsList_data()
    {
        QTest::addColumn<QString>("priceList");
        QTest::addColumn<QString>("prefilled");
        QTest::newRow("name") << "  Estate 2026 " << "Estate 2026";
        QTest::newRow("empty") << "" << "";
    }
    void priceListOpensWithTheCardsList()
    {
        QFETCH(QString, priceList);
        QFETCH(QString, prefilled);
        edit("txtListino")->setText(priceList);
        // A start value that the window cannot give: in the row with an empty name it tells an
        // empty field from a hook that never ran.
        QString seen = "unset";
        QObject *owner = nullptr;
        t->modal.onShow = [&](QDialog *d) {
            auto *l = qobject_cast<TfrmListino *>(d);
            seen = l->txtTipologia->text();
            // The parent is noted while the dialog is open. It must be the editor, and the last
            // check shows that the dialog does not stay behind among its children.
            owner = l->parent();
            return 0;
        };
        frmTariffario->cmdListinoClick();
        QCOMPARE(t->modal.shown, QStringList{"TfrmListino"});
        QCOMPARE(seen, prefilled);
        QCOMPARE(owner, frmTariffario);
        QVERIFY(frmTariffario->findChildren<TfrmListino *>().isEmpty());
    }

    // The picker learns who opened it from the text in lblMemory, which must be set before the
    // dialog is shown, as the hook reads it at that point.
    void findOpensTheTaggedPicker()
    {
        QString tag;
        t->modal.onShow = [&](QDialog *d) {
            tag = qobject_cast<TfrmTrovaTariffa *>(d)->lblMemory->text();
            return 0;
        };
        frmTariffario->cmdTrovaClick();
        QCOMPARE(t->modal.shown, QStringList{"TfrmTrovaTariffa"});
        QCOMPARE(tag, QStringLiteral("tariffario"));
    }

    void ibanCheckTakesTheTrimmedIban()
    {
        // The blanks are set straight into the field here; the check dialog must get the text
        // without them.
        edit("txtIban")->setText(" IT60X ");
        QString seen;
        t->modal.onShow = [&](QDialog *d) {
            seen = qobject_cast<TfrmIban *>(d)->txtIban->text();
            return 0;
        };
        frmTariffario->btnIbanClick();
        QCOMPARE(t->modal.shown, QStringList{"TfrmIban"});
        QCOMPARE(seen, QStringLiteral("IT60X"));
    }

    // Follows an attachment the whole way: from the dialog to the card's labels on apply, and from
    // the labels to the record on Save.
    void attachmentsReachTheArchive()
    {
        frmTariffario->show();
        fillRequired();
        t->modal.onShow = [](QDialog *d) {
            auto *a = qobject_cast<TfrmAllegaCartella *>(d);
            // QCOMPARE returns without a value when it fails, so it cannot be used in a hook that
            // returns an int. With a wrong tag nothing is applied and the label checks below fail
            // instead.
            if (a->lblMemory->text() != QLatin1String("tariffario"))
                return 0;
            a->txtFile02->setText("/home/ufficio/condizioni.pdf");
            a->txtDesc02->setText(" Condizioni ");
            // Applying comes before the return, while the dialog's fields are still there to be
            // read; 1 is the value of QDialog::Accepted.
            a->btnApplicaClick();
            return 1;
        };
        frmTariffario->cmdFileClick();
        QCOMPARE(label("lblFile02"), QStringLiteral("/home/ufficio/condizioni.pdf"));
        QCOMPARE(label("lblDesc02"), QStringLiteral("Condizioni"));
        frmTariffario->cmdSalvaClick();
        const nx::Record saved(kLayout, t->readFile("Tariffario.pro"));
        QCOMPARE(saved.text("attachmentPath02"), QStringLiteral("/home/ufficio/condizioni.pdf"));
        QCOMPARE(saved.text("attachmentDescription02"), QStringLiteral("Condizioni"));
    }

    void hints_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("hint");
        QTest::newRow("duplicate") << "cmdDuplica"
                                   << "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.";
        QTest::newRow("export") << "cmdEsporta" << "Esporta le schede in archivio in un file di Microsoft Excel.";
        QTest::newRow("price list") << "cmdListino" << "Visualizza il listino delle tariffe.";
        QTest::newRow("iban") << "btnIban" << "Controlla l'IBAN.";
        QTest::newRow("exit") << "cmdEsci" << "Esci da questa schermata di lavoro.";
    }
    void hints()
    {
        QFETCH(QString, component);
        QFETCH(QString, hint);
        // A made-up enter event stands for the mouse, so the hints can be checked without showing
        // the window or moving a pointer.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(nx::componentOf<QWidget>(frmTariffario, component), &enter);
        QCOMPARE(frmTariffario->panInfo->text(), hint);
        // The rate editor offers no preview and no PDF.
        QVERIFY(!nx::componentOf<QWidget>(frmTariffario, "cmdAnteprima"));
        QVERIFY(!nx::componentOf<QWidget>(frmTariffario, "cmdPDF"));
    }

    // The help window opens through the modal hook, where its title is copied out to show which
    // topic the editor asked for.
    void helpHasItsTopic()
    {
        QString title;
        t->modal.onShow = [&](QDialog *d) {
            auto *g = qobject_cast<TfrmGuida *>(d);
            title = g->lblTitolo->text();
            return 0;
        };
        frmTariffario->cmdGuidaClick();
        QCOMPARE(title, QStringLiteral("Tariffario Noleggi."));
    }
};

NX_TEST_MAIN(TestTariffario)

} // namespace tst_tariffario

#include "tst_tariffario.moc"
