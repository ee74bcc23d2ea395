/*
 * Small tables are built from string lists, sorted in place by one column with StringGridSort and
 * read back column by column as text. The checks compare plain string lists, so they see where the
 * contents of a row went and not which item objects carried them. They hold the sort to moving
 * whole rows, comparing keys as text and coping with cells that have no item.
 */
#include "common/text/GridSort.h"
#include "support/TestMain.h"

#include <QTableWidget>
#include <QTest>

namespace tst_gridsort {

namespace {
QTableWidget *grid(const std::vector<QStringList> &rows)
{
    // The first row sets the column count, so the other rows should have its length. An empty list
    // gives a table of 0 by 0. The caller owns the result.
    auto *g = new QTableWidget(int(rows.size()), rows.empty() ? 0 : int(rows.front().size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g->setItem(r, c, new QTableWidgetItem(rows[r].at(c)));
    return g;
}

QStringList column(const QTableWidget &g, int c)
{
    QStringList out;
    // A cell without an item reads as an empty string, just like an item with empty text.
    for (int r = 0; r < g.rowCount(); ++r)
        out << (g.item(r, c) ? g.item(r, c)->text() : QString());
    return out;
}
} // namespace

class TestGridSort : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowsMoveTogether()
    {
        std::unique_ptr<QTableWidget> g(grid({{"1", "b", "x"}, {"2", "A", "y"}, {"3", "c", "z"}}));
        StringGridSort(g.get(), 1);
        QCOMPARE(column(*g, 1), (QStringList{"A", "b", "c"}));
        QCOMPARE(column(*g, 0), (QStringList{"2", "1", "3"}));
        QCOMPARE(column(*g, 2), (QStringList{"y", "x", "z"}));
        QCOMPARE(g->rowCount(), 3);
        QCOMPARE(g->columnCount(), 3);
    }

    void caseIgnored()
    {
        std::unique_ptr<QTableWidget> g(grid({{"b"}, {"A"}, {"a"}}));
        StringGridSort(g.get(), 0);
        // A and a are equal when case is ignored, so their order is left open and only the place
        // of b is fixed.
        const QStringList keys = column(*g, 0);
        QCOMPARE(keys.at(2), QStringLiteral("b"));
        QVERIFY(keys.mid(0, 2).contains("A") && keys.mid(0, 2).contains("a"));
    }

    void keysCompareAsText()
    {
        // Dates written day first sort by day, numbers as text.
        std::unique_ptr<QTableWidget> g(grid({{"9"}, {"10"}, {"02/03/2026"}, {"01/12/2026"}}));
        // The first differing character decides: 01/12 comes before 02/03 although December is
        // later than March, and 10 before 9 because 1 is below 9.
        StringGridSort(g.get(), 0);
        QCOMPARE(column(*g, 0), (QStringList{"01/12/2026", "02/03/2026", "10", "9"}));
    }

    void oneRowAndEmptyCells()
    {
        std::unique_ptr<QTableWidget> one(grid({{"x", "y"}}));
        StringGridSort(one.get(), 1);
        QCOMPARE(column(*one, 0), QStringList{"x"});

        // Row 2 has no items at all. Its absent key sorts as empty text, ahead of a and z.
        QTableWidget g(3, 2);
        g.setItem(0, 0, new QTableWidgetItem("z"));
        g.setItem(1, 0, new QTableWidgetItem("a"));
        g.setItem(1, 1, new QTableWidgetItem("kept with a"));
        StringGridSort(&g, 0);
        QCOMPARE(column(g, 0), (QStringList{"", "a", "z"}));
        QCOMPARE(column(g, 1), (QStringList{"", "kept with a", ""}));
    }
};

NX_TEST_MAIN(TestGridSort)

} // namespace tst_gridsort

#include "tst_gridsort.moc"
