#pragma once

#include "documents/family/DocumentEditorWindow.h"
#include "documents/invoices/InvoiceWindows.h"

// The invoice editor over the yearly archive "<year>.fat", opened by the
// invoices menu.
class TfrmFatture : public nx::DocumentEditorWindow
{
    Q_OBJECT
public:
    explicit TfrmFatture(QWidget *owner = nullptr);
};
