#pragma once

#include "documents/creditnotes/CreditNoteWindows.h"
#include "documents/family/DocumentExport.h"

// The credit notes of the open year in a grid, exported to "NDC.xls".
class TfrmExpNDC : public nx::DocumentExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpNDC(QWidget *owner = nullptr);
};
