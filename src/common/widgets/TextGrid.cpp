#include "common/widgets/TextGrid.h"

#include "common/text/GridSort.h"
#include "common/text/Text.h"

#include <QCollator>
#include <QHeaderView>
#include <numeric>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace nx {

namespace {

// A row's cells' ends take two bytes each; a row of more bytes than two
// bytes can count starts with kLongRow and takes four bytes for each end
// after it. A hundred thousand rows of seventeen cells spare over 3 MB that
// the first list would otherwise touch afresh.
constexpr quint16 kLongRow = 0xFFFF;
constexpr size_t kLongHead = 4;

template <typename End>
End endAt(const char *ends, int column)
{
    End end;
    std::memcpy(&end, ends + sizeof(End) * size_t(column), sizeof end);
    return end;
}

// The bytes of a cell, from a row's ends of type End on.
template <typename End>
QByteArrayView cellAfter(const char *ends, int columns, int column)
{
    const End begin = column == 0 ? 0 : endAt<End>(ends, column - 1);
    return QByteArrayView(ends + sizeof(End) * size_t(columns) + begin, qsizetype(endAt<End>(ends, column) - begin));
}

QByteArrayView rowCell(const char *row, int columns, int column)
{
    return endAt<quint16>(row, 0) == kLongRow ? cellAfter<quint32>(row + kLongHead, columns, column)
                                               : cellAfter<quint16>(row, columns, column);
}

// Writes the ends as End, then the bytes, `skip` bytes into a new row.
template <typename End>
char *writeRow(TextArena &arena, size_t skip, const std::vector<quint32> &ends, const char *bytes)
{
    const size_t head = skip + sizeof(End) * ends.size();
    const size_t used = ends.back();
    char *row = arena.allocate(head + used);
    for (size_t c = 0; c < ends.size(); ++c) {
        const End end = End(ends[c]);
        std::memcpy(row + skip + sizeof end * c, &end, sizeof end);
    }
    std::memcpy(row + head, bytes, used);
    return row;
}

// A row as the grid keeps it: the cells' ends, then the bytes; nullptr for a
// row without text.
const char *storeRow(TextArena &arena, const std::vector<quint32> &ends, const char *bytes)
{
    const size_t used = ends.empty() ? 0 : ends.back();
    if (used == 0)
        return nullptr;
    if (used < kLongRow)
        return writeRow<quint16>(arena, 0, ends, bytes);
    char *row = writeRow<quint32>(arena, kLongHead, ends, bytes);
    std::memcpy(row, &kLongRow, sizeof kLongRow);
    return row;
}

} // namespace

GridBuilder::GridBuilder(int columns, int rows)
    : m_columns(std::max(0, columns))
    , m_rows(size_t(std::max(0, rows)), nullptr)
{
    m_row.resize(4096);
    m_rowEnds.reserve(size_t(m_columns));
}

void GridBuilder::appendText(const QString &text)
{
    const QByteArray bytes = toWin1252(text);
    append(bytes.constData(), bytes.size());
}

void GridBuilder::endRow()
{
    if (m_at < int(m_rows.size())) {
        // A cell never ended takes the rest of the row; text past the last
        // column goes.
        while (int(m_rowEnds.size()) < m_columns)
            m_rowEnds.push_back(quint32(m_used));
        m_rows[size_t(m_at)] = storeRow(m_arena, m_rowEnds, m_row.data());
        ++m_at;
    }
    m_used = 0;
    m_rowEnds.clear();
}

GridTexts::GridTexts(const QStringList &titles, int rows, QObject *parent)
    : QAbstractTableModel(parent)
    , m_titles(titles)
    , m_alignment(size_t(titles.size()), Qt::AlignLeft | Qt::AlignVCenter)
    , m_editable(size_t(titles.size()), false)
    , m_columns(int(titles.size()))
    , m_rows(size_t(std::max(0, rows)), nullptr)
{
}

int GridTexts::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows();
}

int GridTexts::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant GridTexts::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // A stored control is drawn as a space, so the cell stays on one line;
    // the cell itself, which the export writes, keeps it.
    if (role == Qt::DisplayRole)
        return controlsAsSpaces(text(index.row(), index.column()));
    if (role == Qt::EditRole)
        return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_alignment[size_t(index.column())]);
    return {};
}

bool GridTexts::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_editable[size_t(index.column())])
        return false;
    setText(index.row(), index.column(), value.toString());
    return true;
}

void GridTexts::setColumnEditable(int column, bool editable)
{
    m_editable[size_t(column)] = editable;
}

QVariant GridTexts::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns)
        return {};
    if (role == Qt::DisplayRole)
        return m_titles.at(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

Qt::ItemFlags GridTexts::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return m_editable[size_t(index.column())] ? f | Qt::ItemIsEditable : f;
}

QByteArrayView GridTexts::bytes(int row, int column) const
{
    if (row < 0 || row >= rows() || column < 0 || column >= m_columns)
        return {};
    const char *r = m_rows[size_t(row)];
    return r ? rowCell(r, m_columns, column) : QByteArrayView();
}

QString GridTexts::text(int row, int column) const
{
    const QByteArrayView b = bytes(row, column);
    return fromWin1252(b.data(), b.size());
}

void GridTexts::setText(int r, int column, const QString &text)
{
    if (r < 0 || r >= rows() || column < 0 || column >= m_columns)
        return;
    // The row is written anew; its old room stays with the grid.
    QByteArray row;
    std::vector<quint32> ends;
    ends.reserve(size_t(m_columns));
    for (int c = 0; c < m_columns; ++c) {
        if (c == column) {
            row += toWin1252(text);
        } else {
            const QByteArrayView cell = bytes(r, c);
            row.append(cell.data(), cell.size());
        }
        ends.push_back(quint32(row.size()));
    }
    m_rows[size_t(r)] = storeRow(m_arena, ends, row.constData());
    const QModelIndex at = index(r, column);
    Q_EMIT dataChanged(at, at, {Qt::DisplayRole});
}

void GridTexts::setRowCount(int count)
{
    count = std::max(0, count);
    const int old = rows();
    if (count == old)
        return;
    if (count > old)
        beginInsertRows({}, old, count - 1);
    else
        beginRemoveRows({}, count, old - 1);
    m_rows.resize(size_t(count), nullptr);
    if (count > old)
        endInsertRows();
    else
        endRemoveRows();
}

void GridTexts::assign(GridBuilder &&built)
{
    if (built.m_columns != m_columns)
        throw std::logic_error("grid texts of another width");
    beginResetModel();
    m_arena = std::move(built.m_arena);
    m_rows = std::move(built.m_rows);
    endResetModel();
}

void GridTexts::reorderRows(const std::vector<int> &order)
{
    if (order.size() != m_rows.size())
        throw std::logic_error("a row order of another length");
    BigVector<const char *> sorted(m_rows.size());
    for (size_t i = 0; i < order.size(); ++i)
        sorted[i] = m_rows.at(size_t(order[i]));
    beginResetModel();
    m_rows = std::move(sorted);
    endResetModel();
}

void GridTexts::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= m_columns)
        return;
    m_alignment[size_t(column)] = alignment;
    if (rows() > 0)
        Q_EMIT dataChanged(index(0, column), index(rows() - 1, column), {Qt::TextAlignmentRole});
}

TextGrid::TextGrid(QWidget *parent, const char *name, const QStringList &titles, int rows)
    : QTableView(parent)
    , m_texts(new GridTexts(titles, rows, this))
{
    setObjectName(QLatin1String(name));
    setModel(m_texts);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    verticalHeader()->hide();
    // Fixed row heights: the view never measures a hundred thousand rows.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
}

} // namespace nx

namespace {

// A row's key by its first sixteen bytes, as two numbers that order them.
struct DigitKey
{
    quint64 head;
    quint64 next;
    int row;
    bool longer; // over sixteen bytes: equal heads need the stored key
};

quint64 headOf(QByteArrayView key)
{
    quint64 head = 0;
    const qsizetype n = std::min<qsizetype>(key.size(), 8);
    for (qsizetype i = 0; i < n; ++i)
        head |= quint64(quint8(key[i])) << (8 * (7 - i));
    return head;
}

bool digitsOnly(QByteArrayView key)
{
    for (char c : key)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

void StringGridSort(nx::TextGrid *grid, int column)
{
    nx::GridTexts &t = grid->texts();
    if (column < 0 || column >= t.columns() || t.rows() < 2)
        return;
    const int rows = t.rows();
    std::vector<int> order(static_cast<size_t>(rows));
    // Keys of digits alone (the pickup and deadline keys) collate as their
    // bytes compare: digits weigh by their value and a key comes before the
    // longer keys it begins. They sort as stored, nothing decoded; the
    // comparisons give what the collator's would, so equal keys end in the
    // same places too. Each key is taken as its digits are looked at: one
    // pass over the rows, and the keys' room touched only as it is written.
    nx::BigVector<DigitKey> digitKeys;
    digitKeys.reserve(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        const QByteArrayView key = t.bytes(r, column);
        if (!digitsOnly(key))
            break;
        digitKeys.push_back({headOf(key), key.size() > 8 ? headOf(key.sliced(8)) : 0, r, key.size() > 16});
    }
    if (digitKeys.size() == static_cast<size_t>(rows)) {
        // Digits are never zero, so equal numbers with sixteen bytes or
        // fewer are equal keys.
        std::sort(digitKeys.begin(), digitKeys.end(), [&t, column](const DigitKey &a, const DigitKey &b) {
            if (a.head != b.head)
                return a.head < b.head;
            if (a.next != b.next)
                return a.next < b.next;
            // Equal short keys are settled here: reading the rows again would
            // take a cache miss for each of the many equal dates.
            if (!a.longer && !b.longer)
                return false;
            const QByteArrayView ka = t.bytes(a.row, column), kb = t.bytes(b.row, column);
            return std::string_view(ka.data(), size_t(ka.size())) < std::string_view(kb.data(), size_t(kb.size()));
        });
        for (int i = 0; i < rows; ++i)
            order[size_t(i)] = digitKeys[size_t(i)].row;
        t.reorderRows(order);
        return;
    }
    // Each key decoded and collated once; the rows then move as they are
    // stored.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(rows));
    for (int r = 0; r < rows; ++r)
        keys.push_back(collator.sortKey(t.text(r, column)));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&keys](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    t.reorderRows(order);
}
