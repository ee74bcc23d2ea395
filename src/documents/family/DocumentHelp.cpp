#include "documents/family/DocumentHelp.h"

namespace nx::help {

namespace {
const QString kTitle = QStringLiteral("Emissione preventivi, DDT, note di credito e fatture.");
}

Topic documenti()
{
    return {
        kTitle,
        {
            QStringLiteral("Gli ambienti Preventivi, Documenti di Trasporto, Note di Credito e Fatture permettono di "
                           "compilare, archiviare anno per anno e stampare su carta o in formato PDF i documenti "
                           "emessi per i propri Clienti."),
            QStringLiteral("Il Documento di Trasporto riporta, al posto dei dati del veicolo, i dati del trasporto "
                           "(vettore, destinazione, causale, aspetto dei beni, inizio del trasporto, consegna e porto) "
                           "e in stampa gli spazi per la firma del vettore e del destinatario."),
            QStringLiteral("Con il pulsante Logo si carica il logo della Ditta emittente che compare sui documenti "
                           "stampati; con Numerazione si sceglie il numero da cui parte la numerazione automatica e "
                           "se farlo seguire dall'anno solare (per esempio 8/2014)."),
            QStringLiteral("Il pulsante Calcola calcola l'importo di ogni articolo (quantità per prezzo, meno "
                           "l'eventuale sconto in percentuale), l'imponibile, l'IVA all'aliquota indicata, il totale "
                           "esente degli articoli contrassegnati con Es. e il totale del documento. Gli importi degli "
                           "articoli hanno fino a quattro decimali, i totali sono arrotondati al centesimo. Salva "
                           "esegue sempre il calcolo prima di archiviare il documento."),
            QStringLiteral("I dati della Ditta emittente, il pagamento, la banca d'appoggio, l'IBAN e l'aliquota IVA "
                           "vengono memorizzati automaticamente alla chiusura della finestra e riproposti la volta "
                           "successiva in tutti i documenti. Nelle fatture il pulsante Importa riprende i dati di un "
                           "preventivo già archiviato."),
            QStringLiteral("Per creare un documento premere Nuovo: vengono proposti il numero e la data di oggi. "
                           "Importare il Cliente dall'archivio anagrafico o scriverne i dati, compilare gli articoli "
                           "(cinque per pagina, sei pagine scorse con le frecce), importandoli se si vuole dal "
                           "Tariffario, e premere Salva. Per modificare un documento, richiamarlo con i pulsanti di "
                           "scorrimento o con Trova, cambiare i dati e premere di nuovo Salva."),
            QStringLiteral("I documenti seguono le regole della fatturazione: qualsiasi aliquota IVA, numerazione con "
                           "o senza l'anno, partita IVA e codice fiscale del Cliente, e in calce alle stampe la nota "
                           "sul trattamento dei dati personali."),
            QStringLiteral("La casella Saldata indica una fattura pagata; il pulsante Non saldate elenca le fatture "
                           "ancora da incassare. Ogni articolo può avere uno sconto in percentuale."),
            QStringLiteral("Trova cerca i documenti con uno o più criteri insieme. Per le fatture sono disponibili i "
                           "riepiloghi mensile, trimestrale e annuale e, dal menu delle fatture, il grafico degli "
                           "incassi mensili. Esporta trasferisce l'archivio dell'anno in un file di Microsoft Excel."),
        },
    };
}

Topic statistiche()
{
    return {
        QStringLiteral("Grafici statistici incassi mensili."),
        {
            QStringLiteral("Il grafico mostra, mese per mese, gli incassi di un anno al lordo dell'IVA: per ogni mese "
                           "la somma dei totali delle fatture emesse in quel mese, saldate o no, arrotondata all'euro."),
            QStringLiteral("Indicare l'anno con quattro cifre e premere Apri. I pulsanti in calce mostrano il grafico "
                           "a barre o a torta; ogni mese ha lo stesso colore nei due grafici e la legenda sotto il "
                           "grafico ne riporta i nomi."),
            QStringLiteral("Stampa grafico, dopo la conferma, chiede il numero di copie e mostra la finestra di stampa: "
                           "il grafico viene stampato su una pagina orizzontale per ciascuna copia. Per vedere un altro "
                           "anno uscire con Esci e riaprire il grafico dal menu delle fatture."),
        },
    };
}

namespace {

// A menu's help: how to use it, then the editors' text.
Topic menuTopic(const QString &intro)
{
    Topic t = documenti();
    t.paragraphs.prepend(intro);
    return t;
}

} // namespace

Topic menuFatture()
{
    return menuTopic(QStringLiteral(
        "Indicare l'anno dell'archivio delle fatture con quattro cifre e premere Apri per emettere o consultare le "
        "fatture di quell'anno; il secondo pulsante Apri mostra i grafici statistici degli incassi mensili, per "
        "l'anno che vi si sceglie."));
}

Topic menuDocumenti()
{
    return menuTopic(QStringLiteral(
        "Indicare con quattro cifre l'anno dell'archivio dei preventivi, delle note di credito o dei documenti di "
        "trasporto e premere il pulsante Apri che lo accompagna per emettere o consultare i documenti di quell'anno. "
        "Uscendo dall'archivio si torna al menu principale."));
}

Topic expDocumenti(const QString &title)
{
    return {
        title,
        {
            QStringLiteral("Il pulsante Esporta trasferisce in un file di Microsoft Excel tutti i documenti "
                           "archiviati nell'anno aperto, uno per riga, con il numero, la data, i dati della Ditta "
                           "emittente e del Cliente, il pagamento, i totali, le note e lo stato del documento."),
            QStringLiteral("Il file viene creato nella cartella del programma, sostituendo quello di un'esportazione "
                           "precedente; al termine il programma chiede se aprirlo subito con il foglio di calcolo. "
                           "Se il file è già aperto in Excel l'esportazione non può avvenire: chiuderlo e riprovare."),
            QStringLiteral("Dal foglio di calcolo il file può poi essere salvato con un nome qualsiasi e in qualsiasi "
                           "cartella, così da conservare l'esportazione di ogni anno."),
        },
    };
}

Topic riepFatture()
{
    return {
        QStringLiteral("Riepilogo fatture emesse."),
        {
            QStringLiteral("I riepiloghi mensile, trimestrale e annuale elencano le fatture emesse nel periodo "
                           "scelto dell'anno aperto, in ordine di archiviazione, con i totali dell'imponibile, "
                           "dell'imposta, degli importi esenti e delle fatture."),
            QStringLiteral("Per il riepilogo mensile o trimestrale scegliere il mese o il trimestre e premere "
                           "Visualizza; il riepilogo annuale si apre già compilato. Con Trova si cerca una voce "
                           "nell'elenco e con Stampa riepilogo si stampa l'elenco con i suoi totali."),
        },
    };
}

} // namespace nx::help
