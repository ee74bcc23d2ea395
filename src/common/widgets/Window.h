#pragma once
// The base of every window of the program. Its keys behave as the operator
// expects from it rather than from a Qt dialog: Escape presses the window's
// way out (its Chiudi, Esci or Annulla) and nothing else, and Return presses
// only the button that has the focus.

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;
class QPushButton;
class QWindow;

namespace nx {

// Where a window opens each time it is shown. Either way it is kept inside
// the available area of its screen (no part under a panel or off the edge).
enum class Placement {
    AsLaidOut, // where the window manager or its own state puts it (maximised windows, over the area)
    Screen,    // centred on the screen
    Owner,     // centred on the owner's window; on the screen without a shown owner
};

// The frame the window manager puts around a window as the platform reports
// it, null while unknown (before the window is first mapped): in one place,
// where a test can put another window manager's.
using FrameOf = QMargins (*)(const QWindow *window);
FrameOf &windowFrame();

// How the window system sends the repeats of a key held down, as Escape
// reads them. X11 sends each repeat as a release and a press at one instant,
// which Qt marks as repeats when it reads both together (Paired); others
// (VNC) may send plain presses with no release between (Unreleased). Taken
// from the platform when first asked, in one place, where a test can put
// another window system's.
enum class KeyRepeats { Paired, Unreleased };
KeyRepeats &keyRepeats();

// The process-wide formats: Italian, so that Qt's own calendars, month names
// and file choosers speak the program's language.
void useProgramFormats();

class Window : public QDialog
{
    Q_OBJECT
public:
    explicit Window(QWidget *owner = nullptr);

    // Shows the window modally through the modal service, once it is ready
    // to show (readyToShow); a window that is not returns at once, Rejected,
    // having said why, and nothing is shown.
    int showModal();
    // Closes the window as its own close command does: the close handler runs.
    void closeWindow();
    // Whether the window was closed since it was last shown.
    bool wasClosed() const { return m_closed; }
    // A command that is the window's way out (a button or a clickable
    // picture: its Chiudi, Esci or Annulla). Escape presses the first one
    // shown and enabled, wherever the focus is, so it does exactly what a
    // click does: a dialog's cancel stores nothing. A window whose way out
    // would drop typed work (an editor, the main menu) declares none, and
    // Escape does nothing there. Where a list is open, Escape closes only
    // the list; a key held down presses once. Shared pieces that make such
    // a command declare it.
    void addWayOut(QWidget *command);
    Placement placement() const { return m_placement; }
    // Sizes a window not sized yet to its contents and moves it where its
    // placement says; showing the window does this before FormShow.
    void place();

    // Builds the components a window leaves to their first use: the first
    // showing, a lookup by name (pickers, copy maps) or a getter. Once.
    void ensureComponents() const;
    void setVisible(bool visible) override;

    // A state asked for before the window was ever shown (a maximised
    // window) is kept until it is first shown and read back meanwhile:
    // Qt would make the system window at once, for each of the windows
    // that start-up creates and most never show.
    void setWindowState(Qt::WindowStates state);

    // Handlers a window overrides; tests call them directly.
    virtual void FormShow() {}
    virtual void FormClose() {}

protected:
    // A window with many components builds them here rather than in its
    // constructor, so that start-up creates it lightly.
    virtual void buildComponents() {}
    // Run by showModal before the window shows: a window that fills itself
    // from an archive reads it here, so that a reading that fails keeps the
    // window shut rather than showing it empty or in part. False: it failed
    // and has been said.
    virtual bool readyToShow() { return true; }

    // Fixed border, title bar without buttons.
    void setFixedFrame();
    void setPlacement(Placement placement) { m_placement = placement; }
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void pressWayOut();

    bool m_closed = false;
    Placement m_placement = Placement::AsLaidOut;
    mutable bool m_componentsBuilt = false;
    std::optional<Qt::WindowStates> m_heldState;
    std::vector<QPointer<QWidget>> m_wayOut;
};

// A component the window builds late (in buildComponents): reaching it
// builds the window's components first, so that no caller, the window's own
// handlers included, is ever handed one that is not made yet. Assigned once,
// by buildComponents (or by the constructor, where some windows of a kind
// make it early).
template <typename T>
class Late
{
public:
    explicit Late(const Window *window)
        : m_window(window)
    {
    }
    Late(const Late &) = delete;
    Late &operator=(const Late &) = delete;
    Late &operator=(T *component)
    {
        m_component = component;
        return *this;
    }

    T *get() const
    {
        // Set: made already (or early, in the constructor).
        if (!m_component)
            m_window->ensureComponents();
        return m_component;
    }
    T *operator->() const { return get(); }
    T &operator*() const { return *get(); }
    operator T *() const { return get(); }
    // Whether it is made, without making it.
    bool made() const { return m_component != nullptr; }

private:
    const Window *m_window;
    T *m_component = nullptr;
};

// Named components, so that pickers and tests can find them by name.
template <typename T>
T *make(QWidget *parent, const char *name)
{
    T *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text);
QLabel *makeLabel(QWidget *parent, const QString &text, const char *name = nullptr);
// A hidden label that carries state (caller tag, record position, file).
QLabel *makeStateLabel(QWidget *parent, const char *name);
void setBold(QWidget *w, int pointSize = 0);

// A window made for one use: created with `owner`, prepared (a caller tag,
// a pre-filled edit), shown modally and deleted as soon as it closes.
template <typename W, typename Prepare>
void showFresh(QWidget *owner, Prepare &&prepare)
{
    const std::unique_ptr<W> window = std::make_unique<W>(owner);
    prepare(*window);
    window->showModal();
}
template <typename W>
void showFresh(QWidget *owner)
{
    showFresh<W>(owner, [](W &) {});
}

// The check dialogs of the card editors: one edit filled with the value.
template <typename Dialog>
void runDialogWith(QWidget *owner, QLineEdit *Dialog::*edit, const QString &value)
{
    showFresh<Dialog>(owner, [&](Dialog &d) { (d.*edit)->setText(value); });
}

// Connects a button's click to a handler of its window.
template <typename Button, typename W>
void onClick(Button *b, W *w, void (W::*handler)())
{
    QObject::connect(b, &Button::clicked, w, handler);
}
template <typename Button, typename W>
void onClick(const Late<Button> &b, W *w, void (W::*handler)())
{
    onClick(b.get(), w, handler);
}

} // namespace nx
