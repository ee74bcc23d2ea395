#include "bookings/TrovaPrenotazioni.h"

#include "bookings/BookingRecord.h"
#include "bookings/Prenotazioni.h"
#include "common/Text.h"

#include <QLabel>

TfrmTrovaPrenotazioni *frmTrovaPrenotazioni = nullptr;

namespace {

nx::ListSetup bookingSearch()
{
    nx::ListSetup s;
    s.layout = nx::kBookingLayout.view();
    s.archivePath = [] { return frmPrenotazioni ? nx::trim(frmPrenotazioni->lblFile->text()) : QString(); };
    s.line = nx::bookingLine();
    s.countPrefix = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo Prenotazione Veicoli");
    s.maps = TfrmTrovaPrenotazioni::copyMaps();
    return s;
}

} // namespace

std::vector<nx::CopyMap> TfrmTrovaPrenotazioni::copyMaps()
{
    return {nx::editorCopyMap(QStringLiteral("prenotazioni"), &bookingEditorWindow, nx::kBookingLayout.view())};
}

TfrmTrovaPrenotazioni::TfrmTrovaPrenotazioni(QWidget *owner)
    : nx::SearchWindow(owner, QStringLiteral(" Trova Prenotazioni Veicoli in archivio"), bookingSearch(),
                       {
                           {"Data ritiro veicolo (gg/mm/aaaa):", "txtDataRit", "pickupDate"},
                           {"Data riconsegna veicolo (gg/mm/aaaa):", "txtDataRic", "returnDate"},
                           {"Tipo veicolo:", "txtVeicolo", "vehicleType"},
                           {"Marca:", "txtMarca", "make"},
                           {"Modello:", "txtModello", "model"},
                           {"Targa:", "txtTarga", "plate"},
                           {"Cognome e nome Cliente:", "txtCliente", "customerName"},
                           {"Codice fiscale:", "txtCodFisc", "taxCode"},
                           {"Tel. cellulare:", "txtTelCel", "mobilePhone"},
                           {"Conducente supplementare:", "txtConducente", "additionalDriver"},
                       })
{
    setObjectName(QStringLiteral("frmTrovaPrenotazioni"));
    bindFilterEdits({&txtDataRit, &txtDataRic, &txtVeicolo, &txtMarca, &txtModello, &txtTarga, &txtCliente,
                     &txtCodFisc, &txtTelCel, &txtConducente});
}

void TfrmTrovaPrenotazioni::pick(QWidget *caller, const QString &tag)
{
    nx::showFresh<TfrmTrovaPrenotazioni>(caller, [&tag](TfrmTrovaPrenotazioni &w) { w.lblMemory->setText(tag); });
}
