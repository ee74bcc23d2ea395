#pragma once

#include "documents/family/DocumentOutputWindow.h"
#include "documents/invoices/InvoiceWindows.h"

// The invoice's print, preview and PDF windows, opened by the invoice
// editor's commands over itself.
class TfrmStampaFat : public nx::DocumentOutputWindow
{
    Q_OBJECT
public:
    explicit TfrmStampaFat(QWidget *owner = nullptr);
};

class TfrmAnteprimaFat : public nx::DocumentOutputWindow
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaFat(QWidget *owner = nullptr);
};

class TfrmCrea_PDF_Fat : public nx::DocumentOutputWindow
{
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Fat(QWidget *owner = nullptr);
};
