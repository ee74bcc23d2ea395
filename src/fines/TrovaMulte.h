#pragma once

#include "common/windows/SearchWindow.h"
#include "fines/FineWindows.h"

// The fine search: it loads the chosen card into the fines editor (caller
// tag "multe").
class TfrmTrovaMulte : public nx::SearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaMulte(QWidget *owner = nullptr);

    static std::vector<nx::CopyMap> copyMaps();

    QLineEdit *txtNumVerb;
    QLineEdit *txtDataVerb;
    QLineEdit *txtEnteVerb;
    QLineEdit *txtAgente;
    QLineEdit *txtCliente;
    QLineEdit *txtCodFisc;
    QLineEdit *txtTarga;
    QLineEdit *txtInfrazione;
    QLineEdit *txtArticolo;
    QLineEdit *txtEsito;
};

namespace nx {

// What the fine search and the pending list share: "Multe.pro", the fine
// line, and the copy of a whole card into the editor under `tag`.
ListSetup fineList(const QString &tag);

} // namespace nx
