// Ctrl+Z and the cards of an editor: whenever the program puts a card into
// an editor (its opening with the year, New, the moves, a pick from its own
// search, Duplicate, an import), every edit of the window, combo edits included, has
// nothing to undo or redo and counts as unchanged, so the keys can never
// bring another card's text into it, for Save to store. Before each command
// the operator has typed into every field the text the command then loads,
// so that a combo whose text already equals the loaded value is tried too.
#include "common/storage/Record.h"
#include "common/storage/RecordArchive.h"
#include "common/widgets/FieldKit.h"
#include "common/widgets/Picture.h"
#include "common/windows/EditorWindow.h"
#include "common/windows/SearchWindow.h"
#include "common/windows/YearPanel.h"
#include "common/widgets/LineList.h"
#include "documents/family/DocumentEditorWindow.h"
#include "support/AllWindows.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <optional>

namespace tst_cardundo {

namespace {

using nxt::AllWindows;

// The fields the operator can type into: edits and editable combos shown and
// enabled in the window, a spin box's edit aside.
QList<QWidget *> typable(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !w->isVisible() || !w->isEnabled())
            continue;
        if (auto *c = qobject_cast<QComboBox *>(w); c && c->isEditable())
            out << c;
        else if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->isReadOnly()
                 && !qobject_cast<QComboBox *>(e->parentWidget())
                 && !qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
            out << e;
    }
    return out;
}

QString nameOf(const QLineEdit *e)
{
    const QWidget *p = e->parentWidget();
    return e->objectName().isEmpty() && p ? p->objectName() : e->objectName();
}

// Every edit of the window that still has something to undo or redo, or
// counts as changed.
QStringList notFresh(QWidget *window)
{
    QStringList out;
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (e->window() == window && (e->isUndoAvailable() || e->isRedoAvailable() || e->isModified()))
            out << nameOf(e);
    return out;
}

// Record n of the archive the test writes: each text field holds n (a
// combo with a list, its entry n), each flag "No".
nx::Record recordOf(nx::EditorWindow *w, int n)
{
    const nx::LayoutView &l = w->editor().config().layout;
    nx::Record r(l);
    for (int i = 0; i < l.count; ++i) {
        const auto &f = l.fields[i];
        if (f.kind == nx::FieldKind::Flag) {
            r.setText(i, QStringLiteral("No"));
            continue;
        }
        if (f.kind == nx::FieldKind::Label)
            continue;
        QString value = QString::number(n);
        if (auto *c = qobject_cast<QComboBox *>(w->editor().component(f.component)); c && c->count() > n)
            value = c->itemText(n);
        r.setText(i, value.left(f.capacity));
    }
    return r;
}

// An archive of two records: every text field of the first "1", of the
// second "2".
void writeTwo(const QString &path, const nx::LayoutView &l)
{
    nx::RecordArchive a(path, l);
    for (const QString &n : {QStringLiteral("1"), QStringLiteral("2")}) {
        nx::Record r(l);
        for (int i = 0; i < l.count; ++i)
            r.setText(i, l.fields[i].kind == nx::FieldKind::Flag ? QStringLiteral("No") : n);
        a.append(r);
    }
    a.close();
}

nx::Picture *commandOf(QWidget *w, const char *name)
{
    auto *p = w->findChild<nx::Picture *>(QLatin1String(name));
    return p && p->isVisibleTo(w) && p->isClickable() ? p : nullptr;
}

void click(nx::Picture *p)
{
    QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, p->rect().center());
}

// The editor shown as the operator opens it, a year open where it asks for
// one.
void open(nx::EditorWindow *w, const nxt::TestServices &t)
{
    if (auto *d = qobject_cast<nx::DocumentEditorWindow *>(w))
        d->openYear(t.path(QStringLiteral("2026.doc")), QStringLiteral("2026"));
    w->show();
    QApplication::setActiveWindow(w);
    if (auto *year = w->findChild<nx::YearPanel *>(); year && year->isVisible()) {
        year->txtAnno->setText(QStringLiteral("2026"));
        year->btnApriClick();
    }
}

// What the operator types into a field before the command: what the command
// will load there, or some text of its own.
void typeInto(QWidget *field, const QString &text)
{
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // One key a character, as a keyboard with accented letters gives them.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

} // namespace

class TestCardUndo : public QObject
{
    Q_OBJECT
    // The windows made once for every row: each row starts from an empty
    // program folder and opens its editor afresh.
    std::optional<AllWindows> all;

private Q_SLOTS:
    void initTestCase() { all.emplace(); }
    void cleanupTestCase() { all.reset(); }
    void init()
    {
        QDir folder(all->t.folder.folder);
        for (const QString &f : folder.entryList(QDir::Files))
            QVERIFY(folder.remove(f));
    }
    void cleanup()
    {
        all->t.modal.onShow = {};
        all->t.messages.shown.clear();
        for (const nx::WindowEntry &e : nx::startupWindows())
            if (e.reference)
                e.reference()->hide();
    }

    // Rows: every editor and each command of it that puts a card.
    void noUndoCrossesCards_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("command");
        for (const nx::WindowEntry &e : nx::startupWindows()) {
            auto *w = e.reference ? qobject_cast<nx::EditorWindow *>(e.reference()) : nullptr;
            if (!w)
                continue;
            w->ensureComponents();
            for (const char *c : {"opening", "cmdNuovo", "cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo",
                                  "cmdDuplica", "cmdTrova", "cmdImporta"})
                if (QLatin1String(c) == QLatin1String("opening") || w->findChild<nx::Picture *>(QLatin1String(c)))
                    QTest::addRow("%s/%s", e.className, c) << QString::fromLatin1(e.className)
                                                           << QString::fromLatin1(c);
        }
    }
    void noUndoCrossesCards()
    {
        QFETCH(QString, window);
        QFETCH(QString, command);
        nxt::TestServices &t = all->t;
        auto *w = qobject_cast<nx::EditorWindow *>(nxt::startupWindow(window));
        QVERIFY(w);
        open(w, t);
        {
            nx::RecordArchive a(w->editor().config().archivePath(), w->editor().config().layout);
            a.append(recordOf(w, 1));
            a.append(recordOf(w, 2));
            a.close();
        }
        // The card the command starts from, and the one it puts.
        const bool back = command == QLatin1String("cmdIndietro");
        back ? w->editor().Last() : w->editor().First();
        QCOMPARE(w->editor().position(), back ? 2 : 1);
        std::optional<nx::Record> loads;
        if (command == QLatin1String("cmdPrimo") || command == QLatin1String("cmdIndietro")
            || command == QLatin1String("cmdTrova"))
            loads = recordOf(w, 1);
        else if (command == QLatin1String("cmdAvanti") || command == QLatin1String("cmdUltimo"))
            loads = recordOf(w, 2);

        const QList<QWidget *> fields = typable(w);
        QVERIFY(!fields.isEmpty());
        const nx::LayoutView &l = w->editor().config().layout;
        for (QWidget *f : fields) {
            const int i = l.indexOfComponent(f->objectName().toStdString());
            typeInto(f, loads && i >= 0 ? loads->text(i) : QStringLiteral("7"));
        }
        QVERIFY2(!notFresh(w).isEmpty(), "the typing left nothing to undo");

        if (command == QLatin1String("opening")) {
            w->hide();
            open(w, t);
        } else if (command == QLatin1String("cmdTrova") || command == QLatin1String("cmdImporta")) {
            // The editor's own search, or the search it imports from over
            // an archive of two records, the first picked from all.
            bool picked = false;
            t.modal.onShow = [&](QDialog *d) {
                auto *s = qobject_cast<nx::SearchWindow *>(d);
                if (!s)
                    return 0;
                s->FormShow();
                if (s->yearPanel) {
                    s->yearPanel->txtAnno->setText(QStringLiteral("2026"));
                    s->yearPanel->btnApriClick();
                }
                if (!QFileInfo::exists(s->setup().archivePath()))
                    writeTwo(s->setup().archivePath(), s->setup().layout);
                s->btnCercaMouseDown();
                s->btnCercaClick();
                if (s->lines().size() != 2)
                    return 0;
                s->lstRecords->setCurrentRow(0);
                s->lstRecordsDblClick();
                picked = true;
                return 0;
            };
            click(commandOf(w, qPrintable(command)));
            t.modal.onShow = {};
            QVERIFY2(picked, qPrintable(t.messages.texts().join(u'|')));
        } else {
            nx::Picture *p = commandOf(w, qPrintable(command));
            QVERIFY(p);
            click(p);
        }
        if (loads) {
            const nx::Record shown = w->editor().store();
            for (int i = 0; i < l.count; ++i)
                if (l.fields[i].kind == nx::FieldKind::Edit)
                    QVERIFY2(shown.text(i) == loads->text(i), l.fields[i].component.data());
        }
        QCOMPARE(notFresh(w), QStringList());

        // Ctrl+Z in every field changes nothing.
        for (QWidget *f : typable(w)) {
            f->setFocus(Qt::TabFocusReason);
            QLineEdit *e = nx::lineEditOf(f);
            const QString shown = e->text();
            QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(e->text() == shown, qPrintable(f->objectName()));
            QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY2(e->text() == shown, qPrintable(f->objectName()));
        }
        w->hide();
    }
};

NX_TEST_MAIN(TestCardUndo)

} // namespace tst_cardundo

#include "tst_cardundo.moc"
