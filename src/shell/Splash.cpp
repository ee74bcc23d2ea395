#include "shell/Splash.h"

#include "shell/Artwork.h"
#include "shell/ClickLink.h"
#include "shell/Misc.h"
#include "common/Picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSplash *frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget *owner)
    : nx::Window(owner)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral(" Noltrix - Ideato e sviluppato dal team Noltrix Software"));
    setFixedFrame();

    imgSplash = new nx::Picture(this, "imgSplash", nx::art::productPicture, QSize(600, 320), QStringLiteral("Noltrix"));
    imgWeb = new nx::Picture(this, "imgWeb", nx::art::globeIcon, QSize(30, 30));
    lnkWeb = nx::makeLinkLabel(this, "lnkWeb", QString::fromUtf16(nx::kSiteLabel));
    btnChiudi = nx::makeButton(this, "btnChiudi", QStringLiteral("Chiudi"));
    btnChiudi->setMinimumWidth(100);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    bottom->addWidget(imgWeb);
    bottom->addWidget(lnkWeb);
    bottom->addStretch();
    bottom->addWidget(btnChiudi);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(18, 18, 18, 14);
    root->setSpacing(14);
    root->addWidget(imgSplash);
    root->addLayout(bottom);
    root->setSizeConstraint(QLayout::SetFixedSize);

    m_link = new nx::ClickLink(lnkWeb, imgWeb, [] { TMisc::Open(QString::fromUtf16(nx::kSiteUrl)); });
    nx::onClick(btnChiudi, this, &TfrmSplash::btnChiudiClick);
}

void TfrmSplash::FormShow()
{
    centreOnScreen();
    btnChiudi->setFocus();
}

void TfrmSplash::btnChiudiClick()
{
    closeWindow();
}

void TfrmSplash::lnkWebMouseDown()
{
    m_link->press();
}

void TfrmSplash::lnkWebMouseUp()
{
    m_link->release();
}

void TfrmSplash::lnkWebClick()
{
    m_link->click();
}
