#pragma once
// The parts of a date and a time as the yearly editors pick them from
// drop-down lists: days, months, hours and minutes.

#include <QDate>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>

class QComboBox;
class QLabel;
class QWidget;

namespace nx {

// "Gennaio" to "Dicembre", as the month lists show them.
QStringList monthNames();
// The two-digit number of a month name in any letter case, blanks around
// allowed ("marzo" -> "03"); empty for anything else.
QString monthNumber(const QString &name);
// "01" to "31" and the like.
QStringList twoDigitNumbers(int first, int last);

// A combo whose value comes from its list only: every typed character is
// swallowed (digits too; Backspace, Delete, Left and Right pass), and a text
// that is not exactly one of the entries is emptied when the focus leaves.
void makePickOnlyCombo(QComboBox *combo, const QStringList &entries);

// The list of a date or time combo, by its name: "txtGiorno..." the days,
// "txtMese..." the months, "txtOre..." the hours, any other the minutes.
QStringList datePartEntries(const QString &comboName);

// The date and time combos of a yearly card, found by name on `card`, each
// made pick-only with its list; and the card's year labels, showing "ANNO"
// in large bold until a year is open.
void makeDateParts(QWidget *card, std::span<const char *const> combos, std::initializer_list<QLabel *> years);

// What a refused picked date says: the words after the quoted date ("di
// inizio intervallo"; none on a card) and the closing sentence.
struct PickedDateTexts
{
    QString which;
    QString valid = QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida.");
};

// A date picked as day and month combos of a year: the month must be one of
// the list (else a warning, focus on the month), then `date` := day/mm/year
// must exist (else the plain box quoting it, focus on the day). False when a
// check failed.
bool buildPickedDate(QWidget *window, QComboBox *day, QComboBox *month, const QString &year, QLabel *date,
                     const PickedDateTexts &texts = {});

// The interval of a day count or a summary: when `last` comes before
// `first`, the plain box quoting both dates ("di fine noleggio", "di fine
// intervallo" with `what` "noleggio" or "intervallo") and false.
bool intervalInOrder(QWidget *window, const QString &from, const QString &to, const QDate &first, const QDate &last,
                     const QString &what);

} // namespace nx
