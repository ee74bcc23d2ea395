#include "bookings/BookingRecord.h"

#include "bookings/BookingFilters.h"
#include "common/Text.h"

namespace nx {

QStringList bookingMonths()
{
    return {QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
            QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
            QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
            QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
}

QStringList twoDigitNumbers(int first, int last)
{
    QStringList list;
    for (int i = first; i <= last; ++i)
        list << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return list;
}

QString monthNumber(const QString &name)
{
    const QString wanted = lowerAZ(trim(name));
    const QStringList months = bookingMonths();
    for (int i = 0; i < months.size(); ++i)
        if (lowerAZ(months.at(i)) == wanted)
            return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    return {};
}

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
