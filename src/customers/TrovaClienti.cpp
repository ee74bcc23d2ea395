/*
 * Sets up a search over the customer archive. The constructor hands its base class the list
 * settings from customerSearch and ten filter rows, each tying a caption and an edit name to a
 * record field. customerLine and editorMap are static, so the call-back list can reuse them
 * without creating a search window.
 */
#include "customers/TrovaClienti.h"

#include "common/services/Services.h"
#include "customers/Clienti.h"
#include "customers/CustomerRecord.h"

#include <QLabel>

TfrmTrovaClienti *frmTrovaClienti = nullptr;

namespace {

nx::ListSetup customerSearch()
{
    nx::ListSetup s;
    s.layout = nx::kCustomerLayout.view();
    s.archivePath = nx::inProgramFolder(nx::kCustomerFile);
    s.line = TfrmTrovaClienti::customerLine("notes");
    s.countPrefix = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo Clienti");
    s.maps = TfrmTrovaClienti::copyMaps();
    return s;
}

} // namespace

// Name, contact and town are padded to 30, 20 and 25 so the columns line up; the last field is
// taken whole, as nothing after it can be shifted.
std::vector<nx::LinePart> TfrmTrovaClienti::customerLine(std::string_view lastField)
{
    return {nx::pad("customerName", 30), nx::literal(u"  Tel. "), nx::pad("preferredContact", 20),
            nx::literal(u"  Città: "), nx::pad("residenceTown", 25), nx::literal(u"  "), nx::whole(lastField)};
}

nx::CopyMap TfrmTrovaClienti::editorMap()
{
    // The lambda reads frmClienti when it is called, so a map built before the editor exists can
    // still find it later.
    return nx::editorCopyMap(QStringLiteral("clienti"), [] { return static_cast<QWidget *>(frmClienti); },
                             nx::kCustomerLayout.view());
}

std::vector<nx::CopyMap> TfrmTrovaClienti::copyMaps()
{
    return Callers::after({editorMap()});
}

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner)
    : nx::SearchWindow(owner, QStringLiteral(" Trova Clienti in archivio"), customerSearch(),
                       {
                           {"Cognome e nome Cliente:", "txtCliente", "customerName"},
                           {"Comune di residenza:", "txtComuneRes", "residenceTown"},
                           {"Partita IVA:", "txtPartitaIva", "vatNumber"},
                           {"Codice fiscale:", "txtCodFisc", "taxCode"},
                           {"Tel. casa:", "txtTelCasa", "homePhone"},
                           {"Tel. cellulare:", "txtTelCel", "mobilePhone"},
                           {"Numero patente:", "txtNumPat", "licenceNumber"},
                           {"Conducente supplementare:", "txtConducente", "additionalDriver"},
                           {"Questioni in sospeso:", "txtQuestioni", "openIssues"},
                           {"Note:", "txtNote", "notes"},
                       })
{
    setObjectName(QStringLiteral("frmTrovaClienti"));
    // These addresses stand in the same order as the ten filter rows above; keep the two lists in
    // step.
    bindFilterEdits({&txtCliente, &txtComuneRes, &txtPartitaIva, &txtCodFisc, &txtTelCasa, &txtTelCel, &txtNumPat,
                     &txtConducente, &txtQuestioni, &txtNote});
}
