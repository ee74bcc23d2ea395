#pragma once

#include "documents/family/DocumentMenu.h"
#include "documents/quotes/QuoteWindows.h"

#include <functional>
#include <vector>

namespace nx {

// One entry of the documents menu: a year edit and its "Apri" over the
// yearly archive of one document kind.
struct DocumentMenuEntry
{
    const char *yearEdit; // txtAnnoPreventivi
    const char *button;   // btnApriPreventivi
    const char *heading;  // intAnnoPreventivi
    QString title;        // "Archivio preventivi:"
    bool fourCharacters;  // the edit stops at four characters
    QString extension;    // ".pre"
    // The kind's editor, which takes the year's archive and its caption.
    std::function<QWidget *()> editor;
    QString tag;     // the menu's exit tag
};

// Quotes, credit notes, delivery notes, in this order.
const std::vector<DocumentMenuEntry> &documentMenuEntries();

} // namespace nx

// The entrance to the quotes, credit notes and delivery notes: the year of
// the archive that each kind's editor opens.
class TfrmMenuPreventivi : public nx::DocumentMenu
{
    Q_OBJECT
public:
    explicit TfrmMenuPreventivi(QWidget *owner = nullptr,
                                const std::vector<nx::DocumentMenuEntry> &entries = nx::documentMenuEntries());

    void btnApriPreventiviClick();
    void btnApriNDCClick();
    void btnApriDDTClick();

    QLineEdit *txtAnnoPreventivi;
    QLineEdit *txtAnnoNDC;
    QLineEdit *txtAnnoDDT;
    QPushButton *btnApriPreventivi;
    QPushButton *btnApriNDC;
    QPushButton *btnApriDDT;
    nx::Picture *imgGuida;
    nx::Picture *imgEsci;
};
