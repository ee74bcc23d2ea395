/*
 * Sets up the printing of a quote: the shared output window gets the quote kind and the Print
 * action.
 */
#include "documents/quotes/StampaPrev.h"

#include "documents/quotes/QuoteKind.h"

TfrmStampaPrev *frmStampaPrev = nullptr;

TfrmStampaPrev::TfrmStampaPrev(QWidget *owner)
    : nx::DocumentOutputWindow(nx::quoteKind(), nx::OutputAction::Print, owner)
{
    setObjectName(QStringLiteral("frmStampaPrev"));
}
