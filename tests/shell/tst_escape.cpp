// Escape in every window of the program: where a window shows a way out (a
// Chiudi, Esci or Annulla command), Escape presses it, once, wherever the
// focus is, and leaves the window as a click on it does; a year area is
// tried on its year page and again once a year is open.
#include "common/widgets/Picture.h"
#include "shell/StartupWindows.h"
#include "support/TestMain.h"
#include "support/TestServices.h"
#include "support/WindowClasses.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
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

        // What a click on the way out leaves.
        std::unique_ptr<nx::Window> clicked = shown(window, year);
        QWidget *first = waysOut(clicked.get()).value(0);
        if (auto *b = qobject_cast<QAbstractButton *>(first))
            b->click();
        else
            Q_EMIT qobject_cast<nx::Picture *>(first)->clicked();
        const Outcome byClick{clicked->wasClosed(), clicked->isVisible()};
        clicked->hide();
        clicked.reset();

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
            QVERIFY2(presses == 1, qPrintable(QStringLiteral("focus on %1: %2 presses of %3")
                                                  .arg(place.isEmpty() ? QStringLiteral("the window") : place)
                                                  .arg(presses)
                                                  .arg(nowNames)));
            QCOMPARE((Outcome{e->wasClosed(), e->isVisible()}), byClick);
            e->hide();
        }
    }
};

NX_TEST_MAIN(TestEscape)

} // namespace tst_escape

#include "tst_escape.moc"
