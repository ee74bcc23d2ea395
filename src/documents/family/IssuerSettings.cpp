/*
 * Ties the issuer's settings keys to the editor components holding their values.
 */
#include "documents/family/IssuerSettings.h"

namespace nx {

const QString kIssuerSection = QStringLiteral("Ditta Emittente");

// The size is written out: raise it with each added pair, since a shorter list would compile and
// end in empty entries.
const std::array<SettingsKey, 13> kIssuerKeys = {{
    {"Nome", "txtDitta"},
    {"Indirizzo", "txtViaDitta"},
    {"CAP", "txtCapDitta"},
    {"Comune", "txtCittaDitta"},
    {"Provincia", "txtProvDitta"},
    {"Partita IVA", "txtIvaDitta"},
    {"Codice Fiscale", "txtCodFiscDitta"},
    {"Campo Libero 1", "txtLibero01"},
    {"Campo Libero 2", "txtLibero02"},
    {"Pagamento", "txtPagamento"},
    {"Banca Appoggio", "txtBanca"},
    {"Iban", "txtIban"},
    {"Aliquota Iva", "txtPercIva"},
}};

SettingsFields issuerSettings()
{
    return SettingsFields(kIssuerSection, kIssuerKeys);
}

} // namespace nx
