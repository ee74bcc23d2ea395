/*
 * Defines the stored form of a fine and ties each field to its control and caption. One table of
 * 40 fields, extended by withAttachments to 46, serves as the record layout. Other code refers to
 * the fields by name, as the export columns and fineLine do, while the assertions below fix the
 * positions in the file at compile time.
 */
#pragma once
// The fine card as stored in "Multe.pro", one file for every year.

#include "common/storage/ListLine.h"
#include "common/storage/RecordLayout.h"

namespace nx {

// Each row gives the field's name, length, control, control kind and caption. A field takes its
// length plus one, so reportDate starts at 250 + 50 + 50 + 50 + 4 = 404. Inserting, resizing or
// moving a row shifts all later fields, and archives already written would then be read at the
// wrong places.
inline constexpr RecordLayout<46> kFineLayout{withAttachments(std::array<FieldDef, 40>{{
    {"rentalCompany", 250, "txtDitta", FieldKind::Edit, "Ditta autonoleggio:"},
    {"contactName", 50, "txtNomeCont", FieldKind::Edit, "Nome contatto:"},
    {"contactPhone", 50, "txtTelCont", FieldKind::Edit, "Tel. contatto:"},
    {"reportNumber", 50, "txtNumVerb", FieldKind::Edit, "Verbale n."},
    {"reportDate", 10, "txtDataVerb", FieldKind::Edit, "Data verbale:"},
    {"issuingAuthority", 50, "txtEnteVerb", FieldKind::Edit, "Ente emittente:"},
    {"authorityTown", 50, "txtCittaVerb", FieldKind::Edit, "Città:"},
    {"officer", 50, "txtAgente", FieldKind::Edit, "Agente accertatore:"},
    {"notificationDate", 10, "txtDataNot", FieldKind::Edit, "Data notifica:"},
    {"fineAmount", 10, "txtImporto", FieldKind::Edit, "Importo sanzione:"},
    {"vehicleOwner", 250, "txtProprietario", FieldKind::Edit, "Proprietario veicolo:"},
    {"customerName", 50, "txtCliente", FieldKind::Edit, "Cliente responsabile:"},
    {"residenceAddress", 50, "txtIndirizzoRes", FieldKind::Edit, "Residente in Via / Piazza e numero civico:"},
    {"residenceTown", 50, "txtComuneRes", FieldKind::Edit, "Comune di residenza:"},
    {"residenceProvince", 2, "txtProvRes", FieldKind::Combo, "Prov."},
    {"residencePostcode", 5, "txtCapRes", FieldKind::Edit, "CAP:"},
    {"taxCode", 16, "txtCodFisc", FieldKind::Edit, "Codice fiscale:"},
    {"preferredContact", 50, "txtRecapito", FieldKind::Edit, "Tel."},
    {"birthDate", 30, "txtDataNasc", FieldKind::Edit, "Data di nascita:"},
    {"birthTown", 50, "txtComuneNasc", FieldKind::Edit, "Comune di nascita:"},
    {"birthProvince", 2, "txtProvNasc", FieldKind::Combo, "Prov."},
    {"contractNumber", 50, "txtNumContratto", FieldKind::Edit, "Contratto n."},
    {"contractDate", 10, "txtDataContratto", FieldKind::Edit, "Data contratto:"},
    {"startDate", 10, "txtDataInizio", FieldKind::Edit, "Data inizio noleggio:"},
    {"startTime", 5, "txtOraInizio", FieldKind::Edit, "Ora inizio:"},
    {"endDate", 10, "txtDataFine", FieldKind::Edit, "Data fine noleggio:"},
    {"endTime", 5, "txtOraFine", FieldKind::Edit, "Ora fine:"},
    {"vehicleType", 50, "txtVeicolo", FieldKind::Combo, "Tipo veicolo:"},
    {"make", 50, "txtMarca", FieldKind::Edit, "Marca:"},
    {"model", 50, "txtModello", FieldKind::Edit, "Modello:"},
    {"plate", 30, "txtTarga", FieldKind::Edit, "Targa:"},
    {"offence", 250, "txtInfrazione", FieldKind::Edit, "Infrazione:"},
    {"violatedArticle", 50, "txtArticolo", FieldKind::Edit, "Articolo violato:"},
    {"offenceDate", 10, "txtDataInf", FieldKind::Edit, "Data infrazione:"},
    {"offenceTime", 5, "txtOraInf", FieldKind::Edit, "Ora infrazione:"},
    {"appealOutcome", 50, "txtEsito", FieldKind::Edit, "Esito ricorso:"},
    {"appealPlace", 50, "txtLuogo", FieldKind::Edit, "Luogo:"},
    {"appealDate", 10, "txtData", FieldKind::Edit, "Data:"},
    {"signatory", 50, "txtFirma", FieldKind::Edit, "Firma:"},
    {"pendingFlag", 2, "chkSospeso", FieldKind::Flag, "In sospeso"},
}})};

// The 40 fields above plus six for attachments.
static_assert(kFineLayout.fieldCount() == 46);
// The attachments start at 1922 and take 251 each: 1922 + 6 * 251 = 3428.
static_assert(kFineLayout.size() == 3428);
// These checks are spread along the record, so a wrong length stops the build near the field that
// caused it. For example, fineAmount at 579 plus 11 gives vehicleOwner at 590, and 251 more gives
// customerName at 841.
static_assert(kFineLayout.offsetOf("reportDate") == 404);
static_assert(kFineLayout.offsetOf("fineAmount") == 579);
static_assert(kFineLayout.offsetOf("customerName") == 841);
static_assert(kFineLayout.offsetOf("residenceProvince") == 994);
static_assert(kFineLayout.offsetOf("contractNumber") == 1156);
static_assert(kFineLayout.offsetOf("plate") == 1405);
static_assert(kFineLayout.offsetOf("offence") == 1436);
static_assert(kFineLayout.offsetOf("signatory") == 1868);
// The flag has length 2 and so takes 3, which puts the first attachment at 1922.
static_assert(kFineLayout.offsetOf("pendingFlag") == 1919);
static_assert(kFineLayout.offsetOf("attachmentPath01") == 1922);
// The last field of the record: 3177 + 251 reaches the full size of 3428.
static_assert(kFineLayout.offsetOf("attachmentDescription03") == 3177);

// A bare file name; the export adds the program folder to it.
inline constexpr char16_t kFineFile[] = u"Multe.pro";

// The line of a fine in the search and in the pending list.
std::vector<LinePart> fineLine();

} // namespace nx
