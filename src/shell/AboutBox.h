#pragma once
// The about and credits boxes: a picture of the product over a line with a
// small icon, a link and "Chiudi". Pressing the link or its icon hands its
// target to the system opener.

#include "common/widgets/Picture.h"
#include "common/widgets/Window.h"

#include <functional>

class QLabel;
class QPushButton;
namespace nx {

class ClickLink;

struct AboutBoxDesign
{
    const char *objectName;
    QString caption;
    const char *pictureName;
    PictureArt picture;
    QSize pictureSize;
    const char *iconName;
    PictureArt icon;
    QString linkText;
    std::function<void()> open;
};

class AboutBox : public Window
{
    Q_OBJECT
public:
    void FormShow() override;
    void btnChiudiClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void lnkWebClick();

    QLabel *lnkWeb;
    QPushButton *btnChiudi;

protected:
    AboutBox(QWidget *owner, const AboutBoxDesign &design);
    Picture *m_picture;
    Picture *m_icon;

private:
    ClickLink *m_link;
};

} // namespace nx
