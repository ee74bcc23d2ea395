// The key scheme a key test runs under: inside a KeyScheme the widgets read
// their standard keys in the scheme asked for; at its end the platform's
// scheme is back. A plain edit here has Qt's keys alone, none of the
// program's rules.

#include "support/KeyScheme.h"
#include "support/TestMain.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QTest>

namespace tst_keyscheme {

namespace {

const QKeySequence kCtrlY(Qt::CTRL | Qt::Key_Y);
const QKeySequence kCtrlShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);

// What a plain edit holds after "ab", Ctrl+Z and `redo`.
QString redoneBy(const QKeySequence &redo)
{
    QLineEdit e;
    e.show();
    e.setFocus();
    QTest::keyClicks(&e, QStringLiteral("ab"));
    QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&e, Qt::Key(redo[0].key()), redo[0].keyboardModifiers());
    return e.text();
}

} // namespace

class TestKeyScheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void redoKeysOfEachScheme_data()
    {
        QTest::addColumn<nxt::Keys>("keys");
        QTest::addColumn<bool>("ctrlYRedoes");
        for (const nxt::NamedKeys &k : nxt::kKeySchemes)
            QTest::addRow("%s", k.name) << k.keys << (k.keys == nxt::Keys::Offscreen);
    }
    void redoKeysOfEachScheme()
    {
        QFETCH(nxt::Keys, keys);
        QFETCH(bool, ctrlYRedoes);
        // The platform the tests run on redoes with both.
        const QList<QKeySequence> platform = QKeySequence::keyBindings(QKeySequence::Redo);
        QVERIFY(platform.contains(kCtrlY));
        QVERIFY(platform.contains(kCtrlShiftZ));
        {
            const nxt::KeyScheme scheme(keys);
            const QList<QKeySequence> redo = QKeySequence::keyBindings(QKeySequence::Redo);
            QCOMPARE(redo.contains(kCtrlY), ctrlYRedoes);
            QVERIFY(redo.contains(kCtrlShiftZ));
            QCOMPARE(redoneBy(kCtrlY), ctrlYRedoes ? u"ab"_qs : QString());
            QCOMPARE(redoneBy(kCtrlShiftZ), u"ab"_qs);
        }
        QCOMPARE(QKeySequence::keyBindings(QKeySequence::Redo), platform);
        QCOMPARE(redoneBy(kCtrlY), u"ab"_qs);
    }
};

NX_TEST_MAIN(TestKeyScheme)

} // namespace tst_keyscheme

#include "tst_keyscheme.moc"
