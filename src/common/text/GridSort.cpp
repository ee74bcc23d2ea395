/*
 * Sorts a grid by copying its texts into rows of strings, ordering these by one column and writing
 * them back cell by cell. Only the texts move: the items stay in their cells, so whatever else an
 * item carries stays at its position.
 */
#include "common/text/GridSort.h"

#include <QCollator>
#include <QTableWidget>
#include <algorithm>

namespace nx {

void sortRows(std::vector<QStringList> &rows, int column)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto key = [column](const QStringList &r) {
        // A row too short for the column sorts as if its text there were empty.
        return column < r.size() ? r.at(column) : QString();
    };
    std::sort(rows.begin(), rows.end(), [&](const QStringList &a, const QStringList &b) {
        return collator.compare(key(a), key(b)) < 0;
    });
}

} // namespace nx

void StringGridSort(QTableWidget *grid, int column)
{
    const int rowCount = grid->rowCount();
    const int colCount = grid->columnCount();
    if (column < 0 || column >= colCount || rowCount < 2)
        return;
    std::vector<QStringList> rows(rowCount);
    for (int r = 0; r < rowCount; ++r)
        for (int c = 0; c < colCount; ++c) {
            const QTableWidgetItem *it = grid->item(r, c);
            rows[r].append(it ? it->text() : QString());
        }
    nx::sortRows(rows, column);

    // One repaint for the whole reorder, however long the list.
    grid->setUpdatesEnabled(false);
    for (int r = 0; r < rowCount; ++r)
        for (int c = 0; c < colCount; ++c) {
            QTableWidgetItem *it = grid->item(r, c);
            if (!it) {
                // A cell without an item is given one only when a text has to go into it.
                if (rows[r].at(c).isEmpty())
                    continue;
                it = new QTableWidgetItem;
                grid->setItem(r, c, it);
            }
            it->setText(rows[r].at(c));
        }
    grid->setUpdatesEnabled(true);
}
