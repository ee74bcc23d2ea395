// The settings file through the editors that keep values in it: a file
// edited by hand elsewhere (a byte-order mark, CR LF, UTF-8 and Windows-1252
// lines side by side) shows what it holds and keeps every key nobody
// changed; each value shows as typing would leave it in its field; a file
// that cannot be read is told by one plain message in every editor.
#include "common/storage/IniFile.h"
#include "common/widgets/FieldKit.h"
#include "common/windows/CopyMap.h"
#include "common/windows/EditorWindow.h"
#include "common/windows/RecordEditor.h"
#include "common/windows/YearPanel.h"
#include "contracts/ContrattiNSC.h"
#include "documents/family/DocumentRecord.h"
#include "documents/family/IssuerSettings.h"
#include "documents/invoices/MenuFatture.h"
#include "fines/FineFixture.h"
#include "support/AllWindows.h"
#include "support/FlushProbe.h"
#include "support/TestMain.h"
#include "support/Typing.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <vector>

namespace tst_settingsfile {

namespace {

const char *const kDocumentEditors[] = {"TfrmFatture", "TfrmPreventivi", "TfrmNDC", "TfrmDDT"};

// Every editor, the section it keeps and each key with its field.
struct KeptSettings
{
    const char *editor;
    const char *section;
    std::vector<nx::SettingsKey> keys;
};
std::vector<KeptSettings> keptSettings()
{
    const std::vector<nx::SettingsKey> issuer(nx::kIssuerKeys.begin(), nx::kIssuerKeys.end());
    std::vector<KeptSettings> all;
    for (const char *editor : kDocumentEditors)
        all.push_back({editor, "Ditta Emittente", issuer});
    all.push_back({"TfrmContrattiNSC",
                   "Contratti NSC",
                   {{"Ditta", "txtDitta"},
                    {"Luogo", "txtLuogo"},
                    {"Sede Ritiro", "txtSedeRit"},
                    {"Sede Riconsegna", "txtSedeRic"},
                    {"Foro", "txtForo"},
                    {"Titolare Privacy", "txtPrivacy"}}});
    all.push_back({"TfrmMulte",
                   "Multe",
                   {{"Ditta", "txtDitta"},
                    {"Nome Contatto", "txtNomeCont"},
                    {"Telefono Contatto", "txtTelCont"},
                    {"Luogo", "txtLuogo"},
                    {"Firma", "txtFirma"}}});
    return all;
}

QLineEdit *fieldOf(QWidget *w, const char *component)
{
    return nx::lineEditOf(nx::findComponent(w, QLatin1String(component)));
}

// The editor shown and active, its card open for typing: the contract
// editor's card waits behind its year panel.
QWidget *showEditor(const QString &editor)
{
    QWidget *w = nxt::startupWindow(editor);
    if (!w)
        qFatal("no editor %s", qPrintable(editor));
    w->show();
    QApplication::setActiveWindow(w);
    if (auto *contracts = qobject_cast<TfrmContrattiNSC *>(w)) {
        contracts->panAvvio->txtAnno->setText(QStringLiteral("2026"));
        contracts->panAvvio->btnApriClick();
    }
    return w;
}

// The issuer section as another editor may have saved it: the mark or not,
// its line break, a postcode longer than its field, and the town and second
// free field in the bytes given.
QByteArray issuerFile(bool mark, const QByteArray &lineBreak, const QByteArray &town, const QByteArray &free2)
{
    const QList<QByteArray> lines = {"[Ditta Emittente]",
                                     "Nome=Autonoleggio Rossi",
                                     "Indirizzo=Via Roma, 1",
                                     "CAP=123456789012345",
                                     "Comune=" + town,
                                     "Provincia=PG",
                                     "Partita IVA=01234567890",
                                     "Codice Fiscale=RSSMRA80A01G702X",
                                     "Campo Libero 1=Tel. 075 123456",
                                     "Campo Libero 2=" + free2,
                                     "Pagamento=Bonifico",
                                     "Banca Appoggio=Banca di Perugia",
                                     "Iban=IT60X0542811101000000123456",
                                     "Aliquota Iva=22",
                                     "[Multe]",
                                     "Ditta=Autonoleggio Rossi",
                                     mark ? "Luogo=Forl\xEC" : "Luogo=Forl\xC3\xAC"};
    return (mark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + lines.join(lineBreak) + lineBreak;
}

// The invoice editor as the operator opens it: the invoices' menu, the year
// 2026, Apri.
nx::EditorWindow *openInvoices()
{
    auto *menu = qobject_cast<TfrmMenuFatture *>(nxt::startupWindow(QStringLiteral("TfrmMenuFatture")));
    if (!menu)
        qFatal("no invoices' menu");
    menu->show();
    menu->txtAnnoFatture->setText(QStringLiteral("2026"));
    menu->btnApriFattureClick();
    auto *w = qobject_cast<nx::EditorWindow *>(nxt::startupWindow(QStringLiteral("TfrmFatture")));
    QApplication::setActiveWindow(w);
    return w;
}

// The file's sections in order, each line under its section: the whole
// line, or the key alone under `written` (the section the editor writes).
// A line break that reached a value would show here as a line of its own.
QStringList layoutOf(const QByteArray &bytes, const QString &written)
{
    QStringList layout;
    QString section;
    for (const QString &line : QString::fromUtf8(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const QString text = nx::trim(line);
        if (text.startsWith(u'[') && text.endsWith(u']')) {
            section = text.mid(1, text.size() - 2);
            layout << text;
        } else if (!text.isEmpty()) {
            layout << section + u'|' + (section == written ? text.left(text.indexOf(u'=')) : text);
        }
    }
    return layout;
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Rows: each document editor over a file with the mark, CR LF and one
    // Windows-1252 byte, and over one with no mark whose lines are UTF-8
    // and Windows-1252 side by side. Every issuer field shows its value (the
    // postcode cut to its field); the name changed, closing rewrites that
    // line alone: no second issuer section, every other byte as it was.
    void documentEditorsReadTheFileAsWritten_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("lineBreak");
        QTest::addColumn<QString>("town");
        QTest::addColumn<QString>("free2");
        for (const char *editor : kDocumentEditors) {
            QTest::addRow("%s/mark, CR LF, one Windows-1252 byte", editor)
                << QString::fromLatin1(editor) << issuerFile(true, "\r\n", "Perugia", "Sede di Foligno")
                << QByteArray("\r\n") << "Perugia" << "Sede di Foligno";
            QTest::addRow("%s/UTF-8 and Windows-1252 lines", editor)
                << QString::fromLatin1(editor)
                << issuerFile(false, "\n", "Citt\xC3\xA0 di Castello", "Sede di Forl\xEC") << QByteArray("\n")
                << u"Città di Castello"_qs << u"Sede di Forlì"_qs;
        }
    }
    void documentEditorsReadTheFileAsWritten()
    {
        QFETCH(QString, editor);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, lineBreak);
        QFETCH(QString, town);
        QFETCH(QString, free2);
        nxt::AllWindows all;
        all.t.writeFile("Noltrix.ini", before);
        auto *w = qobject_cast<nx::EditorWindow *>(showEditor(editor));
        QVERIFY(w);
        const QStringList shown = {"Autonoleggio Rossi",
                                   "Via Roma, 1",
                                   "123456789012",
                                   town,
                                   "PG",
                                   "01234567890",
                                   "RSSMRA80A01G702X",
                                   "Tel. 075 123456",
                                   free2,
                                   "Bonifico",
                                   "Banca di Perugia",
                                   "IT60X0542811101000000123456",
                                   "22"};
        for (size_t i = 0; i < nx::kIssuerKeys.size(); ++i)
            QCOMPARE(fieldOf(w, nx::kIssuerKeys[i].component)->text(), shown.at(qsizetype(i)));

        nx::setFieldText(fieldOf(w, "txtDitta"), QStringLiteral("Noleggi Sud"));
        w->cmdEsciClick();

        QVERIFY(!w->isVisible());
        QCOMPARE(all.t.messages.texts(), QStringList());
        QByteArray after = before;
        after.replace("Nome=Autonoleggio Rossi" + lineBreak, "Nome=Noleggi Sud" + lineBreak);
        QCOMPARE(all.t.readFile("Noltrix.ini"), after);
    }

    // Rows: each editor that keeps settings; in it, every field it fills
    // from them. A stored value longer than any field shows as typing it
    // there would leave it.
    void everyValueShowsAsTyped_data()
    {
        QTest::addColumn<int>("editor"); // in keptSettings()
        const std::vector<KeptSettings> all = keptSettings();
        for (size_t i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].editor) << int(i);
    }
    void everyValueShowsAsTyped()
    {
        QFETCH(int, editor);
        const KeptSettings kept = keptSettings().at(size_t(editor));
        nxt::AllWindows all;
        const QString value = QStringLiteral("1234567890").repeated(30);
        for (const nx::SettingsKey &k : kept.keys) {
            all.t.writeFile("Noltrix.ini", QByteArray("[") + kept.section + "]\n" + k.key + '=' + value.toUtf8() + '\n');
            QWidget *w = showEditor(QString::fromLatin1(kept.editor));
            QWidget *f = nx::findComponent(w, QLatin1String(k.component));
            const QString shown = nx::lineEditOf(f)->text();

            nx::setFieldText(f, QString());
            const QString typed = nxt::typeInto(f, value);
            QVERIFY2(!typed.isEmpty() && typed.size() < value.size(), k.key);
            QVERIFY2(shown == typed, qPrintable(QStringLiteral("%1: %2 shown, %3 typed")
                                                    .arg(QString::fromUtf8(k.key))
                                                    .arg(shown.size())
                                                    .arg(typed.size())));
            // Shown again for the next key, the editor loads afresh.
            w->hide();
        }
    }

    // Rows: the ways a control reaches a field an editor keeps in the
    // settings (pasted into the invoice issuer's address; held by the stored
    // invoice, fine or contract the editor shows), each as a line break (LF,
    // CR LF, a lone CR) or another control (NUL, ESC, VT, TAB). Left, the
    // editor writes the value on its key's line, each control a space: no
    // section appears, every other key stays under its own, and the value
    // reads back with no control. A stored fine or contract, saved untouched,
    // keeps its bytes, and shown and left a second time writes the settings
    // file no more.
    void controlsNeverReachTheSettings_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("lineBreak");
        const struct
        {
            const char *name;
            QString text;
        } breaks[] = {{"LF", QStringLiteral("\n")},     {"CR LF", QStringLiteral("\r\n")},
                      {"lone CR", QStringLiteral("\r")}, {"NUL", QString(QChar(u'\0'))},
                      {"ESC", QStringLiteral("\x1b")},   {"VT", QStringLiteral("\v")},
                      {"TAB", QStringLiteral("\t")}};
        for (const char *source : {"pasted address", "invoice shown", "fine shown", "contract shown"})
            for (const auto &b : breaks)
                QTest::addRow("%s/%s", source, b.name) << QString::fromLatin1(source) << b.text;
    }
    void controlsNeverReachTheSettings()
    {
        QFETCH(QString, source);
        QFETCH(QString, lineBreak);
        nxt::AllWindows all;
        const QByteArray before = "[Ditta Emittente]\r\nNome=Autonoleggio Rossi\r\nIndirizzo=Via Verdi 2\r\n"
                                  "CAP=47121\r\nComune=Forl\xC3\xAC\r\nProvincia=FC\r\nPartita IVA=01234567890\r\n"
                                  "Iban=IT60X0542811101000000123456\r\n"
                                  "[Multe]\r\nDitta=Noleggi Sud\r\nNome Contatto=Anna Neri\r\n"
                                  "Telefono Contatto=0543 112233\r\nLuogo=Cesena\r\nFirma=Anna Neri\r\n"
                                  "[Contratti NSC]\r\nDitta=Noleggi Sud\r\nLuogo=Rimini\r\nSede Ritiro=Via Emilia 1\r\n"
                                  "Sede Riconsegna=Via Emilia 1\r\nForo=Rimini\r\nTitolare Privacy=Noleggi Sud\r\n";
        all.t.writeFile("Noltrix.ini", before);
        const QString spaced(lineBreak.size(), u' ');
        const QString injected = QStringLiteral("Mia Ditta%1[Ditta Emittente]%1Nome=INIETTATO");
        QString section = QStringLiteral("Ditta Emittente");
        QString key = QStringLiteral("Indirizzo");
        QString reads = QStringLiteral("Via Roma 1") + spaced + QStringLiteral("[Sede operativa]");
        nx::EditorWindow *w = nullptr;
        if (source == QLatin1String("pasted address")) {
            w = openInvoices();
            QVERIFY(w && w->isVisible());
            QLineEdit *address = fieldOf(w, "txtViaDitta");
            address->setFocus();
            QVERIFY(address->hasFocus());
            QApplication::clipboard()->setText(QStringLiteral("Via Roma 1") + lineBreak
                                               + QStringLiteral("[Sede operativa]"));
            QTest::keyClick(address, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(address, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(address->text(), reads);
        } else if (source == QLatin1String("invoice shown")) {
            key = QStringLiteral("Nome");
            reads = injected.arg(spaced);
            QByteArray invoice(nx::kDocumentLayout.view().size, '\0');
            nxt::putField(invoice, nx::kDocumentLayout.view(), "issuerName", injected.arg(lineBreak).toLatin1());
            nxt::putField(invoice, nx::kDocumentLayout.view(), "customerName", "Bianchi");
            nxt::putField(invoice, nx::kDocumentLayout.view(), "documentNumber", "1");
            nxt::putField(invoice, nx::kDocumentLayout.view(), "issueDate", "01/02/2026");
            all.t.writeFile("2026.fat", invoice);
            w = openInvoices();
            QVERIFY(w && w->isVisible());
            w->cmdPrimoClick();
            QCOMPARE(fieldOf(w, "txtDitta")->text(), injected.arg(lineBreak));
        } else {
            const bool fine = source == QLatin1String("fine shown");
            section = fine ? QStringLiteral("Multe") : QStringLiteral("Contratti NSC");
            key = QStringLiteral("Ditta");
            reads = injected.arg(spaced);
            const QByteArray company = injected.arg(lineBreak).toLatin1();
            const QString archive = fine ? QStringLiteral("Multe.pro") : QStringLiteral("2026.nsc");
            const QByteArray stored = fine ? nxt::fineRecord({{"rentalCompany", company}})
                                           : nxt::contractRecord({{"rentalCompany", company}});
            all.t.writeFile(archive, stored);
            w = qobject_cast<nx::EditorWindow *>(
                showEditor(fine ? QStringLiteral("TfrmMulte") : QStringLiteral("TfrmContrattiNSC")));
            QVERIFY(w);
            w->cmdPrimoClick();
            QCOMPARE(fieldOf(w, "txtDitta")->text(), injected.arg(lineBreak));
            // Saved untouched, the card keeps its bytes, line breaks and all.
            w->cmdSalvaClick();
            QCOMPARE(all.t.readFile(archive), stored);
        }
        w->cmdEsciClick();
        QVERIFY(!w->isVisible());

        const QByteArray after = all.t.readFile("Noltrix.ini");
        QCOMPARE(layoutOf(after, section), layoutOf(before, section));
        QCOMPARE(nx::IniFile(all.t.path("Noltrix.ini")).readString(section, key), reads);

        if (source == QLatin1String("fine shown") || source == QLatin1String("contract shown")) {
            // Shown again over the same card and left: the value reads back
            // as the file now holds it, so the file is not written again.
            nxt::FlushProbe flushes;
            const QStringList said = all.t.messages.texts();
            QCOMPARE(showEditor(QString::fromLatin1(w->metaObject()->className())), w);
            w->cmdPrimoClick();
            QCOMPARE(fieldOf(w, "txtDitta")->text(), injected.arg(lineBreak));
            w->cmdEsciClick();
            QVERIFY(!w->isVisible());
            QCOMPARE(all.t.messages.texts(), said);
            QCOMPARE(nxt::FlushProbe::dataFlushes + nxt::FlushProbe::wholeFlushes, 0);
            QCOMPARE(all.t.readFile("Noltrix.ini"), after);
        }
    }

    // Rows: each editor that keeps settings, shown over a settings file that
    // cannot be read (a folder in its place): one plain warning, the archive
    // message, and closed untouched it says nothing more.
    void unreadableFileIsOneMessage_data()
    {
        QTest::addColumn<QString>("editor");
        for (const KeptSettings &s : keptSettings())
            QTest::newRow(s.editor) << QString::fromLatin1(s.editor);
    }
    void unreadableFileIsOneMessage()
    {
        QFETCH(QString, editor);
        nxt::AllWindows all;
        QVERIFY(QDir(all.t.folder.folder).mkdir(QStringLiteral("Noltrix.ini")));
        auto *w = qobject_cast<nx::EditorWindow *>(nxt::startupWindow(editor));
        QVERIFY(w);
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(w->isVisible());
        QCOMPARE(all.t.messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(all.t.messages.shown.first().kind, nx::MessageKind::Warning);
        w->cmdEsciClick();
        QVERIFY(!w->isVisible());
        QCOMPARE(all.t.messages.texts(), QStringList{nx::kArchiveFailure});
    }
};

NX_TEST_MAIN(TestSettingsFile)

} // namespace tst_settingsfile

#include "tst_settingsfile.moc"
