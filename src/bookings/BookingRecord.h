#pragma once
// The booking card as stored in the yearly archive "<year>.car"; the contract
// editor's booking import reads the same records.

#include "common/widgets/DateParts.h"
#include "common/storage/ListLine.h"
#include "common/storage/RecordLayout.h"

#include <QStringList>

namespace nx {

inline constexpr RecordLayout<25> kBookingLayout{std::array<FieldDef, 25>{{
    {"pickupDay", 2, "txtGiornoRit", FieldKind::Combo, "Giorno:"},
    {"pickupMonth", 10, "txtMeseRit", FieldKind::Combo, "Mese:"},
    {"pickupYear", 4, "lblAnnoRit", FieldKind::Label, "Anno:"},
    {"pickupDate", 10, "lblDataRit", FieldKind::Label, ""},
    {"pickupHour", 2, "txtOreRit", FieldKind::Combo, "Ore:"},
    {"pickupMinute", 2, "txtMinutiRit", FieldKind::Combo, "Minuti:"},
    {"pickupTime", 5, "lblOraRit", FieldKind::Label, ""},
    {"returnDay", 2, "txtGiornoRic", FieldKind::Combo, "Giorno:"},
    {"returnMonth", 10, "txtMeseRic", FieldKind::Combo, "Mese:"},
    {"returnYear", 4, "lblAnnoRic", FieldKind::Label, "Anno:"},
    {"returnDate", 10, "lblDataRic", FieldKind::Label, ""},
    {"returnHour", 2, "txtOreRic", FieldKind::Combo, "Ore:"},
    {"returnMinute", 2, "txtMinutiRic", FieldKind::Combo, "Minuti:"},
    {"returnTime", 5, "lblOraRic", FieldKind::Label, ""},
    {"vehicleType", 50, "txtVeicolo", FieldKind::Edit, "Tipo veicolo:"},
    {"make", 50, "txtMarca", FieldKind::Edit, "Marca:"},
    {"model", 50, "txtModello", FieldKind::Edit, "Modello:"},
    {"colour", 50, "txtColore", FieldKind::Edit, "Colore:"},
    {"fuel", 50, "txtAlimentazione", FieldKind::Edit, "Alimentazione:"},
    {"plate", 30, "txtTarga", FieldKind::Edit, "Targa:"},
    {"customerName", 50, "txtCliente", FieldKind::Edit, "Cognome e nome Cliente:"},
    {"taxCode", 16, "txtCodFisc", FieldKind::Edit, "Codice fiscale:"},
    {"preferredContact", 50, "txtRecapito", FieldKind::Edit, "Recapito preferenziale:"},
    {"mobilePhone", 30, "txtTelCel", FieldKind::Edit, "Tel. cellulare:"},
    {"additionalDriver", 250, "txtConducente", FieldKind::Edit, "Conducente supplementare:"},
}}};

static_assert(kBookingLayout.size() == 771);
static_assert(kBookingLayout.offsetOf("pickupDate") == 19);
static_assert(kBookingLayout.offsetOf("vehicleType") == 84);
static_assert(kBookingLayout.offsetOf("plate") == 339);
static_assert(kBookingLayout.offsetOf("customerName") == 370);
static_assert(kBookingLayout.offsetOf("additionalDriver") == 520);

// The yearly archive's extension: program folder + year + ".car".
inline constexpr char16_t kBookingExtension[] = u".car";

// The month names as the editor's combos list them; a stored month matches
// them in any letter case (monthNumber).
inline QStringList bookingMonths() { return monthNames(); }

// The line of a booking in the search list and in the contracts' booking
// import.
std::vector<LinePart> bookingLine();

} // namespace nx
