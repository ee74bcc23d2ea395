/*
 * Defines how a booking reads in one line of a list and which of its fields can be searched, both
 * tied to the stored record by the field names of kBookingLayout.
 */
#include "bookings/BookingRecord.h"

#include "bookings/BookingFilters.h"
#include "common/text/Text.h"

namespace nx {

// Make and model share one column of 26 with a space between them, though the layout lets each
// hold 50 characters.
std::vector<LinePart> bookingLine()
{
    return {pad({Piece::field("make"), Piece(u" "), Piece::field("model")}, 26),
            literal(u"  Targa: "),
            pad("plate", 12),
            literal(u"  "),
            pad("customerName", 25),
            literal(u"  Tel. "),
            pad("preferredContact", 15),
            literal(u"  Da: "),
            pad("pickupDate", 10),
            literal(u"  Ore: "),
            pad("pickupTime", 5),
            literal(u"  A: "),
            whole("returnDate"),
            literal(u"  Ore: "),
            pad("returnTime", 5)};
}

// Each row gives the prompt, the edit's name and the field searched. The dates are searched as
// joined texts, not by day or month; times, colour, fuel and preferred contact have no filter.
std::vector<SearchFilter> bookingFilters()
{
    return {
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
    };
}

} // namespace nx
