#include "documents/creditnotes/AnteprimaNDC.h"

TfrmAnteprimaNDC *frmAnteprimaNDC = nullptr;

TfrmAnteprimaNDC::TfrmAnteprimaNDC(QWidget *owner)
    : nx::DocumentOutputWindow(nx::creditNoteKind(), nx::OutputAction::Preview, owner)
{
    setObjectName(QStringLiteral("frmAnteprimaNDC"));
}

void openCreditNotePreview(QWidget *editor) { nx::openOutput<TfrmAnteprimaNDC>(editor); }
