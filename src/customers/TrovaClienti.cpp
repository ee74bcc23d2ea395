#include "customers/TrovaClienti.h"

#include "bookings/BookingWindows.h"
#include "common/Services.h"
#include "contracts/ContractWindows.h"
#include "customers/Clienti.h"
#include "customers/CustomerRecord.h"
#include "documents/creditnotes/CreditNoteWindows.h"
#include "documents/deliverynotes/DeliveryNoteWindows.h"
#include "documents/invoices/InvoiceWindows.h"
#include "documents/quotes/QuoteWindows.h"

#include <QLabel>

TfrmTrovaClienti *frmTrovaClienti = nullptr;

namespace {

nx::ListSetup customerSearch()
{
    nx::ListSetup s;
    s.layout = nx::kCustomerLayout.view();
    s.archivePath = nx::inProgramFolder(nx::kCustomerFile);
    s.line = TfrmTrovaClienti::customerLine("notes");
    s.countPrefix = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo Clienti");
    s.maps = TfrmTrovaClienti::copyMaps();
    return s;
}

} // namespace

std::vector<nx::LinePart> TfrmTrovaClienti::customerLine(std::string_view lastField)
{
    return {nx::pad("customerName", 30), nx::literal(u"  Tel. "), nx::pad("preferredContact", 20),
            nx::literal(u"  Città: "), nx::pad("residenceTown", 25), nx::literal(u"  "), nx::whole(lastField)};
}

nx::CopyMap TfrmTrovaClienti::editorMap()
{
    return nx::editorCopyMap(QStringLiteral("clienti"), [] { return static_cast<QWidget *>(frmClienti); },
                             nx::kCustomerLayout.view());
}

nx::CopyMap TfrmTrovaClienti::documentMap(const QString &tag, std::function<QWidget *()> window)
{
    using nx::CopyValue;
    using nx::FieldKind;
    return {tag,
            std::move(window),
            {CopyValue::field("txtCliente", FieldKind::Edit, "customerName"),
             CopyValue::field("txtViaCliente", FieldKind::Edit, "residenceAddress"),
             CopyValue::field("txtCapCliente", FieldKind::Edit, "residencePostcode"),
             CopyValue::field("txtCittaCliente", FieldKind::Edit, "residenceTown"),
             CopyValue::field("txtProvCliente", FieldKind::Combo, "residenceProvince"),
             CopyValue::field("txtCodFiscCliente", FieldKind::Edit, "taxCode"),
             CopyValue::field("txtIvaCliente", FieldKind::Edit, "vatNumber"),
             CopyValue::field("txtPagamento", FieldKind::Edit, "paymentMethod")}};
}

std::vector<nx::CopyMap> TfrmTrovaClienti::copyMaps()
{
    // Each editor that takes its customer from here adds its entry as it is
    // built, in this order of tags:
    //   "prenotazioni"  frmPrenotazioni (name, tax code, contact, mobile, additional driver)
    //   "preventivi"    frmPreventivi   (the customer block of a document)
    //   "ndc"           frmNDC          (the customer block of a document)
    //   "ddt"           frmDDT          (the customer block of a document)
    //   "fatture"       frmFatture      (the customer block of a document)
    //   "contrattinsc"  frmContrattiNSC (the customer and licence data of a contract)
    using nx::CopyValue;
    using nx::FieldKind;
    return {editorMap(),
            {QStringLiteral("prenotazioni"),
             &bookingEditorWindow,
             {CopyValue::field("txtCliente", FieldKind::Edit, "customerName"),
              CopyValue::field("txtCodFisc", FieldKind::Edit, "taxCode"),
              CopyValue::field("txtRecapito", FieldKind::Edit, "preferredContact"),
              CopyValue::field("txtTelCel", FieldKind::Edit, "mobilePhone"),
              CopyValue::field("txtConducente", FieldKind::Edit, "additionalDriver")}},
            documentMap(QStringLiteral("preventivi"), &quoteEditorWindow),
            documentMap(QStringLiteral("ndc"), &creditNoteEditorWindow),
            documentMap(QStringLiteral("ddt"), &deliveryNoteEditorWindow),
            documentMap(QStringLiteral("fatture"), &invoiceEditorWindow),
            {QStringLiteral("contrattinsc"),
             &contractEditorWindow,
             {CopyValue::field("txtCliente", FieldKind::Edit, "customerName"),
              CopyValue::field("txtSesso", FieldKind::Edit, "sex"),
              CopyValue::field("txtIndirizzoRes", FieldKind::Edit, "residenceAddress"),
              CopyValue::field("txtComuneRes", FieldKind::Edit, "residenceTown"),
              CopyValue::field("txtProvRes", FieldKind::Combo, "residenceProvince"),
              CopyValue::field("txtCapRes", FieldKind::Edit, "residencePostcode"),
              CopyValue::field("txtCodFisc", FieldKind::Edit, "taxCode"),
              CopyValue::field("txtRecapito", FieldKind::Edit, "preferredContact"),
              CopyValue::field("txtDataNasc", FieldKind::Edit, "birthDate"),
              CopyValue::field("txtComuneNasc", FieldKind::Edit, "birthTown"),
              CopyValue::field("txtProvNasc", FieldKind::Combo, "birthProvince"),
              CopyValue::field("txtTipoPat", FieldKind::Edit, "licenceType"),
              CopyValue::field("txtNumPat", FieldKind::Edit, "licenceNumber"),
              CopyValue::field("txtEnteRil", FieldKind::Edit, "licenceIssuer"),
              CopyValue::field("txtDataRil", FieldKind::Edit, "licenceIssueDate"),
              CopyValue::field("txtDataSca", FieldKind::Edit, "licenceExpiryDate"),
              CopyValue::field("txtConducente", FieldKind::Edit, "additionalDriver"),
              CopyValue::field("txtPagamento", FieldKind::Edit, "paymentMethod")}}};
}

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner)
    : nx::SearchWindow(owner, QStringLiteral(" Trova Clienti in archivio"), customerSearch(),
                       {
                           {"Cognome e nome Cliente:", "txtCliente", "customerName"},
                           {"Comune di residenza:", "txtComuneRes", "residenceTown"},
                           {"Partita IVA:", "txtPartitaIva", "vatNumber"},
                           {"Codice fiscale:", "txtCodFisc", "taxCode"},
                           {"Tel. casa:", "txtTelCasa", "homePhone"},
                           {"Tel. cellulare:", "txtTelCel", "mobilePhone"},
                           {"Numero patente:", "txtNumPat", "licenceNumber"},
                           {"Conducente supplementare:", "txtConducente", "additionalDriver"},
                           {"Questioni in sospeso:", "txtQuestioni", "openIssues"},
                           {"Note:", "txtNote", "notes"},
                       })
{
    setObjectName(QStringLiteral("frmTrovaClienti"));
    bindFilterEdits({&txtCliente, &txtComuneRes, &txtPartitaIva, &txtCodFisc, &txtTelCasa, &txtTelCel, &txtNumPat,
                     &txtConducente, &txtQuestioni, &txtNote});
}

void TfrmTrovaClienti::pick(QWidget *caller, const QString &tag)
{
    nx::showFresh<TfrmTrovaClienti>(caller, [&tag](TfrmTrovaClienti &w) { w.lblMemory->setText(tag); });
}
