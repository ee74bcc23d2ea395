#pragma once

#include "bookings/BookingWindows.h"
#include "common/windows/CardEditorWindow.h"

class QComboBox;
class QLabel;

namespace nx {
class YearPanel;
}

// The booking editor over the yearly archive "<year>.car": the year panel
// first, then the booking card.
class TfrmPrenotazioni : public nx::CardEditorWindow
{
    Q_OBJECT
public:
    explicit TfrmPrenotazioni(QWidget *owner = nullptr);
    // Registers this editor with the pickers and dialogs that write into it;
    // start-up calls it.
    static void registerTargets();

    // Each showing asks for the year again; the card keeps what it held.
    void FormShow() override;

    void cmdTrovaClick() override;
    void cmdEsportaClick();
    void cmdRiepAnnualeClick();
    void cmdRiepMensileClick();
    void cmdRiepGiornalieroClick();
    void cmdGuidaClick() override;
    void impClienteClick();
    void impVeicoloClick();
    void impRitiroClick();
    void impRiconsegnaClick();
    // New: the year labels and the built texts stay, days and months are
    // emptied, hours and minutes become "00".
    void subNuovoRecord();

    nx::CardReport card() const override;

    nx::YearPanel *panAvvio;
    QWidget *panContainer;
    QLabel *lblFile;   // the open year's archive (on the year panel)
    QLabel *lblAnnoRit;
    QLabel *lblAnnoRic;

private:
    // Steps of Save before and after the required fields.
    bool checkDatesAndTimes();
    bool buildDates();
    void putNow(const char *day, const char *month, const char *hour, const char *minute);
    QComboBox *combo(const char *name) const;
};
