#pragma once
// The search and the pending list of the document family, configured by the
// kind: both list a line per document of the open year and load the chosen
// one into the kind's editor.

#include "common/windows/SearchWindow.h"
#include "documents/family/DocumentKind.h"

namespace nx {

// "Fatt. n. " + number and date (25) + customer (35) + " P.I. " + VAT
// number (11) + " Rif. " + reference (35) + " Tot. € " + total, the prefix
// being the kind's.
std::vector<LinePart> documentLine(const DocumentKind &kind);
// The archive open in the kind's editor; empty until the editor is created.
QString documentArchive(const DocumentKind &kind);
// Every field into the editor's component, then lblPosizione.
CopyMap documentCopyMap(const DocumentKind &kind, const QString &tag);
// A document of another kind into the kind's editor: every field but the
// number, the date and the status, which the shown document keeps with its
// position.
CopyMap documentImportMap(const DocumentKind &into, const QString &tag);

// The search of a kind run as another editor's import: its own caption and
// year panel, the archive of the year chosen there, one copy map.
struct DocumentImport
{
    QString caption;
    SearchYear year;
    CopyMap map;
};

class DocumentSearchWindow : public SearchWindow
{
    Q_OBJECT
public:
    DocumentSearchWindow(const DocumentKind &kind, QWidget *owner = nullptr);
    DocumentSearchWindow(const DocumentKind &kind, const DocumentImport &import, QWidget *owner = nullptr);

    QLineEdit *txtNumFatt;
    QLineEdit *txtData;
    QLineEdit *txtCliente;
    QLineEdit *txtViaCliente;
    QLineEdit *txtCittaCliente;
    QLineEdit *txtPagamento;
    QLineEdit *txtIvaCliente;
    QLineEdit *txtCodFiscCliente;
    QLineEdit *txtRiferimenti;
    QLineEdit *txtNote;

private:
    DocumentSearchWindow(const DocumentKind &kind, QWidget *owner, const QString &caption, ListSetup setup,
                         std::optional<SearchYear> year);
};

// The documents whose trimmed status flag is the kind's pending value, in
// archive order, listed as soon as the window is shown; a double click
// always loads.
class DocumentPendingList : public ListWindow
{
    Q_OBJECT
public:
    DocumentPendingList(const DocumentKind &kind, QWidget *owner = nullptr);
};

} // namespace nx
