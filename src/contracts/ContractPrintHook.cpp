/*
 * Opens a fresh contract print window, TfrmStampaLav, on behalf of the editor given.
 */
#include "contracts/ContractWindows.h"

#include "contracts/StampaLav.h"

void openContractPrint(QWidget *editor)
{
    nx::showFresh<TfrmStampaLav>(editor);
}
