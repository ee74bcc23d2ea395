#pragma once
// The fields of an editor that keep their values in a section of the
// settings file from one showing to the next: loaded when the editor is
// shown, each held to what typing could leave in its field, and written back
// on leaving only where the operator changed what the field showed. A value
// the field could not show whole (longer than the field, or with characters
// the code page lacks) stays in the file as it is when the field is left
// alone.

#include <QString>
#include <QStringList>

#include <span>

class QWidget;

namespace nx {

// A key of the section and the component that shows it.
struct SettingsKey
{
    const char *key;
    const char *component;
};

class SettingsFields
{
public:
    SettingsFields(QString section, std::span<const SettingsKey> keys);

    // Each key into its component of `window` as if typed there: cut to the
    // length the field takes and through its character filter (a missing
    // key reads as empty; a combo marks the value's entry where its list
    // holds it), then what each field shows is remembered. Throws IoFailure
    // when the file cannot be read; the fields then remember what they show.
    void load(QWidget *window);
    // load, on showing an editor: a file that cannot be read is told by the
    // archive message, the fields keeping what they show.
    void loadOnShowing(QWidget *window);
    // The trimmed text of each field that no longer shows what it showed
    // when loaded into its key, in order; the file is not opened when no
    // field changed, nor when nothing was loaded (no field has a value of
    // the file to differ from). Throws IoFailure.
    void save(QWidget *window) const;
    // save, on leaving an editor: a failure is told by one warning that
    // `what` could not be saved in the settings file, and the editor closes
    // all the same, so that a folder it cannot write never holds it shown.
    void saveOnLeaving(QWidget *window, const QString &what) const;

private:
    QStringList shownTexts(QWidget *window) const;

    QString m_section;
    std::span<const SettingsKey> m_keys;
    QStringList m_shown; // what each field showed once loaded
};

} // namespace nx
