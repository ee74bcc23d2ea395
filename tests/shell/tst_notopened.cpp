// A desktop that cannot start its opener, or whose opener starts and then
// finds no program for the file: every command that hands a file or a link to
// it says plainly what was not opened (a file by its name and folder), and a
// file just written stays written.

#include "common/output/CardReport.h"
#include "common/output/Report.h"
#include "common/output/RtfWriter.h"
#include "customers/ExpClienti.h"
#include "dialogs/AllegaCartella.h"
#include "shell/Avvio.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Splash.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace tst_notopened {

namespace {

// The text is compared whole with the warning shown, so the wording must match to the letter. The
// two-argument form of arg fills both places in one pass, so a "%2" inside a file name would stay
// as it is. The folder goes in as given, with its closing slash, as in "/archivio/".
QString fileNotOpened(const QString &name, const QString &folder)
{
    return QStringLiteral("Attenzione: non è stato possibile aprire il file \"%1\" nella cartella \"%2\".")
        .arg(name, folder);
}

// The link is quoted with its scheme, so the mail case expects "mailto:" in the warning too.
QString linkNotOpened(const QString &link)
{
    return QStringLiteral("Attenzione: non è stato possibile aprire il collegamento \"%1\".").arg(link);
}

struct Case
{
    const char *tag;
    std::function<void()> run;
    // The warning, given the program folder.
    std::function<QString(const QString &)> said;
    const char *written; // a file the command writes in the program folder, or none
};

// Built once, at the first call, and read by both the data function and the test, so a row's index
// picks the same case in each. Building the list only stores the lambdas: no window exists until
// run is called, after the test has set up its services.
const std::vector<Case> &cases()
{
    static const std::vector<Case> all = {
        {"spreadsheet export",
         [] {
             // The window is local to the lambda and is destroyed when it returns, so in a
             // "failing later" row the warning comes after the window is gone.
             TfrmExpClienti w;
             w.FormShow();
             w.cmdEsportaClick();
         },
         [](const QString &folder) { return fileNotOpened(QStringLiteral("Clienti.xls"), folder); }, "Clienti.xls"},
        {"PDF of a card or document",
         [] {
             // The export must return true even though the opener refuses the file. A failed
             // QVERIFY here leaves only the lambda; the test goes on, already marked as failed.
             QVERIFY(nx::exportPdfAndOffer(nullptr, nx::Report(QStringLiteral("Prova")),
                                           nx::programFolder() + QStringLiteral("Scheda prova.pdf")));
         },
         [](const QString &folder) { return fileNotOpened(QStringLiteral("Scheda prova.pdf"), folder); },
         "Scheda prova.pdf"},
        {"RTF document",
         [] {
             nx::writeRtfDocument(nullptr, {QStringLiteral("Lettera.rtf"), QStringLiteral("Esportare la lettera?"),
                                            QStringLiteral("Aprire la lettera?"),
                                            [](nx::RtfText &text) { text.fixed(QStringLiteral("Prova")); }});
         },
         [](const QString &folder) { return fileNotOpened(QStringLiteral("Lettera.rtf"), folder); }, "Lettera.rtf"},
        {"attached file",
         [] {
             TfrmAllegaCartella dlg;
             // The number in the field's name and the argument of the click must agree. The path
             // is expected back split at its last slash: "polizza 2026.pdf" and "/archivio/".
             dlg.txtFile02->setText(QStringLiteral("/archivio/polizza 2026.pdf"));
             dlg.btnApriClick(2);
         },
         [](const QString &) { return fileNotOpened(QStringLiteral("polizza 2026.pdf"), QStringLiteral("/archivio/")); },
         nullptr},
        {"manual",
         [] {
             TfrmGuida help;
             help.lnkWebClick();
         },
         [](const QString &folder) { return fileNotOpened(QStringLiteral("Guida.pdf"), folder); }, nullptr},
        {"site from the credits",
         [] {
             TfrmSplash credits;
             credits.lnkWebClick();
         },
         [](const QString &) { return linkNotOpened(QStringLiteral("https://www.noltrix.it")); }, nullptr},
        {"site from the main menu",
         [] {
             TfrmAvvio menu;
             menu.imgSitoClick();
         },
         [](const QString &) { return linkNotOpened(QStringLiteral("https://www.noltrix.it")); }, nullptr},
        {"mail from the about box",
         [] {
             TfrmInfo about;
             about.lnkWebClick();
         },
         [](const QString &) { return linkNotOpened(QStringLiteral("mailto:info@noltrix.it")); }, nullptr},
    };
    return all;
}

} // namespace

class TestNotOpened : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aRefusedOpenIsSaid_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("later");
        // Each case gives two rows, one refused at once and one failing later: eight cases,
        // sixteen rows.
        for (size_t i = 0; i < cases().size(); ++i) {
            QTest::newRow(cases()[i].tag) << int(i) << false;
            QTest::addRow("%s, failing later", cases()[i].tag) << int(i) << true;
        }
    }
    void aRefusedOpenIsSaid()
    {
        QFETCH(int, index);
        QFETCH(bool, later);
        const Case &c = cases()[size_t(index)];
        // Made anew for each row, before the command runs, and kept to the end of the test because
        // failLater and the checks still need it.
        nxt::TestServices t;
        // Exactly one of the two flags is set in a row.
        t.opener.refuse = !later;
        t.opener.refuseLater = later;
        c.run();
        // The opener records the request even when it refuses it; one entry shows that the command
        // got that far and asked only once.
        QCOMPARE(t.opener.opened.size(), 1);
        if (later) {
            // Nothing said while the opener runs; the window that asked may
            // be gone when it ends.
            const qsizetype before = t.messages.shown.size();
            for (const nxt::Shown &s : std::as_const(t.messages.shown))
                QVERIFY(s.kind != nx::MessageKind::Warning);
            t.opener.failLater();
            // Questions or notices shown earlier are already in the count, so the late failure
            // must add exactly one message.
            QCOMPARE(t.messages.shown.size(), before + 1);
        }
        // Calling last() on an empty list is not allowed, so this check comes first.
        QVERIFY(!t.messages.shown.isEmpty());
        QCOMPARE(t.messages.shown.last().text, c.said(t.path(QString())));
        QCOMPARE(t.messages.shown.last().kind, nx::MessageKind::Warning);
        // QFileInfo gives size 0 for a missing file, so this one check covers both a lost file and
        // an empty one.
        if (c.written)
            QVERIFY(QFileInfo(t.path(QString::fromLatin1(c.written))).size() > 0);
    }
};

NX_TEST_MAIN(TestNotOpened)

} // namespace tst_notopened

#include "tst_notopened.moc"
