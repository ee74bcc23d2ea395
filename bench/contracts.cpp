// Contracts benchmark: a "2026.nsc" of 50,000 contracts in a temporary
// folder; a one-filter search, the unpaid list and the export to the
// spreadsheet file, each against reading the same archive with cat in the
// same run, the export also against its floors (bench::floorMs). Prints
// each run, the medians and the ratios; the aims are the search and the
// unpaid list within 3 times the cat, the export within 5 and within 1.5
// times its floor.
//   noltrix_contractbench [contracts] [runs]     (defaults 50000 and 5)

#include "CustomerArchive.h"
#include "common/widgets/TextGrid.h"
#include "common/windows/YearPanel.h"
#include "contracts/ContractRecord.h"
#include "contracts/ContrattiNSC.h"
#include "contracts/DaSaldare.h"
#include "contracts/ExpContratti.h"
#include "contracts/TrovaContrattiNSC.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {

const char *const kCustomers[] = {"Rossi Mario", "Bianchi Giulia", "Esposito Luca", "Colombo Chiara",
                                  "Niccolò Greco", "Rossi & C. srl", "Conti Sara", "Marino Paolo"};
const char *const kVehicles[] = {"Fiat Panda", "Fiat Ducato", "Renault Clio", "Ford Transit", "Peugeot 208"};

// A contract of 2026 as the editor saves it: most fields filled, one in
// four still to be paid.
QByteArray contract(int n)
{
    nx::Record r(nx::kContractLayout.view());
    const QString day = QStringLiteral("%1/%2/2026").arg(1 + n % 28, 2, 10, QChar(u'0')).arg(1 + n % 12, 2, 10, QChar(u'0'));
    r.setText("rentalCompany", QStringLiteral("Autonoleggio Rossi & C. s.r.l."));
    r.setText("contractNumber", QStringLiteral("%1/2026").arg(n));
    r.setText("contractDate", day);
    r.setText("contractPlace", QStringLiteral("Roma"));
    r.setText("customerName", QString::fromUtf8(kCustomers[n % std::size(kCustomers)]));
    r.setText("sex", QStringLiteral("M"));
    r.setText("residenceAddress", QStringLiteral("Via Garibaldi %1").arg(n % 200));
    r.setText("residenceTown", QStringLiteral("Milano"));
    r.setText("residenceProvince", QStringLiteral("MI"));
    r.setText("taxCode", QStringLiteral("RSSMRA70A01H501%1").arg(QChar(u'A' + n % 26)));
    r.setText("preferredContact", QStringLiteral("333 %1").arg(1000000 + n * 37 % 9000000));
    r.setText("licenceNumber", QStringLiteral("MI%1X").arg(1000000 + n));
    r.setText("vehicleType", QStringLiteral("Autovettura"));
    r.setText("makeAndModel", QString::fromUtf8(kVehicles[n % std::size(kVehicles)]));
    r.setText("plate", QStringLiteral("G%1X%2").arg(QChar(u'A' + n % 26)).arg(100 + n % 1000));
    r.setText("rateType", QStringLiteral("Giornaliera"));
    r.setText("countingRule", QStringLiteral("24 ore dal ritiro"));
    r.setText("excessRule", QStringLiteral("Ogni ora oltre le 24: 1/4 della tariffa giornaliera"));
    r.setText("unitAmount", QStringLiteral("45,00"));
    r.setText("totalAmount", QStringLiteral("%1,00").arg(45 * (1 + n % 7)));
    r.setText("startDate", day);
    r.setText("startTime", QStringLiteral("09:30"));
    r.setText("pickupLocation", QStringLiteral("Roma Termini"));
    r.setText("endDate", day);
    r.setText("endTime", QStringLiteral("18:00"));
    r.setText("returnLocation", QStringLiteral("Roma Fiumicino"));
    r.setText("totalDays", QString::number(1 + n % 7));
    r.setText("fuelLevel", QStringLiteral("Pieno"));
    r.setText("deposit", QStringLiteral("300,00"));
    r.setText("paymentMethod", QStringLiteral("Carta di credito"));
    r.setText("competentCourt", QStringLiteral("Roma"));
    r.setText("insurance", QStringLiteral("RCA con franchigia di 500 €, furto e incendio"));
    if (n % 3 == 0)
        r.setText("notes", QStringLiteral("Consegna con il pieno <urgente>"));
    r.setText("toBeSettledFlag", n % 4 == 0 ? QStringLiteral("Sì") : QStringLiteral("No"));
    return r.bytes();
}

} // namespace

int main(int argc, char **argv)
{
    bench::ArchiveRun setup(argc, argv, QStringLiteral("2026.nsc"), 50000, nx::kContractLayout.size(), contract);
    const int contracts = setup.cards, runs = setup.runs;
    nxt::TestServices &services = setup.services;
    const QString &archive = setup.archive;

    frmContrattiNSC = new TfrmContrattiNSC();
    frmContrattiNSC->panAvvio->txtAnno->setText(QStringLiteral("2026"));
    frmContrattiNSC->panAvvio->btnApriClick();

    const bench::AreaSteps steps{
        "search, customer \"rossi\"",
        bench::searchStep<TfrmTrovaContrattiNSC>(frmContrattiNSC, &TfrmTrovaContrattiNSC::txtCliente,
                                                 QStringLiteral("rossi")),
        "unpaid list",
        bench::listStep<TfrmDaSaldare>(frmContrattiNSC),
        "export to Contratti_NSC.xls",
        bench::exportStep<TfrmExpContratti>(frmContrattiNSC, services, contracts),
    };
    bench::compareWithCat(archive, runs, qPrintable(QStringLiteral("Contracts over %1 contracts").arg(contracts)),
                          steps);
    delete frmContrattiNSC;
    frmContrattiNSC = nullptr;
    return 0;
}
