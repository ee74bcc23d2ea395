// Where the windows open: every kind of window made afresh over an owner, on
// a 1024 x 768, a 1366 x 768 and a 1600 x 1000 screen, opens wholly inside
// the screen, its minimum size too: centred on the screen or on its owner as
// the kind says, or maximised over the screen's available area. Every command
// of a window (pictures, pickers, buttons, ticks) is in view; in an editor the
// command bar always, a command of the form at least by scrolling the form.
#include "fines/StampaRicorso.h"
#include "shell/StartupWindows.h"
#include "support/TestMain.h"
#include "support/TestServices.h"
#include "support/WindowClasses.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <utility>

namespace tst_windowplacement {

namespace {

enum class Opens {
    Placed,    // where its placement says, at its own size
    Maximised, // over the available area
    // Maximised, and its whole form in view without scrolling from a screen
    // of 1366 x 768 up (the document editors).
    WholeOnLaptop,
};

// Where a window class opens; the window is made by its row of
// nxt::windowClasses().
struct Kind
{
    const char *name;
    nx::Placement where;
    Opens opens = Opens::Placed;
};

Kind kind(const char *name, nx::Placement where, Opens opens = Opens::Placed)
{
    return {name, where, opens};
}
Kind maximised(const char *name, Opens opens = Opens::Maximised, nx::Placement where = nx::Placement::AsLaidOut)
{
    return kind(name, where, opens);
}

const std::vector<Kind> &kinds()
{
    static const std::vector<Kind> table = {
        kind("TfrmPassword", nx::Placement::Screen),
        kind("TfrmCambiaPassword", nx::Placement::Screen),
        kind("TfrmGuida", nx::Placement::Screen),
        kind("TfrmInfo", nx::Placement::Screen),
        kind("TfrmSplash", nx::Placement::Screen),
        kind("TfrmCodFisc", nx::Placement::Screen),
        kind("TfrmPartitaIva", nx::Placement::Screen),
        kind("TfrmIban", nx::Placement::Screen),
        kind("TfrmCarta", nx::Placement::Screen),
        kind("TfrmAllegaCartella", nx::Placement::Screen),
        kind("TfrmTrovaClienti", nx::Placement::Screen),
        kind("TfrmRicontatta", nx::Placement::Screen),
        kind("TfrmExpClienti", nx::Placement::Screen),
        kind("TfrmTrovaFlotta", nx::Placement::Screen),
        kind("TfrmDisponibili", nx::Placement::Screen),
        kind("TfrmExpFlotta", nx::Placement::Screen),
        kind("TfrmTrovaTariffa", nx::Placement::Screen),
        kind("TfrmExpTariffario", nx::Placement::Screen),
        kind("TfrmTrovaPrenotazioni", nx::Placement::Screen),
        kind("TfrmExpPrenotazioni", nx::Placement::Screen),
        kind("TfrmImpPrenotazioni", nx::Placement::Screen),
        kind("TfrmTrovaContrattiNSC", nx::Placement::Screen),
        kind("TfrmDaSaldare", nx::Placement::Screen),
        kind("TfrmExpContratti", nx::Placement::Screen),
        kind("TfrmTrovaFatture", nx::Placement::Screen),
        kind("TfrmSospese", nx::Placement::Screen),
        kind("TfrmExpFatture", nx::Placement::Screen),
        maximised("TfrmRiepAnnuale"),
        maximised("TfrmRiepMensile"),
        maximised("TfrmRiepTrimestrale"),
        kind("TfrmImportaPreventivi", nx::Placement::Screen),
        kind("TfrmTrovaPreventivi", nx::Placement::Screen),
        kind("TfrmSospesi", nx::Placement::Screen),
        kind("TfrmExpPreventivi", nx::Placement::Screen),
        kind("TfrmTrovaDDT", nx::Placement::Screen),
        kind("TfrmSospesiDDT", nx::Placement::Screen),
        kind("TfrmExpDDT", nx::Placement::Screen),
        kind("TfrmTrovaNDC", nx::Placement::Screen),
        kind("TfrmSospesiNDC", nx::Placement::Screen),
        kind("TfrmExpNDC", nx::Placement::Screen),
        kind("TfrmTrovaMulte", nx::Placement::Screen),
        kind("TfrmSospeso", nx::Placement::Screen),
        kind("TfrmExpMulte", nx::Placement::Screen),
        kind("TfrmImpContrattiNSC", nx::Placement::Screen),
        kind("TfrmExpImminenti", nx::Placement::Screen),
        kind("TfrmExpGiornaliere", nx::Placement::Screen),
        kind("TfrmExpMensili", nx::Placement::Screen),
        kind("TfrmExpScadenzario", nx::Placement::Screen),
        kind("TfrmConfermati", nx::Placement::Screen),
        kind("TfrmNonConfermati", nx::Placement::Screen),
        kind("TfrmDaConfermare", nx::Placement::Screen),
        kind("TfrmTrovaScadenzario", nx::Placement::Screen),
        kind("TfrmNumerazione", nx::Placement::Owner),
        kind("TfrmLogo", nx::Placement::Owner),
        kind("TfrmStampaContrattoNSC", nx::Placement::Owner),
        kind("TfrmStampaLav", nx::Placement::Owner),
        kind("TfrmDatiVeicolo", nx::Placement::Owner),
        kind("TfrmDatiTrasporto", nx::Placement::Owner),
        kind("TfrmStampaFat", nx::Placement::Owner),
        kind("TfrmAnteprimaFat", nx::Placement::Owner),
        kind("TfrmCrea_PDF_Fat", nx::Placement::Owner),
        kind("TfrmStampaPrev", nx::Placement::Owner),
        kind("TfrmAnteprimaPrev", nx::Placement::Owner),
        kind("TfrmCrea_PDF_Prev", nx::Placement::Owner),
        kind("TfrmStampaDDT", nx::Placement::Owner),
        kind("TfrmAnteprimaDDT", nx::Placement::Owner),
        kind("TfrmCrea_PDF_DDT", nx::Placement::Owner),
        kind("TfrmStampaNDC", nx::Placement::Owner),
        kind("TfrmAnteprimaNDC", nx::Placement::Owner),
        kind("TfrmCrea_PDF_NDC", nx::Placement::Owner),
        kind("TfrmStampaRicorso", nx::Placement::Owner),
        kind("TfrmRiepilogo", nx::Placement::Screen),
        kind("TfrmAnteprima", nx::Placement::Screen),
        kind("TfrmRiepAnnualePren", nx::Placement::Screen),
        kind("TfrmRiepMensilePren", nx::Placement::Screen),
        kind("TfrmRiepGiornalieroPren", nx::Placement::Screen),
        // The main menu, the year menus, the price list, the chart and the editors.
        maximised("TfrmAvvio"),
        maximised("TfrmMenuFatture"),
        maximised("TfrmMenuPreventivi"),
        maximised("TfrmMenuRiepilogo"),
        maximised("TfrmListino", Opens::Maximised, nx::Placement::Screen),
        maximised("TfrmStatistiche"),
        maximised("TfrmClienti"),
        maximised("TfrmFlotta"),
        maximised("TfrmTariffario"),
        maximised("TfrmPrenotazioni"),
        maximised("TfrmContrattiNSC"),
        maximised("TfrmMulte"),
        maximised("TfrmScadenzario"),
        maximised("TfrmFatture", Opens::WholeOnLaptop),
        maximised("TfrmPreventivi", Opens::WholeOnLaptop),
        maximised("TfrmDDT", Opens::WholeOnLaptop),
        maximised("TfrmNDC", Opens::WholeOnLaptop),
    };
    return table;
}

// The screens side by side: the smallest first.
const QList<QSize> kScreens = {QSize(1024, 768), QSize(1366, 768), QSize(1600, 1000)};
const QSize kLaptop(1366, 768);

// A window that takes its placement and size from the test.
class Sized : public nx::Window
{
public:
    Sized(QWidget *owner, nx::Placement where, QSize size, QSize minimum)
        : nx::Window(owner)
    {
        setPlacement(where);
        setMinimumSize(minimum);
        resize(size);
    }
};

// An owner window off the screen's centre, so that centring on it and on the
// screen differ.
class Owner
{
public:
    explicit Owner(const QRect &area)
    {
        window.setGeometry(area.x() + 60, area.y() + 50, 700, 500);
        window.show();
    }
    QWidget window;
};

// A window manager whose frames are not the offscreen platform's: a normal
// window has borders of 1 px, a title bar of 20 and a handle of 5 at its
// foot, a maximised one its title bar alone; a window's own frame is known
// once the window is exposed.
class OtherFrames
{
public:
    static inline const QMargins kNormal{1, 20, 1, 5};
    OtherFrames()
        : m_saved(std::exchange(nx::windowFrame(), &frame))
    {
    }
    ~OtherFrames() { nx::windowFrame() = m_saved; }
    OtherFrames(const OtherFrames &) = delete;
    OtherFrames &operator=(const OtherFrames &) = delete;

private:
    static QMargins frame(const QWindow *w)
    {
        if (w->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            return {0, 20, 0, 0};
        return w->isExposed() ? kNormal : QMargins();
    }
    nx::FrameOf m_saved;
};

QScreen *screenOfSize(int i)
{
    return QGuiApplication::screens().value(i);
}

bool near(QPoint a, QPoint b)
{
    return (a - b).manhattanLength() <= 2;
}

// The commands of a window: pictures and buttons, pickers, ticks.
bool isCommand(const QWidget *w)
{
    static const QRegularExpression names(QStringLiteral("^(cmd|imp|btn|chk|img)"));
    return names.match(w->objectName()).hasMatch();
}

enum class Sight {
    Hidden,   // cut off by an edge, its parent's or the window's
    InView,   // wholly shown as the window stands
    Scrolled, // in a form that scrolls, wholly shown once the form is scrolled up or down
};

// Whether the operator can see all of w. A form in a scroll area may run
// past the area's foot (the area scrolls), never past its sides.
Sight sightOf(const QWidget *w)
{
    QRect r = w->rect();
    Sight sight = Sight::InView;
    for (const QWidget *c = w; !c->isWindow(); c = c->parentWidget()) {
        const QWidget *p = c->parentWidget();
        r.translate(c->pos());
        const auto *area = qobject_cast<const QScrollArea *>(p->parentWidget());
        if (area && area->viewport() == p) {
            const QRect view = p->rect();
            if (r.left() < view.left() || r.right() > view.right())
                return Sight::Hidden;
            if (!view.contains(r)) {
                sight = Sight::Scrolled;
                r = view;
            }
            continue;
        }
        if (!p->rect().contains(r))
            return Sight::Hidden;
    }
    return sight;
}

QString placeOf(const QWidget *w)
{
    return QStringLiteral("%1 at %2").arg(w->objectName(), QDebug::toString(QRect(w->mapTo(w->window(), QPoint()), w->size())));
}

// A form taller than its scroll area follows the focus, to its foot and back
// to its head.
void checkFocusScrolls(QWidget *window)
{
    auto *area = window->findChild<QScrollArea *>(QStringLiteral("panScorrimento"));
    if (!area || !area->isVisibleTo(window) || area->widget()->height() <= area->viewport()->height())
        return;
    QList<QLineEdit *> fields;
    for (QLineEdit *e : area->widget()->findChildren<QLineEdit *>())
        if (e->isVisibleTo(window) && e->focusPolicy() != Qt::NoFocus)
            fields.append(e);
    QVERIFY(!fields.isEmpty());
    const auto top = [area](const QWidget *e) { return e->mapTo(area->widget(), QPoint()).y(); };
    std::sort(fields.begin(), fields.end(), [&](auto *a, auto *b) { return top(a) < top(b); });
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    for (QLineEdit *e : {fields.last(), fields.first()}) {
        e->setFocus();
        QVERIFY2(sightOf(e) == Sight::InView, qPrintable(placeOf(e)));
    }
}

// Every visible command of the window can be seen; with `whole`, without
// scrolling. The commands outside a form are never scrolled. A window that
// has commands must show some.
void checkCommands(const QWidget *window, bool whole, bool hasCommands)
{
    int seen = 0;
    for (const QWidget *c : window->findChildren<QWidget *>()) {
        if (!isCommand(c) || !c->isVisibleTo(window))
            continue;
        ++seen;
        const Sight sight = sightOf(c);
        QVERIFY2(sight != Sight::Hidden, qPrintable(QStringLiteral("cut off: ") + placeOf(c)));
        if (whole)
            QVERIFY2(sight == Sight::InView, qPrintable(QStringLiteral("not in view: ") + placeOf(c)));
    }
    QVERIFY2(seen > 0 || !hasCommands, window->metaObject()->className());
}

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> services;

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), kScreens.size());
        for (int i = 0; i < kScreens.size(); ++i)
            QCOMPARE(screenOfSize(i)->availableGeometry().size(), kScreens[i]);
        services = std::make_unique<nxt::TestServices>();
        // The areas' long-lived windows, which the fresh ones read from.
        nx::createStartupWindows();
    }
    void cleanupTestCase()
    {
        nx::destroyStartupWindows();
        services.reset();
    }

    void opensInsideTheScreen_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("screen");
        for (int k = 0; k < int(kinds().size()); ++k)
            for (int s = 0; s < kScreens.size(); ++s)
                QTest::addRow("%s %dx%d", kinds()[size_t(k)].name, kScreens[s].width(), kScreens[s].height())
                    << k << s;
    }
    void opensInsideTheScreen()
    {
        QFETCH(int, kind);
        QFETCH(int, screen);
        const Kind &k = kinds()[size_t(kind)];
        const QRect area = screenOfSize(screen)->availableGeometry();
        Owner owner(area);
        const nxt::WindowClass *made = nxt::windowClass(QLatin1String(k.name));
        QVERIFY2(made, k.name);
        std::unique_ptr<nx::Window> w(made->make(&owner.window));
        QCOMPARE(w->metaObject()->className(), k.name);
        QCOMPARE(w->placement(), k.where);
        w->setScreen(screenOfSize(screen));
        w->show();
        // Laid out as the operator first sees it.
        QApplication::processEvents();
        const QRect frame = w->frameGeometry();
        const QString where = QDebug::toString(frame) + QStringLiteral(" in ") + QDebug::toString(area);
        QVERIFY2(area.contains(frame), qPrintable(where));
        const QSize frameMargins = frame.size() - w->size();
        QVERIFY2((w->minimumSize() + frameMargins).boundedTo(area.size()) == w->minimumSize() + frameMargins,
                 qPrintable(QDebug::toString(w->minimumSize())));
        if (k.opens == Opens::Placed) {
            QVERIFY(!w->isMaximized());
            const QPoint centre =
                k.where == nx::Placement::Owner ? owner.window.frameGeometry().center() : area.center();
            QVERIFY2(near(frame.center(), centre), qPrintable(where));
        } else {
            // The area as it is, whatever the window would like.
            QVERIFY(w->isMaximized());
            QCOMPARE(frame, area);
        }
        const bool whole = k.opens == Opens::WholeOnLaptop && screenOfSize(screen)->size().width() >= kLaptop.width()
                           && screenOfSize(screen)->size().height() >= kLaptop.height();
        checkCommands(w.get(), whole, k.opens != Opens::Placed);
        if (QTest::currentTestFailed())
            return;
        // A yearly area: the work page, once a year is given.
        if (auto *open = w->findChild<QWidget *>(QStringLiteral("btnApri")); open && open->isVisible()) {
            w->findChild<QLineEdit *>(QStringLiteral("txtAnno"))->setText(QStringLiteral("2024"));
            QMetaObject::invokeMethod(open, "clicked");
            QVERIFY(!open->isVisible());
            checkCommands(w.get(), whole, true);
        }
        checkFocusScrolls(w.get());
        w->hide();
    }

    // The table holds every window class the program shows, each once: a
    // window class added without a row fails here.
    void everyWindowClassHasARow()
    {
        QStringList rows;
        for (const Kind &k : kinds())
            rows << QLatin1String(k.name);
        rows.sort();
        QCOMPARE(rows.removeDuplicates(), 0);
        const QStringList classes = nxt::windowClassesInSources();
        QVERIFY(classes.size() > 80);
        QCOMPARE(rows, classes);
    }

    // Shown again, a window opens where the first showing put it, over its
    // owner as it stands then.
    void placedAgainEachShowing()
    {
        const QRect area = screenOfSize(2)->availableGeometry();
        Owner owner(area);
        std::unique_ptr<nx::Window> w(new TfrmStampaRicorso(&owner.window));
        w->show();
        const QRect first = w->frameGeometry();
        w->hide();
        w->show();
        QCOMPARE(w->frameGeometry(), first);
        w->hide();
        owner.window.move(owner.window.pos() + QPoint(300, 200));
        w->show();
        QVERIFY(near(w->frameGeometry().center(), owner.window.frameGeometry().center()));
        QCOMPARE(w->frameGeometry().size(), first.size());
    }

    // Over a maximised owner, whose frame has no side borders nor foot, a
    // window framed otherwise still opens inside the area, centred: placed
    // by a normal window's frame where one is known (at once), and again by
    // its own once the window manager has framed it.
    void framedUnlikeTheOwner_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("framedBefore");
        for (const char *name : {"TfrmAnteprima", "TfrmAnteprimaFat"})
            for (int s = 0; s < kScreens.size(); ++s)
                for (const bool before : {false, true})
                    QTest::addRow("%s %dx%d%s", name, kScreens[s].width(), kScreens[s].height(),
                                  before ? ", a normal window framed before" : "")
                        << QString::fromLatin1(name) << s << before;
    }
    void framedUnlikeTheOwner()
    {
        QFETCH(QString, name);
        QFETCH(int, screen);
        QFETCH(bool, framedBefore);
        const QRect area = screenOfSize(screen)->availableGeometry();
        const OtherFrames frames;
        QWidget owner;
        owner.setScreen(screenOfSize(screen));
        owner.setGeometry(area.x() + 60, area.y() + 50, 700, 500);
        owner.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QVERIFY(owner.isMaximized());
        const QPoint centre = area.center();
        const auto inPlace = [&](const QWidget *w) {
            const QRect frame = w->geometry().marginsAdded(OtherFrames::kNormal);
            const QString where = QDebug::toString(frame) + QStringLiteral(" in ") + QDebug::toString(area);
            QVERIFY2(area.contains(frame), qPrintable(where));
            QVERIFY2(near(frame.center(), centre), qPrintable(where));
        };
        if (framedBefore) {
            Sized normal(&owner, nx::Placement::Screen, QSize(300, 200), QSize(300, 200));
            normal.show();
            QVERIFY(QTest::qWaitForWindowExposed(&normal));
            inPlace(&normal);
            if (QTest::currentTestFailed())
                return;
        }
        const nxt::WindowClass *made = nxt::windowClass(name);
        QVERIFY(made);
        std::unique_ptr<nx::Window> w(made->make(&owner));
        w->show();
        if (framedBefore)
            inPlace(w.get());
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QApplication::processEvents();
        inPlace(w.get());
    }

    // A window larger than the screen shrinks into it as far as its minimum
    // allows; what still does not fit keeps its title bar and left edge in
    // view.
    void largerThanTheScreen_data()
    {
        QTest::addColumn<int>("placement");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<bool>("fits");
        const QSize huge(2400, 1400);
        QTest::newRow("screen, shrinks") << int(nx::Placement::Screen) << huge << QSize(400, 300) << true;
        QTest::newRow("owner, shrinks") << int(nx::Placement::Owner) << huge << QSize(400, 300) << true;
        QTest::newRow("owner, near the edge") << int(nx::Placement::Owner) << QSize(1200, 700) << QSize(1200, 700)
                                              << true;
        QTest::newRow("minimum too large") << int(nx::Placement::Screen) << huge << QSize(1500, 900) << false;
    }
    void largerThanTheScreen()
    {
        QFETCH(int, placement);
        QFETCH(QSize, size);
        QFETCH(QSize, minimum);
        QFETCH(bool, fits);
        const QRect area = screenOfSize(1)->availableGeometry();
        Owner owner(area);
        Sized w(&owner.window, nx::Placement(placement), size, minimum);
        w.show();
        const QRect frame = w.frameGeometry();
        if (fits) {
            QVERIFY2(area.contains(frame), qPrintable(QDebug::toString(frame)));
        } else {
            QCOMPARE(w.size(), minimum);
            QCOMPARE(frame.topLeft(), area.topLeft());
        }
    }
};

int run(int argc, char **argv)
{
    // The screens of the offscreen platform, side by side.
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screens.json")));
    if (!config.open(QIODevice::WriteOnly))
        return 2;
    QByteArray screens;
    // Not from the desktop's left edge: the platform pushes a window placed
    // within 2 px of it to the right, as no window manager does.
    int x = 16;
    for (int i = 0; i < kScreens.size(); ++i) {
        const QSize s = kScreens[i];
        screens += QStringLiteral("%1{\"name\": \"S%2\", \"x\": %3, \"y\": 0, \"width\": %4, \"height\": %5, "
                                  "\"logicalDpiX\": 96, \"logicalDpiY\": 96, \"dpr\": 1}")
                       .arg(i ? QStringLiteral(", ") : QString())
                       .arg(i)
                       .arg(x)
                       .arg(s.width())
                       .arg(s.height())
                       .toUtf8();
        x += s.width();
    }
    config.write("{\"windowFrameMargins\": true, \"screens\": [" + screens + "]}");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    const nxt::ModalWatch modalWatch;
    TestWindowPlacement test;
    return QTest::qExec(&test, argc, argv);
}

NX_TEST_PROGRAM(run)

} // namespace tst_windowplacement

#include "tst_windowplacement.moc"
