#pragma once

#include "documents/creditnotes/CreditNoteWindows.h"
#include "documents/family/DocumentEditorWindow.h"

// The credit-note editor over the yearly archive "<year>.ndc", opened by the
// documents menu.
class TfrmNDC : public nx::DocumentEditorWindow
{
    Q_OBJECT
public:
    explicit TfrmNDC(QWidget *owner = nullptr);
};
