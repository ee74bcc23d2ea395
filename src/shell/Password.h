#pragma once

#include "common/widgets/Window.h"

class QLineEdit;
class QPushButton;
namespace nx { class HighlightFrame; }

// The login window, the program's main window.
class TfrmPassword : public nx::Window
{
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *owner = nullptr);

    void FormShow() override;
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();
    void txtPasswordChange();

    QLineEdit *txtPassword;
    nx::HighlightFrame *effPassword;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QPushButton *btnCambiaPassword;
};

extern TfrmPassword *frmPassword;

// The default password that the login window names and installing stores.
inline constexpr char16_t kDefaultPassword[] = u"chiaveiniziale";
