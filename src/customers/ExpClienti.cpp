#include "customers/ExpClienti.h"

#include "common/Services.h"
#include "customers/CustomerRecord.h"
#include "shell/HelpTopics.h"

#include <memory>

namespace {

// A column whose grid and file titles are the same, holding one field.
nx::ExportColumn column(const char16_t *title, int width, std::string_view field)
{
    const QString t = QString::fromUtf16(title);
    return {t, t, width, {nx::Piece::field(field)}};
}

nx::ExportSetup customerExport()
{
    const nx::help::Topic help = nx::help::expClienti();
    nx::ExportSetup s;
    s.objectName = QStringLiteral("frmExpClienti");
    s.caption = QStringLiteral(" Esporta archivio Clienti in Microsoft Excel");
    s.fileName = QStringLiteral("Clienti.xls");
    s.sheetName = QStringLiteral("Riepilogo Clienti");
    s.archivePath = [] { return nx::programFolder() + QString::fromUtf16(nx::kCustomerFile); };
    s.layout = nx::kCustomerLayout.view();
    s.helpTitle = help.title;
    s.helpParagraphs = help.paragraphs;
    s.columns = {
        column(u"Cognome e nome Cliente", 250, "customerName"),
        column(u"Data di nascita", 200, "birthDate"),
        {QStringLiteral("Comune / Stato estero di nascita"), QStringLiteral("Comune di nascita"), 250,
         nx::joined("birthTown", "birthProvince")},
        column(u"Recapito preferenziale", 250, "preferredContact"),
        column(u"Indirizzo di residenza", 300, "residenceAddress"),
        {QStringLiteral("Comune di residenza"), QStringLiteral("Comune di residenza"), 250,
         nx::joined("residenceTown", "residenceProvince")},
        column(u"Modalità di pagamento", 250, "paymentMethod"),
        column(u"Tel. casa", 250, "homePhone"),
        column(u"Tel. ufficio", 250, "officePhone"),
        column(u"Tel. cellulare", 250, "mobilePhone"),
        column(u"Fax", 250, "fax"),
        column(u"E-mail", 250, "email"),
        column(u"Codice fiscale", 250, "taxCode"),
        column(u"Partita IVA", 250, "vatNumber"),
        column(u"Carta di credito n.", 300, "creditCardNumber"),
        column(u"Scadenza", 150, "creditCardExpiry"),
        column(u"IBAN", 300, "iban"),
        column(u"Tipo patente", 180, "licenceType"),
        column(u"Numero patente", 250, "licenceNumber"),
        column(u"Ente di rilascio", 250, "licenceIssuer"),
        column(u"Data di rilascio", 200, "licenceIssueDate"),
        column(u"Data di scadenza", 200, "licenceExpiryDate"),
        column(u"Conducente supplementare", 250, "additionalDriver"),
        column(u"Questioni in sospeso", 300, "openIssues"),
        column(u"Note", 300, "notes"),
    };
    return s;
}

} // namespace

TfrmExpClienti::TfrmExpClienti(QWidget *owner)
    : nx::ExportWindow(owner, customerExport())
{
}

namespace nx {

void showExpClienti(QWidget *owner)
{
    auto window = std::make_unique<TfrmExpClienti>(owner);
    window->showModal();
}

} // namespace nx
