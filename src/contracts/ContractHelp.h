#pragma once
// The help texts of the contract windows.

#include "dialogs/HelpTopics.h"

namespace nx::help {

// The contract editor.
Topic contrattiNSC();
// The contract archive export.
Topic expContratti();

} // namespace nx::help
