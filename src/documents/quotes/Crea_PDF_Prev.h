#pragma once

#include "documents/family/DocumentOutputWindow.h"
#include "documents/quotes/QuoteWindows.h"

// The quote's PDF window, opened by the quote editor over itself.
class TfrmCrea_PDF_Prev : public nx::DocumentOutputWindow
{
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Prev(QWidget *owner = nullptr);
};
