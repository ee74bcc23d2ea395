/*
 * Sends synthetic key events straight to a widget through sendEvent, so each key has been handled
 * by the time the call returns.
 */
#include "support/Typing.h"

#include "common/widgets/FieldKit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace nxt {

void sendKey(QWidget *w, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

void typeText(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        // Qt's letter and digit codes run in sequence: 'c' gives Key_A + 2, which is Key_C.
        // Characters outside these cases keep Key_Space but still carry their own text.
        int key = Qt::Key_Space;
        if (c.isLetter())
            key = Qt::Key_A + (c.toUpper().unicode() - 'A');
        else if (c.isDigit())
            key = Qt::Key_0 + (c.unicode() - '0');
        else if (c == u',')
            key = Qt::Key_Comma;
        sendKey(w, key, QString(c));
    }
}

QString typeInto(QWidget *field, const QString &text)
{
    field->setFocus();
    typeText(field, text);
    return nx::lineEditOf(field)->text();
}

} // namespace nxt
