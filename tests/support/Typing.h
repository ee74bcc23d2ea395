#pragma once
// Keys as the operator types them: a press and a release for each.

#include <QString>

class QWidget;

namespace nxt {

void sendKey(QWidget *w, int key, const QString &text);
// Letters, digits, blanks and commas, one key each.
void typeText(QWidget *w, const QString &text);
// Focuses a field (edit or combo edit), types the text and returns what the
// field then shows.
QString typeInto(QWidget *field, const QString &text);

} // namespace nxt
