#pragma once

#include "documents/creditnotes/CreditNoteWindows.h"
#include "documents/family/DocumentOutputWindow.h"

// Opened by the credit-note editor's command over itself: shows the credit note on screen.
class TfrmAnteprimaNDC : public nx::DocumentOutputWindow
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaNDC(QWidget *owner = nullptr);
};
