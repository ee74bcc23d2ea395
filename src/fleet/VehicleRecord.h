/*
 * Describes the vehicle record once for every user of the archive: the stored order and width of
 * the fields, the component that edits each one, and its caption. The editor builds its fields
 * from this table and the search reads the same archive through it. The assertions after the table
 * stop the build when a change would move stored data.
 */
#pragma once
// The vehicle card as stored in "Flotta_Automezzi.pro".

#include "common/storage/ListLine.h"
#include "common/storage/RecordLayout.h"

namespace nx {

// The row order is the order in the file, so inserting, removing or resizing a row moves
// everything after it and existing archives no longer fit. Each field takes one place more than
// its stated width: "vehicleType" is 50 wide and "make" starts at 51. The 31 rows here and the six
// attachment fields that withAttachments adds make the 37.
inline constexpr RecordLayout<37> kVehicleLayout{withAttachments<31>({{
    {"vehicleType", 50, "txtVeicolo", FieldKind::Combo, "Tipo veicolo:"},
    {"make", 50, "txtMarca", FieldKind::Edit, "Marca:"},
    {"model", 50, "txtModello", FieldKind::Edit, "Modello:"},
    {"colour", 50, "txtColore", FieldKind::Edit, "Colore:"},
    {"fuel", 50, "txtAlimentazione", FieldKind::Combo, "Alimentazione:"},
    {"plate", 30, "txtTarga", FieldKind::Edit, "Targa:"},
    {"equipment", 250, "txtImpianti", FieldKind::Edit, "Impianti e accessori:"},
    {"chassisNumber", 50, "txtTelaio", FieldKind::Edit, "Telaio:"},
    {"registrationDate", 30, "txtImmatricolazione", FieldKind::Edit, "Data immatricolazione:"},
    {"engineCapacity", 30, "txtCilindrata", FieldKind::Edit, "Cilindrata:"},
    {"fiscalHorsepower", 30, "txtCavalli", FieldKind::Edit, "Cavalli fiscali:"},
    {"purchaseDate", 30, "txtDataAcq", FieldKind::Edit, "Data acquisto:"},
    {"purchasePrice", 30, "txtPrezzoAcq", FieldKind::Edit, "Prezzo acquisto:"},
    {"telepassDevice", 50, "txtTelepass", FieldKind::Edit, "Apparato Telepass:"},
    {"seats", 30, "txtPosti", FieldKind::Edit, "Numero posti:"},
    {"maxWeight", 30, "txtPeso", FieldKind::Edit, "Peso massimo (in t):"},
    {"viacardNumber", 50, "txtViacard", FieldKind::Edit, "Tessera Viacard:"},
    {"kmPerLitre", 30, "txtLitro", FieldKind::Edit, "Km al litro:"},
    {"usage", 50, "txtUso", FieldKind::Edit, "Destinazione ed uso:"},
    {"tyres", 120, "txtPneumatici", FieldKind::Edit, "Pneumatici:"},
    {"axles", 30, "txtAssi", FieldKind::Edit, "Numero assi:"},
    {"environmentalClass", 30, "txtAmbientale", FieldKind::Edit, "Compatibilità ambientale:"},
    {"registrationDocuments", 250, "txtOfficina", FieldKind::Edit,
     "Estremi Libretto di circolazione e Certificato di proprietà:"},
    {"insuranceCompany", 50, "txtCompagnia", FieldKind::Edit, "Compagnia assicurazione:"},
    {"accidents", 250, "txtIncidenti", FieldKind::Edit, "Incidenti subiti:"},
    {"condition", 30, "txtStato", FieldKind::Combo, "Stato veicolo:"},
    {"ownerName", 50, "txtConducente", FieldKind::Edit, "Proprietario o responsabile:"},
    {"ownerTaxCode", 16, "txtCodFisc", FieldKind::Edit, "Codice fiscale:"},
    {"ownerContact", 50, "txtRecapito", FieldKind::Edit, "Recapito preferenziale:"},
    {"availableFlag", 2, "chkDisponibile", FieldKind::Flag, "Veicolo disponibile"},
    {"notes", 250, "txtNote", FieldKind::Edit, "Note:"},
}})};

// The 31 vehicle fields end at 2129, and the six attachment fields take the other 1506.
static_assert(kVehicleLayout.size() == 3635);
static_assert(kVehicleLayout.offsetOf("make") == 51);
// Five fields of 50 come before the plate: 5 * 51 = 255.
static_assert(kVehicleLayout.offsetOf("plate") == 255);
static_assert(kVehicleLayout.offsetOf("kmPerLitre") == 907);
static_assert(kVehicleLayout.offsetOf("registrationDocuments") == 1172);
static_assert(kVehicleLayout.offsetOf("ownerTaxCode") == 1807);
// The flag is 2 wide and takes 3 places, so the notes begin at 1878.
static_assert(kVehicleLayout.offsetOf("availableFlag") == 1875);
static_assert(kVehicleLayout.offsetOf("notes") == 1878);
// Last field of the record: 3384 + 251 = 3635, the full size.
static_assert(kVehicleLayout.offsetOf("attachmentDescription03") == 3384);

inline constexpr char16_t kVehicleFile[] = u"Flotta_Automezzi.pro";

// Make and model, each trimmed, joined by one blank: how lists, exports and
// the documents show a vehicle.
inline Pieces makeAndModel()
{
    // The field names must be spelled as in kVehicleLayout, since they are looked up by text.
    return {Piece::field("make"), Piece(u" "), Piece::field("model")};
}

} // namespace nx
