#pragma once

#include "common/widgets/Window.h"
#include "common/windows/YearPanel.h"
#include "dialogs/HelpTopics.h"

#include <functional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace nx {

// Where a documents menu goes when it closes, by its exit tag.
struct MenuRoute
{
    QString tag;
    // The window shown; nullptr until the start-up creates it. The main
    // menu has its own hook.
    std::function<QWidget *()> window;
};

// The menus in front of the yearly document archives: an information line,
// year panels whose accepted year opens a kind's editor, and the exit tag
// (lblMemory, "avvio" until a year or a window is chosen) that tells closing
// which window to show.
class DocumentMenu : public Window
{
    Q_OBJECT
public:
    // Each showing: tag "avvio", this year in every panel, the focus on the first.
    void FormShow() override;
    // Shows the window of the exit tag, or the main menu for "avvio", then hides.
    void FormClose() override;

    void imgEsciClick();
    void imgGuidaClick();

    QLabel *lblMemory;
    QLabel *lblInformazioni;
    // The year panels, in the order of the menu.
    std::vector<YearPanel *> panels;

protected:
    DocumentMenu(QWidget *owner, const char *name, const QString &title, const QString &information,
                 help::Topic (*help)(), std::vector<MenuRoute> routes);

    // The menu's column, the information line already in it.
    QVBoxLayout *column() const { return m_column; }
    // A year panel on `parent` whose accepted year opens the tag's editor.
    YearPanel *addYearPanel(QWidget *parent, YearPanelSetup setup, const QString &tag);
    // Closes the menu towards the tag's window; stays when that window is
    // not there, since closing would then show nothing.
    void leaveFor(const QString &tag);

private:
    // The tag's window; nullptr for an unknown tag or a window not created.
    QWidget *window(const QString &tag) const;
    void openEditor(const QString &tag, const YearPanel &panel, const QString &year);

    std::vector<MenuRoute> m_routes;
    help::Topic (*m_help)();
    QVBoxLayout *m_column;
};

} // namespace nx
