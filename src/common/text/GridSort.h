#pragma once
// The row sort of the sorted grids (bookings, availability, maintenance).

#include <QStringList>
#include <vector>

class QTableWidget;

namespace nx {
// Sorts rows by the text of one column, case-insensitively under the user's
// locale; rows with equal keys keep no particular order.
void sortRows(std::vector<QStringList> &rows, int column);
} // namespace nx

// Reorders the grid's rows in one update: row and column counts stay.
void StringGridSort(QTableWidget *grid, int column);
