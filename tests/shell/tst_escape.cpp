// Escape in every window of the program: where a window shows a way out (a
// Chiudi, Esci or Annulla command), Escape presses it, once, wherever the
// focus is, and leaves the window as a click on it does; a year area is
// tried on its year page and again once a year is open. The main menu and
// the editors, where a card is typed, take no Escape at all: leaving them is
// a click. An open list takes its own Escape, and a key held down closes
// one window at most, however the window system sends its repeats, while a
// new press closes the window in front even when the release before it was
// lost with the window that press closed. And, as
// Escape closes lists and boxes over an editor, only the field with the
// focus shows its highlight frame.
#include "common/output/Report.h"
#include "common/widgets/FieldKit.h"
#include "common/widgets/Picture.h"
#include "common/windows/EditorFields.h"
#include "shell/StartupWindows.h"
#include "support/AllWindows.h"
#include "support/TestMain.h"
#include "support/TestServices.h"
#include "support/Typing.h"
#include "support/WindowClasses.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <memory>
#include <utility>

namespace tst_escape {

namespace {

const QStringList kWayOut = {QStringLiteral("Chiudi"), QStringLiteral("Esci"), QStringLiteral("Annulla")};

// The commands of the window the operator sees as its way out.
QList<QWidget *> waysOut(const QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        const auto *b = qobject_cast<QAbstractButton *>(w);
        const auto *p = qobject_cast<nx::Picture *>(w);
        if ((b && kWayOut.contains(b->text())) || (p && p->isClickable() && kWayOut.contains(p->text())))
            found << w;
    }
    return found;
}

QString names(const QList<QWidget *> &widgets)
{
    QStringList n;
    for (const QWidget *w : widgets)
        n << w->objectName();
    return n.join(u',');
}

// Where the focus may stand when Escape is pressed: the window itself and
// the first shown field of each kind.
QStringList focusPlaces(const QWidget *window)
{
    QStringList places{QString()};
    const auto firstOf = [&](auto *type) {
        using T = std::remove_pointer_t<decltype(type)>;
        for (T *w : window->findChildren<T *>())
            if (w->window() == window && w->isVisibleTo(window) && w->isEnabled() && w->focusPolicy() != Qt::NoFocus
                && !w->objectName().isEmpty()) {
                places << w->objectName();
                return;
            }
    };
    firstOf(static_cast<QLineEdit *>(nullptr));
    firstOf(static_cast<QComboBox *>(nullptr));
    firstOf(static_cast<QAbstractItemView *>(nullptr));
    firstOf(static_cast<QTextEdit *>(nullptr));
    firstOf(static_cast<QPlainTextEdit *>(nullptr));
    return places;
}

// A year area opened on a year; false where the window has no year page.
bool openYear(QWidget *window)
{
    auto *open = window->findChild<QAbstractButton *>(QStringLiteral("btnApri"));
    if (!open || !open->isVisible())
        return false;
    window->findChild<QLineEdit *>(QStringLiteral("txtAnno"))->setText(QStringLiteral("2024"));
    open->click();
    return !open->isVisible();
}

// The windows where a card is typed, as the operator works in them (with
// their year open), and the main menu: Escape leaves them as they are.
struct Keeper
{
    const char *window;
    bool year;
};
const Keeper kKeepers[] = {
    {"TfrmAvvio", false},       {"TfrmClienti", false},     {"TfrmFlotta", false},
    {"TfrmTariffario", false},  {"TfrmPrenotazioni", true}, {"TfrmContrattiNSC", true},
    {"TfrmFatture", false},     {"TfrmPreventivi", false},  {"TfrmDDT", false},
    {"TfrmNDC", false},         {"TfrmMulte", false},       {"TfrmScadenzario", true},
};

bool keepsItsWork(const QString &window, bool year)
{
    for (const Keeper &k : kKeepers)
        if (QLatin1String(k.window) == window && k.year == year)
            return true;
    return false;
}

// The instant of a key event, in milliseconds, as the window system stamps
// them: each key event of a test comes later than the one before.
quint64 &keyClock()
{
    static quint64 now = 1000;
    return now;
}

// One edge of Escape at `at` (0: the current instant) as the window system
// gives it: down (a press, offered to the shortcuts first) or up (a
// release), to the window in front (an open list's when one is open), which
// hands it to its focus. `marked`: marked as a repeat of a key held down.
void escapeEdge(QWidget *window, bool down, bool marked = false, quint64 at = 0)
{
    QWidget *front = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : window->window();
    QWidget *focus = front->focusWidget() ? front->focusWidget() : front;
    if (at == 0)
        at = keyClock() += 40;
    if (!down || !qt_sendShortcutOverrideEvent(focus, ulong(at), Qt::Key_Escape, Qt::NoModifier, QString(), marked)) {
        QKeyEvent key(down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(), marked);
        key.setTimestamp(at);
        QSpontaneKeyEvent::setSpontaneous(&key);
        QApplication::instance()->notify(front->windowHandle(), &key);
    }
    QApplication::processEvents();
}

// A press and its release; `repeat`: of a key held down.
void pressEscape(QWidget *window, bool repeat = false)
{
    escapeEdge(window, true, repeat);
    escapeEdge(window, false, repeat);
}

// How the window system sends the repeats of a key held down.
enum class Repeats {
    Marked,   // a release and a press, both marked as a repeat
    Unmarked, // plain presses, no release between
    AtOnce,   // a plain release and a plain press at the same instant
};

const std::pair<Repeats, const char *> kRepeatKinds[] = {
    {Repeats::Marked, "marked"}, {Repeats::Unmarked, "unmarked"}, {Repeats::AtOnce, "at one instant"}};

// The window system's way of repeating a key, for one test case: X11 sends
// no plain presses (Paired), others may (Unreleased).
class RepeatsAs
{
public:
    explicit RepeatsAs(bool x11)
        : m_saved(std::exchange(nx::keyRepeats(), x11 ? nx::KeyRepeats::Paired : nx::KeyRepeats::Unreleased))
    {
    }
    ~RepeatsAs() { nx::keyRepeats() = m_saved; }
    RepeatsAs(const RepeatsAs &) = delete;
    RepeatsAs &operator=(const RepeatsAs &) = delete;

private:
    nx::KeyRepeats m_saved;
};

// What follows the press that closed a window, up to the next press: the
// key let go, its release lost, handed to the closed window or handed over
// only after the next press; or the key held down.
enum class After { ReleaseLost, ReleaseToTheDialog, ReleaseLate, Held };

void escapeRepeat(QWidget *window, Repeats repeats)
{
    const quint64 at = keyClock() += 33;
    switch (repeats) {
    case Repeats::Marked:
        escapeEdge(window, false, true, at);
        escapeEdge(window, true, true, at);
        break;
    case Repeats::Unmarked: escapeEdge(window, true, false, at); break;
    case Repeats::AtOnce:
        escapeEdge(window, false, false, at);
        escapeEdge(window, true, false, at);
        break;
    }
}

// The fields of a window the operator types into, shown and enabled.
QList<QWidget *> typedFields(const QWidget *window)
{
    QList<QWidget *> fields;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->window() != window || !w->isVisibleTo(window) || !w->isEnabled())
            continue;
        auto *combo = qobject_cast<QComboBox *>(w);
        auto *edit = qobject_cast<QLineEdit *>(w);
        if ((combo && combo->isEditable()) || (edit && !edit->isReadOnly()))
            fields << w;
    }
    return fields;
}

// What every field shows, by name.
QStringList shownTexts(const QList<QWidget *> &fields)
{
    QStringList texts;
    for (QWidget *f : fields)
        texts << f->objectName() + u'=' + nx::lineEditOf(f)->text();
    return texts;
}

struct Outcome
{
    bool closed;
    bool visible;
    bool operator==(const Outcome &) const = default;
};

} // namespace

class TestEscape : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> services;
    std::unique_ptr<QWidget> owner;

    // The services, the start-up windows and the owner, made once: a table
    // that opens windows needs them, and a listing of the cases
    // (-datatags) runs the tables without initTestCase.
    void ready()
    {
        if (services)
            return;
        services = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
        // The lists over an editor's year read one: an archive that cannot
        // be read keeps them shut.
        nxt::openEveryArchive(*services);
        owner = std::make_unique<QWidget>();
        owner->show();
    }

    std::unique_ptr<nx::Window> shown(const QString &name, bool year)
    {
        ready();
        std::unique_ptr<nx::Window> w(nxt::windowClass(name)->make(owner.get()));
        w->show();
        QApplication::setActiveWindow(w.get());
        if (year && !openYear(w.get())) {
            w->hide();
            return nullptr;
        }
        return w;
    }

private Q_SLOTS:
    void initTestCase() { ready(); }
    // Each case starts with Escape up, whatever a failed one left.
    void init() { escapeEdge(owner.get(), false); }
    void cleanupTestCase()
    {
        owner.reset();
        nx::destroyStartupWindows();
        services.reset();
    }

    // The table is every window class the sources declare: a window added
    // without a row fails here.
    void everyWindowClassHasARow()
    {
        QStringList rows;
        for (const nxt::WindowClass &c : nxt::windowClasses())
            rows << QLatin1String(c.name);
        rows.sort();
        QCOMPARE(rows.removeDuplicates(), 0);
        QCOMPARE(rows, nxt::windowClassesInSources());
    }

    void escapeIsTheWayOut_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("year");
        for (const nxt::WindowClass &c : nxt::windowClasses()) {
            const QString name = QString::fromLatin1(c.name);
            QTest::addRow("%s", c.name) << name << false;
            if (shown(name, true))
                QTest::addRow("%s, a year open", c.name) << name << true;
        }
    }
    void escapeIsTheWayOut()
    {
        QFETCH(QString, window);
        QFETCH(bool, year);
        QVERIFY(nxt::windowClass(window));
        std::unique_ptr<nx::Window> w = shown(window, year);
        QVERIFY(w);
        QCOMPARE(w->metaObject()->className(), window);
        // Every window of the program has a way out.
        const QString commandNames = names(waysOut(w.get()));
        QVERIFY2(!commandNames.isEmpty(), "no Chiudi, Esci or Annulla shown");
        const QStringList places = focusPlaces(w.get());
        w.reset();

        // What a click on the way out leaves; where a card is typed, Escape
        // presses nothing and the window stays.
        const bool keeps = keepsItsWork(window, year);
        Outcome byClick{false, true};
        if (!keeps) {
            std::unique_ptr<nx::Window> clicked = shown(window, year);
            QWidget *first = waysOut(clicked.get()).value(0);
            if (auto *b = qobject_cast<QAbstractButton *>(first))
                b->click();
            else
                Q_EMIT qobject_cast<nx::Picture *>(first)->clicked();
            byClick = {clicked->wasClosed(), clicked->isVisible()};
            clicked->hide();
            clicked.reset();
        }

        for (const QString &place : places) {
            std::unique_ptr<nx::Window> e = shown(window, year);
            QWidget *target = place.isEmpty() ? e.get() : e->findChild<QWidget *>(place);
            QVERIFY2(target, qPrintable(place));
            target->setFocus();
            std::vector<std::unique_ptr<QSignalSpy>> spies;
            const QList<QWidget *> now = waysOut(e.get());
            const QString nowNames = names(now);
            QCOMPARE(nowNames, commandNames);
            for (QWidget *c : now)
                spies.push_back(std::make_unique<QSignalSpy>(c, SIGNAL(clicked())));
            QTest::keyClick(target, Qt::Key_Escape);
            int presses = 0;
            for (const auto &s : spies)
                presses += int(s->count());
            QVERIFY2(presses == (keeps ? 0 : 1), qPrintable(QStringLiteral("focus on %1: %2 presses of %3")
                                                  .arg(place.isEmpty() ? QStringLiteral("the window") : place)
                                                  .arg(presses)
                                                  .arg(nowNames)));
            QCOMPARE((Outcome{e->wasClosed(), e->isVisible()}), byClick);
            e->hide();
        }
    }

    // A card typed in every field, Escape pressed with the focus on each
    // field in turn, then twice after a message box: the window stays and
    // every typed value with it.
    void escapeKeepsTypedWork_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("year");
        for (const Keeper &k : kKeepers)
            QTest::addRow("%s%s", k.window, k.year ? ", a year open" : "") << QString::fromLatin1(k.window) << k.year;
    }
    void escapeKeepsTypedWork()
    {
        QFETCH(QString, window);
        QFETCH(bool, year);
        std::unique_ptr<nx::Window> w = shown(window, year);
        QVERIFY(w);
        const QList<QWidget *> fields = typedFields(w.get());
        int digits = 0;
        for (QWidget *f : fields)
            nxt::typeInto(f, QString::number(10 + digits++ % 17));
        const QStringList typed = shownTexts(fields);

        QList<QWidget *> places{w.get()};
        places << fields;
        for (QWidget *place : places) {
            place->setFocus();
            pressEscape(place);
            QVERIFY2(w->isVisible() && !w->wasClosed(), qPrintable(place->objectName()));
            QCOMPARE(shownTexts(fields), typed);
        }
        if (fields.isEmpty())
            return;

        // Save over a card with its first field emptied: a box, then the
        // operator's two Escapes, the first meant for the box.
        auto *save = w->findChild<nx::Picture *>(QStringLiteral("cmdSalva"));
        QVERIFY(save);
        nx::lineEditOf(fields.first())->clear();
        services->messages.shown.clear();
        Q_EMIT save->clicked();
        QVERIFY(!services->messages.shown.isEmpty());
        const QStringList afterSave = shownTexts(fields);
        for (int i = 0; i < 2; ++i)
            pressEscape(fields.last());
        QVERIFY(w->isVisible() && !w->wasClosed());
        QCOMPARE(shownTexts(fields), afterSave);
        w->hide();
    }

    // Only the field with the focus shows its highlight frame, in every
    // editor with a combo: after the combo's list was opened and closed with
    // Escape, a warning box that moved the focus, and Escape again; and
    // after Save's own warning about a missing field.
    void onlyTheFocusedFieldShowsItsFrame_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("year");
        for (const Keeper &k : kKeepers) {
            const QString name = QString::fromLatin1(k.window);
            std::unique_ptr<nx::Window> w = shown(name, k.year);
            bool combo = false;
            for (QWidget *f : w ? typedFields(w.get()) : QList<QWidget *>())
                combo = combo || qobject_cast<QComboBox *>(f);
            if (w)
                w->hide();
            if (combo)
                QTest::addRow("%s%s", k.window, k.year ? ", a year open" : "") << name << k.year;
        }
    }
    void onlyTheFocusedFieldShowsItsFrame()
    {
        QFETCH(QString, window);
        QFETCH(bool, year);
        std::unique_ptr<nx::Window> w = shown(window, year);
        QVERIFY(w);
        const QList<QWidget *> fields = typedFields(w.get());
        QComboBox *combo = nullptr;
        QWidget *other = nullptr;
        for (QWidget *f : fields) {
            if (!combo)
                combo = qobject_cast<QComboBox *>(f);
            if (!qobject_cast<QComboBox *>(f))
                other = f;
        }
        QVERIFY(combo && other);
        // Each field's frame is shown exactly while the field has the focus.
        const auto wrongFrames = [&] {
            QStringList wrong;
            for (QWidget *f : fields) {
                auto *frame = w->findChild<nx::HighlightFrame *>(nx::frameName(f->objectName()));
                const bool focused = w->focusWidget() == f || f->isAncestorOf(w->focusWidget());
                if (frame && frame->isVisibleTo(w.get()) != focused)
                    wrong << frame->objectName() + (focused ? QStringLiteral(" hidden") : QStringLiteral(" shown"));
            }
            return wrong;
        };
        QVERIFY(w->findChild<nx::HighlightFrame *>(nx::frameName(combo->objectName())));
        combo->setFocus();
        QCOMPARE(wrongFrames(), QStringList());
        combo->showPopup();
        QVERIFY2(QApplication::activePopupWidget(), "the list did not open");
        pressEscape(combo);
        QVERIFY2(!QApplication::activePopupWidget(), "the list is still open");
        QCOMPARE(w->focusWidget(), combo);
        QCOMPARE(wrongFrames(), QStringList());
        // A warning; behind it the focus goes to the field it is about.
        QVERIFY(nxt::behindAMessageBox(w.get(), [other] { other->setFocus(); }));
        QApplication::setActiveWindow(w.get());
        pressEscape(w.get());
        QCOMPARE(w->focusWidget(), other);
        QCOMPARE(wrongFrames(), QStringList());

        // A warning over the open list. On X11 the box closes the list and
        // the combo is told it lost the focus, though its window keeps it
        // there until the focus moves behind the box.
        combo->setFocus();
        combo->showPopup();
        QFocusEvent lost(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(combo, &lost);
        QCOMPARE(w->focusWidget(), combo);
        QVERIFY(nxt::behindAMessageBox(w.get(), [other] { other->setFocus(); }));
        combo->hidePopup();
        QApplication::setActiveWindow(w.get());
        pressEscape(w.get());
        QCOMPARE(w->focusWidget(), other);
        QCOMPARE(wrongFrames(), QStringList());

        // Save over an empty card: its warning puts the focus on the first
        // field it needs.
        combo->setFocus();
        combo->showPopup();
        pressEscape(combo);
        for (QWidget *f : fields)
            nx::lineEditOf(f)->clear();
        auto *save = w->findChild<nx::Picture *>(QStringLiteral("cmdSalva"));
        QVERIFY(save);
        services->messages.realBoxes = true;
        services->messages.shown.clear();
        Q_EMIT save->clicked();
        services->messages.realBoxes = false;
        QVERIFY(!services->messages.shown.isEmpty());
        QApplication::setActiveWindow(w.get());
        pressEscape(w.get());
        QCOMPARE(wrongFrames(), QStringList());
        w->hide();
    }

    // Where a list, a menu or a cell being typed is open over a window whose
    // way out Escape presses, Escape closes only that: the window and what
    // is typed in it stay, and the next Escape leaves the window.
    void anOpenListTakesItsEscape_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("list");
        QTest::addRow("monthly booking list, its months") << "TfrmRiepMensilePren" << "" << "cboSelezione";
        QTest::addRow("daily booking list, its days") << "TfrmRiepGiornalieroPren" << "" << "cboGiorno";
        QTest::addRow("transport data, Porto") << "TfrmDatiTrasporto" << "txtVettore" << "txtPorto";
        QTest::addRow("availability dates, a month") << "TfrmMenuRiepilogo" << "" << "txtMeseInizio";
        QTest::addRow("customer search, a field's menu") << "TfrmTrovaClienti" << "" << "txtCliente menu";
        QTest::addRow("fines export, a cell's menu") << "TfrmExpMulte" << "" << "grdRecords menu";
        QTest::addRow("fines export, a cell typed") << "TfrmExpMulte" << "" << "grdRecords";
    }
    void anOpenListTakesItsEscape()
    {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(QString, list);
        QVERIFY2(!keepsItsWork(window, false), "a row over a window that takes no Escape proves nothing");
        std::unique_ptr<nx::Window> w = shown(window, false);
        QVERIFY(w);
        QVERIFY(!waysOut(w.get()).isEmpty());
        QString typedText;
        if (!typed.isEmpty()) {
            QWidget *field = w->findChild<QWidget *>(typed);
            QVERIFY2(field, qPrintable(typed));
            typedText = nxt::typeInto(field, QStringLiteral("Rossi"));
            QVERIFY(!typedText.isEmpty());
        }
        const bool menu = list.endsWith(QLatin1String(" menu"));
        QWidget *target = w->findChild<QWidget *>(list.section(u' ', 0, 0));
        QVERIFY2(target, qPrintable(list));
        // The grid's cell editor, once open.
        auto *grid = qobject_cast<QAbstractItemView *>(target);
        const auto cellEditor = [grid] { return grid->indexWidget(grid->currentIndex()); };
        if (grid) {
            grid->setFocus();
            // The first cell the grid lets the operator type into.
            for (int c = 0; c < grid->model()->columnCount() && !cellEditor(); ++c) {
                grid->setCurrentIndex(grid->model()->index(0, c));
                grid->edit(grid->currentIndex());
            }
            QVERIFY2(cellEditor(), "no cell opens");
            nxt::typeText(cellEditor(), QStringLiteral("x"));
            target = cellEditor();
        }
        bool opened = false;
        std::function<bool()> isOpen;
        if (menu) {
            // The menu of the field's right click.
            auto *edit = qobject_cast<QLineEdit *>(target);
            QVERIFY2(edit, "no field to click");
            edit->setFocus();
            // The field owns it.
            const QPointer<QMenu> fieldMenu = edit->createStandardContextMenu();
            QCOMPARE(fieldMenu->parent(), edit);
            fieldMenu->popup(edit->mapToGlobal(QPoint(4, 4)));
            isOpen = [fieldMenu] { return (fieldMenu && fieldMenu->isVisible()) || QApplication::activePopupWidget(); };
        } else if (auto *combo = qobject_cast<QComboBox *>(target)) {
            combo->setFocus();
            combo->showPopup();
            isOpen = [] { return QApplication::activePopupWidget() != nullptr; };
        } else if (grid) {
            isOpen = [cellEditor] { return cellEditor() && cellEditor()->isVisible(); };
        } else {
            QFAIL("no list to open");
        }
        opened = isOpen();
        pressEscape(w.get());
        QVERIFY2(opened, "the list did not open");
        QVERIFY2(!isOpen(), "the list is still open");
        QVERIFY2(w->isVisible() && !w->wasClosed(), "the window closed with the list");
        if (!typed.isEmpty())
            QCOMPARE(nx::lineEditOf(w->findChild<QWidget *>(typed))->text(), typedText);
        // The window system gives the window its activation back.
        QApplication::setActiveWindow(w.get());
        // A cell still typed under its menu (where the menu did not close
        // it) takes the next Escape alone.
        if (grid && cellEditor() && cellEditor()->isVisible()) {
            pressEscape(w.get());
            QVERIFY2(!cellEditor() || !cellEditor()->isVisible(), "the cell is still open");
            QVERIFY2(w->isVisible() && !w->wasClosed(), "the window closed with the cell");
        }
        pressEscape(w.get());
        QVERIFY2(w->isHidden(), "the next Escape did not leave the window");
    }

    // A key held down: the press closes the window in front, and its
    // repeats, however the window system sends them, press nothing: the
    // window under it, whose way out Escape presses, stays until the key is
    // let go and pressed again. A window given only repeats stays too.
    void aHeldEscapeClosesOneWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("over");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<bool>("x11");
        const std::pair<const char *, const char *> unders[] = {
            {"the monthly booking list", "TfrmRiepMensilePren"},
            {"the booking export", "TfrmExpPrenotazioni"},
            {"the customer search", "TfrmTrovaClienti"},
            {"the availability dates", "TfrmMenuRiepilogo"},
        };
        // X11 sends no plain presses.
        for (const bool x11 : {false, true})
            for (const auto &[kind, kindName] : kRepeatKinds)
                for (const auto &[underName, under] : unders)
                    if (!x11 || kind != Repeats::Unmarked)
                        QTest::addRow("help over %s, repeats %s%s", underName, kindName, x11 ? ", X11" : "")
                            << "TfrmGuida" << QString::fromLatin1(under) << int(kind) << x11;
        // Plain presses with nothing before them are presses.
        for (const bool x11 : {false, true})
            for (const auto &[kind, kindName] : {kRepeatKinds[0], kRepeatKinds[2]})
                for (const char *alone : {"TfrmGuida", "TfrmTrovaClienti", "TfrmCodFisc", "TfrmAnteprima",
                                          "TfrmExpClienti", "TfrmNumerazione"})
                    QTest::addRow("%s, repeats %s alone%s", alone, kindName, x11 ? ", X11" : "")
                        << QString::fromLatin1(alone) << QString() << int(kind) << x11;
    }
    void aHeldEscapeClosesOneWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, over);
        QFETCH(int, repeats);
        QFETCH(bool, x11);
        const RepeatsAs windowSystem(x11);
        std::unique_ptr<nx::Window> under;
        if (!over.isEmpty()) {
            QVERIFY2(!keepsItsWork(over, false), "a row over a window that takes no Escape proves nothing");
            under = shown(over, false);
            QVERIFY(under);
            QVERIFY(!waysOut(under.get()).isEmpty());
        }
        std::unique_ptr<nx::Window> top(nxt::windowClass(window)->make(under ? under.get() : owner.get()));
        top->show();
        QApplication::setActiveWindow(top.get());
        nx::Window *stays = top.get();
        if (under) {
            // The first press closes the window in front; the repeats reach
            // the one under it.
            escapeEdge(top.get(), true);
            QVERIFY2(top->isHidden(), "the first press did not close the window in front");
            // The window manager hands the activation back to it.
            QApplication::setActiveWindow(under.get());
            stays = under.get();
        }
        for (int i = 0; i < 12; ++i)
            escapeRepeat(stays, Repeats(repeats));
        QVERIFY2(stays->isVisible() && !stays->wasClosed(), "a repeat closed the window");
        // Let go, then pressed again.
        escapeEdge(stays, false);
        escapeEdge(stays, true);
        escapeEdge(stays, false);
        QVERIFY2(stays->isHidden(), "a new press did not close the window");
    }

    // The release of the press that closed a window may be lost with it.
    // Where the window system may repeat a key with plain presses, the next
    // press is then taken for the key still held, and no more: its release,
    // or any other key, gives Escape back.
    void aLostReleaseSpendsOnePressAtMost_data()
    {
        QTest::addColumn<bool>("otherKey");
        QTest::addRow("the next press let go") << false;
        QTest::addRow("another key pressed") << true;
    }
    void aLostReleaseSpendsOnePressAtMost()
    {
        QFETCH(bool, otherKey);
        const RepeatsAs windowSystem(false);
        std::unique_ptr<nx::Window> list = shown(QStringLiteral("TfrmRiepMensilePren"), false);
        QVERIFY(list);
        std::unique_ptr<nx::Window> help(nxt::windowClass(QStringLiteral("TfrmGuida"))->make(list.get()));
        help->show();
        QApplication::setActiveWindow(help.get());
        escapeEdge(help.get(), true);
        QVERIFY(help->isHidden());
        QApplication::setActiveWindow(list.get());
        if (otherKey) {
            QTest::keyClick(list->focusWidget() ? list->focusWidget() : list.get(), Qt::Key_Right);
        } else {
            escapeEdge(list.get(), true);
            QVERIFY2(list->isVisible(), "a press with the key still held closed the list");
            escapeEdge(list.get(), false);
        }
        escapeEdge(list.get(), true);
        escapeEdge(list.get(), false);
        QVERIFY2(list->isHidden(), "Escape stayed spent");
    }

    // A print dialog (a stand-in of Qt's: over the window that asked, gone
    // once it returns) closed by Escape, the key let go before the dialog
    // gave up the keyboard: its release goes to the dialog, and X11 drops
    // it once the dialog is gone. The operator's next press closes the
    // preview in front all the same, the preview the dialog stood over or
    // one opened after it, and the window under stays. A key held down
    // closes the dialog alone, however its repeats come.
    void aNewPressClosesTheWindowInFront_data()
    {
        QTest::addColumn<bool>("x11");
        QTest::addColumn<bool>("overThePreview");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("repeats");
        const std::pair<After, const char *> letGo[] = {
            {After::ReleaseLost, "its release lost"},
            {After::ReleaseToTheDialog, "its release handed to the closed dialog"},
            {After::ReleaseLate, "its release handed over after the next press"},
        };
        for (const bool x11 : {true, false})
            for (const bool over : {true, false}) {
                const char *system = x11 ? "X11" : "plain repeats";
                const char *scene = over ? "over the preview" : "before the preview";
                // Where plain presses may be repeats, a press with no
                // release before it is held (above).
                for (const auto &[after, afterName] : letGo)
                    if (x11 || after == After::ReleaseToTheDialog)
                        QTest::addRow("%s, print dialog %s, %s", system, scene, afterName)
                            << x11 << over << int(after) << 0;
                // X11 sends no plain presses.
                for (const auto &[kind, kindName] : kRepeatKinds)
                    if (!x11 || kind != Repeats::Unmarked)
                        QTest::addRow("%s, print dialog %s, held, repeats %s", system, scene, kindName)
                            << x11 << over << int(After::Held) << int(kind);
            }
    }
    void aNewPressClosesTheWindowInFront()
    {
        QFETCH(bool, x11);
        QFETCH(bool, overThePreview);
        QFETCH(int, after);
        QFETCH(int, repeats);
        const RepeatsAs windowSystem(x11);
        const After how = After(after);
        // Under the preview, a window whose way out Escape presses.
        std::unique_ptr<nx::Window> list = shown(QStringLiteral("TfrmRiepMensilePren"), false);
        QVERIFY(list);
        QVERIFY(!waysOut(list.get()).isEmpty());
        const auto restore = qScopeGuard([this] {
            services->print = nxt::FakePrint();
            services->modal.onShow = nullptr;
        });

        quint64 releasedLate = 0;
        bool keptThroughRepeats = true;
        // From the dialog's closing to the next press, in the window the
        // window system hands the activation back to.
        const auto meanwhile = [&](QWidget *front) {
            QApplication::setActiveWindow(front);
            if (how != After::Held)
                return;
            for (int i = 0; i < 12; ++i)
                escapeRepeat(front, Repeats(repeats));
            keptThroughRepeats = front->isVisible();
            escapeEdge(front, false);
        };

        int dialogs = 0;
        bool dialogClosed = false;
        services->print.accept = false;
        services->print.onChoose = [&](QPrinter &) {
            ++dialogs;
            QDialog dialog(QApplication::activeWindow());
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            escapeEdge(&dialog, true);
            dialogClosed = dialog.isHidden();
            if (how == After::ReleaseToTheDialog)
                escapeEdge(&dialog, false);
            else if (how == After::ReleaseLate)
                releasedLate = keyClock() += 40;
        };

        const nx::Report report(QStringLiteral("Prova"));
        bool previewClosed = false;
        // Shown as the modal service shows it, over every other window.
        services->modal.onShow = [&](QDialog *preview) {
            preview->setWindowModality(Qt::ApplicationModal);
            preview->show();
            QApplication::setActiveWindow(preview);
            if (overThePreview) {
                preview->findChild<QAbstractButton *>(QStringLiteral("btnStampa"))->click();
                meanwhile(preview);
            }
            escapeEdge(preview, true);
            previewClosed = qobject_cast<nx::Window *>(preview)->wasClosed();
            if (releasedLate)
                escapeEdge(preview, false, false, releasedLate);
            escapeEdge(preview, false);
            preview->hide();
            return 0;
        };
        if (!overThePreview) {
            report.print(list.get());
            meanwhile(list.get());
        }
        report.preview(list.get());

        QCOMPARE(dialogs, 1);
        QVERIFY2(dialogClosed, "the press did not close the print dialog");
        QVERIFY2(keptThroughRepeats, "a repeat closed the window in front");
        QVERIFY2(previewClosed, "the next press did not close the preview");
        QVERIFY2(list->isVisible() && !list->wasClosed(), "the window under closed");
    }
};

NX_TEST_MAIN(TestEscape)

} // namespace tst_escape

#include "tst_escape.moc"
