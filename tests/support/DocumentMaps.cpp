/*
 * Gathers the maps of the three pickers into one list, keeps those meant for one editor, and
 * checks their targets, their order and their total of values, returning a line of text for each
 * mismatch.
 */
#include "support/DocumentMaps.h"

#include "common/windows/CopyMap.h"
#include "customers/TrovaClienti.h"
#include "fleet/TrovaFlotta.h"
#include "ratecard/TrovaTariffa.h"

namespace nxt {

QStringList documentPickerProblems(QWidget *editor, const QString &tag, const QString &rowPrefix)
{
    std::vector<nx::CopyMap> maps = TfrmTrovaClienti::copyMaps();
    for (nx::CopyMap &m : TfrmTrovaFlotta::copyMaps())
        maps.push_back(std::move(m));
    for (nx::CopyMap &m : TfrmTrovaTariffa::copyMaps(nx::RateRowTargets::all()))
        maps.push_back(std::move(m));
    QStringList problems;
    QStringList tags;
    int written = 0;
    for (const nx::CopyMap &m : maps) {
        // Maps of other editors are passed over. A row beyond the thirtieth, such as prefix_31,
        // still gets through here and shows up in the comparison of tags.
        if (m.tag != tag && !m.tag.startsWith(rowPrefix + u'_'))
            continue;
        tags << m.tag;
        if (!m.window || m.window() != editor)
            problems << m.tag + QStringLiteral(": another window");
        else
            for (const QString &p : nx::copyMapProblems(m, editor))
                problems << m.tag + QStringLiteral(": ") + p;
        written += int(m.values.size());
    }
    // The tag stands twice, once for the customer map and once for the vehicle map. The lists are
    // compared in order, so a missing, doubled or swapped map counts as a problem; row 7 is
    // expected as prefix_07.
    QStringList expected{tag, tag};
    for (int row = 1; row <= 30; ++row)
        expected << rowPrefix + QStringLiteral("_%1").arg(row, 2, 10, QLatin1Char('0'));
    if (tags != expected)
        problems << QStringLiteral("tags: ") + tags.join(u' ');
    if (written != 8 + 6 + 30 * 3)
        problems << QStringLiteral("values: %1").arg(written);
    return problems;
}

} // namespace nxt
