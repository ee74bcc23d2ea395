#pragma once
// Checks of the identifiers the operator types: Italian tax code and VAT
// number, IBAN and payment-card number. Pure functions, no window.

#include <QString>

#include <span>

// True when the 16th character of the 16-character, upper-case code is the
// check letter of the first 15.
bool CheckCF(const QString &code);

// True when the text is 11 digits and the last one is the check digit.
bool CheckPIVA(const QString &number);

struct VatOffice
{
    const char16_t *key;  // digits 8 to 10 of the VAT number
    const char16_t *town; // the issuing office
};

// Every row of the office table, in order.
std::span<const VatOffice> vatOffices();

// The town of the office with this three-digit key; empty when unknown.
QString VatOfficeTable(const QString &key);

// "A" becomes "10", "B" "11", ..., "Z" "35"; everything else stays.
QString ChangeAlpha(const QString &s);

// The IBAN's remainder modulo 97 (1 for a right one), letters a to z read
// as capitals; 0 when the text holds anything that is not a letter or a
// digit.
qint32 CalculateDigits(const QString &iban);

// Blanks removed, then true when the remainder is 1.
bool CheckIBAN(const QString &iban);

// Card kind by the Luhn rule: 0 for a wrong number, otherwise the first digit
// minus 2 (1 for "3", 2 for "4", 3 for "5", 4 for "6", ...).
int Vc(const QString &number);
