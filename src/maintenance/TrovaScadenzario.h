#pragma once

#include "common/windows/SearchWindow.h"
#include "maintenance/MaintenanceWindows.h"

// The search over the schedule's open year: it loads the chosen card into
// the editor (caller tag "Scadenzario").
class TfrmTrovaScadenzario : public nx::SearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaScadenzario(QWidget *owner = nullptr);
    static std::vector<nx::CopyMap> copyMaps();
    // The editor's map: every field of the card and lblPosizione.
    static nx::CopyMap editorMap(const QString &tag);
    // The archive open in the editor, read at each search and pick.
    static QString editorArchive();

    QLineEdit *txtData;
    QLineEdit *txtOra;
    QLineEdit *txtConducente;
    QLineEdit *txtCodFisc;
    QLineEdit *txtManutenzione;
    QLineEdit *txtTarga;
    QLineEdit *txtMarca;
    QLineEdit *txtModello;
    QLineEdit *txtDettagli;
    QLineEdit *txtNote;
};
