#pragma once

#include "common/output/RtfWriter.h"

// The extended contract: the whole rental contract written as
// "Contratto_NSC.rtf" from the contract editor's fields as they stand, for
// the operator to finish in a word processor.
class TfrmStampaContrattoNSC : public nx::RtfExportDialog
{
    Q_OBJECT
public:
    // The owner is the contract editor whose fields the document takes.
    explicit TfrmStampaContrattoNSC(QWidget *owner = nullptr);

    void subContrattoNSC();

protected:
    void run() override { subContrattoNSC(); }
};

extern TfrmStampaContrattoNSC *frmStampaContrattoNSC;

namespace nx {
// The document from the editor's components (each trimmed), byte for byte.
QByteArray contractRtf(const QWidget *editor);
} // namespace nx

// The editor's extended-contract command: the dialog with the editor's tag.
void openContractRtf(QWidget *editor);
