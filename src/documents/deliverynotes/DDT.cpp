/*
 * Binds the shared document editor to the delivery-note kind and adds a command that opens the
 * transport dialog over it.
 */
#include "documents/deliverynotes/DDT.h"

#include "documents/deliverynotes/DatiTrasporto.h"
#include "documents/deliverynotes/DeliveryNoteKind.h"

TfrmDDT *frmDDT = nullptr;

QWidget *deliveryNoteEditorWindow()
{
    return frmDDT;
}

TfrmDDT::TfrmDDT(QWidget *owner)
    : nx::DocumentEditorWindow(nx::deliveryNoteKind(), owner)
{
    setObjectName(QStringLiteral("frmDDT"));
}

void TfrmDDT::cmdDatiTrasportoClick()
{
    TfrmDatiTrasporto::open(this);
}
