/*
 * Binds the shared output window to the credit-note kind and the preview action, under its own
 * object name.
 */
#include "documents/creditnotes/AnteprimaNDC.h"

#include "documents/creditnotes/CreditNoteKind.h"

TfrmAnteprimaNDC *frmAnteprimaNDC = nullptr;

TfrmAnteprimaNDC::TfrmAnteprimaNDC(QWidget *owner)
    : nx::DocumentOutputWindow(nx::creditNoteKind(), nx::OutputAction::Preview, owner)
{
    setObjectName(QStringLiteral("frmAnteprimaNDC"));
}
