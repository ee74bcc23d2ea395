#pragma once

#include "documents/family/DocumentSearch.h"
#include "documents/quotes/QuoteWindows.h"

// The pending quotes of the open year, in archive order.
class TfrmSospesi : public nx::DocumentPendingList
{
    Q_OBJECT
public:
    explicit TfrmSospesi(QWidget *owner = nullptr);
};
