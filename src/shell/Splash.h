#pragma once

#include "shell/AboutBox.h"

// The credits box: the product's picture and its web site.
class TfrmSplash : public nx::AboutBox
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *owner = nullptr);

    nx::Picture *imgSplash;
    nx::Picture *imgWeb;
};

extern TfrmSplash *frmSplash;
