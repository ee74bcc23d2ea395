#pragma once

#include "documents/family/DocumentKind.h"

namespace nx {

// The delivery notes: the family with their texts, the transport block and
// their own record.
const DocumentKind &deliveryNoteKind();

} // namespace nx
