/*
 * Sets up the preview of a quote: the shared output window gets the quote kind and the Preview
 * action.
 */
#include "documents/quotes/AnteprimaPrev.h"

#include "documents/quotes/QuoteKind.h"

TfrmAnteprimaPrev *frmAnteprimaPrev = nullptr;

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget *owner)
    : nx::DocumentOutputWindow(nx::quoteKind(), nx::OutputAction::Preview, owner)
{
    setObjectName(QStringLiteral("frmAnteprimaPrev"));
}
