#include "documents/invoices/ExpFatture.h"

TfrmExpFatture *frmExpFatture = nullptr;

TfrmExpFatture::TfrmExpFatture(QWidget *owner)
    : nx::DocumentExportWindow(nx::invoiceKind(), QStringLiteral("frmExpFatture"), owner)
{
}
