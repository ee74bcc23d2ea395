/*
 * Gives an editing window its common frame: it opens maximised, sets a scrolling form between a
 * command bar and an information bar, and passes each record command on to its RecordEditor.
 * makeEditor has to run before any command does, because editor() dereferences the pointer without
 * testing it.
 */
#include "common/windows/EditorWindow.h"

#include "common/windows/CardForm.h"
#include "common/widgets/CommandBar.h"
#include "common/windows/EditorFields.h"
#include "common/widgets/FieldKit.h"
#include "common/services/ShellHooks.h"
#include "common/text/Text.h"

#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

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
    // A second call destroys the earlier editor, so a reference kept from editor() would dangle.
    m_editor = std::make_unique<RecordEditor>(this, std::move(config));
}

QScrollArea *EditorWindow::placeForm(QLayout *bar, QWidget *form, QWidget *page)
{
    if (!page)
        page = this;
    auto *scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("panScorrimento"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes from the last field back to the first, not to the scroller.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(form);
    keepFocusInView(scroll);

    // The page must not have a layout yet: Qt keeps the first one and would ignore this.
    auto *root = new QVBoxLayout(page);
    root->setContentsMargins(8, 6, 8, 4);
    root->setSpacing(4);
    root->addLayout(bar);
    root->addWidget(scroll, 1);
    root->addWidget(panInfo);
    return scroll;
}

QString EditorWindow::text(const char *component) const
{
    return trimmedText(this, component);
}

void EditorWindow::showEvent(QShowEvent *event)
{
    Window::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored; the
    // edits under way must survive that.
    if (!event->spontaneous())
        forgetEdits(this);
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
    const QString code = text(component);
    // Emptiness is tested first, so a blank field never depends on what IsStrANumber makes of an
    // empty string.
    checkCode(this, code.isEmpty() || !IsStrANumber(code) ? CodeCheck::TaxCode : CodeCheck::VatNumber, code);
}

} // namespace nx
