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

}  // namespace

bool GAME_REPLAY_ENTRY::serialize(DATA_IO& io) {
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
    io(outs);
    io(balls);
    io(strikes);
    io(runs[0]);
    io(runs[1]);
    io(hits[0]);
    io(hits[1]);
    io(errors[0]);
    io(errors[1]);
    for (auto& side : inning_runs)
        for (uint8_t& runs_of_inning : side) io(runs_of_inning);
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
    return io.ok();
}

bool GAME_REPLAY::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, 0);
    return serialize(io);
}

bool GAME_REPLAY::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, 0);
    return serialize(io);
}

bool GAME_REPLAY::serialize(DATA_IO& io) {
    io(title);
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
        entries[static_cast<size_t>(i)]->serialize(io);
    }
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

REPLAY_SAVE_RESULT save_replay(GAME_REPLAY& replay, const FOLDER& folder, const char* name, bool overwrite) {
    ZIRK_STRING valid(name != nullptr ? name : "");
    make_valid_file_name(valid, false);
    if (valid.is_empty()) return REPLAY_NOT_WRITTEN;
    if (!overwrite && folder.file_exists(valid.c_str())) return REPLAY_EXISTS;
    DATA_FILE* file = open_data_file_savely(folder, valid.c_str(), SAVELY_WRITE, true);
    if (file == nullptr) return REPLAY_NOT_WRITTEN;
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
    for (int32_t base = 0; base < 3; ++base) {
        const int16_t runner = game.runners[base];
        take_player(runner == NO_GAME_PLAYER ? nullptr : game.player_of(runner),
                    entry->runner_names[static_cast<size_t>(base)], entry->runner_ids[static_cast<size_t>(base)]);
    }
    entry->batter_slot = low_byte(batting_side.batting_slot);
    entry->is_foul = game.foul_flight_shown != 0 ? 1 : 0;
    entry->batter_bats_left = game.batter_left_side != 0 ? 1 : 0;
    entry->batting_side = static_cast<uint8_t>(batting);
    entry->fielding_side = batting == 1 ? 0 : 1;
    entry->outs = low_byte(game.outs_before);
    entry->balls = low_byte(game.balls_before);
    entry->strikes = low_byte(game.strikes_before);
    if (scheduled != nullptr) {
        entry->inning = scheduled->innings;
        entry->runs = {scheduled->runs0, scheduled->runs1};
        entry->hits = {scheduled->hits0, scheduled->hits1};
        entry->errors = {scheduled->errors0, scheduled->errors1};
        // Only the first innings of a very long game fit.
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t inning = 0; inning < REPLAY_INNINGS && inning < SCHEDULED_GAME::MAX_INNINGS; ++inning)
                entry->inning_runs[static_cast<size_t>(side)][static_cast<size_t>(inning)] =
                    scheduled->line_score[side][inning];
    }
    replay.entries.push_back(std::move(entry));
}
