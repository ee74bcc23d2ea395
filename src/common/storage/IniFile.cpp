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


namespace {

const QByteArray kMark = QByteArrayLiteral("\xEF\xBB\xBF");

} // namespace

IniFile::IniFile(const QString &path)
    : m_path(path)
{
    QFile f(path);
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly))
        throw IoFailure("settings file unreadable");
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw IoFailure("settings file unreadable");

    m_mark = bytes.startsWith(kMark);
    if (m_mark)
        bytes.remove(0, kMark.size());
    // Lines end at CR LF, LF or a lone CR. Each is decoded on its own: a file
    // edited by hand elsewhere may mix UTF-8 lines with Windows-1252 ones.
    bool breakSeen = false;
    Section *current = nullptr;
    qsizetype at = 0;
    while (at < bytes.size()) {
        qsizetype stop = at;
        while (stop < bytes.size() && bytes.at(stop) != '\r' && bytes.at(stop) != '\n')
            ++stop;
        qsizetype next = stop;
        if (next < bytes.size())
            next += bytes.at(next) == '\r' && next + 1 < bytes.size() && bytes.at(next + 1) == '\n' ? 2 : 1;
        Line line{bytes.mid(at, stop - at), bytes.mid(stop, next - stop), {}};
        line.text = decodeUtf8OrWin1252(line.bytes);
        if (!breakSeen && !line.end.isEmpty()) {
            m_lineBreak = line.end;
            breakSeen = true;
        }
        m_lastLineBreak = !line.end.isEmpty();
        at = next;

        const QString trimmed = trim(line.text);
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            m_sections.push_back({trim(trimmed.mid(1, trimmed.size() - 2)), std::move(line), {}});
            current = &m_sections.back();
        } else if (current) {
            current->lines.push_back(std::move(line));
        } else {
            m_preamble.push_back(std::move(line));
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
    for (qsizetype i = 0; i < qsizetype(s.lines.size()); ++i) {
        const QString &line = s.lines[size_t(i)].text;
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
    const QString &line = s->lines[size_t(i)].text;
    return trim(line.mid(line.indexOf(u'=') + 1));
}

void IniFile::writeString(const QString &section, const QString &key, const QString &given)
{
    // A line break in a value would end its line and start another, which
    // the next reading takes for a key or a section of its own, and a NUL
    // makes the file a binary one for every other tool: whatever fed the
    // value, each control is a space, as a paste lands.
    const QString value = controlsAsSpaces(given);
    // A value that reads back as it reads now changes nothing: the file is
    // not rewritten for it, so that closing a window untouched writes
    // nothing, in a folder the operator cannot write too.
    if (readString(section, key) == trim(value))
        return;
    Section *s = findSection(section);
    // A new or changed line is UTF-8, which reads back as it was written
    // whatever the file's other lines are.
    const auto newLine = [](const QString &text) { return Line{text.toUtf8(), {}, text}; };
    if (!s) {
        m_sections.push_back({section, newLine(u'[' + section + u']'), {}});
        s = &m_sections.back();
    }
    Line line = newLine(key + u'=' + value);
    const qsizetype i = findKey(*s, key);
    if (i < 0) {
        // Keep a section's trailing blank lines after its keys.
        auto at = s->lines.end();
        while (at != s->lines.begin() && trim(std::prev(at)->text).isEmpty())
            --at;
        s->lines.insert(at, std::move(line));
    } else {
        Line &old = s->lines[size_t(i)];
        line.end = old.end;
        old = std::move(line);
    }
    m_dirty = true;
}

void IniFile::release()
{
    if (!m_dirty)
        return;
    QByteArray bytes = m_mark ? kMark : QByteArray();
    qsizetype lastBreak = 0;
    const auto put = [&](const Line &l) {
        // Only the file's last line has no break of its own: a line added
        // after it puts the file's break between them.
        const QByteArray &end = l.end.isEmpty() ? m_lineBreak : l.end;
        bytes += l.bytes;
        bytes += end;
        lastBreak = end.size();
    };
    for (const Line &l : m_preamble)
        put(l);
    for (const Section &s : m_sections) {
        put(s.header);
        for (const Line &l : s.lines)
            put(l);
    }
    if (!m_lastLineBreak)
        bytes.chop(lastBreak);
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) < 0 || !commitFlushed(f))
        throw IoFailure("settings file not written");
    m_dirty = false;
}

} // namespace nx
