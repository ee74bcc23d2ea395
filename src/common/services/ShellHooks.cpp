/*
 * Forwards each call to one process-wide table of hooks, built on first use, so a hook replaced
 * later serves the next call.
 */
#include "common/services/ShellHooks.h"

namespace nx {

ShellHooks &shellHooks()
{
    static ShellHooks hooks;
    return hooks;
}

void showMainMenu()
{
    shellHooks().showMainMenu();
}

void showHelp(QWidget *owner, const QString &title, const QStringList &paragraphs)
{
    shellHooks().showHelp(owner, title, paragraphs);
}

void checkCode(QWidget *owner, CodeCheck check, const QString &value)
{
    shellHooks().checkCode(owner, check, value);
}

} // namespace nx
