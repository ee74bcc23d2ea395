#pragma once
// The global references of the quote area's windows, for the start-up
// table, the main menu, the pickers and the invoice editor's import, which
// need no more of them.

class QWidget;

class TfrmMenuPreventivi;
extern TfrmMenuPreventivi *frmMenuPreventivi;
class TfrmPreventivi;
extern TfrmPreventivi *frmPreventivi;
class TfrmTrovaPreventivi;
extern TfrmTrovaPreventivi *frmTrovaPreventivi;
class TfrmSospesi;
extern TfrmSospesi *frmSospesi;
class TfrmExpPreventivi;
extern TfrmExpPreventivi *frmExpPreventivi;
class TfrmStampaPrev;
extern TfrmStampaPrev *frmStampaPrev;
class TfrmAnteprimaPrev;
extern TfrmAnteprimaPrev *frmAnteprimaPrev;
class TfrmCrea_PDF_Prev;
extern TfrmCrea_PDF_Prev *frmCrea_PDF_Prev;
class TfrmImportaPreventivi;
extern TfrmImportaPreventivi *frmImportaPreventivi;

// The quote editor and the documents menu as plain windows (nullptr until
// the start-up creates them): the pickers that write into the editor, the main
// menu's tile.
QWidget *quoteEditorWindow();
QWidget *documentsMenuWindow();

// A document editor's Import: a fresh quote import over it, tagged with the
// editor's kind.
void openQuoteImport(QWidget *editor);
