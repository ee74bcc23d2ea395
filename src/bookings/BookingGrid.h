#pragma once
// What the booking export, the booking lists and the availability summary
// share: the fifteen booking columns and the spreadsheet file they write.

#include "common/windows/ExportWindow.h"

namespace nx {

// "Data ritiro" to "Ora riconsegna", each a trimmed field.
std::vector<ExportColumn> bookingColumns();
// The export of the booking windows: "Prenotazioni_Veicoli.xls", sheet
// "Prenotazioni Veicoli", the booking layout over the editor's open archive
// (or `archivePath` where given).
ExportSetup bookingExport(const QString &objectName, const QString &caption,
                          std::function<QString()> archivePath = {});

} // namespace nx
