#include "documents/family/IssuerSettings.h"

#include "common/services/Services.h"

namespace nx {

const QString kIssuerSection = QStringLiteral("Ditta Emittente");

const std::array<IssuerKey, 13> kIssuerKeys = {{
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

QString settingsFilePath()
{
    return programFolder() + QStringLiteral("Noltrix.ini");
}

SettingsFields issuerSettings()
{
    return SettingsFields(kIssuerSection, kIssuerKeys);
}

} // namespace nx
