#pragma once
// The list of text lines of the search windows and the other lists. The
// lines live in one string list behind a plain model, so listing tens of
// thousands of records costs no widget item per line. Single selection.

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

    const QStringList &lines() const { return m_lines; }
    void setLines(QStringList lines);
    void removeLine(int row);

private:
    QStringList m_lines;
};

class LineList : public QListView
{
    Q_OBJECT
public:
    explicit LineList(QWidget *parent = nullptr);

    int count() const;
    QString text(int row) const;
    const QStringList &lines() const { return m_model->lines(); }
    // Replaces every line; nothing is selected afterwards.
    void setLines(QStringList lines);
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
