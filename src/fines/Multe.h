#pragma once

#include "common/windows/CardEditorWindow.h"
#include "common/windows/SettingsFields.h"
#include "fines/FineWindows.h"

// The traffic fines and the appeals against them, "Multe.pro": one card per
// fine notice, with the customer taken from a rental contract.
class TfrmMulte : public nx::CardEditorWindow
{
    Q_OBJECT
public:
    explicit TfrmMulte(QWidget *owner = nullptr);
    // Registers this editor with the pickers and dialogs that write into it;
    // start-up calls it.
    static void registerTargets();

    // The five settings read, then a new card.
    void FormShow() override;
    // The five settings the operator changed written, then the main menu; a
    // settings file it cannot write is told, and the window closes.
    void FormClose() override;

    void cmdTrovaClick() override;
    void cmdEsportaClick();
    void cmdStampaClick();
    void cmdFileClick();
    void cmdImportaClick();
    void cmdSospesoClick();
    void cmdGuidaClick() override;

private:
    nx::SettingsFields m_defaults;
};
