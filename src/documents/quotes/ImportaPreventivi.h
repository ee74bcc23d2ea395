#pragma once

#include "documents/family/DocumentSearch.h"
#include "documents/quotes/QuoteWindows.h"

// A quote of any year copied into the invoice editor: the year first, then
// the quote search of that year (caller tag "fatture").
class TfrmImportaPreventivi : public nx::DocumentSearchWindow
{
    Q_OBJECT
public:
    explicit TfrmImportaPreventivi(QWidget *owner = nullptr);

    static std::vector<nx::CopyMap> copyMaps();
    // The invoice editor's Import opens this window.
    static void registerTargets();
};
