#pragma once
// The list of text lines of the search windows and the other lists. The
// lines live in large blocks of text behind a plain model, so listing tens
// of thousands of records costs no widget item and no string per line.
// A line is drawn with each stored control (CR, LF, TAB, NUL...) as a space;
// lines() and text() give it as stored. Single selection.

#include "common/storage/ListLine.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStringList>

namespace nx {

class LineModel final : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const Lines &lines() const { return m_lines; }
    void setLines(Lines lines);
    void removeLine(int row);

private:
    Lines m_lines;
};

class LineList : public QListView
{
    Q_OBJECT
public:
    explicit LineList(QWidget *parent = nullptr);

    int count() const;
    QString text(int row) const;
    const Lines &lines() const { return m_model->lines(); }
    // Replaces every line; nothing is selected afterwards.
    void setLines(Lines lines);
    void clear();
    void removeLine(int row);

    // The current row, -1 when there is none.
    int currentRow() const;
    // Makes row the current and only selected one (-1: none).
    void setCurrentRow(int row);
    // The selected row, -1 when none is.
    int selectedRow() const;
    void scrollToRow(int row);

private:
    LineModel *m_model;
};

} // namespace nx
