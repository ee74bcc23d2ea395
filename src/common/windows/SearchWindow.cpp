/*
 * Puts a filter panel in front of the shared list and turns the typed texts into a test run over
 * the archive's raw records. Cerca builds a FilterMatch from the edits, hands it to the base
 * window's filling and, only when the archive was read whole, swaps the filters for the list. With
 * a SearchYear, a year panel comes before the filters and opens them once a year is accepted.
 * Filters, labels and edits are parallel vectors: the same index is the same filter in each.
 */
#include "common/windows/SearchWindow.h"

#include "common/windows/EditorFields.h"
#include "common/widgets/FieldKit.h"
#include "common/windows/RecordEditor.h"
#include "common/services/Services.h"
#include "common/text/Text.h"
#include "common/windows/YearPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <array>
#include <stdexcept>
#include <string_view>

namespace nx {

namespace {

// Folds only A to Z, byte by byte, and has to agree with the lowerAZ applied to the key. Accented
// capitals keep their byte, so a stored "PERÒ" is compared as "perÒ".
char lowerByte(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

// The text in the code page, character by character; false when one of its
// characters is not in the code page, so that no field can hold it.
bool encodeExactly(const QString &text, QByteArray &out)
{
    out.clear();
    for (QChar c : text) {
        const QString one(c);
        const QByteArray b = toWin1252(one);
        // The trip back to Unicode catches characters that the conversion replaced with another.
        // On false, out holds only the part already converted and must not be used as a key.
        if (b.size() != 1 || fromWin1252(b) != one)
            return false;
        out.append(b);
    }
    return true;
}

} // namespace

// Prepares each filter once, so that testing a record needs no conversion. Blank filters are
// dropped, and with none left every record matches.
FilterMatch::FilterMatch(const LayoutView &layout, const std::vector<std::string_view> &fields,
                         const QStringList &texts)
    : m_layout(layout)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        // A field with no text of its own counts as blank.
        const QString text = i < size_t(texts.size()) ? texts[qsizetype(i)] : QString();
        // Trimming only decides whether the filter is blank. The key keeps its spaces, so "de "
        // finds "de rossi" but not "delta".
        if (trim(text).isEmpty())
            continue;
        // Counted before the encoding is tried, so a filter that can match nothing still counts as
        // in use.
        ++m_inUse;
        Active a{layout.index(fields[i]), {}, false};
        // Only filters with text get this far, so an unknown field goes unnoticed while its filter
        // is blank.
        if (a.field < 0)
            throw std::logic_error("search filter of an unknown field: " + std::string(fields[i]));
        // A text outside the code page is remembered as impossible and not dropped: dropping it
        // would widen the search, while no record can contain it.
        a.possible = encodeExactly(lowerAZ(text), a.key);
        m_active.push_back(std::move(a));
    }
}

// Passes a record only when every active filter's key occurs somewhere in its field. It changes no
// member and works in a local buffer, so two threads can share one object.
bool FilterMatch::operator()(const char *record) const
{
    // The length comes from a single byte, at most 255, so a field always fits.
    std::array<char, 256> lowered;
    for (const Active &a : m_active) {
        if (!a.possible)
            return false;
        const char *p = record + m_layout.offsets[a.field];
        // A field is a length byte followed by its text. Capping at the capacity keeps the
        // comparison out of the next field: with capacity 30, a length byte of 200 reads 30
        // characters.
        const int length = std::min<int>(static_cast<unsigned char>(p[0]), m_layout.fields[a.field].capacity);
        for (int i = 0; i < length; ++i)
            lowered[size_t(i)] = lowerByte(p[1 + i]);
        const std::string_view field(lowered.data(), size_t(length));
        // The key may start anywhere: "ross" is found in "ROSSI MARIO" and in "DE ROSSI". A key
        // longer than the text is never found.
        if (field.find(std::string_view(a.key.constData(), size_t(a.key.size()))) == std::string_view::npos)
            return false;
    }
    return true;
}

SearchWindow::SearchWindow(QWidget *owner, const QString &caption, ListSetup setup, std::vector<SearchFilter> filters,
                           std::optional<SearchYear> year)
    : ListWindow(owner, caption, std::move(setup))
    , m_filters(std::move(filters))
{
    panAvvio = make<QWidget>(this, "panAvvio");
    lblRigo04 = makeLabel(panAvvio,
                          QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti nelle "
                                         "schede da trovare e premere il pulsante Cerca."),
                          "lblRigo04");
    lblRigo05 = makeLabel(panAvvio, QStringLiteral("Lasciare in bianco tutti gli altri campi."), "lblRigo05");
    lblRigo06 = makeLabel(panAvvio,
                          QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."),
                          "lblRigo06");

    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(14);
    m_grid->setVerticalSpacing(10);
    for (size_t i = 0; i < m_filters.size(); ++i) {
        const SearchFilter &f = m_filters[i];
        auto *edit = make<QLineEdit>(panAvvio, f.edit);
        acceptCodePageOnly(edit);
        const QString frame = f.frame ? QString::fromLatin1(f.frame) : frameName(edit->objectName());
        new HighlightFrame(edit, frame);
        auto *label = makeLabel(panAvvio, QString::fromUtf8(f.label));
        label->setBuddy(edit);
        m_labels.push_back(label);
        m_edits.push_back(edit);
    }
    // Has to follow the loop, since it places the labels and edits created there.
    setFilterColumns(1);
    // Enter moves to the next filter, from the last back to the first.
    for (size_t i = 0; i < m_edits.size(); ++i)
        onReturnFocus(m_edits[i], m_edits[(i + 1) % m_edits.size()]);

    btnCerca = makeButton(panAvvio, "btnCerca", QStringLiteral("Cerca"));
    btnAnnulla = makeButton(panAvvio, "btnAnnulla", QStringLiteral("Chiudi"));
    lblAttendere = makeLabel(panAvvio, QStringLiteral("Ricerca schede in corso. Attendere..."), "lblAttendere");
    setBold(lblAttendere);
    QPalette wait = lblAttendere->palette();
    wait.setColor(QPalette::WindowText, QColor(180, 0, 0));
    lblAttendere->setPalette(wait);
    lblAttendere->hide();
    lblConta = makeStateLabel(panAvvio, "lblConta");

    auto *commands = new QHBoxLayout;
    commands->addWidget(lblAttendere);
    commands->addStretch();
    commands->addWidget(btnCerca);
    commands->addWidget(btnAnnulla);

    auto *column = new QVBoxLayout(panAvvio);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(lblRigo04);
    column->addWidget(lblRigo05);
    column->addWidget(lblRigo06);
    column->addSpacing(18);
    column->addLayout(m_grid);
    column->addStretch();
    column->addLayout(commands);

    // Goes above the list's container in the same column; the two take turns, and the list stays
    // hidden until a search succeeds.
    body()->insertWidget(0, panAvvio, 1);
    panContainer->hide();

    // Comes after panAvvio is in place, because the year panel is inserted above it and hides it.
    if (year)
        makeYearPanel(*year);

    // The press arrives before the click, which gives the waiting text a chance to be painted
    // before the search occupies the window's thread.
    connect(btnCerca, &QPushButton::pressed, this, &SearchWindow::btnCercaMouseDown);
    onClick(btnCerca, this, &SearchWindow::btnCercaClick);
    onClick(btnAnnulla, this, &SearchWindow::btnAnnullaClick);
    addWayOut(btnAnnulla);
}

void SearchWindow::makeYearPanel(const SearchYear &year)
{
    panAnno = make<QWidget>(this, "panAnno");
    auto *title = makeLabel(panAnno, year.title, "lblTitolo");
    setBold(title, 14);
    auto *note1 = makeLabel(panAnno, year.note1, "lblInfo01");
    auto *note2 = makeLabel(panAnno, year.note2, "lblInfo02");
    note1->setWordWrap(true);
    note2->setWordWrap(true);

    YearPanelSetup setup;
    setup.extension = year.extension;
    // Opens the filters in place of the year panel. The accepted text is not used here, and the
    // list is hidden too, so the choice always leads to a fresh search.
    setup.accepted = [this](const QString &) {
        panAnno->hide();
        panContainer->hide();
        panAvvio->show();
        if (!m_edits.empty())
            m_edits.front()->setFocus();
    };
    yearPanel = new YearPanel(panAnno, std::move(setup));
    yearPanel->setObjectName(QStringLiteral("panAnnoVoce"));
    yearPanel->lblApri->setObjectName(QStringLiteral("lblInfoAnno"));
    // These members point at the year panel's own widgets, not at copies, so they stay valid only
    // as long as the panel does.
    txtAnno = yearPanel->txtAnno;
    btnApri = yearPanel->btnApri;
    lblFile = yearPanel->lblFile;

    btnNoCerca = makeButton(panAnno, "btnNoCerca", QStringLiteral("Cerca"));
    // Stays disabled on this panel; a search starts from the filter panel, after a year is
    // accepted.
    btnNoCerca->setEnabled(false);
    btnClose = makeButton(panAnno, "btnClose", QStringLiteral("Chiudi"));
    auto *commands = new QHBoxLayout;
    commands->addStretch();
    commands->addWidget(btnNoCerca);
    commands->addWidget(btnClose);

    auto *column = new QVBoxLayout(panAnno);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(title);
    column->addSpacing(8);
    column->addWidget(note1);
    column->addWidget(note2);
    column->addWidget(yearPanel, 1);
    column->addLayout(commands);

    body()->insertWidget(0, panAnno, 1);
    panAvvio->hide();
    onClick(btnClose, this, &SearchWindow::btnAnnullaClick);
    addWayOut(btnClose);
}

// Points the caller's named members at the edits in filter order. Only the number is checked: two
// members passed in the wrong order would silently exchange their filters.
void SearchWindow::bindFilterEdits(std::initializer_list<QLineEdit **> members)
{
    if (members.size() != m_edits.size())
        throw std::logic_error("search window members do not match its filters");
    size_t i = 0;
    for (QLineEdit **member : members)
        *member = m_edits[i++];
}

// Only for a window set up with a caller tag, since lblMemory is null without one.
void SearchWindow::setCallerTag(const QString &tag)
{
    lblMemory->setText(tag);
}

// Lays the filters out again in the given number of columns, which must be at least 1 because the
// row is found by division.
void SearchWindow::setFilterColumns(int columns)
{
    // Deleting a layout item leaves its widget alive, so the same labels and edits can be placed
    // again below.
    while (QLayoutItem *item = m_grid->takeAt(0))
        delete item;
    // Each column is a caption, its edit and a gap before the next column.
    const int editWidth = columns == 1 ? 470 : 250;
    // Two filter columns use grid columns 0 to 2 and 3 to 5. The gap after the first is 16 wide,
    // while the last gap has no minimum and stretches to take the spare width.
    for (int c = 0; c < columns; ++c) {
        m_grid->setColumnMinimumWidth(3 * c + 1, editWidth);
        m_grid->setColumnMinimumWidth(3 * c + 2, c + 1 < columns ? 16 : 0);
        m_grid->setColumnStretch(3 * c + 2, c + 1 < columns ? 0 : 1);
    }
    for (size_t i = 0; i < m_edits.size(); ++i) {
        // Filters run across and then down: with 2 columns, filter 3 lands in row 1, its label in
        // grid column 3 and its edit in 4.
        const int row = int(i) / columns, c = int(i) % columns;
        m_grid->addWidget(m_labels[i], row, 3 * c, Qt::AlignRight);
        m_grid->addWidget(m_edits[i], row, 3 * c + 1);
    }
}

void SearchWindow::FormShow()
{
    ListWindow::FormShow();
    // A window with a year panel starts from it at every showing, even if the last use ended on
    // the list.
    if (panAnno) {
        panAvvio->hide();
        panContainer->hide();
        panAnno->show();
        yearPanel->start();
        return;
    }
    if (!m_edits.empty())
        m_edits.front()->setFocus();
}

void SearchWindow::FormClose()
{
    ListWindow::FormClose();
    // Keeps the waiting text from being there when the window is shown again.
    lblAttendere->hide();
}

void SearchWindow::btnCercaMouseDown()
{
    lblAttendere->show();
}

void SearchWindow::btnCercaClick()
{
    // The waiting text shown on the press goes however the search ends: a
    // failed read leaves the filters in view, to search again.
    const auto waited = qScopeGuard([this] { lblAttendere->hide(); });
    // Built in the same order as the edits, because FilterMatch pairs fields and texts by index.
    std::vector<std::string_view> fields;
    QStringList texts;
    for (size_t i = 0; i < m_filters.size(); ++i) {
        fields.push_back(m_filters[i].field);
        texts.append(m_edits[i]->text());
    }
    // Lives until the filling below has returned, since the test refers to it. It keeps nothing
    // between records, as Visit::SideBySide requires.
    const FilterMatch match(setup().layout, fields, texts);
    lblConta->setText(QString::number(match.inUse()));
    // A reading that fails leaves the window on its filters, to search again.
    if (!filledWhole([&] { fillList([&match](const char *record) { return match(record); }, Visit::SideBySide); }))
        return;
    // The label exists only with a count prefix; with the prefix "Il presente riepilogo contiene "
    // and 12 records it ends in "contiene 12 schede."
    if (lblTrovate)
        lblTrovate->setText(setup().countPrefix + QString::number(lstRecords->count()) + QStringLiteral(" schede."));
    // Reached only after a whole reading, so the list never appears with part of the results.
    panAvvio->hide();
    panContainer->show();
    txtTrova->clear();
    txtTrova->setFocus();
}

void SearchWindow::btnAnnullaClick()
{
    closeWindow();
}

} // namespace nx
