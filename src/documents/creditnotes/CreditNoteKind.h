#pragma once

#include "documents/family/DocumentKind.h"

namespace nx {

// The credit notes.
const DocumentKind &creditNoteKind();

} // namespace nx
