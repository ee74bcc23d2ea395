// Records written elsewhere may hold controls (LF, CR LF, TAB, NUL) inside a
// field. Every kind of list on screen draws such a record's line with each
// control a space, on one row, its following columns and its total where a
// twin record holding spaces in their place puts them; the line itself, which
// the print and the pick read, keeps the controls, and a picker copies the
// record as stored. A grid draws such a cell the same way, and its Esporta
// writes the cell as stored.

#include "common/storage/RecordLayout.h"
#include "common/widgets/LineList.h"
#include "common/widgets/TextGrid.h"
#include "common/widgets/FieldKit.h"
#include "common/windows/CopyMap.h"
#include "common/windows/ExportWindow.h"
#include "common/windows/ListWindow.h"
#include "common/windows/SearchWindow.h"
#include "bookings/Prenotazioni.h"
#include "documents/invoices/Fatture.h"
#include "support/AllWindows.h"
#include "support/ExportTexts.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"
#include "support/WindowClasses.h"

#include <QAbstractItemDelegate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

namespace tst_listcontrols {

namespace {

using Fields = std::vector<std::pair<const char *, QByteArray>>;

// One kind of list: the window, its caller tag (a picker) or none, the field
// that holds the control, the other fields of the record (what lists it and
// the columns after that field) and the one the line ends with.
struct ListKind
{
    const char *name;
    const char *window;
    const char *tag;
    const char *field;
    Fields fields;
    const char *last;
    // A picker: the editor it writes into and the component the field goes to.
    const char *target = nullptr;
    const char *component = nullptr;
};

const Fields kCustomer = {{"preferredContact", "0543 112233"},
                          {"residenceTown", "Forli"},
                          {"notes", "Cliente abituale"}};
const Fields kInvoice = {{"documentNumber", "7"},      {"issueDate", "01/01/2026"}, {"vatNumber", "01234567890"},
                         {"reference", "Ordine 12"},   {"statusFlag", "No"},        {"documentTotal", "1.234,56"}};

const std::vector<ListKind> &listKinds()
{
    static const std::vector<ListKind> kinds = {
        {"fines pending list",
         "TfrmSospeso",
         nullptr,
         "customerName",
         {{"offence", "Divieto di sosta"},
          {"violatedArticle", "7 c. 1"},
          {"reportNumber", "123"},
          {"reportDate", "01/02/2026"},
          {"appealOutcome", "Accolto"},
          {"pendingFlag", "S\xEC"}},
         "appealOutcome"},
        {"customer search", "TfrmTrovaClienti", nullptr, "customerName", kCustomer, "notes"},
        {"customer picker", "TfrmTrovaClienti", "fatture", "customerName", kCustomer, "notes", "TfrmFatture",
         "txtCliente"},
        {"vehicle picker",
         "TfrmTrovaFlotta",
         "contrattinsc",
         "plate",
         {{"make", "Fiat"}, {"model", "Panda"}, {"ownerName", "Noleggi Sud"}, {"ownerContact", "0543 4455"},
          {"notes", "Revisione fatta"}},
         "notes",
         "TfrmContrattiNSC",
         "txtTarga"},
        {"rate picker",
         "TfrmTrovaTariffa",
         "contrattinsc",
         "invoiceDescription",
         {{"rateCode", "T1"}, {"rateType", "Giornaliera"}, {"vehicleType", "Autovettura"}, {"vehicleClass", "B"},
          {"seats", "5"}, {"unitAmount", "45,00"}},
         "unitAmount"},
        {"annual summary", "TfrmRiepAnnuale", nullptr, "customerName", kInvoice, "documentTotal"},
        {"unpaid invoices", "TfrmSospese", nullptr, "customerName", kInvoice, "documentTotal"},
    };
    return kinds;
}

// The controls a record may hold, each with the spaces that take its place.
struct Control
{
    const char *name;
    QByteArray bytes;
};
const std::vector<Control> &controls()
{
    static const std::vector<Control> all = {
        {"LF", "\n"}, {"CR LF", "\r\n"}, {"TAB", "\t"}, {"NUL", QByteArray(1, '\0')}};
    return all;
}

QByteArray recordOf(const nx::LayoutView &layout, const Fields &fields, const char *field, const QByteArray &value)
{
    QByteArray record(layout.size, '\0');
    for (const auto &[name, text] : fields)
        nxt::putField(record, layout, name, text);
    nxt::putField(record, layout, field, value);
    return record;
}

QString drawn(const QAbstractItemModel *model, int row, int column = 0)
{
    return model->data(model->index(row, column), Qt::DisplayRole).toString();
}

int rowHeight(const nx::LineList *list, int row)
{
    return list->itemDelegate()->sizeHint(QStyleOptionViewItem(), list->model()->index(row, 0)).height();
}

QByteArray valueOf(const Fields &fields, const char *name)
{
    for (const auto &[field, text] : fields)
        if (qstrcmp(field, name) == 0)
            return text;
    return {};
}

// The data cells of an exported sheet, row by row under its titles, each as
// a reader takes it: the entities of markup and line breaks read back as
// the characters. A cell's text holds no '<': the writer escapes it.
QList<QList<QByteArray>> sheetCells(const QByteArray &file)
{
    QList<QList<QByteArray>> rows;
    const qsizetype body = file.indexOf("<table");
    for (qsizetype at = file.indexOf("<tr>", body); body >= 0 && at >= 0; at = file.indexOf("<tr>", at)) {
        const qsizetype end = file.indexOf("</tr>", at);
        if (end < 0)
            break;
        QList<QByteArray> cells;
        for (qsizetype td = file.indexOf("<td", at); td >= 0 && td < end; td = file.indexOf("<td", td)) {
            const qsizetype from = file.indexOf('>', td) + 1;
            const qsizetype to = file.indexOf("</td>", from);
            cells << file.mid(from, to - from)
                         .replace("&#13;", "\r")
                         .replace("&#10;", "\n")
                         .replace("&lt;", "<")
                         .replace("&gt;", ">")
                         .replace("&amp;", "&");
            td = to;
        }
        rows << cells;
        at = end;
    }
    if (!rows.isEmpty())
        rows.removeFirst();
    return rows;
}

} // namespace

class TestListControls : public QObject
{
    Q_OBJECT
    std::optional<nxt::AllWindows> all;

private Q_SLOTS:
    void initTestCase()
    {
        nxt::openEveryArchive(all.emplace().t);
        // The open years the invoice summary and the booking lists read.
        frmFatture->lblAnno->setText(QStringLiteral("2026"));
        frmPrenotazioni->lblAnnoRit->setText(QStringLiteral("2026"));
    }
    void cleanupTestCase() { all.reset(); }
    void cleanup()
    {
        all->t.messages.shown.clear();
        all->t.modal.onShow = {};
    }

    // Rows: each kind of list, each control. The archive holds the record
    // with the control and its twin with spaces in its place; the first is
    // drawn as the second, on a row of the same height.
    void aControlIsDrawnAsASpace_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("control");
        for (size_t k = 0; k < listKinds().size(); ++k)
            for (const Control &c : controls())
                QTest::addRow("%s/%s", listKinds()[k].name, c.name) << int(k) << c.bytes;
    }
    void aControlIsDrawnAsASpace()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, control);
        const ListKind &k = listKinds().at(size_t(kind));
        nxt::TestServices &t = all->t;
        const std::unique_ptr<nx::Window> made(nxt::windowClass(QLatin1String(k.window))->make(nullptr));
        auto *w = qobject_cast<nx::ListWindow *>(made.get());
        QVERIFY(w);
        if (k.tag)
            w->lblMemory->setText(QLatin1String(k.tag));
        const nx::LayoutView layout = w->setup().layout;
        const QByteArray stored = "Neri" + control + "Paolo";
        const QByteArray spaced = "Neri" + QByteArray(control.size(), ' ') + "Paolo";
        const QByteArray record = recordOf(layout, k.fields, k.field, stored);
        const QByteArray twin = recordOf(layout, k.fields, k.field, spaced);
        const QString archive = w->setup().archivePath();
        QVERIFY(archive.startsWith(t.path(QString())));
        t.writeFile(QFileInfo(archive).fileName(), record + twin);
        const QString line = w->line().build(record.constData());
        const QString twinLine = w->line().build(twin.constData());
        QVERIFY(line.contains(QString::fromLatin1(stored)));
        // The twin's line is whole: every column and the total.
        QVERIFY2(twinLine.endsWith(QString::fromLatin1(valueOf(k.fields, k.last))), qPrintable(twinLine));

        QWidget *target = k.target ? nxt::startupWindow(QLatin1String(k.target)) : nullptr;
        QWidget *component = target ? nx::findComponent(target, QLatin1String(k.component)) : nullptr;
        QVERIFY(!k.target || component);
        QString drawnLine, drawnTwin;
        int height = -1, twinHeight = -2;
        bool listed = false;
        t.modal.onShow = [&](QDialog *) {
            w->FormShow();
            if (auto *s = qobject_cast<nx::SearchWindow *>(w)) {
                s->btnCercaMouseDown();
                s->btnCercaClick();
            }
            nx::LineList *list = w->lstRecords;
            // The lines as held, which the print takes, keep the control.
            const QStringList held = w->lines();
            const int at = int(held.indexOf(line)), twinAt = int(held.indexOf(twinLine));
            if (at < 0 || twinAt < 0)
                return 0;
            drawnLine = drawn(list->model(), at);
            drawnTwin = drawn(list->model(), twinAt);
            height = rowHeight(list, at);
            twinHeight = rowHeight(list, twinAt);
            listed = true;
            if (component) {
                list->setCurrentRow(at);
                w->lstRecordsDblClick();
            }
            return 0;
        };
        w->showModal();
        QCOMPARE(t.messages.texts(), QStringList());
        QVERIFY2(listed, "the record or its twin not held as stored");
        // Drawn as the twin: the columns after the field and the total in
        // place, one row high.
        QCOMPARE(drawnLine, twinLine);
        QCOMPARE(drawnTwin, twinLine);
        QCOMPARE(height, twinHeight);
        // The pick copies the record as stored.
        if (component)
            QCOMPARE(nx::lineEditOf(component)->text(), QString::fromLatin1(stored));
    }

    // Rows: a grid of a list and of an export, each control. The cell is
    // drawn with spaces in place of the control, its row's other cells as
    // they are; Esporta then writes the cell as stored.
    void aGridCellIsDrawnWithSpaces_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QByteArray>("control");
        for (const char *window : {"TfrmRiepAnnualePren", "TfrmExpClienti"})
            for (const Control &c : controls())
                QTest::addRow("%s/%s", window, c.name) << QString::fromLatin1(window) << c.bytes;
    }
    void aGridCellIsDrawnWithSpaces()
    {
        QFETCH(QString, window);
        QFETCH(QByteArray, control);
        nxt::TestServices &t = all->t;
        const std::unique_ptr<nx::Window> made(nxt::windowClass(window)->make(nullptr));
        auto *w = qobject_cast<nx::ExportWindow *>(made.get());
        QVERIFY(w);
        const nx::LayoutView layout = w->setup().layout;
        Fields known;
        for (const auto &f : Fields{{"pickupYear", "2026"}, {"pickupDate", "01/01/2026"}, {"plate", "AB123CD"}})
            if (layout.index(f.first) >= 0)
                known.push_back(f);
        const QByteArray stored = "Neri" + control + "Paolo";
        const QByteArray spaced = "Neri" + QByteArray(control.size(), ' ') + "Paolo";
        t.writeFile(QFileInfo(w->setup().archivePath()).fileName(), recordOf(layout, known, "customerName", stored));
        const QString sheet = QFileInfo(w->exportPath()).fileName();
        QVERIFY(w->exportPath() == t.path(sheet));
        // The file Esporta writes, not one an earlier row left.
        QFile::remove(w->exportPath());
        QStringList drawnRow, storedRow;
        int row = -1, column = -1;
        t.modal.onShow = [&](QDialog *) {
            w->FormShow();
            const nx::GridTexts &grid = w->grdRecords()->texts();
            for (int r = 0; r < grid.rows(); ++r)
                for (int c = 0; c < grid.columns(); ++c)
                    if (grid.bytes(r, c) == stored) {
                        row = r;
                        column = c;
                        for (int other = 0; other < grid.columns(); ++other) {
                            drawnRow << drawn(&grid, r, other);
                            storedRow << (other == c ? QString::fromLatin1(spaced) : grid.text(r, other));
                        }
                    }
            w->cmdEsportaClick();
            return 0;
        };
        w->showModal();
        QCOMPARE(t.messages.texts(), (QStringList{nxt::kExportAsk, nxt::kExportDone}));
        QVERIFY2(!storedRow.isEmpty(), "the record not shown");
        QCOMPARE(drawnRow, storedRow);
        // The cell as written: the grid's row under the titles, its column
        // less the row number, which is not written.
        const QList<QList<QByteArray>> cells = sheetCells(t.readFile(sheet));
        QVERIFY2(row < cells.size() && column >= 1 && column - 1 < cells.at(row).size(), "the cell not written");
        QCOMPARE(cells.at(row).at(column - 1), stored);
    }
};

NX_TEST_MAIN(TestListControls)

} // namespace tst_listcontrols

#include "tst_listcontrols.moc"
