#include "support/ModalWatch.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QThread>

namespace nxt {

namespace {

constexpr const char *kAllowed = "nxtModalAllowed";

ModalReport::Report &report()
{
    static ModalReport::Report current;
    return current;
}

void fail(const QString &found)
{
    if (!QTest::currentTestFunction())
        qFatal("%s", qPrintable(found));
    QTest::qFail(qPrintable(found), __FILE__, __LINE__);
}

void reportFound(const QString &found)
{
    if (report())
        report()(found);
    else
        fail(found);
}

// Closed, it ends its loop; one that keeps itself open ends it when hidden.
void closeWindow(QWidget *window)
{
    if (auto *d = qobject_cast<QDialog *>(window))
        d->reject();
    else
        window->close();
    if (window->isVisible())
        window->hide();
}

void closeModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || ModalWatch::allowed(modal))
        return;
    const auto *box = qobject_cast<QMessageBox *>(modal);
    const QString found = QStringLiteral("a modal loop of its own: %1 \"%2\"")
                              .arg(QLatin1String(modal->metaObject()->className()),
                                   box ? box->text() : modal->windowTitle());
    closeWindow(modal);
    reportFound(found);
}

// The loops a test runs on purpose: one for each allowed window in its modal
// loop.
int allowedLoops()
{
    int loops = 0;
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (ModalWatch::allowed(w) && w->isModal() && w->isVisible())
            ++loops;
    return loops;
}

// A loop a test runs on purpose may have no window (the application's own),
// but it ends at once: only one that lasts is a command's.
constexpr qint64 kLasting = 500;

// Any other loop (a popup menu's, a bare QEventLoop) left running for a
// while: a popup's is closed and named as a modal one is. A bare loop can be
// ended from outside only with every loop under it, so the test program
// stops, naming it and the test it hangs.
void endLoopLeftRunning(int base, QElapsedTimer &since)
{
    const int nested = QThread::currentThread()->loopLevel() - base;
    if (nested <= 0 || nested <= allowedLoops()) {
        since.invalidate();
        return;
    }
    if (!since.isValid())
        since.start();
    if (since.elapsed() < kLasting)
        return;
    since.invalidate();
    if (QWidget *popup = QApplication::activePopupWidget()) {
        const auto *menu = qobject_cast<QMenu *>(popup);
        const QString name = popup->objectName().isEmpty() ? QString() : u' ' + popup->objectName();
        const QString found = QStringLiteral("a popup's loop of its own: %1%2 \"%3\"")
                                  .arg(QLatin1String(popup->metaObject()->className()), name,
                                       menu ? menu->title() : popup->windowTitle());
        closeWindow(popup);
        reportFound(found);
        return;
    }
    const QWidget *over = QApplication::activeWindow();
    qFatal("a nested event loop of its own, left running over %s: it cannot be ended alone, the test program "
           "stops",
           over ? over->metaObject()->className() : "no window");
}

} // namespace

ModalWatch::ModalWatch()
{
    QObject::connect(&m_timer, &QTimer::timeout,
                     [base = QThread::currentThread()->loopLevel(), since = QElapsedTimer()]() mutable {
                         closeModal();
                         endLoopLeftRunning(base, since);
                     });
    m_timer.start(100);
}

void ModalWatch::allow(QWidget *modal)
{
    modal->setProperty(kAllowed, true);
}

bool ModalWatch::allowed(const QWidget *modal)
{
    return modal->property(kAllowed).toBool();
}

ModalReport::ModalReport(Report r)
    : m_previous(std::exchange(report(), std::move(r)))
{
}

ModalReport::~ModalReport()
{
    report() = std::move(m_previous);
}

} // namespace nxt
