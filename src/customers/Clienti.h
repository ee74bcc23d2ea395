#pragma once

#include "common/windows/CardEditorWindow.h"
#include "customers/CustomerWindows.h"

// The customer card editor over "Clienti.pro".
class TfrmClienti : public nx::CardEditorWindow
{
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *owner = nullptr);
    // Registers this editor with the pickers and dialogs that write into it;
    // start-up calls it.
    static void registerTargets();

    void cmdTrovaClick() override;
    void cmdEsportaClick();
    void cmdFileClick();
    void cmdRicontattaClick();
    void cmdGuidaClick() override;

    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();
    void btnEmailClick();

    nx::CardReport card() const override;

protected:
    void buildComponents() override;
};
