// Every list, summary and export window over an archive whose reading fails
// partway (a disk error, a file cut short while read) or that cannot be
// opened at all (a folder in its place): the failure is said once, and the
// window does not open, or stays on its choice panel; its print or export
// refuses what it holds. Over a missing archive it opens on an empty list
// (the booking lists by month and day keep their panel). A window with a
// choice panel, once the fault is gone, fills from a second choice and
// prints or exports it. The rows come from the window classes of the house:
// a list or export window without one fails.

#include "common/services/Services.h"
#include "common/widgets/TextGrid.h"
#include "common/windows/ExportWindow.h"
#include "common/windows/ListWindow.h"
#include "common/windows/RecordEditor.h"
#include "common/windows/SearchWindow.h"
#include "bookings/MenuRiepilogo.h"
#include "bookings/Prenotazioni.h"
#include "bookings/RiepPrenotazioni.h"
#include "documents/invoices/RiepFatture.h"
#include "ratecard/Listino.h"
#include "support/AllWindows.h"
#include "support/Fixtures.h"
#include "support/PdfText.h"
#include "support/ReadFault.h"
#include "support/TestMain.h"
#include "support/WindowClasses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QTest>
#include <memory>
#include <optional>

namespace tst_failedreads {

namespace {

// How a window reaches its archive: as it opens, or from its choice panel
// (a search's filters, a period, a price list) once open.
enum class Fills { OnShow, FromChoice };

// What the window gives of the list it shows: a print (Stampa, the lists)
// or an export (Esporta, the grids). None has both.
enum class Gives { Stampa, Esporta };

struct ListRow
{
    const char *name;
    Fills fills;
    Gives gives;
};

// Every list, summary and export window of the house.
const std::vector<ListRow> &listRows()
{
    static const std::vector<ListRow> rows = {
        // Pending and marked lists, filled as they open.
        {"TfrmRicontatta", Fills::OnShow, Gives::Stampa},
        {"TfrmDisponibili", Fills::OnShow, Gives::Stampa},
        {"TfrmDaSaldare", Fills::OnShow, Gives::Stampa},
        {"TfrmSospese", Fills::OnShow, Gives::Stampa},
        {"TfrmSospesi", Fills::OnShow, Gives::Stampa},
        {"TfrmSospesiDDT", Fills::OnShow, Gives::Stampa},
        {"TfrmSospesiNDC", Fills::OnShow, Gives::Stampa},
        {"TfrmSospeso", Fills::OnShow, Gives::Stampa},
        {"TfrmConfermati", Fills::OnShow, Gives::Stampa},
        {"TfrmNonConfermati", Fills::OnShow, Gives::Stampa},
        {"TfrmDaConfermare", Fills::OnShow, Gives::Stampa},
        // The invoice summaries: the year's as it opens, the others by period.
        {"TfrmRiepAnnuale", Fills::OnShow, Gives::Stampa},
        {"TfrmRiepMensile", Fills::FromChoice, Gives::Stampa},
        {"TfrmRiepTrimestrale", Fills::FromChoice, Gives::Stampa},
        {"TfrmListino", Fills::FromChoice, Gives::Stampa},
        // The searches and pickers, from their filters.
        {"TfrmTrovaClienti", Fills::FromChoice, Gives::Stampa},
        {"TfrmTrovaFlotta", Fills::FromChoice, Gives::Stampa},
        {"TfrmTrovaTariffa", Fills::FromChoice, Gives::Stampa},
        {"TfrmTrovaPrenotazioni", Fills::FromChoice, Gives::Stampa},
        {"TfrmImpPrenotazioni", Fills::FromChoice, Gives::Stampa},
        {"TfrmTrovaContrattiNSC", Fills::FromChoice, Gives::Stampa},
        {"TfrmTrovaFatture", Fills::FromChoice, Gives::Stampa},
        {"TfrmImportaPreventivi", Fills::FromChoice, Gives::Stampa},
        {"TfrmTrovaPreventivi", Fills::FromChoice, Gives::Stampa},
        {"TfrmTrovaDDT", Fills::FromChoice, Gives::Stampa},
        {"TfrmTrovaNDC", Fills::FromChoice, Gives::Stampa},
        {"TfrmTrovaMulte", Fills::FromChoice, Gives::Stampa},
        {"TfrmImpContrattiNSC", Fills::FromChoice, Gives::Stampa},
        {"TfrmTrovaScadenzario", Fills::FromChoice, Gives::Stampa},
        // The exports and the lists shown as a grid.
        {"TfrmExpClienti", Fills::OnShow, Gives::Esporta},
        {"TfrmExpFlotta", Fills::OnShow, Gives::Esporta},
        {"TfrmExpTariffario", Fills::OnShow, Gives::Esporta},
        {"TfrmExpPrenotazioni", Fills::OnShow, Gives::Esporta},
        {"TfrmExpContratti", Fills::OnShow, Gives::Esporta},
        {"TfrmExpFatture", Fills::OnShow, Gives::Esporta},
        {"TfrmExpPreventivi", Fills::OnShow, Gives::Esporta},
        {"TfrmExpDDT", Fills::OnShow, Gives::Esporta},
        {"TfrmExpNDC", Fills::OnShow, Gives::Esporta},
        {"TfrmExpMulte", Fills::OnShow, Gives::Esporta},
        {"TfrmExpScadenzario", Fills::OnShow, Gives::Esporta},
        {"TfrmExpImminenti", Fills::OnShow, Gives::Esporta},
        {"TfrmExpGiornaliere", Fills::OnShow, Gives::Esporta},
        {"TfrmExpMensili", Fills::OnShow, Gives::Esporta},
        {"TfrmRiepAnnualePren", Fills::OnShow, Gives::Esporta},
        {"TfrmRiepMensilePren", Fills::FromChoice, Gives::Esporta},
        {"TfrmRiepGiornalieroPren", Fills::FromChoice, Gives::Esporta},
        {"TfrmRiepilogo", Fills::OnShow, Gives::Esporta},
    };
    return rows;
}

const ListRow *listRow(const QString &name)
{
    for (const ListRow &r : listRows())
        if (QLatin1String(r.name) == name)
            return &r;
    return nullptr;
}

enum class Fault { Error, Cut, Folder, Missing };

QString archiveOf(nx::Window *w)
{
    if (auto *l = qobject_cast<nx::ListWindow *>(w))
        return l->setup().archivePath();
    if (auto *e = qobject_cast<nx::ExportWindow *>(w))
        return e->setup().archivePath();
    return {};
}

nx::LayoutView layoutOf(nx::Window *w)
{
    if (auto *l = qobject_cast<nx::ListWindow *>(w))
        return l->setup().layout;
    return qobject_cast<nx::ExportWindow *>(w)->setup().layout;
}

int recordSize(nx::Window *w)
{
    return layoutOf(w).size;
}

// The year the period windows list: the booking editor's open year, and the
// one an invoice summary's panel shows.
const QString kYear = QStringLiteral("2026");

// A record holding `mark` in every field (as much as the field takes),
// dated in the first period the choice panels offer: 1 January of kYear.
QByteArray markedRecord(const nx::LayoutView &layout, const QByteArray &mark)
{
    QByteArray record(layout.size, '\0');
    for (int i = 0; i < layout.count; ++i) {
        const QByteArray text = mark.left(layout.at(i).capacity);
        record[layout.offsets[i]] = char(text.size());
        record.replace(layout.offsets[i] + 1, text.size(), text);
    }
    const std::pair<const char *, QByteArray> dated[] = {{"issueDate", "01/01/2026"}, {"pickupDay", "01"},
                                                         {"pickupMonth", "Gennaio"},  {"pickupYear", "2026"},
                                                         {"pickupDate", "01/01/2026"}};
    for (const auto &[field, text] : dated)
        if (layout.index(field) >= 0)
            nxt::putField(record, layout, field, text);
    return record;
}

// A search over another area's year reads the year its panel accepted.
void acceptYear(nx::Window *w, const QString &archive)
{
    if (auto *s = qobject_cast<nx::SearchWindow *>(w); s && s->lblFile) {
        s->lblFile->setText(archive);
        s->panAnno->hide();
        s->panAvvio->show();
    }
}

// Presses the command that fills the list from the window's choice panel.
bool choose(nx::Window *w)
{
    if (auto *s = qobject_cast<nx::SearchWindow *>(w)) {
        s->btnCercaMouseDown();
        s->btnCercaClick();
    }
    else if (auto *l = qobject_cast<TfrmListino *>(w))
        l->btnVisualizzaClick();
    else if (auto *i = qobject_cast<nx::InvoiceSummary *>(w); i && i->btnVisualizza)
        i->btnVisualizzaClick();
    else if (auto *b = qobject_cast<nx::BookingListWindow *>(w); b && b->panAnno.made())
        b->btnVisualizzaClick();
    else
        return false;
    return true;
}

// Whether the list or grid is shown in place of the choice panel.
bool listShown(nx::Window *w)
{
    if (auto *l = qobject_cast<nx::ListWindow *>(w))
        return !l->panContainer->isHidden();
    return !qobject_cast<nx::ExportWindow *>(w)->grdRecords()->isHidden();
}

// The lines or grid cells the window holds.
int heldTexts(nx::Window *w)
{
    if (auto *l = qobject_cast<nx::ListWindow *>(w))
        return int(l->lines().size());
    const nx::GridTexts &grid = qobject_cast<nx::ExportWindow *>(w)->grdRecords()->texts();
    int held = 0;
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.columns(); ++c)
            held += grid.text(r, c).isEmpty() ? 0 : 1;
    return held;
}

} // namespace

class TestFailedReads : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::AllWindows> all;

private Q_SLOTS:
    void initTestCase()
    {
        all = std::make_unique<nxt::AllWindows>();
        nxt::openEveryArchive(all->t);
        // The availability summary's interval.
        frmMenuRiepilogo->lblDataInizio->setText(QStringLiteral("01/03/2026"));
        frmMenuRiepilogo->lblDataFine->setText(QStringLiteral("31/03/2026"));
        // The booking editor's open year, which the booking lists list.
        frmPrenotazioni->lblAnnoRit->setText(kYear);
    }
    void cleanupTestCase() { all.reset(); }
    // Each case starts from an empty program folder and nothing said.
    void cleanup()
    {
        nxt::TestServices &t = all->t;
        QDir folder(t.path(QString()));
        for (const QFileInfo &f : folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            QVERIFY(f.isDir() ? QDir(f.filePath()).removeRecursively() : QFile::remove(f.filePath()));
        t.messages.shown.clear();
        t.messages.answers.clear();
        t.print.calls = 0;
        t.opener.opened.clear();
        t.modal.shown.clear();
    }

    // A list or export window of the sources with no row here fails.
    void everyListWindowHasARow()
    {
        QStringList lists;
        for (const nxt::WindowClass &c : nxt::windowClasses()) {
            const std::unique_ptr<nx::Window> w(c.make(nullptr));
            if (!qobject_cast<nx::ListWindow *>(w.get()) && !qobject_cast<nx::ExportWindow *>(w.get()))
                continue;
            lists << QLatin1String(c.name);
            // A list prints, a grid exports.
            if (const ListRow *r = listRow(QLatin1String(c.name)))
                QCOMPARE(r->gives == Gives::Stampa, qobject_cast<nx::ListWindow *>(w.get()) != nullptr);
        }
        QStringList rows;
        for (const ListRow &r : listRows())
            rows << QLatin1String(r.name);
        lists.sort();
        rows.sort();
        QCOMPARE(rows, lists);
    }

    void aFailedReadOpensNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("fault");
        const std::pair<Fault, const char *> faults[] = {{Fault::Error, "read error in the middle"},
                                                         {Fault::Cut, "file cut in the middle"},
                                                         {Fault::Folder, "a folder in place of the archive"},
                                                         {Fault::Missing, "no archive"}};
        for (const ListRow &r : listRows())
            for (const auto &[fault, what] : faults)
                QTest::addRow("%s: %s", r.name, what) << QString::fromLatin1(r.name) << int(fault);
    }
    void aFailedReadOpensNothing()
    {
        QFETCH(QString, window);
        QFETCH(int, fault);
        nxt::TestServices &t = all->t;
        const ListRow *row = listRow(window);
        const nxt::WindowClass *made = nxt::windowClass(window);
        QVERIFY(row && made);
        const std::unique_ptr<nx::Window> w(made->make(nullptr));
        acceptYear(w.get(), t.path(QStringLiteral("Anno.arc")));
        const QString archive = archiveOf(w.get());
        QVERIFY2(archive.startsWith(t.path(QString())), qPrintable(archive + QStringLiteral(" / ") + archiveOf(w.get())));

        // Three blocks' worth of records, the reading breaking off in the second.
        const int size = recordSize(w.get());
        const int perBlock = (2 << 20) / size;
        std::optional<nxt::ReadFault> readFault;
        switch (Fault(fault)) {
        case Fault::Error:
        case Fault::Cut:
            t.writeFile(QFileInfo(archive).fileName(), QByteArray(qsizetype(2 * perBlock + 3) * size, ' '));
            readFault.emplace(Fault(fault) == Fault::Error ? nxt::ReadFault::Kind::Error : nxt::ReadFault::Kind::Cut,
                              qint64(perBlock + 5) * size + 7);
            break;
        case Fault::Folder:
            QVERIFY(QDir().mkpath(archive));
            break;
        case Fault::Missing:
            break;
        }

        bool opened = false;
        bool chosen = false;
        bool onPanel = false;
        int held = -1;
        t.modal.onShow = [&](QDialog *) {
            opened = true;
            w->FormShow();
            if (row->fills == Fills::FromChoice) {
                acceptYear(w.get(), archive);
                chosen = choose(w.get());
                onPanel = !listShown(w.get());
            }
            held = heldTexts(w.get());
            return 0;
        };
        w->showModal();
        t.modal.onShow = {};
        const bool failed = Fault(fault) != Fault::Missing;
        if (readFault) {
            QVERIFY(nxt::ReadFault::faults > 0);
            readFault.reset();
        }

        if (row->fills == Fills::FromChoice) {
            QVERIFY(opened);
            QVERIFY2(chosen, "no choice panel to choose from");
            // Failed: still on the choice panel, to choose again. Over a
            // missing archive the list shows, empty, save the booking lists,
            // which keep their panel until the archive holds records.
            QCOMPARE(onPanel, failed || qobject_cast<nx::BookingListWindow *>(w.get()) != nullptr);
        } else {
            QCOMPARE(opened, !failed);
        }
        QCOMPARE(t.messages.texts(), failed ? QStringList{nx::kArchiveFailure} : QStringList());
        if (failed) {
            QCOMPARE(t.messages.shown.first().kind, nx::MessageKind::Plain);
            if (opened)
                QCOMPARE(held, 0);
        }

        // Its print or export refuses a list that was not read whole.
        t.messages.shown.clear();
        t.messages.answers = {nx::Answer::Yes, nx::Answer::No};
        if (auto *l = qobject_cast<nx::ListWindow *>(w.get())) {
            if (failed) {
                l->btnStampaClick();
                QCOMPARE(t.messages.texts(), QStringList{nx::kArchiveFailure});
                QCOMPARE(t.print.calls, 0);
            } else {
                // An empty list, as over an empty archive.
                QCOMPARE(l->lines(), QStringList());
                l->btnTrovaClick();
                QCOMPARE(t.messages.texts(), QStringList{nx::kEmptyList});
            }
        } else {
            auto *e = qobject_cast<nx::ExportWindow *>(w.get());
            e->cmdEsportaClick();
            if (failed) {
                QCOMPARE(t.messages.texts(), QStringList{nx::kArchiveFailure});
                QVERIFY(!QFileInfo::exists(e->exportPath()));
            } else {
                QCOMPARE(t.messages.texts().size(), 2);
                QVERIFY(QFileInfo::exists(e->exportPath()));
            }
        }
        QVERIFY(t.opener.opened.isEmpty());
    }

    // Every window with a choice panel: a filling from it breaks off; with
    // the fault gone the operator chooses again, and the list is printed or
    // exported whole. The row says which of the two the window has.
    void aGoodRetryPrintsAndExports_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("stampa");
        QTest::addColumn<bool>("esporta");
        for (const ListRow &r : listRows()) {
            if (r.fills != Fills::FromChoice)
                continue;
            const bool stampa = r.gives == Gives::Stampa;
            QTest::addRow("%s: %s", r.name, stampa ? "Stampa, no Esporta" : "Esporta, no Stampa")
                << QString::fromLatin1(r.name) << stampa << !stampa;
        }
    }
    void aGoodRetryPrintsAndExports()
    {
        QFETCH(QString, window);
        QFETCH(bool, stampa);
        QFETCH(bool, esporta);
        nxt::TestServices &t = all->t;
        const nxt::WindowClass *made = nxt::windowClass(window);
        QVERIFY(made);
        const std::unique_ptr<nx::Window> w(made->make(nullptr));
        w->ensureComponents();
        // The row says which of the two commands the window has.
        QCOMPARE(w->findChild<QWidget *>(QStringLiteral("btnStampa")) != nullptr, stampa);
        QCOMPARE(w->findChild<QWidget *>(QStringLiteral("cmdEsporta")) != nullptr, esporta);
        auto *list = qobject_cast<nx::ListWindow *>(w.get());
        auto *grid = qobject_cast<nx::ExportWindow *>(w.get());
        if (auto *summary = qobject_cast<nx::InvoiceSummary *>(w.get()); summary && summary->lblAnno)
            summary->lblAnno->setText(kYear);
        acceptYear(w.get(), t.path(QStringLiteral("Anno.arc")));
        const QString archive = archiveOf(w.get());
        QVERIFY(archive.startsWith(t.path(QString())));

        // Three records the first choice lists, the reading breaking off
        // in the second.
        const nx::LayoutView layout = layoutOf(w.get());
        const QByteArrayList marks = {"RIGA1", "RIGA2", "RIGA3"};
        QByteArray records;
        for (const QByteArray &mark : marks)
            records += markedRecord(layout, mark);
        t.writeFile(QFileInfo(archive).fileName(), records);
        std::optional<nxt::ReadFault> fault(std::in_place, nxt::ReadFault::Kind::Error, qint64(layout.size) + 7);

        const QString pdf = t.path(QStringLiteral("stampa.pdf"));
        t.print.onChoose = [&](QPrinter &printer) { printer.setOutputFileName(pdf); };
        bool chosen = false, failedOnPanel = false, rechosen = false, shown = false;
        int faults = 0;
        qsizetype held = -1;
        QStringList saidFailing, saidRetrying, saidGiving;
        t.modal.onShow = [&](QDialog *) {
            w->FormShow();
            acceptYear(w.get(), archive);
            chosen = choose(w.get());
            failedOnPanel = !listShown(w.get());
            saidFailing = t.messages.texts();
            faults = nxt::ReadFault::faults;
            // The fault lifted, the same choice again.
            fault.reset();
            t.messages.shown.clear();
            rechosen = choose(w.get());
            shown = listShown(w.get());
            saidRetrying = t.messages.texts();
            held = list ? list->lines().size() : grid->grdRecords()->texts().rows();
            t.messages.shown.clear();
            t.messages.answers = {nx::Answer::Yes, nx::Answer::No};
            if (stampa)
                list->btnStampaClick();
            if (esporta)
                grid->cmdEsportaClick();
            saidGiving = t.messages.texts();
            return 0;
        };
        w->showModal();
        t.modal.onShow = {};
        t.print.onChoose = {};

        QVERIFY(chosen && rechosen);
        QVERIFY(faults > 0);
        QVERIFY(failedOnPanel);
        QCOMPARE(saidFailing, QStringList{nx::kArchiveFailure});
        QCOMPARE(saidRetrying, QStringList());
        QVERIFY(shown);
        QCOMPARE(held, marks.size());
        if (stampa) {
            // Printed, every record's line on the page.
            QCOMPARE(saidGiving, QStringList());
            QCOMPARE(t.print.calls, 1);
            const QString printed = nxt::pdfText(pdf);
            for (const QByteArray &mark : marks)
                QVERIFY2(printed.contains(QLatin1String(mark)), qPrintable(printed));
        }
        if (esporta) {
            // Asked, written, then the offer to open it declined.
            QCOMPARE(saidGiving.size(), 2);
            QVERIFY(!saidGiving.contains(nx::kArchiveFailure));
            QFile file(grid->exportPath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray exported = file.readAll();
            for (const QByteArray &mark : marks)
                QVERIFY2(exported.contains(mark), exported.constData());
        }
        QVERIFY(t.opener.opened.isEmpty());
    }
};

NX_TEST_MAIN(TestFailedReads)

} // namespace tst_failedreads

#include "tst_failedreads.moc"
