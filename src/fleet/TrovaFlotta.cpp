#include "fleet/TrovaFlotta.h"

#include "bookings/BookingWindows.h"
#include "common/Services.h"
#include "contracts/ContractWindows.h"
#include "documents/creditnotes/CreditNoteWindows.h"
#include "documents/invoices/InvoiceWindows.h"
#include "fleet/Flotta.h"
#include "fleet/VehicleRecord.h"
#include "maintenance/MaintenanceWindows.h"

#include <QLabel>

TfrmTrovaFlotta *frmTrovaFlotta = nullptr;

namespace {

nx::ListSetup vehicleSearch()
{
    nx::ListSetup s;
    s.layout = nx::kVehicleLayout.view();
    s.archivePath = nx::inProgramFolder(nx::kVehicleFile);
    s.line = {nx::pad(nx::makeAndModel(), 30),
              nx::literal(u"  Targa: "), nx::pad("plate", 12), nx::literal(u"  "), nx::pad("ownerName", 25),
              nx::literal(u"  Tel. "), nx::pad("ownerContact", 15), nx::literal(u"  "), nx::whole("notes")};
    s.countPrefix = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo parco automezzi");
    s.maps = TfrmTrovaFlotta::copyMaps();
    return s;
}

} // namespace

nx::CopyMap TfrmTrovaFlotta::editorMap()
{
    return nx::editorCopyMap(QStringLiteral("flotta"), [] { return static_cast<QWidget *>(frmFlotta); },
                             nx::kVehicleLayout.view());
}

nx::CopyMap TfrmTrovaFlotta::documentMap(const QString &tag, std::function<QWidget *()> window)
{
    using nx::CopyValue;
    using nx::FieldKind;
    using nx::Piece;
    return {tag,
            std::move(window),
            {CopyValue::field("memVeicolo", FieldKind::Label, "vehicleType"),
             CopyValue{QStringLiteral("memMarca"), FieldKind::Label,
                       {Piece::field("make"), Piece(u" "), Piece::field("model")}, false},
             CopyValue::field("memColore", FieldKind::Label, "colour"),
             CopyValue::field("memAlimentazione", FieldKind::Label, "fuel"),
             CopyValue::field("memImmatricolazione", FieldKind::Label, "registrationDate"),
             CopyValue::field("memTarga", FieldKind::Label, "plate")}};
}

std::vector<nx::CopyMap> TfrmTrovaFlotta::copyMaps()
{
    // Each editor that takes its vehicle from here adds its entry as it is
    // built, in this order of tags:
    //   "scadenzario"   frmScadenzario   (vehicle and owner fields)
    //   "prenotazioni"  frmPrenotazioni  (type, make, model, colour, fuel, plate)
    //   "preventivi"    frmPreventivi    (the vehicle labels of a document)
    //   "ndc"           frmNDC           (the vehicle labels of a document)
    //   "fatture"       frmFatture       (the vehicle labels of a document)
    //   "contrattinsc"  frmContrattiNSC  (the vehicle of a contract)
    // The delivery notes take no vehicle from here: "ddt" matches nothing.
    using nx::CopyValue;
    using nx::FieldKind;
    // Plain edits on the booking card, where the fleet card has combos.
    return {editorMap(),
            {QStringLiteral("scadenzario"),
             &maintenanceEditorWindow,
             {CopyValue::field("txtVeicolo", FieldKind::Edit, "vehicleType"),
              CopyValue::field("txtMarca", FieldKind::Edit, "make"),
              CopyValue::field("txtModello", FieldKind::Edit, "model"),
              CopyValue::field("txtColore", FieldKind::Edit, "colour"),
              CopyValue::field("txtAlimentazione", FieldKind::Edit, "fuel"),
              CopyValue::field("txtTarga", FieldKind::Edit, "plate"),
              CopyValue::field("txtConducente", FieldKind::Edit, "ownerName"),
              CopyValue::field("txtCodFisc", FieldKind::Edit, "ownerTaxCode"),
              CopyValue::field("txtRecapito", FieldKind::Edit, "ownerContact")}},
            {QStringLiteral("prenotazioni"),
             &bookingEditorWindow,
             {CopyValue::field("txtVeicolo", FieldKind::Edit, "vehicleType"),
              CopyValue::field("txtMarca", FieldKind::Edit, "make"),
              CopyValue::field("txtModello", FieldKind::Edit, "model"),
              CopyValue::field("txtColore", FieldKind::Edit, "colour"),
              CopyValue::field("txtAlimentazione", FieldKind::Edit, "fuel"),
              CopyValue::field("txtTarga", FieldKind::Edit, "plate")}},
            documentMap(QStringLiteral("ndc"), &creditNoteEditorWindow),
            documentMap(QStringLiteral("fatture"), &invoiceEditorWindow),
            {QStringLiteral("contrattinsc"),
             &contractEditorWindow,
             {CopyValue::field("txtVeicolo", FieldKind::Combo, "vehicleType"),
              {QStringLiteral("txtMarca"), FieldKind::Edit, nx::makeAndModel(), false},
              CopyValue::field("txtColore", FieldKind::Edit, "colour"),
              CopyValue::field("txtAlimentazione", FieldKind::Combo, "fuel"),
              CopyValue::field("txtImpianti", FieldKind::Edit, "equipment"),
              CopyValue::field("txtTarga", FieldKind::Edit, "plate"),
              CopyValue::field("txtPosti", FieldKind::Edit, "seats")}}};
}

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget *owner)
    : nx::SearchWindow(owner, QStringLiteral(" Trova automezzi in archivio"), vehicleSearch(),
                       {
                           {"Tipo veicolo:", "txtVeicolo", "vehicleType"},
                           {"Alimentazione:", "txtAlimentazione", "fuel"},
                           {"Marca:", "txtMarca", "make"},
                           {"Modello:", "txtModello", "model"},
                           {"Targa:", "txtTarga", "plate"},
                           {"Telaio:", "txtTelaio", "chassisNumber"},
                           {"Proprietario:", "txtConducente", "ownerName"},
                           {"Codice fiscale:", "txtCodFisc", "ownerTaxCode"},
                           {"Incidenti subiti:", "txtIncidenti", "accidents"},
                           {"Note:", "txtNote", "notes"},
                       })
{
    setObjectName(QStringLiteral("frmTrovaFlotta"));
    bindFilterEdits({&txtVeicolo, &txtAlimentazione, &txtMarca, &txtModello, &txtTarga, &txtTelaio, &txtConducente,
                     &txtCodFisc, &txtIncidenti, &txtNote});
}

void TfrmTrovaFlotta::pick(QWidget *caller, const QString &tag)
{
    nx::showFresh<TfrmTrovaFlotta>(caller, [&tag](TfrmTrovaFlotta &w) { w.lblMemory->setText(tag); });
}
