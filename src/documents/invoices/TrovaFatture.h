#pragma once

#include "documents/family/DocumentSearch.h"
#include "documents/invoices/InvoiceWindows.h"

// The search over the invoices of the open year: it loads the chosen one
// into the invoice editor (caller tag "fatture").
class TfrmTrovaFatture : public nx::DocumentSearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaFatture(QWidget *owner = nullptr);
};
