/*
 * Fills the three deadline lists, which share one class and differ in the selection they are
 * given. The selection decides both the archive to read and the test a card must pass: imminent
 * cards come from the current year, day and month cards from the year picked in the schedule's
 * calendar. Accepted cards get a sort key in an extra last column, and the grid is sorted on it
 * once the filling has succeeded.
 */
#include "maintenance/Scadenze.h"

#include "common/widgets/DateParts.h"
#include "common/storage/Record.h"
#include "common/services/Services.h"
#include "common/text/Text.h"
#include "common/widgets/TextGrid.h"
#include "maintenance/Deadlines.h"
#include "maintenance/MaintenanceGrid.h"
#include "maintenance/MaintenanceHelp.h"
#include "maintenance/MaintenanceRecord.h"
#include "maintenance/Scadenzario.h"
#include "maintenance/ScheduleCalendar.h"

TfrmExpImminenti *frmExpImminenti = nullptr;
TfrmExpGiornaliere *frmExpGiornaliere = nullptr;
TfrmExpMensili *frmExpMensili = nullptr;

namespace nx {

namespace {

const LayoutView kDeadlineView = kMaintenanceLayout.view();
// Position of the key column, which the constructor appends after those of maintenanceColumns(). A
// column added there must move this number too, or the sort would use the wrong one.
constexpr int kKeyColumn = 20;

// The date picked in the schedule's calendar as "dd/mm/yyyy".
QString calendarDate()
{
    const QDate d = frmScadenzario ? frmScadenzario->calAppuntamenti->selectedDate() : today();
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

DeadlineList::DeadlineList(QWidget *owner, DeadlineSelection selection, const QString &objectName,
                           const QString &caption, const QString &fileName, const QString &sheetName)
    : ExportWindow(owner, [&] {
        ExportSetup s;
        s.objectName = objectName;
        s.caption = caption;
        s.fileName = fileName;
        s.sheetName = sheetName;
        s.columns = maintenanceColumns();
        ExportColumn key{QStringLiteral("Codice univoco"), QStringLiteral("Codice univoco"), 150, {}};
        key.editable = true;
        s.columns.push_back(key);
        // A function and not a value: m_selection is initialised only after the base class, so the
        // path must not be asked for while the base is being built.
        s.archivePath = [this] { return archivePath(); };
        s.layout = kDeadlineView;
        const help::Topic topic = help::scadenze();
        s.helpTitle = topic.title;
        s.helpParagraphs = topic.paragraphs;
        return s;
    }())
    , m_selection(selection)
{
}

QString DeadlineList::archivePath() const
{
    if (m_selection == DeadlineSelection::Imminent)
        return currentYearArchive(today());
    // In "05/03/2024" the four characters from position 6 are the year, so the file is 2024.sca in
    // the program folder.
    return programFolder() + calendarDate().mid(6, 4) + QString::fromUtf16(kMaintenanceExtension);
}

void DeadlineList::fillGrid()
{
    std::function<bool(const char *)> listed;
    switch (m_selection) {
    case DeadlineSelection::Imminent: {
        const QDate t = today();
        // A card for which isImminent gives no answer is left out of the list.
        listed = [t](const char *r) { return isImminent(r, t).value_or(false); };
        break;
    }
    case DeadlineSelection::Day: {
        const int field = kDeadlineView.index("dueDate");
        // The date is read once, when the test is made, and compared as text, so dueDate must have
        // the same dd/MM/yyyy form.
        listed = [field, date = calendarDate()](const char *r) { return fieldText(r, kDeadlineView, field) == date; };
        break;
    }
    case DeadlineSelection::Month: {
        const QString c = calendarDate();
        // "03" becomes index 2 in the month names. Both sides are lowered, so the stored month may
        // differ in capitals.
        const QString month = lowerAZ(monthNames().at(c.mid(3, 2).toInt() - 1));
        const QString year = c.mid(6, 4);
        const int monthField = kDeadlineView.index("dueMonth");
        const int yearField = kDeadlineView.index("dueYear");
        listed = [=](const char *r) {
            return lowerAZ(fieldText(r, kDeadlineView, monthField)) == month && fieldText(r, kDeadlineView, yearField) == year;
        };
        break;
    }
    }
    const Filled outcome =
        fillFromArchive(listed, [](GridBuilder &rows, const char *r) { rows.addCell(deadlineKey(r)); });
    // Any other outcome leaves the grid unsorted.
    if (outcome == Filled::Done)
        StringGridSort(grdRecords(), kKeyColumn);
}

} // namespace nx

TfrmExpImminenti::TfrmExpImminenti(QWidget *owner)
    : nx::DeadlineList(owner, nx::DeadlineSelection::Imminent, QStringLiteral("frmExpImminenti"),
                       QStringLiteral(" Scadenze imminenti"), QStringLiteral("Scadenze_Imminenti.xls"),
                       QStringLiteral("Scadenze imminenti"))
{
}

TfrmExpGiornaliere::TfrmExpGiornaliere(QWidget *owner)
    : nx::DeadlineList(owner, nx::DeadlineSelection::Day, QStringLiteral("frmExpGiornaliere"),
                       QStringLiteral(" Scadenze del giorno"), QStringLiteral("Scadenze_Giornaliere.xls"),
                       QStringLiteral("Scadenze del giorno"))
{
}

TfrmExpMensili::TfrmExpMensili(QWidget *owner)
    : nx::DeadlineList(owner, nx::DeadlineSelection::Month, QStringLiteral("frmExpMensili"),
                       QStringLiteral(" Scadenze del mese"), QStringLiteral("Scadenze_Mensili.xls"),
                       QStringLiteral("Scadenze del mese"))
{
}
