/*
 * Builds a synthetic year of documents in memory, writes it as one file of back-to-back records,
 * and puts an editor window over it for a benchmark to work on. The kind passed in supplies the
 * record layout, the flag values and the file extension, so one generator serves invoices, credit
 * notes and delivery notes. A DocumentYear object ties the file path, the editor and the program's
 * global editor pointer to one lifetime. Code that reaches the editor through that global must
 * therefore run while the object exists.
 */
#pragma once
// A generated year of documents of one kind ("2014.fat", "2024.ndc",
// "2024.ddt") for the document benchmarks, and the kind's editor opened on
// it, as the documents menu leaves it.

#include "common/storage/Record.h"
#include "documents/creditnotes/CreditNoteKind.h"
#include "documents/creditnotes/CreditNoteWindows.h"
#include "documents/creditnotes/NDC.h"
#include "documents/deliverynotes/DDT.h"
#include "documents/deliverynotes/DeliveryNoteKind.h"
#include "documents/family/DocumentRecord.h"
#include "documents/invoices/Fatture.h"
#include "documents/invoices/InvoiceKind.h"

#include <QFile>
#include <QLabel>
#include <cstdio>

namespace bench {

// `count` documents of the kind dated in `year`; one in five carries the
// kind's pending flag, the others its opposite.
inline QByteArray documents(const nx::DocumentKind &kind, int count, const QString &year)
{
    static const char *const names[] = {"Rossi Mario", "Bianchi Anna", "Ferrari Srl", "Esposito Luca",
                                        "Romano Giulia", "Colombo Spa", "Ricci Marco", "Greco Sara"};
    const QString pending = kind.pendingFlag;
    // The flag is a Yes/No text whose pending value depends on the kind: pending "No" makes
    // settled "Sì", and any other pending value makes settled "No".
    const QString settled = pending == QStringLiteral("No") ? QStringLiteral("Sì") : QStringLiteral("No");
    // Kinds whose lower block has no vehicle get the transport fields instead.
    const bool transport = !kind.lowerBlock.vehicle;
    nx::Record r(kind.layout);
    QByteArray file;
    // The still blank record already has its full size, so count times that size holds the whole
    // file and the appends need not reallocate.
    file.reserve(qsizetype(count) * r.bytes().size());
    // The fixed seed makes each run produce the same bytes for the same kind, count and year,
    // which keeps timings comparable. Adding, removing or reordering a next() call changes the
    // data that follows it.
    quint32 seed = 2014;
    // The shift drops the low bits, which repeat with short periods in this kind of generator;
    // results stay below 2^24.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8); };
    for (int i = 0; i < count; ++i) {
        // One record is reused, so it is emptied to keep the previous document's texts out of this
        // one.
        r.clear();
        r.setText("documentNumber", QString::number(i + 1));
        // Days stop at 28 so that the date is valid in each month.
        r.setText("issueDate", QStringLiteral("%1/%2/%3").arg(1 + next() % 28, 2, 10, QLatin1Char('0'))
                                   .arg(1 + next() % 12, 2, 10, QLatin1Char('0')).arg(year));
        r.setText("issuerName", QStringLiteral("Noleggi Rapidi Srl"));
        r.setText("issuerTown", QStringLiteral("Milano"));
        r.setText("customerName", QString::fromUtf8(names[next() % 8]));
        r.setText("residenceAddress", QStringLiteral("Via Garibaldi %1").arg(next() % 200));
        r.setText("residenceTown", QStringLiteral("Roma"));
        r.setText("vatNumber", QStringLiteral("%1").arg(next() % 100000000, 11, 10, QLatin1Char('0')));
        r.setText("reference", QStringLiteral("Contratto %1").arg(i));
        r.setText("paymentMethod", QStringLiteral("Bonifico bancario"));
        if (transport) {
            r.setText("carrier", QStringLiteral("Trasporti Veloci Srl"));
            r.setText("goodsDestination", QStringLiteral("Via Roma %1, Torino").arg(next() % 200));
            r.setText("transportReason", QStringLiteral("Vendita"));
            r.setText("goodsAppearance", QStringLiteral("Scatole"));
            r.setText("transportStart", QStringLiteral("Ore 09:05 del 14/03/%1").arg(year));
            r.setText("deliveryTime", QStringLiteral("Ore 16:30 del 14/03/%1").arg(year));
            r.setText("freightTerms", QStringLiteral("Franco"));
        }
        for (int row = 1; row <= 3; ++row) {
            const QString nn = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
            r.setText(QStringLiteral("lineQuantity%1").arg(nn).toStdString(), QStringLiteral("1"));
            r.setText(QStringLiteral("lineDescription%1").arg(nn).toStdString(), QStringLiteral("Noleggio giornaliero"));
            r.setText(QStringLiteral("lineUnitPrice%1").arg(nn).toStdString(), QStringLiteral("50,00"));
            r.setText(QStringLiteral("lineAmount%1").arg(nn).toStdString(), QStringLiteral("50,00"));
        }
        // The totals agree with the three rows above: 3 x 50,00 = 150,00, 22% of it is 33,00, and
        // together 183,00.
        r.setText("taxableTotal", QStringLiteral("150,00"));
        r.setText("vatRate", QStringLiteral("22"));
        r.setText("taxTotal", QStringLiteral("33,00"));
        r.setText("totalWithVat", QStringLiteral("183,00"));
        r.setText("exemptTotal", QStringLiteral("0,00"));
        r.setText("documentTotal", QStringLiteral("183,00"));
        // Drawn rather than counted, so the pending share is about a fifth, not exactly every
        // fifth document.
        r.setText("statusFlag", next() % 5 == 0 ? pending : settled);
        file += r.bytes();
    }
    return file;
}

// "<year><extension>" in `folder` and the kind's editor on it, as its global;
// the editor lives as long as this.
template <typename Editor>
struct DocumentYear
{
    // The folder must end with a slash, as nothing is put between it and the year.
    DocumentYear(Editor *&global, const nx::DocumentKind &kind, const QString &folder, const QString &year, int count)
        : path(folder + year + kind.extension), m_global(global)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(documents(kind, count, year)) < 0)
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        f.close();
        m_global = &editor;
        editor.lblFile->setText(path);
        editor.lblAnno->setText(year);
    }
    // Runs before the members are destroyed, so the global never points to a destroyed editor.
    ~DocumentYear() { m_global = nullptr; }
    QString file() const { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

    const QString path;
    Editor editor;

private:
    // A reference to the global pointer itself, so that the destructor resets the same variable
    // the constructor set.
    Editor *&m_global;
};

struct InvoiceYear : DocumentYear<TfrmFatture>
{
    InvoiceYear(const QString &folder, int count)
        : DocumentYear(frmFatture, nx::invoiceKind(), folder, QStringLiteral("2014"), count) {}
};
struct CreditNoteYear : DocumentYear<TfrmNDC>
{
    CreditNoteYear(const QString &folder, int count)
        : DocumentYear(frmNDC, nx::creditNoteKind(), folder, QStringLiteral("2024"), count) {}
};
struct DeliveryNoteYear : DocumentYear<TfrmDDT>
{
    DeliveryNoteYear(const QString &folder, int count)
        : DocumentYear(frmDDT, nx::deliveryNoteKind(), folder, QStringLiteral("2024"), count) {}
};

} // namespace bench
