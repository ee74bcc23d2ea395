/*
 * Swaps the global services for scripted doubles while a TestServices object lives, then puts the
 * real ones back. The message, file and prompt doubles record each request and answer from queues
 * the test fills, falling back to a default once a queue is empty. Both the real message box and a
 * window handed to the modal double are announced to the modal watch before an OwnLoop is opened
 * around them.
 */
#include "support/TestServices.h"

#include "support/ModalWatch.h"

#include "common/widgets/Window.h"
#include "shell/Startup.h"
#include "shell/StartupWindows.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace nxt {

bool behindAMessageBox(QWidget *window, const std::function<void()> &meanwhile)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Attenzione"), QStringLiteral("Attenzione: prova."),
                    QMessageBox::Ok, window);
    ModalWatch::allow(&box);
    bool inactive = false;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    // The poll ticks inside the loop of box.exec(), so everything in this lambda, `meanwhile`
    // included, runs while the box is still open.
    QObject::connect(&poll, &QTimer::timeout, &box, [&] {
        const bool up = QApplication::activeWindow() == &box;
        // After five seconds the poll gives up waiting: `up` is then false, the box still closes,
        // and the caller gets false instead of a hang.
        if (!up && waited.elapsed() < 5000)
            return;
        // Stopped before `meanwhile`, which may run an event loop where another tick would enter
        // this lambda again.
        poll.stop();
        // Read before `meanwhile` runs, since that may move the activation.
        inactive = up && !window->isActiveWindow();
        if (meanwhile)
            meanwhile();
        box.done(QMessageBox::Ok);
    });
    poll.start(5);
    const OwnLoop own(&box);
    box.exec();
    return inactive;
}

nx::Answer FakeMessages::show(QWidget *parent, nx::MessageKind kind, const QString &text)
{
    if (realBoxes && parent && !behindAMessageBox(parent))
        QTest::qFail("the message box never took the window's activation", __FILE__, __LINE__);
    shown.append({kind, text, parent});
    // The queue wins over the kind of message, so a queued answer is also used up by a plain
    // notice.
    if (!answers.isEmpty())
        return answers.takeFirst();
    return kind == nx::MessageKind::Confirmation ? confirm : nx::Answer::Ok;
}

QStringList FakeMessages::texts() const
{
    QStringList t;
    for (const Shown &s : shown)
        t << s.text;
    return t;
}

nx::FileChoice FakeFiles::openFile(QWidget *, const QString &title, const QString &filter)
{
    titles << title;
    filters << filter;
    if (!choices.isEmpty())
        return choices.takeFirst();
    return otherwise;
}

std::optional<QString> FakePrompt::ask(QWidget *, const QString &, const QString &prompt, const QString &value)
{
    prompts << prompt;
    // A queued nullopt is a cancel in its turn, distinct from the queue being empty.
    if (!answers.isEmpty())
        return answers.takeFirst();
    if (acceptOffered)
        return value;
    return std::nullopt;
}

int FakeModal::exec(QDialog *dialog)
{
    shown << QString::fromLatin1(dialog->metaObject()->className());
    // Showing makes the components a window leaves to its first use.
    if (auto *w = qobject_cast<nx::Window *>(dialog))
        w->ensureComponents();
    // A test may run the window's own loop here, as the program does; what
    // it presses on the window runs the program's.
    ModalWatch::allow(dialog);
    const OwnLoop own(dialog);
    return onShow ? onShow(dialog) : 0;
}

namespace {
template <typename Fake, typename Base>
Fake &put(std::unique_ptr<Base> &slot)
{
    auto fake = std::make_unique<Fake>();
    Fake &ref = *fake;
    slot = std::move(fake);
    return ref;
}
} // namespace

// Moves each service out, leaving its slot ready for a double. A new service must be added here,
// to the constructor and to the destructor.
static nx::Services takeAll()
{
    nx::Services &s = nx::services();
    nx::Services saved;
    saved.messages = std::move(s.messages);
    saved.clock = std::move(s.clock);
    saved.folder = std::move(s.folder);
    saved.opener = std::move(s.opener);
    saved.files = std::move(s.files);
    saved.prompt = std::move(s.prompt);
    saved.print = std::move(s.print);
    saved.sound = std::move(s.sound);
    saved.modal = std::move(s.modal);
    return saved;
}

// The references point at objects owned by the global slots, so they hold only until a slot is
// refilled.
TestServices::TestServices()
    : m_saved(takeAll())
    , messages(put<FakeMessages>(nx::services().messages))
    , clock(put<FakeClock>(nx::services().clock))
    , folder(put<TempFolder>(nx::services().folder))
    , opener(put<FakeOpener>(nx::services().opener))
    , files(put<FakeFiles>(nx::services().files))
    , prompt(put<FakePrompt>(nx::services().prompt))
    , print(put<FakePrint>(nx::services().print))
    , sound(put<FakeSound>(nx::services().sound))
    , modal(put<FakeModal>(nx::services().modal))
{
    // path() appends the bare file name, so the folder must end in a slash.
    folder.folder = folder.dir.path() + QLatin1Char('/');
    // The shared windows reach the main menu, help and check dialogs, and the
    // pickers their callers, as in the program.
    nx::installShellHooks();
    nx::registerTargets();
}

// Each assignment destroys the double in that slot. Nested objects must therefore end in reverse
// order of creation.
TestServices::~TestServices()
{
    nx::Services &s = nx::services();
    s.messages = std::move(m_saved.messages);
    s.clock = std::move(m_saved.clock);
    s.folder = std::move(m_saved.folder);
    s.opener = std::move(m_saved.opener);
    s.files = std::move(m_saved.files);
    s.prompt = std::move(m_saved.prompt);
    s.print = std::move(m_saved.print);
    s.sound = std::move(m_saved.sound);
    s.modal = std::move(m_saved.modal);
}

void TestServices::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile f(path(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write test fixture");
}

QByteArray TestServices::readFile(const QString &name) const
{
    // A file that cannot be opened reads the same as an empty one.
    QFile f(path(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace nxt
