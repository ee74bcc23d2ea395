#pragma once
// The help texts of the booking and availability windows.

#include "shell/HelpTopics.h"

namespace nx::help {

// The booking editor.
Topic prenotazioni();

} // namespace nx::help
