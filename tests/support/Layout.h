#pragma once
// Where the parts of a shown window stand, for tests of its layout.

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace nxt {

// The one visible label of the window showing exactly this text; nullptr
// when there is none or more than one.
QLabel *shownLabel(QWidget *window, const QString &text);
// The widget's rectangle in its window, once pending layouts have settled.
QRect placeOf(const QWidget *w);
// a and b on one line (their heights overlap), a on the left of b.
bool leftOnTheLine(const QWidget *a, const QWidget *b);
// a wholly above b.
bool above(const QWidget *a, const QWidget *b);

} // namespace nxt
