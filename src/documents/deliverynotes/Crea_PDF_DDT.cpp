/*
 * Binds the shared output window to the delivery-note kind and the PDF action, under its own
 * object name.
 */
#include "documents/deliverynotes/Crea_PDF_DDT.h"

#include "documents/deliverynotes/DeliveryNoteKind.h"

TfrmCrea_PDF_DDT *frmCrea_PDF_DDT = nullptr;

TfrmCrea_PDF_DDT::TfrmCrea_PDF_DDT(QWidget *owner)
    : nx::DocumentOutputWindow(nx::deliveryNoteKind(), nx::OutputAction::Pdf, owner)
{
    setObjectName(QStringLiteral("frmCrea_PDF_DDT"));
}
