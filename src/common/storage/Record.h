#pragma once
// One record in memory, in its file form.

#include "common/storage/RecordLayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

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
// for scans that compare or copy without decoding.
QByteArrayView storedText(const char *record, const LayoutView &layout, int field);

} // namespace nx
