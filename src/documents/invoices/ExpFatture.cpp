/*
 * Sets up the shared document export window with the invoice kind's texts and archive.
 */
#include "documents/invoices/ExpFatture.h"

#include "documents/invoices/InvoiceKind.h"

TfrmExpFatture *frmExpFatture = nullptr;

TfrmExpFatture::TfrmExpFatture(QWidget *owner)
    : nx::DocumentExportWindow(nx::invoiceKind(), QStringLiteral("frmExpFatture"), owner)
{
}
