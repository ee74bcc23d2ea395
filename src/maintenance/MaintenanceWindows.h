#pragma once
// The global references of the maintenance windows, for the start-up table,
// the main menu and the pickers, which need no more of them.

class QWidget;

class TfrmScadenzario;
extern TfrmScadenzario *frmScadenzario;

// The schedule window as a plain window (nullptr until the start-up creates it): the
// main menu's tile and the pickers that write into its editor.
QWidget *maintenanceEditorWindow();

class TfrmExpImminenti;
extern TfrmExpImminenti *frmExpImminenti;
class TfrmExpGiornaliere;
extern TfrmExpGiornaliere *frmExpGiornaliere;
class TfrmExpMensili;
extern TfrmExpMensili *frmExpMensili;
class TfrmExpScadenzario;
extern TfrmExpScadenzario *frmExpScadenzario;
class TfrmConfermati;
extern TfrmConfermati *frmConfermati;
class TfrmNonConfermati;
extern TfrmNonConfermati *frmNonConfermati;
class TfrmTrovaScadenzario;
extern TfrmTrovaScadenzario *frmTrovaScadenzario;
class TfrmDaConfermare;
extern TfrmDaConfermare *frmDaConfermare;
