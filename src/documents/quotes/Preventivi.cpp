/*
 * Sets up the quote editor on the shared editor base and gives other code access to it as a plain
 * QWidget.
 */
#include "documents/quotes/Preventivi.h"

#include "documents/quotes/QuoteKind.h"

TfrmPreventivi *frmPreventivi = nullptr;

QWidget *quoteEditorWindow()
{
    return frmPreventivi;
}

TfrmPreventivi::TfrmPreventivi(QWidget *owner)
    : nx::DocumentEditorWindow(nx::quoteKind(), owner)
{
    setObjectName(QStringLiteral("frmPreventivi"));
}
