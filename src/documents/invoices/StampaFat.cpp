/*
 * Declares three invoice windows over one shared output window: each constructor passes the
 * invoice kind with its own OutputAction (print, preview or PDF) and sets an object name, and the
 * rest comes from the base class.
 */
#include "documents/invoices/StampaFat.h"

#include "documents/invoices/InvoiceKind.h"

TfrmStampaFat *frmStampaFat = nullptr;
TfrmAnteprimaFat *frmAnteprimaFat = nullptr;
TfrmCrea_PDF_Fat *frmCrea_PDF_Fat = nullptr;

TfrmStampaFat::TfrmStampaFat(QWidget *owner)
    : nx::DocumentOutputWindow(nx::invoiceKind(), nx::OutputAction::Print, owner)
{
    setObjectName(QStringLiteral("frmStampaFat"));
}

TfrmAnteprimaFat::TfrmAnteprimaFat(QWidget *owner)
    : nx::DocumentOutputWindow(nx::invoiceKind(), nx::OutputAction::Preview, owner)
{
    setObjectName(QStringLiteral("frmAnteprimaFat"));
}

TfrmCrea_PDF_Fat::TfrmCrea_PDF_Fat(QWidget *owner)
    : nx::DocumentOutputWindow(nx::invoiceKind(), nx::OutputAction::Pdf, owner)
{
    setObjectName(QStringLiteral("frmCrea_PDF_Fat"));
}
