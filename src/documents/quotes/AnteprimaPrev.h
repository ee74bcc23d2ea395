#pragma once

#include "documents/family/DocumentOutputWindow.h"
#include "documents/quotes/QuoteWindows.h"

// The quote's preview, opened by the quote editor over itself.
class TfrmAnteprimaPrev : public nx::DocumentOutputWindow
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaPrev(QWidget *owner = nullptr);
};
