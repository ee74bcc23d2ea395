/*
 * Provides three fixed lists of Italian terms for vehicles, fuels and rates. Each list is built on
 * the first call of its function and then handed out by constant reference, so later calls neither
 * build nor copy it.
 */
#include "common/text/VehicleLists.h"

namespace nx {

const QStringList &vehicleTypes()
{
    // In alphabetical order, as the fuels below are; nothing sorts the list afterwards, so a new
    // entry has to be put in its place by hand.
    static const QStringList list{
        QStringLiteral("Autobus"),   QStringLiteral("Autocarro"),      QStringLiteral("Autovettura"),
        QStringLiteral("Camper"),    QStringLiteral("Ciclomotore"),    QStringLiteral("Furgoncino"),
        QStringLiteral("Furgone"),   QStringLiteral("Imbarcazione"),   QStringLiteral("Mezzo agricolo"),
        QStringLiteral("Motocarro"), QStringLiteral("Motociclo"),      QStringLiteral("Motoscafo"),
        QStringLiteral("Natante"),   QStringLiteral("Rimorchio"),      QStringLiteral("Roulotte"),
        QStringLiteral("Scooter"),   QStringLiteral("Trattore"),       QStringLiteral("Veicolo edile"),
        QStringLiteral("Yacht"),
    };
    return list;
}

const QStringList &fuelTypes()
{
    static const QStringList list{QStringLiteral("Benzina"), QStringLiteral("Diesel"), QStringLiteral("Elettricità"),
                                  QStringLiteral("GPL"),     QStringLiteral("Ibrida"), QStringLiteral("Metano")};
    return list;
}

const QStringList &rateTypes()
{
    // Ordered by length of hire, from the hour to the month, with the rate by distance last.
    static const QStringList list{QStringLiteral("Oraria"),      QStringLiteral("Giornaliera"),
                                  QStringLiteral("Weekend"),     QStringLiteral("Settimanale"),
                                  QStringLiteral("Mensile"),     QStringLiteral("Chilometrica")};
    return list;
}

} // namespace nx
