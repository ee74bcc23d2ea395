#pragma once

#include "common/output/RtfWriter.h"
#include "fines/FineWindows.h"

// The appeal letter against a fine: "Ricorso_contro_Multa.rtf" written from
// the fines editor's card as it stands, for the operator to finish in a word
// processor.
class TfrmStampaRicorso : public nx::RtfExportDialog
{
    Q_OBJECT
public:
    explicit TfrmStampaRicorso(QWidget *owner = nullptr);

    // Reads the card shown in the editor that owns the dialog.
    void subRicorso();

protected:
    void run() override { subRicorso(); }
};

namespace nx {
// The letter from the editor's components (each trimmed), byte for byte.
QByteArray appealRtf(const QWidget *editor);
} // namespace nx

// The fines editor's Print command: the dialog with the tag "multe".
void openAppealLetter(QWidget *editor);
