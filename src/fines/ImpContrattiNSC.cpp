/*
 * Sets up a search window that copies one rental contract of a chosen year into the fines editor.
 * The constructor passes its base class the list setup, the contract filters and the texts of the
 * year panel. The setup carries the copy map, which says what contract field goes into what editor
 * component. The archive path is no fixed value: it is worked out from the window's file label
 * when it is asked for.
 */
#include "fines/ImpContrattiNSC.h"

#include "common/text/Text.h"
#include "contracts/ContractRecord.h"

#include <QLabel>

TfrmImpContrattiNSC *frmImpContrattiNSC = nullptr;

namespace {

// Runs while the arguments of the base constructor are evaluated, so `window` is not yet a built
// object. It is only captured here; the label is read later, when the stored function is called.
nx::ListSetup contractImport(TfrmImpContrattiNSC *window)
{
    nx::ListSetup s;
    s.layout = nx::kContractLayout.view();
    // The year panel's archive; the panel exists by the time anything reads.
    s.archivePath = [window] { return nx::trim(window->lblFile->text()); };
    s.line = nx::contractLine();
    s.countPrefix = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo Contratti N.S.C.");
    s.maps = TfrmImpContrattiNSC::copyMaps();
    return s;
}

nx::SearchYear contractYear()
{
    // Filled by position. The extension is a UTF-16 constant, read up to its terminating zero to
    // give the QString wanted here.
    return {QString::fromUtf16(nx::kContractExtension),
            QStringLiteral("Importa dati da archivio annuale contratti N.S.C."),
            QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da un contratto "
                           "di autonoleggio senza conducente."),
            QStringLiteral("N.B. Ciascun documento può importare i dati da un solo contratto.")};
}

} // namespace

// A single map, filed under the tag "multe". It stores the address of fineEditorWindow, not its
// result, so the editor is looked up only when that function is called. The first name of an entry
// is the editor's component and the last the contract's field: txtTarga receives "plate". The kind
// has to agree with the component, and the three Combo entries are the ones the editor fills with
// lists.
std::vector<nx::CopyMap> TfrmImpContrattiNSC::copyMaps()
{
    using nx::CopyValue;
    using nx::FieldKind;
    // The contract holds make and model in one text: it goes whole into the
    // make, and the fine's model stays as typed.
    return {{QStringLiteral("multe"),
             &fineEditorWindow,
             {CopyValue::field("txtNumContratto", FieldKind::Edit, "contractNumber"),
              CopyValue::field("txtDataContratto", FieldKind::Edit, "contractDate"),
              CopyValue::field("txtDataInizio", FieldKind::Edit, "startDate"),
              CopyValue::field("txtOraInizio", FieldKind::Edit, "startTime"),
              CopyValue::field("txtDataFine", FieldKind::Edit, "endDate"),
              CopyValue::field("txtOraFine", FieldKind::Edit, "endTime"),
              CopyValue::field("txtVeicolo", FieldKind::Combo, "vehicleType"),
              CopyValue::field("txtMarca", FieldKind::Edit, "makeAndModel"),
              CopyValue::field("txtTarga", FieldKind::Edit, "plate"),
              CopyValue::field("txtCliente", FieldKind::Edit, "customerName"),
              CopyValue::field("txtCodFisc", FieldKind::Edit, "taxCode"),
              CopyValue::field("txtRecapito", FieldKind::Edit, "preferredContact"),
              CopyValue::field("txtIndirizzoRes", FieldKind::Edit, "residenceAddress"),
              CopyValue::field("txtComuneRes", FieldKind::Edit, "residenceTown"),
              CopyValue::field("txtProvRes", FieldKind::Combo, "residenceProvince"),
              CopyValue::field("txtCapRes", FieldKind::Edit, "residencePostcode"),
              CopyValue::field("txtDataNasc", FieldKind::Edit, "birthDate"),
              CopyValue::field("txtComuneNasc", FieldKind::Edit, "birthTown"),
              CopyValue::field("txtProvNasc", FieldKind::Combo, "birthProvince")}}};
}

TfrmImpContrattiNSC::TfrmImpContrattiNSC(QWidget *owner)
    : nx::SearchWindow(owner, QStringLiteral(" Importa dati da archivio annuale contratti N.S.C."),
                       contractImport(this),
                       nx::contractFilters(), contractYear())
{
    setObjectName(QStringLiteral("frmImpContrattiNSC"));
    // ContractFilterEdits is the second base and is built after SearchWindow, so its pointers can
    // be bound only here in the body, not from the SearchWindow constructor.
    bindFilterEdits({&txtNumContratto, &txtData, &txtCliente, &txtCodFisc, &txtConducente, &txtTariffa, &txtMarca,
                     &txtTarga, &txtDifetti, &txtNote});
}
