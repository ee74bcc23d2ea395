#pragma once

#include "documents/creditnotes/CreditNoteWindows.h"
#include "documents/family/DocumentOutputWindow.h"

// Opened by the credit-note editor's command over itself: writes the credit note to "NDC.pdf".
class TfrmCrea_PDF_NDC : public nx::DocumentOutputWindow
{
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_NDC(QWidget *owner = nullptr);
};
