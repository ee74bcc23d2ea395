// Where the windows open: every kind of window made afresh over an owner, on
// a 1024 x 768, a 1366 x 768 and a 1600 x 1000 screen, opens wholly inside
// the screen, its minimum size too: centred on the screen or on its owner as
// the kind says, or maximised over the screen's available area. Every command
// of a window (pictures, pickers, buttons, ticks) is in view; in an editor the
// command bar always, a command of the form at least by scrolling the form.
#include "bookings/ExpPrenotazioni.h"
#include "bookings/MenuRiepilogo.h"
#include "bookings/Prenotazioni.h"
#include "bookings/RiepPrenotazioni.h"
#include "bookings/Riepilogo.h"
#include "bookings/TrovaPrenotazioni.h"
#include "contracts/ContrattiNSC.h"
#include "contracts/DaSaldare.h"
#include "contracts/ExpContratti.h"
#include "contracts/ImpPrenotazioni.h"
#include "contracts/StampaContrattoNSC.h"
#include "contracts/StampaLav.h"
#include "contracts/TrovaContrattiNSC.h"
#include "customers/Clienti.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "documents/deliverynotes/AnteprimaDDT.h"
#include "documents/deliverynotes/Crea_PDF_DDT.h"
#include "documents/deliverynotes/DDT.h"
#include "documents/deliverynotes/DatiTrasporto.h"
#include "documents/deliverynotes/ExpDDT.h"
#include "documents/deliverynotes/SospesiDDT.h"
#include "documents/deliverynotes/StampaDDT.h"
#include "documents/deliverynotes/TrovaDDT.h"
#include "documents/creditnotes/AnteprimaNDC.h"
#include "documents/creditnotes/Crea_PDF_NDC.h"
#include "documents/creditnotes/ExpNDC.h"
#include "documents/creditnotes/NDC.h"
#include "documents/creditnotes/SospesiNDC.h"
#include "documents/creditnotes/StampaNDC.h"
#include "documents/creditnotes/TrovaNDC.h"
#include "documents/family/DatiVeicolo.h"
#include "documents/invoices/ExpFatture.h"
#include "documents/invoices/Fatture.h"
#include "documents/invoices/MenuFatture.h"
#include "documents/invoices/RiepFatture.h"
#include "documents/invoices/Sospese.h"
#include "documents/invoices/StampaFat.h"
#include "documents/invoices/Statistiche.h"
#include "documents/invoices/TrovaFatture.h"
#include "documents/quotes/AnteprimaPrev.h"
#include "documents/quotes/Crea_PDF_Prev.h"
#include "documents/quotes/ExpPreventivi.h"
#include "documents/quotes/ImportaPreventivi.h"
#include "documents/quotes/MenuPreventivi.h"
#include "documents/quotes/Preventivi.h"
#include "documents/quotes/Sospesi.h"
#include "documents/quotes/StampaPrev.h"
#include "documents/quotes/TrovaPreventivi.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include "fines/ExpMulte.h"
#include "fines/ImpContrattiNSC.h"
#include "fines/Multe.h"
#include "fines/Sospeso.h"
#include "fines/StampaRicorso.h"
#include "fines/TrovaMulte.h"
#include "maintenance/Confermati.h"
#include "maintenance/ExpScadenzario.h"
#include "maintenance/Scadenzario.h"
#include "maintenance/Scadenze.h"
#include "maintenance/TrovaScadenzario.h"
#include "ratecard/ExpTariffario.h"
#include "ratecard/Listino.h"
#include "ratecard/Tariffario.h"
#include "ratecard/TrovaTariffa.h"
#include "dialogs/AllegaCartella.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "dialogs/Carta.h"
#include "dialogs/CodFisc.h"
#include "shell/Guida.h"
#include "dialogs/Iban.h"
#include "shell/Info.h"
#include "dialogs/Logo.h"
#include "dialogs/Numerazione.h"
#include "dialogs/PartitaIva.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "shell/StartupWindows.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace tst_windowplacement {

namespace {

enum class Opens {
    Placed,    // where its placement says, at its own size
    Maximised, // over the available area
    // Maximised, and its whole form in view without scrolling from a screen
    // of 1366 x 768 up (the document editors).
    WholeOnLaptop,
};

struct Kind
{
    const char *name;
    std::function<nx::Window *(QWidget *owner)> make;
    nx::Placement where;
    Opens opens = Opens::Placed;
};

template <typename W>
Kind kind(const char *name, nx::Placement where, Opens opens = Opens::Placed)
{
    return {name, [](QWidget *owner) -> nx::Window * { return new W(owner); }, where, opens};
}
template <typename W>
Kind maximised(const char *name, Opens opens = Opens::Maximised, nx::Placement where = nx::Placement::AsLaidOut)
{
    return kind<W>(name, where, opens);
}

const std::vector<Kind> &kinds()
{
    static const std::vector<Kind> table = {
        kind<TfrmPassword>("TfrmPassword", nx::Placement::Screen),
        kind<TfrmCambiaPassword>("TfrmCambiaPassword", nx::Placement::Screen),
        kind<TfrmGuida>("TfrmGuida", nx::Placement::Screen),
        kind<TfrmInfo>("TfrmInfo", nx::Placement::Screen),
        kind<TfrmSplash>("TfrmSplash", nx::Placement::Screen),
        kind<TfrmCodFisc>("TfrmCodFisc", nx::Placement::Screen),
        kind<TfrmPartitaIva>("TfrmPartitaIva", nx::Placement::Screen),
        kind<TfrmIban>("TfrmIban", nx::Placement::Screen),
        kind<TfrmCarta>("TfrmCarta", nx::Placement::Screen),
        kind<TfrmAllegaCartella>("TfrmAllegaCartella", nx::Placement::Screen),
        kind<TfrmTrovaClienti>("TfrmTrovaClienti", nx::Placement::Screen),
        kind<TfrmRicontatta>("TfrmRicontatta", nx::Placement::Screen),
        kind<TfrmExpClienti>("TfrmExpClienti", nx::Placement::Screen),
        kind<TfrmTrovaFlotta>("TfrmTrovaFlotta", nx::Placement::Screen),
        kind<TfrmDisponibili>("TfrmDisponibili", nx::Placement::Screen),
        kind<TfrmExpFlotta>("TfrmExpFlotta", nx::Placement::Screen),
        kind<TfrmTrovaTariffa>("TfrmTrovaTariffa", nx::Placement::Screen),
        kind<TfrmExpTariffario>("TfrmExpTariffario", nx::Placement::Screen),
        kind<TfrmTrovaPrenotazioni>("TfrmTrovaPrenotazioni", nx::Placement::Screen),
        kind<TfrmExpPrenotazioni>("TfrmExpPrenotazioni", nx::Placement::Screen),
        kind<TfrmImpPrenotazioni>("TfrmImpPrenotazioni", nx::Placement::Screen),
        kind<TfrmTrovaContrattiNSC>("TfrmTrovaContrattiNSC", nx::Placement::Screen),
        kind<TfrmDaSaldare>("TfrmDaSaldare", nx::Placement::Screen),
        kind<TfrmExpContratti>("TfrmExpContratti", nx::Placement::Screen),
        kind<TfrmTrovaFatture>("TfrmTrovaFatture", nx::Placement::Screen),
        kind<TfrmSospese>("TfrmSospese", nx::Placement::Screen),
        kind<TfrmExpFatture>("TfrmExpFatture", nx::Placement::Screen),
        maximised<TfrmRiepAnnuale>("TfrmRiepAnnuale"),
        maximised<TfrmRiepMensile>("TfrmRiepMensile"),
        maximised<TfrmRiepTrimestrale>("TfrmRiepTrimestrale"),
        kind<TfrmImportaPreventivi>("TfrmImportaPreventivi", nx::Placement::Screen),
        kind<TfrmTrovaPreventivi>("TfrmTrovaPreventivi", nx::Placement::Screen),
        kind<TfrmSospesi>("TfrmSospesi", nx::Placement::Screen),
        kind<TfrmExpPreventivi>("TfrmExpPreventivi", nx::Placement::Screen),
        kind<TfrmTrovaDDT>("TfrmTrovaDDT", nx::Placement::Screen),
        kind<TfrmSospesiDDT>("TfrmSospesiDDT", nx::Placement::Screen),
        kind<TfrmExpDDT>("TfrmExpDDT", nx::Placement::Screen),
        kind<TfrmTrovaNDC>("TfrmTrovaNDC", nx::Placement::Screen),
        kind<TfrmSospesiNDC>("TfrmSospesiNDC", nx::Placement::Screen),
        kind<TfrmExpNDC>("TfrmExpNDC", nx::Placement::Screen),
        kind<TfrmTrovaMulte>("TfrmTrovaMulte", nx::Placement::Screen),
        kind<TfrmSospeso>("TfrmSospeso", nx::Placement::Screen),
        kind<TfrmExpMulte>("TfrmExpMulte", nx::Placement::Screen),
        kind<TfrmImpContrattiNSC>("TfrmImpContrattiNSC", nx::Placement::Screen),
        kind<TfrmExpImminenti>("TfrmExpImminenti", nx::Placement::Screen),
        kind<TfrmExpGiornaliere>("TfrmExpGiornaliere", nx::Placement::Screen),
        kind<TfrmExpMensili>("TfrmExpMensili", nx::Placement::Screen),
        kind<TfrmExpScadenzario>("TfrmExpScadenzario", nx::Placement::Screen),
        kind<TfrmConfermati>("TfrmConfermati", nx::Placement::Screen),
        kind<TfrmNonConfermati>("TfrmNonConfermati", nx::Placement::Screen),
        kind<TfrmDaConfermare>("TfrmDaConfermare", nx::Placement::Screen),
        kind<TfrmTrovaScadenzario>("TfrmTrovaScadenzario", nx::Placement::Screen),
        kind<TfrmNumerazione>("TfrmNumerazione", nx::Placement::Owner),
        kind<TfrmLogo>("TfrmLogo", nx::Placement::Owner),
        kind<TfrmStampaContrattoNSC>("TfrmStampaContrattoNSC", nx::Placement::Owner),
        kind<TfrmStampaLav>("TfrmStampaLav", nx::Placement::Owner),
        kind<TfrmDatiVeicolo>("TfrmDatiVeicolo", nx::Placement::Owner),
        kind<TfrmDatiTrasporto>("TfrmDatiTrasporto", nx::Placement::Owner),
        kind<TfrmStampaFat>("TfrmStampaFat", nx::Placement::Owner),
        kind<TfrmAnteprimaFat>("TfrmAnteprimaFat", nx::Placement::Owner),
        kind<TfrmCrea_PDF_Fat>("TfrmCrea_PDF_Fat", nx::Placement::Owner),
        kind<TfrmStampaPrev>("TfrmStampaPrev", nx::Placement::Owner),
        kind<TfrmAnteprimaPrev>("TfrmAnteprimaPrev", nx::Placement::Owner),
        kind<TfrmCrea_PDF_Prev>("TfrmCrea_PDF_Prev", nx::Placement::Owner),
        kind<TfrmStampaDDT>("TfrmStampaDDT", nx::Placement::Owner),
        kind<TfrmAnteprimaDDT>("TfrmAnteprimaDDT", nx::Placement::Owner),
        kind<TfrmCrea_PDF_DDT>("TfrmCrea_PDF_DDT", nx::Placement::Owner),
        kind<TfrmStampaNDC>("TfrmStampaNDC", nx::Placement::Owner),
        kind<TfrmAnteprimaNDC>("TfrmAnteprimaNDC", nx::Placement::Owner),
        kind<TfrmCrea_PDF_NDC>("TfrmCrea_PDF_NDC", nx::Placement::Owner),
        kind<TfrmStampaRicorso>("TfrmStampaRicorso", nx::Placement::Owner),
        kind<TfrmRiepilogo>("TfrmRiepilogo", nx::Placement::Screen),
        kind<TfrmRiepAnnualePren>("TfrmRiepAnnualePren", nx::Placement::Screen),
        kind<TfrmRiepMensilePren>("TfrmRiepMensilePren", nx::Placement::Screen),
        kind<TfrmRiepGiornalieroPren>("TfrmRiepGiornalieroPren", nx::Placement::Screen),
        // The main menu, the year menus, the price list, the chart and the editors.
        maximised<TfrmAvvio>("TfrmAvvio"),
        maximised<TfrmMenuFatture>("TfrmMenuFatture"),
        maximised<TfrmMenuPreventivi>("TfrmMenuPreventivi"),
        maximised<TfrmMenuRiepilogo>("TfrmMenuRiepilogo"),
        maximised<TfrmListino>("TfrmListino", Opens::Maximised, nx::Placement::Screen),
        maximised<TfrmStatistiche>("TfrmStatistiche"),
        maximised<TfrmClienti>("TfrmClienti"),
        maximised<TfrmFlotta>("TfrmFlotta"),
        maximised<TfrmTariffario>("TfrmTariffario"),
        maximised<TfrmPrenotazioni>("TfrmPrenotazioni"),
        maximised<TfrmContrattiNSC>("TfrmContrattiNSC"),
        maximised<TfrmMulte>("TfrmMulte"),
        maximised<TfrmScadenzario>("TfrmScadenzario"),
        maximised<TfrmFatture>("TfrmFatture", Opens::WholeOnLaptop),
        maximised<TfrmPreventivi>("TfrmPreventivi", Opens::WholeOnLaptop),
        maximised<TfrmDDT>("TfrmDDT", Opens::WholeOnLaptop),
        maximised<TfrmNDC>("TfrmNDC", Opens::WholeOnLaptop),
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
        std::unique_ptr<nx::Window> w(k.make(&owner.window));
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
    // Two screens of the offscreen platform, side by side.
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screens.json")));
    if (!config.open(QIODevice::WriteOnly))
        return 2;
    QByteArray screens;
    int x = 0;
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
    TestWindowPlacement test;
    return QTest::qExec(&test, argc, argv);
}

NX_TEST_PROGRAM(run)

} // namespace tst_windowplacement

#include "tst_windowplacement.moc"
