#pragma once

#include "documents/family/DocumentSearch.h"
#include "documents/invoices/InvoiceWindows.h"

// The unpaid invoices of the open year, in archive order.
class TfrmSospese : public nx::DocumentPendingList
{
    Q_OBJECT
public:
    explicit TfrmSospese(QWidget *owner = nullptr);
};
