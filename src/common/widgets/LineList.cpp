/*
 * Feeds stored lines to a list view through a model that makes a row's string when it is asked
 * for. Changes pass through LineModel, whose begin and end calls keep the view and its selection
 * in step with the lines. Reading a row out of range gives an empty string; removing or scrolling
 * to one does nothing.
 */
#include "common/widgets/LineList.h"

#include "common/text/Text.h"

#include <QItemSelectionModel>

namespace nx {

int LineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant LineModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_lines.size())
        return {};
    // A stored control would break the drawn line or hide what follows it;
    // the line itself, which the pick and the print read, keeps it.
    return controlsAsSpaces(m_lines.at(index.row()).toString());
}

void LineModel::setLines(Lines lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void LineModel::removeLine(int row)
{
    if (row < 0 || row >= m_lines.size())
        return;
    // Announced before the line goes; both bounds are inclusive, so row, row means one line.
    beginRemoveRows({}, row, row);
    m_lines.removeAt(row);
    endRemoveRows();
}

LineList::LineList(QWidget *parent)
    : QListView(parent)
    , m_model(new LineModel(this))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
}

int LineList::count() const
{
    return m_model->rowCount();
}

QString LineList::text(int row) const
{
    return row >= 0 && row < count() ? m_model->lines().at(row).toString() : QString();
}

void LineList::setLines(Lines lines)
{
    m_model->setLines(std::move(lines));
}

void LineList::clear()
{
    m_model->setLines({});
}

void LineList::removeLine(int row)
{
    m_model->removeLine(row);
}

int LineList::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void LineList::setCurrentRow(int row)
{
    if (row < 0 || row >= count()) {
        // This drops the current index as well as the selection, so currentRow() gives -1
        // afterwards.
        selectionModel()->clear();
        return;
    }
    selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::ClearAndSelect);
}

int LineList::selectedRow() const
{
    // A row can be current without being selected, as after a Ctrl+click that deselects it; the
    // result is then -1.
    const int row = currentRow();
    return row >= 0 && selectionModel()->isRowSelected(row, {}) ? row : -1;
}

void LineList::scrollToRow(int row)
{
    if (row >= 0 && row < count())
        scrollTo(m_model->index(row));
}

} // namespace nx
