#pragma once
// The global references of the contract windows, for the start-up table, the
// main menu, the pickers and the dialogs, which need no more of them.

class QWidget;

class TfrmContrattiNSC;
extern TfrmContrattiNSC *frmContrattiNSC;

// The contract editor as a plain window (nullptr while it is not built): the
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

namespace nx {

// The editor's two printed documents, each opened over the editor's fields:
// the short contract with the vehicle check sheet (Print), and the extended
// contract written as RTF (the "Word" command). Defined with those windows.
void openContractPrint(QWidget *editor);
void openContractDocument(QWidget *editor);

} // namespace nx
