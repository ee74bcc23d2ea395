#pragma once
// The help texts of the document editors and of the invoices menu.

#include "dialogs/HelpTopics.h"

namespace nx::help {

// The four document editors share one text.
Topic documenti();
// The invoices menu.
Topic menuFatture();
// The documents menu (quotes, credit notes, delivery notes).
Topic menuDocumenti();
// The export of a kind's archive, under the kind's title.
Topic expDocumenti(const QString &title);
// The monthly, quarterly and yearly invoice summaries.
Topic riepFatture();
// The takings chart.
Topic statistiche();

} // namespace nx::help
