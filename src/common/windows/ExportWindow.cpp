/*
 * Shows an archive as a grid of texts and writes that grid to a spreadsheet file. The constructor
 * turns the column definitions into ready cell parts, buildComponents makes the grid, and a
 * filling copies the stored bytes of each accepted record into it through a GridBuilder. m_filled
 * keeps a second showing from reading again, while m_unread, raised before a reading and lowered
 * only after the archive has closed, bars the export. The export takes its texts from the grid and
 * not from the archive, so it includes whatever was typed there.
 */
#include "common/windows/ExportWindow.h"

#include "common/widgets/CommandArt.h"
#include "common/widgets/CommandBar.h"
#include "common/storage/RecordArchive.h"
#include "common/windows/RecordEditor.h"
#include "common/services/Services.h"
#include "common/text/Text.h"
#include "common/widgets/TextGrid.h"
#include "common/services/ShellHooks.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <charconv>
#include <optional>

namespace nx {

namespace {

const QString kAskExport = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti "
    "in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kExported = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString kExportFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia "
    "già aperto.");

// "N." takes grid column 0, so column i of the setup is grid column i + 1 wherever the two are
// matched.
QStringList gridTitles(const std::vector<ExportColumn> &columns)
{
    QStringList titles{QStringLiteral("N.")};
    for (const ExportColumn &c : columns)
        titles << c.gridTitle;
    return titles;
}

} // namespace

ExportWindow::ExportWindow(QWidget *owner, ExportSetup setup)
    : Window(owner)
    , m_setup(std::move(setup))
{
    setObjectName(m_setup.objectName);
    setWindowTitle(m_setup.caption);
    setFixedFrame();
    setPlacement(Placement::Screen);

    // Done once here so that the filling only copies bytes. Binding comes first because it sets
    // the field indexes read below. A column made with joined() gives three parts: a field index,
    // the literal blank under index -1, and the second field index.
    if (m_setup.archivePath) {
        for (ExportColumn &c : m_setup.columns) {
            bindPieces(c.value, m_setup.layout);
            std::vector<CellPart> parts;
            for (const Piece &p : c.value)
                parts.push_back(p.isField() ? CellPart{p.index, {}} : CellPart{-1, toWin1252(p.literal)});
            // A column without pieces still gets its entry, an empty one, which the filling skips.
            m_cellParts.push_back(std::move(parts));
        }
    }

    // Room for a good part of the grid, within a 1024 x 768 screen: showing
    // the window sizes it to its contents.
    setMinimumSize(980, 600);
}

void ExportWindow::buildComponents()
{
    panInfo = new InfoBar(this, QStringLiteral("Esportazione archivio in Microsoft Excel."));
    cmdEsporta = makeCommand(this, panInfo,
                             {"cmdEsporta", QStringLiteral("Esporta"),
                              QStringLiteral("Esporta l'archivio in formato Microsoft Excel."), art::cmdEsporta});
    cmdGuida = makeCommand(this, panInfo, {"cmdGuida", QStringLiteral("Guida"), kHintHelp, art::cmdGuida});
    cmdEsci = makeCommand(this, panInfo,
                          {"cmdEsci", QStringLiteral("Esci"), QStringLiteral("Esci da questo ambiente di lavoro."),
                           art::cmdEsci});
    onClick(cmdEsporta, this, &ExportWindow::cmdEsportaClick);
    onClick(cmdGuida, this, &ExportWindow::cmdGuidaClick);
    onClick(cmdEsci, this, &ExportWindow::cmdEsciClick);
    addWayOut(cmdEsci);

    m_grdRecords = new TextGrid(this, "grdRecords", gridTitles(m_setup.columns), kDesignRows);
    m_grdRecords->setAlternatingRowColors(true);
    QHeaderView *header = m_grdRecords->horizontalHeader();
    const QFontMetrics fm(header->font());
    // Wide enough for a six-digit number and 16 pixels of margin, and at least 60 pixels.
    header->resizeSection(0, std::max(60, fm.horizontalAdvance(QStringLiteral("000000")) + 16));
    for (int i = 0; i < int(m_setup.columns.size()); ++i) {
        const ExportColumn &c = m_setup.columns[size_t(i)];
        if (c.align == CellAlign::Right)
            m_grdRecords->texts().setColumnAlignment(i + 1, Qt::AlignRight | Qt::AlignVCenter);
        // This flag is what limits typing to certain columns: the edit triggers set below belong
        // to the whole grid, and one editable column is enough to turn them on.
        m_grdRecords->texts().setColumnEditable(i + 1, c.editable);
        // Typed text reaches only the spreadsheet.
        if (c.editable)
            m_grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                          | QAbstractItemView::AnyKeyPressed);
        // A gridWidth of 0 means the file's width serves on screen too. With no gridWidth, a width
        // of 120 and a title 130 pixels wide, the section gets max(120, 154) = 154.
        header->resizeSection(i + 1, std::max(c.gridWidth > 0 ? c.gridWidth : c.width,
                                              fm.horizontalAdvance(c.gridTitle) + 24));
    }
    // Over the grid the bar is as over the background: empty.
    panInfo->attach(m_grdRecords->viewport(), QString());

    auto *bar = new QHBoxLayout;
    bar->setSpacing(2);
    bar->addWidget(cmdEsporta);
    bar->addStretch();
    bar->addWidget(cmdGuida);
    bar->addWidget(cmdEsci);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(10, 8, 10, 6);
    root->setSpacing(6);
    root->addLayout(bar);
    root->addWidget(m_grdRecords, 1);
    root->addWidget(panInfo);
}

ExportWindow::~ExportWindow() = default;

QString ExportWindow::exportPath() const
{
    return programFolder() + m_setup.fileName;
}

bool ExportWindow::readyToShow()
{
    if (m_filled)
        return true;
    m_filled = true;
    fillGrid();
    // m_unread starts false, so a fillGrid override that reads no archive counts as a success.
    if (!m_unread)
        return true;
    // Read again if shown again.
    m_filled = false;
    plain(this, kArchiveFailure);
    return false;
}

void ExportWindow::FormShow()
{
    // Shown otherwise than by showModal: the failure closes the window at once.
    if (!readyToShow())
        closeWindow();
}

void ExportWindow::fillGrid()
{
    if (m_setup.archivePath)
        fillFromArchive([](const char *) { return true; });
}

// Done and EmptyArchive pass through in silence; an empty archive is a valid result, not a
// failure.
ExportWindow::Filled ExportWindow::saidIfUnread(Filled filled)
{
    if (filled == Filled::Failed || filled == Filled::Unopened)
        plain(this, kArchiveFailure);
    return filled;
}

ExportWindow::Filled ExportWindow::fillFromArchive(const std::function<bool(const char *)> &listed,
                                                   const std::function<void(GridBuilder &, const char *)> &more)
{
    GridTexts &grid = grdRecords()->texts();
    std::optional<GridBuilder> rows;
    int number = 0;
    Filled outcome = Filled::Done;
    std::optional<RecordArchive> opened;
    // Assumed unread until proved otherwise, so that every early way out, by return or by
    // exception, leaves the export barred.
    m_unread = true;
    try {
        // Opened in a try of its own, so that a failure here returns with the grid untouched,
        // whereas one during the reading resets it.
        opened.emplace(m_setup.archivePath(), m_setup.layout);
    } catch (const std::exception &) {
        return Filled::Unopened;
    }
    RecordArchive &archive = *opened;
    try {
        const int count = archive.count();
        if (count == 0) {
            archive.close();
            m_unread = false;
            return Filled::EmptyArchive;
        }
        // Straight from the archive's blocks, in the archive's own code
        // page; the grid takes the texts in one go, however far the reading
        // got.
        rows.emplace(grid.builder(count));
        const LayoutView &layout = m_setup.layout;
        archive.scan([&](int, const char *record) {
            if (!listed(record))
                return;
            // An int has at most 10 digits, so to_chars cannot run out of room and its error code
            // needs no test. The number rises only for listed records, leaving no gaps in "N.".
            char digits[16];
            const char *end = std::to_chars(digits, digits + sizeof digits, ++number).ptr;
            rows->append(digits, end - digits);
            rows->endCell();
            for (const std::vector<CellPart> &cell : m_cellParts) {
                // No cell is ended here, so later columns move one place left. Columns without
                // pieces must therefore come last in the setup, where the cells that `more`
                // appends after this loop fall under their titles.
                if (cell.empty())
                    continue;
                for (const CellPart &part : cell) {
                    if (part.field < 0) {
                        rows->append(part.literal.constData(), part.literal.size());
                        continue;
                    }
                    const QByteArrayView text = storedText(record, layout, part.field);
                    rows->append(text.data(), text.size());
                }
                // Ended even when all the parts were blank: an empty field must still take its
                // place in the row.
                rows->endCell();
            }
            if (more)
                more(*rows, record);
            rows->endRow();
        });
        // Closing comes before the flag is lowered: if it throws, the filling counts as failed and
        // the export stays barred.
        archive.close();
        m_unread = false;
    } catch (const std::exception &) {
        // The rows read are dropped: they would pass for the archive's.
        outcome = Filled::Failed;
        // Emptying the optional also skips the assignment after the try, which would put the
        // partial rows back.
        rows.reset();
        grid.assign(grid.builder(0));
        grid.setRowCount(kDesignRows);
    }
    // The builder was made for every record, but the grid gets only the listed rows: with 500
    // records and 120 accepted it ends with 120, and with none accepted it has no rows at all.
    if (rows) {
        grid.assign(std::move(*rows));
        grid.setRowCount(number);
    }
    return outcome;
}

void ExportWindow::cmdEsportaClick()
{
    // A partial or empty grid in place of the archive is never written over
    // the old file.
    if (m_unread) {
        plain(this, kArchiveFailure);
        return;
    }
    if (message(this, MessageKind::Confirmation, kAskExport) == Answer::No)
        return;
    std::vector<ExcelColumn> columns;
    columns.reserve(m_setup.columns.size());
    // "N." is not among these columns, although the grid handed over with them holds it as column
    // 0.
    for (const ExportColumn &c : m_setup.columns)
        columns.push_back({c.title, c.width, c.align, c.kind});
    const QString path = exportPath();
    try {
        // A failure arrives as an exception and ends the command, so the offer to open the file
        // follows only a completed export.
        ExcelHtmlExport(path, m_setup.sheetName, columns, grdRecords()->texts());
    } catch (const std::exception &) {
        plain(this, kExportFailed);
        return;
    }
    if (message(this, MessageKind::Confirmation, kExported) != Answer::No)
        TMisc::Open(this, u'"' + path + u'"');
}

void ExportWindow::cmdGuidaClick()
{
    showHelp(this, m_setup.helpTitle, m_setup.helpParagraphs);
}

void ExportWindow::cmdEsciClick()
{
    closeWindow();
}

// Setting archivePath makes the constructor prepare the cell parts and the default fillGrid read
// the archive. It is stored as a callable, so each filling asks for the path anew. The help title
// and paragraphs stay empty here; the overload that takes a topic adds them.
ExportSetup registryExport(const RegistryExport &names, std::vector<ExportColumn> columns)
{
    ExportSetup s;
    s.objectName = QLatin1String(names.objectName);
    s.caption = QString::fromUtf16(names.caption);
    s.fileName = QString::fromUtf16(names.fileName);
    s.sheetName = QString::fromUtf16(names.sheetName);
    s.columns = std::move(columns);
    s.archivePath = inProgramFolder(names.archiveFile);
    s.layout = names.layout;
    return s;
}

} // namespace nx
