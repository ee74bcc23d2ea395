#pragma once
// The issuer block that the four document editors share in the settings
// file: read when an editor is shown, and on closing only the keys whose
// fields the operator changed there are written, so a value changed in one
// editor is what all of them show next and an untouched one stays as stored.

#include "common/windows/SettingsFields.h"

#include <QString>
#include <array>

namespace nx {

extern const QString kIssuerSection; // "Ditta Emittente"
extern const std::array<SettingsKey, 13> kIssuerKeys;

// The thirteen keys of the section and their components, for an editor to
// load when shown and save on leaving.
SettingsFields issuerSettings();

} // namespace nx
