#pragma once
// What the shared windows need from the program above them: the main menu, the
// help window and the check dialogs live in the shell, which sets them at
// start-up (installShellHooks); tests install the real ones or doubles.

#include <QStringList>
#include <functional>

class QWidget;

namespace nx {

// One function a floor below calls and the shell provides. Calling a hook
// nobody set does nothing.
template <typename Sig>
class Hook;
template <typename... Args>
class Hook<void(Args...)>
{
public:
    Hook &operator=(std::function<void(Args...)> f)
    {
        m_f = std::move(f);
        return *this;
    }
    void operator()(Args... args) const
    {
        if (m_f)
            m_f(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> m_f;
};

enum class CodeCheck { TaxCode, VatNumber };

struct ShellHooks
{
    // Shows the main menu again when a work area closes.
    Hook<void()> showMainMenu;
    // A fresh help window owned by the caller, shown modally with the topic.
    Hook<void(QWidget *owner, const QString &title, const QStringList &paragraphs)> showHelp;
    // The tax-code or VAT-number check dialog, its edit filled with value.
    Hook<void(QWidget *owner, CodeCheck check, const QString &value)> checkCode;
};

ShellHooks &shellHooks();

void showMainMenu();
// The help command of every window.
void showHelp(QWidget *owner, const QString &title, const QStringList &paragraphs);
void checkCode(QWidget *owner, CodeCheck check, const QString &value);

} // namespace nx
