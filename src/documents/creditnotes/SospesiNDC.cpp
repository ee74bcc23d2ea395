/*
 * Binds the shared list of pending documents to the credit-note kind, under its own object name.
 */
#include "documents/creditnotes/SospesiNDC.h"

#include "documents/creditnotes/CreditNoteKind.h"

TfrmSospesiNDC *frmSospesiNDC = nullptr;

TfrmSospesiNDC::TfrmSospesiNDC(QWidget *owner)
    : nx::DocumentPendingList(nx::creditNoteKind(), owner)
{
    setObjectName(QStringLiteral("frmSospesiNDC"));
}
