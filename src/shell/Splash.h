#pragma once

#include "common/Window.h"

class QLabel;
class QPushButton;
namespace nx { class ClickLink; class Picture; }

// The credits box: the product's picture and its web site.
class TfrmSplash : public nx::Window
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *owner = nullptr);

    void FormShow() override;
    void btnChiudiClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void lnkWebClick();

    nx::Picture *imgSplash;
    QLabel *lnkWeb;
    nx::Picture *imgWeb;
    QPushButton *btnChiudi;

private:
    nx::ClickLink *m_link;
};

extern TfrmSplash *frmSplash;
