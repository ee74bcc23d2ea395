#include "documents/invoices/TrovaFatture.h"

TfrmTrovaFatture *frmTrovaFatture = nullptr;

TfrmTrovaFatture::TfrmTrovaFatture(QWidget *owner)
    : nx::DocumentSearchWindow(nx::invoiceKind(), owner)
{
    setObjectName(QStringLiteral("frmTrovaFatture"));
}
