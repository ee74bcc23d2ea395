#pragma once

#include "shell/AboutBox.h"

// The about box: the product's logo and the contact address.
class TfrmInfo : public nx::AboutBox
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *owner = nullptr);

    nx::Picture *imgLogo;
    nx::Picture *imgEmail;
};

extern TfrmInfo *frmInfo;
