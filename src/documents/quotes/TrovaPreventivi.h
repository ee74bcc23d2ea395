#pragma once

#include "documents/family/DocumentSearch.h"
#include "documents/quotes/QuoteWindows.h"

// The search over the quotes of the open year: it loads the chosen one into
// the quote editor (caller tag "preventivi").
class TfrmTrovaPreventivi : public nx::DocumentSearchWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaPreventivi(QWidget *owner = nullptr);
};
