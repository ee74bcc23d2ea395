/*
 * Tests how the attachment dialog moves three pairs of path and description between its fields and
 * the hidden labels of the editor that opened it. FakeEditor plays that editor, and targetsWith()
 * puts it into a copy of the target table through the shared pointer g_editor, so Apply can find
 * it by the tag held in lblMemory. Some tests build the dialog directly and fill its fields;
 * others go through openAttachments() and act inside the onShow hook, while the dialog is alive.
 * Most end by comparing the labels with an expected list, and TestServices supplies the file
 * choices and records the messages.
 */
#include "dialogs/AllegaCartella.h"
#include "common/widgets/Picture.h"
#include "shell/StartupWindows.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>

namespace tst_allegacartella {

namespace {

// Path and description alternate, so slot n has its path at index (n - 1) * 2 and its description
// one further on: slot 2 is at 2 and 3. The lists of values in the tests keep this order.
const char *const kLabels[] = {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"};

// An editor as the attachment dialog sees it: its six hidden labels.
class FakeEditor : public QWidget
{
public:
    explicit FakeEditor(const QStringList &values = QStringList(6, QString()))
    {
        for (int i = 0; i < 6; ++i) {
            // value() gives an empty string past the end of a short list, so six labels exist
            // whatever is passed in.
            auto *l = new QLabel(values.value(i), this);
            l->setObjectName(QLatin1String(kLabels[i]));
            l->hide();
        }
    }
    // Needs all six labels, because each lookup is dereferenced at once. The test that deletes
    // lblDesc03 reads a single label instead.
    QStringList values() const
    {
        QStringList v;
        for (const char *name : kLabels)
            v << findChild<QLabel *>(QLatin1String(name))->text();
        return v;
    }
};

// Points to an editor on the stack of the running test, so init() has to reset it before the next
// one starts.
FakeEditor *g_editor = nullptr;
// Reads g_editor at the moment of the call, so a test may set the pointer before or after it
// builds the table. Null stands for an editor that isn't there.
QWidget *fakeEditor() { return g_editor; }

// The program's table with the test's editor in place of the one of a tag.
std::vector<nx::AttachmentTarget> targetsWith(const char *tag)
{
    // Works on a copy, so the replaced window stays within one test and the program's table keeps
    // its own.
    std::vector<nx::AttachmentTarget> t = nx::AttachmentTargets::all();
    for (nx::AttachmentTarget &e : t)
        if (QLatin1String(e.tag) == QLatin1String(tag))
            e.window = fakeEditor;
    return t;
}

// Maps slots 1 to 3 onto indexes 0 to 2; at() throws for a slot outside that range instead of
// reading past the array.
QLineEdit *fileEdit(const TfrmAllegaCartella &d, int slot)
{
    return std::array{d.txtFile01, d.txtFile02, d.txtFile03}.at(slot - 1);
}
QLineEdit *descEdit(const TfrmAllegaCartella &d, int slot)
{
    return std::array{d.txtDesc01, d.txtDesc02, d.txtDesc03}.at(slot - 1);
}
QPushButton *apri(const TfrmAllegaCartella &d, int slot)
{
    return std::array{d.btnApri01, d.btnApri02, d.btnApri03}.at(slot - 1);
}

// The blanks around the first pair show whether trimming took place. The second slot has a
// description without a path, the third a path with a blank inside and no description. Labels that
// still equal this list, blanks included, were not written back.
const QStringList kFilled = {QStringLiteral("  /archivio/libretto.pdf "), QStringLiteral(" Libretto "),
                             QString(), QStringLiteral("Solo descrizione"),
                             QStringLiteral("/archivio/polizza assicurativa.jpg"), QString()};

} // namespace

class TestAllegaCartella : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each data row too, not just once per test function.
    void init() { g_editor = nullptr; }
    void tagOrder();
    void openCopiesLabelsAndEnablesApri();
    void apply_data();
    void apply();
    void applyThroughOpen();
    void cancelAfterBrowsingLeavesEditor();
    void browse_data();
    void browse();
    void unmatchedTagWritesNothing_data();
    void unmatchedTagWritesNothing();
    void refusedPaths_data();
    void refusedPaths();
    void apriHandsQuotedPath();
    void design();
};

// Compares the whole list, so a tag added, dropped or moved fails here. The other tests pick an
// entry by its tag and would not notice a change of order.
void TestAllegaCartella::tagOrder()
{
    nx::registerTargets();
    QStringList tags;
    for (const nx::AttachmentTarget &t : nx::AttachmentTargets::all())
        tags << QLatin1String(t.tag);
    QCOMPARE(tags, QStringList({"flotta", "clienti", "tariffario", "multe", "contrattinsc"}));
}

// Looks at the fields from within the hook. The outer blanks of the labels are gone from the
// fields, while the labels themselves keep them, as the last comparison shows.
void TestAllegaCartella::openCopiesLabelsAndEnablesApri()
{
    nxt::TestServices s;
    FakeEditor editor(kFilled);
    // Set inside the hook: if the dialog were never shown, the checks in there would not run, and
    // this flag is what makes the test fail.
    bool seen = false;
    s.modal.onShow = [&](QDialog *d) {
        auto *dlg = qobject_cast<TfrmAllegaCartella *>(d);
        seen = dlg != nullptr;
        if (!dlg)
            return 0;
        // QCOMPARE and QVERIFY leave with a plain return when they fail, which a lambda returning
        // int can't contain. The inner lambda returns nothing and so can hold them.
        [&] {
            QCOMPARE(dlg->parentWidget(), &editor);
            QCOMPARE(dlg->lblMemory->text(), QStringLiteral("multe"));
            QCOMPARE(dlg->txtFile01->text(), QStringLiteral("/archivio/libretto.pdf"));
            QCOMPARE(dlg->txtDesc01->text(), QStringLiteral("Libretto"));
            QCOMPARE(dlg->txtFile02->text(), QString());
            QCOMPARE(dlg->txtDesc02->text(), QStringLiteral("Solo descrizione"));
            QCOMPARE(dlg->txtFile03->text(), QStringLiteral("/archivio/polizza assicurativa.jpg"));
            QVERIFY(dlg->btnApri01->isEnabled());
            // Slot 2 has a description but no path: Apri goes by the path alone.
            QVERIFY(!dlg->btnApri02->isEnabled());
            QVERIFY(dlg->btnApri03->isEnabled());
        }();
        return 0;
    };
    nx::openAttachments(&editor, QStringLiteral("multe"));
    QVERIFY(seen);
    QCOMPARE(s.modal.shown, QStringList(QStringLiteral("TfrmAllegaCartella")));
    // Destroyed once closed.
    QVERIFY(editor.findChildren<TfrmAllegaCartella *>().isEmpty());
    QCOMPARE(editor.values(), kFilled);
}

void TestAllegaCartella::apply_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("typed"); // descriptions typed into the three slots; null: left alone
    QTest::addColumn<int>("cleared");       // slot whose path is cleared, 0 for none
    QTest::addColumn<QStringList>("after");
    // A null string, which isNull() tells from an empty one. It leaves the description as loaded,
    // where an empty string would replace it.
    const QString keep;
    QTest::newRow("unchanged, trimmed")
        << kFilled << QStringList{keep, keep, keep} << 0
        << QStringList{"/archivio/libretto.pdf", "Libretto", "", "Solo descrizione",
                       "/archivio/polizza assicurativa.jpg", ""};
    QTest::newRow("path cleared, description kept")
        << kFilled << QStringList{keep, keep, keep} << 1
        << QStringList{"", "Libretto", "", "Solo descrizione", "/archivio/polizza assicurativa.jpg", ""};
    // A tab is trimmed like a blank: "\tnota " arrives as "nota". The third path is cleared while
    // its description is typed, so that slot ends with a description alone.
    QTest::newRow("descriptions typed with blanks")
        << kFilled << QStringList{"  Carta di circolazione  ", "\tnota ", " Polizza 2026"} << 3
        << QStringList{"/archivio/libretto.pdf", "Carta di circolazione", "", "nota", "", "Polizza 2026"};
    QTest::newRow("empty editor") << QStringList(6, QString()) << QStringList{keep, keep, keep} << 0
                                  << QStringList(6, QString());
}

// Fills the dialog by hand, with the blanks still in the texts, so the trimmed values in the
// labels can't be the work of openAttachments().
void TestAllegaCartella::apply()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, typed);
    QFETCH(int, cleared);
    QFETCH(QStringList, after);
    nxt::TestServices s;
    FakeEditor editor(before);
    g_editor = &editor;

    TfrmAllegaCartella dlg;
    dlg.targets = targetsWith("clienti");
    // The tag that Apply looks up in targets. It has to name the entry that targetsWith() changed,
    // or the test's editor is not reached.
    dlg.lblMemory->setText(QStringLiteral("clienti"));
    for (int slot = 1; slot <= 3; ++slot) {
        fileEdit(dlg, slot)->setText(before.at((slot - 1) * 2));
        descEdit(dlg, slot)->setText(before.at((slot - 1) * 2 + 1));
        if (!typed.at(slot - 1).isNull())
            descEdit(dlg, slot)->setText(typed.at(slot - 1));
    }
    // Clearing comes after the descriptions are set, so the result shows that it takes the path
    // and leaves the text beside it.
    if (cleared) {
        dlg.imgCancellaClick(cleared);
        QVERIFY(!apri(dlg, cleared)->isEnabled());
    }
    dlg.btnApplicaClick();
    QVERIFY(dlg.wasClosed());
    QCOMPARE(editor.values(), after);
    QVERIFY(s.messages.shown.isEmpty());
}

// Goes the whole way from labels to dialog and back. Only slot 2 is changed by hand, yet slot 1
// comes back trimmed, because Apply writes the untouched slots as well.
void TestAllegaCartella::applyThroughOpen()
{
    nxt::TestServices s;
    FakeEditor editor(kFilled);
    g_editor = &editor;
    s.files.choices = {{nx::FileChoice::Result::Chosen, QStringLiteral("/archivio/multa 12.pdf")}};
    s.modal.onShow = [](QDialog *d) {
        auto *dlg = static_cast<TfrmAllegaCartella *>(d);
        // openAttachments() builds the dialog itself, so the hook is where the test can replace
        // its table, and it must do so before Apply.
        dlg->targets = targetsWith("multe");
        dlg->btnSfogliaClick(2);
        dlg->txtDesc02->setText(QStringLiteral(" Verbale "));
        dlg->btnApplicaClick();
        return 0;
    };
    nx::openAttachments(&editor, QStringLiteral("multe"));
    QCOMPARE(editor.values(), QStringList({"/archivio/libretto.pdf", "Libretto", "/archivio/multa 12.pdf", "Verbale",
                                           "/archivio/polizza assicurativa.jpg", ""}));
}

// Chooses a path, clears another and types a description, then cancels. The labels must keep even
// their outer blanks, which Apply would have trimmed.
void TestAllegaCartella::cancelAfterBrowsingLeavesEditor()
{
    nxt::TestServices s;
    FakeEditor editor(kFilled);
    g_editor = &editor;
    s.files.choices = {{nx::FileChoice::Result::Chosen, QStringLiteral("/altro/file.pdf")}};
    bool closed = false;
    s.modal.onShow = [&](QDialog *d) {
        auto *dlg = static_cast<TfrmAllegaCartella *>(d);
        dlg->targets = targetsWith("tariffario");
        dlg->btnSfogliaClick(1);
        dlg->imgCancellaClick(3);
        dlg->txtDesc01->setText(QStringLiteral("Cambiata"));
        dlg->btnAnnullaClick();
        // Noted here because the dialog no longer exists once openAttachments() has returned.
        closed = dlg->wasClosed();
        return 0;
    };
    nx::openAttachments(&editor, QStringLiteral("tariffario"));
    QVERIFY(closed);
    QCOMPARE(editor.values(), kFilled);
}

void TestAllegaCartella::browse_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("chosen") << int(nx::FileChoice::Result::Chosen) << "/vecchio.pdf" << "/archivio/nuovo file.pdf";
    QTest::newRow("chosen into empty") << int(nx::FileChoice::Result::Chosen) << "" << "/archivio/nuovo file.pdf";
    // A cancelled choice keeps the old path, while a failed one empties it. The prepared answer
    // carries a path in each row, so the dialog has to go by the result and not by whether a path
    // came with it.
    QTest::newRow("cancelled") << int(nx::FileChoice::Result::Cancelled) << "/vecchio.pdf" << "/vecchio.pdf";
    QTest::newRow("failed") << int(nx::FileChoice::Result::Failed) << "/vecchio.pdf" << "";
}

// Browses on the middle slot, so a wrong index would show in the fields on either side.
void TestAllegaCartella::browse()
{
    QFETCH(int, result);
    QFETCH(QString, before);
    QFETCH(QString, after);
    nxt::TestServices s;
    s.files.choices = {{nx::FileChoice::Result(result), QStringLiteral("/archivio/nuovo file.pdf")}};
    TfrmAllegaCartella dlg;
    dlg.txtFile02->setText(before);
    dlg.txtDesc02->setText(QStringLiteral("Descrizione"));
    dlg.btnSfogliaClick(2);
    QCOMPARE(dlg.txtFile02->text(), after);
    QCOMPARE(dlg.btnApri02->isEnabled(), !after.isEmpty());
    QCOMPARE(dlg.txtDesc02->text(), QStringLiteral("Descrizione"));
    QCOMPARE(dlg.txtFile01->text(), QString());
    QCOMPARE(dlg.txtFile03->text(), QString());
    // One title and one filter in these lists also mean that the chooser was opened once.
    QCOMPARE(s.files.titles, QStringList(QStringLiteral("Selezionare il file da allegare:")));
    QCOMPARE(s.files.filters, QStringList(QStringLiteral("Tutti i file (*)")));
}

void TestAllegaCartella::unmatchedTagWritesNothing_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("editorKnown"); // the test's editor is the one of "multe"
    QTest::addColumn<bool>("labelsComplete");
    // Tags are matched with regard to case: "Multe" is not "multe".
    QTest::newRow("capital letter") << "Multe" << true << true;
    QTest::newRow("other caller") << "fatture" << true << true;
    QTest::newRow("empty") << "" << true << true;
    // This tag is in the table, but targetsWith() replaced the window of "multe", so the lookup
    // doesn't lead to the test's editor.
    QTest::newRow("editor not created") << "flotta" << true << true;
    QTest::newRow("editor not there") << "multe" << false << true;
    QTest::newRow("editor lacks a label") << "multe" << true << false;
}

// In each row Apply finds no complete place to write to: the dialog stays open, shows no message
// and leaves the labels as they were.
void TestAllegaCartella::unmatchedTagWritesNothing()
{
    QFETCH(QString, tag);
    QFETCH(bool, editorKnown);
    QFETCH(bool, labelsComplete);
    nxt::TestServices s;
    FakeEditor editor(kFilled);
    // Removes the last label in order. The check on lblFile01 below then shows that a gap at the
    // end stops the write before the first label is touched.
    if (!labelsComplete)
        delete editor.findChild<QLabel *>(QStringLiteral("lblDesc03"));
    const QStringList before = labelsComplete ? kFilled : QStringList();
    g_editor = editorKnown ? &editor : nullptr;

    TfrmAllegaCartella dlg;
    dlg.targets = targetsWith("multe");
    dlg.lblMemory->setText(tag);
    dlg.txtFile01->setText(QStringLiteral("/nuovo.pdf"));
    dlg.txtDesc01->setText(QStringLiteral("Nuovo"));
    dlg.btnApplicaClick();
    QVERIFY(!dlg.wasClosed());
    QVERIFY(s.messages.shown.isEmpty());
    if (labelsComplete)
        QCOMPARE(editor.values(), kFilled);
    else
        QCOMPARE(editor.findChild<QLabel *>(QStringLiteral("lblFile01"))->text(), kFilled.at(0));
}

void TestAllegaCartella::refusedPaths_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("refused");
    // Ten characters long, so 240 more make 250, the longest path accepted here, and 241 make 251.
    const QString dir = QStringLiteral("/archivio/");
    QTest::newRow("250 characters") << 1 << dir + QString(240, u'a') << false;
    QTest::newRow("251 characters") << 2 << dir + QString(241, u'a') << true;
    // Has 252 characters as given and 250 without the outer blanks: the length is taken after
    // trimming.
    QTest::newRow("250 after trimming") << 3 << u' ' + dir + QString(240, u'a') + u' ' << false;
    QTest::newRow("euro and accents") << 1 << u"/archivio/€ fatture è à.pdf"_qs << false;
    // Decomposed accents are one character each once stored.
    QTest::newRow("decomposed accent at 250") << 2 << dir + QString(239, u'a') + QString::fromUtf16(u"e\u0300")
                                              << false;
    // Short enough, yet refused for its letters. The euro sign and the accents above pass, while
    // this row, the emoji and the Chinese character do not.
    QTest::newRow("letter of another alphabet") << 3 << u"/archivio/Łódź.pdf"_qs << true;
    QTest::newRow("emoji") << 1 << QString::fromUtf16(u"/archivio/\U0001F600.pdf") << true;
    QTest::newRow("Chinese") << 2 << QString::fromUtf16(u"/archivio/\u4e2d.pdf") << true;
}

// Brings the path in through the file chooser and applies. A refusal gives one warning that names
// the slot, leaves the dialog open and writes no label, not even the description typed beside the
// path.
void TestAllegaCartella::refusedPaths()
{
    QFETCH(int, slot);
    QFETCH(QString, path);
    QFETCH(bool, refused);
    nxt::TestServices s;
    FakeEditor editor;
    g_editor = &editor;
    s.files.choices = {{nx::FileChoice::Result::Chosen, path}};

    TfrmAllegaCartella dlg;
    dlg.targets = targetsWith("contrattinsc");
    dlg.lblMemory->setText(QStringLiteral("contrattinsc"));
    dlg.btnSfogliaClick(slot);
    descEdit(dlg, slot)->setText(QStringLiteral("Allegato"));
    dlg.btnApplicaClick();

    if (!refused) {
        QVERIFY(s.messages.shown.isEmpty());
        QVERIFY(dlg.wasClosed());
        // The label gets the path trimmed but otherwise as chosen. The row with the decomposed
        // accent has 10 + 239 + 2 = 251 code units here, though it counts as 250.
        QCOMPARE(editor.values().at((slot - 1) * 2), path.trimmed());
        return;
    }
    QCOMPARE(s.messages.shown.size(), 1);
    QCOMPARE(s.messages.shown.at(0).kind, nx::MessageKind::Warning);
    const QString text = s.messages.shown.at(0).text;
    QVERIFY2(text.startsWith(QStringLiteral("Attenzione: ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("%1° file allegato").arg(slot)), qPrintable(text));
    QVERIFY(!dlg.wasClosed());
    QCOMPARE(editor.values(), QStringList(6, QString()));
    // Nothing the operator chose is lost.
    QCOMPARE(fileEdit(dlg, slot)->text(), path);
}

// Setting the text is enough to enable Apri. The path is trimmed first and quoted afterwards, so
// the quotes sit right against it.
void TestAllegaCartella::apriHandsQuotedPath()
{
    nxt::TestServices s;
    TfrmAllegaCartella dlg;
    dlg.txtFile02->setText(QStringLiteral("  /archivio/polizza 2026.pdf "));
    QVERIFY(dlg.btnApri02->isEnabled());
    dlg.btnApriClick(2);
    QCOMPARE(s.opener.opened, QStringList(QStringLiteral("\"/archivio/polizza 2026.pdf\"")));
    QVERIFY(s.messages.shown.isEmpty());
    QVERIFY(!dlg.wasClosed());
}

// Finds the controls by object name and compares them with the dialog's members slot by slot, so a
// name given to the wrong slot fails. The path fields are read-only: the operator changes a path
// by browsing or clearing, not by typing.
void TestAllegaCartella::design()
{
    TfrmAllegaCartella dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral(" Allega file"));
    QVERIFY(dlg.lblMemory->isHidden());
    for (int slot = 1; slot <= 3; ++slot) {
        const QString n = QStringLiteral("0%1").arg(slot);
        auto *file = dlg.findChild<QLineEdit *>(u"txtFile"_qs + n);
        QCOMPARE(file, fileEdit(dlg, slot));
        QVERIFY(file->isReadOnly());
        QVERIFY(file->font().bold());
        QCOMPARE(dlg.findChild<QLineEdit *>(u"txtDesc"_qs + n), descEdit(dlg, slot));
        QCOMPARE(dlg.findChild<QPushButton *>(u"btnSfoglia"_qs + n)->text(), QStringLiteral("Sfoglia..."));
        QCOMPARE(dlg.findChild<QPushButton *>(u"btnApri"_qs + n), apri(dlg, slot));
        QCOMPARE(apri(dlg, slot)->text(), QStringLiteral("Apri"));
        // A new dialog holds no paths, so there is nothing to open yet.
        QVERIFY(!apri(dlg, slot)->isEnabled());
        auto *wipe = dlg.findChild<nx::Picture *>(u"imgCancella"_qs + n);
        QVERIFY(wipe && wipe->isClickable());
        // With NoFocus a click on the picture leaves the keyboard focus where it was.
        QCOMPARE(wipe->focusPolicy(), Qt::NoFocus);
    }
    QStringList texts;
    for (const QLabel *l : dlg.findChildren<QLabel *>())
        texts << l->text();
    QVERIFY(texts.contains(QStringLiteral("Percorso 2° file allegato:")));
    QVERIFY(texts.contains(QStringLiteral("Descrizione 3° file allegato:")));
    QVERIFY(texts.contains(QStringLiteral("Per aprire un file è sufficiente premere il pulsante Apri.")));
}

NX_TEST_MAIN(TestAllegaCartella)

} // namespace tst_allegacartella

#include "tst_allegacartella.moc"
