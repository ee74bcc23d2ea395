/*
 * Sets up the search window for quotes by handing the shared search base the quote kind.
 */
#include "documents/quotes/TrovaPreventivi.h"

#include "documents/quotes/QuoteKind.h"

TfrmTrovaPreventivi *frmTrovaPreventivi = nullptr;

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget *owner)
    : nx::DocumentSearchWindow(nx::quoteKind(), owner)
{
    setObjectName(QStringLiteral("frmTrovaPreventivi"));
}
