#pragma once
// Everything that reaches outside the program's own logic goes through these
// small services: the program installs the Qt ones, the tests their doubles.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace nx {

enum class MessageKind {
    Warning,      // OK and Cancel, answer not used
    Error,        // OK and Cancel, answer not used
    Information,  // OK and Cancel, answer not used
    Confirmation, // Yes and No
    Plain,        // one OK button
};

enum class Answer { Ok, Cancel, Yes, No };

class MessageService
{
public:
    virtual ~MessageService() = default;
    // The text is kept as the program writes it; line breaks are made for
    // display only.
    virtual Answer show(QWidget *parent, MessageKind kind, const QString &text) = 0;
};

class ClockService
{
public:
    virtual ~ClockService() = default;
    virtual QDate today() const = 0;
    virtual QDateTime now() const = 0;
};

class FolderService
{
public:
    virtual ~FolderService() = default;
    // The folder of the running program, with its trailing separator.
    virtual QString programFolder() const = 0;
};

class OpenerService
{
public:
    virtual ~OpenerService() = default;
    // A web URL, a mail link or a file path, possibly between double quotes.
    // False when the desktop's opener could not be started for it. An opener
    // that starts and then fails (no program for the file, the file gone)
    // calls failedLater from the event loop.
    virtual bool open(const QString &target, std::function<void()> failedLater) = 0;
};

struct FileChoice
{
    enum class Result { Chosen, Cancelled, Failed };
    Result result = Result::Cancelled;
    QString path;
};

class FileChooserService
{
public:
    virtual ~FileChooserService() = default;
    // filter in the Qt form: "Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)".
    virtual FileChoice openFile(QWidget *parent, const QString &title, const QString &filter) = 0;
};

class PromptService
{
public:
    virtual ~PromptService() = default;
    // std::nullopt when the operator cancels.
    virtual std::optional<QString> ask(QWidget *parent, const QString &caption,
                                       const QString &prompt, const QString &value) = 0;
};

class PrintService
{
public:
    virtual ~PrintService() = default;
    // The print dialog: true when the operator confirms the printer setup.
    virtual bool choosePrinter(QWidget *parent, QPrinter &printer) = 0;
};

class SoundService
{
public:
    virtual ~SoundService() = default;
    // Starts the file playing while the program goes on; a file that is
    // missing or cannot be played gives no sound and no message.
    virtual void play(const QString &path) = 0;
    // Stops what is playing, if anything.
    virtual void stop() = 0;
};

class ModalService
{
public:
    virtual ~ModalService() = default;
    // Shows the window modally and returns when it closes.
    virtual int exec(QDialog *dialog) = 0;
    // Ends the program's event loop, and with it the program.
    virtual void endProgram() = 0;
};

struct Services
{
    std::unique_ptr<MessageService> messages;
    std::unique_ptr<ClockService> clock;
    std::unique_ptr<FolderService> folder;
    std::unique_ptr<OpenerService> opener;
    std::unique_ptr<FileChooserService> files;
    std::unique_ptr<PromptService> prompt;
    std::unique_ptr<PrintService> print;
    std::unique_ptr<SoundService> sound;
    std::unique_ptr<ModalService> modal;
};

Services &services();

// The real ones, for the program.
void installQtServices();
std::unique_ptr<OpenerService> desktopOpener();
std::unique_ptr<SoundService> mediaSound();

// Short forms for the windows. A box stands over the parent when it is shown;
// over a parent not shown yet (a list that refuses before it opens), over the
// nearest of its owners that is, else over the active window.
Answer message(QWidget *parent, MessageKind kind, const QString &text);
inline Answer warning(QWidget *p, const QString &t) { return message(p, MessageKind::Warning, t); }
inline Answer error(QWidget *p, const QString &t) { return message(p, MessageKind::Error, t); }
inline Answer information(QWidget *p, const QString &t) { return message(p, MessageKind::Information, t); }
inline bool confirm(QWidget *p, const QString &t) { return message(p, MessageKind::Confirmation, t) == Answer::Yes; }
inline void plain(QWidget *p, const QString &t) { message(p, MessageKind::Plain, t); }

QString programFolder();
// A file of the program folder, its path taken when asked for, so that a
// window made before the folder is known still finds it.
std::function<QString()> inProgramFolder(const char16_t *fileName);
QDate today();
int showModal(QDialog *dialog);
void endProgram();

// The program's own default report for a failure no handler of its own
// catches (settings file, printing): an error box, then the program goes on.
void reportUnhandled(QWidget *parent);

// Runs a command and turns an escaping failure into the default report.
template <typename F>
void guarded(QWidget *parent, F &&f)
{
    try {
        f();
    } catch (const std::exception &) {
        reportUnhandled(parent);
    }
}

} // namespace nx

// The one way the program hands a URL, a mail link or a file to the system:
// a thin name over the opener service.
class TMisc
{
public:
    // Callers put file paths and mail links between double quotes. When the
    // desktop cannot start its opener, a warning over the parent names the
    // file and its folder, or the link; false then. When the opener fails
    // later, the same warning comes then, over the parent if it is still
    // there.
    static bool Open(QWidget *parent, const QString &target);
};
