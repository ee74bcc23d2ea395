#include "documents/family/DocumentKind.h"

#include <cstring>

namespace nx {

QString kindText(const std::vector<KindHint> &texts, const char *component)
{
    for (const KindHint &t : texts)
        if (std::strcmp(t.component, component) == 0)
            return t.hint;
    return {};
}

KindCommand registeredOpener(const QString &name)
{
    // Looked up at the click: the area registers after the kind is made.
    return [name](QWidget *editor) {
        if (const KindOpener *o = KindOpeners::find(name); o && o->open)
            o->open(editor);
    };
}

} // namespace nx
