/*
 * Drives the logo dialog by calling its handlers directly and checks what it shows and what it
 * leaves on disk. Tests that touch files first set up a TestServices, which supplies a folder,
 * scripted file choices and a record of messages; then they write files, build the dialog, call
 * FormShow and click. The picture goes from Logo.bmp or a chosen file into imgLogo, and
 * btnApplicaClick writes it back to Logo.bmp. Missing or broken files, cancelled choices and a
 * failed save have their own cases.
 */
#include "dialogs/Logo.h"
#include "common/widgets/Picture.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace tst_logo {

namespace {

// The stored logo keeps this name and the BMP format whatever file was chosen.
const QString kLogo = QStringLiteral("Logo.bmp");

// One flat colour, so a single pixel can speak for the whole picture after lossy JPEG. RGB32 is
// also what rgb() returns, which allows a direct comparison.
QImage sample(QSize size, QColor colour)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// Gives the contents of a picture file without touching the disk. The buffer writes straight into
// bytes.
QByteArray encoded(const QImage &img, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes;
}

// QImage equality also compares the pixel format, and a decoded BMP may come back in a different
// one, so both sides are brought to RGB32.
QImage rgb(const QImage &img) { return img.convertToFormat(QImage::Format_RGB32); }

// The folder's entries, to see that nothing was left behind.
QStringList entries(const nxt::TestServices &s)
{
    // Hidden entries are listed so that a temporary file with a leading dot would show up. The
    // sort is case sensitive, which puts Logo.bmp before ditta.jpg in the expected lists.
    return QDir(s.folder.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class TestLogo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showLoadsStoredLogo();
    void showFallsBackToDefault_data();
    void showFallsBackToDefault();
    void chosenJpegSavedAsBitmap();
    void chosenBitmap();
    void chooserTitleAndFilter();
    void brokenChoiceShowsDefault_data();
    void brokenChoiceShowsDefault();
    void cancelledChoiceKeepsPicture();
    void blankLogoSavesWhite();
    void defaultLogoSaved();
    void annullaLeavesLogo();
    void failedSaveLeavesLogo();
    void design();
};

void TestLogo::showLoadsStoredLogo()
{
    // Declared before the dialog so that the folder is in place when FormShow reads it, and so
    // that it outlives the dialog.
    nxt::TestServices s;
    const QImage stored = sample(QSize(40, 30), QColor(10, 120, 200));
    s.writeFile(kLogo, encoded(stored, "BMP"));
    TfrmLogo dlg;
    dlg.FormShow();
    QCOMPARE(rgb(dlg.imgLogo->picture()), stored);
}

// Both of the first two rows have empty bytes; the present column tells a missing file from an
// empty one.
void TestLogo::showFallsBackToDefault_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("present");
    QTest::newRow("no logo") << QByteArray() << false;
    QTest::newRow("empty file") << QByteArray() << true;
    // A bare literal would be stored as a QString and not fit the column, hence the explicit
    // QByteArray.
    QTest::newRow("not a picture") << QByteArray("BM this is no bitmap at all") << true;
    // The BMP headers take 14 + 40 = 54 bytes, so the cut keeps them intact with only six bytes of
    // pixels behind them.
    QTest::newRow("cut short") << encoded(sample(QSize(40, 30), Qt::red), "BMP").left(60) << true;
}

void TestLogo::showFallsBackToDefault()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, present);
    nxt::TestServices s;
    if (present)
        s.writeFile(kLogo, bytes);
    TfrmLogo dlg;
    dlg.FormShow();
    QCOMPARE(dlg.imgLogo->picture(), dlg.imgTemp->picture());
    QCOMPARE(dlg.imgTemp->picture(), nx::defaultLogo());
    // Drawn once for the windows that show it: the same picture, not a copy.
    QCOMPARE(dlg.imgTemp->picture().cacheKey(), nx::defaultLogo().cacheKey());
    // Falling back is silent: a damaged logo brings up no message.
    QVERIFY(s.messages.shown.isEmpty());
    // Showing alone writes nothing.
    QCOMPARE(QFile::exists(s.path(kLogo)), present);
}

void TestLogo::chosenJpegSavedAsBitmap()
{
    nxt::TestServices s;
    // An old logo of another size and colour, so that the checks below can only pass if it was
    // replaced.
    s.writeFile(kLogo, encoded(sample(QSize(10, 10), Qt::black), "BMP"));
    const QImage chosen = sample(QSize(297, 184), QColor(200, 40, 40));
    s.writeFile(QStringLiteral("ditta.jpg"), encoded(chosen, "JPEG"));
    // Scripted answer for the file chooser, so the click below gets its file without a user.
    s.files.choices = {{nx::FileChoice::Result::Chosen, s.path(QStringLiteral("ditta.jpg"))}};

    TfrmLogo dlg;
    dlg.FormShow();
    dlg.btnSfogliaClick();
    QCOMPARE(dlg.imgLogo->picture().size(), QSize(297, 184));
    dlg.btnApplicaClick();
    QVERIFY(dlg.wasClosed());

    const QByteArray saved = s.readFile(kLogo);
    QVERIFY(saved.startsWith("BM"));
    QImage back;
    QVERIFY(back.loadFromData(saved, "BMP"));
    QCOMPARE(back.size(), QSize(297, 184));
    const QColor centre = back.pixelColor(148, 92);
    // JPEG is lossy, so each channel may drift by up to 7: red passes from 193 to 207.
    QVERIFY2(qAbs(centre.red() - 200) < 8 && qAbs(centre.green() - 40) < 8 && qAbs(centre.blue() - 40) < 8,
             qPrintable(centre.name()));
    // Only the logo and the chosen source may remain; a temporary file left by saving would fail
    // here.
    QCOMPARE(entries(s), QStringList({kLogo, QStringLiteral("ditta.jpg")}));
    QVERIFY(s.messages.shown.isEmpty());
}

// There is no Logo.bmp beforehand, so saving has to create it. BMP keeps the pixels exactly, so
// the whole picture can be compared.
void TestLogo::chosenBitmap()
{
    nxt::TestServices s;
    const QImage chosen = sample(QSize(120, 60), QColor(0, 128, 64));
    s.writeFile(QStringLiteral("marchio.bmp"), encoded(chosen, "BMP"));
    s.files.choices = {{nx::FileChoice::Result::Chosen, s.path(QStringLiteral("marchio.bmp"))}};
    TfrmLogo dlg;
    dlg.FormShow();
    dlg.btnSfogliaClick();
    dlg.btnApplicaClick();
    QImage back;
    QVERIFY(back.loadFromData(s.readFile(kLogo), "BMP"));
    QCOMPARE(rgb(back), chosen);
}

void TestLogo::chooserTitleAndFilter()
{
    nxt::TestServices s;
    TfrmLogo dlg;
    dlg.btnSfogliaClick();
    // A list of exactly one title also shows that one click asks only once.
    QCOMPARE(s.files.titles, QStringList(QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap.")));
    QCOMPARE(s.files.filters, QStringList(QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)")));
}

void TestLogo::brokenChoiceShowsDefault_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // The two leading bytes open a JPEG, so only decoding can reveal the damage. The blank behind
    // them ends the hex escape, which would otherwise swallow the b.
    QTest::newRow("not a picture") << "logo.jpg" << QByteArray("\xff\xd8 broken jpeg");
    QTest::newRow("empty") << "logo.bmp" << QByteArray();
    QTest::newRow("gone") << "" << QByteArray();
}

void TestLogo::brokenChoiceShowsDefault()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    nxt::TestServices s;
    const QImage stored = sample(QSize(40, 30), QColor(10, 120, 200));
    s.writeFile(kLogo, encoded(stored, "BMP"));
    if (!name.isEmpty())
        s.writeFile(name, bytes);
    // For the empty name the choice points at none.jpg, which was not written, as if the file had
    // gone after being picked.
    s.files.choices = {{nx::FileChoice::Result::Chosen, s.path(name.isEmpty() ? QStringLiteral("none.jpg") : name)}};

    TfrmLogo dlg;
    dlg.FormShow();
    // The stored logo must be seen first; otherwise the default found after the click could be
    // left over from FormShow.
    QCOMPARE(rgb(dlg.imgLogo->picture()), stored);
    dlg.btnSfogliaClick();
    QCOMPARE(dlg.imgLogo->picture(), nx::defaultLogo());
    QVERIFY(s.messages.shown.isEmpty());
}

void TestLogo::cancelledChoiceKeepsPicture()
{
    nxt::TestServices s;
    const QImage stored = sample(QSize(40, 30), QColor(10, 120, 200));
    s.writeFile(kLogo, encoded(stored, "BMP"));
    // One answer for each of the two clicks: a cancelled chooser and a failed one must both leave
    // the picture alone.
    s.files.choices = {{nx::FileChoice::Result::Cancelled, {}}, {nx::FileChoice::Result::Failed, {}}};
    TfrmLogo dlg;
    dlg.FormShow();
    dlg.btnSfogliaClick();
    QCOMPARE(rgb(dlg.imgLogo->picture()), stored);
    dlg.btnSfogliaClick();
    QCOMPARE(rgb(dlg.imgLogo->picture()), stored);
}

// Blanking does not delete the file. It saves a 2 by 2 white picture, so a later FormShow finds a
// readable logo and does not fall back to the default.
void TestLogo::blankLogoSavesWhite()
{
    nxt::TestServices s;
    s.writeFile(kLogo, encoded(sample(QSize(40, 30), Qt::blue), "BMP"));
    TfrmLogo dlg;
    dlg.FormShow();
    dlg.btnCancLogoClick();
    dlg.btnApplicaClick();
    QVERIFY(dlg.wasClosed());
    const QByteArray saved = s.readFile(kLogo);
    QVERIFY(saved.startsWith("BM"));
    QImage back;
    QVERIFY(back.loadFromData(saved, "BMP"));
    QCOMPARE(rgb(back), sample(QSize(2, 2), Qt::white));
}

void TestLogo::defaultLogoSaved()
{
    nxt::TestServices s;
    s.writeFile(kLogo, encoded(sample(QSize(40, 30), Qt::blue), "BMP"));
    TfrmLogo dlg;
    dlg.FormShow();
    dlg.imgEuroClick();
    dlg.btnApplicaClick();
    QImage back;
    QVERIFY(back.loadFromData(s.readFile(kLogo), "BMP"));
    // The right side is not converted, so this also relies on the default logo being in RGB32.
    QCOMPARE(rgb(back), nx::defaultLogo());
}

void TestLogo::annullaLeavesLogo()
{
    nxt::TestServices s;
    // Kept as raw bytes, so that even a rewrite of the same picture in another encoding would be
    // noticed.
    const QByteArray before = encoded(sample(QSize(40, 30), Qt::blue), "BMP");
    s.writeFile(kLogo, before);
    s.writeFile(QStringLiteral("nuovo.jpg"), encoded(sample(QSize(50, 50), Qt::green), "JPEG"));
    s.files.choices = {{nx::FileChoice::Result::Chosen, s.path(QStringLiteral("nuovo.jpg"))}};
    TfrmLogo dlg;
    dlg.FormShow();
    dlg.btnSfogliaClick();
    dlg.btnAnnullaClick();
    QVERIFY(dlg.wasClosed());
    QCOMPARE(s.readFile(kLogo), before);
}

// After a failed save the dialog still closes, says nothing and goes back to the default picture.
// The folder in the logo's place has a subfolder, because an empty one could be removed to make
// way.
void TestLogo::failedSaveLeavesLogo()
{
    nxt::TestServices s;
    // A folder where the logo should be: it can be neither read nor replaced.
    QVERIFY(QDir(s.folder.folder).mkpath(kLogo + QStringLiteral("/dentro")));
    s.writeFile(QStringLiteral("nuovo.jpg"), encoded(sample(QSize(50, 50), Qt::green), "JPEG"));
    s.files.choices = {{nx::FileChoice::Result::Chosen, s.path(QStringLiteral("nuovo.jpg"))}};
    TfrmLogo dlg;
    dlg.FormShow();
    QCOMPARE(dlg.imgLogo->picture(), nx::defaultLogo());
    dlg.btnSfogliaClick();
    // Shows that the new picture was loaded, so the default found after btnApplicaClick comes from
    // the failed save.
    QCOMPARE(dlg.imgLogo->picture().size(), QSize(50, 50));
    dlg.btnApplicaClick();
    QVERIFY(dlg.wasClosed());
    QCOMPARE(dlg.imgLogo->picture(), nx::defaultLogo());
    QVERIFY(s.messages.shown.isEmpty());
    QVERIFY(QFileInfo(s.path(kLogo)).isDir());
    QCOMPARE(QDir(s.path(kLogo)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList(u"dentro"_qs));
    // No half-written file left beside it.
    QCOMPARE(entries(s), QStringList({kLogo, QStringLiteral("nuovo.jpg")}));
}

// The dialog is built but not shown and no handler runs, so no TestServices is set up.
void TestLogo::design()
{
    TfrmLogo dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Impostazione logo Ditta"));
    QCOMPARE(dlg.imgLogo->contentsRect().size(), QSize(297, 184));
    // isHidden reports an explicit hide; isVisible would be false for every child of a dialog not
    // yet shown.
    QVERIFY(dlg.imgTemp->isHidden());
    QVERIFY(dlg.imgBianco->isHidden());
    // The same white picture that blankLogoSavesWhite expects on disk.
    QCOMPARE(dlg.imgBianco->picture(), sample(QSize(2, 2), Qt::white));
    QCOMPARE(dlg.btnSfoglia->text(), QStringLiteral("Sfoglia..."));
    QCOMPARE(dlg.btnApplica->text(), QStringLiteral("Applica e chiudi"));
    QCOMPARE(dlg.btnAnnulla->text(), QStringLiteral("Annulla"));
    // These two react to clicks but take no keyboard focus, so tabbing passes them by.
    QCOMPARE(dlg.btnCancLogo->focusPolicy(), Qt::NoFocus);
    QCOMPARE(dlg.imgEuro->focusPolicy(), Qt::NoFocus);
    QVERIFY(dlg.btnCancLogo->isClickable());
    QVERIFY(dlg.imgEuro->isClickable());
    QCOMPARE(dlg.btnCancLogo->toolTip(),
             QStringLiteral("Cancella il logo: i documenti verranno stampati senza logo."));
    QCOMPARE(dlg.imgEuro->toolTip(), QStringLiteral("Ripristina il logo predefinito del programma."));
}

NX_TEST_MAIN(TestLogo)

} // namespace tst_logo

#include "tst_logo.moc"
