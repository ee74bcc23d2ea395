#pragma once

#include "bookings/BookingWindows.h"
#include "common/windows/ExportWindow.h"
#include "bookings/BookingHelp.h"

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace nx {

// How long a period a booking list shows. Interval: between two dates chosen
// elsewhere (the availability summary), no selection panel, the window fills
// its grid itself through fillSorted().
enum class BookingPeriod { Year, Month, Day, Interval };

// The booking lists of the editor's open year, by pickup: the bookings of
// the year (filled when shown), of a month or of a day (chosen on the
// selection panel panAnno), each with the sort key "Codice Univoco" and the
// export of the sixteen columns. The availability summary is one of them,
// over the archive and with the help topic it gives.
class BookingListWindow : public ExportWindow
{
    Q_OBJECT
public:
    BookingListWindow(QWidget *owner, BookingPeriod period, const QString &objectName, const QString &caption,
                      const help::Topic &topic = help::riepPrenotazioni(),
                      std::function<QString()> archivePath = {});

    void FormShow() override;
    void btnVisualizzaClick();
    void icoEsciClick();

    // Only with a selection panel, made with the grid.
    Late<QWidget> panAnno{this};
    Late<QComboBox> cboSelezione{this};
    Late<QComboBox> cboGiorno{this}; // daily list only
    Late<QLabel> lblAnno{this};
    Late<QLabel> lblApri{this};
    Late<QPushButton> btnVisualizza{this};

protected:
    void buildComponents() override;
    void fillGrid() override;
    // Fills the grid with the bookings `listed` accepts and sorts it by
    // pickup; sorted only when the reading ran to its end (Done).
    Filled fillSorted(const std::function<bool(const char *record)> &listed);

private:
    BookingPeriod m_period;
};

} // namespace nx

class TfrmRiepAnnualePren : public nx::BookingListWindow
{
    Q_OBJECT
public:
    explicit TfrmRiepAnnualePren(QWidget *owner = nullptr);
};

class TfrmRiepMensilePren : public nx::BookingListWindow
{
    Q_OBJECT
public:
    explicit TfrmRiepMensilePren(QWidget *owner = nullptr);
};

class TfrmRiepGiornalieroPren : public nx::BookingListWindow
{
    Q_OBJECT
public:
    explicit TfrmRiepGiornalieroPren(QWidget *owner = nullptr);
};
