/*
 * Gives the program's dialogs a common life cycle and keyboard behaviour, with helpers for making
 * their widgets. Showing a window builds its components once, then runs FormShow; closing runs
 * FormClose, which can veto through m_keepOpen. Return clicks the focused button and Escape does
 * nothing.
 */
#include "common/Window.h"

#include "common/Services.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>

namespace nx {

void useProgramFormats()
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

Window::Window(QWidget *owner)
    : QDialog(owner)
{
    // The first window created sets them, before anything is shown.
    static const bool formatsSet = (useProgramFormats(), true);
    Q_UNUSED(formatsSet);
}

int Window::showModal()
{
    return nx::showModal(this);
}

// Builds on first need, from const callers too, hence the const_cast below.
void Window::ensureComponents() const
{
    if (m_componentsBuilt)
        return;
    // Set first: building looks its own components up by name.
    m_componentsBuilt = true;
    const_cast<Window *>(this)->buildComponents();
}

void Window::setVisible(bool visible)
{
    // Components must exist before QDialog lays out and shows the window.
    if (visible)
        ensureComponents();
    QDialog::setVisible(visible);
}

void Window::closeWindow()
{
    close();
}

void Window::setFixedFrame()
{
    // With CustomizeWindowHint only the listed decorations are asked for: a title and no close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setSizeGripEnabled(false);
}

void Window::centreOnScreen()
{
    // Centring uses the final size, so the size is settled first.
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

void Window::centreOnOwner()
{
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible()) {
        centreOnScreen();
        return;
    }
    adjustSize();
    QRect r = frameGeometry();
    r.moveCenter(owner->frameGeometry().center());
    move(r.topLeft());
}

void Window::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // QDialog would reject the dialog on Escape; taking the key here keeps the window open.
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *b = qobject_cast<QAbstractButton *>(focusWidget()); b && b->isEnabled())
            b->click();
        // Accepted even when no button has the focus, so Return never reaches QDialog.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void Window::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, such as a restore after minimising, and must
    // not run FormShow again.
    if (!event->spontaneous()) {
        m_closed = false;
        FormShow();
    }
}

void Window::closeEvent(QCloseEvent *event)
{
    // Cleared before each attempt, so an earlier refusal does not block this one.
    m_keepOpen = false;
    FormClose();
    if (m_keepOpen) {
        event->ignore();
        return;
    }
    m_closed = true;
    QDialog::closeEvent(event);
    // QDialog::closeEvent may mark the event as ignored; accepting afterwards makes the close
    // stand.
    event->accept();
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text)
{
    auto *b = make<QPushButton>(parent, name);
    b->setText(text);
    // A Qt dialog presses its default button on Return wherever the focus is.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QLabel *makeLabel(QWidget *parent, const QString &text, const char *name)
{
    auto *l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    return l;
}

QLabel *makeStateLabel(QWidget *parent, const char *name)
{
    auto *l = make<QLabel>(parent, name);
    l->hide();
    return l;
}

void setBold(QWidget *w, int pointSize)
{
    QFont f = w->font();
    f.setBold(true);
    // A size of zero or less keeps the current one.
    if (pointSize > 0)
        f.setPointSize(pointSize);
    w->setFont(f);
}

} // namespace nx
