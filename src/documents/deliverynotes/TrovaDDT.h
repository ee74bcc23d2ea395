#pragma once

#include "documents/deliverynotes/DeliveryNoteWindows.h"
#include "documents/family/DocumentSearch.h"

// The search over the delivery notes of the open year (caller tag "ddt").
class TfrmTrovaDDT : public nx::DocumentSearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaDDT(QWidget *owner = nullptr);
};
