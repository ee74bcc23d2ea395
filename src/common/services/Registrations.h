#pragma once
// What a floor needs from the floors above it reaches it at start-up by
// registration: the shell's registerTargets has each area add its entries (an
// editor a picker or a dialog writes into, a numbering section, ...), and the
// floor below reads them knowing none of the areas.

#include <QString>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace nx {

namespace registration {

template <typename M>
struct MemberOf;
template <typename C, typename F>
struct MemberOf<F C::*>
{
    using Class = C;
};

// Keys are compared exactly, letter case included; a text key by its letters.
inline bool sameKey(const char *a, const char *b) { return std::strcmp(a, b) == 0; }
inline bool sameKey(const char *a, const QString &b) { return QLatin1String(a) == b; }
inline bool sameKey(const QString &a, const QString &b) { return a == b; }

inline std::string keyText(const char *key) { return key; }
inline std::string keyText(const QString &key) { return key.toStdString(); }

} // namespace registration

// The entry of `entries` whose Key member equals `key`; nullptr when none.
template <auto Key, typename Entry, typename K>
const Entry *findEntry(const std::vector<Entry> &entries, const K &key)
{
    for (const Entry &e : entries)
        if (registration::sameKey(e.*Key, key))
            return &e;
    return nullptr;
}

// Entries told apart by their Key member, tried in the order they were added.
// A key added twice is a fault of the program (std::logic_error) and the list
// stays as it was: no area silently takes another's tag.
template <auto Key>
class RegisteredList
{
public:
    using Entry = typename registration::MemberOf<decltype(Key)>::Class;

    void add(Entry entry)
    {
        if (find(entry.*Key))
            throw std::logic_error("registered twice: " + registration::keyText(entry.*Key));
        m_entries.push_back(std::move(entry));
    }
    const std::vector<Entry> &all() const { return m_entries; }
    template <typename K>
    const Entry *find(const K &key) const
    {
        return findEntry<Key>(m_entries, key);
    }
    // `own` followed by the registered entries: a picker's own maps first.
    std::vector<Entry> after(std::vector<Entry> own) const
    {
        own.insert(own.end(), m_entries.begin(), m_entries.end());
        return own;
    }

private:
    std::vector<Entry> m_entries;
};

// The start-up registrations of one kind, one list for the whole program:
// Registrations<&AttachmentTarget::tag>, or per Owner, as the callers of one
// picker, Registrations<&CopyMap::tag, TfrmTrovaClienti>.
template <auto Key, typename Owner = void>
class Registrations
{
public:
    using Entry = typename RegisteredList<Key>::Entry;

    static void add(Entry entry) { list().add(std::move(entry)); }
    static const std::vector<Entry> &all() { return list().all(); }
    template <typename K>
    static const Entry *find(const K &key)
    {
        return list().find(key);
    }
    static std::vector<Entry> after(std::vector<Entry> own) { return list().after(std::move(own)); }

private:
    static RegisteredList<Key> &list()
    {
        static RegisteredList<Key> entries;
        return entries;
    }
};

} // namespace nx
