/*
 * Describes what makes a quote different from an invoice, as one shared DocumentKind. The value
 * starts as a copy of the invoice kind, and the assignments that follow replace its texts, tag,
 * extension and window openers. The quote windows pass the result to their base classes, and the
 * openers stored here lead back to those windows. A member that is not assigned here keeps the
 * invoice's value, so a change to the invoice kind can reach quotes too.
 */
#include "documents/quotes/QuoteKind.h"

#include "common/widgets/Window.h"
#include "documents/family/DocumentOutputWindow.h"
#include "documents/invoices/InvoiceKind.h"
#include "documents/quotes/AnteprimaPrev.h"
#include "documents/quotes/Crea_PDF_Prev.h"
#include "documents/quotes/ExpPreventivi.h"
#include "documents/quotes/QuoteWindows.h"
#include "documents/quotes/Sospesi.h"
#include "documents/quotes/StampaPrev.h"
#include "documents/quotes/TrovaPreventivi.h"

#include <QLabel>

namespace nx {

const DocumentKind &quoteKind()
{
    // The lambda runs once, on the first call, and later calls return the same object.
    // invoiceKind() must not call quoteKind() while it is being built, because re-entering the
    // initialisation of a local static is undefined behaviour.
    static const DocumentKind kind = [] {
        // What a quote does not say differently, it says as an invoice.
        DocumentKind k = invoiceKind();
        // Set before the openers below, because opensTagged receives k.tag as it stands at that
        // moment.
        k.tag = QStringLiteral("preventivi");
        k.rowPrefix = QStringLiteral("pre_art");
        k.extension = QStringLiteral(".pre");
        k.numberingSection = QStringLiteral("Numerazione Preventivi");
        k.numberingCaption = QStringLiteral("Impostazione inizio numerazione preventivi");
        k.windowCaption = QStringLiteral(" Noltrix - Archivio Preventivi");
        k.yearCaption = QStringLiteral(" Noltrix - Archivio preventivi anno ");
        k.numberCaption = QStringLiteral("Preventivo n.");
        k.totalCaption = QStringLiteral("TOTALE PREVENTIVO:");
        k.statusCaption = QStringLiteral("In sospeso");
        k.pendingFlag = QStringLiteral("Sì");
        k.numberMissing = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.");
        k.dateMissing = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data del preventivo.");
        // Assigning the list replaces the invoice's hints as a whole, so a command left out here
        // does not fall back to the invoice's text.
        k.hints = {
            {"cmdNuovo", QStringLiteral("Predispone la schermata per l'emissione di un nuovo preventivo.")},
            {"cmdSalva", QStringLiteral("Salva o aggiorna il preventivo corrente.")},
            {"cmdTrova", QStringLiteral("Trova un preventivo in archivio.")},
            {"cmdSospese", QStringLiteral("Visualizza il riepilogo dei preventivi in sospeso.")},
            {"cmdStampa", QStringLiteral("Stampa il preventivo corrente.")},
            {"cmdAnteprima", QStringLiteral("Visualizza l'anteprima di stampa del preventivo corrente.")},
            {"cmdPDF", QStringLiteral("Esporta il preventivo corrente in formato PDF.")},
            {"cmdPrimo", QStringLiteral("Visualizza il primo preventivo in archivio.")},
            {"cmdIndietro", QStringLiteral("Visualizza il preventivo precedente in archivio.")},
            {"cmdAvanti", QStringLiteral("Visualizza il preventivo successivo in archivio.")},
            {"cmdUltimo", QStringLiteral("Visualizza l'ultimo preventivo in archivio.")},
            {"cmdEsporta", QStringLiteral("Esporta i preventivi in archivio in un file di Microsoft Excel.")},
            {"cmdNumerazione", QStringLiteral("Imposta il numero iniziale per la numerazione dei preventivi.")},
            {"chkSaldata", QStringLiteral("Contrassegna come preventivo in sospeso.")},
        };
        // This also replaces the whole inherited list, leaving a single caption override.
        k.captions = {{"cmdSospese", QStringLiteral("In sospeso")}};
        // A quote prints its fields as they stand.
        k.printCalculates = false;
        // Without this, the commands copied from the invoice kind would remain in the list.
        k.barCommands.clear();

        // Stores the function, not the window: frmPreventivi is read when the function is called,
        // so the kind may be built before the editor exists.
        k.editorWindow = &quoteEditorWindow;
        k.searchCaption = QStringLiteral(" Trova preventivi in archivio");
        k.numberFilter = QStringLiteral("PREVENTIVO N.");
        k.linePrefix = QStringLiteral("Prev. n. ");
        k.searchPrintTitle = QStringLiteral("Riepilogo preventivi emessi");
        k.pendingCaption = QStringLiteral("Riepilogo preventivi in sospeso");
        k.exportCaption = QStringLiteral(" Esporta archivio preventivi in Microsoft Excel");
        k.exportFile = QStringLiteral("Preventivi.xls");
        k.exportSheet = QStringLiteral("Riepilogo annuale preventivi");
        k.exportNumberTitle = QStringLiteral("Preventivo n.");
        k.exportTotalTitle = QStringLiteral("TOTALE PREVENTIVO");
        k.exportStatusTitle = QStringLiteral("In sospeso");
        k.exportHelpTitle = QStringLiteral("Esportazione archivio preventivi in Microsoft Excel.");
        // The search is opened with the quote tag, while the pending list and the export are
        // opened without one.
        k.find = opensTagged<TfrmTrovaPreventivi>(k.tag);
        k.pending = opens<TfrmSospesi>();
        k.exportArchive = opens<TfrmExpPreventivi>();

        // The report is named after the quote, and so is its PDF's title.
        k.output.reportName = QStringLiteral("Preventivo");
        k.output.numberTitle = QStringLiteral("Preventivo n. ");
        k.output.totalTitle = QStringLiteral("TOT. PREVENTIVO");
        k.output.pdfFile = QStringLiteral("Preventivo.pdf");
        // A reference, so the lines below write straight into k.output. Only the print texts are
        // replaced as a group; other members of k.output that are not assigned here stay as the
        // invoice set them.
        OutputTexts &print = k.output.print;
        // The right-hand assignment runs first, giving title and caption the same text.
        print.caption = print.title = QStringLiteral("Stampa preventivo");
        print.button = QStringLiteral("Stampa");
        print.instruction[0] = QStringLiteral("Premere il pulsante Stampa per");
        print.instruction[1] = QStringLiteral("dare avvio alla stampa su carta");
        // One window class per output action; each passes its own OutputAction to the shared
        // output window.
        k.print = opens<TfrmStampaPrev>();
        k.preview = opens<TfrmAnteprimaPrev>();
        k.pdf = opens<TfrmCrea_PDF_Prev>();
        return k;
    }();
    return kind;
}

} // namespace nx
