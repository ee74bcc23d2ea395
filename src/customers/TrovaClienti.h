#pragma once

#include "common/windows/SearchWindow.h"
#include "customers/CustomerWindows.h"

// The customer search: the customer editor's Find command and the customer
// picker of the other areas.
class TfrmTrovaClienti : public nx::SearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *owner = nullptr);

    // What each tag writes: the customer editor's own map, then the maps the
    // other areas' editors registered, in the order they were registered.
    static std::vector<nx::CopyMap> copyMaps();
    // The maps the other areas' editors registered at start-up.
    using Callers = nx::Registrations<&nx::CopyMap::tag, TfrmTrovaClienti>;
    // The customer editor's map (tag "clienti"), shared with the call-back list.
    static nx::CopyMap editorMap();
    // The line of a customer, whose last part the call-back list replaces.
    static std::vector<nx::LinePart> customerLine(std::string_view lastField);

    QLineEdit *txtCliente;
    QLineEdit *txtComuneRes;
    QLineEdit *txtPartitaIva;
    QLineEdit *txtCodFisc;
    QLineEdit *txtTelCasa;
    QLineEdit *txtTelCel;
    QLineEdit *txtNumPat;
    QLineEdit *txtConducente;
    QLineEdit *txtQuestioni;
    QLineEdit *txtNote;
};
