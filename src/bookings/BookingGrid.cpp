/*
 * Describes the booking spreadsheet: which fields become columns, and which file, sheet and
 * archive they belong to. bookingExport joins bookingColumns with the booking layout and hands the
 * archive path over as a function, so the path is worked out when that function is called and not
 * when the setup is built.
 */
#include "bookings/BookingGrid.h"

#include "bookings/BookingRecord.h"
#include "bookings/Prenotazioni.h"
#include "common/text/Text.h"

#include <QLabel>

namespace nx {

std::vector<ExportColumn> bookingColumns()
{
    // Each key has to be a field of kBookingLayout. Day, month, hour and minute get no columns,
    // since the date and time fields already join them.
    return {
        fieldColumn(u"Data ritiro", 150, "pickupDate"),
        fieldColumn(u"Ora ritiro", 150, "pickupTime"),
        fieldColumn(u"Tipo veicolo", 250, "vehicleType"),
        fieldColumn(u"Marca", 250, "make"),
        fieldColumn(u"Modello", 250, "model"),
        fieldColumn(u"Colore", 250, "colour"),
        fieldColumn(u"Alimentazione", 250, "fuel"),
        fieldColumn(u"Targa", 200, "plate"),
        fieldColumn(u"Cliente", 250, "customerName"),
        fieldColumn(u"Codice fiscale", 200, "taxCode"),
        fieldColumn(u"Recapito preferenziale", 200, "preferredContact"),
        fieldColumn(u"Tel. cellulare", 200, "mobilePhone"),
        fieldColumn(u"Conducente supplementare", 250, "additionalDriver"),
        fieldColumn(u"Data riconsegna", 150, "returnDate"),
        fieldColumn(u"Ora riconsegna", 150, "returnTime"),
    };
}

ExportSetup bookingExport(const QString &objectName, const QString &caption, std::function<QString()> archivePath)
{
    ExportSetup s;
    s.objectName = objectName;
    s.caption = caption;
    s.fileName = QStringLiteral("Prenotazioni_Veicoli.xls");
    s.sheetName = QStringLiteral("Prenotazioni Veicoli");
    s.columns = bookingColumns();
    // The default reads the editor's lblFile at call time and gives an empty path while there is
    // no editor.
    s.archivePath = archivePath ? std::move(archivePath)
                                : [] { return frmPrenotazioni ? trim(frmPrenotazioni->lblFile->text()) : QString(); };
    s.layout = kBookingLayout.view();
    return s;
}

} // namespace nx
