/*
 * Fixes the byte layout of a stored contract at compile time and declares what the windows showing
 * contracts share: the archive extension and the list line. The table gives each field's name,
 * length, edit component, kind and caption, and the offsets follow from the order and lengths of
 * the rows. The assertions below pin the results, so a change that moves a pinned field or alters
 * the record size stops the build instead of misreading existing archives.
 */
#pragma once
// The rental contract as stored in the yearly archive "<year>.nsc". The fines'
// contract picker reads the same records.

#include "common/storage/ListLine.h"
#include "common/storage/RecordLayout.h"

namespace nx {

// A field takes one byte more than its length, and fields follow each other without gaps, so
// inserting, removing or resizing a row moves all the fields after it. Other code finds fields by
// the name in the first column; captions cannot serve for that, as "Prov." appears twice.
// withAttachments adds the attachment fields after these 51 rows, which brings the count to 57.
inline constexpr RecordLayout<57> kContractLayout{withAttachments(std::array<FieldDef, 51>{{
    {"rentalCompany", 250, "txtDitta", FieldKind::Edit, "Ditta autonoleggio:"},
    {"contractNumber", 30, "txtNumContratto", FieldKind::Edit, "Contratto n."},
    {"contractDate", 10, "txtData", FieldKind::Edit, "Data stipula:"},
    {"contractPlace", 30, "txtLuogo", FieldKind::Edit, "Luogo stipula:"},
    {"customerName", 50, "txtCliente", FieldKind::Edit, "Cognome e nome Cliente:"},
    {"sex", 1, "txtSesso", FieldKind::Edit, "Sesso:"},
    {"residenceAddress", 50, "txtIndirizzoRes", FieldKind::Edit, "Indirizzo e numero civico:"},
    {"residenceTown", 50, "txtComuneRes", FieldKind::Edit, "Comune di residenza:"},
    {"residenceProvince", 2, "txtProvRes", FieldKind::Combo, "Prov."},
    {"residencePostcode", 5, "txtCapRes", FieldKind::Edit, "CAP:"},
    {"taxCode", 16, "txtCodFisc", FieldKind::Edit, "Codice fiscale:"},
    {"preferredContact", 50, "txtRecapito", FieldKind::Edit, "Tel."},
    {"birthDate", 30, "txtDataNasc", FieldKind::Edit, "Data di nascita:"},
    {"birthTown", 50, "txtComuneNasc", FieldKind::Edit, "Comune di nascita:"},
    {"birthProvince", 2, "txtProvNasc", FieldKind::Combo, "Prov."},
    {"licenceType", 30, "txtTipoPat", FieldKind::Edit, "Tipo patente:"},
    {"licenceNumber", 50, "txtNumPat", FieldKind::Edit, "Numero:"},
    {"licenceIssuer", 50, "txtEnteRil", FieldKind::Edit, "Ente di rilascio:"},
    {"licenceIssueDate", 30, "txtDataRil", FieldKind::Edit, "Data di rilascio:"},
    {"licenceExpiryDate", 30, "txtDataSca", FieldKind::Edit, "Data di scadenza:"},
    {"additionalDriver", 250, "txtConducente", FieldKind::Edit, "Conducente supplementare:"},
    {"vehicleType", 50, "txtVeicolo", FieldKind::Combo, "Tipo veicolo locato:"},
    {"makeAndModel", 50, "txtMarca", FieldKind::Edit, "Marca e modello:"},
    {"colour", 50, "txtColore", FieldKind::Edit, "Colore:"},
    {"fuel", 50, "txtAlimentazione", FieldKind::Combo, "Alimentazione:"},
    {"plate", 30, "txtTarga", FieldKind::Edit, "Targa:"},
    {"seats", 30, "txtPosti", FieldKind::Edit, "Posti:"},
    {"equipment", 250, "txtImpianti", FieldKind::Edit, "Accessori in dotazione:"},
    {"rateType", 50, "txtTariffa", FieldKind::Combo, "Tipologia tariffa:"},
    {"countingRule", 250, "txtConteggio", FieldKind::Edit, "Criterio conteggio:"},
    {"excessRule", 250, "txtEccedenza", FieldKind::Edit, "Criterio calcolo eccedenza:"},
    {"unitAmount", 10, "txtImporto", FieldKind::Edit, "Importo unitario:"},
    {"totalAmount", 10, "txtTotale", FieldKind::Edit, "Importo totale:"},
    {"startDate", 10, "txtDataInizio", FieldKind::Edit, "Data inizio:"},
    {"startTime", 5, "txtOraInizio", FieldKind::Edit, "Ora inizio:"},
    {"pickupLocation", 50, "txtSedeRit", FieldKind::Edit, "Sede ritiro veicolo:"},
    {"endDate", 10, "txtDataFine", FieldKind::Edit, "Data fine:"},
    {"endTime", 5, "txtOraFine", FieldKind::Edit, "Ora fine:"},
    {"returnLocation", 50, "txtSedeRic", FieldKind::Edit, "Sede riconsegna veicolo:"},
    {"totalDays", 5, "txtTotGiorni", FieldKind::Edit, "Totale giorni:"},
    {"fuelLevel", 20, "txtLivello", FieldKind::Combo, "Livello carburante:"},
    {"startKm", 20, "txtKmParte", FieldKind::Edit, "Km partenza:"},
    {"returnKm", 20, "txtKmRientro", FieldKind::Edit, "Km rientro:"},
    {"deposit", 10, "txtCauzione", FieldKind::Edit, "Importo cauzione:"},
    {"returnDefects", 250, "txtDifetti", FieldKind::Edit, "Difetti veicolo riscontrati al rientro:"},
    {"paymentMethod", 250, "txtPagamento", FieldKind::Edit, "Modalità di pagamento:"},
    {"competentCourt", 50, "txtForo", FieldKind::Edit, "Foro competente:"},
    {"insurance", 250, "txtAssicurazioni", FieldKind::Edit, "Assicurazioni:"},
    {"privacyController", 120, "txtPrivacy", FieldKind::Edit, "Titolare privacy:"},
    {"notes", 250, "txtNote", FieldKind::Edit, "Note:"},
    {"toBeSettledFlag", 2, "chkDaSaldare", FieldKind::Flag, "Da saldare"},
}})};

// 51 rows here plus 6 attachment fields, a path and a description for each of three files.
static_assert(kContractLayout.fieldCount() == 57);
// The attachments start at 3574 and take 6 * 251 = 1506 bytes, which gives 5080. The size alone
// does not reveal two fields of equal length that have changed places, hence the offsets below.
static_assert(kContractLayout.size() == 5080);
// What the fines' contract picker reads, where it reads it.
static_assert(kContractLayout.offsetOf("contractNumber") == 251);
// 251 + 30 + 1: the contract number starts at 251 and takes 31 bytes.
static_assert(kContractLayout.offsetOf("contractDate") == 282);
// contractPlace lies between: 282 + 11 = 293, then 293 + 31 = 324.
static_assert(kContractLayout.offsetOf("customerName") == 324);
// The name takes 51 bytes and the one-character sex field 2: 324 + 51 + 2 = 377.
static_assert(kContractLayout.offsetOf("residenceAddress") == 377);
static_assert(kContractLayout.offsetOf("residenceTown") == 428);
static_assert(kContractLayout.offsetOf("residenceProvince") == 479);
// A province of two characters takes 3 bytes: 479 + 3 = 482.
static_assert(kContractLayout.offsetOf("residencePostcode") == 482);
static_assert(kContractLayout.offsetOf("taxCode") == 488);
static_assert(kContractLayout.offsetOf("preferredContact") == 505);
static_assert(kContractLayout.offsetOf("birthDate") == 556);
static_assert(kContractLayout.offsetOf("birthTown") == 587);
static_assert(kContractLayout.offsetOf("birthProvince") == 638);
// Five licence fields come between birthProvince and this one: 638 + 3 = 641, then 31 + 51 + 51 +
// 31 + 31 = 195 bytes more.
static_assert(kContractLayout.offsetOf("additionalDriver") == 836);
static_assert(kContractLayout.offsetOf("vehicleType") == 1087);
static_assert(kContractLayout.offsetOf("makeAndModel") == 1138);
// colour and fuel, 51 bytes each, lie before the plate. Neither is pinned, so exchanging the two
// rows would pass all these checks and still swap their values in stored records.
static_assert(kContractLayout.offsetOf("plate") == 1291);
static_assert(kContractLayout.offsetOf("rateType") == 1604);
// After rateType come two rules of 251 bytes and the unit amount of 11: 1604 + 51 + 502 + 11 =
// 2168.
static_assert(kContractLayout.offsetOf("totalAmount") == 2168);
static_assert(kContractLayout.offsetOf("startDate") == 2179);
static_assert(kContractLayout.offsetOf("startTime") == 2190);
// startTime takes 6 bytes and pickupLocation 51: 2190 + 57 = 2247.
static_assert(kContractLayout.offsetOf("endDate") == 2247);
static_assert(kContractLayout.offsetOf("endTime") == 2258);
static_assert(kContractLayout.offsetOf("returnDefects") == 2395);
// The 250 characters of notes end just before the flag: 3320 + 251 = 3571.
static_assert(kContractLayout.offsetOf("notes") == 3320);
static_assert(kContractLayout.offsetOf("toBeSettledFlag") == 3571);
// The flag holds two characters and takes 3 bytes: 3571 + 3 = 3574, where the attachment fields
// begin.
static_assert(kContractLayout.offsetOf("attachmentPath01") == 3574);
// The last field of the record: 3574 + 5 * 251 = 4829, and its own 251 bytes end at 5080.
static_assert(kContractLayout.offsetOf("attachmentDescription03") == 4829);

// The yearly archive's extension: program folder + year + ".nsc".
inline constexpr char16_t kContractExtension[] = u".nsc";

// The line of a contract in the search and in the unpaid list.
std::vector<LinePart> contractLine();

} // namespace nx
