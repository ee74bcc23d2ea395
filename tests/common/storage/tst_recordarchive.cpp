/*
 * Tests a file archive of fixed-length records by planting files built by hand, working on them
 * through RecordArchive and comparing the bytes left on disk. Opening, counting, appending and
 * overwriting come first, then flushes and writes that fail, then how a Record encodes its fields,
 * and last the block-wise scans. In the scan tests each planted record usually carries its own
 * number as its name, so a visit can tell that number and bytes belong together. The expected
 * counts are worked out from the record length and the block size. Fault helpers keep their
 * switches and counters in static members, so a test holds such a helper as a local object and
 * reads the counters before it goes.
 */
#include "common/storage/RecordArchive.h"
#include "customers/CustomerRecord.h"
#include "support/FileSizeLimit.h"
#include "support/FlushProbe.h"
#include "support/ReadFault.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDir>
#include <QTest>
#include <chrono>
#include <future>
#include <thread>
#include <utility>

namespace tst_recordarchive {

namespace {
const nx::LayoutView kLayout = nx::kCustomerLayout.view();
// Record length in bytes, which has to agree with the layout: file sizes are compared with
// multiples of it. Block sizes derive from it too: (2 << 20) / 3302 is 635 whole records, and (4
// << 20) / 3302 is 1270, exactly two such blocks.
constexpr int S = 3302;

// A customer record built byte by byte: only the name is set.
QByteArray rawCustomer(const QByteArray &name, char filler = '\0')
{
    // The filler stands for old content. With zeros the result equals what a fresh Record with
    // only a name must produce; with a letter, any byte that a write left behind shows up.
    QByteArray r(S, filler);
    // Fields are stored as one length byte followed by the text. "Nuovo" gives 5, the five
    // letters, then filler to byte 3301. The replacement covers as many bytes as it inserts, so
    // the record keeps its length.
    r[0] = char(name.size());
    r.replace(1, name.size(), name);
    return r;
}
} // namespace

// Qt Test runs each private slot as a test, and first calls the slot of the same name ending in
// _data, if there is one, to fill the table of rows. The class is declared in a source file, so
// its meta-object code has to be included at the end, from the .moc file.
class TestRecordArchive : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void missingFileIsCreatedEmpty()
    {
        nxt::TestServices t;
        nx::RecordArchive a(t.path("Clienti.pro"), kLayout);
        QCOMPARE(a.count(), 0);
        a.close();
        QVERIFY(QFile::exists(t.path("Clienti.pro")));
        QCOMPARE(QFileInfo(t.path("Clienti.pro")).size(), 0);
    }

    void unopenableArchiveIsLeftAlone()
    {
        nxt::TestServices t;
        // A folder stands where the archive should be, so opening must throw. The inner folder
        // shows that the failed opening neither removed nor replaced what it found.
        QVERIFY(QDir().mkpath(t.path("Clienti.pro/inside")));
        QVERIFY_THROWS_EXCEPTION(nx::IoFailure, nx::RecordArchive(t.path("Clienti.pro"), kLayout));
        QVERIFY(QFileInfo(t.path("Clienti.pro")).isDir());
        QVERIFY(QFileInfo::exists(t.path("Clienti.pro/inside")));
    }

    void countRoundsDown()
    {
        nxt::TestServices t;
        // 2 * 3302 + 100 = 6704 bytes, which hold two whole records; the 100 bytes left over count
        // for nothing.
        t.writeFile("Clienti.pro", rawCustomer("A") + rawCustomer("B") + QByteArray(100, 'x'));
        nx::RecordArchive a(t.path("Clienti.pro"), kLayout);
        QCOMPARE(a.count(), 2);
        QCOMPARE(a.read(2).text("customerName"), QStringLiteral("B"));
        // Numbers run from 1 to count(). Record 3 has some bytes in the file but is not whole, and
        // 0 would lie before the start; both must fail rather than return part of a record.
        QVERIFY_THROWS_EXCEPTION(nx::IoFailure, a.read(3));
        QVERIFY_THROWS_EXCEPTION(nx::IoFailure, a.read(0));
    }

    void appendOverPartialTail()
    {
        nxt::TestServices t;
        t.writeFile("Clienti.pro", rawCustomer("A") + QByteArray(100, 'x'));
        {
            nx::RecordArchive a(t.path("Clienti.pro"), kLayout);
            nx::Record r(kLayout);
            r.setText("customerName", "Nuovo");
            // One whole record is there, so the new one is number 2 and starts at byte 3302, on
            // top of the 100 stray bytes. Had it gone after them, every later record would be out
            // of step with its number.
            QCOMPARE(a.append(r), 2);
            a.close();
        }
        const QByteArray file = t.readFile("Clienti.pro");
        // 6604 bytes, not 6704: the tail was written over, not kept. The comparison of the second
        // half then shows that none of its 'x' bytes survived inside the new record.
        QCOMPARE(file.size(), 2 * S);
        QCOMPARE(file.left(S), rawCustomer("A"));
        QCOMPARE(file.mid(S), rawCustomer("Nuovo"));
    }

    void overwriteTouchesOnlyItsBytes()
    {
        nxt::TestServices t;
        // Each record has a filler of its own, so a write that strays into a neighbour, or leaves
        // old bytes in record 2, changes a byte that is compared below.
        const QByteArray before = rawCustomer("A", 'a') + rawCustomer("B", 'b') + rawCustomer("C", 'c');
        t.writeFile("Clienti.pro", before);
        {
            nx::RecordArchive a(t.path("Clienti.pro"), kLayout);
            nx::Record r(kLayout);
            r.setText("customerName", "Bianchi");
            a.overwrite(2, r);
            QCOMPARE(a.count(), 3);
        }
        // The archive went out of scope at the brace above, so the file is read after its
        // destructor has run.
        const QByteArray after = t.readFile("Clienti.pro");
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.left(S), before.left(S));
        QCOMPARE(after.mid(2 * S), before.mid(2 * S));
        // The whole record is replaced, bytes 3302 to 6603: the old 'b' filler must be gone, not
        // just the name.
        QCOMPARE(after.mid(S, S), rawCustomer("Bianchi"));
    }

    void writesReachTheDisk_data()
    {
        QTest::addColumn<bool>("existed");
        QTest::addColumn<bool>("append");
        QTest::addColumn<bool>("failData");
        QTest::addColumn<bool>("failFolder");
        // Counted over the whole test, which writes twice when nothing fails. A new archive still
        // expects 1, because the second write must not flush the folder again.
        QTest::addColumn<int>("folderFlushes");
        QTest::newRow("overwrite") << true << false << false << false << 0;
        QTest::newRow("append") << true << true << false << false << 0;
        QTest::newRow("overwrite, flush fails") << true << false << true << false << 0;
        QTest::newRow("append, flush fails") << true << true << true << false << 0;
        // An archive this command made keeps its name: the folder is flushed
        // with the first record, and a failure there fails the write.
        QTest::newRow("new archive") << false << true << false << false << 1;
        QTest::newRow("new archive, folder flush fails") << false << true << false << true << 1;
    }
    // Every write is flushed before it returns, and a flush that fails is a
    // write that failed.
    void writesReachTheDisk()
    {
        QFETCH(bool, existed);
        QFETCH(bool, append);
        QFETCH(bool, failData);
        QFETCH(bool, failFolder);
        QFETCH(int, folderFlushes);
        nxt::TestServices t;
        if (existed)
            t.writeFile("Clienti.pro", rawCustomer("A"));
        // Declared before the archive, so it is still in place when the archive is destroyed at
        // the end of the test.
        nxt::FlushProbe flushes;
        nxt::FlushProbe::failData = failData;
        nxt::FlushProbe::failWhole = failFolder;
        nx::RecordArchive a(t.path("Clienti.pro"), kLayout);
        nx::Record r(kLayout);
        r.setText("customerName", "Bianchi");
        // The comma expression gives overwrite the value 1, the number of the record it wrote, so
        // both kinds of write can be compared by one line below.
        const auto write = [&] { return append ? a.append(r) : (a.overwrite(1, r), 1); };
        if (failData || failFolder) {
            QVERIFY_THROWS_EXCEPTION(nx::IoFailure, write());
            // A failed append takes its record back.
            if (append)
                QCOMPARE(t.readFile("Clienti.pro"), existed ? rawCustomer("A") : QByteArray());
        } else {
            // Only an append to the existing archive lands on record 2. Appending to a new
            // archive, or overwriting, gives 1.
            QCOMPARE(write(), existed && append ? 2 : 1);
            // A second write of the same command flushes its data alone.
            write();
        }
        // One attempt when a flush fails, two when both writes succeed. The row where the folder
        // flush fails also expects 1, so the data is flushed there as well, and taking a record
        // back must add no data flush to the count.
        QCOMPARE(nxt::FlushProbe::dataFlushes, failData || failFolder ? 1 : 2);
        QCOMPARE(nxt::FlushProbe::wholeFlushes, folderFlushes);
    }

    void appendPastTheFileSizeLimit_data()
    {
        // A null array means that no file is planted, which is why the test asks isNull() and not
        // isEmpty().
        QTest::addColumn<QByteArray>("before"); // null: no archive yet
        QTest::addColumn<qint64>("limit");
        // The limit is 6604, the length of the file, so not one byte of the new record fits. In
        // the next row it is 8255, and half a record could be written before the failure.
        QTest::newRow("limit at the end") << rawCustomer("A") + rawCustomer("B") << qint64(2 * S);
        QTest::newRow("limit inside the record") << rawCustomer("A") + rawCustomer("B") << qint64(2 * S + S / 2);
        // The record goes over the tail: its bytes come back too.
        QTest::newRow("over a partial tail") << rawCustomer("A") + QByteArray(100, 'x') << qint64(S + 110);
        QTest::newRow("new archive") << QByteArray() << qint64(0);
    }
    // A write past the process's file-size limit is a failed write, not the
    // end of the program, and the archive keeps its old length and bytes.
    void appendPastTheFileSizeLimit()
    {
        QFETCH(QByteArray, before);
        QFETCH(qint64, limit);
        nxt::TestServices t;
        if (!before.isNull())
            t.writeFile("Clienti.pro", before);
        nx::Record r(kLayout);
        r.setText("customerName", "Nuovo");
        {
            nx::RecordArchive a(t.path("Clienti.pro"), kLayout);
            // Set only after the archive is open, so the append is what meets the limit. It is
            // also destroyed before the archive, at the end of this block, since the append
            // further down needs the room back.
            nxt::FileSizeLimit lowered(limit);
            QVERIFY(lowered.isSet());
            QVERIFY_THROWS_EXCEPTION(nx::IoFailure, a.append(r));
        }
        QCOMPARE(t.readFile("Clienti.pro"), before);
        // Room again: the same record goes where it belongs.
        nx::RecordArchive a(t.path("Clienti.pro"), kLayout);
        // Integer division drops a partial tail: 3402 / 3302 + 1 = 2, and the record is then
        // looked for at byte 3302. Two whole records give 3, and a new archive gives 1.
        QCOMPARE(a.append(r), before.size() / S + 1);
        a.close();
        QCOMPARE(t.readFile("Clienti.pro").mid(before.size() / S * S), rawCustomer("Nuovo"));
    }

    void overwritePastTheEndFails()
    {
        nxt::TestServices t;
        t.writeFile("Clienti.pro", rawCustomer("A"));
        nx::RecordArchive a(t.path("Clienti.pro"), kLayout);
        QVERIFY_THROWS_EXCEPTION(nx::IoFailure, a.overwrite(3, nx::Record(kLayout)));
        // Number 2 is the first one past the end, where a write would amount to an append. It must
        // be refused just like 3, which would leave a gap.
        QVERIFY_THROWS_EXCEPTION(nx::IoFailure, a.overwrite(2, nx::Record(kLayout)));
        a.close();
        QCOMPARE(t.readFile("Clienti.pro"), rawCustomer("A"));
    }

    void fieldEncoding_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("loaded");
        // The bytes are the length, then the text in a code page with one byte per character: 0x0b
        // is 11, the length after spaces and the tab are trimmed from both ends.
        QTest::newRow("trimmed") << "customerName" << "  Rossi Mario \t" << QByteArray("\x0bRossi Mario")
                                 << "Rossi Mario";
        // 0x18 is 24, the number of characters, with the euro sign as 0x80 and the accented a as
        // 0xe0. The literal is split after \x18 because the C and a of "Caparra" are hex digits
        // and would be read as part of the escape.
        QTest::newRow("euro and accent") << "notes" << u"Caparra 50 € già versata"_qs
                                         << QByteArray("\x18" "Caparra 50 \x80 gi\xe0 versata")
                                         << u"Caparra 50 € già versata"_qs;
        QTest::newRow("flag") << "callBackFlag" << u"Sì"_qs << QByteArray("\x02S\xec") << u"Sì"_qs;
        QTest::newRow("cut to capacity") << "sex" << "MF" << QByteArray("\x01M") << "M";
        // A character that the code page lacks becomes one question mark, so the length stays 6.
        // The loss is permanent: reading back gives the question mark too.
        QTest::newRow("outside the code page") << "customerName" << u"Łukasz"_qs
                                               << QByteArray("\x06?ukasz") << "?ukasz";
    }
    void fieldEncoding()
    {
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, loaded);
        nx::Record r(kLayout);
        const int i = kLayout.index(field.toStdString());
        r.setText(i, stored);
        QCOMPARE(r.bytes().mid(kLayout.offsets[i], bytes.size()), bytes);
        // The rest of the field is zeros.
        const int cap = kLayout.fields[i].capacity;
        // A field takes capacity + 1 bytes, counting its length byte. For "sex" the capacity is 1
        // and both bytes are already compared above, so the rest is empty and the check still
        // holds.
        QCOMPARE(r.bytes().mid(kLayout.offsets[i] + bytes.size(), cap + 1 - bytes.size()),
                 QByteArray(cap + 1 - bytes.size(), '\0'));
        QCOMPARE(r.text(i), loaded);
    }

    void longPathIsCut()
    {
        nxt::TestServices t;
        // The folder part has 24 characters, and 276 accented letters make 300. The cut at 250
        // counts characters, since each is stored as one byte; in UTF-8 each of these letters
        // would take two.
        const QString path = u"/home/ufficio/documenti/"_qs + QString(276, u'à');
        QCOMPARE(path.size(), 300);
        nx::Record r(kLayout);
        r.setText("attachmentPath01", path);
        {
            nx::RecordArchive a(t.path("Clienti.pro"), kLayout);
            a.append(r);
        }
        // A second opening reads the file afresh, so the cut is seen in what was stored and not
        // just in the Record in memory.
        nx::RecordArchive a(t.path("Clienti.pro"), kLayout);
        QCOMPARE(a.read(1).text("attachmentPath01"), path.left(250));
    }

    void damagedLengthReadsTheCapacity()
    {
        QByteArray raw(S, 'Z');
        // The length byte claims 200 where the field holds one character. Reading must stop at the
        // capacity, or the 'Z' bytes of the following fields would join the text. Where char is
        // signed this byte is negative, so it also has to be read as unsigned.
        raw[kLayout.offsets[kLayout.index("sex")]] = char(200);
        nx::Record r(kLayout, raw);
        QCOMPARE(r.text("sex"), QStringLiteral("Z"));
    }

    void scanReadsEveryRecordInOrder_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to"); // -1: the whole archive, by the plain scan
        // 1270 records, so the archive below has 1277. A part takes in the records after `from` up
        // to and including `to`: 3 and 1275 mean records 4 to 1275, and 9 and 9 mean none.
        const int block = (4 << 20) / S;
        QTest::newRow("whole, more than one block") << 0 << -1;
        QTest::newRow("a part of three blocks") << 3 << (4 << 20) / S + 5;
        QTest::newRow("a part across a block's end") << 5 << block + 3;
        QTest::newRow("a part inside one block") << block + 1 << block + 4;
        QTest::newRow("the last record") << block + 6 << block + 7;
        QTest::newRow("nothing") << 9 << 9;
    }
    void scanReadsEveryRecordInOrder()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        nxt::TestServices t;
        QByteArray file;
        const int total = (4 << 20) / S + 7;
        for (int i = 1; i <= total; ++i)
            file += rawCustomer(QByteArray::number(i));
        // Four stray bytes follow the last record; the whole scan must end at record 1277 without
        // failing over them.
        t.writeFile("Clienti.pro", file + "tail");
        nx::RecordArchive a(t.path("Clienti.pro"), kLayout);
        int seen = from;
        const auto visit = [&](int n, const char *bytes) {
            ++seen;
            // A failed QCOMPARE returns from the lambda only, so the scan goes on. The test is
            // marked as failed all the same.
            QCOMPARE(n, seen);
            QCOMPARE(nx::fieldText(bytes, kLayout, 0), QString::number(n));
        };
        if (to < 0) {
            a.scan(visit);
            to = total;
        } else {
            a.scan(from, to, visit);
        }
        QCOMPARE(seen, to);
    }

    // The file holds `total` whole records and a partial one; parts that run
    // past its end stop at the block that comes short, after the whole
    // blocks before it, as a scan that read each block when it needed it.
    void scanEndsAtAShortRead_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("visited");
        // 635 records, so the archive has 1277. Blocks are counted from the start of the part, not
        // of the file: the second row begins after record 632, and its first block is records 633
        // to 1267.
        const int block = (2 << 20) / S;
        const int total = 2 * block + 7;
        // Records 1268 to 1282 are asked for and ten of them exist, yet none is visited: a block
        // that comes short is dropped as a whole.
        QTest::newRow("one block, short") << total - 10 << total + 5 << 0;
        QTest::newRow("two blocks, the second short") << total - block - 10 << total + 5 << block;
        QTest::newRow("three blocks, the third short") << 0 << total + 5 << 2 * block;
        QTest::newRow("four blocks, the third short") << 0 << total + block + 5 << 2 * block;
    }
    void scanEndsAtAShortRead()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, visited);
        nxt::TestServices t;
        QByteArray file;
        const int total = 2 * ((2 << 20) / S) + 7;
        for (int i = 1; i <= total; ++i)
            file += rawCustomer(QByteArray::number(i));
        t.writeFile("Clienti.pro", file + "tail");
        const nx::RecordArchive a(t.path("Clienti.pro"), kLayout);
        int seen = 0;
        bool inOrder = true;
        // The result is gathered in a flag because the visits run inside an expression that has to
        // throw. `seen` is raised first, so the first visit expects from + 1.
        QVERIFY_THROWS_EXCEPTION(nx::IoFailure, a.scan(from, to, [&](int n, const char *bytes) {
            ++seen;
            inOrder = inOrder && n == from + seen && nx::fieldText(bytes, kLayout, 0) == QString::number(n);
        }));
        QCOMPARE(seen, visited);
        QVERIFY(inOrder);
    }

    // The archive loses all but its first block and ten records while the
    // whole scan visits the first block; the next block may have been read
    // already. The scan stops at the first block that comes short, and what
    // it visited before is whole and in order.
    void aWholeScanEndsWhereTheArchiveWasCut()
    {
        nxt::TestServices t;
        const int block = (2 << 20) / S;
        QByteArray file;
        for (int i = 1; i <= 4 * block; ++i)
            file += rawCustomer(QByteArray::number(i));
        t.writeFile("Clienti.pro", file);
        nx::RecordArchive a(t.path("Clienti.pro"), kLayout);
        int seen = 0;
        bool cut = false, inOrder = true;
        QVERIFY_THROWS_EXCEPTION(nx::IoFailure, a.scan([&](int n, const char *bytes) {
            // Cut on the very first visit, from 2540 records to 645. Block two, records 636 to
            // 1270, is whole only if it was read before this moment.
            if (n == 1)
                cut = QFile::resize(t.path("Clienti.pro"), qint64(block + 10) * S);
            ++seen;
            inOrder = inOrder && n == seen && nx::fieldText(bytes, kLayout, 0) == QString::number(n);
        }));
        QVERIFY(cut);
        // Both ends are right, depending on which side was faster: 635 if the second block was
        // read after the cut, 1270 if before. Records 636 to 645 are still in the file, but must
        // not be visited on their own.
        QVERIFY2(seen == block || seen == 2 * block, qPrintable(QString::number(seen)));
        QVERIFY(inOrder);
    }

    // A whole scan of five blocks (the next read while the last is visited)
    // meets a read that fails, or a file cut shorter than it was when the
    // scan began: it fails, after visiting in order the records of the
    // blocks read whole before the fault.
    void aWholeScanFailsOnAFaultyRead_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("at"); // the byte the fault starts at
        QTest::addColumn<int>("visited");
        const int block = (2 << 20) / S;
        const qint64 blockBytes = qint64(block) * S;
        // 4 * 635 + 7 = 2547 records, so the last block has only seven. A fault anywhere in it,
        // even in the very last byte, leaves 2540 visited.
        const qint64 length = qint64(4 * block + 7) * S;
        const int error = int(nxt::ReadFault::Kind::Error), cut = int(nxt::ReadFault::Kind::Cut);
        QTest::newRow("read error in the second block") << error << blockBytes + 10 * S << block;
        QTest::newRow("read error in the third block") << error << 2 * blockBytes << 2 * block;
        QTest::newRow("read error in the last block") << error << 4 * blockBytes + 3 * S << 4 * block;
        QTest::newRow("cut in the second block") << cut << blockBytes + 10 * S << block;
        QTest::newRow("cut inside a record of the third block") << cut << 2 * blockBytes + S / 2 << 2 * block;
        // The cut falls between two records, so nothing in the file looks damaged. The scan must
        // still fail, because the archive was longer when it began; 3 * 635 = 1905 records come
        // first.
        QTest::newRow("cut at a block's end") << cut << 3 * blockBytes << 3 * block;
        QTest::newRow("cut one byte short of the end") << cut << length - 1 << 4 * block;
    }
    void aWholeScanFailsOnAFaultyRead()
    {
        QFETCH(int, kind);
        QFETCH(qint64, at);
        QFETCH(int, visited);
        nxt::TestServices t;
        const int total = 4 * ((2 << 20) / S) + 7;
        QByteArray file;
        for (int i = 1; i <= total; ++i)
            file += rawCustomer(QByteArray::number(i));
        t.writeFile("Clienti.pro", file);
        nx::RecordArchive a(t.path("Clienti.pro"), kLayout);
        // Made after the archive is open, so the fault meets the scan and not the opening.
        const nxt::ReadFault fault(nxt::ReadFault::Kind(kind), at);
        int seen = 0;
        bool inOrder = true;
        QVERIFY_THROWS_EXCEPTION(nx::IoFailure, a.scan([&](int n, const char *bytes) {
            ++seen;
            inOrder = inOrder && n == seen && nx::fieldText(bytes, kLayout, 0) == QString::number(n);
        }));
        // Shows that the fault really struck; without this, a scan that failed for another reason
        // could pass.
        QVERIFY(nxt::ReadFault::faults > 0);
        QCOMPARE(seen, visited);
        QVERIFY(inOrder);
        if (nxt::ReadFault::Kind(kind) == nxt::ReadFault::Kind::Cut)
            QCOMPARE(QFileInfo(t.path("Clienti.pro")).size(), at);
    }

    // The side that reads ahead throws: the side that visits waits for it no
    // more, and the scan fails rather than hang.
    void aReaderThatThrowsStopsTheScan()
    {
        nxt::TestServices t;
        const int block = (2 << 20) / S;
        t.writeFile("Clienti.pro", QByteArray(qsizetype(5 * block) * S, ' '));
        nx::RecordArchive a(t.path("Clienti.pro"), kLayout);
        const nxt::ReadFault fault(nxt::ReadFault::Kind::Throw, qint64(2 * block) * S);
        // The scan runs on a thread of its own so that a hang can be noticed. The promise carries
        // its outcome here, and the wait gives up after 60 seconds.
        std::promise<QString> ended;
        std::future<QString> outcome = ended.get_future();
        int seen = 0;
        std::thread scanning([&] {
            // Everything is caught, since an exception leaving a thread's function ends the
            // program. The two handlers also tell an IoFailure from whatever the reader threw,
            // which must not come through as it is.
            try {
                a.scan([&](int, const char *) { ++seen; });
                ended.set_value(QStringLiteral("no failure"));
            } catch (const nx::IoFailure &) {
                ended.set_value(QStringLiteral("IoFailure"));
            } catch (...) {
                ended.set_value(QStringLiteral("another failure"));
            }
        });
        // A thread that hangs cannot be joined, and leaving the test would destroy it unjoined, so
        // the program is ended here with a message.
        if (outcome.wait_for(std::chrono::seconds(60)) != std::future_status::ready)
            qFatal("the scan still waits for a reader that threw");
        // Joined before `seen` is read: it is a plain int written by the other thread.
        scanning.join();
        QCOMPARE(outcome.get(), QStringLiteral("IoFailure"));
        QVERIFY(nxt::ReadFault::faults > 0);
        QVERIFY2(seen == block || seen == 2 * block, qPrintable(QString::number(seen)));
    }

    void aVisitThatThrowsStopsTheScan()
    {
        nxt::TestServices t;
        QByteArray file;
        const int total = 5 * ((2 << 20) / S);
        for (int i = 1; i <= total; ++i)
            file += rawCustomer(QByteArray::number(i));
        t.writeFile("Clienti.pro", file);
        nx::RecordArchive a(t.path("Clienti.pro"), kLayout);
        // A type unrelated to IoFailure, so the test shows that the visitor's own exception
        // reaches the caller unchanged.
        struct Enough
        {
        };
        // Stops at record 1, at 636, the first of the second block, and at 3174, one before the
        // end. `seen` is set before the throw, so it shows that no visit followed.
        for (const int last : {1, (2 << 20) / S + 1, total - 1}) {
            int seen = 0;
            QVERIFY_THROWS_EXCEPTION(Enough, a.scan([&](int n, const char *) {
                seen = n;
                if (n == last)
                    throw Enough();
            }));
            QCOMPARE(seen, last);
        }
        // The reading stopped with it: the same opening scans again whole.
        int seen = 0;
        a.scan([&](int n, const char *) { seen = n; });
        QCOMPARE(seen, total);
    }

    void twoThreadsScanTwoPartsOfOneOpening()
    {
        nxt::TestServices t;
        QByteArray file;
        // 2 * 1270 + 5 = 2545 records. The parts are 0 to 1272 and 1272 to 2545, so they meet
        // without overlap, and each is more than two blocks long.
        const int total = 2 * ((4 << 20) / S) + 5;
        for (int i = 1; i <= total; ++i)
            file += rawCustomer(QByteArray::number(i));
        t.writeFile("Clienti.pro", file);
        const nx::RecordArchive a(t.path("Clienti.pro"), kLayout);
        // Each part checks its own records; a read that moved a shared file
        // position would hand one part the other's bytes.
        const auto part = [&a](int from, int to) {
            // Both counters are local to the call, so the threads share nothing but the archive.
            // Mistakes are counted here and compared after the join, on the test's own thread.
            int wrong = 0, seen = 0;
            a.scan(from, to, [&](int n, const char *bytes) {
                ++seen;
                if (n != from + seen || nx::fieldText(bytes, kLayout, 0) != QString::number(n))
                    ++wrong;
            });
            return std::pair{seen, wrong};
        };
        std::pair<int, int> second;
        std::thread other([&] { second = part(total / 2, total); });
        const std::pair<int, int> first = part(0, total / 2);
        // `second` is written by the other thread and may be read only after this join.
        other.join();
        QCOMPARE(first, std::pair(total / 2, 0));
        QCOMPARE(second, std::pair(total - total / 2, 0));
    }
};

// Supplies the program's entry point for this test class.
NX_TEST_GUILESS_MAIN(TestRecordArchive)

} // namespace tst_recordarchive

#include "tst_recordarchive.moc"
