#pragma once
// How the program's edits behave, tamed once for every window: the enter and
// leave events, key presses that a handler may cancel, the highlight frame
// behind an edit, the Return chain and the key filters of number fields.

#include <QChar>
#include <QFrame>
#include <QObject>
#include <QPointer>
#include <initializer_list>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace nx {

// Key codes as the handlers test them.
enum KeyCode : int {
    kKeyBackspace = 8,
    kKeyTab = 9,
    kKeyReturn = 13,
    kKeyEscape = 27,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyDelete = 46,
};

struct KeyPress
{
    int key = 0;
    QChar ch;
    void cancel()
    {
        key = 0;
        ch = QChar();
    }
    bool cancelled() const { return key == 0 && ch.isNull(); }
};

KeyPress keyPressFrom(const QKeyEvent *event);

// The key filter of number fields: Backspace, Delete, Left, Right and the
// digits pass, the comma too where amounts are meant; everything else is
// cancelled (Tab, Home, End and the up and down arrows too). Return passes:
// it is the field's chain that handles it.
void filterNumberKey(KeyPress &k, bool allowComma);

// The digit fields of editors and dialogs alike: the filter above, no comma.
void makeDigitEdit(QWidget *field);

// The wheel over a field whose value it turns (a combo, a spin box or date
// edit, a slider, a calendar's page) changes it only while the field has the
// focus: otherwise
// it scrolls the form around the field, and it never gives the field the
// focus, so that scrolling a card changes nothing the operator did not
// choose. Lists and grids scroll as usual. One rule for the whole
// application, put in place by the first window made; later calls do nothing.
void tameWheel();

// What the operator types, pastes or drops into an edit (or a combo's edit)
// lands with its control characters (CR, LF, TAB, every code below 32) as
// spaces, as the edit shows them: a one-line field never stores a line
// break. A text the program sets is kept as given, so a stored value the
// operator leaves alone is saved as it was read. The validators of
// acceptCodePageOnly and limitTypingOnly hold the rule; every other edit gets
// it, around its own check, as it is first shown (a spin box's edit aside).
// One rule for the whole application, put in place by the first window
// made; later calls do nothing.
void keepEditsOnOneLine();

// Enter, Exit, KeyDown and KeyUp of one widget. Exit runs whenever the focus
// moves from the widget to another one of its window, however it moves: a
// key, a click, the program, even while the window is behind a message box.
// A window that only loses or regains its activation (a message box, another
// program) and a popup opening over the field raise nothing: the field was
// not left. An edit (or combo edit) that receives the focus selects its whole
// text, whether by Return, Tab, a click or the program, and so does the edit
// the program puts the focus on again behind a message box; a click in an
// edit that already has the focus places the caret.
class FieldEvents : public QObject
{
    Q_OBJECT
public:
    static FieldEvents *of(QWidget *w);

Q_SIGNALS:
    void entered();
    void left();
    void keyDown(nx::KeyPress &key);
    void keyUp(nx::KeyPress &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class FocusTrail;
    friend void applyLeaveRule(QWidget *window);
    explicit FieldEvents(QWidget *w);
    // Selects the text; `announce`: raises Enter too.
    void enter(Qt::FocusReason reason, bool announce = true);
    void leave();
    QWidget *m_field;
    QLineEdit *m_edit;
    // The field's class when it was entered: a field whose destruction has
    // begun reports another one and runs no rule.
    const QMetaObject *m_class;
    // The click that gave the focus is still to come.
    bool m_clickFocus = false;
};

// The leave rule of the field that has the window's focus, run where it
// stands, the field keeping the focus: a command that reads the fields (Save)
// finds what leaving would show. A field whose text the operator has not
// changed since it was entered or set is left as it is.
void applyLeaveRule(QWidget *window);

// The yellow frame behind an edit, four units larger on every side; it follows
// the edit and is shown while the edit has its window's focus, and only
// then: every move of the window's focus shows or hides every frame of the
// window, so no frame stays behind a field that was left unannounced.
class HighlightFrame : public QFrame
{
    Q_OBJECT
public:
    HighlightFrame(QWidget *edit, const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class FocusTrail;
    void follow();
    void showFocus();
    // The frame is its edit's sibling and may outlive it.
    QPointer<QWidget> m_edit;
};

// An edit takes only characters the archives' code page can hold, as it
// takes no character past its maximum length: typed or pasted, any other
// character is left out, so what the operator sees is what is stored, and
// the window's RefusedCharacters says which ones were left out.
void acceptCodePageOnly(QLineEdit *edit);

// The characters a window's edits left out of the operator's typing or
// pasting, told as one short sentence for the window's information bar.
class RefusedCharacters : public QObject
{
    Q_OBJECT
public:
    static RefusedCharacters *of(QWidget *window);

Q_SIGNALS:
    void notice(const QString &sentence);

private:
    explicit RefusedCharacters(QWidget *window);
};
// The same, the edit's length held by this check instead of its maximum
// length: typing and pasting stop at `capacity` characters, while a text the
// program sets (or a leave rule writes) may be longer and is kept whole.
void limitTypingOnly(QLineEdit *edit, int capacity);

// Text rules applied as the operator types or on leaving.
enum class TextRule { Upper, TrimUpper, Trim };
QString applyRule(TextRule rule, const QString &text);
// Rewrites the edit's text by the rule, keeping the cursor where it was in
// the text that stays; nothing happens when the text already obeys it. A
// text the operator changed is rewritten as an edit of its own, which Ctrl+Z
// takes back.
void tidyEdit(QLineEdit *edit, TextRule rule);
// The rule a field (edit or combo edit) applies to whatever the operator
// types, pastes or drops, as part of that very edit: one step of Ctrl+Z
// brings back what the field held, redo the text as the rule left it.
void tidyAsTyped(QWidget *field, TextRule rule);
// The edit of a line edit or of an editable combo.
QLineEdit *lineEditOf(QWidget *w);
// The program sets a field's text (edit or combo edit). The caret goes to
// the start, so a long text shows its beginning, and the field that has the
// focus selects the whole text as on entering it. A combo's list then marks
// no entry, the text staying as set (New's times, a list that loses its
// choice).
void setFieldText(QWidget *field, const QString &text);
// The program loads a stored value (a record shown, a pick, a setting): as
// above, but a combo whose list holds the value, exactly, marks that entry,
// so that a step of the keys or the wheel moves to its neighbour. A value
// the list lacks stays as text, no entry marked.
void loadFieldText(QWidget *field, const QString &text);
// loadFieldText, the field then holding what typing could have left in it:
// no more than the length it takes when typed (a field that limits typing
// only included), and only characters its filter lets in. A value kept from
// one showing to the next is then shown as it would be stored.
void loadFieldTextAsTyped(QWidget *field, const QString &text);

// The program put a card into the window (a record shown, a new or
// duplicated card, a pick copied in): each edit of the window, a combo's and
// a grid's cell editor too, starts with nothing to undo or redo and counts
// as unchanged, its text, caret and selection as they are. Ctrl+Z can then
// never bring back what another card held. Edits of the windows it owns are
// theirs. A text the program sets into a field (setFieldText and the like)
// leaves that field so as well.
void forgetEdits(QWidget *window);
void forgetEdit(QLineEdit *edit);

// Return in each widget moves the focus to the next one; the last one goes
// to `after` (nullptr: nowhere).
void returnChain(std::initializer_list<QWidget *> chain, QWidget *after = nullptr);
void onReturnFocus(QWidget *from, QWidget *to);

} // namespace nx
