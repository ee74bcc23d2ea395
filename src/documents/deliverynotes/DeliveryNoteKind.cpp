/*
 * Describes the delivery note to the shared document windows: its tag, record layout, texts,
 * commands and printed form. deliveryNoteKind builds the description on the first call and hands
 * out the same object afterwards, and the delivery-note windows pass it to their base classes.
 * transportBlock supplies the lower part of the printed page, whose texts name as sources the same
 * labels that the transport dialog edits. Because the windows ask for the kind while they are
 * being constructed, the kind holds openers and a function address, not the windows themselves.
 */
#include "documents/deliverynotes/DeliveryNoteKind.h"

#include "common/widgets/Window.h"
#include "documents/deliverynotes/AnteprimaDDT.h"
#include "documents/deliverynotes/Crea_PDF_DDT.h"
#include "documents/deliverynotes/DatiTrasporto.h"
#include "documents/deliverynotes/DeliveryNoteRecord.h"
#include "documents/deliverynotes/ExpDDT.h"
#include "documents/deliverynotes/SospesiDDT.h"
#include "documents/deliverynotes/StampaDDT.h"
#include "documents/deliverynotes/TrovaDDT.h"
#include "documents/family/DocumentReport.h"

#include <QLabel>

namespace nx {

namespace {

// The transport block with the two signature places, the CONAI sentence
// inside it and the privacy sentence below it.
std::vector<ReportPiece> transportBlock()
{
    using K = ReportPiece::Kind;
    // Supplies the values that most pieces share: 7 points, no text and no source. A piece with a
    // source names the editor label its value comes from, after the caption given as text; one
    // without, such as Memo1, has just its fixed text.
    const auto piece = [](K kind, const char *name, QRectF mm, qreal points = 7, const QString &text = {},
                          const char *source = "") {
        return ReportPiece{kind, QLatin1String(name), mm, points, text, QLatin1String(source)};
    };
    ReportPiece privacy;
    // The privacy sentence is taken from the family's vehicle block, so its wording is kept in one
    // place. It is found by name: were titPrivacy renamed there, the piece would stay at its
    // default content and only get the position set below.
    for (const ReportPiece &p : vehicleBlock())
        if (p.name == QLatin1String("titPrivacy"))
            privacy = p;
    // Puts the sentence just under the transport box, which starts at 251 and is 20.4 high: it
    // ends at 271.4, leaving 1 mm before 272.4.
    privacy.mm = {2, 272.4, 186, 3};
    // Rectangles are left, top, width and height in millimetres, and a rule has one side of zero:
    // zero width draws it upright, zero height draws it flat. The box runs from 3 to 187 across,
    // and linSepara15 splits it at 95. Line1 goes from 3 to 95 and so stops at that divider, while
    // Line2 and Line3 start from a flat rule and end at 271.4, the bottom of the box. Moving the
    // box therefore means moving the rules, the texts and the privacy sentence with it.
    return {
        piece(K::Box, "shpDatiVeicolo", {3, 251, 184, 20.4}),
        piece(K::Rule, "linSepara15", {95, 251, 0, 20.5}),
        piece(K::Rule, "linSepara03", {3, 256, 184, 0}),
        piece(K::Rule, "linSepara04", {3, 261.2, 184, 0}),
        piece(K::Text, "txtVettore", {5, 251.7, 89, 3.4}, 7, QStringLiteral("Vettore:  "), "memVettore"),
        piece(K::Text, "txtDestinazione", {97, 251.7, 89, 3.4}, 7, QStringLiteral("Destinazione merce:  "),
              "memDestinazione"),
        piece(K::Text, "txtCausale", {5, 256.8, 89, 3.4}, 7, QStringLiteral("Causale del trasporto:  "), "memCausale"),
        piece(K::Text, "txtAspetto", {97, 256.8, 89, 3.4}, 7, QStringLiteral("Aspetto esteriore dei beni:  "),
              "memAspetto"),
        piece(K::Text, "txtOraPartenza", {5, 262, 44, 3.2}, 6, QStringLiteral("Inizio trasporto:  "), "memOraPartenza"),
        piece(K::Text, "txtOraConsegna", {50, 262, 44, 3.2}, 6, QStringLiteral("Consegna:  "), "memOraConsegna"),
        piece(K::Rule, "Line1", {3, 266.2, 92, 0}),
        piece(K::Text, "txtPorto", {5, 267.4, 32, 3.2}, 6, QStringLiteral("Porto:  "), "memPorto"),
        piece(K::Rule, "Line2", {39, 266.2, 0, 5.2}),
        piece(K::Text, "Memo1", {40, 267.6, 54, 3.2}, 5, QStringLiteral("CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.")),
        piece(K::Rule, "Line3", {140.5, 261.2, 0, 10.2}),
        piece(K::Text, "titFirmaVettore", {97, 261.5, 28, 2.4}, 4, QStringLiteral("FIRMA VETTORE O CONDUCENTE:")),
        piece(K::Text, "titFirmaCliente", {143, 261.5, 28, 2.4}, 4, QStringLiteral("FIRMA DI CHI RITIRA LA MERCE:")),
        privacy,
    };
}

} // namespace

const DocumentKind &deliveryNoteKind()
{
    // The initialiser runs once even if the first calls come from several threads, and the object
    // then stays unchanged.
    static const DocumentKind kind = [] {
        DocumentKind k;
        k.tag = QStringLiteral("ddt");
        k.rowPrefix = QStringLiteral("ddt_art");
        k.extension = QStringLiteral(".ddt");
        // The delivery note has its own record layout, not the kDocumentLayout that the credit
        // note uses.
        k.layout = kDeliveryNoteRecord.view();
        k.numberingSection = QStringLiteral("Numerazione Documenti di Trasporto");
        k.numberingCaption = QStringLiteral("Impostazione inizio numerazione Documenti di Trasporto");
        k.windowCaption = QStringLiteral(" Noltrix - Archivio Documenti di Trasporto");
        k.yearCaption = QStringLiteral(" Noltrix - Archivio Documenti di Trasporto anno ");
        k.numberCaption = QStringLiteral("DDT n.");
        k.totalCaption = QStringLiteral("TOTALE DDT:");
        k.statusCaption = QStringLiteral("Consegnato");
        // The status box means delivered, so a note is pending while the box is not ticked; hence
        // "No" here, where the credit note has "Sì".
        k.pendingFlag = QStringLiteral("No");
        k.numberMissing = QStringLiteral(
            "Attenzione: per salvare la scheda è necessario indicare il numero del Documento di Trasporto.");
        k.dateMissing = QStringLiteral(
            "Attenzione: per salvare la scheda è necessario indicare la data del Documento di Trasporto.");
        // Keyed by the name of an editor control. cmdDatiTrasporto is not among them because that
        // command carries its hint in its own entry below.
        k.hints = {
            {"cmdNuovo", QStringLiteral("Predispone la schermata per l'emissione di un nuovo Documento di Trasporto.")},
            {"cmdSalva", QStringLiteral("Salva o aggiorna il Documento di Trasporto corrente.")},
            {"cmdTrova", QStringLiteral("Trova un Documento di Trasporto in archivio.")},
            {"cmdSospese", QStringLiteral("Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati.")},
            {"cmdStampa", QStringLiteral("Stampa il Documento di Trasporto corrente.")},
            {"cmdAnteprima", QStringLiteral("Visualizza l'anteprima di stampa del Documento di Trasporto corrente.")},
            {"cmdPDF", QStringLiteral("Esporta il Documento di Trasporto corrente in formato PDF.")},
            {"cmdPrimo", QStringLiteral("Visualizza il primo Documento di Trasporto in archivio.")},
            {"cmdIndietro", QStringLiteral("Visualizza il Documento di Trasporto precedente in archivio.")},
            {"cmdAvanti", QStringLiteral("Visualizza il Documento di Trasporto successivo in archivio.")},
            {"cmdUltimo", QStringLiteral("Visualizza l'ultimo Documento di Trasporto in archivio.")},
            {"cmdEsporta", QStringLiteral("Esporta i Documenti di Trasporto in archivio in un file di Microsoft Excel.")},
            {"cmdNumerazione",
             QStringLiteral("Imposta il numero iniziale per la numerazione dei Documenti di Trasporto.")},
            {"impCliente", QStringLiteral("Importa i dati del Cliente dall'archivio anagrafico.")},
        };
        k.printCalculates = false;
        // Only the commands of the editor's lower block are set; the rest of it keeps its
        // defaults. The command receives the editor and opens the transport dialog over it, the
        // same call that TfrmDDT::cmdDatiTrasportoClick makes.
        k.lowerBlock.commands = {
            {{"cmdDatiTrasporto", QStringLiteral("Dati trasporto"),
              QStringLiteral("Apri la finestra per l'inserimento dei dati del trasporto."), nullptr},
             [](QWidget *editor) { TfrmDatiTrasporto::open(editor); }},
        };

        // An address and not a window, because frmDDT can still be null here: the editor's
        // constructor asks for this kind before the editor exists.
        k.editorWindow = &deliveryNoteEditorWindow;
        k.searchCaption = QStringLiteral(" Trova Documenti di Trasporto in archivio");
        k.numberFilter = QStringLiteral("DOCUMENTO DI TRASPORTO N.");
        // The blank at the end parts the prefix from the number, as in "DDT n. 12".
        k.linePrefix = QStringLiteral("DDT n. ");
        k.searchPrintTitle = QStringLiteral("Riepilogo Documenti di Trasporto emessi");
        k.pendingCaption = QStringLiteral("Riepilogo carichi non consegnati");
        // The printed list of pending notes gets a title different from the window's caption; the
        // credit note sets the caption alone.
        k.pendingPrintTitle = QStringLiteral("Riepilogo DDT relativi a carichi non consegnati");
        k.exportCaption = QStringLiteral(" Esporta archivio Documenti di Trasporto in Microsoft Excel");
        k.exportFile = QStringLiteral("DDT.xls");
        k.exportSheet = QStringLiteral("Riepilogo DDT");
        k.exportNumberTitle = QStringLiteral("DDT n.");
        k.exportTotalTitle = QStringLiteral("TOTALE DDT");
        k.exportStatusTitle = QStringLiteral("Consegnato");
        k.exportHelpTitle = QStringLiteral("Esportazione archivio Documenti di Trasporto in Microsoft Excel.");
        k.exportTyping = true;
        // Reads k.tag, which must already be set. These six commands must remain openers that
        // create their window later, since the windows call deliveryNoteKind() in their
        // constructors and would re-enter this initialiser before it has finished.
        k.find = opensTagged<TfrmTrovaDDT>(k.tag);
        k.pending = opens<TfrmSospesiDDT>();
        k.exportArchive = opens<TfrmExpDDT>();
        k.print = opens<TfrmStampaDDT>();
        k.preview = opens<TfrmAnteprimaDDT>();
        k.pdf = opens<TfrmCrea_PDF_DDT>();

        // Comes before the other output lines because it overwrites all of k.output; the lines
        // after it change only what differs for the delivery note.
        k.output = familyOutput();
        k.output.reportName = QStringLiteral("Documento di Trasporto");
        k.output.numberTitle = QStringLiteral("Documento di Trasporto n. ");
        k.output.totalTitle = QStringLiteral("TOT. DDT");
        k.output.pdfFile = QStringLiteral("DDT.pdf");
        k.output.numberWidthMm = 99;
        // Replaces the lower block of the printed page. It is separate from k.lowerBlock above,
        // which concerns the editor on screen.
        k.output.lowerBlock = transportBlock();
        // Replaces the print texts as a whole, so none of familyOutput's remain. The values are
        // matched by position, and the two lists of lines have the same form: swapping them would
        // still compile and show the texts in each other's place.
        k.output.print = {QStringLiteral("Stampa Documento di Trasporto"),
                          QStringLiteral("Stampa DDT"),
                          QStringLiteral("Stampa"),
                          {QStringLiteral("Questa operazione provvederà a"),
                           QStringLiteral("stampare su carta il documento con"),
                           QStringLiteral("i dati immessi nei campi di testo.")},
                          {QStringLiteral("Premere il pulsante Stampa per"),
                           QStringLiteral("dare avvio alla stampa su carta"), QStringLiteral("oppure premere Annulla per"),
                           QStringLiteral("annullare l'operazione.")}};
        return k;
    }();
    // The reference stays valid until the program ends, so windows may keep it.
    return kind;
}

} // namespace nx
