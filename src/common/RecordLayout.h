#pragma once
// A record is a packed run of text fields: one length byte, then the field's
// capacity in Windows-1252 bytes. Each record type is a table of its fields;
// offsets and sizes follow from the table, and each type checks its size at
// compile time.

#include <QString>
#include <array>
#include <cstddef>
#include <string_view>

namespace nx {

// How a field is bound to its component on the editor.
enum class FieldKind {
    Edit,  // line edit, by text
    Combo, // editable combo, by text
    Flag,  // check box: "Sì" / "No"
    Label, // hidden label (attachments), by text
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

// A record's own fields followed by the attachments.
template <std::size_t N>
constexpr std::array<FieldDef, N + kAttachmentFields.size()> withAttachments(const std::array<FieldDef, N> &fields)
{
    std::array<FieldDef, N + kAttachmentFields.size()> all{};
    for (std::size_t i = 0; i < N; ++i)
        all[i] = fields[i];
    for (std::size_t i = 0; i < kAttachmentFields.size(); ++i)
        all[N + i] = kAttachmentFields[i];
    return all;
}

} // namespace nx
