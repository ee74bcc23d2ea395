#pragma once
// A printout asked for in copies: the question, the number of copies, the
// print dialog, then one print run per copy.

#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace nx {

// The answer to the copies prompt: blank or not all digits counts as one;
// std::nullopt when it is more than the program prints at once.
std::optional<int> copiesAnswer(const QString &answer);
inline constexpr int kMostCopies = 999;

struct CopiesJob
{
    QString question; // the confirmation asked first
    QString docName;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Draws one copy on the printer, as one document.
    std::function<void(QPrinter &printer)> run;
};

// Asks the question, then "Numero copie da stampare" / "Copie:" / "1"; too
// many copies gets a plain box, none prints nothing. The print dialog starts
// with the copies asked for; once confirmed each copy it holds is a print run
// of its own, so that every printer makes one of each. A failure while
// printing gets the default report.
void printCopies(QWidget *parent, const CopiesJob &job);

} // namespace nx
