#include "shell/Startup.h"

#include "common/services/Services.h"
#include "common/services/ShellHooks.h"
#include "common/widgets/FirstPaint.h"
#include "shell/Avvio.h"
#include "dialogs/CodFisc.h"
#include "shell/Guida.h"
#include "dialogs/PartitaIva.h"
#include "shell/Password.h"
#include "shell/StartupWindows.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWindow>
#include <malloc.h>

namespace nx {

namespace {

// Creates the windows after the login window once it is on screen, so the
// operator sees the login at once; the first key or click that comes sooner
// creates them before it is handled, so every window exists whenever the
// operator can reach it.
class RestOfWindows final : public QObject
{
public:
    RestOfWindows(QWidget *login, std::function<void()> before, std::function<void()> done)
        : m_login(login->windowHandle())
        , m_before(std::move(before))
        , m_done(std::move(done))
        , m_input(this)
    {
        m_login->installEventFilter(this);
        qApp->installEventFilter(&m_input);
    }

    // On the login window only: an application filter would see the expose
    // before the window's own filters do.
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Queued: the login paints its first frame in answer to this expose
        // before the windows are made.
        if (event->type() == QEvent::Expose && m_login->isExposed() && !m_queued) {
            m_queued = true;
            QMetaObject::invokeMethod(this, &RestOfWindows::create, Qt::QueuedConnection);
        }
        return false;
    }

    void create()
    {
        if (m_created)
            return;
        m_created = true;
        qApp->removeEventFilter(&m_input);
        m_login->removeEventFilter(this);
        if (m_before)
            m_before();
        createStartupWindows();
        postListPaintWarmUp();
        if (m_done)
            m_done();
    }

private:
    class FirstInput final : public QObject
    {
    public:
        explicit FirstInput(RestOfWindows *rest) : m_rest(rest) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                m_rest->create();
                break;
            default:
                break;
            }
            return false;
        }

    private:
        RestOfWindows *m_rest;
    };

    QWindow *m_login;
    std::function<void()> m_before;
    std::function<void()> m_done;
    FirstInput m_input;
    bool m_queued = false;
    bool m_created = false;
};

} // namespace

std::unique_ptr<QObject> createRestWhenShown(QWidget *login, std::function<void()> before,
                                             std::function<void()> done)
{
    return std::make_unique<RestOfWindows>(login, std::move(before), std::move(done));
}

void postListPaintWarmUp()
{
    static bool posted = false;
    if (posted)
        return;
    posted = true;
    QMetaObject::invokeMethod(qApp, &warmUpListPaint, Qt::QueuedConnection);
}

void keepFreedMemory()
{
    // Blocks up to 32 MiB come from the heap and stay there once freed, so
    // the next list or export reuses pages already faulted in.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

void installShellHooks()
{
    ShellHooks &h = shellHooks();
    h.showMainMenu = [] {
        if (frmAvvio)
            frmAvvio->show();
    };
    h.showHelp = &showGuida;
    h.checkCode = [](QWidget *owner, CodeCheck check, const QString &value) {
        if (check == CodeCheck::TaxCode)
            runDialogWith(owner, &TfrmCodFisc::txtCodFisc, value);
        else
            runDialogWith(owner, &TfrmPartitaIva::txtPartitaIva, value);
    };
}

int runProgram(int &argc, char **argv, const StartupWatch &watch)
{
    keepFreedMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Noltrix"));
    // Windows are hidden and shown as the operator moves between areas; the
    // program ends only by its own exit commands.
    QApplication::setQuitOnLastWindowClosed(false);

    installQtServices();
    installShellHooks();
    registerTargets();
    createLoginWindow();
    frmPassword->show();
    // Qt's own dialogs (file chooser, print dialog) speak Italian too. The
    // login shows none of them, so the catalogue is read once it is on screen,
    // before the other windows are made.
    QTranslator qtItalian;
    const std::unique_ptr<QObject> rest = createRestWhenShown(frmPassword, [&qtItalian] {
        if (qtItalian.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&qtItalian);
    }, watch.allCreated);
    if (watch.shown)
        watch.shown(frmPassword);
    const int rc = QApplication::exec();
    destroyStartupWindows();
    return rc;
}

} // namespace nx
