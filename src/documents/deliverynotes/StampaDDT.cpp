/*
 * Ties the shared output window to the delivery-note kind with the print action and names it.
 */
#include "documents/deliverynotes/StampaDDT.h"

#include "documents/deliverynotes/DeliveryNoteKind.h"

TfrmStampaDDT *frmStampaDDT = nullptr;

TfrmStampaDDT::TfrmStampaDDT(QWidget *owner)
    : nx::DocumentOutputWindow(nx::deliveryNoteKind(), nx::OutputAction::Print, owner)
{
    setObjectName(QStringLiteral("frmStampaDDT"));
}
