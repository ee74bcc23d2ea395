/*
 * Supplies the Italian help text for the main menu, the customer archive and the customer export.
 * Each function takes no input, builds a Topic from literals, title first and then the list of
 * paragraphs, and returns it by value, so the functions share no state and can be called in
 * whatever order. The paragraphs carry no line breaks of their own, since helpBody in Guida.cpp
 * joins such a list with blank lines. Captions, limits and file names are quoted as plain text, so
 * nothing ties them to the windows described and a change there has to be repeated here by hand.
 */
#include "shell/HelpTopics.h"

namespace nx::help {

// The paragraphs run from the general to the particular and back: what the program is for, then
// its areas one after another, then export and search, which several areas share, and last the
// password and the data folder. A new area belongs among the areas, before the shared features.
// The text names the "Cambia Password" button, whose caption is set in Password.cpp, so the two
// have to change together. It does not quote the first password but refers to the login window,
// which takes it from kDefaultPassword; that constant can therefore change without touching this
// topic.
Topic mainMenu()
{
    // Each paragraph is one literal made of adjacent pieces that the compiler joins with nothing
    // between them. The space before a closing quote is therefore part of the text: "riunisce in
    // un " followed by "unico ambiente" reads correctly, while without that space the words would
    // run together as "ununico". The comma after each closing parenthesis is what starts a new
    // paragraph. Quotation marks meant for the reader are escaped, and accented letters stand
    // directly in the source, so the file has to keep an encoding the compiler reads correctly.
    return {
        QStringLiteral("Uno sguardo ad Noltrix"),
        {
            QStringLiteral("Noltrix è il programma pensato per le aziende di noleggio senza conducente: riunisce in un "
                           "unico ambiente i clienti, la flotta degli automezzi, il tariffario, le prenotazioni, i "
                           "contratti, i documenti, le multe e lo scadenzario delle manutenzioni. Dal menu principale "
                           "si entra in ciascuna area con un clic sulla sua icona o sulla sua scritta; chiudendo "
                           "un'area si torna al menu."),
            QStringLiteral("L'area \"Prenotazioni\" registra anno per anno le richieste di noleggio: per ciascuna si "
                           "indicano il cliente, il veicolo, le date e gli orari di ritiro e di riconsegna. Le "
                           "prenotazioni si ricercano, si stampano e si esportano, e se ne consultano i riepiloghi "
                           "annuali, mensili e giornalieri."),
            QStringLiteral("L'area \"Disponibilità\" mostra in un colpo d'occhio quali veicoli sono liberi e quali "
                           "impegnati in un intervallo di date a scelta: la risposta giusta per il cliente che chiede "
                           "un mezzo per un certo periodo. Anche questo riepilogo può essere esportato."),
            QStringLiteral("Il \"Tariffario\" raccoglie le tariffe di noleggio con i loro importi e le aliquote IVA. "
                           "Una tariffa si richiama con un clic nei contratti e nelle righe dei documenti, senza "
                           "doverla riscrivere ogni volta."),
            QStringLiteral("Dal tariffario si consulta anche il listino prezzi, che riassume in una sola schermata "
                           "tutte le tariffe in vigore: uno strumento comodo quando si deve preparare un'offerta al "
                           "telefono o allo sportello."),
            QStringLiteral("L'area \"Contratti NSC\" compila i contratti di noleggio senza conducente, numerati "
                           "automaticamente anno per anno. I dati di una prenotazione si importano nel contratto "
                           "senza ricopiarli; il cliente, il veicolo e le tariffe si scelgono dagli archivi."),
            QStringLiteral("Il contratto si stampa in forma breve, insieme alla scheda di controllo del veicolo da "
                           "firmare alla consegna, oppure in forma estesa come documento di testo da completare con "
                           "il proprio programma di videoscrittura. L'elenco dei contratti da saldare tiene sotto "
                           "controllo i pagamenti ancora aperti."),
            QStringLiteral("L'area \"Multe\" registra le contravvenzioni ricevute e, attraverso il contratto di "
                           "noleggio del periodo, risale al cliente che guidava il veicolo. Il programma prepara "
                           "anche la lettera di ricorso, da completare e inviare, e l'elenco delle multe ancora in "
                           "sospeso."),
            QStringLiteral("La \"Flotta automezzi\" contiene la scheda di ogni veicolo: tipo, marca, modello, targa, "
                           "alimentazione, dati del proprietario e note. A ogni scheda si possono allegare fino a tre "
                           "file, come il libretto o le fotografie; la scheda si stampa o si salva in PDF, e "
                           "l'elenco dei veicoli disponibili si ottiene con un clic."),
            QStringLiteral("L'area \"Clienti\" conserva l'anagrafica completa: dati personali o aziendali, recapiti, "
                           "documenti, codice fiscale e partita IVA. Anche qui si possono allegare fino a tre file, "
                           "stampare la scheda o salvarla in PDF, e consultare l'elenco dei clienti da ricontattare."),
            QStringLiteral("Codice fiscale, partita IVA, IBAN e carta di pagamento si verificano con gli appositi "
                           "controlli, che segnalano subito un dato scritto in modo errato prima che finisca in un "
                           "contratto o in una fattura."),
            QStringLiteral("L'area \"Preventivi, DDT e Note di credito\" raccoglie tre archivi annuali di documenti: "
                           "i preventivi, i documenti di trasporto e le note di credito. Ciascun tipo ha la propria "
                           "numerazione, configurabile, e i propri elenchi di ricerca e di documenti in sospeso."),
            QStringLiteral("Ogni documento può contenere fino a trenta righe: le tariffe si richiamano dal "
                           "tariffario, i totali e l'IVA li calcola il programma. I documenti di trasporto riportano "
                           "in più i dati del trasporto, e l'elenco di quelli non ancora consegnati aiuta a non "
                           "dimenticarne nessuno."),
            QStringLiteral("L'area \"Fatture\" gestisce le fatture anno per anno, con numerazione automatica, dati "
                           "del cliente e del veicolo, righe, totali e IVA. Un preventivo accettato si trasforma in "
                           "fattura importandolo, senza ricopiare nulla."),
            QStringLiteral("Fatture, preventivi, documenti di trasporto e note di credito si stampano, si vedono in "
                           "anteprima e si salvano in PDF, pronti da inviare per posta elettronica. I dati della "
                           "ditta emittente e il logo aziendale compaiono su ogni documento."),
            QStringLiteral("Per le fatture sono disponibili i riepiloghi mensili, trimestrali e annuali, il grafico "
                           "degli incassi mese per mese e l'elenco delle fatture non ancora saldate: la situazione "
                           "dell'attività sempre sotto controllo."),
            QStringLiteral("Lo \"Scadenzario\" tiene il calendario delle manutenzioni e delle scadenze dei veicoli, "
                           "come tagliandi, revisioni e assicurazioni. Quando lo si apre, avvisa delle scadenze "
                           "imminenti, anche con un segnale sonoro."),
            QStringLiteral("Dallo scadenzario si consultano le scadenze del giorno e del mese, le manutenzioni da "
                           "fare e quelle già eseguite, e gli appuntamenti con l'officina ancora da confermare."),
            QStringLiteral("Ogni archivio, come pure gli elenchi delle prenotazioni, il riepilogo delle "
                           "disponibilità e le scadenze, può essere esportato in un foglio di calcolo (file .xls) "
                           "da aprire con Microsoft Excel, LibreOffice Calc o un programma analogo, per nuove "
                           "elaborazioni, statistiche o per l'archivio."),
            QStringLiteral("In ogni area le finestre di ricerca trovano in pochi istanti un cliente, un veicolo, una "
                           "prenotazione o un documento. Le finestre principali hanno inoltre una propria guida, "
                           "che ne spiega l'uso passo per passo."),
            QStringLiteral("L'accesso al programma è protetto da una password. Al primo avvio si usa la password "
                           "indicata nella finestra di accesso; con il pulsante \"Cambia Password\" la si sostituisce "
                           "in qualsiasi momento con una di propria scelta."),
            QStringLiteral("Tutti i dati, archivi e impostazioni, si trovano nella cartella del programma. Installando "
                           "Noltrix in una cartella condivisa della rete locale, i computer dell'ufficio lavorano "
                           "sugli stessi archivi; è bene però che la stessa scheda non venga modificata da due "
                           "postazioni nello stesso momento."),
            QStringLiteral("Per la stessa ragione Noltrix funziona anche da un'unità rimovibile, come una chiavetta "
                           "USB o un disco esterno: basta copiarvi la cartella del programma per portare con sé "
                           "archivi e impostazioni. Copiare quella cartella è anche il modo più semplice per fare "
                           "una copia di sicurezza dei dati."),
        },
    };
}

// The order follows the operator's work: what the archive feeds, what a record holds, how to add
// or change one, and then the buttons and what they do. Several sentences state rules of the
// customer window and have to stay true to it: the name is the one required field, a search lists
// records that contain all the given words, a record takes up to three attachments, and attachment
// links are kept only once Salva is pressed. The printed record is named "Cliente.pdf", in the
// singular, while the export topic below names "Clienti.xls", in the plural; the two names are
// easy to mix up when editing.
Topic clienti()
{
    // The list order is the reading order, and its length is free because no number of paragraphs
    // is fixed in this code. The ten paragraphs here give nine separators in helpBody and none
    // after the last, so a paragraph can be added or removed without adjusting anything else.
    // Leave out line breaks at the end of a paragraph, as they would widen the gap that the join
    // already makes.
    return {
        QStringLiteral("Anagrafica Clienti."),
        {
            QStringLiteral("L'anagrafica dei clienti è la fonte da cui il programma prende i dati del cliente per "
                           "prenotazioni, contratti, preventivi, documenti di trasporto, note di credito e fatture; "
                           "è anche una comoda rubrica di indirizzi, telefoni ed e-mail."),
            QStringLiteral("Ogni scheda raccoglie i dati anagrafici, la residenza, i recapiti, il codice fiscale e la "
                           "partita IVA, la carta di credito, l'IBAN e la modalità di pagamento preferita."),
            QStringLiteral("I dati della patente di guida e del conducente supplementare passano direttamente nei "
                           "contratti di noleggio: conviene compilarli con cura."),
            QStringLiteral("Per inserire un nuovo cliente premere Nuovo, compilare i campi (il tasto Invio porta al "
                           "campo successivo) e premere Salva: l'unico dato obbligatorio è il nome. Per modificare "
                           "una scheda, richiamarla con i pulsanti di scorrimento o con Trova, cambiare i dati e "
                           "premere di nuovo Salva."),
            QStringLiteral("La casella \"Da ricontattare\" annota che il cliente va richiamato per le questioni in "
                           "sospeso; il pulsante Ricontattare elenca tutti i clienti così segnati e, con un doppio "
                           "clic, ne richiama la scheda."),
            QStringLiteral("Duplica crea una nuova scheda con gli stessi dati di quella visualizzata: è utile quando "
                           "un cliente ha più sedi o più conducenti. Dopo le modifiche, Salva inserisce la copia in "
                           "archivio come nuova scheda."),
            QStringLiteral("Trova cerca le schede con uno o più filtri insieme (nome, comune, partita IVA, codice "
                           "fiscale, telefoni, patente, conducente, questioni in sospeso, note): vengono elencate le "
                           "schede che contengono tutte le parole indicate."),
            QStringLiteral("Allegati permette di collegare alla scheda fino a tre file, per esempio la copia della "
                           "patente o di un documento d'identità, con una breve descrizione; i file si aprono dalla "
                           "stessa finestra. I collegamenti vengono memorizzati con il pulsante Salva."),
            QStringLiteral("I pulsanti accanto al codice fiscale, alla partita IVA, alla carta di credito e all'IBAN "
                           "ne controllano la correttezza; il pulsante accanto all'indirizzo e-mail prepara un nuovo "
                           "messaggio con il programma di posta."),
            QStringLiteral("Stampa, Anteprima e PDF producono la scheda informativa del cliente così come appare a "
                           "video; il file \"Cliente.pdf\" viene salvato nella cartella del programma. Esporta "
                           "trasferisce l'intero archivio in un file di Microsoft Excel."),
        },
    };
}

// A shorter topic for the export window alone: what the table shows, how to write the file, and
// how to keep a copy. The second and third paragraphs depend on each other. The second says that
// each export replaces the previous "Clienti.xls", and the third therefore tells the operator to
// save the sheet under another name. If exports ever stopped replacing the file, both would have
// to change. The advice to close the file first belongs to the same rule, since the file is
// rewritten in place under a fixed name.
Topic expClienti()
{
    // The title goes in the first member and the paragraphs in the nested braces, the same shape
    // as the topics above, so one caller can treat them alike. QStringLiteral lays the characters
    // out at compile time, which makes a call cheap: it builds the list around existing text
    // instead of converting it, and nothing needs caching between calls.
    return {
        QStringLiteral("Esportazione archivio Clienti in Microsoft Excel."),
        {
            QStringLiteral("Questa finestra mostra in una tabella tutte le schede dell'archivio Clienti, una riga per "
                           "scheda nell'ordine in cui sono state registrate: nome, dati di nascita e di residenza, "
                           "recapiti, dati fiscali e di pagamento, patente, conducente supplementare, questioni in "
                           "sospeso e note."),
            QStringLiteral("Per esportare l'archivio fare clic su Esporta e confermare: il programma scrive il file "
                           "\"Clienti.xls\" nella cartella del programma, un foglio di lavoro leggibile da Microsoft "
                           "Excel, LibreOffice Calc o da un programma analogo. Ogni esportazione sostituisce il file "
                           "precedente; se il file è aperto in un altro programma occorre prima chiuderlo."),
            QStringLiteral("Al termine il programma chiede se aprire subito il file. Per conservarlo, salvarlo dal "
                           "foglio di calcolo con un nome a scelta, così che la prossima esportazione non lo "
                           "sostituisca."),
        },
    };
}

} // namespace nx::help
