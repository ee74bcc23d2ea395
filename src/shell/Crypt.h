#pragma once
// Scrambles the login password for the password file.

#include <QString>

class TCrypt
{
public:
    // Plain text in, upper-case hexadecimal out (two digits a character).
    static QString Encripta(const QString &plain);
    // Hexadecimal in, plain text out; a pair that is not hexadecimal throws
    // nx::IoFailure, like any other failure to read the stored password.
    static QString Desencripta(const QString &scrambled);
};

namespace nx {
inline constexpr char16_t kPasswordFile[] = u"unins000.dll";
// The stored login password, descrambled and trimmed; throws nx::IoFailure
// when the password file cannot be read or holds no valid scrambled text.
QString readStoredPassword();
// Stores the upper-case trimmed form of a new password; throws nx::IoFailure.
void writeStoredPassword(const QString &typed);
// What the operator typed, in the form that is stored and compared.
QString passwordForm(const QString &typed);
} // namespace nx
