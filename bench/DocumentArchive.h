#pragma once
// A generated year of invoices ("2014.fat") for the document benchmarks, and
// an invoice editor opened on it, as the invoices menu leaves it.

#include "common/Record.h"
#include "documents/invoices/DocumentRecord.h"
#include "documents/invoices/Fatture.h"

#include <QFile>
#include <QLabel>
#include <cstdio>

namespace bench {

inline QByteArray invoices(int count)
{
    static const char *const names[] = {"Rossi Mario", "Bianchi Anna", "Ferrari Srl", "Esposito Luca",
                                        "Romano Giulia", "Colombo Spa", "Ricci Marco", "Greco Sara"};
    QByteArray file;
    file.reserve(qsizetype(count) * nx::kDocumentLayout.size());
    nx::Record r(nx::kDocumentLayout.view());
    quint32 seed = 2014;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8); };
    for (int i = 0; i < count; ++i) {
        r.clear();
        r.setText("documentNumber", QString::number(i + 1));
        r.setText("issueDate", QStringLiteral("%1/%2/2014").arg(1 + next() % 28, 2, 10, QLatin1Char('0'))
                                   .arg(1 + next() % 12, 2, 10, QLatin1Char('0')));
        r.setText("issuerName", QStringLiteral("Noleggi Rapidi Srl"));
        r.setText("issuerTown", QStringLiteral("Milano"));
        r.setText("customerName", QString::fromUtf8(names[next() % 8]));
        r.setText("residenceAddress", QStringLiteral("Via Garibaldi %1").arg(next() % 200));
        r.setText("residenceTown", QStringLiteral("Roma"));
        r.setText("vatNumber", QStringLiteral("%1").arg(next() % 100000000, 11, 10, QLatin1Char('0')));
        r.setText("reference", QStringLiteral("Contratto %1").arg(i));
        r.setText("paymentMethod", QStringLiteral("Bonifico bancario"));
        for (int row = 1; row <= 3; ++row) {
            const QString nn = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
            r.setText(QStringLiteral("lineQuantity%1").arg(nn).toStdString(), QStringLiteral("1"));
            r.setText(QStringLiteral("lineDescription%1").arg(nn).toStdString(), QStringLiteral("Noleggio giornaliero"));
            r.setText(QStringLiteral("lineUnitPrice%1").arg(nn).toStdString(), QStringLiteral("50,00"));
            r.setText(QStringLiteral("lineAmount%1").arg(nn).toStdString(), QStringLiteral("50,00"));
        }
        r.setText("taxableTotal", QStringLiteral("150,00"));
        r.setText("vatRate", QStringLiteral("22"));
        r.setText("taxTotal", QStringLiteral("33,00"));
        r.setText("totalWithVat", QStringLiteral("183,00"));
        r.setText("exemptTotal", QStringLiteral("0,00"));
        r.setText("documentTotal", QStringLiteral("183,00"));
        r.setText("statusFlag", next() % 5 == 0 ? QStringLiteral("No") : QStringLiteral("Sì"));
        file += r.bytes();
    }
    return file;
}

// "2014.fat" in `folder` and the editor on it; the editor lives as long as this.
struct InvoiceYear
{
    InvoiceYear(const QString &folder, int count)
        : path(folder + QStringLiteral("2014.fat"))
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(invoices(count)) < 0)
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        f.close();
        frmFatture = &editor;
        editor.lblFile->setText(path);
        editor.lblAnno->setText(QStringLiteral("2014"));
    }
    ~InvoiceYear() { frmFatture = nullptr; }

    const QString path;
    TfrmFatture editor;
};

} // namespace bench
