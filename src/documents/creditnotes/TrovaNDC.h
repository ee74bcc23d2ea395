#pragma once

#include "documents/creditnotes/CreditNoteWindows.h"
#include "documents/family/DocumentSearch.h"

// The search over the credit notes of the open year: it loads the chosen one
// into the credit-note editor (caller tag "ndc").
class TfrmTrovaNDC : public nx::DocumentSearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaNDC(QWidget *owner = nullptr);
};
