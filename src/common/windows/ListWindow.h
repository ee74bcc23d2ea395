#pragma once
// The list panel that every search window and every pending list shares:
// the find edit with "Trova", the sorted fixed-width list of records, the
// optional count line, "Stampa" and "Chiudi". A double click rescans the
// archive and hands every record whose line equals the chosen one to the
// window's copy map, so the last of equal lines in the file is what stays;
// a rescan that fails copies nothing and says so.
// A filling whose reading fails or cannot open the archive is said once and
// leaves the list empty, and Stampa refuses it: a list filled as the window
// opens keeps the window shut, one filled from a choice panel (a search's
// filters, a period) leaves the window on that panel. A missing archive is
// an empty one.
// Each window is this panel configured by a ListSetup.

#include "common/windows/CopyMap.h"
#include "common/widgets/LineList.h"
#include "common/storage/ListLine.h"
#include "common/services/Services.h"
#include "common/widgets/Window.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace nx {

class LineDelegate;

extern const QString kEmptyList;

struct ListSetup
{
    LayoutView layout;
    // Full path of the archive the window reads.
    std::function<QString()> archivePath;
    std::vector<LinePart> line;
    // The pending lists of some areas keep archive order.
    bool sorted = true;
    // Opening of the count line ("Il presente riepilogo contiene "); empty:
    // the window has no count line.
    QString countPrefix;
    QString printTitle;
    // A window with a caller tag copies by the map of its tag; one without
    // (the pending lists) always copies by its first map.
    bool tagged = true;
    std::vector<CopyMap> maps;
    // Lists that fill themselves as they open: the records they list. The
    // test keeps nothing between records (Visit::SideBySide).
    std::function<bool(const char *record)> listedOnShow;
    // A view whose lines only go to the print: a double click does nothing.
    bool picks = true;
    // How "Trova" over an empty list says so.
    MessageKind emptyFind = MessageKind::Plain;
};

// How a list's test sees the records: in file order, or, for a test that
// keeps nothing between records, as two halves of the archive at once, each
// on a thread of its own.
enum class Visit { InFileOrder, SideBySide };

// Records whose trimmed field equals the value exactly (a yes/no mark).
std::function<bool(const char *)> fieldEquals(const LayoutView &layout, std::string_view field,
                                              const QString &value);

class ListWindow : public Window
{
    Q_OBJECT
public:
    // Throws std::logic_error when the line or a map names an unknown field.
    ListWindow(QWidget *owner, const QString &caption, ListSetup setup);
    ~ListWindow() override;

    void FormShow() override;
    void FormClose() override;
    void btnTrovaClick();
    // Prints the list (print()), never one read in part.
    void btnStampaClick();
    void btnChiudiClick();
    void lstRecordsDblClick();

    // The texts of the list, in list order.
    QStringList lines() const;
    const ListLine &line() const { return m_line; }
    const ListSetup &setup() const { return m_setup; }

    QWidget *panContainer;
    QLabel *lblRigo01;
    QLabel *lblRigo02;
    QLabel *lblRigo03;
    QLineEdit *txtTrova;
    QPushButton *btnTrova;
    LineList *lstRecords;
    QLabel *lblTrovate = nullptr; // only with a count line
    QPushButton *btnStampa;
    QPushButton *btnChiudi;
    QLabel *lblMemory = nullptr; // only with a caller tag

protected:
    // Opens the archive, empties the list and lists the records `listed`
    // accepts, sorted when the list is. A failure goes on to the caller;
    // the list is then empty.
    void fillList(const std::function<bool(const char *record)> &listed, Visit visit = Visit::InFileOrder);
    // Runs `fill`, a filling of the list: true when the archive was read
    // whole. Otherwise the failure is said, the list left empty and Stampa
    // refuses it until a filling reads the archive whole.
    bool filledWhole(const std::function<void()> &fill);
    // Whether the window fills its list as it opens, and how: by default
    // the records listedOnShow accepts. A window that fills itself
    // otherwise gives its own filling, which throws on a failed reading.
    virtual bool fillsOnShow() const { return bool(m_setup.listedOnShow); }
    virtual void fillOnShow();
    // Fills the list before the window shows; a reading that fails keeps
    // it shut.
    bool readyToShow() override;
    // The print of Stampa; a window with a printout of its own replaces it.
    virtual void print();
    // A fresh find: the remembered key and txtTrova emptied, the first line
    // selected.
    void resetFind();
    // The window's column, where a search window puts its filter panel.
    QVBoxLayout *body() const { return m_body; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showLines(Lines lines);
    int selectedRow() const;

    ListSetup m_setup;
    ListLine m_line;
    QString m_key; // the find key of the previous "Trova"
    // The last filling did not read the archive whole.
    bool m_unread = false;
    // Filled by readyToShow for the showing under way.
    bool m_filledToShow = false;
    QVBoxLayout *m_body;
    LineDelegate *m_delegate;
};

} // namespace nx
