/*
 * Builds and loads test data: fields patched into a record in memory, golden files read whole, and
 * numbering settings written to disk.
 */
#include "support/Fixtures.h"

#include "common/storage/IniFile.h"

#include <QFile>
#include <QtGlobal>

namespace nxt {

void putField(QByteArray &record, const nx::LayoutView &layout, const char *field, const QByteArray &win1252)
{
    const int i = layout.index(field);
    // The assertion is gone from builds without debug checks, so callers must pass a known field
    // and a text within its capacity.
    Q_ASSERT(i >= 0 && win1252.size() <= layout.at(i).capacity);
    const int at = layout.offsets[i];
    // Two bytes at offset 10 put 2 in byte 10 and the text in bytes 11 and 12. Replacing as many
    // bytes as are written keeps later fields in place.
    record[at] = char(win1252.size());
    record.replace(at + 1, win1252.size(), win1252);
}

QByteArray goldenFile(const char *area, const char *name)
{
    QFile f(qEnvironmentVariable("NOLTRIX_SOURCE_DIR") + QStringLiteral("/tests/") + QLatin1String(area)
            + QStringLiteral("/data/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("golden file missing: %s/%s", area, name);
    return f.readAll();
}

void writeNumbering(const QString &iniPath, const QString &section, const QString &start, const QString &yearFlag)
{
    nx::IniFile ini(iniPath);
    ini.writeString(section, QStringLiteral("Inizio"), start);
    ini.writeString(section, QStringLiteral("Indicazione Anno Solare"), yearFlag);
    ini.release();
}

} // namespace nxt
