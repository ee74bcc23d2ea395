#pragma once
// The settings object: loads the whole INI file when created and writes it
// back when released. Section and key names keep their blanks and values keep
// their commas (QSettings would escape the one and split the other). A file
// edited by hand elsewhere is read as it was written: a UTF-8 byte-order mark
// is not part of the text, and each line is UTF-8 where it is valid UTF-8 and
// Windows-1252 where it is not.

#include <QString>
#include <QByteArray>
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
    // Each character below 32 of the value (CR, LF, TAB, NUL...) is written
    // as a space: a value is one line of plain text. A value that would read
    // back as the key reads now (a missing key reads empty) changes nothing.
    void writeString(const QString &section, const QString &key, const QString &value);

    // Writes the file back when a value changed, through a flushed temporary
    // file: every line nobody changed keeps its bytes and its line break, the
    // mark and a missing last line break stay, and a changed or added line is
    // UTF-8. A file that is only read, or written with the values it holds, is
    // left alone, so that it works in a folder the operator cannot write.
    // Throws IoFailure.
    void release();

    QString path() const { return m_path; }

private:
    struct Line
    {
        QByteArray bytes; // as read or as written, without its line break
        QByteArray end;   // its line break as read; none: the file's own
        QString text;
    };
    struct Section
    {
        QString name;
        Line header;
        std::vector<Line> lines; // "key=value" and any other line
    };
    Section *findSection(const QString &name);
    const Section *findSection(const QString &name) const;
    static qsizetype findKey(const Section &s, const QString &key);

    QString m_path;
    std::vector<Line> m_preamble; // lines before the first section
    std::vector<Section> m_sections;
    bool m_mark = false;                  // the file starts with the UTF-8 mark
    QByteArray m_lineBreak = "\n";        // the file's first line break
    bool m_lastLineBreak = true;          // the file ends with a line break
    bool m_dirty = false;
};

} // namespace nx
