// A list table's filter: a named, ordered list of conditions on the list's columns, joined by And and Or,
// with its editing operations, the one evaluation of which rows it passes, and its stored form.
//
// The enabled conditions form groups in list order: a condition with logical_or 0 begins a group, one with
// logical_or 1 joins the group before it. A row passes when every group holds a condition that is true for
// it (Or within a group, And between groups); disabled and blank conditions take no part. The list that
// owns the rows supplies each condition's cell as a text, a number or an unknown column.
#pragma once

#include <cstdint>
#include <type_traits>

#include "mytools/table_view_column.h"
#include "zirk/data_device.h"
#include "zirk/image.h"
#include "zirk/ptrarray.h"

class DATA_IO;
class TABLE_VIEW;

// Operator codes of a condition; 4, 6, 8 and 10 are not used, and a code outside the list is never true.
enum TABLE_FILTER_OPERATOR : uint8_t {
    FILTER_OPERATOR_NONE = 0,
    FILTER_OPERATOR_IS = 1,
    FILTER_OPERATOR_IS_NOT = 2,
    FILTER_OPERATOR_IS_BETWEEN = 3,
    FILTER_OPERATOR_CONTAINS = 5,
    FILTER_OPERATOR_BEGINS_WITH = 7,
    FILTER_OPERATOR_ENDS_WITH = 9,
    FILTER_OPERATOR_IS_AT_LEAST = 11,
    FILTER_OPERATOR_IS_BELOW = 12,
    // What a filter dialog puts into a row whose operator is not chosen yet.
    FILTER_OPERATOR_UNCHOSEN = 255,
};

// The wording of an operator in the filter dialogs ("Is Between"); "" for a code that has none.
const char* filter_operator_text(uint8_t type);

// A row's cell of one column, as the list supplies it to a filter.
struct TABLE_CELL {
    enum KIND : uint8_t { UNKNOWN = 0, TEXT = 1, NUMBER = 2 };
    KIND kind = UNKNOWN;
    const char* text = nullptr;  // TEXT: the cell's text (null counts as empty)
    double number = 0.0;         // NUMBER: the cell's value

    static TABLE_CELL of_text(const char* text) { return {TEXT, text, 0.0}; }
    static TABLE_CELL of_number(double number) { return {NUMBER, nullptr, number}; }
    // A column that the list does not know: every condition on it is false.
    static TABLE_CELL unknown() { return {}; }
};

class TABLE_FILTER_CONDITION : public DATA_DEVICE_CLIENT {
public:
    // Stored forms: 2 is written; below 2 the column id was an int32.
    static constexpr uint8_t STORED_VERSION = 2;

    // A new condition: id -1 (a blank row), operator 0, empty text, values -1.0, disabled, And.
    TABLE_FILTER_CONDITION() { string[0] = '\0'; }

    void assign(const TABLE_FILTER_CONDITION& source);
    // All seven fields equal (the text exactly, case counts).
    bool is_equal(const TABLE_FILTER_CONDITION& other) const;
    int16_t get_id() const { return id; }
    uint8_t get_type() const { return type; }
    void set_string(const char* text) { set_table_text(string, text); }

    // True when the cell passes this condition, whether or not it is enabled: texts compare folded and
    // ignoring case, numbers by the operator; an operator not offered for the cell's kind, or an unknown
    // cell, is false.
    bool test(const TABLE_CELL& cell) const;

    bool serialize(DATA_IO& io) override;
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    int16_t id = -1;   // column id of the tested cell; -1: no column yet
    uint8_t type = 0;  // TABLE_FILTER_OPERATOR
    char string[TABLE_TEXT_SIZE];
    double value = -1.0;
    double secondary_value = -1.0;
    uint8_t enabled = 0;     // 1: takes part in filtering
    uint8_t logical_or = 0;  // 1: joined by Or to the enabled condition before it
};

// Supplies the row's cell that a condition tests (the cell of its column id; a list whose column holds a
// number for some operators and a text for others looks at the condition's operator).
using TABLE_CELL_SOURCE = TABLE_CELL (*)(const TABLE_FILTER_CONDITION& condition, void* context);

class TABLE_FILTER : public DATA_DEVICE_CLIENT {
public:
    static constexpr uint8_t STORED_VERSION = 1;

    TABLE_FILTER();
    ~TABLE_FILTER() override;
    TABLE_FILTER(const TABLE_FILTER&) = delete;
    TABLE_FILTER& operator=(const TABLE_FILTER&) = delete;

    // Deep copy: name, image and every condition.
    void assign(const TABLE_FILTER& source);
    // The same conditions in the same order (the names are not compared).
    bool is_equal(const TABLE_FILTER& other) const;
    // Empty name and image, no conditions.
    void clear();
    void set_name(const char* text) { set_table_text(name, text); }
    bool has_image() const { return image.get_width() > 0 && image.has_pixels(); }

    int32_t get_condition_count() const { return conditions.get_count(); }
    // The condition at index; null outside the list.
    TABLE_FILTER_CONDITION* get_condition(int32_t index) const;
    // A copy overwrites the last condition when that is a blank row (id < 0); otherwise a copy is appended.
    void add_condition(const TABLE_FILTER_CONDITION& condition);
    // A copy goes in at index, the later ones move up; its logical_or is 1 when the condition now at index
    // has 1, else 0 at index 0, else that of the condition before. Nothing for an index above the count.
    void insert_condition(const TABLE_FILTER_CONDITION& condition, int32_t index);
    // A copy overwrites the condition at index; nothing outside the list.
    void set_condition(int32_t index, const TABLE_FILTER_CONDITION& condition);
    // Index of the first condition on the column; -1 when none.
    int32_t get_condition_index(int16_t column_id) const;
    // The same, copying that condition into found.
    int32_t find_condition(int16_t column_id, TABLE_FILTER_CONDITION& found) const;
    // Deletes the condition at index; when it began a group, the next condition begins it in its place.
    void remove_condition(int32_t index);
    // Deletes every condition whose column the view lacks; the other flags stay as they are.
    void remove_unknown_conditions(const TABLE_VIEW& view);

    // True when the row whose cells cell_of supplies passes the filter. A filter without an enabled
    // condition passes every row.
    bool passes(TABLE_CELL_SOURCE cell_of, void* context) const;
    // The same with any callable TABLE_CELL(int16_t column_id) or TABLE_CELL(const TABLE_FILTER_CONDITION&).
    template <typename CELL_OF>
    bool passes_row(const CELL_OF& cell_of) const {
        return passes(
            [](const TABLE_FILTER_CONDITION& condition, void* context) {
                const CELL_OF& row = *static_cast<const CELL_OF*>(context);
                if constexpr (std::is_invocable_v<const CELL_OF&, const TABLE_FILTER_CONDITION&>) {
                    return row(condition);
                } else {
                    return row(condition.id);
                }
            },
            const_cast<CELL_OF*>(&cell_of));
    }

    // Version byte (read and ignored), name, int32 count and the conditions. Reading deletes the present
    // conditions first; a count that the bytes left cannot hold ends the read there.
    bool serialize(DATA_IO& io) override;
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    char name[TABLE_TEXT_SIZE];
    IMAGE image;  // icon in the filter menu; not stored
    // TABLE_FILTER_CONDITIONs in evaluation order, owned.
    PTRARRAY conditions;
};
