#pragma once

#include "common/windows/ExportWindow.h"
#include "contracts/ContractWindows.h"

// The contracts of the editor's open year in a grid, exported to
// "Contratti_NSC.xls".
class TfrmExpContratti : public nx::ExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpContratti(QWidget *owner = nullptr);
};
