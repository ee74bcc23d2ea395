/*
 * Tests the delivery-note editor frmDDT and its transport dialog: storing records, numbering,
 * texts and hints, and the tagged dialogs and copy maps that write into the editor. A typical test
 * builds archive bytes with note or fixtureNote, passes them to open, drives the editor through
 * its click methods, and then reads back labels, edits, recorded messages or the stored file.
 * Dialogs are scripted by a handler in t->modal.onShow, which must be set before the command that
 * shows the dialog. Qt Test calls init and cleanup around each test function and data row, so no
 * state passes from one row to the next.
 */
#include "common/windows/CopyMap.h"
#include "common/windows/EditorFields.h"
#include "common/widgets/CommandBar.h"
#include "common/widgets/FieldKit.h"
#include "common/storage/IniFile.h"
#include "common/storage/Record.h"
#include "common/windows/RecordEditor.h"
#include "customers/TrovaClienti.h"
#include "documents/deliverynotes/DDT.h"
#include "documents/deliverynotes/DatiTrasporto.h"
#include "documents/deliverynotes/DeliveryNoteKind.h"
#include "documents/deliverynotes/DeliveryNoteRecord.h"
#include "documents/family/DatiVeicolo.h"
#include "documents/family/DocumentSearch.h"
#include "fleet/TrovaFlotta.h"
#include "ratecard/TrovaTariffa.h"
#include "dialogs/Numerazione.h"
#include "shell/StartupWindows.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"
#include "support/TestServices.h"
#include "support/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tst_ddt {

namespace {

const nx::LayoutView kLayout = nx::kDeliveryNoteRecord.view();
// The order matters: transport() returns texts in this order, and transportDialog compares it
// position by position with the edits of nx::kTransportTexts. A label moved here must move there
// and in the expected lists as well.
const char *const kTransportLabels[] = {"memVettore",     "memDestinazione", "memCausale", "memAspetto",
                                        "memOraPartenza", "memOraConsegna",  "memPorto"};

// A field written byte by byte: its length, then its Windows-1252 text.
void poke(QByteArray &r, int at, const QByteArray &text)
{
    // The length takes a single byte, so the text must stay within 255 bytes. "Assegnato" at 1126,
    // for example, stores 9 there and its letters at 1127 to 1135.
    r[at] = char(text.size());
    // As many bytes are replaced as are put in, so the record keeps its size and the later fields
    // keep their offsets. The caller must pick an offset where the text still fits.
    r.replace(at + 1, text.size(), text);
}

QByteArray note(const QByteArray &customer, const QByteArray &number)
{
    // Zero bytes give a field not written below a length of 0, which the editor shows as empty
    // text.
    QByteArray r(kLayout.size, '\0');
    nxt::putField(r, kLayout, "customerName", customer);
    nxt::putField(r, kLayout, "documentNumber", number);
    nxt::putField(r, kLayout, "issueDate", "01/02/2026");
    nxt::putField(r, kLayout, "statusFlag", "No");
    return r;
}

// The last note of the fixture: transport texts at 820 and 1126, row 30's
// exempt flag at 4634, "Sì" at 4954; flags, totals and VAT rate as Save
// leaves them.
QByteArray fixtureNote()
{
    // The result has to match what Save produces byte for byte, because recordThroughTheEditor
    // compares the whole record. A field that Save fills must therefore be filled here too, even
    // if no test reads it on screen.
    QByteArray r = note("Verdi Spa", "69");
    // Stops at row 29, since row 30 gets its own flag by poke further down.
    for (int row = 1; row < 30; ++row)
        nxt::putField(r, kLayout, std::string(nx::kDocumentRows.name("lineVatExemptFlag", row)).c_str(), "No");
    poke(r, 820, "Rossi Trasporti");
    poke(r, 1126, "Assegnato");
    poke(r, 4634, "S\xEC");
    // Three bytes, the length 2 and two characters, fill 4954 to 4956. They are the last bytes of
    // a 4957-byte record, so a longer text here would make the array grow.
    poke(r, 4954, "S\xEC");
    for (const char *total : {"taxableTotal", "taxTotal", "totalWithVat", "exemptTotal", "documentTotal"})
        nxt::putField(r, kLayout, total, "0,00");
    nxt::putField(r, kLayout, "vatRate", "0");
    return r;
}

} // namespace

// Each method named with a _data ending fills the table of rows that the method of the same name
// then fetches, one row per run.
class TestDDT : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    QLabel *label(const char *name) { return frmDDT->label(QLatin1String(name)); }
    QString focusName()
    {
        // Focus can sit on an unnamed inner widget of a composite field. The parent's name is then
        // the one that tests know, so a nameless focus widget needs a parent. With no focus at all
        // the result is an empty string.
        QWidget *f = QApplication::focusWidget();
        return f ? (f->objectName().isEmpty() ? f->parentWidget()->objectName() : f->objectName()) : QString();
    }
    void open(const QByteArray &archive = {})
    {
        // An empty archive writes nothing: the year then opens on a missing file, or on the one an
        // earlier open left in place, as in the second half of transportTravels. The inner block
        // closes the file, so its bytes are on disk before openYear reads them.
        if (!archive.isEmpty()) {
            QFile f(t->path("2026.ddt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(archive);
        }
        frmDDT->openYear(t->path("2026.ddt"), QStringLiteral("2026"));
        frmDDT->show();
        // Qt reports a focus widget for the active window only, so focusName depends on this call.
        QApplication::setActiveWindow(frmDDT);
    }
    QStringList transport()
    {
        QStringList l;
        for (const char *name : kTransportLabels)
            l << label(name)->text();
        return l;
    }

private Q_SLOTS:
    // Services come first and the windows are created on top of them; cleanup goes the opposite
    // way, so that the windows are gone before the services they work with.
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

    // 69 notes of 4957 bytes: New counts 69, Last shows the fixture, Save
    // writes the same bytes back.
    void recordThroughTheEditor()
    {
        QByteArray archive;
        // Numbers 1 to 68 go in front, so the fixture note with number 69 is also the 69th record
        // and its position label can be checked against the same figure.
        for (int i = 1; i < 69; ++i)
            archive += note("Bianchi", QByteArray::number(i));
        const QByteArray last = fixtureNote();
        archive += last;
        open(archive);
        QCOMPARE(frmDDT->windowTitle(), QStringLiteral(" Noltrix - Archivio Documenti di Trasporto anno 2026"));
        frmDDT->cmdNuovoClick();
        // Checked before moving to the last note, because New must count the stored notes and not
        // depend on the one on screen.
        QCOMPARE(frmDDT->edit("txtNumFatt")->text(), QStringLiteral("70"));
        frmDDT->cmdUltimoClick();
        QCOMPARE(frmDDT->edit("txtCliente")->text(), QStringLiteral("Verdi Spa"));
        QCOMPARE(transport(), (QStringList{"Rossi Trasporti", "", "", "", "", "", "Assegnato"}));
        QVERIFY(frmDDT->box("chkEs30")->isChecked());
        QVERIFY(frmDDT->box("chkSaldata")->isChecked());
        QCOMPARE(frmDDT->box("chkSaldata")->text(), QStringLiteral("Consegnato"));
        QCOMPARE(frmDDT->editor().positionLabel()->text(), QStringLiteral("69"));
        // The editor stands on note 69, so Save must overwrite that record. An append would make
        // 70 records and fail the size check below.
        frmDDT->cmdSalvaClick();
        QFile f(t->path("2026.ddt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray stored = f.readAll();
        QCOMPARE(stored.size(), 69 * 4957);
        // Records lie end to end without a header, so the 69th starts at 68 * 4957 = 337076 and
        // runs to the end of the file at 342033.
        const QByteArray back = stored.mid(68 * 4957);
        // Finds the first differing byte, or leaves -1. The comparison that follows prints 12
        // bytes from that point as hex, which shows the field at fault better than a plain
        // mismatch of whole records. With no difference it compares the first 12 bytes, and the
        // last check confirms the -1.
        int differs = -1;
        for (int i = 0; i < back.size() && differs < 0; ++i)
            if (back[i] != last[i])
                differs = i;
        QCOMPARE(back.mid(differs < 0 ? 0 : differs, 12).toHex(), last.mid(differs < 0 ? 0 : differs, 12).toHex());
        QCOMPARE(differs, -1);
    }

    // The transport labels over the editor's events.
    void transportTravels()
    {
        QByteArray archive = fixtureNote();
        open(archive);
        const QStringList stored{"Rossi Trasporti", "", "", "", "", "", "Assegnato"};
        const QStringList empty(7, QString());
        // Opening a year shows no note yet: the labels are empty although the archive holds one
        // with transport texts.
        QCOMPARE(transport(), empty);
        // Gives each label its own name as text, so that a label that was cleared, or that took
        // another's text, shows up in the comparison.
        const auto set = [this] {
            for (const char *name : kTransportLabels)
                label(name)->setText(QLatin1String(name));
        };
        const QStringList typed{"memVettore", "memDestinazione", "memCausale", "memAspetto",
                                "memOraPartenza", "memOraConsegna", "memPorto"};
        set();
        // None of the commands from here to the numbering dialog may touch the transport texts.
        // New, in contrast, must clear them, and moving to the first note must replace them with
        // the stored ones.
        frmDDT->cmdCalcolaClick();
        frmDDT->showPage(3);
        frmDDT->btnCancDittaClick();
        frmDDT->impOggiClick();
        frmDDT->impClienteClick();
        frmDDT->impMagClick(4);
        frmDDT->cmdNumerazioneClick();
        QCOMPARE(transport(), typed);
        frmDDT->cmdNuovoClick();
        QCOMPARE(transport(), empty);
        set();
        frmDDT->cmdPrimoClick();
        QCOMPARE(transport(), stored);
        frmDDT->cmdEsciClick();
        // Called without bytes, so the same file is opened again. The empty labels then show that
        // the texts of the note seen before closing are not carried over.
        open();
        QCOMPARE(transport(), empty);
    }

    // The tag decides whether Applica writes back. Blanks around it are ignored but case counts,
    // so " ddt " writes while "DDT" does not; "ndc" belongs to no match here, and Annulla writes
    // nothing even with the right tag.
    void transportDialog_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<bool>("writes");
        QTest::newRow("ddt") << "ddt" << true << true;
        QTest::newRow("blanks around") << " ddt " << true << true;
        QTest::newRow("capitals") << "DDT" << true << false;
        QTest::newRow("credit notes") << "ndc" << true << false;
        QTest::newRow("annulla") << "ddt" << false << false;
    }
    void transportDialog()
    {
        QFETCH(QString, tag);
        QFETCH(bool, apply);
        QFETCH(bool, writes);
        open();
        // The blanks around the names test trimming in both directions: the dialog must show
        // "memVettore" for " memVettore ", and a label that is not written must keep its blanks.
        for (const char *name : kTransportLabels)
            label(name)->setText(QStringLiteral(" %1 ").arg(QLatin1String(name)));
        QStringList prefilled;
        QString given;
        // The handler holds references to locals of this method and stays set until cleanup resets
        // t, so no dialog may be shown after the method returns.
        t->modal.onShow = [&](QDialog *d) {
            auto *dialog = static_cast<TfrmDatiTrasporto *>(d);
            // Read before the tag is replaced, since this is the value the editor itself passed.
            // The edits are already filled when the handler runs.
            given = dialog->lblMemory->text();
            for (const nx::LabelDialogField &f : nx::kTransportTexts)
                prefilled << nx::lineEditOf(nx::findComponent(dialog, QLatin1String(f.edit)))->text();
            dialog->lblMemory->setText(tag);
            // The blanks must be gone when the text reaches the labels: "  nuovo  " arrives as
            // "nuovo".
            for (const nx::LabelDialogField &f : nx::kTransportTexts)
                nx::lineEditOf(nx::findComponent(dialog, QLatin1String(f.edit)))->setText(QStringLiteral("  nuovo  "));
            apply ? dialog->btnApplicaClick() : dialog->btnAnnullaClick();
            return 0;
        };
        frmDDT->cmdDatiTrasportoClick();
        QCOMPARE(t->modal.shown, QStringList{"TfrmDatiTrasporto"});
        QCOMPARE(given, QStringLiteral("ddt"));
        QStringList before;
        for (const char *name : kTransportLabels)
            before << QLatin1String(name);
        QCOMPARE(prefilled, before);
        // A single expectation for both outcomes: the new trimmed text where the row says it
        // writes, or the old text with its blanks untouched.
        for (const char *name : kTransportLabels)
            QCOMPARE(label(name)->text(), writes ? QStringLiteral("nuovo") : QStringLiteral(" %1 ").arg(QLatin1String(name)));
    }

    void clockText_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("text");
        QTest::newRow("morning") << QDateTime(QDate(2014, 3, 14), QTime(9, 5)) << "Ore 09:05 del 14/03/2014";
        QTest::newRow("midnight") << QDateTime(QDate(2026, 1, 1), QTime(0, 0)) << "Ore 00:00 del 01/01/2026";
        // Seconds are dropped and not rounded: 23:59:59 gives 23:59, and the date stays on 31/12.
        QTest::newRow("last minute") << QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)) << "Ore 23:59 del 31/12/2025";
    }
    void clockText()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, text);
        t->clock.current = now;
        TfrmDatiTrasporto d;
        // Both edits start with text, so the checks show that a button replaces what was typed and
        // leaves the other edit alone.
        d.txtOraPartenza->setText("typed");
        d.txtOraConsegna->setText("typed");
        d.impOraPartenzaClick();
        QCOMPARE(d.txtOraPartenza->text(), text);
        QCOMPARE(d.txtOraConsegna->text(), QStringLiteral("typed"));
        d.impOraConsegnaClick();
        QCOMPARE(d.txtOraConsegna->text(), text);
        // The pictures beside the edits do the same.
        QVERIFY(d.findChild<QWidget *>("impOraPartenza"));
        QVERIFY(d.findChild<QWidget *>("impOraConsegna"));
    }

    void freightCombo()
    {
        open();
        label("memPorto")->setText("Assegnato");
        QString shown;
        int index = 0, items = 0;
        t->modal.onShow = [&](QDialog *d) {
            auto *dialog = static_cast<TfrmDatiTrasporto *>(d);
            // The combo is read after FormShow, so the checks cover the state it leaves: the
            // label's text must survive without an item being selected, hence index -1 beside a
            // list of 2 items.
            dialog->FormShow();
            shown = dialog->txtPorto->currentText();
            index = dialog->txtPorto->currentIndex();
            items = dialog->txtPorto->count();
            // This is 31 characters, and the label must receive the first 30. The differing last
            // letter proves that the end is cut off.
            dialog->txtPorto->setEditText(QString(30, u'x') + u'y');
            dialog->btnApplicaClick();
            return 0;
        };
        frmDDT->cmdDatiTrasportoClick();
        QCOMPARE(shown, QStringLiteral("Assegnato"));
        QCOMPARE(index, -1);
        QCOMPARE(items, 2);
        QCOMPARE(label("memPorto")->text(), QString(30, u'x'));
    }

    // The freight text as it was stored or typed, whatever its case: the
    // focus passing through the combo, leaving it by Tab or Return or by a
    // click on Applica, matches no item.
    void freightKeepsItsCase_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("leave");
        const char *ways[] = {"Tab", "Return", "Applica"};
        // Runs parallel to the names above; 0 means that no key is sent and the click on Applica
        // comes straight from the combo.
        const int keys[] = {Qt::Key_Tab, Qt::Key_Return, 0};
        for (int i = 0; i < 3; ++i) {
            // One of the two texts is empty in each row, so stored + typed is the expected result
            // for both kinds. Lower case is used because an editable Qt combo may match text to
            // its items regardless of case and take over the item's spelling.
            QTest::addRow("stored, %s", ways[i]) << "assegnato" << "" << keys[i];
            QTest::addRow("typed, %s", ways[i]) << "" << "franco" << keys[i];
        }
    }
    void freightKeepsItsCase()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(int, leave);
        open();
        label("memPorto")->setText(stored);
        QString shown;
        QStringList focus;
        t->modal.onShow = [&](QDialog *d) {
            auto *dialog = static_cast<TfrmDatiTrasporto *>(d);
            dialog->show();
            QApplication::setActiveWindow(dialog);
            dialog->txtOraConsegna->setFocus();
            // Focus enters the combo by a real Tab from the field before it, so the combo goes
            // through its usual focus events.
            nxt::sendKey(dialog->txtOraConsegna, Qt::Key_Tab, "\t");
            focus << focusName();
            nxt::typeText(QApplication::focusWidget(), typed);
            if (leave)
                nxt::sendKey(QApplication::focusWidget(), leave, leave == Qt::Key_Tab ? "\t" : "\r");
            focus << focusName();
            // A simulated mouse click, unlike a direct call to btnApplicaClick, also goes through
            // the button's own mouse and focus handling.
            QTest::mouseClick(dialog->btnApplica, Qt::LeftButton);
            shown = dialog->txtPorto->currentText();
            return 0;
        };
        frmDDT->cmdDatiTrasportoClick();
        // Into the combo, and out of it by the key; the click takes the
        // focus out otherwise.
        const QString left = leave == Qt::Key_Tab ? "btnAnnulla" : leave == Qt::Key_Return ? "txtVettore" : "txtPorto";
        QCOMPARE(focus, (QStringList{"txtPorto", left}));
        const QString expected = stored + typed;
        QCOMPARE(shown, expected);
        QCOMPARE(label("memPorto")->text(), expected);
    }

    void dialogReturnCycleAndTabs()
    {
        TfrmDatiTrasporto d;
        QCOMPARE(d.windowTitle(), QStringLiteral(" Dati trasporto"));
        d.show();
        QApplication::setActiveWindow(&d);
        QCOMPARE(focusName(), QStringLiteral("txtVettore"));
        QStringList visited;
        // Seven Returns pass the six other fields and come back to the first, which proves that
        // the cycle closes and skips the buttons.
        for (int i = 0; i < 7; ++i) {
            nxt::sendKey(QApplication::focusWidget(), Qt::Key_Return, "\r");
            visited << focusName();
        }
        QCOMPARE(visited, (QStringList{"txtDestinazione", "txtCausale", "txtAspetto", "txtOraPartenza",
                                       "txtOraConsegna", "txtPorto", "txtVettore"}));
        QStringList tabs;
        QWidget *w = d.txtVettore;
        for (int i = 0; i < 9; ++i) {
            tabs << (w->objectName().isEmpty() ? w->parentWidget()->objectName() : w->objectName());
            w = w->nextInFocusChain();
            // The focus chain also holds widgets where Tab does not stop. Those without Tab focus
            // are passed over, and so are wrappers that hand their focus to an inner widget, which
            // would otherwise be counted twice.
            while (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
                w = w->nextInFocusChain();
        }
        QCOMPARE(tabs, (QStringList{"txtVettore", "txtDestinazione", "txtCausale", "txtAspetto", "txtOraPartenza",
                                    "txtOraConsegna", "txtPorto", "btnAnnulla", "btnApplica"}));
        for (const char *frame : {"effVettore", "effPorto"})
            QVERIFY(d.findChild<QWidget *>(frame));
    }

    void saveMessages_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("saves");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("focus");
        const int warning = int(nx::MessageKind::Warning);
        // All three fields are empty but one message is expected, so the customer is checked first
        // and the first refusal ends the save.
        QTest::newRow("no customer")
            << "" << "" << "" << 1
            << QStringList{u"Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale "
                           "del cliente."_qs}
            << warning << "txtCliente";
        QTest::newRow("no number")
            << "Rossi" << "" << "01/02/2026" << 1
            << QStringList{u"Attenzione: per salvare la scheda è necessario indicare il numero del Documento di "
                           "Trasporto."_qs}
            << warning << "txtNumFatt";
        QTest::newRow("no date")
            << "Rossi" << "7" << "" << 1
            << QStringList{u"Attenzione: per salvare la scheda è necessario indicare la data del Documento di "
                           "Trasporto."_qs}
            << warning << "txtData";
        // The date has the right format but is not in the calendar, and it must give a different
        // message from the empty date above.
        QTest::newRow("31 February")
            << "Rossi" << "7" << "31/02/2026" << 1
            << QStringList{u"Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                           "necessario indicare una data valida nel formato gg/mm/anno."_qs}
            << warning << "txtData";
        const int information = int(nx::MessageKind::Information);
        QTest::newRow("new note") << "Rossi" << "7" << "01/02/2026" << 1
                                  << QStringList{u"La scheda corrente è stata inserita in archivio."_qs}
                                  << information << "";
        // Two saves of one note give two messages: the first adds the record, the second finds it
        // stored and overwrites it.
        QTest::newRow("saved again")
            << "Rossi" << "7" << "01/02/2026" << 2
            << QStringList{u"La scheda corrente è stata inserita in archivio."_qs,
                           u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_qs}
            << information << "";
    }
    // Refusals in their order, each with its field to fill; then appended
    // once and overwritten after.
    void saveMessages()
    {
        QFETCH(QString, customer);
        QFETCH(QString, number);
        QFETCH(QString, date);
        QFETCH(int, saves);
        QFETCH(QStringList, messages);
        QFETCH(int, kind);
        QFETCH(QString, focus);
        open();
        frmDDT->edit("txtCliente")->setText(customer);
        frmDDT->edit("txtNumFatt")->setText(number);
        frmDDT->edit("txtData")->setText(date);
        for (int i = 0; i < saves; ++i)
            frmDDT->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), messages);
        for (const nxt::Shown &shown : t->messages.shown)
            QCOMPARE(int(shown.kind), kind);
        // A row that names a field to focus is a refused save. The year was opened without a file,
        // so a refusal must not have created one, and there is nothing further to read.
        if (!focus.isEmpty()) {
            QCOMPARE(focusName(), focus);
            QVERIFY(!QFile::exists(t->path("2026.ddt")));
            return;
        }
        QCOMPARE(frmDDT->editor().positionLabel()->text(), QStringLiteral("1"));
        QFile f(t->path("2026.ddt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray stored = f.readAll();
        // One record even after two saves, which shows that the second did not append.
        QCOMPARE(stored.size(), kLayout.size);
        const nx::Record r(kLayout, stored);
        QCOMPARE(r.text("customerName"), customer);
        QCOMPARE(r.text("documentNumber"), number);
    }

    // The delivery notes' own numbering section: the dialog the editor
    // opens shows and writes it, and New reads it alone.
    void numberingSection()
    {
        // The clock is set to 2014 while the year opened is 2026, so the later checks show that
        // the date and the year suffix come from the clock.
        t->clock.current = QDateTime(QDate(2014, 6, 3), QTime(9, 0));
        nxt::writeNumbering(t->path("Noltrix.ini"), "Numerazione Documenti di Trasporto", "20", "No");
        // A second section with a distant start: if New read this one, the number would be 502 and
        // not 22.
        nxt::writeNumbering(t->path("Noltrix.ini"), "Numerazione Fatture", "500", "No");
        open(note("Bianchi", "20") + note("Verdi", "21"));
        frmDDT->cmdNuovoClick();
        // The start plus the number of stored notes: 20 + 2 = 22.
        QCOMPARE(frmDDT->edit("txtNumFatt")->text(), QStringLiteral("22"));
        QString caption, shown;
        t->modal.onShow = [&](QDialog *d) {
            auto *dialog = qobject_cast<TfrmNumerazione *>(d);
            caption = dialog->windowTitle();
            dialog->FormShow();
            shown = dialog->txtInizio->text();
            dialog->txtInizio->setText("40");
            dialog->chkTipo->setChecked(true);
            dialog->btnApplicaClick();
            return 0;
        };
        frmDDT->cmdNumerazioneClick();
        QCOMPARE(caption, QStringLiteral("Impostazione inizio numerazione Documenti di Trasporto"));
        QCOMPARE(shown, QStringLiteral("20"));
        nx::IniFile ini(t->path("Noltrix.ini"));
        QCOMPARE(ini.readString("Numerazione Documenti di Trasporto", "Inizio"), QStringLiteral("40"));
        QCOMPARE(ini.readString("Numerazione Documenti di Trasporto", "Indicazione Anno Solare"), u"Sì"_qs);
        QCOMPARE(ini.readString("Numerazione Fatture", "Inizio"), QStringLiteral("500"));
        // Lets go of the file before New reads the numbering from it again.
        ini.release();
        frmDDT->cmdNuovoClick();
        // New takes up the changed section at once: 40 + 2 = 42, with the year added because the
        // checkbox was stored as "Sì".
        QCOMPARE(frmDDT->edit("txtNumFatt")->text(), QStringLiteral("42/2014"));
        QCOMPARE(frmDDT->edit("txtData")->text(), QStringLiteral("03/06/2014"));
    }

    // The kind's own texts on the editor.
    void kindTexts_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << "titNumFatt" << "DDT n.";
        QTest::newRow("total") << "titTotFattura" << "TOTALE DDT:";
        QTest::newRow("status") << "chkSaldata" << "Consegnato";
        QTest::newRow("transport") << "cmdDatiTrasporto" << "Dati trasporto";
    }
    void kindTexts()
    {
        QFETCH(QString, component);
        QFETCH(QString, text);
        QWidget *w = nx::findComponent(frmDDT, component);
        QVERIFY(w);
        // The components are of different classes, so the text is read as a property by name. A
        // widget that has none gives an empty string, and the caption is then taken from a label
        // inside it.
        QString shown = w->property("text").toString();
        if (shown.isEmpty())
            if (auto *caption = w->findChild<QLabel *>())
                shown = caption->text();
        QCOMPARE(shown, text);
    }

    // The hints that name the delivery note, and the bar emptied over the box.
    void hints_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("hint");
        const auto row = [](const char *c, const char *h) { QTest::newRow(c) << QString::fromLatin1(c) << QString::fromUtf8(h); };
        row("cmdNuovo", "Predispone la schermata per l'emissione di un nuovo Documento di Trasporto.");
        row("cmdSospese", "Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati.");
        row("cmdUltimo", "Visualizza l'ultimo Documento di Trasporto in archivio.");
        row("cmdEsporta", "Esporta i Documenti di Trasporto in archivio in un file di Microsoft Excel.");
        row("cmdNumerazione", "Imposta il numero iniziale per la numerazione dei Documenti di Trasporto.");
        row("cmdGuida", "Visualizza la pagina della guida sensibile al contesto.");
        row("cmdDatiTrasporto", "Apri la finestra per l'inserimento dei dati del trasporto.");
        row("impCliente", "Importa i dati del Cliente dall'archivio anagrafico.");
        row("impMag30", "Importa i dati dal Tariffario.");
        // The checkbox has no hint of its own, so entering it must clear the bar.
        row("chkSaldata", "");
    }
    void hints()
    {
        QFETCH(QString, component);
        QFETCH(QString, hint);
        open();
        // Text placed beforehand makes the empty hint meaningful: without it, a bar that was never
        // touched would pass as well.
        frmDDT->panInfo->setText(QStringLiteral("prima"));
        QEvent enter(QEvent::Enter);
        // The event is delivered directly and handled before the call returns, so the test needs
        // no mouse movement and the event can live on the stack.
        QCoreApplication::sendEvent(nx::findComponent(frmDDT, component), &enter);
        QCOMPARE(frmDDT->panInfo->text(), hint);
    }

    void kindValues()
    {
        const nx::DocumentKind &k = nx::deliveryNoteKind();
        // The offsets in fixtureNote and the file sizes in recordThroughTheEditor rest on this
        // figure, so a change of layout has to be carried into them.
        QCOMPARE(k.layout.size, 4957);
        QCOMPARE(k.numberingSection, QStringLiteral("Numerazione Documenti di Trasporto"));
        QCOMPARE(k.linePrefix, QStringLiteral("DDT n. "));
        QCOMPARE(k.output.reportName, QStringLiteral("Documento di Trasporto"));
        QCOMPARE(nx::kindText(k.hints, "impCliente"), QStringLiteral("Importa i dati del Cliente dall'archivio anagrafico."));
        QCOMPARE(nx::kindText(k.hints, "chkSaldata"), QString());
        QVERIFY(!k.printCalculates);
        // No vehicle block, no invoice commands.
        for (const char *absent : {"memVeicolo", "memMarca", "memColore", "memImmatricolazione", "memAlimentazione",
                                   "memTarga", "cmdDatiComputer", "cmdAntVeicolo", "cmdImporta", "cmdRiepMensile",
                                   "cmdRiepTrimestrale", "cmdRiepAnnuale"})
            QVERIFY2(!nx::findComponent(frmDDT, absent), absent);
    }

    // Every map that writes into the delivery-note editor finds its
    // components there; the vehicle picker has none.
    void copyMapsFindTheirTargets()
    {
        // The maps are joined in a fixed order, customers, rates, documents, and the expected tag
        // list below relies on it.
        std::vector<nx::CopyMap> maps = TfrmTrovaClienti::copyMaps();
        for (nx::CopyMap &m : TfrmTrovaTariffa::copyMaps(nx::RateRowTargets::all()))
            maps.push_back(std::move(m));
        maps.push_back(nx::documentCopyMap(nx::deliveryNoteKind(), QStringLiteral("ddt")));
        QStringList tags;
        for (const nx::CopyMap &m : maps) {
            // The pickers also carry maps for other windows; those are skipped because their
            // targets are not in this editor.
            if (m.tag != "ddt" && !m.tag.startsWith("ddt_art_"))
                continue;
            tags << m.tag;
            QVERIFY(m.window);
            QCOMPARE(m.window(), static_cast<QWidget *>(frmDDT));
            QCOMPARE(nx::copyMapProblems(m, frmDDT), QStringList());
        }
        // The tag "ddt" appears twice, from the customer picker and from the document search, with
        // the 30 row tags between them: 32 in all. Row numbers are padded to two digits, so row 7
        // gives "ddt_art_07".
        QStringList expected{"ddt"};
        for (int row = 1; row <= 30; ++row)
            expected << QStringLiteral("ddt_art_%1").arg(row, 2, 10, QLatin1Char('0'));
        expected << "ddt";
        QCOMPARE(tags.join(u' '), expected.join(u' '));
        for (const nx::CopyMap &m : TfrmTrovaFlotta::copyMaps())
            QVERIFY(m.tag != "ddt");
        // Nor the vehicle-data dialog, which the kinds with a vehicle join.
        QVERIFY(!nx::vehicleDialogTargets().empty());
        for (const nx::VehicleDialogTarget &d : nx::vehicleDialogTargets())
            QVERIFY(d.tag != "ddt");
        for (const nx::LabelDialogField &f : nx::kTransportTexts)
            QVERIFY(qobject_cast<QLabel *>(nx::findComponent(frmDDT, QLatin1String(f.label))));
    }

    void pickersAreTagged()
    {
        open();
        QStringList tags;
        // Reads the tag and returns without applying, so the dialogs change nothing in the editor.
        // The tags must be spelled as the copy maps have them, or a picker's choice would find no
        // target.
        t->modal.onShow = [&tags](QDialog *d) {
            tags << d->findChild<QLabel *>("lblMemory")->text();
            return 0;
        };
        frmDDT->impClienteClick();
        frmDDT->impMagClick(7);
        frmDDT->cmdNumerazioneClick();
        frmDDT->cmdDatiTrasportoClick();
        QCOMPARE(tags, (QStringList{"ddt", "ddt_art_07", "ddt", "ddt"}));
    }
};

// Placed inside the namespace so that TestDDT can be named without a qualifier. The moc include at
// the end is needed because a class with Q_OBJECT is defined in this source file and not in a
// header.
NX_TEST_MAIN(TestDDT)

} // namespace tst_ddt

#include "tst_ddt.moc"
