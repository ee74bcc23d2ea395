#include "common/windows/WindowRegistry.h"

#include <QWidget>

#include <algorithm>

namespace nx {

WindowTable::WindowTable(std::vector<WindowEntry> entries)
    : m_entries(std::move(entries))
{
}

void WindowTable::createUpTo(std::size_t end)
{
    end = std::min(end, m_entries.size());
    for (; m_next < end; ++m_next)
        m_created.push_back(m_entries[m_next].create());
}

void WindowTable::destroyAll()
{
    // Deleting a widget sends no close event: no close handler runs.
    for (auto it = m_created.rbegin(); it != m_created.rend(); ++it)
        delete *it;
    m_created.clear();
    for (const WindowEntry &e : m_entries)
        e.forget();
    m_next = 0;
}

} // namespace nx
