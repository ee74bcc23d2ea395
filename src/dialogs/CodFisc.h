/*
 * Declares a dialog that borrows the base class's entry field and supplies its own button handler.
 */
#pragma once

#include "dialogs/CheckDialog.h"

// Checks an Italian tax code.
class TfrmCodFisc : public nx::CheckDialog
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *owner = nullptr);

    void btnControllaClick() override;

    QLineEdit *txtCodFisc;
};

extern TfrmCodFisc *frmCodFisc;
