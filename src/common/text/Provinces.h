#pragma once

#include <QStringList>

namespace nx {
// The province codes every province field offers ("EE" is a foreign country).
const QStringList &provinceCodes();
} // namespace nx
