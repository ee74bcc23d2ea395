#include "common/services/Modules.h"
#include "common/services/Services.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTest>
#include <memory>

namespace tst_modules {

namespace {

// Whether a library whose file name starts with `stem` is mapped into this process.
bool mapped(const QByteArray &stem)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/" + stem);
}

} // namespace

// The large libraries come with the program's own libraries, on first use.
class TestModules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void soundLibraryComesOnFirstUse()
    {
        // Linking the program loads neither Qt Multimedia nor Qt Charts.
        QVERIFY(!mapped("libQt6Multimedia.so"));
        QVERIFY(!mapped("libQt6Charts.so"));
        using Create = nx::SoundService *(*)();
        const auto create =
            reinterpret_cast<Create>(nx::moduleFunction(QStringLiteral("noltrix_sound"), "noltrix_createSound"));
        QVERIFY(create);
        QVERIFY(mapped("libQt6Multimedia.so"));
        QVERIFY(!mapped("libQt6Charts.so"));
    }

    void chartLibraryExportsItsFactory()
    {
        QVERIFY(nx::moduleFunction(QStringLiteral("noltrix_chart"), "noltrix_createTakingsChart"));
        QVERIFY(mapped("libQt6Charts.so"));
    }

    void missingLibraryOrFunctionIsNull_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("symbol");
        QTest::newRow("no such library") << QStringLiteral("noltrix_nessuna") << QByteArray("noltrix_createSound");
        QTest::newRow("no such function") << QStringLiteral("noltrix_sound") << QByteArray("noltrix_createChart");
    }
    void missingLibraryOrFunctionIsNull()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, symbol);
        QVERIFY(!nx::moduleFunction(name, symbol.constData()));
    }
};

NX_TEST_MAIN(TestModules)

} // namespace tst_modules

#include "tst_modules.moc"
