#include "documents/creditnotes/ExpNDC.h"

TfrmExpNDC *frmExpNDC = nullptr;

TfrmExpNDC::TfrmExpNDC(QWidget *owner)
    : nx::DocumentExportWindow(nx::creditNoteKind(), QStringLiteral("frmExpNDC"), owner)
{
}
