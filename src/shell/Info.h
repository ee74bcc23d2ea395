#pragma once

#include "common/Window.h"

class QLabel;
class QPushButton;
namespace nx { class ClickLink; class Picture; }

// The about box: the product's logo and the contact address.
class TfrmInfo : public nx::Window
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *owner = nullptr);

    void FormShow() override;
    void btnChiudiClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void lnkWebClick();

    nx::Picture *imgLogo;
    QLabel *lnkWeb;
    nx::Picture *imgEmail;
    QPushButton *btnChiudi;

private:
    nx::ClickLink *m_link;
};

extern TfrmInfo *frmInfo;
