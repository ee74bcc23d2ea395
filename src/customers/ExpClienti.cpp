/*
 * Offers the customer archive as a spreadsheet export, with the shared export window doing the
 * work. customerColumns says which record fields go out and in what order, and the constructor
 * joins that list with the file name, titles, help and record layout. showExpClienti is the way in
 * used by the editor's export command.
 */
#include "customers/ExpClienti.h"

#include "customers/CustomerRecord.h"
#include "dialogs/HelpTopics.h"

namespace {

using nx::fieldColumn;

// Fields are chosen by their record name, such as "birthDate", not by the editor's component name,
// so a rename in kCustomerLayout must be repeated here. Town and province share a column, which is
// why those two entries are written out in full. Sex, postcode, call-back flag and attachments are
// not exported.
std::vector<nx::ExportColumn> customerColumns()
{
    return {
        fieldColumn(u"Cognome e nome Cliente", 250, "customerName"),
        fieldColumn(u"Data di nascita", 200, "birthDate"),
        {QStringLiteral("Comune / Stato estero di nascita"), QStringLiteral("Comune di nascita"), 250,
         nx::joined("birthTown", "birthProvince")},
        fieldColumn(u"Recapito preferenziale", 250, "preferredContact"),
        fieldColumn(u"Indirizzo di residenza", 300, "residenceAddress"),
        {QStringLiteral("Comune di residenza"), QStringLiteral("Comune di residenza"), 250,
         nx::joined("residenceTown", "residenceProvince")},
        fieldColumn(u"Modalità di pagamento", 250, "paymentMethod"),
        fieldColumn(u"Tel. casa", 250, "homePhone"),
        fieldColumn(u"Tel. ufficio", 250, "officePhone"),
        fieldColumn(u"Tel. cellulare", 250, "mobilePhone"),
        fieldColumn(u"Fax", 250, "fax"),
        fieldColumn(u"E-mail", 250, "email"),
        fieldColumn(u"Codice fiscale", 250, "taxCode"),
        fieldColumn(u"Partita IVA", 250, "vatNumber"),
        fieldColumn(u"Carta di credito n.", 300, "creditCardNumber"),
        fieldColumn(u"Scadenza", 150, "creditCardExpiry"),
        fieldColumn(u"IBAN", 300, "iban"),
        fieldColumn(u"Tipo patente", 180, "licenceType"),
        fieldColumn(u"Numero patente", 250, "licenceNumber"),
        fieldColumn(u"Ente di rilascio", 250, "licenceIssuer"),
        fieldColumn(u"Data di rilascio", 200, "licenceIssueDate"),
        fieldColumn(u"Data di scadenza", 200, "licenceExpiryDate"),
        fieldColumn(u"Conducente supplementare", 250, "additionalDriver"),
        fieldColumn(u"Questioni in sospeso", 300, "openIssues"),
        fieldColumn(u"Note", 300, "notes"),
    };
}

} // namespace

TfrmExpClienti *frmExpClienti = nullptr;

// The whole setup is built in the base initialiser, so the body has nothing left to do. The layout
// passed must be the one the archive was written with, or the columns would be cut at the wrong
// positions.
TfrmExpClienti::TfrmExpClienti(QWidget *owner)
    : nx::ExportWindow(owner,
                       nx::registryExport({"frmExpClienti", u" Esporta archivio Clienti in Microsoft Excel",
                                           u"Clienti.xls", u"Riepilogo Clienti", nx::kCustomerFile,
                                           nx::kCustomerLayout.view()},
                                          nx::help::expClienti(), customerColumns()))
{
}

namespace nx {

void showExpClienti(QWidget *owner)
{
    showFresh<TfrmExpClienti>(owner);
}

} // namespace nx
