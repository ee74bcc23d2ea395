/*
 * Binds the shared output window to the credit-note kind and the print action, under its own
 * object name.
 */
#include "documents/creditnotes/StampaNDC.h"

#include "documents/creditnotes/CreditNoteKind.h"

TfrmStampaNDC *frmStampaNDC = nullptr;

TfrmStampaNDC::TfrmStampaNDC(QWidget *owner)
    : nx::DocumentOutputWindow(nx::creditNoteKind(), nx::OutputAction::Print, owner)
{
    setObjectName(QStringLiteral("frmStampaNDC"));
}
