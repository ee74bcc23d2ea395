/*
 * Sets up the shared document editor for invoices and hands it out as a plain widget.
 */
#include "documents/invoices/Fatture.h"

#include "documents/invoices/InvoiceKind.h"

TfrmFatture *frmFatture = nullptr;

QWidget *invoiceEditorWindow()
{
    return frmFatture;
}

TfrmFatture::TfrmFatture(QWidget *owner)
    : nx::DocumentEditorWindow(nx::invoiceKind(), owner)
{
    setObjectName(QStringLiteral("frmFatture"));
}
