/*
 * Drives the window for appeals against fines through its own commands, then checks the widgets,
 * the archive Multe.pro and the settings file Noltrix.ini. The test services are built first and
 * the startup windows second, and open() enters the window through the start window's tile as an
 * operator does. Cards are filled and read through widgets found by object name, while messages,
 * modal dialogs and the clock come from the services held in t. The archive is a run of 3428-byte
 * records, and the label lblPosizione decides whether a save appends a record or overwrites one.
 */
#include "FineFixture.h"
#include "common/widgets/CommandBar.h"
#include "common/widgets/FieldKit.h"
#include "common/storage/IniFile.h"
#include "common/windows/RecordEditor.h"
#include "shell/Avvio.h"
#include "dialogs/CodFisc.h"
#include "shell/Guida.h"
#include "dialogs/PartitaIva.h"
#include "shell/StartupWindows.h"
#include "support/TestMain.h"
#include "support/TestServices.h"
#include "support/Typing.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

namespace tst_multe {

namespace {

// Common head of the required-field warnings; each row of requiredFields_data() adds its own
// ending, and the whole message is compared character by character.
const QString kMissing = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");

// A field written at its offset as the archive holds it: the length byte,
// then the text; the rest of the field is left as it is.
void putAt(QByteArray &record, int offset, const QByteArray &text)
{
    // The length must fit one byte: 250 is stored as 0xFA, which is negative where char is signed,
    // but the bits are the same. The text replaces as many bytes as it has, so "41,00" at 579 puts
    // 5 there and the characters in 580 to 584, and the record keeps its size as long as the field
    // ends inside it.
    record[offset] = char(text.size());
    record.replace(offset + 1, text.size(), text);
}

} // namespace

// Each test gets fresh services and fresh windows, so no card, setting or message passes from one
// test to the next.
class TestMulte : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    // Finds a widget by object name and type, with line edits as the default. A wrong name or a
    // wrong type gives null, and the callers dereference the result at once, so combo boxes,
    // labels, check boxes and pictures must name their type.
    template <typename T = QLineEdit>
    T *get(const char *name) { return frmMulte->findChild<T *>(QLatin1String(name)); }
    // Gives one text for different kinds of widget, which lets a test compare a check box as
    // "checked" or "unchecked" next to plain field texts.
    QString shown(const char *name) { return nxt::shown(frmMulte, QLatin1String(name)); }
    // Gives an empty name when nothing has the focus, so a lost focus fails a comparison instead
    // of crashing the test.
    QString focusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    // Settings that a test wants loaded must be on disk before this call, because the fields are
    // already filled from them when it returns. The window is made active by hand since
    // focusWidget() reports a widget only within the active window.
    void open()
    {
        frmAvvio->show();
        frmAvvio->imgMulteClick();
        QApplication::setActiveWindow(frmMulte);
    }

private Q_SLOTS:
    // The services come first so that they are already in place while the windows are being
    // created.
    void init()
    {
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
    }
    // Reverse order of init(): the windows go while the services they may still use exist.
    void cleanup()
    {
        nx::destroyStartupWindows();
        t.reset();
    }

    // Entering hides the start window and leaving brings it back, so one of the two is visible at
    // each check.
    void tileOpensTheEditor()
    {
        open();
        QVERIFY(frmMulte->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        QCOMPARE(frmMulte->windowTitle(), QStringLiteral(" Noltrix - Gestione ricorsi contro multe"));
        // The commands in their order, the area's own between Last and Help.
        QStringList commands;
        // findChildren() walks the tree of children in order, so the comparison below fixes the
        // sequence of the commands and not just their presence.
        for (nx::Picture *p : frmMulte->findChildren<nx::Picture *>())
            if (p->objectName().startsWith("cmd"))
                commands << p->objectName();
        QCOMPARE(commands, (QStringList{"cmdNuovo", "cmdSalva", "cmdTrova", "cmdPrimo", "cmdIndietro", "cmdAvanti",
                                        "cmdUltimo", "cmdEsporta", "cmdStampa", "cmdFile", "cmdImporta",
                                        "cmdSospeso", "cmdGuida", "cmdEsci"}));
        // The counts and lengths pin what the window offers and accepts; the 250 and the 10 return
        // in twoCardsByteByByte() as texts of full capacity.
        QCOMPARE(get<QComboBox>("txtVeicolo")->count(), 19);
        QCOMPARE(get<QComboBox>("txtProvRes")->count(), 112);
        QCOMPARE(get("txtDitta")->maxLength(), 250);
        QCOMPARE(get("txtImporto")->maxLength(), 10);
        QCOMPARE(get("txtTarga")->maxLength(), 30);
        frmMulte->cmdEsciClick();
        QVERIFY(!frmMulte->isVisible());
        QVERIFY(frmAvvio->isVisible());
    }

    // Two cards built byte by byte at the offsets of the file: the second
    // with texts of full capacity and a flag that is neither Sì nor No.
    void twoCardsByteByByte()
    {
        // A record of zero bytes is a card of empty fields, since a zero length byte means no
        // text. What is not put below therefore reads as blank.
        QByteArray first(3428, '\0');
        putAt(first, 0, "Noleggi Sud");
        putAt(first, 404, "10/03/2026");
        putAt(first, 579, "41,00");
        putAt(first, 841, "Bianchi");
        // The archive keeps one byte a character, ì being 0xEC. The flag takes three bytes, a
        // length and two characters, which is why the next field starts at 1922.
        putAt(first, 1919, "S\xEC");
        putAt(first, 1922, "/home/ufficio/verbale.pdf");
        putAt(first, 3177, "Foto");
        QByteArray second(3428, '\0');
        // With 250 characters the length byte is above 127, so a reader that took it as a signed
        // number would fail on this card.
        const QByteArray firm(250, 'F');
        const QByteArray attachment(250, 'a');
        putAt(second, 0, firm);
        putAt(second, 404, "11/03/2026");
        putAt(second, 579, "1234567,89");
        putAt(second, 841, QByteArray(50, 'C'));
        // A length of zero, hence neither of the two flag values. The first card has its flag set,
        // which makes it visible whether loading this one changes the box.
        putAt(second, 1919, "");
        putAt(second, 1922, attachment);
        putAt(second, 3177, QByteArray(250, 'd'));
        t->writeFile("Multe.pro", first + second);

        open();
        frmMulte->cmdPrimoClick();
        QCOMPARE(shown("txtDitta"), QStringLiteral("Noleggi Sud"));
        QCOMPARE(shown("txtDataVerb"), QStringLiteral("10/03/2026"));
        QCOMPARE(shown("txtImporto"), QStringLiteral("41,00"));
        QCOMPARE(shown("txtCliente"), QStringLiteral("Bianchi"));
        QCOMPARE(shown("chkSospeso"), QStringLiteral("checked"));
        QCOMPARE(shown("lblFile01"), QStringLiteral("/home/ufficio/verbale.pdf"));
        QCOMPARE(shown("lblDesc03"), QStringLiteral("Foto"));
        QCOMPARE(shown("lblPosizione"), QStringLiteral("1"));

        frmMulte->cmdAvantiClick();
        QCOMPARE(shown("txtDitta"), QString::fromLatin1(firm));
        QCOMPARE(shown("txtImporto"), QStringLiteral("1234567,89"));
        QCOMPARE(shown("txtCliente"), QString(50, 'C'));
        QCOMPARE(shown("lblFile01"), QString::fromLatin1(attachment));
        QCOMPARE(shown("lblDesc03"), QString(250, 'd'));
        // The empty flag left the box as the first card had it.
        QCOMPARE(shown("chkSospeso"), QStringLiteral("checked"));

        // Saved back, the full texts are stored whole and the flag as shown.
        for (const char *required : {"txtNumVerb", "txtEnteVerb", "txtCittaVerb", "txtInfrazione"})
            get(required)->setText("x");
        // The second card was built without four of the required fields, and the loop above gives
        // them a text, because a save with one of them blank is refused. Firm, date and customer
        // already come from the file.
        frmMulte->cmdSalvaClick();
        QCOMPARE(t->messages.texts(),
                 QStringList{u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_qs});
        // Skipping the first 3428 bytes leaves the second record. That exactly one record remains
        // shows the save wrote over position 2 and added nothing.
        const QByteArray saved = t->readFile("Multe.pro").mid(3428);
        QCOMPARE(saved.size(), 3428);
        QCOMPARE(saved.mid(0, 251), char(250) + firm);
        QCOMPARE(saved.mid(841, 51), char(50) + QByteArray(50, 'C'));
        // The empty flag was shown as a checked box, so the save turns it into a length of 2 and
        // "Sì".
        QCOMPARE(saved.mid(1919, 3), QByteArray("\x02S\xEC"));
        QCOMPARE(saved.mid(1922, 251), char(250) + attachment);
        // Writing record 2 must leave record 1 alone; its flag is checked as a sample.
        QCOMPARE(t->readFile("Multe.pro").left(3428).mid(1919, 3), QByteArray("\x02S\xEC"));
    }

    // An empty lblPosizione makes a save append and then fills in the new position. With that
    // position shown, the next save overwrites the same record.
    void saveAppendsThenOverwrites()
    {
        open();
        nxt::fillFullFine();
        // The label must be empty here, or the first save would count as a change to an existing
        // card and give the other message.
        get<QLabel>("lblPosizione")->clear();
        get("txtDitta")->setText("  Autonoleggio Rossi & C. s.r.l.  ");
        // The firm was just retyped with two blanks on either side, yet the file is compared with
        // the plain fineRecord(), so the save has to drop them.
        frmMulte->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{u"La scheda corrente è stata inserita in archivio."_qs});
        QCOMPARE(shown("lblPosizione"), QStringLiteral("1"));
        QCOMPARE(t->readFile("Multe.pro"), nxt::fineRecord());
        get<QCheckBox>("chkSospeso")->setChecked(false);
        frmMulte->cmdSalvaClick();
        QCOMPARE(t->messages.texts().last(),
                 u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_qs);
        // Comparing the whole file shows two things at once: it still holds one record, and
        // nothing but the flag differs from the first save.
        QCOMPARE(t->readFile("Multe.pro"), nxt::fineRecord({{"pendingFlag", "No"}}));
        // A loaded card shows exactly what was stored.
        frmMulte->cmdNuovoClick();
        // The card was emptied by the command before, so what appears now must come from the
        // archive and cannot be left over from typing.
        frmMulte->cmdUltimoClick();
        QMap<QString, QString> expected = nxt::fullFineCard();
        expected["chkSospeso"] = "unchecked";
        expected["lblPosizione"] = "1";
        QCOMPARE(nxt::fineCard(), expected);
    }

    // Each row names the fields to blank, the one warning expected and the field that must get the
    // focus. Where several are blank, the first in the order of the list below is reported: number
    // and offence missing together give the warning for the number.
    void requiredFields_data()
    {
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("focus");
        const QStringList all = {"txtDitta", "txtNumVerb", "txtDataVerb", "txtEnteVerb", "txtCittaVerb",
                                 "txtCliente", "txtInfrazione"};
        // The + binds tighter than <<, so the joined warning enters the row as a single value.
        QTest::newRow("tutto vuoto") << all << kMissing + "il nome della Ditta di autonoleggio." << "txtDitta";
        QTest::newRow("verbale") << QStringList{"txtNumVerb", "txtInfrazione"} << kMissing + "il numero di verbale."
                                 << "txtNumVerb";
        QTest::newRow("solo la data del verbale") << QStringList{"txtDataVerb"}
                                                  << kMissing + "il numero la data del verbale." << "txtDataVerb";
        QTest::newRow("ente") << QStringList{"txtEnteVerb"} << kMissing + "l'Ente che ha emesso il verbale."
                              << "txtEnteVerb";
        QTest::newRow("città") << QStringList{"txtCittaVerb"}
                               << kMissing + "la città dell'Ente che ha emesso il verbale." << "txtCittaVerb";
        QTest::newRow("cliente di spazi") << QStringList{"txtCliente"} << kMissing + "il nome del Cliente."
                                          << "txtCliente";
        QTest::newRow("infrazione") << QStringList{"txtInfrazione"}
                                    << kMissing + "l'infrazione commessa dal Cliente." << "txtInfrazione";
    }
    void requiredFields()
    {
        QFETCH(QStringList, emptied);
        QFETCH(QString, warning);
        QFETCH(QString, focus);
        open();
        nxt::fillFullFine();
        // Blanks are used in place of an empty text: a field holding nothing but spaces must count
        // as missing.
        for (const QString &name : emptied)
            frmMulte->findChild<QLineEdit *>(name)->setText("   ");
        frmMulte->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{warning});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Warning);
        QCOMPARE(focusName(), focus);
        // A refused save must not even create the archive.
        QVERIFY(!QFile::exists(t->path("Multe.pro")));
    }

    // A new card keeps firm, contact name, telephone, place and signature, puts in today's date
    // and an amount of 0,00, and empties the rest.
    void newKeepsTheSettingsFields()
    {
        // The clock is moved before the command, so the expected 03/02/2027 can come from nowhere
        // but the new card's own reading of it.
        t->clock.current = QDateTime(QDate(2027, 2, 3), QTime(8, 0));
        open();
        nxt::fillFullFine();
        get<QComboBox>("txtVeicolo")->setCurrentIndex(2);
        frmMulte->cmdNuovoClick();
        QMap<QString, QString> expected;
        // The expectation starts from the field table, with boxes unchecked and texts blank, and
        // the exceptions follow. A field added to the table is thus expected to be cleared unless
        // it is listed here.
        for (int i = 0; i < nxt::kFine.count; ++i)
            expected.insert(nxt::fineComponent(i), nxt::kFine.at(i).kind == nx::FieldKind::Flag ? "unchecked" : "");
        expected["lblPosizione"] = "";
        expected["txtDitta"] = "Autonoleggio Rossi & C. s.r.l.";
        expected["txtNomeCont"] = "Mario Rossi";
        expected["txtTelCont"] = "06 1234567";
        expected["txtLuogo"] = "Roma";
        expected["txtFirma"] = "Mario Rossi, amministratore";
        expected["txtImporto"] = "0,00";
        expected["txtData"] = "03/02/2027";
        QCOMPARE(nxt::fineCard(), expected);
        // Checked by index as well, since no selection and a blank text are different states of a
        // combo box.
        QCOMPARE(get<QComboBox>("txtVeicolo")->currentIndex(), -1);
        // The firm is kept, so the number is the first required field that is blank on a new card.
        QCOMPARE(focusName(), QStringLiteral("txtNumVerb"));
        QVERIFY(t->messages.shown.isEmpty());
        QVERIFY(!QFile::exists(t->path("Multe.pro")));
    }

    // Settings are read on entry and written on leaving. The unrelated section [Altro] is there to
    // show that writing keeps what belongs to others, and the telephone is left out to show that a
    // missing key reads as blank.
    void settingsRoundTrip()
    {
        t->writeFile("Noltrix.ini", u"[Altro]\nChiave=valore\n[Multe]\nDitta=Noleggi Sud\nNome Contatto=Anna Neri\n"
                                    u"Firma=Neri Anna, titolare\n"_qs.toUtf8());
        open();
        QCOMPARE(shown("txtDitta"), QStringLiteral("Noleggi Sud"));
        QCOMPARE(shown("txtNomeCont"), QStringLiteral("Anna Neri"));
        QCOMPARE(shown("txtTelCont"), QString());
        QCOMPARE(shown("txtFirma"), QStringLiteral("Neri Anna, titolare"));
        QCOMPARE(shown("txtImporto"), QStringLiteral("0,00"));
        QCOMPARE(shown("txtData"), QStringLiteral("12/12/2026"));
        get("txtTelCont")->setText("  0543 112233 ");
        get("txtLuogo")->setText("Forlì");
        get("txtNumVerb")->setText("V1");
        // Leaving is what stores the settings; no save command is given. The telephone typed with
        // blanks around it comes back from the file as "0543 112233".
        frmMulte->cmdEsciClick();
        QVERIFY(!frmMulte->isVisible());
        QVERIFY(frmAvvio->isVisible());
        // Read from disk by a separate object, so the values checked are those in the file and not
        // those in the window.
        const nx::IniFile ini(t->path("Noltrix.ini"));
        QCOMPARE(ini.readString("Altro", "Chiave"), QStringLiteral("valore"));
        QCOMPARE(ini.readString("Multe", "Ditta"), QStringLiteral("Noleggi Sud"));
        QCOMPARE(ini.readString("Multe", "Nome Contatto"), QStringLiteral("Anna Neri"));
        QCOMPARE(ini.readString("Multe", "Telefono Contatto"), QStringLiteral("0543 112233"));
        QCOMPARE(ini.readString("Multe", "Luogo"), QStringLiteral("Forlì"));
        QCOMPARE(ini.readString("Multe", "Firma"), QStringLiteral("Neri Anna, titolare"));

        // Back again: the values as they were left, a new card.
        frmAvvio->imgMulteClick();
        QCOMPARE(shown("txtTelCont"), QStringLiteral("0543 112233"));
        QCOMPARE(shown("txtLuogo"), QStringLiteral("Forlì"));
        QCOMPARE(shown("txtFirma"), QStringLiteral("Neri Anna, titolare"));
        // The number typed before leaving was never saved as a card, so it is gone, while the
        // settings typed at the same time remain.
        QCOMPARE(shown("txtNumVerb"), QString());
        QCOMPARE(shown("txtImporto"), QStringLiteral("0,00"));
    }

    // A changed setting that cannot be written is told plainly, and the
    // window closes all the same.
    void settingsThatCannotBeWrittenStillLeave()
    {
        open();
        // A folder with the name of the settings file makes writing impossible without touching
        // access rights. It is made after open(), so entering the window is not affected.
        QDir(t->folder.folder).mkdir("Noltrix.ini");
        get("txtDitta")->setText("Noleggi Sud");
        frmMulte->cmdEsciClick();
        QVERIFY(!frmMulte->isVisible());
        QVERIFY(frmAvvio->isVisible());
        QCOMPARE(t->messages.texts(), QStringList{u"Attenzione: non è stato possibile salvare i dati predefiniti dei "
                                                  u"ricorsi nel file delle impostazioni."_qs});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Warning);
    }

    // Some fields filter the keys as they are typed, and Return both completes the value and moves
    // on. typeInto() gives back the text the field ends up with.
    void entryRules()
    {
        open();
        QCOMPARE(nxt::typeInto(get("txtTarga"), " ab12 "), QStringLiteral("AB12"));
        QCOMPARE(nxt::typeInto(get("txtCodFisc"), "rss"), QStringLiteral("RSS"));
        QCOMPARE(nxt::typeInto(get<QComboBox>("txtProvNasc"), " fc"), QStringLiteral("FC"));
        // Other fields keep what is typed.
        QCOMPARE(nxt::typeInto(get("txtModello"), "panda "), QStringLiteral("panda "));
        // The amount starts as 0,00 and must be emptied, or the keys would be added to that text.
        nx::setFieldText(get("txtImporto"), QString());
        QCOMPARE(nxt::typeInto(get("txtImporto"), "7a,5"), QStringLiteral("7,5"));
        // The letter was refused while typing, leaving 7,5; Return then completes it to two
        // decimals, 7,50, and passes the focus on.
        nxt::sendKey(get("txtImporto"), Qt::Key_Return, "\r");
        QCOMPARE(shown("txtImporto"), QStringLiteral("7,50"));
        QCOMPARE(focusName(), QStringLiteral("txtProprietario"));
        // Return from the signature goes back to the firm, past the box.
        get("txtFirma")->setFocus();
        nxt::sendKey(get("txtFirma"), Qt::Key_Return, "\r");
        QCOMPARE(focusName(), QStringLiteral("txtDitta"));
    }

    // The content of the field chooses the dialog: eleven digits open the one for the VAT number,
    // while an empty field or sixteen characters open the one for the tax code.
    void taxCodeButton_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("vuoto") << "" << "TfrmCodFisc";
        QTest::newRow("undici cifre") << "01234567890" << "TfrmPartitaIva";
        QTest::newRow("sedici caratteri") << "BNCNCL80A01F205X" << "TfrmCodFisc";
    }
    void taxCodeButton()
    {
        QFETCH(QString, code);
        QFETCH(QString, dialog);
        open();
        // The start value must differ from an empty text, because the first row expects an empty
        // code to arrive. With "" here that row would pass even if neither dialog had been seen.
        QString prefilled = "<none>";
        // Called with the dialog while it exists, so its field has to be read here; the 0 returned
        // is the result of the modal call.
        t->modal.onShow = [&](QDialog *d) {
            if (auto *cf = qobject_cast<TfrmCodFisc *>(d))
                prefilled = cf->txtCodFisc->text();
            if (auto *iva = qobject_cast<TfrmPartitaIva *>(d))
                prefilled = iva->txtPartitaIva->text();
            return 0;
        };
        get("txtCodFisc")->setText(code);
        // The signal is emitted directly, so the test also covers the connection from the picture
        // to the window.
        Q_EMIT get<nx::Picture>("btnCodFisc")->clicked();
        QCOMPARE(t->modal.shown, QStringList{dialog});
        QCOMPARE(prefilled, code);
    }

    void navigation()
    {
        open();
        // A missing archive is created empty and reported.
        frmMulte->cmdPrimoClick();
        QCOMPARE(t->messages.texts(), QStringList{u"L'archivio non contiene nessuna scheda."_qs});
        QVERIFY(QFile::exists(t->path("Multe.pro")));
        // The report on the empty archive is dropped so that the last check counts only messages
        // from moving about.
        t->messages.shown.clear();

        // The archive is replaced while the window is open, so the moves below must read the file
        // again to find the two cards.
        t->writeFile("Multe.pro", nxt::fineRecord() + nxt::fineRecord({{"reportNumber", "V2"}}));
        frmMulte->cmdNuovoClick();
        // From a new card, which has no position, going back lands on the first record.
        frmMulte->cmdIndietroClick();
        QCOMPARE(shown("lblPosizione"), QStringLiteral("1"));
        QCOMPARE(shown("txtNumVerb"), QStringLiteral("V/2026/0042"));
        // Already on the first card: the move stays there and gives no message. Going on from the
        // last card below behaves the same way.
        frmMulte->cmdIndietroClick();
        QCOMPARE(shown("lblPosizione"), QStringLiteral("1"));
        frmMulte->cmdUltimoClick();
        QCOMPARE(shown("txtNumVerb"), QStringLiteral("V2"));
        frmMulte->cmdAvantiClick();
        QCOMPARE(shown("lblPosizione"), QStringLiteral("2"));
        QVERIFY(t->messages.shown.isEmpty());
    }

    void archiveFailureKeepsTheCard()
    {
        // A folder in place of the archive makes the file impossible to open for the save.
        QDir(t->folder.folder).mkdir("Multe.pro");
        open();
        nxt::fillFullFine();
        // Position 3 asks for an overwrite. After the failure the label and the card must be as
        // they were, so the operator can try again without retyping.
        get<QLabel>("lblPosizione")->setText("3");
        frmMulte->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(shown("txtNumVerb"), QStringLiteral("V/2026/0042"));
        QCOMPARE(shown("lblPosizione"), QStringLiteral("3"));
        QVERIFY(QFileInfo(t->path("Multe.pro")).isDir());
    }

    void saveOverAPositionPastTheEndFails()
    {
        t->writeFile("Multe.pro", nxt::fineRecord());
        open();
        nxt::fillFullFine();
        // The archive has one record, so position 5 does not exist. The save must fail and neither
        // fill the gap up to it nor append.
        get<QLabel>("lblPosizione")->setText("5");
        frmMulte->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t->readFile("Multe.pro"), nxt::fineRecord());
    }

    void helpHasSevenParagraphs()
    {
        // The help command is called without open(), so it may not depend on the window being
        // shown.
        const auto [title, text] = nxt::helpShown(*t, [&] { frmMulte->cmdGuidaClick(); });
        QCOMPARE(title, QStringLiteral("Gestione ricorsi contro multe."));
        // Paragraphs are parted by an empty line, so seven of them mean six separators.
        QCOMPARE(text.split(QStringLiteral("\n\n")).size(), 7);
        QVERIFY(text.contains(QStringLiteral("In sospeso")));
    }
};

NX_TEST_MAIN(TestMulte)

} // namespace tst_multe

#include "tst_multe.moc"
