/*
 * Builds a search window for maintenance deadlines from a list setup, a table of filters and a
 * copy map that carries the picked record into the editor. The setup and the map use the same
 * record layout, so a field key means the same in both. The archive searched is the one named by
 * the editor's file label.
 */
#include "maintenance/TrovaScadenzario.h"

#include "common/text/Text.h"
#include "maintenance/MaintenanceRecord.h"
#include "maintenance/Scadenzario.h"

#include <QLabel>

TfrmTrovaScadenzario *frmTrovaScadenzario = nullptr;

namespace {

nx::ListSetup maintenanceSearch()
{
    nx::ListSetup s;
    s.layout = nx::kMaintenanceLayout.view();
    // The function itself is handed over, not its result, so the path is not frozen when the setup
    // is built.
    s.archivePath = &TfrmTrovaScadenzario::editorArchive;
    s.line = nx::maintenanceLine();
    s.countPrefix = QStringLiteral("Il presente elenco contiene ");
    s.printTitle = QStringLiteral("Riepilogo scadenze manutenzioni");
    s.maps = TfrmTrovaScadenzario::copyMaps();
    return s;
}

} // namespace

QString TfrmTrovaScadenzario::editorArchive()
{
    // Without an editor the path is empty, so test for that before opening it.
    return frmScadenzario ? nx::trim(frmScadenzario->lblFile->text()) : QString();
}

nx::CopyMap TfrmTrovaScadenzario::editorMap(const QString &tag)
{
    return nx::editorCopyMap(tag, &maintenanceEditorWindow, nx::kMaintenanceLayout.view());
}

std::vector<nx::CopyMap> TfrmTrovaScadenzario::copyMaps()
{
    return {editorMap(QStringLiteral("Scadenzario"))};
}

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget *owner)
    : nx::SearchWindow(owner, QStringLiteral(" Trova scadenze manutenzioni in archivio"), maintenanceSearch(),
                       {
                           {"Data scadenza (gg/mm/aaaa):", "txtData", "dueDate"},
                           {"Ora appuntamento (HH:MM):", "txtOra", "appointmentTime"},
                           {"Proprietario o responsabile:", "txtConducente", "ownerName"},
                           {"Codice fiscale:", "txtCodFisc", "ownerTaxCode"},
                           {"Tipo manutenzione:", "txtManutenzione", "maintenanceType"},
                           {"Targa veicolo:", "txtTarga", "plate"},
                           {"Marca:", "txtMarca", "make"},
                           {"Modello:", "txtModello", "model"},
                           {"Dettagli intervento:", "txtDettagli", "workDetails"},
                           {"Note:", "txtNote", "notes"},
                       })
{
    setObjectName(QStringLiteral("frmTrovaScadenzario"));
    // Keep the order of the filter table above: the third address, txtConducente, belongs to its
    // third row, "ownerName".
    bindFilterEdits({&txtData, &txtOra, &txtConducente, &txtCodFisc, &txtManutenzione, &txtTarga, &txtMarca,
                     &txtModello, &txtDettagli, &txtNote});
}
