#pragma once

#include "bookings/BookingWindows.h"
#include "bookings/BookingFilters.h"

// The booking search over the editor's open year: it loads the chosen
// booking into the editor (caller tag "prenotazioni").
class TfrmTrovaPrenotazioni : public nx::SearchWindow, public nx::BookingFilterEdits
{
    Q_OBJECT
public:
    explicit TfrmTrovaPrenotazioni(QWidget *owner = nullptr);
    static std::vector<nx::CopyMap> copyMaps();
};
