/*
 * Checks the main menu window TfrmAvvio: its table of tiles, the switch from the menu to an area,
 * the dialogs and site it opens, and how it ends the program. Handlers are called through member
 * pointers or by mouse clicks on the pictures, and the test services record which dialogs were
 * shown and which addresses were opened. The exit test differs: it installs the Qt services, runs
 * a real event loop and afterwards puts default services back.
 */
#include "shell/Avvio.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Splash.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <algorithm>

using TfrmAvvioHandler = void (TfrmAvvio::*)();
// Lets a handler pointer travel as a column of test data. The macro specialises a Qt template, so
// it has to stand outside any namespace, and the alias with it.
Q_DECLARE_METATYPE(TfrmAvvioHandler)

namespace tst_avvio {

using Handler = TfrmAvvioHandler;

namespace {

// Another window that is open when the program ends: ending must not run its
// close handler.
class Witness : public nx::Window
{
public:
    // Counts the calls so that the exit test can show that there were none.
    void FormClose() override { ++closes; }
    int closes = 0;
};

} // namespace

class TestAvvio : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tileTable_data();
    void tileTable();
    void showAreaShowsThenHides();
    void noHintsAndNoFocus();
    void picturesRenderedOnlyWhenPainted();
    void opensMaximised();
    void aboutAndCredits_data();
    void aboutAndCredits();
    void clickOnIconShowsBox();
    void helpTopic();
    void siteBanner();
    void exitEndsLoop_data();
    void exitEndsLoop();
};

// Each row states what one tile must have: the object names of its icon and caption, the caption's
// text and the handler. tileTable looks up only the tiles listed here, so a new tile needs a row
// of its own to be checked.
void TestAvvio::tileTable_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Handler>("handler");
    QTest::newRow("clienti") << "imgClienti" << "btnClienti" << "Clienti" << &TfrmAvvio::imgClientiClick;
    QTest::newRow("automezzi") << "imgAutomezzi" << "btnAutomezzi" << "Flotta automezzi"
                               << &TfrmAvvio::imgAutomezziClick;
    QTest::newRow("tariffario") << "imgTariffario" << "btnTariffario" << "Tariffario"
                                << &TfrmAvvio::imgTariffarioClick;
    QTest::newRow("prenotazioni") << "imgPrenotazioni" << "btnPrenotazioni" << "Prenotazioni"
                                  << &TfrmAvvio::imgPrenotazioniClick;
    QTest::newRow("disponibilita") << "imgDisponibilita" << "btnDisponibilita" << u"Disponibilità"_qs
                                   << &TfrmAvvio::imgDisponibilitaClick;
    QTest::newRow("contratti") << "imgContratti" << "btnContratti" << "Contratti NSC"
                               << &TfrmAvvio::imgContrattiClick;
    QTest::newRow("preventivi") << "imgPreventivi" << "btnPreventivi" << "Preventivi, DDT e Note di credito"
                                << &TfrmAvvio::imgPreventiviClick;
    QTest::newRow("fatture") << "imgFatture" << "btnFatture" << "Fatture" << &TfrmAvvio::imgFattureClick;
    QTest::newRow("multe") << "imgMulte" << "btnMulte" << "Multe" << &TfrmAvvio::imgMulteClick;
    QTest::newRow("scadenzario") << "imgScadenzario" << "btnScadenzario" << "Scadenzario"
                                 << &TfrmAvvio::imgScadenzarioClick;
}

void TestAvvio::tileTable()
{
    QFETCH(QString, image);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(Handler, handler);

    TfrmAvvio menu;
    auto *img = menu.findChild<nx::Picture *>(image);
    auto *cap = menu.findChild<nx::Picture *>(caption);
    // Stops here when a name is wrong, before the pointers are used.
    QVERIFY(img);
    QVERIFY(cap);
    QCOMPARE(cap->text(), text);
    QVERIFY(img->isClickable());
    QVERIFY(cap->isClickable());

    // The row of the table carries the same names, text and handler, and
    // the member pointers reach the same pictures.
    const auto &tiles = TfrmAvvio::tiles();
    // The icon's name serves as the key into the table; the row found must then agree on
    // everything else.
    const auto row = std::find_if(tiles.begin(), tiles.end(),
                                  [&](const AvvioTile &t) { return image == QLatin1String(t.image); });
    QVERIFY(row != tiles.end());
    QCOMPARE(QLatin1String(row->caption), caption);
    QCOMPARE(QString::fromUtf16(row->text), text);
    QVERIFY(row->click == handler);
    // The table holds pointers to members, not to widgets; applied to this menu they must give the
    // very objects that findChild found by name.
    QCOMPARE(menu.*(row->imageField), img);
    QCOMPARE(menu.*(row->captionField), cap);
}

void TestAvvio::showAreaShowsThenHides()
{
    TfrmAvvio menu;
    QWidget area;
    menu.show();
    // The area is visible before the menu goes, so the program never has no
    // window on screen.
    bool menuVisibleWhenAreaShown = false;
    // Notes whether the menu is still visible at the moment the area receives its show event.
    // Checking after showArea returns would be too late, since the menu is hidden by then.
    struct Spy : QObject
    {
        TfrmAvvio *menu;
        bool *seen;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                *seen = menu->isVisible();
            // Returning false lets the event go on to the area, so watching does not change what
            // happens.
            return false;
        }
    } spy;
    // The spy's pointers have no initial value, so both are set before the filter is installed.
    spy.menu = &menu;
    spy.seen = &menuVisibleWhenAreaShown;
    area.installEventFilter(&spy);

    menu.showArea(&area);
    QVERIFY(area.isVisible());
    QVERIFY(!menu.isVisible());
    QVERIFY(menuVisibleWhenAreaShown);
}

void TestAvvio::noHintsAndNoFocus()
{
    TfrmAvvio menu;
    for (QWidget *w : menu.findChildren<QWidget *>())
        QVERIFY2(w->toolTip().isEmpty(), qPrintable(w->objectName()));
    // Pictures outside the tile table; the loop only checks that they exist under these names.
    const QStringList pictures = {"imgGuida", "imgInfo", "imgCopyright", "imgSito", "imgEsci",
                                  "imgTitolo", "imgSottotitolo", "imgChiavi"};
    for (const QString &name : pictures)
        QVERIFY2(menu.findChild<nx::Picture *>(name), qPrintable(name));
    for (nx::Picture *p : menu.findChildren<nx::Picture *>())
        QCOMPARE(p->focusPolicy(), Qt::NoFocus);
    // Title, subtitle and emblem are only pictures.
    QVERIFY(!menu.imgTitolo->isClickable());
    QVERIFY(!menu.imgSottotitolo->isClickable());
    QVERIFY(!menu.imgChiavi->isClickable());
}

void TestAvvio::picturesRenderedOnlyWhenPainted()
{
    TfrmAvvio menu;
    // Building the menu must not render any picture; that work waits for the first paint.
    for (nx::Picture *p : menu.findChildren<nx::Picture *>())
        QVERIFY2(!p->isRendered(), qPrintable(p->objectName()));
    menu.resize(1280, 800);
    // grab() paints the window and its children into a pixmap without a visible window, which is
    // enough to trigger the rendering. The size set before it gives the tiles room to be painted.
    menu.grab();
    QVERIFY(menu.imgClienti->isRendered());
    QVERIFY(menu.btnScadenzario->isRendered());
}

void TestAvvio::opensMaximised()
{
    TfrmAvvio menu;
    QCOMPARE(menu.windowTitle(), QStringLiteral(" Noltrix"));
    // Plain show(), not showMaximized(): the maximised state has to come from the window itself.
    menu.show();
    QVERIFY(menu.windowState() & Qt::WindowMaximized);
}

void TestAvvio::aboutAndCredits_data()
{
    // Ties each handler to the class name of the dialog it must open; the credits use TfrmSplash.
    QTest::addColumn<Handler>("handler");
    QTest::addColumn<QString>("window");
    QTest::newRow("about") << &TfrmAvvio::imgInfoClick << "TfrmInfo";
    QTest::newRow("credits") << &TfrmAvvio::imgCopyrightClick << "TfrmSplash";
    QTest::newRow("help") << &TfrmAvvio::imgGuidaClick << "TfrmGuida";
}

void TestAvvio::aboutAndCredits()
{
    QFETCH(Handler, handler);
    QFETCH(QString, window);

    nxt::TestServices ts;
    TfrmAvvio menu;
    menu.show();
    QObject *owner = nullptr;
    // The owner is read inside the hook because the dialog is gone once the handler returns, as
    // the check on the menu's children confirms.
    ts.modal.onShow = [&](QDialog *d) {
        owner = d->parent();
        return 0;
    };
    (menu.*handler)();
    QCOMPARE(ts.modal.shown, QStringList{window});
    QCOMPARE(owner, &menu);
    // Destroyed once closed; the menu stays where it was.
    QVERIFY(menu.findChildren<QDialog *>().isEmpty());
    QVERIFY(menu.isVisible());
}

void TestAvvio::clickOnIconShowsBox()
{
    nxt::TestServices ts;
    TfrmAvvio menu;
    menu.show();
    // The clicks below are sent to the pictures, so the window must be on screen first. Unlike
    // direct calls to the handlers, they also test that each picture is connected to its handler.
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTest::mouseClick(menu.imgInfo, Qt::LeftButton);
    QTest::mouseClick(menu.imgCopyright, Qt::LeftButton);
    QTest::mouseClick(menu.imgGuida, Qt::LeftButton);
    // The order matters too: the dialogs are recorded in the order of the clicks.
    QCOMPARE(ts.modal.shown, (QStringList{"TfrmInfo", "TfrmSplash", "TfrmGuida"}));
    QTest::mouseClick(menu.imgSito, Qt::LeftButton);
    QCOMPARE(ts.opener.opened, QStringList{"https://www.noltrix.it"});
}

void TestAvvio::helpTopic()
{
    nxt::TestServices ts;
    TfrmAvvio menu;
    QString title, text;
    ts.modal.onShow = [&](QDialog *d) {
        // Title and text are copied out while the dialog is open. If another dialog came up, both
        // would stay empty and the checks below would fail.
        auto *help = qobject_cast<TfrmGuida *>(d);
        if (help) {
            title = help->lblTitolo->text();
            text = help->txtGuida->toPlainText();
        }
        return 0;
    };
    menu.imgGuidaClick();
    QCOMPARE(title, QStringLiteral("Uno sguardo a Noltrix"));
    // A blank line separates paragraphs, and each paragraph is a single line. Three line breaks in
    // a row would leave a paragraph starting with one, and four would leave an empty paragraph;
    // the loop rejects both.
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 23);
    for (const QString &p : paragraphs) {
        QVERIFY(!p.trimmed().isEmpty());
        QVERIFY2(!p.contains(u'\n') && !p.contains(u'\r'), qPrintable(p));
    }
    // The availability area lists the bookings picked up in an interval; it
    // does not list the free vehicles.
    const auto availability = std::find_if(paragraphs.begin(), paragraphs.end(), [](const QString &p) {
        return p.startsWith(u"L'area \"Disponibilità\""_qs);
    });
    // Must hold before the iterator is used below.
    QVERIFY(availability != paragraphs.end());
    for (const QString &said : {u"prenotazioni"_qs, u"ritiro"_qs, u"intervallo"_qs})
        QVERIFY2(availability->contains(said), qPrintable(said + QStringLiteral(": ") + *availability));
}

void TestAvvio::siteBanner()
{
    nxt::TestServices ts;
    TfrmAvvio menu;
    menu.imgSitoClick();
    QCOMPARE(ts.opener.opened, QStringList{"https://www.noltrix.it"});
}

void TestAvvio::exitEndsLoop_data()
{
    // The program can be ended in two ways, by the exit icon or by closing the menu window, and
    // both must give the same result.
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("exit icon") << false;
    QTest::newRow("close button") << true;
}

void TestAvvio::exitEndsLoop()
{
    QFETCH(bool, closeButton);

    // The program's own services: the menu ends the loop through them.
    nx::installQtServices();
    // The services are global. The guard puts back an empty set even when a failed check leaves
    // the function early, so the Qt ones do not reach a later test.
    const auto removed = qScopeGuard([] { nx::services() = nx::Services(); });
    TfrmAvvio menu;
    Witness other;
    menu.show();
    other.show();
    // A zero timer fires only once the loop is running, so the menu ends a loop that has already
    // started.
    QTimer::singleShot(0, &menu, [&] {
        if (closeButton)
            menu.close();
        else
            menu.imgEsciClick();
    });
    // Only a guard against a hang: an exec that is not ended by the menu
    // returns 1 and fails the test.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(60000);

    // Blocks until the menu or the 60-second guard ends the loop; 0 can only come from the former,
    // as the guard exits with 1.
    QCOMPARE(nxt::OwnLoop::run([] { return QCoreApplication::exec(); }), 0);
    // The other window is neither closed nor hidden: the loop simply stops, without asking the
    // open windows to close.
    QCOMPARE(other.closes, 0);
    QVERIFY(other.isVisible());
}

NX_TEST_MAIN(TestAvvio)

} // namespace tst_avvio

#include "tst_avvio.moc"
