/*
 * Drives the numbering dialog against a scratch Noltrix.ini and checks what it shows and what it
 * writes back. The tests that read or apply a section put a tag into lblMemory, call FormShow to
 * load that section into the two fields, and then call the button handlers directly or send keys.
 * Results are compared with the whole file byte for byte, so key order, line ends and the UTF-8
 * form of the flag belong to what is checked. The rule for leaving the start field, the key filter
 * and the design values have tests of their own.
 */
#include "common/widgets/FieldKit.h"
#include "dialogs/Numerazione.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tst_numerazione {

namespace {

// Every numbering section with its own values, so that reading the wrong one shows.
const QByteArray kAllSections = QByteArray(
    "[Numerazione Fatture]\n"
    "Inizio=11\n"
    "Indicazione Anno Solare=S\xc3\xac\n"
    "[Numerazione Preventivi]\n"
    "Inizio=22\n"
    "Indicazione Anno Solare=No\n"
    "[Numerazione Note di Credito]\n"
    "Inizio=33\n"
    "Indicazione Anno Solare=s\xc3\xac\n"
    "[Numerazione Documenti di Trasporto]\n"
    "Inizio=44\n"
    "Indicazione Anno Solare=\n"
    "[Numerazione Contratti NSC]\n"
    "Inizio=\n"
    "Indicazione Anno Solare=S\xc3\xac\n");

// Relative to the scratch folder of TestServices, whose writeFile, readFile and path take it.
const QString kIni = QStringLiteral("Noltrix.ini");

} // namespace

// Qt Test runs the private slots in turn; a slot ending in _data supplies the rows for the slot of
// the same name without the suffix, so the two have to be renamed together.
class TestNumerazione : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showReadsSection_data();
    void showReadsSection();
    void windowsCodePageFlag();
    void missingSectionShowsOneAndApplyCreatesIt();
    void applyWritesSection_data();
    void applyWritesSection();
    void unknownTagWritesNothing_data();
    void unknownTagWritesNothing();
    void annullaWritesNothing();
    void exitRule_data();
    void exitRule();
    void keysAndReturn();
    void settingsFailure();
    void design();
};

// The distinct start numbers show which section was read. The tick needs exactly "Sì": "No", an
// empty flag and the lower-case "sì" of the ndc section leave it clear. An empty start falls back
// to 1 while the flag beside it is still read, as the contrattinsc row shows.
void TestNumerazione::showReadsSection_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("fatture, Sì") << "fatture" << "11" << true;
    QTest::newRow("preventivi, No") << "preventivi" << "22" << false;
    QTest::newRow("ndc, lower-case sì") << "ndc" << "33" << false;
    QTest::newRow("ddt, empty flag") << "ddt" << "44" << false;
    QTest::newRow("contrattinsc, empty start") << "contrattinsc" << "1" << true;
    // Blanks and tabs around the tag are dropped before it is compared, so this row reads 44 from
    // the same section as plain ddt.
    QTest::newRow("tag with blanks") << "  ddt\t" << "44" << false;
    // The tag is compared letter case included: the fields keep their design values.
    QTest::newRow("tag in capitals") << "FATTURE" << "1" << false;
    QTest::newRow("unknown tag") << "prenotazioni" << "1" << false;
    QTest::newRow("empty tag") << "" << "1" << false;
}

void TestNumerazione::showReadsSection()
{
    QFETCH(QString, tag);
    QFETCH(QString, start);
    QFETCH(bool, ticked);
    // Declared before the dialog, so that it is destroyed after it.
    nxt::TestServices s;
    s.writeFile(kIni, kAllSections);

    TfrmNumerazione dlg;
    // The tag has to be in place before FormShow, which chooses the section from it.
    dlg.lblMemory->setText(tag);
    dlg.FormShow();
    QCOMPARE(dlg.txtInizio->text(), start);
    QCOMPARE(dlg.chkTipo->isChecked(), ticked);
    // An unknown tag or an empty value is not an error for the operator: no row may raise a
    // message.
    QVERIFY(s.messages.shown.isEmpty());
    // Reading alone never rewrites the file.
    QCOMPARE(s.readFile(kIni), kAllSections);
}

// Byte EC is "ì" in Windows-1252 but, followed by a carriage return, is not valid UTF-8. The box
// is ticked only if the reader also understands the code page; the CR of the line ends must not
// stay in the values either.
void TestNumerazione::windowsCodePageFlag()
{
    nxt::TestServices s;
    s.writeFile(kIni, "[Numerazione Fatture]\r\nInizio=5\r\nIndicazione Anno Solare=S\xec\r\n");
    TfrmNumerazione dlg;
    dlg.lblMemory->setText(QStringLiteral("fatture"));
    dlg.FormShow();
    QCOMPARE(dlg.txtInizio->text(), QStringLiteral("5"));
    QVERIFY(dlg.chkTipo->isChecked());
}

// With no section for the tag, the dialog shows 1 and a clear box. Applying those untouched
// defaults still writes them: the new section goes after the existing one, whose comma and
// ampersand come through unchanged.
void TestNumerazione::missingSectionShowsOneAndApplyCreatesIt()
{
    nxt::TestServices s;
    s.writeFile(kIni, "[Emittente]\nRagione Sociale=Rossi, Bianchi & C.\n");

    TfrmNumerazione dlg;
    dlg.lblMemory->setText(QStringLiteral("ndc"));
    dlg.FormShow();
    QCOMPARE(dlg.txtInizio->text(), QStringLiteral("1"));
    QVERIFY(!dlg.chkTipo->isChecked());

    dlg.btnApplicaClick();
    QVERIFY(dlg.wasClosed());
    QCOMPARE(s.readFile(kIni), QByteArray("[Emittente]\n"
                                          "Ragione Sociale=Rossi, Bianchi & C.\n"
                                          "[Numerazione Note di Credito]\n"
                                          "Inizio=1\n"
                                          "Indicazione Anno Solare=No\n"));
}

// The last column holds the two key lines alone; the test puts the section header in front of
// them.
void TestNumerazione::applyWritesSection_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("fatture") << "fatture" << "Numerazione Fatture" << "120" << true
                             << QByteArray("Inizio=120\nIndicazione Anno Solare=S\xc3\xac\n");
    QTest::newRow("preventivi") << "preventivi" << "Numerazione Preventivi" << "7" << false
                                << QByteArray("Inizio=7\nIndicazione Anno Solare=No\n");
    // Zero is a legal start and is written as typed, not replaced by the default 1.
    QTest::newRow("ndc, zero") << "ndc" << "Numerazione Note di Credito" << "0" << false
                               << QByteArray("Inizio=0\nIndicazione Anno Solare=No\n");
    // The test never calls txtInizioExit itself, so the blanks have to be gone by the time apply
    // writes.
    QTest::newRow("ddt, trimmed") << "ddt" << "Numerazione Documenti di Trasporto" << " 999 " << true
                                  << QByteArray("Inizio=999\nIndicazione Anno Solare=S\xc3\xac\n");
    QTest::newRow("contrattinsc") << "contrattinsc" << "Numerazione Contratti NSC" << "3" << true
                                  << QByteArray("Inizio=3\nIndicazione Anno Solare=S\xc3\xac\n");
}

// No settings file exists at the start, so apply has to create it, and the result must be exactly
// one section with nothing before or after it.
void TestNumerazione::applyWritesSection()
{
    QFETCH(QString, tag);
    QFETCH(QString, section);
    QFETCH(QString, typed);
    QFETCH(bool, ticked);
    QFETCH(QByteArray, written);
    nxt::TestServices s;

    TfrmNumerazione dlg;
    dlg.lblMemory->setText(tag);
    dlg.FormShow();
    dlg.txtInizio->setText(typed);
    dlg.chkTipo->setChecked(ticked);
    dlg.btnApplicaClick();
    QVERIFY(dlg.wasClosed());
    QCOMPARE(s.readFile(kIni), "[" + section.toUtf8() + "]\n" + written);
    QVERIFY(s.messages.shown.isEmpty());
}

void TestNumerazione::unknownTagWritesNothing_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("no settings file") << false;
    QTest::newRow("settings file") << true;
}

// "Fatture" differs from a known tag in its capital alone. Applying closes the window as usual,
// yet no file is created in the first row and the existing one keeps its bytes in the second.
void TestNumerazione::unknownTagWritesNothing()
{
    QFETCH(bool, fileExists);
    nxt::TestServices s;
    if (fileExists)
        s.writeFile(kIni, kAllSections);

    TfrmNumerazione dlg;
    dlg.lblMemory->setText(QStringLiteral("Fatture"));
    dlg.FormShow();
    dlg.txtInizio->setText(QStringLiteral("50"));
    dlg.btnApplicaClick();
    QVERIFY(dlg.wasClosed());
    // One comparison serves both rows: a file must neither appear nor vanish.
    QCOMPARE(QFile::exists(s.path(kIni)), fileExists);
    if (fileExists)
        QCOMPARE(s.readFile(kIni), kAllSections);
}

// Both fields are moved away from the stored 11 and "Sì" first, so that a write on cancel would
// show in the file.
void TestNumerazione::annullaWritesNothing()
{
    nxt::TestServices s;
    s.writeFile(kIni, kAllSections);
    TfrmNumerazione dlg;
    dlg.lblMemory->setText(QStringLiteral("fatture"));
    dlg.FormShow();
    dlg.txtInizio->setText(QStringLiteral("500"));
    dlg.chkTipo->setChecked(false);
    dlg.btnAnnullaClick();
    QVERIFY(dlg.wasClosed());
    QCOMPARE(s.readFile(kIni), kAllSections);
}

// Blank text gives 1, but zeros give 0, so "empty" and "zero" are different cases.
void TestNumerazione::exitRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty") << "" << "1";
    QTest::newRow("blanks") << "   " << "1";
    QTest::newRow("leading zeros") << "007" << "7";
    QTest::newRow("all zeros") << "00000" << "0";
    QTest::newRow("zero") << "0" << "0";
    QTest::newRow("five digits") << "12345" << "12345";
    QTest::newRow("blanks around") << " 42 " << "42";
    // Pasted rather than typed.
    QTest::newRow("decimal rounds") << "2,5" << "3";
    // Text that is not a number as a whole falls back to 1; its leading digits are not kept, or
    // this would give 12. A lone comma, by contrast, counts as zero. In the row above, the half in
    // 2,5 goes up to 3, where rounding to the even neighbour would give 2.
    QTest::newRow("letters") << "12a" << "1";
    QTest::newRow("lone comma") << "," << "0";
}

void TestNumerazione::exitRule()
{
    QFETCH(QString, typed);
    QFETCH(QString, after);
    nxt::TestServices s;
    TfrmNumerazione dlg;
    dlg.txtInizio->setText(typed);
    dlg.txtInizioExit();
    QCOMPARE(dlg.txtInizio->text(), after);
    // isHidden reports the widget's own state, so it can be tested though the dialog was never
    // shown; isVisible would be false here in either case.
    QVERIFY(dlg.effInizio->isHidden());
}

void TestNumerazione::keysAndReturn()
{
    nxt::TestServices s;
    TfrmNumerazione dlg;
    dlg.lblMemory->setText(QStringLiteral("ddt"));
    dlg.show();
    // Focus belongs to the active window, so the focus checks below mean nothing until the dialog
    // has become active.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QCOMPARE(QApplication::focusWidget(), dlg.txtInizio);
    QVERIFY(dlg.effInizio->isVisible());

    dlg.txtInizio->selectAll();
    // Letters, minus, comma and blank are refused one by one; 0, 0 and 7 get through. Leading
    // zeros stay while typing, since they are dropped only on leaving the field.
    QTest::keyClicks(dlg.txtInizio, QStringLiteral("0a-,07 x"));
    QCOMPARE(dlg.txtInizio->text(), QStringLiteral("007"));
    // From 007, Backspace leaves 00, Left puts the cursor between the zeros and Delete removes the
    // second one.
    QTest::keyClick(dlg.txtInizio, Qt::Key_Backspace);
    QTest::keyClick(dlg.txtInizio, Qt::Key_Left);
    QTest::keyClick(dlg.txtInizio, Qt::Key_Delete);
    QCOMPARE(dlg.txtInizio->text(), QStringLiteral("0"));
    dlg.txtInizio->selectAll();
    // The sixth digit is lost to the field's limit of five characters.
    QTest::keyClicks(dlg.txtInizio, QStringLiteral("123456"));
    QCOMPARE(dlg.txtInizio->text(), QStringLiteral("12345"));

    // The key rule of the editors' digit fields: Tab and Home are cancelled
    // like any other key that is not a digit or an editing key.
    dlg.txtInizio->setText(QStringLiteral("00"));
    QTest::keyClick(dlg.txtInizio, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dlg.txtInizio);
    // The cursor stands at the end after setText. Had Home moved it, the 5 would land in front and
    // give 500 instead of 005.
    QTest::keyClick(dlg.txtInizio, Qt::Key_Home);
    QTest::keyClicks(dlg.txtInizio, QStringLiteral("5"));
    QCOMPARE(dlg.txtInizio->text(), QStringLiteral("005"));

    // Return goes to Applica, which applies nothing by itself; leaving the
    // edit normalises it.
    dlg.txtInizio->setText(QStringLiteral("007"));
    QTest::keyClick(dlg.txtInizio, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), dlg.btnApplica);
    QCOMPARE(dlg.txtInizio->text(), QStringLiteral("7"));
    QVERIFY(dlg.effInizio->isHidden());
    QVERIFY(!dlg.wasClosed());
    // Moving to the button has written nothing so far; the file appears only after the second
    // Return.
    QVERIFY(!QFile::exists(s.path(kIni)));

    QTest::keyClick(dlg.btnApplica, Qt::Key_Return);
    QVERIFY(dlg.wasClosed());
    QCOMPARE(s.readFile(kIni),
             QByteArray("[Numerazione Documenti di Trasporto]\nInizio=7\nIndicazione Anno Solare=No\n"));
}

// A failed read gives one error and the default 1, and the dialog stays usable. A failed write
// gives a second message and keeps the window open, unlike an unknown tag, which closes it without
// a word.
void TestNumerazione::settingsFailure()
{
    nxt::TestServices s;
    // A folder where the settings file should be: it can be neither read nor written.
    QVERIFY(QDir(s.folder.folder).mkdir(kIni));
    TfrmNumerazione dlg;
    dlg.lblMemory->setText(QStringLiteral("fatture"));
    dlg.FormShow();
    QCOMPARE(dlg.txtInizio->text(), QStringLiteral("1"));
    QCOMPARE(s.messages.shown.size(), 1);
    QCOMPARE(s.messages.shown.at(0).kind, nx::MessageKind::Error);

    dlg.txtInizio->setText(QStringLiteral("9"));
    dlg.btnApplicaClick();
    QCOMPARE(s.messages.shown.size(), 2);
    // Left open, with what the operator typed.
    QVERIFY(!dlg.wasClosed());
    QCOMPARE(dlg.txtInizio->text(), QStringLiteral("9"));
}

// FormShow is not called, so these are the values set by the constructor, the same 1 and clear box
// that stay when a tag is unknown.
void TestNumerazione::design()
{
    TfrmNumerazione dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Impostazione inizio numerazione"));
    QCOMPARE(dlg.txtInizio->text(), QStringLiteral("1"));
    QCOMPARE(dlg.txtInizio->maxLength(), 5);
    QVERIFY(dlg.txtInizio->font().bold());
    // The mask drops the vertical flags, which are not under test.
    QCOMPARE(dlg.txtInizio->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QVERIFY(!dlg.chkTipo->isChecked());
    QVERIFY(dlg.lblMemory->isHidden());
    // Looking the widgets up by object name makes sure that the name set on each matches its
    // member.
    QCOMPARE(dlg.findChild<QLineEdit *>(QStringLiteral("txtInizio")), dlg.txtInizio);
    QCOMPARE(dlg.findChild<QWidget *>(QStringLiteral("effInizio")), static_cast<QWidget *>(dlg.effInizio));
    QStringList texts;
    for (const QLabel *l : dlg.findChildren<QLabel *>())
        texts << l->text();
    QVERIFY(texts.contains(QStringLiteral("Nuovo prima di compilare il documento.")));
    QVERIFY(texts.contains(QStringLiteral("documenti da un numero superiore a 1.")));
}

NX_TEST_MAIN(TestNumerazione)

} // namespace tst_numerazione

#include "tst_numerazione.moc"
