#pragma once

#include "common/CardEditorWindow.h"

// The vehicle card editor over "Flotta_Automezzi.pro".
class TfrmFlotta : public nx::CardEditorWindow
{
    Q_OBJECT
public:
    explicit TfrmFlotta(QWidget *owner = nullptr);

public Q_SLOTS:
    // The command bar runs these by name.
    void cmdTrovaClick();
    void cmdEsportaClick();
    void cmdDisponibiliClick();
    void cmdAllegaClick();
    void cmdGuidaClick();

public:
    nx::CardReport card() const override;
};

extern TfrmFlotta *frmFlotta;
