/*
 * Keeps an amount edit well-formed in two steps: keys are filtered as they are typed, and the text
 * is rewritten on leaving.
 */
#include "common/AmountField.h"

#include "common/FieldKit.h"
#include "common/Numbers.h"
#include "common/Services.h"

#include <QLineEdit>
#include <QString>

namespace nx {

QString amountTooLong(int capacity)
{
    return QStringLiteral("Attenzione: l'importo indicato è troppo lungo per essere memorizzato.\n\r\n\r"
                          "L'importo, con la virgola e i decimali, può occupare al massimo %1 caratteri.")
        .arg(capacity);
}

bool normaliseAmountEdit(QLineEdit *edit)
{
    const QString amount = normaliseAmount(edit->text());
    // Checked before setText, which would cut the text to the limit: with room for 8 characters,
    // 1234567 needs at least ten as 1234567,00, so it stays as typed and the focus returns.
    if (amount.size() > edit->maxLength()) {
        warning(edit->window(), amountTooLong(edit->maxLength()));
        edit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    edit->setText(amount);
    return true;
}

void makeAmountEdit(QLineEdit *edit)
{
    FieldEvents *events = FieldEvents::of(edit);
    QObject::connect(events, &FieldEvents::keyDown, edit, [](KeyPress &k) { filterNumberKey(k, true); });
    QObject::connect(events, &FieldEvents::left, edit, [edit] { normaliseAmountEdit(edit); });
}

} // namespace nx
