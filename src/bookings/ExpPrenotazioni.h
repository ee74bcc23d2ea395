#pragma once

#include "bookings/BookingWindows.h"
#include "common/windows/ExportWindow.h"

// The bookings of the editor's open year in a grid, exported to
// "Prenotazioni_Veicoli.xls".
class TfrmExpPrenotazioni : public nx::ExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpPrenotazioni(QWidget *owner = nullptr);

    // The editor's export command: a fresh window, shown modally, destroyed
    // when it closes.
    static void open(QWidget *owner);
};
