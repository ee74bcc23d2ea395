#pragma once
// The list print of the search and list windows ("Stampa"): a landscape page
// with the title band on the first page, the list lines in a fixed-width
// font flowing over as many pages as they need, and the print date in the
// footer of every page.

#include "common/output/Report.h"

#include <QList>
#include <QStringList>

class QWidget;

namespace nx {

// The lines [first, first + count) of the list go on one page.
struct ListPage
{
    int first = 0;
    int count = 0;
    bool operator==(const ListPage &) const = default;
};

int listLinesOnFirstPage();
int listLinesPerPage();
// At least one page, even for an empty list.
QList<ListPage> listPages(int lineCount);

// The report filled with the title, the lines and today's date.
Report listReport(const QString &title, const QStringList &lines);

// Prints the list after the print dialog; cancelling it prints nothing.
void printList(QWidget *parent, const QString &title, const QStringList &lines);

} // namespace nx
