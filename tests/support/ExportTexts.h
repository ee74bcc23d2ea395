#pragma once
// The questions and messages of every spreadsheet export, word for word,
// and one run of an export window.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace nxt {

inline const QString kExportAsk = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString kExportDone = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
inline const QString kExportFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
    "aperto.");

// A new export window of type W, shown and exported with the answers of the
// test services: the bytes of the file it wrote (none when it wrote none).
template <typename W>
QByteArray exportedFile()
{
    W w;
    w.FormShow();
    w.cmdEsportaClick();
    QFile file(w.exportPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace nxt
