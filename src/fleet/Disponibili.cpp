#include "fleet/Disponibili.h"

#include "common/FieldKit.h"
#include "common/Report.h"
#include "common/Services.h"
#include "common/Text.h"
#include "fleet/TrovaFlotta.h"
#include "fleet/VehicleRecord.h"

#include <QPrinter>

TfrmDisponibili *frmDisponibili = nullptr;

namespace nx {

void printAvailable(PrintCanvas &canvas, const QStringList &lines, const QString &footer)
{
    const QString mono = QStringLiteral("Courier New");
    canvas.beginDoc();
    canvas.setFont({mono, 14, true, true});
    // The line spacing is taken on the title's font, for the list too.
    const int t = qRound(canvas.textHeight(QStringLiteral("X")));
    const QSize page = canvas.pageSize();
    const auto draw = [&](int top, const QString &text) {
        canvas.drawText(QRect(200, top, page.width() - 400, page.height() - 200 - top), text);
    };
    draw(t, QStringLiteral("Riepilogo veicoli disponibili"));
    canvas.setFont({mono, 10, false, false});
    int y = 3 * t;
    for (const QString &line : lines) {
        if (y >= page.height() - 3 * t) {
            canvas.newPage();
            y = 2 * t;
        }
        draw(y, line);
        y += t;
    }
    canvas.setFont({mono, 12, true, true});
    draw(y + t, footer);
    canvas.endDoc();
}

std::optional<int> copiesAnswer(const QString &answer)
{
    // The answer as typed: a blank anywhere is not a digit.
    if (trim(answer).isEmpty() || !IsStrANumber(answer))
        return 1;
    QString digits = answer;
    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    if (digits.size() > 3 || digits.toInt() > kMostCopies)
        return std::nullopt;
    return digits.toInt();
}

} // namespace nx

namespace {

nx::ListSetup availableList()
{
    nx::ListSetup s;
    s.layout = nx::kVehicleLayout.view();
    s.archivePath = nx::inProgramFolder(nx::kVehicleFile);
    s.line = {nx::pad(nx::makeAndModel(), 28), nx::literal(u"  Targa: "), nx::pad("plate", 12),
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

void TfrmDisponibili::btnStampaClick()
{
    if (lstRecords->count() == 0) {
        nx::plain(this, QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce."));
        return;
    }
    if (!nx::confirm(this, QStringLiteral("Si vuole stampare il presente elenco?")))
        return;
    const std::optional<QString> answer =
        nx::services().prompt->ask(this, QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"),
                                   QStringLiteral("1"));
    if (!answer)
        return;
    const std::optional<int> copies = nx::copiesAnswer(*answer);
    if (!copies) {
        nx::plain(this, QStringLiteral("Attenzione: il numero di copie da stampare non può superare %1.")
                            .arg(nx::kMostCopies));
        return;
    }
    if (*copies == 0)
        return;
    nx::guarded(this, [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QStringLiteral("Riepilogo veicoli disponibili"));
        printer.setCopyCount(*copies);
        if (!nx::services().print->choosePrinter(this, printer))
            return;
        const int runs = std::min(printer.copyCount(), nx::kMostCopies);
        printer.setResolution(1200);
        // Each copy is a print run of its own, so the printer makes one of each.
        printer.setCopyCount(1);
        const QStringList list = lines();
        const QString footer = nx::printedAtText();
        for (int i = 0; i < runs; ++i)
            nx::printAvailable(*canvasFor(printer), list, footer);
    });
}
