/*
 * Lists the vehicles whose available flag is "Sì", sends the chosen one to the fleet editor and
 * prints the list. print() fixes the lines and the footer, then lets printCopies ask the operator
 * and call back with a printer. Each callback gets a canvas from canvasFor and draws one whole
 * document on it with printAvailable.
 */
#include "fleet/Disponibili.h"

#include "common/widgets/FieldKit.h"
#include "common/output/PrintCopies.h"
#include "common/output/Report.h"
#include "common/services/Services.h"
#include "common/text/Text.h"
#include "fleet/TrovaFlotta.h"
#include "fleet/VehicleRecord.h"

#include <QPrinter>

TfrmDisponibili *frmDisponibili = nullptr;

namespace nx {

void printAvailable(PrintCanvas &canvas, const QStringList &lines, const QString &footer)
{
    const QString mono = QStringLiteral("Courier New");
    canvas.beginDoc();
    // The title's font must be set before the height is measured, since the measure depends on it.
    canvas.setFont({mono, 14, true, true});
    // The line spacing is taken on the title's font, for the list too.
    const int t = qRound(canvas.textHeight(QStringLiteral("X")));
    const QSize page = canvas.pageSize();
    // Leaves 200 units free left, right and below: on a page 5000 wide the text runs from 200 to
    // 4800.
    const auto draw = [&](int top, const QString &text) {
        canvas.drawText(QRect(200, top, page.width() - 400, page.height() - 200 - top), text);
    };
    draw(t, QStringLiteral("Riepilogo veicoli disponibili"));
    canvas.setFont({mono, 10, false, false});
    int y = 3 * t;
    for (const QString &line : lines) {
        // With t = 100 and a page 1000 high, the first page takes lines at 300, 400, 500 and 600;
        // at 700 a new page starts, and its lines begin at 200 as there is no title.
        if (y >= page.height() - 3 * t) {
            canvas.newPage();
            y = 2 * t;
        }
        draw(y, line);
        y += t;
    }
    canvas.setFont({mono, 12, true, true});
    // y already stands one line below the last entry, so the extra t leaves a blank line: last
    // entry at 600, footer at 800.
    draw(y + t, footer);
    canvas.endDoc();
}

} // namespace nx

namespace {

nx::ListSetup availableList()
{
    nx::ListSetup s;
    s.layout = nx::kVehicleLayout.view();
    s.archivePath = nx::inProgramFolder(nx::kVehicleFile);
    // Padding to fixed widths lines the columns up in the printout's monospaced font. The notes
    // come last and unpadded, as nothing follows them.
    s.line = {nx::padTrimmed(nx::makeAndModel(), 28), nx::literal(u"  Targa: "), nx::pad("plate", 12),
              nx::literal(u"  Posti: "), nx::pad("seats", 10), nx::literal(u"  Note: "), nx::whole("notes")};
    // No tag: the pick always goes to the fleet editor.
    s.tagged = false;
    s.maps = {TfrmTrovaFlotta::editorMap()};
    s.listedOnShow = nx::fieldEquals(s.layout, "availableFlag", QStringLiteral("Sì"));
    return s;
}

} // namespace

TfrmDisponibili::TfrmDisponibili(QWidget *owner)
    : nx::ListWindow(owner, QStringLiteral(" Riepilogo veicoli disponibili"), availableList())
    , canvasFor([](QPrinter &printer) { return nx::deviceCanvas(printer); })
{
    setObjectName(QStringLiteral("frmDisponibili"));
    new nx::HighlightFrame(txtTrova, QStringLiteral("effTrova"));
}

void TfrmDisponibili::open(QWidget *caller)
{
    nx::showFresh<TfrmDisponibili>(caller);
}

void TfrmDisponibili::print()
{
    if (lstRecords->count() == 0) {
        nx::plain(this, QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    // Taken once, before any copy is drawn, so the copies carry the same lines and the same
    // footer.
    const QStringList list = lines();
    const QString footer = nx::printedAtText();
    nx::printCopies(this, {QStringLiteral("Si vuole stampare il presente elenco?"),
                           QStringLiteral("Riepilogo veicoli disponibili"), QPageLayout::Portrait,
                           [&](QPrinter &printer) {
                               // Set before the canvas is made, so that its measures follow this
                               // resolution. The canvas is a temporary that lives until
                               // printAvailable returns, past its endDoc.
                               printer.setResolution(1200);
                               nx::printAvailable(*canvasFor(printer), list, footer);
                           }});
}
