/*
 * Binds the shared search window to the credit-note kind, under its own object name.
 */
#include "documents/creditnotes/TrovaNDC.h"

#include "documents/creditnotes/CreditNoteKind.h"

TfrmTrovaNDC *frmTrovaNDC = nullptr;

TfrmTrovaNDC::TfrmTrovaNDC(QWidget *owner)
    : nx::DocumentSearchWindow(nx::creditNoteKind(), owner)
{
    setObjectName(QStringLiteral("frmTrovaNDC"));
}
