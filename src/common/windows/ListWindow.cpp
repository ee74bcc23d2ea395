#include "common/windows/ListWindow.h"

#include "common/widgets/FieldKit.h"
#include "common/output/ListReport.h"
#include "common/storage/Record.h"
#include "common/storage/RecordArchive.h"
#include "common/windows/RecordEditor.h"
#include "common/services/Services.h"
#include "common/storage/SideBySide.h"
#include "common/text/Text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace nx {

const QString kEmptyList = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// Every item as wide as the longest line (at least 1400), so the columns
// scroll together and no line is cut short.
class LineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int width = 1400;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {width, QStyledItemDelegate::sizeHint(option, index).height()};
    }
};

std::function<bool(const char *)> fieldEquals(const LayoutView &layout, std::string_view field,
                                              const QString &value)
{
    Pieces p{Piece::field(field)};
    bindPieces(p, layout);
    // A value the code page holds as it is compares with the stored bytes:
    // each byte reads as one character of its own, so the bytes are equal
    // exactly when the texts are, and no record is decoded.
    const QByteArray stored = toWin1252(value);
    if (fromWin1252(stored) == value) {
        const int index = p.front().index;
        return [layout, index, stored](const char *record) { return storedText(record, layout, index) == stored; };
    }
    return [p, layout, value](const char *record) { return piecesText(p, record, layout) == value; };
}

ListWindow::ListWindow(QWidget *owner, const QString &caption, ListSetup setup)
    : Window(owner)
    , m_setup(std::move(setup))
    , m_line(m_setup.layout, m_setup.line)
{
    bindCopyMaps(m_setup.maps, m_setup.layout);
    setWindowTitle(caption);
    // Opens at its own size, but can grow, up to maximised, until a whole
    // list line shows.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    // Showing sizes a window to its contents, which would cut the lines.
    setMinimumSize(862, 560);
    setPlacement(Placement::Screen);

    if (m_setup.tagged)
        lblMemory = makeStateLabel(this, "lblMemory");

    panContainer = make<QWidget>(this, "panContainer");
    lblRigo01 = makeLabel(panContainer,
                          QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da "
                                         "cercare e premere il pulsante Trova."),
                          "lblRigo01");
    lblRigo02 = makeLabel(panContainer,
                          QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, "
                                         "fare di nuovo clic su Trova."),
                          "lblRigo02");
    lblRigo03 = makeLabel(panContainer,
                          QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
                          "lblRigo03");
    setBold(lblRigo03);
    QPalette crimson = lblRigo03->palette();
    crimson.setColor(QPalette::WindowText, QColor(220, 20, 60));
    lblRigo03->setPalette(crimson);

    txtTrova = make<QLineEdit>(panContainer, "txtTrova");
    setBold(txtTrova, 12);
    btnTrova = makeButton(panContainer, "btnTrova", QStringLiteral("Trova"));

    lstRecords = make<LineList>(panContainer, "lstRecords");
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPointSize(11);
    lstRecords->setFont(mono);
    QPalette black = lstRecords->palette();
    black.setColor(QPalette::Text, Qt::black);
    black.setColor(QPalette::Base, Qt::white);
    lstRecords->setPalette(black);
    lstRecords->setTextElideMode(Qt::ElideNone);
    lstRecords->setWordWrap(false);
    lstRecords->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_delegate = new LineDelegate(lstRecords);
    lstRecords->setItemDelegate(m_delegate);
    lstRecords->viewport()->installEventFilter(this);
    if (!m_setup.picks)
        lblRigo03->hide();

    if (!m_setup.countPrefix.isEmpty()) {
        lblTrovate = makeLabel(panContainer, m_setup.countPrefix + QStringLiteral("0 schede."), "lblTrovate");
        setBold(lblTrovate);
    }
    btnStampa = makeButton(panContainer, "btnStampa", QStringLiteral("Stampa"));
    btnChiudi = makeButton(panContainer, "btnChiudi", QStringLiteral("Chiudi"));

    auto *find = new QHBoxLayout;
    find->addWidget(txtTrova, 1);
    find->addWidget(btnTrova);

    auto *commands = new QHBoxLayout;
    if (lblTrovate)
        commands->addWidget(lblTrovate);
    commands->addStretch();
    commands->addWidget(btnStampa);
    commands->addWidget(btnChiudi);

    auto *list = new QVBoxLayout(panContainer);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(6);
    list->addWidget(lblRigo01);
    list->addWidget(lblRigo02);
    list->addWidget(lblRigo03);
    list->addSpacing(4);
    list->addLayout(find);
    list->addWidget(lstRecords, 1);
    list->addLayout(commands);

    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(16, 14, 16, 14);
    m_body->addWidget(panContainer, 1);

    onReturnFocus(txtTrova, btnTrova);
    onClick(btnTrova, this, &ListWindow::btnTrovaClick);
    onClick(btnStampa, this, &ListWindow::btnStampaClick);
    onClick(btnChiudi, this, &ListWindow::btnChiudiClick);
    addWayOut(btnChiudi);
}

ListWindow::~ListWindow() = default;

bool ListWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A double click anywhere on the list picks the selected line.
    if (watched == lstRecords->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        if (m_setup.picks)
            lstRecordsDblClick();
        return true;
    }
    return Window::eventFilter(watched, event);
}

void ListWindow::fillOnShow()
{
    fillList(m_setup.listedOnShow, Visit::SideBySide);
}

bool ListWindow::filledWhole(const std::function<void()> &fill)
{
    m_unread = true;
    try {
        fill();
    } catch (const std::exception &) {
        // An empty or partial list would pass for the archive's.
        lstRecords->clear();
        plain(this, kArchiveFailure);
        return false;
    }
    m_unread = false;
    return true;
}

bool ListWindow::readyToShow()
{
    if (!fillsOnShow())
        return true;
    m_filledToShow = filledWhole([this] { fillOnShow(); });
    return m_filledToShow;
}

void ListWindow::FormShow()
{
    resetFind();
    if (!fillsOnShow())
        return;
    // Shown otherwise than by showModal, the list fills now, and a failure
    // closes the window at once.
    if (!std::exchange(m_filledToShow, false) && !filledWhole([this] { fillOnShow(); })) {
        closeWindow();
        return;
    }
    txtTrova->setFocus();
}

void ListWindow::resetFind()
{
    m_key.clear();
    lstRecords->setCurrentRow(0);
    txtTrova->clear();
}

void ListWindow::FormClose()
{
    m_filledToShow = false;
    lstRecords->clear();
}

void ListWindow::showLines(Lines lines)
{
    const QFontMetrics fm(lstRecords->font());
    m_delegate->width = std::max<int>(1400, int(lines.longest()) * fm.horizontalAdvance(QLatin1Char('M')) + 16);
    // The list was emptied once the archive opened.
    if (!lines.isEmpty())
        lstRecords->setLines(std::move(lines));
}

namespace {

// From an archive this large a test free to do so sees its two halves at
// once: below it the thread costs more than it saves.
constexpr qint64 kSideBySideBytes = 8 << 20;

// The lines of the records `listed` accepts, in list order when sorted. A
// failure is handed back in `failed`, with no lines.
Lines readLines(const RecordArchive &archive, const ListSetup &setup, const ListLine &line,
                const std::function<bool(const char *)> &listed, Visit visit, std::exception_ptr &failed)
{
    struct Part
    {
        Lines lines;
        std::optional<LineKeys> keys;
        std::exception_ptr failed;
    };
    const auto fill = [&](Part &part, int from, int to, bool keyed) {
        // Room for every record's line, so that the table never moves.
        part.lines.reserve(to - from);
        try {
            archive.scan(from, to, [&](int, const char *record) {
                if (listed(record))
                    line.append(part.lines, record);
            });
        } catch (...) {
            part.failed = std::current_exception();
        }
        if (keyed)
            part.keys.emplace(part.lines, 0, part.lines.size());
    };
    const int count = archive.count();
    const int half = count / 2;
    Part first, second;
    if (visit == Visit::SideBySide && qint64(count) * setup.layout.size >= kSideBySideBytes
        && runSideBySide([&] { fill(second, half, count, setup.sorted); },
                         [&] { fill(first, 0, half, setup.sorted); })) {
        failed = first.failed ? first.failed : second.failed;
        if (failed)
            return {};
        const qsizetype base = first.lines.size();
        first.lines.append(std::move(second.lines));
        if (setup.sorted)
            LineKeys::order(first.lines, *first.keys, 0, *second.keys, base);
        return std::move(first.lines);
    }
    fill(first, 0, count, false);
    failed = first.failed;
    if (failed)
        return {};
    if (setup.sorted)
        sortLines(first.lines);
    return std::move(first.lines);
}

} // namespace

void ListWindow::fillList(const std::function<bool(const char *)> &listed, Visit visit)
{
    Lines lines;
    std::exception_ptr failed;
    try {
        RecordArchive archive(m_setup.archivePath(), m_setup.layout);
        lstRecords->clear();
        lines = readLines(archive, m_setup, m_line, listed, visit, failed);
        if (!failed)
            archive.close();
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed) {
        lstRecords->clear();
        std::rethrow_exception(failed);
    }
    showLines(std::move(lines));
}

QStringList ListWindow::lines() const
{
    return lstRecords->lines().toList();
}

int ListWindow::selectedRow() const
{
    return lstRecords->selectedRow();
}

void ListWindow::btnTrovaClick()
{
    try {
        const int count = lstRecords->count();
        if (count == 0) {
            message(this, m_setup.emptyFind, kEmptyList);
            return;
        }
        if (selectedRow() < 0)
            lstRecords->setCurrentRow(0);
        const QString key = lowerAZ(txtTrova->text());
        const bool again = key == m_key;
        m_key = key;
        if (key.isEmpty())
            return;
        // A new key starts at the first line; the same key after the selected
        // one, coming round to it last.
        const int from = again ? selectedRow() + 1 : 0;
        for (int i = 0; i < count; ++i) {
            const int row = (from + i) % count;
            if (lowerAZ(lstRecords->text(row)).contains(key)) {
                lstRecords->setCurrentRow(row);
                lstRecords->scrollToRow(row);
                return;
            }
        }
    } catch (const std::exception &) {
        // A failed find changes nothing worth a message.
    }
}

void ListWindow::btnStampaClick()
{
    if (m_unread) {
        plain(this, kArchiveFailure);
        return;
    }
    print();
}

void ListWindow::print()
{
    guarded(this, [this] { printList(this, m_setup.printTitle, lines()); });
}

void ListWindow::btnChiudiClick()
{
    closeWindow();
}

void ListWindow::lstRecordsDblClick()
{
    const CopyMap *map = nullptr;
    if (m_setup.tagged)
        map = mapForTag(m_setup.maps, lblMemory->text());
    else if (!m_setup.maps.empty())
        map = &m_setup.maps.front();
    QWidget *target = map && map->window ? map->window() : nullptr;

    // The equal records are copied once the archive has been read whole:
    // a reading that breaks off copies none of them.
    std::vector<std::pair<int, QByteArray>> equal;
    try {
        RecordArchive archive(m_setup.archivePath(), m_setup.layout);
        const int row = selectedRow();
        if (row >= 0 && target) {
            const QString chosen = trim(lstRecords->text(row));
            archive.scan([&](int n, const char *record) {
                if (trim(m_line.build(record)) == chosen)
                    equal.emplace_back(n, QByteArray(record, m_setup.layout.size));
            });
        }
        archive.close();
    } catch (const std::exception &) {
        // Said: a picker closing with nothing copied would pass for a pick
        // of nothing.
        plain(this, kArchiveFailure);
        closeWindow();
        return;
    }
    try {
        for (const auto &[n, record] : equal)
            applyCopyMap(*map, target, record.constData(), m_setup.layout, n);
    } catch (const std::exception &) {
        // A map that cannot reach all its targets has written nothing; the
        // picker just closes.
    }
    closeWindow();
}

} // namespace nx
