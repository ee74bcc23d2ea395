#pragma once
// A document kind as values and as the operator meets it: every text, tag
// and switch of the kind by name, so that a test can tell which of them set
// two kinds apart; and the texts of the windows that the kind's editor opens.

#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;
namespace nx { struct DocumentKind; }

namespace nxt {

class TestServices;

QMap<QString, QString> kindTexts(const nx::DocumentKind &kind);

// The names of the values that differ between the two kinds, sorted.
QStringList kindDifferences(const nx::DocumentKind &a, const nx::DocumentKind &b);

// Clicks the editor's Find, Export, Print, Preview and PDF commands and reads
// each window they open: "search caption", "search number filter" (the
// title of the number filter), "search printed title" (the first line that
// the found list prints), "export caption", "export help" (the title of its
// help), and for print, preview and PDF "<what> caption", "<what> title",
// "<what> button", "<what> explanation" and "<what> instruction" (the
// lines joined by '|').
QMap<QString, QString> documentWindowTexts(QWidget *editor, TestServices &t);

// "name: what was seen instead" for each expected text not seen; empty when
// every one was.
QStringList textsNotShown(const QMap<QString, QString> &seen, const QMap<QString, QString> &expected);

} // namespace nxt
