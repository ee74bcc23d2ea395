/*
 * Fixes where each field of a rate sits in its stored record, and ties it to the editor's control
 * and caption. The price list and the export find fields in this one table by key, and the
 * assertions stop the build if a change moves the positions they pin down.
 */
#pragma once
// The rate card as stored in "Tariffario.pro".

#include "common/storage/RecordLayout.h"

namespace nx {

// Each field takes its width plus one place: the first three fill 51 + 56 + 21 = 128, where
// unitAmount starts. The 25 fields here and the 6 attachment fields make 31, so a new field raises
// both counts.
inline constexpr RecordLayout<31> kRateLayout{withAttachments(std::array<FieldDef, 25>{{
    {"rateType", 50, "txtTariffa", FieldKind::Combo, "Tariffa:"},
    {"invoiceDescription", 55, "txtDescrizione", FieldKind::Edit, "Descrizione in fattura:"},
    {"rateCode", 20, "txtCodice", FieldKind::Edit, "Codice:"},
    {"unitAmount", 10, "txtImporto", FieldKind::Edit, "Importo unitario:"},
    {"countingRule", 250, "txtConteggio", FieldKind::Edit, "Criterio conteggio ore o giorni:"},
    {"excessRule", 250, "txtEccedenza", FieldKind::Edit, "Criterio calcolo eccedenza:"},
    {"vehicleType", 50, "txtVeicolo", FieldKind::Combo, "Tipo veicolo:"},
    {"vehicleClass", 50, "txtClasse", FieldKind::Combo, "Classe veicolo:"},
    {"fuel", 50, "txtAlimentazione", FieldKind::Combo, "Alimentazione:"},
    {"seats", 30, "txtPosti", FieldKind::Edit, "Posti:"},
    {"pickupTerms", 250, "txtRitiro", FieldKind::Edit, "Modalità di ritiro:"},
    {"returnTerms", 250, "txtRiconsegna", FieldKind::Edit, "Modalità di riconsegna:"},
    {"priceList", 50, "txtListino", FieldKind::Edit, "Listino di appartenenza:"},
    {"listPrice", 10, "txtPrezzoList", FieldKind::Edit, "Prezzo in listino:"},
    {"listDescription", 55, "txtDescList", FieldKind::Edit, "Descrizione in listino:"},
    {"paymentMethod", 50, "txtPagamento", FieldKind::Edit, "Modalità di pagamento:"},
    {"bank", 50, "txtBanca", FieldKind::Edit, "Banca d'appoggio:"},
    {"deposit", 50, "txtCauzione", FieldKind::Edit, "Cauzione:"},
    {"bankIban", 27, "txtIban", FieldKind::Edit, "IBAN:"},
    {"accountHolder", 50, "txtIntestatario", FieldKind::Edit, "Intestatario C/C:"},
    {"notes", 250, "txtNote", FieldKind::Edit, "Note:"},
    {"requiredLicence", 30, "txtPatente", FieldKind::Edit, "Patente:"},
    {"requiredDocuments", 250, "txtDocumenti", FieldKind::Edit, "Documenti richiesti:"},
    {"insurance", 250, "txtAssicurazioni", FieldKind::Edit, "Assicurazioni:"},
    {"otherRequirements", 250, "txtRequisiti", FieldKind::Edit, "Altri requisiti:"},
}})};

// The fields listed above end at 2712, and six attachment fields of 251 places each add 1506,
// which gives 4218. Archives already written depend on this size.
static_assert(kRateLayout.size() == 4218);
static_assert(kRateLayout.offsetOf("unitAmount") == 128);
static_assert(kRateLayout.offsetOf("vehicleType") == 641);
// Widening any field before priceList by one place would make this 1328 and shift the rest of the
// record too.
static_assert(kRateLayout.offsetOf("priceList") == 1327);
static_assert(kRateLayout.offsetOf("listPrice") == 1378);
static_assert(kRateLayout.offsetOf("bankIban") == 1598);
static_assert(kRateLayout.offsetOf("requiredLicence") == 1928);
static_assert(kRateLayout.offsetOf("attachmentPath01") == 2712);
// The last field: 3967 + 251 = 4218, the end of the record.
static_assert(kRateLayout.offsetOf("attachmentDescription03") == 3967);

// A bare file name; the price list adds the program folder itself.
inline constexpr char16_t kRateFile[] = u"Tariffario.pro";

} // namespace nx
