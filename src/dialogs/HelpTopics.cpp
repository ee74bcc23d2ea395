/*
 * Builds the Italian help texts as plain data: a topic function returns a fresh Topic with a title
 * and its paragraphs in reading order. The functions take no arguments and share no state, so they
 * can be called in any order and as often as needed. Nothing ties the prose to the behaviour it
 * describes: captions, file names, limits and required fields are written out by hand and have to
 * be changed here when the matching window changes. Several topics repeat the same rule, so one
 * change may touch more than one function.
 */
#include "dialogs/HelpTopics.h"

namespace nx::help {

// The paragraphs go through the program area by area, and some lean on the one before, so moving
// one can break its sense. The customer paragraph says that files can be attached "here too",
// which refers back to the fleet paragraph, and the one on removable drives opens with "for the
// same reason", meaning the program folder paragraph just above it. Figures such as three
// attachments and thirty document lines stand in the text in words, not as constants.
Topic mainMenu()
{
    // The outer braces fill Topic by position, title first and then the list, so their order must
    // match the struct. Inside the list, a comma outside the quotes starts a new paragraph, while
    // adjacent quoted pieces are joined into one string with nothing added between them. That is
    // why a piece ends in a space before the next one begins: without it, "in un " followed by
    // "unico ambiente" would read "in ununico ambiente".
    return {
        QStringLiteral("Uno sguardo a Noltrix"),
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
            QStringLiteral("L'area \"Disponibilità\" elenca, in ordine di ritiro, le prenotazioni il cui ritiro cade "
                           "in un intervallo di date a scelta, per un solo veicolo o per tutto il parco. Non dice da "
                           "solo quali veicoli sono liberi: una prenotazione ritirata prima dell'intervallo non "
                           "compare, anche se il veicolo è ancora fuori. Anche questo riepilogo può essere "
                           "esportato."),
            QStringLiteral("Il \"Tariffario\" raccoglie le tariffe di noleggio con i loro importi e i listini di appartenenza. "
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
                           "sugli stessi archivi, uno alla volta: due postazioni non devono usare il programma "
                           "nello stesso momento, perché un salvataggio potrebbe sovrascrivere quello dell'altra."),
            QStringLiteral("Per la stessa ragione Noltrix funziona anche da un'unità rimovibile, come una chiavetta "
                           "USB o un disco esterno: basta copiarvi la cartella del programma per portare con sé "
                           "archivi e impostazioni. Copiare quella cartella è anche il modo più semplice per fare "
                           "una copia di sicurezza dei dati."),
        },
    };
}

// Presents the customer card as a source for other areas, so the first paragraph names what draws
// on it: bookings, contracts, quotes, transport documents, credit notes and invoices. A new kind
// of document that reads customer data belongs in that sentence. The name is given as the only
// required field; if saving ever demands more, the paragraph on new cards must say so, or users
// will meet a refusal that the help does not explain.
Topic clienti()
{
    // The sequence runs from what a card holds, through entering and changing it, to searching,
    // attachments, checks and printing. Two later paragraphs depend on the save step explained
    // earlier: a duplicate enters the archive only with Salva, and attachment links are stored
    // only then. The search paragraph promises that filters combine and that a card must contain
    // all the words given, so a name plus a town narrows the result instead of widening it.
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

// Covers the export window and not the card editor, so it speaks of table rows and the written
// file, not of entering data. The summary of the table groups the fields, for example tax and
// payment data, without giving each heading. A new column inside one of those groups needs no edit
// here, while a new group does.
Topic expClienti()
{
    // The quotes around Clienti.xls are escaped because they belong to the displayed text. The
    // steps come in the order the user meets them: confirm, let the file be written, then answer
    // the question about opening it. The advice to save under another name follows from the
    // overwrite rule in the paragraph before: after two exports there is one Clienti.xls, holding
    // the second.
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

// Differs from the customer topic in its required fields: type, make, model and plate are all
// demanded, so a card with only three of them filled is described as incomplete. The areas said to
// take vehicle data differ as well, with the maintenance schedule listed and transport documents
// not. Neither sentence can be copied from one topic to the other unchanged.
Topic flotta()
{
    // The attachment rule, up to three files stored with Salva, sits inside the description of the
    // card, where the customer topic gives it a paragraph of its own. The same limit also appears
    // in mainMenu, so a new limit means editing all three functions. The file name Automezzo.pdf
    // is likewise fixed text and must follow the name the PDF command really uses.
    return {
        QStringLiteral("Parco Automezzi."),
        {
            QStringLiteral("Il parco automezzi raccoglie una scheda per ogni veicolo dell'azienda: tipo, marca, "
                           "modello, colore, alimentazione e targa, gli impianti e gli accessori, il telaio, "
                           "l'immatricolazione, la cilindrata, i cavalli fiscali, l'acquisto, il Telepass, la "
                           "Viacard, i posti, il peso, i consumi, la destinazione d'uso, i pneumatici e gli assi. "
                           "Da qui prendono i dati del veicolo prenotazioni, contratti, preventivi, note di credito, "
                           "fatture e scadenzario."),
            QStringLiteral("La scheda annota anche lo stato del veicolo, gli incidenti subiti, la compagnia di "
                           "assicurazione, il proprietario o responsabile con il suo codice fiscale e il recapito, e "
                           "gli estremi del libretto di circolazione e del certificato di proprietà. Allegati collega "
                           "alla scheda fino a tre file (per esempio la copia del libretto), memorizzati con Salva."),
            QStringLiteral("La casella \"Veicolo disponibile\" segna i veicoli pronti per il noleggio; il pulsante "
                           "Disponibili ne mostra l'elenco, che si può stampare, e con un doppio clic richiama la "
                           "scheda di un veicolo."),
            QStringLiteral("Per inserire un nuovo veicolo premere Nuovo, compilare i campi (il tasto Invio porta al "
                           "campo successivo) e premere Salva: sono obbligatori il tipo di veicolo, la marca, il "
                           "modello e la targa. Per modificare una scheda, richiamarla con i pulsanti di scorrimento "
                           "o con Trova, cambiare i dati e premere di nuovo Salva. Duplica prepara una nuova scheda "
                           "con gli stessi dati di quella visualizzata."),
            QStringLiteral("Trova cerca le schede con uno o più filtri insieme (tipo, alimentazione, marca, modello, "
                           "targa, telaio, proprietario, codice fiscale, incidenti, note): vengono elencate le schede "
                           "che contengono tutte le parole indicate."),
            QStringLiteral("Stampa, Anteprima e PDF producono la scheda del veicolo così come appare a video; il file "
                           "\"Automezzo.pdf\" viene salvato nella cartella del programma. Esporta trasferisce "
                           "l'intero archivio in un file di Microsoft Excel."),
        },
    };
}

// Follows the sequence of expClienti with its own columns and file name. The wording on
// overwriting and on keeping a copy is repeated in full, not shared, so a change in how exports
// behave has to be carried into all three export topics.
Topic expFlotta()
{
    // The underscore in Flotta_Automezzi.xls is part of the name the user has to look for, while
    // the title writes the same words with a space, so a search and replace on one form misses the
    // other. The last paragraph can say "conservarlo" because the file is named in the sentence
    // before it; splitting that paragraph would leave the pronoun without its noun.
    return {
        QStringLiteral("Esportazione archivio Flotta Automezzi in Microsoft Excel."),
        {
            QStringLiteral("Questa finestra mostra in una tabella tutte le schede del parco automezzi, una riga per "
                           "scheda nell'ordine in cui sono state registrate: tipo, marca e modello, targa, dati "
                           "tecnici, acquisto, assicurazione, incidenti, stato, proprietario e note."),
            QStringLiteral("Per esportare l'archivio fare clic su Esporta e confermare: il programma scrive il file "
                           "\"Flotta_Automezzi.xls\" nella cartella del programma, un foglio di lavoro leggibile da "
                           "Microsoft Excel, LibreOffice Calc o da un programma analogo. Ogni esportazione "
                           "sostituisce il file precedente; se il file è aperto in un altro programma occorre prima "
                           "chiuderlo."),
            QStringLiteral("Al termine il programma chiede se aprire subito il file. Per conservarlo, salvarlo dal "
                           "foglio di calcolo con un nome a scelta, così che la prossima esportazione non lo "
                           "sostituisca."),
        },
    };
}

// Introduces the idea the rest depends on: a price list is described as a group of rate cards, so
// one vehicle can have a summer price and a winter price through two cards in different lists. The
// listino topic builds on this by explaining how the name on the card makes the group, and the two
// texts must keep telling the same story.
Topic tariffario()
{
    // Five entries are named as required: the rate type, the description and code for the invoice,
    // the list name and the description in the list. The price is not among them. Amounts are said
    // to take a decimal comma, so forty-five and a half is typed 45,50. Duplica is explained by
    // rates that differ only in period or price: copy the daily card, change those fields, and
    // Salva adds a second card beside the first. Preview and PDF, offered in the customer and
    // fleet topics, are not promised here.
    return {
        QStringLiteral("Tariffario Noleggi."),
        {
            QStringLiteral("Il tariffario raccoglie le tariffe di noleggio dell'azienda. Le tariffe si raggruppano in "
                           "listini: lo stesso veicolo può avere prezzi diversi a seconda del listino (per esempio un "
                           "listino estivo e uno invernale, o un listino per le aziende e uno per i privati)."),
            QStringLiteral("Ogni scheda descrive una tariffa: il tipo (oraria, giornaliera, settimanale...), il codice, "
                           "la descrizione e l'importo unitario che compaiono nelle righe di fatture, preventivi, "
                           "documenti di trasporto e note di credito, i criteri di conteggio delle ore o dei giorni e "
                           "dell'eccedenza, il veicolo a cui si applica, le modalità di ritiro e di riconsegna, il "
                           "listino con il suo prezzo e la sua descrizione, i termini di pagamento e la cauzione, la "
                           "patente, i documenti e le assicurazioni richiesti."),
            QStringLiteral("Per inserire una nuova tariffa premere Nuovo, compilare i campi (il tasto Invio porta al "
                           "campo successivo) e premere Salva. Sono obbligatori il tipo di tariffa, la descrizione e il "
                           "codice da riportare in fattura, il nome del listino e la descrizione in listino. Gli "
                           "importi si scrivono con la virgola decimale. Per modificare una scheda, richiamarla con i "
                           "pulsanti di scorrimento o con Trova, cambiare i dati e premere di nuovo Salva."),
            QStringLiteral("Duplica crea una nuova scheda con gli stessi dati di quella visualizzata: è il modo più "
                           "rapido per registrare tariffe che differiscono solo per il periodo (oraria, giornaliera, "
                           "settimanale) o per il prezzo. Dopo le modifiche, Salva inserisce la copia in archivio come "
                           "nuova scheda."),
            QStringLiteral("Trova cerca le tariffe con uno o più filtri insieme (tipo, descrizione, codice, criterio di "
                           "conteggio, veicolo, classe, alimentazione, patente, listino, note): vengono elencate le "
                           "schede che contengono tutte le parole indicate. Listino mostra le tariffe di un listino "
                           "con i loro prezzi e permette di stamparlo."),
            QStringLiteral("Esporta trasferisce l'intero tariffario in un file di Microsoft Excel; Stampa stampa la "
                           "scheda visualizzata."),
        },
    };
}

// Explains how the name typed decides the result: part of it is enough and capitals do not matter,
// so "est" is described as finding "Estivo", and no name at all brings up every list. The third
// paragraph gives the condition for a complete result. If some cards say "Estivo" and others
// "Estate", asking for "estivo" leaves the second group out.
Topic listino()
{
    // The second paragraph makes a distinction that must survive rewording: Elimina voce
    // selezionata takes a row off the list on view and not out of the archive. The last paragraph
    // says that printing uses the rows on view, so by this account a row removed first stays off
    // the paper too, while its rate card is kept.
    return {
        QStringLiteral("Listino Tariffe Noleggio."),
        {
            QStringLiteral("Per vedere le tariffe di un listino, scriverne il nome (o una sua parte, senza badare alle "
                           "maiuscole) e premere Visualizza; per vedere le tariffe di tutti i listini, premere "
                           "Visualizza senza scrivere alcun nome."),
            QStringLiteral("Ogni riga mostra la descrizione in listino, il tipo di tariffa, il tipo e la classe del "
                           "veicolo, i posti e il prezzo in listino; le righe sono in ordine di descrizione. Il pulsante "
                           "Elimina voce selezionata toglie una riga dall'elenco visualizzato, non dall'archivio."),
            QStringLiteral("Il listino di una tariffa è il nome scritto nel campo \"Listino di appartenenza\" della "
                           "sua scheda: perché un listino sia completo, il nome va scritto allo stesso modo su tutte "
                           "le tariffe che gli appartengono."),
            QStringLiteral("Stampa listino tariffe stampa le righe visualizzate con il numero delle tariffe in "
                           "listino."),
        },
    };
}

// Says that all the rates are shown, one row per card in the order recorded, but names no fields,
// unlike the other two export topics. Adding a column to the table therefore needs no edit here,
// whereas a new file name or a change to the overwrite rule does.
Topic expTariffario()
{
    // Holds four paragraphs where the other export topics have three, because the question about
    // opening the file and the advice on keeping it stand apart. The advice therefore names the
    // file again, "conservare il file", instead of using a pronoun. Code that shows a topic must
    // take the number of paragraphs from the list and not assume a fixed count.
    return {
        QStringLiteral("Esportazione archivio Tariffario in Microsoft Excel."),
        {
            QStringLiteral("Questa finestra mostra in una tabella tutte le tariffe del tariffario, una riga per scheda "
                           "nell'ordine in cui sono state registrate, e le esporta in un foglio di lavoro leggibile da "
                           "Microsoft Excel, LibreOffice Calc o da un programma analogo."),
            QStringLiteral("Per esportare l'archivio fare clic su Esporta e confermare: il programma scrive il file "
                           "\"Tariffario.xls\" nella cartella del programma. Ogni esportazione sostituisce il file "
                           "precedente; se il file è aperto in un altro programma occorre prima chiuderlo."),
            QStringLiteral("Al termine il programma chiede se aprire subito il file."),
            QStringLiteral("Per conservare il file, salvarlo dal foglio di calcolo con un nome a scelta, così che la "
                           "prossima esportazione non lo sostituisca."),
        },
    };
}

} // namespace nx::help
