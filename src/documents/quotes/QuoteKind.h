#pragma once

#include "documents/family/DocumentKind.h"

namespace nx {

// The quotes: the invoice kind with the texts, tags, numbering section,
// windows and commands of a quote.
const DocumentKind &quoteKind();

} // namespace nx
