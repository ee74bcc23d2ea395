/*
 * Holds the Italian help texts for the contract editor and for the export of the contract archive.
 * Each function builds a new Topic from a heading and a list of paragraphs and reads no state, so
 * calls may come in any order. The texts quote button captions, a file name and limits that are
 * set elsewhere, and nothing in the code ties them together: a change there has to be repeated
 * here by hand.
 */
#include "contracts/ContractHelp.h"

namespace nx::help {

// The buttons are quoted by caption (Nuovo, Importa, Calcola, Salva, Trova), and "Da saldare" is
// also the caption of the flag in kContractLayout. The limit of three attached files matches the
// record, whose last field is attachmentDescription03.
Topic contrattiNSC()
{
    // Each QStringLiteral is one paragraph, and the compiler joins the pieces inside it with
    // nothing between them. Every piece but the last therefore ends in a space; without it two
    // words would run together unnoticed, whereas a missing comma between two paragraphs does not
    // compile.
    return {
        QStringLiteral("Contratti di autonoleggio senza conducente."),
        {
            QStringLiteral("L'archivio dei contratti raccoglie, anno per anno, i contratti di noleggio di veicoli "
                           "senza conducente. Ogni contratto esiste in due versioni: il contratto breve, stampato "
                           "insieme alla scheda di verifica dello stato del veicolo, e il contratto esteso, scritto "
                           "in un file RTF che si completa e si stampa con il proprio programma di videoscrittura."),
            QStringLiteral("Un contratto contiene i dati della Ditta di autonoleggio, il numero, la data e il luogo "
                           "di stipula, i dati anagrafici e della patente del Cliente, il veicolo locato, la tariffa "
                           "applicata con i suoi importi, il periodo di noleggio con le sedi di ritiro e di "
                           "riconsegna, i chilometri, il livello del carburante, la cauzione, le assicurazioni, le "
                           "modalità di pagamento, il foro competente e il titolare del trattamento dei dati."),
            QStringLiteral("Per compilare un nuovo contratto premere Nuovo: il numero, la data di stipula e l'inizio "
                           "del noleggio vengono proposti automaticamente. I dati si possono scrivere oppure "
                           "importare da una prenotazione (Importa), dall'archivio dei Clienti, dalla Flotta "
                           "Automezzi e dal Tariffario con i pulsanti accanto ai rispettivi riquadri. Calcola conta "
                           "i giorni di noleggio fra la data di inizio e quella di fine. Premere Salva per inserire "
                           "il contratto in archivio; per modificarlo, richiamarlo con i pulsanti di scorrimento o "
                           "con Trova, cambiare i dati e premere di nuovo Salva."),
            QStringLiteral("La casella \"Da saldare\" segna i contratti non ancora pagati: il pulsante Da saldare "
                           "li elenca tutti, nell'ordine in cui sono stati inseriti. Trova cerca i contratti con uno "
                           "o più filtri insieme; Esporta trasferisce l'intero archivio dell'anno in un file di "
                           "Microsoft Excel."),
            QStringLiteral("Allegati collega al contratto fino a tre file, per esempio la copia della patente o "
                           "le fotografie del veicolo. Numerazione stabilisce il numero da cui parte la numerazione "
                           "automatica e se aggiungere l'anno dopo il numero; Logo carica il logo della Ditta che "
                           "compare sul contratto breve e sulla scheda di verifica."),
        },
    };
}

// The text tells the operator that each export replaces the file of the one before, so it has to
// change if the export ever starts to keep older files.
Topic expContratti()
{
    // The file name is typed out in the paragraph and must stay equal to the one the export
    // writes. Quotation marks inside the text need a backslash.
    return {
        QStringLiteral("Esportazione archivio contratti in Microsoft Excel."),
        {
            QStringLiteral("Questo ambiente esporta tutti i contratti di un anno solare in un file di Microsoft "
                           "Excel (\"Contratti_NSC.xls\"): numero e data, Cliente, tariffa, importi, veicolo, "
                           "periodo e sedi del noleggio, chilometri, cauzione, difetti riscontrati e note. Il file "
                           "si apre con Microsoft Excel, LibreOffice Calc o qualsiasi altro programma di fogli di "
                           "calcolo."),
            QStringLiteral("Facendo clic sull'icona Esporta il file viene scritto subito nella cartella del "
                           "programma e ne viene proposta l'apertura; una volta aperto, salvarlo con il nome e nella "
                           "cartella che si preferisce, perché ogni nuova esportazione lo sostituisce."),
        },
    };
}

} // namespace nx::help
