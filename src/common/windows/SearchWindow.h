#pragma once
// A search window: the filter panel panAvvio over the list panel. "Cerca"
// lists the records in which every filter in use occurs in its field, A to Z
// folded to lower case, and shows the list; a window runs one search.

#include "common/windows/ListWindow.h"

#include <initializer_list>
#include <optional>
#include <vector>

class QGridLayout;

namespace nx {

struct SearchFilter
{
    const char *label;
    const char *edit;
    std::string_view field;
    const char *frame = nullptr; // default: "eff" and the edit's name without "txt"
};

// The search rule for one record: true when each filter in use (trimmed
// text not empty) occurs, untrimmed and with A to Z in lower case, in the
// untrimmed lower-case text of its field. Filters not in use are not tested,
// so with none in use every record is listed.
class FilterMatch
{
public:
    // texts[i] is matched against fields[i] (names of the layout).
    FilterMatch(const LayoutView &layout, const std::vector<std::string_view> &fields, const QStringList &texts);
    int inUse() const { return m_inUse; }
    bool operator()(const char *record) const;

private:
    struct Active
    {
        int field;
        QByteArray key;  // in the code page, lower case
        bool possible;   // false: the text holds a character no field can
    };
    LayoutView m_layout;
    std::vector<Active> m_active;
    int m_inUse = 0;
};

class YearPanel;

// A search over a yearly archive of another area (the contracts' booking
// import, the fines' contract picker): the year panel panAnno comes first,
// and its year names the archive that the search reads.
struct SearchYear
{
    QString extension; // ".car"
    QString title;     // lblTitolo
    QString note1;     // lblInfo01
    QString note2;     // lblInfo02
};

class SearchWindow : public ListWindow
{
    Q_OBJECT
public:
    SearchWindow(QWidget *owner, const QString &caption, ListSetup setup, std::vector<SearchFilter> filters,
                 std::optional<SearchYear> year = std::nullopt);

    void FormShow() override;
    void FormClose() override;
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();

    // lblMemory := the caller's tag.
    void setCallerTag(const QString &tag);

    QLineEdit *filterEdit(int i) const { return m_edits[size_t(i)]; }
    int filterCount() const { return int(m_edits.size()); }

    QWidget *panAvvio;
    QLabel *lblRigo04;
    QLabel *lblRigo05;
    QLabel *lblRigo06;
    QPushButton *btnCerca;
    QPushButton *btnAnnulla;
    QLabel *lblAttendere;
    QLabel *lblConta;

    // Only with a year panel (nullptr otherwise). lblFile holds the archive
    // of the year accepted.
    QWidget *panAnno = nullptr;
    YearPanel *yearPanel = nullptr;
    QLineEdit *txtAnno = nullptr;
    QPushButton *btnApri = nullptr;
    QPushButton *btnClose = nullptr;
    QPushButton *btnNoCerca = nullptr;
    QLabel *lblFile = nullptr;

protected:
    // The window's named members for its filter edits, in filter order.
    void bindFilterEdits(std::initializer_list<QLineEdit **> members);
    // The filters in rows of `columns` captioned edits, filled row by row
    // in filter order (one column as made).
    void setFilterColumns(int columns);

private:
    void makeYearPanel(const SearchYear &year);

    std::vector<SearchFilter> m_filters;
    std::vector<QLineEdit *> m_edits;
    std::vector<QLabel *> m_labels;
    QGridLayout *m_grid;
};

// The caller-tag protocol of every picker and search: a fresh W owned by the
// caller, tagged, shown modally and deleted when it closes.
template <typename W>
void pick(QWidget *caller, const QString &tag)
{
    showFresh<W>(caller, [&tag](W &w) { w.setCallerTag(tag); });
}

} // namespace nx
