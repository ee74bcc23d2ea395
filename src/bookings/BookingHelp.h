#pragma once
// The help texts of the booking and availability windows.

#include "dialogs/HelpTopics.h"

namespace nx::help {

// The booking editor.
Topic prenotazioni();
// The booking archive export.
Topic expPrenotazioni();
// The yearly, monthly and daily booking lists.
Topic riepPrenotazioni();
// The availability summary and its menu.
Topic riepilogo();

} // namespace nx::help
