#pragma once
// The export windows: a read-only grid of a whole archive (or of a list that
// the window fills itself) and the command that writes the grid to a
// spreadsheet file in the program folder. Each area gives only its values.
// A grid filled as the window opens from an archive that cannot be opened
// or whose reading breaks off keeps the window shut, the failure said once;
// one filled from a choice panel leaves the window on it. Either way the
// export refuses the grid until a filling reads the archive whole. A
// missing archive is an empty one.

#include "common/output/ExcelExport.h"
#include "common/storage/ListLine.h"
#include "common/storage/RecordLayout.h"
#include "common/widgets/Window.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace nx {

class InfoBar;
class Picture;
class TextGrid;
class GridBuilder;

// One grid column after "N.": its title on screen and in the file, its
// header width in the file, its alignment there, how its cell is made from a
// record (literal texts and trimmed fields, joined as they stand), whether
// it holds texts or amounts and its width on screen. A column without pieces
// is made by the window that fills the grid.
struct ExportColumn
{
    QString gridTitle;
    QString title;
    int width = 0;
    Pieces value;
    CellAlign align = CellAlign::Left;
    CellKind kind = CellKind::Text;
    // The operator may type into the column's cells; what is typed reaches
    // only the spreadsheet.
    bool editable = false;
    // On screen, where it differs from the file's width; never narrower
    // than its title.
    int gridWidth = 0;
};

// A column whose grid and file titles are the same, holding one field.
inline ExportColumn fieldColumn(const char16_t *title, int width, std::string_view field,
                                CellKind kind = CellKind::Text)
{
    const QString t = QString::fromUtf16(title);
    return {t, t, width, {Piece::field(field)}, CellAlign::Left, kind};
}

// The column as given, with its own width on screen.
inline ExportColumn withGridWidth(ExportColumn column, int gridWidth)
{
    column.gridWidth = gridWidth;
    return column;
}

// Two fields, each trimmed, joined by one blank (town and province).
inline Pieces joined(std::string_view first, std::string_view second)
{
    return {Piece::field(first), Piece(u" "), Piece::field(second)};
}

struct ExportSetup
{
    QString objectName;
    QString caption;
    QString fileName;  // in the program folder
    QString sheetName;
    std::vector<ExportColumn> columns;
    // The archive the grid is filled from when the window is shown; none for
    // a window that fills its grid itself (fillGrid()).
    std::function<QString()> archivePath;
    LayoutView layout;
    QString helpTitle;
    QStringList helpParagraphs;
};

// What an export of a whole registry in the program folder gives of its
// own: its names, its archive and its record layout.
struct RegistryExport
{
    const char *objectName;
    const char16_t *caption;
    const char16_t *fileName;
    const char16_t *sheetName;
    const char16_t *archiveFile;
    LayoutView layout;
};

ExportSetup registryExport(const RegistryExport &names, std::vector<ExportColumn> columns);
// The same with its help topic (a title and paragraphs).
template <typename Topic>
ExportSetup registryExport(const RegistryExport &names, const Topic &help, std::vector<ExportColumn> columns)
{
    ExportSetup s = registryExport(names, std::move(columns));
    s.helpTitle = help.title;
    s.helpParagraphs = help.paragraphs;
    return s;
}

class ExportWindow : public Window
{
    Q_OBJECT
public:
    ExportWindow(QWidget *owner, ExportSetup setup);
    ~ExportWindow() override;

    // Fills the grid, the first time the window is shown, unless showModal
    // has (readyToShow); a reading that fails closes the window.
    void FormShow() override;
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

    // The file the export writes: the program folder + the file name.
    QString exportPath() const;
    const ExportSetup &setup() const { return m_setup; }

    // The grid; asking for it makes the window's components, as showing
    // the window does: start-up creates the window without them.
    TextGrid *grdRecords() const
    {
        ensureComponents();
        return m_grdRecords;
    }
    // Made with the grid.
    Late<InfoBar> panInfo{this};
    Late<Picture> cmdEsporta{this};
    Late<Picture> cmdGuida{this};
    Late<Picture> cmdEsci{this};

    // The grid as designed: "N." and the columns' grid titles, ten empty rows.
    static constexpr int kDesignRows = 10;

protected:
    void buildComponents() override;
    // Fills the grid before the window first shows; a reading that fails
    // keeps it shut.
    bool readyToShow() override;

    // One row per record of the archive, in file order, as the window
    // opens; the shared rule says a failure. Windows whose grid comes from
    // elsewhere, or from a choice, override it.
    virtual void fillGrid();

    // Unopened: the archive could not be opened at all (an existing file is
    // never created anew); Failed: the reading broke off (a read that failed
    // or found the file cut short).
    enum class Filled { EmptyArchive, Done, Failed, Unopened };
    // The grid from the archive: one row per record that `listed` accepts,
    // "N." counting the listed ones in file order, then the columns' cells
    // and the cells `more` appends (the columns without pieces). An empty or
    // unopened archive leaves the grid as it is; a failure leaves the grid
    // as designed, the rows read before it dropped. After an unopened
    // archive or a failure, until a later filling reads the archive whole,
    // the export gives the archive's failure message and writes nothing:
    // the grid is not what the archive holds.
    // Silent: readyToShow says a failure of the filling as the window opens.
    Filled fillFromArchive(const std::function<bool(const char *record)> &listed,
                           const std::function<void(GridBuilder &rows, const char *record)> &more = {});
    // A filling from a choice panel that could not open the archive or
    // broke off shows the archive's failure message. Returns `filled`.
    Filled saidIfUnread(Filled filled);

private:
    // A column's cell as the fill makes it: fields (by index) and literals
    // already in the code page.
    struct CellPart
    {
        int field = -1;
        QByteArray literal;
    };
    ExportSetup m_setup;
    std::vector<std::vector<CellPart>> m_cellParts;
    TextGrid *m_grdRecords = nullptr;
    bool m_filled = false;
    // The grid is not what the archive holds: the last filling could not
    // open it or broke off.
    bool m_unread = false;
};

} // namespace nx
