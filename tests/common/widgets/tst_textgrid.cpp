/*
 * Checks how a grid's cells are stored, filled and shown. Single cells are written with setText(),
 * whole grids through a GridBuilder that is filled row by row and then moved in with assign(), and
 * the results are read back with text(), bytes() or data(). The long and large cases put the same
 * calls to rows beyond 65534 bytes and grids of millions of characters, and to room given back by
 * dropped grids. The sorting tests work through the TextGrid view, whose texts() is its model, and
 * compare StringGridSort() with an order worked out here by QCollator.
 */
#include "common/widgets/TextGrid.h"
#include "common/text/Text.h"
#include "support/TestMain.h"

#include <QCollator>
#include <QTest>
#include <algorithm>
#include <numeric>

namespace tst_textgrid {

namespace {
// Reads a row back cell by cell, so that a comparison covers the cells beside the changed one as
// well.
QStringList row(const nx::GridTexts &g, int r)
{
    QStringList cells;
    for (int c = 0; c < g.columns(); ++c)
        cells << g.text(r, c);
    return cells;
}
} // namespace

// Qt Test runs each private slot as a test, but a slot ending in _data only supplies the rows of
// the test it is named after, which then runs once for each row.
class TestTextGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void designRows();
    void setTextKeepsNeighbours_data();
    void setTextKeepsNeighbours();
    void setRowCount();
    void builderRows();
    void largeGrid();
    void longRows_data();
    void longRows();
    void sortMovesWholeRows();
    void sortAsCollated_data();
    void sortAsCollated();
    void gridsAfterDroppedGridsKeepTheirTexts();
    void view();
};

void TestTextGrid::designRows()
{
    // Ten rows are numbered 0 to 9, so row 10 below is the first one outside.
    nx::GridTexts g({"N.", "Nome", "Città"}, 10);
    QCOMPARE(g.rowCount(), 10);
    QCOMPARE(g.columnCount(), 3);
    QCOMPARE(g.text(9, 2), QString());
    QCOMPARE(g.text(10, 0), QString()); // outside: empty, no fault
    QCOMPARE(g.text(0, -1), QString());
    QCOMPARE(g.headerData(2, Qt::Horizontal).toString(), u"Città"_qs);
    QVERIFY(!(g.flags(g.index(0, 1)) & Qt::ItemIsEditable));
}

void TestTextGrid::setTextKeepsNeighbours_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("first, longer") << 0 << "12345";
    QTest::newRow("middle, longer") << 1 << "Bianchi Mario Giuseppe";
    QTest::newRow("middle, shorter") << 1 << "B";
    QTest::newRow("middle, emptied") << 1 << "";
    // In Windows-1252 the accented letter and the euro sign take one byte each, so these eleven
    // characters are eleven bytes; in UTF-8 they would be fourteen. The bytes() check in the test
    // tells the two apart.
    QTest::newRow("last, accents and euro") << 3 << u"Forlì € 150"_qs;
}

void TestTextGrid::setTextKeepsNeighbours()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    nx::GridTexts g({"N.", "Nome", "Comune", "Note"}, 2);
    // The blank at the end of "Roma " is part of the text and has to come back untrimmed.
    const QStringList before{"1", "Rossi", "Roma ", "nessuna"};
    for (int c = 0; c < 4; ++c)
        g.setText(0, c, before[c]);
    // The second row is written before the first one changes, so a new length in the first row
    // that shifted or overwrote what follows it would show here.
    g.setText(1, 2, "Milano");
    g.setText(0, column, text);
    QStringList expected = before;
    expected[column] = text;
    QCOMPARE(row(g, 0), expected);
    QCOMPARE(row(g, 1), (QStringList{"", "", "Milano", ""}));
    QCOMPARE(g.data(g.index(0, column)).toString(), text);
    // Kept as the archives keep it.
    QCOMPARE(g.bytes(0, column).toByteArray(), nx::toWin1252(text));
}

void TestTextGrid::setRowCount()
{
    nx::GridTexts g({"N.", "Nome"}, 10);
    g.setText(1, 1, "Rossi");
    // Shrinking to two rows keeps rows 0 and 1, so the text in row 1 is on the last row kept.
    // Growing again to four must add empty rows after it.
    g.setRowCount(2);
    QCOMPARE(g.rows(), 2);
    QCOMPARE(g.text(1, 1), QStringLiteral("Rossi"));
    g.setRowCount(4);
    QCOMPARE(g.text(1, 1), QStringLiteral("Rossi"));
    QCOMPARE(g.text(3, 1), QString());
    g.setRowCount(0);
    QCOMPARE(g.rowCount(), 0);
}

void TestTextGrid::builderRows()
{
    nx::GridTexts g({"N.", "A", "B"}, 10);
    nx::GridBuilder b = g.builder(4);
    b.addCell("1");
    b.addCell("uno");
    b.addCell("due");
    b.endRow();
    b.endRow(); // a row with nothing: empty
    b.addCell("3");
    // append() takes characters and their count without closing the cell, so it is endRow() that
    // closes "x" here and leaves the third cell empty.
    b.append("x", 1); // a cell never ended takes the rest of the row
    b.endRow();
    g.assign(std::move(b)); // the fourth row never written
    QCOMPARE(g.rows(), 4);
    QCOMPARE(row(g, 0), (QStringList{"1", "uno", "due"}));
    QCOMPARE(row(g, 1), (QStringList{"", "", ""}));
    QCOMPARE(row(g, 2), (QStringList{"3", "x", ""}));
    QCOMPARE(row(g, 3), (QStringList{"", "", ""}));

    // This builder is made apart from the grid, not by g.builder(), so nothing ties it to the
    // grid's three columns. assign() must throw rather than take rows of another shape.
    nx::GridBuilder wider(4, 1);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, g.assign(std::move(wider)));
}

void TestTextGrid::largeGrid()
{
    // Enough text for the large blocks of the grid's store.
    const int rows = 60000;
    nx::GridTexts g({"N.", "Nome", "Note"}, 10);
    nx::GridBuilder b = g.builder(rows);
    // Each row has 80 letters, the fifteen characters of "Cliente numero " and the row number
    // twice: over six million characters in all.
    for (int r = 0; r < rows; ++r) {
        b.addCell(QString::number(r + 1));
        b.addCell(QStringLiteral("Cliente numero %1").arg(r + 1));
        // The letter follows the row, from a to z and round again: row 4095 gives 4095 % 26 = 13,
        // the letter n. A text read from a nearby row therefore shows as wrong.
        b.addCell(QString(80, QChar(u'a' + r % 26)));
        b.endRow();
    }
    g.assign(std::move(b));
    QCOMPARE(g.rows(), rows);
    for (int r : {0, 1, 4095, 33333, rows - 1}) {
        QCOMPARE(g.text(r, 0), QString::number(r + 1));
        QCOMPARE(g.text(r, 1), QStringLiteral("Cliente numero %1").arg(r + 1));
        QCOMPARE(g.text(r, 2), QString(80, QChar(u'a' + r % 26)));
    }
    // The new text is shorter, six characters for twenty, and sits between two others; the note
    // after it must still be found at its full length.
    g.setText(rows - 1, 1, QStringLiteral("Ultimo"));
    QCOMPARE(g.text(rows - 1, 1), QStringLiteral("Ultimo"));
    QCOMPARE(g.text(rows - 1, 2), QString(80, QChar(u'a' + (rows - 1) % 26)));
}

void TestTextGrid::longRows_data()
{
    // The bytes of a whole row.
    QTest::addColumn<int>("bytes");
    QTest::newRow("longest with short ends") << 65534;
    QTest::newRow("one byte more") << 65535;
    QTest::newRow("far longer") << 200000;
}

void TestTextGrid::longRows()
{
    QFETCH(int, bytes);
    // The ends "12" and "fine" take six bytes, so the middle is what remains: for 65534 it is
    // 65528 letters, one byte each, and the row comes to exactly the size asked for.
    const QString middle(bytes - 6, QChar(u'x'));
    const QString whole(bytes, QChar(u'y'));
    nx::GridTexts g({"N.", "Note", "Fine"}, 10);
    nx::GridBuilder b = g.builder(4);
    b.addCell(QStringLiteral("12"));
    b.addCell(middle);
    b.addCell(QStringLiteral("fine"));
    b.endRow();
    // A short row between two long ones, to see that both kinds live side by side in one grid.
    b.addCell(QStringLiteral("3"));
    b.addCell(QStringLiteral("breve"));
    b.addCell(QStringLiteral("z"));
    b.endRow();
    b.addCell(whole); // the first cell the whole row
    b.endRow();
    g.assign(std::move(b));
    QCOMPARE(row(g, 0), (QStringList{"12", middle, "fine"}));
    QCOMPARE(row(g, 1), (QStringList{"3", "breve", "z"}));
    QCOMPARE(row(g, 2), (QStringList{whole, "", ""}));
    QCOMPARE(g.bytes(2, 0).size(), bytes);

    // A short row written long and a long one written short.
    g.setText(1, 1, middle);
    QCOMPARE(row(g, 1), (QStringList{"3", middle, "z"}));
    g.setText(0, 1, QStringLiteral("corta"));
    QCOMPARE(row(g, 0), (QStringList{"12", "corta", "fine"}));
    // The builder never wrote this fourth row, so a long text goes into the last cell of an empty
    // row and the two cells before it must stay empty.
    g.setText(3, 2, whole);
    QCOMPARE(row(g, 3), (QStringList{"", "", whole}));
}

void TestTextGrid::sortMovesWholeRows()
{
    // The parent is declared before the view so that it is destroyed after it. The other way
    // round, the parent would delete a child that lives on the stack.
    QWidget parent;
    nx::TextGrid view(&parent, "grdRecords", {"N.", "Chiave"}, 3);
    const QStringList keys{"b", "A", "c"};
    for (int r = 0; r < 3; ++r) {
        view.texts().setText(r, 0, QString::number(r + 1));
        view.texts().setText(r, 1, keys[r]);
    }
    // Column 1 holds the keys b, A, c, which sort as A, b, c, so the rows numbered 1, 2, 3 end up
    // as 2, 1, 3.
    StringGridSort(&view, 1);
    // Rows move whole: the numbers go with their keys.
    QCOMPARE(row(view.texts(), 0), (QStringList{"2", "A"}));
    QCOMPARE(row(view.texts(), 1), (QStringList{"1", "b"}));
    QCOMPARE(row(view.texts(), 2), (QStringList{"3", "c"}));
    StringGridSort(&view, 5); // no such column: nothing moves
    QCOMPARE(row(view.texts(), 0), (QStringList{"2", "A"}));
}

void TestTextGrid::sortAsCollated_data()
{
    QTest::addColumn<QStringList>("keys");
    // The pickup and deadline keys: month, day, hour and minutes as digits,
    // many equal, a few short or long, some empty.
    QStringList pickups;
    quint32 seed = 11;
    // The unsigned seed wraps at 32 bits and its upper sixteen are used, so the value before the
    // remainder is 0 to 65535 and never negative. The fixed seed gives the same keys on each run:
    // 11 first yields 54149, and 54149 % 12 = 5 makes the first month 06.
    const auto next = [&seed](int n) { return int((seed = seed * 1103515245u + 12345u) >> 16) % n; };
    for (int i = 0; i < 3000; ++i) {
        // Twelve months, 28 days, three hours and two minute values make 2016 different keys at
        // most, so 3000 rows are sure to hold equal ones.
        QString key = QStringLiteral("%1%2%3%4")
                          .arg(1 + next(12), 2, 10, QChar(u'0'))
                          .arg(1 + next(28), 2, 10, QChar(u'0'))
                          .arg(8 + next(3), 2, 10, QChar(u'0'))
                          .arg(next(2) * 30, 2, 10, QChar(u'0'));
        // Cuts the key to between 0 and 8 characters: 0 leaves it empty, 8 leaves it whole.
        if (i % 97 == 0)
            key.truncate(next(9));
        if (i % 89 == 0)
            key += QString::number(next(100000));
        pickups << key;
    }
    QTest::newRow("digits") << pickups;
    // The keys compare as text and not as numbers: "10" comes before "9", and a key comes before a
    // longer one that begins with it.
    QTest::newRow("digits, long and prefixes")
        << QStringList{"123456789", "12345678", "1234567890", "12345678", "", "1", "0", "00", "123456789",
                       "9", "1234567", "123456780", "12345678", "", "99999999999", "1", "10", "01", "123456789"};
    // Alike in their first sixteen digits, told apart only after them.
    QTest::newRow("digits alike for sixteen")
        << QStringList{"12345678901234567", "1234567890123456", "12345678901234560", "123456789012345670",
                       "1234567890123456", "12345678901234561", "12345678901234567", "1234567890123455",
                       "12345678901234569", "123456789012345"};
    // Letters, a blank and an accent among the digits. "ab" and "AB" tie, since case is ignored.
    QStringList mixed = pickups.mid(0, 200);
    mixed << "12a" << "A12" << "ab" << "AB" << "1 2" << "àrea" << "Zeta";
    QTest::newRow("not only digits") << mixed;
}

void TestTextGrid::sortAsCollated()
{
    QFETCH(QStringList, keys);
    QWidget parent;
    nx::TextGrid view(&parent, "grdRecords", {"N.", "Chiave"}, int(keys.size()));
    for (int r = 0; r < keys.size(); ++r) {
        // The number is the row's place before sorting, which tells equal keys apart afterwards.
        view.texts().setText(r, 0, QString::number(r));
        view.texts().setText(r, 1, keys.at(r));
    }
    // What sorting the rows by the collator gives, equal keys in the same
    // places: the row numbers tell.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<int> order(size_t(keys.size()));
    std::iota(order.begin(), order.end(), 0);
    std::vector<QCollatorSortKey> collated;
    for (const QString &k : keys)
        collated.push_back(collator.sortKey(k));
    // std::sort promises no order for equal keys; where they land depends on its steps. The test
    // therefore asks StringGridSort() for the same permutation, ties included, and a stable sort
    // on one side only could part the two.
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return collated[size_t(a)].compare(collated[size_t(b)]) < 0; });
    StringGridSort(&view, 1);
    for (int r = 0; r < keys.size(); ++r)
        QCOMPARE(row(view.texts(), r), (QStringList{QString::number(order[size_t(r)]), keys.at(order[size_t(r)])}));
}

void TestTextGrid::gridsAfterDroppedGridsKeepTheirTexts()
{
    // Big grids given back and others filled after them, two at a time, so
    // that the room one grid gave back goes to one later grid only.
    const auto fill = [](nx::GridTexts &g, int rows, QChar mark) {
        nx::GridBuilder b = g.builder(rows);
        for (int r = 0; r < rows; ++r) {
            b.addCell(QString::number(r));
            b.addCell(QString(200, mark));
            b.endRow();
        }
        g.assign(std::move(b));
    };
    const auto holds = [](const nx::GridTexts &g, int rows, QChar mark) {
        // Looks at every 997th row, 61 of 60000, and then at the last one, which the steps miss.
        for (int r = 0; r < rows; r += 997)
            if (g.text(r, 0) != QString::number(r) || g.text(r, 1) != QString(200, mark))
                return false;
        return g.text(rows - 1, 1) == QString(200, mark);
    };
    const int rows = 60000;
    for (int round = 0; round < 3; ++round) {
        auto first = std::make_unique<nx::GridTexts>(QStringList{"N.", "Testo"}, 0);
        auto second = std::make_unique<nx::GridTexts>(QStringList{"N.", "Testo"}, 0);
        fill(*first, rows, QChar(u'a' + round));
        fill(*second, rows / 2, QChar(u'A' + round));
        QVERIFY(holds(*first, rows, QChar(u'a' + round)));
        QVERIFY(holds(*second, rows / 2, QChar(u'A' + round)));
        // The first grid goes while the second still lives, and the third, as big as the first, is
        // filled next. The second is read again after that, since a grid given room still in use
        // would overwrite its texts.
        first.reset();
        auto third = std::make_unique<nx::GridTexts>(QStringList{"N.", "Testo"}, 0);
        fill(*third, rows, QChar(u'0' + round));
        QVERIFY(holds(*second, rows / 2, QChar(u'A' + round)));
        QVERIFY(holds(*third, rows, QChar(u'0' + round)));
    }
}

void TestTextGrid::view()
{
    QWidget parent;
    nx::TextGrid grid(&parent, "grdRecords", {"N.", "Totale"}, 10);
    QCOMPARE(grid.objectName(), QStringLiteral("grdRecords"));
    // Compares addresses: the view must show the very object that texts() hands out, or writes
    // through texts() would not reach the screen.
    QCOMPARE(grid.model(), &grid.texts());
    QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    grid.texts().setColumnAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(grid.texts().data(grid.texts().index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>(),
             Qt::AlignRight | Qt::AlignVCenter);
}

NX_TEST_MAIN(TestTextGrid)

} // namespace tst_textgrid

#include "tst_textgrid.moc"
