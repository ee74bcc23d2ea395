#include "shell/Info.h"

#include "shell/Artwork.h"
#include "shell/ClickLink.h"
#include "shell/Misc.h"
#include "common/Picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmInfo *frmInfo = nullptr;

TfrmInfo::TfrmInfo(QWidget *owner)
    : nx::Window(owner)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral(" Informazioni su Noltrix"));
    setFixedFrame();

    imgLogo = new nx::Picture(this, "imgLogo", nx::art::productLogo, QSize(460, 150), QStringLiteral("Noltrix"));
    imgEmail = new nx::Picture(this, "imgEmail", nx::art::envelopeIcon, QSize(30, 30));
    lnkWeb = nx::makeLinkLabel(this, "lnkWeb", QString::fromUtf16(nx::kContactAddress));
    btnChiudi = nx::makeButton(this, "btnChiudi", QStringLiteral("Chiudi"));
    btnChiudi->setMinimumWidth(100);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(8);
    bottom->addWidget(imgEmail);
    bottom->addWidget(lnkWeb);
    bottom->addStretch();
    bottom->addWidget(btnChiudi);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(18, 18, 18, 14);
    root->setSpacing(14);
    root->addWidget(imgLogo);
    root->addLayout(bottom);
    root->setSizeConstraint(QLayout::SetFixedSize);

    m_link = new nx::ClickLink(lnkWeb, imgEmail, [] {
        TMisc::Open(QStringLiteral("\"mailto:") + QString::fromUtf16(nx::kContactAddress)
                    + QStringLiteral("?subject=") + QStringLiteral("Software Noltrix") + QStringLiteral("&body=")
                    + QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:")
                    + QStringLiteral("\""));
    });
    nx::onClick(btnChiudi, this, &TfrmInfo::btnChiudiClick);
}

void TfrmInfo::FormShow()
{
    centreOnScreen();
    btnChiudi->setFocus();
}

void TfrmInfo::btnChiudiClick()
{
    closeWindow();
}

void TfrmInfo::lnkWebMouseDown()
{
    m_link->press();
}

void TfrmInfo::lnkWebMouseUp()
{
    m_link->release();
}

void TfrmInfo::lnkWebClick()
{
    m_link->click();
}
