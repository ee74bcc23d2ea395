#pragma once
// A table of long-lived windows, created once in a fixed order and each kept
// in its global reference (frmPassword, frmAvvio, ...). The program's own
// table lives in the shell, the one place that knows every area.

#include <cstddef>
#include <vector>

class QWidget;

namespace nx {

struct WindowEntry
{
    const char *className;
    QWidget *(*create)();
    // The global reference as a plain window: nullptr until created.
    QWidget *(*reference)();
    // Clears the global reference when the window goes.
    void (*forget)();
};

// The entry of window class T kept in *Ref: windowEntry<TfrmAvvio, &frmAvvio>("TfrmAvvio").
template <typename T, T **Ref>
WindowEntry windowEntry(const char *name)
{
    return {name, [] { return static_cast<QWidget *>(*Ref = new T()); },
            [] { return static_cast<QWidget *>(*Ref); }, [] { *Ref = nullptr; }};
}

class WindowTable
{
public:
    explicit WindowTable(std::vector<WindowEntry> entries);

    const std::vector<WindowEntry> &entries() const { return m_entries; }
    // Creates, in order, the windows not created yet among the first `end`
    // entries. Creating reads no file and shows nothing.
    void createUpTo(std::size_t end);
    void createAll() { createUpTo(m_entries.size()); }
    bool allCreated() const { return m_next == m_entries.size(); }
    // Destroys the created windows, last first, without running any close
    // handler, and clears every reference.
    void destroyAll();

private:
    std::vector<WindowEntry> m_entries;
    std::size_t m_next = 0;
    std::vector<QWidget *> m_created;
};

} // namespace nx
