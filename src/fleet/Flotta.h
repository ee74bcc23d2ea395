#pragma once

#include "common/windows/CardEditorWindow.h"
#include "fleet/FleetWindows.h"

// The vehicle card editor over "Flotta_Automezzi.pro".
class TfrmFlotta : public nx::CardEditorWindow
{
    Q_OBJECT
public:
    explicit TfrmFlotta(QWidget *owner = nullptr);
    // Registers this editor with the pickers and dialogs that write into it;
    // start-up calls it.
    static void registerTargets();

    void cmdTrovaClick() override;
    void cmdEsportaClick();
    void cmdDisponibiliClick();
    void cmdAllegaClick();
    void cmdGuidaClick() override;

    nx::CardReport card() const override;

protected:
    void buildComponents() override;
};
