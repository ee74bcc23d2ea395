/*
 * Lists the contracts still to be paid by narrowing the shared contract list and leaving the rest
 * to ListWindow.
 */
#include "contracts/DaSaldare.h"

#include "contracts/ContractRecord.h"
#include "contracts/TrovaContrattiNSC.h"

TfrmDaSaldare *frmDaSaldare = nullptr;

namespace {

nx::ListSetup unpaidContracts()
{
    // Untagged: the double click always loads into the editor.
    nx::ListSetup s = nx::contractList(QString());
    s.sorted = false;
    s.tagged = false;
    s.printTitle = QStringLiteral("Riepilogo contratti N.S.C. da saldare");
    // Compares with the accented "Sì", so a contract with another value in the flag is not listed.
    s.listedOnShow = nx::fieldEquals(nx::kContractLayout.view(), "toBeSettledFlag", QStringLiteral("Sì"));
    return s;
}

} // namespace

TfrmDaSaldare::TfrmDaSaldare(QWidget *owner)
    : nx::ListWindow(owner, QStringLiteral("Riepilogo contratti N.S.C. da saldare"), unpaidContracts())
{
    setObjectName(QStringLiteral("frmDaSaldare"));
}
