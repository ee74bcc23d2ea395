/*
 * Declares the window that asks for the old password and twice for the new one, and gives other
 * code access to its fields, buttons and handlers.
 */
#pragma once

#include "common/widgets/Window.h"

class QLineEdit;
class QPushButton;
namespace nx { class HighlightFrame; }

class TfrmCambiaPassword : public nx::Window
{
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *owner = nullptr);

    void FormShow() override;
    void FormClose() override;
    void cmdOKClick();
    void cmdEsciClick();
    /* Shared by the three edits; sets whether cmdOK is enabled. */
    void fieldsChange();

    QLineEdit *txtPasswordOld;
    QLineEdit *txtPasswordNew;
    QLineEdit *txtConferma;
    nx::HighlightFrame *effPasswordOld;
    nx::HighlightFrame *effPasswordNew;
    nx::HighlightFrame *effConferma;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
};

extern TfrmCambiaPassword *frmCambiaPassword;
