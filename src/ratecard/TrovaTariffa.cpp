/*
 * Configures the generic search window for rates: which archive to read, how a result line looks,
 * which filters to offer and where a chosen rate is written. The constructor passes all of this to
 * SearchWindow through rateSearch, which asks copyMaps for the destinations. Those are fixed at
 * construction, so a row target registered later is not known to a window that already exists.
 */
#include "ratecard/TrovaTariffa.h"

#include "common/services/Services.h"
#include "ratecard/RateRecord.h"
#include "ratecard/Tariffario.h"

#include <QLabel>

TfrmTrovaTariffa *frmTrovaTariffa = nullptr;

namespace {

// A free function because its result is an argument of the base constructor, which runs before the
// window has any members to use.
nx::ListSetup rateSearch(const std::vector<nx::RateRowTarget> &rows)
{
    nx::ListSetup s;
    s.layout = nx::kRateLayout.view();
    s.archivePath = nx::inProgramFolder(nx::kRateFile);
    // Fixed column widths keep successive results aligned; the amount stands last and has no
    // width, so nothing after it can be shifted by its length.
    s.line = {nx::pad("rateCode", 20),        nx::literal(u"  Tariffa "), nx::pad("rateType", 14),
              nx::literal(u"  "),             nx::pad("invoiceDescription", 35), nx::literal(u"  "),
              nx::pad("vehicleType", 25),     nx::literal(u"  Cl. "),     nx::pad("vehicleClass", 12),
              nx::literal(u"  Posti: "),      nx::pad("seats", 5),        nx::literal(u"  € "),
              nx::whole("unitAmount")};
    s.countPrefix = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo Tariffario");
    s.maps = TfrmTrovaTariffa::copyMaps(rows);
    return s;
}

// Row NN of a document editor: code, description and price, in that order.
nx::CopyMap rowMap(const nx::RateRowTarget &target, int row)
{
    // Pads to two digits, so row 7 of prefix "fat_art" gets the tag "fat_art_07" and writes to
    // txtCodice07, txtDesc07 and txtPrezzo07, while row 10 keeps its own two digits.
    const QString nn = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
    const auto edit = [&nn](const char *stem, std::string_view field) {
        return nx::CopyValue{QLatin1String(stem) + nn, nx::FieldKind::Edit, {nx::Piece::field(field)}, false};
    };
    return {target.prefix + u'_' + nn, target.window,
            {edit("txtCodice", "rateCode"), edit("txtDesc", "invoiceDescription"), edit("txtPrezzo", "unitAmount")}};
}

} // namespace

std::vector<nx::CopyMap> TfrmTrovaTariffa::copyMaps(const std::vector<nx::RateRowTarget> &rows)
{
    // The lambda reads frmTariffario when it is called, so the map can be built while the editor
    // is still missing.
    std::vector<nx::CopyMap> maps{nx::editorCopyMap(QStringLiteral("tariffario"),
                                                    [] { return static_cast<QWidget *>(frmTariffario); },
                                                    nx::kRateLayout.view())};
    // Adds kRows maps per target: two targets give 60, which with the editor's own makes 61 ahead
    // of those from Callers.
    for (const nx::RateRowTarget &target : rows)
        for (int row = 1; row <= kRows; ++row)
            maps.push_back(rowMap(target, row));
    return Callers::after(std::move(maps));
}

// A filter joins its label, its edit's name, a record field and an effCampo name. The effCampo
// numbers do not follow the display order, so move whole entries when rearranging.
TfrmTrovaTariffa::TfrmTrovaTariffa(QWidget *owner, const std::vector<nx::RateRowTarget> &rows)
    : nx::SearchWindow(owner, QStringLiteral(" Trova tariffe in archivio"), rateSearch(rows),
                       {
                           {"Tariffa:", "txtTariffa", "rateType", "effCampo01"},
                           {"Descrizione in fattura:", "txtDescrizione", "invoiceDescription", "effCampo02"},
                           {"Codice:", "txtCodice", "rateCode", "effCampo09"},
                           {"Criterio conteggio:", "txtConteggio", "countingRule", "effCampo10"},
                           {"Tipo veicolo:", "txtVeicolo", "vehicleType", "effCampo05"},
                           {"Classe:", "txtClasse", "vehicleClass", "effCampo06"},
                           {"Alimentazione:", "txtAlimentazione", "fuel", "effCampo07"},
                           {"Patente:", "txtPatente", "requiredLicence", "effCampo08"},
                           {"Listino appartenenza:", "txtListino", "priceList", "effCampo03"},
                           {"Note:", "txtNote", "notes", "effCampo04"},
                       })
{
    setObjectName(QStringLiteral("frmTrovaTariffa"));
    // Lists the member pointers in the same order as the filters above; keep the two lists in
    // step.
    bindFilterEdits({&txtTariffa, &txtDescrizione, &txtCodice, &txtConteggio, &txtVeicolo, &txtClasse,
                     &txtAlimentazione, &txtPatente, &txtListino, &txtNote});
}
