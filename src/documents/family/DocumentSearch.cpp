/*
 * Turns a DocumentKind into the settings of three lists: the search, the import from another
 * editor and the pending documents. documentList holds what they share; searchSetup and
 * pendingSetup extend it separately, and importSetup starts from searchSetup and replaces the
 * archive and the copy map. The window classes add little beyond passing a setup to their base.
 * The archive path is a callable, so it is worked out when asked for, not when the window is
 * built.
 */
#include "documents/family/DocumentSearch.h"

#include "common/text/Text.h"
#include "documents/family/DocumentEditorWindow.h"

#include <QLabel>

namespace nx {

// Number, " del " and date are padded as one unit of 25. A date of 10 characters and the 5 of "
// del " leave 10 for the number before the columns that follow are affected.
std::vector<LinePart> documentLine(const DocumentKind &kind)
{
    return {LinePart{{Piece(kind.linePrefix)}, 0},
            pad({Piece::field("documentNumber"), Piece(u" del "), Piece::field("issueDate")}, 25),
            literal(u"  "),
            pad("customerName", 35),
            literal(u"  P.I. "),
            pad("vatNumber", 11),
            literal(u"  Rif. "),
            pad("reference", 35),
            literal(u"  Tot. € "),
            whole("documentTotal")};
}

// The result is empty when the kind has no editorWindow function, when that function returns null,
// and when the window is not a DocumentEditorWindow.
QString documentArchive(const DocumentKind &kind)
{
    auto *editor = qobject_cast<DocumentEditorWindow *>(kind.editorWindow ? kind.editorWindow() : nullptr);
    return editor ? trim(editor->lblFile->text()) : QString();
}

CopyMap documentCopyMap(const DocumentKind &kind, const QString &tag)
{
    return editorCopyMap(tag, kind.editorWindow, kind.layout);
}

// Starts from the full copy map and removes what must not be overwritten. The names to keep are
// looked up in the same layout the map was built from, so the comparison by component name holds.
CopyMap documentImportMap(const DocumentKind &into, const QString &tag)
{
    CopyMap map = editorCopyMap(tag, into.editorWindow, into.layout);
    // The component name is a string_view, which need not end in a null, so the size is passed
    // along with the data.
    const auto component = [&into](const char *field) {
        const std::string_view c = into.layout.fields[into.layout.index(field)].component;
        return QString::fromLatin1(c.data(), qsizetype(c.size()));
    };
    const QStringList kept = {component("documentNumber"), component("issueDate"), component("statusFlag")};
    std::erase_if(map.values, [&kept](const CopyValue &v) { return v.position || kept.contains(v.component); });
    return map;
}

namespace {

// The archive callable holds the kind by reference, so the kind must outlive every setup made from
// it.
ListSetup documentList(const DocumentKind &kind)
{
    ListSetup s;
    s.layout = kind.layout;
    s.archivePath = [&kind] { return documentArchive(kind); };
    s.line = documentLine(kind);
    return s;
}

ListSetup searchSetup(const DocumentKind &kind)
{
    ListSetup s = documentList(kind);
    s.countPrefix = QStringLiteral("Il presente elenco contiene ");
    s.printTitle = kind.searchPrintTitle;
    s.maps = {documentCopyMap(kind, kind.tag)};
    return s;
}

// The import reads the archive of the year its own panel took.
ListSetup importSetup(const DocumentKind &kind, const DocumentImport &import, SearchWindow *window)
{
    // The window is only stored by the callable here, because its base is not constructed yet when
    // this runs. Its lblFile may be read only once the SearchWindow constructor has created it.
    ListSetup s = searchSetup(kind);
    s.archivePath = [window] { return trim(window->lblFile->text()); };
    s.maps = {import.map};
    return s;
}

// Differs from the search in being unsorted, untagged and limited to records whose status flag
// equals the kind's pending value. A kind without a pending print title prints under the window
// caption.
ListSetup pendingSetup(const DocumentKind &kind)
{
    ListSetup s = documentList(kind);
    s.sorted = false;
    s.printTitle = kind.pendingPrintTitle.isEmpty() ? kind.pendingCaption : kind.pendingPrintTitle;
    s.tagged = false;
    s.maps = {documentCopyMap(kind, QString())};
    s.listedOnShow = fieldEquals(s.layout, "statusFlag", kind.pendingFlag);
    return s;
}

} // namespace

DocumentSearchWindow::DocumentSearchWindow(const DocumentKind &kind, QWidget *owner)
    : DocumentSearchWindow(kind, owner, kind.searchCaption, searchSetup(kind), std::nullopt)
{
}

DocumentSearchWindow::DocumentSearchWindow(const DocumentKind &kind, const DocumentImport &import, QWidget *owner)
    : DocumentSearchWindow(kind, owner, import.caption, importSetup(kind, import, this), import.year)
{
}

DocumentSearchWindow::DocumentSearchWindow(const DocumentKind &kind, QWidget *owner, const QString &caption,
                                           ListSetup setup, std::optional<SearchYear> year)
    : SearchWindow(owner, caption, std::move(setup),
                   {
                       {"", "txtNumFatt", "documentNumber"},
                       {"Data emissione (GG/MM/AAAA):", "txtData", "issueDate"},
                       {"Cognome e nome o ragione sociale Cliente:", "txtCliente", "customerName"},
                       {"Via e numero civico:", "txtViaCliente", "residenceAddress"},
                       {"Città:", "txtCittaCliente", "residenceTown"},
                       {"Pagamento:", "txtPagamento", "paymentMethod"},
                       {"Partita IVA:", "txtIvaCliente", "vatNumber"},
                       {"Codice fiscale:", "txtCodFiscCliente", "taxCode"},
                       {"Riferimenti:", "txtRiferimenti", "reference"},
                       {"Note:", "txtNote", "notes"},
                   },
                   std::move(year))
{
    // Must run before the loop below, which compares label buddies with txtNumFatt; until this
    // call the edit pointers are not set. The pointers stand in the order of the filter rows
    // above, so a new filter belongs in both lists.
    bindFilterEdits({&txtNumFatt, &txtData, &txtCliente, &txtViaCliente, &txtCittaCliente, &txtPagamento,
                     &txtIvaCliente, &txtCodFiscCliente, &txtRiferimenti, &txtNote});
    // The number filter is titled by the kind.
    for (QLabel *l : panAvvio->findChildren<QLabel *>())
        if (l->buddy() == txtNumFatt)
            l->setText(kind.numberFilter);
}

DocumentPendingList::DocumentPendingList(const DocumentKind &kind, QWidget *owner)
    : ListWindow(owner, kind.pendingCaption, pendingSetup(kind))
{
}

} // namespace nx
