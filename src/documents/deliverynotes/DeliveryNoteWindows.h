#pragma once
// The global references of the delivery-note windows, for the start-up
// table, the documents menu, the pickers and the dialogs.

class QWidget;

class TfrmDDT;
extern TfrmDDT *frmDDT;
class TfrmDatiTrasporto;
extern TfrmDatiTrasporto *frmDatiTrasporto;
class TfrmTrovaDDT;
extern TfrmTrovaDDT *frmTrovaDDT;
class TfrmSospesiDDT;
extern TfrmSospesiDDT *frmSospesiDDT;
class TfrmExpDDT;
extern TfrmExpDDT *frmExpDDT;
class TfrmStampaDDT;
extern TfrmStampaDDT *frmStampaDDT;
class TfrmAnteprimaDDT;
extern TfrmAnteprimaDDT *frmAnteprimaDDT;
class TfrmCrea_PDF_DDT;
extern TfrmCrea_PDF_DDT *frmCrea_PDF_DDT;

// The delivery-note editor as a plain window (nullptr while it is not
// built): the documents menu, the pickers and the dialogs that write into it.
QWidget *deliveryNoteEditorWindow();
