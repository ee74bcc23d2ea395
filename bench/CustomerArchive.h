#pragma once
// The customer archive of the benchmarks that measure against reading it
// with cat: plausible cards, written to a file of the size asked for.

#include "common/storage/DiskFlush.h"
#include "common/storage/Record.h"
#include "customers/CustomerRecord.h"
#include "customers/TrovaClienti.h"
#include "shell/Startup.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace bench {

const char *const kSurnames[] = {"Rossi", "Bianchi", "Esposito", "Romano", "Colombo", "Ricci", "Marino",
                                 "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa"};
const char *const kNames[] = {"Mario", "Giulia", "Luca", "Francesca", "Marco", "Chiara", "Andrea",
                              "Sara", "Giuseppe", "Elena", "Niccolò", "Gioia"};
const char *const kTowns[][2] = {{"Roma", "RM"},   {"Milano", "MI"}, {"Napoli", "NA"},  {"Torino", "TO"},
                                 {"Forlì", "FC"},  {"Bologna", "BO"}, {"Cefalù", "PA"}, {"Firenze", "FI"}};

// A plausible card: most fields filled, some left empty, a few accents, an
// ampersand now and then.
inline QByteArray card(int n)
{
    nx::Record r(nx::kCustomerLayout.view());
    const auto pick = [n](const auto &list, int salt) {
        return list[size_t((n * 7919 + salt * 104729) % int(std::size(list)))];
    };
    const QString name = QString::fromUtf8(pick(kSurnames, 1)) + u' ' + QString::fromUtf8(pick(kNames, 2));
    const auto *birth = pick(kTowns, 3);
    const auto *home = pick(kTowns, 4);
    const QString phone = QStringLiteral("3%1 %2").arg(30 + n % 70).arg(1000000 + n * 37 % 9000000);
    r.setText("customerName", name);
    r.setText("birthDate", QStringLiteral("%1/%2/%3").arg(1 + n % 28, 2, 10, QChar(u'0')).arg(1 + n % 12, 2, 10, QChar(u'0')).arg(1940 + n % 60));
    r.setText("birthTown", QString::fromUtf8(birth[0]));
    if (n % 5)
        r.setText("birthProvince", QString::fromUtf8(birth[1]));
    r.setText("sex", n % 2 ? QStringLiteral("M") : QStringLiteral("F"));
    r.setText("preferredContact", phone);
    r.setText("residenceAddress", QStringLiteral("Via Garibaldi %1").arg(1 + n % 200));
    r.setText("residenceTown", QString::fromUtf8(home[0]));
    r.setText("residenceProvince", QString::fromUtf8(home[1]));
    r.setText("residencePostcode", QStringLiteral("%1").arg(10000 + n % 89999));
    r.setText("paymentMethod", n % 3 ? QStringLiteral("Bonifico bancario") : QStringLiteral("Contanti"));
    if (n % 2)
        r.setText("homePhone", QStringLiteral("06 %1").arg(5000000 + n % 999999));
    r.setText("mobilePhone", phone);
    r.setText("email", QStringLiteral("cliente%1@example.it").arg(n));
    r.setText("taxCode", QStringLiteral("RSSMRA70A01H501%1").arg(QChar(u'A' + n % 26)));
    if (n % 4 == 0)
        r.setText("vatNumber", QStringLiteral("%1").arg(10000000000LL + n));
    r.setText("iban", QStringLiteral("IT60X05428111010000%1").arg(10000000 + n));
    r.setText("licenceType", QStringLiteral("B"));
    r.setText("licenceNumber", QStringLiteral("U1%1X").arg(1000000 + n));
    r.setText("licenceIssuer", QStringLiteral("Motorizzazione Civile"));
    r.setText("licenceIssueDate", QStringLiteral("01/02/2015"));
    r.setText("licenceExpiryDate", QStringLiteral("01/02/2025"));
    if (n % 7 == 0)
        r.setText("openIssues", QStringLiteral("Deposito cauzionale da restituire (€ 150)"));
    if (n % 3 == 0)
        r.setText("notes", n % 2 ? QStringLiteral("Rossi & C. <VIP>") : QStringLiteral("Cliente affidabile, già servito più volte."));
    r.setText("callBackFlag", QStringLiteral("No"));
    return r.bytes();
}

// The people and vehicles of the generated bookings and maintenance cards.
const char *const kHolders[] = {"Rossi Mario", "Bianchi Giulia", "Esposito Luca", "Colombo Chiara",
                                "Niccolò Greco", "Rossi & C. srl"};
const char *const kMakes[][2] = {{"Fiat", "Panda"},   {"Fiat", "Ducato"},    {"Renault", "Clio"},
                                 {"Ford", "Transit"}, {"Volkswagen", "Golf"}, {"Peugeot", "208"}};

inline QString holder(int n)
{
    return QString::fromUtf8(kHolders[size_t(n) % std::size(kHolders)]);
}

// The vehicle of yearly card n, its plate one of a thousand.
inline void setVehicle(nx::Record &r, int n)
{
    const auto *vehicle = kMakes[size_t(n) % std::size(kMakes)];
    r.setText("vehicleType", QStringLiteral("Autovettura"));
    r.setText("make", QString::fromUtf8(vehicle[0]));
    r.setText("model", QString::fromUtf8(vehicle[1]));
    r.setText("colour", QStringLiteral("Bianco"));
    r.setText("fuel", QStringLiteral("Benzina"));
    r.setText("plate", QStringLiteral("G%1X%2").arg(QChar(u'A' + n % 26)).arg(100 + n % 1000));
}

// The program folder of a benchmark that runs the program's own services.
class Folder final : public nx::FolderService
{
public:
    explicit Folder(QString f) : folder(std::move(f)) {}
    QString programFolder() const override { return folder; }
    QString folder;
};

struct SearchTime
{
    double ms;
    int lines;
};

// A customer search with one filter edit filled, in a new window never
// shown: only the command is timed, no paint.
inline SearchTime searchMs(const char *edit, const QString &text)
{
    TfrmTrovaClienti w;
    w.findChild<QLineEdit *>(QLatin1String(edit))->setText(text);
    QElapsedTimer t;
    t.start();
    w.btnCercaClick();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    return {ms, w.lstRecords->count()};
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

inline double msSince(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// cat started with posix_spawn: a fork of this process, large by now, would
// be timed with it.
inline double catMs(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char *args[] = {const_cast<char *>("cat"), const_cast<char *>(file.constData()), nullptr};
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawnp(&pid, "cat", &actions, nullptr, args, environ) != 0 || waitpid(pid, &status, 0) != pid
        || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("cat failed");
    const double ms = double(t.nsecsElapsed()) / 1e6;
    posix_spawn_file_actions_destroy(&actions);
    return ms;
}

// The floor under an export: the archive read whole, then a new file at
// `target` written as the export writes its sheet: aside in a temporary
// file (unbuffered, in 1 MiB pieces), flushed to the disk and renamed over
// the old one, its folder flushed (nx::commitFlushed). The file holds the
// archive's own bytes (a copy), or `content` when given (the bytes of the
// export itself: the least reading and writing the export could do).
inline double floorMs(const QString &archive, const QString &target, const QByteArray *content = nullptr)
{
    QElapsedTimer t;
    t.start();
    QFile in(archive);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        qFatal("cannot copy the archive");
    const auto write = [&out](const char *data, qint64 n) {
        if (out.write(data, n) != n)
            qFatal("cannot copy the archive");
    };
    QByteArray piece(1 << 20, Qt::Uninitialized);
    for (qint64 n; (n = in.read(piece.data(), piece.size())) > 0;)
        if (!content)
            write(piece.constData(), n);
    if (content)
        for (qint64 at = 0; at < content->size(); at += piece.size())
            write(content->constData() + at, std::min<qint64>(piece.size(), content->size() - at));
    if (!nx::commitFlushed(out))
        qFatal("cannot copy the archive");
    return msSince(t);
}

// The file the last export step wrote.
inline QString &lastExport()
{
    static QString path;
    return path;
}

// An archive at `path` of `count` records of `size` bytes, record n (from 1)
// made by `record(n)`, then read once so that it stands in the page cache.
template <typename Make>
void writeArchive(const QString &path, int count, qsizetype size, Make record)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write the archive");
    QByteArray all;
    all.reserve(qsizetype(count) * size);
    for (int n = 1; n <= count; ++n)
        all += record(n);
    if (f.write(all) != all.size())
        qFatal("cannot write the archive");
    f.close();
    catMs(path);
}

// One timed step of an area: it makes its window, times only the command
// and gives the milliseconds; `lines` is what it listed, where it lists.
using Step = std::function<double(int &lines)>;

struct AreaSteps
{
    const char *search; // "search, customer \"rossi\""
    Step runSearch;
    const char *list;   // "unpaid list"
    Step runList;
    const char *exported; // "export to Contratti_NSC.xls"
    Step runExport;
};

// The search, the list and the export of an area, each against cat of its
// archive in the same run, the export also against its floors (floorMs):
// the archive copied, and the archive read with the export's own bytes
// written. Prints each run, the medians and the ratios. The aims are the
// search and the list within 3 times the cat, the export within 5 times
// the cat and within 1.5 times its floor (the median of each run's ratio).
inline void compareWithCat(const QString &archive, int runs, const char *title, const AreaSteps &steps)
{
    std::vector<double> cat, copy, floor, search, list, exported, overCopy, overFloor;
    int found = 0, listed = 0, none = 0;
    const QString target = QFileInfo(archive).absolutePath() + QStringLiteral("/Copia.bin");
    for (int i = 0; i < runs; ++i) {
        cat.push_back(catMs(archive));
        search.push_back(steps.runSearch(found));
        list.push_back(steps.runList(listed));
        copy.push_back(floorMs(archive, target));
        exported.push_back(steps.runExport(none));
        QFile sheet(lastExport());
        if (!sheet.open(QIODevice::ReadOnly))
            qFatal("the export wrote no file");
        const QByteArray bytes = sheet.readAll();
        floor.push_back(floorMs(archive, target, &bytes));
        overCopy.push_back(exported.back() / copy.back());
        overFloor.push_back(exported.back() / floor.back());
        std::printf("  run %d: cat %6.1f ms   search %6.1f ms (%5.2fx)   list %6.1f ms (%5.2fx)   export %7.1f ms "
                    "(%5.2fx cat, %5.2fx copy %6.1f ms, %5.2fx floor %6.1f ms)\n",
                    i + 1, cat.back(), search.back(), search.back() / cat.back(), list.back(),
                    list.back() / cat.back(), exported.back(), exported.back() / cat.back(), overCopy.back(),
                    copy.back(), overFloor.back(), floor.back());
    }
    const double c = median(cat), s = median(search), l = median(list), e = median(exported);
    const QString name = QFileInfo(archive).fileName();
    std::printf("\n%s, median of %d runs\n\n", title, runs);
    std::printf("  archive %-24s %8.1f MiB\n", qPrintable(name), double(QFileInfo(archive).size()) / 1048576.0);
    std::printf("  export file                      %8.1f MiB\n", double(QFileInfo(lastExport()).size()) / 1048576.0);
    std::printf("  cat archive > /dev/null          %8.1f ms\n", c);
    std::printf("  copy of the archive, flushed     %8.1f ms\n", median(copy));
    std::printf("  floor: read + export's bytes     %8.1f ms\n", median(floor));
    std::printf("  %-32s %8.1f ms   ratio %6.2fx   (aim: within 3x; %d lines)\n", steps.search, s, s / c, found);
    std::printf("  %-32s %8.1f ms   ratio %6.2fx   (aim: within 3x; %d lines)\n", steps.list, l, l / c, listed);
    std::printf("  %-32s %8.1f ms   ratio %6.2fx   (aim: within 5x)\n", steps.exported, e, e / c);
    std::printf("    against the copy                          ratio %6.2fx   (median of the runs' ratios)\n",
                median(overCopy));
    std::printf("    against the floor                         ratio %6.2fx   (aim: within 1.5x, median of the "
                "runs' ratios)\n", median(overFloor));
    QFile::remove(target);
}

// Milliseconds of one call.
template <typename F>
double timed(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return msSince(t);
}

// The usual steps of an area's windows over the editor `owner`: the search
// with one filter edit filled, the list that fills when shown, and the
// export of the whole grid (answered Yes, then No), which must hold `rows`.
template <typename Search, typename Holder>
Step searchStep(QWidget *owner, QLineEdit *Holder::*filter, const QString &text)
{
    return [owner, filter, text](int &lines) {
        Search w(owner);
        (static_cast<Holder &>(w).*filter)->setText(text);
        const double ms = timed([&] { w.btnCercaClick(); });
        lines = w.lstRecords->count();
        return ms;
    };
}
template <typename List>
Step listStep(QWidget *owner)
{
    return [owner](int &lines) {
        List w(owner);
        const double ms = timed([&] { w.FormShow(); });
        lines = w.lstRecords->count();
        return ms;
    };
}
template <typename Export>
Step exportStep(QWidget *owner, nxt::TestServices &services, int rows)
{
    return [owner, &services, rows](int &) {
        services.messages.answers = {nx::Answer::Yes, nx::Answer::No};
        Export w(owner);
        const double ms = timed([&] {
            w.FormShow();
            w.cmdEsportaClick();
        });
        if (w.grdRecords()->texts().rows() != rows || !QFileInfo::exists(w.exportPath()))
            qFatal("the export did not run through");
        lastExport() = w.exportPath();
        return ms;
    };
}

// Without a display of their own the benchmarks draw off screen.
inline int &offscreen(int &argc)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

// What a benchmark over an archive starts from: the application, the cards
// and runs of its command line (defaults: the customer archive's 100000, and
// 5), the test doubles of the services, and the archive written in their
// program folder and read once, so that it stands in the page cache.
struct ArchiveRun
{
    ArchiveRun(int &argc, char **argv)
        : ArchiveRun(argc, argv, QString::fromUtf16(nx::kCustomerFile), 100000, nx::kCustomerLayout.size(),
                     bench::card)
    {
    }
    ArchiveRun(int &argc, char **argv, const QString &fileName, int defaultCards, qsizetype size,
               const std::function<QByteArray(int)> &card)
        : app(offscreen(argc), argv)
        , cards(argc > 1 ? std::atoi(argv[1]) : defaultCards)
        , runs(argc > 2 ? std::max(1, std::atoi(argv[2])) : 5)
        , archive(services.path(fileName))
    {
        nx::keepFreedMemory(); // as the program does
        writeArchive(archive, cards, size, card);
    }

    QApplication app;
    const int cards;
    const int runs;
    nxt::TestServices services;
    const QString archive;
};

} // namespace bench
