/*
 * Lists the customers whose callBackFlag field holds "Sì" in a modal window: open creates the
 * window, whose constructor takes the archive, line, filter and copy map from callBackList.
 */
#include "customers/Ricontatta.h"

#include "common/services/Services.h"
#include "customers/CustomerRecord.h"
#include "customers/TrovaClienti.h"

#include <memory>

TfrmRicontatta *frmRicontatta = nullptr;

namespace {

nx::ListSetup callBackList()
{
    nx::ListSetup s;
    s.layout = nx::kCustomerLayout.view();
    s.archivePath = nx::inProgramFolder(nx::kCustomerFile);
    // The search window's line, ending in openIssues where the search shows the notes.
    s.line = TfrmTrovaClienti::customerLine("openIssues");
    s.printTitle = QStringLiteral("Riepilogo Clienti da ricontattare");
    // No tag: the pick always goes to the customer editor, as its own search's does.
    s.tagged = false;
    s.maps = {TfrmTrovaClienti::editorMap()};
    s.listedOnShow = nx::fieldEquals(s.layout, "callBackFlag", QStringLiteral("Sì"));
    return s;
}

} // namespace

TfrmRicontatta::TfrmRicontatta(QWidget *owner)
    : nx::ListWindow(owner, QStringLiteral(" Riepilogo Clienti da ricontattare"), callBackList())
{
    setObjectName(QStringLiteral("frmRicontatta"));
}

void TfrmRicontatta::open(QWidget *caller)
{
    nx::showFresh<TfrmRicontatta>(caller);
}
