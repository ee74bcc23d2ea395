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

} // namespace nx
