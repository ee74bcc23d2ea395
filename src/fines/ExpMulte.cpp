/*
 * Describes the export of the fine archive to a spreadsheet and leaves the work to the shared
 * export window. fineExport fills one setup with the archive path, the record layout, the help
 * texts and the columns, and the constructor passes it on. Small helpers build the columns and can
 * be nested: column or moment makes one, withGridWidth and open adjust it.
 */
#include "fines/ExpMulte.h"

#include "common/services/Services.h"
#include "fines/FineHelp.h"
#include "fines/FineRecord.h"

TfrmExpMulte *frmExpMulte = nullptr;

namespace {

using nx::Piece;
using nx::withGridWidth;

// A column the operator may type into before exporting.
nx::ExportColumn open(nx::ExportColumn c)
{
    // c is the function's own copy, so the flag is set on the column returned, not on the
    // caller's.
    c.editable = true;
    return c;
}

// field must be a name from kFineLayout. The kind defaults to Text; the fine amount is the one
// column here that asks for Amount.
nx::ExportColumn column(const char16_t *title, int width, std::string_view field,
                        nx::CellKind kind = nx::CellKind::Text)
{
    return nx::fieldColumn(title, width, field, kind);
}

// "Data: " date " - Ora: " time, the words kept when the field is empty.
nx::ExportColumn moment(const char16_t *title, std::string_view date, std::string_view time)
{
    const QString t = QString::fromUtf16(title);
    // Joins two record fields in one cell: a date of 01/02 and a time of 09:30 give "Data: 01/02 -
    // Ora: 09:30".
    return {t, t, 250, {Piece(u"Data: "), Piece::field(date), Piece(u" - Ora: "), Piece::field(time)}};
}

// The order of the columns listed here is independent of the record's field order. The report
// number, for example, is 200 wide in the file and 150 in the grid.
nx::ExportSetup fineExport()
{
    const nx::help::Topic help = nx::help::expMulte();
    nx::ExportSetup s;
    s.objectName = QStringLiteral("frmExpMulte");
    s.caption = QStringLiteral(" Esporta archivio Ricorsi Multe in Microsoft Excel");
    s.fileName = QStringLiteral("Multe.xls");
    s.sheetName = QStringLiteral("Ricorsi Multe");
    // The archive is looked for in the program folder under the same constant that names the fine
    // file.
    s.archivePath = nx::inProgramFolder(nx::kFineFile);
    s.layout = nx::kFineLayout.view();
    s.helpTitle = help.title;
    s.helpParagraphs = help.paragraphs;
    // The widths are the file's; the grid's differ where given.
    s.columns = {
        withGridWidth(column(u"Verbale n.", 200, "reportNumber"), 150),
        withGridWidth(column(u"Data verbale", 200, "reportDate"), 120),
        column(u"Ente emittente", 250, "issuingAuthority"),
        withGridWidth(column(u"Città", 250, "authorityTown"), 200),
        column(u"Agente accertatore", 250, "officer"),
        column(u"Data notifica", 200, "notificationDate"),
        open(column(u"Importo sanzione", 200, "fineAmount", nx::CellKind::Amount)),
        column(u"Proprietario veicolo", 250, "vehicleOwner"),
        column(u"Cliente responsabile", 250, "customerName"),
        withGridWidth(column(u"Codice fiscale", 200, "taxCode"), 150),
        column(u"Telefono", 200, "preferredContact"),
        column(u"Contratto n.", 200, "contractNumber"),
        column(u"Data contratto", 200, "contractDate"),
        open(moment(u"Inizio noleggio", "startDate", "startTime")),
        moment(u"Fine noleggio", "endDate", "endTime"),
        open(column(u"Tipo veicolo", 250, "vehicleType")),
        open(column(u"Marca", 250, "make")),
        open(column(u"Modello", 250, "model")),
        open(withGridWidth(column(u"Targa", 200, "plate"), 180)),
        column(u"Infrazione", 250, "offence"),
        open(column(u"Articolo violato", 200, "violatedArticle")),
        column(u"Data infrazione", 200, "offenceDate"),
        column(u"Ora infrazione", 200, "offenceTime"),
        open(column(u"Esito ricorso", 250, "appealOutcome")),
        open(column(u"Data ricorso", 200, "appealDate")),
    };
    return s;
}

} // namespace

TfrmExpMulte::TfrmExpMulte(QWidget *owner)
    : nx::ExportWindow(owner, fineExport())
{
}
