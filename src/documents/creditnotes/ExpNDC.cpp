/*
 * Binds the shared export window to the credit-note kind, passing the object name to the base.
 */
#include "documents/creditnotes/ExpNDC.h"

#include "documents/creditnotes/CreditNoteKind.h"

TfrmExpNDC *frmExpNDC = nullptr;

TfrmExpNDC::TfrmExpNDC(QWidget *owner)
    : nx::DocumentExportWindow(nx::creditNoteKind(), QStringLiteral("frmExpNDC"), owner)
{
}
