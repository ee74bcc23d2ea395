#pragma once

#include "contracts/ContractFilters.h"
#include "contracts/ContractWindows.h"

// The contract search over the editor's open year: it loads the chosen
// contract into the editor (caller tag "contrattinsc").
class TfrmTrovaContrattiNSC : public nx::SearchWindow, public nx::ContractFilterEdits
{
    Q_OBJECT
public:
    explicit TfrmTrovaContrattiNSC(QWidget *owner = nullptr);

    static std::vector<nx::CopyMap> copyMaps();
};

namespace nx {

// What the contract search and the unpaid list share: the editor's open
// archive, the contract line, and the copy of a whole contract into the
// editor under `tag`.
ListSetup contractList(const QString &tag);

} // namespace nx
