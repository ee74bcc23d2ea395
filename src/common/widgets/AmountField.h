#pragma once
// The amount edits of the editors: only digits, the comma and the editing
// keys can be typed, and leaving the edit writes its text back as an amount
// ("0,00" when empty or unreadable, two to four decimals).

class QLineEdit;

namespace nx {

// The key filter and the leave rule on one edit.
void makeAmountEdit(QLineEdit *edit);

// The leave rule. Typing is held to the edit's length, so an amount written
// back longer than that has only the zeros the rule appended cut off: the
// value stays.
void normaliseAmountEdit(QLineEdit *edit);

} // namespace nx
