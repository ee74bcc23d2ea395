/*
 * Sets up the PDF output of a quote: the shared output window gets the quote kind and the Pdf
 * action.
 */
#include "documents/quotes/Crea_PDF_Prev.h"

#include "documents/quotes/QuoteKind.h"

TfrmCrea_PDF_Prev *frmCrea_PDF_Prev = nullptr;

TfrmCrea_PDF_Prev::TfrmCrea_PDF_Prev(QWidget *owner)
    : nx::DocumentOutputWindow(nx::quoteKind(), nx::OutputAction::Pdf, owner)
{
    setObjectName(QStringLiteral("frmCrea_PDF_Prev"));
}
