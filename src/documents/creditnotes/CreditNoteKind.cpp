// The credit note: an invoice's record, totals and outputs under its own
// texts, tags, numbering and files, with the quote's commands (no import, no
// summaries, Print without Calculate) and a flag that marks it pending.

#include "common/widgets/Window.h"
#include "documents/creditnotes/AnteprimaNDC.h"
#include "documents/creditnotes/Crea_PDF_NDC.h"
#include "documents/creditnotes/CreditNoteKind.h"
#include "documents/creditnotes/CreditNoteWindows.h"
#include "documents/creditnotes/ExpNDC.h"
#include "documents/creditnotes/SospesiNDC.h"
#include "documents/creditnotes/StampaNDC.h"
#include "documents/creditnotes/TrovaNDC.h"
#include "documents/family/DocumentEditorWindow.h"
#include "documents/family/DocumentRecord.h"
#include "documents/family/DocumentReport.h"

#include <QLabel>

namespace nx {

// The description is built once, on the first call, and the same object is handed out by reference
// for the rest of the program. The lambda lets it be filled field by field and still end up const.
const DocumentKind &creditNoteKind()
{
    static const DocumentKind kind = [] {
        DocumentKind k;
        k.tag = QStringLiteral("ndc");
        k.rowPrefix = QStringLiteral("ndc_art");
        k.extension = QStringLiteral(".ndc");
        // The credit note uses the common document layout, while the delivery note brings a record
        // layout of its own.
        k.layout = kDocumentLayout.view();
        // Names the settings section that holds the starting number, so renaming it would leave a
        // start already saved behind in the old section.
        k.numberingSection = QStringLiteral("Numerazione Note di Credito");
        k.numberingCaption = QStringLiteral("Impostazione inizio numerazione Note di Credito");
        k.windowCaption = QStringLiteral(" Noltrix - Archivio Note di Credito");
        // The blank at the end leaves room for the year: 2024 would give "anno 2024".
        k.yearCaption = QStringLiteral(" Noltrix - Archivio Note di Credito anno ");
        k.numberCaption = QStringLiteral("Nota di Credito n.");
        k.totalCaption = QStringLiteral("TOTALE NDC:");
        k.statusCaption = QStringLiteral("In sospeso");
        // The status box reads "In sospeso", so a ticked box is what makes a credit note pending.
        // The delivery note turns this round with "No", because its box means delivered.
        k.pendingFlag = QStringLiteral("Sì");
        k.numberMissing =
            QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della Nota di Credito.");
        k.dateMissing =
            QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della Nota di Credito.");
        // Each hint is keyed by the name of an editor control. chkSaldata is the status box, which
        // for this kind marks the note as pending.
        k.hints = {
            {"cmdNuovo", QStringLiteral("Predispone la schermata per l'emissione di una nuova Nota di Credito.")},
            {"cmdSalva", QStringLiteral("Salva o aggiorna la Nota di Credito corrente.")},
            {"cmdTrova", QStringLiteral("Trova una Nota di Credito in archivio.")},
            {"cmdSospese", QStringLiteral("Visualizza il riepilogo delle Note di Credito in sospeso.")},
            {"cmdStampa", QStringLiteral("Stampa la Nota di Credito corrente.")},
            {"cmdAnteprima", QStringLiteral("Visualizza l'anteprima di stampa della Nota di Credito corrente.")},
            {"cmdPDF", QStringLiteral("Esporta la Nota di Credito corrente in formato PDF.")},
            {"cmdPrimo", QStringLiteral("Visualizza la prima Nota di Credito in archivio.")},
            {"cmdIndietro", QStringLiteral("Visualizza la Nota di Credito precedente in archivio.")},
            {"cmdAvanti", QStringLiteral("Visualizza la Nota di Credito successiva in archivio.")},
            {"cmdUltimo", QStringLiteral("Visualizza l'ultima Nota di Credito in archivio.")},
            {"cmdEsporta", QStringLiteral("Esporta le Note di Credito in archivio in un file di Microsoft Excel.")},
            {"cmdNumerazione", QStringLiteral("Imposta il numero iniziale per la numerazione delle Note di Credito.")},
            {"chkSaldata", QStringLiteral("Contrassegna come Nota di Credito in sospeso.")},
        };
        k.printCalculates = false;
        // The lower part of the editor is the family's vehicle block; the delivery note puts a
        // command for its transport dialog there instead.
        k.lowerBlock = DocumentEditorWindow::vehicleBlock();

        // The function's address is stored, not the window: frmNDC can still be null at this
        // point, since the editor's own constructor asks for this kind before the editor exists.
        k.editorWindow = &creditNoteEditorWindow;
        k.searchCaption = QStringLiteral(" Trova Note di Credito in archivio");
        k.numberFilter = QStringLiteral("NOTA DI CREDITO N.");
        // The blank at the end parts the prefix from the number, as in "NDC n. 12".
        k.linePrefix = QStringLiteral("NDC n. ");
        k.searchPrintTitle = QStringLiteral("Riepilogo Note di Credito emesse");
        k.pendingCaption = QStringLiteral("Riepilogo Note di Credito in sospeso");
        k.exportCaption = QStringLiteral(" Esporta archivio Note di Credito in Microsoft Excel");
        k.exportFile = QStringLiteral("NDC.xls");
        k.exportSheet = QStringLiteral("Riepilogo Note di Credito");
        k.exportNumberTitle = QStringLiteral("Nota di Credito n.");
        k.exportTotalTitle = QStringLiteral("TOTALE NDC");
        k.exportStatusTitle = QStringLiteral("In sospeso");
        k.exportHelpTitle = QStringLiteral("Esportazione archivio Note di Credito in Microsoft Excel.");
        k.exportTyping = true;
        // The tag is read here, so k.tag must be set before this line. This and the five commands
        // after it must stay openers that create their window later: those windows call
        // creditNoteKind() in their constructors, and a call from inside this initialiser would
        // re-enter the static while it is still being built, which C++ does not allow.
        k.find = opensTagged<TfrmTrovaNDC>(k.tag);
        k.pending = opens<TfrmSospesiNDC>();
        k.exportArchive = opens<TfrmExpNDC>();
        k.print = opens<TfrmStampaNDC>();
        k.preview = opens<TfrmAnteprimaNDC>();
        k.pdf = opens<TfrmCrea_PDF_NDC>();

        // This assignment replaces the whole output description, so it has to come first; placed
        // lower, it would wipe out the credit note's own texts set below.
        k.output = familyOutput();
        k.output.reportName = QStringLiteral("Nota di Credito");
        k.output.numberTitle = QStringLiteral("Nota di Credito n. ");
        k.output.totalTitle = QStringLiteral("TOT. NDC");
        k.output.pdfFile = QStringLiteral("NDC.pdf");
        k.output.pdfNumberWidens = true;
        // The print texts are set one by one, so those not named here stay as familyOutput gave
        // them.
        k.output.print.caption = QStringLiteral("Stampa Nota di Credito");
        k.output.print.title = QStringLiteral("Stampa NDC");
        k.output.print.button = QStringLiteral("Stampa");
        // One sentence broken by hand into four short lines; a new wording has to be split again
        // in the same way.
        k.output.print.instruction = {QStringLiteral("Premere il pulsante Stampa per"),
                                      QStringLiteral("dare avvio alla stampa su carta"),
                                      QStringLiteral("oppure premere Annulla per"),
                                      QStringLiteral("annullare l'operazione.")};
        return k;
    }();
    return kind;
}

} // namespace nx
