// Search benchmark: a customer search over an archive of 100,000 cards,
// beside the time the system takes just to read the same file; then, over a
// year of 50,000 invoices, a one-filter search, the unpaid list, the yearly
// summary and the takings chart against cat of that file; then the pending
// list of a "2024.ndc" of 50,000 credit notes, and the undelivered list and a
// one-filter search of a "2024.ddt" of 50,000 delivery notes, each against cat
// of its file.
//   noltrix_searchbench [records] [invoices] [notes]  (QT_QPA_PLATFORM=offscreen is set when unset)
// Prints the median of RUNS runs (default 5) of: `cat file > /dev/null` after
// one warm-up read, a one-filter search that lists most cards, a selective
// one, and the ratios to the read. Each search is a new window, as the
// operator gets; the second round keeps freed memory as the program does
// (nx::keepFreedMemory), so a search does not fault in its pages again.

#include "CustomerArchive.h"
#include "DocumentArchive.h"
#include "common/widgets/LineList.h"
#include "common/storage/Record.h"
#include "common/services/Services.h"
#include "customers/CustomerRecord.h"
#include "customers/TrovaClienti.h"
#include "documents/invoices/RiepFatture.h"
#include "documents/invoices/Sospese.h"
#include "documents/invoices/Statistiche.h"
#include "documents/invoices/TrovaFatture.h"
#include "documents/creditnotes/SospesiNDC.h"
#include "documents/deliverynotes/SospesiDDT.h"
#include "documents/deliverynotes/TrovaDDT.h"
#include "common/windows/YearPanel.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <type_traits>
#include <vector>

namespace {

const char *const kSurnames[] = {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo",
                                 "Ricci", "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca",
                                 "Mancini", "Costa", "Giordano", "Rizzo", "Lombardi", "Moretti"};
const char *const kNames[] = {"Mario", "Luigi", "Anna", "Giulia", "Marco", "Francesca", "Luca", "Sara",
                              "Paolo", "Chiara", "Andrea", "Elena", "Nicolò", "Martina", "Davide", "Silvia"};
const char *const kTowns[] = {"Roma", "Milano", "Napoli", "Torino", "Palermo", "Genova", "Bologna",
                              "Firenze", "Bari", "Catania", "Venezia", "Verona", "Messina", "Padova",
                              "Trieste", "Brescia", "Parma", "Taranto", "Prato", "Modena"};

QByteArray archive(int count)
{
    QByteArray file;
    file.reserve(qsizetype(count) * nx::kCustomerLayout.size());
    nx::Record r(nx::kCustomerLayout.view());
    quint32 seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8); };
    for (int i = 0; i < count; ++i) {
        r.clear();
        r.setText("customerName", QStringLiteral("%1 %2").arg(QString::fromUtf8(kSurnames[next() % 20]),
                                                              QString::fromUtf8(kNames[next() % 16])));
        r.setText("residenceTown", QString::fromUtf8(kTowns[next() % 20]));
        r.setText("preferredContact", QStringLiteral("3%1").arg(next() % 1000000000, 9, 10, QLatin1Char('0')));
        r.setText("taxCode", QStringLiteral("RSSMRA80A01H%1X").arg(next() % 1000, 3, 10, QLatin1Char('0')));
        r.setText("residenceAddress", QStringLiteral("Via Garibaldi %1").arg(next() % 200));
        r.setText("notes", QStringLiteral("Cliente dal %1, pagamento a 30 giorni").arg(1990 + next() % 35));
        r.setText("openIssues", next() % 10 == 0 ? QStringLiteral("Deve restituire il deposito") : QString());
        r.setText("callBackFlag", next() % 10 == 0 ? QStringLiteral("Sì") : QStringLiteral("No"));
        r.setText("paymentMethod", QStringLiteral("Bonifico bancario"));
        file += r.bytes();
    }
    return file;
}

using bench::catMs;
using bench::median;

using bench::SearchTime;
using bench::searchMs;

// One window's list over the invoices: its time and its lines.
template <typename W, typename Run>
SearchTime invoiceListMs(Run &&run)
{
    W w;
    QElapsedTimer t;
    t.start();
    run(w);
    return {double(t.nsecsElapsed()) / 1e6, w.lstRecords->count()};
}

void invoiceLists(const QString &folder, int count, int runs)
{
    const bench::InvoiceYear year(folder, count);
    catMs(year.path);
    std::vector<double> cat, search, unpaid, summary, chart;
    int searchLines = 0, unpaidLines = 0, summaryLines = 0;
    QString january;
    for (int i = 0; i < runs; ++i) {
        cat.push_back(catMs(year.path));
        const SearchTime s = invoiceListMs<TfrmTrovaFatture>([](TfrmTrovaFatture &w) {
            w.txtCliente->setText(QStringLiteral("rossi"));
            w.btnCercaClick();
        });
        const SearchTime u = invoiceListMs<TfrmSospese>([](TfrmSospese &w) { w.FormShow(); });
        const SearchTime y = invoiceListMs<TfrmRiepAnnuale>([](TfrmRiepAnnuale &w) { w.FormShow(); });
        // The chart window as Apri leaves it: the year read, the bars drawn.
        TfrmStatistiche w;
        w.FormShow();
        w.panAvvio->txtAnno->setText(QStringLiteral("2014"));
        QElapsedTimer t;
        t.start();
        w.btnApriClick();
        chart.push_back(double(t.nsecsElapsed()) / 1e6);
        january = w.memMesi[0]->text();
        search.push_back(s.ms);
        unpaid.push_back(u.ms);
        summary.push_back(y.ms);
        searchLines = s.lines;
        unpaidLines = u.lines;
        summaryLines = y.lines;
    }
    const double c = median(cat);
    std::printf("invoices: %d in 2014.fat, %.1f MiB; median of %d runs (aim: within 3x)\n", count,
                double(QFile(year.path).size()) / (1024.0 * 1024.0), runs);
    std::printf("  cat 2014.fat > /dev/null          %8.1f ms\n", c);
    std::printf("  search customer \"rossi\" (%6d lines) %8.1f ms  ratio %.2f\n", searchLines, median(search),
                median(search) / c);
    std::printf("  unpaid list         (%6d lines) %8.1f ms  ratio %.2f\n", unpaidLines, median(unpaid),
                median(unpaid) / c);
    std::printf("  yearly summary      (%6d lines) %8.1f ms  ratio %.2f\n", summaryLines, median(summary),
                median(summary) / c);
    std::printf("  takings chart (January %-9s) %8.1f ms  ratio %.2f\n", qPrintable(january), median(chart),
                median(chart) / c);
}

// The pending list of a kind's year and, when Search is given, its search on
// customer "rossi" (fill and sort), each against cat of the year's file.
template <typename Year, typename Pending, typename Search = void>
void noteLists(const char *what, const char *pendingName, const QString &folder, int count, int runs)
{
    const Year year(folder, count);
    catMs(year.path);
    std::vector<double> cat, search, pending;
    int searchLines = 0, pendingLines = 0;
    for (int i = 0; i < runs; ++i) {
        cat.push_back(catMs(year.path));
        if constexpr (!std::is_void_v<Search>) {
            const SearchTime s = invoiceListMs<Search>([](Search &w) {
                w.txtCliente->setText(QStringLiteral("rossi"));
                w.btnCercaClick();
            });
            search.push_back(s.ms);
            searchLines = s.lines;
        }
        const SearchTime p = invoiceListMs<Pending>([](Pending &w) { w.FormShow(); });
        pending.push_back(p.ms);
        pendingLines = p.lines;
    }
    const double c = median(cat);
    std::printf("%s: %d in %s, %.1f MiB; median of %d runs (aim: within 3x)\n", what, count,
                qPrintable(year.file()), double(QFile(year.path).size()) / (1024.0 * 1024.0), runs);
    std::printf("  cat %s > /dev/null          %8.1f ms\n", qPrintable(year.file()), c);
    if (!search.empty())
        std::printf("  search customer \"rossi\" (%6d lines) %8.1f ms  ratio %.2f\n", searchLines, median(search),
                    median(search) / c);
    std::printf("  %-19s (%6d lines) %8.1f ms  ratio %.2f\n", pendingName, pendingLines, median(pending),
                median(pending) / c);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    nx::installQtServices();
    const int records = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = std::max(1, qEnvironmentVariableIntValue("RUNS") ? qEnvironmentVariableIntValue("RUNS") : 5);

    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    nx::services().folder = std::make_unique<bench::Folder>(folder);
    const QString path = folder + QString::fromUtf16(nx::kCustomerFile);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(archive(records)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const double mb = double(QFile(path).size()) / (1024.0 * 1024.0);

    catMs(path); // warm-up: the file in the page cache
    std::printf("archive: %d cards, %.1f MiB; median of %d runs\n", records, mb, runs);
    for (const bool keep : {false, true}) {
        if (keep)
            nx::keepFreedMemory();
        std::vector<double> cat, broad, narrow;
        int broadLines = 0, narrowLines = 0;
        for (int i = 0; i < runs; ++i) {
            cat.push_back(catMs(path));
            const SearchTime b = searchMs("txtCliente", QStringLiteral("a"));
            broad.push_back(b.ms);
            broadLines = b.lines;
            const SearchTime n = searchMs("txtComuneRes", QStringLiteral("roma"));
            narrow.push_back(n.ms);
            narrowLines = n.lines;
        }
        const double c = median(cat), b = median(broad), n = median(narrow);
        std::printf("%s\n", keep ? "as the program runs (freed memory kept):" : "default allocator:");
        std::printf("  cat file > /dev/null              %8.1f ms\n", c);
        std::printf("  search name \"a\"    (%6d lines) %8.1f ms  ratio %.2f  (aim: within 1.2x)\n", broadLines, b,
                    b / c);
        std::printf("  search town \"roma\" (%6d lines) %8.1f ms  ratio %.2f\n", narrowLines, n, n / c);
    }
    invoiceLists(folder, argc > 2 ? std::atoi(argv[2]) : 50000, runs);
    const int notes = argc > 3 ? std::atoi(argv[3]) : 50000;
    noteLists<bench::CreditNoteYear, TfrmSospesiNDC>("credit notes", "pending list", folder, notes, runs);
    noteLists<bench::DeliveryNoteYear, TfrmSospesiDDT, TfrmTrovaDDT>("delivery notes", "undelivered list", folder,
                                                                     notes, runs);
    return 0;
}
