#pragma once

#include "documents/deliverynotes/DeliveryNoteWindows.h"
#include "documents/family/DocumentOutputWindow.h"

// The delivery note previewed on screen.
class TfrmAnteprimaDDT : public nx::DocumentOutputWindow
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaDDT(QWidget *owner = nullptr);
};
