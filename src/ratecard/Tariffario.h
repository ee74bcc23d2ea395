#pragma once

#include "common/windows/CardEditorWindow.h"
#include "ratecard/RateCardWindows.h"

namespace nx {
class CardReport;
}

// The rate card editor over "Tariffario.pro".
class TfrmTariffario : public nx::CardEditorWindow
{
    Q_OBJECT
public:
    explicit TfrmTariffario(QWidget *owner = nullptr);
    // Registers this editor with the pickers and dialogs that write into it;
    // start-up calls it.
    static void registerTargets();

    // The card as it prints: the fields as they stand, saved or not.
    nx::CardReport card() const override;

    void cmdTrovaClick() override;
    void cmdEsportaClick();
    void cmdFileClick();
    void cmdListinoClick();
    void cmdGuidaClick() override;

    void btnIbanClick();

protected:
    void buildComponents() override;
};
