#pragma once

#include "common/windows/CardEditorWindow.h"
#include "common/windows/SettingsFields.h"
#include "contracts/ContractWindows.h"

class QLabel;

namespace nx {
class YearPanel;
}

// The rental contracts of one year, "<year>.nsc": the year panel first, then
// the contract.
class TfrmContrattiNSC : public nx::CardEditorWindow
{
    Q_OBJECT
public:
    explicit TfrmContrattiNSC(QWidget *owner = nullptr);
    // Registers this editor with the pickers and dialogs that write into it;
    // start-up calls it.
    static void registerTargets();

    // The six defaults read, the year panel in front, a blank contract.
    void FormShow() override;
    // The six defaults the operator changed written back, the main menu
    // shown; a settings file it cannot write is told, and the window closes.
    void FormClose() override;

    void cmdTrovaClick() override;
    void cmdCalcolaClick();
    void cmdImportaClick();
    void impClienteClick();
    void impVeicoloClick();
    void impTariffaClick();
    void cmdFileClick();
    void cmdNumerazioneClick();
    void btnLogoClick();
    void cmdStampaClick();
    void cmdWordClick();
    void cmdDaSaldareClick();
    void cmdEsportaClick();
    void cmdGuidaClick() override;
    // A blank contract: the six defaults kept, the amounts "0,00".
    void subNuovoRecord();

    nx::YearPanel *panAvvio;
    QWidget *panContainer;
    QLabel *lblFile;   // the open year's archive (on the year panel)
    QLabel *lblInizio; // New reads the numbering settings into these two
    QLabel *lblSolare;

private:
    bool readNumbering();
    void proposeNumber();
    int m_records = 0; // counted by New before it clears the card
    nx::SettingsFields m_defaults;
};
