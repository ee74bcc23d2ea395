#include "support/ModalWatch.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>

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

void closeModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || ModalWatch::allowed(modal))
        return;
    const auto *box = qobject_cast<QMessageBox *>(modal);
    const QString found = QStringLiteral("a modal loop of its own: %1 \"%2\"")
                              .arg(QLatin1String(modal->metaObject()->className()),
                                   box ? box->text() : modal->windowTitle());
    if (auto *d = qobject_cast<QDialog *>(modal))
        d->reject();
    else
        modal->close();
    // One that keeps itself open ends its loop when hidden.
    if (modal->isVisible())
        modal->hide();
    if (report())
        report()(found);
    else
        fail(found);
}

} // namespace

ModalWatch::ModalWatch()
{
    QObject::connect(&m_timer, &QTimer::timeout, &closeModal);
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
