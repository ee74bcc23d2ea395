#pragma once

#include "common/windows/SearchWindow.h"
#include "fleet/FleetWindows.h"

// The vehicle search: the fleet editor's Find command and the vehicle picker
// of the other areas.
class TfrmTrovaFlotta : public nx::SearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaFlotta(QWidget *owner = nullptr);

    // What each tag writes: the fleet editor's own map, then the maps the
    // other areas' editors registered, in the order they were registered.
    static std::vector<nx::CopyMap> copyMaps();
    // The maps the other areas' editors registered at start-up.
    using Callers = nx::Registrations<&nx::CopyMap::tag, TfrmTrovaFlotta>;
    // The fleet editor's map (tag "flotta"), shared with the available list.
    static nx::CopyMap editorMap();

    QLineEdit *txtVeicolo;
    QLineEdit *txtAlimentazione;
    QLineEdit *txtMarca;
    QLineEdit *txtModello;
    QLineEdit *txtTarga;
    QLineEdit *txtTelaio;
    QLineEdit *txtConducente;
    QLineEdit *txtCodFisc;
    QLineEdit *txtIncidenti;
    QLineEdit *txtNote;
};
