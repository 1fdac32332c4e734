// SCHEDULED_GAME: one game of the world's schedule (teams, date, type, result, box-score line) and its stored
// form.
#pragma once

#include <cstdint>

#include "zirk/calendar_date.h"
#include "zirk/data_device.h"
#include "zirk/zirk_string.h"

class DATA_IO;

// The kinds of scheduled game.
enum SCHEDULED_GAME_TYPE : int16_t {
    GT_REGULAR = 0,
    GT_EXHIBITION = 1,
    GT_SPRING = 2,
    GT_PLAYOFF = 3,
    GT_ALLSTAR = 4,
};

// The start time (hhmm) of the games the leagues schedule themselves: playoff and all-star games.
constexpr uint16_t LEAGUE_GAME_TIME = 1905;

// Side 0 of a game is always the visiting team, side 1 the home team.
class SCHEDULED_GAME : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t MAX_INNINGS = 40;
    // Bytes of a stored record with an empty headline.
    static constexpr int64_t MIN_STORED_SIZE = 155;

    SCHEDULED_GAME() = default;
    ~SCHEDULED_GAME() override = default;
    SCHEDULED_GAME(const SCHEDULED_GAME&) = delete;
    SCHEDULED_GAME& operator=(const SCHEDULED_GAME&) = delete;

    // Reading stops with false at the first failing step; a record read
    // without a home or visiting team is flagged deleted.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;

    // The game's date: unset when day, month or year is 0; otherwise set
    // through CALENDAR_DATE::set_date (which zeroes what is out of range).
    CALENDAR_DATE get_date() const;
    // Back to the unplayed state: innings, played, the result bytes, the
    // pitchers of record, the starters, runs, hits, errors, the side bytes and
    // the line score are zeroed; teams, date, time, type and flags stay.
    void clear_result();
    // A start time drawn from the weekday of the game date.
    void assign_random_time();

    // "Regular Season", "Exhibition", ...; "" for an unknown type.
    static const char* game_type_text(int16_t type);

    int32_t game_id = 0;  // 1-based slot in the world's schedule
    int32_t league_id = 0;
    int32_t home_team = 0;  // side 1
    int32_t away_team = 0;  // side 0
    int32_t attendance = 0;
    uint8_t day = 0;
    uint8_t month = 0;
    uint16_t year = 0;
    uint16_t time = 0;  // hours * 100 + minutes
    int16_t game_type = GT_REGULAR;
    uint8_t played = 0;
    uint8_t result_byte_a = 0;
    uint8_t result_byte_b = 0;
    uint8_t dh = 0;
    uint8_t deleted = 0;
    uint8_t added_by_league = 0;
    uint8_t innings = 0;
    uint8_t line_score[2][MAX_INNINGS] = {};
    uint8_t runs0 = 0, runs1 = 0;
    uint8_t hits0 = 0, hits1 = 0;
    uint8_t errors0 = 0, errors1 = 0;
    uint8_t side_byte_a[2] = {};
    uint8_t side_byte_b[2] = {};
    int32_t winning_pitcher = 0;
    int32_t losing_pitcher = 0;
    int32_t save_pitcher = 0;
    int32_t starter0 = 0, starter1 = 0;
    uint8_t detailed_game = 0;
    ZIRK_STRING recap_headline;
};

// Orders games by date (year, month, day): 1 earliest first, 0 latest first;
// games of one day compare equal.
int16_t compare_scheduled_games_by_date(const SCHEDULED_GAME* a, const SCHEDULED_GAME* b, int32_t ascending);
