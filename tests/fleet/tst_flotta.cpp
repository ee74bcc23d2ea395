/*
 * Works the vehicle editor as an operator would, through its fields, keys and commands, and checks
 * the card, the focus and the bytes of the archive. init builds fresh services and startup windows
 * before each test or data row, and cleanup takes them down in reverse, so the global frmFlotta
 * carries nothing over. The usual path is to write an archive with vehicle(), load its first card
 * with cmdPrimoClick, change fields, save with cmdSalvaClick and read the file back. Dialogs don't
 * wait for a user: the onShow callback inspects or fills them and returns their result.
 */
#include "common/output/CardReport.h"
#include "common/widgets/CommandBar.h"
#include "common/windows/CopyMap.h"
#include "common/widgets/FieldKit.h"
#include "common/storage/Record.h"
#include "common/windows/RecordEditor.h"
#include "shell/StartupWindows.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include "fleet/VehicleRecord.h"
#include "dialogs/AllegaCartella.h"
#include "shell/Avvio.h"
#include "shell/Guida.h"
#include "support/PdfText.h"
#include "support/TestMain.h"
#include "support/TestServices.h"
#include "support/Typing.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace tst_flotta {

namespace {

const nx::LayoutView kLayout = nx::kVehicleLayout.view();
// The common start of the four warnings about a required field; each data row supplies only its
// ending.
const QString kMissing = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");

// Makes one record with the four required fields filled, so that a loaded card can be saved again
// without a warning. The extra pairs are set last and can therefore also replace one of the four.
QByteArray vehicle(const QString &make, const QList<QPair<const char *, QString>> &more = {})
{
    nx::Record r(kLayout);
    r.setText("vehicleType", "Autovettura");
    r.setText("make", make);
    r.setText("model", "Modello");
    r.setText("plate", "AB123CD");
    for (const auto &[field, value] : more)
        r.setText(field, value);
    return r.bytes();
}

} // namespace

class TestFlotta : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    // Looks a component up by name in the global editor, so it works only between init and
    // cleanup. QLineEdit is the default type; combo boxes, labels and check boxes need theirs
    // spelled out.
    template <typename T = QLineEdit>
    T *get(const char *name) { return nx::componentOf<T>(frmFlotta, QLatin1String(name)); }
    // Gives the inner line edit of a combo box or the line edit itself, so a test can set text by
    // name without knowing which of the two the field is.
    QLineEdit *edit(const char *name) { return nx::lineEditOf(get<QWidget>(name)); }

    void fillRequired()
    {
        // The vehicle type is a combo box and needs edit(); the other three are plain line edits.
        edit("txtVeicolo")->setText("Furgone");
        get("txtMarca")->setText("Fiat");
        get("txtModello")->setText("Ducato");
        get("txtTarga")->setText("AA000AA");
    }

private Q_SLOTS:
    void init()
    {
        // The services must stand before the windows are created, and cleanup keeps the reverse
        // order, so the windows are gone before the services they were made under.
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
    }
    void cleanup()
    {
        nx::destroyStartupWindows();
        t.reset();
    }

    void tileOpensAnEmptyCard()
    {
        // The archive holds a card on purpose: opening the window must still show an empty one,
        // because loading takes a command such as cmdPrimoClick.
        t->writeFile("Flotta_Automezzi.pro", vehicle("Fiat"));
        frmAvvio->show();
        frmAvvio->imgAutomezziClick();
        QVERIFY(frmFlotta->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        QCOMPARE(frmFlotta->windowTitle(), QStringLiteral(" Noltrix - Parco Automezzi"));
        QCOMPARE(get<QLabel>("panInfo")->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        QVERIFY(get("txtMarca")->text().isEmpty());
        QVERIFY(get<QLabel>("lblPosizione")->text().isEmpty());
        // Asks the window, not the application, for its focus widget, so the answer does not
        // depend on the window being the active one.
        QCOMPARE(frmFlotta->focusWidget(), get<QComboBox>("txtVeicolo"));
        frmFlotta->cmdEsciClick();
        QVERIFY(!frmFlotta->isVisible());
        QVERIFY(frmAvvio->isVisible());
    }

    void components()
    {
        // Each edit as long as its field, each with its frame; the lists of
        // the three combo edits.
        for (int i = 0; i < kLayout.count; ++i) {
            const nx::FieldDef &f = kLayout.at(i);
            const QString name = QString::fromLatin1(f.component.data(), qsizetype(f.component.size()));
            if (f.kind == nx::FieldKind::Edit || f.kind == nx::FieldKind::Combo) {
                // The limit is compared with the capacity in the record layout, so a longer text
                // can't be typed than the stored field can hold.
                QCOMPARE(nx::lineEditOf(nx::findComponent(frmFlotta, name))->maxLength(), f.capacity);
                // The frame's name is the field's name with its first three letters replaced:
                // txtMarca has effMarca.
                QVERIFY2(nx::componentOf<QFrame>(frmFlotta, "eff" + name.mid(3)), qPrintable(name));
            }
        }
        QCOMPARE(get<QComboBox>("txtVeicolo")->count(), 19);
        // Index 18 is the last of the 19 entries, so this also pins the end of the list.
        QCOMPARE(get<QComboBox>("txtVeicolo")->itemText(18), QStringLiteral("Yacht"));
        QCOMPARE(get<QComboBox>("txtAlimentazione")->itemText(2), u"Elettricità"_qs);
        QStringList states;
        for (int i = 0; i < get<QComboBox>("txtStato")->count(); ++i)
            states << get<QComboBox>("txtStato")->itemText(i);
        QCOMPARE(states, (QStringList{"Ottimo", "Buono", "Discreto", "Utilizzabile", "Precario", "Da rottamare"}));
        QCOMPARE(get<QCheckBox>("chkDisponibile")->text(), QStringLiteral("Veicolo disponibile"));
    }

    void hints_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("hint");
        QTest::newRow("available list") << "cmdDisponibili"
                                        << "Visualizza il riepilogo dei veicoli attualmente disponibili.";
        QTest::newRow("attachments") << "cmdAllega" << "Allega file alla scheda corrente.";
        QTest::newRow("export") << "cmdEsporta" << "Esporta le schede in archivio in un file di Microsoft Excel.";
        QTest::newRow("exit") << "cmdEsci" << "Esci da questa schermata di lavoro.";
        QTest::newRow("tax code") << "btnCodFisc" << "Controlla il codice fiscale.";
        QTest::newRow("mark") << "chkDisponibile"
                              << u"Spunta questa casella per annotare che il veicolo è attualmente disponibile."_qs;
    }
    void hints()
    {
        QFETCH(QString, component);
        QFETCH(QString, hint);
        QWidget *w = nx::findComponent(frmFlotta, component);
        QVERIFY(w);
        // The hint appears on the Enter event, which is sent straight to the widget; no real
        // pointer has to move and the window need not be visible.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(w, &enter);
        QCOMPARE(get<QLabel>("panInfo")->text(), hint);
    }

    void requiredFieldsInOrder_data()
    {
        QTest::addColumn<QStringList>("filled");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("focus");
        // With all four fields blank only the type is reported, so the check stops at the first
        // gap. The other rows leave out one field each and expect its own warning and the focus in
        // it.
        QTest::newRow("nothing") << QStringList{} << "il tipo di veicolo." << "txtVeicolo";
        QTest::newRow("no plate") << QStringList{"txtVeicolo", "txtMarca", "txtModello"} << "la targa del veicolo."
                                  << "txtTarga";
        QTest::newRow("no make") << QStringList{"txtVeicolo", "txtModello", "txtTarga"} << "la marca del veicolo."
                                 << "txtMarca";
        QTest::newRow("no model") << QStringList{"txtVeicolo", "txtMarca", "txtTarga"}
                                  << "il modello del veicolo." << "txtModello";
        QTest::newRow("no type") << QStringList{"txtMarca", "txtModello", "txtTarga"} << "il tipo di veicolo."
                                 << "txtVeicolo";
    }
    void requiredFieldsInOrder()
    {
        QFETCH(QStringList, filled);
        QFETCH(QString, warning);
        QFETCH(QString, focus);
        frmFlotta->show();
        QApplication::setActiveWindow(frmFlotta);
        // A field that counts as missing gets three blanks instead of an empty text, which proves
        // that blanks alone don't satisfy the check.
        for (const char *name : {"txtVeicolo", "txtMarca", "txtModello", "txtTarga"})
            edit(name)->setText(filled.contains(QLatin1String(name)) ? "X" : "   ");
        frmFlotta->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{kMissing + warning});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Warning);
        QWidget *f = frmFlotta->focusWidget();
        // In an editable combo box the focus can sit in the inner line edit, which has no name;
        // the parent's name is then the one to compare.
        QCOMPARE(f->objectName().isEmpty() ? f->parentWidget()->objectName() : f->objectName(), focus);
        // A refused save must not even create the archive.
        QVERIFY(!QFile::exists(t->path("Flotta_Automezzi.pro")));
    }

    void savesTheCardAsTyped()
    {
        frmFlotta->show();
        fillRequired();
        edit("txtVeicolo")->setText("Carrello elevatore"); // not in the list
        // The condition is also outside its list: the combo boxes offer values but accept free
        // text, and the save must keep it.
        edit("txtStato")->setText("Come nuovo");
        get("txtLitro")->setText("14");
        get("txtNote")->setText("Rossi & C. <ufficio>");
        get<QCheckBox>("chkDisponibile")->setChecked(true);
        frmFlotta->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{u"La scheda corrente è stata inserita in archivio."_qs});
        const QByteArray file = t->readFile("Flotta_Automezzi.pro");
        // One record takes 3635 bytes, and the file is nothing but records: no header and no
        // separator.
        QCOMPARE(file.size(), 3635);
        // The mark between the owner's contact and the notes: length 2, "Sì".
        QCOMPARE(file.mid(1875, 3), QByteArray("\x02S\xEC", 3));
        // A field starts with a byte for its length. \x14 is 20, the length of the note, so 21
        // bytes are compared. The mark before it takes 3 bytes from 1875, which puts the notes at
        // 1878.
        QCOMPARE(file.mid(1878, 21), QByteArray("\x14Rossi & C. <ufficio>"));
        const nx::Record r(kLayout, file);
        QCOMPARE(r.text("vehicleType"), QStringLiteral("Carrello elevatore"));
        QCOMPARE(r.text("condition"), QStringLiteral("Come nuovo"));
        QCOMPARE(r.text("kmPerLitre"), QStringLiteral("14"));
        QCOMPARE(get<QLabel>("lblPosizione")->text(), QStringLiteral("1"));

        get<QCheckBox>("chkDisponibile")->setChecked(false);
        // The card now has position 1, so the second save rewrites that record. "No" is as long as
        // "Sì" and only the two letters change.
        frmFlotta->cmdSalvaClick();
        QCOMPARE(t->readFile("Flotta_Automezzi.pro").mid(1875, 3), QByteArray("\x02No", 3));
    }

    void duplicateMakesANewCard()
    {
        t->writeFile("Flotta_Automezzi.pro", vehicle("Fiat", {{"availableFlag", u"Sì"_qs}}));
        frmFlotta->show();
        QApplication::setActiveWindow(frmFlotta);
        frmFlotta->cmdPrimoClick();
        get("txtNote")->setFocus();
        // The focus was moved to the notes first, so finding it in the vehicle type afterwards is
        // the work of the duplicate command.
        frmFlotta->cmdDuplicaClick();
        // An empty position means that the copy is not in the archive yet; it gets number 2 only
        // when it is saved.
        QCOMPARE(get<QLabel>("lblPosizione")->text(), QString());
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus == get<QComboBox>("txtVeicolo") || focus->parentWidget() == get<QComboBox>("txtVeicolo"));
        get("txtTarga")->setText("ZZ999ZZ");
        frmFlotta->cmdSalvaClick();
        const QByteArray file = t->readFile("Flotta_Automezzi.pro");
        QCOMPARE(file.size(), 2 * 3635);
        // The second record begins where the first ends, at byte 3635. It has the copied make and
        // mark but the new plate.
        const nx::Record copy(kLayout, file.mid(3635));
        QCOMPARE(copy.text("make"), QStringLiteral("Fiat"));
        QCOMPARE(copy.text("plate"), QStringLiteral("ZZ999ZZ"));
        QCOMPARE(copy.text("availableFlag"), u"Sì"_qs);
        QCOMPARE(get<QLabel>("lblPosizione")->text(), QStringLiteral("2"));
    }

    void newClearsTheMarkAndTheLists()
    {
        frmFlotta->show();
        get<QComboBox>("txtStato")->setCurrentIndex(2);
        get<QComboBox>("txtVeicolo")->setCurrentIndex(4);
        get<QCheckBox>("chkDisponibile")->setChecked(true);
        // Attachment paths are held in labels on the card. One left behind would be saved with the
        // next vehicle.
        get<QLabel>("lblFile02")->setText("/tmp/libretto.pdf");
        frmFlotta->cmdNuovoClick();
        // -1 means that no entry is chosen; index 0 would leave the first condition selected on a
        // new card.
        QCOMPARE(get<QComboBox>("txtStato")->currentIndex(), -1);
        QCOMPARE(get<QComboBox>("txtVeicolo")->currentText(), QString());
        QVERIFY(!get<QCheckBox>("chkDisponibile")->isChecked());
        QCOMPARE(get<QLabel>("lblFile02")->text(), QString());
    }

    void loadedMarkShowsOnTheCard_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        // In the first two rows the box starts in the opposite state, so a load that did nothing
        // would fail them.
        QTest::newRow("Sì") << u"Sì"_qs << false << true;
        QTest::newRow("No") << "No" << true << false;
        // Anything else leaves the box as it was.
        QTest::newRow("empty, was checked") << "" << true << true;
        // The match is exact: without the capital and the accent the text is not taken as a yes.
        QTest::newRow("si, was unchecked") << "si" << false << false;
    }
    void loadedMarkShowsOnTheCard()
    {
        QFETCH(QString, stored);
        QFETCH(bool, before);
        QFETCH(bool, after);
        t->writeFile("Flotta_Automezzi.pro", vehicle("Fiat", {{"availableFlag", stored}}));
        // Set before the load, because the result for an unknown text depends on the state the box
        // already had.
        get<QCheckBox>("chkDisponibile")->setChecked(before);
        frmFlotta->cmdPrimoClick();
        QCOMPARE(get<QCheckBox>("chkDisponibile")->isChecked(), after);
    }

    void textRulesAsTyped_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Trimmed after every key: a blank typed last goes at once.
        QTest::newRow("plate trimmed upper") << "txtTarga" << " ab 123cd " << "AB123CD";
        QTest::newRow("tax code trimmed upper") << "txtCodFisc" << " rssmra" << "RSSMRA";
        // The letter, the comma and the blank are refused one by one and the digits close up: 1,
        // 2, 5 give 125.
        QTest::newRow("km digits only") << "txtLitro" << "1a2,5 " << "125";
        QTest::newRow("type untouched") << "txtVeicolo" << " furgone" << " furgone";
        QTest::newRow("model untouched") << "txtModello" << " punto " << " punto ";
    }
    void textRulesAsTyped()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        frmFlotta->show();
        // The temporary byte array lasts until the end of the whole expression, so the pointer
        // taken from it is still valid inside get().
        QCOMPARE(nxt::typeInto(get<QWidget>(field.toLatin1().constData()), typed), shown);
    }

    // The leave rule turns a text that is not a whole number into 0 only
    // when the operator changed it: a stored value the focus merely passes
    // through, by Return, a click or Tab, is shown and saved as it was.
    void leavingKmPerLitre_data()
    {
        QTest::addColumn<QString>("loaded");
        // How the focus enters and leaves the field. "return" and "click" are used both ways,
        // "tab" enters by Tab and leaves by a click, and "stay" enters by Return and does not
        // leave before the save.
        QTest::addColumn<QString>("pass");
        // Empty for no change, otherwise "typed " or "pasted " followed by the text itself.
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("left");
        QTest::newRow("decimal, Return passes") << "15,5" << "return" << "" << "15,5";
        QTest::newRow("decimal, a click passes") << "15,5" << "click" << "" << "15,5";
        QTest::newRow("decimal, Tab in and a click out") << "15,5" << "tab" << "" << "15,5";
        QTest::newRow("letters, Return passes") << "n.d." << "return" << "" << "n.d.";
        QTest::newRow("whole, Return passes") << "14" << "return" << "" << "14";
        QTest::newRow("empty stays empty") << "" << "return" << "" << "";
        // The result is 18 alone, so typing in a field just entered by Return replaces the loaded
        // text instead of adding to it.
        QTest::newRow("digits typed over a decimal") << "15,5" << "return" << "typed 18" << "18";
        // Pasting gets past the digits-only rule for keys, so 12,5 does reach the field and the
        // leave rule has to turn it into 0.
        QTest::newRow("a decimal pasted") << "14" << "return" << "pasted 12,5" << "0";
        QTest::newRow("letters pasted") << "" << "click" << "pasted n.d." << "0";
        QTest::newRow("a decimal pasted after Tab") << "15,5" << "tab" << "pasted 2,5" << "0";
        // The one-line rule turns each break into a space, setting the text
        // anew: the field still counts as changed.
        QTest::newRow("digits and a line break pasted") << "14" << "return" << "pasted 12\r\n5" << "0";
        // The break becomes a leading blank, and a blank beside the digits is enough to fail: the
        // rule does not trim 18 before judging it.
        QTest::newRow("digits after a lone CR pasted") << "" << "click" << "pasted \r18" << "0";
        QTest::newRow("digits and a LF pasted after Tab") << "15,5" << "tab" << "pasted 18\n" << "0";
        // Save runs the rule of the field it finds the focus in.
        QTest::newRow("decimal, saved with the focus in it") << "15,5" << "stay" << "" << "15,5";
        QTest::newRow("a decimal pasted, saved with the focus in it") << "14" << "stay" << "pasted 12,5" << "0";
        QTest::newRow("a line break pasted, saved with the focus in it") << "14" << "stay" << "pasted 1\n2" << "0";
    }
    void leavingKmPerLitre()
    {
        QFETCH(QString, loaded);
        QFETCH(QString, pass);
        QFETCH(QString, changed);
        QFETCH(QString, left);
        t->writeFile("Flotta_Automezzi.pro", vehicle("Fiat", {{"kmPerLitre", loaded}}));
        frmFlotta->show();
        QApplication::setActiveWindow(frmFlotta);
        frmFlotta->cmdPrimoClick();
        QLineEdit *litre = get("txtLitro");
        // Loading applies no digit rule: a stored 15,5 or n.d. appears as it is.
        QCOMPARE(litre->text(), loaded);
        // These two are the neighbours of the field in Return order, one to come from and one to
        // go to.
        QLineEdit *before = get("txtViacard");
        QLineEdit *after = get("txtUso");
        before->setFocus();
        QCOMPARE(QApplication::focusWidget(), before);
        if (pass == u"return" || pass == u"stay")
            nxt::sendKey(before, Qt::Key_Return, "\r");
        else if (pass == u"tab")
            QTest::keyClick(before, Qt::Key_Tab);
        else
            QTest::mouseClick(litre, Qt::LeftButton, {}, QPoint(4, litre->height() / 2));
        // Makes sure that the field really was entered; without that the leave rule would not be
        // tested at all.
        QCOMPARE(QApplication::focusWidget(), litre);
        // The prefix is cut off by its length: 6 characters for "typed " and 7 for "pasted ".
        if (changed.startsWith(u"typed "))
            nxt::typeText(litre, changed.mid(6));
        if (changed.startsWith(u"pasted ")) {
            // As the field's menu pastes: the key rule discards Ctrl+V.
            QApplication::clipboard()->setText(changed.mid(7));
            litre->paste();
        }
        if (pass == u"return")
            nxt::sendKey(litre, Qt::Key_Return, "\r");
        else if (pass != u"stay")
            QTest::mouseClick(after, Qt::LeftButton, {}, QPoint(4, after->height() / 2));
        // With "stay" the rule has not run yet at this point, so its effect is checked only in the
        // saved record.
        if (pass != u"stay") {
            QCOMPARE(QApplication::focusWidget(), after);
            QCOMPARE(litre->text(), left);
        }
        frmFlotta->cmdSalvaClick();
        // Screen and archive must agree, so the same expected text is used for both.
        QCOMPARE(nx::Record(kLayout, t->readFile("Flotta_Automezzi.pro")).text("kmPerLitre"), left);
    }

    void returnFollowsRecordOrderAndTabEndsOnTheMark()
    {
        frmFlotta->show();
        QApplication::setActiveWindow(frmFlotta);
        QStringList order;
        // The expected order comes from the record layout, so a field moved there must move in the
        // Return order too. The mark is neither an edit nor a combo and is left out.
        for (int i = 0; i < kLayout.count; ++i)
            if (kLayout.at(i).kind == nx::FieldKind::Edit || kLayout.at(i).kind == nx::FieldKind::Combo)
                order << QString::fromLatin1(kLayout.at(i).component.data(), qsizetype(kLayout.at(i).component.size()));
        // Also guards the loop below, which would pass without testing anything if the list were
        // empty.
        QCOMPARE(order.size(), 30);
        const auto focused = [] {
            QWidget *f = QApplication::focusWidget();
            return f->objectName().isEmpty() ? f->parentWidget()->objectName() : f->objectName();
        };
        get<QComboBox>("txtVeicolo")->setFocus();
        for (const QString &name : order) {
            QCOMPARE(focused(), name);
            // The key goes to whatever has the focus, not to a named field. Return in the last
            // field leads back to the vehicle type, which the check after the loop confirms.
            nxt::sendKey(QApplication::focusWidget(), Qt::Key_Return, "\r");
        }
        QCOMPARE(focused(), QStringLiteral("txtVeicolo"));
        // Tab from the notes reaches the mark, which comes last.
        get("txtNote")->setFocus();
        QTest::keyClick(get("txtNote"), Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("chkDisponibile"));
        get("txtRecapito")->setFocus();
        // In the record the mark lies between these two fields, but Tab passes over it here and
        // reaches it only after the notes.
        QTest::keyClick(get("txtRecapito"), Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("txtNote"));
    }

    void commandsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("find") << "cmdTrova" << "TfrmTrovaFlotta";
        QTest::newRow("export") << "cmdEsporta" << "TfrmExpFlotta";
        QTest::newRow("available") << "cmdDisponibili" << "TfrmDisponibili";
        QTest::newRow("attachments") << "cmdAllega" << "TfrmAllegaCartella";
        QTest::newRow("help") << "cmdGuida" << "TfrmGuida";
        QTest::newRow("tax code") << "btnCodFisc" << "TfrmCodFisc";
    }
    void commandsOpenTheirWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QString tag;
        QObject *owner = nullptr;
        t->modal.onShow = [&](QDialog *d) {
            // Parent and tag are noted while the dialog is open. The tag is read only where a
            // label lblMemory exists, since not each of these windows needs one.
            owner = d->parent();
            if (auto *l = d->findChild<QLabel *>("lblMemory"))
                tag = l->text();
            return 0;
        };
        // Emitting the signal, rather than calling the handler, also tests that the picture is
        // connected to its command.
        Q_EMIT nx::componentOf<nx::Picture>(frmFlotta, command)->clicked();
        QCOMPARE(t->modal.shown, QStringList{window});
        QCOMPARE(owner, frmFlotta);
        // The search and attachment windows are told through this tag which archive they work for.
        if (command == "cmdTrova" || command == "cmdAllega")
            QCOMPARE(tag, QStringLiteral("flotta"));
        // The dialogs have the editor as parent, so one that was not freed would stay among its
        // children until the editor itself is destroyed.
        QVERIFY(frmFlotta->findChildren<QDialog *>().isEmpty());
    }

    void attachmentsReachTheArchive()
    {
        frmFlotta->show();
        // Plays the operator inside the dialog. FormShow is called by hand, and before the fields
        // are filled, so that whatever it sets up can't overwrite them. The returned 1 equals
        // QDialog::Accepted.
        t->modal.onShow = [](QDialog *d) {
            auto *a = qobject_cast<TfrmAllegaCartella *>(d);
            a->FormShow();
            a->txtFile03->setText("/home/ufficio/libretto.pdf");
            a->txtDesc03->setText(" Libretto ");
            a->btnApplicaClick();
            return 1;
        };
        frmFlotta->cmdAllegaClick();
        // Applying only brings the path to the card. It enters the archive with the save below,
        // which needs the required fields filled first.
        QCOMPARE(get<QLabel>("lblFile03")->text(), QStringLiteral("/home/ufficio/libretto.pdf"));
        fillRequired();
        frmFlotta->cmdSalvaClick();
        const nx::Record saved(kLayout, t->readFile("Flotta_Automezzi.pro"));
        QCOMPARE(saved.text("attachmentPath03"), QStringLiteral("/home/ufficio/libretto.pdf"));
        // The description was typed with a blank on each side and is stored trimmed.
        QCOMPARE(saved.text("attachmentDescription03"), QStringLiteral("Libretto"));
    }

    void helpHasItsTopic()
    {
        QString title, text;
        t->modal.onShow = [&](QDialog *d) {
            auto *g = qobject_cast<TfrmGuida *>(d);
            title = g->lblTitolo->text();
            text = g->txtGuida->toPlainText();
            return 0;
        };
        frmFlotta->cmdGuidaClick();
        QCOMPARE(title, QStringLiteral("Parco Automezzi."));
        QVERIFY(text.contains(QStringLiteral("Veicolo disponibile")));
    }

    void cardPdf()
    {
        frmFlotta->show();
        // Nearly each value differs from the others, so a row printed from the wrong field is
        // noticed. The make has outer blanks to test trimming, and the note looks like HTML to
        // test that it is printed as plain text.
        const QList<QPair<const char *, QString>> values{
            {"txtVeicolo", "Autovettura"},     {"txtMarca", "  Fiat "},        {"txtModello", "Panda"},
            {"txtColore", "Rosso"},            {"txtAlimentazione", "GPL"},     {"txtTarga", "AB123CD"},
            {"txtImpianti", "Clima"},          {"txtTelaio", "ZFA1234"},        {"txtImmatricolazione", "01/03/2020"},
            {"txtCilindrata", "1200"},         {"txtCavalli", "14"},            {"txtDataAcq", "02/03/2020"},
            {"txtPrezzoAcq", "9.500,00"},      {"txtTelepass", "TP-77"},        {"txtPosti", "5"},
            {"txtPeso", "1,2"},                {"txtViacard", "VC-88"},         {"txtLitro", "18"},
            {"txtUso", "Noleggio"},            {"txtPneumatici", "175/65 R14"}, {"txtAssi", "2"},
            {"txtAmbientale", "Euro 6"},       {"txtOfficina", "Libretto n. 5"}, {"txtCompagnia", "Assicura Spa"},
            {"txtIncidenti", "Nessuno"},       {"txtStato", "Ottimo"},          {"txtConducente", "Rossi Mario"},
            {"txtCodFisc", "RSSMRA80A01H501U"}, {"txtRecapito", "06 1234"},     {"txtNote", "<b>nota</b>"}};
        for (const auto &[name, value] : values)
            edit(name)->setText(value);
        // Checked so that its absence from the printed card means it is left out, not merely off.
        get<QCheckBox>("chkDisponibile")->setChecked(true);
        // The PDF command asks a question first; this is the answer it will get.
        t->messages.answers = {nx::Answer::Yes};
        frmFlotta->cmdPDFClick();
        const QString path = t->path("Automezzo.pdf");
        QCOMPARE(t->opener.opened, QStringList{"\"" + path + "\""});
        QCOMPARE(nxt::pdfPageCount(path), 1);
        // Values exactly as the report holds them; the PDF's text with its
        // blanks folded.
        const nx::Report filled = frmFlotta->card().prepared();
        // "  Fiat " is trimmed and joined to the model with a single blank.
        QCOMPARE(filled.text("txtCampo02"), QStringLiteral("Fiat Panda"));
        // Purchase date and price share one row, joined by fixed words with two blanks on each
        // side of the dash.
        QCOMPARE(filled.text("txtCampo11"), QStringLiteral("02/03/2020  -  Prezzo: 9.500,00"));
        QCOMPARE(filled.text("txtCampo15"), QStringLiteral("18"));
        const QString text = nxt::pdfText(path).simplified();
        // Expected texts are folded like the PDF's, otherwise the double blanks around the dash
        // would never match. The time of printing can be a fixed text because the tests run under
        // a set clock.
        for (const QString &expected :
             {u"SCHEDA AUTOMEZZO"_qs, u"Marca e modello:"_qs, u"Fiat Panda"_qs, u"02/03/2020  -  Prezzo: 9.500,00"_qs,
              u"Km al litro:"_qs, u"Compatibilità ambientale:"_qs, u"Euro 6"_qs, u"RSSMRA80A01H501U"_qs,
              u"<b>nota</b>"_qs, u"Stampa eseguita in data 12/12/2026 alle ore 10:30:00"_qs})
            QVERIFY2(text.contains(expected.simplified()), qPrintable(expected));
        // Weight, usage, axles, documents and the mark stay off the card.
        for (const QString &absent : {u"1,2"_qs, u"Noleggio"_qs, u"Libretto n. 5"_qs, u"Veicolo disponibile"_qs,
                                      u"Peso"_qs, u"Numero assi"_qs})
            QVERIFY2(!text.contains(absent), qPrintable(absent));
    }

    void cardRowsOfAnEmptyCard()
    {
        const nx::CardReport card = frmFlotta->card();
        const nx::Report r = card.prepared();
        QCOMPARE(r.text("txtTitolo"), QStringLiteral("SCHEDA AUTOMEZZO"));
        QCOMPARE(r.text("titCampo02"), QStringLiteral("Marca e modello:"));
        // The blank that joins make and model stays even when both are empty, and so do the fixed
        // words of the purchase row.
        QCOMPARE(r.text("txtCampo02"), QStringLiteral(" "));
        QCOMPARE(r.text("txtCampo11"), QStringLiteral("  -  Prezzo: "));
        QCOMPARE(r.text("titCampo24"), QStringLiteral("Note:"));
        // The path can be asked for without printing: it depends on the data folder, not on the
        // vehicle.
        QCOMPARE(card.pdfPath(), t->path("Automezzo.pdf"));
    }
};

NX_TEST_MAIN(TestFlotta)

} // namespace tst_flotta

#include "tst_flotta.moc"
