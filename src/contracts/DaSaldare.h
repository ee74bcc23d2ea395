#pragma once

#include "common/windows/ListWindow.h"
#include "contracts/ContractWindows.h"

// The contracts of the editor's open year still to be paid, in archive
// order; a double click loads one into the editor.
class TfrmDaSaldare : public nx::ListWindow
{
    Q_OBJECT
public:
    explicit TfrmDaSaldare(QWidget *owner = nullptr);
};
