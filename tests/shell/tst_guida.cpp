/*
 * Exercises the help, about and credits windows: their texts, the link colour through press and
 * release, the target handed to the opener, and the Close button. Tests common to the three take a
 * kind string from their data rows, which makeBox turns into a window. TestServices supplies the
 * program folder and records modal windows and opened targets, so a test reads the outcome from
 * it. Where a test has both, the services are declared before the window and so outlive it.
 */
#include "shell/ClickLink.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "common/widgets/Picture.h"
#include "shell/Splash.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace tst_guida {

namespace {

// Kinds other than "guida" and "info" give the credits window, so a new kind needs its own branch
// before the last return.
std::unique_ptr<nx::Window> makeBox(const QString &kind)
{
    if (kind == QLatin1String("guida"))
        return std::make_unique<TfrmGuida>();
    if (kind == QLatin1String("info"))
        return std::make_unique<TfrmInfo>();
    return std::make_unique<TfrmSplash>();
}

// Finds the label by object name, so it needs no knowledge of the window's class. The box must
// hold a QLabel named lnkWeb, as the result is dereferenced at once.
QColor linkColourOf(QWidget *box)
{
    return box->findChild<QLabel *>(QStringLiteral("lnkWeb"))->palette().color(QPalette::WindowText);
}

// The escaped quotes belong to the expected target; the credits address, by contrast, is expected
// without any. The adjacent literals join into one string, so the blank after "seguenti" counts in
// the comparison.
const QString kMailto = QStringLiteral(
    "\"mailto:info@noltrix.it?subject=Software Noltrix&body=Salve, desidererei avere le seguenti "
    "informazioni sul software in oggetto:\"");

} // namespace

class TestGuida : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void helpProtocol_data();
    void helpProtocol();
    void helpWindowLayout();
    void pdfLink_data();
    void pdfLink();
    void linkColours_data();
    void linkColours();
    void linkHandlers_data();
    void linkHandlers();
    void aboutMailto();
    void creditsUrl();
    void closeButton_data();
    void closeButton();
};

void TestGuida::helpProtocol_data()
{
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<QString>("body");
    // The body puts two \r\n pairs between paragraphs and nothing after the last. QPlainTextEdit
    // gives each line end back as a single \n, so the text read from the window needs its own
    // column.
    QTest::addColumn<QString>("shown");
    QTest::newRow("one paragraph") << QStringList{"Solo questo."} << "Solo questo." << "Solo questo.";
    QTest::newRow("three paragraphs") << QStringList{"Primo.", "Secondo, più lungo.", "Terzo."}
                                      << u"Primo.\r\n\r\nSecondo, più lungo.\r\n\r\nTerzo."_qs
                                      << u"Primo.\n\nSecondo, più lungo.\n\nTerzo."_qs;
    QTest::newRow("no paragraphs") << QStringList{} << "" << "";
}

void TestGuida::helpProtocol()
{
    QFETCH(QStringList, paragraphs);
    QFETCH(QString, body);
    QFETCH(QString, shown);

    QCOMPARE(nx::helpBody(paragraphs), body);

    nxt::TestServices ts;
    QDialog owner;
    QString title, text;
    QObject *parent = nullptr;
    // The help window is gone once showHelp returns, so its texts and parent are copied out while
    // it is being shown. With another kind of dialog they would stay empty and the comparisons
    // below would fail.
    ts.modal.onShow = [&](QDialog *d) {
        auto *help = qobject_cast<TfrmGuida *>(d);
        if (help) {
            title = help->lblTitolo->text();
            text = help->txtGuida->toPlainText();
            parent = help->parent();
        }
        return 0;
    };
    nx::showHelp(&owner, QStringLiteral("Argomento di prova"), paragraphs);
    QCOMPARE(ts.modal.shown, QStringList{"TfrmGuida"});
    QCOMPARE(title, QStringLiteral("Argomento di prova"));
    QCOMPARE(text, shown);
    QCOMPARE(parent, &owner);
    // The owner is still alive here and would keep a leftover window as its child, one more for
    // each help request.
    QVERIFY(owner.findChildren<TfrmGuida *>().isEmpty());
}

void TestGuida::helpWindowLayout()
{
    TfrmGuida help;
    QCOMPARE(help.windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
    QCOMPARE(help.lblTitolo->text(), QStringLiteral("Argomento della guida."));
    QVERIFY(help.lblTitolo->font().bold());
    QCOMPARE(help.lblTitolo->font().pointSize(), 16);
    QCOMPARE(help.lblTitolo->palette().color(QPalette::WindowText), QColor(220, 20, 60));
    QVERIFY(help.txtGuida->isReadOnly());
    QVERIFY(help.txtGuida->font().bold());
    QCOMPARE(help.txtGuida->font().pointSize(), 12);
    QCOMPARE(help.lnkWeb->text(), QStringLiteral("Visualizza guida in formato PDF"));
    QVERIFY(help.lnkWeb->font().underline());
    QCOMPARE(help.btnChiudi->text(), QStringLiteral("Chiudi"));
    // Showing a window applies its pending layout and size limits, so the size is read only
    // afterwards.
    help.show();
    QCOMPARE(help.size(), QSize(670, 572));
}

void TestGuida::pdfLink_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "/opt/Noltrix/";
    QTest::newRow("blanks") << "/home/mario rossi/Programmi Noltrix/";
    // The folder is wrapped in double quotes but not escaped: the apostrophe and $HOME must come
    // through as they stand, giving "/srv/l'archivio $HOME/Guida.pdf" with its quotes.
    QTest::newRow("quote and dollar") << "/srv/l'archivio $HOME/";
}

void TestGuida::pdfLink()
{
    QFETCH(QString, folder);
    nxt::TestServices ts;
    // The folder carries its closing slash, since the file name is expected directly after it.
    ts.folder.folder = folder;
    TfrmGuida help;
    help.lnkWebClick();
    QCOMPARE(ts.opener.opened, QStringList{"\"" + folder + "Guida.pdf\""});
}

void TestGuida::linkColours_data()
{
    QTest::addColumn<QString>("kind");
    // The widget that gets the mouse. The colour is read from lnkWeb in each row, so the icon rows
    // show that pressing the icon recolours the link's text.
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("opened");
    // Must agree with the program folder that linkColours sets.
    const QString pdf = QStringLiteral("\"/opt/Noltrix/Guida.pdf\"");
    QTest::newRow("help link") << "guida" << "lnkWeb" << pdf;
    QTest::newRow("help icon") << "guida" << "imgPDF" << pdf;
    QTest::newRow("about link") << "info" << "lnkWeb" << kMailto;
    QTest::newRow("about icon") << "info" << "imgEmail" << kMailto;
    QTest::newRow("credits link") << "splash" << "lnkWeb" << "https://www.noltrix.it";
    QTest::newRow("credits icon") << "splash" << "imgWeb" << "https://www.noltrix.it";
}

// The pointer on the link or on its icon: orange while pressed, dark blue
// again on release, and the click opens the target once.
void TestGuida::linkColours()
{
    QFETCH(QString, kind);
    QFETCH(QString, icon);
    QFETCH(QString, opened);

    nxt::TestServices ts;
    ts.folder.folder = QStringLiteral("/opt/Noltrix/");
    auto box = makeBox(kind);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    auto *target = box->findChild<QWidget *>(icon);
    QVERIFY(target);
    QCOMPARE(linkColourOf(box.get()), QColor(0, 0, 139));

    QTest::mousePress(target, Qt::LeftButton);
    QCOMPARE(linkColourOf(box.get()), QColor(255, 165, 0));
    // The press alone opens nothing; the target is opened when the button is released on the
    // widget.
    QVERIFY(ts.opener.opened.isEmpty());
    QTest::mouseRelease(target, Qt::LeftButton);
    QCOMPARE(linkColourOf(box.get()), QColor(0, 0, 139));
    QCOMPARE(ts.opener.opened, QStringList{opened});

    // A release away from the link turns it blue but opens nothing.
    QTest::mousePress(target, Qt::LeftButton);
    // The point is relative to the target, so (-5, -5) lies just outside its top left corner. The
    // release still reaches the target, which held the press.
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(linkColourOf(box.get()), QColor(0, 0, 139));
    // Still the one opening from the first click.
    QCOMPARE(ts.opener.opened.size(), 1);
}

void TestGuida::linkHandlers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("help") << "guida";
    QTest::newRow("about") << "info";
    QTest::newRow("credits") << "splash";
}

namespace {
// The handlers are called through the window's own class, so W must match the kind given to
// makeBox. On a mismatch the cast gives null and the check ends the helper with a failure.
template <typename W>
void runLinkHandlers(nx::Window *box, nxt::TestServices &ts)
{
    auto *w = qobject_cast<W *>(box);
    QVERIFY(w);
    w->lnkWebMouseDown();
    QCOMPARE(linkColourOf(w), nx::linkPressedColour());
    w->lnkWebMouseUp();
    QCOMPARE(linkColourOf(w), nx::linkColour());
    // Pressed again with no release, so the link is in its pressed colour when the click handler
    // starts.
    w->lnkWebMouseDown();
    // The click sets dark blue first, whatever came before.
    w->lnkWebClick();
    QCOMPARE(linkColourOf(w), nx::linkColour());
    // One target after two presses, a release and a click: only the click opens it.
    QCOMPARE(ts.opener.opened.size(), 1);
}
} // namespace

// The handlers themselves, as the windows expose them.
void TestGuida::linkHandlers()
{
    QFETCH(QString, kind);
    nxt::TestServices ts;
    // The window is not shown here: the handlers are called directly, with no mouse events
    // involved.
    auto box = makeBox(kind);
    if (kind == QLatin1String("guida"))
        runLinkHandlers<TfrmGuida>(box.get(), ts);
    else if (kind == QLatin1String("info"))
        runLinkHandlers<TfrmInfo>(box.get(), ts);
    else
        runLinkHandlers<TfrmSplash>(box.get(), ts);
}

void TestGuida::aboutMailto()
{
    nxt::TestServices ts;
    TfrmInfo about;
    // The leading blank is part of the title and is compared too.
    QCOMPARE(about.windowTitle(), QStringLiteral(" Informazioni su Noltrix"));
    QCOMPARE(about.lnkWeb->text(), QStringLiteral("info@noltrix.it"));
    about.lnkWebClick();
    QCOMPARE(ts.opener.opened, QStringList{kMailto});
}

void TestGuida::creditsUrl()
{
    nxt::TestServices ts;
    TfrmSplash credits;
    QVERIFY(credits.windowTitle().startsWith(QStringLiteral(" Noltrix")));
    // Something must follow the name in the title, but what it is stays open, so that part can
    // change without breaking the test.
    QVERIFY(credits.windowTitle().size() > QStringLiteral(" Noltrix").size());
    credits.lnkWebClick();
    QCOMPARE(ts.opener.opened, QStringList{"https://www.noltrix.it"});
}

void TestGuida::closeButton_data()
{
    // Shares the three kinds, so a window added to those rows has its Close button tested as well.
    linkHandlers_data();
}

void TestGuida::closeButton()
{
    QFETCH(QString, kind);
    nxt::TestServices ts;
    auto box = makeBox(kind);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    auto *chiudi = box->findChild<QPushButton *>(QStringLiteral("btnChiudi"));
    QVERIFY(chiudi);
    QCOMPARE(chiudi->text(), QStringLiteral("Chiudi"));
    chiudi->click();
    QVERIFY(!box->isVisible());
    // A window can be hidden without being closed, so both states are checked.
    QVERIFY(box->wasClosed());
    QVERIFY(ts.opener.opened.isEmpty());
}

NX_TEST_MAIN(TestGuida)

} // namespace tst_guida

#include "tst_guida.moc"
