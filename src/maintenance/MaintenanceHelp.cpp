/*
 * Supplies the Italian help texts for the maintenance windows, one function for each topic. Each
 * returns a title and a list of paragraphs built afresh on every call, and the caller decides how
 * to show them. The texts quote button captions and describe rules that live in other code, so
 * they have to be changed along with it.
 */
#include "maintenance/MaintenanceHelp.h"

namespace nx::help {

// Covers the start page and the editor. The paragraph on saving lists the required fields by hand,
// and the one on notice describes the rule applied by isImminent, so a change to either must be
// repeated here.
Topic scadenzario()
{
    // Neighbouring literals inside one QStringLiteral join into a single paragraph, which is why
    // the pieces end with a blank: without it two words would run together. A comma between two
    // QStringLiteral entries starts a new paragraph.
    return {
        QStringLiteral("Scadenzario Manutenzioni."),
        {
            QStringLiteral("Lo Scadenzario raccoglie, anno per anno, le scadenze e gli appuntamenti dei veicoli da "
                           "revisionare, tagliandare o riparare, ma anche le scadenze dei bolli e gli appuntamenti "
                           "con i Clienti: per ognuna il programma avvisa quando la data si avvicina."),
            QStringLiteral("Per ogni scadenza si indica con quanti giorni di preavviso essere avvisati. Ogni volta "
                           "che si apre lo Scadenzario, se ci sono scadenze il cui preavviso è già cominciato, "
                           "compare il segnale Ci sono scadenze accompagnato da un avviso sonoro, e il pulsante OK "
                           "mostra l'elenco delle scadenze imminenti."),
            QStringLiteral("Nel calendario si sceglie una data: i pulsanti Scadenze del giorno e Scadenze del mese "
                           "elencano le scadenze di quel giorno o di quel mese, in ordine di data e ora."),
            QStringLiteral("Le caselle Appuntamento da confermare e Manutenzione effettuata annotano lo stato di "
                           "ogni scheda; i pulsanti Da confermare, Da effettuare ed Effettuate elencano gli "
                           "appuntamenti in attesa di conferma, le manutenzioni ancora da fare e quelle già fatte."),
            QStringLiteral("Per salvare una scheda sono necessari il giorno, il mese, l'ora e i minuti "
                           "dell'appuntamento, i giorni di preavviso, il tipo di veicolo, la marca, il modello, la "
                           "targa e il tipo di manutenzione. Importa riprende i dati del veicolo e del proprietario "
                           "dalla Flotta Automezzi."),
            QStringLiteral("Per le scadenze che si ripetono durante l'anno, Duplica prepara una nuova scheda con "
                           "gli stessi dati: basta scegliere la nuova data e l'ora e premere Salva."),
            QStringLiteral("Trova cerca le schede con uno o più campi insieme; Esporta trasferisce l'intero "
                           "archivio dell'anno in un file di Microsoft Excel."),
        },
    };
}

// Covers the imminent, daily and monthly lists together. It promises date and time order whatever
// the order of entry, so the lists must sort their cards and not show them as stored.
Topic scadenze()
{
    return {
        QStringLiteral("Visualizzazione scadenze temporali."),
        {
            QStringLiteral("L'elenco delle scadenze imminenti si apre con il pulsante OK della pagina iniziale "
                           "dello Scadenzario, attivo soltanto quando ci sono scadenze il cui preavviso è già "
                           "cominciato."),
            QStringLiteral("I giorni di preavviso indicati in ogni scheda stabiliscono con quanto anticipo la "
                           "scadenza entra nell'elenco delle scadenze imminenti."),
            QStringLiteral("I due pulsanti sotto il calendario elencano le scadenze del giorno o del mese della "
                           "data scelta nel calendario."),
            QStringLiteral("Gli elenchi sono sempre in ordine di data e ora, qualunque sia l'ordine in cui le "
                           "schede sono state inserite, e possono essere esportati in un file di Microsoft Excel "
                           "con il pulsante Esporta."),
        },
    };
}

// Used by the year export window, which copies the title and the paragraphs into its setup. The
// text speaks of a single calendar year because the export reads just the archive open in the
// schedule.
Topic expScadenzario()
{
    return {
        QStringLiteral("Esportazione archivio Scadenzario Manutenzioni in Microsoft Excel."),
        {
            QStringLiteral("Questa funzione scrive tutte le schede dello Scadenzario di un anno solare in un file "
                           "che può essere aperto da qualunque programma in grado di leggere i file \".XLS\"."),
            QStringLiteral("Per avviarla premere il pulsante Esporta e confermare; al termine il programma chiede "
                           "se aprire subito il file."),
            QStringLiteral("Il file può poi essere salvato con un nome qualsiasi dal programma che lo apre."),
        },
    };
}

} // namespace nx::help
