#include "documents/invoices/Sospese.h"

TfrmSospese *frmSospese = nullptr;

TfrmSospese::TfrmSospese(QWidget *owner)
    : nx::DocumentPendingList(nx::invoiceKind(), owner)
{
    setObjectName(QStringLiteral("frmSospese"));
}
