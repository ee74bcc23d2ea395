#pragma once
// The help texts of the document editors and of the invoices menu.

#include "shell/HelpTopics.h"

namespace nx::help {

// The four document editors share one text.
Topic documenti();
// The invoices menu.
Topic menuFatture();
// The takings chart.
Topic statistiche();

} // namespace nx::help
