/*
 * Searches a field table from the start, by field name or by bound component; the first match
 * gives the index.
 */
#include "common/storage/RecordLayout.h"

namespace nx {

int LayoutView::index(std::string_view name) const
{
    for (int i = 0; i < count; ++i)
        if (fields[i].name == name)
            return i;
    return -1;
}

int LayoutView::indexOfComponent(std::string_view component) const
{
    for (int i = 0; i < count; ++i)
        if (fields[i].component == component)
            return i;
    return -1;
}

} // namespace nx
