#include "documents/family/IssuerSettings.h"

#include "common/windows/CopyMap.h"
#include "common/widgets/FieldKit.h"
#include "common/storage/IniFile.h"
#include "common/services/Services.h"
#include "common/text/Text.h"

#include <QLineEdit>
#include <QWidget>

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

void readIssuer(QWidget *editor)
{
    IniFile ini(settingsFilePath());
    for (const IssuerKey &k : kIssuerKeys)
        loadFieldText(findComponent(editor, QLatin1String(k.component)),
                      ini.readString(kIssuerSection, QString::fromUtf8(k.key)));
    ini.release();
}

void writeIssuer(QWidget *editor)
{
    IniFile ini(settingsFilePath());
    for (const IssuerKey &k : kIssuerKeys)
        ini.writeString(kIssuerSection, QString::fromUtf8(k.key),
                        trim(lineEditOf(findComponent(editor, QLatin1String(k.component)))->text()));
    ini.release();
}

} // namespace nx
