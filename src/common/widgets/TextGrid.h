#pragma once
// The read-only text grid of the export, list and summary windows.
//
// Every text such a grid shows comes from the archives, so it is held as the
// archives hold it: Windows-1252 bytes, one packed run per row with where
// each cell ends, in large blocks. An archive of a hundred thousand cards
// fills and exports in a fraction of the time and memory an item per cell
// would take; the view decodes only the cells it paints (each stored control
// drawn as a space), and the export writer reads the bytes as they are.

#include "common/storage/BigMemory.h"

#include <QAbstractTableModel>
#include <QByteArrayView>
#include <QStringList>
#include <QTableView>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace nx {

// A whole grid's texts written row after row, cell after cell, to be handed
// to the grid in one go. Rows never finished stay empty.
class GridBuilder
{
public:
    GridBuilder(int columns, int rows);

    // Appends Windows-1252 bytes to the cell being written.
    void append(const char *bytes, qsizetype size)
    {
        if (m_used + size_t(size) > m_row.size())
            m_row.resize(std::max(m_row.size() * 2, m_used + size_t(size)));
        std::memcpy(m_row.data() + m_used, bytes, size_t(size));
        m_used += size_t(size);
    }
    // Appends text, converted to the code page.
    void appendText(const QString &text);
    void endCell()
    {
        if (int(m_rowEnds.size()) < m_columns)
            m_rowEnds.push_back(quint32(m_used));
    }
    // The row is complete; the next one starts.
    void endRow();
    void addCell(const QString &text)
    {
        appendText(text);
        endCell();
    }

private:
    friend class GridTexts;
    int m_columns;
    int m_at = 0;
    TextArena m_arena;
    BigVector<const char *> m_rows;
    std::vector<char> m_row; // the row being written: m_used bytes
    size_t m_used = 0;
    std::vector<quint32> m_rowEnds;
};

class GridTexts : public QAbstractTableModel
{
    Q_OBJECT
public:
    // `rows` empty rows, one column per title.
    GridTexts(const QStringList &titles, int rows, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    int rows() const { return int(m_rows.size()); }
    int columns() const { return m_columns; }
    // A cell in the code page; empty outside the grid.
    QByteArrayView bytes(int row, int column) const;
    QString text(int row, int column) const;
    // Stored in the code page, as an archive would store it.
    void setText(int row, int column, const QString &text);
    // Rows past the new count go; new rows are empty.
    void setRowCount(int rows);
    // A builder as wide as the grid, for `rows` rows.
    GridBuilder builder(int rows) const { return GridBuilder(m_columns, rows); }
    // Replaces every text in one go; the builder must be as wide as the grid.
    void assign(GridBuilder &&built);
    // Row i takes the row that stood at order[i]: the stored bytes move, not
    // decoded cells. `order` is a permutation of the rows.
    void reorderRows(const std::vector<int> &order);
    // How the view aligns a column's texts (the file has its own alignment).
    void setColumnAlignment(int column, Qt::Alignment alignment);
    // A column whose cells the operator may type into (none is by default).
    void setColumnEditable(int column, bool editable);

private:
    QStringList m_titles;
    std::vector<Qt::Alignment> m_alignment;
    std::vector<bool> m_editable;
    int m_columns;
    TextArena m_arena;
    // Each row: its cells' ends (one per column, two bytes each, or four
    // in a row too long for two), then its bytes; nullptr for an empty row.
    BigVector<const char *> m_rows;
};

// The grid itself: its own GridTexts, no editing (unless its window opens
// columns to typing), whole rows selected.
class TextGrid : public QTableView
{
    Q_OBJECT
public:
    TextGrid(QWidget *parent, const char *name, const QStringList &titles, int rows);

    GridTexts &texts() { return *m_texts; }
    const GridTexts &texts() const { return *m_texts; }

private:
    GridTexts *m_texts;
};

} // namespace nx

// The row sort of the sorted grids, for this grid: rows reordered by the text
// of one column, compared as the item grids compare it.
void StringGridSort(nx::TextGrid *grid, int column);
