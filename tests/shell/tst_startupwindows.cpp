/*
 * Checks how the program's long-lived windows come into being and go away, using the entries of
 * nx::startupWindows(), each with its class name and functions to create, reference and forget its
 * window. The tests cover the table's order, creation in one go, the login window first with the
 * rest after it, components made on first use, and destruction. The windows are reached through
 * global references such as frmPassword and frmAvvio, so a set must be destroyed before a test can
 * start from none. Class names of the live top-level widgets, compared with kOrder, show which
 * windows exist at a given moment.
 */
#include "common/windows/CopyMap.h"
#include "common/widgets/TextGrid.h"
#include "common/windows/ExportWindow.h"
#include "documents/creditnotes/NDC.h"
#include "documents/deliverynotes/DDT.h"
#include "documents/invoices/Fatture.h"
#include "documents/quotes/Preventivi.h"
#include "fleet/Flotta.h"
#include "maintenance/Scadenzario.h"
#include "maintenance/ScheduleCalendar.h"
#include "shell/Avvio.h"
#include "shell/Password.h"
#include "shell/Startup.h"
#include "shell/StartupWindows.h"
#include "support/AllWindows.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QPushButton>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace tst_startupwindows {

namespace {

// The creation order of the program's long-lived windows.
const QStringList kOrder = {
    "TfrmPassword", "TfrmAvvio", "TfrmCarta", "TfrmCodFisc", "TfrmGuida", "TfrmIban", "TfrmInfo",
    "TfrmPartitaIva", "TfrmSplash", "TfrmCambiaPassword", "TfrmFlotta", "TfrmAllegaCartella",
    "TfrmTrovaFlotta", "TfrmDisponibili", "TfrmExpFlotta", "TfrmClienti", "TfrmRicontatta",
    "TfrmTrovaClienti", "TfrmExpClienti", "TfrmScadenzario", "TfrmExpImminenti", "TfrmExpGiornaliere",
    "TfrmExpMensili", "TfrmExpScadenzario", "TfrmConfermati", "TfrmNonConfermati", "TfrmTrovaScadenzario",
    "TfrmDaConfermare", "TfrmPrenotazioni", "TfrmTrovaPrenotazioni", "TfrmExpPrenotazioni",
    "TfrmRiepAnnualePren", "TfrmRiepMensilePren", "TfrmRiepGiornalieroPren", "TfrmMenuRiepilogo",
    "TfrmRiepilogo", "TfrmTariffario", "TfrmExpTariffario", "TfrmTrovaTariffa", "TfrmListino", "TfrmMulte",
    "TfrmExpMulte", "TfrmSospeso", "TfrmTrovaMulte", "TfrmStampaRicorso", "TfrmMenuPreventivi",
    "TfrmPreventivi", "TfrmLogo", "TfrmNumerazione", "TfrmDatiVeicolo", "TfrmExpPreventivi",
    "TfrmTrovaPreventivi", "TfrmSospesi", "TfrmStampaPrev", "TfrmAnteprimaPrev", "TfrmCrea_PDF_Prev",
    "TfrmNDC", "TfrmTrovaNDC", "TfrmSospesiNDC", "TfrmExpNDC", "TfrmStampaNDC", "TfrmAnteprimaNDC",
    "TfrmCrea_PDF_NDC", "TfrmDDT", "TfrmDatiTrasporto", "TfrmSospesiDDT", "TfrmTrovaDDT", "TfrmExpDDT",
    "TfrmStampaDDT", "TfrmAnteprimaDDT", "TfrmCrea_PDF_DDT", "TfrmMenuFatture", "TfrmFatture",
    "TfrmStatistiche", "TfrmImportaPreventivi", "TfrmSospese", "TfrmExpFatture", "TfrmRiepAnnuale",
    "TfrmRiepMensile", "TfrmRiepTrimestrale", "TfrmTrovaFatture", "TfrmStampaFat", "TfrmAnteprimaFat",
    "TfrmCrea_PDF_Fat", "TfrmContrattiNSC", "TfrmImpPrenotazioni", "TfrmExpContratti", "TfrmDaSaldare",
    "TfrmTrovaContrattiNSC", "TfrmStampaContrattoNSC", "TfrmImpContrattiNSC", "TfrmStampaLav",
};

// The windows of their own (a combo's list is a top-level widget of its combo).
QStringList windowClasses()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!w->parentWidget())
            names << QString::fromLatin1(w->metaObject()->className());
    // QApplication gives its top-level widgets in no promised order, so the names are sorted; a
    // caller comparing with kOrder must sort its copy too.
    names.sort();
    return names;
}

// Notes whether the main menu existed when a key reached the watched edit.
class KeyWitness : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // value_or keeps an answer already recorded, so only the first key press decides: if the
        // menu was missing then, the value stays false even when later keys find it.
        if (event->type() == QEvent::KeyPress)
            menuAtFirstKey = menuAtFirstKey.value_or(frmAvvio != nullptr);
        // Returning false lets the event go on to the edit, so watching does not change what the
        // key does.
        return false;
    }
    // Empty until a key arrives, which tells "no key seen" from "key seen without the menu"
    // (false).
    std::optional<bool> menuAtFirstKey;
};

using nxt::AllWindows;

// The first widget after `w` that Tab stops at.
QWidget *nextTabStop(QWidget *w)
{
    // The focus chain is a ring, so the walk ends when it comes back to `w`. isVisibleTo(window)
    // asks whether the widget would show with its window, and so does not depend on the window
    // being on screen.
    for (QWidget *next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(w->window()) && next->isEnabled())
            return next;
    return nullptr;
}

// The program's start: the login window alone, shown, the rest to come.
struct LoginShown
{
    // The login window must exist and be shown before createRestWhenShown is given it. The
    // callback holds `this`, so the object has to stay where it was built while the callback can
    // still run.
    LoginShown()
    {
        nx::createLoginWindow();
        frmPassword->show();
        rest = nx::createRestWhenShown(frmPassword, {}, [this] { ++done; });
    }
    // The windows go first, in the destructor's body; the members follow in reverse order, `rest`
    // before `t`, so the test services outlive both.
    ~LoginShown() { nx::destroyStartupWindows(); }

    nxt::TestServices t;
    // Counts the callback's runs rather than flagging one, so that a second run shows as 2.
    int done = 0;
    std::unique_ptr<QObject> rest;
};

} // namespace

class TestStartupWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The windows with many components make them on first use: a lookup by
    // name (pickers, copy maps), the getter that needs them (an editor's
    // record commands, an export's grid; asking for the components of a
    // document output window), or the first showing. Once, whichever comes
    // first.
    void heavyWindowsWaitForTheirFirstUse_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("use");
        // One component per window is enough to tell whether its components are made. The 14
        // windows with three uses each give 42 rows, named like "TfrmFatture lookup".
        const QList<std::pair<QString, QString>> windows = {
            {"TfrmFatture", "txtCliente"},
            {"TfrmPreventivi", "txtImporto30"},
            {"TfrmNDC", "chkEs01"},
            {"TfrmDDT", "txtTotFattura"},
            {"TfrmFlotta", "txtTarga"},
            {"TfrmClienti", "txtCliente"},
            {"TfrmTariffario", "txtTariffa"},
            {"TfrmExpClienti", "grdRecords"},
            {"TfrmExpFatture", "grdRecords"},
            {"TfrmExpMensili", "grdRecords"},
            {"TfrmRiepGiornalieroPren", "cboGiorno"},
            {"TfrmRiepilogo", "lblIntervallo"},
            {"TfrmStampaFat", "btnStampa"},
            {"TfrmCrea_PDF_DDT", "lblTitolo"},
        };
        for (const auto &[window, component] : windows)
            for (const char *use : {"lookup", "getter", "show"})
                QTest::addRow("%s %s", qPrintable(window), use) << window << component << QString::fromLatin1(use);
    }
    void heavyWindowsWaitForTheirFirstUse()
    {
        QFETCH(QString, window);
        QFETCH(QString, component);
        QFETCH(QString, use);
        AllWindows all;
        // The window is found through the table's own reference, so a class name absent from the
        // table, or a reference left null, leaves `w` null and stops the row at the check below.
        nx::Window *w = nullptr;
        for (const nx::WindowEntry &e : nx::startupWindows())
            if (QLatin1String(e.className) == window)
                w = qobject_cast<nx::Window *>(e.reference());
        QVERIFY(w);
        // Both casts give null for a window of another kind; the "getter" rows choose their call
        // by them, and fall back to ensureComponents() when neither fits.
        auto *editor = qobject_cast<nx::EditorWindow *>(w);
        auto *list = qobject_cast<nx::ExportWindow *>(w);
        // findChild only looks among the children that exist, unlike nx::findComponent, which
        // makes the components. It has to be used here, or the check itself would be the first
        // use.
        QVERIFY(!w->findChild<QWidget *>(component));
        QVERIFY(!(editor && editor->panInfo.made()) && !(list && list->panInfo.made()));
        if (use == "lookup")
            QVERIFY(nx::findComponent(w, component));
        else if (use == "getter" && editor)
            QCOMPARE(editor->editor().position(), 0);
        else if (use == "getter" && list)
            QCOMPARE(list->grdRecords()->objectName(), QStringLiteral("grdRecords"));
        else if (use == "getter")
            w->ensureComponents();
        else
            w->show();
        // Counting instead of finding one: components made twice would leave two children of the
        // same name.
        QCOMPARE(w->findChildren<QWidget *>(component).size(), 1);
        if (editor)
            QVERIFY(editor->panInfo);
        if (list)
            QVERIFY(list->panInfo);
        // Made once: later uses find the same components.
        QWidget *made = w->findChild<QWidget *>(component);
        // For the "lookup" and "getter" rows this is the first showing, after the components are
        // already there; it must neither replace them nor add a second set.
        w->show();
        QCOMPARE(nx::findComponent(w, component), made);
        QCOMPARE(w->findChildren<QWidget *>(component).size(), 1);
        if (list)
            QCOMPARE(list->findChildren<QWidget *>(QStringLiteral("grdRecords")).size(), 1);
    }

    // The schedule's calendar: the date is kept until the first showing makes
    // the calendar, which then comes after OK on Tab.
    void scheduleCalendarComesWithTheFirstShowing()
    {
        AllWindows all;
        QVERIFY(!frmScadenzario->findChild<QCalendarWidget *>());
        // With no calendar made yet, the date starts as the test clock's today, not the machine's.
        QCOMPARE(frmScadenzario->calAppuntamenti->selectedDate(), all.t.clock.today());
        // The invalid QDate() that follows must be ignored: 1 March 2025 is still selected
        // afterwards, and is the date the calendar opens on.
        frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2025, 3, 1));
        frmScadenzario->calAppuntamenti->setSelectedDate(QDate());
        QCOMPARE(frmScadenzario->calAppuntamenti->selectedDate(), QDate(2025, 3, 1));
        QVERIFY(!frmScadenzario->findChild<QCalendarWidget *>());
        frmScadenzario->show();
        auto *calendar = frmScadenzario->findChild<QCalendarWidget *>("calAppuntamenti");
        QVERIFY(calendar);
        QVERIFY(calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), QDate(2025, 3, 1));
        frmScadenzario->btnOK->setEnabled(true);
        QWidget *afterOk = nextTabStop(frmScadenzario->btnOK);
        // A QCalendarWidget is built of inner widgets, so the Tab stop may be one of these rather
        // than the calendar itself.
        QVERIFY(afterOk && (afterOk == calendar || calendar->isAncestorOf(afterOk)));
        // Once the calendar exists, a date set through calAppuntamenti must reach it, and both
        // must report the same one.
        frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2024, 2, 29));
        QCOMPARE(calendar->selectedDate(), QDate(2024, 2, 29));
        QCOMPARE(frmScadenzario->calAppuntamenti->selectedDate(), QDate(2024, 2, 29));
    }
    void tableIsTheStartupOrder()
    {
        QStringList names;
        for (const nx::WindowEntry &e : nx::startupWindows()) {
            names << QString::fromLatin1(e.className);
            // Every window of the order is built.
            QVERIFY2(e.create && e.reference && e.forget, e.className);
        }
        // The whole lists are compared, so a window missing, added, repeated or out of place
        // fails.
        QCOMPARE(names, kOrder);
    }

    void everyBuiltWindowIsCreatedInItsReference()
    {
        nxt::TestServices t;
        // Files every area may use: none is touched by creating the windows.
        t.writeFile("unins000.dll", "[Accesso]\nValore=ZZ\n");
        t.writeFile("Noltrix.ini", "[Numerazione Fatture]\nInizio=x\n");
        QDir().mkpath(t.path("Clienti.pro"));
        // Taken after the file is written. Reading the file during creation would move this time,
        // where the file system records access times.
        const QDateTime before = QFileInfo(t.path("Noltrix.ini")).lastRead();

        nx::createStartupWindows();
        for (const nx::WindowEntry &e : nx::startupWindows()) {
            if (!e.create)
                continue;
            // The global reference holds a hidden top-level window of the entry's class.
            QWidget *w = e.reference();
            QVERIFY2(w, e.className);
            QCOMPARE(QString::fromLatin1(w->metaObject()->className()), QString::fromLatin1(e.className));
            QVERIFY2(w->isWindow(), e.className);
            QVERIFY2(!w->isVisible(), e.className);
        }
        // Comparing all parentless windows, not just the table's references, also catches a window
        // created twice or one that no entry refers to.
        QCOMPARE(windowClasses(), [] {
            QStringList sorted = kOrder;
            sorted.sort();
            return sorted;
        }());
        QVERIFY(t.messages.shown.isEmpty());
        QVERIFY(t.modal.shown.isEmpty());
        QCOMPARE(QFileInfo(t.path("Noltrix.ini")).lastRead(), before);
        // The folder must hold just the two files and the directory made above: creating the
        // windows may add nothing.
        QCOMPARE(QDir(t.folder.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"Clienti.pro", "Noltrix.ini", "unins000.dll"}));

        nx::destroyStartupWindows();
        // Destroying must also clear the global references; a stale pointer would make the next
        // creation take the window for an existing one.
        for (const nx::WindowEntry &e : nx::startupWindows())
            if (e.reference)
                QVERIFY2(!e.reference(), e.className);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void loginComesAloneThenTheRestInOrder()
    {
        nxt::TestServices t;
        nx::createLoginWindow();
        QVERIFY(frmPassword);
        QVERIFY(!frmAvvio);
        QCOMPARE(windowClasses(), QStringList{"TfrmPassword"});
        // Kept to compare addresses later: the same pointer shows that the login window was not
        // made anew.
        TfrmPassword *login = frmPassword;

        // The rest keeps the login window as it is and adds every other one.
        nx::createStartupWindows();
        QCOMPARE(frmPassword, login);
        QVERIFY(frmAvvio);
        QCOMPARE(windowClasses().size(), kOrder.size());
        // Asked again, nothing is created twice.
        nx::createStartupWindows();
        QCOMPARE(windowClasses().size(), kOrder.size());

        nx::destroyStartupWindows();
        QVERIFY(!frmPassword);
        QVERIFY(!frmAvvio);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void theRestComesOnceTheLoginIsOnScreen()
    {
        LoginShown start;
        // Nothing more before the login window has been painted.
        QVERIFY(!frmAvvio);
        QCOMPARE(windowClasses(), QStringList{"TfrmPassword"});

        // Runs the event loop until the callback has been called, or fails after the macro's time
        // limit. The checks above hold because the loop had not run yet.
        QTRY_COMPARE(start.done, 1);
        QVERIFY(frmAvvio);
        QCOMPARE(windowClasses().size(), kOrder.size());
        QVERIFY(frmPassword->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        // Gives a wrongly repeated callback time to run before the count is checked again.
        QTest::qWait(20);
        QCOMPARE(start.done, 1);
    }

    void aKeyBeforeThatFindsEveryWindow()
    {
        LoginShown start;
        KeyWitness witness;
        frmPassword->txtPassword->installEventFilter(&witness);

        // The operator types before the event loop has run once.
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_A);
        // The witness recorded this as the key reached the edit, so true means the menu was
        // created before the key was delivered, not merely by the time keyClick returned.
        QCOMPARE(witness.menuAtFirstKey, std::optional<bool>(true));
        QCOMPARE(start.done, 1);
        QCOMPARE(windowClasses().size(), kOrder.size());
        // The key itself is handled as ever.
        QCOMPARE(frmPassword->txtPassword->text(), QStringLiteral("a"));
        // The expose that follows creates nothing twice.
        QTest::qWait(50);
        QCOMPARE(start.done, 1);
        QCOMPARE(windowClasses().size(), kOrder.size());
        frmPassword->txtPassword->removeEventFilter(&witness);
    }

    void destroyingRunsNoCloseHandler()
    {
        nxt::TestServices t;
        nx::createStartupWindows();
        // One window is left visible on purpose, since hidden windows alone would not show what
        // destroying an open one does.
        frmPassword->show();
        nx::destroyStartupWindows();
        // A close handler of any window would show or write something.
        QVERIFY(t.messages.shown.isEmpty());
        // This test writes no files of its own, so an empty folder shows that neither creating nor
        // destroying the windows saved anything.
        QVERIFY(QDir(t.folder.folder).isEmpty());
    }
};

NX_TEST_MAIN(TestStartupWindows)

} // namespace tst_startupwindows

#include "tst_startupwindows.moc"
