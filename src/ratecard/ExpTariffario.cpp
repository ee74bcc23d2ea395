/*
 * Shows the rate archive in a grid and exports it to a spreadsheet, with the work done by the
 * shared export window. The code here only supplies the data for it: the column table, the titles
 * and file names, the record layout and the help topic. The layout and the column table must
 * agree, since columns find their fields by key.
 */
#include "ratecard/ExpTariffario.h"

#include "ratecard/RateRecord.h"
#include "dialogs/HelpTopics.h"

namespace {

using nx::fieldColumn;

// One column for each of the 25 fields that kRateLayout lists itself, in the same order; the
// attachment fields are left out. A key renamed in the layout must be renamed here too. The two
// prices are marked as Amount, while the other columns keep the default kind.
std::vector<nx::ExportColumn> rateColumns()
{
    return {
        fieldColumn(u"Tariffa", 250, "rateType"),
        fieldColumn(u"Descrizione in fattura", 300, "invoiceDescription"),
        fieldColumn(u"Codice", 200, "rateCode"),
        fieldColumn(u"Importo unitario", 200, "unitAmount", nx::CellKind::Amount),
        fieldColumn(u"Criterio conteggio", 300, "countingRule"),
        fieldColumn(u"Criterio calcolo eccedenza", 300, "excessRule"),
        fieldColumn(u"Tipo veicolo", 250, "vehicleType"),
        fieldColumn(u"Classe", 250, "vehicleClass"),
        fieldColumn(u"Alimentazione", 250, "fuel"),
        fieldColumn(u"Posti", 150, "seats"),
        fieldColumn(u"Modalità di ritiro", 300, "pickupTerms"),
        fieldColumn(u"Modalità di riconsegna", 300, "returnTerms"),
        fieldColumn(u"Listino di appartenenza", 250, "priceList"),
        fieldColumn(u"Prezzo in listino", 200, "listPrice", nx::CellKind::Amount),
        fieldColumn(u"Descrizione in listino", 300, "listDescription"),
        fieldColumn(u"Modalità di pagamento", 250, "paymentMethod"),
        fieldColumn(u"Banca d'appoggio", 250, "bank"),
        fieldColumn(u"Cauzione", 250, "deposit"),
        fieldColumn(u"IBAN", 250, "bankIban"),
        fieldColumn(u"Intestatario C/C", 250, "accountHolder"),
        fieldColumn(u"Note", 300, "notes"),
        fieldColumn(u"Patente", 200, "requiredLicence"),
        fieldColumn(u"Documenti richiesti", 300, "requiredDocuments"),
        fieldColumn(u"Assicurazioni", 300, "insurance"),
        fieldColumn(u"Altri requisiti", 300, "otherRequirements"),
    };
}

} // namespace

TfrmExpTariffario *frmExpTariffario = nullptr;

TfrmExpTariffario::TfrmExpTariffario(QWidget *owner)
    : nx::ExportWindow(owner,
                       nx::registryExport({"frmExpTariffario", u" Esporta archivio Tariffario in Microsoft Excel",
                                           u"Tariffario.xls", u"Tariffario Noleggi", nx::kRateFile,
                                           nx::kRateLayout.view()},
                                          nx::help::expTariffario(), rateColumns()))
{
}

namespace nx {

// Goes through the same showFresh helper as the price list's open, but has nothing to fill in
// beforehand.
void showExpTariffario(QWidget *owner)
{
    showFresh<TfrmExpTariffario>(owner);
}

} // namespace nx
