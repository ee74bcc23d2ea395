#pragma once
// The amount edits of the editors: only digits, the comma and the editing
// keys can be typed, and leaving the edit writes its text back as an amount
// ("0,00" when empty or unreadable, two to four decimals).

#include <QString>

class QLineEdit;

namespace nx {

// The key filter and the leave rule on one edit.
void makeAmountEdit(QLineEdit *edit);

// The leave rule: false, with a warning and the typed text kept, when the
// amount as written back would not fit the edit (a longer text would be
// stored cut and read back as another amount).
bool normaliseAmountEdit(QLineEdit *edit);

// The warning of an amount too long for an edit of `capacity` characters.
QString amountTooLong(int capacity);

} // namespace nx
