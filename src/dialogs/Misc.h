#pragma once

// TMisc::Open lives with the services; the shell's callers find it here.
#include "common/services/Services.h"

namespace nx {

// The product's web site and contact address, as the about and credits
// boxes and the main menu show them.
inline constexpr char16_t kSiteUrl[] = u"https://www.noltrix.it";
inline constexpr char16_t kSiteLabel[] = u"www.noltrix.it";
inline constexpr char16_t kContactAddress[] = u"info@noltrix.it";

} // namespace nx
