#pragma once
// The components of a card editor, made from its record layout: each named
// as the layout says, each edit as long as its field, each edit and combo
// with its highlight frame.

#include "common/storage/RecordLayout.h"

#include <QStringList>

class QComboBox;
class QWidget;

namespace nx {

// Creates the layout's components as children of `parent`, plus the position
// label lblPosizione. Placing them on the card is the editor's business.
void createFieldComponents(QWidget *parent, const LayoutView &layout);

// An editable combo that takes free text: typed text is neither inserted into
// the list nor completed from it.
QComboBox *makeComboEdit(QWidget *parent, const char *name, int maxLength, const QStringList &items);

// The highlight frame's name for an edit: "eff" and the name without "txt".
QString frameName(const QString &editName);

// The trimmed text of a window's edit or combo edit, as the card prints and
// the dialogs take it; std::logic_error when the window lacks it.
QString trimmedText(const QWidget *window, const char *component);

} // namespace nx
