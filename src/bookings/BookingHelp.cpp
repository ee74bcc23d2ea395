/*
 * Supplies the help texts of the booking windows as topics, each a title followed by paragraphs in
 * reading order. Every call builds a new topic from literals, so nothing is shared between calls.
 * The texts quote button captions, the spreadsheet's name and the search rules as plain words, and
 * nothing ties them to the code they describe: a caption or rule changed there has to be changed
 * here as well.
 */
#include "bookings/BookingHelp.h"

namespace nx::help {

namespace {

// The lists and the summary write the same file.
QString listExportParagraph()
{
    // The file name repeats the literal in bookingExport, so the two must change together. The
    // advice to save under another name follows from that fixed name.
    return QStringLiteral("L'icona Esporta trasferisce il riepilogo visualizzato in un file di Microsoft Excel "
                          "(\"Prenotazioni_Veicoli.xls\"), scritto nella cartella del programma e subito proposto "
                          "per l'apertura; una volta aperto, salvarlo con il nome che si preferisce, perché ogni "
                          "nuova esportazione lo sostituisce.");
}

} // namespace

// The three list buttons named here carry the captions of the editor's command bar, and the button
// beside the date is the picture that fills in the current date and time through putNow.
Topic prenotazioni()
{
    return {
        QStringLiteral("Prenotazioni Veicoli."),
        {
            QStringLiteral("L'archivio delle prenotazioni raccoglie, anno per anno, le prenotazioni dei veicoli: chi "
                           "prenota, quale veicolo, quando viene ritirato e quando viene riconsegnato. I dati di una "
                           "prenotazione si ritrovano poi nel contratto di noleggio, che li importa senza doverli "
                           "scrivere di nuovo."),
            QStringLiteral("I pulsanti Annuale, Mensile e Giornaliero elencano le prenotazioni dell'anno, di un mese "
                           "o di un giorno in ordine di ritiro; dal menu principale, Disponibilità riepiloga le "
                           "prenotazioni di un intervallo di date per uno o per tutti i veicoli."),
            QStringLiteral("Stampa e Anteprima producono la scheda di prenotazione da far firmare al Cliente, anche "
                           "per il consenso al trattamento dei dati personali."),
            QStringLiteral("Per inserire una prenotazione premere Nuovo, scegliere dagli elenchi a cascata la data e "
                           "l'ora del ritiro e della riconsegna (oppure inserire la data e l'ora correnti con il "
                           "pulsante accanto alla data), importare il veicolo dalla Flotta Automezzi e il Cliente "
                           "dall'archivio anagrafico o scriverli, e premere Salva. Per modificare una scheda, "
                           "richiamarla con i pulsanti di scorrimento o con Trova, cambiare i dati e premere di nuovo "
                           "Salva."),
            QStringLiteral("Trova cerca le schede con uno o più filtri insieme: vengono elencate le schede che "
                           "contengono tutte le parole indicate. Esporta trasferisce l'intero archivio dell'anno in "
                           "un file di Microsoft Excel."),
        },
    };
}

// Read by the setup in ExpPrenotazioni.cpp. It words the export on its own instead of calling
// listExportParagraph, as it speaks of a whole year and not of a displayed list.
Topic expPrenotazioni()
{
    return {
        QStringLiteral("Esportazione archivio prenotazioni veicoli in Microsoft Excel."),
        {
            QStringLiteral("Questo ambiente esporta tutte le prenotazioni di un anno solare in un file di Microsoft "
                           "Excel, che qualsiasi programma di fogli di calcolo è in grado di aprire."),
            QStringLiteral("Facendo clic sull'icona Esporta il file \".XLS\" viene scritto subito nella cartella del "
                           "programma e ne viene proposta l'apertura; una volta aperto, salvarlo con il nome e nella "
                           "cartella che si preferisce, perché ogni nuova esportazione lo sostituisce."),
        },
    };
}

// One topic serves all three lists, so the text itself has to say that only the day and the month
// are chosen.
Topic riepPrenotazioni()
{
    return {
        QStringLiteral("Riepilogo prenotazioni veicoli."),
        {
            QStringLiteral("I riepiloghi elencano le prenotazioni dei veicoli di un giorno, di un mese o dell'intero "
                           "anno, in ordine cronologico di ritiro; per il giorno e il mese, sceglierli dagli elenchi a "
                           "cascata e premere Visualizza."),
            listExportParagraph(),
        },
    };
}

// By this text a booking counts by its pickup date alone. For an interval from 10 to 20 May, one
// picked up on 10 May is listed, while one picked up on 9 May and returned on 15 May is not.
Topic riepilogo()
{
    return {
        QStringLiteral("Riepilogo disponibilità veicoli."),
        {
            QStringLiteral("Il riepilogo elenca, in ordine cronologico di ritiro, le prenotazioni registrate per "
                           "ciascun veicolo in un intervallo di tempo scelto a piacere: chi deve noleggiare un "
                           "veicolo vede così quali automezzi sono già impegnati e quali restano liberi."),
            QStringLiteral("Indicare l'anno solare, la targa del veicolo (oppure lasciarla in bianco per tutto il "
                           "parco auto) e il giorno e il mese di inizio e di fine dell'intervallo, quindi premere "
                           "Visualizza riepilogo. Sono elencate le prenotazioni con la data di ritiro compresa "
                           "nell'intervallo, estremi inclusi; la targa può essere indicata anche solo in parte."),
            listExportParagraph(),
        },
    };
}

} // namespace nx::help
