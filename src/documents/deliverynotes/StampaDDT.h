#pragma once

#include "documents/deliverynotes/DeliveryNoteWindows.h"
#include "documents/family/DocumentOutputWindow.h"

// The delivery note printed on paper.
class TfrmStampaDDT : public nx::DocumentOutputWindow
{
    Q_OBJECT
public:
    explicit TfrmStampaDDT(QWidget *owner = nullptr);
};
