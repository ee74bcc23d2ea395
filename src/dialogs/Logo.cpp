/*
 * Lets the user choose, clear or restore the company logo and stores it as a bitmap in the program
 * folder. The large picture box holds the working state: showing the window fills it, the browse,
 * clear and restore handlers only replace what it shows, and Apply alone writes it to disk. Two
 * hidden boxes keep the default and blank pictures ready for those handlers. A null image means
 * absent or unreadable and leads back to the default, which is drawn in code with the same car as
 * the restore icon.
 */
#include "dialogs/Logo.h"

#include "common/storage/DiskFlush.h"
#include "common/services/Services.h"
#include "common/widgets/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <QtEndian>

TfrmLogo *frmLogo = nullptr;

namespace {

const QString kLogoFile = QStringLiteral("Logo.bmp");
// The hint text in the constructor repeats this size as 297x184, so the two must change together.
const QSize kLogoSize(297, 184);
const QColor kInk(24, 62, 120);
const QColor kAccent(222, 150, 20);

// A car seen from the side, drawn into the given box.
void drawCar(QPainter &p, const QRectF &box, const QColor &body, const QColor &glass)
{
    const qreal w = box.width();
    const qreal h = box.height();
    // Turns fractions of the box into points, with (0, 0) at its top left and (1, 1) at its bottom
    // right. One outline therefore serves both the small icon and the logo.
    const auto at = [&](qreal x, qreal y) { return QPointF(box.left() + x * w, box.top() + y * h); };

    QPainterPath shape;
    shape.moveTo(at(0.02, 0.78));
    shape.lineTo(at(0.02, 0.56));
    shape.quadTo(at(0.04, 0.44), at(0.18, 0.42));
    shape.lineTo(at(0.30, 0.40));
    shape.quadTo(at(0.40, 0.12), at(0.55, 0.12));
    shape.lineTo(at(0.70, 0.12));
    shape.quadTo(at(0.80, 0.14), at(0.88, 0.40));
    shape.quadTo(at(0.98, 0.44), at(0.98, 0.60));
    shape.lineTo(at(0.98, 0.78));
    shape.closeSubpath();
    // The painter's pen and brush are changed and not restored, so callers set their own again
    // before drawing on.
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(shape);

    QPainterPath windows;
    windows.moveTo(at(0.36, 0.40));
    windows.quadTo(at(0.43, 0.20), at(0.55, 0.20));
    windows.lineTo(at(0.61, 0.20));
    windows.lineTo(at(0.61, 0.40));
    windows.closeSubpath();
    windows.moveTo(at(0.65, 0.20));
    windows.lineTo(at(0.70, 0.20));
    windows.quadTo(at(0.77, 0.22), at(0.82, 0.40));
    windows.lineTo(at(0.65, 0.40));
    windows.closeSubpath();
    p.setBrush(glass);
    p.drawPath(windows);

    // The radius mixes height and width so that the wheels suit boxes of different proportions. In
    // the logo the box is 68 by 48, which gives 6.24 + 2.38 = 8.62.
    const qreal r = 0.13 * h + 0.035 * w;
    for (qreal x : {0.24, 0.76}) {
        const QPointF c = at(x, 0.80);
        p.setBrush(glass);
        // A slightly larger disc in the glass colour goes down first and leaves a gap between the
        // tyre and the body.
        p.drawEllipse(c, r * 1.18, r * 1.18);
        p.setBrush(body.darker(140));
        p.drawEllipse(c, r, r);
        p.setBrush(glass);
        p.drawEllipse(c, r * 0.38, r * 0.38);
    }
}

QImage blankPicture()
{
    // Clearing the logo needs a real picture: a null one could not be saved and would bring the
    // default back when the window is shown. Two by two white pixels survive saving and loading.
    QImage white(2, 2, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
}

// The blank-logo icon: an empty sheet, crossed out.
void blankArt(QPainter &p, const QRectF &r, const QString &)
{
    // The margins are shares of the rectangle: in a 30 by 30 one, the sheet is 20.4 wide and 25.2
    // high.
    const QRectF sheet = r.adjusted(r.width() * 0.16, r.height() * 0.08, -r.width() * 0.16, -r.height() * 0.08);
    p.setPen(QPen(QColor(120, 120, 120), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    const QRectF cross = sheet.adjusted(sheet.width() * 0.22, sheet.height() * 0.22, -sheet.width() * 0.22,
                                        -sheet.height() * 0.22);
    p.setPen(QPen(QColor(200, 30, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(cross.topLeft(), cross.bottomRight());
    p.drawLine(cross.topRight(), cross.bottomLeft());
}

// The default-logo icon: the car of the default logo on a badge.
void defaultLogoArt(QPainter &p, const QRectF &r, const QString &)
{
    const QRectF badge = r.adjusted(1, 1, -1, -1);
    const qreal w = badge.width();
    const qreal h = badge.height();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(badge, w * 0.18, h * 0.18);
    drawCar(p, QRectF(badge.left() + w * 0.1, badge.top() + h * 0.18, w * 0.8, h * 0.54), Qt::white, kInk);
    p.setBrush(kAccent);
    p.drawRect(QRectF(badge.left() + w * 0.2, badge.top() + h * 0.8, w * 0.6, h * 0.08));
}

// Flattened onto white, as it prints: a bitmap keeps no transparency.
bool saveAsBitmap(const QImage &picture, const QString &path)
{
    if (picture.isNull())
        return false;
    // The copy keeps the picture's own pixel size; the fitting done by PictureBox affects only the
    // view.
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        // The inner block ends the painter, so drawing is finished before the image is encoded.
        QPainter p(&flat);
        p.drawImage(0, 0, picture);
    }
    // Written aside and moved over the old logo only when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!flat.save(&file, "BMP")) {
        file.cancelWriting();
        return false;
    }
    return nx::commitFlushed(file);
}

} // namespace

namespace nx {

QImage loadPicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The file is read whole and closed on return, so a picture on show does not keep the logo
    // file open while a new one replaces it.
    QByteArray bytes = file.readAll();
    // Qt reads a cut bitmap as far as it goes and leaves the rest of the
    // picture undefined: a bitmap shorter than its header says is unreadable.
    if (bytes.startsWith("BM") && bytes.size() >= 6) {
        const quint32 declared = qFromLittleEndian<quint32>(bytes.constData() + 2);
        if (declared > quint32(bytes.size()))
            return {};
    }
    // The buffer works on these bytes without copying them, so they must outlive the reader.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Photographs may carry their orientation as metadata; this turns them upright on loading.
    reader.setAutoTransform(true);
    return reader.read();
}

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent)
{
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    const QRect area = contentsRect();
    QSize size = m_picture.size();
    // Only pictures too large for the area are scaled, with their proportions kept: 594 by 184 in
    // an area of 297 by 184 becomes 297 by 92. Smaller ones stay at their own size and are
    // centred.
    if (size.width() > area.width() || size.height() > area.height())
        size.scale(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    target.moveCenter(area.center());
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, m_picture);
}

namespace {

QImage drawDefaultLogo()
{
    QImage logo(kLogoSize, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A key ring around the car: rental without a driver.
    const QRectF ring(18, 38, 96, 96);
    p.setPen(QPen(kAccent, 7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring);
    drawCar(p, ring.adjusted(14, 22, -14, -26), kInk, Qt::white);
    // The pen is set again because drawCar leaves none. The shaft then runs down from just below
    // the ring, with one short tooth to the right.
    p.setPen(QPen(kAccent, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(ring.center().x(), ring.bottom() + 4), QPointF(ring.center().x(), ring.bottom() + 26));
    p.drawLine(QPointF(ring.center().x(), ring.bottom() + 16), QPointF(ring.center().x() + 10, ring.bottom() + 16));

    QFont f(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the lettering in step with the fixed picture, whatever the screen
    // resolution.
    f.setPixelSize(40);
    f.setBold(true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    p.setFont(f);
    p.setPen(kInk);
    const QRectF words(126, 60, 165, 52);
    p.drawText(words, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Noltrix"));
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRect(QRectF(129, 114, 150, 4));
    // Painting ends before the picture is handed out and shared.
    p.end();
    return logo;
}

} // namespace

QImage defaultLogo()
{
    // Drawn once: the windows that show it share the one picture.
    static const QImage logo = drawDefaultLogo();
    return logo;
}

} // namespace nx

TfrmLogo::TfrmLogo(QWidget *owner)
    : nx::Window(owner)
{
    setObjectName(QStringLiteral("frmLogo"));
    setWindowTitle(QStringLiteral("Impostazione logo Ditta"));
    setFixedFrame();
    setPlacement(nx::Placement::Owner);

    // These boxes are never laid out or shown; they only store a picture for the handlers to copy.
    const auto picture = [this](const char *name) {
        auto *box = nx::make<nx::PictureBox>(this, name);
        box->hide();
        return box;
    };
    imgTemp = picture("imgTemp");
    imgTemp->setPicture(nx::defaultLogo());
    imgBianco = picture("imgBianco");
    imgBianco->setPicture(blankPicture());

    imgLogo = nx::make<nx::PictureBox>(this, "imgLogo");
    imgLogo->setFrameShape(QFrame::Box);
    imgLogo->setLineWidth(1);
    // The two extra pixels each way make room for the one-pixel frame, leaving exactly the logo
    // size inside.
    imgLogo->setFixedSize(kLogoSize + QSize(2, 2));
    imgLogo->setAutoFillBackground(true);
    QPalette pal = imgLogo->palette();
    pal.setColor(QPalette::Window, Qt::white);
    imgLogo->setPalette(pal);

    btnCancLogo = new nx::Picture(this, "btnCancLogo", blankArt, QSize(30, 30));
    imgEuro = new nx::Picture(this, "imgEuro", defaultLogoArt, QSize(30, 30));
    // The two pictures carry no caption: the hint says what each one does.
    btnCancLogo->setToolTip(QStringLiteral("Cancella il logo: i documenti verranno stampati senza logo."));
    imgEuro->setToolTip(QStringLiteral("Ripristina il logo predefinito del programma."));

    btnSfoglia = nx::makeButton(this, "btnSfoglia", QStringLiteral("Sfoglia..."));
    btnApplica = nx::makeButton(this, "btnApplica", QStringLiteral("Applica e chiudi"));
    btnAnnulla = nx::makeButton(this, "btnAnnulla", QStringLiteral("Annulla"));

    auto *text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(nx::makeLabel(this, QStringLiteral("Caricare il logo della Ditta in formato Jpeg o Bitmap")));
    text->addWidget(nx::makeLabel(this, QStringLiteral("con dimensioni uguali a 297x184 pixel.")));

    auto *icons = new QVBoxLayout;
    icons->addWidget(btnCancLogo);
    icons->addWidget(imgEuro);
    icons->addStretch();

    auto *pictureRow = new QHBoxLayout;
    pictureRow->addWidget(imgLogo);
    pictureRow->addLayout(icons);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnSfoglia);
    buttons->addStretch();
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 24, 18);
    root->setSpacing(14);
    root->addLayout(text);
    root->addLayout(pictureRow);
    root->addLayout(buttons);
    root->setSizeConstraint(QLayout::SetFixedSize);

    nx::onClick(btnSfoglia, this, &TfrmLogo::btnSfogliaClick);
    nx::onClick(btnCancLogo, this, &TfrmLogo::btnCancLogoClick);
    nx::onClick(imgEuro, this, &TfrmLogo::imgEuroClick);
    nx::onClick(btnApplica, this, &TfrmLogo::btnApplicaClick);
    nx::onClick(btnAnnulla, this, &TfrmLogo::btnAnnullaClick);
    addWayOut(btnAnnulla);
}

void TfrmLogo::showDefault()
{
    imgLogo->setPicture(imgTemp->picture());
}

void TfrmLogo::FormShow()
{
    const QImage stored = nx::loadPicture(nx::programFolder() + kLogoFile);
    // A missing file and a damaged one are treated alike. The default is only shown at this point;
    // nothing is written until Apply.
    if (stored.isNull())
        showDefault();
    else
        imgLogo->setPicture(stored);
}

void TfrmLogo::btnSfogliaClick()
{
    const nx::FileChoice choice = nx::services().files->openFile(
        this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
        QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    // Cancelling the choice keeps the picture already on show, whereas a chosen file that cannot
    // be read switches to the default.
    if (choice.result != nx::FileChoice::Result::Chosen)
        return;
    const QImage chosen = nx::loadPicture(choice.path);
    if (chosen.isNull())
        showDefault();
    else
        imgLogo->setPicture(chosen);
}

void TfrmLogo::btnCancLogoClick()
{
    imgLogo->setPicture(imgBianco->picture());
}

void TfrmLogo::imgEuroClick()
{
    showDefault();
}

void TfrmLogo::btnApplicaClick()
{
    if (!saveAsBitmap(imgLogo->picture(), nx::programFolder() + kLogoFile))
        showDefault();
    closeWindow();
}

void TfrmLogo::btnAnnullaClick()
{
    // The handlers have changed only the view, so leaving this way keeps the stored logo as it
    // was.
    closeWindow();
}
