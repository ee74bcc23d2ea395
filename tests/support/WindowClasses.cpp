/*
 * Keeps a table of window classes, each with a function that builds one under a given owner, and
 * separately works out from the program's sources which window classes exist. The table is written
 * by hand, while the source scan reads class declarations with regular expressions and follows
 * their base names up to Window. The two lists are made independently of each other, so comparing
 * them shows a window that one has and the other lacks. Lookups by name go through the table
 * alone.
 */
#include "support/WindowClasses.h"

#include "bookings/ExpPrenotazioni.h"
#include "bookings/MenuRiepilogo.h"
#include "bookings/Prenotazioni.h"
#include "bookings/RiepPrenotazioni.h"
#include "bookings/Riepilogo.h"
#include "bookings/TrovaPrenotazioni.h"
#include "common/output/ReportPreview.h"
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
#include "dialogs/AllegaCartella.h"
#include "dialogs/Carta.h"
#include "dialogs/CodFisc.h"
#include "dialogs/Iban.h"
#include "dialogs/Logo.h"
#include "dialogs/Numerazione.h"
#include "dialogs/PartitaIva.h"
#include "documents/creditnotes/AnteprimaNDC.h"
#include "documents/creditnotes/Crea_PDF_NDC.h"
#include "documents/creditnotes/ExpNDC.h"
#include "documents/creditnotes/NDC.h"
#include "documents/creditnotes/SospesiNDC.h"
#include "documents/creditnotes/StampaNDC.h"
#include "documents/creditnotes/TrovaNDC.h"
#include "documents/deliverynotes/AnteprimaDDT.h"
#include "documents/deliverynotes/Crea_PDF_DDT.h"
#include "documents/deliverynotes/DDT.h"
#include "documents/deliverynotes/DatiTrasporto.h"
#include "documents/deliverynotes/ExpDDT.h"
#include "documents/deliverynotes/SospesiDDT.h"
#include "documents/deliverynotes/StampaDDT.h"
#include "documents/deliverynotes/TrovaDDT.h"
#include "documents/family/DatiVeicolo.h"
#include "documents/invoices/ExpFatture.h"
#include "documents/invoices/Fatture.h"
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
#include "documents/quotes/Sospesi.h"
#include "documents/quotes/StampaPrev.h"
#include "documents/quotes/TrovaPreventivi.h"
#include "fines/ExpMulte.h"
#include "fines/ImpContrattiNSC.h"
#include "fines/Multe.h"
#include "fines/Sospeso.h"
#include "fines/StampaRicorso.h"
#include "fines/TrovaMulte.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include "maintenance/Confermati.h"
#include "maintenance/ExpScadenzario.h"
#include "maintenance/Scadenzario.h"
#include "maintenance/Scadenze.h"
#include "maintenance/TrovaScadenzario.h"
#include "ratecard/ExpTariffario.h"
#include "ratecard/Listino.h"
#include "ratecard/Tariffario.h"
#include "ratecard/TrovaTariffa.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Splash.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace nxt {

namespace {

// Pairs a name with a lambda that captures nothing, so one row needs no state. W must be
// constructible from a QWidget pointer alone and convert to nx::Window; a class that needs more
// takes a function of its own, as previewOf does. The name is passed as a literal because the
// language cannot turn W into its text here, so the two must be kept in step by hand.
template <typename W>
WindowClass fresh(const char *name)
{
    return {name, [](QWidget *owner) -> nx::Window * { return new W(owner); }};
}

// The preview shows a report; a page of text is enough to lay it out.
nx::Window *previewOf(QWidget *owner)
{
    // The report is a local of this function, built anew for each preview, so no two windows made
    // here start from the same object.
    nx::Report report(QStringLiteral("Prova"), QPageLayout::Portrait, 10);
    report.addText(QStringLiteral("txtUno"), QRectF(10, 10, 150, 8), nx::TextStyle(), QStringLiteral("Testo di prova"));
    return new TfrmAnteprima(owner, report);
}

} // namespace

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid between calls. A new window needs its header included above and a
// row here; the rows follow no alphabetical order.
const std::vector<WindowClass> &windowClasses()
{
    static const std::vector<WindowClass> table = {
        fresh<TfrmPassword>("TfrmPassword"),
        fresh<TfrmCambiaPassword>("TfrmCambiaPassword"),
        fresh<TfrmGuida>("TfrmGuida"),
        fresh<TfrmInfo>("TfrmInfo"),
        fresh<TfrmSplash>("TfrmSplash"),
        fresh<TfrmCodFisc>("TfrmCodFisc"),
        fresh<TfrmPartitaIva>("TfrmPartitaIva"),
        fresh<TfrmIban>("TfrmIban"),
        fresh<TfrmCarta>("TfrmCarta"),
        fresh<TfrmAllegaCartella>("TfrmAllegaCartella"),
        fresh<TfrmTrovaClienti>("TfrmTrovaClienti"),
        fresh<TfrmRicontatta>("TfrmRicontatta"),
        fresh<TfrmExpClienti>("TfrmExpClienti"),
        fresh<TfrmTrovaFlotta>("TfrmTrovaFlotta"),
        fresh<TfrmDisponibili>("TfrmDisponibili"),
        fresh<TfrmExpFlotta>("TfrmExpFlotta"),
        fresh<TfrmTrovaTariffa>("TfrmTrovaTariffa"),
        fresh<TfrmExpTariffario>("TfrmExpTariffario"),
        fresh<TfrmTrovaPrenotazioni>("TfrmTrovaPrenotazioni"),
        fresh<TfrmExpPrenotazioni>("TfrmExpPrenotazioni"),
        fresh<TfrmImpPrenotazioni>("TfrmImpPrenotazioni"),
        fresh<TfrmTrovaContrattiNSC>("TfrmTrovaContrattiNSC"),
        fresh<TfrmDaSaldare>("TfrmDaSaldare"),
        fresh<TfrmExpContratti>("TfrmExpContratti"),
        fresh<TfrmTrovaFatture>("TfrmTrovaFatture"),
        fresh<TfrmSospese>("TfrmSospese"),
        fresh<TfrmExpFatture>("TfrmExpFatture"),
        fresh<TfrmRiepAnnuale>("TfrmRiepAnnuale"),
        fresh<TfrmRiepMensile>("TfrmRiepMensile"),
        fresh<TfrmRiepTrimestrale>("TfrmRiepTrimestrale"),
        fresh<TfrmImportaPreventivi>("TfrmImportaPreventivi"),
        fresh<TfrmTrovaPreventivi>("TfrmTrovaPreventivi"),
        fresh<TfrmSospesi>("TfrmSospesi"),
        fresh<TfrmExpPreventivi>("TfrmExpPreventivi"),
        fresh<TfrmTrovaDDT>("TfrmTrovaDDT"),
        fresh<TfrmSospesiDDT>("TfrmSospesiDDT"),
        fresh<TfrmExpDDT>("TfrmExpDDT"),
        fresh<TfrmTrovaNDC>("TfrmTrovaNDC"),
        fresh<TfrmSospesiNDC>("TfrmSospesiNDC"),
        fresh<TfrmExpNDC>("TfrmExpNDC"),
        fresh<TfrmTrovaMulte>("TfrmTrovaMulte"),
        fresh<TfrmSospeso>("TfrmSospeso"),
        fresh<TfrmExpMulte>("TfrmExpMulte"),
        fresh<TfrmImpContrattiNSC>("TfrmImpContrattiNSC"),
        fresh<TfrmExpImminenti>("TfrmExpImminenti"),
        fresh<TfrmExpGiornaliere>("TfrmExpGiornaliere"),
        fresh<TfrmExpMensili>("TfrmExpMensili"),
        fresh<TfrmExpScadenzario>("TfrmExpScadenzario"),
        fresh<TfrmConfermati>("TfrmConfermati"),
        fresh<TfrmNonConfermati>("TfrmNonConfermati"),
        fresh<TfrmDaConfermare>("TfrmDaConfermare"),
        fresh<TfrmTrovaScadenzario>("TfrmTrovaScadenzario"),
        fresh<TfrmNumerazione>("TfrmNumerazione"),
        fresh<TfrmLogo>("TfrmLogo"),
        fresh<TfrmStampaContrattoNSC>("TfrmStampaContrattoNSC"),
        fresh<TfrmStampaLav>("TfrmStampaLav"),
        fresh<TfrmDatiVeicolo>("TfrmDatiVeicolo"),
        fresh<TfrmDatiTrasporto>("TfrmDatiTrasporto"),
        fresh<TfrmStampaFat>("TfrmStampaFat"),
        fresh<TfrmAnteprimaFat>("TfrmAnteprimaFat"),
        fresh<TfrmCrea_PDF_Fat>("TfrmCrea_PDF_Fat"),
        fresh<TfrmStampaPrev>("TfrmStampaPrev"),
        fresh<TfrmAnteprimaPrev>("TfrmAnteprimaPrev"),
        fresh<TfrmCrea_PDF_Prev>("TfrmCrea_PDF_Prev"),
        fresh<TfrmStampaDDT>("TfrmStampaDDT"),
        fresh<TfrmAnteprimaDDT>("TfrmAnteprimaDDT"),
        fresh<TfrmCrea_PDF_DDT>("TfrmCrea_PDF_DDT"),
        fresh<TfrmStampaNDC>("TfrmStampaNDC"),
        fresh<TfrmAnteprimaNDC>("TfrmAnteprimaNDC"),
        fresh<TfrmCrea_PDF_NDC>("TfrmCrea_PDF_NDC"),
        fresh<TfrmStampaRicorso>("TfrmStampaRicorso"),
        fresh<TfrmRiepilogo>("TfrmRiepilogo"),
        fresh<TfrmRiepAnnualePren>("TfrmRiepAnnualePren"),
        fresh<TfrmRiepMensilePren>("TfrmRiepMensilePren"),
        fresh<TfrmRiepGiornalieroPren>("TfrmRiepGiornalieroPren"),
        fresh<TfrmAvvio>("TfrmAvvio"),
        fresh<TfrmMenuFatture>("TfrmMenuFatture"),
        fresh<TfrmMenuPreventivi>("TfrmMenuPreventivi"),
        fresh<TfrmMenuRiepilogo>("TfrmMenuRiepilogo"),
        fresh<TfrmListino>("TfrmListino"),
        fresh<TfrmStatistiche>("TfrmStatistiche"),
        fresh<TfrmClienti>("TfrmClienti"),
        fresh<TfrmFlotta>("TfrmFlotta"),
        fresh<TfrmTariffario>("TfrmTariffario"),
        fresh<TfrmPrenotazioni>("TfrmPrenotazioni"),
        fresh<TfrmContrattiNSC>("TfrmContrattiNSC"),
        fresh<TfrmMulte>("TfrmMulte"),
        fresh<TfrmScadenzario>("TfrmScadenzario"),
        fresh<TfrmFatture>("TfrmFatture"),
        fresh<TfrmPreventivi>("TfrmPreventivi"),
        fresh<TfrmDDT>("TfrmDDT"),
        fresh<TfrmNDC>("TfrmNDC"),
        {"TfrmAnteprima", previewOf},
    };
    return table;
}

// Compares the whole name, case included, and returns the first row that matches, or null when
// there is none. The pointer leads into the static table, so the caller must not delete it.
const WindowClass *windowClass(const QString &name)
{
    for (const WindowClass &c : windowClasses())
        if (QLatin1String(c.name) == name)
            return &c;
    return nullptr;
}

// Works in three passes: read every declaration with bases, keep the classes that lead up to
// Window, then drop those that another window derives from. What remains are the windows at the
// ends of the inheritance tree, sorted by name. It reads text, not compiled types, so a class
// counts even when nothing in the test program includes it.
QStringList windowClassesInSources()
{
    // Each class declared with its bases, as written: "class TfrmX : public nx::ListWindow".
    static const QRegularExpression declaration(QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)"));
    // Anchored at the start, so it strips a leading keyword from a base and leaves the same word
    // alone anywhere else.
    static const QRegularExpression access(QStringLiteral(R"(^(?:public|protected|private|virtual)\s+)"));
    // Maps a class to its direct bases, both without namespace, so that a base written with nx::
    // in one file and without it in another is the same entry.
    QHash<QString, QStringList> basesOf;
    // The source root comes from the environment. With the variable unset the path becomes "/src",
    // and if no such folder exists the result is an empty list rather than an error.
    QDirIterator files(qEnvironmentVariable("NOLTRIX_SOURCE_DIR") + QStringLiteral("/src"),
                       {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        // One file may declare several classes, so every match is taken. Forward declarations do
        // not match, as the pattern wants a colon and an opening brace; a class without bases is
        // not recorded either.
        for (auto m = declaration.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch d = m.next();
            QStringList bases;
            // For TfrmX the second capture is "public nx::ListWindow"; trimming and removing the
            // access word leaves "nx::ListWindow", and the last section after "::" gives
            // "ListWindow".
            for (QString b : d.captured(2).split(u','))
                bases << b.trimmed().remove(access).section(QStringLiteral("::"), -1).trimmed();
            basesOf.insert(d.captured(1), bases);
        }
    }
    // A std::function because the lambda has to call itself by name. The climb ends with true at
    // Window and with false at a class the map does not hold, such as one from Qt, for which
    // value() gives an empty list. With several bases, one that leads to Window is enough.
    const std::function<bool(const QString &)> isWindow = [&](const QString &c) {
        if (c == u"Window")
            return true;
        for (const QString &b : basesOf.value(c))
            if (isWindow(b))
                return true;
        return false;
    };
    // `windows` holds the classes that reach Window, `bases` every name such a class derives from
    // directly. Only bases of windows are gathered, since what other classes derive from has no
    // bearing here.
    QSet<QString> windows, bases;
    for (auto i = basesOf.cbegin(); i != basesOf.cend(); ++i)
        if (isWindow(i.key())) {
            windows << i.key();
            for (const QString &b : i.value())
                bases << b;
        }
    // With TfrmX over ListWindow over Window, `windows` has TfrmX and ListWindow, `bases` has
    // ListWindow and Window, and only TfrmX is left. A window that is shown itself but also has a
    // derived window drops out in the same way.
    QStringList leaves;
    for (const QString &w : std::as_const(windows))
        if (!bases.contains(w))
            leaves << w;
    // QSet gives its elements in no fixed order, so sorting makes the result the same from run to
    // run. A list compared with it must be sorted too.
    leaves.sort();
    return leaves;
}

} // namespace nxt
