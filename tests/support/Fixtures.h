#pragma once
// Small fixtures built byte by byte, and the golden files of the areas.

#include "common/storage/RecordLayout.h"

#include <QByteArray>
#include <QString>

namespace nxt {

// Stores a field as the file holds it: the length byte, then the bytes as
// given (blanks around them included); the rest of the field stays as it is.
void putField(QByteArray &record, const nx::LayoutView &layout, const char *field, const QByteArray &win1252);

// A file of an area's test data, tests/<area>/data/<name>; a missing one
// ends the test run.
QByteArray goldenFile(const char *area, const char *name);

// Writes the start and the year flag of a numbering section into the
// settings file at `iniPath`, keeping its other sections.
void writeNumbering(const QString &iniPath, const QString &section, const QString &start, const QString &yearFlag);

} // namespace nxt
