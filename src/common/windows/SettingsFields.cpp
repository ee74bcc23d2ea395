/*
 * Fills a window's fields from one section of the settings file and later writes back those whose
 * text has changed. load ends by taking a snapshot of the shown texts, and save compares the
 * current texts with it by position, so the object that loaded must also be the one that saves.
 * loadOnShowing and saveOnLeaving wrap the two and turn an IoFailure into a warning.
 */
#include "common/windows/SettingsFields.h"

#include "common/services/Services.h"
#include "common/storage/IniFile.h"
#include "common/text/Text.h"
#include "common/widgets/FieldKit.h"
#include "common/windows/CopyMap.h"
#include "common/windows/RecordEditor.h"

#include <QLineEdit>

#include <stdexcept>
#include <string>

namespace nx {

namespace {

QLineEdit *fieldEdit(QWidget *window, const SettingsKey &k)
{
    QLineEdit *e = lineEditOf(findComponent(window, QLatin1String(k.component)));
    // A name in the key table that matches no edit is a programming error: the logic_error passes
    // the IoFailure handlers below.
    if (!e)
        throw std::logic_error(std::string("no edit named ") + k.component);
    return e;
}

} // namespace

// m_keys is only a view, so the caller's key table must outlive this object.
SettingsFields::SettingsFields(QString section, std::span<const SettingsKey> keys)
    : m_section(std::move(section))
    , m_keys(keys)
{
}

QStringList SettingsFields::shownTexts(QWidget *window) const
{
    QStringList texts;
    for (const SettingsKey &k : m_keys)
        texts << fieldEdit(window, k)->text();
    return texts;
}

void SettingsFields::load(QWidget *window)
{
    // What the field shows, after its own cut and filter, and after a failed
    // read too: a field left alone writes nothing.
    try {
        const IniFile ini(settingsPath());
        for (const SettingsKey &k : m_keys)
            loadFieldTextAsTyped(findComponent(window, QLatin1String(k.component)),
                                 ini.readString(m_section, QString::fromUtf8(k.key)));
    } catch (const IoFailure &) {
        m_shown = shownTexts(window);
        throw;
    }
    m_shown = shownTexts(window);
}

void SettingsFields::loadOnShowing(QWidget *window)
{
    try {
        load(window);
    } catch (const IoFailure &) {
        warning(window, kArchiveFailure);
    }
}

void SettingsFields::save(QWidget *window) const
{
    // Never loaded, the fields show nothing of the file: writing them would
    // empty every key.
    if (size_t(m_shown.size()) != m_keys.size())
        return;
    const QStringList now = shownTexts(window);
    std::vector<size_t> changed;
    // The comparison is untrimmed, the value written is trimmed: "Roma" changed to "Roma " counts
    // as a change and goes to trim before it is written.
    for (size_t i = 0; i < m_keys.size(); ++i)
        if (now.at(qsizetype(i)) != m_shown.at(qsizetype(i)))
            changed.push_back(i);
    if (changed.empty())
        return;
    IniFile ini(settingsPath());
    for (const size_t i : changed)
        ini.writeString(m_section, QString::fromUtf8(m_keys[i].key), trim(now.at(qsizetype(i))));
    ini.release();
}

void SettingsFields::saveOnLeaving(QWidget *window, const QString &what) const
{
    try {
        save(window);
    } catch (const IoFailure &) {
        warning(window, QStringLiteral("Attenzione: non è stato possibile salvare ") + what
                            + QStringLiteral(" nel file delle impostazioni."));
    }
}

} // namespace nx
