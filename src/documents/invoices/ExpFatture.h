#pragma once

#include "documents/family/DocumentExport.h"
#include "documents/invoices/InvoiceWindows.h"

// The invoices of the open year in a grid, exported to "Fatture.xls".
class TfrmExpFatture : public nx::DocumentExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpFatture(QWidget *owner = nullptr);
};
