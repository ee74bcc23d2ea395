#pragma once

#include "documents/deliverynotes/DeliveryNoteWindows.h"
#include "documents/family/LabelDialog.h"

class QComboBox;
class QLineEdit;

namespace nx {

// The tags whose editor the dialog writes into: only the delivery note's.
const std::vector<LabelDialogTarget> &transportDialogTargets();
extern const LabelDialogField kTransportTexts[7];

} // namespace nx

// The transport data of the delivery note on screen: the editor's seven
// hidden transport labels shown in edits, written back on "Applica e chiudi".
class TfrmDatiTrasporto : public nx::LabelDialog
{
    Q_OBJECT
public:
    explicit TfrmDatiTrasporto(QWidget *owner = nullptr,
                               const std::vector<nx::LabelDialogTarget> &targets = nx::transportDialogTargets());

    static void open(QWidget *editor);

    void impOraPartenzaClick();
    void impOraConsegnaClick();

    QLineEdit *txtVettore;
    QLineEdit *txtDestinazione;
    QLineEdit *txtCausale;
    QLineEdit *txtAspetto;
    QLineEdit *txtOraPartenza;
    QLineEdit *txtOraConsegna;
    QComboBox *txtPorto;
};
