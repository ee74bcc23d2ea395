#pragma once

#include "documents/deliverynotes/DeliveryNoteWindows.h"
#include "documents/family/DocumentSearch.h"

// The undelivered notes of the open year, in archive order.
class TfrmSospesiDDT : public nx::DocumentPendingList
{
    Q_OBJECT
public:
    explicit TfrmSospesiDDT(QWidget *owner = nullptr);
};
