#pragma once

#include "common/windows/ListWindow.h"
#include "customers/CustomerWindows.h"

// The customers whose card carries the call-back mark; a double click shows
// the chosen card in the customer editor.
class TfrmRicontatta : public nx::ListWindow
{
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget *owner = nullptr);

    // A fresh window owned by the caller, shown modally and deleted.
    static void open(QWidget *caller);
};
