/*
 * Composes the appeal letter as RTF from the text standing in the fines editor and offers the
 * dialog that writes it to a file. composeAppeal holds the whole letter, fixed RTF and values in
 * turn, and serves both ways out: appealRtf returns the bytes, subRicorso passes the composer on
 * to have the file written. openAppealLetter makes the editor the owner of the dialog, which is
 * how the letter finds its card. The components are read, not the archive, so changes not yet
 * saved are in the letter too.
 */
#include "fines/StampaRicorso.h"

#include "common/windows/EditorFields.h"

#include <QLabel>

TfrmStampaRicorso *frmStampaRicorso = nullptr;

namespace {

const QString kFinesTag = QStringLiteral("multe");

// The letter as one line of pieces. A value is inserted by the RTF rule of
// values, so a brace or a backslash in it cannot break the document.
void composeAppeal(nx::RtfText &t, const QWidget *editor)
{
    // An empty component gives an empty value, while the fixed words around it stay: nothing in
    // the letter is left out for want of data.
    const auto v = [editor](const char *component) { return nx::trimmedText(editor, component); };
    const auto line48 = u"________________________________________________";

    // The first brace opens the group of the whole document and stays open until the last piece.
    // The font numbers declared here are the ones \f0, \f1 and \f2 select further down.
    t.fixed(uR"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fnil Verdana;}{\f1\fnil\fcharset0 Verdana;}{\f2\fnil Tahoma;}})");
    // The entry before the first semicolon is the default colour, number 0; black is therefore
    // number 1, the one \cf1 selects.
    t.fixed(uR"({\colortbl ;\red0\green0\blue0;})");
    // The addressee is centred by \qc. "Comune" and "Roma" give "A: Comune di Roma"; with both
    // empty, "A:" and "di" remain.
    t.fixed(uR"(\viewkind4\uc1\pard\qc\cf1\b\f0\fs24 A: )").value(v("txtEnteVerb")).fixed(u" di ")
        .value(v("txtCittaVerb"));
    t.fixed(uR"(\par \f1\fs16 ALLA CORTESE ATTENZIONE DELL'UFFICIO VERBALI\f0)");
    t.fixed(uR"(\par)");
    // \pard drops the centring of the address and \qj justifies the text from here on.
    t.fixed(uR"(\viewkind4\uc1\pard\qj\cf1\b\f0\fs24 )").fixed(line48);
    // RTF counts sizes in half points: \fs20 is 10 points for the body, \fs24 is 12 for the
    // address and the ruled lines.
    t.fixed(uR"(\par \b0\fs20)");
    t.fixed(uR"(\par Da: \b\f1 )").value(v("txtDitta")).fixed(uR"(\b0\f0)");
    t.fixed(uR"(\par)");
    // The space after a control word ends it and is not printed. Without it, report number 57
    // after \f1 would be read as font 157. Where a space must show, two are written, as before
    // "del".
    t.fixed(uR"(\par Oggetto: Verbale n. \b\f1 )").value(v("txtNumVerb"))
        .fixed(uR"(\b0\f0  del \b\f1 )").value(v("txtDataVerb"))
        .fixed(uR"(\b0\f0  riferito al seguente veicolo:\f1  )").value(v("txtVeicolo"))
        .fixed(uR"(\f0  \b\f1 )").value(v("txtMarca"))
        .fixed(uR"(\b0\f0  \b\f1 )").value(v("txtModello"))
        .fixed(uR"(\b0\f0 , targa: \b\f1 )").value(v("txtTarga")).fixed(uR"(\b0\f0 .)");
    t.fixed(uR"(\par \b\fs24 )").fixed(line48).fixed(uR"(\b0)");
    t.fixed(uR"(\par)");
    // Accented letters in the fixed text are written as escapes of code page 1252, named in the
    // header, so \'e0 prints as à and the literals stay plain ASCII. Each bold value is closed by
    // \b0, or the words after it would turn bold too.
    t.fixed(uR"(\par \pard\qj\b0\fs20 In riferimento al verbale in oggetto dell'importo di euro \b\f1 )")
        .value(v("txtImporto"))
        .fixed(uR"(\b0\f0 , notificatoci in data \b\f1 )").value(v("txtDataNot"))
        .fixed(uR"(\b0\f0 , si respinge il suddetto ai sensi dell'art. 196, primo)")
        .fixed(uR"( comma, del nuovo Codice della Strada, in quanto, sebbene intestatari dell'autovettura di propriet\f1\'e0 di \b )")
        .value(v("txtProprietario"))
        .fixed(uR"(\b0 , non siamo responsabili dell'infrazione di \b )").value(v("txtInfrazione"))
        .fixed(uR"(\b0  commessa con)").fixed(uR"( lo stesso veicolo in data \b )").value(v("txtDataInf"))
        .fixed(uR"(\b0  alle ore \b )").value(v("txtOraInf"))
        .fixed(uR"(\b0  in violazione dell'articolo \b )").value(v("txtArticolo"))
        .fixed(uR"(\b0  accertata dal vostro agente \b )").value(v("txtAgente")).fixed(uR"(\b0 .)");
    t.fixed(uR"(\par)");
    // The parentheses around the province belong to the letter: a raw literal ends only at a
    // parenthesis followed by a quote, so the one before ", CAP:" is text. Roma and RM print as
    // "Roma (RM)", an empty province as "Roma ()".
    t.fixed(uR"(\par Al riguardo si fa presente che il veicolo in oggetto era stato concesso in noleggio da questa ditta, con contratto n. \b )")
        .value(v("txtNumContratto"))
        .fixed(uR"(\b0 , stipulato in data \b )").value(v("txtDataContratto"))
        .fixed(uR"(\b0 , al)").fixed(uR"( Sig. \b )").value(v("txtCliente"))
        .fixed(uR"(\b0 , nato a \b )").value(v("txtComuneNasc"))
        .fixed(uR"(\b0  il \b )").value(v("txtDataNasc"))
        .fixed(uR"(\b0 , codice fiscale: \b )").value(v("txtCodFisc"))
        .fixed(uR"(\b0 , e residente)").fixed(uR"( a \b )").value(v("txtComuneRes"))
        .fixed(uR"(\b0  (\b )").value(v("txtProvRes"))
        .fixed(uR"(\b0 ), CAP: \b )").value(v("txtCapRes"))
        .fixed(uR"(\b0 , in \b )").value(v("txtIndirizzoRes"))
        .fixed(uR"(\b0 . Il noleggio ha avuto inizio in)").fixed(uR"( data \b )").value(v("txtDataInizio"))
        .fixed(uR"(\b0  alle ore \b )").value(v("txtOraInizio"))
        .fixed(uR"(\b0  ed \'e8 terminato in data \b )").value(v("txtDataFine"))
        .fixed(uR"(\b0 , giorno in cui il cliente ha riconsegnato il veicolo a questa ditta alle)")
        .fixed(uR"( ore \b )").value(v("txtOraFine")).fixed(uR"(\b0 .)");
    t.fixed(uR"(\par)");
    t.fixed(uR"(\par Si chiede pertanto di voler notificare il verbale in oggetto, con ogni conseguenza che ne deriva, alla persona sopra indicata quale responsabile dell'infrazione.)");
    t.fixed(uR"(\par)");
    t.fixed(uR"(\par Per ogni ulteriore richiesta di dati, il contratto di noleggio del veicolo, in originale cartaceo sottoscritto dal Cliente, \'e8 a disposizione presso la sede di questa ditta.)");
    t.fixed(uR"(\par)");
    t.fixed(uR"(\par Per eventuali comunicazioni in merito, si prega di contattare il Sig. \b )").value(v("txtNomeCont"))
        .fixed(uR"(\b0  al numero \b )").value(v("txtTelCont")).fixed(uR"(\b0  nei normali orari di ufficio.)");
    t.fixed(uR"(\par)");
    t.fixed(uR"(\par Con l'occasione, si porgono cordiali saluti.)");
    t.fixed(uR"(\par \f0)");
    // Place and date on one line: \'ec is ì, so the place is followed by ", lì" and the date as it
    // stands in txtData.
    t.fixed(uR"(\par \b )").value(v("txtLuogo")).fixed(uR"(\b0\f1 , l\'ec\b\f0  \f1 )").value(v("txtData"))
        .fixed(uR"(\b0 .\b\f0)");
    t.fixed(uR"(\par)");
    t.fixed(uR"(\par \f1 FIRMATO\f0 :)");
    t.fixed(uR"(\par)");
    t.fixed(uR"(\par _____________________________________)");
    t.fixed(uR"(\par \f1 )").value(v("txtFirma"));
    t.fixed(uR"(\par \f0)");
    t.fixed(uR"(\par)");
    t.fixed(uR"(\par \cf0\b0\f2\fs16)");
    // This brace closes the group opened before \rtf1; pieces added to the letter must go above
    // it.
    t.fixed(uR"(\par })");
}

} // namespace

namespace nx {

// Uses the composer of the file export, so a change to the letter reaches both.
QByteArray appealRtf(const QWidget *editor)
{
    return composedRtf(composeAppeal, editor);
}

} // namespace nx

TfrmStampaRicorso::TfrmStampaRicorso(QWidget *owner)
    : nx::RtfExportDialog(owner, QStringLiteral("Esporta e stampa ricorso contro multa"), kFinesTag)
{
    setObjectName(QStringLiteral("frmStampaRicorso"));
}

// Reached through run(). The dialog must have been created with the editor as its owner, because
// the values are looked up there. The texts are, in order, the file name, the question before
// writing and the one after success.
void TfrmStampaRicorso::subRicorso()
{
    // The editor that opened the dialog owns it: the letter reads its card.
    writeOwnerDocument({QStringLiteral("Ricorso_contro_Multa.rtf"),
                        QStringLiteral("Questa procedura esporterà il testo del ricorso in un documento in formato "
                                       "RTF.\r\n\r\nSi conferma la creazione del file?"),
                        QStringLiteral("Il file del ricorso è stato creato con successo.\r\n\r\n"
                                       "Si vuole aprire il documento?"),
                        {}},
                       composeAppeal);
}

void openAppealLetter(QWidget *editor)
{
    // The lambda receives the new dialog and puts the tag into its label, the same tag the
    // constructor gives the base class.
    nx::showFresh<TfrmStampaRicorso>(editor, [](TfrmStampaRicorso &w) { w.lblMemory->setText(kFinesTag); });
}
