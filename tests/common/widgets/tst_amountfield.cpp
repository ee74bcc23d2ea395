#include "common/widgets/AmountField.h"
#include "common/text/Numbers.h"
#include "common/widgets/Window.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>

namespace tst_amountfield {

namespace {

// An amount edit of the rate card's length beside another edit.
struct AmountWindow
{
    nx::Window w;
    QLineEdit *amount = new QLineEdit(&w);
    QLineEdit *other = new QLineEdit(&w);
    AmountWindow()
    {
        amount->setMaxLength(10);
        nx::makeAmountEdit(amount);
        w.show();
        QApplication::setActiveWindow(&w);
    }
    // Typed into the edit, then the edit is left.
    QString leave(const QString &typed)
    {
        amount->setFocus();
        amount->setText(typed);
        other->setFocus();
        return amount->text();
    }
};

} // namespace

class TestAmountField : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writtenBackOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << "" << "0,00";
        QTest::newRow("whole") << "7" << "7,00";
        QTest::newRow("one decimal") << "12,5" << "12,50";
        QTest::newRow("five decimals") << "0,12345" << "0,1235";
        QTest::newRow("two commas") << "1,2,3" << "0,00";
        // Every character of the field typed: written back longer, cut to the
        // field's length, the value as typed.
        QTest::newRow("ten digits") << "1234567890" << "1234567890";
        QTest::newRow("nine digits and comma") << "123456789," << "123456789,";
        QTest::newRow("eight digits") << "99999999" << "99999999,0";
        QTest::newRow("one decimal at the end") << "12345678,5" << "12345678,5";
        QTest::newRow("leading zeros") << "0000000007" << "7,00";
        QTest::newRow("rounded up to a whole") << "9999,99999" << "10000,00";
    }
    void writtenBackOnLeaving()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        AmountWindow a;
        QCOMPARE(a.leave(typed), shown);
    }

    // Whatever fits the field, the cut of the written-back text drops only
    // zeros (and the comma) that the rule appended: the value is the one the
    // rule computed.
    void cutKeepsTheValue()
    {
        AmountWindow a;
        QRandomGenerator random(20260112);
        const QString keys = QStringLiteral("0123456789,");
        int cut = 0;
        for (int i = 0; i < 3000; ++i) {
            QString typed;
            const int length = 1 + int(random.bounded(10));
            for (int k = 0; k < length; ++k)
                typed.append(keys.at(int(random.bounded(i % 3 ? 10 : 11))));
            const QString whole = nx::normaliseAmount(typed);
            const QString shown = a.leave(typed);
            QVERIFY2(whole.startsWith(shown), qPrintable(typed));
            const QString dropped = whole.mid(shown.size());
            QVERIFY2(dropped.count(u'0') + dropped.count(u',') == dropped.size(), qPrintable(typed));
            QCOMPARE(nx::parseNumber(shown), nx::parseNumber(whole));
            cut += dropped.isEmpty() ? 0 : 1;
        }
        // Enough of the texts were long enough to be cut.
        QVERIFY(cut > 100);
    }
};

NX_TEST_MAIN(TestAmountField)

} // namespace tst_amountfield

#include "tst_amountfield.moc"
