/*
 * Describes the Excel export of the fleet archive: the file to read, the workbook and sheet names,
 * the help text and the columns. fleetExport gathers all this in one setup, and the constructor
 * hands it to ExportWindow, which does the work. To change what is exported, change the column
 * list; the window class itself holds no logic.
 */
#include "fleet/ExpFlotta.h"

#include "common/services/Services.h"
#include "fleet/VehicleRecord.h"
#include "dialogs/HelpTopics.h"


namespace {

using nx::fieldColumn;

nx::ExportSetup fleetExport()
{
    const nx::help::Topic help = nx::help::expFlotta();
    nx::ExportSetup s;
    s.objectName = QStringLiteral("frmExpFlotta");
    s.caption = QStringLiteral(" Esporta archivio Flotta Automezzi in Microsoft Excel");
    s.fileName = QStringLiteral("Flotta_Automezzi.xls");
    s.sheetName = QStringLiteral("Flotta Automezzi");
    s.archivePath = nx::inProgramFolder(nx::kVehicleFile);
    // The field names in the columns below are looked up in this layout, so each must be one of
    // its fields.
    s.layout = nx::kVehicleLayout.view();
    s.helpTitle = help.title;
    s.helpParagraphs = help.paragraphs;
    // Used twice in the purchase column, which is spelled out because its cell joins two fields. A
    // price of 9000 without a date gives "Data:   Prezzo: 9000".
    const QString purchase = QStringLiteral("Acquisto");
    // The order here is the order of the columns, and the number is the column's width.
    // fieldColumn serves a cell that shows one field as it is; make and model is a composed text,
    // so it is written out with its heading given twice.
    s.columns = {
        fieldColumn(u"Tipo veicolo", 250, "vehicleType"),
        {QStringLiteral("Marca e modello"), QStringLiteral("Marca e modello"), 250, nx::makeAndModel()},
        fieldColumn(u"Colore", 250, "colour"),
        fieldColumn(u"Alimentazione", 250, "fuel"),
        fieldColumn(u"Targa", 250, "plate"),
        fieldColumn(u"Impianti e accessori", 300, "equipment"),
        fieldColumn(u"Telaio", 250, "chassisNumber"),
        fieldColumn(u"Data immatricolazione", 200, "registrationDate"),
        fieldColumn(u"Cilindrata", 200, "engineCapacity"),
        fieldColumn(u"Cavalli fiscali", 200, "fiscalHorsepower"),
        // The fixed words stay even without purchase data.
        {purchase, purchase, 250,
         {nx::Piece(u"Data: "), nx::Piece::field("purchaseDate"), nx::Piece(u"  Prezzo: "),
          nx::Piece::field("purchasePrice")}},
        fieldColumn(u"Apparato Telepass", 250, "telepassDevice"),
        fieldColumn(u"Numero posti", 150, "seats"),
        fieldColumn(u"Tessera Viacard", 250, "viacardNumber"),
        fieldColumn(u"Destinazione ed uso", 250, "usage"),
        fieldColumn(u"Pneumatici", 250, "tyres"),
        fieldColumn(u"Compatibilità ambientale", 200, "environmentalClass"),
        fieldColumn(u"Libretto circolazione e Certificato proprietà", 300, "registrationDocuments"),
        fieldColumn(u"Compagnia assicurazione", 250, "insuranceCompany"),
        fieldColumn(u"Incidenti subiti", 300, "accidents"),
        fieldColumn(u"Stato veicolo", 250, "condition"),
        fieldColumn(u"Proprietario o responsabile", 250, "ownerName"),
        fieldColumn(u"Codice fiscale", 200, "ownerTaxCode"),
        fieldColumn(u"Recapito preferenziale", 250, "ownerContact"),
        fieldColumn(u"Note", 350, "notes"),
    };
    return s;
}

} // namespace

TfrmExpFlotta *frmExpFlotta = nullptr;

// The body stays empty because the setup carries even the object name, which other windows set
// here themselves.
TfrmExpFlotta::TfrmExpFlotta(QWidget *owner)
    : nx::ExportWindow(owner, fleetExport())
{
}

// Static, so the caller needs neither an instance nor the global reference, and each call starts
// with a new window and a newly built setup.
void TfrmExpFlotta::open(QWidget *owner)
{
    nx::showFresh<TfrmExpFlotta>(owner);
}
