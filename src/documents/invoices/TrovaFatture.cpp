/*
 * Sets up the search window for invoices by handing the shared search base the invoice kind.
 */
#include "documents/invoices/TrovaFatture.h"

#include "documents/invoices/InvoiceKind.h"

TfrmTrovaFatture *frmTrovaFatture = nullptr;

TfrmTrovaFatture::TfrmTrovaFatture(QWidget *owner)
    : nx::DocumentSearchWindow(nx::invoiceKind(), owner)
{
    setObjectName(QStringLiteral("frmTrovaFatture"));
}
