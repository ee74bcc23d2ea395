#pragma once
// Test doubles of every service, installed together for one test function
// (or one test case) and removed when they go out of scope.

#include "common/services/Services.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <utility>

class QDialog;

namespace nxt {

struct Shown
{
    nx::MessageKind kind;
    QString text;
    QPointer<QWidget> parent; // the window the box stands over
};

// A real modal message box over `window`, as the operator sees one: once it
// has taken the activation, `meanwhile` runs, then the box closes. The window
// stays inactive until the test activates it again. False when the box never
// took the activation or the window stayed active.
bool behindAMessageBox(QWidget *window, const std::function<void()> &meanwhile = {});

class FakeMessages final : public nx::MessageService
{
public:
    nx::Answer show(QWidget *parent, nx::MessageKind kind, const QString &text) override;
    // Each message is also shown as a real box (behindAMessageBox), so that
    // what the program does after it happens in an inactive window.
    bool realBoxes = false;
    QList<Shown> shown;
    // Answers given in order; when none is left, OK (or `confirm` to a
    // question).
    QList<nx::Answer> answers;
    nx::Answer confirm = nx::Answer::Yes;
    QStringList texts() const;
};

class FakeClock final : public nx::ClockService
{
public:
    QDate today() const override { return current.date(); }
    QDateTime now() const override { return current; }
    QDateTime current{QDate(2026, 12, 12), QTime(10, 30)};
};

class TempFolder final : public nx::FolderService
{
public:
    QString programFolder() const override { return folder; }
    QTemporaryDir dir;
    QString folder;
};

class FakeOpener final : public nx::OpenerService
{
public:
    bool open(const QString &target, std::function<void()> failedLater) override
    {
        opened << target;
        if (refuseLater && !refuse)
            m_later << std::move(failedLater);
        return !refuse;
    }
    QStringList opened; // every target handed over, refused or not
    // As a desktop that cannot start its opener.
    bool refuse = false;
    // As a desktop whose opener starts, then finds no program for the file:
    // failLater() ends the openers started since, as the event loop would.
    bool refuseLater = false;
    void failLater()
    {
        for (const std::function<void()> &f : std::exchange(m_later, {}))
            if (f)
                f();
    }

private:
    QList<std::function<void()>> m_later;
};

class FakeFiles final : public nx::FileChooserService
{
public:
    nx::FileChoice openFile(QWidget *, const QString &title, const QString &filter) override;
    QList<nx::FileChoice> choices; // given in order; then `otherwise`
    nx::FileChoice otherwise;      // Cancelled
    QStringList titles;
    QStringList filters;
};

class FakePrompt final : public nx::PromptService
{
public:
    std::optional<QString> ask(QWidget *, const QString &caption, const QString &prompt,
                               const QString &value) override;
    QList<std::optional<QString>> answers; // given in order; then cancelled
    // When the answers are used up: OK over the value offered, not cancel.
    bool acceptOffered = false;
    QStringList prompts;
};

class FakePrint final : public nx::PrintService
{
public:
    bool choosePrinter(QWidget *, QPrinter &printer) override
    {
        ++calls;
        if (onChoose)
            onChoose(printer);
        return accept;
    }
    bool accept = true;
    int calls = 0;
    // Sets the printer up as the operator does in the dialog, whether or not
    // the dialog is then confirmed (a test points it at a PDF file).
    std::function<void(QPrinter &)> onChoose;
};

class FakeSound final : public nx::SoundService
{
public:
    void play(const QString &path) override { played << path; calls << QStringLiteral("play"); }
    void stop() override { calls << QStringLiteral("stop"); }
    QStringList played;
    // "play" and "stop" in the order they came.
    QStringList calls;
};

class FakeModal final : public nx::ModalService
{
public:
    int exec(QDialog *dialog) override;
    // Counted, not done: the test's own loops go on.
    void endProgram() override { ++ended; }
    int ended = 0;
    // Class names of the windows shown modally, in order.
    QStringList shown;
    // Acts on the shown window as the operator would; none: it just returns 0.
    std::function<int(QDialog *)> onShow;
};

class TestServices
{
    // First member: the real services are taken aside before any fake goes in.
    nx::Services m_saved;

public:
    TestServices();
    ~TestServices();
    TestServices(const TestServices &) = delete;
    TestServices &operator=(const TestServices &) = delete;

    FakeMessages &messages;
    FakeClock &clock;
    TempFolder &folder;
    FakeOpener &opener;
    FakeFiles &files;
    FakePrompt &prompt;
    FakePrint &print;
    FakeSound &sound;
    FakeModal &modal;

    // A file of the program folder.
    QString path(const QString &name) const { return folder.folder + name; }
    void writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &name) const;
};

} // namespace nxt
