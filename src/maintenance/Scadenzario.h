#pragma once

#include "common/windows/CardEditorWindow.h"
#include "maintenance/MaintenanceWindows.h"
#include "maintenance/ScheduleCalendar.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace nx {
class YearPanel;
}

// The maintenance schedule: the start page with the year entry, the
// calendar and the alert of imminent deadlines, then the editor of the
// year's cards.
class TfrmScadenzario : public nx::CardEditorWindow
{
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget *owner = nullptr);
    // Registers this editor with the pickers and dialogs that write into it;
    // start-up calls it.
    static void registerTargets();

    // Each showing: the start page, then the alert.
    void FormShow() override;
    // The start page back for the next showing, the sound stopped.
    void FormClose() override;

    // The alert of the start page over the current year's archive; a
    // reading that fails is said, with neither banner shown.
    void subAvviso();

    void cmdTrovaClick() override;
    void cmdGuidaClick() override;
    void cmdImportaClick();
    void cmdEsportaClick();
    void cmdDaEffettuareClick();
    void cmdEffettuateClick();
    void cmdDaConfermareClick();
    void btnGiornoClick();
    void btnMeseClick();
    void btnOKClick();

    nx::CardReport card() const override;

    nx::YearPanel *panAvvio;
    QWidget *panContainer;
    QLabel *lblFile; // the open year's archive (on the start page)
    QLabel *lblAnno;
    QLabel *lblData;
    QLabel *lblOra;
    ScheduleCalendar *calAppuntamenti;
    nx::Picture *btnGiorno;
    nx::Picture *btnMese;
    nx::Picture *imgPresenti;
    nx::Picture *imgAssenti;
    QLabel *lblOK;
    QPushButton *btnOK;

protected:
    // The calendar, made at the first showing.
    void buildComponents() override;

private:
    QWidget *makeStartContent();
    // Save's steps around the required fields.
    bool prepareSave();
    bool buildDate();
    QComboBox *combo(const char *name) const;
};
