#pragma once
// The ten filters of the booking search, shared by the booking editor's
// search and the contracts' booking import.

#include "common/windows/SearchWindow.h"

namespace nx {

std::vector<SearchFilter> bookingFilters();

// The filter edits, in filter order, as members of the window.
struct BookingFilterEdits
{
    QLineEdit *txtDataRit = nullptr;
    QLineEdit *txtDataRic = nullptr;
    QLineEdit *txtVeicolo = nullptr;
    QLineEdit *txtMarca = nullptr;
    QLineEdit *txtModello = nullptr;
    QLineEdit *txtTarga = nullptr;
    QLineEdit *txtCliente = nullptr;
    QLineEdit *txtCodFisc = nullptr;
    QLineEdit *txtTelCel = nullptr;
    QLineEdit *txtConducente = nullptr;
};

} // namespace nx
