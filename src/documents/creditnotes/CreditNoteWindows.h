#pragma once
// The global references of the credit-note windows, for the start-up table,
// the documents menu and the pickers, which need no more of them.

class QWidget;

class TfrmNDC;
extern TfrmNDC *frmNDC;
class TfrmTrovaNDC;
extern TfrmTrovaNDC *frmTrovaNDC;
class TfrmSospesiNDC;
extern TfrmSospesiNDC *frmSospesiNDC;
class TfrmExpNDC;
extern TfrmExpNDC *frmExpNDC;
class TfrmStampaNDC;
extern TfrmStampaNDC *frmStampaNDC;
class TfrmAnteprimaNDC;
extern TfrmAnteprimaNDC *frmAnteprimaNDC;
class TfrmCrea_PDF_NDC;
extern TfrmCrea_PDF_NDC *frmCrea_PDF_NDC;

// The credit-note editor as a plain window (nullptr until the start-up creates it):
// the documents menu points it at a year (DocumentEditorWindow::openYear),
// the pickers write into it.
QWidget *creditNoteEditorWindow();

