#pragma once

#include "documents/deliverynotes/DeliveryNoteWindows.h"
#include "documents/family/DocumentExport.h"

// The delivery notes of the open year in a grid, exported to "DDT.xls".
class TfrmExpDDT : public nx::DocumentExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpDDT(QWidget *owner = nullptr);
};
