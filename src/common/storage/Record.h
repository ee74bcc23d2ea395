#pragma once
// One record in memory, in its file form.

#include "common/storage/RecordLayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <algorithm>

namespace nx {

class Record
{
public:
    explicit Record(const LayoutView &layout);
    Record(const LayoutView &layout, QByteArray bytes);

    const LayoutView &layout() const { return m_layout; }
    const QByteArray &bytes() const { return m_bytes; }

    // Loading: the stored text, trimmed.
    QString text(int field) const;
    QString text(std::string_view name) const;
    // Storing: trimmed, in Windows-1252, cut to the capacity; the bytes after
    // the text are zeros.
    void setText(int field, const QString &value);
    void setText(std::string_view name, const QString &value);

    void clear();

private:
    int checkedIndex(std::string_view name) const;
    LayoutView m_layout;
    QByteArray m_bytes;
};

// Decodes one field straight from record bytes (for scans of whole archives).
QString fieldText(const char *record, const LayoutView &layout, int field);
// The same field as its stored bytes, trimmed (blanks are the bytes 0 to 32),
// for scans that compare or copy without decoding. Inline: a list of a
// hundred thousand records calls it some two million times.
inline QByteArrayView storedText(const char *record, const LayoutView &layout, int field)
{
    const auto *p = reinterpret_cast<const unsigned char *>(record + layout.offsets[field]);
    // Never past the capacity, as fieldText.
    int length = std::min<int>(p[0], layout.fields[field].capacity);
    const unsigned char *b = p + 1;
    while (length > 0 && b[0] <= 32) {
        ++b;
        --length;
    }
    while (length > 0 && b[length - 1] <= 32)
        --length;
    return QByteArrayView(reinterpret_cast<const char *>(b), length);
}

} // namespace nx
