/*
 * Ties the shared search window to the delivery-note kind, then sets its object name.
 */
#include "documents/deliverynotes/TrovaDDT.h"

#include "documents/deliverynotes/DeliveryNoteKind.h"

TfrmTrovaDDT *frmTrovaDDT = nullptr;

TfrmTrovaDDT::TfrmTrovaDDT(QWidget *owner)
    : nx::DocumentSearchWindow(nx::deliveryNoteKind(), owner)
{
    setObjectName(QStringLiteral("frmTrovaDDT"));
}
