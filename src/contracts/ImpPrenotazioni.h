#pragma once

#include "bookings/BookingFilters.h"
#include "contracts/ContractWindows.h"

// A booking of any year copied into the contract editor: the year first,
// then the booking search of that year (caller tag "contrattinsc").
class TfrmImpPrenotazioni : public nx::SearchWindow, public nx::BookingFilterEdits
{
    Q_OBJECT
public:
    explicit TfrmImpPrenotazioni(QWidget *owner = nullptr);
    static std::vector<nx::CopyMap> copyMaps();
};
