/*
 * Builds a fixed-size box with a picture, a link and a close button from the design given to its
 * protected constructor. The mouse handlers merely forward to the ClickLink created there, so they
 * are usable once construction has finished.
 */
#include "shell/AboutBox.h"

#include "shell/ClickLink.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nx {

AboutBox::AboutBox(QWidget *owner, const AboutBoxDesign &design)
    : Window(owner)
{
    setObjectName(QLatin1String(design.objectName));
    setWindowTitle(design.caption);
    setFixedFrame();
    setPlacement(Placement::Screen);

    m_picture = new Picture(this, design.pictureName, design.picture, design.pictureSize, QStringLiteral("Noltrix"));
    m_icon = new Picture(this, design.iconName, design.icon, QSize(30, 30));
    lnkWeb = makeLinkLabel(this, "lnkWeb", design.linkText);
    btnChiudi = makeButton(this, "btnChiudi", QStringLiteral("Chiudi"));
    btnChiudi->setMinimumWidth(100);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    bottom->addWidget(m_icon);
    bottom->addWidget(lnkWeb);
    bottom->addStretch();
    bottom->addWidget(btnChiudi);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(18, 18, 18, 14);
    root->setSpacing(14);
    root->addWidget(m_picture);
    root->addLayout(bottom);
    // Ties the window's size to the layout's size hint, so a larger picture or longer link text
    // enlarges the box by itself.
    root->setSizeConstraint(QLayout::SetFixedSize);

    // One ClickLink serves both the label and the icon, so either leads to design.open.
    m_link = new ClickLink(lnkWeb, m_icon, design.open);
    onClick(btnChiudi, this, &AboutBox::btnChiudiClick);
    addWayOut(btnChiudi);
}

// Gives the close button the keyboard focus when the box appears.
void AboutBox::FormShow()
{
    btnChiudi->setFocus();
}

void AboutBox::btnChiudiClick()
{
    closeWindow();
}

void AboutBox::lnkWebMouseDown()
{
    m_link->press();
}

void AboutBox::lnkWebMouseUp()
{
    m_link->release();
}

void AboutBox::lnkWebClick()
{
    m_link->click();
}

} // namespace nx
