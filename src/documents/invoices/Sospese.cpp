/*
 * Fits the shared pending list to invoices; the base supplies its behaviour.
 */
#include "documents/invoices/Sospese.h"

#include "documents/invoices/InvoiceKind.h"

TfrmSospese *frmSospese = nullptr;

TfrmSospese::TfrmSospese(QWidget *owner)
    : nx::DocumentPendingList(nx::invoiceKind(), owner)
{
    setObjectName(QStringLiteral("frmSospese"));
}
