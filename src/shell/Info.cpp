/*
 * Configures the shared about box with the product logo, the contact address and an action that
 * starts a mail to it.
 */
#include "shell/Info.h"

#include "shell/Artwork.h"
#include "dialogs/Misc.h"

TfrmInfo *frmInfo = nullptr;

TfrmInfo::TfrmInfo(QWidget *owner)
    : nx::AboutBox(owner, {"frmInfo", QStringLiteral(" Informazioni su Noltrix"), "imgLogo", nx::art::productLogo,
                           QSize(460, 150), "imgEmail", nx::art::envelopeIcon,
                           QString::fromUtf16(nx::kContactAddress),
                           [this] {
                               // One pair of double quotes encloses the whole mail link, opened
                               // before mailto: and closed after the body text, because subject
                               // and body contain spaces.
                               TMisc::Open(this, QStringLiteral("\"mailto:") + QString::fromUtf16(nx::kContactAddress)
                                                     + QStringLiteral("?subject=Software Noltrix&body=")
                                                     + QStringLiteral("Salve, desidererei avere le seguenti "
                                                                      "informazioni sul software in oggetto:\""));
                           }})
    , imgLogo(m_picture)
    , imgEmail(m_icon)
{
}
