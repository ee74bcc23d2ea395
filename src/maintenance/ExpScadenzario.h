#pragma once

#include "common/windows/ExportWindow.h"
#include "maintenance/MaintenanceWindows.h"

// The cards of the schedule's open year in a grid, exported to
// "Scadenzario_Manutenzioni.xls".
class TfrmExpScadenzario : public nx::ExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpScadenzario(QWidget *owner = nullptr);
};
