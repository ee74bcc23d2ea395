#include "shell/Avvio.h"

#include <QApplication>

TfrmAvvio *frmAvvio = nullptr;

TfrmAvvio::TfrmAvvio(QWidget *owner)
    : nx::Window(owner)
{
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Noltrix"));
}

void TfrmAvvio::FormClose()
{
    QApplication::quit();
}

void TfrmAvvio::imgEsciClick()
{
    QApplication::quit();
}
