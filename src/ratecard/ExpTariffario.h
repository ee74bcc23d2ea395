#pragma once

#include "common/windows/ExportWindow.h"
#include "ratecard/RateCardWindows.h"

// The rate card in a grid, exported to "Tariffario.xls". The rate card
// editor creates it for one use, shows it modally and frees it.
class TfrmExpTariffario : public nx::ExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpTariffario(QWidget *owner = nullptr);
};

namespace nx {
// The editor's export command: a fresh window owned by `owner`, shown
// modally and destroyed when it closes.
void showExpTariffario(QWidget *owner);
} // namespace nx
