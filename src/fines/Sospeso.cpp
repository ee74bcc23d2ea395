#include "fines/Sospeso.h"

#include "fines/FineRecord.h"
#include "fines/TrovaMulte.h"

TfrmSospeso *frmSospeso = nullptr;

namespace {

nx::ListSetup pendingAppeals()
{
    // Untagged: the double click always loads into the editor. Unlike the
    // documents' pending lists this one is sorted.
    nx::ListSetup s = nx::fineList(QString());
    s.tagged = false;
    s.printTitle = QStringLiteral("Riepilogo ricorsi in sospeso");
    s.listedOnShow = nx::fieldEquals(nx::kFineLayout.view(), "pendingFlag", QStringLiteral("Sì"));
    return s;
}

} // namespace

TfrmSospeso::TfrmSospeso(QWidget *owner)
    : nx::ListWindow(owner, QStringLiteral(" Riepilogo ricorsi in sospeso"), pendingAppeals())
{
    setObjectName(QStringLiteral("frmSospeso"));
}
