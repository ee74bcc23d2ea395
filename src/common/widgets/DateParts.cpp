/*
 * Turns day, month, hour and minute combos into list-only fields and checks the dates picked from
 * them. makeDateParts fills each combo with the entries its name calls for and hands it to
 * makePickOnlyCombo, which guards typing and leaving. Later, buildPickedDate joins the chosen
 * parts into day/month/year text, using the same month list to get from name to number. A failed
 * check shows its message and returns false, so the caller must stop there.
 */
#include "common/widgets/DateParts.h"

#include "common/widgets/FieldKit.h"
#include "common/text/Numbers.h"
#include "common/services/Services.h"
#include "common/text/Text.h"
#include "common/widgets/Window.h"

#include <QComboBox>
#include <QLabel>

namespace nx {

QStringList monthNames()
{
    // The order matters: monthNumber takes a name's position plus one as its number.
    return {QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
            QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
            QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
            QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
}

QString monthNumber(const QString &name)
{
    const QString wanted = lowerAZ(trim(name));
    const QStringList months = monthNames();
    // "marzo" matches index 2, so 3 is padded to "03".
    for (int i = 0; i < months.size(); ++i)
        if (lowerAZ(months.at(i)) == wanted)
            return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    return {};
}

QStringList twoDigitNumbers(int first, int last)
{
    QStringList list;
    for (int i = first; i <= last; ++i)
        list << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return list;
}

QStringList datePartEntries(const QString &name)
{
    // The prefix decides, so whatever follows it in the name is free.
    if (name.startsWith(QLatin1String("txtGiorno")))
        return twoDigitNumbers(1, 31);
    if (name.startsWith(QLatin1String("txtMese")))
        return monthNames();
    if (name.startsWith(QLatin1String("txtOre")))
        return twoDigitNumbers(0, 23);
    return twoDigitNumbers(0, 59);
}

bool buildPickedDate(QWidget *window, QComboBox *day, QComboBox *month, const QString &year, QLabel *date,
                     const PickedDateTexts &texts)
{
    const QString mm = monthNumber(month->currentText());
    // No choice in the list ends here too, before the date label is touched.
    if (mm.isEmpty()) {
        warning(window, QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r") + texts.valid);
        month->setFocus();
        return false;
    }
    // The label is written before the check and keeps the refused text: "31", "Aprile" and "2023"
    // leave "31/04/2023" in it.
    date->setText(trim(day->currentText()) + u'/' + mm + u'/' + trim(year));
    if (!IsDate(date->text())) {
        const QString which = texts.which.isEmpty() ? QString() : u' ' + texts.which;
        plain(window, QStringLiteral("Attenzione: la data ") + trim(date->text()) + which
                          + QStringLiteral(" non esiste.\n\r\n\r") + texts.valid);
        day->setFocus();
        return false;
    }
    return true;
}

bool intervalInOrder(QWidget *window, const QString &from, const QString &to, const QDate &first, const QDate &last,
                     const QString &what)
{
    // Equal dates pass, so an interval of one day is valid.
    if (first <= last)
        return true;
    plain(window, QStringLiteral("Attenzione: la data di fine ") + what + QStringLiteral(" (") + to
                      + QStringLiteral(") non può essere anteriore a quella di inizio ") + what + QStringLiteral(" (")
                      + from
                      + QStringLiteral(").\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un "
                                       "intervallo di tempo valido."));
    return false;
}

void makeDateParts(QWidget *card, std::span<const char *const> combos, std::initializer_list<QLabel *> years)
{
    // Each name must belong to a combo on the card.
    for (const char *name : combos)
        makePickOnlyCombo(card->findChild<QComboBox *>(QLatin1String(name)), datePartEntries(QLatin1String(name)));
    for (QLabel *year : years) {
        year->setText(QStringLiteral("ANNO"));
        setBold(year, 18);
        year->show();
    }
}

// Call it once per combo: a second call would append the entries again and connect the handlers
// twice.
void makePickOnlyCombo(QComboBox *combo, const QStringList &entries)
{
    combo->addItems(entries);
    // Qt selects the first entry added to an empty combo; this leaves it without a choice.
    combo->setCurrentIndex(-1);
    // Keys without a character go through the number filter, which lets Return pass for the
    // field's chain but cancels Up and Down.
    QObject::connect(FieldEvents::of(combo), &FieldEvents::keyDown, combo, [](KeyPress &k) {
        if (!k.ch.isNull())
            k.cancel();
        else
            filterNumberKey(k, false);
    });
    // The comparison is case-sensitive against the entries captured here, so items added to the
    // combo later would be emptied.
    QObject::connect(FieldEvents::of(combo), &FieldEvents::left, combo, [combo, entries] {
        if (!entries.contains(trim(combo->currentText())))
            setFieldText(combo, QString());
    });
}

} // namespace nx
