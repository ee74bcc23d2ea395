#include "documents/family/DocumentMenu.h"

#include "common/services/ShellHooks.h"
#include "common/text/Text.h"
#include "documents/family/DocumentEditorWindow.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nx {

namespace {
const QString kAvvio = QStringLiteral("avvio");
}

DocumentMenu::DocumentMenu(QWidget *owner, const char *name, const QString &title, const QString &information,
                           help::Topic (*help)(), std::vector<MenuRoute> routes)
    : Window(owner)
    , m_routes(std::move(routes))
    , m_help(help)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(title);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);

    lblMemory = makeStateLabel(this, "lblMemory");
    lblMemory->setText(kAvvio);
    lblInformazioni = makeLabel(this, information, "lblInformazioni");
    lblInformazioni->setWordWrap(true);
    lblInformazioni->setAlignment(Qt::AlignCenter);
    setBold(lblInformazioni, 13);

    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(40, 30, 40, 30);
    m_column->addStretch(1);
    m_column->addWidget(lblInformazioni);
}

YearPanel *DocumentMenu::addYearPanel(QWidget *parent, YearPanelSetup setup, const QString &tag)
{
    const size_t index = panels.size();
    setup.accepted = [this, index, tag](const QString &year) { openEditor(tag, *panels[index], year); };
    auto *panel = new YearPanel(parent, std::move(setup));
    panels.push_back(panel);
    return panel;
}

QWidget *DocumentMenu::window(const QString &tag) const
{
    for (const MenuRoute &r : m_routes)
        if (r.tag == tag)
            return r.window ? r.window() : nullptr;
    return nullptr;
}

void DocumentMenu::FormShow()
{
    lblMemory->setText(kAvvio);
    for (YearPanel *p : panels)
        p->start();
    if (!panels.empty())
        panels.front()->txtAnno->setFocus();
}

void DocumentMenu::openEditor(const QString &tag, const YearPanel &panel, const QString &year)
{
    auto *editor = qobject_cast<DocumentEditorWindow *>(window(tag));
    if (!editor)
        return;
    editor->openYear(panel.lblFile->text(), year);
    lblMemory->setText(tag);
    closeWindow();
}

void DocumentMenu::leaveFor(const QString &tag)
{
    if (!window(tag))
        return;
    lblMemory->setText(tag);
    closeWindow();
}

void DocumentMenu::imgEsciClick()
{
    closeWindow();
}

void DocumentMenu::imgGuidaClick()
{
    const help::Topic topic = m_help();
    showHelp(this, topic.title, topic.paragraphs);
}

void DocumentMenu::FormClose()
{
    const QString tag = trim(lblMemory->text());
    if (tag == kAvvio) {
        showMainMenu();
    } else if (QWidget *w = window(tag)) {
        w->show();
    }
    hide();
}

} // namespace nx
