// Fines benchmark: a "Multe.pro" of 100,000 cards in a temporary folder; a
// one-filter search, the pending list and the export to the spreadsheet
// file, each against reading the same archive with cat in the same run; the
// export also against its floors, each written as the export writes its
// sheet (a temporary file flushed to the disk, then renamed over the old
// one, its folder flushed): the archive copied, and the archive read with
// the export's own bytes written (bench::floorMs). Prints each run, the
// medians and the ratios; the aims are the search and the pending list
// within 3 times the cat, the export within 5 and within 1.5 times its floor
// (the median of each run's ratio).
//   noltrix_finebench [cards] [runs]     (defaults 100000 and 5)

#include "CustomerArchive.h"
#include "common/widgets/TextGrid.h"
#include "fines/ExpMulte.h"
#include "fines/FineRecord.h"
#include "fines/Multe.h"
#include "fines/Sospeso.h"
#include "fines/TrovaMulte.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {

const char *const kCustomers[] = {"Rossi Mario", "Bianchi Giulia", "Esposito Luca", "Colombo Chiara",
                                  "Niccolò Greco", "Rossi & C. srl", "Conti Sara", "Marino Paolo"};
const char *const kOffences[] = {"Eccesso di velocità", "Sosta vietata", "Accesso ZTL", "Semaforo rosso",
                                 "Cintura non allacciata"};

// A fine as the editor saves it: most fields filled, one in five pending.
QByteArray fine(int n)
{
    nx::Record r(nx::kFineLayout.view());
    const QString day = QStringLiteral("%1/%2/2026").arg(1 + n % 28, 2, 10, QChar(u'0')).arg(1 + n % 12, 2, 10, QChar(u'0'));
    r.setText("rentalCompany", QStringLiteral("Autonoleggio Rossi & C. s.r.l."));
    r.setText("contactName", QStringLiteral("Mario Rossi"));
    r.setText("contactPhone", QStringLiteral("06 1234567"));
    r.setText("reportNumber", QStringLiteral("V/%1").arg(n));
    r.setText("reportDate", day);
    r.setText("issuingAuthority", QStringLiteral("Polizia Municipale"));
    r.setText("authorityTown", QStringLiteral("Forlì"));
    r.setText("officer", QStringLiteral("Ag. %1").arg(n % 300));
    r.setText("notificationDate", day);
    r.setText("fineAmount", QStringLiteral("%1,00").arg(41 + n % 500));
    r.setText("vehicleOwner", QStringLiteral("Autonoleggio Rossi & C. s.r.l."));
    r.setText("customerName", QString::fromUtf8(kCustomers[n % std::size(kCustomers)]));
    r.setText("residenceAddress", QStringLiteral("Via Garibaldi %1").arg(n % 200));
    r.setText("residenceTown", QStringLiteral("Milano"));
    r.setText("residenceProvince", QStringLiteral("MI"));
    r.setText("taxCode", QStringLiteral("RSSMRA70A01H501%1").arg(QChar(u'A' + n % 26)));
    r.setText("preferredContact", QStringLiteral("333 %1").arg(1000000 + n * 37 % 9000000));
    r.setText("contractNumber", QStringLiteral("%1/2026").arg(n));
    r.setText("contractDate", day);
    r.setText("startDate", day);
    r.setText("startTime", QStringLiteral("09:30"));
    r.setText("endDate", day);
    r.setText("endTime", QStringLiteral("18:00"));
    r.setText("vehicleType", QStringLiteral("Autovettura"));
    r.setText("make", QStringLiteral("Fiat"));
    r.setText("model", QStringLiteral("Panda"));
    r.setText("plate", QStringLiteral("G%1X%2").arg(QChar(u'A' + n % 26)).arg(100 + n % 1000));
    r.setText("offence", QString::fromUtf8(kOffences[n % std::size(kOffences)]));
    r.setText("violatedArticle", QString::number(100 + n % 100));
    r.setText("offenceDate", day);
    r.setText("offenceTime", QStringLiteral("15:45"));
    r.setText("appealOutcome", n % 5 == 0 ? QStringLiteral("In attesa") : QStringLiteral("Accolto"));
    r.setText("appealPlace", QStringLiteral("Roma"));
    r.setText("appealDate", day);
    r.setText("signatory", QStringLiteral("Mario Rossi"));
    r.setText("pendingFlag", n % 5 == 0 ? QStringLiteral("Sì") : QStringLiteral("No"));
    return r.bytes();
}

} // namespace

int main(int argc, char **argv)
{
    bench::ArchiveRun setup(argc, argv, QString::fromUtf16(nx::kFineFile), 100000, nx::kFineLayout.size(), fine);
    const int cards = setup.cards, runs = setup.runs;
    nxt::TestServices &services = setup.services;
    const QString &archive = setup.archive;
    frmMulte = new TfrmMulte();

    const bench::AreaSteps steps{
        "search, customer \"rossi\"",
        bench::searchStep<TfrmTrovaMulte>(frmMulte, &TfrmTrovaMulte::txtCliente, QStringLiteral("rossi")),
        "pending list",
        bench::listStep<TfrmSospeso>(frmMulte),
        "export to Multe.xls",
        bench::exportStep<TfrmExpMulte>(frmMulte, services, cards),
    };
    bench::compareWithCat(archive, runs, qPrintable(QStringLiteral("Fines over %1 cards").arg(cards)), steps);
    delete frmMulte;
    frmMulte = nullptr;
    return 0;
}
