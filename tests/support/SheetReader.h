#pragma once
// A real spreadsheet reader for the exported files: LibreOffice, run
// headless under a profile of its own set to one locale, converts the files
// to flat OpenDocument, and the cells of the first sheet are read back with
// the type and value the reader gave them.

#include <QList>
#include <QString>
#include <QStringList>

namespace nxt {

struct SheetCell
{
    QString type;  // "float", "string"..., empty for an empty cell
    QString value; // office:value of a number, empty otherwise
    QString text;  // what the cell shows
};
using SheetRows = QList<QList<SheetCell>>;

// The reader's program, empty where it is not installed.
QString spreadsheetReader();

// Every file read by the reader under `locale` ("en-US", "it-IT"), in the
// order given; false with the reason in `error` when the reader fails.
bool readSheets(const QStringList &files, const QString &locale, QList<SheetRows> &sheets, QString &error);

} // namespace nxt
