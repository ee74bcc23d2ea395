/*
 * Searches the fine archive and loads the chosen card into the fines editor. fineList builds the
 * part that any list of fines needs; fineSearch adds the tag "multe", the count text and the print
 * title. The constructor joins that setup with the filters.
 */
#include "fines/TrovaMulte.h"

#include "common/services/Services.h"
#include "fines/FineRecord.h"

#include <QLabel>

TfrmTrovaMulte *frmTrovaMulte = nullptr;

namespace nx {

// The map is derived from the layout, not written out field by field, so it follows kFineLayout
// when that changes. The pending list passes an empty tag and turns tagging off.
ListSetup fineList(const QString &tag)
{
    ListSetup s;
    s.layout = kFineLayout.view();
    s.archivePath = inProgramFolder(kFineFile);
    s.line = fineLine();
    s.maps = {editorCopyMap(tag, &fineEditorWindow, kFineLayout.view())};
    return s;
}

} // namespace nx

namespace {

nx::ListSetup fineSearch()
{
    nx::ListSetup s = nx::fineList(QStringLiteral("multe"));
    s.countPrefix = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo Ricorsi contro Multe");
    return s;
}

} // namespace

// Goes through fineSearch so that callers get the very map the window works with.
std::vector<nx::CopyMap> TfrmTrovaMulte::copyMaps()
{
    return fineSearch().maps;
}

TfrmTrovaMulte::TfrmTrovaMulte(QWidget *owner)
    : nx::SearchWindow(owner, QStringLiteral(" Trova ricorsi contro multe in archivio"), fineSearch(),
                       {
                           {"Verbale n.", "txtNumVerb", "reportNumber"},
                           {"Data verbale:", "txtDataVerb", "reportDate"},
                           {"Ente emittente:", "txtEnteVerb", "issuingAuthority"},
                           {"Agente accertatore:", "txtAgente", "officer"},
                           {"Cliente responsabile:", "txtCliente", "customerName"},
                           {"Codice fiscale Cliente:", "txtCodFisc", "taxCode"},
                           {"Targa veicolo:", "txtTarga", "plate"},
                           {"Infrazione:", "txtInfrazione", "offence"},
                           {"Articolo violato:", "txtArticolo", "violatedArticle"},
                           {"Esito ricorso:", "txtEsito", "appealOutcome"},
                       })
{
    setObjectName(QStringLiteral("frmTrovaMulte"));
    // The edits stand in the order of the filters above; keep the two lists in step.
    bindFilterEdits({&txtNumVerb, &txtDataVerb, &txtEnteVerb, &txtAgente, &txtCliente, &txtCodFisc, &txtTarga,
                     &txtInfrazione, &txtArticolo, &txtEsito});
    setFilterColumns(2);
}
