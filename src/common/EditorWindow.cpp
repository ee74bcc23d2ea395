/*
 * Gives the editor windows their shared frame: they open maximised, pass record commands on to one
 * RecordEditor, and on closing bring up the main menu and hide.
 */
#include "common/EditorWindow.h"

#include "common/EditorFields.h"
#include "common/ShellHooks.h"
#include "common/Text.h"

namespace nx {

EditorWindow::EditorWindow(QWidget *owner)
    : Window(owner)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
}

EditorWindow::~EditorWindow() = default;

// To be called before the first record command, as those slots work through this editor; a second
// call replaces it.
void EditorWindow::makeEditor(EditorConfig config)
{
    m_editor = std::make_unique<RecordEditor>(this, std::move(config));
}

QString EditorWindow::text(const char *component) const
{
    return trimmedText(this, component);
}

void EditorWindow::FormClose()
{
    showMainMenu();
    hide();
}

void EditorWindow::cmdNuovoClick() { editor().New(); }
void EditorWindow::cmdSalvaClick() { editor().Save(); }
void EditorWindow::cmdPrimoClick() { editor().First(); }
void EditorWindow::cmdIndietroClick() { editor().Previous(); }
void EditorWindow::cmdAvantiClick() { editor().Next(); }
void EditorWindow::cmdUltimoClick() { editor().Last(); }
void EditorWindow::cmdEsciClick() { closeWindow(); }

void EditorWindow::checkTaxCode(const char *component)
{
    // Text that reads as a number is checked as a VAT number, as 12345678901 would be; empty or
    // mixed text is checked as a tax code.
    const QString code = text(component);
    checkCode(this, code.isEmpty() || !IsStrANumber(code) ? CodeCheck::TaxCode : CodeCheck::VatNumber, code);
}

} // namespace nx
