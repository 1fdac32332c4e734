// The player-id lists and the player involvement caches: the list operations, the build from the
// players' teams and lines with its switch and cancel, and the users that answer the same with the
// caches and without them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_involvement.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "mytools/app_framework_services.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "season_world.h"
#include "zirk/platform_clock.h"

namespace {

using season_test::SEASON_RECORDS;

void add_batting(PLAYER& player, int32_t league_id, int32_t team_id, int32_t year) {
    auto* line = new BASIC_BATTING_STATS;
    line->year = static_cast<int16_t>(year);
    line->league_id = league_id;
    line->team_id = team_id;
    line->split_id = 1;
    line->g = 10;
    line->pa = 40;
    line->ab = 36;
    line->h = 10;
    player.lists_part().season_batting_lines.add(line);
}

void add_pitching(PLAYER& player, int32_t league_id, int32_t team_id, int32_t year) {
    auto* line = new BASIC_PITCHING_STATS;
    line->year = static_cast<int16_t>(year);
    line->league_id = league_id;
    line->team_id = team_id;
    line->split_id = 1;
    line->g = 5;
    line->ip = 20;
    player.lists_part().season_pitching_lines.add(line);
}

int32_t next_id(PLAYER_ID_LIST& list) {
    const PLAYER* player = player_id_list_next_player(list);
    return player != nullptr ? player->id : 0;
}

std::vector<std::pair<int32_t, int32_t>> pairs_of(const PLAYER_ID_LIST* list) {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    if (list != nullptr)
        for (const PLAYER_ID_ENTRY& e : list->entries) pairs.emplace_back(e.player_id, e.year);
    return pairs;
}

// Two leagues of two teams; players with current teams, past lines with other teams, a traded player,
// a player whose league is unknown, a deleted one and a retired one.
struct INVOLVEMENT_WORLD {
    SEASON_RECORDS records;
    LEAGUE* major = nullptr;
    LEAGUE* minor = nullptr;
    PERSON_NAME names[7];
    INVOLVEMENT_WORLD() {
        major = &records.add_league("Major");
        records.build_structure(*major, {{2}});  // teams 1, 2
        minor = &records.add_league("Minor");
        records.build_structure(*minor, {{2}});  // teams 3, 4
        const char* texts[] = {"Adams", "Baker", "Avila", "Chen", "Baez", "Dunn", "Abel"};
        for (int32_t i = 0; i < 7; ++i) {
            names[i].name = texts[i];
            records.add_player().last_name = &names[i];
        }
        PLAYER& adams = *records.player(1);  // current major team 1, lines 2028-2029 with team 2
        adams.team_id = 1;
        adams.league_id = major->league_id;
        add_batting(adams, major->league_id, 2, 2028);
        add_batting(adams, major->league_id, 2, 2029);
        add_batting(adams, major->league_id, 1, 2030);
        PLAYER& baker = *records.player(2);  // pitcher traded in 2029 from the minor team 3 to team 1
        baker.position = 1;
        add_pitching(baker, minor->league_id, 3, 2029);
        add_pitching(baker, major->league_id, 1, 2029);
        PLAYER& avila = *records.player(3);  // on team 4 with league 0: no current pair, lines kept
        avila.team_id = 4;
        add_batting(avila, minor->league_id, 4, 2027);
        PLAYER& chen = *records.player(4);  // deleted
        chen.deleted = 1;
        chen.team_id = 2;
        chen.league_id = major->league_id;
        add_batting(chen, major->league_id, 2, 2029);
        PLAYER& baez = *records.player(5);  // new on team 2, no lines yet
        baez.team_id = 2;
        baez.league_id = major->league_id;
        PLAYER& dunn = *records.player(6);  // retired, lines in both leagues
        dunn.retired = 1;
        add_batting(dunn, minor->league_id, 3, 2026);
        add_batting(dunn, major->league_id, 2, 2027);
        add_pitching(dunn, major->league_id, 2, 2027);
        // Abel (7): a free agent without lines.
    }
    ~INVOLVEMENT_WORLD() { free_player_involvement_caches(); }
};

TEST(PlayerIdList, AddCountFindAndIterateAsOneTable) {
    SEASON_RECORDS records;
    for (int32_t i = 0; i < 9; ++i) records.add_player();
    PLAYER* five = records.player(5);
    PLAYER* nine = records.player(9);

    PLAYER_ID_LIST same;
    EXPECT_TRUE(player_id_list_add(five, same, 2001));
    EXPECT_TRUE(player_id_list_add(five, same, 2001));
    EXPECT_EQ(same.entries.size(), 1u);
    EXPECT_FALSE(player_id_list_add(nullptr, same, 2001));

    PLAYER_ID_LIST two_years;
    player_id_list_add(five, two_years, 2001);
    player_id_list_add(five, two_years, 2002);
    EXPECT_EQ(two_years.entries.size(), 2u);
    EXPECT_EQ(player_id_list_count_distinct(two_years), 1);

    PLAYER_ID_LIST list;
    player_id_list_add(nine, list, 2002);
    player_id_list_add(five, list, 2002);
    player_id_list_add(five, list, 2001);
    sort_player_id_list(list);
    EXPECT_EQ(pairs_of(&list), (std::vector<std::pair<int32_t, int32_t>>{{5, 2001}, {5, 2002}, {9, 2002}}));
    EXPECT_EQ(next_id(list), 5);
    EXPECT_EQ(next_id(list), 9);
    EXPECT_EQ(player_id_list_next_player(list), nullptr);
    EXPECT_EQ(player_id_list_count_distinct(list), 2);

    int32_t index = -1;
    EXPECT_TRUE(player_id_list_find(5, 2002, list, &index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(player_id_list_find(9, 2001, list));
    EXPECT_TRUE(player_id_list_find_player(9, list, &index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(player_id_list_find_player(6, list));
    EXPECT_FALSE(player_id_list_find_player(1, PLAYER_ID_LIST()));
}

using PAIRS = std::vector<std::pair<int32_t, int32_t>>;

TEST(PlayerInvolvementCaches, BuildFromCurrentTeamsAndLines) {
    INVOLVEMENT_WORLD world;
    EXPECT_EQ(team_involved_players(1), nullptr);
    ASSERT_TRUE(create_player_involvement_caches());
    // Adams's current pair (2030) and his lines; Baker on both sides of his trade; Dunn loaded; Baez
    // with his current pair only; Chen (deleted) and Abel (free agent) nowhere.
    EXPECT_EQ(pairs_of(league_involved_players(1)), (PAIRS{{1, 2028}, {1, 2029}, {1, 2030}, {2, 2029}, {5, 2030}, {6, 2027}}));
    EXPECT_EQ(pairs_of(league_involved_players(2)), (PAIRS{{2, 2029}, {3, 2027}, {6, 2026}}));
    EXPECT_EQ(pairs_of(team_involved_players(1)), (PAIRS{{1, 2030}, {2, 2029}}));
    EXPECT_EQ(pairs_of(team_involved_players(2)), (PAIRS{{1, 2028}, {1, 2029}, {5, 2030}, {6, 2027}}));
    // Avila's team 4 with league 0: no current pair, his line is there.
    EXPECT_EQ(pairs_of(team_involved_players(4)), (PAIRS{{3, 2027}}));
    EXPECT_EQ(player_id_list_count_distinct(*league_involved_players(1)), 4);

    free_player_involvement_caches();
    EXPECT_EQ(league_involved_players(1), nullptr);
    EXPECT_EQ(team_involved_players(2), nullptr);
}

TEST(PlayerInvolvementCaches, SwitchedOffBuildsNothing) {
    INVOLVEMENT_WORLD world;
    app_framework_settings().use_player_involvement_caches = 0;
    EXPECT_FALSE(create_player_involvement_caches());
    app_framework_settings().use_player_involvement_caches = 1;
    EXPECT_EQ(league_involved_players(1), nullptr);
    EXPECT_EQ(team_involved_players(1), nullptr);
}

// A clock that moves on by a second and a half on every reading.
class RUNNING_CLOCK final : public PLATFORM_CLOCK {
public:
    uint32_t tick_count() override { return ticks += 1500; }
    int32_t time_seconds() override { return 0; }
    uint32_t ticks = 0;
};

class CANCELLING_UI final : public test_support::RECORDING_UI {
public:
    bool progress_cancel_requested() override { return polls++ >= cancel_at_poll; }
    int32_t polls = 0;
    int32_t cancel_at_poll = 0;
};

TEST(PlayerInvolvementCaches, ProgressTextAndCancelFreeEverything) {
    INVOLVEMENT_WORLD world;
    RUNNING_CLOCK clock;
    CANCELLING_UI ui;
    set_platform_clock(&clock);
    install_ui_services(&ui);
    ui.cancel_at_poll = 100;
    EXPECT_TRUE(create_player_involvement_caches());
    // One update per player examined (every reading is more than a second on); the dots grow.
    ASSERT_GE(ui.progress.size(), 3u);
    EXPECT_EQ(ui.progress[0], "Building caches.");
    EXPECT_EQ(ui.progress[1], "Building caches..");

    // ESC at the third player: nothing is kept, not even the lists built so far.
    ui.polls = 0;
    ui.cancel_at_poll = 2;
    EXPECT_FALSE(create_player_involvement_caches());
    EXPECT_EQ(league_involved_players(1), nullptr);
    EXPECT_EQ(team_involved_players(1), nullptr);
    install_ui_services(nullptr);
    set_platform_clock(nullptr);
}

TEST(PlayerInvolvementCaches, UsersAnswerTheSameWithAndWithoutThem) {
    INVOLVEMENT_WORLD world;
    struct ANSWERS {
        std::vector<std::vector<int32_t>> by_initial;
        std::vector<bool> team_years;
        std::vector<bool> league_records;
        bool operator==(const ANSWERS&) const = default;
    };
    const auto ask = [&world] {
        ANSWERS answers;
        for (LEAGUE* league : {world.major, world.minor}) {
            for (const char* filter : {"", "a", "B", "z"}) {
                PTRARRAY list(0, 0);
                league->get_players_by_initial(filter, list);
                std::vector<int32_t> ids;
                for (int32_t i = 0; i < list.get_count(); ++i) ids.push_back(list.get_as<PLAYER>(i)->id);
                answers.by_initial.push_back(ids);
            }
        }
        for (int32_t id = 1; id <= 7; ++id) {
            PLAYER& player = *world.records.player(id);
            for (int32_t team = 1; team <= 4; ++team)
                for (int32_t year = 2026; year <= 2030; ++year)
                    answers.team_years.push_back(player.has_played_for_team_in_year(team, year));
            for (int32_t league = 1; league <= 2; ++league)
                answers.league_records.push_back(player.has_stats_in_league_record(league));
        }
        return answers;
    };
    const ANSWERS scanned = ask();
    ASSERT_TRUE(create_player_involvement_caches());
    const ANSWERS cached = ask();
    EXPECT_EQ(cached.by_initial, scanned.by_initial);
    EXPECT_EQ(cached.team_years, scanned.team_years);
    EXPECT_EQ(cached.league_records, scanned.league_records);
    // The league's players: Adams, Baker, Baez and Dunn in the major league; "a" finds Adams only
    // (Abel is in no league).
    EXPECT_EQ(cached.by_initial[0], (std::vector<int32_t>{1, 2, 5, 6}));
    EXPECT_EQ(cached.by_initial[1], (std::vector<int32_t>{1}));
    EXPECT_EQ(cached.by_initial[2], (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(cached.by_initial[4], (std::vector<int32_t>{2, 3, 6}));
}

}  // namespace
