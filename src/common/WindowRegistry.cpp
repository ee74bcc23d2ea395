/*
 * Holds the ordered table of long-lived windows and creates or destroys them as a group. Each
 * entry pairs a class name with two functions, one that creates the window and sets its global
 * reference, one that clears that reference. Creation walks the table forwards and records the
 * windows in a private list; destruction walks that list backwards, then clears the references.
 */
#include "common/WindowRegistry.h"

#include "bookings/ExpPrenotazioni.h"
#include "bookings/MenuRiepilogo.h"
#include "bookings/Prenotazioni.h"
#include "bookings/RiepPrenotazioni.h"
#include "bookings/Riepilogo.h"
#include "bookings/TrovaPrenotazioni.h"
#include "customers/Clienti.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "fleet/Disponibili.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include "ratecard/Listino.h"
#include "ratecard/Tariffario.h"
#include "ratecard/TrovaTariffa.h"

#include "shell/AllegaCartella.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Logo.h"
#include "shell/Numerazione.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Iban.h"
#include "shell/PartitaIva.h"
#include "shell/Password.h"
#include "shell/Splash.h"

#include <QWidget>

namespace nx {

namespace {

// Ref is a template argument and not a parameter, so the lambdas capture nothing and convert to
// the plain function pointers of WindowEntry. For TfrmPassword, create makes the window, stores it
// in frmPassword and returns the same pointer. The reference is assigned after the constructor
// ends, so a constructor cannot use its own window's reference.
template <typename T, T **Ref>
WindowEntry entry(const char *name)
{
    return {name, [] { return static_cast<QWidget *>(*Ref = new T()); }, [] { *Ref = nullptr; }};
}

// Keeps a place in the order for a class name alone. Both functions are null, so the loops that
// create and forget must test them before calling.
WindowEntry later(const char *name)
{
    return {name, nullptr, nullptr};
}

// The windows that exist, in order of creation. They are made without a parent, so this list is
// their owner: nothing else may delete them, or destroyStartupWindows would delete them twice.
std::vector<QWidget *> &created()
{
    static std::vector<QWidget *> v;
    return v;
}

} // namespace

// The order matters: a window's constructor can count only on references set by entries above its
// own. To bring in a window listed with later(), include its header and replace that line with
// entry() in the same place.
const std::vector<WindowEntry> &startupWindows()
{
    // Built on the first call and shared afterwards; building it creates no window.
    static const std::vector<WindowEntry> table = {
        entry<TfrmPassword, &frmPassword>("TfrmPassword"),
        entry<TfrmAvvio, &frmAvvio>("TfrmAvvio"),
        entry<TfrmCarta, &frmCarta>("TfrmCarta"),
        entry<TfrmCodFisc, &frmCodFisc>("TfrmCodFisc"),
        entry<TfrmGuida, &frmGuida>("TfrmGuida"),
        entry<TfrmIban, &frmIban>("TfrmIban"),
        entry<TfrmInfo, &frmInfo>("TfrmInfo"),
        entry<TfrmPartitaIva, &frmPartitaIva>("TfrmPartitaIva"),
        entry<TfrmSplash, &frmSplash>("TfrmSplash"),
        entry<TfrmCambiaPassword, &frmCambiaPassword>("TfrmCambiaPassword"),
        entry<TfrmFlotta, &frmFlotta>("TfrmFlotta"),
        entry<TfrmAllegaCartella, &frmAllegaCartella>("TfrmAllegaCartella"),
        entry<TfrmTrovaFlotta, &frmTrovaFlotta>("TfrmTrovaFlotta"),
        entry<TfrmDisponibili, &frmDisponibili>("TfrmDisponibili"),
        later("TfrmExpFlotta"),
        entry<TfrmClienti, &frmClienti>("TfrmClienti"),
        entry<TfrmRicontatta, &frmRicontatta>("TfrmRicontatta"),
        entry<TfrmTrovaClienti, &frmTrovaClienti>("TfrmTrovaClienti"),
        later("TfrmExpClienti"),
        later("TfrmScadenzario"),
        later("TfrmExpImminenti"),
        later("TfrmExpGiornaliere"),
        later("TfrmExpMensili"),
        later("TfrmExpScadenzario"),
        later("TfrmConfermati"),
        later("TfrmNonConfermati"),
        later("TfrmTrovaScadenzario"),
        later("TfrmDaConfermare"),
        entry<TfrmPrenotazioni, &frmPrenotazioni>("TfrmPrenotazioni"),
        entry<TfrmTrovaPrenotazioni, &frmTrovaPrenotazioni>("TfrmTrovaPrenotazioni"),
        entry<TfrmExpPrenotazioni, &frmExpPrenotazioni>("TfrmExpPrenotazioni"),
        entry<TfrmRiepAnnualePren, &frmRiepAnnualePren>("TfrmRiepAnnualePren"),
        entry<TfrmRiepMensilePren, &frmRiepMensilePren>("TfrmRiepMensilePren"),
        entry<TfrmRiepGiornalieroPren, &frmRiepGiornalieroPren>("TfrmRiepGiornalieroPren"),
        entry<TfrmMenuRiepilogo, &frmMenuRiepilogo>("TfrmMenuRiepilogo"),
        entry<TfrmRiepilogo, &frmRiepilogo>("TfrmRiepilogo"),
        entry<TfrmTariffario, &frmTariffario>("TfrmTariffario"),
        later("TfrmExpTariffario"),
        entry<TfrmTrovaTariffa, &frmTrovaTariffa>("TfrmTrovaTariffa"),
        entry<TfrmListino, &frmListino>("TfrmListino"),
        later("TfrmMulte"),
        later("TfrmExpMulte"),
        later("TfrmSospeso"),
        later("TfrmTrovaMulte"),
        later("TfrmStampaRicorso"),
        later("TfrmMenuPreventivi"),
        later("TfrmPreventivi"),
        entry<TfrmLogo, &frmLogo>("TfrmLogo"),
        entry<TfrmNumerazione, &frmNumerazione>("TfrmNumerazione"),
        later("TfrmDatiVeicolo"),
        later("TfrmExpPreventivi"),
        later("TfrmTrovaPreventivi"),
        later("TfrmSospesi"),
        later("TfrmStampaPrev"),
        later("TfrmAnteprimaPrev"),
        later("TfrmCrea_PDF_Prev"),
        later("TfrmNDC"),
        later("TfrmTrovaNDC"),
        later("TfrmSospesiNDC"),
        later("TfrmExpNDC"),
        later("TfrmStampaNDC"),
        later("TfrmAnteprimaNDC"),
        later("TfrmCrea_PDF_NDC"),
        later("TfrmDDT"),
        later("TfrmDatiTrasporto"),
        later("TfrmSospesiDDT"),
        later("TfrmTrovaDDT"),
        later("TfrmExpDDT"),
        later("TfrmStampaDDT"),
        later("TfrmAnteprimaDDT"),
        later("TfrmCrea_PDF_DDT"),
        later("TfrmMenuFatture"),
        later("TfrmFatture"),
        later("TfrmStatistiche"),
        later("TfrmImportaPreventivi"),
        later("TfrmSospese"),
        later("TfrmExpFatture"),
        later("TfrmRiepAnnuale"),
        later("TfrmRiepMensile"),
        later("TfrmRiepTrimestrale"),
        later("TfrmTrovaFatture"),
        later("TfrmStampaFat"),
        later("TfrmAnteprimaFat"),
        later("TfrmCrea_PDF_Fat"),
        later("TfrmContrattiNSC"),
        later("TfrmImpPrenotazioni"),
        later("TfrmExpContratti"),
        later("TfrmDaSaldare"),
        later("TfrmTrovaContrattiNSC"),
        later("TfrmStampaContrattoNSC"),
        later("TfrmImpContrattiNSC"),
        later("TfrmStampaLav"),
    };
    return table;
}

// Needs a running QApplication, as any widget does. Call it once, or again only after
// destroyStartupWindows: a second run would make a second set and point the references at it,
// while the first set stayed in the list.
void createStartupWindows()
{
    for (const WindowEntry &e : startupWindows())
        if (e.create)
            created().push_back(e.create());
}

void destroyStartupWindows()
{
    // Deleting a widget sends no close event: no close handler runs.
    for (auto it = created().rbegin(); it != created().rend(); ++it)
        delete *it;
    // Without this a second call would delete the same pointers again.
    created().clear();
    // References are cleared after the last delete. Until then they keep their old addresses, so a
    // destructor must not follow the reference of a window further down the table, which is
    // already gone.
    for (const WindowEntry &e : startupWindows())
        if (e.forget)
            e.forget();
}

} // namespace nx
