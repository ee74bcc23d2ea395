/*
 * Keeps a record as one block of bytes in which a field is a length byte followed by its text,
 * decoded on each read and encoded on each write, so no second copy can disagree.
 */
#include "common/storage/Record.h"

#include "common/text/Text.h"

#include <stdexcept>

namespace nx {

Record::Record(const LayoutView &layout)
    : m_layout(layout)
    , m_bytes(layout.size, '\0')
{
}

Record::Record(const LayoutView &layout, QByteArray bytes)
    : m_layout(layout)
    , m_bytes(std::move(bytes))
{
    // Short input gains zeros and long input loses its end, so the layout's offsets stay inside
    // the buffer.
    m_bytes.resize(layout.size, '\0');
}

// Guards the overloads by name; those by index use the number unchecked.
int Record::checkedIndex(std::string_view name) const
{
    const int i = m_layout.index(name);
    if (i < 0)
        throw std::logic_error("unknown record field");
    return i;
}

QString fieldText(const char *record, const LayoutView &layout, int field)
{
    const char *p = record + layout.offsets[field];
    const int capacity = layout.fields[field].capacity;
    // A length past the capacity can only come from a damaged file: read what
    // the field can hold.
    const int length = std::min<int>(static_cast<unsigned char>(p[0]), capacity);
    return trim(fromWin1252(p + 1, length));
}

QString Record::text(int field) const
{
    return fieldText(m_bytes.constData(), m_layout, field);
}

QString Record::text(std::string_view name) const
{
    return text(checkedIndex(name));
}

void Record::setText(int field, const QString &value)
{
    const int capacity = m_layout.fields[field].capacity;
    // Trimmed before the cut: with capacity 5, "ABCD EF" is stored as "ABCD " with length 5 and
    // reads back as "ABCD".
    const QByteArray encoded = toWin1252(trim(value)).left(capacity);
    char *p = m_bytes.data() + m_layout.offsets[field];
    p[0] = char(encoded.size());
    std::fill(p + 1, p + 1 + capacity, '\0');
    std::copy(encoded.begin(), encoded.end(), p + 1);
}

void Record::setText(std::string_view name, const QString &value)
{
    setText(checkedIndex(name), value);
}

void Record::clear()
{
    // Zero length bytes make every field read as empty; the size stays.
    m_bytes.fill('\0');
}

} // namespace nx
