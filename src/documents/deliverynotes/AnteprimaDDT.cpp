/*
 * Binds the shared output window to the delivery-note kind and the preview action, under its own
 * object name.
 */
#include "documents/deliverynotes/AnteprimaDDT.h"

#include "documents/deliverynotes/DeliveryNoteKind.h"

TfrmAnteprimaDDT *frmAnteprimaDDT = nullptr;

TfrmAnteprimaDDT::TfrmAnteprimaDDT(QWidget *owner)
    : nx::DocumentOutputWindow(nx::deliveryNoteKind(), nx::OutputAction::Preview, owner)
{
    setObjectName(QStringLiteral("frmAnteprimaDDT"));
}
