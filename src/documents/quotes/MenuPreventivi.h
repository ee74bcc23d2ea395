#pragma once

#include "common/Window.h"
#include "common/YearPanel.h"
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
class TfrmMenuPreventivi : public nx::Window
{
    Q_OBJECT
public:
    explicit TfrmMenuPreventivi(QWidget *owner = nullptr,
                                const std::vector<nx::DocumentMenuEntry> &entries = nx::documentMenuEntries());

    // Each showing: this year in every edit, tag "avvio", the focus on the quotes' year.
    void FormShow() override;
    // Shows the window of the exit tag, then hides the menu.
    void FormClose() override;

    void btnApriPreventiviClick();
    void btnApriNDCClick();
    void btnApriDDTClick();
    void imgEsciClick();
    void imgGuidaClick();

    // The entries' year panels, in the order of the table.
    std::vector<nx::YearPanel *> panels;
    QLineEdit *txtAnnoPreventivi;
    QLineEdit *txtAnnoNDC;
    QLineEdit *txtAnnoDDT;
    QPushButton *btnApriPreventivi;
    QPushButton *btnApriNDC;
    QPushButton *btnApriDDT;
    nx::Picture *imgGuida;
    nx::Picture *imgEsci;
    QLabel *lblMemory;
    QLabel *lblInformazioni;

private:
    // The year panel of an entry has accepted the year.
    void openEditor(const nx::DocumentMenuEntry &entry, const nx::YearPanel &panel, const QString &year);
    std::vector<nx::DocumentMenuEntry> m_entries;
};
