/*
 * Creates a card editor's field widgets from its record layout and reads edits back as trimmed
 * text. createFieldComponents gives each widget the name the layout holds; buildCard, the copy
 * maps and trimmedText later find the widgets by that name, so it must run before they do.
 */
#include "common/windows/EditorFields.h"

#include "common/windows/CopyMap.h"
#include "common/widgets/FieldKit.h"
#include "common/text/Text.h"
#include "common/widgets/Window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

namespace nx {

QString frameName(const QString &editName)
{
    // txtCodFisc gives effCodFisc, while a name without the txt prefix is kept whole after eff.
    return QStringLiteral("eff") + (editName.startsWith(QLatin1String("txt")) ? editName.mid(3) : editName);
}

QString trimmedText(const QWidget *window, const char *component)
{
    QLineEdit *e = lineEditOf(findComponent(const_cast<QWidget *>(window), QLatin1String(component)));
    if (!e)
        throw std::logic_error(std::string("no edit named ") + component);
    return trim(e->text());
}

QComboBox *makeComboEdit(QWidget *parent, const char *name, int maxLength, const QStringList &items)
{
    auto *c = make<QComboBox>(parent, name);
    // This comes first because a combo has no line edit until it is editable, and because this
    // call creates the completer that is removed below.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->addItems(items);
    // Adding items to an empty combo selects the first one, so the selection is cleared to start
    // the field blank.
    c->setCurrentIndex(-1);
    c->lineEdit()->setMaxLength(maxLength);
    acceptCodePageOnly(c->lineEdit());
    return c;
}

void createFieldComponents(QWidget *parent, const LayoutView &layout)
{
    for (int i = 0; i < layout.count; ++i) {
        const FieldDef &f = layout.fields[i];
        // The layout's name is a view that need not end in a null character, while make takes a C
        // string; the copy supplies the terminator.
        const QByteArray name = QByteArray(f.component.data(), qsizetype(f.component.size()));
        switch (f.kind) {
        case FieldKind::Edit: {
            auto *e = make<QLineEdit>(parent, name.constData());
            e->setMaxLength(f.capacity);
            acceptCodePageOnly(e);
            // The frame is not kept here; buildCard finds it again by this name to move it along
            // with its edit.
            new HighlightFrame(e, frameName(e->objectName()));
            break;
        }
        case FieldKind::Combo: {
            QComboBox *c = makeComboEdit(parent, name.constData(), f.capacity, {});
            new HighlightFrame(c, frameName(c->objectName()));
            break;
        }
        case FieldKind::Flag: {
            auto *b = make<QCheckBox>(parent, name.constData());
            b->setText(QString::fromUtf8(f.caption.data(), qsizetype(f.caption.size())));
            break;
        }
        case FieldKind::Label:
            makeStateLabel(parent, name.constData());
            break;
        }
    }
    auto *pos = make<QLabel>(parent, "lblPosizione");
    setBold(pos);
    pos->setAlignment(Qt::AlignCenter);
}

} // namespace nx
