/*
 * Ties the key presses and the leaving of a line edit to the shared number helpers.
 */
#include "common/widgets/AmountField.h"

#include "common/widgets/FieldKit.h"
#include "common/text/Numbers.h"

#include <QLineEdit>

namespace nx {

void normaliseAmountEdit(QLineEdit *edit)
{
    edit->setText(normaliseAmount(edit->text()));
}

void makeAmountEdit(QLineEdit *edit)
{
    FieldEvents *events = FieldEvents::of(edit);
    QObject::connect(events, &FieldEvents::keyDown, edit, [](KeyPress &k) { filterNumberKey(k, true); });
    // With edit as context Qt drops the connection when it dies, so the captured pointer is never
    // used after that.
    QObject::connect(events, &FieldEvents::left, edit, [edit] { normaliseAmountEdit(edit); });
}

} // namespace nx
