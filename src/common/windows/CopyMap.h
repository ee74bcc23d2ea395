#pragma once
// The caller-tag protocol of the pickers as data. A caller sets the picker's
// lblMemory to its own tag; the picker finds the map of that tag and writes
// the chosen record straight into the named components of the caller's
// long-lived window. The names written into are part of every receiving
// window's interface.

#include "common/services/Registrations.h"
#include "common/storage/ListLine.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

namespace nx {

// One value written into one component of the target window.
struct CopyValue
{
    QString component;
    FieldKind kind; // what the component must be
    // Trimmed fields and literals joined; empty for the record number.
    Pieces value;
    bool position = false;

    static CopyValue field(const char *component, FieldKind kind, std::string_view field)
    {
        return {QString::fromLatin1(component), kind, {Piece::field(field)}, false};
    }
    // lblPosizione := the record's number: the picker is its own editor's.
    static CopyValue recordNumber()
    {
        return {QStringLiteral("lblPosizione"), FieldKind::Label, {}, true};
    }
};

struct CopyMap
{
    QString tag;
    // The target through its global reference; nullptr before the program
    // creates its windows, and then nothing is copied.
    std::function<QWidget *()> window;
    std::vector<CopyValue> values;
};

// The map of an editor fed by its own search or list window: every field of
// the layout into its component in record order, then lblPosizione.
CopyMap editorCopyMap(const QString &tag, std::function<QWidget *()> window, const LayoutView &layout);

// The map whose tag equals the trimmed caller tag exactly, letter case
// included; nullptr for a tag nobody knows.
const CopyMap *mapForTag(const std::vector<CopyMap> &maps, const QString &callerTag);

// Binds the maps' field names to the layout (std::logic_error when unknown).
void bindCopyMaps(std::vector<CopyMap> &maps, const LayoutView &layout);

// Writes one record into the target: edits, combos and labels by text, check
// boxes by the flag rule, lblPosizione := n. A component missing or of
// another kind is a failure (std::logic_error) and nothing is written. The
// target's edits then have nothing to undo (forgetEdits).
void applyCopyMap(const CopyMap &map, QWidget *target, const char *record, const LayoutView &layout, int n);

// A component of a window by name, not looking into the other windows it
// owns (a picker open over an editor has edits of the same names).
QWidget *findComponent(QWidget *window, const QString &name);
// The same among the components built so far, building none: for the
// window's own making.
QWidget *findBuiltComponent(QWidget *window, const QString &name);
// The same as a T: nullptr when missing or of another kind.
template <typename T>
T *componentOf(QWidget *window, const QString &name)
{
    return qobject_cast<T *>(findComponent(window, name));
}

// For the tests of every picker: what each map writes, as "tag component
// kind" rows, and the components of a map that the target window lacks or
// has of another kind.
struct CopyTarget
{
    QString tag;
    QString component;
    FieldKind kind;
};
std::vector<CopyTarget> copyTargets(const std::vector<CopyMap> &maps);
QStringList copyMapProblems(const CopyMap &map, QWidget *target);

} // namespace nx
