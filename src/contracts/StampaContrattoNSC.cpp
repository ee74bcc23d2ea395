/*
 * Writes the rental contract as RTF by sending fixed markup and wording, and values read from the
 * editor's named components, into one RtfText in reading order. composeContract alone holds the
 * text; contractRtf passes it to composedRtf for the bytes, and the dialog passes it to
 * writeOwnerDocument for the file. Bold, font, size and alignment set by one piece stay in force
 * until a later piece changes them, so a piece can't be moved or dropped without checking what its
 * neighbours rely on.
 */
#include "contracts/StampaContrattoNSC.h"

#include "common/windows/EditorFields.h"
#include "common/services/Services.h"

#include <QLabel>

TfrmStampaContrattoNSC *frmStampaContrattoNSC = nullptr;

namespace {

const QString kTag = QStringLiteral("contrattinsc");

// The contract's text. Fixed texts are written with their accents as they
// read; rtfFixed turns every one of them into its escape. A value follows
// "\b " and is followed by "\b0" so that it stands out in bold.
void composeContract(nx::RtfText &t, const QWidget *editor)
{
    // Components are looked up by name at run time, so a misspelt name still compiles; each name
    // here has to match one in the editor.
    const auto v = [editor](const char *component) { return nx::trimmedText(editor, component); };
    // Fixed words, the value in bold, and the fixed words after it.
    const auto field = [&](const char16_t *before, const char *component, const char16_t *after) {
        // With AB1 in txtNumPat, the call for " , n. " writes " , n. \b AB1\b0". The space after
        // \b ends the control word and isn't printed; without it a value such as 12 would be read
        // as part of \b. No space follows \b0, so the next piece starts with one that is
        // swallowed: "  (" prints as one space and a bracket, and " ) il " puts its bracket
        // straight after the value.
        t.fixed(before).fixed(u"\\b ").value(v(component)).fixed(u"\\b0").fixed(after);
    };

    // fixed has to let backslashes and braces through, as the markup goes the same way as the
    // wording; a brace or backslash added to the Italian text would therefore act as markup. The
    // brace opened here before \rtf1 stays open until the last line of the function.
    t.fixed(uR"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}{\f1\fnil Verdana;}{\f2\fnil\fcharset0 Verdana;}})");
    // The empty entry before the first semicolon is colour 0, so \cf0 means the reader's automatic
    // colour and \cf1 the black defined here.
    t.fixed(uR"({\colortbl ;\red0\green0\blue0;})");
    t.fixed(uR"(\viewkind4\uc1\pard\qc\b\f0\fs24 CONTRATTO DI NOLEGGIO DI AUTOVEICOLO SENZA CONDUCENTE\cf1\f1)");
    // Number and date carry the title's bold, as the heading always had it.
    t.fixed(uR"(\par \cf0\f0\fs20 N. )").value(v("txtNumContratto")).fixed(u" del ").value(v("txtData"))
        .fixed(uR"(\cf1\f1\fs16)");
    t.fixed(uR"(\par \fs24 ________________________________________________)").fixed(uR"(\par)");

    // \pard resets the paragraph's alignment but not the bold, which is why \b0 is written as
    // well. The \b at the end of the closing words turns bold on again for CONCEDE IN NOLEGGIO,
    // whose own markup has none.
    field(uR"(\par \pard\qj\cf0\b0\f0\fs20 Con il presente contratto, la ditta di autonoleggio )", "txtDitta",
          uR"(  (denominata di seguito Locatore)\cf1\b\f1)");
    t.fixed(uR"(\par)");
    t.fixed(uR"(\par \pard\qc\cf0\f0 CONCEDE IN NOLEGGIO\cf1\f1\fs24)").fixed(uR"(\par)");

    // In this paragraph the words after a value belong to the next call: the bracket opened before
    // txtProvNasc is closed by the call for txtDataNasc. Taking out one field means mending the
    // call after it. An empty value leaves its fixed words in place, here an empty pair of
    // brackets.
    field(uR"(\par \pard\qj\cf0\b0\f0\fs20 al Sig. )", "txtCliente", u"");
    field(u"  (denominato di seguito Cliente), nato a ", "txtComuneNasc", u"");
    field(u"  (", "txtProvNasc", u"");
    field(u" ) il ", "txtDataNasc", u"");
    field(u" , sesso: ", "txtSesso", u"");
    field(u" , codice fiscale: ", "txtCodFisc", u"");
    field(u" , e residente a ", "txtComuneRes", u"");
    field(u"  (", "txtProvRes", u"");
    field(u" ), CAP: ", "txtCapRes", u"");
    field(u" , in ", "txtIndirizzoRes", u"");
    field(u" , recapito telefonico: ", "txtRecapito", u"");
    field(u" , titolare della patente di guida di tipo ", "txtTipoPat", u"");
    field(u" , n. ", "txtNumPat", u"");
    field(u" , rilasciata dalla ", "txtEnteRil", u"");
    field(u"  in data ", "txtDataRil", u"");
    field(u" , con scadenza in data ", "txtDataSca", u" , il veicolo di seguito indicato:");
    t.fixed(uR"(\par)");

    // The bullets' bold is switched off by the next bullet, as laid out.
    const auto bullet = [&](const char16_t *fixed, const char *component) {
        // No \b0 follows the value, unlike in field. The first bullet can do without a leading \b0
        // because the paragraph above it ends in plain type.
        t.fixed(fixed).value(v(component));
    };
    bullet(uR"(\par    \bullet  Tipo:\b  )", "txtVeicolo");
    bullet(uR"(\par \b0    \bullet  Marca e modello:\b  )", "txtMarca");
    // \lang2057 marks the text as British English from here through the seats, and \lang1040 at
    // the fuel goes back to Italian.
    bullet(uR"(\par \lang2057\b0    \bullet  Targa:\b  )", "txtTarga");
    bullet(uR"(\par \b0    \bullet  Posti:\b  )", "txtPosti");
    bullet(uR"(\par \lang1040\b0    \bullet  Alimentazione:\b  )", "txtAlimentazione");
    bullet(uR"(\par \b0    \bullet  Colore:\b  )", "txtColore");
    t.fixed(uR"(\par)");

    // \b0 ends the last bullet's bold. The \b at the end is for the heading of Article 1, which
    // has no \b of its own.
    t.fixed(uR"(\par \pard\qj\b0 alle condizioni particolari e a quelle generali stese nei seguenti articoli, che gli interessati dichiarano di accettare e che potranno essere derogate solo con specifico accordo scritto tra le parti.\cf1\b\f1)");
    t.fixed(uR"(\par)");

    const auto heading = [&](const char16_t *text) { t.fixed(text); };
    // Ends the heading's bold and sets justified type before the text. With an empty text it just
    // opens the paragraph, for articles that begin with a call to field.
    const auto body = [&](const char16_t *text) { t.fixed(uR"(\par \pard\qj\b0 )").fixed(text); };
    const auto end = [&] { t.fixed(uR"(\par)"); };

    heading(uR"(\par \pard\qc\cf0\f0 Art. 1 - Limiti e modalità di utilizzo del veicolo.\cf1\f1)");
    // Article 1 opens its paragraph by hand because its heading ends in \cf1\f1: colour and font
    // have to go back to \cf0\f0, which body doesn't do.
    t.fixed(uR"(\par \pard\qj\cf0\b0\f0 )");
    field(u"Il veicolo non potrà essere adibito al trasporto di persone o di cose a titolo oneroso, né essere "
          u"manomesso o modificato in alcuna sua parte. Il Cliente si impegna a condurlo con la massima cura e "
          u"diligenza, nel rispetto del Codice della Strada; risponde personalmente delle conseguenze delle "
          u"infrazioni commesse durante il noleggio ed è obbligato a restituire il veicolo al termine dello "
          u"stesso. La cessione del veicolo a terzi, anche temporanea, o il suo uso improprio comportano la "
          u"risoluzione immediata del contratto. Il veicolo potrà essere condotto esclusivamente dal Cliente o "
          u"dal Conducente Supplementare, Sig. ",
          "txtConducente",
          u" , purché titolari di patente di guida da almeno un anno, sotto la piena responsabilità del "
          u"Cliente.");
    end();

    heading(uR"(\par \pard\qc\cf0\b\f0 Art. 2 - Stato del veicolo al momento del ritiro.)");
    body(u"Il Cliente dichiara di aver esaminato il veicolo e di riceverlo in perfetto stato di funzionamento e "
         u"di manutenzione, con pneumatici aventi un battistrada non inferiore a 3 mm, munito dei documenti di "
         u"circolazione e delle seguenti polizze assicurative in corso di validità: ");
    // Here the chain runs the other way from the customer paragraph: the first argument is empty,
    // and the words after a value also lead up to the next one. They end in a space of their own,
    // since the one after \b isn't printed.
    field(u"", "txtAssicurazioni", u" . Il veicolo è fornito dei seguenti accessori: ");
    field(u"", "txtImpianti", u" . Al momento della consegna il chilometraggio registrato è pari a km ");
    field(u"", "txtKmParte", u" .");
    end();

    heading(uR"(\par \pard\qc\cf0\b\f0 Art. 3 - Proprietà del bene locato.)");
    body(u"Il veicolo concesso in noleggio è di esclusiva proprietà del Locatore. Qualora terzi intendano "
         u"sottoporre il veicolo a sequestro, pignoramento o altro vincolo, il Cliente è tenuto a dichiarare "
         u"loro che il bene appartiene al Locatore e a darne notizia a quest'ultimo per iscritto entro 24 ore.");
    end();

    // From this heading on \cf0\f0 is no longer written; colour and font are still those set by
    // the heading of Article 3.
    heading(uR"(\par \pard\qc\b Art. 4 - Furto o sinistro.)");
    body(u"In caso di furto, anche parziale, del veicolo il Cliente deve avvisare il Locatore entro 24 ore e "
         u"sporgere denuncia presso le autorità competenti, consegnandone copia al Locatore. Ogni sinistro deve "
         u"essere denunciato per iscritto al Locatore, con la descrizione dell'accaduto e i dati delle parti "
         u"coinvolte e degli eventuali testimoni. I danni non denunciati saranno addebitati al Cliente.");
    end();

    heading(uR"(\par \pard\qc\b Art. 5 - Danni a cose o animali.)");
    body(u"Il Locatore non risponde dei beni e degli animali trasportati o lasciati a bordo del veicolo. I danni "
         u"arrecati a terzi e non coperti dalle polizze assicurative restano a carico del Cliente. Il Locatore "
         u"si riserva di ispezionare il veicolo entro 15 giorni dalla sua riconsegna.");
    end();

    heading(uR"(\par \pard\qc\b Art. 6 - Reperibilità del Cliente.)");
    body(u"Per tutta la durata del noleggio il Cliente e il Conducente Supplementare devono essere reperibili 24 "
         u"ore su 24 ai recapiti indicati nel presente contratto. Se dopo due tentativi, a distanza di almeno "
         u"un'ora l'uno dall'altro, non fosse possibile mettersi in contatto con il Cliente, il Locatore potrà "
         u"trattenere l'intera cauzione e recuperare il veicolo a spese del Cliente.");
    end();

    heading(uR"(\par \pard\qc\b Art. 7 - Ritiro e riconsegna del veicolo e tariffe applicate.)");
    body(u"");
    field(u"La tipologia di tariffa scelta dal Cliente è quella ", "txtTariffa",
          u" , il cui conteggio è effettuato secondo il seguente criterio: ");
    field(u"", "txtConteggio", u" . La tariffa unitaria stabilita tra le parti è pari ad euro ");
    // Price, days and total are copied as the text of their fields; nothing is calculated from the
    // dates or the tariff here.
    field(u"", "txtImporto", u" . Le eccedenze saranno calcolate nel seguente modo: ");
    field(u"", "txtEccedenza", u" . La durata minima del noleggio è di un giorno. Il noleggio avrà inizio in data ");
    field(u"", "txtDataInizio", u"  e il veicolo sarà ritirato dal Cliente alle ore ");
    field(u"", "txtOraInizio", u"  presso la sede ");
    field(u"", "txtSedeRit", u" . Il noleggio terminerà in data ");
    field(u"", "txtDataFine", u"  e il veicolo dovrà essere riconsegnato dal Cliente entro le ore ");
    field(u"", "txtOraFine", u"  presso la sede ");
    field(u"", "txtSedeRic", u" , per una durata complessiva di giorni ");
    field(u"", "txtTotGiorni", u" . L'importo complessivo dovuto dal Cliente al Locatore di euro ");
    field(u"", "txtTotale", u"  sarà corrisposto secondo le seguenti modalità: ");
    field(u"", "txtPagamento",
          u" . Il veicolo dovrà essere riconsegnato nelle stesse condizioni in cui è stato ritirato; i danni "
          u"e il ritardo nella riconsegna saranno addebitati al Cliente.");
    end();

    heading(uR"(\par \pard\qc\b Art. 8 - Cauzione.)");
    body(u"");
    field(u"Alla firma del presente contratto il Cliente è tenuto a depositare la somma di euro ", "txtCauzione",
          u"  a titolo di cauzione. La cauzione non produce interessi e sarà restituita entro 15 giorni dal "
          u"termine del noleggio, dopo l'integrale pagamento di quanto dovuto al Locatore.");
    end();

    heading(uR"(\par \pard\qc\b Art. 9 - Manutenzione e riparazione del veicolo.)");
    body(u"L'assistenza tecnica al veicolo è prestata dal Locatore o da un'officina da questi autorizzata. Il "
         u"Cliente non deve utilizzare il veicolo in presenza di guasti o anomalie e, in qualità di custode, è "
         u"tenuto a segnalarli senza indugio al Locatore.");
    end();

    heading(uR"(\par \pard\qc\b Art. 10 - Operazioni a carico del Cliente.)");
    body(u"Sono a carico del Cliente le piccole operazioni di manutenzione, come il controllo dei livelli e della "
         u"pressione degli pneumatici, e le riparazioni dovute a sua negligenza o a un uso improprio del veicolo.");
    end();

    heading(uR"(\par \pard\qc\b Art. 11 - Stato del veicolo al momento della riconsegna.)");
    body(u"");
    // The cleaning charge is part of the fixed wording, not a field of the editor, so a new amount
    // means changing this text.
    field(u"Il veicolo dovrà essere riconsegnato pulito; in caso contrario sarà addebitato al Cliente l'importo di "
          u"euro 50,00 più IVA per la pulizia. Il veicolo dovrà inoltre essere riconsegnato con il carburante al "
          u"livello rilevato al momento del ritiro, ossia al seguente livello: ",
          "txtLivello", u" . Il carburante mancante sarà addebitato al Cliente.");
    end();

    heading(uR"(\par \pard\qc\b Art. 12 - Ammende e contravvenzioni.)");
    body(u"Le ammende e le contravvenzioni elevate durante il periodo di noleggio sono a carico del Cliente. Se il "
         u"veicolo dovesse restare fermo per cause imputabili al Cliente, questi corrisponderà al Locatore, per "
         u"ogni giorno di fermo, la tariffa giornaliera minima, fino alla concorrenza del valore del veicolo.");
    end();

    heading(uR"(\par \pard\qc\b Art. 13 - Osservanza di leggi e regolamenti.)");
    body(u"Il Cliente si impegna a utilizzare il veicolo con diligenza e nel rispetto delle leggi e dei "
         u"regolamenti vigenti. È vietato in particolare partecipare con il veicolo a gare o competizioni e "
         u"condurlo senza una patente valida, in stato di ebbrezza o sotto l'effetto di sostanze stupefacenti.");
    end();

    heading(uR"(\par \pard\qc\b Art. 14 - Assenza di dichiarazioni mendaci.)");
    body(u"Il Cliente dichiara che i dati forniti e i documenti esibiti sono veritieri e in corso di validità, e "
         u"si assume ogni responsabilità in caso di dichiarazioni mendaci.");
    end();

    heading(uR"(\par \pard\qc\b Art. 15 - Risoluzione del contratto.)");
    body(u"Ciascuna delle parti potrà risolvere anticipatamente il presente contratto, ai sensi dell'articolo "
         u"1456 del codice civile, quando l'altra parte non adempia agli obblighi che esso le impone.");
    end();

    heading(uR"(\par \pard\qc\b Art. 16 - Foro di competenza.)");
    body(u"");
    field(u"Il presente contratto è regolato dalla legge italiana. Per ogni controversia relativa alla sua "
          u"interpretazione o esecuzione sarà competente in via esclusiva il Tribunale del Foro di ",
          "txtForo", u" .");
    end();

    // No \b is written around these values, so place and date print in plain type, as the last
    // field left it.
    t.fixed(uR"(\par )").value(v("txtLuogo")).fixed(u", ").value(v("txtData")).fixed(u".").fixed(uR"(\par)");

    // The caption brings its own \par, while no blank line follows FIRMA; the callers add one
    // where more text comes after.
    const auto signature = [&](const char16_t *who) {
        t.fixed(who).fixed(uR"(\par)").fixed(uR"(\par __________________________________________)")
            .fixed(uR"(\par FIRMA)");
    };
    t.fixed(uR"(\par Letto, confermato e sottoscritto.)").fixed(uR"(\par)");
    signature(uR"(\par IL LOCATORE)");
    t.fixed(uR"(\par)");
    // The numbers are written out by hand, as are those in the headings; an article added, removed
    // or renumbered has to be changed here too.
    t.fixed(uR"(\par Ai sensi degli artt. 1341 e ss. del codice civile, il Cliente dichiara di aver letto attentamente e di approvare e accettare tutti gli articoli del presente contratto e, specificatamente, gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16.)");
    t.fixed(uR"(\par)");
    signature(uR"(\par IL CLIENTE)");
    t.fixed(uR"(\par)");

    t.fixed(uR"(\par \pard\qc\b TRATTAMENTO DEI DATI PERSONALI)");
    body(u"");
    field(u"Ai sensi del Codice in materia di protezione dei dati personali (D.Lgs. 30 giugno 2003, n. 196), il "
          u"Cliente è informato che i dati forniti con il presente contratto saranno trattati, anche con strumenti "
          u"informatici, per la stipula e la gestione dei contratti di noleggio, per la tenuta dell'archivio dei "
          u"clienti, per i sistemi di pagamento e per la notifica dei verbali di contravvenzione al Codice della "
          u"Strada. Il trattamento avverrà con modalità atte a garantire la sicurezza e la riservatezza dei dati. "
          u"Titolare del trattamento, ai sensi della Legge, è ",
          "txtPrivacy",
          u" . Il Cliente potrà esercitare in ogni momento i diritti di accesso, rettifica, cancellazione e "
          u"opposizione previsti dalla Legge e, con la firma che segue, presta il proprio consenso al trattamento.");
    t.fixed(uR"(\par)");
    signature(uR"(\par IL CLIENTE)");

    // The closing brace ends the group opened with \rtf1, so nothing may be written after it.
    t.fixed(uR"(\par \pard\cf1\b\f1)").fixed(uR"(\par })");
}

} // namespace

namespace nx {

QByteArray contractRtf(const QWidget *editor)
{
    return composedRtf(composeContract, editor);
}

} // namespace nx

TfrmStampaContrattoNSC::TfrmStampaContrattoNSC(QWidget *owner)
    : nx::RtfExportDialog(owner, QStringLiteral("Esporta e stampa Contratto N.S.C."), kTag)
{
    setObjectName(QStringLiteral("frmStampaContrattoNSC"));
}

void TfrmStampaContrattoNSC::subContrattoNSC()
{
    // The texts go by position: the file's name, the question asked before writing and the one
    // asked after success. composeContract is handed over as a function, so the fields are read
    // when it runs, not when the dialog is built.
    writeOwnerDocument({QStringLiteral("Contratto_NSC.rtf"),
                        QStringLiteral("Questa procedura esporterà il testo del contratto di autonoleggio senza "
                                       "conducente in un documento in formato RTF.\r\n\r\n"
                                       "Si conferma la creazione del file?"),
                        QStringLiteral("Il file del contratto N.S.C. è stato creato con successo.\r\n\r\n"
                                       "Si vuole aprire il documento?"),
                        {}},
                       composeContract);
}

void openContractRtf(QWidget *editor)
{
    nx::showFresh<TfrmStampaContrattoNSC>(editor, [](TfrmStampaContrattoNSC &w) { w.lblMemory->setText(kTag); });
}
