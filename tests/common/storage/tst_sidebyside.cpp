#include "common/storage/SideBySide.h"

#include "support/TestMain.h"

#include <QTest>
#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tst_sidebyside {

namespace {

struct Failed : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

} // namespace

class TestSideBySide : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bothRunAndTheirFailuresComeBack_data()
    {
        QTest::addColumn<bool>("otherFails");
        QTest::addColumn<bool>("hereFails");
        QTest::newRow("neither fails") << false << false;
        QTest::newRow("the second thread fails") << true << false;
        QTest::newRow("this thread fails") << false << true;
    }
    void bothRunAndTheirFailuresComeBack()
    {
        QFETCH(bool, otherFails);
        QFETCH(bool, hereFails);
        std::thread::id otherThread;
        bool otherDone = false, hereDone = false;
        const auto other = [&] {
            otherThread = std::this_thread::get_id();
            otherDone = true;
            if (otherFails)
                throw Failed("other");
        };
        const auto here = [&] {
            hereDone = true;
            if (hereFails)
                throw Failed("here");
        };
        if (otherFails || hereFails)
            QVERIFY_THROWS_EXCEPTION(Failed, nx::runSideBySide(other, here));
        else
            QVERIFY(nx::runSideBySide(other, here));
        // Both ran to their end before the call came back, the first on a
        // thread of its own.
        QVERIFY(otherDone);
        QVERIFY(hereDone);
        QVERIFY(otherThread != std::this_thread::get_id());
    }

    // Buffers reach the using side in the order they were filled, never more
    // than two at a time away from the filling side, and all of them before
    // the end.
    void relayHandsOverInOrder()
    {
        constexpr int kBuffers = 200;
        nx::Relay relay;
        int slots[2] = {-1, -1};
        std::vector<int> used;
        int inFlight = 0, mostInFlight = 0;
        std::mutex lock;
        std::thread user([&] {
            for (int n = 0; relay.awaitFilled(); ++n) {
                used.push_back(slots[n % 2]);
                {
                    const std::lock_guard<std::mutex> hold(lock);
                    --inFlight;
                }
                relay.giveBack();
            }
        });
        for (int n = 0; n < kBuffers; ++n) {
            QVERIFY(relay.awaitEmpty());
            slots[n % 2] = n;
            {
                const std::lock_guard<std::mutex> hold(lock);
                mostInFlight = std::max(mostInFlight, ++inFlight);
            }
            relay.handOver();
        }
        relay.end();
        user.join();
        QCOMPARE(int(used.size()), kBuffers);
        for (int n = 0; n < kBuffers; ++n)
            QCOMPARE(used[size_t(n)], n);
        QVERIFY(mostInFlight <= 2);
    }

    void aStoppedRelayWaitsNoMore_data()
    {
        QTest::addColumn<bool>("userStops");
        QTest::newRow("the using side stops") << true;
        QTest::newRow("the filling side stops") << false;
    }
    void aStoppedRelayWaitsNoMore()
    {
        QFETCH(bool, userStops);
        nx::Relay relay;
        // The using side stopping leaves the filling side waiting for a free
        // slot: two buffers handed over and none given back. The filling side
        // stopping leaves the using side waiting for a first buffer.
        if (userStops) {
            QVERIFY(relay.awaitEmpty());
            relay.handOver();
            QVERIFY(relay.awaitEmpty());
            relay.handOver();
        }
        bool waited = true;
        std::thread other([&] { waited = userStops ? relay.awaitEmpty() : relay.awaitFilled(); });
        // Neither side goes on once one has stopped, whether it waits
        // already or comes to wait later, buffers handed over or not.
        relay.stop();
        other.join();
        QVERIFY(!waited);
        QVERIFY(!relay.awaitFilled());
        QVERIFY(!relay.awaitEmpty());
    }

    // A side whose work throws stops the relay on its way out: the other
    // side, waiting for it, goes on.
    void aSideThatThrowsStopsTheRelay()
    {
        nx::Relay relay;
        bool filled = true;
        std::thread user([&] { filled = relay.awaitFilled(); });
        QVERIFY_THROWS_EXCEPTION(Failed, relay.run([] { throw Failed("making"); }));
        user.join();
        QVERIFY(!filled);
        // Work that does not throw leaves it running.
        nx::Relay running;
        running.run([&] { running.handOver(); });
        QVERIFY(running.awaitFilled());
    }

    void anEndedRelayIsDrainedFirst()
    {
        nx::Relay relay;
        relay.handOver();
        relay.end();
        QVERIFY(relay.awaitFilled());
        relay.giveBack();
        QVERIFY(!relay.awaitFilled());
    }
};

NX_TEST_APPLESS_MAIN(TestSideBySide)

} // namespace tst_sidebyside

#include "tst_sidebyside.moc"
