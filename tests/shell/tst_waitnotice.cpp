// Every window that shows a waiting text (lblAttendere) on the press of its
// command: the press shows the text, the archive is read while it shows, and
// it goes however that command ends, with records found, none, a reading
// that breaks off, an archive that cannot be opened or a throw. The rows
// come from the window classes of the house.

#include "bookings/BookingRecord.h"
#include "bookings/MenuRiepilogo.h"
#include "common/storage/RecordArchive.h"
#include "common/windows/SearchWindow.h"
#include "support/AllWindows.h"
#include "support/ReadFault.h"
#include "support/TestMain.h"
#include "support/WindowClasses.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <optional>

namespace tst_waitnotice {

namespace {

enum class Ending { Found, NoArchive, ReadError, FileCut, Folder, Throw };

struct EndingRow
{
    Ending ending;
    const char *tag;
};
const EndingRow kEndings[] = {{Ending::Found, "records found"},
                              {Ending::NoArchive, "no archive"},
                              {Ending::ReadError, "read error"},
                              {Ending::FileCut, "file cut"},
                              {Ending::Folder, "a folder in place of the archive"},
                              {Ending::Throw, "a read that throws"}};

// Every window with a waiting text: the searches and pickers, and the
// availability summary's menu.
const char *const kWaiting[] = {
    "TfrmTrovaClienti",     "TfrmTrovaFlotta",       "TfrmTrovaTariffa",      "TfrmTrovaPrenotazioni",
    "TfrmImpPrenotazioni",  "TfrmTrovaContrattiNSC", "TfrmTrovaFatture",      "TfrmImportaPreventivi",
    "TfrmTrovaPreventivi",  "TfrmTrovaDDT",          "TfrmTrovaNDC",          "TfrmTrovaMulte",
    "TfrmImpContrattiNSC",  "TfrmTrovaScadenzario",  "TfrmMenuRiepilogo",
};

QLabel *waitingText(QWidget *w)
{
    if (auto *window = qobject_cast<nx::Window *>(w))
        window->ensureComponents();
    return w->findChild<QLabel *>(QStringLiteral("lblAttendere"));
}

// The window of a class as the program has it: the start-up one, or fresh.
struct Made
{
    std::unique_ptr<nx::Window> fresh;
    QWidget *window = nullptr;
    explicit Made(const nxt::WindowClass &c)
    {
        window = nxt::startupWindow(QLatin1String(c.name));
        if (!window) {
            fresh.reset(c.make(nullptr));
            window = fresh.get();
        }
    }
};

// Makes the window ready for its command and gives the archive that command
// reads and the size of its records.
std::optional<std::pair<QString, int>> prepare(QWidget *w, const nxt::TestServices &t)
{
    if (auto *s = qobject_cast<nx::SearchWindow *>(w)) {
        s->FormShow();
        if (s->lblFile) {
            s->lblFile->setText(t.path(QStringLiteral("Anno.arc")));
            s->panAnno->hide();
            s->panAvvio->show();
        }
        return std::pair{s->setup().archivePath(), s->setup().layout.size};
    }
    if (auto *m = qobject_cast<TfrmMenuRiepilogo *>(w)) {
        m->FormShow();
        m->txtAnno->setText(QStringLiteral("2026"));
        m->txtGiornoInizio->setEditText(QStringLiteral("01"));
        m->txtMeseInizio->setEditText(QStringLiteral("Marzo"));
        m->txtGiornoFine->setEditText(QStringLiteral("31"));
        m->txtMeseFine->setEditText(QStringLiteral("Marzo"));
        return std::pair{t.path(QStringLiteral("2026") + QString::fromUtf16(nx::kBookingExtension)),
                         int(nx::kBookingLayout.size())};
    }
    return std::nullopt;
}

// The command's button going down, as the operator presses it: the press
// shows the text.
void pressDown(QWidget *w)
{
    if (auto *s = qobject_cast<nx::SearchWindow *>(w))
        s->btnCercaMouseDown();
    else if (auto *m = qobject_cast<TfrmMenuRiepilogo *>(w))
        m->btnVisualizzaMouseDown();
}

// The command's click, once the button is down.
void click(QWidget *w)
{
    if (auto *s = qobject_cast<nx::SearchWindow *>(w))
        s->btnCercaClick();
    else if (auto *m = qobject_cast<TfrmMenuRiepilogo *>(w))
        m->btnVisualizzaClick();
}

// For as long as it stands: whether a waiting text shows, and the archives'
// reads made while it showed and while it did not. The reads run on the long
// lists' second thread, hence the atomics.
class WaitWatch final : public QObject
{
public:
    explicit WaitWatch(QLabel *waiting)
        : m_waiting(waiting)
    {
        s_showing = !waiting->isHidden();
        readsShowing = readsHidden = 0;
        waiting->installEventFilter(this);
        s_next = nx::archiveRead();
        nx::archiveRead() = &read;
    }
    ~WaitWatch() override
    {
        nx::archiveRead() = s_next;
        m_waiting->removeEventFilter(this);
    }
    WaitWatch(const WaitWatch &) = delete;
    WaitWatch &operator=(const WaitWatch &) = delete;

    static inline std::atomic<int> readsShowing = 0;
    static inline std::atomic<int> readsHidden = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Sent on show() and hide() whether or not the window is on screen.
        if (event->type() == QEvent::ShowToParent)
            s_showing = true;
        else if (event->type() == QEvent::HideToParent)
            s_showing = false;
        return false;
    }

private:
    static ssize_t read(int fd, void *into, size_t bytes, off_t at)
    {
        ++(s_showing ? readsShowing : readsHidden);
        return s_next(fd, into, bytes, at);
    }
    QLabel *m_waiting;
    static inline std::atomic<bool> s_showing = false;
    static inline nx::ArchiveRead s_next = nullptr;
};

} // namespace

class TestWaitNotice : public QObject
{
    Q_OBJECT
    // The start-up windows the searches read from and write into.
    std::optional<nxt::AllWindows> all;
    // The archive the running row made.
    QString m_archive;

private Q_SLOTS:
    void initTestCase()
    {
        nxt::openEveryArchive(all.emplace().t);
    }
    // Each row starts without the archive of the one before.
    void cleanup()
    {
        if (QFileInfo(m_archive).isDir())
            QVERIFY(QDir(m_archive).removeRecursively());
        else if (QFileInfo::exists(m_archive))
            QVERIFY(QFile::remove(m_archive));
        m_archive.clear();
        all->t.messages.shown.clear();
    }
    void cleanupTestCase() { all.reset(); }

    // A window of the sources with a waiting text and no row here fails.
    void everyWaitingWindowHasARow()
    {
        int waiting = 0;
        for (const nxt::WindowClass &c : nxt::windowClasses()) {
            if (!waitingText(Made(c).window))
                continue;
            ++waiting;
            QVERIFY2(std::any_of(std::begin(kWaiting), std::end(kWaiting),
                                 [&c](const char *name) { return qstrcmp(name, c.name) == 0; }),
                     c.name);
        }
        QCOMPARE(waiting, int(std::size(kWaiting)));
    }

    void theWaitingTextGoes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("ending");
        for (const char *name : kWaiting)
            for (const EndingRow &e : kEndings)
                QTest::addRow("%s: %s", name, e.tag) << QString::fromLatin1(name) << int(e.ending);
    }
    void theWaitingTextGoes()
    {
        QFETCH(QString, window);
        QFETCH(int, ending);
        nxt::TestServices &t = all->t;
        const nxt::WindowClass *c = nxt::windowClass(window);
        QVERIFY(c);
        const Made made(*c);
        QLabel *waiting = waitingText(made.window);
        const auto archive = prepare(made.window, t);
        QVERIFY2(archive, "no command known to show its waiting text");
        const auto &[path, size] = *archive;
        QVERIFY2(path.startsWith(t.path(QString())), qPrintable(path));
        m_archive = path;

        std::optional<nxt::ReadFault> fault;
        switch (Ending(ending)) {
        case Ending::NoArchive:
            break;
        case Ending::Folder:
            QVERIFY(QDir().mkpath(path));
            break;
        default:
            t.writeFile(QFileInfo(path).fileName(), QByteArray(qsizetype(3) * size, ' '));
            if (Ending(ending) == Ending::ReadError)
                fault.emplace(nxt::ReadFault::Kind::Error, qint64(size) + 7);
            else if (Ending(ending) == Ending::FileCut)
                fault.emplace(nxt::ReadFault::Kind::Cut, qint64(size) + 7);
            else if (Ending(ending) == Ending::Throw)
                fault.emplace(nxt::ReadFault::Kind::Throw, qint64(size) + 7);
            break;
        }
        QVERIFY(waiting->isHidden());
        {
            // Over the fault, so that every read passes it first.
            const WaitWatch watch(waiting);
            pressDown(made.window);
            QVERIFY(!waiting->isHidden());
            try {
                click(made.window);
            } catch (const nxt::ReadFault::Thrown &) {
            }
            // The archive is read while the text shows, never without it.
            QCOMPARE(WaitWatch::readsHidden.load(), 0);
            if (Ending(ending) != Ending::NoArchive && Ending(ending) != Ending::Folder)
                QVERIFY(WaitWatch::readsShowing > 0);
        }
        if (fault) {
            QVERIFY(nxt::ReadFault::faults > 0);
            fault.reset();
        }
        QVERIFY(waiting->isHidden());
    }
};

NX_TEST_MAIN(TestWaitNotice)

} // namespace tst_waitnotice

#include "tst_waitnotice.moc"
