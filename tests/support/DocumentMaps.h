#pragma once
// The picker maps that write into a document editor, checked as one: the
// customer and vehicle maps of the editor's tag, then the thirty rate rows.

#include <QString>
#include <QStringList>

class QWidget;

namespace nxt {

// Empty when the customer, vehicle and rate pickers hold, in this order,
// exactly the maps tag, tag, prefix_01 .. prefix_30, each writing into
// `editor` and finding there every component of its kind (8 + 6 + 30 * 3
// values); otherwise what is wrong.
QStringList documentPickerProblems(QWidget *editor, const QString &tag, const QString &rowPrefix);

} // namespace nxt
