// The stored forms of DRAFT and RULE5_DRAFT inside the league record, and of their reserved areas.
#include <algorithm>
#include <cstddef>

#include "model/league/draft.h"
#include "model/league/league.h"
#include "model/league/league_lists.h"
#include "model/world/stored_forms.h"
#include "zirk/data_io.h"

// Both drafts open their DATA_IO with this version, so it has to move together with the league's
// own data version; the build stops when only one of them is raised.
static_assert(DRAFT::NEWEST_VERSION == LEAGUE_DATA_VERSION);

namespace {

// One function serves both directions, since io either fills the field or stores it. The order of
// the calls is therefore the stored layout, and it has to stay in step with
// DRAFT_PICK::STORED_SIZE.
bool io_pick(DATA_IO& io, DRAFT_PICK& pick) {
    io(pick.round);
    io(pick.pick);
    io(pick.team_id);
    return io.ok();
}

bool io_supplemental_pick(DATA_IO& io, DRAFT_SUPPLEMENTAL_PICK& pick) {
    io(pick.team_id);
    io(pick.sort_value);
    return io.ok();
}

// The reserved field is carried through like the others, so a record that is read and written
// again keeps what it held there.
bool io_traded_pick(DATA_IO& io, DRAFT_TRADED_PICK& pick) {
    io(pick.from_team_id);
    io(pick.to_team_id);
    io(pick.round);
    io(pick.traded);
    io(pick.reserved);
    return io.ok();
}

bool io_added_pick(DATA_IO& io, DRAFT_ADDED_PICK& pick) {
    io(pick.team_id);
    io(pick.round);
    io(pick.pick);
    return io.ok();
}

// Rows of values_per_row values: written from values (zeros when empty);
// read into values, which is made total_values long only when a non-zero
// value arrives.
static_assert(DRAFT_RESERVED_ROW_VALUES <= DRAFT_RESERVED_TABLE_COLUMNS);
void io_reserved_rows(DATA_IO& io, std::vector<int32_t>& values, int32_t row_count, int32_t values_per_row,
                      int32_t total_values) {
    // The buffer is as wide as a table row; the assertion above guarantees that the narrower rows
    // fit in it too.
    int32_t row[DRAFT_RESERVED_TABLE_COLUMNS];
    for (int32_t r = 0; r < row_count && io.ok(); ++r) {
        const size_t start = static_cast<size_t>(r) * values_per_row;
        for (int32_t c = 0; c < values_per_row; ++c) {
            row[c] = values.empty() ? 0 : values[start + c];
        }
        io.ints(row, values_per_row);
        if (io.reading() && io.ok()) {
            const bool any = std::any_of(row, row + values_per_row, [](int32_t v) { return v != 0; });
            // The full length is allocated even when fewer rows are stored, so the rows that never
            // arrive stay zero. Once allocated, later rows are copied even when they hold only
            // zeros.
            if (any && values.empty()) values.assign(static_cast<size_t>(total_values), 0);
            if (!values.empty())
                std::copy(row, row + values_per_row, values.begin() + static_cast<std::ptrdiff_t>(start));
        }
    }
}

}  // namespace

// --- DRAFT_RESERVED_AREAS -----------------------------------------------------------------

void DRAFT_RESERVED_AREAS::clear() {
    // An empty vector stands for all zeros, so dropping the contents loses no meaning and lets the
    // memory go.
    table.clear();
    table.shrink_to_fit();
    rows.clear();
    rows.shrink_to_fit();
}

bool DRAFT_RESERVED_AREAS::serialize(DATA_IO& io, int32_t row_count) {
    constexpr int32_t table_values = DRAFT_RESERVED_TABLE_ROWS * DRAFT_RESERVED_TABLE_COLUMNS;
    constexpr int32_t row_values = DRAFT_RESERVED_ROWS * DRAFT_RESERVED_ROW_VALUES;
    // Clearing first matters for a row that is not stored: nothing read would overwrite it, and it
    // would keep the value from before.
    if (io.reading()) clear();
    // A damaged table is refused before anything is read.
    if (io.reading() && io.ok() &&
        !count_fits(io.device(), table_values + std::max<int64_t>(row_count, 0) * DRAFT_RESERVED_ROW_VALUES,
                    4)) {
        io.fail();
    }
    // A vector of another length is brought to full size, because io_reserved_rows indexes it by
    // row and column without a bounds check. Empty ones are left alone and written as zeros.
    if (!table.empty() && table.size() != static_cast<size_t>(table_values)) table.resize(table_values, 0);
    if (!rows.empty() && rows.size() != static_cast<size_t>(row_values)) rows.resize(row_values, 0);
    io_reserved_rows(io, table, DRAFT_RESERVED_TABLE_ROWS, DRAFT_RESERVED_TABLE_COLUMNS, table_values);
    io_reserved_rows(io, rows, std::min(row_count, DRAFT_RESERVED_ROWS), DRAFT_RESERVED_ROW_VALUES,
                     row_values);
    return io.ok();
}

// --- DRAFT ----------------------------------------------------------------------------

bool DRAFT::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, NEWEST_VERSION);
    return serialize(io);
}

bool DRAFT::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, NEWEST_VERSION);
    return serialize(io);
}

// The sequence of calls below is the record's format for reading and writing alike, so moving,
// adding or removing one shifts everything stored after it.
bool DRAFT::serialize(DATA_IO& io) {
    const DATA_IO_KIND kind(io, RECORD_KIND_LEAGUE, NEWEST_VERSION);
    if (io.reading()) {
        clear_pick_order();
        clear_supplemental_picks();
        clear_traded_picks();
        clear_added_picks();
    }
    io(reserved_text);
    io(current_round);
    io(rounds);
    io(reserved_short[0]);
    io(reserved_short[1]);
    io(current_pick);
    io(started);
    io(finished);
    io(draft_mode);
    io(draft_type);
    io(league_id);
    io_owned_list<DRAFT_PICK>(io, pick_order, DRAFT_PICK::STORED_SIZE, io_pick);
    // The last reserved row is not stored.
    reserved.serialize(io, DRAFT_RESERVED_ROWS - 1);
    io_owned_list<DRAFT_SUPPLEMENTAL_PICK>(io, supplemental_picks, DRAFT_SUPPLEMENTAL_PICK::STORED_SIZE,
                                           io_supplemental_pick);
    // Seven numbers and three bytes, written as 0 and discarded.
    int32_t unused_number = 0;
    // The variable is set back to 0 on each turn because reading leaves the stored number in it.
    for (int32_t i = 0; i < 7; ++i) {
        unused_number = 0;
        io(unused_number);
    }
    uint8_t unused_byte = 0;
    for (int32_t i = 0; i < 3; ++i) {
        unused_byte = 0;
        io(unused_byte);
    }
    io(in_supplemental_round);
    io(supplemental_pick);
    io_owned_list<DRAFT_TRADED_PICK>(io, traded_picks, DRAFT_TRADED_PICK::STORED_SIZE, io_traded_pick);
    // The added picks come last and depend on the version, so the layout before them is the same
    // with or without them.
    if (io.in_version(FIRST_VERSION_WITH_ADDED_PICKS)) {
        io_owned_list<DRAFT_ADDED_PICK>(io, added_picks, DRAFT_ADDED_PICK::STORED_SIZE, io_added_pick);
    }
    return io.ok();
}

// --- RULE5_DRAFT ----------------------------------------------------------------------

bool RULE5_DRAFT::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, DRAFT::NEWEST_VERSION);
    return serialize(io);
}

bool RULE5_DRAFT::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, DRAFT::NEWEST_VERSION);
    return serialize(io);
}

// The layout is close to DRAFT's but not interchangeable with it: picked_this_round comes before
// current_pick, there is no mode or type, and the reserved areas are stored with their last row
// included.
bool RULE5_DRAFT::serialize(DATA_IO& io) {
    if (io.reading()) clear_pick_order();
    io(reserved_text);
    io(current_round);
    io(rounds);
    io(reserved_short[0]);
    io(reserved_short[1]);
    io(picked_this_round);
    io(current_pick);
    io(started);
    io(finished);
    io(league_id);
    io_owned_list<DRAFT_PICK>(io, pick_order, DRAFT_PICK::STORED_SIZE, io_pick);
    reserved.serialize(io, DRAFT_RESERVED_ROWS);
    return io.ok();
}
