#pragma once
// The issuer block that the four document editors share in the settings
// file: read when an editor is shown, written when it is closed, so the
// editor closed last decides what all of them show next.

#include <QString>
#include <array>

class QWidget;

namespace nx {

struct IssuerKey
{
    const char *key;
    const char *component;
};

extern const QString kIssuerSection; // "Ditta Emittente"
extern const std::array<IssuerKey, 13> kIssuerKeys;

// The settings file of the program folder.
QString settingsFilePath();

// The thirteen keys into the editor's components (a missing key reads as
// empty). Throws IoFailure when the file cannot be read.
void readIssuer(QWidget *editor);
// The trimmed texts of the components into the keys, in order, and the file
// written. Throws IoFailure.
void writeIssuer(QWidget *editor);

} // namespace nx
