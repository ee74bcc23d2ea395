/*
 * Sets up the booking search: the shared search window is given the booking layout, line and
 * filters, the archive named in the editor's file label, and a copy map that leads to the booking
 * editor.
 */
#include "bookings/TrovaPrenotazioni.h"

#include "bookings/BookingRecord.h"
#include "bookings/Prenotazioni.h"
#include "common/text/Text.h"

#include <QLabel>

TfrmTrovaPrenotazioni *frmTrovaPrenotazioni = nullptr;

namespace {

nx::ListSetup bookingSearch()
{
    nx::ListSetup s;
    s.layout = nx::kBookingLayout.view();
    // Read at each call, so the path follows the editor's label; with no editor window it is
    // empty.
    s.archivePath = [] { return frmPrenotazioni ? nx::trim(frmPrenotazioni->lblFile->text()) : QString(); };
    s.line = nx::bookingLine();
    s.countPrefix = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo Prenotazione Veicoli");
    s.maps = TfrmTrovaPrenotazioni::copyMaps();
    return s;
}

} // namespace

// Static, since bookingSearch needs it while the base is still being built.
std::vector<nx::CopyMap> TfrmTrovaPrenotazioni::copyMaps()
{
    return {nx::editorCopyMap(QStringLiteral("prenotazioni"), &bookingEditorWindow, nx::kBookingLayout.view())};
}

TfrmTrovaPrenotazioni::TfrmTrovaPrenotazioni(QWidget *owner)
    : nx::SearchWindow(owner, QStringLiteral(" Trova Prenotazioni Veicoli in archivio"), bookingSearch(),
                       nx::bookingFilters())
{
    setObjectName(QStringLiteral("frmTrovaPrenotazioni"));
    bindFilterEdits({&txtDataRit, &txtDataRic, &txtVeicolo, &txtMarca, &txtModello, &txtTarga, &txtCliente,
                     &txtCodFisc, &txtTelCel, &txtConducente});
}
