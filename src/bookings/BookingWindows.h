#pragma once
// The global references of the booking and availability windows, for the
// start-up table, the main menu and the pickers, which need no more of them.

class QWidget;

class TfrmPrenotazioni;
extern TfrmPrenotazioni *frmPrenotazioni;

// The booking editor as a plain window (nullptr until the start-up creates it): the
// main menu's tile and the pickers that write into it.
QWidget *bookingEditorWindow();

class TfrmTrovaPrenotazioni;
extern TfrmTrovaPrenotazioni *frmTrovaPrenotazioni;
class TfrmExpPrenotazioni;
extern TfrmExpPrenotazioni *frmExpPrenotazioni;
class TfrmRiepAnnualePren;
extern TfrmRiepAnnualePren *frmRiepAnnualePren;
class TfrmRiepMensilePren;
extern TfrmRiepMensilePren *frmRiepMensilePren;
class TfrmRiepGiornalieroPren;
extern TfrmRiepGiornalieroPren *frmRiepGiornalieroPren;

class TfrmMenuRiepilogo;
extern TfrmMenuRiepilogo *frmMenuRiepilogo;
// The availability menu as a plain window, for the main menu's tile.
QWidget *availabilityMenuWindow();
class TfrmRiepilogo;
extern TfrmRiepilogo *frmRiepilogo;
