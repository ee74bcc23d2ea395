/*
 * Lays components that already exist into a card of titled groups and governs how the focus moves
 * through them. buildCard finds each one by name, moves it into its group box and places it on a
 * twelve-column grid, so the components must be created first. keepFocusInView scrolls an area to
 * the focused field, and layoutReturnChain links the edits and combos for the Return key.
 */
#include "common/windows/CardForm.h"

#include "common/widgets/CommandBar.h"
#include "common/widgets/FieldKit.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <stdexcept>

namespace nx {

namespace {
QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QWidget *component(QWidget *window, std::string_view name)
{
    auto *w = window->findChild<QWidget *>(qs(name));
    if (!w)
        throw std::logic_error("card component missing: " + std::string(name));
    return w;
}
} // namespace

QWidget *buildCard(QWidget *parent, const LayoutView &layout, const std::vector<CardGroup> &groups, InfoBar *bar)
{
    // The search starts at the top-level window, since a component may still belong to the window
    // or another panel rather than to parent.
    QWidget *window = parent->window();
    auto *card = new QWidget(parent);
    card->setObjectName(QStringLiteral("panScheda"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(10);

    for (const CardGroup &g : groups) {
        auto *box = new QGroupBox(g.title, card);
        auto *grid = new QGridLayout(box);
        grid->setContentsMargins(12, 10, 12, 12);
        grid->setHorizontalSpacing(14);
        grid->setVerticalSpacing(4);
        for (int c = 0; c < 12; ++c)
            grid->setColumnStretch(c, 1);
        // Each row of cells takes three grid rows: captions at row, fields at row + 1 and a gap at
        // row + 2, so the second row of cells starts at grid row 3.
        int row = 0;
        for (const auto &cells : g.rows) {
            int col = 0;
            for (const CardCell &cell : cells) {
                QWidget *w = component(window, cell.component);
                w->setParent(box);
                const int i = layout.indexOfComponent(cell.component);
                const bool isCheck = qobject_cast<QCheckBox *>(w) != nullptr;
                const bool inLine = !cell.before.isEmpty() || !cell.after.isEmpty();
                // The text stays empty for a check box, which carries its own, for a field with
                // texts on its line, and for a component outside the layout, where i is negative
                // and must not index fields.
                auto *caption =
                    new QLabel(isCheck || i < 0 || inLine ? QString() : qs(layout.fields[i].caption), box);
                grid->addWidget(caption, row, col, 1, cell.span);
                if (cell.button || inLine) {
                    auto *line = new QHBoxLayout;
                    line->setSpacing(6);
                    if (!cell.before.isEmpty())
                        line->addWidget(new QLabel(cell.before, box));
                    // A field between texts gets no stretch, and the stretch added last takes the
                    // spare width; otherwise the field fills the line up to its button.
                    line->addWidget(w, inLine ? 0 : 1);
                    if (!cell.after.isEmpty())
                        line->addWidget(new QLabel(cell.after, box));
                    if (cell.button) {
                        auto *b = new Picture(box, cell.button, cell.buttonArt, QSize(26, 26));
                        b->setClickable(true);
                        if (bar)
                            bar->attach(b, cell.buttonHint);
                        line->addWidget(b);
                    }
                    if (inLine)
                        line->addStretch(1);
                    grid->addLayout(line, row + 1, col, 1, cell.span);
                } else {
                    grid->addWidget(w, row + 1, col, 1, cell.span);
                }
                // Frames follow their edit, so they move with it.
                if (QWidget *frame = window->findChild<QWidget *>(QStringLiteral("eff") + w->objectName().mid(3)))
                    frame->setParent(box), frame->lower();
                // Cells with spans 4, 2 and 6 start at columns 0, 4 and 6; spans adding up to more
                // than 12 would spill into columns that have no stretch set.
                col += cell.span;
            }
            // A little air between one row of fields and the captions below.
            grid->setRowMinimumHeight(row + 2, 6);
            row += 3;
        }
        column->addWidget(box);
    }
    column->addStretch();
    // The card's own background clears the hint, like the window's.
    if (bar)
        bar->attach(card, QString());
    return card;
}

void keepFocusInView(QScrollArea *area)
{
    // Focus moved while the window was inactive is reported when it returns.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget *, QWidget *now) {
        // The signal covers the whole application and passes null when no widget has the focus, so
        // both that and widgets outside this area are filtered out.
        if (now && area->widget() && area->widget()->isAncestorOf(now))
            area->ensureWidgetVisible(now, 20, 30);
    });
}

void layoutReturnChain(QWidget *window, const LayoutView &layout)
{
    std::vector<QWidget *> chain;
    for (int i = 0; i < layout.count; ++i) {
        const FieldDef &f = layout.fields[i];
        if (f.kind == FieldKind::Edit || f.kind == FieldKind::Combo)
            chain.push_back(component(window, f.component));
    }
    // The modulo closes the ring: three fields link 0 to 1, 1 to 2 and 2 to 0. With no fields the
    // loop body never runs, so nothing is divided by zero.
    for (size_t i = 0; i < chain.size(); ++i)
        onReturnFocus(chain[i], chain[(i + 1) % chain.size()]);
}

} // namespace nx
