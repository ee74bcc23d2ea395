/*
 * Ties the program's window classes to the global pointers through which other code reaches them,
 * in one ordered table, and wraps the calls that create and destroy them. The table is built on
 * first use and then shared by the functions below, so the windows that are created, listed and
 * destroyed are one and the same set. The order of the rows carries meaning: the login window
 * comes first and can be created alone, and the others follow in sequence. Registering the editors
 * as targets for the pickers is a separate step that does its work once per process and needs no
 * window to exist.
 */
#include "shell/StartupWindows.h"

#include "bookings/ExpPrenotazioni.h"
#include "bookings/MenuRiepilogo.h"
#include "bookings/Prenotazioni.h"
#include "bookings/RiepPrenotazioni.h"
#include "bookings/Riepilogo.h"
#include "bookings/TrovaPrenotazioni.h"
#include "contracts/ContrattiNSC.h"
#include "contracts/DaSaldare.h"
#include "contracts/ExpContratti.h"
#include "contracts/ImpPrenotazioni.h"
#include "contracts/StampaContrattoNSC.h"
#include "contracts/StampaLav.h"
#include "contracts/TrovaContrattiNSC.h"
#include "customers/Clienti.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "documents/deliverynotes/AnteprimaDDT.h"
#include "documents/deliverynotes/Crea_PDF_DDT.h"
#include "documents/deliverynotes/DDT.h"
#include "documents/deliverynotes/DatiTrasporto.h"
#include "documents/deliverynotes/DeliveryNoteKind.h"
#include "documents/deliverynotes/ExpDDT.h"
#include "documents/deliverynotes/SospesiDDT.h"
#include "documents/deliverynotes/StampaDDT.h"
#include "documents/deliverynotes/TrovaDDT.h"
#include "documents/creditnotes/AnteprimaNDC.h"
#include "documents/creditnotes/CreditNoteKind.h"
#include "documents/creditnotes/Crea_PDF_NDC.h"
#include "documents/creditnotes/ExpNDC.h"
#include "documents/creditnotes/NDC.h"
#include "documents/creditnotes/SospesiNDC.h"
#include "documents/creditnotes/StampaNDC.h"
#include "documents/creditnotes/TrovaNDC.h"
#include "documents/family/DatiVeicolo.h"
#include "documents/family/DocumentEditorWindow.h"
#include "documents/invoices/ExpFatture.h"
#include "documents/invoices/Fatture.h"
#include "documents/invoices/InvoiceKind.h"
#include "documents/invoices/MenuFatture.h"
#include "documents/invoices/RiepFatture.h"
#include "documents/invoices/Sospese.h"
#include "documents/invoices/StampaFat.h"
#include "documents/invoices/Statistiche.h"
#include "documents/invoices/TrovaFatture.h"
#include "documents/quotes/AnteprimaPrev.h"
#include "documents/quotes/Crea_PDF_Prev.h"
#include "documents/quotes/ExpPreventivi.h"
#include "documents/quotes/ImportaPreventivi.h"
#include "documents/quotes/MenuPreventivi.h"
#include "documents/quotes/Preventivi.h"
#include "documents/quotes/QuoteKind.h"
#include "documents/quotes/Sospesi.h"
#include "documents/quotes/StampaPrev.h"
#include "documents/quotes/TrovaPreventivi.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include "fines/ExpMulte.h"
#include "fines/ImpContrattiNSC.h"
#include "fines/Multe.h"
#include "fines/Sospeso.h"
#include "fines/StampaRicorso.h"
#include "fines/TrovaMulte.h"
#include "maintenance/Confermati.h"
#include "maintenance/ExpScadenzario.h"
#include "maintenance/Scadenzario.h"
#include "maintenance/Scadenze.h"
#include "maintenance/TrovaScadenzario.h"
#include "ratecard/ExpTariffario.h"
#include "ratecard/Listino.h"
#include "ratecard/Tariffario.h"
#include "ratecard/TrovaTariffa.h"

#include "dialogs/AllegaCartella.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "dialogs/Carta.h"
#include "dialogs/CodFisc.h"
#include "shell/Guida.h"
#include "dialogs/Iban.h"
#include "shell/Info.h"
#include "dialogs/Logo.h"
#include "dialogs/Numerazione.h"
#include "dialogs/PartitaIva.h"
#include "shell/Password.h"
#include "shell/Splash.h"

namespace nx {

// The table is a function-local static, so it is built when first asked for and not during static
// initialisation, where the order between source files is not fixed. Callers get a reference to
// that one object, not a copy, so creating through one function and destroying through another act
// on the same rows.
WindowTable &startupWindowTable()
{
    // A row gives the window's type, the global pointer that goes with it and the type's name as
    // text; keep the three in step when adding one. TfrmPassword has to stay at the top, because
    // createLoginWindow counts rows and does not look for a name: a row placed above it would be
    // created in its place. The position of a new row also decides when in the start-up its window
    // is built.
    static WindowTable table({
        windowEntry<TfrmPassword, &frmPassword>("TfrmPassword"),
        windowEntry<TfrmAvvio, &frmAvvio>("TfrmAvvio"),
        windowEntry<TfrmCarta, &frmCarta>("TfrmCarta"),
        windowEntry<TfrmCodFisc, &frmCodFisc>("TfrmCodFisc"),
        windowEntry<TfrmGuida, &frmGuida>("TfrmGuida"),
        windowEntry<TfrmIban, &frmIban>("TfrmIban"),
        windowEntry<TfrmInfo, &frmInfo>("TfrmInfo"),
        windowEntry<TfrmPartitaIva, &frmPartitaIva>("TfrmPartitaIva"),
        windowEntry<TfrmSplash, &frmSplash>("TfrmSplash"),
        windowEntry<TfrmCambiaPassword, &frmCambiaPassword>("TfrmCambiaPassword"),
        windowEntry<TfrmFlotta, &frmFlotta>("TfrmFlotta"),
        windowEntry<TfrmAllegaCartella, &frmAllegaCartella>("TfrmAllegaCartella"),
        windowEntry<TfrmTrovaFlotta, &frmTrovaFlotta>("TfrmTrovaFlotta"),
        windowEntry<TfrmDisponibili, &frmDisponibili>("TfrmDisponibili"),
        windowEntry<TfrmExpFlotta, &frmExpFlotta>("TfrmExpFlotta"),
        windowEntry<TfrmClienti, &frmClienti>("TfrmClienti"),
        windowEntry<TfrmRicontatta, &frmRicontatta>("TfrmRicontatta"),
        windowEntry<TfrmTrovaClienti, &frmTrovaClienti>("TfrmTrovaClienti"),
        windowEntry<TfrmExpClienti, &frmExpClienti>("TfrmExpClienti"),
        windowEntry<TfrmScadenzario, &frmScadenzario>("TfrmScadenzario"),
        windowEntry<TfrmExpImminenti, &frmExpImminenti>("TfrmExpImminenti"),
        windowEntry<TfrmExpGiornaliere, &frmExpGiornaliere>("TfrmExpGiornaliere"),
        windowEntry<TfrmExpMensili, &frmExpMensili>("TfrmExpMensili"),
        windowEntry<TfrmExpScadenzario, &frmExpScadenzario>("TfrmExpScadenzario"),
        windowEntry<TfrmConfermati, &frmConfermati>("TfrmConfermati"),
        windowEntry<TfrmNonConfermati, &frmNonConfermati>("TfrmNonConfermati"),
        windowEntry<TfrmTrovaScadenzario, &frmTrovaScadenzario>("TfrmTrovaScadenzario"),
        windowEntry<TfrmDaConfermare, &frmDaConfermare>("TfrmDaConfermare"),
        windowEntry<TfrmPrenotazioni, &frmPrenotazioni>("TfrmPrenotazioni"),
        windowEntry<TfrmTrovaPrenotazioni, &frmTrovaPrenotazioni>("TfrmTrovaPrenotazioni"),
        windowEntry<TfrmExpPrenotazioni, &frmExpPrenotazioni>("TfrmExpPrenotazioni"),
        windowEntry<TfrmRiepAnnualePren, &frmRiepAnnualePren>("TfrmRiepAnnualePren"),
        windowEntry<TfrmRiepMensilePren, &frmRiepMensilePren>("TfrmRiepMensilePren"),
        windowEntry<TfrmRiepGiornalieroPren, &frmRiepGiornalieroPren>("TfrmRiepGiornalieroPren"),
        windowEntry<TfrmMenuRiepilogo, &frmMenuRiepilogo>("TfrmMenuRiepilogo"),
        windowEntry<TfrmRiepilogo, &frmRiepilogo>("TfrmRiepilogo"),
        windowEntry<TfrmTariffario, &frmTariffario>("TfrmTariffario"),
        windowEntry<TfrmExpTariffario, &frmExpTariffario>("TfrmExpTariffario"),
        windowEntry<TfrmTrovaTariffa, &frmTrovaTariffa>("TfrmTrovaTariffa"),
        windowEntry<TfrmListino, &frmListino>("TfrmListino"),
        windowEntry<TfrmMulte, &frmMulte>("TfrmMulte"),
        windowEntry<TfrmExpMulte, &frmExpMulte>("TfrmExpMulte"),
        windowEntry<TfrmSospeso, &frmSospeso>("TfrmSospeso"),
        windowEntry<TfrmTrovaMulte, &frmTrovaMulte>("TfrmTrovaMulte"),
        windowEntry<TfrmStampaRicorso, &frmStampaRicorso>("TfrmStampaRicorso"),
        windowEntry<TfrmMenuPreventivi, &frmMenuPreventivi>("TfrmMenuPreventivi"),
        windowEntry<TfrmPreventivi, &frmPreventivi>("TfrmPreventivi"),
        windowEntry<TfrmLogo, &frmLogo>("TfrmLogo"),
        windowEntry<TfrmNumerazione, &frmNumerazione>("TfrmNumerazione"),
        windowEntry<TfrmDatiVeicolo, &frmDatiVeicolo>("TfrmDatiVeicolo"),
        windowEntry<TfrmExpPreventivi, &frmExpPreventivi>("TfrmExpPreventivi"),
        windowEntry<TfrmTrovaPreventivi, &frmTrovaPreventivi>("TfrmTrovaPreventivi"),
        windowEntry<TfrmSospesi, &frmSospesi>("TfrmSospesi"),
        windowEntry<TfrmStampaPrev, &frmStampaPrev>("TfrmStampaPrev"),
        windowEntry<TfrmAnteprimaPrev, &frmAnteprimaPrev>("TfrmAnteprimaPrev"),
        windowEntry<TfrmCrea_PDF_Prev, &frmCrea_PDF_Prev>("TfrmCrea_PDF_Prev"),
        windowEntry<TfrmNDC, &frmNDC>("TfrmNDC"),
        windowEntry<TfrmTrovaNDC, &frmTrovaNDC>("TfrmTrovaNDC"),
        windowEntry<TfrmSospesiNDC, &frmSospesiNDC>("TfrmSospesiNDC"),
        windowEntry<TfrmExpNDC, &frmExpNDC>("TfrmExpNDC"),
        windowEntry<TfrmStampaNDC, &frmStampaNDC>("TfrmStampaNDC"),
        windowEntry<TfrmAnteprimaNDC, &frmAnteprimaNDC>("TfrmAnteprimaNDC"),
        windowEntry<TfrmCrea_PDF_NDC, &frmCrea_PDF_NDC>("TfrmCrea_PDF_NDC"),
        windowEntry<TfrmDDT, &frmDDT>("TfrmDDT"),
        windowEntry<TfrmDatiTrasporto, &frmDatiTrasporto>("TfrmDatiTrasporto"),
        windowEntry<TfrmSospesiDDT, &frmSospesiDDT>("TfrmSospesiDDT"),
        windowEntry<TfrmTrovaDDT, &frmTrovaDDT>("TfrmTrovaDDT"),
        windowEntry<TfrmExpDDT, &frmExpDDT>("TfrmExpDDT"),
        windowEntry<TfrmStampaDDT, &frmStampaDDT>("TfrmStampaDDT"),
        windowEntry<TfrmAnteprimaDDT, &frmAnteprimaDDT>("TfrmAnteprimaDDT"),
        windowEntry<TfrmCrea_PDF_DDT, &frmCrea_PDF_DDT>("TfrmCrea_PDF_DDT"),
        windowEntry<TfrmMenuFatture, &frmMenuFatture>("TfrmMenuFatture"),
        windowEntry<TfrmFatture, &frmFatture>("TfrmFatture"),
        windowEntry<TfrmStatistiche, &frmStatistiche>("TfrmStatistiche"),
        windowEntry<TfrmImportaPreventivi, &frmImportaPreventivi>("TfrmImportaPreventivi"),
        windowEntry<TfrmSospese, &frmSospese>("TfrmSospese"),
        windowEntry<TfrmExpFatture, &frmExpFatture>("TfrmExpFatture"),
        windowEntry<TfrmRiepAnnuale, &frmRiepAnnuale>("TfrmRiepAnnuale"),
        windowEntry<TfrmRiepMensile, &frmRiepMensile>("TfrmRiepMensile"),
        windowEntry<TfrmRiepTrimestrale, &frmRiepTrimestrale>("TfrmRiepTrimestrale"),
        windowEntry<TfrmTrovaFatture, &frmTrovaFatture>("TfrmTrovaFatture"),
        windowEntry<TfrmStampaFat, &frmStampaFat>("TfrmStampaFat"),
        windowEntry<TfrmAnteprimaFat, &frmAnteprimaFat>("TfrmAnteprimaFat"),
        windowEntry<TfrmCrea_PDF_Fat, &frmCrea_PDF_Fat>("TfrmCrea_PDF_Fat"),
        windowEntry<TfrmContrattiNSC, &frmContrattiNSC>("TfrmContrattiNSC"),
        windowEntry<TfrmImpPrenotazioni, &frmImpPrenotazioni>("TfrmImpPrenotazioni"),
        windowEntry<TfrmExpContratti, &frmExpContratti>("TfrmExpContratti"),
        windowEntry<TfrmDaSaldare, &frmDaSaldare>("TfrmDaSaldare"),
        windowEntry<TfrmTrovaContrattiNSC, &frmTrovaContrattiNSC>("TfrmTrovaContrattiNSC"),
        windowEntry<TfrmStampaContrattoNSC, &frmStampaContrattoNSC>("TfrmStampaContrattoNSC"),
        windowEntry<TfrmImpContrattiNSC, &frmImpContrattiNSC>("TfrmImpContrattiNSC"),
        windowEntry<TfrmStampaLav, &frmStampaLav>("TfrmStampaLav"),
    });
    // The static outlives the call, so the reference stays valid until static objects are
    // destroyed at exit.
    return table;
}

// Hands out the rows by const reference, so callers can walk them but not add, drop or reorder
// any. The first call builds the table if nothing has asked for it yet.
const std::vector<WindowEntry> &startupWindows()
{
    return startupWindowTable().entries();
}

// The work sits in the initialiser of a static, which the language runs on the first call only,
// even if two threads arrive together; later calls fall straight through. Moving a line inside
// changes which editor's tags are tried first, so the sequence is part of the behaviour.
void registerTargets()
{
    // Once: a tag registered a second time is refused.
    static const bool registered = [] {
        // These are static methods, called on the class, so they can run while the global window
        // pointers are still unset.
        TfrmFlotta::registerTargets();
        TfrmClienti::registerTargets();
        TfrmTariffario::registerTargets();
        TfrmMulte::registerTargets();
        TfrmScadenzario::registerTargets();
        TfrmPrenotazioni::registerTargets();
        // The four document editors share one routine that is told which kind to register. The
        // list holds addresses because a braced list cannot hold references, and the loop turns
        // each back into a reference to the same kind object.
        for (const DocumentKind *kind : {&quoteKind(), &creditNoteKind(), &deliveryNoteKind(), &invoiceKind()})
            registerDocumentTargets(*kind);
        // These two come after the document kinds, so their tags are tried after those of quotes,
        // credit notes, delivery notes and invoices.
        TfrmImportaPreventivi::registerTargets();
        TfrmContrattiNSC::registerTargets();
        // The value carries no information; the static only needs something to be initialised
        // with. If a call above threw, the static would stay uninitialised and the next call would
        // run the list again from its start.
        return true;
    }();
    // Nothing reads the flag, so this keeps compilers from warning about an unused variable.
    Q_UNUSED(registered);
}

// Lets the login be shown while the rest of the table is still to be built. A later
// createStartupWindows goes on from there and does not create this window a second time.
void createLoginWindow()
{
    // The argument is a count of rows from the top, not an index: 1 takes TfrmPassword alone,
    // while 2 would take TfrmAvvio as well.
    startupWindowTable().createUpTo(1);
}

// Works from either starting point: after createLoginWindow it goes on with TfrmAvvio, and on an
// untouched table it starts with the login window itself, which is how the booking tests use it.
// Both routes give the same order.
void createStartupWindows()
{
    startupWindowTable().createAll();
}

// The table can be filled again afterwards; the booking tests create and destroy the whole set
// around each test function. Between the two, globals such as frmFlotta point to no window, and a
// window pointer copied elsewhere beforehand dangles. Work that a window does in its close handler
// does not happen here, so finish it before calling.
void destroyStartupWindows()
{
    // Acts on the whole table, however many of its windows were created.
    startupWindowTable().destroyAll();
}

} // namespace nx
