#pragma once
// The program's own text rules. Qt's trimmed()/toUpper() follow Unicode; the
// stored records and the settings rely on narrower rules: blanks are the codes
// 0 to 32, and only a to z change case.

#include <QByteArray>
#include <QString>

namespace nx {

QString trim(const QString &s);
QString trimLeft(const QString &s);
QString upperAZ(const QString &s);
QString lowerAZ(const QString &s);
// The same rule on one byte of the code page.
inline char lowerAZ(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// Windows-1252, through our own table: normalised to NFC first, a character
// the code page cannot hold becomes '?'.
QByteArray toWin1252(const QString &s);
QString fromWin1252(const QByteArray &bytes);
QString fromWin1252(const char *data, qsizetype size);
bool fitsWin1252(const QString &s);

// Text of a file that should be UTF-8; anything else is taken as Windows-1252.
// A UTF-8 byte-order mark at the start is not part of the text either way.
QString decodeUtf8OrWin1252(const QByteArray &bytes);

// CR/LF pairs (in either order) and lone CRs become one line break, for
// display only: the texts themselves keep their pairs.
QString displayLineBreaks(const QString &s);

// Each character below 32 (CR, LF, TAB, NUL, ESC...) as a space, one for
// one: the text stays on one line and keeps its length, so what follows a
// control stays in its place. A text without one comes back as it is.
QString controlsAsSpaces(QString s);

// A component of a numbered set: the stem followed by the number in two
// digits ("txtImporto" and 7 give "txtImporto07").
QString rowName(const char *stem, int row);

} // namespace nx

// Helpers named as everywhere else in the program.
QString LeftStr(const QString &s, quint16 count);
QString RightStr(const QString &s, quint16 count);
QString MidStr(const QString &s, quint16 start, quint16 count);
bool IsStrANumber(const QString &s);
