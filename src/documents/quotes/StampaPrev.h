#pragma once

#include "documents/family/DocumentOutputWindow.h"
#include "documents/quotes/QuoteWindows.h"

// The quote's print window, opened by the quote editor over itself.
class TfrmStampaPrev : public nx::DocumentOutputWindow
{
    Q_OBJECT
public:
    explicit TfrmStampaPrev(QWidget *owner = nullptr);
};
