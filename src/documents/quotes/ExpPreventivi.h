#pragma once

#include "documents/family/DocumentExport.h"
#include "documents/quotes/QuoteWindows.h"

// The quotes of the open year in a grid, exported to "Preventivi.xls".
class TfrmExpPreventivi : public nx::DocumentExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpPreventivi(QWidget *owner = nullptr);
};
