/*
 * Sets up the export of one year of the maintenance schedule: columns, layout, file and sheet
 * names, and help text are gathered in yearExport and passed to the base window.
 */
#include "maintenance/ExpScadenzario.h"

#include "common/text/Text.h"
#include "maintenance/MaintenanceGrid.h"
#include "maintenance/MaintenanceHelp.h"
#include "maintenance/MaintenanceRecord.h"
#include "maintenance/Scadenzario.h"

#include <QLabel>

TfrmExpScadenzario *frmExpScadenzario = nullptr;

namespace {

nx::ExportSetup yearExport()
{
    nx::ExportSetup s;
    s.objectName = QStringLiteral("frmExpScadenzario");
    s.caption = QStringLiteral(" Esporta archivio Scadenzario Manutenzioni");
    s.fileName = QStringLiteral("Scadenzario_Manutenzioni.xls");
    s.sheetName = QStringLiteral("Scadenzario Manutenzioni");
    s.columns = nx::maintenanceColumns();
    // Reads the path from the schedule window's label when called, so it follows the year open at
    // that time. Without a schedule window the path is empty.
    s.archivePath = [] { return frmScadenzario ? nx::trim(frmScadenzario->lblFile->text()) : QString(); };
    s.layout = nx::kMaintenanceLayout.view();
    const nx::help::Topic help = nx::help::expScadenzario();
    s.helpTitle = help.title;
    s.helpParagraphs = help.paragraphs;
    return s;
}

} // namespace

TfrmExpScadenzario::TfrmExpScadenzario(QWidget *owner)
    : nx::ExportWindow(owner, yearExport())
{
}
