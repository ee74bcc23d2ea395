/*
 * Describes the customer record once for the editor, which takes component names, kinds and
 * captions from it, and for the export, which picks columns by field name. Order and width of the
 * entries decide where each value lies in the record. The assertions after the table stop the
 * build when an edit shifts these positions.
 */
#pragma once
// The customer card as stored in "Clienti.pro".

#include "common/storage/RecordLayout.h"

namespace nx {

using FK = FieldKind;

// Each entry gives the field name, its width, the component, its kind and the caption. Inserting,
// reordering or resizing one moves all that follow, so records already written would be read at
// the wrong places. The residence province comes before the town here, though the card shows them
// the other way round.
inline constexpr RecordLayout<36> kCustomerLayout{{{
    {"customerName", 50, "txtCliente", FK::Edit, "Cognome e nome o ragione sociale:"},
    {"birthDate", 30, "txtDataNasc", FK::Edit, "Data di nascita:"},
    {"birthTown", 50, "txtComuneNasc", FK::Edit, "Comune di nascita:"},
    {"birthProvince", 2, "txtProvNasc", FK::Combo, "Prov."},
    {"sex", 1, "txtSesso", FK::Edit, "Sesso:"},
    {"preferredContact", 50, "txtRecapito", FK::Edit, "Recapito preferenziale:"},
    {"residenceAddress", 50, "txtIndirizzoRes", FK::Edit, "Residente in Via / Piazza e numero civico:"},
    {"residenceProvince", 2, "txtProvRes", FK::Combo, "Prov."},
    {"residenceTown", 50, "txtComuneRes", FK::Edit, "Comune di residenza:"},
    {"residencePostcode", 5, "txtCapRes", FK::Edit, "CAP:"},
    {"paymentMethod", 250, "txtEstremi", FK::Edit, "Modalità di pagamento:"},
    {"homePhone", 30, "txtTelCasa", FK::Edit, "Tel. casa:"},
    {"officePhone", 30, "txtTelUff", FK::Edit, "Tel. ufficio:"},
    {"mobilePhone", 30, "txtTelCel", FK::Edit, "Tel. cellulare:"},
    {"fax", 30, "txtFax", FK::Edit, "Fax:"},
    {"email", 50, "txtEmail", FK::Edit, "E-mail:"},
    {"taxCode", 16, "txtCodFisc", FK::Edit, "Codice fiscale:"},
    {"creditCardNumber", 30, "txtCarta", FK::Edit, "Carta di credito n."},
    {"creditCardExpiry", 30, "txtScadeCarta", FK::Edit, "Scadenza:"},
    {"vatNumber", 11, "txtPartitaIva", FK::Edit, "Partita IVA:"},
    {"iban", 27, "txtIban", FK::Edit, "IBAN:"},
    {"licenceType", 30, "txtTipoPat", FK::Edit, "Tipo patente:"},
    {"licenceNumber", 50, "txtNumPat", FK::Edit, "Numero:"},
    {"licenceIssuer", 50, "txtEnteRil", FK::Edit, "Ente di rilascio:"},
    {"licenceIssueDate", 30, "txtDataRil", FK::Edit, "Data di rilascio:"},
    {"licenceExpiryDate", 30, "txtDataSca", FK::Edit, "Data di scadenza:"},
    {"additionalDriver", 250, "txtConducente", FK::Edit, "Conducente supplementare:"},
    {"openIssues", 250, "txtQuestioni", FK::Edit, "Questioni in sospeso:"},
    {"notes", 250, "txtNote", FK::Edit, "Note:"},
    {"callBackFlag", 2, "chkRicontatta", FK::Flag, "Da ricontattare"},
    {"attachmentPath01", 250, "lblFile01", FK::Label, ""},
    {"attachmentPath02", 250, "lblFile02", FK::Label, ""},
    {"attachmentPath03", 250, "lblFile03", FK::Label, ""},
    {"attachmentDescription01", 250, "lblDesc01", FK::Label, ""},
    {"attachmentDescription02", 250, "lblDesc02", FK::Label, ""},
    {"attachmentDescription03", 250, "lblDesc03", FK::Label, ""},
}}};

// Each field takes its width plus one, counted from 0: the name fills 50 + 1, so birthDate starts
// at 51, and sex at 51 + 31 + 51 + 3 = 136. The 36 widths add up to 3266, and 36 more make 3302.
static_assert(kCustomerLayout.size() == 3302);
static_assert(kCustomerLayout.offsetOf("birthDate") == 51);
static_assert(kCustomerLayout.offsetOf("sex") == 136);
static_assert(kCustomerLayout.offsetOf("paymentMethod") == 300);
static_assert(kCustomerLayout.offsetOf("iban") == 817);
static_assert(kCustomerLayout.offsetOf("callBackFlag") == 1793);
static_assert(kCustomerLayout.offsetOf("attachmentDescription03") == 3051);

inline constexpr char16_t kCustomerFile[] = u"Clienti.pro";

} // namespace nx
