#pragma once

#include <QString>

// The one way the program hands a URL, a mail link or a file to the system.
class TMisc
{
public:
    // Callers put file paths and mail links between double quotes. Nothing is
    // reported: a target nothing can open simply opens nothing.
    static void Open(const QString &target);
};

namespace nx {

// The product's web site and contact address, as the about and credits
// boxes and the main menu show them.
inline constexpr char16_t kSiteUrl[] = u"https://www.noltrix.it";
inline constexpr char16_t kSiteLabel[] = u"www.noltrix.it";
inline constexpr char16_t kContactAddress[] = u"info@noltrix.it";

} // namespace nx
