#pragma once

#include "common/windows/ExportWindow.h"
#include "customers/CustomerWindows.h"

// The customer archive in a grid, exported to "Clienti.xls". The customer
// editor creates it for one use, shows it modally and frees it.
class TfrmExpClienti : public nx::ExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *owner = nullptr);
};

namespace nx {
// The editor's export command: a fresh window owned by `owner`, shown
// modally and destroyed when it closes.
void showExpClienti(QWidget *owner);
} // namespace nx
