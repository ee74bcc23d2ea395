#pragma once

#include "documents/family/DocumentKind.h"

namespace nx {

// The invoices: the family's record and vehicle block with the monthly,
// quarterly and yearly summaries and the import from a quote.
const DocumentKind &invoiceKind();

// The name under which the quote area registers the invoice editor's import
// (KindOpeners).
inline constexpr char kInvoiceImport[] = "fatture cmdImporta";

} // namespace nx
