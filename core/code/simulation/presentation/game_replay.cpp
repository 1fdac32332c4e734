// The replay's stored form, its file, and the entries taken from the game after each recorded step.
#include "simulation/presentation/game_replay.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "model/person/person.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "mytools/file_name_texts.h"
#include "mytools/file_utilities.h"
#include "simulation/game/game.h"
#include "zirk/calendar_date.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

const char* const REPLAY_LOAD_FAILED = "This replay could not be loaded!";

namespace {

// The smallest stored sizes, so that a damaged count is refused before anything is allocated.
constexpr int64_t STORED_SOUND_SIZE = 12;
constexpr int64_t STORED_LINE_SIZE = 8;
constexpr int64_t STORED_ENTRY_SIZE = 2 + 4 + 3 + 19 * 4 + 19 * 4 + 9 + 3 * 4 + 3 * 4 + 4 + 8 + 80 + 10 + 4;
constexpr int32_t RESERVED_BYTES = 10;

bool io_line(DATA_IO& io, GAME_PBP& line) {
    ZIRK_STRING text(line.text.c_str());
    io(text);
    if (io.reading()) line.text.assign(text.c_str());
    int32_t count = static_cast<int32_t>(line.sounds.size());
    if (!io.count(count, STORED_SOUND_SIZE)) return false;
    if (io.reading()) line.sounds.resize(static_cast<size_t>(count));
    for (GAME_PBP_SOUND& sound : line.sounds) {
        io(sound.kind);
        io(sound.intensity);
        io(sound.extra);
        // A name cue keeps its three numbers only.
        if (io.reading()) {
            sound.flag1 = 0;
            sound.flag2 = 0;
            sound.text = ZIRK_STRING();
        }
    }
    return io.ok();
}

// The count, the score and the line score, as a board and an entry both store them.
template <typename HOLDER>
void serialize_score(DATA_IO& io, HOLDER& h) {
    io(h.outs);
    io(h.balls);
    io(h.strikes);
    io(h.runs[0]);
    io(h.runs[1]);
    io(h.hits[0]);
    io(h.hits[1]);
    io(h.errors[0]);
    io(h.errors[1]);
    for (auto& side : h.inning_runs)
        for (uint8_t& runs_of_inning : side) io(runs_of_inning);
}

}  // namespace

bool GAME_REPLAY_BOARD::serialize(DATA_IO& io) {
    for (ZIRK_STRING& name : runner_names) io(name);
    for (int32_t& id : runner_ids) io(id);
    serialize_score(io, *this);
    return io.ok();
}

bool GAME_REPLAY_ENTRY::serialize(DATA_IO& io, int32_t version) {
    io(batting_side);
    io(inning);
    io(ball_x);
    io(ball_y);
    io(batted_ball_type);
    io(ball_flight);
    io(crowd_mood);
    for (ZIRK_STRING& name : fielder_names) io(name);
    for (ZIRK_STRING& name : lineup_names) io(name);
    for (int32_t& id : fielder_ids) io(id);
    for (int32_t& id : lineup_ids) io(id);
    for (uint8_t& position : lineup_positions) io(position);
    for (ZIRK_STRING& name : runner_names) io(name);
    for (int32_t& id : runner_ids) io(id);
    io(batter_slot);
    io(is_foul);
    io(batter_bats_left);
    serialize_score(io, *this);
    uint8_t reserved[RESERVED_BYTES] = {};
    io.io_bytes(reserved, RESERVED_BYTES);
    int32_t count = static_cast<int32_t>(lines.size());
    if (!io.count(count, STORED_LINE_SIZE)) return false;
    if (io.reading()) {
        lines.clear();
        lines.resize(static_cast<size_t>(count));
        fielding_side = batting_side == 1 ? 0 : 1;
    }
    for (GAME_PBP& line : lines)
        if (!io_line(io, line)) return false;
    if (version >= REPLAY_BOARD_AFTER_VERSION) after.serialize(io);
    return io.ok();
}

GAME_REPLAY_BOARD board_before(const GAME_REPLAY_ENTRY& entry) {
    GAME_REPLAY_BOARD board;
    board.runner_names = entry.runner_names;
    board.runner_ids = entry.runner_ids;
    board.outs = entry.outs;
    board.balls = entry.balls;
    board.strikes = entry.strikes;
    board.runs = entry.runs;
    board.hits = entry.hits;
    board.errors = entry.errors;
    board.inning_runs = entry.inning_runs;
    return board;
}

bool batter_on_base(const GAME_REPLAY_ENTRY& entry, const GAME_REPLAY_BOARD& board) {
    const size_t slot = std::min<size_t>(entry.batter_slot, 8);
    const int32_t id = entry.lineup_ids[slot];
    const ZIRK_STRING& name = entry.lineup_names[slot];
    for (size_t base = 0; base < 3; ++base) {
        // Without ids (a replay made by hand) the names tell.
        const bool same = id != 0 ? board.runner_ids[base] == id
                                  : !name.is_empty() && std::string(board.runner_names[base].c_str()) == name.c_str();
        if (same) return true;
    }
    return false;
}

namespace {

void set_before(GAME_REPLAY_ENTRY& entry, const GAME_REPLAY_BOARD& board) {
    entry.runner_names = board.runner_names;
    entry.runner_ids = board.runner_ids;
    entry.outs = board.outs;
    entry.balls = board.balls;
    entry.strikes = board.strikes;
    entry.runs = board.runs;
    entry.hits = board.hits;
    entry.errors = board.errors;
    entry.inning_runs = board.inning_runs;
}

// The entries of the first form keep the bases and the score their play left, with the outs and the count before
// the pitch. The board after the play is that one, with the outs and the count the next pitch of the same half
// inning (of the same batter) is made in, three outs before another half inning; the board before the pitch has
// the bases and the score the entry before left (empty bases in a new half inning) and the entry's own outs and
// count.
void split_first_form_boards(std::vector<std::unique_ptr<GAME_REPLAY_ENTRY>>& entries) {
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        GAME_REPLAY_ENTRY& entry = *entries[i];
        entry.after = board_before(entry);
        if (i + 1 < count) {
            const GAME_REPLAY_ENTRY& next = *entries[i + 1];
            const bool same_half = next.inning == entry.inning && next.batting_side == entry.batting_side;
            entry.after.outs = same_half ? next.outs : 3;
            if (same_half && next.batter_slot == entry.batter_slot) {
                entry.after.balls = next.balls;
                entry.after.strikes = next.strikes;
            }
        }
    }
    for (size_t i = count; i-- > 0;) {
        GAME_REPLAY_ENTRY& entry = *entries[i];
        GAME_REPLAY_BOARD before;
        if (i > 0) {
            const GAME_REPLAY_ENTRY& previous = *entries[i - 1];
            before = previous.after;
            if (previous.inning != entry.inning || previous.batting_side != entry.batting_side) {
                before.runner_names = {};
                before.runner_ids = {};
            }
        }
        before.outs = entry.outs;
        before.balls = entry.balls;
        before.strikes = entry.strikes;
        set_before(entry, before);
    }
}

// The title of the first form, whose length the reader has taken already.
bool read_title_of_length(DATA_IO& io, int32_t length, ZIRK_STRING& title) {
    if (length < 0 || !count_fits(io.device(), length, 1)) {
        io.fail();
        return false;
    }
    std::string text(static_cast<size_t>(length), '\0');
    if (!io.io_bytes(text.data(), length)) return false;
    title = ZIRK_STRING(text.c_str());
    return true;
}

}  // namespace

bool GAME_REPLAY::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, REPLAY_VERSION);
    return serialize(io);
}

bool GAME_REPLAY::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, REPLAY_VERSION);
    return serialize(io);
}

bool GAME_REPLAY::serialize(DATA_IO& io) {
    // The file's version comes first: the mark and the version; a file of the first form begins with its title.
    int32_t version = REPLAY_VERSION;
    if (io.writing()) {
        int32_t mark = REPLAY_VERSION_MARK;
        io(mark);
        io(version);
        io(title);
    } else {
        int32_t head = 0;
        if (!io(head)) return false;
        if (head == REPLAY_VERSION_MARK) {
            // A version this program does not know is refused rather than read wrong.
            if (io(version) && (version < REPLAY_BOARD_AFTER_VERSION || version > REPLAY_VERSION)) io.fail();
            io(title);
        } else {
            version = REPLAY_FIRST_VERSION;
            read_title_of_length(io, head, title);
        }
    }
    io(crowd_volume);
    io(park_id);
    io(away_team_id);
    io(home_team_id);
    io(away_name);
    io(home_name);
    io(away_abbr);
    io(home_abbr);
    io(game_id);
    io(box_score_html);
    int32_t count = static_cast<int32_t>(entries.size());
    if (!io.count(count, STORED_ENTRY_SIZE)) return false;
    if (io.reading()) {
        entries.clear();
        entries.reserve(static_cast<size_t>(count));
    }
    for (int32_t i = 0; i < count && io.ok(); ++i) {
        if (io.reading()) entries.push_back(std::make_unique<GAME_REPLAY_ENTRY>());
        entries[static_cast<size_t>(i)]->serialize(io, version);
    }
    if (io.ok() && io.reading() && version < REPLAY_BOARD_AFTER_VERSION) split_first_form_boards(entries);
    return io.ok();
}

std::unique_ptr<GAME_REPLAY> load_replay(const FOLDER& folder, const char* name) {
    if (name == nullptr || !folder.file_exists(name)) return nullptr;
    // A file that stays locked is said (the caller then says the replay could not be loaded).
    DATA_FILE* file = open_data_file_savely(folder, name, SAVELY_READ, false);
    if (file == nullptr) return nullptr;
    auto replay = std::make_unique<GAME_REPLAY>();
    const bool read = replay->get_from_data_device(*file);
    close_data_file(&file);
    if (!read) return nullptr;
    return replay;
}

REPLAY_SAVE_RESULT save_replay(GAME_REPLAY& replay, const FOLDER& folder, const char* name, bool overwrite, bool quiet) {
    ZIRK_STRING valid(name != nullptr ? name : "");
    make_valid_file_name(valid, false);
    if (valid.is_empty()) return REPLAY_NOT_WRITTEN;
    if (!overwrite && folder.file_exists(valid.c_str())) return REPLAY_EXISTS;
    DATA_FILE* file = open_data_file_savely(folder, valid.c_str(), SAVELY_WRITE, quiet);
    if (file == nullptr) return REPLAY_NOT_OPENED;
    const bool written = replay.put_to_data_device(*file);
    const bool closed = close_data_file(&file);
    return written && closed ? REPLAY_SAVED : REPLAY_NOT_WRITTEN;
}

bool records_replay(const GAME& game) {
    return game.detailed_game != 0 && game.replay_setting_covers();
}

std::string replay_file_name(int32_t game_id) { return "replay_" + std::to_string(game_id) + ".rpl"; }

namespace {

uint8_t low_byte(int32_t value) { return static_cast<uint8_t>(value & 0xff); }

void take_player(const PLAYER* player, ZIRK_STRING& name, int32_t& id) {
    if (player == nullptr) {
        name = ZIRK_STRING();
        id = 0;
        return;
    }
    name = player->get_short_name(true);
    id = player->id;
}

}  // namespace

void record_replay_entry(GAME_REPLAY& replay, size_t& lines_taken, const std::vector<GAME_PBP>& commentary,
                         const GAME& game) {
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    const TEAM* away = game.sides[0].team;
    const TEAM* home = game.sides[1].team;
    if (replay.entries.empty()) {
        static TEXT_BUFFER_RING ring;
        std::string title = get_date_string(game.setup.today, 8, ring);
        title += ", ";
        if (away != nullptr) replay.away_name = get_full_name(*away, true);
        if (home != nullptr) replay.home_name = get_full_name(*home, true);
        title += replay.away_name.c_str();
        title += " vs. ";
        title += replay.home_name.c_str();
        replay.title = ZIRK_STRING(title.c_str());
        if (away != nullptr) replay.away_abbr = away->abbr;
        if (home != nullptr) replay.home_abbr = home->abbr;
        replay.away_team_id = away != nullptr ? away->team_id : 0;
        replay.home_team_id = home != nullptr ? home->team_id : 0;
        replay.crowd_volume = game.crowd_base;
        replay.park_id = game.setup.park != nullptr ? game.setup.park->park_id : 0;
        replay.game_id = scheduled != nullptr ? scheduled->game_id : 0;
    }
    auto entry = std::make_unique<GAME_REPLAY_ENTRY>();
    lines_taken = std::min(lines_taken, commentary.size());
    entry->lines.assign(commentary.begin() + static_cast<std::ptrdiff_t>(lines_taken), commentary.end());
    lines_taken = commentary.size();
    entry->ball_x = game.ball_land_x;
    entry->ball_y = game.ball_land_y;
    entry->batted_ball_type = low_byte(game.ball_type);
    entry->ball_flight = low_byte(game.ball_speed);
    entry->crowd_mood = low_byte(game.crowd_tension);
    const int32_t batting = std::clamp<int32_t>(game.batting_side, 0, 1);
    const GAME_SIDE& batting_side = game.sides[batting];
    for (int32_t position = 1; position <= 9; ++position) {
        take_player(game.player_of(game.get_lineup_player(position)), entry->fielder_names[static_cast<size_t>(position)],
                    entry->fielder_ids[static_cast<size_t>(position)]);
    }
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        const GAME_ORDER_SLOT& order = batting_side.order[slot];
        take_player(game.player_of(order.player), entry->lineup_names[static_cast<size_t>(slot)],
                    entry->lineup_ids[static_cast<size_t>(slot)]);
        entry->lineup_positions[static_cast<size_t>(slot)] = order.position;
    }
    // The board the play leaves: the runners on base now, the outs and the count after the pitch, the runs booked.
    GAME_REPLAY_BOARD& after = entry->after;
    for (int32_t base = 0; base < 3; ++base) {
        const int16_t runner = game.runners[base];
        take_player(runner == NO_GAME_PLAYER ? nullptr : game.player_of(runner),
                    after.runner_names[static_cast<size_t>(base)], after.runner_ids[static_cast<size_t>(base)]);
    }
    after.outs = low_byte(game.outs);
    after.balls = low_byte(game.balls);
    after.strikes = low_byte(game.strikes);
    if (scheduled != nullptr) {
        after.runs = {scheduled->runs0, scheduled->runs1};
        after.hits = {scheduled->hits0, scheduled->hits1};
        after.errors = {scheduled->errors0, scheduled->errors1};
        // Only the first innings of a very long game fit.
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t inning = 0; inning < REPLAY_INNINGS && inning < SCHEDULED_GAME::MAX_INNINGS; ++inning)
                after.inning_runs[static_cast<size_t>(side)][static_cast<size_t>(inning)] =
                    scheduled->line_score[side][inning];
    }
    // The board the pitch is made in: the runners and the count at the step's start, and the score the last entry
    // left (nothing scores between two steps; the game's first pitch starts from an empty board). A second entry
    // of the same step (the game's end after a play) follows its play's board.
    const GAME_REPLAY_ENTRY* previous = replay.entries.empty() ? nullptr : replay.entries.back().get();
    entry->step = game.step_count;
    GAME_REPLAY_BOARD before;
    if (previous != nullptr && previous->step == game.step_count) {
        before = previous->after;
    } else {
        if (previous != nullptr) {
            before.runs = previous->after.runs;
            before.hits = previous->after.hits;
            before.errors = previous->after.errors;
            before.inning_runs = previous->after.inning_runs;
        }
        for (int32_t base = 0; base < 3; ++base) {
            const int16_t runner = game.runners_before[base];
            take_player(runner == NO_GAME_PLAYER ? nullptr : game.player_of(runner),
                        before.runner_names[static_cast<size_t>(base)], before.runner_ids[static_cast<size_t>(base)]);
        }
        before.outs = low_byte(game.outs_before);
        before.balls = low_byte(game.balls_before);
        before.strikes = low_byte(game.strikes_before);
    }
    set_before(*entry, before);
    entry->batter_slot = low_byte(batting_side.batting_slot);
    entry->is_foul = game.foul_flight_shown != 0 ? 1 : 0;
    entry->batter_bats_left = game.batter_left_side != 0 ? 1 : 0;
    entry->batting_side = static_cast<uint8_t>(batting);
    entry->fielding_side = batting == 1 ? 0 : 1;
    if (scheduled != nullptr) entry->inning = scheduled->innings;
    replay.entries.push_back(std::move(entry));
}
