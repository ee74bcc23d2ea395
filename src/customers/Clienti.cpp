#include "customers/Clienti.h"

#include "common/CardForm.h"
#include "common/CommandArt.h"
#include "common/CommandBar.h"
#include "common/EditorFields.h"
#include "common/FieldKit.h"
#include "common/Provinces.h"
#include "common/RecordEditor.h"
#include "common/Services.h"
#include "common/Text.h"
#include "customers/CustomerRecord.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "common/CardReport.h"
#include "shell/AllegaCartella.h"
#include "shell/Avvio.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Guida.h"
#include "shell/HelpTopics.h"
#include "shell/Iban.h"
#include "shell/Misc.h"
#include "shell/PartitaIva.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

TfrmClienti *frmClienti = nullptr;

namespace {
using nx::CardCell;
using Art = nx::PictureArt;

const nx::LayoutView kLayout = nx::kCustomerLayout.view();

std::vector<nx::CardGroup> cardGroups()
{
    const Art check = nx::art::btnControlla;
    return {
        {QStringLiteral("Dati anagrafici"),
         {{{"txtCliente", 6}, {"txtDataNasc", 2}, {"txtComuneNasc", 3}, {"txtProvNasc", 1}},
          {{"txtSesso", 1}, {"txtRecapito", 5}, {"txtIndirizzoRes", 6}},
          {{"txtComuneRes", 5}, {"txtProvRes", 1}, {"txtCapRes", 2}}}},
        {QStringLiteral("Recapiti"),
         {{{"txtTelCasa", 3}, {"txtTelUff", 3}, {"txtTelCel", 3}, {"txtFax", 3}},
          {{"txtEmail", 6, "btnEmail", nx::art::btnEmail, QStringLiteral("Invia una e-mail all'indirizzo indicato.")}}}},
        {QStringLiteral("Dati fiscali e pagamento"),
         {{{"txtCodFisc", 4, "btnCodFisc", check, QStringLiteral("Controlla il codice fiscale.")},
           {"txtPartitaIva", 3, "btnPartitaIva", check, QStringLiteral("Controlla il numero di partita IVA.")},
           {"txtIban", 5, "btnIban", check, QStringLiteral("Controlla l'IBAN.")}},
          {{"txtCarta", 4, "btnCarta", check, QStringLiteral("Controlla il numero di carta di credito.")},
           {"txtScadeCarta", 2},
           {"txtEstremi", 6}}}},
        {QStringLiteral("Patente di guida"),
         {{{"txtTipoPat", 2}, {"txtNumPat", 3}, {"txtEnteRil", 3}, {"txtDataRil", 2}, {"txtDataSca", 2}},
          {{"txtConducente", 12}}}},
        {QStringLiteral("Annotazioni"),
         {{{"txtQuestioni", 9}, {"chkRicontatta", 3}},
          {{"txtNote", 12}}}},
    };
}
} // namespace

TfrmClienti::TfrmClienti(QWidget *owner)
    : nx::Window(owner)
{
    setObjectName(QStringLiteral("frmClienti"));
    setWindowTitle(QStringLiteral(" Noltrix - Anagrafica Clienti"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);

    nx::createFieldComponents(this, kLayout);
    for (const char *name : {"txtProvNasc", "txtProvRes"})
        findChild<QComboBox *>(QLatin1String(name))->addItems(nx::provinceCodes());

    panInfo = new nx::InfoBar(this, QStringLiteral("Pronto per archiviare una nuova scheda..."));

    // Commands, in the order of the bar.
    auto *bar = new QHBoxLayout;
    bar->setSpacing(2);
    const auto command = [&](const char *name, const QString &caption, const QString &hint, Art art,
                             void (TfrmClienti::*handler)()) {
        nx::Picture *p = nx::makeCommand(this, panInfo, {name, caption, hint, art});
        nx::onClick(p, this, handler);
        bar->addWidget(p);
    };
    command("cmdNuovo", QStringLiteral("Nuovo"), QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda."),
            nx::art::cmdNuovo, &TfrmClienti::cmdNuovoClick);
    command("cmdSalva", QStringLiteral("Salva"), QStringLiteral("Salva la scheda corrente in archivio."),
            nx::art::cmdSalva, &TfrmClienti::cmdSalvaClick);
    command("cmdTrova", QStringLiteral("Trova"), QStringLiteral("Trova una scheda in archivio."),
            nx::art::cmdTrova, &TfrmClienti::cmdTrovaClick);
    bar->addSpacing(12);
    command("cmdPrimo", QStringLiteral("Primo"), QStringLiteral("Visualizza la prima scheda in archivio."),
            nx::art::cmdPrimo, &TfrmClienti::cmdPrimoClick);
    command("cmdIndietro", QStringLiteral("Indietro"), QStringLiteral("Visualizza la scheda precedente in archivio."),
            nx::art::cmdIndietro, &TfrmClienti::cmdIndietroClick);
    auto *position = findChild<QLabel *>(QStringLiteral("lblPosizione"));
    position->setMinimumWidth(56);
    bar->addWidget(position);
    command("cmdAvanti", QStringLiteral("Avanti"), QStringLiteral("Visualizza la scheda successiva in archivio."),
            nx::art::cmdAvanti, &TfrmClienti::cmdAvantiClick);
    command("cmdUltimo", QStringLiteral("Ultimo"), QStringLiteral("Visualizza l'ultima scheda in archivio."),
            nx::art::cmdUltimo, &TfrmClienti::cmdUltimoClick);
    bar->addSpacing(12);
    command("cmdDuplica", QStringLiteral("Duplica"),
            QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."),
            nx::art::cmdDuplica, &TfrmClienti::cmdDuplicaClick);
    command("cmdStampa", QStringLiteral("Stampa"), QStringLiteral("Stampa la scheda corrente."),
            nx::art::cmdStampa, &TfrmClienti::cmdStampaClick);
    command("cmdAnteprima", QStringLiteral("Anteprima"), QStringLiteral("Visualizza l'anteprima di stampa della scheda corrente."),
            nx::art::cmdAnteprima, &TfrmClienti::cmdAnteprimaClick);
    command("cmdPDF", QStringLiteral("PDF"), QStringLiteral("Esporta la scheda in formato PDF."),
            nx::art::cmdPDF, &TfrmClienti::cmdPDFClick);
    command("cmdEsporta", QStringLiteral("Esporta"), QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."),
            nx::art::cmdEsporta, &TfrmClienti::cmdEsportaClick);
    command("cmdFile", QStringLiteral("Allegati"), QStringLiteral("Allega file alla scheda corrente."),
            nx::art::cmdFile, &TfrmClienti::cmdFileClick);
    command("cmdRicontatta", QStringLiteral("Ricontattare"), QStringLiteral("Visualizza l'elenco dei Clienti da ricontattare."),
            nx::art::cmdElenco, &TfrmClienti::cmdRicontattaClick);
    bar->addStretch();
    command("cmdGuida", QStringLiteral("Guida"), nx::kHintHelp, nx::art::cmdGuida, &TfrmClienti::cmdGuidaClick);
    command("cmdEsci", QStringLiteral("Esci"), QStringLiteral("Esci da questa schermata di lavoro."),
            nx::art::cmdEsci, &TfrmClienti::cmdEsciClick);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(nx::buildCard(scroll, kLayout, cardGroups(), panInfo));
    panInfo->attach(findChild<QWidget *>(QStringLiteral("chkRicontatta")),
                    QStringLiteral("Annota che il Cliente è da ricontattare per questioni in sospeso."));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(10, 8, 10, 6);
    root->setSpacing(6);
    root->addLayout(bar);
    root->addWidget(scroll, 1);
    root->addWidget(panInfo);

    // Entry rules.
    nx::layoutReturnChain(this, kLayout);
    for (const char *name : {"txtCarta", "txtPartitaIva"})
        connect(nx::FieldEvents::of(findChild<QWidget *>(QLatin1String(name))), &nx::FieldEvents::keyDown, this,
                [](nx::KeyPress &k) { nx::filterNumberKey(k, false); });
    const auto asTyped = [this](const char *name, nx::TextRule rule) {
        QWidget *w = findChild<QWidget *>(QLatin1String(name));
        QLineEdit *e = nx::lineEditOf(w);
        connect(nx::FieldEvents::of(w), &nx::FieldEvents::keyUp, this, [e, rule](nx::KeyPress &) { nx::tidyEdit(e, rule); });
    };
    asTyped("txtCapRes", nx::TextRule::Upper);
    asTyped("txtSesso", nx::TextRule::Upper);
    for (const char *name : {"txtCodFisc", "txtIban", "txtProvNasc", "txtProvRes"})
        asTyped(name, nx::TextRule::TrimUpper);
    asTyped("txtEmail", nx::TextRule::Trim);
    const auto onLeave = [this](const char *name, nx::TextRule rule) {
        QWidget *w = findChild<QWidget *>(QLatin1String(name));
        QLineEdit *e = nx::lineEditOf(w);
        connect(nx::FieldEvents::of(w), &nx::FieldEvents::left, this, [e, rule] { nx::tidyEdit(e, rule); });
    };
    onLeave("txtEmail", nx::TextRule::Trim);
    onLeave("txtProvNasc", nx::TextRule::TrimUpper);
    onLeave("txtProvRes", nx::TextRule::TrimUpper);

    nx::onClick(findChild<nx::Picture *>(QStringLiteral("btnCodFisc")), this, &TfrmClienti::btnCodFiscClick);
    nx::onClick(findChild<nx::Picture *>(QStringLiteral("btnPartitaIva")), this, &TfrmClienti::btnPartitaIvaClick);
    nx::onClick(findChild<nx::Picture *>(QStringLiteral("btnCarta")), this, &TfrmClienti::btnCartaClick);
    nx::onClick(findChild<nx::Picture *>(QStringLiteral("btnIban")), this, &TfrmClienti::btnIbanClick);
    nx::onClick(findChild<nx::Picture *>(QStringLiteral("btnEmail")), this, &TfrmClienti::btnEmailClick);

    nx::EditorConfig c;
    c.layout = kLayout;
    c.archivePath = [] { return nx::programFolder() + QString::fromUtf16(nx::kCustomerFile); };
    c.required = {{"txtCliente", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.")}};
    c.firstField = "txtCliente";
    m_editor = std::make_unique<nx::RecordEditor>(this, std::move(c));
}

TfrmClienti::~TfrmClienti() = default;

QString TfrmClienti::text(const char *component) const
{
    return nx::trim(nx::lineEditOf(findChild<QWidget *>(QLatin1String(component)))->text());
}

void TfrmClienti::FormShow()
{
    m_editor->New();
}

void TfrmClienti::FormClose()
{
    if (frmAvvio)
        frmAvvio->show();
    hide();
}

void TfrmClienti::cmdNuovoClick() { m_editor->New(); }
void TfrmClienti::cmdSalvaClick() { m_editor->Save(); }
void TfrmClienti::cmdPrimoClick() { m_editor->First(); }
void TfrmClienti::cmdIndietroClick() { m_editor->Previous(); }
void TfrmClienti::cmdAvantiClick() { m_editor->Next(); }
void TfrmClienti::cmdUltimoClick() { m_editor->Last(); }
void TfrmClienti::cmdDuplicaClick() { m_editor->Duplicate(); }
void TfrmClienti::cmdEsciClick() { closeWindow(); }

void TfrmClienti::cmdTrovaClick() { TfrmTrovaClienti::pick(this, QStringLiteral("clienti")); }
void TfrmClienti::cmdEsportaClick() { nx::showExpClienti(this); }
void TfrmClienti::cmdRicontattaClick() { TfrmRicontatta::open(this); }
void TfrmClienti::cmdStampaClick() { card().print(this); }
void TfrmClienti::cmdAnteprimaClick() { card().preview(this); }
void TfrmClienti::cmdPDFClick() { card().exportPdf(this); }

nx::CardReport TfrmClienti::card() const
{
    // The card as shown, saved or not.
    const auto both = [this](const char *a, const char *b) { return text(a) + u' ' + text(b); };
    nx::CardConfig c;
    c.title = QStringLiteral("SCHEDA ANAGRAFICA CLIENTE");
    c.pdfName = QStringLiteral("Cliente.pdf");
    c.rows = {
        {QStringLiteral("Cognome e nome:"), text("txtCliente")},
        {QStringLiteral("Data di nascita:"), text("txtDataNasc")},
        {QStringLiteral("Comune di nascita:"), both("txtComuneNasc", "txtProvNasc")},
        {QStringLiteral("Sesso:"), text("txtSesso")},
        {QStringLiteral("Recapito preferenziale:"), text("txtRecapito")},
        {QStringLiteral("Indirizzo di residenza:"), text("txtIndirizzoRes")},
        {QStringLiteral("Comune di residenza:"), both("txtComuneRes", "txtProvRes")},
        {QStringLiteral("Modalità pagamento:"), text("txtEstremi")},
        {QStringLiteral("Tel. casa:"), text("txtTelCasa")},
        {QStringLiteral("Tel. ufficio:"), text("txtTelUff")},
        {QStringLiteral("Tel. cellulare:"), text("txtTelCel")},
        {QStringLiteral("Fax:"), text("txtFax")},
        {QStringLiteral("E-mail:"), text("txtEmail")},
        {QStringLiteral("Codice fiscale:"), text("txtCodFisc")},
        {QStringLiteral("Partita IVA:"), text("txtPartitaIva")},
        {QStringLiteral("Carta di credito:"),
         QStringLiteral("N. ") + text("txtCarta") + QStringLiteral("  -  Scadenza: ") + text("txtScadeCarta")},
        {QStringLiteral("IBAN:"), text("txtIban")},
        {QStringLiteral("Patente:"),
         QStringLiteral("Tipo: ") + text("txtTipoPat") + QStringLiteral("  -  N. ") + text("txtNumPat")},
        {QStringLiteral("Ente di rilascio:"), text("txtEnteRil")},
        {QStringLiteral("Data di rilascio:"), text("txtDataRil")},
        {QStringLiteral("Data di scadenza:"), text("txtDataSca")},
        {QStringLiteral("Conducente supplementare:"), text("txtConducente")},
        {QStringLiteral("Questioni in sospeso:"), text("txtQuestioni")},
        {QStringLiteral("Note:"), text("txtNote")},
    };
    return nx::CardReport(std::move(c));
}

void TfrmClienti::cmdFileClick()
{
    nx::openAttachments(this, QStringLiteral("clienti"));
}

void TfrmClienti::cmdGuidaClick()
{
    nx::showHelp(this, nx::help::clienti().title, nx::help::clienti().paragraphs);
}

namespace {
// The check dialogs: created with the editor as owner, filled, shown, freed.
template <typename Dialog>
void runCheck(QWidget *owner, QLineEdit *Dialog::*edit, const QString &value)
{
    Dialog dlg(owner);
    (dlg.*edit)->setText(value);
    dlg.showModal();
}
} // namespace

void TfrmClienti::btnCodFiscClick()
{
    const QString code = text("txtCodFisc");
    if (code.isEmpty() || !IsStrANumber(code))
        runCheck(this, &TfrmCodFisc::txtCodFisc, code);
    else
        runCheck(this, &TfrmPartitaIva::txtPartitaIva, code);
}

void TfrmClienti::btnPartitaIvaClick()
{
    runCheck(this, &TfrmPartitaIva::txtPartitaIva, text("txtPartitaIva"));
}

void TfrmClienti::btnCartaClick()
{
    runCheck(this, &TfrmCarta::txtNumero, text("txtCarta"));
}

void TfrmClienti::btnIbanClick()
{
    runCheck(this, &TfrmIban::txtIban, text("txtIban"));
}

void TfrmClienti::btnEmailClick()
{
    TMisc::Open(QStringLiteral("\"mailto:") + text("txtEmail") + u'"');
}
