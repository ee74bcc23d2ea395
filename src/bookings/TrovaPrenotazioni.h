#pragma once

#include "bookings/BookingWindows.h"
#include "common/SearchWindow.h"

// The booking search over the editor's open year: it loads the chosen
// booking into the editor (caller tag "prenotazioni").
class TfrmTrovaPrenotazioni : public nx::SearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaPrenotazioni(QWidget *owner = nullptr);

    // A fresh window owned by the caller, tagged, shown modally and deleted
    // when it closes.
    static void pick(QWidget *caller, const QString &tag);
    static std::vector<nx::CopyMap> copyMaps();

    QLineEdit *txtDataRit;
    QLineEdit *txtDataRic;
    QLineEdit *txtVeicolo;
    QLineEdit *txtMarca;
    QLineEdit *txtModello;
    QLineEdit *txtTarga;
    QLineEdit *txtCliente;
    QLineEdit *txtCodFisc;
    QLineEdit *txtTelCel;
    QLineEdit *txtConducente;
};
