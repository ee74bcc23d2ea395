/*
 * Describes the contract export as data and hands it to ExportWindow, which does the work. The
 * setup names the file, the sheet, the help and the source archive, and gives each column its
 * titles, widths and value. The archive is the one open in the contract editor, reached through
 * the global frmContrattiNSC.
 */
#include "contracts/ExpContratti.h"

#include "common/text/Text.h"
#include "contracts/ContractHelp.h"
#include "contracts/ContractRecord.h"
#include "contracts/ContrattiNSC.h"

#include <QLabel>

TfrmExpContratti *frmExpContratti = nullptr;

namespace {

using nx::fieldColumn;
using nx::Piece;
using nx::withGridWidth;

// A column whose grid title differs from the file's.
nx::ExportColumn column(const char16_t *grid, const char16_t *file, int width, nx::Pieces value,
                        nx::CellKind kind = nx::CellKind::Text)
{
    // Columns made here are aligned left, amounts included; the kind is text unless the caller
    // gives another.
    return {QString::fromUtf16(grid), QString::fromUtf16(file), width, std::move(value), nx::CellAlign::Left, kind};
}

// "Data: " date " Ora: " time, the words kept when the field is empty.
nx::Pieces moment(std::string_view date, std::string_view time)
{
    // With 10/03/2024 and 09:30 this gives "Data: 10/03/2024 Ora: 09:30" in a single cell.
    return {Piece(u"Data: "), Piece::field(date), Piece(u" Ora: "), Piece::field(time)};
}

// The order of the columns below is their order in the export. fieldColumn uses one title for grid
// and file, while column takes two: the total is "Importo totale" in the grid and "Imp. totale" in
// the file. withGridWidth changes the grid alone, so the telephone is 200 wide in the file and 150
// in the grid.
nx::ExportSetup contractExport()
{
    const nx::help::Topic help = nx::help::expContratti();
    nx::ExportSetup s;
    s.objectName = QStringLiteral("frmExpContratti");
    s.caption = QStringLiteral(" Esporta archivio contratti in Microsoft Excel");
    s.fileName = QStringLiteral("Contratti_NSC.xls");
    s.sheetName = QStringLiteral("Riepilogo contratti NSC");
    // Looked up at each call, so it follows the year open in the editor. Without an editor the
    // path is empty.
    s.archivePath = [] { return frmContrattiNSC ? nx::trim(frmContrattiNSC->lblFile->text()) : QString(); };
    s.layout = nx::kContractLayout.view();
    s.helpTitle = help.title;
    s.helpParagraphs = help.paragraphs;
    // The widths are the file's; the grid's differ where given.
    s.columns = {
        fieldColumn(u"Contratto n.", 160, "contractNumber"),
        fieldColumn(u"Data stipula", 120, "contractDate"),
        fieldColumn(u"Cognome e nome Cliente", 250, "customerName"),
        fieldColumn(u"Via e numero civico", 250, "residenceAddress"),
        column(u"Comune di residenza", u"Comune di residenza", 250, nx::joined("residenceTown", "residenceProvince")),
        fieldColumn(u"Codice fiscale", 150, "taxCode"),
        withGridWidth(fieldColumn(u"Telefono", 200, "preferredContact"), 150),
        fieldColumn(u"Conducente supplementare", 250, "additionalDriver"),
        withGridWidth(fieldColumn(u"Tipologia tariffa", 250, "rateType"), 200),
        fieldColumn(u"Criterio conteggio", 300, "countingRule"),
        fieldColumn(u"Calcolo eccedenza", 300, "excessRule"),
        withGridWidth(column(u"Importo totale", u"Imp. totale", 180, {Piece::field("totalAmount")}, nx::CellKind::Amount),
                      150),
        fieldColumn(u"Marca e modello veicolo", 250, "makeAndModel"),
        withGridWidth(fieldColumn(u"Targa", 150, "plate"), 120),
        column(u"Inizio noleggio", u"Inizio noleggio", 280, moment("startDate", "startTime")),
        fieldColumn(u"Sede ritiro", 250, "pickupLocation"),
        column(u"Fine noleggio", u"Fine noleggio", 280, moment("endDate", "endTime")),
        fieldColumn(u"Sede riconsegna", 250, "returnLocation"),
        withGridWidth(fieldColumn(u"Tot. giorni", 150, "totalDays"), 120),
        fieldColumn(u"Livello carburante", 150, "fuelLevel"),
        fieldColumn(u"Km partenza", 150, "startKm"),
        fieldColumn(u"Km rientro", 150, "returnKm"),
        fieldColumn(u"Imp. cauzione", 150, "deposit", nx::CellKind::Amount),
        fieldColumn(u"Difetti veicolo al rientro", 300, "returnDefects"),
        fieldColumn(u"Note", 300, "notes"),
    };
    return s;
}

} // namespace

// The body is empty because the object name and the caption travel in the setup.
TfrmExpContratti::TfrmExpContratti(QWidget *owner)
    : nx::ExportWindow(owner, contractExport())
{
}
