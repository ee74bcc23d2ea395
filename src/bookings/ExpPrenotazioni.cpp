/*
 * Opens the yearly booking archive in an export window, joining the shared booking setup with its
 * own help topic.
 */
#include "bookings/ExpPrenotazioni.h"

#include "bookings/BookingGrid.h"
#include "bookings/BookingHelp.h"

TfrmExpPrenotazioni *frmExpPrenotazioni = nullptr;

namespace {

// A free function, because the base class needs the finished setup before this class is
// constructed. No path is passed, so bookingExport's default applies.
nx::ExportSetup bookingArchiveExport()
{
    nx::ExportSetup s = nx::bookingExport(QStringLiteral("frmExpPrenotazioni"),
                                          QStringLiteral(" Esporta archivio Prenotazioni Veicoli"));
    const nx::help::Topic help = nx::help::expPrenotazioni();
    s.helpTitle = help.title;
    s.helpParagraphs = help.paragraphs;
    return s;
}

} // namespace

TfrmExpPrenotazioni::TfrmExpPrenotazioni(QWidget *owner)
    : nx::ExportWindow(owner, bookingArchiveExport())
{
}

void TfrmExpPrenotazioni::open(QWidget *owner)
{
    nx::showFresh<TfrmExpPrenotazioni>(owner);
}
