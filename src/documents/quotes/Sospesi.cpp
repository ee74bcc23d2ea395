/*
 * Sets up the list of pending quotes, handing the shared base the quote kind.
 */
#include "documents/quotes/Sospesi.h"

#include "documents/quotes/QuoteKind.h"

TfrmSospesi *frmSospesi = nullptr;

TfrmSospesi::TfrmSospesi(QWidget *owner)
    : nx::DocumentPendingList(nx::quoteKind(), owner)
{
    setObjectName(QStringLiteral("frmSospesi"));
}
