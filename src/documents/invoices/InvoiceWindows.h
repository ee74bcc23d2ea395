#pragma once
// The global references of the invoice area's windows, for the start-up
// table, the main menu, the pickers and the dialogs, which need no more of
// them.

class QWidget;

class TfrmMenuFatture;
extern TfrmMenuFatture *frmMenuFatture;
class TfrmFatture;
extern TfrmFatture *frmFatture;
class TfrmTrovaFatture;
extern TfrmTrovaFatture *frmTrovaFatture;
class TfrmSospese;
extern TfrmSospese *frmSospese;
class TfrmExpFatture;
extern TfrmExpFatture *frmExpFatture;
class TfrmRiepAnnuale;
extern TfrmRiepAnnuale *frmRiepAnnuale;
class TfrmRiepMensile;
extern TfrmRiepMensile *frmRiepMensile;
class TfrmRiepTrimestrale;
extern TfrmRiepTrimestrale *frmRiepTrimestrale;
class TfrmStampaFat;
extern TfrmStampaFat *frmStampaFat;
class TfrmAnteprimaFat;
extern TfrmAnteprimaFat *frmAnteprimaFat;
class TfrmCrea_PDF_Fat;
extern TfrmCrea_PDF_Fat *frmCrea_PDF_Fat;
class TfrmStatistiche;
extern TfrmStatistiche *frmStatistiche;

// The invoice editor and the invoices menu as plain windows (nullptr until
// the start-up creates them): the pickers that write into the editor, the main
// menu's tile.
QWidget *invoiceEditorWindow();
QWidget *invoiceMenuWindow();

// The takings chart (nullptr until the start-up creates it): the invoices menu's route.
QWidget *statisticsWindow();
