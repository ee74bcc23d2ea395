// The mouse wheel over the fields of every window: a combo, spin box,
// slider or calendar without the focus keeps its value (a calendar its page)
// and its lack of focus, and the form around it scrolls instead; with the
// focus the wheel turns it. Wheel turns over a loaded card change nothing
// that Save then stores; a loaded combo with the focus steps from its value.
#include "common/storage/Record.h"
#include "common/widgets/Window.h"
#include "common/windows/EditorWindow.h"
#include "common/windows/CopyMap.h"
#include "common/windows/YearPanel.h"
#include "customers/Clienti.h"
#include "customers/CustomerRecord.h"
#include "shell/StartupWindows.h"
#include "support/AllWindows.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace tst_wheelonfields {

namespace {

// One wheel notch: down moves the form down and a combo to its next item.
constexpr int kDown = -120;
constexpr int kUp = 120;

using nxt::AllWindows;

using nxt::startupWindow;

bool turnsOnWheel(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || (qobject_cast<const QAbstractSlider *>(w) && !qobject_cast<const QScrollBar *>(w))
           || qobject_cast<const QCalendarWidget *>(w);
}

// The window shown small, so that a long form has to scroll, its work page
// in front where a year opens it (unless `startPage`); the fields the
// operator can reach, in the order the window holds them.
QList<QWidget *> openSmall(QWidget *window, bool startPage = false)
{
    window->show();
    // A maximised window takes the offscreen screen (800 x 600), narrower
    // than the smallest screen the program is laid out for.
    window->resize(window->isMaximized() ? QSize(1024, 600) : window->size().boundedTo(QSize(1024, 600)));
    const auto reachable = [window] {
        QList<QWidget *> fields;
        for (QWidget *w : window->findChildren<QWidget *>())
            if (turnsOnWheel(w) && w->isVisible() && w->window() == window)
                fields << w;
        return fields;
    };
    const auto all = window->findChildren<QWidget *>();
    const bool hidden = std::any_of(all.begin(), all.end(), [window](QWidget *w) {
        return turnsOnWheel(w) && !w->isVisibleTo(window) && w->window() == window;
    });
    auto *year = window->findChild<nx::YearPanel *>();
    if (!startPage && hidden && year && year->isVisible() && year->parentWidget() == window) {
        year->txtAnno->setText(QStringLiteral("2026"));
        year->btnApriClick();
    }
    QApplication::setActiveWindow(window);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return reachable();
}

// The nearest scroll area around the field whose bar can move.
QScrollBar *formBar(QWidget *field)
{
    for (QWidget *w = field->parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
            if (area->viewport()->isAncestorOf(field) && area->verticalScrollBar()->maximum() > 0) {
                if (auto *scroll = qobject_cast<QScrollArea *>(area))
                    scroll->ensureWidgetVisible(field);
                return area->verticalScrollBar();
            }
    return nullptr;
}

// Whether a notch this way would change the field's value.
bool wouldTurn(QWidget *field, int delta)
{
    if (auto *c = qobject_cast<QComboBox *>(field))
        return delta == kDown ? c->currentIndex() + 1 < c->count() : c->currentIndex() > 0;
    return true;
}

QVariant valueOf(QWidget *field)
{
    if (auto *c = qobject_cast<QComboBox *>(field))
        return QStringList{QString::number(c->currentIndex()), c->currentText()};
    // The page shown as well as the date chosen.
    if (auto *c = qobject_cast<QCalendarWidget *>(field))
        return QVariantList{c->selectedDate(), c->yearShown(), c->monthShown()};
    return field->metaObject()->userProperty().read(field);
}

// A notch of the wheel at the field's centre, delivered to its window as the
// platform delivers it: the window finds the widget under the pointer and Qt
// gives focus and hands the wheel up its parents as for a real one.
bool wheelOver(QWidget *field, int delta)
{
    QWidget *window = field->window();
    const QPoint at = field->mapTo(window, field->rect().center());
    QWidget *under = window->childAt(at);
    if (!under || (under != field && !field->isAncestorOf(under)))
        return false;
    QWheelEvent wheel(QPointF(at), QPointF(window->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(window->windowHandle(), &wheel);
    return true;
}

bool holdsFocus(QWidget *field)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == field || field->isAncestorOf(focus));
}

} // namespace

class TestWheelOnFields : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Rows: every window of the start-up table and each field of it that
    // the wheel turns and the operator can reach, on its work page and on
    // the start page before a year opens (the schedule's calendar).
    void wheelWithoutFocusScrollsTheForm_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("startPage");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        AllWindows all;
        for (const nx::WindowEntry &e : nx::startupWindows()) {
            if (!e.reference)
                continue;
            QWidget *window = e.reference();
            const QList<QWidget *> start = openSmall(window, true);
            const QList<QWidget *> fields = openSmall(window);
            for (int i = 0; i < start.size(); ++i)
                if (!fields.contains(start.at(i)))
                    QTest::addRow("%s/start/%s", e.className, qPrintable(start.at(i)->objectName()))
                        << QString::fromLatin1(e.className) << true << i << start.at(i)->objectName();
            for (int i = 0; i < fields.size(); ++i)
                QTest::addRow("%s/%s", e.className, qPrintable(fields.at(i)->objectName()))
                    << QString::fromLatin1(e.className) << false << i << fields.at(i)->objectName();
            window->hide();
        }
    }
    void wheelWithoutFocusScrollsTheForm()
    {
        QFETCH(QString, window);
        QFETCH(bool, startPage);
        QFETCH(int, index);
        QFETCH(QString, name);
        AllWindows all;
        QWidget *w = startupWindow(window);
        QVERIFY(w);
        const QList<QWidget *> fields = openSmall(w, startPage);
        QVERIFY(index < fields.size());
        QWidget *field = fields.at(index);
        QCOMPARE(field->objectName(), name);
        if (holdsFocus(field))
            field->clearFocus();
        QVERIFY(!holdsFocus(field));

        // The way that turns the field, if any does.
        const int delta = wouldTurn(field, kDown) ? kDown : kUp;
        QScrollBar *bar = formBar(field);
        if (bar) {
            // Room to move that way, the field staying under the pointer.
            if (delta == kDown && bar->value() == bar->maximum())
                bar->setValue(bar->maximum() - 1);
            if (delta == kUp && bar->value() == bar->minimum())
                bar->setValue(bar->minimum() + 1);
        }
        const int barBefore = bar ? bar->value() : 0;
        const QVariant before = valueOf(field);

        QVERIFY2(wheelOver(field, delta), "the field is not under the pointer");
        QCOMPARE(valueOf(field), before);
        QVERIFY(!holdsFocus(field));
        if (bar) {
            if (delta == kDown)
                QVERIFY(bar->value() > barBefore);
            else
                QVERIFY(bar->value() < barBefore);
        }

        // The field the operator chose takes the wheel as ever.
        field->setFocus(Qt::TabFocusReason);
        QVERIFY(holdsFocus(field));
        if (bar)
            formBar(field);
        const bool turns = wouldTurn(field, delta);
        QVERIFY2(wheelOver(field, delta), "the focused field is not under the pointer");
        if (turns)
            QVERIFY(valueOf(field) != before);
    }

    // Rows: every combo of every editor's card. A value loaded into it (the
    // editor showing a record) marks its entry, so that a step of the wheel
    // with the focus goes to the entry's neighbour, not to the top of the
    // list; a value the list lacks stays as text and is stored as it was.
    void focusedComboStepsFromTheLoadedValue_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        AllWindows all;
        for (const nx::WindowEntry &e : nx::startupWindows()) {
            auto *window = e.reference ? qobject_cast<nx::EditorWindow *>(e.reference()) : nullptr;
            if (!window)
                continue;
            const nx::LayoutView &l = window->editor().config().layout;
            for (int i = 0; i < l.count; ++i)
                if (l.fields[i].kind == nx::FieldKind::Combo) {
                    const QString name = QString::fromLatin1(l.fields[i].component);
                    QTest::addRow("%s/%s", e.className, qPrintable(name)) << QString::fromLatin1(e.className) << name;
                }
        }
    }
    void focusedComboStepsFromTheLoadedValue()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        AllWindows all;
        auto *w = qobject_cast<nx::EditorWindow *>(startupWindow(window));
        QVERIFY(w);
        openSmall(w);
        nx::RecordEditor &editor = w->editor();
        const int field = editor.config().layout.indexOfComponent(name.toStdString());
        auto *combo = w->findChild<QComboBox *>(name);
        QVERIFY(combo && field >= 0);
        QVERIFY2(combo->count() >= 3, "a list with an entry between two others");
        QVERIFY2(combo->isVisible(), "the combo is not on the page shown");

        const auto load = [&](const QString &value) {
            nx::Record r = editor.store();
            r.setText(field, value);
            editor.fill(r, 1);
        };
        const auto step = [&](int delta) {
            combo->setFocus(Qt::TabFocusReason);
            QVERIFY(holdsFocus(combo));
            formBar(combo);
            QVERIFY2(wheelOver(combo, delta), "the combo is not under the pointer");
        };
        for (const int at : {1, int(combo->count()) - 2}) {
            const QString value = combo->itemText(at);
            load(value);
            QCOMPARE(combo->currentIndex(), at);
            QCOMPARE(combo->currentText(), value);
            step(kDown);
            QCOMPARE(combo->currentText(), combo->itemText(at + 1));
            load(value);
            step(kUp);
            QCOMPARE(combo->currentText(), combo->itemText(at - 1));
        }

        // Not in the list (letter case counts): the text stays, unmarked.
        QString odd = combo->itemText(1).toLower();
        if (odd == combo->itemText(1))
            odd = odd.left(1);
        QVERIFY(combo->findText(odd, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0);
        load(odd);
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), odd);
        QCOMPARE(editor.store().text(field), odd);
    }

    // A list the operator reads scrolls on the wheel as ever, without the
    // focus too, and its choice stays.
    void listsKeepScrollingOnTheWheel()
    {
        nxt::TestServices t;
        nx::Window window;
        auto *edit = new QLineEdit(&window);
        auto *list = new QListWidget(&window);
        for (int i = 0; i < 200; ++i)
            list->addItem(QString::number(i));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(list);
        window.resize(300, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        list->setCurrentRow(0);
        edit->setFocus();
        QVERIFY(wheelOver(list->viewport(), kDown));
        QVERIFY(list->verticalScrollBar()->value() > 0);
        QCOMPARE(list->currentRow(), 0);
    }

    // A card read from the archive, the wheel turned over every combo both
    // ways, then saved: the record stored is the one that was read.
    void saveAfterWheelTurnsStoresWhatWasLoaded()
    {
        AllWindows all;
        nx::Record r(nx::kCustomerLayout.view());
        r.setText("customerName", "Rossi Mario");
        r.setText("birthProvince", "RM");
        r.setText("residenceProvince", "MI");
        r.setText("residenceTown", "Milano");
        r.setText("callBackFlag", "No");
        const QByteArray original = r.bytes();
        all.t.writeFile("Clienti.pro", original);

        openSmall(frmClienti);
        frmClienti->cmdPrimoClick();
        const QList<QComboBox *> combos = frmClienti->findChildren<QComboBox *>();
        QVERIFY(combos.size() >= 2);
        QCOMPARE(nx::componentOf<QComboBox>(frmClienti, "txtProvNasc")->currentText(), QStringLiteral("RM"));
        nx::componentOf<QLineEdit>(frmClienti, "txtCliente")->setFocus();
        for (QComboBox *combo : combos)
            for (int delta : {kDown, kDown, kUp, kDown}) {
                formBar(combo);
                QVERIFY2(wheelOver(combo, delta), qPrintable(combo->objectName()));
            }
        frmClienti->cmdSalvaClick();
        QCOMPARE(all.t.messages.texts(),
                 QStringList{u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_qs});
        QCOMPARE(all.t.readFile("Clienti.pro"), original);
    }
};

NX_TEST_MAIN(TestWheelOnFields)

} // namespace tst_wheelonfields

#include "tst_wheelonfields.moc"
