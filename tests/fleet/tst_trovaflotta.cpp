/*
 * Tests the window that searches the vehicle archive: its ten filters, the text and order of the
 * lines it lists, what picking a line copies into the fleet editor, and the title of its print.
 * The tests with data write Flotta_Automezzi.pro as raw card bytes through a TestServices object,
 * run the search by calling the button's click method, and compare lines, counts or component
 * texts. Tests of picking also need the global frmFlotta, which Editor creates and deletes. Where
 * a test uses several of these, services come first, then Editor, then the search window, so that
 * destruction runs the other way round.
 */
#include "common/windows/EditorFields.h"
#include "common/widgets/FieldKit.h"
#include "common/output/ListReport.h"
#include "common/storage/Record.h"
#include "common/windows/RecordEditor.h"
#include "common/text/Text.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include "fleet/VehicleRecord.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

namespace tst_trovaflotta {

namespace {

const nx::LayoutView kLayout = nx::kVehicleLayout.view();
// The label shows this text, the number and "schede."; the plural stays for a single card too, as
// in "1 schede.".
const QString kPrefix = QStringLiteral("Il presente riepilogo contiene ");

using Fields = QList<QPair<const char *, QString>>;

// One card as archive bytes; a file of several is made by joining the results with +. The fields
// in more are set after make and model, and the rest stay as a fresh Record has them.
QByteArray vehicle(const QString &make, const QString &model, const Fields &more = {})
{
    nx::Record r(kLayout);
    r.setText("make", make);
    r.setText("model", model);
    for (const auto &[field, value] : more)
        r.setText(field, value);
    return r.bytes();
}

// Every field of a card given a value of its own.
QByteArray fullCard(const QString &make)
{
    // A text field gets the make and its own index, cut to the field's capacity:
    // fullCard("Scelto") puts "Scelto 1" in field 1 and "Scelto 2" in field 2. A value copied to
    // the wrong component can then be told from the right one, as long as the cut leaves the
    // index.
    nx::Record r(kLayout);
    for (int i = 0; i < kLayout.count; ++i) {
        const nx::FieldDef &f = kLayout.at(i);
        if (f.kind == nx::FieldKind::Flag)
            r.setText(i, QStringLiteral("Sì"));
        else
            r.setText(i, QStringLiteral("%1 %2").arg(make).arg(i).left(f.capacity));
    }
    return r.bytes();
}

// Reduces check box, label and edit to one string, so that a loop over mixed components needs a
// single comparison. What is neither check box nor label has to hold a line edit, because the
// result of lineEditOf is used without a test.
QString componentText(QWidget *window, const QString &name)
{
    QWidget *w = nx::findComponent(window, name);
    if (auto *b = qobject_cast<QCheckBox *>(w))
        return b->isChecked() ? "checked" : "unchecked";
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    return nx::lineEditOf(w)->text();
}

// The fleet editor, created for one test as the program would at start-up.
struct Editor
{
    Editor() { frmFlotta = new TfrmFlotta(); }
    // The pointer is set back to null as well: copyMapsMatchTheirTargets expects to find no editor
    // window until it has created one.
    ~Editor()
    {
        delete frmFlotta;
        frmFlotta = nullptr;
    }
    QString text(const char *name) const { return componentText(frmFlotta, QString::fromLatin1(name)); }
};

} // namespace

// Each slot sets up its own windows and services as locals, so none depends on another having run.
// A slot ending in _data supplies the rows for the slot of the same name. The class is declared in
// a source file, which is why the moc output is included at the end.
class TestTrovaFlotta : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void window()
    {
        TfrmTrovaFlotta w;
        QCOMPARE(w.objectName(), QStringLiteral("frmTrovaFlotta"));
        QCOMPARE(w.windowTitle(), QStringLiteral(" Trova automezzi in archivio"));
        // For a child widget isHidden is true only when it was hidden explicitly, so this holds
        // for a reason other than the window not having been shown yet.
        QVERIFY(w.lblMemory && w.lblMemory->isHidden());
        QVERIFY(w.lblTrovate);
        const QStringList edits{"txtVeicolo", "txtAlimentazione", "txtMarca", "txtModello", "txtTarga",
                                "txtTelaio", "txtConducente", "txtCodFisc", "txtIncidenti", "txtNote"};
        QLineEdit *members[] = {w.txtVeicolo, w.txtAlimentazione, w.txtMarca, w.txtModello, w.txtTarga,
                                w.txtTelaio, w.txtConducente, w.txtCodFisc, w.txtIncidenti, w.txtNote};
        for (int i = 0; i < edits.size(); ++i) {
            QCOMPARE(members[i]->objectName(), edits[i]);
            QCOMPARE(w.filterEdit(i), members[i]);
        }
        // Only a label with a buddy is the caption of a filter, so other labels in the panel are
        // left out. The order has to be that of the edits above: "Proprietario:" belongs to
        // txtConducente, seventh in both lists.
        QStringList labels;
        for (QLabel *l : w.panAvvio->findChildren<QLabel *>())
            if (l->buddy())
                labels << l->text();
        QCOMPARE(labels, (QStringList{"Tipo veicolo:", "Alimentazione:", "Marca:", "Modello:", "Targa:", "Telaio:",
                                      "Proprietario:", "Codice fiscale:", "Incidenti subiti:", "Note:"}));
    }

    void eachFilterSearchesItsField_data()
    {
        QTest::addColumn<int>("filter");
        for (int i = 0; i < 10; ++i)
            QTest::newRow(QByteArray::number(i).constData()) << i;
    }
    // Row i puts a mark in the field that filter i should search, on the card "Trovato", and in
    // the field of the following filter on the card "Altro". A filter tied to its neighbour's
    // field would list "Altro" instead. The index wraps, so filter 9 (notes) is set against filter
    // 0 (vehicleType).
    void eachFilterSearchesItsField()
    {
        QFETCH(int, filter);
        const char *fields[] = {"vehicleType", "fuel", "make", "model", "plate",
                                "chassisNumber", "ownerName", "ownerTaxCode", "accidents", "notes"};
        nxt::TestServices t;
        // The mark in the filter's own field of one card, and in the next
        // filter's field of another.
        const auto card = [](const QString &make, const char *field) {
            nx::Record r(kLayout);
            r.setText("make", make);
            // The mark is appended, not written over the field, so that the line still starts with
            // the make when make is the field under test.
            r.setText(field, r.text(field) + " 9x7");
            return r.bytes();
        };
        t.writeFile("Flotta_Automezzi.pro",
                    card("Trovato", fields[filter]) + card("Altro", fields[(filter + 1) % 10]) + vehicle("Terzo", ""));
        TfrmTrovaFlotta w;
        // The cards hold 9x7 and the filter asks for 9X7: the search has to ignore case.
        w.filterEdit(filter)->setText("9X7");
        w.btnCercaClick();
        QCOMPARE(w.lines().size(), 1);
        QVERIFY2(w.lines().first().startsWith("Trovato"), qPrintable(w.lines().first()));
        QCOMPARE(w.lblTrovate->text(), kPrefix + "1 schede.");
    }

    // The columns have fixed widths: 30 for make and model, 12 for the plate, 25 for the owner and
    // 15 for the telephone, with the notes last and trimmed. The owner is therefore cut to
    // "Autonoleggi Riuniti del C", 25 characters, while ab123cd is padded with five blanks and
    // keeps its small letters.
    void lineLayout()
    {
        nxt::TestServices t;
        t.writeFile("Flotta_Automezzi.pro",
                    vehicle("  Mercedes-Benz ", " Sprinter 316 CDI Maxi",
                            {{"plate", "ab123cd"},
                             {"ownerName", "Autonoleggi Riuniti del Centro Srl"},
                             {"ownerContact", "0541 123456 int. 12"},
                             {"notes", "  tagliando a maggio  "}})
                        + vehicle("Fiat", "", {{"notes", ""}}) + vehicle("", "Panda", {{"notes", ""}}));
        TfrmTrovaFlotta w;
        w.btnCercaClick();
        // Make and model are trimmed as one: no make leaves no blank in front.
        const QString empty = "  Targa: " + QString(12, u' ') + "  " + QString(25, u' ') + "  Tel. " + QString(15, u' ') + "  ";
        // The file holds Mercedes, Fiat, Panda in that order; the list comes out sorted by its
        // text.
        QCOMPARE(w.lines(),
                 (QStringList{"Fiat" + QString(26, u' ') + empty,
                              "Mercedes-Benz Sprinter 316 CDI  Targa: ab123cd     "
                              "  Autonoleggi Riuniti del C  Tel. 0541 123456 int  tagliando a maggio",
                              "Panda" + QString(25, u' ') + empty}));
    }

    void emptyArchive()
    {
        nxt::TestServices t;
        TfrmTrovaFlotta w;
        // Searching with no archive on disk creates the file and counts 0 cards, without a
        // message. Only looking for a text in the empty list brings one up.
        w.btnCercaClick();
        QVERIFY(QFile::exists(t.path("Flotta_Automezzi.pro")));
        QCOMPARE(w.lblTrovate->text(), kPrefix + "0 schede.");
        w.btnTrovaClick();
        QCOMPARE(t.messages.texts(), QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce."});
    }

    // The colour is not part of the line, so cards 1 and 3 give two identical lines that only the
    // loaded colour can tell apart. Sorting puts Alfa at row 0 and the twins at rows 1 and 2;
    // whichever is picked, the editor receives card 3.
    void duplicateLinesLoadTheLaterCard()
    {
        nxt::TestServices t;
        const Fields same{{"plate", "AA111AA"}, {"ownerName", "Rossi"}, {"ownerContact", "06"}, {"notes", "n"}};
        t.writeFile("Flotta_Automezzi.pro", vehicle("Fiat", "Panda", same + Fields{{"colour", "PRIMO"}})
                                                + vehicle("Alfa", "Giulia")
                                                + vehicle("Fiat", "Panda", same + Fields{{"colour", "SECONDO"}}));
        Editor e;
        for (int row : {1, 2}) {
            TfrmTrovaFlotta w(frmFlotta);
            w.lblMemory->setText("flotta");
            w.btnCercaClick();
            w.lstRecords->setCurrentRow(row);
            w.lstRecordsDblClick();
            QVERIFY(w.wasClosed());
            QCOMPARE(e.text("txtColore"), QStringLiteral("SECONDO"));
            QCOMPARE(e.text("lblPosizione"), QStringLiteral("3"));
            // Cleared so that the second pass cannot succeed on the colour left by the first.
            nx::setComponentValue(nx::findComponent(frmFlotta, "txtColore"), "");
        }
    }

    void pickByTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("writes");
        QTest::newRow("flotta") << "flotta" << true;
        QTest::newRow("flotta with blanks") << " flotta " << true;
        QTest::newRow("capital F") << "Flotta" << false;
        QTest::newRow("delivery notes") << "ddt" << false;
        QTest::newRow("no tag") << "" << false;
    }
    // The text of lblMemory decides where a picked card goes. Blanks around the tag are ignored
    // but case is not: " flotta " writes to the fleet editor, "Flotta" leaves it untouched. The
    // window closes in either case.
    void pickByTag()
    {
        QFETCH(QString, tag);
        QFETCH(bool, writes);
        nxt::TestServices t;
        t.writeFile("Flotta_Automezzi.pro", fullCard("Altro") + fullCard("Scelto"));
        Editor e;
        // Presets the targets with values that differ from the chosen card, "9" or an unchecked
        // box, so that both a missing copy and an unwanted one become visible.
        for (const nx::CopyValue &v : TfrmTrovaFlotta::editorMap().values)
            nx::setComponentValue(nx::findComponent(frmFlotta, v.component), v.kind == nx::FieldKind::Flag ? "No" : "9");

        TfrmTrovaFlotta w(frmFlotta);
        w.lblMemory->setText(tag);
        w.btnCercaClick();
        w.lstRecords->setCurrentRow(1);
        QVERIFY(w.lstRecords->text(w.lstRecords->currentRow()).startsWith("Scelto 1 Scelto 2"));
        w.lstRecordsDblClick();
        QVERIFY(w.wasClosed());

        const nx::Record chosen(kLayout, fullCard("Scelto"));
        for (int i = 0; i < kLayout.count; ++i) {
            const nx::FieldDef &f = kLayout.at(i);
            // Pointer and length are passed together, so the name needs no terminating zero.
            const QString name = QString::fromLatin1(f.component.data(), qsizetype(f.component.size()));
            QString expected = f.kind == nx::FieldKind::Flag ? "checked" : chosen.text(i);
            if (!writes)
                expected = f.kind == nx::FieldKind::Flag ? "unchecked" : "9";
            QCOMPARE(componentText(frmFlotta, name), expected);
        }
        // The position is the card's place in the file counted from 1, not its row in the list,
        // which starts at 0.
        QCOMPARE(e.text("lblPosizione"), writes ? QStringLiteral("2") : QStringLiteral("9"));
    }

    // Fixes the tags and their order, then checks the first map against the real editor. Its
    // targets add up to 38: 30 edits and combos, one flag and seven labels.
    void copyMapsMatchTheirTargets()
    {
        const std::vector<nx::CopyMap> maps = TfrmTrovaFlotta::copyMaps();
        QCOMPARE(maps.size(), size_t(7));
        QCOMPARE(maps.front().tag, QStringLiteral("flotta"));
        QCOMPARE(maps[1].tag, QStringLiteral("scadenzario"));
        QCOMPARE(maps[2].tag, QStringLiteral("prenotazioni"));
        QCOMPARE(maps[3].tag, QStringLiteral("preventivi"));
        QCOMPARE(maps[4].tag, QStringLiteral("ndc"));
        QCOMPARE(maps[5].tag, QStringLiteral("fatture"));
        QCOMPARE(maps.back().tag, QStringLiteral("contrattinsc"));
        // The fleet editor's own map; the other tags' maps are tested with
        // their windows.
        int edits = 0, flags = 0, labels = 0;
        for (const nx::CopyTarget &r : nx::copyTargets({maps.front()})) {
            edits += r.kind == nx::FieldKind::Edit || r.kind == nx::FieldKind::Combo;
            flags += r.kind == nx::FieldKind::Flag;
            labels += r.kind == nx::FieldKind::Label;
        }
        // The 30 edits and combo edits, the mark, six attachments and the position.
        QCOMPARE(edits, 30);
        QCOMPARE(flags, 1);
        QCOMPARE(labels, 7);
        // The window is looked up when window() is called, not when the map is built: the same map
        // gives null here and the editor after the next line.
        QVERIFY(!maps.front().window());
        Editor e;
        QCOMPARE(nx::copyMapProblems(maps.front(), maps.front().window()), QStringList{});
    }

    void printHasItsTitle()
    {
        nxt::TestServices t;
        t.writeFile("Flotta_Automezzi.pro", vehicle("Fiat", "Panda") + vehicle("Alfa", "Giulia"));
        QStringList titles;
        t.print.accept = false;
        // The title is read while the printer is being chosen, so it has to be set before that.
        // Refusing the choice ends the test without printing.
        t.print.onChoose = [&](QPrinter &p) { titles << p.docName(); };
        TfrmTrovaFlotta w;
        w.btnCercaClick();
        w.btnStampaClick();
        QCOMPARE(titles, QStringList{"Riepilogo parco automezzi"});
        QVERIFY(w.lines().first().startsWith("Alfa Giulia"));
    }

    void editorOpensItTagged()
    {
        nxt::TestServices t;
        Editor e;
        QString tag;
        QObject *owner = nullptr;
        // Tag and parent are recorded while the dialog is being shown, because the click handler
        // has destroyed it by the time it returns; the last check confirms that no search window
        // is left under the editor.
        t.modal.onShow = [&](QDialog *d) {
            tag = qobject_cast<TfrmTrovaFlotta *>(d)->lblMemory->text();
            owner = d->parent();
            return 0;
        };
        frmFlotta->cmdTrovaClick();
        QCOMPARE(t.modal.shown, QStringList{"TfrmTrovaFlotta"});
        QCOMPARE(tag, QStringLiteral("flotta"));
        QCOMPARE(owner, frmFlotta);
        QVERIFY(frmFlotta->findChildren<TfrmTrovaFlotta *>().isEmpty());
    }
};

NX_TEST_MAIN(TestTrovaFlotta)

} // namespace tst_trovaflotta

#include "tst_trovaflotta.moc"
