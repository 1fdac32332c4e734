// A league of the previous version taken over into a world being set up, from files built byte by byte
// at the offsets the previous version wrote: the league's refusals and rules, teams, rosters, parks and
// schedule, the conversion of players, and failing files that leave the world as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "creation/previous_format_league.h"
#include "legacy_league_files.h"
#include "creation/previous_format_players.h"
#include "database/database.h"
#include "database/world_text_database.h"
#include "model/league/league.h"
#include "model/player/expected_stats.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "simulation/day/game_model_services.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

namespace fs = std::filesystem;
using namespace legacy_league_files;

// Copies by the string's length and not up to a zero, so zero bytes inside a built file survive.
// The player file tests use it to hand a file to the reader without going through the disk.
std::vector<uint8_t> as_bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Each test gets its own world of nations and cities with no league in it, and a folder holding a
// complete old league. A test can import the folder as a whole through import(), or change bytes
// and call one reading or converting step directly.
class PreviousFormatImport : public ::testing::Test {
protected:
    void SetUp() override {
        install_game_model_services();
        // The conversion draws random values where a record gives none, so a fixed seed keeps each
        // test's result the same from run to run.
        zirk_srand(5);
        fs::copy(test_support::source_folder() + "/data/database", aliases.temp.file("database"),
                 fs::copy_options::recursive);
        database = std::make_unique<DATABASE>("default.lg");
        database->world = new WORLD;
        // The old league is of 2010. Starting from 2000 makes both outcomes visible: a finished
        // import moves the year to 2010, a failed one must leave 2000.
        database->world->world_start_year = 2000;
        database->world->current_date.set_date(1, 2000, 1);
        // Nations come first because a city is kept in the list of its nation. PlayerRecordCases
        // also looks a nation up by name.
        ASSERT_TRUE(load_nations_txt(*database->world));
        ASSERT_TRUE(load_cities_txt(*database->world));
        // The setup database is a global pointer. The previous value is put back in TearDown so
        // that no later test sees this fixture's database.
        saved_setup = gs_setup_database;
        gs_setup_database = database.get();
        install_ui_services(&ui);
        // The folder must exist before write_all can put files into it.
        fs::create_directories(folder_path());
        ASSERT_TRUE(league_folder.set_absolute_path(folder_path().c_str()));
        write_all();
    }
    // Runs even when an assertion in SetUp failed. Both global pointers are let go before the
    // objects behind them die: the recording UI is a member of the fixture, and the database is
    // deleted by the reset that follows.
    void TearDown() override {
        install_ui_services(nullptr);
        gs_setup_database = saved_setup;
        database.reset();
    }
    std::string folder_path() const { return aliases.temp.file("old_league"); }
    // A failed ASSERT here returns from this helper only. The calling test goes on, though it is
    // marked as failed.
    void write(const char* name, const std::string& bytes) {
        ASSERT_TRUE(test_support::write_file(folder_path() + "/" + name, bytes));
    }
    // Writes the complete, valid old league again, which lets a test with many cases undo the file
    // it removed or damaged in the case before.
    void write_all() {
        ASSERT_TRUE(write_legacy_league([this](const char* name, const std::string& bytes) {
            return test_support::write_file(folder_path() + "/" + name, bytes);
        }));
    }
    // Gives the id of the new league, or 0 when the import failed; the message is filled either
    // way.
    int32_t import(std::string& message) { return import_previous_format_league(*database, league_folder, message); }
    // Counts the entries not marked as deleted, since the list's own length would include games
    // that are only marked.
    int32_t live_games() const {
        int32_t count = 0;
        for (int32_t i = 0; i < database->world->scheduled_games.get_count(); ++i)
            count += database->world->scheduled_games.get_as<SCHEDULED_GAME>(i)->deleted == 0 ? 1 : 0;
        return count;
    }
    // Keeps the order of the database's list, which the tests rely on when they call the first
    // entry "Town 1" and take the second as its opponent.
    std::vector<TEAM*> teams_of(int32_t league_id) const {
        std::vector<TEAM*> out;
        for (int32_t i = 0; i < database->teams.get_count(); ++i) {
            TEAM* team = database->teams.get_as<TEAM>(i);
            if (team->league_id == league_id) out.push_back(team);
        }
        return out;
    }
    // A player made from one record, in a league of the fixture's teams.
    PLAYER* convert(const PLAYER_RECORD& record, int32_t reference_year = 2000) {
        const LEGACY_BYTES bytes(record.f.b.data(), record.f.b.size());
        // The teams handed over are those a test has put into fixture_teams; with none, the record
        // is converted without any club to match.
        return convert_legacy_player(*database, 0, fixture_teams, reference_year, bytes);
    }

    test_support::CUSTOM_DATA_ALIASES aliases;
    test_support::RECORDING_UI ui;
    std::unique_ptr<DATABASE> database;
    DATABASE* saved_setup = nullptr;
    FOLDER league_folder;
    // Empty unless a test fills it. PlayerRecordCases puts one team here, so that history
    // abbreviations and claiming club numbers have something to match.
    std::vector<TEAM*> fixture_teams;
};

// The full path through all files of the folder, checked at its end result: league rules first,
// then the first team with its park, then players and rosters, then the schedule.
TEST_F(PreviousFormatImport, TheWholeLeagueIsTakenOver) {
    std::string message;
    const int32_t id = import(message);
    ASSERT_GE(id, 100) << message;
    EXPECT_EQ(message, "Import Complete!");
    const LEAGUE* league = database->get_league(id);
    ASSERT_NE(league, nullptr);
    EXPECT_STREQ(league->name.c_str(), "Old Continental League");
    EXPECT_STREQ(league->abbr.c_str(), "IPL");
    // The world takes its start year from the imported league, replacing the 2000 set by the
    // fixture.
    EXPECT_EQ(database->world->world_start_year, 2010);
    EXPECT_EQ(league->season_year, 2010);
    EXPECT_EQ(league->start_date.get_day_of_year(), OPENING_DAY);
    EXPECT_EQ(league->start_date.year, 2010);
    EXPECT_EQ(league->sub_leagues.get_count(), 2);
    EXPECT_EQ(league->rules_waiver_period_length, 3);
    EXPECT_DOUBLE_EQ(league->player_creation_modifier_stuff, 1.1);
    EXPECT_EQ(league->was_65, 1);
    EXPECT_EQ(league->rules_trading, 1);
    EXPECT_EQ(league->rules_dfa_period_length, 10);
    EXPECT_STREQ(league->league_playoffs.round_names[1].c_str(), "Finals");

    const std::vector<TEAM*> teams = teams_of(id);
    ASSERT_EQ(teams.size(), 4u);
    const TEAM& first = *teams[0];
    EXPECT_STREQ(first.name.c_str(), "Town 1");
    EXPECT_STREQ(first.abbr.c_str(), "TW1");
    // Loyalty 5 of 7 becomes 7 of 10.
    EXPECT_EQ(first.finances.fan_loyalty, 7);
    EXPECT_EQ(first.finances.budget, 1200);
    EXPECT_EQ(first.finances.media_contract, 150);
    EXPECT_EQ(first.finances.fan_interest, 60);
    ASSERT_NE(first.park_id, 0);
    const PARK* park = database->get_park(first.park_id);
    ASSERT_NE(park, nullptr);
    EXPECT_STREQ(park->name.c_str(), "Old Yard");
    EXPECT_EQ(park->distances[0], 330);
    EXPECT_DOUBLE_EQ(park->avg, 1.05);
    EXPECT_EQ(park->capacity, 40000);

    // Both players on team 1, the first also active; the numbers are spent.
    int32_t placed = 0;
    for (int32_t i = 0; i < database->players.get_count(); ++i) {
        const PLAYER* player = database->players.get_as<PLAYER>(i);
        // The player step alone leaves the old number in place, as PlayerFilesCases shows with a
        // 1. A 0 here means the whole import cleared it once the rosters were matched.
        EXPECT_EQ(player->legacy_player_number, 0);
        EXPECT_EQ(player->team_id, first.team_id);
        placed += player->team_id == first.team_id ? 1 : 0;
        EXPECT_EQ(player->is_active, player->last_name_id == database->find_name("Oldfield")->id ? 1 : 0);
    }
    EXPECT_EQ(placed, 2);
    // Rosters hold player ids from the front, with 0 in an unused slot. The ids are 1 and 2
    // because the world had no players before the import.
    EXPECT_EQ(first.roster[0], 1);
    EXPECT_EQ(first.roster[1], 2);
    EXPECT_EQ(first.active_roster[0], 1);
    EXPECT_EQ(first.active_roster[1], 0);

    // A home number 0 is no game and an unknown away team is skipped: two games.
    ASSERT_EQ(live_games(), 2);
    const SCHEDULED_GAME* game = database->world->scheduled_games.get_as<SCHEDULED_GAME>(0);
    EXPECT_EQ(game->home_team, first.team_id);
    EXPECT_EQ(game->away_team, teams[1]->team_id);
    EXPECT_EQ(game->time, 1905);
    EXPECT_EQ(game->day, 5);
    EXPECT_EQ(game->month, 4);
    EXPECT_EQ(game->year, 2010);
    EXPECT_EQ(database->world->scheduled_games.get_as<SCHEDULED_GAME>(1)->time, 1205);
}

// Each row changes a few fields of a valid league file. The day must lie from opening day to seven
// days after it: 7 days is accepted, 8 days and 1 day before are refused. An online league is
// refused only when it has a password.
TEST_F(PreviousFormatImport, LeagueFileCases) {
    struct CASE {
        const char* what;
        int32_t today, online, password, rounds, year;
        bool accepted;
        // Up to the limit the rounds are taken as stored. The row with 150 shows that too large a
        // number becomes 10 and is not cut down to the limit.
        int32_t expected_rounds;
        // The expected flag turns between two neighbouring years: 2005 gives 1 and 2006 gives 0.
        uint8_t historical;
    };
    const CASE cases[] = {
        {"a week after opening day", OPENING_DAY + 7, 0, 0, 40, 2010, true, 40, 0},
        {"eight days after", OPENING_DAY + 8, 0, 0, 40, 2010, false, 0, 0},
        {"before opening day", OPENING_DAY - 1, 0, 0, 40, 2010, false, 0, 0},
        {"online with its password", OPENING_DAY, 1, 'x', 40, 2010, false, 0, 0},
        {"online without a password", OPENING_DAY, 1, 0, 40, 2010, true, 40, 0},
        {"150 draft rounds", OPENING_DAY, 0, 0, 150, 2010, true, 10, 0},
        {"2005", OPENING_DAY, 0, 0, 40, 2005, true, 40, 1},
        {"2006", OPENING_DAY, 0, 0, 40, 2006, true, 40, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        FILE_BYTES f = league_dat(c.today, c.year);
        // The three writes hit the online flag, the first byte of the password and the 16-bit
        // number of draft rounds. A zero first byte means that there is no password.
        f.u8(56, c.online);
        f.u8(292, c.password);
        f.i16(1452, c.rounds);
        LEGACY_LEAGUE_FILE file;
        // Reading only fills the file structure and decides on refusal; the database is touched by
        // import_legacy_league afterwards. That split lets a refused file stop here.
        const LEGACY_LEAGUE_STATE state = read_legacy_league_file(f.b, file);
        EXPECT_EQ(state == LEGACY_LEAGUE_READ, c.accepted);
        if (!c.accepted) continue;
        // Leagues of earlier rows stay in the same database, so each row looks at its own league
        // by id.
        const int32_t id = import_legacy_league(*database, file);
        ASSERT_NE(id, 0);
        const LEAGUE* league = database->get_league(id);
        EXPECT_EQ(league->rules_amateur_draft_rounds, c.expected_rounds);
        // The number of rounds is kept both in the rules and in the draft itself, and the two must
        // agree.
        EXPECT_EQ(league->amateur_draft.rounds, c.expected_rounds);
        EXPECT_EQ(league->historical_league, c.historical);
        // The row after the accepted online league expects 0 again, so the import has to write the
        // mode for an offline league too and not just switch it on.
        EXPECT_EQ(database->world->online_league_mode, c.online);
    }
}

TEST_F(PreviousFormatImport, DamagedStructuresStayInsideTheirBytes) {
    // Texts without their zero stop at the field's end; counts beyond the records and slots are held.
    FILE_BYTES f = league_dat();
    // Fills the whole 26-byte name field, leaving no room for a zero. The imported name must be
    // exactly these 26 letters, with nothing read from the bytes behind them.
    f.text(0, std::string(26, 'N'));
    // A count of 30000 sub-leagues would run far past the file; the reader must hold it to
    // LEGACY_MAX_SUB_LEAGUES.
    f.i16(44, 30000);
    // Sub-league records start at 522 and are 174 bytes long, with the division count at 170
    // inside each. For s = 5 that is 522 + 870 + 170 = 1562. A count of 9 must come back as the 4
    // divisions a record has room for.
    for (int32_t s = 0; s < 6; ++s) f.i16(522 + 174 * static_cast<size_t>(s) + 170, 9);
    f.text(522, std::string(25, 'S'));
    LEGACY_LEAGUE_FILE file;
    ASSERT_EQ(read_legacy_league_file(f.b, file), LEGACY_LEAGUE_READ);
    EXPECT_EQ(file.sub_leagues.size(), static_cast<size_t>(LEGACY_MAX_SUB_LEAGUES));
    for (const LEGACY_SUB_LEAGUE& sub_league : file.sub_leagues) EXPECT_EQ(sub_league.divisions.size(), 4u);
    EXPECT_EQ(file.sub_leagues[0].name, std::string(25, 'S'));
    // The held values must also be good enough to build a league from, not only to be read.
    const int32_t id = import_legacy_league(*database, file);
    ASSERT_NE(id, 0);
    EXPECT_EQ(std::string(database->get_league(id)->name.c_str()), std::string(26, 'N'));
    // A league file cut inside its second part is refused.
    FILE_BYTES cut = league_dat();
    // At 1200 bytes the file ends before the draft rounds at 1452, so a later field cannot be read
    // and the whole file is turned down.
    cut.b.resize(1200);
    EXPECT_EQ(read_legacy_league_file(cut.b, file), LEGACY_LEAGUE_SHORT);
}

// Lets the import fail at one file after another. A failure in a late file, such as the schedule,
// has to take back what the earlier files would have added, and the message must name the step
// that failed.
TEST_F(PreviousFormatImport, EachFailingFileLeavesTheWorldAsItWas) {
    struct CASE {
        const char* file;
        std::string bytes;  // empty: the file is missing
        const char* message;
    };
    // The league names four teams, so a file with three records is too short.
    FILE_BYTES short_teams = teams_dat(3);
    FILE_BYTES unknown_team = league_dat();
    unknown_team.u8(522 + 128, 7);  // no team 1: the first record finds none
    const CASE cases[] = {
        {"league.dat", "", LEGACY_IMPORT_LEAGUE_FAILED},
        {"league.dat", league_dat(OPENING_DAY + 8).str(), LEGACY_IMPORT_LEAGUE_FAILED},
        {"league.dat", unknown_team.str(), LEGACY_IMPORT_TEAMS_FAILED},
        {"teams.dat", "", LEGACY_IMPORT_TEAMS_FAILED},
        {"teams.dat", short_teams.str(), LEGACY_IMPORT_TEAMS_FAILED},
        {"teams2.dat", "", LEGACY_IMPORT_TEAMS_FAILED},
        {"players.dat", "", LEGACY_IMPORT_PLAYERS_FAILED},
        {"park.dat", "", LEGACY_IMPORT_PARKS_FAILED},
        {"schedule.dat", "", LEGACY_IMPORT_SCHEDULE_FAILED},
    };
    // Something in the world already, which must stay as it is.
    auto* kept = new TEAM(ZIRK_STRING("Kept"), ZIRK_STRING("KPT"), ZIRK_STRING("Keepers"));
    // With one team already there, the team count must stay at 1: a clean-up that emptied the
    // whole list would be noticed as well as one that left new teams behind.
    database->add_team(kept);
    // All rows run on the same database, so anything a failed import leaves behind also shows up
    // in the rows after it.
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.bytes.empty() ? " missing" : " damaged"));
        // Restores every file first, so that only the file named by this row is wrong.
        write_all();
        if (c.bytes.empty()) {
            fs::remove(folder_path() + "/" + c.file);
        } else {
            write(c.file, c.bytes);
        }
        std::string message;
        EXPECT_EQ(import(message), 0);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(database->world->leagues.get_count(), 0);
        EXPECT_EQ(database->teams.get_count(), 1);
        EXPECT_EQ(database->players.get_count(), 0);
        EXPECT_EQ(database->parks.get_count(), 0);
        EXPECT_EQ(database->world->scheduled_games.get_count(), 0);
        // The old league's year is 2010, so 2000 shows that the year was not taken over before the
        // failure or was put back.
        EXPECT_EQ(database->world->world_start_year, 2000);
        EXPECT_EQ(database->world->online_league_mode, 0);
    }
}

// Works on file contents in memory. Retired players come out before those of players.dat, so the
// first entry of made is the veteran.
TEST_F(PreviousFormatImport, PlayerFilesCases) {
    PLAYER_RECORD skipped;
    skipped.f.u8(11700, 1);
    PLAYER_RECORD retired;
    retired.f.text_z(1904, "Veteran");
    // Byte 11700 skips a record of players.dat; a cut last record is left out without error.
    std::vector<PLAYER*> made;
    // players.dat claims 4 records but holds three, the last lacking 100 bytes. The first is
    // converted, the second skipped by its byte and the third left out as cut, which with the one
    // retired player makes two.
    ASSERT_TRUE(import_legacy_players(*database, as_bytes(player_file({PLAYER_RECORD(), skipped, PLAYER_RECORD()}, 4, 100)),
                                      as_bytes(player_file({retired}, 1)), true, 0, &made));
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->last_name_id, database->find_name("Veteran")->id);
    // He holds the entries themselves, as a loaded player does: his name reads before any load.
    EXPECT_EQ(made[0]->last_name, database->find_name("Veteran"));
    EXPECT_STREQ(made[0]->get_last_name().c_str(), "Veteran");
    EXPECT_EQ(made[0]->retired, 1);
    EXPECT_EQ(made[0]->legacy_player_number, 0);
    EXPECT_EQ(made[1]->legacy_player_number, 1);
    EXPECT_EQ(made[1]->retired, 0);

    // A retired.dat whose count its size cannot hold adds nobody; one cut short keeps its whole records.
    struct RETIRED_CASE {
        int32_t count;
        size_t cut;
        size_t expected;
    };
    // A count of 3 over two whole records adds nobody, while a count of 2 with the last 50 bytes
    // missing still gives the first player. The count of 2000000000, times a record of more than
    // 15,000 bytes, is beyond 32 bits, so the size check must not be done in 32-bit arithmetic.
    for (const RETIRED_CASE& c : {RETIRED_CASE{2000000000, 0, 0}, RETIRED_CASE{-1, 0, 0}, RETIRED_CASE{3, 0, 0},
                                  RETIRED_CASE{2, 50, 1}, RETIRED_CASE{2, 0, 2}}) {
        SCOPED_TRACE(c.count);
        // Emptied for each row so that its size counts this row's players alone.
        made.clear();
        ASSERT_TRUE(import_legacy_players(*database, as_bytes(player_file({}, 0)),
                                          as_bytes(player_file({retired, retired}, c.count, c.cut)), true, 0, &made));
        EXPECT_EQ(made.size(), c.expected);
    }
    made.clear();
    // Two bytes are too few for a player file, and this is the one input here that makes the call
    // fail instead of giving fewer players.
    EXPECT_FALSE(import_legacy_players(*database, std::vector<uint8_t>{1, 0}, {}, false, 0, &made));
    EXPECT_TRUE(made.empty());
}

// Converts single records, each starting from the default one with a few bytes changed, so that
// each check depends on the bytes set just above it.
TEST_F(PreviousFormatImport, PlayerRecordCases) {
    auto* team = new TEAM(ZIRK_STRING("Town"), ZIRK_STRING("AB"), ZIRK_STRING("Rivets"));
    database->add_team(team);
    team->sub_league_id = 1;
    fixture_teams = {team};

    // 29 February 1977 is no date: day 0. Born 2 January, 2000 - year - 1.
    PLAYER_RECORD leap;
    // The birth date is stored as year, day, month at 1962, 1964 and 1966, with the day before the
    // month.
    leap.f.i16(1962, 1977);
    leap.f.i16(1964, 29);
    leap.f.i16(1966, 2);
    EXPECT_EQ(convert(leap)->date_of_birth.day, 0);
    PLAYER_RECORD january;
    january.f.i16(1962, 1975);
    january.f.i16(1964, 2);
    january.f.i16(1966, 1);
    // Gives 24: he turns 25 on 2 January 2000, and his age is taken before that birthday.
    EXPECT_EQ(convert(january)->age, 2000 - 1975 - 1);

    // History: pa computed; an abbreviation followed by a year matches, other letter case does not.
    PLAYER_RECORD history;
    // Start of the first season in the record's history; each season takes 64 bytes, and the
    // offsets added below are counted from the season's start.
    const size_t slot0 = 4264;
    history.f.i16(slot0 + 0, 400);
    history.f.i16(slot0 + 8, 1999);
    history.f.u8(slot0 + 20, 50);
    history.f.u8(slot0 + 35, 5);
    history.f.u8(slot0 + 36, 3);
    // The leading space and the year after it must not prevent the match with the team "AB".
    history.f.text(slot0 + 22, " AB 1999");
    history.f.u8(slot0 + 37, 1);
    const size_t slot1 = slot0 + 64;
    history.f.i16(slot1 + 0, 10);
    // The value at offset 6 is larger than the 10 at offset 0, and the season's pa is expected to
    // be 12.
    history.f.i16(slot1 + 6, 12);
    history.f.i16(slot1 + 8, 2000);
    history.f.text(slot1 + 22, "ab");
    const PLAYER* historied = convert(history);
    ASSERT_EQ(historied->lists().season_batting_lines.get_count(), 2);
    const auto* line = historied->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0);
    // The sum of the four values set above: 400 + 50 + 5 + 3 = 458.
    EXPECT_EQ(line->pa, 458);
    EXPECT_EQ(line->team_id, team->team_id);
    EXPECT_EQ(line->level_id, 1);
    // "ab" matches no team, so the season is kept with team 0 and not dropped.
    EXPECT_EQ(historied->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(1)->team_id, 0);
    EXPECT_EQ(historied->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(1)->pa, 12);
    ASSERT_EQ(historied->lists().awards.get_count(), 1);

    // Stamina of a reliever is held to 50, a starter keeps his.
    for (const auto& [role, low, high] : {std::tuple{2, 50, 50}, std::tuple{1, 80, 81}}) {
        PLAYER_RECORD pitcher;
        pitcher.f.u8(1956, 1);
        pitcher.f.u8(2091, role);
        pitcher.f.u8(15485, 40);
        const PLAYER* made = convert(pitcher);
        // The stored role 1 or 2 becomes 11 or 12.
        EXPECT_EQ(made->role, role + 10);
        EXPECT_GE(made->ratings.true_ratings.pitching_ratings_misc.stamina, low);
        // The stamina byte 40 is doubled to 80, and the range leaves room for one more point. For
        // the reliever both bounds are 50, so the limit must be met exactly.
        EXPECT_LE(made->ratings.true_ratings.pitching_ratings_misc.stamina, high);
    }

    // Outfield arm byte 10: 50 with an outfield grade, 20 without.
    for (const auto& [grade, arm] : {std::pair{40, 50}, std::pair{0, 20}}) {
        PLAYER_RECORD fielder;
        fielder.f.u8(15555, grade);
        fielder.f.u8(15557, 10);
        const PLAYER* made = convert(fielder);
        EXPECT_EQ(made->ratings.true_ratings.fielding_ratings.outfield_arm, arm);
        if (grade != 0) {
            // For the grade 40 this is 126.
            EXPECT_EQ(made->ratings.true_ratings.fielding_ratings.outfield_range, 90 + 9 * 4);
        }
    }

    // A claiming club is named by its old number: the club carrying that number, none for a number no club
    // carries.
    team->legacy_team_number = 2;
    for (const auto& [number, claimed] : {std::pair{2, team->team_id}, std::pair{7, 0}, std::pair{0, 0}}) {
        PLAYER_RECORD waived;
        waived.f.u8(15709, 1);
        waived.f.u8(15712, number);
        // An unmatched number must give 0 and not the old number itself, which could be the id of
        // some unrelated club here.
        EXPECT_EQ(convert(waived)->claimed_team_id, claimed) << number;
    }

    // Hitter types 1 and 2 trade places.
    for (const auto& [stored, expected] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{0, 0}, std::pair{3, 3}}) {
        PLAYER_RECORD hitter;
        hitter.f.u8(11748, stored);
        EXPECT_EQ(convert(hitter)->ratings.true_ratings.batting_ratings_misc.hitter_type, expected);
    }

    // The shortstop grade 30 (t = 3) and the second base grade of a player without one.
    const PLAYER* shortstop = convert(PLAYER_RECORD());
    EXPECT_EQ(shortstop->ratings.true_ratings.fielding_ratings.infield_range, 100);
    EXPECT_EQ(shortstop->ratings.true_ratings.fielding_ratings.turn_doubleplay, 103);
    EXPECT_EQ(shortstop->ratings.fielding_experience[6], 200);
    PLAYER_RECORD second_baseman;
    // Clearing the shortstop grade makes the conversion turn to the second base grade set on the
    // next line.
    second_baseman.f.u8(15553, 0);
    second_baseman.f.u8(15551, 12);
    const PLAYER* second = convert(second_baseman);
    // With the grade 12 this gives 96 for the double play and 44 for the arm.
    EXPECT_EQ(second->ratings.true_ratings.fielding_ratings.turn_doubleplay, 13 * 2 + 70);
    EXPECT_EQ(second->ratings.true_ratings.fielding_ratings.infield_arm, 12 * 2 + 20);
    EXPECT_EQ(second->height, 185);
    // The nation is compared through its name, since its id depends on the loaded nations.
    EXPECT_EQ(second->nation_id, database->get_nation_id("Canada"));
    EXPECT_EQ(second->bats, 2);
    EXPECT_EQ(second->throws, 1);
}

TEST_F(PreviousFormatImport, BattingAverageByteTurnsAtFifty) {
    PLAYER player;
    // Speed decides how the extra-base hits are shared out: at 100 the triples get 100 * 0.25 /
    // 200 = 0.125 of them. From 40 / 1.9 = 21.05 that leaves 18 doubles and 3 triples after
    // rounding.
    player.ratings.true_ratings.running_ratings.speed = 100;
    std::vector<uint8_t> empty(LEGACY_PLAYER_RECORD_SIZE, 0);
    const LEGACY_BYTES record(empty.data(), empty.size());
    // Below 50 the hits follow a formula: 49 gives about 145.7. At 50 it would give about 147.6,
    // but 148 is expected, so the test stands on both sides of the change.
    for (const auto& [b0, hits] : {std::pair{49, 49 / 0.54 + 55}, std::pair{50, 148.0}}) {
        const uint8_t group[5] = {static_cast<uint8_t>(b0), 40, 40, 40, 40};
        BATTING_RATINGS converted;
        convert_legacy_batting_group(group, player, record, false, converted);
        batting_line line;
        line.avg = hits / 550;
        line.hits = hits;
        line.doubles = std::round(40 / 1.9 * (1 - 100 * 0.25 / 200));
        line.triples = std::round(40 / 1.9 * (100 * 0.25 / 200));
        line.home_runs = 40 / 3.125;
        line.walks = 0.9 * 40 + 10;
        // Strikeouts run the other way from the byte: 60 is 100 - 40, which makes 130.
        line.strikeouts = 10 + 2 * 60;
        line.plate_appearances = 550;
        BATTING_RATINGS expected;
        // The expected ratings are computed from the line and not written down, so the test pins
        // the statistics each byte stands for and not the rating formula.
        compute_batting_ratings_from_stats(line, expected);
        EXPECT_TRUE(converted == expected) << b0;
    }
}

TEST_F(PreviousFormatImport, ASeededImportRepeats) {
    std::vector<std::vector<uint8_t>> seen;
    for (int32_t run = 0; run < 2; ++run) {
        // The seed is set again in each run, because the first conversion moves the generator on.
        zirk_srand(11);
        PLAYER_RECORD record;
        record.f.u8(15553, 0);  // no infield grade: random values
        const PLAYER* made = convert(record);
        const RATING_SET& set = made->ratings.true_ratings;
        // Values that were drawn at random are collected together, so a draw added, removed or
        // reordered between the two runs would show in one of them. Of the personal number only
        // the low byte is kept, to fit the byte list.
        seen.push_back({set.fielding_ratings.infield_range, set.fielding_ratings.catcher_ability,
                        set.running_ratings.speed, set.pitching_ratings_misc.velocity,
                        static_cast<uint8_t>(made->personal_number_a & 0xFF), made->personality_greed});
    }
    EXPECT_EQ(seen[0], seen[1]);
}

}  // namespace
