#pragma once

#include "common/widgets/Window.h"

#include <QFrame>
#include <QImage>

class QLabel;
class QPushButton;
namespace nx { class Picture; }

namespace nx {

// A picture shown whole within its box, kept at its own size for saving.
class PictureBox : public QFrame
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

// The logo the program has of its own, for a firm that has none.
QImage defaultLogo();

// A picture file read whole; a null image when it is missing or unreadable.
QImage loadPicture(const QString &path);

} // namespace nx

// The issuing firm's logo, kept as "Logo.bmp" in the program folder for the
// printed documents.
class TfrmLogo : public nx::Window
{
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget *owner = nullptr);

    void FormShow() override;
    void btnSfogliaClick();
    void btnCancLogoClick();
    void imgEuroClick();
    void btnApplicaClick();
    void btnAnnullaClick();

    nx::PictureBox *imgLogo;
    nx::PictureBox *imgTemp;
    nx::PictureBox *imgBianco;
    QPushButton *btnSfoglia;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;
    nx::Picture *btnCancLogo;
    nx::Picture *imgEuro;

private:
    void showDefault();
};

extern TfrmLogo *frmLogo;
