/*
 * Turns a document kind into the setup that the shared export window runs on. The column table is
 * built first, then joined with the kind's caption, file and sheet names, record layout and help
 * text, and the finished setup goes to the base window's constructor. Differences between kinds
 * come from the kind's data, so there is one column table for the whole family.
 */
#include "documents/family/DocumentExport.h"

#include "documents/family/DocumentHelp.h"
#include "documents/family/DocumentSearch.h"

namespace nx {

namespace {

ExportColumn column(const QString &gridTitle, const QString &title, int width, std::string_view field,
                    CellAlign align = CellAlign::Left, CellKind kind = CellKind::Text)
{
    // The cell is made of a single piece, the record field named here, so a column shows one
    // stored value unchanged by any joining.
    return {gridTitle, title, width, {Piece::field(field)}, align, kind};
}

// For columns whose heading is the same in the grid and in the other title; only the customer name
// needs two wordings.
ExportColumn same(const QString &title, int width, std::string_view field, CellAlign align = CellAlign::Left,
                  CellKind kind = CellKind::Text)
{
    return column(title, title, width, field, align, kind);
}

// Right-aligned, a number for the spreadsheet.
ExportColumn amount(const QString &title, std::string_view field, int width = 150)
{
    return same(title, width, field, CellAlign::Right, CellKind::Amount);
}

// The kind is held by reference in the archive callback below, so it must outlive the window that
// receives this setup.
ExportSetup documentExport(const DocumentKind &kind, const QString &objectName)
{
    ExportSetup s;
    s.objectName = objectName;
    s.caption = kind.exportCaption;
    s.fileName = kind.exportFile;
    s.sheetName = kind.exportSheet;
    s.columns = documentColumns(kind);
    if (kind.exportTyping)
        for (size_t c = 19; c < s.columns.size(); ++c) // grid columns 20 to 25
            s.columns[c].editable = true;
    // Asked for at each call instead of being stored as text, so the path is worked out when the
    // export needs it, not when the window is built.
    s.archivePath = [&kind] { return documentArchive(kind); };
    s.layout = kind.layout;
    const help::Topic topic = help::expDocumenti(kind.exportHelpTitle);
    s.helpTitle = topic.title;
    s.helpParagraphs = topic.paragraphs;
    return s;
}

} // namespace

// The position in this list matters: documentExport opens the columns from index 19, the tax
// total, to typing for some kinds. A column inserted before that point shifts the editable range,
// so the index there must move with it. Two columns share the title Città, one for the issuer and
// one for the customer, so a title does not identify a column; the field name does.
std::vector<ExportColumn> documentColumns(const DocumentKind &kind)
{
    const auto left = [](const char16_t *title, int width, std::string_view field) {
        return same(QString::fromUtf16(title), width, field);
    };
    return {
        same(kind.exportNumberTitle, 160, "documentNumber"),
        left(u"Data emissione", 120, "issueDate"),
        left(u"Ditta emittente", 250, "issuerName"),
        left(u"Città", 250, "issuerTown"),
        left(u"Partita IVA", 150, "issuerVatNumber"),
        left(u"Codice fiscale", 150, "issuerTaxCode"),
        column(QStringLiteral("Cognome e nome o ragione sociale Cliente"), QStringLiteral("Cognome e nome Cliente"),
               250, "customerName"),
        left(u"Via e numero civico", 250, "residenceAddress"),
        withGridWidth(left(u"CAP", 70, "residencePostcode"), 100),
        left(u"Città", 250, "residenceTown"),
        left(u"Prov.", 50, "residenceProvince"),
        left(u"Partita IVA Cliente", 150, "vatNumber"),
        left(u"Codice fiscale Cliente", 150, "taxCode"),
        left(u"Riferimenti", 250, "reference"),
        left(u"Pagamento", 250, "paymentMethod"),
        left(u"Banca d'appoggio", 250, "bank"),
        left(u"IBAN", 250, "bankIban"),
        amount(QStringLiteral("Totale imponibile"), "taxableTotal"),
        amount(QStringLiteral("% IVA"), "vatRate", 100),
        amount(QStringLiteral("Totale imposta"), "taxTotal"),
        amount(QStringLiteral("Totale IVA inclusa"), "totalWithVat"),
        amount(QStringLiteral("Totale esente"), "exemptTotal"),
        amount(kind.exportTotalTitle, "documentTotal"),
        left(u"Note", 350, "notes"),
        same(kind.exportStatusTitle, 100, "statusFlag"),
    };
}

DocumentExportWindow::DocumentExportWindow(const DocumentKind &kind, const QString &objectName, QWidget *owner)
    : ExportWindow(owner, documentExport(kind, objectName))
{
}

} // namespace nx
