#pragma once
// Numbers as the operator writes them: decimal comma, no thousands separator.
// Our own parser and formatter, so that neither the system locale nor Qt's
// number rules decide what an amount is.

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <optional>

namespace nx {

// Reads an optional sign, digits, an optional comma with digits and an
// optional exponent; blanks around are allowed. A lone comma reads as 0.
std::optional<double> parseNumber(const QString &text);

// Shortest general form with up to 15 significant digits and a decimal comma.
QString formatNumber(double value);

// An amount as shown: its general form with at least two decimals
// (12 -> "12,00", 12,5 -> "12,50", 0,1234 stays).
QString displayAmount(double value);

// The text an amount field gets when the focus leaves it: "0,00" for an empty
// or unreadable text, otherwise rounded to four decimals with at least two.
QString normaliseAmount(const QString &text);

// A whole number as it is written back into a number field: "007" -> "7";
// std::nullopt when the text cannot be read.
std::optional<QString> normaliseWholeNumber(const QString &text);

// A date written "dd/mm/yyyy" as IsDate accepts it (one-digit day and month
// too), blanks around allowed; std::nullopt for anything else. The bytes form
// reads a stored field as it lies in a record.
std::optional<QDate> parseDate(QStringView text);
std::optional<QDate> parseDate(QByteArrayView bytes);

// The month (1 to 12) of a stored date whose year part is `year`, read by its
// slash-separated parts as parseDate reads them ("01/02/2014" and "1/2/2014"
// alike; the day is not checked against the month, as a cut at fixed places
// would not). 0 for any other text: another year, empty, "03-02-2014".
int monthInYear(QByteArrayView date, QStringView year);

} // namespace nx

double Rounder(double value, qint32 n);
bool IsDate(const QString &text);
