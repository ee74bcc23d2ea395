// Escape in every window of the program: where a window shows a way out (a
// Chiudi, Esci or Annulla command), Escape presses it, once, wherever the
// focus is, and leaves the window as a click on it does; a year area is
// tried on its year page and again once a year is open. The main menu and
// the editors, where a card is typed, take no Escape at all: leaving them is
// a click. An open list takes its own Escape, and a key held down closes
// one window at most.
#include "common/widgets/FieldKit.h"
#include "common/widgets/Picture.h"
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
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>
#include <memory>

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

// Escape as the keyboard gives it: to the window in front (an open list's
// own when one is open), through the shortcuts first. `repeat` is a key held
// down.
void pressEscape(QWidget *window, bool repeat = false)
{
    QWidget *front = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : window->window();
    QWidget *target = front->focusWidget() ? front->focusWidget() : front;
    QTest::simulateEvent(target, true, Qt::Key_Escape, Qt::NoModifier, QString(), repeat);
    QTest::simulateEvent(target, false, Qt::Key_Escape, Qt::NoModifier, QString(), repeat);
    QApplication::processEvents();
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

    std::unique_ptr<nx::Window> shown(const QString &name, bool year)
    {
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
    void initTestCase()
    {
        services = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
        // The lists over an editor's year read one: an archive that cannot
        // be read keeps them shut.
        nxt::openEveryArchive(*services);
        owner = std::make_unique<QWidget>();
        owner->show();
    }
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

    // Where a list, a calendar's menu or a cell being typed is open, Escape
    // closes only that: the window and what is typed in it stay.
    void anOpenListTakesItsEscape_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("list");
        QTest::addRow("customer card, province") << "TfrmClienti" << "txtCliente" << "txtProvRes";
        QTest::addRow("rate card, vehicle type") << "TfrmTariffario" << "txtDescrizione" << "txtVeicolo";
        QTest::addRow("invoice, customer province") << "TfrmFatture" << "txtCliente" << "txtProvCliente";
        QTest::addRow("transport data, Porto") << "TfrmDatiTrasporto" << "txtVettore" << "txtPorto";
        QTest::addRow("fines export, a cell typed") << "TfrmExpMulte" << "" << "grdRecords";
        QTest::addRow("schedule, the calendar's months") << "TfrmScadenzario" << "" << "calAppuntamenti";
    }
    void anOpenListTakesItsEscape()
    {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(QString, list);
        std::unique_ptr<nx::Window> w = shown(window, false);
        QVERIFY(w);
        QString typedText;
        if (!typed.isEmpty()) {
            QWidget *field = w->findChild<QWidget *>(typed);
            QVERIFY2(field, qPrintable(typed));
            typedText = nxt::typeInto(field, QStringLiteral("Rossi"));
            QVERIFY(!typedText.isEmpty());
        }
        QWidget *target = w->findChild<QWidget *>(list);
        QVERIFY2(target, qPrintable(list));
        bool opened = false;
        bool closedAlone = false;
        if (auto *combo = qobject_cast<QComboBox *>(target)) {
            combo->setFocus();
            combo->showPopup();
            opened = QApplication::activePopupWidget() != nullptr;
            pressEscape(w.get());
            closedAlone = !QApplication::activePopupWidget();
        } else if (auto *grid = qobject_cast<QAbstractItemView *>(target)) {
            grid->setFocus();
            // The first cell the grid lets the operator type into.
            const auto cellEditor = [grid] { return grid->indexWidget(grid->currentIndex()); };
            for (int c = 0; c < grid->model()->columnCount() && !cellEditor(); ++c) {
                grid->setCurrentIndex(grid->model()->index(0, c));
                grid->edit(grid->currentIndex());
            }
            opened = cellEditor() != nullptr;
            if (opened)
                nxt::typeText(cellEditor(), QStringLiteral("x"));
            pressEscape(w.get());
            closedAlone = !cellEditor() || !cellEditor()->isVisible();
        } else {
            auto *months = target->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
            QVERIFY(months);
            QMenu *menu = months->menu();
            QVERIFY(menu);
            menu->popup(months->mapToGlobal(QPoint(0, months->height())));
            opened = QApplication::activePopupWidget() == menu;
            pressEscape(w.get());
            closedAlone = !menu->isVisible() && !QApplication::activePopupWidget();
        }
        QVERIFY2(opened, "the list did not open");
        QVERIFY2(closedAlone, "the list is still open");
        QVERIFY2(w->isVisible() && !w->wasClosed(), "the window closed with the list");
        if (!typed.isEmpty())
            QCOMPARE(nx::lineEditOf(w->findChild<QWidget *>(typed))->text(), typedText);
        w->hide();
    }

    // A key held down: its repeats press nothing, so the window under the
    // one it closed stays, and a window given only repeats stays too.
    void aHeldEscapeClosesOneWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("over");
        QTest::addRow("help over a typed customer card") << "TfrmGuida" << "TfrmClienti";
        QTest::addRow("tax-code check over a typed customer card") << "TfrmCodFisc" << "TfrmClienti";
        QTest::addRow("customer search over a typed invoice") << "TfrmTrovaClienti" << "TfrmFatture";
        QTest::addRow("help over the typed transport data") << "TfrmGuida" << "TfrmDatiTrasporto";
        for (const char *alone : {"TfrmGuida", "TfrmTrovaClienti", "TfrmCodFisc", "TfrmAnteprima", "TfrmExpClienti",
                                  "TfrmNumerazione"})
            QTest::addRow("%s, repeats alone", alone) << QString::fromLatin1(alone) << QString();
    }
    void aHeldEscapeClosesOneWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, over);
        std::unique_ptr<nx::Window> under;
        QWidget *field = nullptr;
        QString typed;
        if (!over.isEmpty()) {
            under = shown(over, false);
            QVERIFY(under);
            field = typedFields(under.get()).value(0);
            QVERIFY(field);
            typed = nxt::typeInto(field, QStringLiteral("Rossi"));
        }
        std::unique_ptr<nx::Window> top(nxt::windowClass(window)->make(under ? under.get() : owner.get()));
        top->show();
        QApplication::setActiveWindow(top.get());
        if (under) {
            // The first press closes the window in front; the repeats reach
            // the one under it.
            pressEscape(top.get());
            QVERIFY2(top->isHidden(), "the first press did not close the window in front");
            // The window manager hands the activation back to it.
            QApplication::setActiveWindow(under.get());
            for (int i = 0; i < 12; ++i)
                pressEscape(under.get(), true);
            QVERIFY2(under->isVisible() && !under->wasClosed(), "a repeat closed the window under");
            QCOMPARE(nx::lineEditOf(field)->text(), typed);
            under->hide();
            return;
        }
        for (int i = 0; i < 12; ++i)
            pressEscape(top.get(), true);
        QVERIFY2(top->isVisible() && !top->wasClosed(), "a repeat closed the window");
        pressEscape(top.get());
        QVERIFY2(top->isHidden(), "a press did not close the window");
    }
};

NX_TEST_MAIN(TestEscape)

} // namespace tst_escape

#include "tst_escape.moc"
