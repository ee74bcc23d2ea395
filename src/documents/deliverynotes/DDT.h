#pragma once

#include "documents/deliverynotes/DeliveryNoteWindows.h"
#include "documents/family/DocumentEditorWindow.h"

// The delivery-note editor over the yearly archive "<year>.ddt", opened by
// the documents menu.
class TfrmDDT : public nx::DocumentEditorWindow
{
    Q_OBJECT
public:
    explicit TfrmDDT(QWidget *owner = nullptr);

    // The transport dialog over the editor.
    void cmdDatiTrasportoClick();
};
