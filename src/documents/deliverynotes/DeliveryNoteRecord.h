#pragma once
// The delivery-note record: the family's header, the transport block in
// place of the vehicle block, then the same rows, totals, notes and flag as
// every other document, 71 bytes further on.

#include "documents/family/DocumentRecord.h"

namespace nx {

inline constexpr const auto &kDeliveryNoteRecord = kDeliveryNoteLayout;
inline constexpr int kTransportShift = 71;

// Every field after the transport block lies at its offset in the other
// documents' record plus the shift (the fixed offsets are checked beside the
// layout).
constexpr bool fieldsAfterTransportShifted()
{
    const int first = kDeliveryNoteRecord.index("lineQuantity01");
    for (int i = first; i < kDeliveryNoteRecord.fieldCount(); ++i) {
        const int j = kDocumentLayout.index(kDeliveryNoteRecord.fields[size_t(i)].name);
        if (j < 0 || kDeliveryNoteRecord.offsets[size_t(i)] != kDocumentLayout.offsets[size_t(j)] + kTransportShift)
            return false;
    }
    return kDeliveryNoteRecord.fieldCount() - first == kDocumentLayout.fieldCount() - kDocumentLayout.index("lineQuantity01");
}

static_assert(fieldsAfterTransportShifted());

} // namespace nx
