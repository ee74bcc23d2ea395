#pragma once

#include "common/windows/ExportWindow.h"
#include "fines/FineWindows.h"

// The whole fine archive in a grid, exported to "Multe.xls".
class TfrmExpMulte : public nx::ExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpMulte(QWidget *owner = nullptr);
};
