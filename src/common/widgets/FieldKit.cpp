#include "common/widgets/FieldKit.h"

#include "common/text/Text.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <QValidator>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <utility>

namespace nx {

namespace {
// The whole text selected, the caret at the start, so that a long text shows
// its beginning.
void selectWhole(QLineEdit *edit)
{
    const int n = int(edit->text().size());
    edit->setSelection(n, -n);
}
} // namespace

KeyPress keyPressFrom(const QKeyEvent *e)
{
    KeyPress k;
    switch (e->key()) {
    case Qt::Key_Backspace: k.key = kKeyBackspace; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: k.key = kKeyTab; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: k.key = kKeyReturn; break;
    case Qt::Key_Escape: k.key = kKeyEscape; break;
    case Qt::Key_Left: k.key = kKeyLeft; break;
    case Qt::Key_Up: k.key = kKeyUp; break;
    case Qt::Key_Right: k.key = kKeyRight; break;
    case Qt::Key_Down: k.key = kKeyDown; break;
    case Qt::Key_Delete: k.key = kKeyDelete; break;
    default:
        // Some other key: a code of its own that none of the above can be.
        k.key = 0x10000 + e->key();
        break;
    }
    const QString text = e->text();
    if (text.size() == 1 && text.at(0).isPrint())
        k.ch = text.at(0);
    return k;
}

void filterNumberKey(KeyPress &k, bool allowComma)
{
    // Return belongs to the field's chain, whichever handler sees it first.
    if (k.key == kKeyReturn || k.key == kKeyBackspace || k.key == kKeyDelete || k.key == kKeyLeft
        || k.key == kKeyRight)
        return;
    if (k.ch >= u'0' && k.ch <= u'9')
        return;
    if (allowComma && k.ch == u',')
        return;
    k.cancel();
}

void makeDigitEdit(QWidget *field)
{
    QObject::connect(FieldEvents::of(field), &FieldEvents::keyDown, field,
                     [](KeyPress &k) { filterNumberKey(k, false); });
}

namespace {

// A field whose value the wheel turns; a scroll bar only scrolls.
bool turnsOnWheel(const QObject *o)
{
    return qobject_cast<const QComboBox *>(o) || qobject_cast<const QAbstractSpinBox *>(o)
           || (qobject_cast<const QAbstractSlider *>(o) && !qobject_cast<const QScrollBar *>(o));
}

// The field a wheel over `w` would turn, or none. A calendar turns its page
// under a wheel over its grid of days, which is a view of its own inside it.
QWidget *wheelField(QWidget *w)
{
    if (turnsOnWheel(w) || qobject_cast<QCalendarWidget *>(w))
        return w;
    for (QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto *calendar = qobject_cast<QCalendarWidget *>(p))
            return calendar;
    return nullptr;
}

// Hands the wheel that came to `under`, inside `field`, to the scroll areas
// around the field, the nearest first, until one of them moves.
void scrollAround(QWidget *field, QWidget *under, const QWheelEvent *wheel)
{
    for (QWidget *w = field->parentWidget(); w; w = w->parentWidget()) {
        auto *area = qobject_cast<QAbstractScrollArea *>(w);
        if (!area || !area->viewport()->isAncestorOf(field))
            continue;
        QWidget *viewport = area->viewport();
        QWheelEvent moved(under->mapTo(viewport, wheel->position()), wheel->globalPosition(), wheel->pixelDelta(),
                          wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                          wheel->inverted(), wheel->source(), wheel->pointingDevice());
        moved.setTimestamp(wheel->timestamp());
        QCoreApplication::sendEvent(viewport, &moved);
        if (moved.isAccepted())
            return;
    }
}

// Qt gives the focus by policy before any filter sees the wheel: the policy
// itself must not take it.
void keepWheelFocusOff(QWidget *w)
{
    if (wheelField(w) && w->focusPolicy() == Qt::WheelFocus)
        w->setFocusPolicy(Qt::StrongFocus);
}

// The wheel over `under` scrolls around a field that does not have the
// focus; true: taken here.
bool takeWheel(QWidget *under, QWheelEvent *wheel)
{
    QWidget *field = wheelField(under);
    if (!field || field->hasFocus() || field->isAncestorOf(QApplication::focusWidget()))
        return false;
    scrollAround(field, under, wheel);
    // Taken here: it must not climb to the field's parents a second time.
    wheel->accept();
    return true;
}

} // namespace

namespace {
FieldEvents *eventsOf(const QObject *w)
{
    return w ? w->findChild<FieldEvents *>(QStringLiteral("nxFieldEvents"), Qt::FindDirectChildrenOnly) : nullptr;
}

QWidget *fieldAt(QObject *focus)
{
    auto *w = qobject_cast<QWidget *>(focus);
    return eventsOf(w) ? w : nullptr;
}
} // namespace

// Which field holds a window's focus as far as its fields were told: the one
// place that decides when a field is left and entered. An active window
// reports each move with focus events; a move inside an inactive window (the
// program's, behind a message box) sends none, but the window's handle
// reports it.
class FocusTrail : public QObject
{
public:
    static FocusTrail *of(QWidget *window)
    {
        auto *trail = window->findChild<FocusTrail *>(QStringLiteral("nxFocusTrail"), Qt::FindDirectChildrenOnly);
        if (!trail)
            trail = new FocusTrail(window);
        trail->watchHandle();
        return trail;
    }

    // The window as it stands once shown, so that its going away is seen.
    void shown() { m_windowClass = m_window->metaObject(); }

    // An ordinary focus event gave the field the focus.
    void entered(QWidget *field, Qt::FocusReason reason)
    {
        if (windowGoing())
            return;
        if (m_field != field)
            leaveHeld();
        m_field = field;
        eventsOf(field)->enter(reason);
        showFrames();
    }

    // An ordinary focus event took the focus from the field.
    void left(QWidget *field)
    {
        if (windowGoing())
            return;
        if (m_field == field)
            m_field = nullptr;
        eventsOf(field)->leave();
        showFrames();
    }

    // Brings the fields up to where the window's focus is. `again`: the
    // program put the focus on the field that holds it, which selects it.
    void follow(QObject *focus, bool again)
    {
        if (windowGoing())
            return;
        QWidget *now = fieldAt(focus);
        if (now == m_field) {
            if (now && again)
                eventsOf(now)->enter(Qt::OtherFocusReason, false);
            return;
        }
        leaveHeld();
        m_field = now;
        if (now)
            eventsOf(now)->enter(Qt::OtherFocusReason);
        showFrames();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Whatever moved while the window was inactive and went unreported.
        if (event->type() == QEvent::WindowActivate)
            follow(m_window->focusWidget(), false);
        return false;
    }

private:
    explicit FocusTrail(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(QStringLiteral("nxFocusTrail"));
        window->installEventFilter(this);
    }

    // A window being destroyed gives up its focus: its fields' rules and the
    // handlers they reach would act on a window that is no longer there.
    bool windowGoing() const { return m_window->metaObject() != m_windowClass; }

    // Every frame of the window shows where the window's focus stands now,
    // whichever field moved: a field can lose the keyboard and be left while
    // keeping the window's focus (a box over its open list, on X11), and the
    // focus then moves on with nothing more said to that field.
    void showFrames()
    {
        for (HighlightFrame *frame : m_window->findChildren<HighlightFrame *>())
            frame->showFocus();
    }

    void leaveHeld()
    {
        const QPointer<QWidget> before = m_field;
        m_field = nullptr;
        if (before)
            eventsOf(before)->leave();
    }

    void watchHandle()
    {
        QWindow *handle = m_window->windowHandle();
        if (handle == m_handle)
            return;
        if (m_handle)
            disconnect(m_handle, nullptr, this, nullptr);
        m_handle = handle;
        if (handle)
            connect(handle, &QWindow::focusObjectChanged, this, [this](QObject *focus) {
                // An active window's moves come with their focus events.
                if (!m_window->isActiveWindow())
                    follow(focus, true);
            });
    }

    QWidget *m_window;
    const QMetaObject *m_windowClass = m_window->metaObject();
    QPointer<QWidget> m_field;
    QPointer<QWindow> m_handle;
};

FieldEvents::FieldEvents(QWidget *w)
    : QObject(w)
    , m_field(w)
    , m_edit(lineEditOf(w))
    , m_class(nullptr)
{
    setObjectName(QStringLiteral("nxFieldEvents"));
    w->installEventFilter(this);
    // The click on a combo edit lands on its edit, the focus on the combo.
    if (m_edit && m_edit != w)
        m_edit->installEventFilter(this);
}

FieldEvents *FieldEvents::of(QWidget *w)
{
    if (FieldEvents *existing = eventsOf(w))
        return existing;
    return new FieldEvents(w);
}

void FieldEvents::enter(Qt::FocusReason reason, bool announce)
{
    m_class = m_field->metaObject();
    if (m_edit) {
        selectWhole(m_edit);
        if (reason == Qt::MouseFocusReason) {
            // The press that gave the focus comes next and would place the
            // caret; a later press places it as usual.
            m_clickFocus = true;
            QTimer::singleShot(0, this, [this] { m_clickFocus = false; });
        }
    }
    if (announce)
        Q_EMIT entered();
}

void FieldEvents::leave()
{
    // A field being destroyed gives up the focus too: its rules would act on
    // what is no longer there.
    if (m_class && m_field->metaObject() != m_class)
        return;
    Q_EMIT left();
}

void applyLeaveRule(QWidget *window)
{
    QWidget *focus = window->focusWidget();
    FieldEvents *events = eventsOf(focus);
    QLineEdit *edit = focus ? lineEditOf(focus) : nullptr;
    if (events && edit && edit->isModified())
        events->leave();
}

bool FieldEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_field) {
        // The edit of a combo: only its clicks matter here.
        if (event->type() == QEvent::MouseButtonPress && m_clickFocus) {
            m_clickFocus = false;
            selectWhole(m_edit);
            return true;
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::Show:
        // The window is made by now: its moves can be followed.
        FocusTrail::of(m_field->window())->shown();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const Qt::FocusReason r = static_cast<QFocusEvent *>(event)->reason();
        FocusTrail *trail = FocusTrail::of(m_field->window());
        if (r == Qt::PopupFocusReason)
            break;
        if (r == Qt::ActiveWindowFocusReason) {
            // The window's activation changed, not its focus, unless the
            // focus moved while it was inactive.
            if (event->type() == QEvent::FocusIn)
                trail->follow(m_field, false);
        } else if (event->type() == QEvent::FocusIn) {
            trail->entered(m_field, r);
        } else {
            trail->left(m_field);
        }
        break;
    }
    case QEvent::MouseButtonPress:
        if (m_clickFocus && m_edit == m_field) {
            m_clickFocus = false;
            selectWhole(m_edit);
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto *ke = static_cast<QKeyEvent *>(event);
        KeyPress k = keyPressFrom(ke);
        const bool isReturn = k.key == kKeyReturn;
        Q_EMIT keyDown(k);
        // Return never reaches the window: a dialog would take it for its
        // default button.
        if (isReturn || k.cancelled())
            return true;
        break;
    }
    case QEvent::KeyRelease: {
        KeyPress k = keyPressFrom(static_cast<QKeyEvent *>(event));
        Q_EMIT keyUp(k);
        break;
    }
    default:
        break;
    }
    return false;
}

HighlightFrame::HighlightFrame(QWidget *edit, const QString &name)
    : QFrame(edit->parentWidget())
    , m_edit(edit)
{
    setObjectName(name);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 0));
    setPalette(p);
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    follow();
    edit->installEventFilter(this);
    // The window's focus trail shows and hides it.
    FieldEvents::of(edit);
}

void HighlightFrame::showFocus()
{
    const QWidget *f = m_edit ? m_edit->window()->focusWidget() : nullptr;
    setVisible(f && (f == m_edit || m_edit->isAncestorOf(f)));
}

void HighlightFrame::follow()
{
    setGeometry(m_edit->geometry().adjusted(-4, -4, 4, 4));
    stackUnder(m_edit);
}

bool HighlightFrame::eventFilter(QObject *, QEvent *event)
{
    // An edit placed into a panel after it was made takes its frame along.
    if (event->type() == QEvent::ParentChange && parentWidget() != m_edit->parentWidget()) {
        setParent(m_edit->parentWidget());
        follow();
    }
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        follow();
    return false;
}

namespace {

// The property of an edit that holds the rule its operator's text obeys as
// it is typed (tidyAsTyped).
const char kTypedRule[] = "nxTypedRule";

std::optional<TextRule> typedRule(const QLineEdit *edit)
{
    const QVariant v = edit->property(kTypedRule);
    return v.isValid() ? std::optional<TextRule>(TextRule(v.toInt())) : std::nullopt;
}

struct Tidied
{
    QString text;
    int caret;
};

// The text by the rule, the caret kept where it was in the text that stays.
Tidied tidied(TextRule rule, const QString &text, int caret)
{
    const QString out = applyRule(rule, text);
    const qsizetype leading = rule == TextRule::Upper ? 0 : text.size() - trimLeft(text).size();
    return {out, int(qBound<qsizetype>(0, caret - leading, out.size()))};
}

// Replaces the part of the edit's text that differs from `wanted` as an edit
// of the operator's would, so that Qt keeps its undo history: one step of
// Ctrl+Z, and redo brings it back. The caret then stands at `caret`.
void replaceAsEdit(QLineEdit *edit, const QString &wanted, int caret)
{
    const QString now = edit->text();
    qsizetype head = 0;
    while (head < now.size() && head < wanted.size() && now.at(head) == wanted.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < now.size() - head && tail < wanted.size() - head
           && now.at(now.size() - 1 - tail) == wanted.at(wanted.size() - 1 - tail))
        ++tail;
    const qsizetype replaced = now.size() - head - tail;
    if (replaced > 0 || head + tail < wanted.size()) {
        // Qt closes its undo step when the caret moves; a replaced part
        // closes it by itself.
        if (replaced == 0 && !now.isEmpty())
            edit->setCursorPosition(edit->cursorPosition() == 0 ? int(now.size()) : 0);
        edit->setSelection(int(head), int(replaced));
        edit->insert(wanted.mid(head, wanted.size() - head - tail));
    }
    if (edit->cursorPosition() != caret)
        edit->setCursorPosition(caret);
}

} // namespace

namespace {

// The check of every edit: what the operator types, pastes or drops lands
// with its control characters (line breaks, tabs) as spaces, as the edit
// shows them, so that what is stored is what was shown. A text the program
// sets is kept as given: a stored value the operator leaves alone is saved
// as it was read. The edit's own check, if any, runs after.
//
// A check that rewrites the text makes Qt set it anew, which clears the
// edit's undo history. So an operator's edit that needs a change is refused
// instead, which Qt takes back exactly, and the changed text then goes in as
// an edit of its own: one step of the undo, as any paste, with Ctrl+Z and
// redo working as usual.
class OneLine : public QValidator
{
    Q_OBJECT
public:
    OneLine(QLineEdit *edit, QValidator *own)
        : QValidator(edit)
        , m_edit(edit)
        , m_own(own)
    {
        // Qt's line control (its own, inside the edit) ends every change with
        // the caret's move or, the caret staying, an update for the input
        // method; either comes once a refused change is taken back.
        bool heard = false;
        for (QObject *control : edit->children())
            if (control->inherits("QWidgetLineControl"))
                heard = connect(control, SIGNAL(updateMicroFocus()), this, SLOT(putChanged()));
        Q_ASSERT(heard);
        connect(edit, &QLineEdit::cursorPositionChanged, this, &OneLine::putChanged);
    }

    State validate(QString &input, int &pos) const final
    {
        m_changed.reset();
        // Qt validates the program's setText too; while it does, and only
        // then, the edit counts as not modified.
        if (!m_edit->isModified())
            return check(input, pos);
        QString wanted = controlsAsSpaces(input);
        int caret = pos;
        // The field's own rule (upper case, no blanks at the ends) is part
        // of the same edit, whatever the check then cuts.
        const std::optional<TextRule> rule = typedRule(m_edit);
        const auto tidy = [&] {
            if (!rule)
                return;
            Tidied t = tidied(*rule, wanted, caret);
            wanted = std::move(t.text);
            caret = t.caret;
        };
        tidy();
        const State state = check(wanted, caret);
        if (state != Invalid)
            tidy();
        if (state == Invalid || wanted == input) {
            pos = caret;
            return state;
        }
        m_changed = Changed{wanted, caret};
        return Invalid;
    }

    void fixup(QString &input) const override
    {
        if (m_own)
            m_own->fixup(input);
    }

protected:
    virtual State check(QString &input, int &pos) const { return m_own ? m_own->validate(input, pos) : Acceptable; }

    QLineEdit *m_edit;

private Q_SLOTS:
    // The changed text of the edit just refused, over what the edit holds
    // again.
    void putChanged()
    {
        if (!m_changed)
            return;
        const Changed changed = *std::exchange(m_changed, std::nullopt);
        replaceAsEdit(m_edit, changed.text, changed.caret);
    }

private:
    struct Changed
    {
        QString text;
        int caret;
    };
    QPointer<QValidator> m_own;
    mutable std::optional<Changed> m_changed;
};

// Puts the check above on an edit as it is first shown, around the check it
// has. A spin box's edit is the spin box's own affair.
void putOneLine(QWidget *w)
{
    auto *edit = qobject_cast<QLineEdit *>(w);
    if (!edit || qobject_cast<QAbstractSpinBox *>(edit->parentWidget())
        || dynamic_cast<const OneLine *>(edit->validator()))
        return;
    edit->setValidator(new OneLine(edit, const_cast<QValidator *>(edit->validator())));
}

// Leaves out the characters the code page cannot hold, the caret staying
// after what was typed or pasted.
class CodePageOnly : public OneLine
{
public:
    // capacity 0: the edit's maximum length holds the length.
    CodePageOnly(QLineEdit *edit, int capacity)
        : OneLine(edit, nullptr)
        , m_capacity(capacity)
    {
        if (capacity > 0)
            connect(edit, &QLineEdit::textChanged, this, [this](const QString &t) { m_before = t.size(); });
    }

protected:
    State check(QString &input, int &pos) const override
    {
        // Composed as it will be stored: "e" and a combining accent is "é".
        if (input.normalized(QString::NormalizationForm_C) != input || !fitsWin1252(input)) {
            // Only what the operator typed or pasted: the program's texts
            // come from the archives.
            if (m_edit->hasFocus())
                tellRefused(input);
            const QString before = keep(input.left(pos));
            input = before + keep(input.mid(pos));
            pos = int(before.size());
        }
        // Qt validates what the program sets too: only the operator's own
        // typing or pasting, an edit Qt counts as a change, is held to the
        // capacity, whether or not its window is active. What was just added
        // ends at the caret; deleting always works.
        const qsizetype allowed = std::max<qsizetype>(m_capacity, m_before);
        if (m_capacity > 0 && m_edit->isModified() && input.size() > allowed) {
            const qsizetype over = std::min<qsizetype>(input.size() - allowed, pos);
            input.remove(pos - over, over);
            pos -= int(over);
        }
        return Acceptable;
    }

private:
    void tellRefused(const QString &input) const
    {
        const QString composed = input.normalized(QString::NormalizationForm_C);
        QStringList refused;
        for (qsizetype i = 0; i < composed.size();) {
            // A character outside the basic plane is two halves, told as one.
            const qsizetype n =
                composed.at(i).isHighSurrogate() && i + 1 < composed.size() && composed.at(i + 1).isLowSurrogate()
                    ? 2
                    : 1;
            const QString c = composed.mid(i, n);
            if (!fitsWin1252(c) && !refused.contains(c))
                refused << c;
            i += n;
        }
        if (refused.isEmpty())
            return;
        const QString listed = u'"' + refused.join(QStringLiteral("\", \"")) + u'"';
        Q_EMIT RefusedCharacters::of(m_edit->window())
            ->notice((refused.size() == 1 ? QStringLiteral("Carattere non ammesso: ")
                                          : QStringLiteral("Caratteri non ammessi: "))
                     + listed + u'.');
    }

    static QString keep(const QString &s)
    {
        QString out;
        for (QChar c : s.normalized(QString::NormalizationForm_C))
            if (fitsWin1252(QString(c)))
                out.append(c);
        return out;
    }

public:
    int capacity() const { return m_capacity; }

private:
    int m_capacity;
    qsizetype m_before = 0; // the text before this change
};

} // namespace

RefusedCharacters::RefusedCharacters(QWidget *window)
    : QObject(window)
{
    setObjectName(QStringLiteral("nxRefusedCharacters"));
}

RefusedCharacters *RefusedCharacters::of(QWidget *window)
{
    if (auto *existing = window->findChild<RefusedCharacters *>(QStringLiteral("nxRefusedCharacters"),
                                                                Qt::FindDirectChildrenOnly))
        return existing;
    return new RefusedCharacters(window);
}

namespace {

// Ctrl+Y redoes in an edit as Ctrl+Shift+Z does, whatever key scheme the
// desktop gives Qt: where it has none for it, the key would do nothing.
bool ctrlYRedoes(QWidget *w, QEvent *event)
{
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Y || key->modifiers() != Qt::ControlModifier)
        return false;
    auto *edit = qobject_cast<QLineEdit *>(w);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        edit = combo->lineEdit();
    if (!edit || edit->isReadOnly())
        return false;
    // The edit takes the key before any shortcut of its window.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    edit->redo();
    return true;
}

// A letter typed into a field that upper-cases what it is given is typed as
// the capital: Qt then keeps the typing as one step of its undo, as for any
// field. What comes another way (a paste, a drop) the field's check tidies.
bool typeAsCapital(QWidget *w, QKeyEvent *key)
{
    QLineEdit *edit = lineEditOf(w);
    if (!edit || edit->isReadOnly())
        return false;
    const std::optional<TextRule> rule = typedRule(edit);
    const QString capital = upperAZ(key->text());
    if (!rule || *rule == TextRule::Trim || capital == key->text())
        return false;
    QKeyEvent typed(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                    key->nativeModifiers(), capital, key->isAutoRepeat(), key->count(), key->device());
    typed.setTimestamp(key->timestamp());
    QCoreApplication::sendEvent(w, &typed);
    key->setAccepted(typed.isAccepted());
    return true;
}

// The rules of the whole application for its widgets, by one filter put in
// place with the first of them: each widget is set up as it is first
// polished (before it is shown), and the wheel is watched as it comes.
class WidgetRules final : public QObject
{
public:
    enum Rule { TameWheel = 1, OneLineEdits = 2 };

    static void turnOn(Rule rule)
    {
        static QPointer<WidgetRules> rules;
        if (!rules && QCoreApplication::instance())
            rules = new WidgetRules(QCoreApplication::instance());
        if (rules)
            rules->m_on |= rule;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Polish) {
            if (m_on & TameWheel)
                keepWheelFocusOff(w);
            if (m_on & OneLineEdits)
                putOneLine(w);
        } else if (event->type() == QEvent::Wheel && (m_on & TameWheel)) {
            return takeWheel(w, static_cast<QWheelEvent *>(event));
        } else if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
                   && (m_on & OneLineEdits)) {
            return ctrlYRedoes(w, event)
                   || (event->type() == QEvent::KeyPress && typeAsCapital(w, static_cast<QKeyEvent *>(event)));
        }
        return false;
    }

private:
    explicit WidgetRules(QCoreApplication *app)
        : QObject(app)
    {
        app->installEventFilter(this);
    }

    int m_on = 0;
};

} // namespace

void tameWheel()
{
    WidgetRules::turnOn(WidgetRules::TameWheel);
}

void keepEditsOnOneLine()
{
    WidgetRules::turnOn(WidgetRules::OneLineEdits);
}

void acceptCodePageOnly(QLineEdit *edit)
{
    edit->setValidator(new CodePageOnly(edit, 0));
}

void limitTypingOnly(QLineEdit *edit, int capacity)
{
    delete edit->validator();
    edit->setMaxLength(32767);
    edit->setValidator(new CodePageOnly(edit, capacity));
}

QString applyRule(TextRule rule, const QString &text)
{
    switch (rule) {
    case TextRule::Upper: return upperAZ(text);
    case TextRule::TrimUpper: return upperAZ(trim(text));
    case TextRule::Trim: return trim(text);
    }
    return text;
}

void tidyEdit(QLineEdit *edit, TextRule rule)
{
    const Tidied t = tidied(rule, edit->text(), edit->cursorPosition());
    if (t.text == edit->text())
        return;
    // What the operator typed stays within reach of Ctrl+Z; a value the
    // program loaded is simply set.
    if (edit->isModified()) {
        replaceAsEdit(edit, t.text, t.caret);
    } else {
        edit->setText(t.text);
        edit->setCursorPosition(t.caret);
    }
}

void tidyAsTyped(QWidget *field, TextRule rule)
{
    // The edit's check applies it to every change the operator makes.
    lineEditOf(field)->setProperty(kTypedRule, int(rule));
}

QLineEdit *lineEditOf(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e;
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->lineEdit();
    return nullptr;
}

namespace {
void putFieldText(QWidget *field, const QString &text, bool markInList)
{
    if (auto *c = qobject_cast<QComboBox *>(field)) {
        const int entry = markInList && !text.isEmpty() ? c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive)
                                                        : -1;
        if (entry >= 0) {
            c->setCurrentIndex(entry);
        } else {
            // No earlier choice stays highlighted; index -1 empties the
            // edit, the text comes after.
            if (c->currentIndex() != -1)
                c->setCurrentIndex(-1);
            c->setEditText(text);
        }
    } else if (auto *e = qobject_cast<QLineEdit *>(field)) {
        e->setText(text);
    }
    QLineEdit *e = lineEditOf(field);
    if (!e)
        return;
    // A combo sets its edit's text only when it differs: the history of
    // what was typed there must go all the same.
    forgetEdit(e);
    if (field->window()->focusWidget() == field)
        selectWhole(e);
    else
        e->setCursorPosition(0);
}
} // namespace

void forgetEdit(QLineEdit *edit)
{
    if (!edit->isUndoAvailable() && !edit->isRedoAvailable() && !edit->isModified())
        return;
    const int caret = edit->cursorPosition();
    const int start = edit->selectionStart();
    const int length = int(edit->selectedText().size());
    // Setting the text it holds is Qt's one way to drop the history; the
    // text is neither cut nor checked again, and no change is announced.
    edit->setText(edit->text());
    if (start < 0 || length == 0)
        edit->setCursorPosition(caret);
    else if (caret == start)
        edit->setSelection(start + length, -length);
    else
        edit->setSelection(start, length);
}

void forgetEdits(QWidget *window)
{
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (e->window() == window)
            forgetEdit(e);
}

void setFieldText(QWidget *field, const QString &text)
{
    putFieldText(field, text, false);
}

void loadFieldText(QWidget *field, const QString &text)
{
    putFieldText(field, text, true);
}

void loadFieldTextAsTyped(QWidget *field, const QString &text)
{
    // The character filter runs on any text set; the length, in a field that
    // limits typing only, is its validator's.
    loadFieldText(field, text);
    QLineEdit *e = lineEditOf(field);
    if (!e)
        return;
    const auto *limit = dynamic_cast<const CodePageOnly *>(e->validator());
    const int room = limit && limit->capacity() > 0 ? limit->capacity() : e->maxLength();
    if (e->text().size() > room)
        loadFieldText(field, e->text().left(room));
}

void onReturnFocus(QWidget *from, QWidget *to)
{
    QObject::connect(FieldEvents::of(from), &FieldEvents::keyDown, from, [to](KeyPress &k) {
        if (k.key == kKeyReturn && to)
            to->setFocus(Qt::TabFocusReason);
    });
}

void returnChain(std::initializer_list<QWidget *> chain, QWidget *after)
{
    const std::vector<QWidget *> v(chain);
    for (size_t i = 0; i < v.size(); ++i)
        onReturnFocus(v[i], i + 1 < v.size() ? v[i + 1] : after);
}

} // namespace nx

#include "FieldKit.moc"
