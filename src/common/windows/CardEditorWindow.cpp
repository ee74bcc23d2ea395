/*
 * Gives card editors their shared window behaviour: it assembles the command bar and the card, and
 * turns clicks into calls on the record editor or the card report. commandBar yields the bar that
 * placePage then sets with the card from buildCard. New and Duplicate go to editor(), while print,
 * preview and PDF each ask the virtual card() for a report at the moment of the click.
 */
#include "common/windows/CardEditorWindow.h"

#include "common/widgets/CommandBar.h"
#include "common/windows/EditorFields.h"
#include "common/windows/YearPanel.h"

#include <QHBoxLayout>
#include <stdexcept>

namespace nx {

CardEditorWindow::CardEditorWindow(QWidget *owner)
    : EditorWindow(owner)
{
}

CardEditorWindow::~CardEditorWindow() = default;

QHBoxLayout *CardEditorWindow::commandBar(const std::vector<BarCommand> &own)
{
    using W = CardEditorWindow;
    std::vector<BarCommand> all = {
        barCommand(this, "cmdNuovo", &W::cmdNuovoClick),     barCommand(this, "cmdSalva", &W::cmdSalvaClick),
        barCommand(this, "cmdTrova", &W::cmdTrovaClick),     barCommand(this, "cmdPrimo", &W::cmdPrimoClick),
        barCommand(this, "cmdIndietro", &W::cmdIndietroClick), barCommand(this, "cmdAvanti", &W::cmdAvantiClick),
        barCommand(this, "cmdUltimo", &W::cmdUltimoClick),
    };
    all.insert(all.end(), own.begin(), own.end());
    all.push_back(barCommand(this, "cmdGuida", &W::cmdGuidaClick));
    all.push_back(barCommand(this, "cmdEsci", &W::cmdEsciClick));
    return editorCommandBar(this, panInfo, all);
}

void CardEditorWindow::setCommandHints(std::initializer_list<std::pair<const char *, QString>> hints)
{
    for (const auto &[name, hint] : hints)
        panInfo->attach(findChild<Picture *>(QLatin1String(name)), hint);
}

void CardEditorWindow::placePage(QHBoxLayout *bar, const LayoutView &layout, const std::vector<CardGroup> &groups,
                                 QWidget *page)
{
    // This must run before the lookup below, because buildCard makes the side buttons the cells
    // name, btnCodFisc among them.
    placeForm(bar, buildCard(page ? page : this, layout, groups, panInfo), page);

    if (auto *check = findChild<Picture *>(QStringLiteral("btnCodFisc")))
        onClick(check, this, &CardEditorWindow::btnCodFiscClick);
}

YearPanel *CardEditorWindow::placeYearPanel(YearPanelSetup year, QWidget *work)
{
    // Both handlers are set before the setup is moved into the panel, so whatever the caller put
    // in help or exit is replaced.
    year.help = [this] { cmdGuidaClick(); };
    year.exit = [this] { closeWindow(); };
    return new YearPanel(this, work, std::move(year));
}

void CardEditorWindow::FormShow()
{
    editor().New();
}

CardReport CardEditorWindow::card() const
{
    // Throwing makes a card command bound in an editor without its own report fail before anything
    // is printed.
    throw std::logic_error("this editor has no card report");
}

void CardEditorWindow::cmdDuplicaClick() { editor().Duplicate(); }
void CardEditorWindow::cmdStampaClick() { card().print(this); }
void CardEditorWindow::cmdAnteprimaClick() { card().preview(this); }
void CardEditorWindow::cmdPDFClick() { card().exportPdf(this); }

void CardEditorWindow::btnCodFiscClick()
{
    checkTaxCode("txtCodFisc");
}

} // namespace nx
