/*
 * Runs a record editor on an off-screen customer card and checks three things after each command:
 * the card's fields, the messages raised and the bytes of the archive file. Card builds the
 * window, its fields and an editor pointed at an archive in the test's own folder, and customer()
 * produces the record bytes that seed this file. The tests place the editor by loading a record or
 * by writing the position label directly, so that label is state shared between test and editor. A
 * test must therefore write its archive before the first command and clear the collected messages
 * before checking a second step.
 */
#include "common/windows/EditorFields.h"
#include "common/storage/RecordArchive.h"
#include "common/windows/RecordEditor.h"
#include "common/widgets/Window.h"
#include "customers/CustomerRecord.h"
#include "support/FileSizeLimit.h"
#include "support/FlushProbe.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <optional>

namespace tst_recordeditor {

namespace {
const nx::LayoutView kLayout = nx::kCustomerLayout.view();
// Bytes one customer record takes in the archive. Records follow each other with nothing between
// them, so record n starts at (n - 1) * S: record 2 at 3302, record 3 at 6604. The offsets below
// rely on this and must follow any change of the layout's length.
constexpr int S = 3302;
// Handed to the editor as configuration and expected back as the message, so the test proves that
// the editor shows the text it was given.
const QString kNameWarning = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.");

// Builds the bytes of one record through the same layout the editor uses. Fields not set here stay
// as a new Record leaves them, which lets a test compare a whole saved record with a second call,
// as duplicateThenSave does.
QByteArray customer(const QString &name, const QString &flag = QString(), const QString &path = QString())
{
    nx::Record r(kLayout);
    r.setText("customerName", name);
    r.setText("residenceProvince", "RM");
    r.setText("callBackFlag", flag);
    r.setText("attachmentPath01", path);
    return r.bytes();
}

// The card under test. An empty lblPosizione means a card not yet in the archive; a number is the
// place, counted from 1, of the record shown.
struct Card
{
    // Declared before the editor so that it is destroyed after it: the editor is built on a
    // pointer to this window.
    nx::Window window;
    std::unique_ptr<nx::RecordEditor> editor;
    explicit Card(const nxt::TestServices &t)
    {
        // The fields must exist before the editor is constructed, because its constructor throws
        // std::logic_error when the components are missing.
        nx::createFieldComponents(&window, kLayout);
        nx::EditorConfig c;
        c.layout = kLayout;
        // The lambda keeps a reference to the services, so they must outlive the card. The tests
        // declare t before card for this reason.
        c.archivePath = [&t] { return t.path("Clienti.pro"); };
        c.required = {{"txtCliente", kNameWarning}};
        c.firstField = "txtCliente";
        editor = std::make_unique<nx::RecordEditor>(&window, std::move(c));
    }
    // findChild returns null unless both the object name and the class match, so a label, combo or
    // check box needs its type named; plain edits use the default.
    template <typename T = QLineEdit>
    T *get(const char *name) { return window.findChild<T *>(name); }
    QString name() { return get("txtCliente")->text(); }
    QString pos() { return get<QLabel>("lblPosizione")->text(); }
};
} // namespace

// Qt Test runs the private slots and calls a slot with the _data suffix to supply the rows of its
// namesake. Tests that touch an archive create their own TestServices, so neither files nor
// messages pass from one row to the next.
class TestRecordEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void navigation_data()
    {
        QTest::addColumn<int>("records"); // -1: no file at all
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("emptyMessage");

        // A missing file and an empty one must behave alike: the position stays empty and the
        // empty-archive message appears, whichever of the four commands is given.
        for (int records : {-1, 0}) {
            const char *what = records < 0 ? "missing" : "empty";
            QTest::addRow("%s first", what) << records << "" << "first" << "" << true;
            QTest::addRow("%s last", what) << records << "" << "last" << "" << true;
            QTest::addRow("%s next", what) << records << "" << "next" << "" << true;
            QTest::addRow("%s previous", what) << records << "" << "previous" << "" << true;
        }
        // The archive emptied under a shown record.
        QTest::newRow("emptied next clears") << 0 << "2" << "next" << "" << true;
        // Next and Previous differ on an emptied archive: Next clears the position, while Previous
        // from 2 reports the empty archive and leaves the 2. From 1 there is nothing before the
        // record, so Previous stays without a message.
        QTest::newRow("emptied previous keeps") << 0 << "2" << "previous" << "2" << true;
        QTest::newRow("emptied previous from 1") << 0 << "1" << "previous" << "1" << false;

        // From a card with no position, First, Previous and Next all go to record 1; Last alone
        // goes to record 3.
        QTest::newRow("new first") << 3 << "" << "first" << "1" << false;
        QTest::newRow("new previous") << 3 << "" << "previous" << "1" << false;
        QTest::newRow("new next") << 3 << "" << "next" << "1" << false;
        QTest::newRow("new last") << 3 << "" << "last" << "3" << false;
        // At either end the command is silent: no message, no wrap to the other end, and no
        // reload, so text typed on the card survives.
        QTest::newRow("1 previous stays") << 3 << "1" << "previous" << "1" << false;
        QTest::newRow("1 next") << 3 << "1" << "next" << "2" << false;
        QTest::newRow("2 previous") << 3 << "2" << "previous" << "1" << false;
        QTest::newRow("2 next") << 3 << "2" << "next" << "3" << false;
        QTest::newRow("3 next stays") << 3 << "3" << "next" << "3" << false;
        QTest::newRow("3 previous") << 3 << "3" << "previous" << "2" << false;
        QTest::newRow("3 first") << 3 << "3" << "first" << "1" << false;
    }
    void navigation()
    {
        QFETCH(int, records);
        QFETCH(QString, from);
        QFETCH(QString, command);
        QFETCH(QString, to);
        QFETCH(bool, emptyMessage);
        nxt::TestServices t;
        if (records >= 0) {
            QByteArray file;
            // Names carry the record's number from 1, so the name loaded later can be matched with
            // the position text: position 2 must show "Cliente 2".
            for (int i = 1; i <= records; ++i)
                file += customer(QStringLiteral("Cliente %1").arg(i));
            t.writeFile("Clienti.pro", file);
        }
        Card card(t);
        // A marker that is in no record. If it is still there after the command, nothing was
        // loaded.
        card.get("txtCliente")->setText("sul video");
        // Puts the editor on a record without loading it, which also allows a position the file no
        // longer holds, such as 2 in an empty archive.
        card.get<QLabel>("lblPosizione")->setText(from);

        if (command == "first") card.editor->First();
        if (command == "last") card.editor->Last();
        if (command == "next") card.editor->Next();
        if (command == "previous") card.editor->Previous();

        QCOMPARE(card.pos(), to);
        QCOMPARE(t.messages.texts(), emptyMessage ? QStringList{nx::kEmptyArchive} : QStringList{});
        if (emptyMessage)
            QCOMPARE(t.messages.shown.first().kind, nx::MessageKind::Information);
        // A record is loaded exactly when the position moved to it.
        if (!to.isEmpty() && to != from)
            QCOMPARE(card.name(), QStringLiteral("Cliente %1").arg(to));
        else
            QCOMPARE(card.name(), QStringLiteral("sul video"));
        // Every command leaves the archive in place, created when missing.
        QVERIFY(QFile::exists(t.path("Clienti.pro")));
    }

    void saveNeedsTheName()
    {
        nxt::TestServices t;
        Card card(t);
        // Blanks alone count as no name, since the required field is judged without its
        // surrounding spaces.
        card.get("txtCliente")->setText("   ");
        card.get("txtNote")->setText("nota");
        card.window.show();
        // Focus starts on another field, so the later check passes only if Save itself moved it to
        // the missing name.
        card.get("txtNote")->setFocus();
        card.editor->Save();
        QCOMPARE(t.messages.texts(), QStringList{kNameWarning});
        QCOMPARE(t.messages.shown.first().kind, nx::MessageKind::Warning);
        QCOMPARE(card.window.focusWidget(), card.get("txtCliente"));
        // The required fields are checked before the archive is opened: a refused Save does not
        // even create the file, whereas the navigation commands do.
        QVERIFY(!QFile::exists(t.path("Clienti.pro")));
    }

    void saveAppendsThenOverwrites()
    {
        nxt::TestServices t;
        const QByteArray three = customer("A") + customer("B") + customer("C");
        t.writeFile("Clienti.pro", three);
        Card card(t);
        // The outer spaces must be gone from the stored record, which is read back below as "Rossi
        // Mario".
        card.get("txtCliente")->setText("  Rossi Mario  ");
        card.get<QComboBox>("txtProvRes")->setEditText("MI");
        card.get<QCheckBox>("chkRicontatta")->setChecked(true);
        card.editor->Save();
        // Three records were there and the card had no position, so Save appends and the card
        // becomes record 4.
        QCOMPARE(card.pos(), QStringLiteral("4"));
        QCOMPARE(t.messages.texts(), QStringList{u"La scheda corrente è stata inserita in archivio."_qs});
        QByteArray file = t.readFile("Clienti.pro");
        QCOMPARE(file.left(3 * S), three);
        // The new record is what follows the first three, from byte 3 * 3302 = 9906 to the end of
        // the file.
        nx::Record saved(kLayout, file.mid(3 * S));
        QCOMPARE(saved.text("customerName"), QStringLiteral("Rossi Mario"));
        QCOMPARE(saved.text("residenceProvince"), QStringLiteral("MI"));
        QCOMPARE(saved.text("callBackFlag"), u"Sì"_qs);
        QCOMPARE(saved.text("sex"), QString());

        // Shown record 2: Save writes its bytes and nothing else.
        t.messages.shown.clear();
        // First and then Next load record 2, so the Save below has a position and overwrites
        // instead of appending.
        card.editor->First();
        card.editor->Next();
        card.get("txtNote")->setText("cambiato");
        card.editor->Save();
        QCOMPARE(card.pos(), QStringLiteral("2"));
        QCOMPARE(t.messages.texts(),
                 QStringList{u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_qs});
        const QByteArray after = t.readFile("Clienti.pro");
        // Still four records. Record 1 and everything from byte 6604 on must match the earlier
        // file, which leaves bytes 3302 to 6603 as the only ones that may differ.
        QCOMPARE(after.size(), 4 * S);
        QCOMPARE(after.left(S), file.left(S));
        QCOMPARE(after.mid(2 * S), file.mid(2 * S));
        QCOMPARE(nx::Record(kLayout, after.mid(S, S)).text("notes"), QStringLiteral("cambiato"));
    }

    void flagRule_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        // Only the exact texts "Sì" and "No" set the box. The first two rows start from the
        // opposite state so that a change shows; the others start from the state that must be left
        // alone, since case and accent count.
        QTest::newRow("Sì") << u"Sì"_qs << false << true;
        QTest::newRow("No") << "No" << true << false;
        QTest::newRow("si leaves ticked") << "si" << true << true;
        QTest::newRow("SI leaves unticked") << "SI" << false << false;
        QTest::newRow("empty leaves ticked") << "" << true << true;
    }
    void flagRule()
    {
        QFETCH(QString, stored);
        QFETCH(bool, before);
        QFETCH(bool, after);
        nxt::TestServices t;
        t.writeFile("Clienti.pro", customer("A", stored));
        Card card(t);
        card.get<QCheckBox>("chkRicontatta")->setChecked(before);
        card.editor->First();
        QCOMPARE(card.get<QCheckBox>("chkRicontatta")->isChecked(), after);
    }

    void newClearsTheCard()
    {
        nxt::TestServices t;
        t.writeFile("Clienti.pro", customer("A", u"Sì"_qs, "/tmp/a.pdf"));
        Card card(t);
        // Loads a record with flag, path and province filled, so that New has something to clear
        // in each kind of field.
        card.editor->First();
        QCOMPARE(card.get<QLabel>("lblFile01")->text(), QStringLiteral("/tmp/a.pdf"));
        QCOMPARE(card.get<QComboBox>("txtProvRes")->currentText(), QStringLiteral("RM"));
        card.editor->New();
        QVERIFY(card.name().isEmpty());
        QVERIFY(card.pos().isEmpty());
        QVERIFY(card.get<QLabel>("lblFile01")->text().isEmpty());
        // New unticks the box itself. Loading an empty flag would not do, as that leaves a ticked
        // box ticked.
        QVERIFY(!card.get<QCheckBox>("chkRicontatta")->isChecked());
        QVERIFY(card.get<QComboBox>("txtProvRes")->currentText().isEmpty());
        // The combo must have no entry marked, besides showing no text.
        QCOMPARE(card.get<QComboBox>("txtProvRes")->currentIndex(), -1);
        QVERIFY(t.messages.shown.isEmpty());
    }

    void duplicateThenSave()
    {
        nxt::TestServices t;
        t.writeFile("Clienti.pro", customer("A", u"Sì"_qs, "/tmp/a.pdf"));
        Card card(t);
        // The card has no position yet, so Duplicate refuses with a message.
        card.editor->Duplicate();
        QCOMPARE(t.messages.texts(), QStringList{u"Attenzione: la duplicazione di una scheda può avvenire soltanto "
                                                 "dopo che questa è stata inserita in archivio."_qs});
        t.messages.shown.clear();
        card.editor->First();
        card.editor->Duplicate();
        QCOMPARE(t.messages.texts(),
                 QStringList{u"E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                             "Al termine premere Salva per inserire la scheda in archivio."_qs});
        // Duplicating only drops the position and keeps the fields; nothing is added until Save,
        // which then appends because the position is empty.
        QVERIFY(card.pos().isEmpty());
        QCOMPARE(card.name(), QStringLiteral("A"));
        card.editor->Save();
        QCOMPARE(card.pos(), QStringLiteral("2"));
        const QByteArray file = t.readFile("Clienti.pro");
        // The copy equals a record built without a path: the attachment stays with the original,
        // while name, province and flag are carried over.
        QCOMPARE(file.mid(S), customer("A", u"Sì"_qs));
        QCOMPARE(file.left(S), customer("A", u"Sì"_qs, "/tmp/a.pdf"));
    }

    void archiveFailureKeepsTheCard_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("posAfter");
        QTest::newRow("save") << "save" << "2";
        QTest::newRow("first") << "first" << "2";
        QTest::newRow("next") << "next" << "2";
        QTest::newRow("previous") << "previous" << "2";
        QTest::newRow("last") << "last" << "2";
        // Duplicate has cleared the position before it opens the archive.
        QTest::newRow("duplicate") << "duplicate" << "";
    }
    void archiveFailureKeepsTheCard()
    {
        QFETCH(QString, command);
        QFETCH(QString, posAfter);
        nxt::TestServices t;
        // A folder with the archive's name makes opening it as a file fail.
        QVERIFY(QDir().mkpath(t.path("Clienti.pro")));
        Card card(t);
        card.get("txtCliente")->setText("Rossi");
        card.get<QLabel>("lblPosizione")->setText("2");
        card.get<QLabel>("lblFile01")->setText("/tmp/x");
        if (command == "save") card.editor->Save();
        if (command == "first") card.editor->First();
        if (command == "next") card.editor->Next();
        if (command == "previous") card.editor->Previous();
        if (command == "last") card.editor->Last();
        if (command == "duplicate") card.editor->Duplicate();
        // One message exactly: the failure must not be followed by an empty-archive or a saved
        // text.
        QCOMPARE(t.messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t.messages.shown.first().kind, nx::MessageKind::Error);
        QCOMPARE(card.name(), QStringLiteral("Rossi"));
        QCOMPARE(card.pos(), posAfter);
        QVERIFY(QFileInfo(t.path("Clienti.pro")).isDir());
    }

    void failedWriteIsNoSave_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<bool>("pastTheLimit");
        QTest::newRow("overwrite, flush fails") << "2" << false;
        QTest::newRow("append, flush fails") << "" << false;
        // The record would cross the process's file-size limit half way.
        QTest::newRow("append past the file-size limit") << "" << true;
    }
    // The record did not reach the disk: the archive failure, never the
    // saved text, the card as it was, and no record added.
    void failedWriteIsNoSave()
    {
        QFETCH(QString, position);
        QFETCH(bool, pastTheLimit);
        nxt::TestServices t;
        const QByteArray before = customer("A") + customer("B");
        t.writeFile("Clienti.pro", before);
        Card card(t);
        card.get("txtCliente")->setText("Rossi");
        card.get<QLabel>("lblPosizione")->setText(position);
        {
            nxt::FlushProbe flushes;
            // Two ways to fail: either the bytes are written and their flush is refused, or the
            // write itself stops at the size limit.
            nxt::FlushProbe::failData = !pastTheLimit;
            // Optional, so that the process is limited only in the row that asks for it, and only
            // until the block ends.
            std::optional<nxt::FileSizeLimit> limit;
            if (pastTheLimit) {
                // Two records take 6604 bytes and the limit adds 1651, giving 8255; the appended
                // record would end at 9906.
                limit.emplace(before.size() + S / 2);
                QVERIFY(limit->isSet());
            }
            card.editor->Save();
            // A write cut short by the limit must be reported without reaching the flush, hence 0;
            // in the other rows the flush is tried once.
            QCOMPARE(nxt::FlushProbe::dataFlushes, pastTheLimit ? 0 : 1);
        }
        QCOMPARE(t.messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t.messages.shown.first().kind, nx::MessageKind::Error);
        QCOMPARE(card.name(), QStringLiteral("Rossi"));
        QCOMPARE(card.pos(), position);
        // Only an append can be held to an unchanged file. An overwrite whose flush fails may
        // already have put its new bytes in record 2.
        if (position.isEmpty())
            QCOMPARE(t.readFile("Clienti.pro"), before);

        // Once the disk takes it, the same card is saved where it belongs.
        t.messages.shown.clear();
        // The block above has ended the probe and the limit, so this Save can succeed. It shows
        // that the failure left the position usable: empty still appends as record 3, and 2 still
        // overwrites record 2.
        card.editor->Save();
        QCOMPARE(t.messages.texts().size(), 1);
        // Both success texts, for inserting and for changing, end with these words, so one check
        // serves every row.
        QVERIFY(t.messages.texts().first().contains(QStringLiteral("in archivio.")));
        QCOMPARE(t.messages.shown.first().kind, nx::MessageKind::Information);
        QCOMPARE(card.pos(), position.isEmpty() ? QStringLiteral("3") : position);
        const QByteArray after = t.readFile("Clienti.pro");
        QCOMPARE(after.size(), (position.isEmpty() ? 3 : 2) * S);
        QCOMPARE(after.left(S), before.left(S));
    }

    // A window without the layout's fields is refused when the editor is constructed, by an
    // exception and not by a message to the user.
    void missingComponentIsAProgrammingError()
    {
        nx::Window w;
        nx::EditorConfig c;
        c.layout = kLayout;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, nx::RecordEditor(&w, c));
    }
};

NX_TEST_MAIN(TestRecordEditor)

} // namespace tst_recordeditor

#include "tst_recordeditor.moc"
