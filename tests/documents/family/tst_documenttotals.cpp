/*
 * Checks the calculation of row amounts and document totals against cases worked out by hand, with
 * a decimal comma in the texts. Each case writes its rows as short strings; rows() turns them into
 * the full array for the input and for the expected result, and written() turns rows back into
 * strings to compare. The cases fix an order of work: the rows from the top, then the VAT rate,
 * then the totals. The first text that can't be read ends the run, which keeps the rows done so
 * far and shows all totals as 0,00.
 */
#include "documents/family/DocumentTotals.h"
#include "support/TestMain.h"

#include <QTest>

// Lets the enum be a column of test data, which QTest keeps in a QVariant. The macro belongs at
// global scope, outside the namespace below.
Q_DECLARE_METATYPE(nx::FigureField)

namespace tst_documenttotals {

using nx::FigureField;

namespace {

// A row written "NN|quantity|price|discount|amount|E" (E: exempt; empty
// parts at the end may be left out); the rows not listed are empty.
std::array<nx::DocumentLine, nx::kDocumentRowCount> rows(const QStringList &written)
{
    std::array<nx::DocumentLine, nx::kDocumentRowCount> lines{};
    for (const QString &w : written) {
        // Empty parts are kept, so a value left out still holds its place and the ones behind it
        // don't move up.
        QStringList p = w.split(u'|');
        Q_ASSERT(p.size() <= 6);
        // "01|1|100||" splits into five parts and gets an empty sixth, which makes the row not
        // exempt.
        while (p.size() < 6)
            p << QString();
        // Rows count from 1 and the array from 0, so the written number must lie between 1 and
        // kDocumentRowCount.
        nx::DocumentLine &l = lines[std::size_t(p[0].toInt() - 1)];
        l = {p[1], p[2], p[3], p[4], p[5] == QLatin1String("E")};
    }
    return lines;
}

QString written(int row, const nx::DocumentLine &l)
{
    // Writes all six parts and pads the row to two digits, so both sides of a comparison have one
    // form and a mismatch shows the whole row.
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(row, 2, 10, QLatin1Char('0'))
        .arg(l.quantity, l.price, l.discount, l.amount, l.exempt ? QStringLiteral("E") : QString());
}

// The totals expected when no row has an amount, and also when an unreadable text stops the
// calculation.
const QStringList kZero(5, QStringLiteral("0,00"));

} // namespace

class TestDocumentTotals : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void calculate_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("vat");
        // Calculated amounts have two to four decimals, as in 50,00, 26,973 and 0,1235. The totals
        // build on these rounded amounts: 10 % VAT on 0,1235 is 0,01235.
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("vatAfter");
        // taxable, VAT, with VAT, exempt, total
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<int>("unreadRow"); // -1: read through
        // Compared only when unreadRow is 0 or more; the cases that read through just fill the
        // column with Quantity.
        QTest::addColumn<FigureField>("unreadField");

        // A row without quantity and price doesn't get the quantity 1, while the empty VAT rate
        // still becomes 0.
        QTest::newRow("nothing filled")
            << QStringList{"04|||||"} << "" << QStringList{"04|||||"} << "0" << kZero << -1 << FigureField::Quantity;
        // 29,97 less 2,997; VAT 5,93406, with VAT 32,90706.
        QTest::newRow("3 x 9,99 less 10 %")
            << QStringList{"01|3|9,99|10||"} << "22" << QStringList{"01|3|9,99|10|26,973|"} << "22"
            << QStringList{"26,97", "5,93", "32,91", "0,00", "32,91"} << -1 << FigureField::Quantity;
        // 1234,5 + 0,5 truncates to 1235; VAT 0,01235, with VAT 0,13585.
        QTest::newRow("0,12345 to four decimals")
            << QStringList{"01|1|0,12345||"} << "10" << QStringList{"01|1|0,12345||0,1235|"} << "10"
            << QStringList{"0,12", "0,01", "0,14", "0,00", "0,14"} << -1 << FigureField::Quantity;
        // Sum 20,01; VAT 4,4022; with VAT 24,4122. The empty quantity becomes 1.
        QTest::newRow("two rows of 10,005 at 22 %")
            << QStringList{"01|1|10,005||", "02||10,005||"} << "22"
            << QStringList{"01|1|10,005||10,005|", "02|1|10,005||10,005|"} << "22"
            << QStringList{"20,01", "4,40", "24,41", "0,00", "24,41"} << -1 << FigureField::Quantity;
        // 3 x 0,00085 is stored as 0,00254999...; its text 0,00255 is what rounds.
        QTest::newRow("row amount rounded from its text")
            << QStringList{"01|3|0,00085||"} << "0" << QStringList{"01|3|0,00085||0,0026|"} << "0"
            << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"} << -1 << FigureField::Quantity;
        // 0,1 + 0,355 is stored as 0,45499999...: the taxable and exempt sums
        // round their text 0,455, the sum with VAT and the total their values.
        QTest::newRow("sums rounded from their text")
            << QStringList{"01|1|0,1||", "02|1|0,355||", "03|1|0,1|||E", "04|1|0,355|||E"} << "0"
            << QStringList{"01|1|0,1||0,10|", "02|1|0,355||0,355|", "03|1|0,1||0,10|E", "04|1|0,355||0,355|E"}
            << "0" << QStringList{"0,46", "0,00", "0,45", "0,46", "0,91"} << -1 << FigureField::Quantity;
        // With nothing taxable, the total is the exempt sum alone, and yet the two differ by a
        // cent because they round differently.
        QTest::newRow("exempt sum from its text, total from its value")
            << QStringList{"01|1|0,1|||E", "02|1|0,355|||E"} << "22"
            << QStringList{"01|1|0,1||0,10|E", "02|1|0,355||0,355|E"} << "22"
            << QStringList{"0,00", "0,00", "0,00", "0,46", "0,45"} << -1 << FigureField::Quantity;
        // Each shown total rounds its own unrounded value: 1,0049, 0,10049, 1,10539.
        QTest::newRow("1,0049 at 10 %")
            << QStringList{"01|1|1,0049||"} << "10" << QStringList{"01|1|1,0049||1,0049|"} << "10"
            << QStringList{"1,00", "0,10", "1,11", "0,00", "1,11"} << -1 << FigureField::Quantity;
        // VAT falls on the 100 alone and gives 22. The exempt 50 joins only in the last total: 122
        // + 50 = 172.
        QTest::newRow("exempt 50 and 100 at 22 %")
            << QStringList{"01|1|50|||E", "02|1|100||"} << "22"
            << QStringList{"01|1|50||50,00|E", "02|1|100||100,00|"} << "22"
            << QStringList{"100,00", "22,00", "122,00", "50,00", "172,00"} << -1 << FigureField::Quantity;
        // A negative amount rounds half away from zero, as its positive
        // mirror: -1,2346; VAT -0,271612, with VAT -1,506212.
        QTest::newRow("negative rounds away from zero")
            << QStringList{"01|1|-1,23456||"} << "22" << QStringList{"01|1|-1,23456||-1,2346|"} << "22"
            << QStringList{"-1,23", "-0,27", "-1,51", "0,00", "-1,51"} << -1 << FigureField::Quantity;
        // -1,23455 lies halfway between -1,2345 and -1,2346 and goes to the one further from zero.
        QTest::newRow("negative half away from zero")
            << QStringList{"01|1|-1,23455||"} << "0" << QStringList{"01|1|-1,23455||-1,2346|"} << "0"
            << QStringList{"-1,23", "0,00", "-1,23", "0,00", "-1,23"} << -1 << FigureField::Quantity;
        // An empty rate counts as 0 and is written back as such, whereas an unreadable one stays
        // as typed.
        QTest::newRow("empty VAT becomes 0")
            << QStringList{"01|1|100||"} << "" << QStringList{"01|1|100||100,00|"} << "0"
            << QStringList{"100,00", "0,00", "100,00", "0,00", "100,00"} << -1 << FigureField::Quantity;
        // Row 2 has no quantity and price: untouched, but its 5,00 counts.
        // Row 3 gets the price 0,00. Sum 15, VAT 1,5.
        QTest::newRow("row without quantity and price still counts")
            << QStringList{"01|1|10||", "02||||5,00|", "03|3|||"} << "10"
            << QStringList{"01|1|10||10,00|", "02||||5,00|", "03|3|0,00||0,00|"} << "10"
            << QStringList{"15,00", "1,50", "16,50", "0,00", "16,50"} << -1 << FigureField::Quantity;
        // 10 less 15 is -5: it stays -5 as 10 less 5 stays 5.
        QTest::newRow("discount above 100")
            << QStringList{"01|1|10|150|"} << "0" << QStringList{"01|1|10|150|-5,00|"} << "0"
            << QStringList{"-5,00", "0,00", "-5,00", "0,00", "-5,00"} << -1 << FigureField::Quantity;
        QTest::newRow("discount below 100")
            << QStringList{"01|1|10|50|"} << "0" << QStringList{"01|1|10|50|5,00|"} << "0"
            << QStringList{"5,00", "0,00", "5,00", "0,00", "5,00"} << -1 << FigureField::Quantity;
        // Row 1 is finished with 2 x 5 = 10,00. Row 2 already has its empty quantity set to 1 when
        // the price fails, and keeps its old amount 7,00. Row 3 isn't reached, so its 99,00 stays
        // although 1 x 7 would give 7,00.
        QTest::newRow("12.50 stops it")
            << QStringList{"01|2|5||", "02||12.50||7,00|", "03|1|7||99,00|"} << "22"
            << QStringList{"01|2|5||10,00|", "02|1|12.50||7,00|", "03|1|7||99,00|"} << "22" << kZero << 2
            << FigureField::Price;
        // The VAT rate stays empty instead of becoming 0, since the run ends in row 2 before the
        // rate is looked at. Row 1 has already got its price 0,00.
        QTest::newRow("two commas in a discount")
            << QStringList{"01|3|||", "02|4|2|1,2,3|", "03|1|1||"} << ""
            << QStringList{"01|3|0,00||0,00|", "02|4|2|1,2,3||", "03|1|1||"} << "" << kZero << 2
            << FigureField::Discount;
        // The empty rows before row 30 are passed over, and the row is reported counting from 1.
        QTest::newRow("letters in a quantity")
            << QStringList{"30|1a|2||"} << "22" << QStringList{"30|1a|2||"} << "22" << kZero << 30
            << FigureField::Quantity;
        // A row without quantity and price isn't calculated, but its amount goes into the sums and
        // so must be readable.
        QTest::newRow("unreadable amount of a skipped row")
            << QStringList{"01|1|2||", "05||||x1|"} << "22" << QStringList{"01|1|2||2,00|", "05||||x1|"} << "22"
            << kZero << 5 << FigureField::Amount;
        // The rate is read after the rows, so row 1 keeps its new amount. Row 0 stands for the
        // rate, which belongs to no row.
        QTest::newRow("unreadable VAT")
            << QStringList{"01|1|10||"} << "2.2" << QStringList{"01|1|10||10,00|"} << "2.2" << kZero << 0
            << FigureField::VatRate;
    }

    void calculate()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, vat);
        QFETCH(QStringList, after);
        QFETCH(QString, vatAfter);
        QFETCH(QStringList, totals);
        QFETCH(int, unreadRow);
        QFETCH(FigureField, unreadField);

        nx::DocumentFigures in;
        in.lines = rows(before);
        in.vatRate = vat;
        // Totals from an earlier run are all replaced.
        in.taxableTotal = in.taxTotal = in.totalWithVat = in.exemptTotal = in.documentTotal = QStringLiteral("9,99");

        const nx::Calculation out = nx::calculateDocument(in);
        const auto expected = rows(after);
        // Goes through the whole array, so rows the case doesn't list must come out empty.
        for (int r = 1; r <= nx::kDocumentRowCount; ++r) {
            const std::size_t i = std::size_t(r - 1);
            QCOMPARE(written(r, out.figures.lines[i]), written(r, expected[i]));
        }
        QCOMPARE(out.figures.vatRate, vatAfter);
        const QStringList shown{out.figures.taxableTotal, out.figures.taxTotal, out.figures.totalWithVat,
                                out.figures.exemptTotal, out.figures.documentTotal};
        QCOMPARE(shown, totals);
        // Row 0 is a stop as well, hence >= 0; only -1 means that nothing was unreadable.
        QCOMPARE(out.unread.has_value(), unreadRow >= 0);
        if (out.unread) {
            QCOMPARE(out.unread->row, unreadRow);
            QCOMPARE(int(out.unread->field), int(unreadField));
        }
    }
};

NX_TEST_GUILESS_MAIN(TestDocumentTotals)

} // namespace tst_documenttotals

#include "tst_documenttotals.moc"
