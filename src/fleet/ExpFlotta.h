#pragma once

#include "common/windows/ExportWindow.h"
#include "fleet/FleetWindows.h"

// The fleet archive in a grid, exported to "Flotta_Automezzi.xls". The fleet
// editor creates it for one use, shows it modally and frees it.
class TfrmExpFlotta : public nx::ExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpFlotta(QWidget *owner = nullptr);

    // The editor's export command: a fresh window owned by `owner`, shown
    // modally and destroyed when it closes.
    static void open(QWidget *owner);
};
