/*
 * Implements three maintenance lists that differ only in the flag they filter on and in their
 * title. Each window class passes its status to MaintenanceStatusList, which turns it into a
 * field, a wanted value and a title through valuesOf and builds the list setup from them.
 */
#include "maintenance/Confermati.h"

#include "maintenance/MaintenanceRecord.h"
#include "maintenance/TrovaScadenzario.h"

TfrmConfermati *frmConfermati = nullptr;
TfrmNonConfermati *frmNonConfermati = nullptr;
TfrmDaConfermare *frmDaConfermare = nullptr;

namespace nx {

namespace {

// Holds pointers to string literals, so copies are cheap and nothing has to be freed.
struct StatusValues
{
    const char *field;
    const char16_t *flag;
    const char16_t *title; // the caption after a blank, and the print title
};

// ToBeConfirmed leaves the switch and takes the final return, which also answers a value outside
// the enumeration. With no default case, compilers can warn when a new status is not handled.
StatusValues valuesOf(MaintenanceStatus status)
{
    switch (status) {
    case MaintenanceStatus::ToDo: return {"doneFlag", u"No", u"Riepilogo manutenzioni da effettuare"};
    case MaintenanceStatus::Done: return {"doneFlag", u"Sì", u"Riepilogo manutenzioni effettuate"};
    case MaintenanceStatus::ToBeConfirmed: break;
    }
    return {"toBeConfirmedFlag", u"Sì", u"Riepilogo appuntamenti da confermare"};
}

ListSetup statusList(const StatusValues &v)
{
    ListSetup s;
    s.layout = kMaintenanceLayout.view();
    // Passed as a function, so the list asks for the schedule's archive when it needs it and does
    // not fix a path here.
    s.archivePath = &TfrmTrovaScadenzario::editorArchive;
    s.line = maintenanceLine();
    s.printTitle = QString::fromUtf16(v.title);
    s.tagged = false;
    s.maps = {TfrmTrovaScadenzario::editorMap(QString())};
    // The filter compares one flag field with its text, for example "doneFlag" with "No" for the
    // work still to do.
    s.listedOnShow = fieldEquals(s.layout, v.field, QString::fromUtf16(v.flag));
    return s;
}

} // namespace

MaintenanceStatusList::MaintenanceStatusList(QWidget *owner, MaintenanceStatus status, const QString &objectName)
    : ListWindow(owner, u' ' + QString::fromUtf16(valuesOf(status).title), statusList(valuesOf(status)))
{
    setObjectName(objectName);
}

} // namespace nx

TfrmConfermati::TfrmConfermati(QWidget *owner)
    : nx::MaintenanceStatusList(owner, nx::MaintenanceStatus::ToDo, QStringLiteral("frmConfermati"))
{
}

TfrmNonConfermati::TfrmNonConfermati(QWidget *owner)
    : nx::MaintenanceStatusList(owner, nx::MaintenanceStatus::Done, QStringLiteral("frmNonConfermati"))
{
}

TfrmDaConfermare::TfrmDaConfermare(QWidget *owner)
    : nx::MaintenanceStatusList(owner, nx::MaintenanceStatus::ToBeConfirmed, QStringLiteral("frmDaConfermare"))
{
}
