// Customer export benchmark: a "Clienti.pro" of 100,000 cards in a temporary
// folder, the export window's grid fill and file write against reading the
// same archive with cat. Prints each run, the medians and their ratio; the
// aim is an export within five times the cat.
// Then the same for the invoice export over a year of 50,000 invoices, the
// credit-note export over a "2024.ndc" and the delivery-note export over a
// "2024.ddt" of 50,000 notes each.
//   noltrix_exportbench [cards] [runs] [invoices] [notes]   (defaults 100000, 5, 50000 and 50000)

#include "CustomerArchive.h"
#include "DocumentArchive.h"
#include "common/widgets/TextGrid.h"
#include "customers/CustomerRecord.h"
#include "customers/ExpClienti.h"
#include "documents/invoices/ExpFatture.h"
#include "documents/creditnotes/ExpNDC.h"
#include "documents/deliverynotes/ExpDDT.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>
#include <vector>

using bench::catMs;
using bench::median;

namespace {

// The export window of a kind over its year: grid fill and file write.
template <typename Year, typename Export>
void documentExport(nxt::TestServices &services, const char *what, const char *file, int count, int runs)
{
    const Year year(services.folder.folder, count);
    catMs(year.path);
    std::vector<double> cat, total;
    const QString output = services.path(QString::fromUtf8(file));
    for (int i = 0; i < runs; ++i) {
        QFile::remove(output);
        ::sync();
        cat.push_back(catMs(year.path));
        services.messages.answers = {nx::Answer::Yes, nx::Answer::No};
        Export w;
        QElapsedTimer t;
        t.start();
        w.FormShow();
        w.cmdEsportaClick();
        total.push_back(double(t.nsecsElapsed()) / 1e6);
        if (w.grdRecords()->texts().rows() != count || !QFileInfo::exists(output))
            qFatal("%s export did not run through", what);
    }
    const double c = median(cat), e = median(total);
    std::printf("\n%s export of %d documents, median of %d runs\n\n", what, count, runs);
    std::printf("  archive %-18s %8.1f MiB\n", qPrintable(year.file()), double(QFileInfo(year.path).size()) / 1048576.0);
    std::printf("  export %-19s %8.1f MiB\n", file, double(QFileInfo(output).size()) / 1048576.0);
    std::printf("  cat archive > /dev/null    %8.1f ms\n", c);
    std::printf("  export, fill + write       %8.1f ms\n", e);
    std::printf("  ratio export / cat         %8.2fx   (aim: within 5x)\n", e / c);
}

} // namespace

int main(int argc, char **argv)
{
    bench::ArchiveRun setup(argc, argv);
    const int cards = setup.cards, runs = setup.runs;
    nxt::TestServices &services = setup.services;
    const QString &archive = setup.archive;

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
        if (w.grdRecords()->texts().rows() != cards || services.messages.shown.size() != 2 * (i + 1))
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
    documentExport<bench::InvoiceYear, TfrmExpFatture>(services, "Invoice", "Fatture.xls",
                                                        argc > 3 ? std::atoi(argv[3]) : 50000, runs);
    const int notes = argc > 4 ? std::atoi(argv[4]) : 50000;
    documentExport<bench::CreditNoteYear, TfrmExpNDC>(services, "Credit-note", "NDC.xls", notes, runs);
    documentExport<bench::DeliveryNoteYear, TfrmExpDDT>(services, "Delivery-note", "DDT.xls", notes, runs);
    return 0;
}
