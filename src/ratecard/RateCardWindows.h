#pragma once
// The global references of the rate-card area's windows, for the windows of
// other areas and of the shell that reach them only through the reference
// (tiles, pickers, dialogs): no window class is needed for that.

class QWidget;
class TfrmTariffario;
class TfrmExpTariffario;
class TfrmTrovaTariffa;
class TfrmListino;

extern TfrmTariffario *frmTariffario;
extern TfrmExpTariffario *frmExpTariffario;
extern TfrmTrovaTariffa *frmTrovaTariffa;
extern TfrmListino *frmListino;

// The editor as a plain window (nullptr while it is not created): the main
// menu's tile, the attachment dialog and the pickers that write into it.
QWidget *rateCardEditorWindow();
