// Booking lists benchmark: a "2026.car" of 100,000 bookings in a temporary
// folder; the annual list (grid fill and sort by pickup) and the availability
// summary of one month with a plate filter, each against reading the same
// archive with cat in the same run. Prints each run, the medians and the
// ratios; the aims are the summary and the annual list within 3 times the
// cat.
//   noltrix_bookingbench [bookings] [runs]     (defaults 100000 and 5)

#include "CustomerArchive.h"
#include "bookings/BookingRecord.h"
#include "bookings/MenuRiepilogo.h"
#include "bookings/Prenotazioni.h"
#include "bookings/Riepilogo.h"
#include "bookings/RiepPrenotazioni.h"
#include "common/TextGrid.h"
#include "common/YearPanel.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <cstdio>

namespace {

// A booking of 2026 in any month, its plate one of a thousand.
QByteArray bookingCard(int n)
{
    nx::Record r(nx::kBookingLayout.view());
    const int month = 1 + (n * 7) % 12;
    const int day = 1 + (n * 13) % 28;
    const QString dd = QStringLiteral("%1").arg(day, 2, 10, QChar(u'0'));
    const QString mm = QStringLiteral("%1").arg(month, 2, 10, QChar(u'0'));
    const QString hh = QStringLiteral("%1").arg(8 + n % 11, 2, 10, QChar(u'0'));
    const QString mi = QStringLiteral("%1").arg((n % 4) * 15, 2, 10, QChar(u'0'));
    r.setText("pickupDay", dd);
    r.setText("pickupMonth", nx::bookingMonths().at(month - 1));
    r.setText("pickupYear", QStringLiteral("2026"));
    r.setText("pickupDate", dd + u'/' + mm + QStringLiteral("/2026"));
    r.setText("pickupHour", hh);
    r.setText("pickupMinute", mi);
    r.setText("pickupTime", hh + u':' + mi);
    const int back = std::min(28, day + 3);
    r.setText("returnDay", QStringLiteral("%1").arg(back, 2, 10, QChar(u'0')));
    r.setText("returnMonth", nx::bookingMonths().at(month - 1));
    r.setText("returnYear", QStringLiteral("2026"));
    r.setText("returnDate", QStringLiteral("%1/").arg(back, 2, 10, QChar(u'0')) + mm + QStringLiteral("/2026"));
    r.setText("returnHour", QStringLiteral("18"));
    r.setText("returnMinute", QStringLiteral("00"));
    r.setText("returnTime", QStringLiteral("18:00"));
    bench::setVehicle(r, n);
    r.setText("customerName", bench::holder(n));
    r.setText("taxCode", QStringLiteral("RSSMRA70A01H501%1").arg(QChar(u'A' + n % 26)));
    r.setText("preferredContact", QStringLiteral("06 %1").arg(5000000 + n % 999999));
    r.setText("mobilePhone", QStringLiteral("333 %1").arg(1000000 + n * 37 % 9000000));
    if (n % 5 == 0)
        r.setText("additionalDriver", QStringLiteral("Verdi Anna, patente B U1%1X").arg(1000000 + n));
    return r.bytes();
}

} // namespace

int main(int argc, char **argv)
{
    bench::ArchiveRun setup(argc, argv, QStringLiteral("2026.car"), 100000, nx::kBookingLayout.size(), bookingCard);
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
            TfrmRiepAnnualePren w(frmPrenotazioni);
            QElapsedTimer t;
            t.start();
            w.FormShow();
            annual.push_back(double(t.nsecsElapsed()) / 1e6);
            if (w.grdRecords->texts().rows() != bookings)
                qFatal("the annual list did not run through");
        }
        {
            TfrmRiepilogo w(frmMenuRiepilogo);
            QElapsedTimer t;
            t.start();
            if (!w.load())
                qFatal("the summary did not run through");
            summary.push_back(double(t.nsecsElapsed()) / 1e6);
            summaryRows = w.grdRecords->texts().rows();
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
