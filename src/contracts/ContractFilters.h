#pragma once
// The ten filters of the contract search, shared by the contract editor's
// search and the fines' contract picker.

#include "common/windows/SearchWindow.h"

namespace nx {

// In screen order, which is also the Enter order.
std::vector<SearchFilter> contractFilters();

// The filter edits, in filter order, as members of the window.
struct ContractFilterEdits
{
    QLineEdit *txtNumContratto = nullptr;
    QLineEdit *txtData = nullptr;
    QLineEdit *txtCliente = nullptr;
    QLineEdit *txtCodFisc = nullptr;
    QLineEdit *txtConducente = nullptr;
    QLineEdit *txtTariffa = nullptr;
    QLineEdit *txtMarca = nullptr;
    QLineEdit *txtTarga = nullptr;
    QLineEdit *txtDifetti = nullptr;
    QLineEdit *txtNote = nullptr;
};

} // namespace nx
