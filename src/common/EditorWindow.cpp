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

void EditorWindow::cmdNuovoClick() { m_editor->New(); }
void EditorWindow::cmdSalvaClick() { m_editor->Save(); }
void EditorWindow::cmdPrimoClick() { m_editor->First(); }
void EditorWindow::cmdIndietroClick() { m_editor->Previous(); }
void EditorWindow::cmdAvantiClick() { m_editor->Next(); }
void EditorWindow::cmdUltimoClick() { m_editor->Last(); }
void EditorWindow::cmdEsciClick() { closeWindow(); }

void EditorWindow::checkTaxCode(const char *component)
{
    const QString code = text(component);
    checkCode(this, code.isEmpty() || !IsStrANumber(code) ? CodeCheck::TaxCode : CodeCheck::VatNumber, code);
}

} // namespace nx
