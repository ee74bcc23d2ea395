// Every command of every window, pressed as the operator presses it: each
// start-up window shown, each window a command opens reached through that
// command, each page and panel a window shows in place reached through the
// command that shows it, and every command they show clicked, with the
// services answering each prompt, chooser and print dialog once with a cancel
// and once with an accept, and with a year opened wherever a window takes
// one. Nothing may crash, trip the sanitizers, run a modal loop of its own or
// leave a box or another window of Qt's open.
//
// The table says which windows there are, how each is reached and which
// commands it shows: a window or a command added without a row fails here,
// shown at first or only on a page or panel, and so does a row that names a
// command no longer there.

#include "common/widgets/FieldKit.h"
#include "common/widgets/Picture.h"
#include "common/widgets/Window.h"
#include "shell/StartupWindows.h"
#include "maintenance/MaintenanceRecord.h"
#include "support/AllWindows.h"
#include "support/Fixtures.h"
#include "support/ModalWatch.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace tst_everycommand {

namespace {

// A window as the operator reaches it. `path` starts with a start-up window's
// class; each later step, on the window in front, opens a year ("+anno"),
// types a value ("txtAnno=2026"), presses a command that shows a page or a
// panel of the same window ("~imgAvanti_A"), or presses a command and goes on
// in the window that command opens. `commands` are those the window shows
// there, in the order they are pressed; after a page or a panel, those it
// brought (the window's own bar was pressed by the row before).
struct Folder;
struct Reach
{
    const char *window;
    const char *path;
    const char *commands;
    // What the program folder holds before the walk, where the window needs
    // more than a fresh folder to be reached, or shows other commands.
    const Folder *folder = nullptr;
};

// A program folder a row is walked over, named in the row's tag: the same
// path over another folder is another row.
struct Folder
{
    const char *what;
    void (*prepare)(nxt::TestServices &t);
};

// A command a window has that the operator is never shown, and why.
struct NeverShown
{
    const char *window;
    const char *command;
    const char *why;
};

// A deadline of the current year three days ahead: the schedule's alert
// offers its list.
void imminentDeadline(nxt::TestServices &t)
{
    const nx::LayoutView layout = nx::kMaintenanceLayout.view();
    QByteArray card(layout.size, '\0');
    nxt::putField(card, layout, "dueDay", "15");
    nxt::putField(card, layout, "dueMonth", "Dicembre");
    nxt::putField(card, layout, "dueYear", "2026");
    nxt::putField(card, layout, "dueDate", "15/12/2026");
    nxt::putField(card, layout, "noticeDays", "5");
    nxt::putField(card, layout, "plate", "AB123CD");
    t.writeFile(QStringLiteral("2026.sca"), card);
}
const Folder kDeadlineDue{"a deadline due", &imminentDeadline};

// clang-format off
const std::vector<Reach> &table()
{
    static const std::vector<Reach> rows = {
        {"TfrmPassword", "TfrmPassword",
         "cmdOK cmdEsci btnCambiaPassword"},
        {"TfrmAvvio", "TfrmAvvio",
         "imgChiavi imgTitolo imgSottotitolo imgClienti btnClienti imgAutomezzi btnAutomezzi imgTariffario btnTariffario imgPrenotazioni btnPrenotazioni imgDisponibilita btnDisponibilita imgContratti btnContratti imgPreventivi btnPreventivi imgFatture btnFatture imgMulte btnMulte imgScadenzario btnScadenzario imgSito imgGuida imgInfo imgCopyright imgEsci"},
        {"TfrmCambiaPassword", "TfrmPassword btnCambiaPassword",
         "cmdOK cmdEsci"},
        {"TfrmClienti", "TfrmAvvio imgClienti",
         "cmdNuovo cmdSalva cmdTrova cmdPrimo cmdIndietro cmdAvanti cmdUltimo cmdDuplica cmdStampa cmdAnteprima cmdPDF cmdEsporta cmdFile cmdRicontatta cmdGuida cmdEsci btnEmail btnCodFisc btnPartitaIva btnIban btnCarta"},
        {"TfrmFlotta", "TfrmAvvio imgAutomezzi",
         "cmdNuovo cmdSalva cmdTrova cmdPrimo cmdIndietro cmdAvanti cmdUltimo cmdDuplica cmdStampa cmdAnteprima cmdPDF cmdEsporta cmdDisponibili cmdAllega cmdGuida cmdEsci btnCodFisc"},
        {"TfrmTariffario", "TfrmAvvio imgTariffario",
         "cmdNuovo cmdSalva cmdTrova cmdPrimo cmdIndietro cmdAvanti cmdUltimo cmdDuplica cmdStampa cmdEsporta cmdFile cmdListino cmdGuida cmdEsci btnIban"},
        {"TfrmPrenotazioni", "TfrmAvvio imgPrenotazioni",
         "btnApri imgGuida imgEsci"},
        {"TfrmMenuRiepilogo", "TfrmAvvio imgDisponibilita",
         "btnVisualizza btnEsci"},
        {"TfrmContrattiNSC", "TfrmAvvio imgContratti",
         "btnApri imgGuida imgEsci"},
        {"TfrmMenuPreventivi", "TfrmAvvio imgPreventivi",
         "btnApriPreventivi btnApriNDC btnApriDDT imgGuida imgEsci"},
        {"TfrmMenuFatture", "TfrmAvvio imgFatture",
         "btnApriRiepStats imgGuida imgEsci btnApriFatture"},
        {"TfrmMulte", "TfrmAvvio imgMulte",
         "cmdNuovo cmdSalva cmdTrova cmdPrimo cmdIndietro cmdAvanti cmdUltimo cmdEsporta cmdStampa cmdFile cmdImporta cmdSospeso cmdGuida cmdEsci btnCodFisc"},
        {"TfrmScadenzario", "TfrmAvvio imgScadenzario",
         "imgGuida imgEsci btnApri btnGiorno btnMese imgAssenti btnOK"},
        {"TfrmGuida", "TfrmAvvio imgGuida",
         "imgPDF btnChiudi"},
        {"TfrmInfo", "TfrmAvvio imgInfo",
         "imgLogo imgEmail btnChiudi"},
        {"TfrmSplash", "TfrmAvvio imgCopyright",
         "imgSplash imgWeb btnChiudi"},
        {"TfrmTrovaClienti", "TfrmAvvio imgClienti cmdTrova",
         "btnCerca btnAnnulla"},
        {"TfrmAnteprima", "TfrmAvvio imgClienti cmdAnteprima",
         "btnStampa btnZoomMeno btnZoomPiu btnAdatta btnPrima btnPrecedente btnSuccessiva btnUltima btnSchermoIntero btnChiudi"},
        {"TfrmExpClienti", "TfrmAvvio imgClienti cmdEsporta",
         "cmdEsporta cmdGuida cmdEsci"},
        {"TfrmAllegaCartella", "TfrmAvvio imgClienti cmdFile",
         "btnSfoglia01 btnApri01 imgCancella01 btnSfoglia02 btnApri02 imgCancella02 btnSfoglia03 btnApri03 imgCancella03 btnApplica btnAnnulla"},
        {"TfrmRicontatta", "TfrmAvvio imgClienti cmdRicontatta",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmCodFisc", "TfrmAvvio imgClienti btnCodFisc",
         "btnControlla btnChiudi"},
        {"TfrmPartitaIva", "TfrmAvvio imgClienti btnPartitaIva",
         "btnControlla btnChiudi"},
        {"TfrmIban", "TfrmAvvio imgClienti btnIban",
         "btnControlla btnChiudi"},
        {"TfrmCarta", "TfrmAvvio imgClienti btnCarta",
         "btnControlla btnChiudi"},
        {"TfrmTrovaFlotta", "TfrmAvvio imgAutomezzi cmdTrova",
         "btnCerca btnAnnulla"},
        {"TfrmExpFlotta", "TfrmAvvio imgAutomezzi cmdEsporta",
         "cmdEsporta cmdGuida cmdEsci"},
        {"TfrmDisponibili", "TfrmAvvio imgAutomezzi cmdDisponibili",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmTrovaTariffa", "TfrmAvvio imgTariffario cmdTrova",
         "btnCerca btnAnnulla"},
        {"TfrmExpTariffario", "TfrmAvvio imgTariffario cmdEsporta",
         "cmdEsporta cmdGuida cmdEsci"},
        {"TfrmListino", "TfrmAvvio imgTariffario cmdListino",
         "btnVisualizza imgGuida imgEsci"},
        {"TfrmPrenotazioni", "TfrmAvvio imgPrenotazioni +anno",
         "impRitiro impVeicolo impCliente btnCodFisc impRiconsegna cmdNuovo cmdSalva cmdTrova cmdPrimo cmdIndietro cmdAvanti cmdUltimo cmdStampa cmdAnteprima cmdEsporta cmdRiepAnnuale cmdRiepMensile cmdRiepGiornaliero cmdGuida cmdEsci"},
        {"TfrmContrattiNSC", "TfrmAvvio imgContratti +anno",
         "impCliente btnCodFisc impVeicolo impTariffa cmdNuovo cmdSalva cmdTrova cmdPrimo cmdIndietro cmdAvanti cmdUltimo cmdCalcola cmdImporta cmdFile cmdNumerazione btnLogo cmdStampa cmdWord cmdDaSaldare cmdEsporta cmdGuida cmdEsci"},
        {"TfrmPreventivi", "TfrmAvvio imgPreventivi btnApriPreventivi",
         "cmdNuovo cmdSalva cmdTrova cmdSospese cmdStampa cmdAnteprima cmdPDF cmdPrimo cmdIndietro cmdAvanti cmdUltimo cmdEsporta cmdNumerazione cmdGuida cmdEsci btnIvaDitta btnCodFiscDitta btnCancDitta btnLogo impCliente btnIvaCliente btnCodFiscCliente cmdDatiComputer cmdAntVeicolo impOggi impMag01 impMag02 impMag03 impMag04 impMag05 imgIndietro_A imgAvanti_A cmdCalcola"},
        {"TfrmNDC", "TfrmAvvio imgPreventivi btnApriNDC",
         "cmdNuovo cmdSalva cmdTrova cmdSospese cmdStampa cmdAnteprima cmdPDF cmdPrimo cmdIndietro cmdAvanti cmdUltimo cmdEsporta cmdNumerazione cmdGuida cmdEsci btnIvaDitta btnCodFiscDitta btnCancDitta btnLogo impCliente btnIvaCliente btnCodFiscCliente cmdDatiComputer cmdAntVeicolo impOggi impMag01 impMag02 impMag03 impMag04 impMag05 imgIndietro_A imgAvanti_A cmdCalcola"},
        {"TfrmDDT", "TfrmAvvio imgPreventivi btnApriDDT",
         "cmdNuovo cmdSalva cmdTrova cmdSospese cmdStampa cmdAnteprima cmdPDF cmdPrimo cmdIndietro cmdAvanti cmdUltimo cmdEsporta cmdNumerazione cmdGuida cmdEsci btnIvaDitta btnCodFiscDitta btnCancDitta btnLogo impCliente btnIvaCliente btnCodFiscCliente cmdDatiTrasporto impOggi impMag01 impMag02 impMag03 impMag04 impMag05 imgIndietro_A imgAvanti_A cmdCalcola"},
        {"TfrmStatistiche", "TfrmAvvio imgFatture btnApriRiepStats",
         "btnApri imgGuida imgEsci"},
        {"TfrmFatture", "TfrmAvvio imgFatture btnApriFatture",
         "cmdNuovo cmdSalva cmdTrova cmdSospese cmdStampa cmdAnteprima cmdPDF cmdPrimo cmdIndietro cmdAvanti cmdUltimo cmdEsporta cmdRiepMensile cmdRiepTrimestrale cmdRiepAnnuale cmdImporta cmdNumerazione cmdGuida cmdEsci btnIvaDitta btnCodFiscDitta btnCancDitta btnLogo impCliente btnIvaCliente btnCodFiscCliente cmdDatiComputer cmdAntVeicolo impOggi impMag01 impMag02 impMag03 impMag04 impMag05 imgIndietro_A imgAvanti_A cmdCalcola"},
        {"TfrmTrovaMulte", "TfrmAvvio imgMulte cmdTrova",
         "btnCerca btnAnnulla"},
        {"TfrmExpMulte", "TfrmAvvio imgMulte cmdEsporta",
         "cmdEsporta cmdGuida cmdEsci"},
        {"TfrmStampaRicorso", "TfrmAvvio imgMulte cmdStampa",
         "btnStampa btnAnnulla"},
        {"TfrmImpContrattiNSC", "TfrmAvvio imgMulte cmdImporta",
         "btnNoCerca btnClose btnApri"},
        {"TfrmSospeso", "TfrmAvvio imgMulte cmdSospeso",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmScadenzario", "TfrmAvvio imgScadenzario +anno",
         "btnCodFisc cmdNuovo cmdSalva cmdTrova cmdPrimo cmdIndietro cmdAvanti cmdUltimo cmdDuplica cmdStampa cmdImporta cmdEsporta cmdDaEffettuare cmdEffettuate cmdDaConfermare cmdGuida cmdEsci"},
        {"TfrmExpGiornaliere", "TfrmAvvio imgScadenzario btnGiorno",
         "cmdEsporta cmdGuida cmdEsci"},
        {"TfrmExpMensili", "TfrmAvvio imgScadenzario btnMese",
         "cmdEsporta cmdGuida cmdEsci"},
        {"TfrmTrovaPrenotazioni", "TfrmAvvio imgPrenotazioni +anno cmdTrova",
         "btnCerca btnAnnulla"},
        {"TfrmExpPrenotazioni", "TfrmAvvio imgPrenotazioni +anno cmdEsporta",
         "cmdEsporta cmdGuida cmdEsci"},
        {"TfrmRiepAnnualePren", "TfrmAvvio imgPrenotazioni +anno cmdRiepAnnuale",
         "cmdEsporta cmdGuida cmdEsci"},
        {"TfrmRiepMensilePren", "TfrmAvvio imgPrenotazioni +anno cmdRiepMensile",
         "cmdEsporta cmdGuida cmdEsci btnVisualizza icoGuida icoEsci"},
        {"TfrmRiepGiornalieroPren", "TfrmAvvio imgPrenotazioni +anno cmdRiepGiornaliero",
         "cmdEsporta cmdGuida cmdEsci btnVisualizza icoGuida icoEsci"},
        {"TfrmTrovaContrattiNSC", "TfrmAvvio imgContratti +anno cmdTrova",
         "btnCerca btnAnnulla"},
        {"TfrmImpPrenotazioni", "TfrmAvvio imgContratti +anno cmdImporta",
         "btnNoCerca btnClose btnApri"},
        {"TfrmNumerazione", "TfrmAvvio imgContratti +anno cmdNumerazione",
         "btnApplica btnAnnulla"},
        {"TfrmLogo", "TfrmAvvio imgContratti +anno btnLogo",
         "btnCancLogo imgEuro btnSfoglia btnApplica btnAnnulla"},
        {"TfrmStampaLav", "TfrmAvvio imgContratti +anno cmdStampa",
         "btnStampa btnSchedaVerifica btnCondizioni btnAnnulla"},
        {"TfrmStampaContrattoNSC", "TfrmAvvio imgContratti +anno cmdWord",
         "btnStampa btnAnnulla"},
        {"TfrmDaSaldare", "TfrmAvvio imgContratti +anno cmdDaSaldare",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmExpContratti", "TfrmAvvio imgContratti +anno cmdEsporta",
         "cmdEsporta cmdGuida cmdEsci"},
        {"TfrmTrovaPreventivi", "TfrmAvvio imgPreventivi btnApriPreventivi cmdTrova",
         "btnCerca btnAnnulla"},
        {"TfrmSospesi", "TfrmAvvio imgPreventivi btnApriPreventivi cmdSospese",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmStampaPrev", "TfrmAvvio imgPreventivi btnApriPreventivi cmdStampa",
         "btnAnnulla btnStampa"},
        {"TfrmAnteprimaPrev", "TfrmAvvio imgPreventivi btnApriPreventivi cmdAnteprima",
         "btnAnnulla btnStampa"},
        {"TfrmCrea_PDF_Prev", "TfrmAvvio imgPreventivi btnApriPreventivi cmdPDF",
         "btnAnnulla btnStampa"},
        {"TfrmExpPreventivi", "TfrmAvvio imgPreventivi btnApriPreventivi cmdEsporta",
         "cmdEsporta cmdGuida cmdEsci"},
        {"TfrmDatiVeicolo", "TfrmAvvio imgPreventivi btnApriPreventivi cmdAntVeicolo",
         "btnAnnulla btnApplica"},
        {"TfrmTrovaNDC", "TfrmAvvio imgPreventivi btnApriNDC cmdTrova",
         "btnCerca btnAnnulla"},
        {"TfrmSospesiNDC", "TfrmAvvio imgPreventivi btnApriNDC cmdSospese",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmStampaNDC", "TfrmAvvio imgPreventivi btnApriNDC cmdStampa",
         "btnAnnulla btnStampa"},
        {"TfrmAnteprimaNDC", "TfrmAvvio imgPreventivi btnApriNDC cmdAnteprima",
         "btnAnnulla btnStampa"},
        {"TfrmCrea_PDF_NDC", "TfrmAvvio imgPreventivi btnApriNDC cmdPDF",
         "btnAnnulla btnStampa"},
        {"TfrmExpNDC", "TfrmAvvio imgPreventivi btnApriNDC cmdEsporta",
         "cmdEsporta cmdGuida cmdEsci"},
        {"TfrmTrovaDDT", "TfrmAvvio imgPreventivi btnApriDDT cmdTrova",
         "btnCerca btnAnnulla"},
        {"TfrmSospesiDDT", "TfrmAvvio imgPreventivi btnApriDDT cmdSospese",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmStampaDDT", "TfrmAvvio imgPreventivi btnApriDDT cmdStampa",
         "btnAnnulla btnStampa"},
        {"TfrmAnteprimaDDT", "TfrmAvvio imgPreventivi btnApriDDT cmdAnteprima",
         "btnAnnulla btnStampa"},
        {"TfrmCrea_PDF_DDT", "TfrmAvvio imgPreventivi btnApriDDT cmdPDF",
         "btnAnnulla btnStampa"},
        {"TfrmExpDDT", "TfrmAvvio imgPreventivi btnApriDDT cmdEsporta",
         "cmdEsporta cmdGuida cmdEsci"},
        {"TfrmDatiTrasporto", "TfrmAvvio imgPreventivi btnApriDDT cmdDatiTrasporto",
         "impOraPartenza impOraConsegna btnAnnulla btnApplica"},
        {"TfrmStatistiche", "TfrmAvvio imgFatture btnApriRiepStats +anno",
         "btnTorta btnBarre btnStampa btnEsci imgGuida"},
        {"TfrmTrovaFatture", "TfrmAvvio imgFatture btnApriFatture cmdTrova",
         "btnCerca btnAnnulla"},
        {"TfrmSospese", "TfrmAvvio imgFatture btnApriFatture cmdSospese",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmStampaFat", "TfrmAvvio imgFatture btnApriFatture cmdStampa",
         "btnAnnulla btnStampa"},
        {"TfrmAnteprimaFat", "TfrmAvvio imgFatture btnApriFatture cmdAnteprima",
         "btnAnnulla btnStampa"},
        {"TfrmCrea_PDF_Fat", "TfrmAvvio imgFatture btnApriFatture cmdPDF",
         "btnAnnulla btnStampa"},
        {"TfrmExpFatture", "TfrmAvvio imgFatture btnApriFatture cmdEsporta",
         "cmdEsporta cmdGuida cmdEsci"},
        {"TfrmRiepMensile", "TfrmAvvio imgFatture btnApriFatture cmdRiepMensile",
         "icoGuida icoEsci btnVisualizza"},
        {"TfrmRiepTrimestrale", "TfrmAvvio imgFatture btnApriFatture cmdRiepTrimestrale",
         "icoGuida icoEsci btnVisualizza"},
        {"TfrmRiepAnnuale", "TfrmAvvio imgFatture btnApriFatture cmdRiepAnnuale",
         "btnTrova btnStampa btnEsci icoGuida icoEsci"},
        {"TfrmImportaPreventivi", "TfrmAvvio imgFatture btnApriFatture cmdImporta",
         "btnNoCerca btnClose btnApri"},
        {"TfrmImpContrattiNSC", "TfrmAvvio imgMulte cmdImporta +anno",
         "btnCerca btnAnnulla"},
        {"TfrmTrovaScadenzario", "TfrmAvvio imgScadenzario +anno cmdTrova",
         "btnCerca btnAnnulla"},
        {"TfrmExpScadenzario", "TfrmAvvio imgScadenzario +anno cmdEsporta",
         "cmdEsporta cmdGuida cmdEsci"},
        {"TfrmConfermati", "TfrmAvvio imgScadenzario +anno cmdDaEffettuare",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmNonConfermati", "TfrmAvvio imgScadenzario +anno cmdEffettuate",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmDaConfermare", "TfrmAvvio imgScadenzario +anno cmdDaConfermare",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmImpPrenotazioni", "TfrmAvvio imgContratti +anno cmdImporta +anno",
         "btnCerca btnAnnulla"},
        {"TfrmImportaPreventivi", "TfrmAvvio imgFatture btnApriFatture cmdImporta +anno",
         "btnCerca btnAnnulla"},
        {"TfrmRiepilogo", "TfrmAvvio imgDisponibilita txtAnno=2026 txtGiornoInizio=01 txtMeseInizio=DICEMBRE "
                          "txtGiornoFine=31 txtMeseFine=DICEMBRE btnVisualizza",
         "cmdEsporta cmdGuida cmdEsci"},
        {"TfrmExpImminenti", "TfrmAvvio imgScadenzario btnOK",
         "cmdEsporta cmdGuida cmdEsci", &kDeadlineDue},
        {"TfrmScadenzario", "TfrmAvvio imgScadenzario",
         "imgGuida imgEsci btnApri btnGiorno btnMese imgPresenti btnOK", &kDeadlineDue},
        {"TfrmPreventivi", "TfrmAvvio imgPreventivi btnApriPreventivi ~imgAvanti_A",
         "impMag06 impMag07 impMag08 impMag09 impMag10 imgIndietro_B imgAvanti_B"},
        {"TfrmPreventivi", "TfrmAvvio imgPreventivi btnApriPreventivi ~imgAvanti_A ~imgAvanti_B",
         "impMag11 impMag12 impMag13 impMag14 impMag15 imgIndietro_C imgAvanti_C"},
        {"TfrmPreventivi", "TfrmAvvio imgPreventivi btnApriPreventivi ~imgAvanti_A ~imgAvanti_B ~imgAvanti_C",
         "impMag16 impMag17 impMag18 impMag19 impMag20 imgIndietro_D imgAvanti_D"},
        {"TfrmPreventivi", "TfrmAvvio imgPreventivi btnApriPreventivi ~imgAvanti_A ~imgAvanti_B ~imgAvanti_C ~imgAvanti_D",
         "impMag21 impMag22 impMag23 impMag24 impMag25 imgIndietro_E imgAvanti_E"},
        {"TfrmPreventivi", "TfrmAvvio imgPreventivi btnApriPreventivi ~imgAvanti_A ~imgAvanti_B ~imgAvanti_C ~imgAvanti_D ~imgAvanti_E",
         "impMag26 impMag27 impMag28 impMag29 impMag30 imgIndietro_F imgAvanti_F"},
        {"TfrmNDC", "TfrmAvvio imgPreventivi btnApriNDC ~imgAvanti_A",
         "impMag06 impMag07 impMag08 impMag09 impMag10 imgIndietro_B imgAvanti_B"},
        {"TfrmNDC", "TfrmAvvio imgPreventivi btnApriNDC ~imgAvanti_A ~imgAvanti_B",
         "impMag11 impMag12 impMag13 impMag14 impMag15 imgIndietro_C imgAvanti_C"},
        {"TfrmNDC", "TfrmAvvio imgPreventivi btnApriNDC ~imgAvanti_A ~imgAvanti_B ~imgAvanti_C",
         "impMag16 impMag17 impMag18 impMag19 impMag20 imgIndietro_D imgAvanti_D"},
        {"TfrmNDC", "TfrmAvvio imgPreventivi btnApriNDC ~imgAvanti_A ~imgAvanti_B ~imgAvanti_C ~imgAvanti_D",
         "impMag21 impMag22 impMag23 impMag24 impMag25 imgIndietro_E imgAvanti_E"},
        {"TfrmNDC", "TfrmAvvio imgPreventivi btnApriNDC ~imgAvanti_A ~imgAvanti_B ~imgAvanti_C ~imgAvanti_D ~imgAvanti_E",
         "impMag26 impMag27 impMag28 impMag29 impMag30 imgIndietro_F imgAvanti_F"},
        {"TfrmDDT", "TfrmAvvio imgPreventivi btnApriDDT ~imgAvanti_A",
         "impMag06 impMag07 impMag08 impMag09 impMag10 imgIndietro_B imgAvanti_B"},
        {"TfrmDDT", "TfrmAvvio imgPreventivi btnApriDDT ~imgAvanti_A ~imgAvanti_B",
         "impMag11 impMag12 impMag13 impMag14 impMag15 imgIndietro_C imgAvanti_C"},
        {"TfrmDDT", "TfrmAvvio imgPreventivi btnApriDDT ~imgAvanti_A ~imgAvanti_B ~imgAvanti_C",
         "impMag16 impMag17 impMag18 impMag19 impMag20 imgIndietro_D imgAvanti_D"},
        {"TfrmDDT", "TfrmAvvio imgPreventivi btnApriDDT ~imgAvanti_A ~imgAvanti_B ~imgAvanti_C ~imgAvanti_D",
         "impMag21 impMag22 impMag23 impMag24 impMag25 imgIndietro_E imgAvanti_E"},
        {"TfrmDDT", "TfrmAvvio imgPreventivi btnApriDDT ~imgAvanti_A ~imgAvanti_B ~imgAvanti_C ~imgAvanti_D ~imgAvanti_E",
         "impMag26 impMag27 impMag28 impMag29 impMag30 imgIndietro_F imgAvanti_F"},
        {"TfrmFatture", "TfrmAvvio imgFatture btnApriFatture ~imgAvanti_A",
         "impMag06 impMag07 impMag08 impMag09 impMag10 imgIndietro_B imgAvanti_B"},
        {"TfrmFatture", "TfrmAvvio imgFatture btnApriFatture ~imgAvanti_A ~imgAvanti_B",
         "impMag11 impMag12 impMag13 impMag14 impMag15 imgIndietro_C imgAvanti_C"},
        {"TfrmFatture", "TfrmAvvio imgFatture btnApriFatture ~imgAvanti_A ~imgAvanti_B ~imgAvanti_C",
         "impMag16 impMag17 impMag18 impMag19 impMag20 imgIndietro_D imgAvanti_D"},
        {"TfrmFatture", "TfrmAvvio imgFatture btnApriFatture ~imgAvanti_A ~imgAvanti_B ~imgAvanti_C ~imgAvanti_D",
         "impMag21 impMag22 impMag23 impMag24 impMag25 imgIndietro_E imgAvanti_E"},
        {"TfrmFatture", "TfrmAvvio imgFatture btnApriFatture ~imgAvanti_A ~imgAvanti_B ~imgAvanti_C ~imgAvanti_D ~imgAvanti_E",
         "impMag26 impMag27 impMag28 impMag29 impMag30 imgIndietro_F imgAvanti_F"},
        {"TfrmTrovaClienti", "TfrmAvvio imgClienti cmdTrova ~btnCerca",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmTrovaFlotta", "TfrmAvvio imgAutomezzi cmdTrova ~btnCerca",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmTrovaTariffa", "TfrmAvvio imgTariffario cmdTrova ~btnCerca",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmTrovaPrenotazioni", "TfrmAvvio imgPrenotazioni +anno cmdTrova ~btnCerca",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmTrovaContrattiNSC", "TfrmAvvio imgContratti +anno cmdTrova ~btnCerca",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmTrovaPreventivi", "TfrmAvvio imgPreventivi btnApriPreventivi cmdTrova ~btnCerca",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmTrovaNDC", "TfrmAvvio imgPreventivi btnApriNDC cmdTrova ~btnCerca",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmTrovaDDT", "TfrmAvvio imgPreventivi btnApriDDT cmdTrova ~btnCerca",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmTrovaFatture", "TfrmAvvio imgFatture btnApriFatture cmdTrova ~btnCerca",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmTrovaMulte", "TfrmAvvio imgMulte cmdTrova ~btnCerca",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmTrovaScadenzario", "TfrmAvvio imgScadenzario +anno cmdTrova ~btnCerca",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmImpContrattiNSC", "TfrmAvvio imgMulte cmdImporta +anno ~btnCerca",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmImpPrenotazioni", "TfrmAvvio imgContratti +anno cmdImporta +anno ~btnCerca",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmImportaPreventivi", "TfrmAvvio imgFatture btnApriFatture cmdImporta +anno ~btnCerca",
         "btnTrova btnStampa btnChiudi"},
        {"TfrmListino", "TfrmAvvio imgTariffario cmdListino ~btnVisualizza",
         "btnTrova btnStampa btnEsci btnElimina"},
        {"TfrmRiepMensile", "TfrmAvvio imgFatture btnApriFatture cmdRiepMensile ~btnVisualizza",
         "btnTrova btnStampa btnEsci"},
        {"TfrmRiepTrimestrale", "TfrmAvvio imgFatture btnApriFatture cmdRiepTrimestrale ~btnVisualizza",
         "btnTrova btnStampa btnEsci"},
    };
    return rows;
}
// clang-format on

// clang-format off
const std::vector<NeverShown> &neverShown()
{
    static const std::vector<NeverShown> commands = {
        // A search over another area's year has its own Chiudi beside the
        // year panel; the panel's help and exit are not shown there.
        {"TfrmImpContrattiNSC", "imgGuida", "year panel of a search: no help of its own"},
        {"TfrmImpContrattiNSC", "imgEsci", "year panel of a search: its Chiudi is btnClose"},
        {"TfrmImpPrenotazioni", "imgGuida", "year panel of a search: no help of its own"},
        {"TfrmImpPrenotazioni", "imgEsci", "year panel of a search: its Chiudi is btnClose"},
        {"TfrmImportaPreventivi", "imgGuida", "year panel of a search: no help of its own"},
        {"TfrmImportaPreventivi", "imgEsci", "year panel of a search: its Chiudi is btnClose"},
    };
    return commands;
}
// clang-format on

const QString kYear = QStringLiteral("2026");
const QString kOpenYear = QStringLiteral("+anno");
const QChar kInPlace = u'~';

// What the operator can press: a button or a picture named as a command.
bool isCommand(const QWidget *w)
{
    static const QRegularExpression names(QStringLiteral("^(cmd|imp|btn|img|ico)"));
    if (!names.match(w->objectName()).hasMatch())
        return false;
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return false;
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const nx::Picture *>(w);
}

// Every command the window has, shown or not, in the order of its children.
QList<QWidget *> allCommandsOf(QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (isCommand(w) && w->window() == window)
            found << w;
    return found;
}

// The commands the window shows now.
QList<QWidget *> commandsOf(QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *w : allCommandsOf(window))
        if (w->isVisibleTo(window))
            found << w;
    return found;
}

QStringList namesOf(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *w : widgets)
        if (!names.contains(w->objectName()))
            names << w->objectName();
    return names;
}

// A click as the mouse gives it: a disabled command takes none.
void press(QWidget *command)
{
    QTest::mouseClick(command, Qt::LeftButton, {}, command->rect().center());
}

bool openYear(QWidget *window)
{
    auto *year = window->findChild<QLineEdit *>(QStringLiteral("txtAnno"));
    auto *open = window->findChild<QAbstractButton *>(QStringLiteral("btnApri"));
    if (!year || !open || !open->isVisible())
        return false;
    year->setText(kYear);
    press(open);
    return true;
}

// A value typed into an edit or a combo's edit.
bool typeInto(QWidget *window, const QString &name, const QString &value)
{
    if (auto *combo = window->findChild<QComboBox *>(name)) {
        combo->setCurrentText(value);
        return true;
    }
    if (auto *edit = window->findChild<QLineEdit *>(name)) {
        edit->setText(value);
        return true;
    }
    return false;
}

void closeShown(QWidget *window)
{
    if (!window || !window->isVisible())
        return;
    if (auto *w = qobject_cast<nx::Window *>(window))
        w->closeWindow();
    // A window that keeps itself open over a failure is hidden all the same.
    if (window->isVisible())
        window->hide();
}

QSet<QWidget *> shownWindows()
{
    QSet<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown << w;
    return shown;
}

QString className(const QWidget *w)
{
    return QLatin1String(w->metaObject()->className());
}

// A box or a window of Qt's that a command showed and left open: the program
// shows its messages, prompts and choosers through the services, modally.
QStringList leftOpen(const QSet<QWidget *> &before)
{
    QStringList found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        if (auto *box = qobject_cast<QMessageBox *>(w))
            found << QStringLiteral("a message box left open: \"%1\"").arg(box->text());
        else if (!before.contains(w) && !qobject_cast<nx::Window *>(w))
            found << QStringLiteral("a window left open: %1 \"%2\"").arg(className(w), w->windowTitle());
    }
    return found;
}

// What the operator pastes: a line break and a tab between letters, and the
// same text with each control a space, as a one-line field must take it.
const QString kPastedLines = QStringLiteral("a\r\nb\tc");
const QString kPastedOneLine = QStringLiteral("a  b c");

bool holdsControl(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() < 32)
            return true;
    return false;
}

// A text in a message, each control character as its code ("\x0d").
QString written(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text)
        out += c.unicode() < 32 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
    return out + u'"';
}

// The fields of `window` the operator can paste into now: each plain edit
// and combo edit shown, enabled and not read-only; a spin box's edit is the
// spin box's own. A combo's edit is reached through its combo.
QList<QWidget *> pastableFields(QWidget *window)
{
    QList<QWidget *> found;
    for (QLineEdit *e : window->findChildren<QLineEdit *>()) {
        if (e->window() != window || !e->isVisible() || !e->isEnabled() || e->isReadOnly()
            || qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
            continue;
        auto *combo = qobject_cast<QComboBox *>(e->parentWidget());
        found << (combo && combo->lineEdit() == e ? static_cast<QWidget *>(combo) : e);
    }
    return found;
}

// Ctrl+V of `text` over the whole text of the field, which has the focus:
// what the field then holds. The text it held is put back, so that each
// paste meets the window as it was reached.
QString pastedOver(QWidget *field, QLineEdit *edit, const QString &text)
{
    const QString before = edit->text();
    QApplication::clipboard()->setText(text);
    edit->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    const QString held = edit->text();
    edit->setText(before);
    return held;
}

// Pastes the lines into each field of `window` the operator can paste into:
// each must hold them on one line, as the same text with spaces pasted there
// lands. The field's own rules take both texts alike (its capacity, a key or
// character filter that refuses them whole, its upper case or trimming), so
// only the controls can set them apart. What is wrong, by field.
QStringList pasteIntoEveryField(QWidget *window)
{
    QStringList wrong;
    window->activateWindow();
    QApplication::processEvents();
    for (QWidget *field : pastableFields(window)) {
        QLineEdit *edit = nx::lineEditOf(field);
        const QString name =
            QStringLiteral("%1 %2").arg(className(window), field->objectName().isEmpty() ? className(field)
                                                                                          : field->objectName());
        field->setFocus(Qt::OtherFocusReason);
        if (!field->hasFocus()) {
            wrong << QStringLiteral("%1 takes no focus").arg(name);
            continue;
        }
        const QString spaced = pastedOver(field, edit, kPastedOneLine);
        const QString lines = pastedOver(field, edit, kPastedLines);
        if (holdsControl(lines))
            wrong << QStringLiteral("%1 holds a control character: %2").arg(name, written(lines));
        else if (lines != spaced)
            wrong << QStringLiteral("%1 holds %2 where the text with spaces lands as %3")
                         .arg(name, written(lines), written(spaced));
    }
    QApplication::clipboard()->clear();
    return wrong;
}

// Walks a row's path and runs what it asks on the window at its end. Every
// window shown modally on the way or by a command is shown as the modal loop
// shows it (so that it fills itself) and closed again; those the path goes on
// in are walked first.
class Walk
{
public:
    explicit Walk(nxt::TestServices &t)
        : m_t(t)
    {
        m_t.modal.onShow = [this](QDialog *dialog) { return shownModally(dialog); };
    }
    ~Walk() { m_t.modal.onShow = {}; }

    // False when the path could not be walked to its end.
    bool run(const QStringList &path, const std::function<void(QWidget *)> &atEnd)
    {
        m_steps = path.mid(1);
        m_atEnd = atEnd;
        m_reached = false;
        m_beforeInPlace.clear();
        QWidget *root = nxt::startupWindow(path.first());
        if (!root) {
            m_problems << QStringLiteral("no start-up window %1").arg(path.first());
            return false;
        }
        root->show();
        QApplication::processEvents();
        goOn(root);
        // The windows a command showed beside itself (an area of the main
        // menu, the menu again) count as opened too.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != root && w->isVisible() && qobject_cast<nx::Window *>(w) && !m_opened.contains(className(w)))
                m_opened << className(w);
        m_problems << leftOpen(shownWindows());
        closeShown(root);
        // What the commands showed beside the modal windows (the main menu,
        // an area) goes too: the next walk starts from nothing shown.
        for (int round = 0; round < 3; ++round)
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    closeShown(w);
        return m_reached;
    }

    QStringList takeProblems()
    {
        m_problems.removeDuplicates();
        return std::exchange(m_problems, {});
    }
    // The classes of the windows shown modally since the last call.
    QStringList takeOpened() { return std::exchange(m_opened, {}); }
    // When the path ends in a page or a panel: the commands the window showed
    // before the step that showed it.
    const QStringList &shownBeforeInPlace() const { return m_beforeInPlace; }

private:
    // Goes on along the path in `window`, in front now.
    void goOn(QWidget *window)
    {
        while (!m_steps.isEmpty()) {
            const QString step = m_steps.takeFirst();
            m_beforeInPlace.clear();
            if (step == kOpenYear) {
                if (!openYear(window)) {
                    m_problems << QStringLiteral("no year to open in %1").arg(className(window));
                    m_steps.clear();
                    return;
                }
                continue;
            }
            if (const qsizetype eq = step.indexOf(u'='); eq > 0) {
                if (!typeInto(window, step.left(eq), step.mid(eq + 1))) {
                    m_problems << QStringLiteral("%1 has no field %2").arg(className(window), step.left(eq));
                    m_steps.clear();
                    return;
                }
                continue;
            }
            const bool inPlace = step.startsWith(kInPlace);
            const QString name = inPlace ? step.mid(1) : step;
            QWidget *command = nullptr;
            for (QWidget *c : commandsOf(window))
                if (c->objectName() == name)
                    command = c;
            if (!command) {
                m_problems << QStringLiteral("%1 shows no %2").arg(className(window), name);
                m_steps.clear();
                return;
            }
            const QSet<QWidget *> before = shownWindows();
            if (inPlace) {
                if (!showInPlace(window, command, before)) {
                    m_steps.clear();
                    return;
                }
                continue;
            }
            // The window it opens takes the rest of the path: a modal one
            // while it is shown, another (an area of the main menu) once
            // the command is done.
            m_waiting = true;
            press(command);
            if (!m_waiting)
                return;
            m_waiting = false;
            QApplication::processEvents();
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && !before.contains(w) && qobject_cast<nx::Window *>(w)) {
                    m_opened << className(w);
                    goOn(w);
                    return;
                }
            m_problems << QStringLiteral("%1 in %2 opened no window").arg(name, className(window));
            m_steps.clear();
            return;
        }
        m_reached = true;
        const std::function<void(QWidget *)> atEnd = std::exchange(m_atEnd, {});
        if (!atEnd)
            return;
        const QSet<QWidget *> before = shownWindows();
        atEnd(window);
        QApplication::processEvents();
        m_problems << leftOpen(before);
    }

    // Presses a command that shows a page or a panel of `window`: it stays
    // in front, opens nothing and shows other commands.
    bool showInPlace(QWidget *window, QWidget *command, const QSet<QWidget *> &before)
    {
        const QString name = command->objectName();
        const QStringList shown = namesOf(commandsOf(window));
        const qsizetype opened = m_opened.size();
        press(command);
        QApplication::processEvents();
        QStringList wrong;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !before.contains(w))
                wrong << className(w);
        wrong << m_opened.mid(opened);
        if (!wrong.isEmpty()) {
            m_problems << QStringLiteral("%1 in %2 opened %3").arg(name, className(window), wrong.join(u' '));
            return false;
        }
        if (!window->isVisible() || namesOf(commandsOf(window)) == shown) {
            m_problems << QStringLiteral("%1 in %2 showed no page or panel").arg(name, className(window));
            return false;
        }
        m_beforeInPlace = shown;
        return true;
    }

    int shownModally(QDialog *dialog)
    {
        m_opened << className(dialog);
        const QSet<QWidget *> before = shownWindows();
        dialog->show();
        QApplication::processEvents();
        if (m_waiting) {
            m_waiting = false;
            goOn(dialog);
        }
        QApplication::processEvents();
        // What the dialog left open would go with it: named before it closes.
        m_problems << leftOpen(before + QSet<QWidget *>{dialog});
        const QPointer<QDialog> alive(dialog);
        closeShown(dialog);
        return alive ? alive->result() : 0;
    }

    nxt::TestServices &m_t;
    // A modal loop of a command's own is named with the command's problems.
    nxt::ModalReport m_modalReport{[this](const QString &found) { m_problems << found; }};
    QStringList m_steps;
    std::function<void(QWidget *)> m_atEnd;
    bool m_waiting = false;
    bool m_reached = false;
    QStringList m_beforeInPlace;
    QStringList m_problems;
    QStringList m_opened;
};

// The services answer as the operator who cancels everything, or as the one
// who accepts everything: every question Yes, every prompt OK over what it
// offers, a picture chosen, the printer dialog confirmed onto a PDF file.
void answer(nxt::TestServices &t, bool accept)
{
    t.messages.confirm = accept ? nx::Answer::Yes : nx::Answer::No;
    t.prompt.acceptOffered = accept;
    t.print.accept = accept;
    const QString pdf = t.path(QStringLiteral("stampa.pdf"));
    t.print.onChoose = [pdf](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    if (accept) {
        const QString picture = t.path(QStringLiteral("scelta.bmp"));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        image.save(picture);
        t.files.otherwise = {nx::FileChoice::Result::Chosen, picture};
    }
}

// Every window over the test services, prepared for a row, and a walk.
struct RowWalk
{
    RowWalk(const Reach &r, bool accept)
        : walk(windows.t)
    {
        if (r.folder)
            r.folder->prepare(windows.t);
        answer(windows.t, accept);
    }
    nxt::AllWindows windows;
    Walk walk;
};

QStringList commandList(const Reach &r)
{
    return QString::fromLatin1(r.commands).split(u' ', Qt::SkipEmptyParts);
}

QStringList pathOf(const Reach &r)
{
    return QString::fromLatin1(r.path).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

class TestEveryCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each command of each row, pressed once; the answers of the services
    // cancel or accept. The window reached is the one the row names, and it
    // shows exactly the commands the row lists.
    void pressEveryCommandCancelled_data() { rows(); }
    void pressEveryCommandCancelled() { pressEveryCommand(false); }
    void pressEveryCommandAccepted_data() { rows(); }
    void pressEveryCommandAccepted() { pressEveryCommand(true); }

    // Every command the window of each row has, shown there, on a page or a
    // panel only or never, is listed by a row of its class, or as one never
    // shown: a command no row presses fails here.
    void everyCommandListed_data() { rows(); }
    void everyCommandListed()
    {
        QFETCH(int, row);
        const Reach &r = table()[size_t(row)];
        RowWalk rowWalk(r, false);
        Walk &walk = rowWalk.walk;
        QString reachedClass;
        QStringList has, shown;
        const bool reached = walk.run(pathOf(r), [&](QWidget *w) {
            reachedClass = className(w);
            has = namesOf(allCommandsOf(w));
            shown = namesOf(commandsOf(w));
        });
        const QStringList problems = walk.takeProblems();
        QVERIFY2(reached && problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QCOMPARE(reachedClass, QLatin1String(r.window));

        QSet<QString> listed;
        for (const Reach &other : table())
            if (qstrcmp(other.window, r.window) == 0)
                for (const QString &name : commandList(other))
                    listed << name;
        for (const NeverShown &n : neverShown())
            if (qstrcmp(n.window, r.window) == 0) {
                const QString name = QLatin1String(n.command);
                QVERIFY2(has.contains(name), qPrintable(QStringLiteral("%1 has no %2").arg(reachedClass, name)));
                QVERIFY2(!shown.contains(name) && !listed.contains(name),
                         qPrintable(QStringLiteral("%1 shows %2").arg(reachedClass, name)));
                listed << name;
            }
        QStringList unlisted;
        for (const QString &name : has)
            if (!listed.contains(name))
                unlisted << name;
        QVERIFY2(unlisted.isEmpty(),
                 qPrintable(QStringLiteral("%1 has commands no row lists: %2").arg(reachedClass, unlisted.join(u' '))));
    }

    // Each row's window, once reached, takes "a" CR LF "b" TAB "c" pasted
    // with Ctrl+V into each of its edits on one line, each control a space.
    // A walk of its own: no other walk meets what was pasted.
    void pasteLandsOnOneLine_data() { rows(); }
    void pasteLandsOnOneLine()
    {
        QFETCH(int, row);
        const Reach &r = table()[size_t(row)];
        RowWalk rowWalk(r, false);
        QStringList wrong;
        const bool reached = rowWalk.walk.run(pathOf(r), [&](QWidget *w) { wrong = pasteIntoEveryField(w); });
        const QStringList problems = rowWalk.walk.takeProblems();
        QVERIFY2(reached && problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // The walk's guards see what a command leaves behind, over a window and
    // over a window shown modally: a box or a window of Qt's left open, or a
    // modal loop of its own. A box the command closes again is nothing.
    void guardsSeeWhatACommandLeaves_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("leaves");
        QTest::addColumn<QStringList>("problems");
        const QString box = QStringLiteral("a message box left open: \"Lasciato aperto.\"");
        const QString window = QStringLiteral("a window left open: QWidget \"Lasciata aperta\"");
        const QString loop = QStringLiteral("a modal loop of its own: QMessageBox \"Lasciato aperto.\"");
        for (const QString &path : {QStringLiteral("TfrmAvvio"), QStringLiteral("TfrmPassword btnCambiaPassword")}) {
            QTest::addRow("%s, a box left open", qPrintable(path)) << path << int(Leaves::Box) << QStringList{box};
            QTest::addRow("%s, a window left open", qPrintable(path))
                << path << int(Leaves::Window) << QStringList{window};
            QTest::addRow("%s, a modal loop", qPrintable(path)) << path << int(Leaves::ModalLoop) << QStringList{loop};
            QTest::addRow("%s, a box closed again", qPrintable(path)) << path << int(Leaves::Nothing) << QStringList{};
        }
    }
    void guardsSeeWhatACommandLeaves()
    {
        QFETCH(QString, path);
        QFETCH(int, leaves);
        QFETCH(QStringList, problems);
        std::unique_ptr<QWidget> leftWindow;
        RowWalk rowWalk(Reach{"", "", ""}, false);
        const bool reached = rowWalk.walk.run(path.split(u' '), [&](QWidget *w) {
            // A command of the window's own, as a command would do it.
            auto *command = new QPushButton(QStringLiteral("Prova"), w);
            command->setObjectName(QStringLiteral("cmdProva"));
            command->show();
            QObject::connect(command, &QPushButton::clicked, w, [&, w] { leave(Leaves(leaves), w, leftWindow); });
            press(command);
            delete command;
        });
        QVERIFY(reached);
        QCOMPARE(rowWalk.walk.takeProblems(), problems);
    }

    // Every window of the start-up table is reached by a row.
    void everyStartupWindowHasARow()
    {
        QSet<QString> reached;
        for (const Reach &r : table())
            reached << QLatin1String(r.window);
        for (const nx::WindowEntry &e : nx::startupWindows())
            QVERIFY2(reached.contains(QLatin1String(e.className)), e.className);
    }

private:
    enum class Leaves { Nothing, Box, Window, ModalLoop };
    static void leave(Leaves leaves, QWidget *over, std::unique_ptr<QWidget> &window)
    {
        auto box = std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("Prova"),
                                                 QStringLiteral("Lasciato aperto."), QMessageBox::Ok, over);
        switch (leaves) {
        case Leaves::Nothing:
            box->setModal(false);
            box->show();
            QApplication::processEvents();
            break;
        case Leaves::Box:
            box->setModal(false);
            box->show();
            box.release();
            break;
        case Leaves::Window:
            window = std::make_unique<QWidget>();
            window->setWindowTitle(QStringLiteral("Lasciata aperta"));
            window->show();
            break;
        case Leaves::ModalLoop:
            // Should the watch miss it, the test fails rather than waits.
            QTimer::singleShot(5000, box.get(), [&box] { box->done(QMessageBox::Ok); });
            box->exec();
            break;
        }
    }
    static void rows()
    {
        QTest::addColumn<int>("row");
        QSet<QByteArray> tags;
        for (int i = 0; i < int(table().size()); ++i) {
            const Reach &r = table()[size_t(i)];
            QByteArray tag = r.window + QByteArray(": ") + r.path;
            if (r.folder)
                tag += QByteArray(", with ") + r.folder->what;
            // A case is asked for by its tag, and only the first row of a
            // tag runs: the other would never run in a share.
            if (tags.contains(tag))
                qFatal("two rows of the table are tagged \"%s\"", tag.constData());
            tags << tag;
            QTest::newRow(tag.constData()) << i;
        }
    }
    void pressEveryCommand(bool accept)
    {
        QFETCH(int, row);
        const Reach &r = table()[size_t(row)];
        RowWalk rowWalk(r, accept);
        Walk &walk = rowWalk.walk;
        QSet<QString> listed;
        for (const Reach &other : table())
            listed << QLatin1String(other.window);
        for (const QString &name : commandList(r)) {
            bool pressed = false;
            QString reachedClass;
            QStringList shown;
            const bool reached = walk.run(pathOf(r), [&](QWidget *w) {
                reachedClass = className(w);
                shown = namesOf(commandsOf(w));
                // After a page or a panel: what it brought.
                for (const QString &before : walk.shownBeforeInPlace())
                    shown.removeAll(before);
                walk.takeOpened();
                for (QWidget *c : commandsOf(w))
                    if (c->objectName() == name && !pressed) {
                        pressed = true;
                        press(c);
                    }
            });
            const QStringList problems = walk.takeProblems();
            QVERIFY2(reached && problems.isEmpty(), qPrintable(name + QStringLiteral(": ") + problems.join(u'\n')));
            QCOMPARE(reachedClass, QLatin1String(r.window));
            QCOMPARE(shown.join(u' '), QLatin1String(r.commands));
            QVERIFY2(pressed, qPrintable(name));
            // A window a command opens has a row of its own.
            for (const QString &opened : walk.takeOpened())
                QVERIFY2(listed.contains(opened), qPrintable(name + QStringLiteral(" opens ") + opened));
            QVERIFY2(!QApplication::activeModalWidget(), qPrintable(name));
        }
    }
};

NX_TEST_MAIN(TestEveryCommand)

} // namespace tst_everycommand

#include "tst_everycommand.moc"
