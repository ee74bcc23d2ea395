#pragma once
// The global references of the contract windows, for the start-up table, the
// main menu, the pickers and the dialogs, which need no more of them.

class QWidget;

class TfrmContrattiNSC;
extern TfrmContrattiNSC *frmContrattiNSC;

// The contract editor as a plain window (nullptr until the start-up creates it): the
// main menu's tile and the pickers and dialogs that write into it.
QWidget *contractEditorWindow();

class TfrmImpPrenotazioni;
extern TfrmImpPrenotazioni *frmImpPrenotazioni;
class TfrmTrovaContrattiNSC;
extern TfrmTrovaContrattiNSC *frmTrovaContrattiNSC;
class TfrmDaSaldare;
extern TfrmDaSaldare *frmDaSaldare;
class TfrmExpContratti;
extern TfrmExpContratti *frmExpContratti;
class TfrmStampaContrattoNSC;
extern TfrmStampaContrattoNSC *frmStampaContrattoNSC;
class TfrmStampaLav;
extern TfrmStampaLav *frmStampaLav;

// The contract editor's Print command: the short contract and check sheet
// dialog, without a tag, over the editor whose fields it prints.
void openContractPrint(QWidget *editor);
