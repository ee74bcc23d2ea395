#pragma once
// The global references of the customer area's windows, for the windows of
// other areas and of the shell that reach them only through the reference
// (tiles, pickers, dialogs): no window class is needed for that.

class QWidget;
class TfrmClienti;
class TfrmRicontatta;
class TfrmTrovaClienti;
class TfrmExpClienti;

extern TfrmClienti *frmClienti;
extern TfrmRicontatta *frmRicontatta;
extern TfrmTrovaClienti *frmTrovaClienti;
extern TfrmExpClienti *frmExpClienti;

// The editor as a plain window (nullptr while it is not created): the main
// menu's tile, the attachment dialog and the pickers that write into it.
QWidget *customerEditorWindow();
