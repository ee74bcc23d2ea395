/*
 * Finds a label by its text and compares widgets' places in window coordinates, measured through
 * placeOf.
 */
#include "support/Layout.h"

#include <QApplication>
#include <QLabel>

namespace nxt {

QLabel *shownLabel(QWidget *window, const QString &text)
{
    QLabel *found = nullptr;
    for (QLabel *l : window->findChildren<QLabel *>())
        if (l->isVisible() && l->text() == text) {
            if (found)
                return nullptr;
            found = l;
        }
    return found;
}

QRect placeOf(const QWidget *w)
{
    // A layout change waits as a posted event; unless it is handled here, the old rectangle would
    // be measured.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

bool leftOnTheLine(const QWidget *a, const QWidget *b)
{
    const QRect ra = placeOf(a), rb = placeOf(b);
    // right() is the last pixel inside: 9 for x 0 and width 10, so a neighbour starting at 10
    // passes.
    return ra.right() < rb.left() && ra.top() <= rb.bottom() && rb.top() <= ra.bottom();
}

bool above(const QWidget *a, const QWidget *b)
{
    return placeOf(a).bottom() < placeOf(b).top();
}

} // namespace nxt
