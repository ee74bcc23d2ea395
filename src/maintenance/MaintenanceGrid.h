#pragma once
// What the deadline lists and the year export share: the nineteen columns of
// a maintenance card, columns 14 to 18 open to typing.

#include "common/windows/ExportWindow.h"

namespace nx {

std::vector<ExportColumn> maintenanceColumns();

} // namespace nx
