#pragma once

#include "common/windows/ListWindow.h"
#include "maintenance/MaintenanceWindows.h"

namespace nx {

// Which flag a status list looks at.
enum class MaintenanceStatus {
    ToDo,        // doneFlag "No"
    Done,        // doneFlag "Sì"
    ToBeConfirmed // toBeConfirmedFlag "Sì"
};

// The cards of the schedule's open year that carry one flag, sorted, with
// no count line; a double click loads a card into the editor.
class MaintenanceStatusList : public ListWindow
{
    Q_OBJECT
public:
    MaintenanceStatusList(QWidget *owner, MaintenanceStatus status, const QString &objectName);
};

} // namespace nx

// The maintenance still to do (the name reads backwards).
class TfrmConfermati : public nx::MaintenanceStatusList
{
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget *owner = nullptr);
};

// The maintenance done (the name reads backwards).
class TfrmNonConfermati : public nx::MaintenanceStatusList
{
    Q_OBJECT
public:
    explicit TfrmNonConfermati(QWidget *owner = nullptr);
};

// The appointments still to confirm.
class TfrmDaConfermare : public nx::MaintenanceStatusList
{
    Q_OBJECT
public:
    explicit TfrmDaConfermare(QWidget *owner = nullptr);
};
