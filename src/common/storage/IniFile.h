#pragma once
// The settings object: loads the whole INI file when created and writes it all
// back when released. Section and key names keep their blanks and values keep
// their commas (QSettings would escape the one and split the other).

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace nx {

// A settings or password file that cannot be read or written.
class IoFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The settings file "Noltrix.ini" of the program folder.
QString settingsPath();

class IniFile
{
public:
    // Throws IoFailure when the file exists but cannot be read.
    explicit IniFile(const QString &path);

    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue = QString()) const;
    // A value that would read back as the key reads now (a missing key reads
    // empty) changes nothing.
    void writeString(const QString &section, const QString &key, const QString &value);

    // Writes the whole file back, UTF-8 without BOM, when a value changed; a
    // file that is only read, or written with the values it holds, is left
    // alone, so that it works in a folder the operator cannot write. Throws
    // IoFailure.
    void release();

    QString path() const { return m_path; }

private:
    struct Section
    {
        QString name;
        QStringList lines; // "key=value" and any other line, as read
    };
    Section *findSection(const QString &name);
    const Section *findSection(const QString &name) const;
    static qsizetype findKey(const Section &s, const QString &key);

    QString m_path;
    QStringList m_preamble; // lines before the first section
    std::vector<Section> m_sections;
    bool m_dirty = false;
};

} // namespace nx
