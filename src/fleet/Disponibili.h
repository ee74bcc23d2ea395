#pragma once

#include "common/windows/ListWindow.h"
#include "common/output/PrintCopies.h"
#include "common/output/PrintCanvas.h"
#include "fleet/FleetWindows.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace nx {

// The printout of the available vehicles on one canvas, one document: the
// title on the first page, the lines flowing over the pages, the footer
// after the last line.
void printAvailable(PrintCanvas &canvas, const QStringList &lines, const QString &footer);

} // namespace nx

// The vehicles marked available, listed; a double click shows the chosen
// card in the fleet editor, "Stampa" prints the list on the printer's canvas.
class TfrmDisponibili : public nx::ListWindow
{
    Q_OBJECT
public:
    explicit TfrmDisponibili(QWidget *owner = nullptr);

    // A fresh window owned by the caller, shown modally and deleted.
    static void open(QWidget *caller);

    void print() override;

    // The canvas each copy is drawn on: the printer's, unless a test puts
    // its own.
    std::function<std::unique_ptr<nx::PrintCanvas>(QPrinter &)> canvasFor;
};
