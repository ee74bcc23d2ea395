#pragma once
// The window of a card editor over a registry: the command bar on top, the
// card in a scroll area, the information bar at the foot, and the archive,
// card print and window handlers that every card editor runs alike. Each
// editor makes its components, its bar, its card report where it has one and
// its editor configuration.

#include "common/windows/CardForm.h"
#include "common/output/CardReport.h"
#include "common/widgets/CommandBar.h"
#include "common/windows/EditorWindow.h"

#include <vector>

class QHBoxLayout;

namespace nx {

class YearPanel;
struct YearPanelSetup;

class CardEditorWindow : public EditorWindow
{
    Q_OBJECT
public:
    explicit CardEditorWindow(QWidget *owner = nullptr);
    ~CardEditorWindow() override;

    // Showing the window starts an empty new card.
    void FormShow() override;

    // The button beside the card's tax code txtCodFisc.
    void btnCodFiscClick();

    // The command handlers besides the record commands; Find and Help are
    // each editor's own.
    void cmdDuplicaClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdPDFClick();
    virtual void cmdTrovaClick() = 0;
    virtual void cmdGuidaClick() = 0;

    // The card report of the card as shown, saved or not. An editor without
    // one (its Print writes a letter or opens a dialog) keeps this default,
    // which is never reached: such an editor binds no card command.
    virtual CardReport card() const;

protected:
    // The command bar: New, Save, Find, the record arrows, then `own` (the
    // editor's other commands, in order), then Help and Exit.
    QHBoxLayout *commandBar(const std::vector<BarCommand> &own);
    // Hints of the editor's own for commands of the bar (by name).
    void setCommandHints(std::initializer_list<std::pair<const char *, QString>> hints);
    // The bar, the card made of the groups, and panInfo, top to bottom, on
    // `page` (the window itself when none: a yearly area puts them on its
    // work panel); the tax-code button of the card, where there is one, is
    // wired here.
    void placePage(QHBoxLayout *bar, const LayoutView &layout, const std::vector<CardGroup> &groups,
                   QWidget *page = nullptr);
    // A yearly area: the year panel over the work panel `work`, the window's
    // whole content (YearPanel lays out both pages); its help and exit are
    // the editor's.
    YearPanel *placeYearPanel(YearPanelSetup year, QWidget *work);
};

} // namespace nx
