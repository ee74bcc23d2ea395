#pragma once
// The editor of the document family: one window for invoices, quotes, credit
// notes and delivery notes, configured by its kind. The record commands are
// the shared RecordEditor's; this adds the numbering of New, the issuer
// settings, the totals, the row pages and the field rules.

#include "common/windows/EditorWindow.h"
#include "common/windows/SettingsFields.h"
#include "documents/family/DocumentKind.h"
#include "documents/family/DocumentTotals.h"

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace nx {

class DocumentEditorWindow : public EditorWindow
{
    Q_OBJECT
public:
    DocumentEditorWindow(const DocumentKind &kind, QWidget *owner = nullptr);

    const DocumentKind &kind() const { return m_kind; }

    // The rented vehicle below the customer: its picker and its dialog.
    static const LowerBlock &vehicleBlock();

    // A menu points the editor at a year's archive: lblFile, lblAnno and the
    // caption with the year.
    void openYear(const QString &archive, const QString &year);

    // Each showing reads the issuer and starts an empty document.
    void FormShow() override;
    // Writes the issuer fields the operator changed, then shows the main
    // menu; a settings file it cannot write is told, and the editor closes.
    void FormClose() override;

    // Clears the document but the issuer, payment, bank, IBAN and VAT rate,
    // shows the first row page and empties the position.
    void subNuovoRecord();

    // The totals from the rows as shown; the first field it could not read.
    std::optional<UnreadFigure> cmdCalcolaClick();
    DocumentFigures figures() const;
    void showFigures(const DocumentFigures &f);

    // Row pages 1 to 6.
    void showPage(int page, bool focusFirstRow = true);
    int currentPage() const;

    void impClienteClick();
    void cmdDatiComputerClick();
    void cmdAntVeicoloClick();
    void impMagClick(int row);
    void cmdNumerazioneClick();
    void btnLogoClick();
    void btnIvaDittaClick();
    void btnIvaClienteClick();
    void btnCodFiscDittaClick();
    void btnCodFiscClienteClick();
    void btnCancDittaClick();
    void impOggiClick();
    void cmdStampaClick();
    void cmdGuidaClick();

    QLabel *lblFile;
    QLabel *lblAnno;
    QLabel *lblInizio;
    QLabel *lblSolare;

    QLineEdit *edit(const QString &name) const;
    QLabel *label(const QString &name) const;
    QCheckBox *box(const QString &name) const;

protected:
    void buildComponents() override;

private:
    void build();
    QWidget *issuerPanel();
    QWidget *customerPanel();
    QWidget *numberPanel();
    QWidget *rowPages();
    QWidget *totalsPanel();
    void configureEditor();
    // Save: Calculate first, then what Calculate could not do.
    bool calculateForSave();
    void run(const KindCommand &command);

    const DocumentKind &m_kind;
    int m_records = 0; // the archive's count read by New
    SettingsFields m_issuer;
    std::vector<QWidget *> m_pages;
};

// Registers the editor of a kind with the pickers and dialogs that write
// into it (the customer block, the six vehicle labels of a kind with a
// vehicle, the line rows) and its numbering section with the numbering
// dialog. Start-up calls it for each kind.
void registerDocumentTargets(const DocumentKind &kind);

} // namespace nx
