/*
 * Lets a document editor pull in the data of a quote. registerTargets files openQuoteImport under
 * the invoice import key, and that opener puts the calling editor's tag into lblMemory of a fresh
 * window. The window searches with the quote kind, while its copy map is built from the invoice
 * kind.
 */
#include "documents/quotes/ImportaPreventivi.h"

#include "common/widgets/Window.h"
#include "documents/family/DocumentEditorWindow.h"
#include "documents/invoices/InvoiceKind.h"
#include "documents/quotes/QuoteKind.h"

#include <QLabel>

TfrmImportaPreventivi *frmImportaPreventivi = nullptr;

namespace {

nx::DocumentImport quoteImport()
{
    // front() requires copyMaps() to return at least one map.
    return {QStringLiteral(" Importa dati da preventivo"),
            {nx::quoteKind().extension, QStringLiteral("Importa dati da archivio annuale preventivi."),
             QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati da un "
                            "preventivo."),
             QStringLiteral("N.B. Ciascun documento può importare i dati da un solo preventivo.")},
            TfrmImportaPreventivi::copyMaps().front()};
}

} // namespace

std::vector<nx::CopyMap> TfrmImportaPreventivi::copyMaps()
{
    return {nx::documentImportMap(nx::invoiceKind(), nx::invoiceKind().tag)};
}

void TfrmImportaPreventivi::registerTargets()
{
    nx::KindOpeners::add({QString::fromLatin1(nx::kInvoiceImport), &openQuoteImport});
}

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget *owner)
    : nx::DocumentSearchWindow(nx::quoteKind(), quoteImport(), owner)
{
    setObjectName(QStringLiteral("frmImportaPreventivi"));
}

void openQuoteImport(QWidget *editor)
{
    // The cast is unchecked, so editor must really be a DocumentEditorWindow.
    const QString tag = static_cast<nx::DocumentEditorWindow *>(editor)->kind().tag;
    // The lambda borrows the local tag by reference, so it must run before this function returns.
    nx::showFresh<TfrmImportaPreventivi>(editor, [&tag](TfrmImportaPreventivi &w) { w.lblMemory->setText(tag); });
}
