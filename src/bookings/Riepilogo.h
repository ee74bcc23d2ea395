#pragma once

#include "bookings/RiepPrenotazioni.h"

class QLabel;

// The availability summary: the bookings of the menu's year picked up within
// its interval, of one plate or of the whole fleet, in pickup order.
class TfrmRiepilogo : public nx::BookingListWindow
{
    Q_OBJECT
public:
    explicit TfrmRiepilogo(QWidget *owner = nullptr);

    // Fills the grid from the menu's archive, interval and plate, before the
    // window is shown; false when the archive is there but cannot be opened
    // or its reading broke off.
    bool load();

    void FormShow() override;
    void FormClose() override;

    // Made with the grid.
    nx::Late<QLabel> lblIntervallo{this};

protected:
    void buildComponents() override;
    void fillGrid() override;

private:
    bool m_loaded = false;
};
