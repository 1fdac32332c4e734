// The replay of a game: one snapshot of the field, the scoreboard and the play-by-play after every recorded
// step, kept while the game is played and written as "replay_<id>.rpl" into the league's replays folder
// when the game is deleted.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "simulation/presentation/commentary_presentation.h"
#include "zirk/data_device.h"
#include "zirk/zirk_string.h"

class DATA_IO;
class FOLDER;
class GAME;

// The innings of each side a replay entry keeps; a longer game's later innings are left out.
constexpr int32_t REPLAY_INNINGS = 40;

// The bases and the board of a play, as the play leaves them: the runners on base, the outs and the count after
// the pitch, and the runs (booked), hits and errors with the line score.
struct GAME_REPLAY_BOARD {
    std::array<ZIRK_STRING, 3> runner_names;  // first, second, third; empty for an empty base
    std::array<int32_t, 3> runner_ids = {};
    uint8_t outs = 0;
    uint8_t balls = 0;
    uint8_t strikes = 0;
    std::array<uint8_t, 2> runs = {};
    std::array<uint8_t, 2> hits = {};
    std::array<uint8_t, 2> errors = {};
    std::array<std::array<uint8_t, REPLAY_INNINGS>, 2> inning_runs = {};

    bool serialize(DATA_IO& io);
};

// One play: its lines and cues, the field and the scoreboard as its pitch is made, and (after) the bases and the
// board it leaves.
struct GAME_REPLAY_ENTRY {
    std::vector<GAME_PBP> lines;
    int16_t ball_x = 0;
    int16_t ball_y = 0;
    uint8_t batted_ball_type = 0;  // 0 ground ball, 1 line drive, other fly ball
    uint8_t ball_flight = 0;
    uint8_t crowd_mood = 0;
    std::array<ZIRK_STRING, 10> fielder_names;  // by position 1..9; slot 0 empty
    std::array<ZIRK_STRING, 9> lineup_names;    // batting order 1..9
    std::array<int32_t, 10> fielder_ids = {};
    std::array<int32_t, 9> lineup_ids = {};
    std::array<uint8_t, 9> lineup_positions = {};
    std::array<ZIRK_STRING, 3> runner_names;  // first, second, third as the pitch is made; empty for an empty base
    std::array<int32_t, 3> runner_ids = {};
    uint8_t batter_slot = 0;
    uint8_t is_foul = 0;
    uint8_t batter_bats_left = 0;
    uint8_t batting_side = 0;
    uint8_t fielding_side = 1;  // not stored: the other side
    uint8_t inning = 0;
    uint8_t outs = 0;  // the outs and the count before the pitch
    uint8_t balls = 0;
    uint8_t strikes = 0;
    std::array<uint8_t, 2> runs = {};  // the scoreboard before the play
    std::array<uint8_t, 2> hits = {};
    std::array<uint8_t, 2> errors = {};
    std::array<std::array<uint8_t, REPLAY_INNINGS>, 2> inning_runs = {};
    GAME_REPLAY_BOARD after;
    int32_t step = 0;  // not stored: the game's step that recorded the entry

    // The stored form of the replay's version (see GAME_REPLAY).
    bool serialize(DATA_IO& io, int32_t version);
};

// The entry's bases and board as its pitch is made.
GAME_REPLAY_BOARD board_before(const GAME_REPLAY_ENTRY& entry);
// Whether the entry's batter stands on a base of the board (he reached on the play).
bool batter_on_base(const GAME_REPLAY_ENTRY& entry, const GAME_REPLAY_BOARD& board);

// The stored forms of a replay file. The first form holds one board an entry, the bases and score its play left
// with the outs and the count before the pitch; the second begins with REPLAY_VERSION_MARK and the version and
// holds the board before the pitch and the board after the play.
constexpr int32_t REPLAY_FIRST_VERSION = 1;
constexpr int32_t REPLAY_BOARD_AFTER_VERSION = 2;
constexpr int32_t REPLAY_VERSION = REPLAY_BOARD_AFTER_VERSION;
constexpr int32_t REPLAY_VERSION_MARK = -1;

// A recorded game: its title, teams and park, and the entries in play order.
class GAME_REPLAY final : public DATA_DEVICE_CLIENT {
public:
    ZIRK_STRING title;
    ZIRK_STRING away_name;
    ZIRK_STRING home_name;
    ZIRK_STRING away_abbr;
    ZIRK_STRING home_abbr;
    ZIRK_STRING box_score_html;  // empty until a copy is saved under a name of the user's
    std::vector<std::unique_ptr<GAME_REPLAY_ENTRY>> entries;
    int32_t game_id = 0;
    int32_t crowd_volume = 0;
    int32_t park_id = 0;
    int32_t away_team_id = 0;
    int32_t home_team_id = 0;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    bool serialize(DATA_IO& io) override;
};

// What the caller of load_replay is told when a file cannot be read.
extern const char* const REPLAY_LOAD_FAILED;

// The replay of the file in the folder (plain or gzip-compressed); null when it is missing, cut short or
// damaged.
std::unique_ptr<GAME_REPLAY> load_replay(const FOLDER& folder, const char* name);

enum REPLAY_SAVE_RESULT : int32_t { REPLAY_SAVED = 0, REPLAY_EXISTS = 1, REPLAY_NOT_WRITTEN = 2, REPLAY_NOT_OPENED = 3 };
// Writes the replay into the folder under the name made a valid file name (so it stays inside the folder).
// An existing file is replaced only with overwrite; without, it is left and REPLAY_EXISTS answered. A file that
// no try opens is REPLAY_NOT_OPENED, its report logged (quiet) or shown in an error box; one opened but not
// written whole is REPLAY_NOT_WRITTEN.
REPLAY_SAVE_RESULT save_replay(GAME_REPLAY& replay, const FOLDER& folder, const char* name, bool overwrite,
                               bool quiet = true);

// Whether the game records a replay: it is followed in detail and the world's "Save Replays from..." covers it.
bool records_replay(const GAME& game);
// Appends the game's state after a step to the replay, with the play-by-play lines told since the last entry;
// the first entry fills the replay's title, teams and park.
void record_replay_entry(GAME_REPLAY& replay, size_t& lines_taken, const std::vector<GAME_PBP>& commentary,
                         const GAME& game);
// The file name of a game's replay: "replay_<id>.rpl".
std::string replay_file_name(int32_t game_id);
