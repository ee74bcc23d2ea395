#pragma once
// The card of an editor: its components (made from the record layout) placed
// in titled groups, each with the layout's caption above it and, where a
// field has one, a small command beside it.

#include "common/widgets/Picture.h"
#include "common/storage/RecordLayout.h"

#include <QString>
#include <vector>

class QScrollArea;
class QWidget;

namespace nx {

class InfoBar;

struct CardCell
{
    std::string_view component;
    int span = 1; // in twelfths of the card's width
    // An optional command beside the field (a check, the mail link, a picker).
    const char *button = nullptr;
    PictureArt buttonArt = nullptr;
    QString buttonHint = {};
    // Texts on the field's own line, before and after it, in place of the
    // caption above ("Avvisa n." [3] "giorni prima della scadenza.").
    QString before = {};
    QString after = {};
};

struct CardGroup
{
    QString title;
    std::vector<std::vector<CardCell>> rows;
};

// Places the already created components; returns the card widget (a child of
// parent). The side commands are made here, named as the cells say.
QWidget *buildCard(QWidget *parent, const LayoutView &layout, const std::vector<CardGroup> &groups, InfoBar *bar);

// Wherever the focus goes inside the area (Return, Tab, the program after a
// warning), the area scrolls to show it.
void keepFocusInView(QScrollArea *area);

// Return in each edit and combo of the layout moves to the next one in record
// order, the last one back to the first.
void layoutReturnChain(QWidget *window, const LayoutView &layout);

} // namespace nx
