#pragma once

#include "documents/creditnotes/CreditNoteWindows.h"
#include "documents/family/DocumentSearch.h"

// The pending credit notes of the open year ("In sospeso" ticked), in
// archive order.
class TfrmSospesiNDC : public nx::DocumentPendingList
{
    Q_OBJECT
public:
    explicit TfrmSospesiNDC(QWidget *owner = nullptr);
};
