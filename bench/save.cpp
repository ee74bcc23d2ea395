// Save benchmark: one Save of the customer card editor on a "Clienti.pro" of
// 100,000 cards, overwriting a card in the middle and appending a new one,
// each on the disk before its message; beside reading the whole archive with
// cat. Prints each run, the medians and their ratios to the cat.
//   noltrix_savebench [cards] [runs]     (defaults 100000 and 5)

#include "CustomerArchive.h"
#include "customers/Clienti.h"
#include "customers/CustomerRecord.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

// One Save of the shown card; position empty appends.
double saveMs(TfrmClienti &w, nxt::TestServices &services, const QString &position, int run)
{
    w.cmdNuovoClick();
    w.findChild<QLineEdit *>(QStringLiteral("txtCliente"))->setText(QStringLiteral("Rossi Mario %1").arg(run));
    auto *shown = w.findChild<QLabel *>(QStringLiteral("lblPosizione"));
    shown->setText(position);
    services.messages.shown.clear();
    QElapsedTimer t;
    t.start();
    w.cmdSalvaClick();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (services.messages.shown.size() != 1 || services.messages.shown.first().kind != nx::MessageKind::Information)
        qFatal("the Save did not go through");
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    bench::ArchiveRun setup(argc, argv);
    const QString &archive = setup.archive;
    const int cards = setup.cards;

    TfrmClienti w;
    std::vector<double> cat, overwrite, append;
    const QString middle = QString::number(cards / 2);
    for (int i = 0; i < setup.runs; ++i) {
        ::sync(); // the disk settles before the clock starts
        cat.push_back(bench::catMs(archive));
        overwrite.push_back(saveMs(w, setup.services, middle, i));
        append.push_back(saveMs(w, setup.services, QString(), i));
        std::printf("  run %d: cat %6.1f ms   overwrite %6.2f ms   append %6.2f ms\n", i + 1, cat.back(),
                    overwrite.back(), append.back());
    }
    if (QFileInfo(archive).size() != qint64(cards + setup.runs) * nx::kCustomerLayout.size())
        qFatal("the appends did not reach the archive");

    const double c = bench::median(cat), o = bench::median(overwrite), a = bench::median(append);
    std::printf("\nCustomer Save on %d cards, median of %d runs\n\n", cards, setup.runs);
    std::printf("  archive Clienti.pro        %8.1f MiB\n", double(QFileInfo(archive).size()) / 1048576.0);
    std::printf("  cat archive > /dev/null    %8.1f ms\n", c);
    std::printf("  Save, overwrite card %-6d%8.2f ms   ratio %.3f\n", cards / 2, o, o / c);
    std::printf("  Save, append               %8.2f ms   ratio %.3f\n", a, a / c);
    return 0;
}
