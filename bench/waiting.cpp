// What the operator waits for: each round starts a fresh program (the same
// start-up as main.cpp, its own services, its memory settings) that times,
// window and paint included,
//   - the customer search on name "a": from the click on "Cerca" in a search
//     window on screen until the window, count line included, is repainted;
//     the first search of the process, then a later one in a new window;
//   - the annual booking list: from the editor's command until its window,
//     filled and sorted, is on screen and repainted; first and later;
// and beside them the warm figure of noltrix_searchbench and
// noltrix_bookingbench (a window never shown, the command alone, after one
// warm-up call). Each round reads the same file with cat just before.
//   noltrix_waitbench [cards,...] [runs] [bookings]   defaults 100000, 7, 100000
//     cards: one count or several (100000,1000000), to show the growth;
//     cards 0 leaves the search out, bookings 0 the booking list.
//   noltrix_waitbench --once search|bookings FOLDER   one round, one program
// QT_QPA_PLATFORM=offscreen is set when unset.

#include "BookingArchive.h"
#include "bookings/BookingWindows.h"
#include "bookings/Prenotazioni.h"
#include "common/widgets/LineList.h"
#include "common/windows/YearPanel.h"
#include "customers/Clienti.h"
#include "customers/CustomerWindows.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// Opens a fresh modal W (a child of owner) with `open` and, once it is on
// screen, runs `act` on it inside its modal loop; act closes it.
template <typename W>
void whenOnScreen(QWidget *owner, const std::function<void()> &open, const std::function<void(W &)> &act)
{
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (W *w : owner->findChildren<W *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed()) {
                poll.stop();
                act(*w);
                return;
            }
    });
    poll.start();
    open();
    if (poll.isActive())
        qFatal("the window never came on screen");
}

// The median of three warm calls after one warm-up call.
double warm(const std::function<double()> &call)
{
    call();
    return bench::median({call(), call(), call()});
}

struct Round
{
    double first = 0;
    double later = 0;
    double warm = 0;
    int lines = 0;
};

double paintedSearch(int &lines)
{
    double ms = 0;
    whenOnScreen<TfrmTrovaClienti>(frmClienti, [] { frmClienti->cmdTrovaClick(); }, [&](TfrmTrovaClienti &w) {
        w.txtCliente->setText(QStringLiteral("a"));
        QElapsedTimer t;
        t.start();
        // Press and release through the application, as the operator's click.
        QTest::mouseClick(w.btnCerca, Qt::LeftButton);
        w.repaint();
        ms = bench::msSince(t);
        lines = w.lstRecords->count();
        if (!w.lblTrovate->isVisible()
            || !w.lblTrovate->text().contains(QString::number(lines) + QStringLiteral(" schede")))
            qFatal("the search did not show its count");
        w.btnAnnullaClick();
    });
    return ms;
}

Round searchRound()
{
    Round r;
    r.first = paintedSearch(r.lines);
    int lines = 0;
    r.later = paintedSearch(lines);
    const int expected = r.lines;
    r.warm = warm([expected] {
        const bench::SearchTime s = bench::searchMs("txtCliente", QStringLiteral("a"));
        if (s.lines != expected)
            qFatal("the searches listed different cards");
        return s.ms;
    });
    if (lines != expected || expected == 0)
        qFatal("the searches listed different cards");
    return r;
}

double paintedAnnualList(int &rows)
{
    double ms = 0;
    QElapsedTimer t;
    whenOnScreen<TfrmRiepAnnualePren>(
        frmPrenotazioni,
        [&] {
            t.start();
            frmPrenotazioni->cmdRiepAnnualeClick();
        },
        [&](TfrmRiepAnnualePren &w) {
            w.repaint();
            ms = bench::msSince(t);
            rows = w.grdRecords()->texts().rows();
            w.icoEsciClick();
        });
    return ms;
}

Round bookingRound()
{
    frmPrenotazioni->panAvvio->txtAnno->setText(QStringLiteral("2026"));
    frmPrenotazioni->panAvvio->btnApriClick();
    // Every booking of the archive is of 2026.
    const int expected = int(QFileInfo(frmPrenotazioni->panAvvio->archivePath()).size() / nx::kBookingLayout.size());
    Round r;
    r.first = paintedAnnualList(r.lines);
    int rows = 0;
    r.later = paintedAnnualList(rows);
    if (r.lines != expected || rows != expected || expected == 0)
        qFatal("the annual list did not run through");
    r.warm = warm([expected] { return bench::annualListMs(frmPrenotazioni, expected); });
    return r;
}

// One round in this fresh process, printed on one line for the driver.
int once(int &argc, char **argv, const QString &what, const QString &folder)
{
    nx::StartupWatch watch;
    watch.shown = [folder](QWidget *) { nx::services().folder = std::make_unique<bench::Folder>(folder); };
    watch.allCreated = [what] {
        QMetaObject::invokeMethod(
            qApp,
            [what] {
                const Round r = what == QLatin1String("search") ? searchRound() : bookingRound();
                std::printf("round first=%.3f later=%.3f warm=%.3f lines=%d\n", r.first, r.later, r.warm, r.lines);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
    };
    return nx::runProgram(argc, argv, watch);
}

// --- The driver ----------------------------------------------------------

Round runOnce(const QString &what, const QString &folder)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--once"), what, folder});
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("the fresh program failed");
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    Round r;
    const int at = out.indexOf(QStringLiteral("round "));
    if (at < 0
        || std::sscanf(out.mid(at).toLatin1().constData(), "round first=%lf later=%lf warm=%lf lines=%d", &r.first,
                       &r.later, &r.warm, &r.lines)
               != 4)
        qFatal("the fresh program printed no round");
    return r;
}

struct Figures
{
    QString what;
    int count = 0;
    int lines = 0;
    double cat = 0, first = 0, later = 0, warm = 0;         // median ms
    double firstX = 0, laterX = 0, warmX = 0;               // median of the ratios to cat
};

// `runs` rounds of cat then a fresh program, over the archive in `folder`.
Figures measure(const QString &what, const QString &folder, const QString &archive, int count, int runs)
{
    std::vector<double> cat, first, later, warmMs, firstX, laterX, warmX;
    Figures f;
    f.what = what;
    f.count = count;
    bench::catMs(archive);
    for (int i = 0; i < runs; ++i) {
        const double c = bench::catMs(archive);
        const Round r = runOnce(what, folder);
        cat.push_back(c);
        first.push_back(r.first);
        later.push_back(r.later);
        warmMs.push_back(r.warm);
        firstX.push_back(r.first / c);
        laterX.push_back(r.later / c);
        warmX.push_back(r.warm / c);
        f.lines = r.lines;
        std::printf("  %s %d, round %d: cat %7.1f ms  first %7.1f ms (%5.2fx)  later %7.1f ms (%5.2fx)  warm %7.1f ms "
                    "(%5.2fx)\n",
                    qPrintable(what), count, i + 1, c, r.first, firstX.back(), r.later, laterX.back(), r.warm,
                    warmX.back());
        std::fflush(stdout);
    }
    f.cat = bench::median(cat);
    f.first = bench::median(first);
    f.later = bench::median(later);
    f.warm = bench::median(warmMs);
    f.firstX = bench::median(firstX);
    f.laterX = bench::median(laterX);
    f.warmX = bench::median(warmX);
    return f;
}

void printRow(const char *title, const Figures &f)
{
    std::printf("  %-40s %8.1f   %8.1f %6.2fx   %8.1f %6.2fx   %8.1f %6.2fx\n", title, f.cat, f.first, f.firstX,
                f.later, f.laterX, f.warm, f.warmX);
}

} // namespace

int main(int argc, char **argv)
{
    bench::offscreen(argc);
    if (argc == 4 && qstrcmp(argv[1], "--once") == 0)
        return once(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    QCoreApplication app(argc, argv);
    std::vector<int> sizes;
    for (const QString &n : QString::fromLocal8Bit(argc > 1 ? argv[1] : "100000").split(u','))
        sizes.push_back(n.toInt());
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    const int bookings = argc > 3 ? std::atoi(argv[3]) : 100000;

    std::vector<Figures> searches;
    for (const int cards : sizes) {
        if (cards <= 0)
            continue;
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        const QString archive = folder + QString::fromUtf16(nx::kCustomerFile);
        bench::writeArchive(archive, cards, nx::kCustomerLayout.size(), bench::card);
        searches.push_back(measure(QStringLiteral("search"), folder, archive, cards, runs));
    }
    std::optional<Figures> annual;
    if (bookings > 0) {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        const QString archive = folder + QStringLiteral("2026.car");
        bench::writeArchive(archive, bookings, nx::kBookingLayout.size(), bench::bookingCard);
        annual = measure(QStringLiteral("bookings"), folder, archive, bookings, runs);
    }

    std::printf("\nWhat the operator waits for: a fresh program each round, window and paint included;\n"
                "median of %d rounds of the ratio to cat of the same file in the same round.\n"
                "warm: the command alone, in a window never shown, after a warm-up call.\n\n",
                runs);
    std::printf("  %-40s %8s   %8s %7s   %8s %7s   %8s %7s\n", "", "cat ms", "first ms", "ratio", "later ms", "ratio",
                "warm ms", "ratio");
    for (const Figures &f : searches) {
        const QString title = QStringLiteral("search name \"a\", %1 cards (%2 lines)").arg(f.count).arg(f.lines);
        printRow(qPrintable(title), f);
    }
    if (annual) {
        const QString title = QStringLiteral("annual booking list, %1 bookings").arg(annual->count);
        printRow(qPrintable(title), *annual);
    }
    for (size_t i = 1; i < searches.size(); ++i) {
        const Figures &a = searches[i - 1], &b = searches[i];
        const double n = double(b.count) / a.count;
        std::printf("\n  growth %d -> %d cards (median ms): cat %.1fx, first %.1fx, later %.1fx, warm %.1fx;"
                    " n log n: %.1fx\n",
                    a.count, b.count, b.cat / a.cat, b.first / a.first, b.later / a.later, b.warm / a.warm,
                    n * std::log(double(b.count)) / std::log(double(a.count)));
    }
    return 0;
}
