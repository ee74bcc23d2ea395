/*
 * Checks how a window's information bar and picture commands answer the pointer, and that the
 * command pictures draw. Card ties two commands and a check box to one bar; enter and move send
 * them made-up events, and the tests then read the bar's text. That text starts as the design
 * text, becomes the hint of the widget last entered or moved over, and is emptied by a move over
 * the background. Looks are checked on pixels: render paints a picture on a transparent image, and
 * opaque searches part of it for paint. The tests build their own widgets, so no state passes
 * between them.
 */
#include "common/widgets/CommandArt.h"
#include "common/widgets/CommandBar.h"
#include "common/widgets/Window.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

// artDraws passes drawing functions through addColumn and QFETCH, which need the type known to
// Qt's meta-type system. The macro specialises a Qt template, so it has to stand outside the
// namespace below.
Q_DECLARE_METATYPE(nx::PictureArt)

namespace tst_commandbar {

namespace {

// These texts serve both as input and as expected value. The design text differs from the hints,
// so a bar that was never touched can be told from one showing a hint.
const QString kDesign = QStringLiteral("Pronto per archiviare una nuova scheda...");
const QString kHintNuovo = QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.");
const QString kHintEsci = QStringLiteral("Esci da questa schermata di lavoro.");
const QString kHintRicontatta =
    QStringLiteral("Annota che il Cliente è da ricontattare per questioni in sospeso.");

// A work area in small: two commands, a label on the card and the bar.
class Card : public nx::Window
{
public:
    Card()
    {
        // The bar is built first because makeCommand and attach below take its pointer as the
        // place where the hints go.
        panInfo = new nx::InfoBar(this, kDesign);
        cmdNuovo = nx::makeCommand(this, panInfo, {"cmdNuovo", QStringLiteral("Nuovo"), kHintNuovo, nx::art::cmdNuovo});
        cmdEsci = nx::makeCommand(this, panInfo, {"cmdEsci", QStringLiteral("Esci"), kHintEsci, nx::art::cmdEsci});
        nx::onClick(cmdNuovo, this, &Card::cmdNuovoClick);
        nx::onClick(cmdEsci, this, &Card::cmdEsciClick);
        lblTitolo = nx::makeLabel(this, QStringLiteral("Anagrafica"), "lblTitolo");
        chkRicontatta = nx::make<QCheckBox>(this, "chkRicontatta");
        // The check box does not come from makeCommand, so a call of its own ties its hint to the
        // bar.
        panInfo->attach(chkRicontatta, kHintRicontatta);

        auto *commands = new QHBoxLayout;
        commands->addWidget(cmdNuovo);
        commands->addWidget(cmdEsci);
        commands->addStretch();
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addLayout(commands);
        layout->addWidget(lblTitolo);
        layout->addWidget(chkRicontatta);
        // The stretch leaves bare card between the check box and the bar: the background that the
        // moves to (200, 200) stand for.
        layout->addStretch();
        layout->addWidget(panInfo);
        resize(400, 300);
    }

    // The handlers add their names to ran, so a test sees which one ran, how often and in what
    // order.
    void cmdNuovoClick() { ran << QStringLiteral("cmdNuovoClick"); }
    void cmdEsciClick() { ran << QStringLiteral("cmdEsciClick"); }

    nx::InfoBar *panInfo;
    nx::Picture *cmdNuovo;
    nx::Picture *cmdEsci;
    QLabel *lblTitolo;
    QCheckBox *chkRicontatta;
    QStringList ran;
};

// Sends a bare Enter event, which carries no pointer position. Delivery is immediate, so the bar
// can be read as soon as this returns, and the window need not be shown.
void enter(QWidget *w)
{
    QEvent e(QEvent::Enter);
    QCoreApplication::sendEvent(w, &e);
}

// A move is caused by no button, so the button argument stays NoButton and the ones held go in
// buttons. Qt drops a move with no button held when the widget has no mouse tracking, and hands an
// ignored move on to the parent; both matter to the hint tests.
void move(QWidget *w, QPoint at, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, buttons,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// True at the first pixel with any alpha above 0, so a faint antialiased edge counts too. QRect's
// bottom and right are the last row and column inside it, hence the <=: QRect(0, 47, 1, 17) covers
// rows 47 to 63. The area must lie within the image.
bool opaque(const QImage &img, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                return true;
    return false;
}

QImage render(nx::PictureArt art, QSize size, const QString &caption)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without this fill the alpha tests would read leftovers
    // as paint.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    art(p, QRectF(QPointF(0, 0), QSizeF(size)), caption);
    return img;
}

} // namespace

class TestCommandBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void barShowsItsDesignTextFirst()
    {
        // The card is never shown and gets no event, so the text is the one the constructor gave.
        Card card;
        QCOMPARE(card.panInfo->objectName(), QStringLiteral("panInfo"));
        QCOMPARE(card.panInfo->parentWidget(), &card);
        QCOMPARE(card.panInfo->text(), kDesign);
        QCOMPARE(card.panInfo->designText(), kDesign);
    }

    // The bar's look: a light blue band, a darker line along its top, the
    // text in from the left edge; drawn by the bar itself, with no style
    // sheet for each window's bar to build.
    void barDrawsItsBandAndTopLine()
    {
        QWidget window;
        nx::InfoBar bar(&window, QStringLiteral("WWWW"));
        bar.resize(300, bar.height());
        QVERIFY(bar.styleSheet().isEmpty());
        // RGB32 has no alpha, which lets the pixels be compared directly with opaque colours.
        const QImage look = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(QColor(look.pixel(150, 0)), QColor(0xb4, 0xc3, 0xd3));
        QCOMPARE(QColor(look.pixel(150, look.height() - 1)), QColor(0xe6, 0xed, 0xf5));
        // Nothing but the band in the padding before the text.
        for (int x = 0; x < 10; ++x)
            QCOMPARE(QColor(look.pixel(x, look.height() / 2)), QColor(0xe6, 0xed, 0xf5));
        // Ink is a pixel of lightness below 128. The band (0xe6, 0xed, 0xf5) has about 237 and the
        // top line (0xb4, 0xc3, 0xd3) about 195, so neither is counted, and only the dark text can
        // raise the number.
        int inked = 0;
        for (int x = 10; x < 60; ++x)
            for (int y = 1; y < look.height(); ++y)
                inked += QColor(look.pixel(x, y)).lightness() < 128;
        QVERIFY(inked > 0);
    }

    void enteringACommandShowsItsHint_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("pointerEvent");
        QTest::addColumn<QString>("hint");
        // The first row sends the bare Enter, the second a QEnterEvent with positions, as Qt sends
        // for a real pointer; the hint has to appear for both.
        QTest::newRow("enter") << "cmdNuovo" << false << kHintNuovo;
        QTest::newRow("pointer enter") << "cmdEsci" << true << kHintEsci;
    }
    void enteringACommandShowsItsHint()
    {
        QFETCH(QString, command);
        QFETCH(bool, pointerEvent);
        QFETCH(QString, hint);
        Card card;
        auto *pic = card.findChild<nx::Picture *>(command);
        // findChild gives null for an unknown name, so the test stops here before the pointer is
        // used.
        QVERIFY(pic);
        if (pointerEvent) {
            QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(pic->mapToGlobal(QPoint(5, 5))));
            QCoreApplication::sendEvent(pic, &e);
        } else {
            enter(pic);
        }
        QCOMPARE(card.panInfo->text(), hint);
    }

    void nextCommandReplacesTheHint()
    {
        // No Leave is sent between the two, so the second Enter alone has to replace the first
        // hint.
        Card card;
        enter(card.cmdNuovo);
        enter(card.cmdEsci);
        QCOMPARE(card.panInfo->text(), kHintEsci);
    }

    void movingOverTheBackgroundClears()
    {
        Card card;
        enter(card.cmdNuovo);
        move(&card, QPoint(200, 200));
        // Empty, not kDesign: clearing does not bring the design text back.
        QCOMPARE(card.panInfo->text(), QString());
    }

    void designTextIsOnlyTheFirstText()
    {
        Card card;
        move(&card, QPoint(200, 200));
        QCOMPARE(card.panInfo->text(), QString());
        enter(card.cmdNuovo);
        // Leaving a command does not clear its hint; it stays until a move over the background or
        // another widget's hint.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(card.cmdNuovo, &leave);
        QCOMPARE(card.panInfo->text(), kHintNuovo);
    }

    void movingOverACommandKeepsItsHint_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("hint");
        // The column is an int, so the buttons are cast here and cast back where the move is sent.
        // The row with a button held covers a move that Qt delivers even without mouse tracking.
        QTest::newRow("command") << "cmdNuovo" << int(Qt::NoButton) << kHintNuovo;
        QTest::newRow("command, button held") << "cmdNuovo" << int(Qt::LeftButton) << kHintNuovo;
        QTest::newRow("check box") << "chkRicontatta" << int(Qt::NoButton) << kHintRicontatta;
    }
    void movingOverACommandKeepsItsHint()
    {
        QFETCH(QString, target);
        QFETCH(int, buttons);
        QFETCH(QString, hint);
        Card card;
        auto *w = card.findChild<QWidget *>(target);
        QVERIFY(w);
        // The hint is already up before the first move, so that comparison shows that the move
        // does not clear it, as it would if the card took it for a move over its background.
        enter(w);
        move(w, QPoint(10, 10), Qt::MouseButtons(buttons));
        QCOMPARE(card.panInfo->text(), hint);
        // Back from the background: the move over the command shows it again.
        move(&card, QPoint(200, 200));
        QCOMPARE(card.panInfo->text(), QString());
        // No Enter comes before this move, so the hint can only come from the move itself.
        move(w, QPoint(12, 10), Qt::MouseButtons(buttons));
        QCOMPARE(card.panInfo->text(), hint);
    }

    void commandIsANamedClickablePicture_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        // The picture function is the same in both rows, so the caption alone decides the size: 72
        // x 64 with one, 26 x 26 without.
        QTest::newRow("command") << "Nuovo" << QSize(72, 64);
        QTest::newRow("field button") << "" << QSize(26, 26);
    }
    void commandIsANamedClickablePicture()
    {
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QWidget window;
        nx::InfoBar bar(&window, kDesign);
        nx::Picture *pic = nx::makeCommand(&window, &bar, {"btnProva", caption, kHintEsci, nx::art::btnControlla});
        QCOMPARE(pic->objectName(), QStringLiteral("btnProva"));
        QCOMPARE(pic->parentWidget(), &window);
        QCOMPARE(pic->focusPolicy(), Qt::NoFocus);
        QVERIFY(pic->isClickable());
        QCOMPARE(pic->text(), caption);
        QCOMPARE(pic->sizeHint(), size);
        enter(pic);
        QCOMPARE(bar.text(), kHintEsci);
    }

    // A hovered command is marked behind its picture; the picture keeps its
    // colours, since a paler one reads as a disabled command.
    void hoverHighlightsWithoutFading()
    {
        QWidget window;
        nx::InfoBar bar(&window, kDesign);
        nx::Picture *pic = nx::makeCommand(&window, &bar, {"cmdProva", "Nuovo", kHintEsci, nx::art::cmdNuovo});
        // The size has to match the one given to render below, or the same x and y would mean
        // different spots in the mask and in the grabs.
        pic->resize(pic->sizeHint());
        window.show();
        // The picture alone on a transparent ground serves as a mask. Where its alpha is 255
        // nothing behind shows through, so hovering must not change that pixel; half-transparent
        // edges let the highlight through and are left out.
        const QImage art = render(nx::art::cmdNuovo, pic->size(), QStringLiteral("Nuovo"));
        const QImage plainLook = pic->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QEnterEvent in(QPointF(5, 5), QPointF(5, 5), QPointF(pic->mapToGlobal(QPoint(5, 5))));
        QCoreApplication::sendEvent(pic, &in);
        const QImage hovered = pic->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(hovered.size(), plainLook.size());
        int artPixels = 0;
        int changed = 0;
        for (int y = 0; y < art.height(); ++y)
            for (int x = 0; x < art.width(); ++x) {
                if (hovered.pixel(x, y) != plainLook.pixel(x, y))
                    ++changed;
                if (qAlpha(art.pixel(x, y)) == 255) {
                    ++artPixels;
                    QCOMPARE(hovered.pixel(x, y), plainLook.pixel(x, y));
                }
            }
        // Without these floors the test could pass emptily: with no opaque pixel the comparison in
        // the loop never runs, and with no changed pixel there is no highlight. The picture has 72
        // x 64 = 4608 pixels.
        QVERIFY(artPixels > 100);
        QVERIFY(changed > 100);
    }

    // A leave lost behind a message box must not leave two commands marked.
    void oneCommandHighlightedAtATime()
    {
        QWidget window;
        nx::InfoBar bar(&window, kDesign);
        nx::Picture *a = nx::makeCommand(&window, &bar, {"cmdA", "Nuovo", kHintEsci, nx::art::cmdNuovo});
        nx::Picture *b = nx::makeCommand(&window, &bar, {"cmdB", "Esci", kHintEsci, nx::art::cmdNuovo});
        // Hides the enter of this file inside the test and sends a QEnterEvent instead of a bare
        // Enter.
        const auto enter = [](nx::Picture *p) {
            QEnterEvent in(QPointF(5, 5), QPointF(5, 5), QPointF(p->mapToGlobal(QPoint(5, 5))));
            QCoreApplication::sendEvent(p, &in);
        };
        enter(a);
        QVERIFY(a->isHighlighted());
        // The first command gets no Leave, so its mark has to go because the second one was
        // entered.
        enter(b);
        QVERIFY(!a->isHighlighted());
        QVERIFY(b->isHighlighted());
        QEvent out(QEvent::Leave);
        QCoreApplication::sendEvent(b, &out);
        QVERIFY(!b->isHighlighted());
        QVERIFY(!a->isHighlighted());
    }

    void clickRunsTheHandler_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("handler");
        QTest::newRow("new") << "cmdNuovo" << "cmdNuovoClick";
        QTest::newRow("exit") << "cmdEsci" << "cmdEsciClick";
    }
    void clickRunsTheHandler()
    {
        QFETCH(QString, command);
        QFETCH(QString, handler);
        Card card;
        card.show();
        // The click goes through the window, so the card has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QTest::mouseClick(card.findChild<nx::Picture *>(command), Qt::LeftButton);
        // Comparing the whole list also catches a handler that ran twice or the other command's
        // handler running along.
        QCOMPARE(card.ran, QStringList{handler});
        QVERIFY(!card.cmdNuovo->hasFocus());
        QVERIFY(!card.cmdEsci->hasFocus());
    }

    void artDraws_data()
    {
        QTest::addColumn<nx::PictureArt>("art");
        QTest::addColumn<QString>("caption");
        using namespace nx::art;
        QTest::newRow("cmdNuovo") << &cmdNuovo << "Nuovo";
        QTest::newRow("cmdSalva") << &cmdSalva << "Salva";
        QTest::newRow("cmdTrova") << &cmdTrova << "Trova";
        QTest::newRow("cmdPrimo") << &cmdPrimo << "Primo";
        QTest::newRow("cmdIndietro") << &cmdIndietro << "Indietro";
        QTest::newRow("cmdAvanti") << &cmdAvanti << "Avanti";
        QTest::newRow("cmdUltimo") << &cmdUltimo << "Ultimo";
        QTest::newRow("cmdDuplica") << &cmdDuplica << "Duplica";
        QTest::newRow("cmdStampa") << &cmdStampa << "Stampa";
        QTest::newRow("cmdAnteprima") << &cmdAnteprima << "Anteprima";
        QTest::newRow("cmdPDF") << &cmdPDF << "PDF";
        QTest::newRow("cmdEsporta") << &cmdEsporta << "Esporta";
        QTest::newRow("cmdFile") << &cmdFile << "Allegati";
        // The longest caption of the table, and so the hardest one to fit into 72 pixels without
        // touching the sides.
        QTest::newRow("cmdElenco") << &cmdElenco << "Ricontattare";
        QTest::newRow("cmdCalcola") << &cmdCalcola << "Calcola";
        QTest::newRow("cmdImporta") << &cmdImporta << "Importa";
        QTest::newRow("cmdNumerazione") << &cmdNumerazione << "Numerazione";
        QTest::newRow("cmdGuida") << &cmdGuida << "Guida";
        QTest::newRow("cmdEsci") << &cmdEsci << "Esci";
        QTest::newRow("btnControlla") << &btnControlla << "";
        QTest::newRow("btnEmail") << &btnEmail << "";
        QTest::newRow("btnScegli") << &btnScegli << "";
    }
    void artDraws()
    {
        QFETCH(nx::PictureArt, art);
        QFETCH(QString, caption);
        // In 72 x 64 the picture is looked for in rows 0 to 43 and the caption in rows 50 to 63.
        // Columns 0 and 71 must stay blank from row 47 down, which a caption too wide for the
        // command would break.
        const QImage command = render(art, QSize(72, 64), caption);
        QVERIFY(opaque(command, QRect(0, 0, 72, 44)));
        if (!caption.isEmpty()) {
            // The caption is drawn under the picture, whole: nothing touches the sides.
            QVERIFY(opaque(command, QRect(0, 50, 72, 14)));
            QVERIFY(!opaque(command, QRect(0, 47, 1, 17)));
            QVERIFY(!opaque(command, QRect(71, 47, 1, 17)));
        }
        QVERIFY(opaque(render(art, QSize(24, 24), QString()), QRect(0, 0, 24, 24)));
        // Too small for a caption: the picture alone.
        QVERIFY(opaque(render(art, QSize(24, 24), caption), QRect(0, 0, 24, 24)));
    }
};

NX_TEST_MAIN(TestCommandBar)

} // namespace tst_commandbar

#include "tst_commandbar.moc"
