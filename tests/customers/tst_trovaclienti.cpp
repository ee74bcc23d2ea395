/*
 * Tests the customer search window: its filters, the sorted result list, finding within that list,
 * printing, and copying a picked card into the customer editor. A typical case writes Clienti.pro
 * through the test services, sets filter edits, calls btnCercaClick() and compares lines(). A pick
 * follows the tag in lblMemory, which must be set before the double click, and writes to the
 * global frmClienti if an Editor has created it. Click handlers are mostly called directly, so
 * what a button does on being pressed has to be triggered separately.
 */
#include "common/windows/EditorFields.h"
#include "common/output/ListReport.h"
#include "common/storage/Record.h"
#include "common/windows/RecordEditor.h"
#include "common/text/Text.h"
#include "customers/Clienti.h"
#include "customers/CustomerRecord.h"
#include "customers/TrovaClienti.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

namespace tst_trovaclienti {

namespace {

const nx::LayoutView kLayout = nx::kCustomerLayout.view();
// The count and " schede." are appended to this, with the same plural for 0 and for larger
// results.
const QString kPrefix = QStringLiteral("Il presente riepilogo contiene ");

using Fields = QList<QPair<const char *, QString>>;
using Filters = QMap<QString, QString>;

// Fields left out of more keep what a new record holds. Joining the bytes of several cards with +
// gives an archive in that order.
QByteArray customer(const QString &name, const Fields &more = {})
{
    nx::Record r(kLayout);
    r.setText("customerName", name);
    for (const auto &[field, value] : more)
        r.setText(field, value);
    return r.bytes();
}

// The archive of the search cases, in file order.
QByteArray searchArchive()
{
    return customer("Rossi Mario", {{"residenceTown", "Roma"}, {"notes", "cliente abituale"}})
         + customer("Bianchi Anna", {{"residenceTown", "Milano"}})
         + customer("rossi luigi", {{"residenceTown", "Rovigo"}})
         + customer("Àlvaro Nuñez", {{"residenceTown", "Arezzo"}})
         + customer("Rossini Carla", {{"residenceTown", "Roma"}})
         + customer("10 Auto Srl", {{"residenceTown", "Torino"}})
         + customer("2 Ruote Snc", {{"residenceTown", "Torino"}});
}

// Keeps just the name column, the first 30 characters of a line, without its padding.
QStringList names(const QStringList &lines)
{
    QStringList out;
    for (const QString &l : lines)
        out << nx::trim(l.left(30));
    return out;
}

// Every named component of a window with its value, not looking into the
// windows it owns.
QMap<QString, QString> snapshot(QWidget *window)
{
    QMap<QString, QString> values;
    // Held in a std::function captured by reference, because the lambda has to call itself for
    // nested widgets.
    std::function<void(QWidget *)> walk = [&](QWidget *parent) {
        for (QObject *o : parent->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            // A search window opened on the editor is its child and has components of the same
            // names, such as txtCliente. Walking into it would overwrite the editor's values in
            // the map.
            if (!w || w->isWindow())
                continue;
            // Names beginning with qt_ belong to the inner parts of Qt's own widgets. Unnamed and
            // qt_ widgets get no entry, but their children are still walked.
            const QString name = w->objectName();
            if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
                if (auto *e = qobject_cast<QLineEdit *>(w))
                    values[name] = e->text();
                else if (auto *c = qobject_cast<QComboBox *>(w))
                    values[name] = c->currentText();
                else if (auto *b = qobject_cast<QCheckBox *>(w))
                    values[name] = b->isChecked() ? "checked" : "unchecked";
                else if (auto *l = qobject_cast<QLabel *>(w))
                    values[name] = l->text();
            }
            walk(w);
        }
    };
    walk(window);
    return values;
}

// Goes through the components of after. One that is absent from before counts as having been
// empty, so it is reported if it now has text.
QStringList changed(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList out;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value())
            out << it.key();
    std::sort(out.begin(), out.end());
    return out;
}

// Every field of a card given a value of its own.
QByteArray fullCard(const QString &name)
{
    nx::Record r(kLayout);
    // Long fields carry the card name and their index, as in "Scelto 4". Fields of one or two
    // characters have no room for that: index 13 gives "Z3", cut to "Z" where the capacity is 1.
    // Flags get "Sì", which the editor shows as a ticked box.
    for (int i = 0; i < kLayout.count; ++i) {
        const nx::FieldDef &f = kLayout.at(i);
        if (f.kind == nx::FieldKind::Flag)
            r.setText(i, QStringLiteral("Sì"));
        else if (f.capacity <= 2)
            r.setText(i, QStringLiteral("Z%1").arg(i % 10).left(f.capacity));
        else
            r.setText(i, QStringLiteral("%1 %2").arg(name).arg(i));
    }
    return r.bytes();
}

// The customer editor, created for one test as the program would at start-up.
struct Editor
{
    Editor() { frmClienti = new TfrmClienti(); }
    // Resetting the pointer matters to later cases: pickWithoutTheEditorCopiesNothing() requires
    // that no editor exists. A search window parented to the editor must be declared after this
    // object, so that it is destroyed before its parent.
    ~Editor()
    {
        delete frmClienti;
        frmClienti = nullptr;
    }
    // Reads combo boxes as well as line edits and labels. A missing component gives an empty
    // string, the same as a blank one.
    QString text(const char *name) const
    {
        QWidget *w = nx::findComponent(frmClienti, QString::fromLatin1(name));
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->currentText();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        return {};
    }
};

// Refuses after noting the document title, so a print can be followed up to the choice of printer
// without producing output.
class RefusingPrinter final : public nx::PrintService
{
public:
    bool choosePrinter(QWidget *, QPrinter &printer) override
    {
        titles << printer.docName();
        return false;
    }
    QStringList titles;
};

// The keys are object names of filter edits and must exist in the window, since the result of
// findChild() is used without a test. Filters not named keep their text.
void runSearch(TfrmTrovaClienti &w, const QMap<QString, QString> &filters)
{
    for (auto it = filters.begin(); it != filters.end(); ++it)
        w.findChild<QLineEdit *>(it.key())->setText(it.value());
    w.btnCercaClick();
}

} // namespace

class TestTrovaClienti : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void window()
    {
        TfrmTrovaClienti w;
        QCOMPARE(w.windowTitle(), QStringLiteral(" Trova Clienti in archivio"));
        QCOMPARE(w.size(), QSize(862, 560));
        // It can grow until a whole line of the list shows.
        QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(w.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QVERIFY(w.minimumSizeHint().width() < 862);
        // The window starts on the filter panel, with the result panel hidden. The checks use
        // isHidden() because the window is not shown here: isVisible() would be false for its
        // children whatever their own state.
        QVERIFY(!w.panAvvio->isHidden());
        QVERIFY(w.panContainer->isHidden());
        QVERIFY(w.lblAttendere->isHidden());
        QVERIFY(w.lblMemory->isHidden());
        QVERIFY(w.lblConta->isHidden());
        QCOMPARE(w.btnCerca->text(), QStringLiteral("Cerca"));
        QCOMPARE(w.btnAnnulla->text(), QStringLiteral("Chiudi"));
        QCOMPARE(w.btnTrova->text(), QStringLiteral("Trova"));
        QCOMPARE(w.btnStampa->text(), QStringLiteral("Stampa"));
        QCOMPARE(w.btnChiudi->text(), QStringLiteral("Chiudi"));
        QCOMPARE(w.lblAttendere->text(), QStringLiteral("Ricerca schede in corso. Attendere..."));
        QVERIFY(w.lblTrovate);

        const QStringList edits{"txtCliente", "txtComuneRes", "txtPartitaIva", "txtCodFisc", "txtTelCasa",
                                "txtTelCel", "txtNumPat", "txtConducente", "txtQuestioni", "txtNote"};
        QLineEdit *members[] = {w.txtCliente, w.txtComuneRes, w.txtPartitaIva, w.txtCodFisc, w.txtTelCasa,
                                w.txtTelCel, w.txtNumPat, w.txtConducente, w.txtQuestioni, w.txtNote};
        // Ties four things together by index: the member pointer, the object name, filterEdit(i)
        // and the frame named after the edit. Moving a filter means changing its place in both
        // lists above.
        for (int i = 0; i < edits.size(); ++i) {
            QCOMPARE(members[i]->objectName(), edits[i]);
            QCOMPARE(w.filterEdit(i), members[i]);
            QCOMPARE(members[i]->maxLength(), 32767); // no length limit
            QVERIFY2(w.findChild<QFrame *>(nx::frameName(edits[i])), qPrintable(edits[i]));
        }
        // A buddy marks a label as belonging to an input, which keeps other labels out. The texts
        // must come in the same order as the filters.
        QStringList labels;
        for (QLabel *l : w.panAvvio->findChildren<QLabel *>())
            if (l->buddy())
                labels << l->text();
        QCOMPARE(labels, (QStringList{"Cognome e nome Cliente:", "Comune di residenza:", "Partita IVA:",
                                      "Codice fiscale:", "Tel. casa:", "Tel. cellulare:", "Numero patente:",
                                      "Conducente supplementare:", "Questioni in sospeso:", "Note:"}));
    }

    void enterMovesThroughTheFilters()
    {
        nxt::TestServices t;
        TfrmTrovaClienti w;
        w.show();
        // The window must be shown and active, or focusWidget() would not report the edit that has
        // the focus.
        QApplication::setActiveWindow(&w);
        QCOMPARE(QApplication::focusWidget(), w.txtCliente);
        QTest::keyClick(w.txtCliente, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.txtComuneRes);
        QVERIFY(w.findChild<QFrame *>("effComuneRes")->isVisible());
        QVERIFY(!w.findChild<QFrame *>("effCliente")->isVisible());
        // From the last filter, Enter wraps round to the first. The frame follows the focus, so
        // the one around the notes is gone again.
        w.txtNote->setFocus();
        QTest::keyClick(w.txtNote, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.txtCliente);
        QVERIFY(!w.findChild<QFrame *>("effNote")->isVisible());
        // Enter runs no search.
        QVERIFY(w.panContainer->isHidden());
        w.hide();
    }

    // The inUse column is the number of filters holding more than blanks, which the window shows
    // in lblConta; listed gives the expected names in sorted order.
    void search_data()
    {
        QTest::addColumn<Filters>("filters");
        QTest::addColumn<int>("inUse");
        QTest::addColumn<QStringList>("listed");
        using F = QMap<QString, QString>;
        // Sorting ignores case for plain letters, so "rossi luigi" comes before "Rossi Mario".
        // "Rossini" follows both because a blank sorts before n, and "Àlvaro" goes last because
        // the accented capital sorts after z.
        QTest::newRow("no filter lists all, sorted")
            << F{} << 0
            << QStringList{"10 Auto Srl", "2 Ruote Snc", "Bianchi Anna", "rossi luigi", "Rossi Mario",
                           "Rossini Carla", "Àlvaro Nuñez"};
        // Three blanks in the name do not count as a filter, so lblConta shows 1 and the town
        // alone decides.
        QTest::newRow("blank-only filter not in use")
            << F{{"txtCliente", "   "}, {"txtComuneRes", "roma"}} << 1 << QStringList{"Rossi Mario", "Rossini Carla"};
        // The blank after the name is part of the key: it matches "Rossi Mario" but not "Rossini
        // Carla".
        QTest::newRow("trailing blank") << F{{"txtCliente", "Rossi "}} << 1 << QStringList{"rossi luigi", "Rossi Mario"};
        // Both filters must match. "ROSSI" alone finds three cards; "MA" occurs inside "Roma" but
        // not in "Rovigo", which drops "rossi luigi".
        QTest::newRow("name and town")
            << F{{"txtCliente", "ROSSI"}, {"txtComuneRes", "MA"}} << 2 << QStringList{"Rossi Mario", "Rossini Carla"};
        QTest::newRow("capitals folded")
            << F{{"txtCliente", "rOsSi"}} << 1 << QStringList{"rossi luigi", "Rossi Mario", "Rossini Carla"};
        // Case folding does not reach accented letters: "à" and "À" stay different, so nothing is
        // found.
        QTest::newRow("accented small vs capital") << F{{"txtCliente", "àlvaro"}} << 1 << QStringList{};
        // The accented capital is typed as stored, and the plain letters around it fold, so the
        // card is found.
        QTest::newRow("accented capital") << F{{"txtCliente", "ÀLVARO NU"}} << 1 << QStringList{"Àlvaro Nuñez"};
        QTest::newRow("capital Ñ does not fold") << F{{"txtCliente", "ÀLVARO NUÑEZ"}} << 1 << QStringList{};
        QTest::newRow("notes") << F{{"txtNote", "ABITUALE"}} << 1 << QStringList{"Rossi Mario"};
        QTest::newRow("none found") << F{{"txtComuneRes", "Napoli"}} << 1 << QStringList{};
    }
    void search()
    {
        QFETCH(Filters, filters);
        QFETCH(int, inUse);
        QFETCH(QStringList, listed);
        nxt::TestServices t;
        t.writeFile("Clienti.pro", searchArchive());
        TfrmTrovaClienti w;
        w.FormShow();
        runSearch(w, filters);
        QCOMPARE(names(w.lines()), listed);
        QCOMPARE(w.lblConta->text(), QString::number(inUse));
        QCOMPARE(w.lblTrovate->text(), kPrefix + QString::number(listed.size()) + " schede.");
        QVERIFY(w.panAvvio->isHidden());
        QVERIFY(!w.panContainer->isHidden());
        QVERIFY(t.messages.shown.isEmpty());
        // The archive must come out of a search with the same bytes that went in.
        QCOMPARE(t.readFile("Clienti.pro"), searchArchive());
    }

    void eachFilterSearchesItsField_data()
    {
        QTest::addColumn<int>("filter");
        const char *edits[] = {"txtCliente", "txtComuneRes", "txtPartitaIva", "txtCodFisc", "txtTelCasa",
                               "txtTelCel", "txtNumPat", "txtConducente", "txtQuestioni", "txtNote"};
        for (int i = 0; i < 10; ++i)
            QTest::newRow(edits[i]) << i;
    }
    void eachFilterSearchesItsField()
    {
        QFETCH(int, filter);
        const char *fields[] = {"customerName", "residenceTown", "vatNumber", "taxCode", "homePhone",
                                "mobilePhone", "licenceNumber", "additionalDriver", "openIssues", "notes"};
        nxt::TestServices t;
        // The mark in the filter's own field of one card, and in the next
        // filter's field of another.
        const char *own = fields[filter];
        // The next field wraps round: the notes, at index 9, are followed by the customer name at
        // index 0. A filter reading the field of its neighbour would list "Altro" instead of
        // "Trovato".
        const char *next = fields[(filter + 1) % 10];
        // The mark is appended, not assigned, because the field may be the name just set: filter 0
        // gives "Trovato 9x7", while in another field the text becomes " 9x7".
        auto card = [](const QString &name, const char *field) {
            nx::Record r(kLayout);
            r.setText("customerName", name);
            r.setText(field, r.text(field) + " 9x7");
            return r.bytes();
        };
        t.writeFile("Clienti.pro", card("Trovato", own) + card("Altro", next) + customer("Terzo"));
        TfrmTrovaClienti w;
        // Typed with a capital X against a small one in the card, so each filter is also checked
        // for ignoring case.
        w.filterEdit(filter)->setText("9X7");
        w.btnCercaClick();
        QCOMPARE(names(w.lines()), QStringList{filter == 0 ? "Trovato 9x7" : "Trovato"});
    }

    // Checks both padding and cutting. The telephone has 23 characters and keeps 20, ending in
    // "(ore pas"; the town is cut at 25, just after "Persiceto". The notes lose their outer blanks
    // and close the line, and the open issues do not appear. "Neri" comes first because e sorts
    // before n once case is ignored.
    void lineLayout()
    {
        nxt::TestServices t;
        t.writeFile("Clienti.pro",
                    customer(QString(45, u'N') + "fine",
                             {{"preferredContact", "333 1234567 (ore pasti)"},
                              {"residenceTown", "San Giovanni in Persiceto centro"},
                              {"notes", "  paga sempre   "},
                              {"openIssues", "non mostrato"}})
                        + customer("Neri", {{"residenceTown", "Asti"}}));
        TfrmTrovaClienti w;
        w.btnCercaClick();
        QCOMPARE(w.lines(),
                 (QStringList{"Neri" + QString(26, u' ') + "  Tel. " + QString(20, u' ') + "  Città: Asti"
                                  + QString(21, u' ') + "  ",
                              QString(30, u'N') + "  Tel. 333 1234567 (ore pas  Città: San Giovanni in Persiceto  paga sempre"}));
        QCOMPARE(w.lstRecords->font().family(), QStringLiteral("Courier New"));
    }

    void emptyArchive()
    {
        nxt::TestServices t;
        TfrmTrovaClienti w;
        w.btnCercaClick();
        // Searching without an archive creates the file and counts as a search with no results,
        // not as a failure.
        QVERIFY(QFile::exists(t.path("Clienti.pro")));
        QCOMPARE(w.lstRecords->count(), 0);
        QCOMPARE(w.lblTrovate->text(), kPrefix + "0 schede.");
        QVERIFY(w.lblTrovate->text().endsWith("0 schede."));
        w.btnTrovaClick();
        QCOMPARE(t.messages.texts(), QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce."});
        QCOMPARE(t.messages.shown.first().kind, nx::MessageKind::Plain);
        // The print still offers a title and an empty band.
        t.print.accept = false;
        w.btnStampaClick();
        QCOMPARE(t.print.calls, 1);
        // The print is refused, so the report is built here from the same title and the empty list
        // to check its texts.
        const nx::Report r = nx::listReport("Riepilogo Clienti", w.lines());
        QCOMPARE(r.text("txtTitolo"), QStringLiteral("Riepilogo Clienti"));
        QCOMPARE(r.text("txtRiepilogo"), QString());
    }

    void archiveFailureKeepsTheFilters()
    {
        nxt::TestServices t;
        // A directory in place of the archive cannot be opened as a file, so the search fails.
        QDir().mkpath(t.path("Clienti.pro"));
        TfrmTrovaClienti w;
        w.txtCliente->setText("rossi");
        // The wait text appears when the button is pressed, before the click handler runs. The
        // signal is emitted by hand because btnCercaClick() alone would skip that step.
        Q_EMIT w.btnCerca->pressed();
        QVERIFY(!w.lblAttendere->isHidden());
        w.btnCercaClick();
        QCOMPARE(t.messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t.messages.shown.first().kind, nx::MessageKind::Plain);
        // After a failure the window stays on the filter panel with the typed text, so the search
        // can be repeated.
        QVERIFY(!w.panAvvio->isHidden());
        QVERIFY(w.panContainer->isHidden());
        // The search is over: its wait text goes with it.
        QVERIFY(w.lblAttendere->isHidden());
        QCOMPARE(w.txtCliente->text(), QStringLiteral("rossi"));
        QVERIFY(QFileInfo(t.path("Clienti.pro")).isDir());
        // Closing leaves it hidden.
        w.btnAnnullaClick();
        QVERIFY(w.wasClosed());
        QVERIFY(w.lblAttendere->isHidden());
    }

    void findInTheList()
    {
        nxt::TestServices t;
        // Sorted: Alfa, Beta Rossi, Delta, Gamma, Kappa Rossi, Zeta.
        t.writeFile("Clienti.pro", customer("Zeta") + customer("Kappa Rossi") + customer("Gamma")
                                       + customer("Delta") + customer("Beta Rossi") + customer("Alfa"));
        TfrmTrovaClienti w;
        w.FormShow();
        w.btnCercaClick();
        QCOMPARE(w.txtTrova->text(), QString());
        // Repeating a key moves on from the current row and wraps: "rossi" gives 1, 4, then 1
        // again. A new key may stay where it is: "ta" first gives row 1, as "Beta Rossi" contains
        // it, then "Delta" at 2 and "Zeta" at 5. The "Città:" in each line does not match, because
        // à is not a.
        const QList<QPair<QString, int>> steps{{"rossi", 1}, {"rossi", 4}, {"rossi", 1}, {"ta", 1}, {"ta", 2}, {"ta", 5}};
        for (const auto &[key, row] : steps) {
            w.txtTrova->setText(key);
            w.btnTrovaClick();
            QCOMPARE(w.lstRecords->currentRow(), row);
        }
    }

    void duplicateLinesLoadTheLaterCard()
    {
        nxt::TestServices t;
        // These fields make up the rest of the line, so the two Rossi lines are identical and
        // differ only in the tax code, which is not shown.
        const Fields same{{"preferredContact", "333"}, {"residenceTown", "Roma"}, {"notes", "n"}};
        t.writeFile("Clienti.pro", customer("Rossi", same + Fields{{"taxCode", "PRIMO"}})
                                       + customer("Bianchi") + customer("Rossi", same + Fields{{"taxCode", "SECONDO"}})
                                       + customer("Verdi"));
        Editor e;
        // Rows 1 and 2 are the two equal lines. Picking either loads the later card, third in the
        // archive.
        for (int row : {1, 2}) {
            TfrmTrovaClienti w(frmClienti);
            w.lblMemory->setText("clienti");
            w.btnCercaClick();
            QCOMPARE(names(w.lines()), (QStringList{"Bianchi", "Rossi", "Rossi", "Verdi"}));
            w.lstRecords->setCurrentRow(row);
            w.lstRecordsDblClick();
            QCOMPARE(e.text("txtCodFisc"), QStringLiteral("SECONDO"));
            QCOMPARE(e.text("lblPosizione"), QStringLiteral("3"));
            QVERIFY(w.wasClosed());
            // Emptied so that the second pass cannot succeed on the value left by the first.
            nx::setComponentValue(nx::findComponent(frmClienti, "txtCodFisc"), "");
        }
    }

    // Blanks around the tag are ignored, but case counts. The tag "fatture" has a map of its own
    // for other targets, so it leaves the customer editor unchanged.
    void pickWritesOnlyItsMap_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("writes");
        QTest::newRow("clienti") << "clienti" << true;
        QTest::newRow("clienti with blanks") << " clienti " << true;
        QTest::newRow("capital C") << "Clienti" << false;
        QTest::newRow("other area") << "fatture" << false;
        QTest::newRow("no tag") << "" << false;
    }
    void pickWritesOnlyItsMap()
    {
        QFETCH(QString, tag);
        QFETCH(bool, writes);
        nxt::TestServices t;
        t.writeFile("Clienti.pro", fullCard("Altro") + fullCard("Scelto"));
        Editor e;
        // A card already on the editor: every map component holds something else.
        for (const nx::CopyValue &v : TfrmTrovaClienti::editorMap().values) {
            // The starting values must differ from those of the chosen card, or a written
            // component would not show up as changed. The box starts unticked because the card
            // ticks it, and "9" is no value produced by fullCard().
            QWidget *c = nx::findComponent(frmClienti, v.component);
            if (qobject_cast<QCheckBox *>(c))
                nx::setComponentValue(c, "No");
            else
                nx::setComponentValue(c, "9");
        }
        const QMap<QString, QString> before = snapshot(frmClienti);

        TfrmTrovaClienti w(frmClienti);
        w.lblMemory->setText(tag);
        w.btnCercaClick();
        // "Altro" sorts before "Scelto", so row 1 is the second card, which is also second in the
        // archive. The next check makes sure of the row before the pick.
        w.lstRecords->setCurrentRow(1);
        QVERIFY(w.lstRecords->text(w.lstRecords->currentRow()).startsWith("Scelto 0"));
        w.lstRecordsDblClick();
        QVERIFY(w.wasClosed());

        const QMap<QString, QString> after = snapshot(frmClienti);
        QStringList expected;
        if (writes)
            for (const nx::CopyTarget &c : nx::copyTargets({TfrmTrovaClienti::editorMap()}))
                expected << c.component;
        std::sort(expected.begin(), expected.end());
        // An exact match works both ways: a map component left unwritten and a component written
        // outside the map both fail. For a tag that writes nothing the expected list is empty.
        QCOMPARE(changed(before, after), expected);
        if (writes) {
            // The expected texts are read back from a record, so a value shortened to its field's
            // capacity is compared in that shortened form.
            const nx::Record chosen(kLayout, fullCard("Scelto"));
            for (int i = 0; i < kLayout.count; ++i) {
                const nx::FieldDef &f = kLayout.at(i);
                // Built from pointer and length, so the component name needs no terminating zero.
                const QString name = QString::fromLatin1(f.component.data(), qsizetype(f.component.size()));
                QCOMPARE(after.value(name), f.kind == nx::FieldKind::Flag ? QStringLiteral("checked") : chosen.text(i));
            }
            QCOMPARE(after.value("lblPosizione"), QStringLiteral("2"));
        }
    }

    void pickWithoutTheEditorCopiesNothing()
    {
        nxt::TestServices t;
        t.writeFile("Clienti.pro", customer("Rossi"));
        // States the precondition: no editor may be left over from an earlier case. The tag is
        // valid here, so the missing window is the one thing that stops the copy.
        QVERIFY(!frmClienti);
        TfrmTrovaClienti w;
        w.lblMemory->setText("clienti");
        w.btnCercaClick();
        w.lstRecords->setCurrentRow(0);
        w.lstRecordsDblClick();
        QVERIFY(w.wasClosed());
        QVERIFY(t.messages.shown.isEmpty());
    }

    void copyMapsMatchTheirTargets()
    {
        const std::vector<nx::CopyMap> maps = TfrmTrovaClienti::copyMaps();
        QStringList tags;
        for (const nx::CopyMap &m : maps)
            tags << m.tag;
        // The order is part of the check, because the cases below take front() as the map of the
        // customer editor.
        QCOMPARE(tags, (QStringList{"clienti", "prenotazioni", "preventivi", "ndc", "ddt", "fatture", "contrattinsc"}));
        // The customer editor's map: 29 edits and combos, the mark, six
        // attachment labels and the position, in record order. The other
        // tags' maps are tested with their windows.
        const std::vector<nx::CopyTarget> rows = nx::copyTargets({maps.front()});
        int edits = 0, flags = 0, labels = 0;
        // A comparison adds 1 or 0 to its counter. Edits and combos share one total, and the seven
        // labels are the six for attachments plus the position.
        for (const nx::CopyTarget &r : rows) {
            edits += r.kind == nx::FieldKind::Edit || r.kind == nx::FieldKind::Combo;
            flags += r.kind == nx::FieldKind::Flag;
            labels += r.kind == nx::FieldKind::Label;
        }
        QCOMPARE(edits, 29);
        QCOMPARE(flags, 1);
        QCOMPARE(labels, 7);
        QCOMPARE(rows.back().component, QStringLiteral("lblPosizione"));
        QCOMPARE(rows.front().component, QStringLiteral("txtCliente"));

        // Every target exists in the real window under its name and kind.
        QVERIFY(!maps.front().window());
        Editor e;
        // The same map returns null before the editor exists and the window afterwards, so the
        // target is looked up at the call and not stored when the map is built.
        QVERIFY(maps.front().window());
        QCOMPARE(nx::copyMapProblems(maps.front(), maps.front().window()), QStringList{});
    }

    void print()
    {
        nxt::TestServices t;
        t.writeFile("Clienti.pro", searchArchive());
        auto printer = std::make_unique<RefusingPrinter>();
        // Kept as a reference because the next step hands ownership to the services; it is valid
        // as long as they hold the printer.
        RefusingPrinter &p = *printer;
        nx::services().print = std::move(printer);
        TfrmTrovaClienti w;
        // Drops just the card from Milano: the other six towns contain an r in either case.
        w.txtComuneRes->setText("R");
        w.btnCercaClick();
        w.btnStampaClick();
        QCOMPARE(p.titles, QStringList{"Riepilogo Clienti"});
        QVERIFY(t.messages.shown.isEmpty());
        // The lines go to the print as the list shows them.
        QStringList shown;
        for (int i = 0; i < w.lstRecords->count(); ++i)
            shown << w.lstRecords->text(i);
        QCOMPARE(w.lines(), shown);
        QCOMPARE(names(shown), (QStringList{"10 Auto Srl", "2 Ruote Snc", "rossi luigi", "Rossi Mario",
                                            "Rossini Carla", "Àlvaro Nuñez"}));
        const nx::Report r = nx::listReport("Riepilogo Clienti", w.lines());
        QCOMPARE(r.text("txtRiepilogo"), shown.join(u'\n'));
    }

    void showAndClose()
    {
        nxt::TestServices t;
        t.writeFile("Clienti.pro", searchArchive());
        TfrmTrovaClienti w;
        // Text left from an earlier use, which FormShow() must clear.
        w.txtTrova->setText("vecchio");
        w.FormShow();
        QCOMPARE(w.txtTrova->text(), QString());
        w.btnCercaClick();
        QCOMPARE(w.lstRecords->count(), 7);
        w.btnChiudiClick();
        QVERIFY(w.wasClosed());
        // Closing empties the list of the seven cards, though the window object itself still
        // exists.
        QCOMPARE(w.lstRecords->count(), 0);
        QVERIFY(t.modal.shown.isEmpty());
    }

    void callerOpensAndFreesIt()
    {
        nxt::TestServices t;
        Editor e;
        QString tag;
        QWidget *owner = nullptr;
        // Tag and parent are copied out while the window exists, since pick() frees it before
        // returning. Reading them here also shows that both are set before the window is shown.
        t.modal.onShow = [&](QDialog *d) {
            auto *w = qobject_cast<TfrmTrovaClienti *>(d);
            tag = w->lblMemory->text();
            owner = w->parentWidget();
            return 0;
        };
        nx::pick<TfrmTrovaClienti>(frmClienti, "clienti");
        QCOMPARE(t.modal.shown, QStringList{"TfrmTrovaClienti"});
        QCOMPARE(tag, QStringLiteral("clienti"));
        QCOMPARE(owner, frmClienti);
        // The window was a child of the editor, so one that was not freed would still turn up in
        // this search.
        QVERIFY(frmClienti->findChildren<TfrmTrovaClienti *>().isEmpty());
    }
};

NX_TEST_MAIN(TestTrovaClienti)

} // namespace tst_trovaclienti

#include "tst_trovaclienti.moc"
