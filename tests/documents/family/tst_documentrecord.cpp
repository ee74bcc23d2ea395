/*
 * Checks that a document record keeps each field at a fixed byte position and that storing a
 * record in an archive file leaves the bytes as they were. Delivery notes have a longer layout
 * than the other documents, so the helpers and the first two tests take a transport flag to choose
 * between them. The first test sends whole records through a file; the others look at the raw
 * bytes of a single record in memory.
 */
#include "common/storage/RecordArchive.h"
#include "common/text/Text.h"
#include "documents/family/DocumentRecord.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QTest>

namespace tst_documentrecord {

namespace {

// A field takes capacity + 1 bytes: offset points at its length byte, and capacity counts the text
// alone. {0, 30} fills bytes 0 to 30, so the next field starts at 31.
struct Slot
{
    int offset;
    int capacity;
};

// Where each field lies, in record order, written out from the byte map
// rather than taken from the layout under test.
QList<Slot> byteMap(bool transport)
{
    QList<Slot> map{{0, 30},   {31, 20},  {52, 50},  {103, 50}, {154, 12}, {167, 50}, {218, 2},  {221, 30},
                    {252, 30}, {283, 50}, {334, 50}, {385, 50}, {436, 50}, {487, 12}, {500, 50}, {551, 2},
                    {554, 30}, {585, 30}, {616, 50}, {667, 50}, {718, 50}, {769, 50}};
    // This is the one stretch where the layouts differ. Seven fields end at 1157 in a delivery
    // note, six end at 1086 otherwise.
    if (transport)
        map << Slot{820, 50} << Slot{871, 50} << Slot{922, 50} << Slot{973, 50} << Slot{1024, 50}
            << Slot{1075, 50} << Slot{1126, 30};
    else
        map << Slot{820, 50} << Slot{871, 50} << Slot{922, 50} << Slot{973, 30} << Slot{1004, 50}
            << Slot{1055, 30};
    // 1157 - 1086 = 71, so the offsets below are written once, for the shorter layout, and moved.
    const int shift = transport ? 71 : 0;
    // Rows are stored by column, thirty values of one before the next begins. Each entry gives the
    // place of row 1, so row 12 of the column at 1926 lies at 1926 + 56 * 11 = 2542.
    const Slot columns[] = {{1086, 6}, {1296, 20}, {1926, 55}, {3606, 10}, {3936, 6}, {4146, 10}, {4476, 2}};
    for (const Slot &c : columns)
        for (int row = 0; row < 30; ++row)
            map << Slot{c.offset + shift + (c.capacity + 1) * row, c.capacity};
    const Slot trailer[] = {{4566, 10}, {4577, 10}, {4588, 10}, {4599, 10},
                            {4610, 10}, {4621, 10}, {4632, 250}, {4883, 2}};
    for (const Slot &t : trailer)
        map << Slot{t.offset + shift, t.capacity};
    return map;
}

// Writes a field as the file holds it: the length byte, then the text in
// Windows-1252; the rest of the field stays as it is.
void putText(QByteArray &record, const Slot &at, const QString &text)
{
    const QByteArray bytes = nx::toWin1252(text);
    Q_ASSERT(bytes.size() <= at.capacity);
    record[at.offset] = char(bytes.size());
    // Replaces as many bytes as it inserts, so the record keeps its size and the later offsets
    // stay valid.
    record.replace(at.offset + 1, bytes.size(), bytes);
}

// A different text for every field: flags alternate "Sì" and "No", the
// others carry their index, and a few fill their whole capacity.
QString sample(int field, int capacity)
{
    if (capacity == 2)
        return field % 2 ? QStringLiteral("Sì") : QStringLiteral("No");
    const QString tag = QStringLiteral("%1è").arg(field);
    // Field 0 becomes "0è" followed by 28 x. The longest tag has four characters, so it also fits
    // a capacity of 6.
    return field % 7 == 0 ? tag.leftJustified(capacity, u'x', true) : tag;
}

nx::LayoutView layoutOf(bool transport)
{
    return transport ? nx::kDeliveryNoteLayout.view() : nx::kDocumentLayout.view();
}

} // namespace

class TestDocumentRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void byteMapMatchesLayout_data()
    {
        QTest::addColumn<bool>("transport");
        QTest::addColumn<int>("size");
        QTest::newRow("invoice, quote, credit note") << false << 4886;
        QTest::newRow("delivery note") << true << 4957;
    }

    // A record built byte by byte loads field by field and stores back
    // unchanged through the archive.
    void byteMapMatchesLayout()
    {
        QFETCH(bool, transport);
        QFETCH(int, size);
        const nx::LayoutView layout = layoutOf(transport);
        const QList<Slot> map = byteMap(transport);
        // QCOMPARE leaves the function on a mismatch, so the loops below index both sides only
        // when the counts agree.
        QCOMPARE(layout.count, map.size());
        QCOMPARE(layout.size, size);
        QCOMPARE(map.last().offset + map.last().capacity + 1, size);

        QByteArray first(size, '\0');
        QByteArray second(size, '\0');
        for (int i = 0; i < map.size(); ++i) {
            putText(first, map[i], sample(i, map[i].capacity));
            // The shifted index makes the two records differ in each field, so reading the wrong
            // record would show.
            putText(second, map[i], sample(i + 1, map[i].capacity));
        }
        nxt::TestServices t;
        t.writeFile("2014.fat", first + second);
        {
            nx::RecordArchive archive(t.path("2014.fat"), layout);
            QCOMPARE(archive.count(), 2);
            const nx::Record loaded = archive.read(1);
            for (int i = 0; i < map.size(); ++i) {
                QCOMPARE(layout.at(i).capacity, map[i].capacity);
                QCOMPARE(loaded.text(i), sample(i, map[i].capacity));
            }
            // Stored again from the loaded texts, as an editor does.
            nx::Record stored(layout);
            // The texts go into a new record, so the bytes behind each text must be zero there to
            // match first.
            for (int i = 0; i < layout.count; ++i)
                stored.setText(i, loaded.text(i));
            archive.overwrite(1, stored);
            archive.close();
        }
        // Comparing the whole file also shows that overwriting record 1 left its neighbour alone.
        QCOMPARE(t.readFile("2014.fat"), first + second);
    }

    void fieldsByName_data()
    {
        QTest::addColumn<bool>("transport");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("offset");
        QTest::newRow("row 12 description") << false << "lineDescription12" << 2542;
        QTest::newRow("row 30 exempt flag") << false << "lineVatExemptFlag30" << 4563;
        QTest::newRow("first quantity") << false << "lineQuantity01" << 1086;
        QTest::newRow("status") << false << "statusFlag" << 4883;
        QTest::newRow("plate") << false << "plate" << 1055;
        QTest::newRow("delivery first quantity") << true << "lineQuantity01" << 1157;
        QTest::newRow("delivery row 12 description") << true << "lineDescription12" << 2613;
        QTest::newRow("delivery freight terms") << true << "freightTerms" << 1126;
        QTest::newRow("delivery status") << true << "statusFlag" << 4954;
    }

    void fieldsByName()
    {
        QFETCH(bool, transport);
        QFETCH(QString, field);
        QFETCH(int, offset);
        const nx::LayoutView layout = layoutOf(transport);
        nx::Record r(layout);
        r.setText(field.toStdString(), QStringLiteral("Sì"));
        QCOMPARE(r.bytes().mid(offset, 3), QByteArray("\x02\x53\xEC", 3));
        // Only the length byte and the two characters may differ from zero, so no other field was
        // touched.
        QCOMPARE(r.bytes().count('\0'), layout.size - 3);
    }

    void storedCutToCapacity_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        // 12 + 89 = 101 characters; the cut at 50 keeps the first 12 and 38 of the à.
        const QString make = QStringLiteral("Fiat Ducato ") + QString(89, u'à');
        QTest::newRow("101-character make and model") << "makeAndModel" << make << make.left(50);
        QTest::newRow("eleven-character amount loses a decimal") << "lineAmount07" << "123456,1234" << "123456,123";
        // Trimming leaves 1234567, which is cut to 6 characters. Cutting first would keep three
        // blanks and only 123.
        QTest::newRow("trimmed before the cut") << "lineQuantity03" << "   1234567  " << "123456";
    }

    void storedCutToCapacity()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        const nx::LayoutView layout = nx::kDocumentLayout.view();
        const int i = layout.index(field.toStdString());
        nx::Record r(layout);
        r.setText(i, text);
        QCOMPARE(r.bytes().at(layout.offsets[i]), char(stored.size()));
        QCOMPARE(r.bytes().mid(layout.offsets[i] + 1, stored.size()), nx::toWin1252(stored));
        QCOMPARE(r.text(i), stored);
    }

    // Neither "Sì" nor "No": the editor leaves the box as it is.
    void flagOfBlanksReadsEmpty()
    {
        // The last field starts at 4883 and holds a length of 2 and two blanks, so the empty text
        // can't come from a zero length.
        QByteArray bytes(4886, '\0');
        bytes.replace(4883, 3, QByteArray("\x02  ", 3));
        const nx::Record r(nx::kDocumentLayout.view(), bytes);
        QCOMPARE(r.text("statusFlag"), QString());
    }
};

NX_TEST_GUILESS_MAIN(TestDocumentRecord)

} // namespace tst_documentrecord

#include "tst_documentrecord.moc"
