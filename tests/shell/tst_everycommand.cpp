// Every command of every window, pressed as the operator presses it: each
// start-up window shown, each window a command opens reached through that
// command, and every command they show clicked, with the services answering
// each prompt, chooser and print dialog once with a cancel and once with an
// accept, and with a year opened wherever a window takes one. Nothing may
// crash, trip the sanitizers or leave a box or a modal window open.
//
// The table says which windows there are, how each is reached and which
// commands it shows: a window or a command added without a row fails here,
// and so does a row that names a command no longer there.

#include "common/widgets/Picture.h"
#include "common/widgets/Window.h"
#include "shell/StartupWindows.h"
#include "maintenance/MaintenanceRecord.h"
#include "support/AllWindows.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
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
// class; each later step either opens a year on the window in front ("+anno")
// or presses a command of it and goes on in the window that command opens.
// `commands` are those the window shows there, in the order they are pressed.
struct Reach
{
    const char *window;
    const char *path;
    const char *commands;
    // What the program folder holds before the walk, where the window needs
    // more than a fresh folder to be reached.
    void (*prepare)(nxt::TestServices &t) = nullptr;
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
         "cmdEsporta cmdGuida cmdEsci", &imminentDeadline},
    };
    return rows;
}
// clang-format on

const QString kYear = QStringLiteral("2026");
const QString kOpenYear = QStringLiteral("+anno");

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

// The commands the window shows now, in the order of its children.
QList<QWidget *> commandsOf(QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (isCommand(w) && w->isVisibleTo(window) && w->window() == window)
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
        // A modal loop not run through the modal service would wait for the
        // operator for ever: it is closed and named.
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                m_problems << QStringLiteral("a modal loop of its own: %1 \"%2\"")
                                  .arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle());
                if (auto *d = qobject_cast<QDialog *>(modal))
                    d->reject();
                else
                    modal->close();
            }
        });
        m_watch.start(100);
    }
    ~Walk() { m_t.modal.onShow = {}; }

    // False when the path could not be walked to its end.
    bool run(const QStringList &path, const std::function<void(QWidget *)> &atEnd)
    {
        m_steps = path.mid(1);
        m_atEnd = atEnd;
        m_reached = false;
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
        closeShown(root);
        // What the commands showed beside the modal windows (the main menu,
        // an area) goes too: the next walk starts from nothing shown.
        for (int round = 0; round < 3; ++round)
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    closeShown(w);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QMessageBox *>(w))
                m_problems << QStringLiteral("a message box left open: ") + w->windowTitle();
        return m_reached;
    }

    QStringList takeProblems() { return std::exchange(m_problems, {}); }
    // The classes of the windows shown modally since the last call.
    QStringList takeOpened() { return std::exchange(m_opened, {}); }

private:
    // Goes on along the path in `window`, in front now.
    void goOn(QWidget *window)
    {
        while (!m_steps.isEmpty()) {
            const QString step = m_steps.takeFirst();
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
            QWidget *command = nullptr;
            for (QWidget *c : commandsOf(window))
                if (c->objectName() == step)
                    command = c;
            if (!command) {
                m_problems << QStringLiteral("%1 shows no %2").arg(className(window), step);
                m_steps.clear();
                return;
            }
            // The window it opens takes the rest of the path: a modal one
            // while it is shown, another (an area of the main menu) once
            // the command is done.
            QSet<QWidget *> before;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    before << w;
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
            m_problems << QStringLiteral("%1 in %2 opened no window").arg(step, className(window));
            m_steps.clear();
            return;
        }
        m_reached = true;
        const std::function<void(QWidget *)> atEnd = std::exchange(m_atEnd, {});
        if (atEnd)
            atEnd(window);
    }

    int shownModally(QDialog *dialog)
    {
        m_opened << className(dialog);
        dialog->show();
        QApplication::processEvents();
        if (m_waiting) {
            m_waiting = false;
            goOn(dialog);
        }
        QApplication::processEvents();
        const QPointer<QDialog> alive(dialog);
        closeShown(dialog);
        return alive ? alive->result() : 0;
    }

    static QString className(const QWidget *w) { return QLatin1String(w->metaObject()->className()); }

    nxt::TestServices &m_t;
    QTimer m_watch;
    QStringList m_steps;
    std::function<void(QWidget *)> m_atEnd;
    bool m_waiting = false;
    bool m_reached = false;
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
    static void rows()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(table().size()); ++i)
            QTest::addRow("%s: %s", table()[size_t(i)].window, table()[size_t(i)].path) << i;
    }
    void pressEveryCommand(bool accept)
    {
        QFETCH(int, row);
        const Reach &r = table()[size_t(row)];
        nxt::AllWindows services;
        if (r.prepare)
            r.prepare(services.t);
        answer(services.t, accept);
        Walk walk(services.t);
        QSet<QString> listed;
        for (const Reach &other : table())
            listed << QLatin1String(other.window);
        for (const QString &name : commandList(r)) {
            bool pressed = false;
            QString reachedClass;
            QStringList shown;
            const bool reached = walk.run(pathOf(r), [&](QWidget *w) {
                reachedClass = QLatin1String(w->metaObject()->className());
                shown = namesOf(commandsOf(w));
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
