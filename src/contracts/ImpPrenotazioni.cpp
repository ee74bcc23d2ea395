/*
 * Searches a year's bookings and copies the chosen one into the contract editor. The window is a
 * SearchWindow set up with the booking list, its filters and the texts of the year panel; copyMaps
 * says which booking field goes into which contract field.
 */
#include "contracts/ImpPrenotazioni.h"

#include "bookings/BookingRecord.h"
#include "common/text/Text.h"

#include <QLabel>

TfrmImpPrenotazioni *frmImpPrenotazioni = nullptr;

namespace {

// Called while the base class is still being constructed, so it may store the window pointer in
// the lambda but must not use it here.
nx::ListSetup bookingImport(TfrmImpPrenotazioni *window)
{
    nx::ListSetup s;
    s.layout = nx::kBookingLayout.view();
    // The year panel's archive; the panel exists by the time anything reads.
    s.archivePath = [window] { return nx::trim(window->lblFile->text()); };
    s.line = nx::bookingLine();
    s.countPrefix = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo Prenotazione Veicoli");
    s.maps = TfrmImpPrenotazioni::copyMaps();
    return s;
}

// The extension decides which yearly archives are offered; the texts explain the import to the
// operator.
nx::SearchYear bookingYear()
{
    return {QString::fromUtf16(nx::kBookingExtension),
            QStringLiteral("Importa dati da archivio annuale prenotazioni."),
            QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da una "
                           "prenotazione."),
            QStringLiteral("N.B. Ciascun documento può importare i dati da una sola prenotazione.")};
}

} // namespace

// The tag must equal the one the contract editor passes to pick. Make and model are two fields in
// a booking but one in the contract, so they are joined with a space. Contract fields not named
// here, such as the customer's address, are not part of the import.
std::vector<nx::CopyMap> TfrmImpPrenotazioni::copyMaps()
{
    using nx::CopyValue;
    using nx::FieldKind;
    using nx::Piece;
    return {{QStringLiteral("contrattinsc"),
             &contractEditorWindow,
             {CopyValue::field("txtDataInizio", FieldKind::Edit, "pickupDate"),
              CopyValue::field("txtOraInizio", FieldKind::Edit, "pickupTime"),
              CopyValue::field("txtDataFine", FieldKind::Edit, "returnDate"),
              CopyValue::field("txtOraFine", FieldKind::Edit, "returnTime"),
              CopyValue::field("txtVeicolo", FieldKind::Combo, "vehicleType"),
              {QStringLiteral("txtMarca"),
               FieldKind::Edit,
               {Piece::field("make"), Piece(u" "), Piece::field("model")},
               false},
              CopyValue::field("txtColore", FieldKind::Edit, "colour"),
              CopyValue::field("txtAlimentazione", FieldKind::Combo, "fuel"),
              CopyValue::field("txtTarga", FieldKind::Edit, "plate"),
              CopyValue::field("txtCliente", FieldKind::Edit, "customerName"),
              CopyValue::field("txtCodFisc", FieldKind::Edit, "taxCode"),
              CopyValue::field("txtRecapito", FieldKind::Edit, "preferredContact"),
              CopyValue::field("txtConducente", FieldKind::Edit, "additionalDriver")}}};
}

TfrmImpPrenotazioni::TfrmImpPrenotazioni(QWidget *owner)
    : nx::SearchWindow(owner, QStringLiteral(" Importa dati da archivio annuale prenotazioni"), bookingImport(this),
                       nx::bookingFilters(),
                       bookingYear())
{
    setObjectName(QStringLiteral("frmImpPrenotazioni"));
    // The edits are passed without names, so each is matched by its place: keep this order in step
    // with bookingFilters.
    bindFilterEdits({&txtDataRit, &txtDataRic, &txtVeicolo, &txtMarca, &txtModello, &txtTarga, &txtCliente,
                     &txtCodFisc, &txtTelCel, &txtConducente});
}
