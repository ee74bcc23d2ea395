/*
 * Describes a maintenance card as 25 fixed-width fields, tying each stored field to the form
 * component that shows it, its kind and its caption. The schedule editor and the deadline lists
 * both take views of this one table, so a name or width changed here reaches the form, the stored
 * record and the list filters together. The static asserts pin the record size and several
 * offsets, so a changed width stops the build instead of misreading cards already stored.
 */
#pragma once
// The maintenance card as stored in the yearly archive "<year>.sca".

#include "common/storage/ListLine.h"
#include "common/storage/RecordLayout.h"

namespace nx {

// The order of the entries is the order in the record. The deadline is held both in parts and
// whole in dueDate, and the time likewise in appointmentTime. Component names do not always match
// the field: txtOfficina holds replacedParts and txtContatto holds mechanic.
inline constexpr RecordLayout<25> kMaintenanceLayout{std::array<FieldDef, 25>{{
    {"dueDay", 2, "txtGiorno", FieldKind::Combo, "Giorno:"},
    {"dueMonth", 10, "txtMese", FieldKind::Combo, "Mese:"},
    {"dueYear", 4, "lblAnno", FieldKind::Label, ""},
    {"dueDate", 10, "lblData", FieldKind::Label, ""},
    {"appointmentHour", 2, "txtOreApp", FieldKind::Combo, "Ore:"},
    {"appointmentMinute", 2, "txtMinutiApp", FieldKind::Combo, "Minuti:"},
    {"appointmentTime", 5, "lblOra", FieldKind::Label, ""},
    {"noticeDays", 3, "txtAvviso", FieldKind::Edit, "Avvisa n. giorni prima della scadenza:"},
    {"ownerName", 50, "txtConducente", FieldKind::Edit, "Proprietario o responsabile:"},
    {"ownerTaxCode", 16, "txtCodFisc", FieldKind::Edit, "Codice fiscale:"},
    {"ownerContact", 50, "txtRecapito", FieldKind::Edit, "Recapito preferenziale:"},
    {"vehicleType", 50, "txtVeicolo", FieldKind::Edit, "Tipo veicolo:"},
    {"make", 50, "txtMarca", FieldKind::Edit, "Marca:"},
    {"model", 50, "txtModello", FieldKind::Edit, "Modello:"},
    {"colour", 50, "txtColore", FieldKind::Edit, "Colore:"},
    {"fuel", 50, "txtAlimentazione", FieldKind::Edit, "Alimentazione:"},
    {"plate", 30, "txtTarga", FieldKind::Edit, "Targa:"},
    {"maintenanceType", 50, "txtManutenzione", FieldKind::Edit, "Tipo manutenzione:"},
    {"workDetails", 250, "txtDettagli", FieldKind::Edit, "Dettagli intervento:"},
    {"replacedParts", 250, "txtOfficina", FieldKind::Edit, "Ricambi sostituiti:"},
    {"workCost", 15, "txtCosto", FieldKind::Edit, "Costo intervento:"},
    {"mechanic", 50, "txtContatto", FieldKind::Edit, "Meccanico esecutore:"},
    {"notes", 250, "txtNote", FieldKind::Edit, "Note:"},
    {"toBeConfirmedFlag", 2, "chkDaConfermare", FieldKind::Flag, "Appuntamento da confermare"},
    {"doneFlag", 2, "chkEffettuata", FieldKind::Flag, "Manutenzione effettuata"},
}}};

// Each field takes its width plus one byte: the widths add up to 1303, and 25 more bytes give
// 1328.
static_assert(kMaintenanceLayout.size() == 1328);
// dueDay takes 3 bytes and dueMonth 11, so dueYear starts at 14.
static_assert(kMaintenanceLayout.offsetOf("dueYear") == 14);
static_assert(kMaintenanceLayout.offsetOf("dueDate") == 19);
static_assert(kMaintenanceLayout.offsetOf("appointmentTime") == 36);
static_assert(kMaintenanceLayout.offsetOf("noticeDays") == 42);
static_assert(kMaintenanceLayout.offsetOf("vehicleType") == 165);
static_assert(kMaintenanceLayout.offsetOf("plate") == 420);
static_assert(kMaintenanceLayout.offsetOf("workCost") == 1004);
static_assert(kMaintenanceLayout.offsetOf("notes") == 1071);
static_assert(kMaintenanceLayout.offsetOf("toBeConfirmedFlag") == 1322);
static_assert(kMaintenanceLayout.offsetOf("doneFlag") == 1325);

// The yearly archive's extension: program folder + year + ".sca".
inline constexpr char16_t kMaintenanceExtension[] = u".sca";

// The line of a card in the search window and the three status lists.
std::vector<LinePart> maintenanceLine();

// The deadline lists' sort key: the month of dueDate, then day, hour and
// minute of the appointment.
QString deadlineKey(const char *record);

} // namespace nx
