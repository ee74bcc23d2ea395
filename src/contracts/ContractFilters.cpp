/*
 * Builds the table that ties each contract search filter to its caption, its edit and the record
 * field it searches.
 */
#include "contracts/ContractFilters.h"

namespace nx {

std::vector<SearchFilter> contractFilters()
{
    // Field names must exist in kContractLayout, and the order must match the members bound to the
    // edits. With no frame given, "txtData" gets "effData".
    return {
        {"Contratto n.", "txtNumContratto", "contractNumber"},
        {"Data stipula:", "txtData", "contractDate"},
        {"Cognome e nome Cliente:", "txtCliente", "customerName"},
        {"Codice fiscale:", "txtCodFisc", "taxCode"},
        {"Conducente supplementare:", "txtConducente", "additionalDriver"},
        {"Tipologia tariffa:", "txtTariffa", "rateType"},
        {"Marca e modello veicolo:", "txtMarca", "makeAndModel"},
        {"Targa:", "txtTarga", "plate"},
        {"Difetti veicolo al rientro:", "txtDifetti", "returnDefects"},
        {"Note:", "txtNote", "notes"},
    };
}

} // namespace nx
