#pragma once

#include "common/CardEditorWindow.h"

// The customer card editor over "Clienti.pro".
class TfrmClienti : public nx::CardEditorWindow
{
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget *owner = nullptr);

public Q_SLOTS:
    // The command bar runs these by name.
    void cmdTrovaClick();
    void cmdEsportaClick();
    void cmdFileClick();
    void cmdRicontattaClick();
    void cmdGuidaClick();

public:
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();
    void btnEmailClick();

    nx::CardReport card() const override;
};

extern TfrmClienti *frmClienti;
