#pragma once
// The global references of the fleet area's windows, for the windows of
// other areas and of the shell that reach them only through the reference
// (tiles, pickers, dialogs): no window class is needed for that.

class QWidget;
class TfrmFlotta;
class TfrmTrovaFlotta;
class TfrmDisponibili;
class TfrmExpFlotta;

extern TfrmFlotta *frmFlotta;
extern TfrmTrovaFlotta *frmTrovaFlotta;
extern TfrmDisponibili *frmDisponibili;
extern TfrmExpFlotta *frmExpFlotta;

// The editor as a plain window (nullptr while it is not created): the main
// menu's tile, the attachment dialog and the pickers that write into it.
QWidget *fleetEditorWindow();
