#pragma once

#include "dialogs/CheckDialog.h"

// Checks an Italian IBAN by its check digits.
class TfrmIban : public nx::CheckDialog
{
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *owner = nullptr);

    void btnControllaClick() override;

    QLineEdit *txtIban;
};

extern TfrmIban *frmIban;
