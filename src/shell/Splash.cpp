/*
 * Configures the shared about box as the credits box, with the product picture and a link that
 * opens the web site.
 */
#include "shell/Splash.h"

#include "shell/Artwork.h"
#include "dialogs/Misc.h"

TfrmSplash *frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget *owner)
    : nx::AboutBox(owner, {"frmSplash", QStringLiteral(" Noltrix - Ideato e sviluppato dal team Noltrix Software"),
                           "imgSplash", nx::art::productPicture, QSize(600, 320), "imgWeb", nx::art::globeIcon,
                           QString::fromUtf16(nx::kSiteLabel),
                           [this] { TMisc::Open(this, QString::fromUtf16(nx::kSiteUrl)); }})
    , imgSplash(m_picture)
    , imgWeb(m_icon)
{
}
