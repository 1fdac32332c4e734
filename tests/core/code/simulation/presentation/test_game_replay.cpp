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
    entry->after.runner_names[1] = "A. Two";
    entry->after.runner_ids[1] = 402;
    entry->after.outs = 3;
    entry->after.balls = 4;
    entry->after.strikes = 1;
    entry->after.runs = {6, 5};
    entry->after.hits = {11, 10};
    entry->after.errors = {1, 3};
    entry->after.inning_runs = entry->inning_runs;
    entry->after.inning_runs[0][6] = 2;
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
    EXPECT_EQ(std::string(entry.after.runner_names[1].c_str()), "A. Two");
    EXPECT_EQ(entry.after.runner_ids[1], 402);
    EXPECT_EQ(entry.after.runs, (std::array<uint8_t, 2>{6, 5}));
    EXPECT_EQ(entry.after.inning_runs[0][6], 2);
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
    // The empty replay: the mark and the version, eleven header fields, then an entry count of 0.
    GAME_REPLAY empty;
    empty.game_id = 0x01020304;
    const std::string bytes = stored(empty);
    ASSERT_EQ(bytes.size(), 4u * 13 + 4);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\xff\xff\xff\xff\x02\x00\x00\x00", 8)) << "the version first";
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string(4, '\0'));
    EXPECT_EQ(bytes.substr(8 + 4 * 9, 4), std::string("\x04\x03\x02\x01", 4)) << "the game id, little-endian";
    ASSERT_NE(read_back(bytes), nullptr);
    EXPECT_TRUE(read_back(bytes)->entries.empty());

    // An entry without names or lines: the reserved bytes are 0, even when the stored ones were not; the board
    // after the play follows the lines.
    GAME_REPLAY one;
    one.entries.push_back(std::make_unique<GAME_REPLAY_ENTRY>());
    one.entries[0]->inning_runs[1][REPLAY_INNINGS - 1] = 0x7f;
    one.entries[0]->after.runs = {0x21, 0x22};
    one.entries[0]->after.inning_runs[1][REPLAY_INNINGS - 1] = 0x6e;
    std::string entry_bytes = stored(one);
    const size_t entry_start = 8 + 4u * 11 + 4;
    const size_t reserved = entry_start + 2 + 4 + 3 + 19 * 4 + 19 * 4 + 9 + 3 * 4 + 3 * 4 + 4 + 8 + 80;
    const size_t after = reserved + 10 + 4;
    ASSERT_EQ(entry_bytes.size(), after + 3 * 4 + 3 * 4 + 3 + 6 + 80);
    EXPECT_EQ(entry_bytes[reserved - 1], '\x7f') << "the last inning of the home side's line score";
    EXPECT_EQ(entry_bytes.substr(reserved, 10), std::string(10, '\0'));
    EXPECT_EQ(entry_bytes.substr(after + 24 + 3, 2), "\x21\x22") << "the runs after the play";
    EXPECT_EQ(entry_bytes.back(), '\x6e') << "the last inning of the home side's line score after the play";
    entry_bytes.replace(reserved, 10, std::string(10, '\x55'));
    auto back = read_back(entry_bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(stored(*back).substr(reserved, 10), std::string(10, '\0'));
    EXPECT_EQ(back->entries[0]->after.runs, (std::array<uint8_t, 2>{0x21, 0x22}));

    // A version this program does not know, or a damaged mark, is no replay.
    std::string newer = bytes;
    newer[4] = '\x03';
    EXPECT_EQ(read_back(newer), nullptr);
    std::string marked = bytes;
    marked[0] = '\xfe';
    EXPECT_EQ(read_back(marked), nullptr);
}

// The bytes of a replay in the first stored form: no version, the title first, the entries without their board
// after the play.
std::string first_form(GAME_REPLAY& replay) {
    MESSAGE message;
    DATA_IO io(message, DATA_IO::WRITING, REPLAY_FIRST_VERSION);
    io(replay.title);
    io(replay.crowd_volume);
    io(replay.park_id);
    io(replay.away_team_id);
    io(replay.home_team_id);
    io(replay.away_name);
    io(replay.home_name);
    io(replay.away_abbr);
    io(replay.home_abbr);
    io(replay.game_id);
    io(replay.box_score_html);
    int32_t count = static_cast<int32_t>(replay.entries.size());
    io(count);
    for (auto& entry : replay.entries) entry->serialize(io, REPLAY_FIRST_VERSION);
    EXPECT_TRUE(io.ok());
    const uint8_t* bytes = message.get_buffer();
    const int32_t size = message.get_length();
    const int32_t header = size - message.tell();
    return std::string(reinterpret_cast<const char*>(bytes) + header, static_cast<size_t>(size - header));
}

// A file of the first form holds one board an entry: the bases and the score its play left, with the outs and the
// count before its pitch. Read, each entry's play leaves that board, with the outs and count of the next pitch of
// its half inning (three outs before another half); its pitch is made on the bases and score the entry before
// left (empty bases in a new half inning).
TEST(GameReplay, AFileOfTheFirstFormReadsWithTheBoardsBeforeAndAfterEachPlay) {
    auto replay = std::make_unique<GAME_REPLAY>();
    replay->title = "Apr 3, 2010, Alder Owls vs. Birch Bees";
    replay->game_id = 12;
    struct ROW {
        uint8_t side, inning, slot, outs, balls, strikes;
        int32_t on_first;
        uint8_t away_runs, away_hits;
    };
    // A ball, a single, a strikeout for the third out; the home side's first pitch.
    const ROW rows[] = {{0, 1, 0, 2, 0, 0, 0, 0, 0}, {0, 1, 0, 2, 1, 0, 101, 0, 1}, {0, 1, 1, 2, 0, 2, 101, 0, 1},
                        {1, 1, 0, 0, 0, 0, 0, 0, 1}};
    for (const ROW& row : rows) {
        auto entry = std::make_unique<GAME_REPLAY_ENTRY>();
        entry->batting_side = row.side;
        entry->inning = row.inning;
        entry->batter_slot = row.slot;
        entry->outs = row.outs;
        entry->balls = row.balls;
        entry->strikes = row.strikes;
        entry->runner_ids[0] = row.on_first;
        if (row.on_first != 0) entry->runner_names[0] = "R. Runner";
        entry->runs = {row.away_runs, 0};
        entry->hits = {row.away_hits, 0};
        entry->inning_runs[0][0] = row.away_runs;
        replay->entries.push_back(std::move(entry));
    }
    auto back = read_back(first_form(*replay));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->title.c_str()), "Apr 3, 2010, Alder Owls vs. Birch Bees");
    EXPECT_EQ(back->game_id, 12);
    ASSERT_EQ(back->entries.size(), 4u);
    struct EXPECTED {
        int32_t before_on_first, after_on_first;
        uint8_t before_hits, after_hits, outs_before, outs_after, balls_after;
    } expected[] = {{0, 0, 0, 0, 2, 2, 1}, {0, 101, 0, 1, 2, 2, 1}, {101, 101, 1, 1, 2, 3, 0}, {0, 0, 1, 1, 0, 0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const GAME_REPLAY_ENTRY& entry = *back->entries[i];
        EXPECT_EQ(entry.runner_ids[0], expected[i].before_on_first);
        EXPECT_EQ(entry.after.runner_ids[0], expected[i].after_on_first);
        EXPECT_EQ(entry.hits[0], expected[i].before_hits);
        EXPECT_EQ(entry.after.hits[0], expected[i].after_hits);
        EXPECT_EQ(entry.outs, expected[i].outs_before);
        EXPECT_EQ(entry.after.outs, expected[i].outs_after);
        EXPECT_EQ(entry.after.balls, expected[i].balls_after);
    }
    EXPECT_TRUE(back->entries[1]->runner_names[0].is_empty());
    EXPECT_EQ(std::string(back->entries[2]->runner_names[0].c_str()), "R. Runner");
    // Saved again, it is a file of the current form that reads the same.
    auto again = read_back(stored(*back));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(stored(*again), stored(*back));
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
    EXPECT_EQ(long_game.entries[0]->after.inning_runs[0][REPLAY_INNINGS - 1], 1);
    EXPECT_EQ(taken, watch->commentary.size());
}

// An entry holds the field and the board twice, so that a replay shows each play's result once its lines are told
// and not before: as its pitch is made (the runners at the step's start, the outs and the count before the pitch,
// the runs, hits and errors before the play) and as the play leaves them (the runners on base after the step, the
// outs and the count after the pitch, the play's runs booked). The board before a pitch is the board the last one
// left.
TEST(GameReplay, AnEntryHoldsTheBasesAndTheBoardBeforeItsPitchAndAfterItsPlay) {
    FIXTURE fixture;
    SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
    std::unique_ptr<GAME> game = recording_game(fixture, scheduled, 43);
    ASSERT_NE(game, nullptr);
    int32_t compared = 0;
    int32_t moved = 0;
    int32_t scored = 0;
    int32_t hit = 0;
    const auto ids_of = [&](const int16_t (&bases)[3]) {
        std::array<int32_t, 3> ids = {};
        for (size_t base = 0; base < 3; ++base) {
            const PLAYER* on_base = game->player_of(bases[base]);
            ids[base] = on_base != nullptr ? on_base->id : 0;
        }
        return ids;
    };
    for (int32_t guard = 0; !game->game_over && guard < 200000; ++guard) {
        const std::array<uint8_t, 2> runs_before = {scheduled->runs0, scheduled->runs1};
        const std::array<uint8_t, 2> hits_before = {scheduled->hits0, scheduled->hits1};
        const std::array<uint8_t, 2> errors_before = {scheduled->errors0, scheduled->errors1};
        const uint8_t inning_runs_before[2] = {scheduled->line_score[0][scheduled->innings - 1],
                                               scheduled->line_score[1][scheduled->innings - 1]};
        game->play_next_step(0);
        const GAME_WATCH* watch = commentary_presentation().watch(*game);
        ASSERT_NE(watch, nullptr);
        ASSERT_NE(watch->replay, nullptr);
        const GAME_REPLAY_ENTRY& entry = *watch->replay->entries.back();
        if (game->game_over || entry.batting_side != game->batting_side || entry.inning != scheduled->innings) continue;
        SCOPED_TRACE(compared);
        const size_t side = entry.batting_side;
        const size_t inning = static_cast<size_t>(entry.inning - 1);
        // Before the pitch.
        EXPECT_EQ(entry.runner_ids, ids_of(game->runners_before));
        EXPECT_EQ(entry.outs, game->outs_before);
        EXPECT_EQ(entry.balls, game->balls_before);
        EXPECT_EQ(entry.strikes, game->strikes_before);
        EXPECT_EQ(entry.runs, runs_before);
        EXPECT_EQ(entry.hits, hits_before);
        EXPECT_EQ(entry.errors, errors_before);
        EXPECT_EQ(entry.inning_runs[side][inning], inning_runs_before[side]);
        // After the play.
        const GAME_REPLAY_BOARD& after = entry.after;
        EXPECT_EQ(after.runner_ids, ids_of(game->runners));
        EXPECT_EQ(after.outs, game->outs);
        // The count of a plate appearance that goes on (the next batter's starts from none).
        if (entry.batter_slot == game->sides[side].batting_slot) {
            EXPECT_EQ(after.balls, game->balls);
            EXPECT_EQ(after.strikes, game->strikes);
        }
        EXPECT_EQ(after.runs, (std::array<uint8_t, 2>{scheduled->runs0, scheduled->runs1}));
        EXPECT_EQ(after.hits, (std::array<uint8_t, 2>{scheduled->hits0, scheduled->hits1}));
        EXPECT_EQ(after.errors, (std::array<uint8_t, 2>{scheduled->errors0, scheduled->errors1}));
        EXPECT_EQ(after.inning_runs[side][inning], scheduled->line_score[side][inning]);
        moved += after.runner_ids != entry.runner_ids ? 1 : 0;
        scored += after.runs != entry.runs ? 1 : 0;
        hit += after.hits != entry.hits ? 1 : 0;
        ++compared;
    }
    EXPECT_GT(compared, 100);
    EXPECT_GT(moved, 10) << "plays that moved the runners";
    EXPECT_GT(scored, 0) << "plays that scored a run within the half inning";
    EXPECT_GT(hit, 5) << "hits";
    // The last entry's play leaves the final score.
    const GAME_WATCH* watch = commentary_presentation().watch(*game);
    EXPECT_EQ(watch->replay->entries.back()->after.runs, (std::array<uint8_t, 2>{scheduled->runs0, scheduled->runs1}));
    EXPECT_EQ(watch->replay->entries.back()->after.hits, (std::array<uint8_t, 2>{scheduled->hits0, scheduled->hits1}));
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
