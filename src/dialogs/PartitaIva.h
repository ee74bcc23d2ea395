#pragma once

#include "dialogs/CheckDialog.h"

// Checks an Italian VAT number and names the office that issued it.
class TfrmPartitaIva : public nx::CheckDialog
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *owner = nullptr);

    void btnControllaClick() override;

    QLineEdit *txtPartitaIva;
};

extern TfrmPartitaIva *frmPartitaIva;
