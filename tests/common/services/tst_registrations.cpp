/*
 * Checks lists of entries keyed by one of their members, and hooks that hold a callback. The rows
 * of addAndFind run twice, with QString keys and with C strings, and the helper addAll reports
 * which keys were listed and which refused. RegisteredList objects are local to a test, while
 * Registrations is reached through static calls and keeps its entries between them, one list per
 * owner type.
 */
#include "common/services/Registrations.h"
#include "common/services/ShellHooks.h"
#include "support/TestMain.h"

#include <QByteArrayList>
#include <QTest>

namespace tst_registrations {

namespace {

// Both kinds of key the program registers: a text and a C string.
struct TextEntry
{
    QString tag;
    int added;
};
struct CEntry
{
    const char *tag;
    int added;
};

// Declared and never defined: they only tell one owner's list from another's, and a template type
// argument may be incomplete.
struct PickerA;
struct PickerB;

// Adds `keys` in order; the keys then listed, and the keys refused.
template <typename List, typename MakeKey>
void addAll(List &list, const QStringList &keys, MakeKey key, QStringList &listed, QStringList &refused)
{
    // The index is stored in added, so a lookup shows which of two equal keys was kept: for
    // fatture, ndc, fatture the third is refused and find gives the entry with 0.
    for (int i = 0; i < keys.size(); ++i) {
        try {
            // A key already in the list makes add throw std::logic_error. It is caught for each
            // key, so the ones after it are still tried.
            list.add({key(keys[i]), i});
        } catch (const std::logic_error &) {
            refused << keys[i];
        }
    }
    // Lists what the container really holds, so a refused key that had been stored all the same
    // would show up here.
    for (const auto &e : list.all())
        listed << e.tag;
}

} // namespace

class TestRegistrations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addAndFind_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<int>("found"); // the index it was added at, -1 none

        QTest::newRow("kept in the order added") << QStringList{"fatture", "ndc", "ddt"}
                                                 << QStringList{"fatture", "ndc", "ddt"} << QStringList{}
                                                 << "ndc" << 1;
        QTest::newRow("a key twice refused, the first kept")
            << QStringList{"fatture", "ndc", "fatture"} << QStringList{"fatture", "ndc"}
            << QStringList{"fatture"} << "fatture" << 0;
        QTest::newRow("letter case makes another key") << QStringList{"fatture", "Fatture"}
                                                       << QStringList{"fatture", "Fatture"} << QStringList{}
                                                       << "Fatture" << 1;
        QTest::newRow("unknown key") << QStringList{"fatture"} << QStringList{"fatture"} << QStringList{}
                                     << "preventivi" << -1;
        QTest::newRow("compared exactly, spaces included") << QStringList{"fatture"} << QStringList{"fatture"}
                                                           << QStringList{} << " fatture" << -1;
        // With nothing added, find has to return null, which the test turns into -1.
        QTest::newRow("empty list") << QStringList{} << QStringList{} << QStringList{} << "fatture" << -1;
    }
    void addAndFind()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, refused);
        QFETCH(QString, probe);
        QFETCH(int, found);

        // The member pointer names both the entry type and the member that is its key.
        nx::RegisteredList<&TextEntry::tag> texts;
        QStringList textsListed, textsRefused;
        addAll(texts, keys, [](const QString &k) { return k; }, textsListed, textsRefused);
        QCOMPARE(textsListed, listed);
        QCOMPARE(textsRefused, refused);
        const TextEntry *t = texts.find(probe);
        QCOMPARE(t ? t->added : -1, found);

        // C-string keys by their letters: each key in a buffer of its own.
        QByteArrayList buffers;
        // The C-string entries keep bare pointers into these arrays, so the buffers are filled
        // before the first add and are declared ahead of cs to outlive it. Equal keys sit at
        // different addresses, so comparing pointers would miss the duplicate.
        for (const QString &k : keys)
            buffers << k.toLatin1();
        int next = 0;
        nx::RegisteredList<&CEntry::tag> cs;
        QStringList csListed, csRefused;
        // addAll asks for each key once and in order, so next stays in step with keys, even when a
        // key is refused.
        addAll(cs, keys, [&](const QString &) { return buffers[next++].constData(); }, csListed, csRefused);
        QCOMPARE(csListed, listed);
        QCOMPARE(csRefused, refused);
        // A C-string list can be searched with a QString, and below with a C string from yet
        // another buffer; both have to reach the same entry.
        const CEntry *c = cs.find(probe);
        QCOMPARE(c ? c->added : -1, found);
        const QByteArray latin = probe.toLatin1();
        c = cs.find(latin.constData());
        QCOMPARE(c ? c->added : -1, found);
    }

    // One list per owner: two pickers may take the same tag, each once.
    void oneListPerOwner()
    {
        using A = nx::Registrations<&TextEntry::tag, PickerA>;
        using B = nx::Registrations<&TextEntry::tag, PickerB>;
        // These entries stay registered after the test, so the sizes below hold only while no
        // other test adds to the lists of PickerA and PickerB.
        A::add({QStringLiteral("contrattinsc"), 0});
        B::add({QStringLiteral("contrattinsc"), 1});
        // The refused entry must leave A as it was: one entry, still the one with 0.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, A::add({QStringLiteral("contrattinsc"), 2}));
        QCOMPARE(A::all().size(), std::size_t(1));
        QCOMPARE(A::find(QStringLiteral("contrattinsc"))->added, 0);
        QCOMPARE(B::find(QStringLiteral("contrattinsc"))->added, 1);
        // A picker's own entries come before the registered ones.
        const std::vector<TextEntry> maps = B::after({{QStringLiteral("flotta"), 9}});
        QCOMPARE(maps.size(), std::size_t(2));
        QCOMPARE(maps[0].tag, QStringLiteral("flotta"));
        QCOMPARE(maps[1].tag, QStringLiteral("contrattinsc"));
    }

    // A hook nobody set does nothing; once set, it gets the arguments.
    void hookCallsWhatWasSet()
    {
        nx::Hook<void(int, const QString &)> hook;
        hook(1, QStringLiteral("prima"));
        QStringList calls;
        // calls is captured by reference, and the hook writes to it when called. The single result
        // 2seconda shows that the earlier call was dropped and not kept for later.
        hook = [&calls](int n, const QString &s) { calls << QString::number(n) + s; };
        hook(2, QStringLiteral("seconda"));
        QCOMPARE(calls, QStringList{QStringLiteral("2seconda")});
    }
};

NX_TEST_MAIN(TestRegistrations)

} // namespace tst_registrations

#include "tst_registrations.moc"
