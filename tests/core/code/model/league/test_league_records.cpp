// Tests of the league's small records: season histories with their structure copy, events, accomplishments,
// value pairs, expansion entries.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "database/database.h"
#include "memory_device.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/stored_forms.h"
#include "model/world/world.h"
#include "stored_bytes.h"
#include "test_support.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

using test_support::MEMORY_DEVICE;
using test_support::written;

// Stored size of one fielding total. The tests below use it to find the record's last total and to
// work out how much shorter the version 23 form is, 10 * 130 = 1300 bytes, so it has to change
// whenever the stored form of FIELDING_STATS does.
constexpr size_t FIELDING_STATS_BYTES = 130;

// A statistics total as its own stored form leaves it (derived figures
// recomputed from the counters).
template <typename T>
void settle(T& stats) {
    // Writes the total and reads it back over itself. The tests later compare bytes before and
    // after a reading, and a derived figure that only a reading fills in would make the two
    // differ.
    MEMORY_DEVICE device(written(stats));
    // ASSERT_TRUE needs a void function and leaves only settle() on failure; the calling test
    // carries on and is still reported as failed.
    ASSERT_TRUE(stats.get_from_data_device(device));
}

// Builds a sub-league with two divisions of two consecutive teams. With id 2 and first_team 5,
// division 20 holds teams 5 and 6 and division 21 holds teams 7 and 8. The caller receives a bare
// pointer and has to hand it to a list.
SUB_LEAGUE* make_sub_league(int32_t id, const char* name, int32_t first_team) {
    SUB_LEAGUE* sub_league = new SUB_LEAGUE(id, name);
    sub_league->abbr.assign(name);
    sub_league->gender = id;
    // The odd id 1 gives 1 and the even id 2 gives 0, so the two sub-leagues built here differ in
    // this field too.
    sub_league->designated_hitter = static_cast<uint8_t>(id % 2);
    for (int32_t d = 0; d < 2; ++d) {
        DIVISION* division = new DIVISION(10 * id + d, d == 0 ? "East" : "West");
        division->gender = 3;
        division->add_team_id(first_team + 2 * d);
        division->add_team_id(first_team + 2 * d + 1);
        sub_league->divisions.add(division);
    }
    return sub_league;
}

// Every stored field away from its default (and the one field not stored).
void fill_history(LEAGUE_HISTORY& history) {
    history.league_id = 4;
    history.year = 2031;
    for (int32_t s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
        // Most figures carry the index s, so that a reader or writer mixing up the two sub-leagues
        // changes the result.
        BATTING_STATS& batting = history.batting_stats[s];
        batting.year = 2031;
        batting.league_id = 4;
        batting.split_id = 1;
        batting.pa = 6000 + s;
        batting.ab = 5400 + s;
        batting.h = 1500 + s;
        batting.hr = 180;
        settle(batting);
        PITCHING_STATS& pitching = history.pitching_stats[s];
        pitching.year = 2031;
        pitching.ip = 1440 + s;
        pitching.bf = 6100;
        pitching.ab = 5400;
        // Settling has to come after the counters are set, since the derived figures are computed
        // from them.
        settle(pitching);
        FIELDING_STATS& fielding = history.fielding_stats[s];
        fielding.year = 2031;
        fielding.po = 4320 + s;
        fielding.a = 1700;
        fielding.e = 90;
        fielding.g = 162;
        settle(fielding);
        history.best_hitter_id[s] = 100 + s;
        history.best_pitcher_id[s] = 200 + s;
        history.best_rookie_id[s] = 300 + s;
        history.award10_winner_id[s] = 400 + s;
        history.best_manager_id[s] = 500 + s;
        for (int32_t p = 0; p < LEAGUE_HISTORY_FIELDING_POSITIONS; ++p)
            history.best_fielder_id[s][p] = 600 + p;
        // Encodes both indexes in the id: sub-league 1, place 29 becomes 1000 * 2 + 29 = 2029, the
        // value checked after the round trip.
        for (int32_t a = 0; a < LEAGUE_HISTORY_ALL_STARS; ++a) history.all_star[s][a] = 1000 * (s + 1) + a;
    }
    for (int32_t p = 0; p < LEAGUE_HISTORY_FIELDING_POSITIONS; ++p) {
        history.position_fielding_stats[p].position = static_cast<int16_t>(p);
        // The added 1 keeps position 0 away from zero too. Position 4 gets 401, and a reader that
        // skips these totals leaves 0 in each of them.
        history.position_fielding_stats[p].po = 100 * p + 1;
        settle(history.position_fielding_stats[p]);
    }
    for (int32_t r = 0; r < PLAYOFF_ROUND_COUNT; ++r) {
        // Even rounds get 7 and odd ones 9, so the last of the 50 rounds, index 49, stores a 9.
        // The byte checks rely on this alternation and on the 15 letters of the first round name.
        history.playoffs.best_of[r] = static_cast<int16_t>(r % 2 == 0 ? 7 : 9);
        history.playoffs.round_names[r].assign(r == 0 ? "Division Series" : "Later Round");
    }
    history.playoffs.max_round = 3;
    history.playoffs.play_off_mode = 1;
    history.playoffs.round = 3;
    history.playoffs.num_wild_cards = 2;
    history.playoffs.split_season = 1;
    history.playoffs.winner = 12;
    history.playoffs.allstar_winner = 2;
    history.playoffs.allstar_winner_homefield = 1;
    // The two series differ in teams and round, so their order in the list can be checked: the
    // second one has round 2. Each takes 18 bytes in the stored form.
    for (int32_t f = 0; f < 2; ++f) {
        PLAYOFF_FIXTURE* fixture = new PLAYOFF_FIXTURE();
        fixture->team_id0 = 3 + f;
        fixture->team_id1 = 7 + f;
        fixture->winner = 7;
        fixture->finished = 1;
        fixture->best_of = 7;
        fixture->played = 6;
        fixture->round = static_cast<uint8_t>(f + 1);
        fixture->result0 = 2;
        fixture->result1 = 4;
        history.playoff_fixtures.add(fixture);
    }
    // Together the two sub-leagues cover teams 1 to 8 without overlap; the last team of the second
    // division of "National" is 5 + 2 + 1 = 8.
    history.sub_leagues.add(make_sub_league(1, "American", 1));
    history.sub_leagues.add(make_sub_league(2, "National", 5));
}

// --- LEAGUE_HISTORY stored form -------------------------------------------------------------

TEST(LeagueHistoryStoredForm, RoundTripWithEveryFieldSetIsByteIdentical) {
    // Works in both directions: the written bytes are checked at known offsets, then read into a
    // fresh record, which has to write the same bytes again.
    LEAGUE_HISTORY history;
    fill_history(history);
    const std::string bytes = written(history);
    // League and year, then sub-league 0 begins with its batting total.
    EXPECT_EQ(test_support::hex(bytes.substr(0, 8)), "04 00 00 00 EF 07 00 00");
    // The first 8 bytes are the two ids just checked; 188 is the stored size of one batting total.
    EXPECT_EQ(bytes.substr(8, 188), written(history.batting_stats[0]));
    // All 50 series lengths are stored, then the 50 round names.
    const size_t best_of = 8 + 2 * (188 + 380 + 130 + 16 + 40 + 120);
    // Each sub-league takes 188 + 380 + 130 bytes of totals, 16 for four ids, 40 for ten fielders
    // and 120 for thirty All-Stars, 874 in all. The series lengths therefore start at 8 + 2 * 874
    // = 1756, as two-byte numbers with the low byte first.
    EXPECT_EQ(test_support::hex(bytes.substr(best_of, 4)), "07 00 09 00");
    // Offset 98 is the last of the 50 two-byte lengths, a 9. Right behind it stands the four-byte
    // length of the first round name, 0F for the 15 letters of "Division Series".
    EXPECT_EQ(test_support::hex(bytes.substr(best_of + 98, 6)), "09 00 0F 00 00 00");
    // The fielding by position closes the record.
    EXPECT_EQ(bytes.substr(bytes.size() - FIELDING_STATS_BYTES), written(history.position_fielding_stats[9]));

    LEAGUE_HISTORY back;
    MEMORY_DEVICE device(bytes);
    ASSERT_TRUE(back.get_from_data_device(device));
    // The reader has to stop exactly at the end; a field read too many or too few would shift
    // whatever follows the record in a larger stream.
    EXPECT_EQ(device.position, static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(back.best_manager_id[0], 0);  // not stored
    EXPECT_EQ(back.best_fielder_id[1][9], 609);
    EXPECT_EQ(back.all_star[1][29], 2029);
    EXPECT_EQ(back.playoffs.best_of[49], 9);
    EXPECT_STREQ(back.playoffs.round_names[0].c_str(), "Division Series");
    ASSERT_EQ(back.sub_leagues.get_count(), 2);
    const SUB_LEAGUE* national = back.sub_leagues.get_as<SUB_LEAGUE>(1);
    EXPECT_STREQ(national->name.c_str(), "National");
    EXPECT_EQ(national->get_division(1)->get_team_id(1), 8);
    EXPECT_EQ(back.playoff_fixtures.get_as<PLAYOFF_FIXTURE>(1)->round, 2);
    EXPECT_EQ(back.position_fielding_stats[4].po, 401);
    // Covers the stored fields not checked by name above: a value lost or misplaced in reading
    // would change the bytes written again.
    EXPECT_EQ(written(back), bytes);

    // Reading again replaces the lists instead of adding to them.
    MEMORY_DEVICE again(bytes);
    ASSERT_TRUE(back.get_from_data_device(again));
    EXPECT_EQ(written(back), bytes);
}

// The version given to DATA_IO decides whether the ten closing fielding totals take part. The
// older form is a plain prefix of the newest one, which lets a single function serve both.
TEST(LeagueHistoryStoredForm, Version23EndsAfterTheStructure) {
    LEAGUE_HISTORY history;
    fill_history(history);
    const std::string newest = written(history);
    MEMORY_DEVICE old_device;
    DATA_IO writer(old_device, DATA_IO::WRITING, 23);
    ASSERT_TRUE(history.serialize(writer));
    const std::string older = old_device.text();
    // Ten totals of 130 bytes are missing, 1300 bytes in all; the next check shows that nothing
    // before them moved.
    ASSERT_EQ(older.size(), newest.size() - 10 * FIELDING_STATS_BYTES);
    EXPECT_EQ(newest.substr(0, older.size()), older);

    // Versions 1 and 23 read the same bytes, so no version check between the two may change the
    // layout of this record.
    for (const int32_t version : {1, 23}) {
        SCOPED_TRACE(version);
        LEAGUE_HISTORY back;
        MEMORY_DEVICE device(older);
        DATA_IO io(device, DATA_IO::READING, version);
        ASSERT_TRUE(back.serialize(io));
        EXPECT_EQ(device.position, static_cast<int32_t>(older.size()));
        EXPECT_EQ(back.sub_leagues.get_count(), 2);
        // The older form carries no such totals, so they keep the zeros of a new record.
        for (const FIELDING_STATS& stats : back.position_fielding_stats) EXPECT_EQ(stats.po, 0);
    }
    // The league version of the stream's stored forms is the reader's.
    LEAGUE_HISTORY back;
    int32_t consumed = 0;
    // The bytes passed in are the newest form, yet the reader stops 1300 bytes before their end.
    // The version has to come from the stored forms in force, as the record itself does not carry
    // it.
    EXPECT_TRUE(test_support::read_under(back, newest, stored_forms_with(RECORD_KIND_LEAGUE, 23), &consumed));
    EXPECT_EQ(consumed, static_cast<int32_t>(older.size()));
}

// Overwrites the counts in front of the two lists and cuts the record at several places; each
// reading has to return false. The offsets are computed from the stored layout, so a new field
// ahead of the lists has to be added to the sums here.
TEST(LeagueHistoryStoredForm, DamagedListsFail) {
    LEAGUE_HISTORY history;
    fill_history(history);
    const std::string bytes = written(history);
    size_t names = 0;
    // A stored name is a four-byte length followed by its letters: 4 + 15 for the first one and 4
    // + 11 for each of the other 49, 754 bytes together.
    for (const ZIRK_STRING& name : history.playoffs.round_names) names += 4 + name.get_length();
    const size_t fixtures = 8 + 2 * (188 + 380 + 130 + 16 + 40 + 120) + 100 + names + 8 + 1 + 8 + 1;
    // Skips the series list: its four-byte count and two series of 18 bytes. With the values of
    // fill_history the two counts stand at offsets 2628 and 2668.
    const size_t sub_leagues = fixtures + 4 + 2 * 18;
    for (const size_t offset : {fixtures, sub_leagues}) {
        // One count far beyond what the bytes can hold and one below zero: the reader has to
        // refuse both instead of looping, allocating or accepting an empty list.
        for (const int32_t count : {0x7FFFFFFF, -1}) {
            SCOPED_TRACE(testing::Message() << "offset " << offset << " count " << count);
            std::string damaged = bytes;
            // Replaces the four count bytes in the stored order, low byte first; -1 becomes four
            // bytes of FF.
            for (int i = 0; i < 4; ++i) damaged[offset + i] = static_cast<char>(count >> (8 * i));
            LEAGUE_HISTORY back;
            MEMORY_DEVICE device(damaged);
            EXPECT_FALSE(back.get_from_data_device(device));
        }
    }
    // The cuts fall inside the league id, inside the first sub-league's part, six bytes into the
    // first series and one byte before the end of the last fielding total.
    for (const size_t size : {size_t{3}, size_t{500}, fixtures + 10, bytes.size() - 1}) {
        LEAGUE_HISTORY back;
        MEMORY_DEVICE device(bytes.substr(0, size));
        EXPECT_FALSE(back.get_from_data_device(device)) << size;
    }
}

// --- LEAGUE_HISTORY structure and teams --------------------------------------------------

using test_support::CUSTOM_DATA_ALIASES;

// Sets up a database with one league, whose structure names teams 1 to 8 while only 1 to 6 exist.
// The histories under test hold team ids, so the lookups need a database to turn them into teams.
class LeagueHistoryInDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        database.world = new WORLD;
        league = new LEAGUE;
        league->league_id = 1;
        league->sub_leagues.add(make_sub_league(1, "American", 1));
        league->sub_leagues.add(make_sub_league(2, "National", 5));
        // A sub-league without divisions.
        league->sub_leagues.add(new SUB_LEAGUE(3, "Empty"));
        database.world->leagues.add(league);
        // Teams 1..6 exist; 7 and 8 do not.
        for (int32_t id = 1; id <= 6; ++id) {
            // These teams carry only an id, the field the lookup test prints; they are created
            // here and deleted in TearDown.
            TEAM* team = new TEAM;
            team->id = id;
            database.teams.add(team);
        }
        // Set last, when the world, the league and the teams are in place, so the global pointer
        // never shows a half-filled database.
        gs_game_database = &database;
    }
    void TearDown() override {
        // Cleared before the teams are deleted, so that nothing can reach deleted teams through
        // the global pointer.
        gs_game_database = nullptr;
        ptrarray_delete_all<TEAM>(database.teams);
    }

    // Members are constructed in this order and destroyed in reverse, so aliases exists during the
    // whole life of database.
    CUSTOM_DATA_ALIASES aliases;
    DATABASE database{"league_history_test.lg"};
    LEAGUE* league = nullptr;
};

TEST_F(LeagueHistoryInDatabase, ConstructionWithALeagueCopiesItsStructure) {
    LEAGUE_HISTORY history(league);
    EXPECT_EQ(history.league_id, 1);
    // The sub-league without divisions is copied as well; the count is 3 and not 2.
    ASSERT_EQ(history.sub_leagues.get_count(), 3);
    // The copy is independent of the league's structure.
    league->sub_leagues.get_as<SUB_LEAGUE>(0)->get_division(0)->add_team_id(99);
    const SUB_LEAGUE* copy = history.sub_leagues.get_as<SUB_LEAGUE>(0);
    // A different pointer alone would not prove a deep copy, which is why the division's team
    // count is checked further down.
    EXPECT_NE(copy, league->sub_leagues.get_as<SUB_LEAGUE>(0));
    EXPECT_STREQ(copy->name.c_str(), "American");
    EXPECT_STREQ(copy->abbr.c_str(), "American");
    EXPECT_EQ(copy->gender, 1);
    EXPECT_EQ(copy->designated_hitter, 1);
    ASSERT_EQ(copy->divisions.get_count(), 2);
    // The division id from make_sub_league, 10 * 1 + 1.
    EXPECT_EQ(copy->get_division(1)->id, 11);
    EXPECT_STREQ(copy->get_division(1)->name.c_str(), "West");
    EXPECT_EQ(copy->get_division(1)->gender, 3);
    // The league's own division now lists 1, 2 and 99. The copy still has two teams, so the
    // divisions and their team lists were duplicated too, not shared.
    EXPECT_EQ(copy->get_division(0)->get_team_count(), 2);

    // Without a league: zero ids, no structure, 50 empty round names.
    LEAGUE_HISTORY empty;
    EXPECT_EQ(empty.league_id, 0);
    EXPECT_EQ(empty.sub_leagues.get_count(), 0);
    EXPECT_EQ(empty.playoffs.round_names[49].get_length(), 0);
    EXPECT_EQ(empty.best_hitter_id[1], 0);
    // A league id that resolves to nothing copies nothing.
    empty.league_id = 8;
    // The only league here has id 1, so 8 finds none; the call has to return quietly and leave the
    // list empty.
    empty.copy_structure();
    EXPECT_EQ(empty.sub_leagues.get_count(), 0);
}

// One list is reused for all the calls. Each call has to replace its contents, otherwise the
// second answer would begin with the teams of the first.
TEST_F(LeagueHistoryInDatabase, TeamsOfSubLeaguesAndDivisions) {
    LEAGUE_HISTORY history(league);
    PTRARRAY teams;
    // Reads the list at the time of the call through the captured reference; every id is followed
    // by a space, the last one included.
    auto ids = [&teams]() {
        std::string text;
        for (int32_t i = 0; i < teams.get_count(); ++i)
            text += std::to_string(teams.get_as<TEAM>(i)->id) + " ";
        return text;
    };
    // Joins the teams of both divisions in structure order: 1 and 2, then 3 and 4.
    history.get_sub_league_teams(0, teams);
    EXPECT_EQ(ids(), "1 2 3 4 ");
    // Teams 7 and 8 do not resolve and are skipped.
    history.get_sub_league_teams(1, teams);
    EXPECT_EQ(ids(), "5 6 ");
    history.get_division_teams(1, 0, teams);
    EXPECT_EQ(ids(), "5 6 ");
    history.get_division_teams(0, 1, teams);
    EXPECT_EQ(ids(), "3 4 ");
    // Indexes outside the lists, and a sub-league without divisions, leave
    // the list empty.
    const int32_t empty_cases[][2] = {{-1, 0}, {3, 0}, {2, 0}, {0, 2}, {0, -1}};
    for (const auto& c : empty_cases) {
        // Fills the list with four teams first. Without that, a call that returned early without
        // emptying the list could pass on the leftovers of the round before.
        history.get_sub_league_teams(0, teams);
        history.get_division_teams(c[0], c[1], teams);
        EXPECT_EQ(teams.get_count(), 0) << c[0] << " " << c[1];
        // Only the rows with division 0 have a sub-league index worth trying alone: -1, 3 just
        // past the three sub-leagues, and 2 for the one without divisions. The other two rows name
        // sub-league 0, which does have teams.
        if (c[1] == 0) {
            history.get_sub_league_teams(0, teams);
            history.get_sub_league_teams(c[0], teams);
            EXPECT_EQ(teams.get_count(), 0) << c[0];
        }
    }
}

// A season's standings rebuilt from its teams' season records: the first by winning percentage leads, the
// games behind from wins and games, the lowest moved up to 0, the places by games behind with every team 0
// behind first; a division with a single record keeps it as it was, a team without one is left out.
TEST(LeagueHistoryStandings, RebuildFromTheTeamsSeasonRecords) {
    struct RECORD {
        int16_t w, l;
        double gb;  // after the rebuild
        int16_t pos;
    };
    // In division 0 the fourth team is (10 + 8) / 2 = 9 behind. In division 1 the 9-1 team leads
    // with .900 against .833, but the 20-4 team comes out at ((9 - 20) + (4 - 1)) / 2 = -4. Adding
    // 4 to both gives 4 and 0, so the second team takes first place.
    const RECORD records[] = {
        // Division 0: two teams tied at the top; 2 wins fewer and 2 losses more is 2 games behind; 4 games
        // fewer played count half.
        {90, 72, 0.0, 1}, {90, 72, 0.0, 1}, {88, 74, 2.0, 3}, {80, 80, 9.0, 4},
        // Division 1: the best percentage has played 14 games fewer: the other stands 4 games ahead of it.
        {9, 1, 4.0, 2}, {20, 4, 0.0, 1},
    };
    constexpr int32_t YEAR = 1931;
    PTRARRAY teams;
    // Two teams more than records: teams 1 to 6 take a record from the table, team 7 gets a season
    // without wins or losses, and team 8 gets no season at all.
    for (size_t i = 0; i < std::size(records) + 2; ++i) {
        auto* team = new TEAM;
        team->team_id = static_cast<int32_t>(i + 1);
        if (i <= std::size(records)) {
            auto* season = new TEAM_HISTORY;
            season->year = YEAR;
            season->team_id = team->team_id;
            if (i < std::size(records)) {
                season->w = records[i].w;
                season->l = records[i].l;
            }
            season->g = static_cast<int16_t>(season->w + season->l);
            // Team 7 has played no games, so the division is skipped for it.
            season->pct = season->g > 0 ? static_cast<double>(season->w) / season->g : 0.0;
            // Neither 3.5 nor 5 occurs among the expected results, so a record left untouched can
            // be told from a rebuilt one.
            season->gb = 3.5;
            season->pos = 5;
            team->histories().add(season);
        }
        teams.add(team);
    }
    LEAGUE_HISTORY history;
    history.year = YEAR;
    auto* sub_league = new SUB_LEAGUE(0, "American");
    // The first division lists its teams out of standings order, so places handed out in list
    // order would fail.
    const std::vector<std::vector<int32_t>> divisions = {{4, 3, 1, 2}, {5, 6}, {7, 8}};
    for (size_t d = 0; d < divisions.size(); ++d) {
        auto* division = new DIVISION(static_cast<int32_t>(d), "");
        for (int32_t id : divisions[d]) division->add_team_id(id);
        sub_league->divisions.add(division);
    }
    history.sub_leagues.add(sub_league);
    // The teams are passed in directly; this test installs no database to look them up in. The
    // results land in the teams' own season records, not in the history.
    history.rebuild_standings(&teams);
    for (size_t i = 0; i < std::size(records); ++i) {
        const TEAM_HISTORY& season = *teams.get_as<TEAM>(static_cast<int32_t>(i))->histories().get_as<TEAM_HISTORY>(0);
        EXPECT_DOUBLE_EQ(season.gb, records[i].gb) << "team " << i + 1;
        EXPECT_EQ(season.pos, records[i].pos) << "team " << i + 1;
    }
    // Team 7 is its division's only record (team 8 has none): kept.
    const TEAM_HISTORY& alone = *teams.get_as<TEAM>(6)->histories().get_as<TEAM_HISTORY>(0);
    EXPECT_DOUBLE_EQ(alone.gb, 3.5);
    EXPECT_EQ(alone.pos, 5);
    for (int32_t i = 0; i < teams.get_count(); ++i) delete teams.get_as<TEAM>(i);
}

// --- The small records ------------------------------------------------------------------

CALENDAR_DATE date_of(int32_t day) {
    CALENDAR_DATE date;
    // The arguments run month, year, day, while the stored form begins with the day: day 14 gives
    // 0E 06 EF 07 0D 1E 0F.
    date.set_date_time(6, 2031, day, 13, 30, 15);
    return date;
}

TEST(LeagueSmallRecords, StoredFieldByFieldInOrder) {
    // The fields get distinct values, such as 1, 2 and 3 for neighbouring flags, so two fields
    // stored in the wrong order show up in the expected bytes.
    LEAGUE_EVENT event;
    event.event_id = 12;
    event.league_id = 3;
    event.type = 26;
    event.start_date = date_of(14);
    event.name.assign("Draft");
    event.event_over = 1;
    event.deleted = 2;
    event.needs_human_action = 3;
    event.gender = 1;  // not stored

    LEAGUE_ACCOMPLISHMENT accomplishment;
    // Four different bytes make the byte order visible: the id is stored as 04 03 02 01.
    accomplishment.player_id = 0x01020304;
    accomplishment.team_id = 5;
    accomplishment.date = date_of(2);
    accomplishment.type = 17;
    accomplishment.year = 2031;
    // Gives -2, -1, 0, 1 and 2, so negative two-byte values are covered as well.
    for (int16_t v = 0; v < LEAGUE_ACCOMPLISHMENT_VALUES; ++v)
        accomplishment.values[v] = static_cast<int16_t>(v - 2);

    LEAGUE_VALUE value;
    value.key = 8;
    value.value = -2;

    struct CASE {
        DATA_DEVICE_CLIENT* record;
        const char* hex;
    };
    const CASE cases[] = {
        {&event,
         "0C 00 00 00 03 00 00 00 1A 00 00 00 0E 06 EF 07 0D 1E 0F 05 00 00 00 44 72 61 66 74 01 02 03"},
        {&accomplishment,
         "04 03 02 01 05 00 00 00 02 06 EF 07 0D 1E 0F 11 EF 07 FE FF FF FF 00 00 01 00 02 00"},
        {&value, "08 FE FF FF FF"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.hex);
        const std::string bytes = written(*c.record);
        EXPECT_EQ(test_support::hex(bytes), c.hex);
        // Every shorter length, the empty stream included, has to be refused, so no field may be
        // optional at the end of a record.
        for (size_t size = 0; size < bytes.size(); ++size) {
            MEMORY_DEVICE truncated(bytes.substr(0, size));
            LEAGUE_EVENT e;
            LEAGUE_ACCOMPLISHMENT a;
            LEAGUE_VALUE v;
            // Picks an empty record of the same type as the one written. The casts are needed
            // because the conditional operator finds no common type for pointers to different
            // record classes.
            DATA_DEVICE_CLIENT* fresh = c.record == &event   ? static_cast<DATA_DEVICE_CLIENT*>(&e)
                                        : c.record == &value ? static_cast<DATA_DEVICE_CLIENT*>(&v)
                                                             : static_cast<DATA_DEVICE_CLIENT*>(&a);
            EXPECT_FALSE(fresh->get_from_data_device(truncated)) << size;
        }
    }
    // The minimum counts an empty name: 26 bytes plus the five letters of "Draft" make the 31
    // bytes written.
    EXPECT_EQ(written(event).size(), LEAGUE_EVENT::MIN_STORED_SIZE + 5);
    EXPECT_EQ(static_cast<int64_t>(written(accomplishment).size()), LEAGUE_ACCOMPLISHMENT::STORED_SIZE);
    EXPECT_EQ(static_cast<int64_t>(written(value).size()), LEAGUE_VALUE::STORED_SIZE);

    LEAGUE_EVENT event_back;
    MEMORY_DEVICE event_device(written(event));
    ASSERT_TRUE(event_back.get_from_data_device(event_device));
    // The source had gender 1; the fresh record keeps its 0 because the field is not part of the
    // stored form.
    EXPECT_EQ(event_back.gender, 0);
    EXPECT_EQ(written(event_back), written(event));
    LEAGUE_ACCOMPLISHMENT accomplishment_back;
    MEMORY_DEVICE accomplishment_device(written(accomplishment));
    ASSERT_TRUE(accomplishment_back.get_from_data_device(accomplishment_device));
    EXPECT_EQ(accomplishment_back.values[4], 2);
    EXPECT_EQ(written(accomplishment_back), written(accomplishment));
    LEAGUE_VALUE value_back;
    MEMORY_DEVICE value_device(written(value));
    ASSERT_TRUE(value_back.get_from_data_device(value_device));
    EXPECT_EQ(value_back.value, -2);
}

TEST(LeagueSmallRecords, ConstructionDefaults) {
    const LEAGUE_EVENT event;
    EXPECT_EQ(event.event_id, 0);
    EXPECT_EQ(event.type, 0);
    EXPECT_FALSE(event.start_date.is_set());
    EXPECT_EQ(event.name.get_length(), 0);
    // Unlike an event, a new entry does not start out blank: its names are filled in, and
    // selection begins at -1 instead of 0.
    const EXPANSION_TEAM_ENTRY entry;
    EXPECT_STREQ(entry.name.c_str(), "New Team");
    EXPECT_STREQ(entry.nickname.c_str(), "Stars");
    EXPECT_STREQ(entry.abbr.c_str(), "NT");
    EXPECT_EQ(entry.selection, -1);
}

}  // namespace
