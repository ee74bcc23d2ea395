/*
 * Sets up the export of quotes, passing the object name to the shared base.
 */
#include "documents/quotes/ExpPreventivi.h"

#include "documents/quotes/QuoteKind.h"

TfrmExpPreventivi *frmExpPreventivi = nullptr;

TfrmExpPreventivi::TfrmExpPreventivi(QWidget *owner)
    : nx::DocumentExportWindow(nx::quoteKind(), QStringLiteral("frmExpPreventivi"), owner)
{
}
