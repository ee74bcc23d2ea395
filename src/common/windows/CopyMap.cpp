/*
 * Copies a chosen record into another window's components as a map of names and kinds directs.
 * mapForTag picks the map for a caller's tag; applyCopyMap then resolves its components, checks
 * their kinds and only after that writes, while copyMapProblems runs the same checks without
 * writing. Lookups for a copy go through findComponent, which first has the window build its late
 * components, so a window not yet shown can still be filled.
 */
#include "common/windows/CopyMap.h"

#include "common/windows/RecordEditor.h"
#include "common/widgets/FieldKit.h"
#include "common/text/Text.h"
#include "common/widgets/Window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

namespace nx {

namespace {

// Direct children are compared before any deeper level, so of two widgets with one name a direct
// child wins over one nested in its sibling. Child windows are skipped in both loops with all they
// contain, and the starting widget itself is never matched.
QWidget *findIn(QWidget *parent, const QString &name)
{
    const QObjectList &children = parent->children();
    for (QObject *o : children)
        if (o->isWidgetType() && !static_cast<QWidget *>(o)->isWindow() && o->objectName() == name)
            return static_cast<QWidget *>(o);
    for (QObject *o : children) {
        if (!o->isWidgetType() || static_cast<QWidget *>(o)->isWindow())
            continue;
        if (QWidget *w = findIn(static_cast<QWidget *>(o), name))
            return w;
    }
    return nullptr;
}

// The casts accept subclasses too, so a widget derived from QLineEdit still counts as an Edit.
bool isOfKind(QWidget *w, FieldKind kind)
{
    switch (kind) {
    case FieldKind::Edit: return qobject_cast<QLineEdit *>(w) != nullptr;
    case FieldKind::Combo: return qobject_cast<QComboBox *>(w) != nullptr;
    case FieldKind::Flag: return qobject_cast<QCheckBox *>(w) != nullptr;
    case FieldKind::Label: return qobject_cast<QLabel *>(w) != nullptr;
    }
    return false;
}

} // namespace

QWidget *findComponent(QWidget *window, const QString &name)
{
    if (!window)
        return nullptr;
    // A widget that is not a Window has nothing to build late and is searched as it stands.
    if (const auto *w = qobject_cast<const Window *>(window))
        w->ensureComponents();
    return findIn(window, name);
}

QWidget *findBuiltComponent(QWidget *window, const QString &name)
{
    return window ? findIn(window, name) : nullptr;
}

CopyMap editorCopyMap(const QString &tag, std::function<QWidget *()> window, const LayoutView &layout)
{
    CopyMap map{tag, std::move(window), {}};
    for (int i = 0; i < layout.count; ++i) {
        const FieldDef &f = layout.fields[i];
        map.values.push_back({QString::fromLatin1(f.component.data(), qsizetype(f.component.size())), f.kind,
                              {Piece::field(f.name)}, false});
    }
    map.values.push_back(CopyValue::recordNumber());
    return map;
}

const CopyMap *mapForTag(const std::vector<CopyMap> &maps, const QString &callerTag)
{
    return findEntry<&CopyMap::tag>(maps, trim(callerTag));
}

void bindCopyMaps(std::vector<CopyMap> &maps, const LayoutView &layout)
{
    for (CopyMap &m : maps)
        for (CopyValue &v : m.values)
            bindPieces(v.value, layout);
}

namespace {

// The map's components in the target, in map order; each one missing or of
// another kind is told in `problems`.
std::vector<QWidget *> resolveTargets(const CopyMap &map, QWidget *target, QStringList &problems)
{
    std::vector<QWidget *> components;
    components.reserve(map.values.size());
    for (const CopyValue &v : map.values) {
        QWidget *w = findComponent(target, v.component);
        if (!w)
            problems << v.component + QStringLiteral(": missing");
        else if (!isOfKind(w, v.kind))
            problems << v.component + QStringLiteral(": of another kind");
        // A missing component is stored as null rather than left out, so that entry i here stays
        // the partner of entry i in map.values, which is how applyCopyMap pairs them.
        components.push_back(w);
    }
    return components;
}

} // namespace

void applyCopyMap(const CopyMap &map, QWidget *target, const char *record, const LayoutView &layout, int n)
{
    // Every component is found before any is written, so that a broken map
    // leaves the caller as it was.
    QStringList problems;
    const std::vector<QWidget *> components = resolveTargets(map, target, problems);
    // The exception names only the first problem. A null target also ends here when the map has
    // values, since each lookup then gives null, before target is dereferenced below.
    if (!problems.isEmpty())
        throw std::logic_error("picker target " + problems.first().toStdString());
    for (std::size_t i = 0; i < components.size(); ++i) {
        const CopyValue &v = map.values[i];
        // A position value writes n as text and ignores its pieces, so n = 12 gives "12"; other
        // values are composed from the record.
        setComponentValue(components[i], v.position ? QString::number(n) : piecesText(v.value, record, layout));
    }
    forgetEdits(target->window());
}

std::vector<CopyTarget> copyTargets(const std::vector<CopyMap> &maps)
{
    std::vector<CopyTarget> out;
    for (const CopyMap &m : maps)
        for (const CopyValue &v : m.values)
            out.push_back({m.tag, v.component, v.kind});
    return out;
}

QStringList copyMapProblems(const CopyMap &map, QWidget *target)
{
    QStringList problems;
    resolveTargets(map, target, problems);
    return problems;
}

} // namespace nx
