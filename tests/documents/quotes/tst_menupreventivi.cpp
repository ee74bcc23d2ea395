/*
 * Checks the menu from which quotes, credit notes and delivery notes are opened by year. An
 * accepted year sets the path and year labels of the matching global editor, hides the menu and
 * shows the editor; a refused one gives a warning and leaves both windows as they were. The label
 * lblMemory holds the exit tag that decides which window follows when the menu closes. Some tests
 * use the global menu and others build their own from the same entries, but the editors are the
 * global ones in either case, so init must have created the startup windows.
 */
#include "common/windows/CopyMap.h"
#include "common/widgets/FieldKit.h"
#include "common/widgets/Window.h"
#include "common/windows/YearPanel.h"
#include "documents/creditnotes/NDC.h"
#include "documents/deliverynotes/DDT.h"
#include "documents/quotes/MenuPreventivi.h"
#include "documents/quotes/Preventivi.h"
#include "shell/Avvio.h"
#include "shell/StartupWindows.h"
#include "support/TestMain.h"
#include "support/TestServices.h"
#include "support/Typing.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tst_menupreventivi {

namespace {

} // namespace

class TestMenuPreventivi : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

private Q_SLOTS:
    void init()
    {
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
    }
    void cleanup()
    {
        nx::destroyStartupWindows();
        t.reset();
    }

    void tileShowsTheMenu()
    {
        frmAvvio->show();
        frmAvvio->imgPreventiviClick();
        QVERIFY(frmMenuPreventivi->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        QCOMPARE(frmMenuPreventivi->windowTitle(),
                 QStringLiteral(" Noltrix - Emissione Preventivi, Note di Credito e Documenti di Trasporto"));
        // The state is a set of flags, so the maximized bit is tested by itself and other bits may
        // be set beside it.
        QVERIFY(frmMenuPreventivi->windowState() & Qt::WindowMaximized);
        for (QLineEdit *e : {frmMenuPreventivi->txtAnnoPreventivi, frmMenuPreventivi->txtAnnoNDC,
                             frmMenuPreventivi->txtAnnoDDT})
            QCOMPARE(e->text(), QStringLiteral("2026"));
        // This tag is what makes the exit below lead back to the main window; showResets covers a
        // tag that matches no window.
        QCOMPARE(frmMenuPreventivi->lblMemory->text(), QStringLiteral("avvio"));
        // Closing from the menu shows the main menu.
        frmMenuPreventivi->imgEsciClick();
        QVERIFY(!frmMenuPreventivi->isVisible());
        QVERIFY(frmAvvio->isVisible());
    }

    // (entry, typed year) -> the warning, or the editor pointed at the year and shown.
    void openEntry_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        // An empty file name marks a row that expects the refusal. Of the five bad years, "20155"
        // is used for the delivery notes only: the other two edits would cut it to the valid
        // "2015". That makes four rows each for quotes and credit notes and five for delivery
        // notes.
        for (int entry = 0; entry < 3; ++entry) {
            const QString name = QStringList{"quotes", "credit notes", "delivery notes"}[entry];
            // The quote and credit-note edits cut a fifth character away.
            for (const char *bad : {"", "201", "20155", "20 5", "abcd"})
                if (entry == 2 || QByteArray(bad).size() <= 4)
                    QTest::addRow("%s '%s'", qPrintable(name), bad) << entry << QString(bad) << QString() << QString();
        }
        // The accepted years differ from the preset 2026, so an entry that ignored the typed year
        // would fail on the path, the label and the caption.
        QTest::newRow("quotes 2014") << 0 << "2014" << "2014.pre" << " Noltrix - Archivio preventivi anno 2014";
        QTest::newRow("credit notes 2014") << 1 << "2014" << "2014.ndc"
                                           << " Noltrix - Archivio Note di Credito anno 2014";
        QTest::newRow("delivery notes 2015") << 2 << "2015" << "2015.ddt"
                                             << " Noltrix - Archivio Documenti di Trasporto anno 2015";
    }
    void openEntry()
    {
        QFETCH(int, entry);
        QFETCH(QString, year);
        QFETCH(QString, file);
        QFETCH(QString, caption);
        TfrmMenuPreventivi menu(nullptr, nx::documentMenuEntries());
        menu.show();
        // The three arrays of this test follow the same order, quotes, credit notes, delivery
        // notes, because the entry number from the data row indexes them all.
        QLineEdit *edits[] = {menu.txtAnnoPreventivi, menu.txtAnnoNDC, menu.txtAnnoDDT};
        // Set as a paste would, past the key filter.
        edits[entry]->setText(year);
        // The text is read back from the edit, which may have shortened it, so the later check
        // shows only whether the refusal changed what the operator sees.
        const QString kept = edits[entry]->text();
        if (entry == 0)
            menu.btnApriPreventiviClick();
        else if (entry == 1)
            menu.btnApriNDCClick();
        else
            menu.btnApriDDTClick();
        QWidget *editors[] = {frmPreventivi, frmNDC, frmDDT};
        const auto labelOf = [&](const char *name) {
            return qobject_cast<QLabel *>(nx::findComponent(editors[entry], QLatin1String(name)))->text();
        };
        if (file.isEmpty()) {
            QCOMPARE(t->messages.texts(), QStringList{nx::kYearWarning});
            QCOMPARE(t->messages.shown.front().kind, nx::MessageKind::Warning);
            QCOMPARE(edits[entry]->text(), kept);
            QVERIFY(menu.isVisible());
            QVERIFY(!editors[entry]->isVisible());
            // An empty path shows that the year is checked before the editor is touched, so a
            // refused year cannot leave it pointing at a wrong archive.
            QCOMPARE(labelOf("lblFile"), QString());
            return;
        }
        QVERIFY(t->messages.shown.isEmpty());
        QCOMPARE(labelOf("lblFile"), t->path(file));
        QCOMPARE(labelOf("lblAnno"), year);
        QCOMPARE(editors[entry]->windowTitle(), caption);
        QVERIFY(!menu.isVisible());
        QVERIFY(editors[entry]->isVisible());
        // Opening a year that has no archive does not create one.
        QVERIFY(!QFile::exists(t->path(file)));
        for (QWidget *other : editors)
            if (other != editors[entry])
                QVERIFY(!other->isVisible());
    }

    // The quote and credit-note years take four characters, the delivery notes' more.
    void editLengths()
    {
        QCOMPARE(frmMenuPreventivi->txtAnnoPreventivi->maxLength(), 4);
        QCOMPARE(frmMenuPreventivi->txtAnnoNDC->maxLength(), 4);
        // The limit has to lie above five so that "20156" can be typed in full, which yearKeys
        // uses to reach the refusal of a year that is too long.
        QVERIFY(frmMenuPreventivi->txtAnnoDDT->maxLength() > 5);
    }

    // Digits and the editing keys pass; Enter moves to the entry's Apri only.
    void yearKeys_data()
    {
        QTest::addColumn<int>("entry");
        for (int entry = 0; entry < 3; ++entry)
            QTest::addRow("entry %d", entry) << entry;
    }
    void yearKeys()
    {
        QFETCH(int, entry);
        TfrmMenuPreventivi menu(nullptr, nx::documentMenuEntries());
        menu.show();
        // QApplication::focusWidget looks at the active window, so the menu is made active before
        // the focus checks below.
        QApplication::setActiveWindow(&menu);
        QLineEdit *edit = menu.panels[size_t(entry)]->txtAnno;
        // The edit comes up with a four-digit year. Two of the three edits hold no more than four
        // characters, so nothing could be typed without clearing first.
        edit->clear();
        // Only the two digits survive: the letter, blank, minus and comma are dropped.
        QCOMPARE(nxt::typeInto(edit, "2a -,0"), QStringLiteral("20"));
        // Tab is sent to show that it does not move the focus; the edit keeps it, and its text
        // too, since Backspace then turns "20" into "2".
        nxt::sendKey(edit, Qt::Key_Tab, "\t");
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit));
        nxt::sendKey(edit, Qt::Key_Backspace, QString());
        QCOMPARE(edit->text(), QStringLiteral("2"));
        QCOMPARE(nxt::typeInto(edit, "015"), QStringLiteral("2015"));
        nxt::sendKey(edit, Qt::Key_Return, "\r");
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(menu.panels[size_t(entry)]->btnApri));
        // Enter only moves to the button. The menu is still up and no warning was given, so the
        // year has not been opened or checked yet.
        QVERIFY(menu.isVisible());
        QVERIFY(t->messages.shown.isEmpty());
        // The delivery-note edit takes a fifth digit; Open then refuses it.
        if (entry == 2) {
            // The cursor goes to the end with nothing selected, so the "6" is appended to "2015";
            // a selection would be replaced by it.
            edit->setFocus();
            edit->end(false);
            nxt::typeText(edit, "6");
            QCOMPARE(edit->text(), QStringLiteral("20156"));
            menu.btnApriDDTClick();
            QCOMPARE(t->messages.texts(), QStringList{nx::kYearWarning});
        }
    }

    // Every show resets the years and the exit tag; leaving an editor shows the main menu.
    void showResets()
    {
        frmMenuPreventivi->show();
        frmMenuPreventivi->txtAnnoPreventivi->setText("2014");
        frmMenuPreventivi->btnApriPreventiviClick();
        QVERIFY(frmPreventivi->isVisible());
        // Opening an entry changes the exit tag, so hiding the menu leads on to the quote editor
        // and not to the main window.
        QCOMPARE(frmMenuPreventivi->lblMemory->text(), QStringLiteral("preventivi"));
        frmPreventivi->cmdEsciClick();
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmMenuPreventivi->isVisible());
        // The year is set while the menu is hidden, so the following show has a stale "1999" to
        // replace, along with the tag left by the opened entry.
        frmMenuPreventivi->txtAnnoNDC->setText("1999");
        frmMenuPreventivi->show();
        QCOMPARE(frmMenuPreventivi->lblMemory->text(), QStringLiteral("avvio"));
        for (QLineEdit *e : {frmMenuPreventivi->txtAnnoPreventivi, frmMenuPreventivi->txtAnnoNDC,
                             frmMenuPreventivi->txtAnnoDDT})
            QCOMPARE(e->text(), QStringLiteral("2026"));
        // An exit tag of another case is no route: the menu only hides.
        frmAvvio->hide();
        // The tag also carries blanks, so neither case nor surrounding spaces are forgiven. The
        // main window was hidden just before; otherwise its state after closing would not tell
        // whether a route was taken.
        frmMenuPreventivi->lblMemory->setText(QStringLiteral(" Avvio "));
        frmMenuPreventivi->closeWindow();
        QVERIFY(!frmMenuPreventivi->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        QVERIFY(!frmPreventivi->isVisible());
    }

    void help()
    {
        frmMenuPreventivi->imgGuidaClick();
        QCOMPARE(t->modal.shown, QStringList{"TfrmGuida"});
    }
};

NX_TEST_MAIN(TestMenuPreventivi)

} // namespace tst_menupreventivi

#include "tst_menupreventivi.moc"
