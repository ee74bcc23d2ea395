#include "common/output/PrintCopies.h"

#include "common/services/Services.h"
#include "common/text/Text.h"

#include <QPrinter>
#include <algorithm>

namespace nx {

std::optional<int> copiesAnswer(const QString &answer)
{
    // The answer as typed: a blank anywhere is not a digit.
    if (trim(answer).isEmpty() || !IsStrANumber(answer))
        return 1;
    QString digits = answer;
    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    if (digits.size() > 3 || digits.toInt() > kMostCopies)
        return std::nullopt;
    return digits.toInt();
}

void printCopies(QWidget *parent, const CopiesJob &job)
{
    if (!confirm(parent, job.question))
        return;
    const std::optional<QString> answer = services().prompt->ask(
        parent, QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), QStringLiteral("1"));
    if (!answer)
        return;
    const std::optional<int> copies = copiesAnswer(*answer);
    if (!copies) {
        plain(parent, QStringLiteral("Attenzione: il numero di copie da stampare non può superare %1.").arg(kMostCopies));
        return;
    }
    if (*copies == 0)
        return;
    guarded(parent, [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(job.docName);
        printer.setPageOrientation(job.orientation);
        printer.setCopyCount(*copies);
        if (!services().print->choosePrinter(parent, printer))
            return;
        const int runs = std::min(printer.copyCount(), kMostCopies);
        printer.setCopyCount(1);
        for (int i = 0; i < runs; ++i)
            job.run(printer);
    });
}

} // namespace nx
