#pragma once

#include "contracts/ContractFilters.h"
#include "fines/FineWindows.h"

// A rental contract of any year copied into the fines editor: the year
// first, then the contract search of that year (caller tag "multe").
class TfrmImpContrattiNSC : public nx::SearchWindow, public nx::ContractFilterEdits
{
    Q_OBJECT
public:
    explicit TfrmImpContrattiNSC(QWidget *owner = nullptr);
    static std::vector<nx::CopyMap> copyMaps();
};
