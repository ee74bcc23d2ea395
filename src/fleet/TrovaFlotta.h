#pragma once

#include "common/SearchWindow.h"
#include "fleet/FleetWindows.h"

// The vehicle search: the fleet editor's Find command and the vehicle picker
// of the other areas.
class TfrmTrovaFlotta : public nx::SearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaFlotta(QWidget *owner = nullptr);

    // The caller-tag protocol: a fresh window owned by the caller, tagged,
    // shown modally and deleted when it closes.
    static void pick(QWidget *caller, const QString &tag);

    // What each tag writes, in the order the tags are tried.
    static std::vector<nx::CopyMap> copyMaps();
    // The fleet editor's map (tag "flotta"), shared with the available list.
    static nx::CopyMap editorMap();
    // The six vehicle labels of a document editor (every kind with a
    // vehicle alike).
    static nx::CopyMap documentMap(const QString &tag, std::function<QWidget *()> window);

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
