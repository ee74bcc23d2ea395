/*
 * Supplies the Italian help texts for the fines editor and for the export of its archive. Each
 * function builds and returns a new Topic made of a title and a list of paragraphs. The export
 * setup takes both parts of expMulte() for its own window.
 */
#include "fines/FineHelp.h"

namespace nx::help {

// The texts name buttons such as Nuovo, Salva, Trova and Allegati, so renaming one on screen means
// changing it here. The limit of three attachments matches the record, whose attachment fields end
// with number 03.
Topic multe()
{
    // Adjacent string pieces join into one paragraph, and a comma begins the next. Each piece that
    // continues therefore needs its trailing space, or two words would run together.
    return {
        QStringLiteral("Gestione ricorsi contro multe."),
        {
            QStringLiteral("Questo ambiente serve a rispondere ai verbali di contravvenzione ricevuti per i veicoli "
                           "della Ditta: la lettera indica il conducente e i dati del noleggio e va inviata all'Ente "
                           "che ha emesso il verbale, perché lo notifichi al Cliente che ha commesso l'infrazione. "
                           "La scheda si compila in pochi istanti importando i dati da un contratto di noleggio con "
                           "il pulsante Importa."),
            QStringLiteral("Il testo della lettera può essere modificato con il proprio programma di videoscrittura "
                           "prima della stampa."),
            QStringLiteral("Per inserire una scheda premere Nuovo, compilare i campi e premere Salva. Per modificare "
                           "una scheda, richiamarla con i pulsanti di scorrimento, con Trova o dall'elenco dei "
                           "ricorsi in sospeso, cambiare i dati e premere di nuovo Salva."),
            QStringLiteral("La casella \"In sospeso\" inserisce la scheda nell'elenco dei ricorsi non ancora "
                           "conclusi, che il pulsante In sospeso visualizza."),
            QStringLiteral("Trova cerca le schede con uno o più filtri contemporaneamente, per esempio l'esito del "
                           "ricorso, il Cliente o l'infrazione."),
            QStringLiteral("Con il pulsante Allegati si possono allegare alla scheda fino a tre file di qualsiasi "
                           "tipo, ciascuno con la sua descrizione, da aprire in ogni momento."),
            QStringLiteral("Stampa esporta la lettera di ricorso nel programma di videoscrittura per la stampa, "
                           "mentre Esporta trasferisce l'intero archivio in un file di Microsoft Excel."),
        },
    };
}

Topic expMulte()
{
    // fineExport reads the title and the paragraphs separately, so both must be filled.
    return {
        QStringLiteral("Esportazione archivio Ricorsi Multe in Microsoft Excel."),
        {
            QStringLiteral("Il pulsante Esporta scrive le schede delle multe in un file che può essere aperto da "
                           "qualsiasi programma in grado di leggere il formato \".XLS\"."),
            QStringLiteral("Il file viene creato sul momento a partire dalla griglia della finestra e può essere "
                           "aperto subito rispondendo sì alla domanda che segue."),
            QStringLiteral("Una volta aperto, il file può essere salvato con qualsiasi nome."),
        },
    };
}

} // namespace nx::help
