#pragma once
// The global references of the contract windows, for the start-up table and
// the windows that open them, which need no more of them.

class QWidget;

class TfrmStampaContrattoNSC;
extern TfrmStampaContrattoNSC *frmStampaContrattoNSC;
class TfrmStampaLav;
extern TfrmStampaLav *frmStampaLav;

// The contract editor's Print command: the short contract and check sheet
// dialog, without a tag, over the editor whose fields it prints.
void openContractPrint(QWidget *editor);
