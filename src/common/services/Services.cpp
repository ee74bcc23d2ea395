#include "common/services/Services.h"

#include "common/services/Modules.h"
#include "common/text/Text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QtMath>

namespace nx {

Services &services()
{
    static Services s;
    return s;
}

namespace {

// A box centres over its parent's place: a window not shown yet has none
// the operator sees.
QWidget *boxParent(QWidget *parent)
{
    QWidget *w = parent;
    while (w && !w->isVisible())
        w = w->parentWidget();
    return w ? w : QApplication::activeWindow();
}

// The target without the double quotes callers put around paths and mail
// links.
QString unquoted(const QString &target)
{
    QString t = trim(target);
    if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"'))
        t = t.mid(1, t.size() - 2);
    return t;
}

QString notOpened(const QString &target)
{
    QString t = unquoted(target);
    if (t.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive) || t.contains(QStringLiteral("://"))) {
        // A mail link's subject and body are not the address.
        if (t.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
            t = t.section(u'?', 0, 0);
        return QStringLiteral("Attenzione: non è stato possibile aprire il collegamento \"%1\".").arg(t);
    }
    const QString path = QDir::toNativeSeparators(QFileInfo(t).absoluteFilePath());
    const qsizetype name = path.lastIndexOf(QDir::separator()) + 1;
    return QStringLiteral("Attenzione: non è stato possibile aprire il file \"%1\" nella cartella \"%2\".")
        .arg(path.mid(name), path.left(name));
}

} // namespace

Answer message(QWidget *parent, MessageKind kind, const QString &text)
{
    return services().messages->show(boxParent(parent), kind, text);
}

QString programFolder() { return services().folder->programFolder(); }

std::function<QString()> inProgramFolder(const char16_t *fileName)
{
    return [fileName] { return programFolder() + QString::fromUtf16(fileName); };
}
QDate today() { return services().clock->today(); }
int showModal(QDialog *dialog) { return services().modal->exec(dialog); }
void endProgram() { services().modal->endProgram(); }

void reportUnhandled(QWidget *parent)
{
    message(parent, MessageKind::Error,
            QStringLiteral("Si è verificato un errore imprevisto: l'operazione non è stata completata."));
}

namespace {

class QtMessages final : public MessageService
{
public:
    Answer show(QWidget *parent, MessageKind kind, const QString &text) override
    {
        QMessageBox box(parent);
        box.setText(displayLineBreaks(text));
        QPushButton *ok = nullptr, *cancel = nullptr, *yes = nullptr, *no = nullptr;
        switch (kind) {
        case MessageKind::Warning:
            box.setIcon(QMessageBox::Warning);
            box.setWindowTitle(QStringLiteral("Attenzione"));
            break;
        case MessageKind::Error:
            box.setIcon(QMessageBox::Critical);
            box.setWindowTitle(QStringLiteral("Errore"));
            break;
        case MessageKind::Information:
            box.setIcon(QMessageBox::Information);
            box.setWindowTitle(QStringLiteral("Informazione"));
            break;
        case MessageKind::Confirmation:
            box.setIcon(QMessageBox::Question);
            box.setWindowTitle(QStringLiteral("Conferma"));
            break;
        case MessageKind::Plain:
            box.setWindowTitle(QStringLiteral("Noltrix"));
            break;
        }
        if (kind == MessageKind::Confirmation) {
            yes = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
            box.setDefaultButton(yes);
            box.setEscapeButton(no);
        } else {
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            if (kind != MessageKind::Plain) {
                cancel = box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
                box.setEscapeButton(cancel);
            }
            box.setDefaultButton(ok);
        }
        box.exec();
        QAbstractButton *clicked = box.clickedButton();
        if (clicked && clicked == yes)
            return Answer::Yes;
        if (kind == MessageKind::Confirmation)
            return Answer::No;
        if (clicked && clicked == cancel)
            return Answer::Cancel;
        return Answer::Ok;
    }
};

class SystemClock final : public ClockService
{
public:
    QDate today() const override { return QDate::currentDate(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class ExecutableFolder final : public FolderService
{
public:
    QString programFolder() const override
    {
        return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
    }
};

class DesktopOpener final : public OpenerService
{
public:
    bool open(const QString &target, std::function<void()> failedLater) override
    {
        // The target goes to the desktop's opener as one argument: no shell
        // ever reads it, so quotes, $( and backticks are only characters.
        const QString t = unquoted(target);
        if (t.isEmpty())
            return false;
        // Not detached: xdg-open's exit code is the only sign of a desktop
        // with no program for the file. The application owns the process;
        // one still running at the end is killed with it, but a viewer
        // xdg-open runs in the foreground is a process of its own and stays
        // open.
        auto *process = new QProcess(QCoreApplication::instance());
        process->setProgram(QStringLiteral("xdg-open"));
        process->setArguments({t});
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->setStandardInputFile(QProcess::nullDevice());
        QObject::connect(process, &QProcess::finished, process,
                         [process, failedLater = std::move(failedLater)](int code, QProcess::ExitStatus status) {
                             process->deleteLater();
                             // The kill at the program's end is no failure to open.
                             if (QCoreApplication::closingDown())
                                 return;
                             if ((status != QProcess::NormalExit || code != 0) && failedLater) {
                                 const std::function<void()> said = failedLater;
                                 said();
                             }
                         });
        process->start();
        if (process->waitForStarted())
            return true;
        delete process;
        return false;
    }
};

class QtFileChooser final : public FileChooserService
{
public:
    FileChoice openFile(QWidget *parent, const QString &title, const QString &filter) override
    {
        QFileDialog dlg(parent, title, QString(), filter);
        dlg.setFileMode(QFileDialog::ExistingFile);
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        if (dlg.exec() != QDialog::Accepted)
            return {FileChoice::Result::Cancelled, {}};
        const QStringList files = dlg.selectedFiles();
        if (files.isEmpty())
            return {FileChoice::Result::Failed, {}};
        return {FileChoice::Result::Chosen, QDir::toNativeSeparators(files.first())};
    }
};

class QtPrompt final : public PromptService
{
    static constexpr qreal kTitleScale = 1.25;
    static constexpr int kTitleBarChrome = 140;

public:
    std::optional<QString> ask(QWidget *parent, const QString &caption, const QString &prompt,
                               const QString &value) override
    {
        QInputDialog dlg(parent);
        dlg.setWindowTitle(caption);
        dlg.setLabelText(prompt);
        dlg.setTextValue(value);
        dlg.setOkButtonText(QStringLiteral("OK"));
        dlg.setCancelButtonText(QStringLiteral("Annulla"));
        // Qt sizes the dialog by its label and edit only, and the window
        // manager then cuts the caption: make room for it in a bold title
        // font, beside the title bar's icon and buttons.
        QFont title = dlg.font();
        title.setBold(true);
        const int captionWidth = qCeil(QFontMetricsF(title).horizontalAdvance(caption) * kTitleScale);
        // The dialog's layout sets its size: the label carries the width.
        QLabel *label = dlg.findChild<QLabel *>();
        if (label && dlg.layout()) {
            const QMargins m = dlg.layout()->contentsMargins();
            label->setMinimumWidth(captionWidth + kTitleBarChrome - m.left() - m.right());
        }
        if (dlg.exec() != QDialog::Accepted)
            return std::nullopt;
        return dlg.textValue();
    }
};

class QtPrint final : public PrintService
{
public:
    bool choosePrinter(QWidget *parent, QPrinter &printer) override
    {
        QPrintDialog dlg(&printer, parent);
        return dlg.exec() == QDialog::Accepted;
    }
};

// Qt Multimedia is loaded with the first sound, not at launch; without its
// library the program stays silent.
class MediaSound final : public SoundService
{
public:
    void play(const QString &path) override
    {
        if (!QFileInfo::exists(path))
            return;
        if (!m_loaded) {
            m_loaded = true;
            using Create = SoundService *(*)();
            if (const auto create = reinterpret_cast<Create>(moduleFunction(QStringLiteral("noltrix_sound"),
                                                                            "noltrix_createSound")))
                m_player.reset(create());
        }
        if (m_player)
            m_player->play(path);
    }

    void stop() override
    {
        if (m_player)
            m_player->stop();
    }

private:
    bool m_loaded = false;
    std::unique_ptr<SoundService> m_player;
};

class QtModal final : public ModalService
{
public:
    int exec(QDialog *dialog) override { return dialog->exec(); }
    // Ending the event loop, not quitting: Qt's quit() would first close
    // every open window and so run their close handlers, and ending writes
    // nothing.
    void endProgram() override { QCoreApplication::exit(0); }
};

} // namespace

std::unique_ptr<OpenerService> desktopOpener()
{
    return std::make_unique<DesktopOpener>();
}

std::unique_ptr<SoundService> mediaSound()
{
    return std::make_unique<MediaSound>();
}

void installQtServices()
{
    Services &s = services();
    s.messages = std::make_unique<QtMessages>();
    s.clock = std::make_unique<SystemClock>();
    s.folder = std::make_unique<ExecutableFolder>();
    s.opener = desktopOpener();
    s.files = std::make_unique<QtFileChooser>();
    s.prompt = std::make_unique<QtPrompt>();
    s.print = std::make_unique<QtPrint>();
    s.sound = mediaSound();
    s.modal = std::make_unique<QtModal>();
}

} // namespace nx

bool TMisc::Open(QWidget *parent, const QString &target)
{
    nx::OpenerService *opener = nx::services().opener.get();
    const QString said = nx::notOpened(target);
    // A later failure may come after the window has closed: then over the
    // active one.
    const QPointer<QWidget> window(parent);
    if (opener && opener->open(target, [window, said] { nx::warning(window.data(), said); }))
        return true;
    nx::warning(parent, said);
    return false;
}
