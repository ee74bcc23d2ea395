#pragma once
// The customer archive of the benchmarks that measure against reading it
// with cat: plausible cards, written to a file of the size asked for.

#include "common/Record.h"
#include "customers/CustomerRecord.h"
#include "shell/Startup.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <algorithm>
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
