// Customer export benchmark: a "Clienti.pro" of 100,000 cards in a temporary
// folder, the export window's grid fill and file write against reading the
// same archive with cat. Prints each run, the medians and their ratio; the
// aim is an export within five times the cat.
//   noltrix_exportbench [cards] [runs]     (defaults 100000 and 5)

#include "common/Record.h"
#include "common/TextGrid.h"
#include "customers/CustomerRecord.h"
#include "customers/ExpClienti.h"
#include "shell/Startup.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <vector>

extern char **environ;

namespace {

const char *const kSurnames[] = {"Rossi", "Bianchi", "Esposito", "Romano", "Colombo", "Ricci", "Marino",
                                 "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa"};
const char *const kNames[] = {"Mario", "Giulia", "Luca", "Francesca", "Marco", "Chiara", "Andrea",
                              "Sara", "Giuseppe", "Elena", "Niccolò", "Gioia"};
const char *const kTowns[][2] = {{"Roma", "RM"},   {"Milano", "MI"}, {"Napoli", "NA"},  {"Torino", "TO"},
                                 {"Forlì", "FC"},  {"Bologna", "BO"}, {"Cefalù", "PA"}, {"Firenze", "FI"}};

// A plausible card: most fields filled, some left empty, a few accents, an
// ampersand now and then.
QByteArray card(int n)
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

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// cat started with posix_spawn: a fork of this process, large by now, would
// be timed with it.
double catMs(const QString &path)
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    nx::keepFreedMemory(); // as the program does
    const int cards = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    nxt::TestServices services;
    const QString archive = services.path(QString::fromUtf16(nx::kCustomerFile));
    {
        QFile f(archive);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write the archive");
        QByteArray all;
        all.reserve(qsizetype(cards) * nx::kCustomerLayout.size());
        for (int n = 1; n <= cards; ++n)
            all += card(n);
        if (f.write(all) != all.size())
            qFatal("cannot write the archive");
    }

    catMs(archive); // warm-up: the archive in the page cache
    std::vector<double> cat, fill, write, total;
    qint64 fileSize = 0;
    const QString output = services.path(QStringLiteral("Clienti.xls"));
    for (int i = 0; i < runs; ++i) {
        // The last run's file goes, and the disk settles, before the clock
        // starts: replacing a file still being written back waits for it.
        if (i > 0) {
            fileSize = QFileInfo(output).size();
            QFile::remove(output);
        }
        ::sync();
        cat.push_back(catMs(archive));
        services.messages.answers = {nx::Answer::Yes, nx::Answer::No};
        TfrmExpClienti w;
        QElapsedTimer t;
        t.start();
        w.FormShow();
        const double filled = double(t.nsecsElapsed()) / 1e6;
        w.cmdEsportaClick();
        const double all = double(t.nsecsElapsed()) / 1e6;
        if (w.grdRecords->texts().rows() != cards || services.messages.shown.size() != 2 * (i + 1))
            qFatal("the export did not run through");
        fill.push_back(filled);
        write.push_back(all - filled);
        total.push_back(all);
        std::printf("  run %d: cat %6.1f ms   fill %6.1f ms   write %6.1f ms   ratio %5.2fx\n", i + 1, cat.back(),
                    filled, all - filled, all / cat.back());
    }
    fileSize = QFileInfo(output).size();

    const double c = median(cat), e = median(total);
    std::printf("\nCustomer export of %d cards, median of %d runs\n\n", cards, runs);
    std::printf("  archive Clienti.pro        %8.1f MiB\n", double(QFileInfo(archive).size()) / 1048576.0);
    std::printf("  export Clienti.xls         %8.1f MiB\n", double(fileSize) / 1048576.0);
    std::printf("  cat archive > /dev/null    %8.1f ms\n", c);
    std::printf("  grid fill (FormShow)       %8.1f ms\n", median(fill));
    std::printf("  file write (cmdEsporta)    %8.1f ms\n", median(write));
    std::printf("  export, fill + write       %8.1f ms\n", e);
    std::printf("  ratio export / cat         %8.2fx   (aim: within 5x)\n", e / c);
    // The first run of a process also pays for memory it touches for the
    // first time; the later ones show the export's own cost.
    std::printf("  first run alone           %8.2fx\n", total.front() / cat.front());
    return 0;
}
