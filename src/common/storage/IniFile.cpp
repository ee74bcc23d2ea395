#include "common/storage/IniFile.h"

#include "common/services/Services.h"

#include "common/storage/DiskFlush.h"
#include "common/text/Text.h"

#include <QFile>
#include <QSaveFile>

namespace nx {

QString settingsPath()
{
    return programFolder() + QStringLiteral("Noltrix.ini");
}


IniFile::IniFile(const QString &path)
    : m_path(path)
{
    QFile f(path);
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly))
        throw IoFailure("settings file unreadable");
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw IoFailure("settings file unreadable");

    QString text = decodeUtf8OrWin1252(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    Section *current = nullptr;
    for (const QString &raw : lines) {
        const QString line = trim(raw);
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            m_sections.push_back({trim(line.mid(1, line.size() - 2)), {}});
            current = &m_sections.back();
        } else if (current) {
            current->lines.append(raw);
        } else {
            m_preamble.append(raw);
        }
    }
}

IniFile::Section *IniFile::findSection(const QString &name)
{
    for (Section &s : m_sections)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    return const_cast<IniFile *>(this)->findSection(name);
}

qsizetype IniFile::findKey(const Section &s, const QString &key)
{
    for (qsizetype i = 0; i < s.lines.size(); ++i) {
        const QString &line = s.lines.at(i);
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString name = trim(line.left(eq));
        if (name.startsWith(u';') || name.startsWith(u'#'))
            continue;
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString IniFile::readString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    const Section *s = findSection(section);
    if (!s)
        return defaultValue;
    const qsizetype i = findKey(*s, key);
    if (i < 0)
        return defaultValue;
    const QString &line = s->lines.at(i);
    return trim(line.mid(line.indexOf(u'=') + 1));
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // A value that reads back as it reads now changes nothing: the file is
    // not rewritten for it, so that closing a window untouched writes
    // nothing, in a folder the operator cannot write too.
    if (readString(section, key) == trim(value))
        return;
    Section *s = findSection(section);
    if (!s) {
        m_sections.push_back({section, {}});
        s = &m_sections.back();
    }
    const QString line = key + u'=' + value;
    const qsizetype i = findKey(*s, key);
    if (i < 0) {
        // Keep a section's trailing blank lines after its keys.
        qsizetype at = s->lines.size();
        while (at > 0 && trim(s->lines.at(at - 1)).isEmpty())
            --at;
        s->lines.insert(at, line);
    } else {
        s->lines[i] = line;
    }
    m_dirty = true;
}

void IniFile::release()
{
    if (!m_dirty)
        return;
    QString text;
    for (const QString &l : m_preamble)
        text += l + u'\n';
    for (const Section &s : m_sections) {
        text += u'[' + s.name + QStringLiteral("]\n");
        for (const QString &l : s.lines)
            text += l + u'\n';
    }
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !commitFlushed(f))
        throw IoFailure("settings file not written");
    m_dirty = false;
}

} // namespace nx
