// The replay: its stored form read back entry for entry, damaged and compressed files, the save under a
// typed name, and the entries a recorded game leaves.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "league_folders.h"
#include "model/player/player.h"
#include "model/world/scheduled_game.h"
#include "simulation/game/game.h"
#include "simulation/presentation/commentary_presentation.h"
#include "simulation/presentation/game_replay.h"
#include "told_lines.h"
#include "test_support.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"
#include "zirk/message.h"

namespace {

using game_fixture::FIXTURE;

std::string gzip_bytes(const std::string& plain) {
    std::vector<unsigned char> out(compressBound(static_cast<uLong>(plain.size())) + 64);
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    zs.avail_in = static_cast<uInt>(plain.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return std::string(out.begin(), out.end());
}

// The stored bytes of a replay.
std::string stored(GAME_REPLAY& replay) {
    MESSAGE message;
    EXPECT_TRUE(replay.put_to_data_device(message));
    const uint8_t* bytes = message.get_buffer();
    const int32_t size = message.get_length();
    const int32_t header = size - message.tell();
    return bytes != nullptr ? std::string(reinterpret_cast<const char*>(bytes) + header, static_cast<size_t>(size - header))
                            : std::string();
}

// A replay read from stored bytes; null when the read failed.
std::unique_ptr<GAME_REPLAY> read_back(const std::string& bytes) {
    MESSAGE message;
    message.write(bytes.data(), static_cast<int32_t>(bytes.size()));
    message.seek(0, false);
    auto replay = std::make_unique<GAME_REPLAY>();
    if (!replay->get_from_data_device(message)) return nullptr;
    return replay;
}

// A replay whose every field is set, with two entries: one full, one without lines.
std::unique_ptr<GAME_REPLAY> full_replay() {
    auto replay = std::make_unique<GAME_REPLAY>();
    replay->title = "Apr 3, 2010, Alder Owls vs. Birch Bees";
    replay->away_name = "Alder Owls";
    replay->home_name = "Birch Bees";
    replay->away_abbr = "ALD";
    replay->home_abbr = "BIR";
    replay->box_score_html = "<html>box</html>";
    replay->game_id = 77;
    replay->crowd_volume = 64;
    replay->park_id = 3;
    replay->away_team_id = 5;
    replay->home_team_id = 9;
    auto entry = std::make_unique<GAME_REPLAY_ENTRY>();
    GAME_PBP& line = entry->lines.emplace_back();
    line.text = "and it's a long drive...";
    GAME_PBP_SOUND cheer;
    cheer.kind = 4;
    cheer.intensity = 80;
    cheer.extra = 8;
    line.sounds.push_back(cheer);
    GAME_PBP_SOUND name_cue;
    name_cue.kind = 13;
    name_cue.intensity = 70;
    name_cue.extra = 2;
    name_cue.flag1 = 1;
    name_cue.flag2 = 1;
    name_cue.text = "John Doe";
    line.sounds.push_back(name_cue);
    entry->lines.emplace_back().text = "second line";
    entry->ball_x = -12;
    entry->ball_y = 300;
    entry->batted_ball_type = 2;
    entry->ball_flight = 1;
    entry->crowd_mood = 200;
    for (int32_t i = 1; i < 10; ++i) {
        entry->fielder_names[static_cast<size_t>(i)] = ("F. Name" + std::to_string(i)).c_str();
        entry->fielder_ids[static_cast<size_t>(i)] = 100 + i;
    }
    for (int32_t i = 0; i < 9; ++i) {
        entry->lineup_names[static_cast<size_t>(i)] = ("L. Name" + std::to_string(i)).c_str();
        entry->lineup_ids[static_cast<size_t>(i)] = 200 + i;
        entry->lineup_positions[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
    }
    entry->runner_names[0] = "R. One";
    entry->runner_ids[0] = 301;
    entry->runner_names[2] = "R. Three";
    entry->runner_ids[2] = 303;
    entry->batter_slot = 4;
    entry->is_foul = 1;
    entry->batter_bats_left = 1;
    entry->batting_side = 0;
    entry->fielding_side = 0;  // not stored: the reader sets the other side
    entry->inning = 7;
    entry->outs = 2;
    entry->balls = 3;
    entry->strikes = 1;
    entry->runs = {4, 5};
    entry->hits = {9, 10};
    entry->errors = {1, 2};
    for (int32_t inning = 0; inning < REPLAY_INNINGS; ++inning) {
        entry->inning_runs[0][static_cast<size_t>(inning)] = static_cast<uint8_t>(inning % 3);
        entry->inning_runs[1][static_cast<size_t>(inning)] = static_cast<uint8_t>(inning % 5);
    }
    replay->entries.push_back(std::move(entry));
    auto silent = std::make_unique<GAME_REPLAY_ENTRY>();
    silent->batting_side = 1;
    silent->fielding_side = 1;
    replay->entries.push_back(std::move(silent));
    return replay;
}

TEST(GameReplay, EveryFieldReadsBackEntryForEntry) {
    auto replay = full_replay();
    const std::string bytes = stored(*replay);
    auto back = read_back(bytes);
    ASSERT_NE(back, nullptr);
    // Written again, the replay read back gives the same bytes: every stored field came back.
    EXPECT_EQ(stored(*back), bytes);
    EXPECT_EQ(std::string(back->title.c_str()), "Apr 3, 2010, Alder Owls vs. Birch Bees");
    EXPECT_EQ(std::string(back->box_score_html.c_str()), "<html>box</html>");
    EXPECT_EQ(back->game_id, 77);
    ASSERT_EQ(back->entries.size(), 2u);
    const GAME_REPLAY_ENTRY& entry = *back->entries[0];
    EXPECT_EQ(entry.ball_x, -12);
    EXPECT_EQ(std::string(entry.fielder_names[9].c_str()), "F. Name9");
    EXPECT_EQ(entry.lineup_ids[8], 208);
    EXPECT_EQ(std::string(entry.runner_names[2].c_str()), "R. Three");
    EXPECT_TRUE(entry.runner_names[1].is_empty());
    EXPECT_EQ(entry.inning_runs[1][REPLAY_INNINGS - 1], (REPLAY_INNINGS - 1) % 5);
    // The other side fields, whatever was in memory.
    EXPECT_EQ(entry.fielding_side, 1);
    EXPECT_EQ(back->entries[1]->fielding_side, 0);
    EXPECT_TRUE(back->entries[1]->lines.empty());
    // A name cue comes back as its three numbers.
    ASSERT_EQ(entry.lines.size(), 2u);
    ASSERT_EQ(entry.lines[0].sounds.size(), 2u);
    const GAME_PBP_SOUND& cue = entry.lines[0].sounds[1];
    EXPECT_EQ(cue.kind, 13);
    EXPECT_EQ(cue.intensity, 70);
    EXPECT_EQ(cue.extra, 2);
    EXPECT_EQ(cue.flag1, 0);
    EXPECT_EQ(cue.flag2, 0);
    EXPECT_TRUE(cue.text.is_empty());
    EXPECT_EQ(entry.lines[1].text, "second line");
    EXPECT_TRUE(entry.lines[1].sounds.empty());
}

TEST(GameReplay, TheStoredFormByteForByte) {
    // The empty replay: eleven header fields, then an entry count of 0.
    GAME_REPLAY empty;
    empty.game_id = 0x01020304;
    const std::string bytes = stored(empty);
    ASSERT_EQ(bytes.size(), 4u * 11 + 4);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string(4, '\0'));
    EXPECT_EQ(bytes.substr(4 * 9, 4), std::string("\x04\x03\x02\x01", 4)) << "the game id, little-endian";
    ASSERT_NE(read_back(bytes), nullptr);
    EXPECT_TRUE(read_back(bytes)->entries.empty());

    // An entry without names or lines: the reserved bytes are 0, even when the stored ones were not.
    GAME_REPLAY one;
    one.entries.push_back(std::make_unique<GAME_REPLAY_ENTRY>());
    one.entries[0]->inning_runs[1][REPLAY_INNINGS - 1] = 0x7f;
    std::string entry_bytes = stored(one);
    const size_t entry_start = 4u * 11 + 4;
    const size_t reserved = entry_start + 2 + 4 + 3 + 19 * 4 + 19 * 4 + 9 + 3 * 4 + 3 * 4 + 4 + 8 + 80;
    ASSERT_EQ(entry_bytes.size(), reserved + 10 + 4);
    EXPECT_EQ(entry_bytes[reserved - 1], '\x7f') << "the last inning of the home side's line score";
    EXPECT_EQ(entry_bytes.substr(reserved, 10), std::string(10, '\0'));
    entry_bytes.replace(reserved, 10, std::string(10, '\x55'));
    auto back = read_back(entry_bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(stored(*back).substr(reserved, 10), std::string(10, '\0'));
}

TEST(GameReplay, ADamagedFileFailsAtTheFirstShortRead) {
    auto replay = full_replay();
    const std::string bytes = stored(*replay);
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(read_back(bytes.substr(0, cut)), nullptr);
    }
    // A count far larger than the file is refused before anything is made.
    GAME_REPLAY empty;
    std::string counted = stored(empty);
    counted.replace(counted.size() - 4, 4, std::string("\xff\xff\xff\x0f", 4));
    EXPECT_EQ(read_back(counted), nullptr);
    counted.replace(counted.size() - 4, 4, std::string("\xff\xff\xff\xff", 4));
    EXPECT_EQ(read_back(counted), nullptr) << "a negative count";
}

TEST(GameReplay, FilesPlainAndCompressedAndTheSaveUnderATypedName) {
    test_support::TEMP_FOLDER temp;
    const FOLDER folder = test_support::folder_at(temp.path());
    auto replay = full_replay();
    ASSERT_EQ(save_replay(*replay, folder, "replay_77.rpl", true), REPLAY_SAVED);
    auto loaded = load_replay(folder, "replay_77.rpl");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(stored(*loaded), stored(*replay));

    // A gzip copy reads the same.
    const std::string plain = test_support::read_file(temp.file("replay_77.rpl"));
    ASSERT_TRUE(test_support::write_file(temp.file("packed.rpl"), gzip_bytes(plain)));
    loaded = load_replay(folder, "packed.rpl");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(stored(*loaded), stored(*replay));

    // Missing or cut files are no replay.
    EXPECT_EQ(load_replay(folder, "missing.rpl"), nullptr);
    ASSERT_TRUE(test_support::write_file(temp.file("cut.rpl"), plain.substr(0, plain.size() / 2)));
    EXPECT_EQ(load_replay(folder, "cut.rpl"), nullptr);
    EXPECT_STREQ(REPLAY_LOAD_FAILED, "This replay could not be loaded!");

    // A typed name stays inside the folder; an existing file is reported and left as it is.
    ASSERT_EQ(save_replay(*replay, folder, "../x.rpl", false), REPLAY_SAVED);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(temp.path()).parent_path() / "x.rpl"));
    EXPECT_TRUE(std::filesystem::exists(temp.file("_._x.rpl"))) << "the cleaned name";
    GAME_REPLAY other;
    EXPECT_EQ(save_replay(other, folder, "replay_77.rpl", false), REPLAY_EXISTS);
    EXPECT_EQ(test_support::read_file(temp.file("replay_77.rpl")), plain);
    EXPECT_EQ(save_replay(other, folder, "replay_77.rpl", true), REPLAY_SAVED);
    EXPECT_NE(test_support::read_file(temp.file("replay_77.rpl")), plain);
}

// A game of the fixture that keeps its log and records a replay, started and followed in detail.
std::unique_ptr<GAME> recording_game(FIXTURE& fixture, SCHEDULED_GAME* scheduled, int32_t seed) {
    GAME_SETUP setup = fixture.setup(scheduled);
    setup.game_log_setting = 5;
    setup.replay_setting = 0;
    zirk_srand(seed);
    auto game = std::make_unique<GAME>(fixture.options(), setup);
    hand_presentation(*game, commentary_presentation());
    if (!game->prepare_game()) return nullptr;
    game->start_game();
    game->detailed_game = 1;
    return game;
}

TEST(GameReplay, ARecordedGameKeepsItsLinesOnceInStepOrder) {
    FIXTURE fixture;
    SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
    std::unique_ptr<GAME> game = recording_game(fixture, scheduled, 41);
    ASSERT_NE(game, nullptr);
    const std::vector<std::string> told = told_lines::play_to_end_gathering_lines(*game);
    game->finish_game();
    const GAME_WATCH* watch = commentary_presentation().watch(*game);
    ASSERT_NE(watch, nullptr);
    ASSERT_NE(watch->replay, nullptr);
    const GAME_REPLAY& replay = *watch->replay;
    ASSERT_GT(replay.entries.size(), 50u);
    EXPECT_EQ(replay.game_id, scheduled->game_id);
    EXPECT_EQ(replay.away_team_id, game->sides[0].team->team_id);
    // Every line of the play-by-play lies in one entry, in order; the game's last lines may follow the last one,
    // and an entry keeps a delivery line that a called-off steal took back later.
    std::vector<std::string> replayed;
    for (const auto& entry : replay.entries)
        for (const GAME_PBP& line : entry->lines) replayed.push_back(line.text);
    ASSERT_GT(replayed.size(), 100u);
    size_t matched = 0;
    for (const std::string& line : replayed)
        if (matched < told.size() && told[matched] == line) ++matched;
    EXPECT_GE(matched + 12, told.size());
    EXPECT_LE(replayed.size() - matched, replay.entries.size() / 4) << "taken-back lines are few";
    for (const auto& entry : replay.entries) {
        EXPECT_EQ(entry->fielding_side, entry->batting_side == 1 ? 0 : 1);
        EXPECT_NE(entry->fielder_ids[2], 0) << "a catcher";
        EXPECT_TRUE(entry->fielder_names[0].is_empty());
    }

    // A game into its 41st inning keeps the first 40 of each line score and nothing past them.
    scheduled->innings = 41;
    for (int32_t inning = 0; inning < SCHEDULED_GAME::MAX_INNINGS; ++inning) scheduled->line_score[0][inning] = 1;
    GAME_REPLAY long_game;
    size_t taken = 0;
    record_replay_entry(long_game, taken, watch->commentary, *game);
    ASSERT_EQ(long_game.entries.size(), 1u);
    EXPECT_EQ(long_game.entries[0]->inning, 41);
    EXPECT_EQ(long_game.entries[0]->inning_runs[0][REPLAY_INNINGS - 1], 1);
    EXPECT_EQ(taken, watch->commentary.size());
}

// An entry is the field and the board as its play leaves them, so that they agree with the lines it tells: taken
// while the half inning goes on, its runners are those on base after the step and its runs, hits and errors
// (and its inning's runs) those the board shows then, the play's runs booked.
TEST(GameReplay, AnEntryHoldsTheBasesAndTheBoardAfterItsPlay) {
    FIXTURE fixture;
    SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
    std::unique_ptr<GAME> game = recording_game(fixture, scheduled, 43);
    ASSERT_NE(game, nullptr);
    int32_t compared = 0;
    int32_t moved = 0;
    int32_t scored = 0;
    for (int32_t guard = 0; !game->game_over && guard < 200000; ++guard) {
        const uint8_t runs_before = static_cast<uint8_t>(scheduled->runs0 + scheduled->runs1);
        int16_t bases_before[3];
        std::copy(std::begin(game->runners), std::end(game->runners), bases_before);
        game->play_next_step(0);
        const GAME_WATCH* watch = commentary_presentation().watch(*game);
        ASSERT_NE(watch, nullptr);
        ASSERT_NE(watch->replay, nullptr);
        const GAME_REPLAY_ENTRY& entry = *watch->replay->entries.back();
        if (game->game_over || entry.batting_side != game->batting_side || entry.inning != scheduled->innings) continue;
        SCOPED_TRACE(compared);
        for (int32_t base = 0; base < 3; ++base) {
            const PLAYER* on_base = game->player_of(game->runners[base]);
            EXPECT_EQ(entry.runner_ids[static_cast<size_t>(base)], on_base != nullptr ? on_base->id : 0) << base;
            moved += game->runners[base] != bases_before[base] ? 1 : 0;
        }
        EXPECT_EQ(entry.runs, (std::array<uint8_t, 2>{scheduled->runs0, scheduled->runs1}));
        EXPECT_EQ(entry.hits, (std::array<uint8_t, 2>{scheduled->hits0, scheduled->hits1}));
        EXPECT_EQ(entry.errors, (std::array<uint8_t, 2>{scheduled->errors0, scheduled->errors1}));
        const size_t side = entry.batting_side;
        EXPECT_EQ(entry.inning_runs[side][static_cast<size_t>(entry.inning - 1)],
                  scheduled->line_score[side][entry.inning - 1]);
        scored += scheduled->runs0 + scheduled->runs1 != runs_before ? 1 : 0;
        ++compared;
    }
    EXPECT_GT(compared, 100);
    EXPECT_GT(moved, 10) << "plays that moved the runners";
    EXPECT_GT(scored, 0) << "plays that scored a run within the half inning";
}

class ReplayFile : public league_folders::LEAGUE_FOLDERS {};

TEST_F(ReplayFile, ADeletedGameLeavesItsReplayInTheReplaysFolder) {
    auto database = make_database("Replays");
    gs_game_database = database.get();
    FIXTURE fixture;
    SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
    GAME_SETUP setup = fixture.setup(scheduled);
    setup.game_log_setting = 5;
    setup.replay_setting = 0;
    zirk_srand(43);
    auto game = std::make_unique<GAME>(fixture.options(), setup);
    hand_presentation(*game, commentary_presentation());
    ASSERT_TRUE(game->prepare_game());
    game->start_game();
    game->detailed_game = 1;
    game_fixture::play_to_end(*game);
    const GAME_WATCH* watch = commentary_presentation().watch(*game);
    ASSERT_NE(watch, nullptr);
    ASSERT_NE(watch->replay, nullptr);
    const std::string expected = stored(*watch->replay);
    const size_t entries = watch->replay->entries.size();
    const std::string name = "replay_" + std::to_string(scheduled->game_id) + ".rpl";
    EXPECT_EQ(replay_file_name(scheduled->game_id), name);
    const FOLDER* folder = database->get_folder(LEAGUE_FOLDER_REPLAYS);
    ASSERT_NE(folder, nullptr);
    EXPECT_FALSE(folder->file_exists(name.c_str()));
    game.reset();
    auto loaded = load_replay(*folder, name.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->entries.size(), entries);
    EXPECT_EQ(stored(*loaded), expected);
}

TEST(GameReplay, OnlyFollowedGamesTheSettingCoversRecord) {
    FIXTURE fixture;
    SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
    struct CASE {
        int32_t setting;
        uint8_t detailed;
        bool records;
    };
    for (const CASE& c : {CASE{0, 1, true}, CASE{0, 0, false}, CASE{5, 1, false}}) {
        GAME_SETUP setup = fixture.setup(scheduled);
        setup.replay_setting = c.setting;
        GAME game(fixture.options(), setup);
        game.detailed_game = c.detailed;
        EXPECT_EQ(records_replay(game), c.records) << c.setting << " " << static_cast<int>(c.detailed);
    }
}

}  // namespace
