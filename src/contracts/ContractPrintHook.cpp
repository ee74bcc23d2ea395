#include "contracts/ContractWindows.h"

// The print windows of the contracts are not built yet: until they are, the
// editor's Print and "Word" commands open nothing.

namespace nx {

void openContractPrint(QWidget *) {}
void openContractDocument(QWidget *) {}

} // namespace nx
