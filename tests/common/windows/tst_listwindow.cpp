/*
 * Tests the list and picker window, from the text of one line up to the path from archive to
 * editor. Showing a window reads the archive its setup names and turns the accepted records into
 * lines; a double click reads the archive again for the chosen line and copies the record into an
 * editor. Tests write a small archive under a TestServices path, call the window's handlers
 * directly, then look at its lines, its closed state and the recorded messages. The editor is
 * reached through the global gTarget, which a test sets before a pick and clears before its Target
 * goes away.
 */
#include "common/windows/CopyMap.h"
#include "common/windows/EditorFields.h"
#include "common/storage/ListLine.h"
#include "common/windows/ListWindow.h"
#include "common/storage/Record.h"
#include "common/storage/RecordArchive.h"
#include "common/windows/RecordEditor.h"
#include "common/windows/SearchWindow.h"
#include "common/text/Text.h"
#include "support/ReadFault.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>
#include <utility>

namespace tst_listwindow {

namespace {

using FK = nx::FieldKind;

// A small record type of its own, so the machinery is tested apart from any area.
constexpr nx::RecordLayout<4> kLayout{{{
    {"name", 20, "txtNome", FK::Edit, "Nome:"},
    {"town", 20, "txtCitta", FK::Edit, "Città:"},
    {"province", 2, "txtProv", FK::Combo, "Prov."},
    {"mark", 2, "chkSegno", FK::Flag, "Segnato"},
}}};
const nx::LayoutView kView = kLayout.view();
// Records enough to pass the size from which a list's test sees the two
// halves of its archive at once.
const int kSideBySideRecords = (8 << 20) / kView.size + 1000;

// Writes through Record, so accented text is stored by the same code the windows' records use, and
// a field left out is stored empty. Tests that need particular stored bytes, such as outer blanks,
// use rawRecord instead.
QByteArray record(const QString &name, const QString &town = {}, const QString &province = {},
                  const QString &mark = {})
{
    nx::Record r(kView);
    r.setText("name", name);
    r.setText("town", town);
    r.setText("province", province);
    r.setText("mark", mark);
    return r.bytes();
}

// A record whose field bytes are written as given, blanks and all, as a
// file written elsewhere may hold them.
QByteArray rawRecord(const QByteArray &name, const QByteArray &town = {})
{
    // Zero filled, so the length bytes of the fields not written here, province and mark, are 0
    // and those fields read as empty.
    QByteArray bytes(kView.size, '\0');
    // A field is one length byte followed by its text: the name's length is at 0 and its text
    // starts at 1. The replaced stretch is as long as the new text, so the record keeps its size.
    // A name over 20 bytes would run into the town's length byte.
    bytes[0] = char(name.size());
    bytes.replace(1, name.size(), name);
    // The name takes its length byte and 20 bytes of text, 0 to 20, so the town's length is at 21
    // and its text starts at 22.
    bytes[21] = char(town.size());
    bytes.replace(22, town.size(), town);
    return bytes;
}

// The editor a picker writes into.
struct Target
{
    // Holds one component for each field of the layout, under the component names given there, and
    // the label lblPosizione that receives the record number.
    nx::Window window;
    Target() { nx::createFieldComponents(&window, kView); }
    // Tries the widget kinds in turn, since the layout mixes edits and combos and the record
    // number is a label. A missing component gives the same empty text as a blank one, so a test
    // for "nothing copied" must use names known to exist.
    QString text(const char *name) const
    {
        // findComponent takes a window it may change; nothing is changed here, so the cast only
        // lets this method stay const.
        QWidget *w = nx::findComponent(const_cast<nx::Window *>(&window), QString::fromLatin1(name));
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->currentText();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        return {};
    }
    // Dereferences the result at once: it relies on the constructor having made chkSegno from the
    // layout's flag field.
    bool checked() const { return window.findChild<QCheckBox *>("chkSegno")->isChecked(); }
};

// Read by the copy maps when a pick asks for its window, not when the maps are built. Clearing it
// after the list is shown therefore acts as an editor that has gone, and a pointer left set after
// the test would dangle, since each Target is a local.
Target *gTarget = nullptr;

// The archive path is worked out from t when the window asks for it. The lambda holds t by
// reference, so t must outlive the setup and any window built from it; tests declare t first for
// that reason.
nx::ListSetup setup(const nxt::TestServices &t, bool tagged = true)
{
    nx::ListSetup s;
    s.layout = kView;
    s.archivePath = [&t] { return t.path("Prove.pro"); };
    // Name cut or filled to 10 columns, then the separator, then the town uncut: Rossi of Roma
    // gives "Rossi", five blanks, " | " and "Roma". Province and mark are not in the line, so
    // records that differ just in those give the same line.
    s.line = {nx::pad("name", 10), nx::literal(u" | "), nx::whole("town")};
    s.countPrefix = QStringLiteral("Il presente elenco contiene ");
    s.printTitle = QStringLiteral("Riepilogo prove");
    s.tagged = tagged;
    // The order counts: a window without a tag uses the first map. "prove" copies the whole layout
    // and the record number; "altro" puts the name into the town's edit and touches nothing else,
    // so a test can tell from the target which map ran.
    s.maps = {nx::editorCopyMap(QStringLiteral("prove"), [] { return gTarget ? &gTarget->window : nullptr; }, kView),
              {QStringLiteral("altro"),
               [] { return gTarget ? &gTarget->window : nullptr; },
               {nx::CopyValue::field("txtCitta", FK::Edit, "name")}}};
    return s;
}

// A list that fills itself when shown, with every record.
struct AllList
{
    nx::ListWindow window;
    // The setup is made by a lambda called on the spot, because it has to be complete before the
    // window's constructor receives it. The captures by reference last long enough for that call.
    AllList(const nxt::TestServices &t, bool sorted = true, bool tagged = true, QWidget *owner = nullptr)
        : window(owner, QStringLiteral(" Prove"), [&] {
            nx::ListSetup s = setup(t, tagged);
            s.sorted = sorted;
            s.countPrefix.clear();
            // Accepts a record without looking at it, so the count of lines equals the count of
            // records in the archive.
            s.listedOnShow = [](const char *) { return true; };
            return s;
        }())
    {
    }
};

// Writes the records in the order given, with no sorting. That order is what an unsorted list
// shows, and a record's place in it, counted from 1, is the number a pick copies.
void writeNames(const nxt::TestServices &t, const QStringList &names)
{
    QByteArray file;
    for (const QString &n : names)
        file += record(n);
    t.writeFile("Prove.pro", file);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot named with _data supplies the rows for the
// slot of the same name. A test body runs once per row, which is why each body makes its own
// services and windows instead of sharing them.
class TestListWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lineParts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line");
        // name padded to 6, "|", town and province joined and padded to 8, "|", town whole.
        QTest::newRow("padded") << record("Rossi", "Roma", "RM") << "Rossi |Roma RM |Roma";
        // Padding also cuts: Bartolomei keeps 6 characters, and "Castelfranco TV" is joined first
        // and then cut to 8, which loses the province. The last part is whole, so the same town
        // appears there in full.
        QTest::newRow("cut") << record("Bartolomei", "Castelfranco", "TV") << "Bartol|Castelfr|Castelfranco";
        QTest::newRow("empty fields") << record("") << "      |        |";
        // A joined part is padded as it stands: the blank between its fields
        // stays where a field is empty.
        QTest::newRow("joined part keeps its blank, town empty") << record("Neri", "", "MI") << "Neri  | MI     |";
        QTest::newRow("joined part keeps its blank, province empty") << record("Neri", "Bra", "") << "Neri  |Bra     |Bra";
        // Widths count characters, so an accented letter takes one column: "Città " with its
        // joining blank has 6 and gets 2 more to reach 8.
        QTest::newRow("accents") << record("Nicolò", "Città", "") << "Nicolò|Città   |Città";
        // Fields are trimmed one by one as they are read, tabs included, before joining and
        // padding. Without that, " Verdi" would start one or two columns late and the lines would
        // not align.
        QTest::newRow("stored blanks trimmed") << rawRecord("  Verdi ", "\tAsti  ") << "Verdi |Asti    |Asti";
        // Byte 0x80 must read as the euro sign, as in the Windows Western code page; read as
        // Latin-1 it would be a control character.
        QTest::newRow("euro sign") << rawRecord("\x80 10") << "€ 10  |        |";
    }
    void lineParts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, line);
        const nx::ListLine l(kView, {nx::pad("name", 6), nx::literal(u"|"),
                                     nx::pad({nx::Piece::field("town"), u" ", nx::Piece::field("province")}, 8),
                                     nx::literal(u"|"), nx::whole("town")});
        QCOMPARE(l.build(bytes.constData()), line);
    }

    // A part padded trimmed drops the blanks an empty field leaves.
    void trimmedJoinedPart_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line");
        // The joined text is " MI"; trimming takes its leading blank before the filling to 8, so
        // MI is followed by 6 blanks. With pad in place of padTrimmed the blank would stay and 5
        // would follow.
        QTest::newRow("town empty") << record("Neri", "", "MI") << "MI      |";
        QTest::newRow("province empty") << record("Neri", "Bra", "") << "Bra     |";
        QTest::newRow("both") << record("Neri", "Roma", "RM") << "Roma RM |";
    }
    void trimmedJoinedPart()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, line);
        const nx::ListLine l(kView, {nx::padTrimmed({nx::Piece::field("town"), u" ", nx::Piece::field("province")}, 8),
                                     nx::literal(u"|")});
        QCOMPARE(l.build(bytes.constData()), line);
    }

    // A field name that is not in the layout throws when the line format is built, before any
    // record is read, so a misspelt name shows up as soon as a window's format is made.
    void unknownFieldIsRefused()
    {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, nx::ListLine(kView, {nx::pad("surname", 5)}));
    }

    // The order compares character codes after turning a to z into capitals, and leaves accented
    // letters as they are. It is not the order of a language: digits compare as characters, so
    // "10" comes before "2".
    void order_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("less");
        QTest::newRow("digits by code") << "10 Auto" << "2 Ruote" << true;
        QTest::newRow("letters folded") << "bianchi" << "Caio" << true;
        QTest::newRow("folded equal then longer") << "ROSSI" << "rossi luigi" << true;
        // This row and the next swap the same two texts and expect false both ways: neither comes
        // first, so the sort must treat them as equal.
        QTest::newRow("same line folded") << "Rossi" << "rossi" << false;
        QTest::newRow("same line folded back") << "rossi" << "Rossi" << false;
        // The folding goes to capitals, and these two rows show it. A is 65, [ is 91 and _ is 95,
        // so a comes before both. Folding to small letters would make a 97 and reverse both
        // results.
        QTest::newRow("a as A before [") << "a" << "[" << true;
        QTest::newRow("_ after a") << "_" << "a" << false;
        QTest::newRow("accented after z") << "zeta" << "àrea" << true;
        // À is 192 and à is 224, and neither is folded, so the capital comes first.
        QTest::newRow("accented capital by code") << "Àrea" << "àrea" << true;
        // A blank is 32, below any letter, so "Rossi Mario" goes before "RossiMario" although the
        // rest of the letters agree.
        QTest::newRow("blank first") << "Rossi Mario" << "RossiMario" << true;
    }
    void order()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, less);
        QCOMPARE(nx::lineLess(a, b), less);
    }

    void sortFollowsTheOrder_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QStringList{};
        QTest::newRow("folded and by code")
            << QStringList{"zeta", "2", "Beta", "alfa", "10", "bETA", "_x", "[x", "àrea", "Àrea", "€ 5", ""};
        // Sixty equal characters put the deciding one far beyond the start of the line, so a sort
        // that compares a short key made from the beginning must still go on to the rest of the
        // text.
        const QString common(60, u'R');
        QTest::newRow("differ past the first characters")
            << QStringList{common + "b", common + "A", common, common + "a", common + "B " , common + "\u00e0"};
        // A short line and one ending in a nul look alike if a key is filled up with zeros. "X" is
        // a beginning of "X\0" and must come first. The lengths are given explicitly because a nul
        // would otherwise end the literal.
        QTest::newRow("nul characters and short lines")
            << QStringList{QStringLiteral("X"), QString::fromLatin1("X\0", 2), QString::fromLatin1("X\0a", 3), QStringLiteral("x"),
                           QString::fromLatin1("\0", 1), QString()};
        QTest::newRow("outside the code page") << QStringList{"Ωmega", "omega", "Alfa", "ωmega"};
        QTest::newRow("outside the code page, past the first characters")
            << QStringList{common + "\u03a9", common + "a", common + "\u03c9x", common + "\u20ac", common, common + "\u03c9"};
        QTest::newRow("outside the code page in a later line")
            << QStringList{"b", "a", "Ωmega", "c", "omega"};
        // Many lines with long shared beginnings, as a big search gives.
        QStringList many;
        // A fixed seed with unsigned arithmetic, which wraps at 32 bits by definition, gives the
        // same lines on each run, so a failure can be repeated.
        quint32 seed = 7;
        const QString alphabet = QStringLiteral("aAzZ _[0 9àÀ€");
        for (int i = 0; i < 2000; ++i) {
            QString l = QStringLiteral("Rossi Mario") + QString(19, u' ') + QStringLiteral("  Tel. ");
            // The higher bits are used because the low bits of this kind of generator repeat after
            // a short cycle. The tail has 0 to 39 characters and starts after 37 shared ones: 11
            // of the name, 19 blanks and 7 of "  Tel. ".
            const int extra = int((seed = seed * 1103515245u + 12345u) >> 16) % 40;
            for (int c = 0; c < extra; ++c)
                l += alphabet.at(int((seed = seed * 1103515245u + 12345u) >> 16) % alphabet.size());
            many << l;
        }
        QTest::newRow("many alike") << many;
        // Lines the order holds equal, differing only in case, many of them
        // past the first characters, and some a line begins.
        QStringList folded;
        const QStringList names{"Rossi Mario", "ROSSI MARIO", "rossi mario", "Rossi mario"};
        for (int i = 0; i < 300; ++i) {
            // The four spellings fold alike, so the blanks (19, 20 or 21) and the presence of the
            // tail decide: 6 groups of equal lines among 300. The spelling changes with i, so a
            // sort that is not stable gives a visibly different sequence within a group.
            QString l = names.at(i % 4) + QString(19 + i % 3, u' ') + QStringLiteral("  Tel. 06 12345");
            l += QString(i % 5 == 0 ? 0 : 20, i % 2 ? u'x' : u'X');
            folded << l;
        }
        QTest::newRow("folded equal, past the first characters") << folded;
        // Long enough to be sorted as two halves and merged; every line
        // differs, so the order alone decides every place.
        QStringList halves;
        const QStringList starts{"Rossi Mario", "ROSSI MARIO", "Bianchi Anna", "bianchi anna", "Èrba Luca", "Zeta"};
        for (int i = 0; i < 30000; ++i) {
            seed = seed * 1103515245u + 12345u;
            // The number after # is different for each line and is not affected by folding, so no
            // two lines compare equal even where name, number and tail agree.
            halves << starts.at(int(seed >> 16) % starts.size()) + QString(20, u' ')
                          + QString::number((seed >> 8) % 500) + QString((seed >> 4) % 40, u'x')
                          + QStringLiteral("#%1").arg(i);
        }
        QTest::newRow("long enough for two halves") << halves;
        // As long, with lines held equal on both sides of the middle, some
        // alike far past their first characters.
        QStringList equalAcross;
        const QStringList cases{"Rossi Mario", "ROSSI MARIO", "rossi mario"};
        for (int i = 0; i < 30000; ++i) {
            seed = seed * 1103515245u + 12345u;
            // The three spellings fold alike, which leaves at most 2 blank widths times 40
            // numbers, 80 different lines among 30000. The number starts at character 16 or at
            // character 71, so ties are settled both near the start and far into the line.
            equalAcross << cases.at(int(seed >> 16) % 3) + QString(int(seed >> 8) % 2 ? 60 : 5, u' ')
                               + QString::number((seed >> 4) % 40);
        }
        QTest::newRow("equal lines on both sides of the middle") << equalAcross;
    }
    // Three checks, each catching what the others explain less well: the result is in order, it
    // holds the same lines as the input, and equal lines keep their input order.
    void sortFollowsTheOrder()
    {
        QFETCH(QStringList, lines);
        nx::Lines kept(lines);
        nx::sortLines(kept);
        const QStringList sorted = kept.toList();
        QVERIFY(std::is_sorted(sorted.begin(), sorted.end(), nx::lineLess));
        // Both copies are sorted by QString's own order, which tells capitals from small letters.
        // A lost or doubled line shows, and so does one replaced by a line that lineLess holds
        // equal to it.
        QStringList a = sorted, b = lines;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        QCOMPARE(a, b);
        // Exactly what a stable sort by lineLess gives: lines held equal keep
        // the order they came in.
        QStringList byTheOrder = lines;
        std::stable_sort(byTheOrder.begin(), byTheOrder.end(), nx::lineLess);
        QCOMPARE(sorted, byTheOrder);
    }

    // A plain QStringList is changed in step with Lines and serves as the expected content after
    // each stage.
    void linesKeepTheirTexts()
    {
        // Enough lines, and one longer than a block, that the texts span
        // several blocks; then a second list joined on and lines removed.
        QStringList mine, theirs;
        nx::Lines lines, other;
        for (int i = 0; i < 3000; ++i) {
            // Lengths run from 3 to about 400 characters, so ends of texts fall at many different
            // places in a block. The euro sign at the end does not fit in Latin-1, so a text kept
            // as single Latin-1 bytes would come back changed.
            const QString l = QString::number(i) + QString(i % 400, QChar(u'a' + i % 26)) + QStringLiteral("è€");
            (i % 3 ? mine : theirs).append(l);
            (i % 3 ? lines : other).append(l);
        }
        const QString huge(600000, u'Z');
        mine.append(huge);
        lines.append(huge);
        mine.append(QString());
        lines.append(QString());
        QCOMPARE(lines.toList(), mine);
        QCOMPARE(lines.longest(), huge.size());
        // The joined list must be left empty, which is checked next: its texts now belong to
        // lines. The append after it shows that the receiving list can still grow.
        lines.append(std::move(other));
        QVERIFY(other.isEmpty());
        mine += theirs;
        lines.append(u"after the join");
        mine.append(QStringLiteral("after the join"));
        // First, middle and last line. The size for the last one is taken inside the loop, because
        // the two removals before it have already shortened the list.
        for (const int row : {0, 1500, -1}) {
            const qsizetype at = row < 0 ? mine.size() - 1 : row; // -1: the last
            lines.removeAt(at);
            mine.removeAt(at);
        }
        QCOMPARE(lines.size(), mine.size());
        QCOMPARE(lines.toList(), mine);
        // Joined onto an empty list, a list comes over whole.
        nx::Lines empty;
        empty.append(std::move(lines));
        QCOMPARE(empty.toList(), mine);
    }

    // A list over an archive large enough that its test sees two halves at
    // once lists what a reading in file order lists; a failure in either
    // half is said and lists nothing.
    void sideBySideListsAsInFileOrder_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<int>("failAt"); // the record whose test fails; -1: none
        QTest::addColumn<QString>("opening"); // the same text at the start of every line
        // Failures are placed relative to the middle record: a third of the way into the first
        // half, and midway through the second, so neither sits at an edge where the halves meet.
        const int half = kSideBySideRecords / 2;
        // Lines alike for longer than the part of them the sort turns into
        // numbers: their ends decide, in the sort and where halves merge.
        const QString alike = QStringLiteral("Elenco delle prove, voce:") + QString(40, u' ');
        // The opening is 65 characters long, so two lines first differ after it, in the name.
        QTest::newRow("sorted") << true << -1 << QString();
        QTest::newRow("sorted, lines alike far into them") << true << -1 << alike;
        QTest::newRow("archive order") << false << -1 << QString();
        QTest::newRow("sorted, failure in the first half") << true << half / 3 << QString();
        QTest::newRow("archive order, failure in the first half") << false << half / 3 << QString();
        QTest::newRow("sorted, failure in the second half") << true << half + half / 2 << alike;
        QTest::newRow("archive order, failure in the second half") << false << half + half / 2 << QString();
    }
    void sideBySideListsAsInFileOrder()
    {
        QFETCH(bool, sorted);
        QFETCH(int, failAt);
        QFETCH(QString, opening);
        nxt::TestServices t;
        // Distinct names of mixed case, so the order alone places every line;
        // made once for all rows.
        static const auto [names, records] = [] {
            // A letter and the record's own number, such as "k1207": unique, and short enough for
            // both the 20 bytes of the field and the 10 columns of the line.
            QStringList n;
            QByteArray file;
            quint32 seed = 11;
            for (int i = 0; i < kSideBySideRecords; ++i) {
                seed = seed * 1103515245u + 12345u;
                // Small or capital is chosen by one bit and the letter by others, so the folded
                // order mixes both cases rather than giving two separate runs.
                const char16_t first = (seed >> 16) % 2 ? u'a' : u'A';
                n << QChar(char16_t(first + (seed >> 8) % 26)) + QString::number(i);
                file += rawRecord(n.back().toLatin1());
            }
            return std::pair{n, file};
        }();
        // A copy that shares its data until it is changed. The replacement below detaches it, so
        // the static records stay intact for the next row.
        QByteArray file = records;
        if (failAt >= 0)
            file.replace(qsizetype(failAt) * kView.size, kView.size, rawRecord("guasto"));
        t.writeFile("Prove.pro", file);
        nx::ListWindow w(nullptr, QStringLiteral(" Prove"), [&] {
            nx::ListSetup s = setup(t);
            s.sorted = sorted;
            // Width 0 leaves the part at its own length, so the opening is neither cut nor filled;
            // an empty opening adds nothing to the line.
            s.line.insert(s.line.begin(), nx::LinePart{{nx::Piece(opening)}, 0});
            // Every third record, and a failure at the broken one.
            s.listedOnShow = [](const char *r) {
                const QByteArrayView name = nx::storedText(r, kView, 0);
                // Must come before the digit test: the final o of "guasto" gives 111 - 48 = 63,
                // which divides by 3, so the broken record would otherwise pass as a listed one.
                if (name == "guasto")
                    throw nx::IoFailure("broken record");
                // Looks at the last digit alone, so numbers ending in 0, 3, 6 or 9 are listed: 10
                // and 13 are, 12 is not. The expected lines below use the same digit.
                return (name.back() - '0') % 3 == 0;
            };
            return s;
        }());
        w.FormShow();
        // A failure lists nothing.
        QStringList expected;
        // With a failure the loop does not run and the expected list stays empty, however many
        // records were accepted before the broken one.
        for (int i = 0; failAt < 0 && i < kSideBySideRecords; ++i)
            if (names[i].back().digitValue() % 3 == 0)
                expected << opening + names[i].leftJustified(10, u' ', true) + QStringLiteral(" | ");
        if (sorted)
            std::sort(expected.begin(), expected.end(), nx::lineLess);
        const QStringList shown = w.lines();
        // The sizes go first so that a wrong count is reported as two numbers; with this many
        // lines, the first differing line says less.
        QCOMPARE(shown.size(), expected.size());
        QCOMPARE(shown, expected);
        // Said, and the window closed: no line is taken for the whole list.
        QCOMPARE(t.messages.texts(), failAt < 0 ? QStringList() : QStringList{nx::kArchiveFailure});
        QCOMPARE(w.wasClosed(), failAt >= 0);
    }

    void filterRule_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("filters"); // name, town
        QTest::addColumn<int>("inUse");
        QTest::addColumn<bool>("listed");
        const QByteArray rossi = record("Mario Rossi", "Roma");
        QTest::newRow("no filter") << rossi << QStringList{"", ""} << 0 << true;
        // A filter of blanks counts as empty. The number in use is checked apart from the result,
        // since a caller may need to know that nothing was really asked for.
        QTest::newRow("blanks only are not in use") << rossi << QStringList{"   ", ""} << 0 << true;
        QTest::newRow("blanks only beside a hit") << rossi << QStringList{"  ", "rom"} << 1 << true;
        QTest::newRow("blanks only beside a miss") << rossi << QStringList{"  ", "milano"} << 1 << false;
        QTest::newRow("substring") << rossi << QStringList{"rio ro", ""} << 1 << true;
        QTest::newRow("capitals folded") << rossi << QStringList{"MARIO", ""} << 1 << true;
        // The filter is not trimmed: "rossi " needs a blank after the name and "Mario Rossi" ends
        // there. In the next row "mario " is found, because a blank follows it in the field.
        QTest::newRow("trailing blank needs a blank") << rossi << QStringList{"rossi ", ""} << 1 << false;
        QTest::newRow("trailing blank found") << rossi << QStringList{"mario ", ""} << 1 << true;
        QTest::newRow("both must hit") << rossi << QStringList{"rossi", "roma"} << 2 << true;
        QTest::newRow("one of two misses") << rossi << QStringList{"rossi", "rovigo"} << 2 << false;
        QTest::newRow("each filter its field") << rossi << QStringList{"roma", ""} << 1 << false;
        // Folding covers a to z and not the accented letters, the same rule as in the sort.
        // "ÀLVARO" still finds "Àlvaro", since just the plain letters differ in case.
        QTest::newRow("accented capital vs small") << record("àlvaro") << QStringList{"Àlvaro", ""} << 1 << false;
        QTest::newRow("accented small vs capital") << record("Àlvaro") << QStringList{"àlvaro", ""} << 1 << false;
        QTest::newRow("accented same case") << record("Àlvaro") << QStringList{"ÀLVARO", ""} << 1 << true;
        // A character the code page cannot hold must match nothing. Turned into a question mark
        // during conversion, as is common, it would wrongly find the one stored here.
        QTest::newRow("outside the code page") << record("Omega ?") << QStringList{"Ω", ""} << 1 << false;
        // The filter sees the field with its stored blanks, unlike a line, where fields are
        // trimmed. So " ROSSI" finds this record, although its line would show the name without
        // the blank.
        QTest::newRow("untrimmed field") << rawRecord(" Rossi") << QStringList{" ROSSI", ""} << 1 << true;
        QTest::newRow("leading blank not in field") << record("Rossi") << QStringList{" rossi", ""} << 1 << false;
    }
    void filterRule()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, filters);
        QFETCH(int, inUse);
        QFETCH(bool, listed);
        // Field names and filter texts are paired by position, so the two lists must keep the same
        // order.
        const nx::FilterMatch match(kView, {"name", "town"}, filters);
        QCOMPARE(match.inUse(), inUse);
        QCOMPARE(match(bytes.constData()), listed);
    }

    void listedOnShowSortedOrNot_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("sorted") << true << QStringList{"10", "2", "alfa", "Beta", "bETA", "zeta"};
        QTest::newRow("archive order") << false << QStringList{"zeta", "2", "Beta", "alfa", "10", "bETA"};
    }
    void listedOnShowSortedOrNot()
    {
        QFETCH(bool, sorted);
        QFETCH(QStringList, names);
        nxt::TestServices t;
        writeNames(t, {"zeta", "2", "Beta", "alfa", "10", "bETA"});
        AllList l(t, sorted);
        l.window.FormShow();
        QStringList shown;
        // The first 10 characters are the name column; trimming takes off the filling and leaves
        // the name as written.
        for (const QString &line : l.window.lines())
            shown << nx::trim(line.left(10));
        // Places 3 and 4 hold Beta and bETA, which compare equal. Sorting those two by code puts
        // Beta first, so the comparison with the expected names does not depend on how ties fall.
        if (sorted) // equal lines may come in either order
            std::sort(shown.begin() + 3, shown.begin() + 5);
        QCOMPARE(shown, names);
    }

    // An archive that cannot be opened leaves the list empty, and says so:
    // an empty list is not what the archive holds.
    void pendingListOverAnUnopenedArchive()
    {
        nxt::TestServices t;
        // A directory with the archive's name exists but cannot be opened as a file, which gives a
        // failure to open that differs from a missing archive.
        QDir().mkpath(t.path("Prove.pro"));
        AllList l(t);
        l.window.FormShow();
        QCOMPARE(l.window.lstRecords->count(), 0);
        QCOMPARE(t.messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t.messages.shown.at(0).kind, nx::MessageKind::Plain);
        // The directory is still there: a failed opening must not remove or replace what stands at
        // the archive's path.
        QVERIFY(QFileInfo(t.path("Prove.pro")).isDir());
    }

    void aRefusalStandsOverTheWindowInView_data()
    {
        QTest::addColumn<int>("shownAbove"); // owners between the list and the shown window
        QTest::newRow("its owner shown") << 0;
        QTest::newRow("its owner not shown yet, the owner's owner shown") << 1;
        QTest::newRow("no owner: over the active window") << -1;
    }
    // A list that refuses before it opens has no place on the screen yet:
    // its box stands over the window the operator is in.
    void aRefusalStandsOverTheWindowInView()
    {
        QFETCH(int, shownAbove);
        nxt::TestServices t;
        QVERIFY(QDir().mkpath(t.path("Prove.pro")));
        nx::Window inView;
        inView.show();
        QApplication::setActiveWindow(&inView);
        // Activation arrives from the window system with a delay. The row without an owner depends
        // on the active window, so going on too early would find none.
        QVERIFY(QTest::qWaitForWindowActive(&inView));
        // Owned by the shown window but not shown itself, so the search for a place for the box
        // has to pass over it and go up one owner.
        nx::Window between(&inView);
        QWidget *owner = shownAbove < 0 ? nullptr : shownAbove == 0 ? &inView : &between;
        AllList l(t, true, true, owner);
        // The window gives up before it opens: the call returns as rejected, and no modal window
        // is recorded. The message's parent is then compared with the window in view, whichever
        // owner the list had.
        QCOMPARE(l.window.showModal(), int(QDialog::Rejected));
        QVERIFY(t.modal.shown.isEmpty());
        QCOMPARE(t.messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t.messages.shown.at(0).parent.data(), static_cast<QWidget *>(&inView));
    }

    void aReadThatBreaksOffIsSaid_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("at"); // the byte the fault starts at
        // Whole records that fit in 2 MiB. Three such blocks and five records stay under the 8 MiB
        // from which kSideBySideRecords is derived, so these rows take the reading in file order.
        const int perBlock = (2 << 20) / kView.size;
        const int inOrder = 3 * perBlock + 5;
        const qint64 half = kSideBySideRecords / 2;
        const int error = int(nxt::ReadFault::Kind::Error), cut = int(nxt::ReadFault::Kind::Cut);
        // The error starts 7 records into the second block, so the first block has been read and
        // its lines must be dropped. The cut in the next row falls 5 bytes into a record, so it is
        // not a file that ends at a whole record.
        QTest::newRow("in file order, read error") << inOrder << error << qint64(perBlock + 7) * kView.size;
        QTest::newRow("in file order, file cut") << inOrder << cut << qint64(2 * perBlock) * kView.size + 5;
        QTest::newRow("two halves, read error in the first") << kSideBySideRecords << error << half / 3 * kView.size;
        QTest::newRow("two halves, file cut in the second")
            << kSideBySideRecords << cut << (half + half / 2) * kView.size + 5;
    }
    // The archive's reading breaks off while a pending list fills: the lines
    // read before it are dropped, the failure said and the window closed.
    void aReadThatBreaksOffIsSaid()
    {
        QFETCH(int, records);
        QFETCH(int, kind);
        QFETCH(qint64, at);
        nxt::TestServices t;
        t.writeFile("Prove.pro", rawRecord("Rossi").repeated(records));
        AllList l(t);
        {
            // Lives just for this block, so the fault is in force while the list fills and gone
            // when the results are checked.
            const nxt::ReadFault fault(nxt::ReadFault::Kind(kind), at);
            l.window.FormShow();
            // Shows that the reading did meet the fault, so the empty list and the message below
            // come from it and not from some earlier refusal.
            QVERIFY(nxt::ReadFault::faults > 0);
        }
        QCOMPARE(l.window.lstRecords->count(), 0);
        QVERIFY(l.window.wasClosed());
        QCOMPARE(t.messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t.messages.shown.at(0).kind, nx::MessageKind::Plain);
    }

    void fieldEqualsIsExact_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("listed");
        const QString yes = QStringLiteral("Sì");
        QTest::newRow("Sì") << record("a", "", "", "Sì") << yes << true;
        QTest::newRow("sì") << record("a", "", "", "sì") << yes << false;
        QTest::newRow("SI") << record("a", "", "", "SI") << yes << false;
        QTest::newRow("No") << record("a", "", "", "No") << yes << false;
        QTest::newRow("empty") << record("a") << yes << false;
        // A null text equals an empty field: an empty value is compared like another, not taken as
        // "no condition".
        QTest::newRow("empty value, empty field") << record("a") << QString() << true;
        // The mark's length byte and bytes as a file written elsewhere may hold them.
        const auto mark = [](const QByteArray &stored) {
            // The stored bytes include the length byte, so they go in at the field's offset, not
            // one past it, and replace just as many bytes as they have.
            return rawRecord("", "").replace(kLayout.offsetOf("mark"), stored.size(), stored);
        };
        // Length 2, a blank and S: the field is trimmed before comparing. The next row shows that
        // the wanted value is not, so " Sì" fails against a stored "Sì".
        QTest::newRow("stored blank trimmed") << mark("\x02 S") << QStringLiteral("S") << true;
        QTest::newRow("blank value never trimmed") << record("a", "", "", "Sì") << QStringLiteral(" Sì") << false;
        // The grave as a mark of its own is another text than the stored ì.
        QTest::newRow("decomposed value") << record("a", "", "", "Sì") << QStringLiteral("Si\u0300") << false;
        // As with the filters, a value outside the code page must not become a question mark and
        // so equal the one stored.
        QTest::newRow("outside the code page") << record("a", "", "", "?") << QStringLiteral("\u03A9") << false;
        QTest::newRow("undefined byte reads as its own character")
            << mark("\x01\x81") << QStringLiteral("\u0081") << true;
    }
    void fieldEqualsIsExact()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, value);
        QFETCH(bool, listed);
        // fieldEquals returns a test that takes a record's bytes, the same form listedOnShow uses,
        // so it is called here directly on one record.
        QCOMPARE(nx::fieldEquals(kView, "mark", value)(bytes.constData()), listed);
    }

    void listLook()
    {
        nxt::TestServices t;
        writeNames(t, {QString(200, u'x')});
        AllList l(t);
        // Shown for real, since sizes and the font in use are checked; showing also fills the
        // list, which the lines read below depend on.
        l.window.show();
        nx::LineList *list = l.window.lstRecords;
        QCOMPARE(list->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(list->font().pointSize(), 11);
        // The font asked for may be replaced by another if it is not installed. QFontInfo tells
        // about the font really used, and the padded columns line up just in a fixed pitch one.
        QVERIFY(QFontInfo(list->font()).fixedPitch());
        QCOMPARE(list->palette().color(QPalette::Text), QColor(Qt::black));
        // With uniform sizes the view takes one item's size for all of them, so that width has to
        // serve the longest line as well.
        QVERIFY(list->uniformItemSizes());
        // Items are at least 1400 wide, and wide enough for the longest line.
        const QSize hint = list->itemDelegate()->sizeHint(QStyleOptionViewItem(), list->model()->index(0, 0));
        QVERIFY(hint.width() >= 1400);
        QVERIFY(hint.width() >= QFontMetrics(list->font()).horizontalAdvance(l.window.lines().first()));
        // Centring on the screen keeps the window at its own size at least.
        QVERIFY(l.window.width() >= 862);
        QVERIFY(l.window.height() >= 560);
    }

    // A row lists the keys typed one after another and the line that must be current after each
    // press. Repeating a word goes on after the selection; another word starts from the top.
    void find_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<int>>("rows");
        // Lines, sorted: 0 alfa, 1 beta rossi, 2 delta, 3 gamma, 4 kap rossi, 5 zeta
        QTest::newRow("second, fifth, second")
            << QStringList{"rossi", "rossi", "rossi"} << QList<int>{1, 4, 1};
        QTest::newRow("capitals in the key") << QStringList{"ROSSI", "Rossi"} << QList<int>{1, 4};
        QTest::newRow("new word restarts") << QStringList{"rossi", "rossi", "a"} << QList<int>{1, 4, 0};
        QTest::newRow("back to the first word restarts")
            << QStringList{"rossi", "rossi", "a", "rossi"} << QList<int>{1, 4, 0, 1};
        QTest::newRow("same word wraps") << QStringList{"ta", "ta", "ta", "ta"} << QList<int>{1, 2, 5, 1};
        QTest::newRow("one match, same again stays") << QStringList{"gamma", "gamma"} << QList<int>{3, 3};
        QTest::newRow("not found keeps the selection") << QStringList{"rossi", "nessuno"} << QList<int>{1, 1};
        // Trimmed, both keys would be the same word and the second press would go on to 4. Kept as
        // typed they are two words, so both start at the top. "beta rossi" fills its 10 columns,
        // and the blank after it comes from the separator.
        QTest::newRow("key untrimmed") << QStringList{" rossi", "rossi "} << QList<int>{1, 1};
        QTest::newRow("empty key finds nothing") << QStringList{"", "rossi", ""} << QList<int>{0, 1, 1};
    }
    void find()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, rows);
        nxt::TestServices t;
        writeNames(t, {"zeta", "kap rossi", "gamma", "delta", "beta rossi", "alfa"});
        AllList l(t);
        l.window.FormShow();
        QCOMPARE(l.window.lstRecords->count(), 6);
        for (int i = 0; i < keys.size(); ++i) {
            l.window.txtTrova->setText(keys[i]);
            l.window.btnTrovaClick();
            QCOMPARE(l.window.lstRecords->currentRow(), rows[i]);
        }
        // A word that is not found says nothing, so the row with "nessuno" must leave no message
        // either.
        QVERIFY(t.messages.shown.isEmpty());
    }

    void findStartsAfterTheSelection()
    {
        nxt::TestServices t;
        writeNames(t, {"zeta", "kap rossi", "gamma", "delta", "beta rossi", "alfa"});
        AllList l(t);
        l.window.FormShow();
        l.window.txtTrova->setText("rossi");
        l.window.btnTrovaClick();
        QCOMPARE(l.window.lstRecords->currentRow(), 1);
        // The operator clicks the last line; the same word goes round to the second.
        l.window.lstRecords->setCurrentRow(5);
        // From the last line there is nothing after the selection, so the search goes round and
        // stops at the first line with the word.
        l.window.btnTrovaClick();
        QCOMPARE(l.window.lstRecords->currentRow(), 1);
        // Showing the window again forgets the word: it starts from the top.
        l.window.lstRecords->setCurrentRow(3);
        l.window.FormShow();
        l.window.txtTrova->setText("rossi");
        l.window.lstRecords->setCurrentRow(3);
        l.window.btnTrovaClick();
        QCOMPARE(l.window.lstRecords->currentRow(), 1);
    }

    void findOnAnEmptyList()
    {
        nxt::TestServices t;
        AllList l(t);
        l.window.FormShow();
        l.window.txtTrova->setText("rossi");
        l.window.btnTrovaClick();
        // One message in total, from the press: filling the list with no records said nothing of
        // its own.
        QCOMPARE(t.messages.texts(), QStringList{nx::kEmptyList});
        QCOMPARE(t.messages.shown.first().kind, nx::MessageKind::Plain);
    }

    void returnInFindMovesToTrova()
    {
        nxt::TestServices t;
        writeNames(t, {"alfa", "beta rossi"});
        AllList l(t);
        l.window.show();
        // Qt gives the focus to a widget of the active window, so without this focusWidget would
        // not report where Return moved it.
        QApplication::setActiveWindow(&l.window);
        l.window.txtTrova->setFocus();
        l.window.txtTrova->setText("rossi");
        QTest::keyClick(l.window.txtTrova, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), l.window.btnTrova);
        // Return moves the focus but does not search: "beta rossi" is in the list and still no
        // line is selected.
        QCOMPARE(l.window.lstRecords->currentRow(), -1);
        l.window.hide();
    }

    void pick_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("town");
        QTest::addColumn<QString>("position");
        QTest::addColumn<bool>("checked");
        // The file: 1 Rossi/Roma marked, 2 Bianchi/Asti, 3 Rossi/Roma unmarked
        // with another province; lines 1 and 3 are the same.
        QTest::newRow("own editor, later record wins") << "prove" << "Rossi" << "Roma" << "3" << false;
        QTest::newRow("tag trimmed") << "  prove \t" << "Rossi" << "Roma" << "3" << false;
        // The second map copies the name into the town's edit, so the town reads Rossi while name,
        // position and mark keep what they had.
        QTest::newRow("other map") << "altro" << "prima" << "Rossi" << "p" << true;
        // The tag is trimmed but its case counts. A tag that names no map copies nothing, and the
        // picker closes all the same.
        QTest::newRow("tag with a capital") << "Prove" << "prima" << "prima" << "p" << true;
        QTest::newRow("no tag") << "" << "prima" << "prima" << "p" << true;
    }
    void pick()
    {
        QFETCH(QString, tag);
        QFETCH(QString, name);
        QFETCH(QString, town);
        QFETCH(QString, position);
        QFETCH(bool, checked);
        nxt::TestServices t;
        // Records 1 and 3 give the same line and differ in province and mark. The line alone
        // cannot tell them apart, so the result shows which one the second reading settled on: the
        // last, number 3, with MI and no mark.
        t.writeFile("Prove.pro", record("Rossi", "Roma", "RM", "Sì") + record("Bianchi", "Asti", "AT", "Sì")
                                     + record("Rossi", "Roma", "MI", "No"));
        Target target;
        gTarget = &target;
        // Filled beforehand so that a field left alone can be told from one written with an empty
        // text. The check box starts ticked for the same reason: the chosen record must untick it.
        for (const char *n : {"txtNome", "txtCitta", "txtProv"})
            nx::setComponentValue(nx::findComponent(&target.window, n), "prima");
        nx::setComponentValue(nx::findComponent(&target.window, "lblPosizione"), "p");
        target.window.findChild<QCheckBox *>("chkSegno")->setChecked(true);

        AllList l(t);
        l.window.lblMemory->setText(tag);
        l.window.FormShow();
        QCOMPARE(l.window.lstRecords->count(), 3);
        l.window.lstRecords->setCurrentRow(1); // Bianchi sorts first, then the two Rossi lines
        l.window.lstRecordsDblClick();
        // Cleared right after the pick, before the checks, because a failed check leaves the
        // function at once and would leave the pointer behind.
        gTarget = nullptr;

        QCOMPARE(target.text("txtNome"), name);
        QCOMPARE(target.text("txtCitta"), town);
        QCOMPARE(target.text("lblPosizione"), position);
        QCOMPARE(target.checked(), checked);
        if (position == "3")
            QCOMPARE(target.text("txtProv"), QStringLiteral("MI"));
        QVERIFY(l.window.wasClosed());
        QVERIFY(t.messages.shown.isEmpty());
    }

    void pickWithoutTagUsesItsFirstMap()
    {
        nxt::TestServices t;
        t.writeFile("Prove.pro", record("Rossi", "Roma", "RM", "Sì"));
        Target target;
        gTarget = &target;
        AllList l(t, true, false);
        // An untagged window has no tag label at all, so the pointer is null and code that reads
        // the tag must look first.
        QVERIFY(!l.window.lblMemory);
        l.window.FormShow();
        l.window.lstRecords->setCurrentRow(0);
        l.window.lstRecordsDblClick();
        gTarget = nullptr;
        QCOMPARE(target.text("txtNome"), QStringLiteral("Rossi"));
        // Record numbers start at 1, so the first record of the file is not 0.
        QCOMPARE(target.text("lblPosizione"), QStringLiteral("1"));
        QVERIFY(target.checked());
    }

    // A pick that cannot be made closes the picker with nothing copied; an
    // archive that cannot be read says so.
    void pickFailuresClose_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("said");
        QTest::newRow("no selection") << "selection" << false;
        QTest::newRow("no target window") << "window" << false;
        QTest::newRow("archive unreadable") << "archive" << true;
    }
    void pickFailuresClose()
    {
        QFETCH(QString, failure);
        QFETCH(bool, said);
        nxt::TestServices t;
        writeNames(t, {"Rossi"});
        Target target;
        gTarget = &target;
        AllList l(t);
        l.window.lblMemory->setText("prove");
        l.window.FormShow();
        if (failure != "selection")
            l.window.lstRecords->setCurrentRow(0);
        // The list is already filled; the window goes missing between showing and picking, which
        // the map notices because it asks again at the pick.
        if (failure == "window")
            gTarget = nullptr;
        // Changed after the list was filled, so the failure belongs to the reading done by the
        // pick. The file has to go first, as a directory cannot be made under a name in use.
        if (failure == "archive") {
            QFile::remove(t.path("Prove.pro"));
            QDir().mkpath(t.path("Prove.pro"));
        }
        l.window.lstRecordsDblClick();
        gTarget = nullptr;
        QVERIFY(l.window.wasClosed());
        // The target's components start out empty, so empty text here means that nothing was
        // written.
        QCOMPARE(target.text("txtNome"), QString());
        QCOMPARE(target.text("lblPosizione"), QString());
        QCOMPARE(t.messages.texts(), said ? QStringList{nx::kArchiveFailure} : QStringList());
    }

    void pickOverAReadThatBreaksOff_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("at"); // the byte the fault starts at
        const int perBlock = (2 << 20) / kView.size;
        QTest::newRow("read error in the second block")
            << int(nxt::ReadFault::Kind::Error) << qint64(perBlock + 7) * kView.size;
        QTest::newRow("file cut in the third block")
            << int(nxt::ReadFault::Kind::Cut) << qint64(2 * perBlock) * kView.size + 5;
    }
    // Every record gives the chosen line, and the rescan breaks off after
    // many of them: nothing is copied, and the picker says why it closes.
    void pickOverAReadThatBreaksOff()
    {
        QFETCH(int, kind);
        QFETCH(qint64, at);
        // The same size as in the test of breaking off while filling: under the side by side size,
        // with the faults falling in the second and third block.
        const int records = 3 * ((2 << 20) / kView.size) + 5;
        nxt::TestServices t;
        t.writeFile("Prove.pro", record("Rossi", "Roma", "RM", "Sì").repeated(records));
        Target target;
        gTarget = &target;
        AllList l(t);
        l.window.lblMemory->setText("prove");
        l.window.FormShow();
        // Filling is complete before the fault is set up, so the fault can meet just the reading
        // made by the double click.
        QCOMPARE(l.window.lstRecords->count(), records);
        l.window.lstRecords->setCurrentRow(0);
        {
            const nxt::ReadFault fault(nxt::ReadFault::Kind(kind), at);
            l.window.lstRecordsDblClick();
            QVERIFY(nxt::ReadFault::faults > 0);
        }
        gTarget = nullptr;
        QVERIFY(l.window.wasClosed());
        QCOMPARE(target.text("txtNome"), QString());
        QCOMPARE(target.text("lblPosizione"), QString());
        // Each record is marked, so a copy of one found before the break would have ticked the
        // box. Later records may still match the line, so an early match is not enough to copy.
        QVERIFY(!target.checked());
        QCOMPARE(t.messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t.messages.shown.at(0).kind, nx::MessageKind::Plain);
    }

    // A map that cannot reach one of its targets writes none of them: the
    // caller keeps what it had and the picker just closes.
    void pickWithABrokenMapWritesNothing_data()
    {
        QTest::addColumn<QString>("broken");
        QTest::newRow("missing in the middle") << "txtNonCe";
        QTest::newRow("missing last") << "lblNonCe";
        QTest::newRow("of another kind") << "txtProv";
    }
    void pickWithABrokenMapWritesNothing()
    {
        QFETCH(QString, broken);
        nxt::TestServices t;
        writeNames(t, {"Rossi"});
        Target target;
        gTarget = &target;
        nx::ListSetup s = setup(t);
        std::vector<nx::CopyValue> values = {nx::CopyValue::field("txtNome", FK::Edit, "name"),
                                             nx::CopyValue::field("txtCitta", FK::Edit, "name"),
                                             nx::CopyValue::recordNumber()};
        // txtProv is a combo, here taken for an edit.
        const nx::CopyValue wrong{broken, FK::Edit, {nx::Piece::field("town")}, false};
        // Placed second, or last for lblNonCe, so at least one good target comes before the broken
        // one. A map that wrote as it went would already have changed txtNome; the targets must be
        // looked up before the first is written.
        values.insert(broken == u"lblNonCe" ? values.end() : values.begin() + 1, wrong);
        // Replaces both maps from setup. This callback dereferences gTarget without a check, so it
        // must be set for as long as the window may ask.
        s.maps = {{QStringLiteral("prove"), [] { return static_cast<QWidget *>(&gTarget->window); }, values}};
        s.listedOnShow = [](const char *) { return true; };
        nx::ListWindow w(nullptr, QStringLiteral(" Prove"), s);
        w.lblMemory->setText("prove");
        w.FormShow();
        w.lstRecords->setCurrentRow(0);
        w.lstRecordsDblClick();
        gTarget = nullptr;
        QVERIFY(w.wasClosed());
        QCOMPARE(target.text("txtNome"), QString());
        QCOMPARE(target.text("txtCitta"), QString());
        QCOMPARE(target.text("lblPosizione"), QString());
        QVERIFY(t.messages.shown.isEmpty());
    }

    void copyMapWalk()
    {
        // The check every picker's test runs on its real targets.
        Target target;
        // The map's own window callback may return null here, because copyMapProblems is handed
        // the window to check against.
        const nx::CopyMap own = nx::editorCopyMap("prove", [] { return nullptr; }, kView);
        QCOMPARE(nx::copyMapProblems(own, &target.window), QStringList{});
        const std::vector<nx::CopyTarget> rows = nx::copyTargets({own});
        // Four fields of the layout in their order, then the record number, which is why the label
        // comes last and the flag is at index 3.
        QCOMPARE(rows.size(), size_t(5));
        QCOMPARE(rows.back().component, QStringLiteral("lblPosizione"));
        QCOMPARE(rows[3].kind, FK::Flag);

        const nx::CopyMap wrong{"x",
                                {},
                                {nx::CopyValue::field("txtNome", FK::Combo, "name"),
                                 nx::CopyValue::field("txtAssente", FK::Edit, "name"),
                                 nx::CopyValue::field("chkSegno", FK::Flag, "mark")}};
        // Problems come in the order of the map, and a kind that does not fit is told apart from a
        // missing component. chkSegno fits and adds no entry.
        QCOMPARE(nx::copyMapProblems(wrong, &target.window),
                 (QStringList{"txtNome: of another kind", "txtAssente: missing"}));
    }

    void componentsOfOwnedWindowsAreNotTargets()
    {
        Target target;
        // A picker open over the editor has a filter of the same name.
        nx::Window picker(&target.window);
        // Made as a child of the picker, which itself is a child of the editor's window. Qt's own
        // findChild goes down through child windows too and could return this one; a pick would
        // then write into a filter.
        auto *filter = nx::make<QLineEdit>(&picker, "txtNome");
        QWidget *found = nx::findComponent(&target.window, "txtNome");
        QVERIFY(found && found != filter);
        QVERIFY(!nx::findComponent(&target.window, "txtAltro"));
    }

    // Escape closes a search, picker or list window as its Chiudi does,
    // wherever the focus is in it; a window of another kind stays open.
    void escapeCloses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("closes");
        QTest::newRow("list, find edit") << "list" << "txtTrova" << true;
        QTest::newRow("list, its lines") << "list" << "lstRecords" << true;
        QTest::newRow("search, a filter") << "search" << "txtNome" << true;
        QTest::newRow("search, the results") << "results" << "txtTrova" << true;
        QTest::newRow("picker, its year") << "year" << "txtAnno" << true;
        QTest::newRow("another window") << "plain" << "txtNome" << false;
    }
    void escapeCloses()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(bool, closes);
        nxt::TestServices t;
        writeNames(t, {"Rossi", "Bianchi"});
        std::unique_ptr<nx::Window> w;
        // The same setup serves the list and, without the test on show, the search windows, which
        // list when asked to.
        nx::ListSetup list = setup(t);
        list.listedOnShow = [](const char *) { return true; };
        const std::vector<nx::SearchFilter> filters = {{"Nome:", "txtNome", "name"}};
        if (window == u"list")
            w = std::make_unique<nx::ListWindow>(nullptr, QStringLiteral(" Prove"), list);
        else if (window == u"plain") {
            w = std::make_unique<nx::Window>();
            nx::createFieldComponents(w.get(), kView);
        } else
            w = std::make_unique<nx::SearchWindow>(
                nullptr, QStringLiteral(" Trova"), setup(t), filters,
                window == u"year" ? std::optional<nx::SearchYear>(nx::SearchYear{".pro", "Anno", "Uno", "Due"})
                                  : std::nullopt);
        w->show();
        // The search is run first because the find edit belongs to the results, and a widget that
        // is not visible cannot take the focus. The cast holds because this row built a
        // SearchWindow.
        if (window == u"results")
            static_cast<nx::SearchWindow *>(w.get())->btnCercaClick();
        QApplication::setActiveWindow(w.get());
        QWidget *target = w->findChild<QWidget *>(focus);
        // Guards the row itself: with a wrong name or a hidden widget the key would go nowhere,
        // and the row expecting the window to stay open would pass for no reason.
        QVERIFY(target && target->isVisible());
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        QCOMPARE(w->wasClosed(), closes);
        QCOMPARE(w->isVisible(), !closes);
        // For a window that is a ListWindow, closing with Escape must also empty the list, as its
        // button does.
        if (auto *l = qobject_cast<nx::ListWindow *>(w.get()))
            QCOMPARE(l->lstRecords->count(), 0);
        w->hide();
    }

    void closingEmptiesTheList()
    {
        nxt::TestServices t;
        writeNames(t, {"Rossi", "Bianchi"});
        AllList l(t);
        l.window.FormShow();
        QCOMPARE(l.window.lstRecords->count(), 2);
        // Closing drops the lines, so a window kept and shown later fills itself again from the
        // archive and does not show old records.
        l.window.btnChiudiClick();
        QVERIFY(l.window.wasClosed());
        QCOMPARE(l.window.lstRecords->count(), 0);
    }
};

// The test class is declared in a source file and uses Q_OBJECT, so the generated moc file is
// included after it, at the end, where the class is already complete.
NX_TEST_MAIN(TestListWindow)

} // namespace tst_listwindow

#include "tst_listwindow.moc"
