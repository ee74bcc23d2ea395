#pragma once
// A record is a packed run of text fields: one length byte, then the field's
// capacity in Windows-1252 bytes. Each record type is a table of its fields;
// offsets and sizes follow from the table, and each type checks its size at
// compile time.

#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace nx {

// How a field is bound to its component on the editor.
enum class FieldKind {
    Edit,  // line edit, by text
    Combo, // editable combo, by text
    Flag,  // check box: "Sì" / "No"
    Label, // label, shown or hidden, by text
};

struct FieldDef
{
    std::string_view name;      // the field's name in code
    int capacity;               // characters
    std::string_view component; // the editor component bound to it
    FieldKind kind;
    std::string_view caption;   // the label on the card, if any
};

// A record type seen through its field table, whatever its length.
struct LayoutView
{
    const FieldDef *fields = nullptr;
    int count = 0;
    const int *offsets = nullptr;
    int size = 0;

    int index(std::string_view name) const; // -1 when absent
    int indexOfComponent(std::string_view component) const;
    const FieldDef &at(int i) const { return fields[i]; }
};

template <std::size_t N>
struct RecordLayout
{
    std::array<FieldDef, N> fields;
    std::array<int, N + 1> offsets{};

    constexpr explicit RecordLayout(const std::array<FieldDef, N> &f)
        : fields(f)
    {
        int o = 0;
        for (std::size_t i = 0; i < N; ++i) {
            offsets[i] = o;
            o += fields[i].capacity + 1;
        }
        offsets[N] = o;
    }

    constexpr int size() const { return offsets[N]; }
    constexpr int fieldCount() const { return int(N); }
    constexpr int index(std::string_view name) const
    {
        for (std::size_t i = 0; i < N; ++i)
            if (fields[i].name == name)
                return int(i);
        return -1;
    }
    constexpr int offsetOf(std::string_view name) const { return offsets[index(name)]; }

    LayoutView view() const { return {fields.data(), int(N), offsets.data(), size()}; }
};

// The three attached files and their descriptions that end the records of
// the editors with attachments, bound to the hidden labels that the
// attachment dialog writes.
inline constexpr std::array<FieldDef, 6> kAttachmentFields{{
    {"attachmentPath01", 250, "lblFile01", FieldKind::Label, ""},
    {"attachmentPath02", 250, "lblFile02", FieldKind::Label, ""},
    {"attachmentPath03", 250, "lblFile03", FieldKind::Label, ""},
    {"attachmentDescription01", 250, "lblDesc01", FieldKind::Label, ""},
    {"attachmentDescription02", 250, "lblDesc02", FieldKind::Label, ""},
    {"attachmentDescription03", 250, "lblDesc03", FieldKind::Label, ""},
}};

// Field tables joined end to end, in the order given.
template <std::size_t... N>
constexpr std::array<FieldDef, (N + ...)> joinFields(const std::array<FieldDef, N> &...parts)
{
    std::array<FieldDef, (N + ...)> all{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + at), at += N), ...);
    return all;
}

// A record's own fields followed by the attachments.
template <std::size_t N>
constexpr std::array<FieldDef, N + kAttachmentFields.size()> withAttachments(const std::array<FieldDef, N> &fields)
{
    return joinFields(fields, kAttachmentFields);
}

// Fields repeated on numbered rows and stored column by column: every row of
// the first column, then every row of the next. A column is given by its
// stems; row r's field and component carry r in two digits
// ("lineQuantity07", "txtQuant07"). The fields point at names this object
// holds, so it is declared as a constant of its own and outlives them.
template <std::size_t Columns, int Rows>
class RowColumns
{
    static_assert(Rows >= 1 && Rows <= 99, "rows are numbered in two digits");

public:
    static constexpr std::size_t kCount = Columns * Rows;

    constexpr explicit RowColumns(const std::array<FieldDef, Columns> &stems)
    {
        for (std::size_t c = 0; c < Columns; ++c)
            for (int r = 1; r <= Rows; ++r) {
                const std::size_t i = c * Rows + std::size_t(r - 1);
                m_fields[i] = stems[c];
                m_fields[i].name = numbered(m_names[i], stems[c].name, r);
                m_fields[i].component = numbered(m_components[i], stems[c].component, r);
            }
    }

    constexpr const std::array<FieldDef, kCount> &fields() const { return m_fields; }

    // The field name of row r (1 to Rows) of the column with this stem.
    constexpr std::string_view name(std::string_view stem, int row) const
    {
        for (std::size_t i = 0; i < kCount; i += Rows)
            if (m_fields[i].name.substr(0, m_fields[i].name.size() - 2) == stem)
                return m_fields[i + std::size_t(row - 1)].name;
        return {};
    }

private:
    using Name = std::array<char, 32>;

    static constexpr std::string_view numbered(Name &out, std::string_view stem, int row)
    {
        if (stem.size() + 2 > out.size())
            throw "stem too long";
        std::copy(stem.begin(), stem.end(), out.begin());
        out[stem.size()] = char('0' + row / 10);
        out[stem.size() + 1] = char('0' + row % 10);
        return {out.data(), stem.size() + 2};
    }

    std::array<Name, kCount> m_names{};
    std::array<Name, kCount> m_components{};
    std::array<FieldDef, kCount> m_fields{};
};

} // namespace nx
