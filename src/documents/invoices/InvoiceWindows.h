#pragma once
// The global references of the invoice area's windows, for the start-up
// table, the main menu, the pickers and the dialogs, which need no more of
// them.

class QWidget;

class TfrmMenuFatture;
extern TfrmMenuFatture *frmMenuFatture;
class TfrmFatture;
extern TfrmFatture *frmFatture;
class TfrmDatiVeicolo;
extern TfrmDatiVeicolo *frmDatiVeicolo;

// The invoice editor and the invoices menu as plain windows (nullptr while
// they are not built): the pickers that write into the editor, the main
// menu's tile.
QWidget *invoiceEditorWindow();
QWidget *invoiceMenuWindow();
