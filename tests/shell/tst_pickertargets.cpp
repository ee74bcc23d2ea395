// Every map of every picker and list of the program against the window it
// writes into: each component it names must be there, of a kind that takes
// the value. A pick through a broken map writes nothing, so only this table
// says which field is missing.

#include "common/windows/ListWindow.h"
#include "customers/TrovaClienti.h"
#include "fleet/TrovaFlotta.h"
#include "ratecard/TrovaTariffa.h"
#include "shell/StartupWindows.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QSet>
#include <QTest>

#include <memory>

namespace tst_pickertargets {

namespace {

nx::ListWindow *pickerNamed(const QString &className)
{
    for (const nx::WindowEntry &e : nx::startupWindows())
        if (QLatin1String(e.className) == className)
            return qobject_cast<nx::ListWindow *>(e.reference());
    return nullptr;
}

// A list without a caller tag copies by its maps in order.
QString rowName(const QString &picker, const nx::CopyMap &map, int index)
{
    return picker + u' ' + (map.tag.isEmpty() ? QStringLiteral("#%1").arg(index + 1) : map.tag);
}

} // namespace

class TestPickerTargets : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

private Q_SLOTS:
    void initTestCase()
    {
        // The services register every caller with its pickers.
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
    }
    void cleanupTestCase()
    {
        nx::destroyStartupWindows();
        t.reset();
    }

    void mapReachesItsTarget_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<int>("index");
        for (const nx::WindowEntry &e : nx::startupWindows()) {
            const auto *list = qobject_cast<nx::ListWindow *>(e.reference());
            if (!list)
                continue;
            const QString picker = QLatin1String(e.className);
            const std::vector<nx::CopyMap> &maps = list->setup().maps;
            for (int i = 0; i < int(maps.size()); ++i)
                QTest::newRow(qPrintable(rowName(picker, maps[i], i))) << picker << i;
        }
    }
    void mapReachesItsTarget()
    {
        QFETCH(QString, picker);
        QFETCH(int, index);
        const nx::ListWindow *list = pickerNamed(picker);
        QVERIFY(list);
        const nx::CopyMap &map = list->setup().maps.at(index);
        QVERIFY(!map.values.empty());
        QVERIFY(map.window);
        QWidget *target = map.window();
        QVERIFY(target);
        // The failure names each component the window lacks.
        const QStringList problems = nx::copyMapProblems(map, target);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // The table above has a row for every caller an area registered with
    // the three pickers that take registrations, and for every rate row.
    void everyRegisteredCallerHasARow()
    {
        QSet<QString> rows;
        for (const nx::WindowEntry &e : nx::startupWindows())
            if (const auto *list = qobject_cast<nx::ListWindow *>(e.reference()))
                for (int i = 0; i < int(list->setup().maps.size()); ++i)
                    rows << rowName(QLatin1String(e.className), list->setup().maps[i], i);

        QStringList expected;
        const auto callersOf = [&](const char *picker, const std::vector<nx::CopyMap> &callers) {
            QVERIFY2(!callers.empty(), picker);
            for (const nx::CopyMap &m : callers)
                expected << QLatin1String(picker) + u' ' + m.tag;
        };
        callersOf("TfrmTrovaClienti", TfrmTrovaClienti::Callers::all());
        callersOf("TfrmTrovaFlotta", TfrmTrovaFlotta::Callers::all());
        callersOf("TfrmTrovaTariffa", TfrmTrovaTariffa::Callers::all());
        QVERIFY(!nx::RateRowTargets::all().empty());
        for (const nx::RateRowTarget &r : nx::RateRowTargets::all())
            for (int row = 1; row <= TfrmTrovaTariffa::kRows; ++row)
                expected << QStringLiteral("TfrmTrovaTariffa %1_%2").arg(r.prefix).arg(row, 2, 10, QLatin1Char('0'));
        for (const QString &e : expected)
            QVERIFY2(rows.contains(e), qPrintable(e));
    }

    // A caller that took a tag a picker already has would never be reached:
    // the first map of a tag wins.
    void everyTagOnce()
    {
        for (const nx::WindowEntry &e : nx::startupWindows()) {
            const auto *list = qobject_cast<nx::ListWindow *>(e.reference());
            if (!list)
                continue;
            QSet<QString> seen;
            for (const nx::CopyMap &m : list->setup().maps) {
                const QString row = QLatin1String(e.className) + u' ' + m.tag;
                QVERIFY2(m.tag.isEmpty() || !seen.contains(m.tag), qPrintable(row));
                seen << m.tag;
            }
        }
    }
};

NX_TEST_MAIN(TestPickerTargets)

} // namespace tst_pickertargets

#include "tst_pickertargets.moc"
