/*
 * Drives the customer editor frmClienti through its click handlers and through typed keys, then
 * checks what reaches the screen, the archive Clienti.pro, the dialogs and the mail opener. The
 * editor is a global window that init() creates and cleanup() destroys, so a card filled in one
 * test is gone in the next. Components are found by name with get(), and the customer layout
 * serves both to read saved records and to tell the expected field order. A test that expects a
 * dialog installs t->modal.onShow before the click, because the hook is the place where it can
 * read or fill that dialog.
 */
#include "common/storage/Record.h"
#include "common/windows/CopyMap.h"
#include "common/windows/RecordEditor.h"
#include "shell/StartupWindows.h"
#include "customers/Clienti.h"
#include "customers/CustomerRecord.h"
#include "dialogs/AllegaCartella.h"
#include "shell/Avvio.h"
#include "dialogs/CodFisc.h"
#include "dialogs/PartitaIva.h"
#include "support/TestMain.h"
#include "support/TestServices.h"
#include "support/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace tst_clienti {

namespace {
const nx::LayoutView kLayout = nx::kCustomerLayout.view();

} // namespace

class TestClienti : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    // Finds a component of the editor by its name. T defaults to a line edit; labels, combos and
    // checks need their own type, and QWidget serves where the kind varies from row to row.
    template <typename T = QLineEdit>
    T *get(const char *name) { return nx::componentOf<T>(frmClienti, QLatin1String(name)); }

private Q_SLOTS:
    void init()
    {
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
    }
    void cleanup()
    {
        // Reverse order of init(): the windows go while the services still stand.
        nx::destroyStartupWindows();
        t.reset();
    }

    // The editor and the start window take turns: opening one hides the other, and leaving the
    // editor brings the start window back.
    void opensOnAnEmptyCard()
    {
        nx::Record r(kLayout);
        // One customer is in the archive, so the empty card cannot come from having nothing to
        // load.
        r.setText("customerName", "Rossi");
        t->writeFile("Clienti.pro", r.bytes());
        frmAvvio->show();
        frmAvvio->imgClientiClick();
        QVERIFY(frmClienti->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        QVERIFY(get("txtCliente")->text().isEmpty());
        QVERIFY(get<QLabel>("lblPosizione")->text().isEmpty());
        QCOMPARE(frmClienti->focusWidget(), get("txtCliente"));
        frmClienti->cmdEsciClick();
        QVERIFY(!frmClienti->isVisible());
        QVERIFY(frmAvvio->isVisible());
    }

    // A name of blanks counts as no name. The refusal comes before any writing, so the archive
    // file is not even created.
    void blankNameIsRefused()
    {
        frmClienti->show();
        get("txtCliente")->setText("    ");
        frmClienti->cmdSalvaClick();
        QCOMPARE(t->messages.texts(),
                 QStringList{u"Attenzione: per salvare la scheda è necessario indicare il nome del Cliente."_qs});
        QVERIFY(!QFile::exists(t->path("Clienti.pro")));
    }

    void textRulesAsTyped_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sex upper") << "txtSesso" << "m" << "M";
        QTest::newRow("postcode upper") << "txtCapRes" << "ab1" << "AB1";
        // The leading blank goes and the rest turns to capitals.
        QTest::newRow("province trimmed upper") << "txtProvRes" << " rm" << "RM";
        // The province list offers suggestions only; a code outside it is kept.
        QTest::newRow("province outside the list") << "txtProvNasc" << "zz" << "ZZ";
        QTest::newRow("tax code") << "txtCodFisc" << " rssmra" << "RSSMRA";
        QTest::newRow("iban") << "txtIban" << "it60x" << "IT60X";
        QTest::newRow("email trimmed") << "txtEmail" << " a" << "a";
        // Letters, points and blanks all drop out: "4a1.2 3" leaves 4123.
        QTest::newRow("card digits only") << "txtCarta" << "4a1.2 3" << "4123";
        // The result stays text, so the leading zero of 012 survives.
        QTest::newRow("vat digits only") << "txtPartitaIva" << "01x2" << "012";
        // The counter-case: the name is neither trimmed nor capitalised while typing.
        QTest::newRow("name untouched") << "txtCliente" << " rossi" << " rossi";
    }
    void textRulesAsTyped()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        frmClienti->show();
        // The bytes behind constData() live until the end of this whole expression, long enough
        // for the lookup.
        QCOMPARE(nxt::typeInto(get<QWidget>(field.toLatin1().constData()), typed), shown);
    }

    // Return walks through the edits and combos in the order of the record layout, so moving a
    // field in the layout moves it here too. Fields of other kinds are left out of the walk.
    void returnFollowsRecordOrder()
    {
        frmClienti->show();
        QStringList order;
        for (int i = 0; i < kLayout.count; ++i)
            if (kLayout.fields[i].kind == nx::FieldKind::Edit || kLayout.fields[i].kind == nx::FieldKind::Combo)
                order << QString::fromLatin1(kLayout.fields[i].component.data(), qsizetype(kLayout.fields[i].component.size()));
        // Pins the number of stops, so that a field added to or lost from the layout is noticed
        // here.
        QCOMPARE(order.size(), 29);
        QCOMPARE(order.last(), QStringLiteral("txtNote"));
        get("txtCliente")->setFocus();
        for (int i = 0; i < order.size(); ++i) {
            // The focus can sit on an unnamed inner widget of a component; the parent then carries
            // the name.
            QCOMPARE(frmClienti->focusWidget()->objectName().isEmpty() ? frmClienti->focusWidget()->parentWidget()->objectName()
                                                                      : frmClienti->focusWidget()->objectName(),
                     order.at(i));
            // Each key goes to whatever has the focus now. After the 29th, sent from txtNote, the
            // walk is back at the name.
            nxt::sendKey(frmClienti->focusWidget(), Qt::Key_Return, "\r");
        }
        QCOMPARE(frmClienti->focusWidget(), get("txtCliente"));
    }

    // Together the rows follow one stretch of the Tab chain: txtConducente, txtQuestioni,
    // chkRicontatta, txtNote, then round to txtCliente.
    void tabPutsTheMarkBetweenIssuesAndNotes_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("issues to mark") << "txtQuestioni" << "chkRicontatta";
        QTest::newRow("mark to notes") << "chkRicontatta" << "txtNote";
        QTest::newRow("driver to issues") << "txtConducente" << "txtQuestioni";
        QTest::newRow("notes back to the name") << "txtNote" << "txtCliente";
    }
    void tabPutsTheMarkBetweenIssuesAndNotes()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        frmClienti->show();
        // Without an active window QApplication::focusWidget() below would be null.
        QApplication::setActiveWindow(frmClienti);
        QWidget *start = get<QWidget>(from.toLatin1().constData());
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Tab);
        QWidget *f = QApplication::focusWidget();
        QVERIFY(f);
        QCOMPARE(f->objectName().isEmpty() ? f->parentWidget()->objectName() : f->objectName(), to);
    }

    // Eleven digits are checked as a VAT number. Everything else tried here, the empty field
    // included, goes to the tax code dialog.
    void taxCodeButtonChoosesTheCheck_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("eleven digits") << "01234567890" << "TfrmPartitaIva";
        QTest::newRow("a letter") << "RSSMRA80A01H501U" << "TfrmCodFisc";
        QTest::newRow("empty") << "" << "TfrmCodFisc";
    }
    void taxCodeButtonChoosesTheCheck()
    {
        QFETCH(QString, code);
        QFETCH(QString, dialog);
        QString prefilled;
        // The hook stands in for the user: it copies the prefilled code while the dialog is at
        // hand, and the 0 it returns closes the dialog without accepting.
        t->modal.onShow = [&](QDialog *d) {
            if (auto *cf = qobject_cast<TfrmCodFisc *>(d))
                prefilled = cf->txtCodFisc->text();
            if (auto *iva = qobject_cast<TfrmPartitaIva *>(d))
                prefilled = iva->txtPartitaIva->text();
            return 0;
        };
        get("txtCodFisc")->setText(code);
        frmClienti->btnCodFiscClick();
        QCOMPARE(t->modal.shown, QStringList{dialog});
        QCOMPARE(prefilled, code);
    }

    // An empty address still opens a bare mailto:. Blanks around an address are removed, and the
    // quotes are part of what the opener receives.
    void mailButtonOpensEvenEmpty()
    {
        frmClienti->btnEmailClick();
        get("txtEmail")->setText(" mario@rossi.it ");
        frmClienti->btnEmailClick();
        QCOMPARE(t->opener.opened, (QStringList{"\"mailto:\"", "\"mailto:mario@rossi.it\""}));
    }

    // Follows an attachment from the dialog to the editor's labels, and from there into the saved
    // record.
    void attachmentsReachTheArchive()
    {
        frmClienti->show();
        get<QLabel>("lblDesc02")->setText(" vecchia ");
        t->modal.onShow = [](QDialog *d) {
            auto *a = qobject_cast<TfrmAllegaCartella *>(d);
            Q_ASSERT(a);
            // If the tag or the trimmed description did not arrive, the dialog is left unapplied
            // and the comparisons after the click fail.
            if (a->lblMemory->text() != QLatin1String("clienti") || a->txtDesc02->text() != QLatin1String("vecchia"))
                return 0;
            a->txtFile01->setText("/home/ufficio/patente.pdf");
            a->txtDesc01->setText(" Patente ");
            // Applying hands the values to the editor's labels, with the description trimmed;
            // nothing is in the archive until cmdSalvaClick().
            a->btnApplicaClick();
            return 1;
        };
        frmClienti->cmdFileClick();
        QCOMPARE(get<QLabel>("lblFile01")->text(), QStringLiteral("/home/ufficio/patente.pdf"));
        QCOMPARE(get<QLabel>("lblDesc01")->text(), QStringLiteral("Patente"));
        get("txtCliente")->setText("Rossi");
        // The name had to be filled in first, since a card without one is refused.
        frmClienti->cmdSalvaClick();
        const nx::Record saved(kLayout, t->readFile("Clienti.pro"));
        QCOMPARE(saved.text("attachmentPath01"), QStringLiteral("/home/ufficio/patente.pdf"));
        // The second description was only passed through the dialog, and comes back without its
        // blanks.
        QCOMPARE(saved.text("attachmentDescription02"), QStringLiteral("vecchia"));
    }

    void cardTakesTheFieldsAsShown_data()
    {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("title") << "txtTitolo" << "SCHEDA ANAGRAFICA CLIENTE";
        QTest::newRow("name trimmed") << "txtCampo01" << "Rossi Mario";
        // Town and province are joined by one blank even when the province is empty, hence the
        // blank after Roma.
        QTest::newRow("town without province") << "txtCampo03" << "Roma ";
        QTest::newRow("town and province") << "txtCampo07" << "Milano MI";
        QTest::newRow("payment title") << "titCampo08" << "Modalità pagamento:";
        // The fixed words stay when a part is missing: no expiry was entered, so the text ends
        // after "Scadenza: ".
        QTest::newRow("card number and expiry") << "txtCampo16" << "N. 4111  -  Scadenza: ";
        QTest::newRow("licence") << "txtCampo18" << "Tipo: B  -  N. U123";
        QTest::newRow("notes") << "txtCampo24" << "";
    }
    void cardTakesTheFieldsAsShown()
    {
        QFETCH(QString, memo);
        QFETCH(QString, expected);
        frmClienti->show();
        get("txtCliente")->setText("  Rossi Mario ");
        get("txtComuneNasc")->setText("Roma");
        get("txtComuneRes")->setText("Milano");
        // The province is an editable combo, so its text is set without picking an entry.
        get<QComboBox>("txtProvRes")->setEditText("MI");
        get("txtCarta")->setText("4111");
        get("txtTipoPat")->setText("B");
        get("txtNumPat")->setText("U123");
        // The card is made from the fields as they stand; nothing has been saved at this point.
        const nx::CardReport card = frmClienti->card();
        QCOMPARE(card.pdfPath(), t->path("Cliente.pdf"));
        QCOMPARE(card.prepared().text(memo), expected);
    }

    // The title is read inside the hook, from the help window's own label.
    void helpHasItsTopic()
    {
        QString title;
        t->modal.onShow = [&](QDialog *d) {
            title = d->findChild<QLabel *>("lblTitolo")->text();
            return 0;
        };
        frmClienti->cmdGuidaClick();
        QCOMPARE(title, QStringLiteral("Anagrafica Clienti."));
    }
};

NX_TEST_MAIN(TestClienti)

} // namespace tst_clienti

#include "tst_clienti.moc"
