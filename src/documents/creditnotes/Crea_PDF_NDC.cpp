/*
 * Binds the shared output window to the credit-note kind and the PDF action, under its own object
 * name.
 */
#include "documents/creditnotes/Crea_PDF_NDC.h"

#include "documents/creditnotes/CreditNoteKind.h"

TfrmCrea_PDF_NDC *frmCrea_PDF_NDC = nullptr;

TfrmCrea_PDF_NDC::TfrmCrea_PDF_NDC(QWidget *owner)
    : nx::DocumentOutputWindow(nx::creditNoteKind(), nx::OutputAction::Pdf, owner)
{
    setObjectName(QStringLiteral("frmCrea_PDF_NDC"));
}
