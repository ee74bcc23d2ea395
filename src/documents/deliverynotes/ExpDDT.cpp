/*
 * Ties the shared export window to the delivery-note kind and names it.
 */
#include "documents/deliverynotes/ExpDDT.h"

#include "documents/deliverynotes/DeliveryNoteKind.h"

TfrmExpDDT *frmExpDDT = nullptr;

TfrmExpDDT::TfrmExpDDT(QWidget *owner)
    : nx::DocumentExportWindow(nx::deliveryNoteKind(), QStringLiteral("frmExpDDT"), owner)
{
}
