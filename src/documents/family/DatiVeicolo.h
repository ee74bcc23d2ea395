#pragma once

#include "common/windows/CopyMap.h"
#include "documents/family/LabelDialog.h"

class QLineEdit;

namespace nx {

// The document editors with a vehicle block, registered at start-up by
// their kind (registerDocumentTargets).
using VehicleDialogTarget = LabelDialogTarget;
using VehicleDialogTargets = Registrations<&VehicleDialogTarget::tag>;

// The tags in the order they are tried.
const std::vector<VehicleDialogTarget> &vehicleDialogTargets();

// The dialog's edits and the editor's hidden labels they come from and go
// back to, in the order Apply writes them.
using VehicleText = LabelDialogField;
extern const VehicleText kVehicleTexts[6];

} // namespace nx

// The rented vehicle of a document typed by hand: the editor's six hidden
// vehicle labels shown in edits, written back on "Applica e chiudi".
class TfrmDatiVeicolo : public nx::LabelDialog
{
    Q_OBJECT
public:
    explicit TfrmDatiVeicolo(QWidget *owner = nullptr,
                             const std::vector<nx::VehicleDialogTarget> &targets = nx::vehicleDialogTargets());

    // The caller's side: a fresh dialog owned by the editor, tagged, its
    // edits filled from the editor's labels, shown modally and deleted.
    static void open(QWidget *editor, const QString &tag);

    QLineEdit *txtVeicolo;
    QLineEdit *txtMarca;
    QLineEdit *txtColore;
    QLineEdit *txtImmatricolazione;
    QLineEdit *txtAlimentazione;
    QLineEdit *txtTarga;
};

// The long-lived dialog of the start-up table.
extern TfrmDatiVeicolo *frmDatiVeicolo;
