#pragma once
// What the shared windows need from the program above them: the main menu, the
// help window and the check dialogs live in the shell, which registers them
// at start-up (installShellHooks); tests install the real ones or doubles. An
// unset hook does nothing.

#include <QStringList>
#include <functional>

class QWidget;

namespace nx {

enum class CodeCheck { TaxCode, VatNumber };

struct ShellHooks
{
    // Shows the main menu again when a work area closes.
    std::function<void()> showMainMenu;
    // A fresh help window owned by the caller, shown modally with the topic.
    std::function<void(QWidget *owner, const QString &title, const QStringList &paragraphs)> showHelp;
    // The tax-code or VAT-number check dialog, its edit filled with value.
    std::function<void(QWidget *owner, CodeCheck check, const QString &value)> checkCode;
};

ShellHooks &shellHooks();

void showMainMenu();
// The help command of every window.
void showHelp(QWidget *owner, const QString &title, const QStringList &paragraphs);
void checkCode(QWidget *owner, CodeCheck check, const QString &value);

} // namespace nx
