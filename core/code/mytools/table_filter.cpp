// TABLE_FILTER_CONDITION and TABLE_FILTER: editing, evaluation by groups and the stored forms.
#include "mytools/table_filter.h"

#include <cstring>
#include <new>

#include "mytools/table_view.h"
#include "zirk/data_io.h"
#include "zirk/zirk_string.h"

namespace {

// Smallest stored condition (version 2 with an empty text), for the count check.
constexpr int64_t STORED_CONDITION_MIN_BYTES = 1 + 2 + 1 + 4 + 8 + 8 + 1 + 1;

// The length characters of text from offset equal sought (folded, ignoring case). sought holds at most
// TABLE_TEXT_MAX characters.
bool folded_equal_at(const char* text, size_t offset, const char* sought, size_t length) {
    // The comparison needs a terminated text, which a slice from the middle of a cell is not. The
    // buffer has room for length characters and the terminator only while length is at most
    // TABLE_TEXT_MAX.
    char part[TABLE_TEXT_SIZE];
    std::memcpy(part, text + offset, length);
    part[length] = '\0';
    return compare_text_folded(part, sought, true) == 0;
}

bool test_text(uint8_t type, const char* cell, const char* sought) {
    if (cell == nullptr) cell = "";
    const size_t cell_length = std::strlen(cell);
    const size_t length = std::strlen(sought);
    switch (type) {
        case FILTER_OPERATOR_IS:
            return compare_text_folded(cell, sought, true) == 0;
        case FILTER_OPERATOR_IS_NOT:
            return compare_text_folded(cell, sought, true) != 0;
        case FILTER_OPERATOR_CONTAINS:
            // Adding length to at, instead of subtracting it from cell_length, keeps the unsigned
            // arithmetic from wrapping when sought is longer than the cell. For "it" in "Smith"
            // the offsets 0 to 3 are allowed and 2 matches. An empty sought matches at offset 0,
            // even in an empty cell.
            for (size_t at = 0; at + length <= cell_length; ++at) {
                if (folded_equal_at(cell, at, sought, length)) return true;
            }
            return false;
        case FILTER_OPERATOR_BEGINS_WITH:
            return length <= cell_length && folded_equal_at(cell, 0, sought, length);
        case FILTER_OPERATOR_ENDS_WITH:
            // The length test must come first, since the unsigned subtraction would wrap for a
            // short cell. For "es" in "Jones" the slice starts at 5 - 2 = 3.
            return length <= cell_length && folded_equal_at(cell, cell_length - length, sought, length);
        default:
            // Between, At Least and Below end here: they have no meaning for a text.
            return false;
    }
}

bool test_number(uint8_t type, double cell, double value, double secondary_value) {
    switch (type) {
        case FILTER_OPERATOR_IS:
            // The comparison is exact, with no tolerance for rounding.
            return cell == value;
        case FILTER_OPERATOR_IS_NOT:
            return cell != value;
        case FILTER_OPERATOR_IS_AT_LEAST:
            return cell >= value;
        case FILTER_OPERATOR_IS_BELOW:
            return cell < value;
        // The two bounds may come in either order and both belong to the range: value 30 with
        // secondary_value 20 gives low 20 and high 30, and cells of 20 and 30 pass.
        case FILTER_OPERATOR_IS_BETWEEN: {
            const double low = value < secondary_value ? value : secondary_value;
            const double high = value < secondary_value ? secondary_value : value;
            return cell >= low && cell <= high;
        }
        default:
            return false;
    }
}

// The array knows its elements only as void pointers, so the cast is needed for the right
// destructor to run.
void delete_condition(void* element) { delete static_cast<TABLE_FILTER_CONDITION*>(element); }

// The caller owns the copy and must expect null when memory runs out.
TABLE_FILTER_CONDITION* copy_of(const TABLE_FILTER_CONDITION& source) {
    auto* copy = new (std::nothrow) TABLE_FILTER_CONDITION;
    if (copy != nullptr) copy->assign(source);
    return copy;
}

}  // namespace

const char* filter_operator_text(uint8_t type) {
    switch (type) {
        case FILTER_OPERATOR_IS:
            return "Is";
        case FILTER_OPERATOR_IS_NOT:
            return "Is Not";
        case FILTER_OPERATOR_IS_BETWEEN:
            return "Is Between";
        case FILTER_OPERATOR_CONTAINS:
            return "Contains";
        case FILTER_OPERATOR_BEGINS_WITH:
            return "Begins With";
        case FILTER_OPERATOR_ENDS_WITH:
            return "Ends With";
        case FILTER_OPERATOR_IS_AT_LEAST:
            return "Is At Least";
        case FILTER_OPERATOR_IS_BELOW:
            return "Is Below";
        default:
            return "";
    }
}

void TABLE_FILTER_CONDITION::assign(const TABLE_FILTER_CONDITION& source) {
    // Copying a buffer onto itself with memcpy is undefined, hence the early return.
    if (&source == this) return;
    id = source.id;
    type = source.type;
    std::memcpy(string, source.string, sizeof string);
    value = source.value;
    secondary_value = source.secondary_value;
    enabled = source.enabled;
    logical_or = source.logical_or;
}

bool TABLE_FILTER_CONDITION::is_equal(const TABLE_FILTER_CONDITION& other) const {
    return id == other.id && type == other.type && std::strcmp(string, other.string) == 0 &&
           value == other.value && secondary_value == other.secondary_value && enabled == other.enabled &&
           logical_or == other.logical_or;
}

bool TABLE_FILTER_CONDITION::test(const TABLE_CELL& cell) const {
    switch (cell.kind) {
        case TABLE_CELL::TEXT:
            return test_text(type, cell.text, string);
        case TABLE_CELL::NUMBER:
            return test_number(type, cell.number, value, secondary_value);
        // An unknown cell fails under every operator, so even Is Not is false for a column the
        // list does not know.
        default:
            return false;
    }
}

bool TABLE_FILTER_CONDITION::serialize(DATA_IO& io) {
    // Writing sends this value out; reading replaces it with the stored byte, which then selects
    // the width of the id.
    uint8_t version = STORED_VERSION;
    if (!io(version)) return false;
    if (version >= 2) {
        io(id);
    } else {
        // Reached only when reading an old form, as writing uses version 2. The int32 is narrowed
        // after a successful read, and a stored -1 stays -1, so a blank row remains blank.
        int32_t stored = id;
        if (io(stored)) id = static_cast<int16_t>(stored);
    }
    io(type);
    io_table_text(io, string);
    io(value);
    io(secondary_value);
    io(enabled);
    io(logical_or);
    return io.ok();
}

bool TABLE_FILTER_CONDITION::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, STORED_VERSION);
    return serialize(io);
}

bool TABLE_FILTER_CONDITION::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, STORED_VERSION);
    return serialize(io);
}

TABLE_FILTER::TABLE_FILTER() {
    name[0] = '\0';
    // The conditions are owned through this destructor: clearing the list or removing an entry
    // relies on it to free them.
    conditions.set_element_destructor(delete_condition);
}

TABLE_FILTER::~TABLE_FILTER() { conditions.clear(); }

void TABLE_FILTER::assign(const TABLE_FILTER& source) {
    // Without this test, clear() would delete the conditions that are about to be copied.
    if (&source == this) return;
    std::memcpy(name, source.name, sizeof name);
    image.copy_from(source.image);
    conditions.clear();
    for (int32_t i = 0; i < source.conditions.get_count(); ++i) {
        const TABLE_FILTER_CONDITION* condition = source.get_condition(i);
        TABLE_FILTER_CONDITION* copy = condition != nullptr ? copy_of(*condition) : nullptr;
        // A copy that the array did not accept has no owner yet and must be freed here.
        if (copy != nullptr && !conditions.add(copy)) delete copy;
    }
}

bool TABLE_FILTER::is_equal(const TABLE_FILTER& other) const {
    if (conditions.get_count() != other.conditions.get_count()) return false;
    for (int32_t i = 0; i < conditions.get_count(); ++i) {
        const TABLE_FILTER_CONDITION* mine = get_condition(i);
        const TABLE_FILTER_CONDITION* theirs = other.get_condition(i);
        if (mine == nullptr || theirs == nullptr) {
            // Two empty slots count as equal; one empty slot against a condition does not.
            if (mine != theirs) return false;
        } else if (!mine->is_equal(*theirs)) {
            return false;
        }
    }
    return true;
}

void TABLE_FILTER::clear() {
    name[0] = '\0';
    // A width of -1 makes has_image() false.
    image.set_size(-1, -1);
    conditions.clear();
}

TABLE_FILTER_CONDITION* TABLE_FILTER::get_condition(int32_t index) const {
    return conditions.get_as<TABLE_FILTER_CONDITION>(index);
}

void TABLE_FILTER::add_condition(const TABLE_FILTER_CONDITION& condition) {
    // In an empty list the index is -1, get_condition gives null and the condition is appended.
    TABLE_FILTER_CONDITION* last = get_condition(conditions.get_count() - 1);
    if (last != nullptr && last->id < 0) {
        last->assign(condition);
        return;
    }
    TABLE_FILTER_CONDITION* copy = copy_of(condition);
    if (copy != nullptr && !conditions.add(copy)) delete copy;
}

void TABLE_FILTER::insert_condition(const TABLE_FILTER_CONDITION& condition, int32_t index) {
    const int32_t count = conditions.get_count();
    if (index < 0 || index > count) return;
    TABLE_FILTER_CONDITION* copy = copy_of(condition);
    if (copy == nullptr) return;
    // The copy's own logical_or is overruled so that the existing groups keep their meaning. With
    // A(0) B(1), inserting at 1 gives 1 and the copy falls inside the group; inserting at 0 gives
    // 0, and A still begins its own group; inserting at 2 takes B's 1 and extends the group.
    const TABLE_FILTER_CONDITION* at = get_condition(index);
    if (at != nullptr && at->logical_or != 0) {
        copy->logical_or = 1;
    } else if (index == 0) {
        copy->logical_or = 0;
    } else {
        copy->logical_or = get_condition(index - 1)->logical_or;
    }
    if (!conditions.add(copy)) {
        delete copy;
        return;
    }
    // The array has grown by one at its end; the pointers now move up from the back, so none is
    // overwritten before it is moved. Inserting X at 0 into A B goes A B X, A B B, A A B and
    // finally X A B.
    for (int32_t i = count; i > index; --i) conditions.set_at(i, conditions.get(i - 1));
    conditions.set_at(index, copy);
}

void TABLE_FILTER::set_condition(int32_t index, const TABLE_FILTER_CONDITION& condition) {
    TABLE_FILTER_CONDITION* target = get_condition(index);
    if (target != nullptr) target->assign(condition);
}

int32_t TABLE_FILTER::get_condition_index(int16_t column_id) const {
    for (int32_t i = 0; i < conditions.get_count(); ++i) {
        const TABLE_FILTER_CONDITION* condition = get_condition(i);
        if (condition != nullptr && condition->id == column_id) return i;
    }
    return -1;
}

int32_t TABLE_FILTER::find_condition(int16_t column_id, TABLE_FILTER_CONDITION& found) const {
    const int32_t index = get_condition_index(column_id);
    // When nothing is found, found keeps its previous contents.
    if (index >= 0) found.assign(*get_condition(index));
    return index;
}

void TABLE_FILTER::remove_condition(int32_t index) {
    const TABLE_FILTER_CONDITION* condition = get_condition(index);
    if (condition == nullptr) return;
    TABLE_FILTER_CONDITION* next = get_condition(index + 1);
    // Without this, the next condition would join the group before the removed one: for X(0) A(0)
    // B(1), removing A would turn "X and (A or B)" into "X or B" instead of "X and B".
    if (condition->logical_or == 0 && next != nullptr) next->logical_or = 0;
    conditions.remove_at(index);
}

void TABLE_FILTER::remove_unknown_conditions(const TABLE_VIEW& view) {
    // Going backwards keeps the indexes still to be visited valid after a removal.
    for (int32_t i = conditions.get_count() - 1; i >= 0; --i) {
        const TABLE_FILTER_CONDITION* condition = get_condition(i);
        if (condition == nullptr || view.find_column(condition->id) < 0) conditions.remove_at(i);
    }
}

// One pass suffices, because each group is judged when the next one begins and the last after the
// loop. For A(0) false, B(1) true, C(0) false, the first group holds through B, C begins a second
// group that stays false, and the row is rejected.
bool TABLE_FILTER::passes(TABLE_CELL_SOURCE cell_of, void* context) const {
    bool in_group = false;
    bool group_true = false;
    for (int32_t i = 0; i < conditions.get_count(); ++i) {
        const TABLE_FILTER_CONDITION* condition = get_condition(i);
        // Disabled and blank rows neither end, begin nor join a group.
        if (condition == nullptr || condition->enabled == 0 || condition->id < 0) continue;
        // The first condition that takes part begins a group whatever its logical_or, for instance
        // when the one that began it is disabled.
        if (!in_group) {
            in_group = true;
            group_true = false;
        } else if (condition->logical_or == 0) {
            // Groups are joined by And, so a single false group settles the row.
            if (!group_true) return false;
            group_true = false;
        }
        // This must follow the check for a new group, or a true group would swallow all the groups
        // after it. It also spares a call of cell_of.
        if (group_true) continue;  // the group already holds a true condition
        // With a null cell_of no condition is true, so a filter with an enabled condition rejects
        // the row.
        group_true = cell_of != nullptr && condition->test(cell_of(*condition, context));
    }
    return !in_group || group_true;
}

bool TABLE_FILTER::serialize(DATA_IO& io) {
    uint8_t version = STORED_VERSION;
    if (!io(version)) return false;
    // The list is read by appending, so the old conditions must go first. A version byte that
    // cannot be read returns earlier and leaves them in place.
    if (io.reading()) conditions.clear();
    io_table_text(io, name);
    // The smallest condition takes 26 bytes, so a count of 3 needs at least 78 bytes still to be
    // read.
    return io_owned_list<TABLE_FILTER_CONDITION>(io, conditions, STORED_CONDITION_MIN_BYTES);
}

bool TABLE_FILTER::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, STORED_VERSION);
    return serialize(io);
}

bool TABLE_FILTER::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, STORED_VERSION);
    return serialize(io);
}
