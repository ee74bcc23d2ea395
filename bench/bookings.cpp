// Booking lists benchmark: a "2026.car" of 100,000 bookings in a temporary
// folder; the annual list (grid fill and sort by pickup) and the availability
// summary of one month with a plate filter, each against reading the same
// archive with cat in the same run. Prints each run, the medians and the
// ratios; the aims are the summary and the annual list within 3 times the
// cat.
//   noltrix_bookingbench [bookings] [runs]     (defaults 100000 and 5)

#include "BookingArchive.h"
#include "bookings/BookingRecord.h"
#include "bookings/MenuRiepilogo.h"
#include "bookings/Prenotazioni.h"
#include "bookings/Riepilogo.h"
#include "bookings/RiepPrenotazioni.h"
#include "common/widgets/TextGrid.h"
#include "common/windows/YearPanel.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <cstdio>


int main(int argc, char **argv)
{
    bench::ArchiveRun setup(argc, argv, QStringLiteral("2026.car"), 100000, nx::kBookingLayout.size(), bench::bookingCard);
    const int bookings = setup.cards, runs = setup.runs;
    const QString &archive = setup.archive;

    // The editor on 2026 for the annual list, the menu on March with a plate
    // part for the summary.
    frmPrenotazioni = new TfrmPrenotazioni();
    frmPrenotazioni->panAvvio->txtAnno->setText(QStringLiteral("2026"));
    frmPrenotazioni->panAvvio->btnApriClick();
    frmMenuRiepilogo = new TfrmMenuRiepilogo();
    frmMenuRiepilogo->lblFile->setText(archive);
    frmMenuRiepilogo->lblDataInizio->setText(QStringLiteral("01/03/2026"));
    frmMenuRiepilogo->lblDataFine->setText(QStringLiteral("31/03/2026"));
    frmMenuRiepilogo->txtTipologia->setText(QStringLiteral("GC"));

    std::vector<double> cat, annual, summary;
    int summaryRows = 0;
    for (int i = 0; i < runs; ++i) {
        cat.push_back(bench::catMs(archive));
        {
            annual.push_back(bench::annualListMs(frmPrenotazioni, bookings));
        }
        {
            TfrmRiepilogo w(frmMenuRiepilogo);
            QElapsedTimer t;
            t.start();
            if (!w.load())
                qFatal("the summary did not run through");
            summary.push_back(double(t.nsecsElapsed()) / 1e6);
            summaryRows = w.grdRecords()->texts().rows();
        }
        std::printf("  run %d: cat %6.1f ms   annual list %7.1f ms (%5.2fx)   summary %6.1f ms (%5.2fx)\n", i + 1,
                    cat.back(), annual.back(), annual.back() / cat.back(), summary.back(),
                    summary.back() / cat.back());
    }

    const double c = bench::median(cat), a = bench::median(annual), s = bench::median(summary);
    std::printf("\nBooking lists over %d bookings, median of %d runs\n\n", bookings, runs);
    std::printf("  archive 2026.car                 %8.1f MiB\n", double(QFileInfo(archive).size()) / 1048576.0);
    std::printf("  cat archive > /dev/null          %8.1f ms\n", c);
    std::printf("  annual list, fill and sort       %8.1f ms   ratio %6.2fx   (aim: within 3x)\n", a, a / c);
    std::printf("  summary of March, plate \"GC\"     %8.1f ms   ratio %6.2fx   (aim: within 3x; %d rows)\n", s,
                s / c, summaryRows);
    delete frmMenuRiepilogo;
    frmMenuRiepilogo = nullptr;
    delete frmPrenotazioni;
    frmPrenotazioni = nullptr;
    return 0;
}
