/*
 * Numbers and dates are rounded, read and written here with a comma as the decimal sign. Each
 * _data method fills a table, and Qt Test runs its namesake once for each row; the columns are
 * fetched by name, so names and types must agree on both sides. Unreadable text has a different
 * outcome in each function: parseNumber returns no value, normaliseAmount gives 0,00,
 * normaliseWholeNumber gives no text and monthInYear gives 0. IsDate checks the day against the
 * calendar, while monthInYear does not.
 */
#include "common/text/Numbers.h"
#include "support/TestMain.h"

#include <QTest>

namespace tst_numbers {

class TestNumbers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rounder_data();
    void rounder();
    void parse_data();
    void parse();
    void format_data();
    void format();
    void amount_data();
    void amount();
    void wholeNumber_data();
    void wholeNumber();
    void isDate_data();
    void isDate();
    void monthInYear_data();
    void monthInYear();
};

void TestNumbers::rounder_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    // 2.675 is stored slightly below itself: extended precision keeps that,
    // plain double arithmetic would round it up to 2.68.
    QTest::newRow("2.675 to 2") << 2.675 << 2 << 2.67;
    QTest::newRow("half up") << 0.5 << 0 << 1.0;
    // A negative count of decimals acts as zero: 7.6 at -1 gives 8, where rounding to tens would
    // give 10, and 7.4 at -3 gives 7, not 0.
    QTest::newRow("negative n is whole units") << 7.6 << -1 << 8.0;
    QTest::newRow("negative n keeps 7.4") << 7.4 << -3 << 7.0;
    // Negative values round as their positive mirror: half away from zero.
    QTest::newRow("negative value") << -1.26 << 1 << -1.3;
    QTest::newRow("negative half away from zero") << -1.25 << 1 << -1.3;
    QTest::newRow("negative whole at four") << -5.0 << 4 << -5.0;
    QTest::newRow("negative half at four") << -1.23455 << 4 << -1.2346;
    QTest::newRow("negative below half at four") << -1.23454 << 4 << -1.2345;
    QTest::newRow("-2.675 like 2.675") << -2.675 << 2 << -2.67;
    QTest::newRow("negative half to whole") << -0.5 << 0 << -1.0;
    // QCOMPARE takes -0.0 and 0.0 as equal, so this row fixes the size of the result and not the
    // sign of the zero.
    QTest::newRow("negative tiny to zero") << -0.00001 << 4 << 0.0;
    QTest::newRow("four decimals") << 0.12345 << 4 << 0.1235;
    QTest::newRow("tiny to zero") << 0.00001 << 4 << 0.0;
    // 1.005 is stored slightly below itself, so it is no tie and goes down to 1.0.
    QTest::newRow("1.005 to 2") << 1.005 << 2 << 1.0;
    QTest::newRow("stored above half") << 123456.785 << 2 << 123456.79;
    QTest::newRow("stored below half") << 10.235 << 2 << 10.23;
    // 12.25 has an exact binary form, as has 1.25 above, so this is a true tie. It goes to 12.3,
    // where rounding half to even would give 12.2.
    QTest::newRow("one decimal") << 12.25 << 1 << 12.3;
}

void TestNumbers::rounder()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    // QCOMPARE on doubles allows a tiny relative difference, about one part in 10^12. That absorbs
    // the last bits of the result but still tells 2.67 from 2.68.
    QCOMPARE(Rounder(value, decimals), expected);
}

void TestNumbers::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("comma") << "12,50" << true << 12.5;
    QTest::newRow("integer") << "007" << true << 7.0;
    // Digits may be missing on either side of the comma, or on both, and count as zero. A text
    // without a comma needs at least one digit: the empty text and the bare sign below are
    // refused.
    QTest::newRow("lone comma") << "," << true << 0.0;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("trailing comma") << "5," << true << 5.0;
    QTest::newRow("sign") << "-3,5" << true << -3.5;
    QTest::newRow("blanks around") << " 4,2 " << true << 4.2;
    QTest::newRow("exponent") << "1,5E2" << true << 150.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    // The point is neither a decimal sign nor a thousands mark: it makes the whole text
    // unreadable.
    QTest::newRow("point") << "1.5" << false << 0.0;
    QTest::newRow("letters") << "12a" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("inner blank") << "1 2" << false << 0.0;
    QTest::newRow("bare sign") << "-" << false << 0.0;
    // The largest double is about 1.8E308, so this is well formed but out of range. It must come
    // back as a failure, not as infinity.
    QTest::newRow("overflow") << "1E999" << false << 0.0;
}

void TestNumbers::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const std::optional<double> v = nx::parseNumber(text);
    QCOMPARE(v.has_value(), ok);
    // A failed parse holds nothing to dereference; the value in those rows is only a filler for
    // the column.
    if (ok)
        QCOMPARE(*v, value);
}

void TestNumbers::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("trailing zeros go") << 12.5 << "12,5";
    QTest::newRow("whole") << 7.0 << "7";
    QTest::newRow("negative zero") << -0.0 << "0";
    // The sum is 0.30000000000000004 as a double. Fifteen significant digits cut that tail, and
    // the zeros left behind go too.
    QTest::newRow("fifteen digits") << 0.1 + 0.2 << "0,3";
    QTest::newRow("large") << 1234567.25 << "1234567,25";
}

void TestNumbers::format()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(nx::formatNumber(value), text);
}

void TestNumbers::amount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << "" << "0,00";
    QTest::newRow("blanks") << "   " << "0,00";
    // Unreadable text gives the same result as a real zero, so a caller that must tell them apart
    // has to parse the text itself.
    QTest::newRow("three commas") << "1,2,3" << "0,00";
    QTest::newRow("lone comma") << "," << "0,00";
    QTest::newRow("leading zeros") << "007" << "7,00";
    QTest::newRow("tiny") << "0,00001" << "0,00";
    QTest::newRow("one decimal") << "12,5" << "12,50";
    QTest::newRow("two decimals kept") << "12,50" << "12,50";
    // At least two decimals are shown and at most four: 12,5 is filled up to 12,50, 0,125 keeps
    // its third decimal and 0,12345 is rounded to 0,1235.
    QTest::newRow("three decimals") << "0,125" << "0,125";
    QTest::newRow("rounded to four") << "0,12345" << "0,1235";
    QTest::newRow("whole") << "3" << "3,00";
    QTest::newRow("garbage") << "abc" << "0,00";
    QTest::newRow("negative rounded to four") << "-0,12345" << "-0,1235";
    // The sign is dropped once rounding to four decimals leaves zero, so the text is never -0,00
    // here.
    QTest::newRow("negative tiny") << "-0,00001" << "0,00";
}

void TestNumbers::amount()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(nx::normaliseAmount(typed), shown);
}

void TestNumbers::wholeNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("leading zeros") << "007" << "7";
    QTest::newRow("all zeros") << "00000" << "0";
    QTest::newRow("plain") << "120" << "120";
    QTest::newRow("unreadable") << "1,2,3" << "";
    // A comma is accepted on input although the result has no decimals. The half goes away from
    // zero, as in Rounder, so -2,5 gives -3 and not -2.
    QTest::newRow("negative half") << "-2,5" << "-3";
}

void TestNumbers::wholeNumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // A missing result becomes a null string, which QString takes as equal to an empty one.
    QCOMPARE(nx::normaliseWholeNumber(typed).value_or(QString()), shown);
}

void TestNumbers::isDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "12/12/2026" << true;
    QTest::newRow("one-digit day and month") << "1/2/2026" << true;
    QTest::newRow("leap day") << "29/02/2024" << true;
    // 2015 is not divisible by 4, so February ends at 28; 2024 in the row above is a leap year.
    QTest::newRow("no leap day") << "29/02/2015" << false;
    QTest::newRow("april 31") << "31/04/2014" << false;
    QTest::newRow("month 13") << "01/13/2020" << false;
    QTest::newRow("day 0") << "00/01/2020" << false;
    QTest::newRow("two-digit year") << "01/01/20" << false;
    QTest::newRow("dashes") << "01-01-2020" << false;
    // The day is read first, so 31 lands in the place of the month and the date is refused instead
    // of being turned round.
    QTest::newRow("month first order") << "12/31/2020" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letters") << "ab/cd/efgh" << false;
    QTest::newRow("blank inside") << "1 /01/2020" << false;
    QTest::newRow("extra part") << "01/01/2020/1" << false;
}

void TestNumbers::isDate()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(IsDate(text), valid);
}

void TestNumbers::monthInYear_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("month");
    QTest::newRow("dd/mm/yyyy") << QByteArray("03/02/2014") << 2;
    QTest::newRow("blanks around") << QByteArray("  12/12/2014 \t\r") << 12;
    QTest::newRow("one-digit day and month") << QByteArray("1/2/2014") << 2;
    QTest::newRow("one-digit month") << QByteArray("15/7/2014") << 7;
    QTest::newRow("one-digit day") << QByteArray("5/11/2014") << 11;
    // As the cut at fixed places: the day is not checked against the month.
    QTest::newRow("february 31") << QByteArray("31/02/2014") << 2;
    // A sound date of another year gives 0, the same answer as text that is no date at all.
    QTest::newRow("another year") << QByteArray("03/02/2013") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("month 13") << QByteArray("03/13/2014") << 0;
    QTest::newRow("month 0") << QByteArray("3/0/2014") << 0;
    QTest::newRow("two-digit year") << QByteArray("3/2/14") << 0;
    // The year has to end where the trimmed text ends: 20145 begins with 2014 but must not count
    // for it.
    QTest::newRow("longer year") << QByteArray("03/02/20145") << 0;
    QTest::newRow("dashes") << QByteArray("03-02-2014") << 0;
    QTest::newRow("letters in the day") << QByteArray("ab/02/2014") << 0;
    QTest::newRow("three-digit day") << QByteArray("003/02/2014") << 0;
    // Blanks are dropped around the whole date only, never inside one of its parts.
    QTest::newRow("blank inside") << QByteArray("03/ 2/2014") << 0;
    QTest::newRow("words") << QByteArray("febbraio 2014") << 0;
}

void TestNumbers::monthInYear()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, month);
    // Each row asks for the year 2014, so a month other than 0 also proves that the year matched.
    QCOMPARE(nx::monthInYear(stored, u"2014"), month);
}

NX_TEST_GUILESS_MAIN(TestNumbers)

} // namespace tst_numbers

#include "tst_numbers.moc"
