#pragma once

#include "bookings/BookingWindows.h"
#include "common/services/Services.h"
#include "common/widgets/Window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The availability area: a year, an optional plate and an interval of that
// year, checked before the summary of the bookings picked up in it opens.
class TfrmMenuRiepilogo : public nx::Window
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogo(QWidget *owner = nullptr);

    // Every showing starts from this year and empty dates.
    void FormShow() override;
    // Back to the main menu; nothing is written.
    void FormClose() override;
    void btnVisualizzaClick();
    void btnVisualizzaMouseDown();
    void btnEsciClick();

    QLineEdit *txtAnno;
    QLineEdit *txtTipologia;
    QComboBox *txtGiornoInizio;
    QComboBox *txtMeseInizio;
    QLabel *lblAnnoInizio;
    QComboBox *txtGiornoFine;
    QComboBox *txtMeseFine;
    QLabel *lblAnnoFine;
    QLabel *lblDataInizio;
    QLabel *lblDataFine;
    QLabel *lblFile;
    QPushButton *btnVisualizza;
    QPushButton *btnEsci;
    QLabel *lblAttendere;

private:
    // Shows the box, puts the focus (if any) and hides lblAttendere: false.
    bool refuse(nx::MessageKind kind, const QString &text, QWidget *focus);
    // lblDataInizio or lblDataFine from its day, month and year; false after
    // the box naming the date that does not exist.
};
