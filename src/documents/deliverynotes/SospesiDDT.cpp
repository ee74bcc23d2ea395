/*
 * Ties the shared pending list to the delivery-note kind, then sets its object name.
 */
#include "documents/deliverynotes/SospesiDDT.h"

#include "documents/deliverynotes/DeliveryNoteKind.h"

TfrmSospesiDDT *frmSospesiDDT = nullptr;

TfrmSospesiDDT::TfrmSospesiDDT(QWidget *owner)
    : nx::DocumentPendingList(nx::deliveryNoteKind(), owner)
{
    setObjectName(QStringLiteral("frmSospesiDDT"));
}
