#pragma once

#include "documents/creditnotes/CreditNoteWindows.h"
#include "documents/family/DocumentOutputWindow.h"

// Opened by the credit-note editor's command over itself: prints the credit note on paper.
class TfrmStampaNDC : public nx::DocumentOutputWindow
{
    Q_OBJECT
public:
    explicit TfrmStampaNDC(QWidget *owner = nullptr);
};
