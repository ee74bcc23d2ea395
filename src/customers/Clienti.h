#pragma once

#include "common/Window.h"

#include <memory>

namespace nx {
class CardReport;
class InfoBar;
class RecordEditor;
} // namespace nx

// The customer card editor over "Clienti.pro".
class TfrmClienti : public nx::Window
{
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *owner = nullptr);
    ~TfrmClienti() override;

    nx::RecordEditor &editor() { return *m_editor; }

    void FormShow() override;
    void FormClose() override;

    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdDuplicaClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdPDFClick();
    void cmdEsportaClick();
    void cmdFileClick();
    void cmdRicontattaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();
    void btnEmailClick();

    nx::InfoBar *panInfo;

private:
    QString text(const char *component) const;
    nx::CardReport card() const;
    std::unique_ptr<nx::RecordEditor> m_editor;
};

extern TfrmClienti *frmClienti;
