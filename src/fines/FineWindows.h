#pragma once
// The global references of the fines windows, for the start-up table, the
// main menu, the pickers and the dialogs, which need no more of them.

class QWidget;

class TfrmMulte;
extern TfrmMulte *frmMulte;

// The fines editor as a plain window (nullptr until the start-up creates it): the
// main menu's tile and the pickers and dialogs that write into it.
QWidget *fineEditorWindow();

class TfrmImpContrattiNSC;
extern TfrmImpContrattiNSC *frmImpContrattiNSC;
class TfrmTrovaMulte;
extern TfrmTrovaMulte *frmTrovaMulte;
class TfrmSospeso;
extern TfrmSospeso *frmSospeso;
class TfrmExpMulte;
extern TfrmExpMulte *frmExpMulte;
class TfrmStampaRicorso;
extern TfrmStampaRicorso *frmStampaRicorso;
