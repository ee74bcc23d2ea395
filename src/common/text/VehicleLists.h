#pragma once

#include <QStringList>

namespace nx {
// What the vehicle fields of the fleet, the rate card and the other areas
// offer in their lists; free text stays allowed.
const QStringList &vehicleTypes(); // the 19 kinds of vehicle
const QStringList &fuelTypes();    // the 6 kinds of fuel
const QStringList &rateTypes();    // the 6 kinds of rate
} // namespace nx
