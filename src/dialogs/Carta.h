#pragma once

#include "dialogs/CheckDialog.h"

// Checks a payment-card number and names the card's type.
class TfrmCarta : public nx::CheckDialog
{
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *owner = nullptr);

    void btnControllaClick() override;

    QLineEdit *txtNumero;
};

extern TfrmCarta *frmCarta;
