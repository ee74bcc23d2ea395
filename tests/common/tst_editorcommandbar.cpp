/*
 * A command bar is built for a small editor, then checked for the order of its widgets, the
 * handler behind a click and the hint shown on hover. The editor notes each handler of interest in
 * a list as it runs, and the layout is flattened into a list of names, so both can be compared in
 * one step. Object names tie it together: the checks find the widgets by them.
 */
#include "common/CommandArt.h"
#include "common/CommandBar.h"
#include "common/Picture.h"
#include "support/TestServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <stdexcept>

namespace {

// An editor that notes the handlers its commands run.
class Editor : public QWidget
{
public:
    Editor()
    {
        panInfo = new nx::InfoBar(this, QStringLiteral("Pronto"));
        auto *position = new QLabel(this);
        // The test never hands this label to the bar. It is reached through the editor and ends up
        // between cmdIndietro and cmdAvanti.
        position->setObjectName(QStringLiteral("lblPosizione"));
    }
    nx::InfoBar *panInfo;
    QStringList ran;

    void cmdNuovoClick() { ran << QStringLiteral("cmdNuovoClick"); }
    void cmdSalvaClick() { ran << QStringLiteral("cmdSalvaClick"); }
    // Serves the commands that the test places but never clicks.
    void nothing() {}
    void cmdStampaClick() { ran << QStringLiteral("cmdStampaClick"); }
    void cmdListinoClick() { ran << QStringLiteral("cmdListinoClick"); }
};

// The names of the bar's widgets, left to right, with "|" for a gap and
// "<>" for the stretch.
QStringList names(QHBoxLayout *bar)
{
    QStringList out;
    for (int i = 0; i < bar->count(); ++i) {
        QLayoutItem *item = bar->itemAt(i);
        // A fixed gap and a stretch are both spacer items; only the wish to grow sideways tells
        // them apart.
        if (QWidget *w = item->widget())
            out << w->objectName();
        else if (item->spacerItem())
            out << (item->expandingDirections() & Qt::Horizontal ? QStringLiteral("<>") : QStringLiteral("|"));
    }
    return out;
}

} // namespace

class TestEditorCommandBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void commandsInTheirPlaces()
    {
        Editor e;
        using nx::barCommand;
        // A known command needs only its name and handler. cmdListino brings its own caption, hint
        // and picture.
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
        // Eleven commands give fifteen entries: the bar itself adds two gaps, the position label
        // and the stretch.
        QCOMPARE(names(bar), (QStringList{"cmdNuovo", "cmdSalva", "cmdTrova", "|", "cmdPrimo", "cmdIndietro",
                                          "lblPosizione", "cmdAvanti", "cmdUltimo", "|", "cmdStampa", "cmdListino",
                                          "<>", "cmdGuida", "cmdEsci"}));
        // Each click runs its own handler.
        for (const char *name : {"cmdSalva", "cmdListino", "cmdStampa"})
            Q_EMIT e.findChild<nx::Picture *>(QLatin1String(name))->clicked();
        QCOMPARE(e.ran, (QStringList{"cmdSalvaClick", "cmdListinoClick", "cmdStampaClick"}));
        // Its hint goes to the bar.
        QEvent enter(QEvent::Enter);
        // sendEvent returns after the event has been handled, so the hint can be read at once.
        QCoreApplication::sendEvent(e.findChild<nx::Picture *>("cmdStampa"), &enter);
        QCOMPARE(e.panInfo->text(), QStringLiteral("Stampa la scheda corrente."));
        // Deleting a layout does not delete its widgets; they go with the editor.
        delete bar;
    }

    void unknownCommandIsAProgrammingError()
    {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, nx::editorCommand("cmdInesistente"));
    }
};

QTEST_MAIN(TestEditorCommandBar)
#include "tst_editorcommandbar.moc"
