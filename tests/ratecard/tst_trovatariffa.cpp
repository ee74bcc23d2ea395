/*
 * Drives the rate picker TfrmTrovaTariffa against small Tariffario.pro files and checks its
 * filters, its list, and the copying of a picked rate into another window. A test builds records
 * as bytes, writes them end to end as the file, searches with btnCercaClick and reads the lines
 * back. Picks go through pickCode, where the tag put in lblMemory decides which window receives
 * the data. The receivers are two globals, frmTariffario for the rate editor and invoiceRows for
 * the document rows; a test that needs one sets it before the pick and clears it at its end.
 */
#include "common/windows/CopyMap.h"
#include "common/windows/EditorFields.h"
#include "common/storage/Record.h"
#include "common/windows/RecordEditor.h"
#include "common/text/Text.h"
#include "ratecard/RateRecord.h"
#include "ratecard/Tariffario.h"
#include "ratecard/TrovaTariffa.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>

namespace tst_trovatariffa {

namespace {

// The records are built and read back through this one view, so field names and indexes mean the
// same on both sides.
const nx::LayoutView kLayout = nx::kRateLayout.view();

using Fields = QList<QPair<const char *, QString>>;

// Builds one record ready to be joined to others in the file. The pairs are applied after the
// code, in the order given, so a later pair for the same field wins.
QByteArray rate(const QString &code, const Fields &more = {})
{
    nx::Record r(kLayout);
    r.setText("rateCode", code);
    for (const auto &[field, value] : more)
        r.setText(field, value);
    return r.bytes();
}

// Every field of a rate given a value of its own.
QByteArray fullRate(const QString &code)
{
    nx::Record r(kLayout);
    // The field's index goes into its text: field 3 of SCELTA is given "SCELTA 3", so a value
    // copied to the wrong component does not compare equal.
    for (int i = 0; i < kLayout.count; ++i)
        r.setText(i, QStringLiteral("%1 %2").arg(code).arg(i));
    // The loop put a numbered text in the code as well; setting it again gives the plain code that
    // pickCode looks for.
    r.setText("rateCode", code);
    return r.bytes();
}

// The code fills the first 20 characters of a line, padded with blanks, so cutting there and
// trimming gives back the bare code.
QStringList codes(const QStringList &lines)
{
    QStringList out;
    for (const QString &l : lines)
        out << nx::trim(l.left(20));
    return out;
}

// A document editor as the rate picker sees it: thirty rows, each with its
// quantity, code, description, price and discount edits.
class RowsWindow : public QWidget
{
public:
    RowsWindow()
    {
        for (int row = 1; row <= 30; ++row)
            for (const char *stem : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto"}) {
                auto *e = new QLineEdit(this);
                // The row is padded to two digits, so row 7 gives txtCodice07, the form the tests
                // and the copy maps use.
                e->setObjectName(QLatin1String(stem) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0')));
                // The starting text is the mark that changed() compares with; a copy that wrote
                // this same word would go unnoticed.
                e->setText(QStringLiteral("prima"));
            }
    }
    // The components whose text is no longer the one they started with.
    QStringList changed() const
    {
        QStringList out;
        for (QLineEdit *e : findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
            if (e->text() != QLatin1String("prima"))
                out << e->objectName();
        // Sorted so that the result does not depend on the order of the children: code,
        // description, price for one row.
        out.sort();
        return out;
    }
    // The name must be that of an existing edit, because the result of findChild is used directly.
    QString text(const char *name) const { return findChild<QLineEdit *>(QLatin1String(name))->text(); }
};

// The fat_art callback below reads this when it is called, not when the table is built, so each
// test can point it at its own local window.
RowsWindow *invoiceRows = nullptr;

// The rows registered as the invoice editor registers its own.
const std::vector<nx::RateRowTarget> kInvoiceOnly = {
    {QStringLiteral("pre_art"), nullptr},
    {QStringLiteral("ndc_art"), nullptr},
    {QStringLiteral("ddt_art"), nullptr},
    {QStringLiteral("fat_art"), [] { return static_cast<QWidget *>(invoiceRows); }},
};

// Picks the line of the given code with the given tag.
void pickCode(TfrmTrovaTariffa &w, const QString &tag, const QString &code)
{
    w.lblMemory->setText(tag);
    w.btnCercaClick();
    const QStringList listed = codes(w.lines());
    // The list must have been filled by the search before it is read. indexOf takes the first
    // match, so of two lines with the same code the upper one is selected.
    w.lstRecords->setCurrentRow(int(listed.indexOf(code)));
    w.lstRecordsDblClick();
}

} // namespace

class TestTrovaTariffa : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void window()
    {
        TfrmTrovaTariffa w;
        QCOMPARE(w.windowTitle(), QStringLiteral(" Trova tariffe in archivio"));
        // These lists and the members below run in parallel: index i is the same filter in each.
        // The frame numbers do not follow that order; index 2, txtCodice, goes with effCampo09 and
        // index 8, txtListino, with effCampo03.
        const QStringList edits{"txtTariffa", "txtDescrizione", "txtCodice", "txtConteggio", "txtVeicolo",
                                "txtClasse", "txtAlimentazione", "txtPatente", "txtListino", "txtNote"};
        const QStringList frames{"effCampo01", "effCampo02", "effCampo09", "effCampo10", "effCampo05",
                                 "effCampo06", "effCampo07", "effCampo08", "effCampo03", "effCampo04"};
        QLineEdit *members[] = {w.txtTariffa, w.txtDescrizione, w.txtCodice, w.txtConteggio, w.txtVeicolo,
                                w.txtClasse, w.txtAlimentazione, w.txtPatente, w.txtListino, w.txtNote};
        for (int i = 0; i < edits.size(); ++i) {
            QCOMPARE(members[i]->objectName(), edits[i]);
            QCOMPARE(w.filterEdit(i), members[i]);
            QVERIFY2(w.findChild<QFrame *>(frames[i]), qPrintable(frames[i]));
        }
        // Only labels with a buddy count as filter captions, so other labels in the panel do not
        // disturb the comparison.
        QStringList labels;
        for (QLabel *l : w.panAvvio->findChildren<QLabel *>())
            if (l->buddy())
                labels << l->text();
        QCOMPARE(labels, (QStringList{"Tariffa:", "Descrizione in fattura:", "Codice:", "Criterio conteggio:",
                                      "Tipo veicolo:", "Classe:", "Alimentazione:", "Patente:",
                                      "Listino appartenenza:", "Note:"}));
    }

    void eachFilterSearchesItsField_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("field");
        // The position in this array is the number passed to filterEdit, in the same order as the
        // edits in window().
        const char *fields[] = {"rateType", "invoiceDescription", "rateCode", "countingRule", "vehicleType",
                                "vehicleClass", "fuel", "requiredLicence", "priceList", "notes"};
        for (int i = 0; i < 10; ++i)
            QTest::newRow(fields[i]) << i << fields[i];
    }
    void eachFilterSearchesItsField()
    {
        QFETCH(int, filter);
        QFETCH(QString, field);
        nxt::TestServices t;
        // Kept in a variable because the pointers from constData() below point into it.
        const QByteArray name = field.toLatin1();
        // The mark in the filter's field of one rate, in another field of the next.
        const char *other = filter == 9 ? "excessRule" : "notes";
        nx::Record found(kLayout, rate("TROVATA"));
        // Appended, not replaced, so that the code filter still has a code to show: for filter 2
        // the field becomes "TROVATA 9x7", which is the code expected below.
        found.setText(name.constData(), found.text(name.constData()) + " 9x7");
        t.writeFile("Tariffario.pro", rate("ALTRA", {{other, "9x7"}}) + found.bytes() + rate("TERZA"));
        TfrmTrovaTariffa w;
        // The capital X against the small one in the file shows that case is ignored. For filter 2
        // the mark also stands after other text, so a match at the start alone would not do.
        w.filterEdit(filter)->setText("9X7");
        w.btnCercaClick();
        QCOMPARE(codes(w.lines()), QStringList{filter == 2 ? "TROVATA 9x7" : "TROVATA"});
    }

    void lineLayoutAndOrder()
    {
        nxt::TestServices t;
        // ZETA-01 is written first but expected second, so the list has to be sorted and not left
        // in file order.
        t.writeFile("Tariffario.pro",
                    rate("ZETA-01", {{"rateType", "Giornaliera"},
                                     {"invoiceDescription", "Noleggio giornaliero autovettura con km illimitati"},
                                     {"vehicleType", "Autovettura"},
                                     {"vehicleClass", "Intermedia-superiore"},
                                     {"seats", "5 adulti + 2"},
                                     {"unitAmount", "45,50"}})
                        + rate("ALFA", {{"rateType", "Oraria"}, {"unitAmount", "0,00"}}));
        TfrmTrovaTariffa w;
        w.btnCercaClick();
        const auto blanks = [](int n) { return QString(n, u' '); };
        // Columns have fixed widths: code 20, type 14, description 35, vehicle type 25, class 12,
        // seats 5, then the amount unpadded. "Oraria" therefore takes 8 blanks, while
        // "Intermedia-superiore" is cut to "Intermedia-s" and "5 adulti + 2" to "5 adu".
        QCOMPARE(w.lines(),
                 (QStringList{"ALFA" + blanks(16) + "  Tariffa " + "Oraria" + blanks(8) + "  " + blanks(35) + "  "
                                  + blanks(25) + "  Cl. " + blanks(12) + "  Posti: " + blanks(5) + u"  € 0,00"_qs,
                              "ZETA-01" + blanks(13) + "  Tariffa " + "Giornaliera" + blanks(3) + "  "
                                  + "Noleggio giornaliero autovettura co" + "  " + "Autovettura" + blanks(14)
                                  + "  Cl. " + "Intermedia-s" + "  Posti: " + "5 adu" + u"  € 45,50"_qs}));
        QCOMPARE(w.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 2 schede."));
        QCOMPARE(w.setup().printTitle, QStringLiteral("Riepilogo Tariffario"));
    }

    void sameCodeIsListedForEachRate()
    {
        nxt::TestServices t;
        // Nothing keeps codes unique: each card has its line.
        t.writeFile("Tariffario.pro", rate("GIO-01", {{"rateType", "Giornaliera"}})
                                          + rate("GIO-01", {{"rateType", "Settimanale"}}) + rate("ALTRA"));
        TfrmTrovaTariffa w;
        w.txtCodice->setText("gio-01");
        w.btnCercaClick();
        QCOMPARE(codes(w.lines()), (QStringList{"GIO-01", "GIO-01"}));
        QCOMPARE(w.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 2 schede."));
    }

    void pickFillsTheEditor()
    {
        nxt::TestServices t;
        const QByteArray chosen = fullRate("SCELTA");
        t.writeFile("Tariffario.pro", fullRate("ALTRA") + chosen);
        // The picker copies into this global editor, so it must exist before the pick.
        frmTariffario = new TfrmTariffario();
        frmTariffario->FormShow();
        {
            // The inner scope ends the picker before Save is pressed and before the editor, which
            // it was given as owner, is deleted.
            TfrmTrovaTariffa w(frmTariffario);
            pickCode(w, "tariffario", "SCELTA");
            QVERIFY(w.wasClosed());
        }
        const nx::Record r(kLayout, chosen);
        // The component for each field comes from the layout itself, so a field added there is
        // checked without changing this loop.
        for (int i = 0; i < kLayout.count; ++i) {
            const nx::FieldDef &f = kLayout.at(i);
            QWidget *c = nx::findComponent(frmTariffario, QString::fromLatin1(f.component.data(), qsizetype(f.component.size())));
            const QString shown = f.kind == nx::FieldKind::Label ? qobject_cast<QLabel *>(c)->text()
                                                                 : nx::trimmedText(frmTariffario, f.component.data());
            QCOMPARE(shown, r.text(i));
        }
        // Positions count from 1: SCELTA is the second record in the file.
        QCOMPARE(nx::componentOf<QLabel>(frmTariffario, "lblPosizione")->text(), QStringLiteral("2"));
        // The following Save overwrites the picked record.
        nx::setComponentValue(nx::findComponent(frmTariffario, "txtNote"), "cambiata");
        frmTariffario->cmdSalvaClick();
        const QByteArray file = t.readFile("Tariffario.pro");
        // A record is 4218 bytes. Two records before and two after mean that Save replaced the
        // picked one and did not append a third; the changed note is then read from offset 4218,
        // where the second begins.
        QCOMPARE(file.size(), 2 * 4218);
        QCOMPARE(nx::Record(kLayout, file.mid(4218)).text("notes"), QStringLiteral("cambiata"));
        delete frmTariffario;
        frmTariffario = nullptr;
    }

    void rowTagDispatch_data()
    {
        // Each row pairs a tag with the edits the pick may change, sorted as changed() returns
        // them; an empty list means the rows stay untouched. Quantity and discount appear in no
        // row, so the pick must leave them alone.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("row 07") << "fat_art_07" << QStringList{"txtCodice07", "txtDesc07", "txtPrezzo07"};
        // Blanks around the tag are ignored, while the next rows show that case and the number of
        // digits are not.
        QTest::newRow("row 07 with blanks") << "  fat_art_07 " << QStringList{"txtCodice07", "txtDesc07", "txtPrezzo07"};
        QTest::newRow("first row") << "fat_art_01" << QStringList{"txtCodice01", "txtDesc01", "txtPrezzo01"};
        QTest::newRow("last row") << "fat_art_30" << QStringList{"txtCodice30", "txtDesc30", "txtPrezzo30"};
        QTest::newRow("one digit") << "fat_art_7" << QStringList{};
        QTest::newRow("capital first letter") << "Fat_art_07" << QStringList{};
        QTest::newRow("past the last row") << "fat_art_31" << QStringList{};
        QTest::newRow("row 00") << "fat_art_00" << QStringList{};
        // kInvoiceOnly gives this prefix no callback, so there is no window to write to and the
        // pick just closes.
        QTest::newRow("editor not created") << "pre_art_07" << QStringList{};
        QTest::newRow("no row number") << "fat_art" << QStringList{};
        QTest::newRow("other editor") << "tariffario" << QStringList{};
        QTest::newRow("no tag") << "" << QStringList{};
    }
    void rowTagDispatch()
    {
        QFETCH(QString, tag);
        QFETCH(QStringList, changed);
        nxt::TestServices t;
        // At 50 characters this is longer than the 35 the line shows, which tells a copy from the
        // record apart from a copy of the line.
        const QString longDescription = QStringLiteral("Noleggio furgone 9 posti con conducente aggiuntivo");
        t.writeFile("Tariffario.pro",
                    rate("ALTRA") + rate("FUR-09", {{"invoiceDescription", longDescription},
                                                    {"unitAmount", "120,5000"},
                                                    {"priceList", "Aziende"}}));
        RowsWindow rows;
        invoiceRows = &rows;
        TfrmTrovaTariffa w(&rows, kInvoiceOnly);
        pickCode(w, tag, "FUR-09");
        // The picker closes after the double click whatever the tag, even when nothing is copied.
        QVERIFY(w.wasClosed());
        QCOMPARE(rows.changed(), changed);
        if (!changed.isEmpty()) {
            // The row number is the end of the component's name: txtCodice07 gives 07.
            const QString nn = changed.first().right(2);
            QCOMPARE(rows.text(qPrintable("txtCodice" + nn)), QStringLiteral("FUR-09"));
            // Cut in the line, copied whole.
            QCOMPARE(rows.text(qPrintable("txtDesc" + nn)), longDescription);
            QCOMPARE(rows.text(qPrintable("txtPrezzo" + nn)), QStringLiteral("120,5000"));
        }
        QVERIFY(t.messages.shown.isEmpty());
        invoiceRows = nullptr;
    }

    void equalLinesCopyTheLaterRate()
    {
        nxt::TestServices t;
        // Differing only in fields the line does not show.
        const Fields same{{"rateType", "Oraria"}, {"unitAmount", "10,00"}};
        // Both records give the same line; only the price list tells them apart, Privati in the
        // first and Aziende in the second.
        t.writeFile("Tariffario.pro", rate("ORA", same + Fields{{"priceList", "Privati"}, {"invoiceDescription", "x"}})
                                          + rate("ORA", same + Fields{{"priceList", "Aziende"}, {"invoiceDescription", "x"}}));
        RowsWindow rows;
        invoiceRows = &rows;
        frmTariffario = new TfrmTariffario();
        // Row 12 would look the same from either record. The second tag fills the rate editor,
        // where price list and position show which was copied: the later one, although pickCode
        // selects the upper line.
        for (const QString &tag : {QStringLiteral("fat_art_12"), QStringLiteral("tariffario")}) {
            TfrmTrovaTariffa w(&rows, kInvoiceOnly);
            pickCode(w, tag, "ORA");
        }
        QCOMPARE(rows.text("txtCodice12"), QStringLiteral("ORA"));
        QCOMPARE(nx::trimmedText(frmTariffario, "txtListino"), QStringLiteral("Aziende"));
        QCOMPARE(nx::componentOf<QLabel>(frmTariffario, "lblPosizione")->text(), QStringLiteral("2"));
        delete frmTariffario;
        frmTariffario = nullptr;
        invoiceRows = nullptr;
    }

    void programTags()
    {
        // The four document editors' rows in the order tried; this test
        // creates none of the editors.
        QStringList prefixes;
        for (const nx::RateRowTarget &r : nx::RateRowTargets::all()) {
            prefixes << r.prefix;
            // A target may have no callback or one that returns null; both mean that the editor is
            // not there.
            QVERIFY(!r.window || !r.window());
        }
        QCOMPARE(prefixes, (QStringList{"pre_art", "ndc_art", "ddt_art", "fat_art"}));

        const std::vector<nx::CopyMap> maps = TfrmTrovaTariffa::copyMaps(nx::RateRowTargets::all());
        QStringList tags;
        for (const nx::CopyMap &m : maps)
            tags << m.tag;
        // One tag for the rate editor, 30 for each of four prefixes and one for the contract
        // editor make 122. Index 0 is tariffario, 1 to 30 are pre_art, 31 to 60 ndc_art, 61 to 90
        // ddt_art, 91 to 120 fat_art and 121 contrattinsc.
        QCOMPARE(tags.size(), 1 + 4 * 30 + 1);
        QCOMPARE(tags.mid(0, 3), (QStringList{"tariffario", "pre_art_01", "pre_art_02"}));
        QCOMPARE(tags.at(30), QStringLiteral("pre_art_30"));
        QCOMPARE(tags.at(31), QStringLiteral("ndc_art_01"));
        QCOMPARE(tags.at(120), QStringLiteral("fat_art_30"));
        // The contract editor's tag comes last of all.
        QCOMPARE(tags.last(), QStringLiteral("contrattinsc"));
        // removeDuplicates returns how many entries it took out, so 0 means that each tag is
        // unique. It also edits the list, hence its place after the checks by index.
        QCOMPARE(tags.removeDuplicates(), 0);

        // The editor's map writes every component of the card, then the position.
        TfrmTariffario editor;
        QCOMPARE(nx::copyMapProblems(maps.front(), &editor), QStringList{});
        QCOMPARE(maps.front().values.size(), size_t(32));
        QCOMPARE(maps.front().values.back().component, QStringLiteral("lblPosizione"));
        RowsWindow rows;
        // The first and last maps belong to other windows and are skipped. One RowsWindow serves
        // for the 120 between, as each has to find its components there.
        for (size_t i = 1; i + 1 < maps.size(); ++i)
            QCOMPARE(nx::copyMapProblems(maps[i], &rows), QStringList{});
    }

    void callerOpensAndFreesIt()
    {
        nxt::TestServices t;
        QWidget caller;
        QString tag;
        QWidget *owner = nullptr;
        // The hook runs while the picker still exists, so the tag and owner are noted here for the
        // checks made after pick has returned.
        t.modal.onShow = [&](QDialog *d) {
            auto *w = qobject_cast<TfrmTrovaTariffa *>(d);
            tag = w->lblMemory->text();
            owner = w->parentWidget();
            return 0;
        };
        nx::pick<TfrmTrovaTariffa>(&caller, "fat_art_07");
        QCOMPARE(t.modal.shown, QStringList{"TfrmTrovaTariffa"});
        QCOMPARE(tag, QStringLiteral("fat_art_07"));
        QCOMPARE(owner, &caller);
        // The picker is no longer a child of the caller, so repeated picks do not pile up windows
        // under it.
        QVERIFY(caller.findChildren<TfrmTrovaTariffa *>().isEmpty());
    }
};

NX_TEST_MAIN(TestTrovaTariffa)

} // namespace tst_trovatariffa

#include "tst_trovatariffa.moc"
