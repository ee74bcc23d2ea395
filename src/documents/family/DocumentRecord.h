#pragma once
// The record of the document family: invoices, quotes and credit notes share
// one layout; delivery notes carry a transport block where the others carry
// the vehicle block, and everything after it lies 71 bytes further on.

#include "common/storage/RecordLayout.h"

namespace nx {

inline constexpr int kDocumentRowCount = 30;

// Number, date, issuer, customer, reference and payment: the same in every kind.
inline constexpr std::array<FieldDef, 22> kDocumentHeaderFields{{
    {"documentNumber", 30, "txtNumFatt", FieldKind::Edit, "Fattura n."},
    {"issueDate", 20, "txtData", FieldKind::Edit, "Data emissione:"},
    {"issuerName", 50, "txtDitta", FieldKind::Edit, "Ditta emittente:"},
    {"issuerAddress", 50, "txtViaDitta", FieldKind::Edit, "Via e numero civico:"},
    {"issuerPostcode", 12, "txtCapDitta", FieldKind::Edit, "CAP:"},
    {"issuerTown", 50, "txtCittaDitta", FieldKind::Edit, "Città:"},
    {"issuerProvince", 2, "txtProvDitta", FieldKind::Combo, "Prov."},
    {"issuerVatNumber", 30, "txtIvaDitta", FieldKind::Edit, "Partita IVA:"},
    {"issuerTaxCode", 30, "txtCodFiscDitta", FieldKind::Edit, "Codice fiscale:"},
    {"freeText01", 50, "txtLibero01", FieldKind::Edit, "Campo libero 1:"},
    {"freeText02", 50, "txtLibero02", FieldKind::Edit, "Campo libero 2:"},
    {"customerName", 50, "txtCliente", FieldKind::Edit, "Cognome e nome o ragione sociale Cliente:"},
    {"residenceAddress", 50, "txtViaCliente", FieldKind::Edit, "Via e numero civico:"},
    {"residencePostcode", 12, "txtCapCliente", FieldKind::Edit, "CAP:"},
    {"residenceTown", 50, "txtCittaCliente", FieldKind::Edit, "Città:"},
    {"residenceProvince", 2, "txtProvCliente", FieldKind::Combo, "Prov."},
    {"vatNumber", 30, "txtIvaCliente", FieldKind::Edit, "Partita IVA:"},
    {"taxCode", 30, "txtCodFiscCliente", FieldKind::Edit, "Codice fiscale:"},
    {"reference", 50, "txtRiferimenti", FieldKind::Edit, "Riferimenti:"},
    {"paymentMethod", 50, "txtPagamento", FieldKind::Edit, "Pagamento:"},
    {"bank", 50, "txtBanca", FieldKind::Edit, "Banca d'appoggio:"},
    {"bankIban", 50, "txtIban", FieldKind::Edit, "IBAN:"},
}};

// The rented vehicle of invoices, quotes and credit notes, kept in hidden
// labels: the vehicle-data dialog and the vehicle picker fill them.
inline constexpr std::array<FieldDef, 6> kDocumentVehicleFields{{
    {"vehicleType", 50, "memVeicolo", FieldKind::Label, "Tipo veicolo:"},
    {"makeAndModel", 50, "memMarca", FieldKind::Label, "Marca e modello:"},
    {"colour", 50, "memColore", FieldKind::Label, "Colore:"},
    {"registrationDate", 30, "memImmatricolazione", FieldKind::Label, "Data immatricolazione:"},
    {"fuel", 50, "memAlimentazione", FieldKind::Label, "Alimentazione:"},
    {"plate", 30, "memTarga", FieldKind::Label, "Targa:"},
}};

// The transport of delivery notes, kept in hidden labels that the
// transport-data dialog fills.
inline constexpr std::array<FieldDef, 7> kDocumentTransportFields{{
    {"carrier", 50, "memVettore", FieldKind::Label, "Vettore:"},
    {"goodsDestination", 50, "memDestinazione", FieldKind::Label, "Destinazione merce:"},
    {"transportReason", 50, "memCausale", FieldKind::Label, "Causale del trasporto:"},
    {"goodsAppearance", 50, "memAspetto", FieldKind::Label, "Aspetto esteriore dei beni:"},
    {"transportStart", 50, "memOraPartenza", FieldKind::Label, "Ora e data inizio trasporto:"},
    {"deliveryTime", 50, "memOraConsegna", FieldKind::Label, "Ora e data consegna:"},
    {"freightTerms", 30, "memPorto", FieldKind::Label, "Porto:"},
}};

// The thirty line rows, column by column.
inline constexpr RowColumns<7, kDocumentRowCount> kDocumentRows{std::array<FieldDef, 7>{{
    {"lineQuantity", 6, "txtQuant", FieldKind::Edit, "Quant."},
    {"lineCode", 20, "txtCodice", FieldKind::Edit, "Codice articolo:"},
    {"lineDescription", 55, "txtDesc", FieldKind::Edit, "Descrizione:"},
    {"lineUnitPrice", 10, "txtPrezzo", FieldKind::Edit, "Prezzo:"},
    {"lineDiscountPercent", 6, "txtPercSconto", FieldKind::Edit, "% Sc."},
    {"lineAmount", 10, "txtImporto", FieldKind::Label, "Importo tot."},
    {"lineVatExemptFlag", 2, "chkEs", FieldKind::Flag, "Es."},
}}};

// Totals, notes and status. The kind names the total and the status box
// ("TOTALE FATTURA:", "Saldata" for invoices).
inline constexpr std::array<FieldDef, 8> kDocumentTrailerFields{{
    {"taxableTotal", 10, "txtTotImponibile", FieldKind::Label, "Tot. imponibile:"},
    {"vatRate", 10, "txtPercIva", FieldKind::Edit, "IVA:"},
    {"taxTotal", 10, "txtTotImposta", FieldKind::Label, "Tot. imposta:"},
    {"totalWithVat", 10, "txtTotIva", FieldKind::Label, "Tot. IVA inclusa:"},
    {"exemptTotal", 10, "txtTotEsente", FieldKind::Label, "Tot. esente:"},
    {"documentTotal", 10, "txtTotFattura", FieldKind::Label, "TOTALE FATTURA:"},
    {"notes", 250, "txtNote", FieldKind::Edit, "NOTE:"},
    {"statusFlag", 2, "chkSaldata", FieldKind::Flag, "Saldata"},
}};

// Invoices, quotes and credit notes.
inline constexpr RecordLayout<246> kDocumentLayout{
    joinFields(kDocumentHeaderFields, kDocumentVehicleFields, kDocumentRows.fields(), kDocumentTrailerFields)};

// Delivery notes.
inline constexpr RecordLayout<247> kDeliveryNoteLayout{
    joinFields(kDocumentHeaderFields, kDocumentTransportFields, kDocumentRows.fields(), kDocumentTrailerFields)};

static_assert(kDocumentLayout.fieldCount() == 246 && kDocumentLayout.size() == 4886);
static_assert(kDocumentLayout.offsetOf("vehicleType") == 820);
static_assert(kDocumentLayout.offsetOf("plate") == 1055);
static_assert(kDocumentLayout.offsetOf("lineQuantity01") == 1086);
static_assert(kDocumentLayout.offsetOf("lineCode01") == 1296);
static_assert(kDocumentLayout.offsetOf(kDocumentRows.name("lineDescription", 12)) == 2542);
static_assert(kDocumentLayout.offsetOf("lineUnitPrice01") == 3606);
static_assert(kDocumentLayout.offsetOf("lineDiscountPercent01") == 3936);
static_assert(kDocumentLayout.offsetOf("lineAmount01") == 4146);
static_assert(kDocumentLayout.offsetOf(kDocumentRows.name("lineVatExemptFlag", 30)) == 4563);
static_assert(kDocumentLayout.offsetOf("taxableTotal") == 4566);
static_assert(kDocumentLayout.offsetOf("documentTotal") == 4621);
static_assert(kDocumentLayout.offsetOf("notes") == 4632);
static_assert(kDocumentLayout.offsetOf("statusFlag") == 4883);

static_assert(kDeliveryNoteLayout.fieldCount() == 247 && kDeliveryNoteLayout.size() == 4957);
static_assert(kDeliveryNoteLayout.offsetOf("carrier") == 820);
static_assert(kDeliveryNoteLayout.offsetOf("freightTerms") == 1126);
static_assert(kDeliveryNoteLayout.offsetOf("lineQuantity01") == 1157);
static_assert(kDeliveryNoteLayout.offsetOf("lineQuantity30") == 1360);
static_assert(kDeliveryNoteLayout.offsetOf("lineDescription01") == 1997);
static_assert(kDeliveryNoteLayout.offsetOf("lineVatExemptFlag30") == 4634);
static_assert(kDeliveryNoteLayout.offsetOf("documentTotal") == 4692);
static_assert(kDeliveryNoteLayout.offsetOf("statusFlag") == 4954);

} // namespace nx
