#pragma once

#include "documents/deliverynotes/DeliveryNoteWindows.h"
#include "documents/family/DocumentOutputWindow.h"

// The delivery note written to "DDT.pdf".
class TfrmCrea_PDF_DDT : public nx::DocumentOutputWindow
{
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_DDT(QWidget *owner = nullptr);
};
