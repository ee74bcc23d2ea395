// Maintenance schedule benchmark: a "2026.sca" of 200,000 cards in a
// temporary folder; the start page's alert test, the month list (fill and
// sort by date and time) and the year export (fill and file write), each
// against reading the same archive with cat in the same run. Prints each
// run, the medians and the ratios; the aims are the alert within 2 times the
// cat, the month list within 3 and the year export within 5.
//   noltrix_maintenancebench [cards] [runs]     (defaults 200000 and 5)

#include "CustomerArchive.h"
#include "common/widgets/DateParts.h"
#include "common/widgets/TextGrid.h"
#include "common/windows/YearPanel.h"
#include "maintenance/Deadlines.h"
#include "maintenance/ExpScadenzario.h"
#include "maintenance/MaintenanceRecord.h"
#include "maintenance/Scadenzario.h"
#include "maintenance/Scadenze.h"

#include <QCalendarWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <cstdio>
#include <unistd.h>

namespace {

const char *const kWorks[] = {"Tagliando", "Revisione", "Cambio gomme", "Bollo", "Assicurazione"};

QString two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0'));
}

// A deadline of 2026 in any month, as Save writes it.
QByteArray maintenanceCard(int n)
{
    nx::Record r(nx::kMaintenanceLayout.view());
    const int month = 1 + (n * 7) % 12;
    const int day = 1 + (n * 13) % 28;
    r.setText("dueDay", two(day));
    r.setText("dueMonth", nx::monthNames().at(month - 1));
    r.setText("dueYear", QStringLiteral("2026"));
    r.setText("dueDate", two(day) + u'/' + two(month) + QStringLiteral("/2026"));
    const QString hh = two(8 + n % 11), mi = two((n % 4) * 15);
    r.setText("appointmentHour", hh);
    r.setText("appointmentMinute", mi);
    r.setText("appointmentTime", hh + u':' + mi);
    r.setText("noticeDays", QString::number(n % 31));
    r.setText("ownerName", bench::holder(n));
    r.setText("ownerTaxCode", QStringLiteral("RSSMRA70A01H501%1").arg(QChar(u'A' + n % 26)));
    r.setText("ownerContact", QStringLiteral("06 %1").arg(5000000 + n % 999999));
    bench::setVehicle(r, n);
    r.setText("maintenanceType", QString::fromUtf8(kWorks[n % std::size(kWorks)]));
    r.setText("workDetails", QStringLiteral("Controllo livelli, freni e luci; sostituzione filtri"));
    if (n % 3 == 0)
        r.setText("replacedParts", QStringLiteral("Filtro olio, filtro aria"));
    r.setText("workCost", QStringLiteral("%1,50").arg(80 + n % 400));
    r.setText("mechanic", QStringLiteral("Officina Verdi"));
    if (n % 4 == 0)
        r.setText("notes", QStringLiteral("Ritirare il veicolo entro le 18:00"));
    r.setText("toBeConfirmedFlag", n % 5 ? QStringLiteral("No") : QStringLiteral("Sì"));
    r.setText("doneFlag", n % 2 ? QStringLiteral("No") : QStringLiteral("Sì"));
    return r.bytes();
}

} // namespace

int main(int argc, char **argv)
{
    bench::ArchiveRun setup(argc, argv, QStringLiteral("2026.sca"), 200000, nx::kMaintenanceLayout.size(), maintenanceCard);
    const int cards = setup.cards, runs = setup.runs;
    nxt::TestServices &services = setup.services;
    const QString &archive = setup.archive;

    // The schedule on 2026 for the year export, its calendar on June for the
    // month list.
    frmScadenzario = new TfrmScadenzario();
    frmScadenzario->panAvvio->txtAnno->setText(QStringLiteral("2026"));
    frmScadenzario->panAvvio->btnApriClick();
    frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2026, 6, 15));

    std::vector<double> cat, alert, month, exportFill, yearExport, copy, floor, overCopy, overFloor;
    int imminent = 0, monthRows = 0;
    const QString output = services.path(QStringLiteral("Scadenzario_Manutenzioni.xls"));
    const QString copied = services.path(QStringLiteral("Copia.bin"));
    for (int i = 0; i < runs; ++i) {
        // The last run's file goes, and the disk settles, before the clock
        // starts: replacing a file still being written back waits for it.
        QFile::remove(output);
        ::sync();
        cat.push_back(bench::catMs(archive));
        {
            QElapsedTimer t;
            t.start();
            const nx::ImminentCount count = nx::countImminent(archive, nx::today());
            alert.push_back(bench::msSince(t));
            if (count.records != cards)
                qFatal("the alert did not run through");
            imminent = count.imminent;
        }
        {
            TfrmExpMensili w(frmScadenzario);
            QElapsedTimer t;
            t.start();
            w.FormShow();
            month.push_back(bench::msSince(t));
            monthRows = w.grdRecords()->texts().rows();
        }
        {
            services.messages.answers = {nx::Answer::Yes, nx::Answer::No};
            TfrmExpScadenzario w(frmScadenzario);
            QElapsedTimer t;
            t.start();
            w.FormShow();
            exportFill.push_back(bench::msSince(t));
            w.cmdEsportaClick();
            yearExport.push_back(bench::msSince(t));
            if (w.grdRecords()->texts().rows() != cards || !QFile::exists(output))
                qFatal("the year export did not run through");
        }
        // The floors start as the export did: no old file, the disk settled.
        QFile sheet(output);
        if (!sheet.open(QIODevice::ReadOnly))
            qFatal("the year export wrote no file");
        const QByteArray bytes = sheet.readAll();
        QFile::remove(copied);
        ::sync();
        copy.push_back(bench::floorMs(archive, copied));
        QFile::remove(copied);
        ::sync();
        floor.push_back(bench::floorMs(archive, copied, &bytes));
        overCopy.push_back(yearExport.back() / copy.back());
        overFloor.push_back(yearExport.back() / floor.back());
        std::printf("  run %d: cat %6.1f ms   alert %6.1f ms (%5.2fx)   month list %6.1f ms (%5.2fx)   "
                    "year export %7.1f ms (%5.2fx cat, %5.2fx copy %6.1f ms, %5.2fx floor %6.1f ms)\n",
                    i + 1, cat.back(), alert.back(), alert.back() / cat.back(), month.back(),
                    month.back() / cat.back(), yearExport.back(), yearExport.back() / cat.back(), overCopy.back(),
                    copy.back(), overFloor.back(), floor.back());
    }

    const double c = bench::median(cat), a = bench::median(alert), m = bench::median(month),
                 e = bench::median(yearExport);
    std::printf("\nMaintenance schedule over %d cards, median of %d runs\n\n", cards, runs);
    std::printf("  archive 2026.sca                 %8.1f MiB\n", double(QFileInfo(archive).size()) / 1048576.0);
    std::printf("  export %-25s %8.1f MiB\n", "Scadenzario_Manutenzioni.xls",
                double(QFileInfo(output).size()) / 1048576.0);
    std::printf("  cat archive > /dev/null          %8.1f ms\n", c);
    std::printf("  copy of the archive, flushed     %8.1f ms\n", bench::median(copy));
    std::printf("  floor: read + export's bytes     %8.1f ms\n", bench::median(floor));
    std::printf("  alert test                       %8.1f ms   ratio %6.2fx   (aim: within 2x; %d imminent)\n", a,
                a / c, imminent);
    std::printf("  month list of June, fill + sort  %8.1f ms   ratio %6.2fx   (aim: within 3x; %d rows)\n", m,
                m / c, monthRows);
    std::printf("  year export, fill + write        %8.1f ms   ratio %6.2fx   (aim: within 5x)\n", e, e / c);
    std::printf("    against the copy                          ratio %6.2fx   (median of the runs' ratios)\n",
                bench::median(overCopy));
    std::printf("    against the floor                         ratio %6.2fx   (aim: within 1.5x, median of the runs' "
                "ratios)\n", bench::median(overFloor));
    std::printf("    of which the grid fill         %8.1f ms\n", bench::median(exportFill));
    QFile::remove(copied);
    delete frmScadenzario;
    frmScadenzario = nullptr;
    return 0;
}
