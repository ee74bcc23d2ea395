#pragma once

#include "common/Window.h"

// The main menu: one tile per work area.
class TfrmAvvio : public nx::Window
{
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *owner = nullptr);

    void FormClose() override;
    void imgEsciClick();
};

extern TfrmAvvio *frmAvvio;
