/*
 * Sets up the contract search: contractList builds the base setup for a tag, contractSearch adds
 * this window's texts, and both the constructor and the static copyMaps draw on that result.
 */
#include "contracts/TrovaContrattiNSC.h"

#include "common/text/Text.h"
#include "contracts/ContractRecord.h"
#include "contracts/ContrattiNSC.h"

#include <QLabel>

TfrmTrovaContrattiNSC *frmTrovaContrattiNSC = nullptr;

namespace nx {

ListSetup contractList(const QString &tag)
{
    ListSetup s;
    s.layout = kContractLayout.view();
    // Evaluated when called, not here, so it follows the file the editor shows at that moment;
    // with no editor it gives an empty path.
    s.archivePath = [] { return frmContrattiNSC ? trim(frmContrattiNSC->lblFile->text()) : QString(); };
    s.line = contractLine();
    s.maps = {editorCopyMap(tag, &contractEditorWindow, kContractLayout.view())};
    return s;
}

} // namespace nx

namespace {

nx::ListSetup contractSearch()
{
    nx::ListSetup s = nx::contractList(QStringLiteral("contrattinsc"));
    s.countPrefix = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo Contratti N.S.C.");
    return s;
}

} // namespace

// Works without a window: it builds the setup afresh and keeps just its maps, so they match those
// the constructor uses.
std::vector<nx::CopyMap> TfrmTrovaContrattiNSC::copyMaps()
{
    return contractSearch().maps;
}

TfrmTrovaContrattiNSC::TfrmTrovaContrattiNSC(QWidget *owner)
    : nx::SearchWindow(owner, QStringLiteral(" Trova contratti N.S.C. in archivio"), contractSearch(),
                       nx::contractFilters())
{
    setObjectName(QStringLiteral("frmTrovaContrattiNSC"));
    bindFilterEdits({&txtNumContratto, &txtData, &txtCliente, &txtCodFisc, &txtConducente, &txtTariffa, &txtMarca,
                     &txtTarga, &txtDifetti, &txtNote});
}
