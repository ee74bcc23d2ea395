#pragma once
// The help texts of the maintenance windows.

#include "dialogs/HelpTopics.h"

namespace nx::help {

// The schedule: start page and editor.
Topic scadenzario();
// The imminent, daily and monthly deadline lists.
Topic scadenze();
// The year export.
Topic expScadenzario();

} // namespace nx::help
