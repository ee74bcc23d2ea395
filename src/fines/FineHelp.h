#pragma once
// The help texts of the fines windows.

#include "dialogs/HelpTopics.h"

namespace nx::help {

// The fines editor.
Topic multe();
// The fine archive export.
Topic expMulte();

} // namespace nx::help
