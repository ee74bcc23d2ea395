/*
 * Defines the columns shared by the deadline lists and the year export, and marks which of them
 * can be typed in.
 */
#include "maintenance/MaintenanceGrid.h"

namespace nx {

std::vector<ExportColumn> maintenanceColumns()
{
    // The order matters beyond display: the loop below picks columns by position. Indexes 13 to 17
    // are replacedParts, workCost, mechanic, toBeConfirmedFlag and doneFlag, so a column inserted
    // before them means moving the loop's bounds. withGridWidth gives four columns a second width,
    // such as 180 beside 200 for the tax code.
    std::vector<ExportColumn> c = {
        fieldColumn(u"Data scadenza", 150, "dueDate"),
        fieldColumn(u"Ora appuntamento", 150, "appointmentTime"),
        fieldColumn(u"Proprietario o responsabile", 250, "ownerName"),
        withGridWidth(fieldColumn(u"Codice fiscale", 200, "ownerTaxCode"), 180),
        fieldColumn(u"Recapito preferenziale", 250, "ownerContact"),
        fieldColumn(u"Tipo veicolo", 250, "vehicleType"),
        fieldColumn(u"Marca", 250, "make"),
        fieldColumn(u"Modello", 250, "model"),
        fieldColumn(u"Colore", 200, "colour"),
        fieldColumn(u"Alimentazione", 200, "fuel"),
        fieldColumn(u"Targa", 200, "plate"),
        fieldColumn(u"Tipo manutenzione", 250, "maintenanceType"),
        fieldColumn(u"Dettagli intervento", 300, "workDetails"),
        fieldColumn(u"Ricambi sostituiti", 300, "replacedParts"),
        withGridWidth(fieldColumn(u"Costo intervento", 200, "workCost", CellKind::Amount), 180),
        fieldColumn(u"Meccanico esecutore", 250, "mechanic"),
        withGridWidth(fieldColumn(u"Appuntamento da confermare", 250, "toBeConfirmedFlag"), 200),
        withGridWidth(fieldColumn(u"Manutenzione effettuata", 250, "doneFlag"), 200),
        fieldColumn(u"Note", 300, "notes"),
    };
    // Columns 14 to 18 (after "N.").
    for (size_t i = 13; i <= 17; ++i)
        c[i].editable = true;
    return c;
}

} // namespace nx
