/*
 * Binds the shared document editor to the credit-note kind and offers it as a plain widget.
 */
#include "documents/creditnotes/NDC.h"

#include "documents/creditnotes/CreditNoteKind.h"

TfrmNDC *frmNDC = nullptr;

QWidget *creditNoteEditorWindow()
{
    return frmNDC;
}

TfrmNDC::TfrmNDC(QWidget *owner)
    : nx::DocumentEditorWindow(nx::creditNoteKind(), owner)
{
    setObjectName(QStringLiteral("frmNDC"));
}
