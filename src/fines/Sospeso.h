#pragma once

#include "common/windows/ListWindow.h"
#include "fines/FineWindows.h"

// The appeals still pending, in the order of their lines; a double click
// loads one into the fines editor.
class TfrmSospeso : public nx::ListWindow
{
    Q_OBJECT
public:
    explicit TfrmSospeso(QWidget *owner = nullptr);
};
