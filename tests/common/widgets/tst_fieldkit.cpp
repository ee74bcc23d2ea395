#include "common/widgets/AmountField.h"
#include "common/widgets/CommandBar.h"
#include "common/windows/EditorFields.h"
#include "common/widgets/FieldKit.h"
#include "common/text/Provinces.h"
#include "common/widgets/Window.h"
#include "support/KeyScheme.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace tst_fieldkit {

namespace {
void type(QWidget *w, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

void activate(QWidget *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

bool wholeSelected(const QLineEdit *e)
{
    return !e->text().isEmpty() && e->selectedText() == e->text() && e->cursorPosition() == 0;
}

// Characters as an input method delivers them, one key each (a character
// outside the basic plane is its two halves together).
void typeChars(QWidget *w, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, n));
        QApplication::sendEvent(w, &press);
        i += n - 1;
    }
}

// The Paste of the edit's context menu; false when it has none enabled.
bool pasteFromMenu(QLineEdit *e)
{
    const std::unique_ptr<QMenu> menu(e->createStandardContextMenu());
    for (QAction *a : menu->actions())
        if (a->text().startsWith(QLatin1String("&Paste")) && a->isEnabled()) {
            a->trigger();
            return true;
        }
    return false;
}

QPoint inside(const QWidget *w)
{
    return QPoint(w->width() / 2, w->height() / 2);
}

// A window of two edits and a province combo, each with its frame, in a
// Return chain.
struct Fields
{
    nx::Window w;
    QLineEdit *a = new QLineEdit(QStringLiteral("Rossi Mario"), &w);
    QLineEdit *b = new QLineEdit(QStringLiteral("Via Roma 1"), &w);
    QComboBox *c = nx::makeComboEdit(&w, "txtProv", 2, nx::provinceCodes());
    Fields()
    {
        a->setObjectName(QStringLiteral("txtA"));
        b->setObjectName(QStringLiteral("txtB"));
        auto *column = new QVBoxLayout(&w);
        for (QWidget *f : {static_cast<QWidget *>(a), static_cast<QWidget *>(b), static_cast<QWidget *>(c)}) {
            column->addWidget(f);
            new nx::HighlightFrame(f, nx::frameName(f->objectName()));
        }
        nx::setFieldText(c, QStringLiteral("FC"));
        nx::returnChain({a, b, c}, a);
    }
};

// An amount, a digit and a date field, each with its frame, as an editor
// has them.
struct Entry
{
    nx::Window w;
    QLineEdit *amount = nx::make<QLineEdit>(&w, "txtImporto");
    QLineEdit *digits = nx::make<QLineEdit>(&w, "txtPartitaIva");
    QLineEdit *date = nx::make<QLineEdit>(&w, "txtData");
    Entry()
    {
        amount->setMaxLength(10);
        nx::makeAmountEdit(amount);
        nx::makeDigitEdit(digits);
        auto *column = new QVBoxLayout(&w);
        for (QLineEdit *e : {amount, digits, date}) {
            column->addWidget(e);
            new nx::HighlightFrame(e, nx::frameName(e->objectName()));
        }
        nx::setFieldText(amount, QStringLiteral("0,00"));
        nx::setFieldText(digits, QStringLiteral("1234"));
        nx::setFieldText(date, QStringLiteral("01/01/2026"));
    }
    QLineEdit *field(const QString &name) { return w.findChild<QLineEdit *>(name); }
};

// The highlight frames the window shows, by name.
QStringList framesShown(const QWidget &w)
{
    QStringList shown;
    for (const nx::HighlightFrame *f : w.findChildren<nx::HighlightFrame *>())
        if (f->isVisible())
            shown << f->objectName();
    return shown;
}

} // namespace

class TestFieldKit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void numberFilter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<bool>("passes");
        QTest::newRow("digit") << int(Qt::Key_7) << "7" << false << true;
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << true << false;
        QTest::newRow("comma in amount") << int(Qt::Key_Comma) << "," << true << true;
        QTest::newRow("comma in number") << int(Qt::Key_Comma) << "," << false << false;
        QTest::newRow("point") << int(Qt::Key_Period) << "." << true << false;
        QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << true << false;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << false << true;
        QTest::newRow("delete") << int(Qt::Key_Delete) << "" << false << true;
        QTest::newRow("left") << int(Qt::Key_Left) << "" << false << true;
        QTest::newRow("right") << int(Qt::Key_Right) << "" << false << true;
        QTest::newRow("home") << int(Qt::Key_Home) << "" << false << false;
        QTest::newRow("tab") << int(Qt::Key_Tab) << "\t" << false << false;
        QTest::newRow("up") << int(Qt::Key_Up) << "" << false << false;
    }
    void numberFilter()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, comma);
        QFETCH(bool, passes);
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        nx::KeyPress k = nx::keyPressFrom(&e);
        nx::filterNumberKey(k, comma);
        QCOMPARE(!k.cancelled(), passes);
    }

    void cancelledKeyNeverReachesTheEdit()
    {
        nx::Window w;
        auto *edit = new QLineEdit(&w);
        auto *next = new QLineEdit(&w);
        QObject::connect(nx::FieldEvents::of(edit), &nx::FieldEvents::keyDown, edit,
                         [](nx::KeyPress &k) { nx::filterNumberKey(k, true); });
        w.show();
        edit->setFocus();
        type(edit, Qt::Key_1, "1");
        type(edit, Qt::Key_A, "a");
        type(edit, Qt::Key_Comma, ",");
        type(edit, Qt::Key_Period, ".");
        QCOMPARE(edit->text(), QStringLiteral("1,"));
        // A cancelled Tab does not move the focus either.
        type(edit, Qt::Key_Tab, "\t");
        QCOMPARE(w.focusWidget(), edit);
        Q_UNUSED(next);
    }

    void returnChainAndDefaultButton()
    {
        nx::Window w;
        auto *a = new QLineEdit(&w);
        auto *b = new QLineEdit(&w);
        auto *ok = nx::makeButton(&w, "cmdOK", "OK");
        int clicks = 0;
        QObject::connect(ok, &QPushButton::clicked, &w, [&] { ++clicks; });
        nx::returnChain({a, b}, ok);
        w.show();
        a->setFocus();
        type(a, Qt::Key_Return, "\r");
        QCOMPARE(w.focusWidget(), b);
        type(b, Qt::Key_Return, "\r");
        QCOMPARE(w.focusWidget(), ok);
        QCOMPARE(clicks, 0);
        type(ok, Qt::Key_Return, "\r");
        QCOMPARE(clicks, 1);
        // Return in an edit without a chain presses no button.
        auto *lone = new QLineEdit(&w);
        lone->show();
        lone->setFocus();
        QCOMPARE(w.focusWidget(), lone);
        type(lone, Qt::Key_Return, "\r");
        QCOMPARE(clicks, 1);
        type(lone, Qt::Key_Escape, "");
        QVERIFY(w.isVisible());
    }

    void focusSelectsTheWholeText()
    {
        Fields f;
        activate(&f.w);
        f.b->setFocus();
        f.a->setFocus();
        QVERIFY(wholeSelected(f.a));
        // Return chain, into an edit and into a combo edit.
        QTest::keyClick(f.a, Qt::Key_Return);
        QCOMPARE(f.w.focusWidget(), f.b);
        QVERIFY(wholeSelected(f.b));
        QTest::keyClick(f.b, Qt::Key_Return);
        QCOMPARE(f.w.focusWidget(), f.c);
        QVERIFY(wholeSelected(f.c->lineEdit()));
        // Tab.
        f.a->setFocus();
        f.a->deselect();
        QTest::keyClick(f.a, Qt::Key_Tab);
        QCOMPARE(f.w.focusWidget(), f.b);
        QVERIFY(wholeSelected(f.b));
        // What is typed then replaces the text: "0,00", click and "45" is 45.
        QTest::keyClicks(f.b, QStringLiteral("45"));
        QCOMPARE(f.b->text(), QStringLiteral("45"));
    }

    void clickThatGivesTheFocusSelectsTheWholeText()
    {
        Fields f;
        activate(&f.w);
        f.a->setFocus();
        QTest::mouseClick(f.b, Qt::LeftButton, {}, inside(f.b));
        QCOMPARE(f.w.focusWidget(), f.b);
        QVERIFY(wholeSelected(f.b));
        // A click in the edit that has the focus places the caret.
        QTest::mouseClick(f.b, Qt::LeftButton, {}, QPoint(f.b->width() - 4, f.b->height() / 2), 500);
        QVERIFY(!f.b->hasSelectedText());
        QCOMPARE(f.b->cursorPosition(), f.b->text().size());
        // The edit of a combo, clicked.
        QTest::mouseClick(f.c->lineEdit(), Qt::LeftButton, {}, inside(f.c->lineEdit()));
        QCOMPARE(f.w.focusWidget(), f.c);
        QVERIFY(wholeSelected(f.c->lineEdit()));
        QTest::mouseClick(f.c->lineEdit(), Qt::LeftButton, {}, QPoint(1, 4), 500);
        QVERIFY(!f.c->lineEdit()->hasSelectedText());
    }

    void oneFrameAfterTheFocusMovesBehindAMessage()
    {
        Fields f;
        activate(&f.w);
        f.a->setFocus();
        QCOMPARE(framesShown(f.w), QStringList{"effA"});
        // A message box takes the window's activation; the program moves the
        // focus before the window is active again (no focus event reaches
        // the edits then).
        QWidget box;
        activate(&box);
        QCOMPARE(framesShown(f.w), QStringList{"effA"});
        f.b->setFocus();
        activate(&f.w);
        QCOMPARE(f.w.focusWidget(), f.b);
        QCOMPARE(framesShown(f.w), QStringList{"effB"});
        // And so on through navigation.
        QTest::keyClick(f.b, Qt::Key_Return);
        QCOMPARE(framesShown(f.w), QStringList{"effProv"});
        QTest::keyClick(f.c, Qt::Key_Return);
        QCOMPARE(framesShown(f.w), QStringList{"effA"});
    }

    // The program moves the focus while the window is behind a message box
    // (Save's warning naming a field): the field left runs its leave rule,
    // the field entered is selected, so what is typed next replaces it.
    void focusMovedBehindAMessageBox_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("leftAs");
        QTest::addColumn<QString>("retyped");
        QTest::newRow("amount to digits") << "txtImporto" << "12,5" << "txtPartitaIva" << "12,50" << "567";
        QTest::newRow("digits to date") << "txtPartitaIva" << "77" << "txtData" << "77" << "15/03/2026";
        QTest::newRow("date to amount") << "txtData" << "31/02/2026" << "txtImporto" << "31/02/2026" << "8";
        QTest::newRow("date again") << "txtData" << "31/02/2026" << "txtData" << "31/02/2026" << "15/03/2026";
        QTest::newRow("amount again") << "txtImporto" << "12,5" << "txtImporto" << "12,5" << "9";
    }
    void focusMovedBehindAMessageBox()
    {
        QFETCH(QString, from);
        QFETCH(QString, typed);
        QFETCH(QString, to);
        QFETCH(QString, leftAs);
        QFETCH(QString, retyped);
        Entry e;
        activate(&e.w);
        QLineEdit *source = e.field(from);
        QLineEdit *target = e.field(to);
        source->setFocus();
        QTest::keyClicks(source, typed);
        QCOMPARE(source->text(), typed);
        QSignalSpy leftSource(nx::FieldEvents::of(source), &nx::FieldEvents::left);
        QSignalSpy enteredTarget(nx::FieldEvents::of(target), &nx::FieldEvents::entered);
        QVERIFY(nxt::behindAMessageBox(&e.w, [&] { target->setFocus(); }));
        QVERIFY(!e.w.isActiveWindow());
        const int moves = from == to ? 0 : 1;
        const auto movedOnce = [&] {
            QCOMPARE(leftSource.count(), moves);
            QCOMPARE(enteredTarget.count(), moves);
            QVERIFY(wholeSelected(target));
            QCOMPARE(framesShown(e.w), QStringList{nx::frameName(to)});
        };
        // Done by the move itself, before the window is active again.
        QCOMPARE(source->text(), leftAs);
        movedOnce();
        if (QTest::currentTestFailed())
            return;
        // The window coming back runs nothing more.
        activate(&e.w);
        QCOMPARE(e.w.focusWidget(), target);
        movedOnce();
        if (QTest::currentTestFailed())
            return;
        QTest::keyClicks(target, retyped);
        QCOMPARE(target->text(), retyped);
    }

    // A message box that only comes and goes, the focus staying where it was:
    // no rule runs, the caret stays where the operator left it.
    void activationAloneRunsNothing()
    {
        Entry e;
        activate(&e.w);
        e.amount->setFocus();
        QTest::keyClicks(e.amount, QStringLiteral("12,5"));
        QSignalSpy left(nx::FieldEvents::of(e.amount), &nx::FieldEvents::left);
        QSignalSpy entered(nx::FieldEvents::of(e.amount), &nx::FieldEvents::entered);
        QVERIFY(nxt::behindAMessageBox(&e.w));
        activate(&e.w);
        QCOMPARE(left.count(), 0);
        QCOMPARE(entered.count(), 0);
        QCOMPARE(framesShown(e.w), QStringList{"effImporto"});
        QTest::keyClicks(e.amount, QStringLiteral("5"));
        QCOMPARE(e.amount->text(), QStringLiteral("12,55"));
        // Leaving afterwards runs the rule once, as always.
        e.date->setFocus();
        QCOMPARE(left.count(), 1);
        QCOMPARE(e.amount->text(), QStringLiteral("12,55"));
    }

    // Save runs the leave rule of the field that has the focus, when the
    // operator changed it; a text the program set stays as it is, whatever it
    // holds.
    void leaveRuleOfTheFocusedField_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("amountAfter");
        QTest::newRow("amount typed") << "txtImporto" << "12,5" << "12,50";
        QTest::newRow("amount emptied") << "txtImporto" << "\b" << "0,00";
        QTest::newRow("amount untouched") << "txtImporto" << "" << "abc";
        QTest::newRow("another field typed") << "txtPartitaIva" << "77" << "abc";
    }
    void leaveRuleOfTheFocusedField()
    {
        QFETCH(QString, focus);
        QFETCH(QString, typed);
        QFETCH(QString, amountAfter);
        Entry e;
        activate(&e.w);
        QLineEdit *field = e.field(focus);
        field->setFocus();
        nx::setFieldText(e.amount, QStringLiteral("abc"));
        if (typed == QStringLiteral("\b"))
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, typed);
        QSignalSpy left(nx::FieldEvents::of(e.amount), &nx::FieldEvents::left);
        nx::applyLeaveRule(&e.w);
        QCOMPARE(e.amount->text(), amountAfter);
        // The field keeps the focus and its frame.
        QCOMPARE(e.w.focusWidget(), field);
        QCOMPARE(framesShown(e.w), QStringList{nx::frameName(focus)});
        // A second Save finds nothing changed since.
        nx::applyLeaveRule(&e.w);
        QCOMPARE(e.amount->text(), amountAfter);
        QCOMPARE(left.count(), amountAfter == QLatin1String("abc") ? 0 : 1);
    }

    void codePageRefusesAtEntry_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("after");
        // What the information bar says after a paste (typing tells the last
        // character refused); empty: nothing was refused.
        QTest::addColumn<QString>("notice");
        // What Ctrl+Z leaves of the typing: the text before it, the typed
        // characters being one step; an accent typed after its letter is
        // composed with it, a step of its own.
        QTest::addColumn<QString>("undone");
        // The redo keys as the key scheme has them: each row under every one.
        QTest::addColumn<nxt::Keys>("keys");
        for (const nxt::NamedKeys &k : nxt::kKeySchemes) {
            QTest::addRow("first letter, %s", k.name) << "" << 0 << u"Łukasz"_qs << "ukasz" << u"Carattere non ammesso: \"Ł\"."_qs << "" << k.keys;
            QTest::addRow("accents the code page holds, %s", k.name) << "" << 0 << u"Nicolò Müller €"_qs << u"Nicolò Müller €"_qs << "" << "" << k.keys;
            QTest::addRow("in the middle, %s", k.name) << "Ro" << 1 << u"ñś"_qs << u"Rño"_qs << u"Carattere non ammesso: \"ś\"."_qs << "Ro" << k.keys;
            QTest::addRow("combining accent composed, %s", k.name) << "" << 0 << u"José"_qs << u"José"_qs << "" << "Jose" << k.keys;
            QTest::addRow("outside the basic plane, %s", k.name) << "A" << 1 << u"😀B"_qs << "AB" << u"Carattere non ammesso: \"😀\"."_qs << "A" << k.keys;
            QTest::addRow("several, %s", k.name) << "" << 0 << u"Dvořák Łódź Łukasz"_qs << u"Dvoák ód ukasz"_qs
                                                 << u"Caratteri non ammessi: \"ř\", \"Ł\", \"ź\"."_qs << "" << k.keys;
        }
    }
    void codePageRefusesAtEntry()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, entered);
        QFETCH(QString, after);
        QFETCH(QString, notice);
        QFETCH(QString, undone);
        QFETCH(nxt::Keys, keys);
        const nxt::KeyScheme scheme(keys);
        nx::Window w;
        auto *bar = new nx::InfoBar(&w, QStringLiteral("Pronto."));
        auto *typed = new QLineEdit(&w);
        auto *pasted = new QLineEdit(&w);
        QComboBox *combo = nx::makeComboEdit(&w, "txtCombo", 50, {});
        for (QLineEdit *e : {typed, pasted, combo->lineEdit()}) {
            e->setMaxLength(50);
            nx::acceptCodePageOnly(e);
            e->setText(before);
            e->setCursorPosition(cursor);
        }
        activate(&w);
        typed->setFocus();
        typed->setCursorPosition(cursor);
        typeChars(typed, entered);
        QCOMPARE(typed->text(), after);
        QCOMPARE(bar->text() != bar->designText(), !notice.isEmpty());
        bar->setText(bar->designText());
        // A refused character leaves the undo as it was: the typing is taken
        // back and put back as any typing.
        QTest::keyClick(typed, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(typed->text(), undone);
        QTest::keyClick(typed, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(typed->text(), after);
        combo->setFocus();
        combo->lineEdit()->setCursorPosition(cursor);
        typeChars(combo, entered);
        QCOMPARE(combo->currentText(), after);
        QCOMPARE(bar->text() != bar->designText(), !notice.isEmpty());
        bar->setText(bar->designText());

        QApplication::clipboard()->setText(entered);
        QCOMPARE(QApplication::clipboard()->text(), entered);
        pasted->setFocus();
        pasted->setCursorPosition(cursor);
        pasted->paste();
        QCOMPARE(pasted->text(), after);
        // The caret stays after what was pasted.
        QCOMPARE(pasted->cursorPosition(), after.size() - (before.size() - cursor));
        QCOMPARE(bar->text(), notice.isEmpty() ? bar->designText() : notice);
        // The paste, what was refused left out, is one step of the undo.
        QTest::keyClick(pasted, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pasted->text(), before);
        QTest::keyClick(pasted, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(pasted->text(), after);

        // A text the program sets into a field without the focus says nothing.
        bar->setText(bar->designText());
        typed->setText(entered);
        QCOMPARE(bar->text(), bar->designText());
    }

    // Rows: a text with line breaks and a tab pasted (Ctrl+A, Ctrl+V) over
    // a typed name in each kind of one-line field: a plain edit, one with
    // the code-page check, one that limits typing only, the kit's combo, a
    // plain editable combo, and an edit with a check of its own. It lands
    // with each control character a space, as shown, the caret after it,
    // and the field counts as changed; a value the program loaded with line
    // breaks stays as loaded while untouched. A text with no control
    // character is the control row. Then, as the step says, nothing more,
    // Ctrl+Z (back to the typed name, then to the loaded value), or Ctrl+Z
    // and a redo key (the paste back), under each key scheme.
    void pasteLandsOnOneLine_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("lands");
        QTest::addColumn<QString>("step");
        QTest::addColumn<nxt::Keys>("keys");
        const QStringList fields = {"plain", "code page", "typing limit", "combo", "plain combo", "own check"};
        const struct
        {
            const char *name;
            QString pasted;
            QString lands;
        } texts[] = {
            {"CR LF", QStringLiteral("Via Roma 1\r\n[Sede operativa]"), QStringLiteral("Via Roma 1  [Sede operativa]")},
            {"LF", QStringLiteral("Via Roma 1\n[Sede]\nNome=X"), QStringLiteral("Via Roma 1 [Sede] Nome=X")},
            {"lone CR", QStringLiteral("AB123\rCD"), QStringLiteral("AB123 CD")},
            {"tab and others", QStringLiteral("Rossi\tMario\x01\x1f!"), QStringLiteral("Rossi Mario  !")},
            {"no control character", QStringLiteral("Rossi  Mario"), QStringLiteral("Rossi  Mario")},
        };
        const QStringList steps = {"paste", "undo", "redo Ctrl+Y", "redo Ctrl+Shift+Z"};
        for (const QString &f : fields)
            for (const auto &t : texts)
                for (const QString &step : steps) {
                    if (!step.startsWith(QLatin1String("redo"))) {
                        QTest::addRow("%s, %s, %s", qPrintable(f), t.name, qPrintable(step))
                            << f << t.pasted << t.lands << step << nxt::Keys::Offscreen;
                        continue;
                    }
                    // A redo key is the key scheme's: a redo runs under each.
                    for (const nxt::NamedKeys &k : nxt::kKeySchemes)
                        QTest::addRow("%s, %s, %s, %s", qPrintable(f), t.name, qPrintable(step), k.name)
                            << f << t.pasted << t.lands << step << k.keys;
                }
    }
    void pasteLandsOnOneLine()
    {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, lands);
        QFETCH(QString, step);
        QFETCH(nxt::Keys, keys);
        const nxt::KeyScheme scheme(keys);
        nx::Window w;
        auto *column = new QVBoxLayout(&w);
        QWidget *f = nullptr;
        if (field == QLatin1String("combo")) {
            f = nx::makeComboEdit(&w, "txtCombo", 50, {QStringLiteral("Via Verdi 2")});
        } else if (field == QLatin1String("plain combo")) {
            // Its edit gets the check from the application's rule alone.
            auto *c = new QComboBox(&w);
            c->setEditable(true);
            f = c;
        } else {
            auto *e = new QLineEdit(&w);
            e->setMaxLength(50);
            if (field == QLatin1String("code page"))
                nx::acceptCodePageOnly(e);
            else if (field == QLatin1String("typing limit"))
                nx::limitTypingOnly(e, 50);
            else if (field == QLatin1String("own check"))
                e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^|]*")), e));
            f = e;
        }
        column->addWidget(f);
        auto *other = new QLineEdit(&w);
        column->addWidget(other);
        QLineEdit *e = nx::lineEditOf(f);
        const QString loaded = QStringLiteral("Via Verdi 2\r\n[Multe]");
        nx::loadFieldText(f, loaded);
        activate(&w);
        f->setFocus();
        // Loaded by the program, with the focus there too, it stays whole.
        nx::loadFieldText(f, loaded);
        QCOMPARE(e->text(), loaded);
        QVERIFY(!e->isModified());

        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f, QStringLiteral("Verdi"));
        QCOMPARE(e->text(), u"Verdi"_qs);
        QApplication::clipboard()->setText(pasted);
        QCOMPARE(QApplication::clipboard()->text(), pasted);
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e->text(), lands);
        if (step == QLatin1String("undo")) {
            QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(e->text(), u"Verdi"_qs);
            QVERIFY(e->isModified());
            QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(e->text(), loaded);
            QVERIFY(!e->isModified());
            return;
        }
        if (step.startsWith(QLatin1String("redo"))) {
            QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(e->text(), u"Verdi"_qs);
            if (step.endsWith(QLatin1String("Ctrl+Y")))
                QTest::keyClick(f, Qt::Key_Y, Qt::ControlModifier);
            else
                QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QCOMPARE(e->text(), lands);
        QCOMPARE(e->displayText(), e->text());
        QCOMPARE(e->cursorPosition(), lands.size());
        QVERIFY(e->isModified());
        if (auto *combo = qobject_cast<QComboBox *>(f))
            QCOMPARE(combo->currentText(), lands);

        // Typed after it, the text grows from the caret, a step of its own.
        QTest::keyClicks(f, QStringLiteral("x"));
        QCOMPARE(e->text(), lands + u'x');
        QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), lands);
        if (field == QLatin1String("own check")) {
            // The edit's own check still refuses what it refuses, typed or
            // pasted with a line break.
            QTest::keyClicks(f, QStringLiteral("|"));
            QCOMPARE(e->text(), lands);
            QApplication::clipboard()->setText(QStringLiteral("x|\ny"));
            QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(e->text(), lands);
            // A loaded value it refuses, pasted over, takes the paste cleaned.
            nx::loadFieldText(f, QStringLiteral("Rossi|Mario"));
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(e->text(), lands);
        }

        // A field the operator never touches keeps a loaded value whole.
        nx::loadFieldText(other, loaded);
        other->setFocus();
        QCOMPARE(other->text(), loaded);
        QVERIFY(!other->isModified());
    }

    // Rows: each way text comes into an edit besides typing, at the caret
    // after a typed name, with line breaks or (the control rows) without.
    // It lands cleaned, and is one step of the undo: Ctrl+Z brings the name
    // back, Ctrl+Y the text, under each key scheme.
    void everyEntryIsOneUndoStep_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<nxt::Keys>("keys");
        const QString lands = QStringLiteral("Rossi  Mario");
        for (const char *entry : {"Ctrl+V", "Shift+Insert", "context menu", "drop", "input method"}) {
            for (const nxt::NamedKeys &k : nxt::kKeySchemes) {
                QTest::addRow("%s, CR LF, %s", entry, k.name) << entry << QStringLiteral("Rossi\r\nMario") << k.keys;
                QTest::addRow("%s, no control character, %s", entry, k.name) << entry << lands << k.keys;
            }
        }
    }
    void everyEntryIsOneUndoStep()
    {
        QFETCH(QString, entry);
        QFETCH(QString, pasted);
        QFETCH(nxt::Keys, keys);
        const nxt::KeyScheme scheme(keys);
        nx::Window w;
        auto *e = new QLineEdit(&w);
        (new QVBoxLayout(&w))->addWidget(e);
        activate(&w);
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("Verdi"));
        QApplication::clipboard()->setText(pasted);
        QCOMPARE(QApplication::clipboard()->text(), pasted);
        if (entry == QLatin1String("drop") || entry == QLatin1String("input method")) {
            // Qt takes these as typing: one step with the typing before
            // unless the caret moved in between.
            QTest::keyClick(e, Qt::Key_Left);
            QTest::keyClick(e, Qt::Key_Right);
        }
        if (entry == QLatin1String("Ctrl+V")) {
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        } else if (entry == QLatin1String("Shift+Insert")) {
            QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (entry == QLatin1String("context menu")) {
            QVERIFY(pasteFromMenu(e));
        } else if (entry == QLatin1String("drop")) {
            QMimeData data;
            data.setText(pasted);
            const QPoint end(e->width() - 2, e->height() / 2);
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(e, &enter);
            QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(e, &drop);
        } else {
            QInputMethodEvent im;
            im.setCommitString(pasted);
            QApplication::sendEvent(e, &im);
        }
        const QString lands = u"VerdiRossi  Mario"_qs;
        QCOMPARE(e->text(), lands);
        QCOMPARE(e->cursorPosition(), lands.size());
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), u"Verdi"_qs);
        QTest::keyClick(e, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(e->text(), lands);
    }

    // A spin box (a calendar's year) checks its edit itself: the one-line
    // check stays out of it, and typing a number still sets the value.
    void spinBoxKeepsItsOwnCheck()
    {
        nx::Window w;
        auto *year = new QSpinBox(&w);
        year->setRange(2000, 2100);
        auto *edit = year->findChild<QLineEdit *>();
        QVERIFY(edit);
        const QValidator *own = edit->validator();
        activate(&w);
        QCOMPARE(edit->validator(), own);
        year->setFocus();
        QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(year, QStringLiteral("2027"));
        QCOMPARE(year->value(), 2027);
    }

    void programTextShowsItsBeginning()
    {
        Fields f;
        activate(&f.w);
        f.a->setFocus();
        const QString longText = QStringLiteral("Conducente supplementare con un nome molto lungo, ") + QString(60, u'x');
        nx::setFieldText(f.b, longText);
        QCOMPARE(f.b->cursorPosition(), 0);
        QVERIFY(!f.b->hasSelectedText());
        // The field with the focus selects it, as on entering it.
        nx::setFieldText(f.a, longText);
        QVERIFY(wholeSelected(f.a));
    }

    void comboListKeepsNoSelection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("in the list") << "FC";
        QTest::newRow("another") << "PA";
        QTest::newRow("not in the list") << "ZZ";
        QTest::newRow("lower case") << "fc";
        QTest::newRow("empty") << "";
    }
    void comboListKeepsNoSelection()
    {
        QFETCH(QString, text);
        Fields f;
        // A list left marking another province would be stale.
        f.c->setCurrentIndex(nx::provinceCodes().indexOf(QStringLiteral("PA")));
        nx::setFieldText(f.c, QStringLiteral("AG"));
        nx::setFieldText(f.c, text);
        QCOMPARE(f.c->currentText(), text);
        QCOMPARE(f.c->lineEdit()->text(), text);
        QCOMPARE(f.c->currentIndex(), -1);
    }

    // A value the program loads marks its entry where the list holds it,
    // exactly, letter case included, whatever was marked before; anything
    // else stays as text with no entry marked. Either way the text is the
    // value, the caret at its start.
    void loadedValueMarksItsEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entry");
        QTest::newRow("in the list") << "PI" << int(nx::provinceCodes().indexOf(QStringLiteral("PI")));
        QTest::newRow("the first") << "AG" << 0;
        QTest::newRow("the last") << "VV" << int(nx::provinceCodes().size() - 1);
        QTest::newRow("not in the list") << "ZZ" << -1;
        QTest::newRow("lower case") << "pi" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void loadedValueMarksItsEntry()
    {
        QFETCH(QString, text);
        QFETCH(int, entry);
        Fields f;
        f.c->setCurrentIndex(nx::provinceCodes().indexOf(QStringLiteral("PA")));
        nx::loadFieldText(f.c, text);
        QCOMPARE(f.c->currentIndex(), entry);
        QCOMPARE(f.c->currentText(), text);
        QCOMPARE(f.c->lineEdit()->text(), text);
        QCOMPARE(f.c->lineEdit()->cursorPosition(), 0);
        nx::loadFieldText(f.a, text);
        QCOMPARE(f.a->text(), text);
    }

    // Rows: a field that upper-cases what it is given (an edit with each
    // rule, the kit's province combo), holding a loaded value, then typed or
    // pasted over. The rule goes in with the operator's edit: the field
    // shows it at once, counts as changed, and one step of Ctrl+Z brings
    // back what it held, Ctrl+Shift+Z and Ctrl+Y the text as the rule left
    // it.
    void upperCaseIsPartOfTheEdit_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lands");
        QTest::addColumn<nxt::Keys>("keys");
        const int upper = int(nx::TextRule::Upper), trimUpper = int(nx::TextRule::TrimUpper);
        const struct
        {
            const char *name, *field;
            int rule, capacity;
            QString held, entry, text, lands;
        } rows[] = {
            {"sex, typed", "edit", upper, 1, "F", "typed", "m", "M"},
            {"tax code, typed", "edit", trimUpper, 16, "", "typed", "rss mra ", "RSSMRA"},
            {"tax code, pasted over a whole code", "edit", trimUpper, 16, "VRDLGU70B02F205X", "Ctrl+V",
             "rssmra80a01h501u\r\n", "RSSMRA80A01H501U"},
            {"tax code, blanks around the paste", "edit", trimUpper, 16, "", "Ctrl+V", " rss\tmra ", "RSS MRA"},
            {"IBAN, context menu", "edit", trimUpper, 27, "IT60X0542811101000000123456", "context menu",
             "it02a0301503200000003517230", "IT02A0301503200000003517230"},
            {"postcode, Shift+Insert", "edit", upper, 5, "00100", "Shift+Insert", "i-20", "I-20"},
            {"province, typed", "combo", trimUpper, 2, "", "typed", "mi", "MI"},
            {"province, typed over a loaded one", "combo", trimUpper, 2, "RM", "typed", "fc", "FC"},
            {"province, pasted with a line break", "combo", trimUpper, 2, "MI", "Ctrl+V", "Rossi\r\nMario", "RO"},
        };
        for (const auto &r : rows)
            for (const nxt::NamedKeys &k : nxt::kKeySchemes)
                QTest::addRow("%s, %s", r.name, k.name) << QString::fromLatin1(r.field) << r.rule << r.capacity
                                                        << r.held << r.entry << r.text << r.lands << k.keys;
    }
    void upperCaseIsPartOfTheEdit()
    {
        QFETCH(QString, field);
        QFETCH(int, rule);
        QFETCH(int, capacity);
        QFETCH(QString, held);
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(QString, lands);
        QFETCH(nxt::Keys, keys);
        const nxt::KeyScheme scheme(keys);
        nx::Window w;
        QWidget *f = nullptr;
        if (field == QLatin1String("combo")) {
            f = nx::makeComboEdit(&w, "txtProv", capacity, nx::provinceCodes());
        } else {
            auto *e = new QLineEdit(&w);
            e->setMaxLength(capacity);
            nx::acceptCodePageOnly(e);
            f = e;
        }
        (new QVBoxLayout(&w))->addWidget(f);
        nx::tidyAsTyped(f, nx::TextRule(rule));
        QLineEdit *e = nx::lineEditOf(f);
        activate(&w);
        f->setFocus();
        nx::loadFieldText(f, held);
        QVERIFY(!e->isUndoAvailable());

        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        if (entry == QLatin1String("typed")) {
            QTest::keyClicks(f, text);
        } else {
            QApplication::clipboard()->setText(text);
            QCOMPARE(QApplication::clipboard()->text(), text);
            if (entry == QLatin1String("Ctrl+V")) {
                QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
            } else if (entry == QLatin1String("Shift+Insert")) {
                QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier);
            } else {
                QVERIFY(pasteFromMenu(e));
            }
        }
        QCOMPARE(e->text(), lands);
        QCOMPARE(e->cursorPosition(), lands.size());
        QVERIFY(e->isModified());
        if (auto *combo = qobject_cast<QComboBox *>(f))
            QCOMPARE(combo->currentText(), lands);

        QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), held);
        QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(e->text(), lands);
        QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), held);
        QTest::keyClick(f, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(e->text(), lands);
        QVERIFY(e->isModified());
    }

    // A text with a control character pasted into the middle of a plain
    // edit lands there cleaned, the caret right after it, as one step.
    void pasteIntoTheMiddle()
    {
        nx::Window w;
        auto *e = new QLineEdit(&w);
        (new QVBoxLayout(&w))->addWidget(e);
        activate(&w);
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("Verdi"));
        e->setCursorPosition(2);
        QApplication::clipboard()->setText(QStringLiteral("x\r\ny\tz"));
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e->text(), u"Vex  y zrdi"_qs);
        QCOMPARE(e->cursorPosition(), 8);
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->text(), u"Verdi"_qs);
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(e->text(), u"Vex  y zrdi"_qs);
    }

    // Rows: the ways the program puts a text into a field. Whatever was
    // typed there before can no longer be undone or redone, and the field
    // counts as unchanged; a combo whose text already stands (Qt then sets
    // nothing) too.
    void programTextLeavesNothingToUndo_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("put");
        QTest::newRow("edit") << "edit" << "Verdi" << "Neri";
        QTest::newRow("edit, the same text") << "edit" << "Neri" << "Neri";
        QTest::newRow("edit, emptied") << "edit" << "Verdi" << "";
        QTest::newRow("combo, its entry already shown") << "combo" << "RM" << "RM";
        QTest::newRow("combo, another entry") << "combo" << "RM" << "MI";
        QTest::newRow("combo, a text not in the list") << "combo" << "ZZ" << "ZZ";
        QTest::newRow("combo, emptied") << "combo" << "RM" << "";
    }
    void programTextLeavesNothingToUndo()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, put);
        Fields f;
        QWidget *target = field == QLatin1String("combo") ? static_cast<QWidget *>(f.c) : f.a;
        QLineEdit *e = nx::lineEditOf(target);
        activate(&f.w);
        for (const auto &load : {nx::loadFieldText, nx::setFieldText}) {
            nx::loadFieldText(target, QString());
            target->setFocus();
            QTest::keyClicks(target, typed);
            QCOMPARE(e->text(), typed);
            QVERIFY(e->isUndoAvailable());
            load(target, put);
            QCOMPARE(e->text(), put);
            QVERIFY(!e->isUndoAvailable());
            QVERIFY(!e->isRedoAvailable());
            QVERIFY(!e->isModified());
            QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(e->text(), put);
        }
    }

    // forgetEdits: every edit of the window, a combo's too, with nothing to
    // undo or redo and unchanged; texts, carets and selections as they
    // were; the edits of another window keep theirs.
    void forgetEditsKeepsWhatIsShown()
    {
        Fields f;
        nx::Window other;
        auto *elsewhere = new QLineEdit(&other);
        activate(&f.w);
        f.a->setFocus();
        QTest::keyClick(f.a, Qt::Key_End);
        QTest::keyClicks(f.a, QStringLiteral("x"));
        f.b->setFocus();
        QTest::keyClick(f.b, Qt::Key_End);
        QTest::keyClicks(f.b, QStringLiteral("y"));
        QTest::keyClick(f.b, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(f.b->isRedoAvailable());
        f.c->setFocus();
        QTest::keyClick(f.c, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.c, QStringLiteral("RM"));
        // Leaving an edit drops its selection: these are set where they stay.
        f.a->setSelection(3, 4);
        f.b->setCursorPosition(2);
        f.c->lineEdit()->setSelection(2, -2);
        elsewhere->insert(QStringLiteral("z"));
        const QString a = f.a->text(), b = f.b->text();
        nx::forgetEdits(&f.w);
        for (QLineEdit *e : {f.a, f.b, f.c->lineEdit()}) {
            QVERIFY(!e->isUndoAvailable());
            QVERIFY(!e->isRedoAvailable());
            QVERIFY(!e->isModified());
        }
        QCOMPARE(f.a->text(), a);
        QCOMPARE(f.a->selectionStart(), 3);
        QCOMPARE(f.a->selectedText(), a.mid(3, 4));
        QCOMPARE(f.a->cursorPosition(), 7);
        QCOMPARE(f.b->text(), b);
        QCOMPARE(f.b->cursorPosition(), 2);
        QVERIFY(!f.b->hasSelectedText());
        QCOMPARE(f.c->currentText(), u"RM"_qs);
        QCOMPARE(f.c->lineEdit()->selectedText(), u"RM"_qs);
        QCOMPARE(f.c->lineEdit()->cursorPosition(), 0);
        QVERIFY(elsewhere->isUndoAvailable());
    }
};

NX_TEST_MAIN(TestFieldKit)

} // namespace tst_fieldkit

#include "tst_fieldkit.moc"
