/*
 * Describes invoices to the windows that the document kinds share: texts, archive extension,
 * toolbar commands and the functions that open related windows. The description is one constant
 * object, built on the first call of invoiceKind() and returned by reference from then on. Windows
 * are referred to through getters and openers, so building it creates none of the invoice windows
 * by itself. The monthly and quarterly summaries have their own opener, which hands them the
 * editor's year.
 */
#include "documents/invoices/InvoiceKind.h"

#include "common/text/Text.h"
#include "common/widgets/CommandArt.h"
#include "common/widgets/Window.h"
#include "documents/family/DocumentEditorWindow.h"
#include "documents/family/DocumentRecord.h"
#include "documents/family/DocumentReport.h"
#include "documents/invoices/ExpFatture.h"
#include "documents/invoices/InvoiceWindows.h"
#include "documents/invoices/RiepFatture.h"
#include "documents/invoices/Sospese.h"
#include "documents/invoices/StampaFat.h"
#include "documents/invoices/TrovaFatture.h"

#include <QLabel>

namespace nx {

namespace {

// A summary of one period, over the editor's year.
template <typename W>
void openSummary(QWidget *editor)
{
    // The summary receives the year before it is used, and InvoiceSummary::year() then prefers
    // this label to asking the editor. The cast is unchecked, so the command may only be attached
    // to a DocumentEditorWindow, and W must be a summary that creates lblAnno.
    showFresh<W>(editor, [editor](W &w) {
        w.lblAnno->setText(trim(static_cast<DocumentEditorWindow *>(editor)->lblAnno->text()));
    });
}

} // namespace

const DocumentKind &invoiceKind()
{
    // The lambda runs once, when the first caller arrives. Nothing called inside it may call
    // invoiceKind() again, because re-entering the initialisation of a local static is undefined
    // behaviour. Openers that need the kind have to ask for it when they run.
    static const DocumentKind kind = [] {
        DocumentKind k;
        // The same word identifies the invoice editor in vehicleDialogTargets() and
        // invoiceMenuRoutes(), so it has to change in all three places together. It is set first
        // because the search opener below takes its value from k.
        k.tag = QStringLiteral("fatture");
        k.rowPrefix = QStringLiteral("fat_art");
        // The invoices menu gives its year panel this same extension. The two must agree for the
        // menu and the editor to mean the same archive.
        k.extension = QStringLiteral(".fat");
        k.layout = kDocumentLayout.view();
        k.numberingSection = QStringLiteral("Numerazione Fatture");
        k.numberingCaption = QStringLiteral("Impostazione inizio numerazione fatture");
        k.windowCaption = QStringLiteral(" Noltrix - Archivio fatture");
        k.yearCaption = QStringLiteral(" Noltrix - Archivio fatture anno ");
        k.numberCaption = QStringLiteral("Fattura n.");
        k.totalCaption = QStringLiteral("TOTALE FATTURA:");
        k.statusCaption = QStringLiteral("Saldata");
        k.pendingFlag = QStringLiteral("No");
        k.numberMissing = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della fattura.");
        k.dateMissing = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della fattura.");
        // Keyed by component name: a hint belongs to the command or field whose name is written
        // here exactly.
        k.hints = {
            {"cmdNuovo", QStringLiteral("Predispone la schermata per l'emissione di una nuova fattura.")},
            {"cmdSalva", QStringLiteral("Salva o aggiorna la fattura corrente.")},
            {"cmdTrova", QStringLiteral("Trova una fattura in archivio.")},
            {"cmdSospese", QStringLiteral("Visualizza il riepilogo delle fatture non saldate.")},
            {"cmdStampa", QStringLiteral("Stampa la fattura corrente.")},
            {"cmdAnteprima", QStringLiteral("Visualizza l'anteprima di stampa della fattura corrente.")},
            {"cmdPDF", QStringLiteral("Esporta la fattura corrente in formato PDF.")},
            {"cmdPrimo", QStringLiteral("Visualizza la prima fattura in archivio.")},
            {"cmdIndietro", QStringLiteral("Visualizza la fattura precedente in archivio.")},
            {"cmdAvanti", QStringLiteral("Visualizza la fattura successiva in archivio.")},
            {"cmdUltimo", QStringLiteral("Visualizza l'ultima fattura in archivio.")},
            {"cmdEsporta", QStringLiteral("Esporta le fatture in archivio in un file di Microsoft Excel.")},
            {"cmdRiepMensile", QStringLiteral("Visualizza il riepilogo mensile delle fatture emesse.")},
            {"cmdRiepTrimestrale", QStringLiteral("Visualizza il riepilogo trimestrale delle fatture emesse.")},
            {"cmdRiepAnnuale", QStringLiteral("Visualizza il riepilogo annuale delle fatture emesse.")},
            {"cmdNumerazione", QStringLiteral("Imposta il numero iniziale per la numerazione delle fatture.")},
            {"chkSaldata", QStringLiteral("Contrassegna come fattura saldata.")},
        };
        k.captions = {{"cmdSospese", QStringLiteral("Non saldate")}};
        k.printCalculates = true;
        // The yearly summary uses the plain opener because it has no lblAnno for openSummary to
        // fill; it asks the editor for the year itself. The import is looked up under the name
        // kInvoiceImport, which the quote area registers, so this code needs no header from that
        // area.
        k.barCommands = {
            {{"cmdRiepMensile", QStringLiteral("Mensile"), {}, art::cmdElenco}, &openSummary<TfrmRiepMensile>},
            {{"cmdRiepTrimestrale", QStringLiteral("Trimestrale"), {}, art::cmdElenco},
             &openSummary<TfrmRiepTrimestrale>},
            {{"cmdRiepAnnuale", QStringLiteral("Annuale"), {}, art::cmdElenco}, opens<TfrmRiepAnnuale>()},
            {{"cmdImporta", QStringLiteral("Importa"), QStringLiteral("Importa dati da preventivo."), art::cmdImporta},
             registeredOpener(QString::fromLatin1(kInvoiceImport))},
        };
        k.lowerBlock = DocumentEditorWindow::vehicleBlock();

        // The getter is stored, not its result, because the editor may not exist yet when the kind
        // is built. Users must be ready for nullptr when they call it.
        k.editorWindow = &invoiceEditorWindow;
        k.searchCaption = QStringLiteral(" Trova fatture in archivio");
        k.numberFilter = QStringLiteral("FATTURA N.");
        k.linePrefix = QStringLiteral("Fatt. n. ");
        k.searchPrintTitle = QStringLiteral("Riepilogo fatture emesse");
        k.pendingCaption = QStringLiteral("Riepilogo fatture non saldate");
        k.exportCaption = QStringLiteral(" Esporta archivio fatture in Microsoft Excel");
        k.exportFile = QStringLiteral("Fatture.xls");
        k.exportSheet = QStringLiteral("Riepilogo annuale fatture");
        k.exportNumberTitle = QStringLiteral("Fattura n.");
        k.exportTotalTitle = QStringLiteral("TOTALE FATTURA");
        k.exportStatusTitle = QStringLiteral("Saldata");
        k.exportHelpTitle = QStringLiteral("Esportazione archivio fatture in Microsoft Excel.");
        // The search is the only opener here that is given the tag; k.tag must already hold its
        // value at this point.
        k.find = opensTagged<TfrmTrovaFatture>(k.tag);
        k.pending = opens<TfrmSospese>();
        k.exportArchive = opens<TfrmExpFatture>();
        // Starts from the family's common output settings and then replaces the parts that are
        // worded for invoices. This assignment has to stay ahead of the k.output lines below, or
        // it would overwrite them.
        k.output = familyOutput();
        k.output.reportName = QStringLiteral("Fattura");
        k.output.numberTitle = QStringLiteral("Fattura n. ");
        k.output.totalTitle = QStringLiteral("TOT. FATTURA");
        k.output.pdfFile = QStringLiteral("Fattura.pdf");
        k.output.print.caption = k.output.print.title = k.output.print.button = QStringLiteral("Stampa fattura");
        // One sentence split over four lines; a change of wording has to keep it readable across
        // the breaks.
        k.output.print.instruction = {QStringLiteral("Premere il pulsante Stampa fattura"),
                                      QStringLiteral("per dare avvio alla stampa su carta"),
                                      QStringLiteral("oppure premere Annulla per"),
                                      QStringLiteral("annullare l'operazione.")};
        k.print = opens<TfrmStampaFat>();
        k.preview = opens<TfrmAnteprimaFat>();
        k.pdf = opens<TfrmCrea_PDF_Fat>();
        return k;
    }();
    return kind;
}

} // namespace nx
