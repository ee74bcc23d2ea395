/*
 * Checks the strip of commands that editorCommandBar builds for an editor: the order of its
 * widgets, their places in a wide and a narrow window, the handler each click reaches and the hint
 * shown on entering. The Editor supplies the information bar, the position label and the handlers,
 * and notes in ran which ones were called. The main test first compares the order by name, then
 * lays the strip out by hand and measures it, and last sends clicks and an Enter. A separate test
 * covers a command name that is not known.
 */
#include "common/widgets/CommandArt.h"
#include "common/widgets/CommandBar.h"
#include "common/widgets/Picture.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QTest>
#include <stdexcept>

namespace tst_editorcommandbar {

namespace {

// An editor that notes the handlers its commands run.
class Editor : public QWidget
{
public:
    Editor()
    {
        panInfo = new nx::InfoBar(this, QStringLiteral("Pronto"));
        // The label is not passed to editorCommandBar, yet it is expected in the strip between
        // cmdIndietro and cmdAvanti, under this object name.
        auto *position = new QLabel(this);
        position->setObjectName(QStringLiteral("lblPosizione"));
    }
    nx::InfoBar *panInfo;
    QStringList ran;

    void cmdNuovoClick() { ran << QStringLiteral("cmdNuovoClick"); }
    void cmdSalvaClick() { ran << QStringLiteral("cmdSalvaClick"); }
    // For the commands whose click is not checked here; it leaves ran untouched.
    void nothing() {}
    void cmdStampaClick() { ran << QStringLiteral("cmdStampaClick"); }
    void cmdListinoClick() { ran << QStringLiteral("cmdListinoClick"); }
};

// The bar's widgets in the order the bar holds them.
QStringList names(const QWidget *strip)
{
    // Each layout item has to hold a widget: widget() is null for a spacer, so gaps in the strip
    // cannot be spacer items as long as this reads them.
    QStringList out;
    for (int i = 0; i < strip->layout()->count(); ++i)
        out << strip->layout()->itemAt(i)->widget()->objectName();
    return out;
}

} // namespace

class TestEditorCommandBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void commandsInTheirPlaces_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("oneLine");
        // Eleven commands share the width: 1400 leaves about 127 pixels for each, 420 only about
        // 38, so the narrow strip has to wrap.
        QTest::newRow("wide window") << 1400 << true;
        QTest::newRow("narrow window") << 420 << false;
    }
    void commandsInTheirPlaces()
    {
        QFETCH(int, width);
        QFETCH(bool, oneLine);
        Editor e;
        using nx::barCommand;
        // A command given by name alone gets its caption, hint and picture from the kit;
        // cmdListino brings its own.
        QHBoxLayout *bar = nx::editorCommandBar(
            &e, e.panInfo,
            {barCommand(&e, "cmdNuovo", &Editor::cmdNuovoClick), barCommand(&e, "cmdSalva", &Editor::cmdSalvaClick),
             barCommand(&e, "cmdTrova", &Editor::nothing), barCommand(&e, "cmdPrimo", &Editor::nothing),
             barCommand(&e, "cmdIndietro", &Editor::nothing), barCommand(&e, "cmdAvanti", &Editor::nothing),
             barCommand(&e, "cmdUltimo", &Editor::nothing), barCommand(&e, "cmdStampa", &Editor::cmdStampaClick),
             barCommand(&e,
                        {"cmdListino", QStringLiteral("Listino"), QStringLiteral("Visualizza il listino."),
                         nx::art::cmdElenco},
                        &Editor::cmdListinoClick),
             barCommand(&e, "cmdGuida", &Editor::nothing), barCommand(&e, "cmdEsci", &Editor::nothing)});
        auto *root = new QVBoxLayout(&e);
        root->addLayout(bar);
        root->addStretch();
        const QStringList order{"cmdNuovo", "cmdSalva",  "cmdTrova",   "cmdPrimo", "cmdIndietro", "lblPosizione",
                                "cmdAvanti", "cmdUltimo", "cmdStampa", "cmdListino", "cmdGuida",   "cmdEsci"};
        auto *strip = e.findChild<QWidget *>(QStringLiteral("panComandi"));
        QVERIFY(strip);
        QCOMPARE(names(strip), order);

        // The editor is never shown, so nothing lays it out by itself. The outer layout goes
        // first, as it gives the strip its width; only then can the strip's own layout place the
        // commands.
        e.resize(width, 300);
        root->activate();
        strip->layout()->activate();
        const auto at = [&](const char *name) { return e.findChild<QWidget *>(QLatin1String(name))->geometry(); };
        // Help and Exit close the first line on the right, Exit last.
        QCOMPARE(at("cmdEsci").right(), strip->width() - 1);
        QCOMPARE(at("cmdGuida").top(), at("cmdNuovo").top());
        QVERIFY(at("cmdGuida").right() < at("cmdEsci").left());
        // The others read in order, left to right and line by line, none
        // over another and none out of the strip.
        QRect before;
        // The first widget has no predecessor, since a default QRect is not valid, so the count
        // starts at 1. After that a larger top opens a new line, and otherwise the widget must
        // share the top and begin right of the one before.
        int lines = 1;
        // Drops the last two of the twelve names, cmdGuida and cmdEsci, which sit at the right of
        // the first line and would break the reading order.
        for (const QString &name : order.mid(0, order.size() - 2)) {
            const QRect r = at(qPrintable(name));
            QVERIFY2(strip->rect().contains(r), qPrintable(name));
            QVERIFY2(!r.intersects(at("cmdGuida")), qPrintable(name));
            if (before.isValid()) {
                if (r.top() > before.top())
                    ++lines;
                else
                    QVERIFY2(r.top() == before.top() && r.left() > before.right(), qPrintable(name));
            }
            before = r;
        }
        QCOMPARE(lines == 1, oneLine);
        if (oneLine) {
            // The record arrows stand apart from the commands around them.
            QVERIFY(at("cmdPrimo").left() - at("cmdTrova").right() > 12);
            // right() is the last pixel inside, so two touching widgets differ by 1; more than 12
            // means at least 12 empty pixels between them.
            QVERIFY(at("cmdStampa").left() - at("cmdUltimo").right() > 12);
        }
        // Each click runs its own handler.
        for (const char *name : {"cmdSalva", "cmdListino", "cmdStampa"})
            Q_EMIT e.findChild<nx::Picture *>(QLatin1String(name))->clicked();
        QCOMPARE(e.ran, (QStringList{"cmdSalvaClick", "cmdListinoClick", "cmdStampaClick"}));
        // Its hint goes to the bar.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(e.findChild<nx::Picture *>("cmdStampa"), &enter);
        // cmdStampa was given by name only, so this text shows that the kit's own hint reached the
        // editor's bar.
        QCOMPARE(e.panInfo->text(), QStringLiteral("Stampa la scheda corrente."));
    }

    void unknownCommandIsAProgrammingError()
    {
        // Passes only if a std::logic_error, or a type derived from it, is thrown; returning some
        // default command for the unknown name would fail.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, nx::editorCommand("cmdInesistente"));
    }
};

NX_TEST_MAIN(TestEditorCommandBar)

} // namespace tst_editorcommandbar

#include "tst_editorcommandbar.moc"
