// SCHEDULED_GAME: the stored form, the date, clearing the result and the random start time of a scheduled game.
#include "model/world/scheduled_game.h"

#include "mytools/random_draws.h"
#include "zirk/data_io.h"
#include "zirk/game_random.h"

namespace {

// trunc(r / 32767 * n) of one draw: 0..n, n only when the draw is 32767.
int32_t scaled_draw(int32_t n) {
    // Dividing by the largest draw maps the range onto 0..n. With n = 4, a draw of 8191 gives
    // 0.9999 and so 0, while 8192 gives 1.
    return static_cast<int32_t>(static_cast<double>(zirk_rand()) / GAME_RANDOM::max_value * n);
}

}  // namespace

// One routine both reads and writes, so the order and width of these calls are the stored format.
// An empty record takes 155 bytes: 47 before the sides, 49 for each side and 10 after them. Adding
// or removing a field also changes MIN_STORED_SIZE.
bool SCHEDULED_GAME::serialize(DATA_IO& io) {
    io(game_id);
    io(attendance);
    io(league_id);
    io(away_team);
    io(home_team);
    io(day);
    io(month);
    io(year);
    io(time);
    io(winning_pitcher);
    io(losing_pitcher);
    io(save_pitcher);
    io(game_type);
    io(innings);
    io(result_byte_a);
    io(result_byte_b);
    io(played);
    io(dh);
    io(deleted);
    io(added_by_league);
    // The tables let the loop store each side's values together, visiting team first, although the
    // members are separate variables.
    int32_t* starters[2] = {&starter0, &starter1};
    uint8_t* runs[2] = {&runs0, &runs1};
    uint8_t* hits[2] = {&hits0, &hits1};
    uint8_t* errors[2] = {&errors0, &errors1};
    for (int32_t side = 0; side < 2; ++side) {
        io(*starters[side]);
        io(*runs[side]);
        io(*hits[side]);
        io(*errors[side]);
        io(side_byte_a[side]);
        io(side_byte_b[side]);
        io.io_bytes(line_score[side], MAX_INNINGS);
    }
    io(recap_headline);
    io(detailed_game);
    // Five filler bytes close the record: zeros when writing, read and dropped when reading.
    // Leaving them out would shift every following record.
    uint8_t unused[5] = {};
    io.io_bytes(unused, 5);
    // Only a complete read is judged; writing never changes the flag. Such a record keeps its
    // slot, so the ids of the games after it do not move.
    if (io.ok() && io.reading() && (home_team == 0 || away_team == 0)) deleted = 1;
    return io.ok();
}

bool SCHEDULED_GAME::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 0);
    return serialize(io);
}

bool SCHEDULED_GAME::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 0);
    return serialize(io);
}

CALENDAR_DATE SCHEDULED_GAME::get_date() const {
    CALENDAR_DATE date;
    // set_date takes month, year, day in that order, unlike the order of the test before it.
    if (day != 0 && month != 0 && year != 0) date.set_date(month, year, day);
    return date;
}

// attendance, recap_headline and detailed_game are not touched here.
void SCHEDULED_GAME::clear_result() {
    innings = 0;
    played = 0;
    result_byte_a = 0;
    result_byte_b = 0;
    winning_pitcher = 0;
    losing_pitcher = 0;
    save_pitcher = 0;
    starter0 = 0;
    starter1 = 0;
    runs0 = runs1 = 0;
    hits0 = hits1 = 0;
    errors0 = errors1 = 0;
    for (int32_t side = 0; side < 2; ++side) {
        side_byte_a[side] = 0;
        side_byte_b[side] = 0;
        for (uint8_t& runs_in_inning : line_score[side]) runs_in_inning = 0;
    }
}

// The number of random draws depends on the path taken, so reordering or adding a test changes
// every later result drawn from the same generator.
void SCHEDULED_GAME::assign_random_time() {
    const int32_t weekday = get_date().get_day_of_week();
    if (weekday == 7) {
        // scaled_draw(4) is 0 for draws 0 to 8191, a quarter of them, so 1305 is chosen three
        // times in four.
        if (1 + scaled_draw(4) != 1) {
            time = 1305;
            return;
        }
        // Half of the remaining quarter gets a later hour, for example 1305 + 100 * 2 = 1505. The
        // other half, one game in eight, falls through to the general rule at the end.
        if (scaled_draw(100) < 50) {
            time = static_cast<uint16_t>(1305 + 100 * random_in_range(1, 3));
            return;
        }
    } else if (weekday == 1) {
        if (scaled_draw(100) < 50) {
            time = static_cast<uint16_t>(1205 + 100 * random_in_range(1, 3));
            return;
        }
    }
    // About six games in seven that get this far start at 1905, the rest in the afternoon, for
    // example 1205 + 100 * 1 = 1305.
    if (1 + scaled_draw(7) != 1) {
        time = 1905;
    } else {
        time = static_cast<uint16_t>(1205 + 100 * random_in_range(1, 2));
    }
}

const char* SCHEDULED_GAME::game_type_text(int16_t type) {
    switch (type) {
        case GT_REGULAR: return "Regular Season";
        case GT_EXHIBITION: return "Exhibition";
        case GT_SPRING: return "Spring Training";
        case GT_PLAYOFF: return "Playoff Game";
        case GT_ALLSTAR: return "All-Star Game";
        default: return "";
    }
}

int16_t compare_scheduled_games_by_date(const SCHEDULED_GAME* a, const SCHEDULED_GAME* b, int32_t ascending) {
    // 4 July 2024 becomes 20240704, so comparing the numbers compares the dates. Parts are not
    // validated: a game with all parts 0 has key 0 and counts as the earliest.
    const int32_t key_a = a->year * 10000 + a->month * 100 + a->day;
    const int32_t key_b = b->year * 10000 + b->month * 100 + b->day;
    const int16_t c = static_cast<int16_t>(key_a < key_b ? -1 : (key_a > key_b ? 1 : 0));
    return static_cast<int16_t>(ascending != 0 ? c : -c);
}
