#pragma once

#include "common/windows/ExportWindow.h"
#include "maintenance/MaintenanceWindows.h"

namespace nx {

// Which deadlines a list shows.
enum class DeadlineSelection {
    Imminent, // notice period containing today, current year's archive
    Day,      // the calendar's date
    Month,    // the calendar's month
};

// The deadline lists: the cards a selection accepts, with the sort key
// "Codice univoco", in date and time order; all twenty columns exported.
class DeadlineList : public ExportWindow
{
    Q_OBJECT
public:
    DeadlineList(QWidget *owner, DeadlineSelection selection, const QString &objectName, const QString &caption,
                 const QString &fileName, const QString &sheetName);

    // The archive the list reads.
    QString archivePath() const;

protected:
    void fillGrid() override;

private:
    DeadlineSelection m_selection;
};

} // namespace nx

class TfrmExpImminenti : public nx::DeadlineList
{
    Q_OBJECT
public:
    explicit TfrmExpImminenti(QWidget *owner = nullptr);
};

class TfrmExpGiornaliere : public nx::DeadlineList
{
    Q_OBJECT
public:
    explicit TfrmExpGiornaliere(QWidget *owner = nullptr);
};

class TfrmExpMensili : public nx::DeadlineList
{
    Q_OBJECT
public:
    explicit TfrmExpMensili(QWidget *owner = nullptr);
};
