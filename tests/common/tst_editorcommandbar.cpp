#include "common/CommandArt.h"
#include "common/CommandBar.h"
#include "common/Picture.h"
#include "support/TestServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <stdexcept>

namespace {

// An editor with every slot the fixed commands run, and one of its own.
class Editor : public QWidget
{
    Q_OBJECT
public:
    Editor()
    {
        panInfo = new nx::InfoBar(this, QStringLiteral("Pronto"));
        auto *position = new QLabel(this);
        position->setObjectName(QStringLiteral("lblPosizione"));
    }
    nx::InfoBar *panInfo;
    QStringList ran;

public Q_SLOTS:
    void cmdNuovoClick() { ran << QStringLiteral("cmdNuovoClick"); }
    void cmdSalvaClick() { ran << QStringLiteral("cmdSalvaClick"); }
    void cmdTrovaClick() {}
    void cmdPrimoClick() {}
    void cmdIndietroClick() {}
    void cmdAvantiClick() {}
    void cmdUltimoClick() {}
    void cmdStampaClick() { ran << QStringLiteral("cmdStampaClick"); }
    void cmdListinoClick() { ran << QStringLiteral("cmdListinoClick"); }
    void cmdGuidaClick() {}
    void cmdEsciClick() {}
};

// The names of the bar's widgets, left to right (spacings and stretch left out).
QStringList names(QHBoxLayout *bar)
{
    QStringList out;
    for (int i = 0; i < bar->count(); ++i)
        if (QWidget *w = bar->itemAt(i)->widget())
            out << w->objectName();
    return out;
}

} // namespace

class TestEditorCommandBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixedCommandsAroundTheEditorsOwn()
    {
        Editor e;
        QHBoxLayout *bar = nx::editorCommandBar(
            &e, e.panInfo,
            {nx::editorCommand("cmdStampa"),
             {"cmdListino", QStringLiteral("Listino"), QStringLiteral("Visualizza il listino."), nx::art::cmdElenco}});
        QCOMPARE(names(bar), (QStringList{"cmdNuovo", "cmdSalva", "cmdTrova", "cmdPrimo", "cmdIndietro",
                                          "lblPosizione", "cmdAvanti", "cmdUltimo", "cmdStampa", "cmdListino",
                                          "cmdGuida", "cmdEsci"}));
        // Each click runs the slot named after its command.
        for (const char *name : {"cmdSalva", "cmdListino", "cmdStampa"})
            Q_EMIT e.findChild<nx::Picture *>(QLatin1String(name))->clicked();
        QCOMPARE(e.ran, (QStringList{"cmdSalvaClick", "cmdListinoClick", "cmdStampaClick"}));
        // Its hint goes to the bar.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(e.findChild<nx::Picture *>("cmdStampa"), &enter);
        QCOMPARE(e.panInfo->text(), QStringLiteral("Stampa la scheda corrente."));
        delete bar;
    }

    void programmingErrorsAreCaught()
    {
        Editor e;
        // A command whose slot the window lacks.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, nx::editorCommandBar(&e, e.panInfo, {nx::editorCommand("cmdPDF")}));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, nx::editorCommand("cmdInesistente"));
    }
};

QTEST_MAIN(TestEditorCommandBar)
#include "tst_editorcommandbar.moc"
