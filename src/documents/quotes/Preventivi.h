#pragma once

#include "documents/family/DocumentEditorWindow.h"
#include "documents/quotes/QuoteWindows.h"

// The quote editor over the yearly archive "<year>.pre", opened by the
// documents menu.
class TfrmPreventivi : public nx::DocumentEditorWindow
{
    Q_OBJECT
public:
    explicit TfrmPreventivi(QWidget *owner = nullptr);
};
