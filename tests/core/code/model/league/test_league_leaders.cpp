// The leader lists and their qualifiers, the teams' ranks, the season's leader records with the triple crown,
// the weekly award, and the Hall of Fame: its thresholds and the one year a retired player is considered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/league/league_season_services.h"
#include "model/league/league_stat_codes.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/player/player_sub_records.h"
#include "model/player/retirement_year.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "season_world.h"

namespace {

using season_test::SEASON_RECORDS;

class HONOURS final : public record_world::RECORDED_PLAYER_SERVICES {
public:
    void send_honour_news(int32_t kind, PLAYER& player, TEAM*, LEAGUE*, int32_t sub_league) override {
        news.push_back({kind, player.id, sub_league});
    }
    struct NEWS {
        int32_t kind, player_id, sub_league;
        bool operator==(const NEWS&) const = default;
    };
    std::vector<NEWS> news;
};

struct LEADER_WORLD {
    SEASON_RECORDS records;
    LEAGUE* league = nullptr;
    LEADER_WORLD() {
        league = &records.add_league();
        records.build_structure(*league, {{2}});
        for (int32_t id = 1; id <= 2; ++id) records.team(id)->g = 162;
    }
    PLAYER& hitter(int32_t team_id, int32_t pa, int32_t hits, int32_t hr, int32_t rbi) {
        PLAYER& player = records.add_player();
        player.team_id = team_id;
        player.league_id = league->league_id;
        player.position = 6;
        auto* line = new BASIC_BATTING_STATS;
        line->year = 2030;
        line->league_id = league->league_id;
        line->team_id = team_id;
        line->split_id = 1;
        line->g = 150;
        line->pa = static_cast<int16_t>(pa);
        line->ab = static_cast<int16_t>(pa);
        line->h = static_cast<int16_t>(hits);
        line->hr = static_cast<int16_t>(hr);
        line->rbi = static_cast<int16_t>(rbi);
        player.lists_part().season_batting_lines.add(line);
        return player;
    }
    PLAYER& pitcher(int32_t team_id, int32_t games, int32_t starts, int32_t innings, int32_t saves) {
        PLAYER& player = records.add_player();
        player.team_id = team_id;
        player.league_id = league->league_id;
        player.position = 1;
        auto* line = new BASIC_PITCHING_STATS;
        line->year = 2030;
        line->league_id = league->league_id;
        line->team_id = team_id;
        line->split_id = 1;
        line->g = static_cast<int16_t>(games);
        line->gs = static_cast<int16_t>(starts);
        line->ip = static_cast<int16_t>(innings);
        line->s = static_cast<int16_t>(saves);
        player.lists_part().season_pitching_lines.add(line);
        return player;
    }
    void fielding(PLAYER& player, int32_t position, int32_t games, int32_t errors) {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = 2030;
        line->league_id = league->league_id;
        line->team_id = player.team_id;
        line->split_id = 1;
        line->position = static_cast<int16_t>(position);
        line->g = static_cast<int16_t>(games);
        line->e = static_cast<int16_t>(errors);
        line->po = static_cast<int16_t>(4 * games);
        line->tc = static_cast<int16_t>(4 * games + errors);
        player.lists_part().season_fielding_lines.add(line);
    }
    void streak(PLAYER& player, int32_t type, int32_t length, int32_t ended_year) {
        auto* record = new PLAYER_STREAK;
        record->league_id = league->league_id;
        record->streak_id = static_cast<uint8_t>(type);
        record->value = static_cast<uint8_t>(length);
        record->has_ended = ended_year != 0 ? 1 : 0;
        record->ended.set_date(5, ended_year != 0 ? ended_year : 2030, 1);
        player.lists_part().streaks.add(record);
    }
    std::vector<int32_t> ids(int32_t code, int32_t kind, int32_t position = 0, int32_t season = 0) {
        PTRARRAY list{0, 0};
        league->build_leader_list(list, code, -1, position, kind, season, false);
        std::vector<int32_t> found;
        for (int32_t i = 0; i < list.get_count(); ++i) found.push_back(list.get_as<PLAYER>(i)->id);
        return found;
    }
};

TEST(LeagueLeaders, QualifiersFollowTheTeamsGamesTheLeaguesLevelAndTheRelieversShare) {
    struct CASE {
        const char* name;
        int32_t team_games;
        bool minor;
        int32_t needed;  // plate appearances
    };
    const CASE cases[] = {{"162 games", 162, false, 502}, {"140-game minor", 140, true, 378}, {"10 games", 10, false, 31}};
    for (const CASE& c : cases) {
        LEADER_WORLD w;
        w.records.team(1)->g = static_cast<int16_t>(c.team_games);
        if (c.minor) w.league->parent_league_id = 9;
        const PLAYER& short_of = w.hitter(1, c.needed - 1, c.needed / 2, 0, 0);
        const PLAYER& enough = w.hitter(1, c.needed, c.needed / 3, 0, 0);
        EXPECT_EQ(w.ids(526, 0), std::vector<int32_t>{enough.id}) << c.name;
        EXPECT_EQ(w.ids(526, 2), (std::vector<int32_t>{short_of.id, enough.id})) << c.name;  // all players
    }
    // Relievers: 53 innings in 162 games and fewer starts than half the games.
    LEADER_WORLD w;
    const PLAYER& reliever = w.pitcher(1, 60, 0, 53, 40);
    w.pitcher(1, 60, 0, 52, 30);
    w.pitcher(1, 20, 10, 120, 0);
    EXPECT_EQ(w.ids(634, 1), std::vector<int32_t>{reliever.id});
    EXPECT_EQ(w.ids(607, 3).front(), reliever.id);  // saves, all pitchers, most first
}

// The projected lists scale each player's season to the league's schedule by his team's games played: a
// part-timer of 20 games on a team of 81 counts as the team's season doubled, not as his own games stretched to a
// full season, and misses the plate-appearance minimum of the full schedule; a pitcher's projected totals are
// shown and measured against the full schedule's innings.
TEST(LeagueLeaders, ProjectedListsScaleTheSeasonToTheLeaguesSchedule) {
    LEADER_WORLD w;
    w.league->rules_schedule_games_per_team = 162;
    w.records.team(1)->g = 81;
    PLAYER& regular = w.hitter(1, 300, 90, 10, 40);
    PLAYER& part_timer = w.hitter(1, 100, 40, 5, 10);
    part_timer.lists_part().season_batting_lines.get_as<BASIC_BATTING_STATS>(0)->g = 20;
    regular.lists_part().season_batting_lines.get_as<BASIC_BATTING_STATS>(0)->g = 81;
    const auto projected = [&](int32_t code, int32_t kind, std::vector<double>* figures = nullptr) {
        PTRARRAY list{0, 0};
        w.league->build_leader_list(list, code, -1, 0, kind, 0, true, figures);
        std::vector<int32_t> found;
        for (int32_t i = 0; i < list.get_count(); ++i) found.push_back(list.get_as<PLAYER>(i)->id);
        return found;
    };
    EXPECT_EQ(projected(526, 0), std::vector<int32_t>{regular.id});  // 600 and 200 plate appearances of 502
    std::vector<double> home_runs;
    EXPECT_EQ(projected(511, 2, &home_runs), (std::vector<int32_t>{regular.id, part_timer.id}));
    EXPECT_EQ(home_runs, (std::vector<double>{20, 10}));
    // 81 innings in 81 games: 162 projected innings, the full schedule's minimum; the leader shows them.
    PLAYER& starter = w.pitcher(1, 16, 16, 81, 0);
    w.pitcher(1, 16, 16, 80, 0);
    std::vector<double> innings;
    EXPECT_EQ(projected(634, 0), std::vector<int32_t>{starter.id});
    projected(612, 3, &innings);
    ASSERT_EQ(innings.size(), 2u);
    EXPECT_EQ(innings[0], 162.0);
}

TEST(LeagueLeaders, TiedTeamsShareTheirRank) {
    LEADER_WORLD w;
    w.records.build_structure(*w.league, {{1}});
    w.records.team(1)->batting_stats.hr = 5;
    w.records.team(2)->batting_stats.hr = 5;
    w.records.team(3)->batting_stats.hr = 3;
    PTRARRAY teams{0, 0};
    w.league->sort_teams_by_stat(teams, 511, -1);
    const int32_t expected[][2] = {{1, 1}, {2, 1}, {3, 3}};
    for (const auto& e : expected) {
        bool tied = false;
        EXPECT_EQ(w.league->get_team_stat_rank(teams, e[0], 511, tied), e[1]) << e[0];
        EXPECT_EQ(tied, e[0] != 3) << e[0];
    }
}

// A ranking of teams breaks equal figures by name in the ranking's own direction: the most home runs first
// with the tied clubs Z..A, the lowest earned run average first with them A..Z.
TEST(LeagueLeaders, TeamRankingsBreakTiesByName) {
    LEADER_WORLD w;
    w.records.build_structure(*w.league, {{1}});
    const char* names[] = {"Atlanta", "Boston", "Chicago"};
    for (int32_t id = 1; id <= 3; ++id) w.records.team(id)->name = names[id - 1];
    w.records.team(1)->batting_stats.hr = 5;
    w.records.team(2)->batting_stats.hr = 5;
    w.records.team(3)->batting_stats.hr = 3;
    w.records.team(1)->pitching_stats.era = 4.0;
    w.records.team(2)->pitching_stats.era = 3.0;
    w.records.team(3)->pitching_stats.era = 3.0;
    const auto ranked = [&w](int32_t code) {
        PTRARRAY teams{0, 0};
        w.league->sort_teams_by_stat(teams, code, -1);
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < teams.get_count(); ++i) ids.push_back(teams.get_as<TEAM>(i)->team_id);
        teams.remove_all();
        return ids;
    };
    EXPECT_EQ(ranked(511), (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(ranked(634), (std::vector<int32_t>{2, 3, 1}));
}

TEST(LeagueLeaders, FieldersQualifyByGamesAtThePositionAndStreaksByTheirSeason) {
    // Fielding: half the team's games at a position (81 of 162), 0.15 at pitcher (24); 0.8 of that in a
    // minor league.
    struct CASE {
        const char* name;
        bool minor;
        int32_t position;
        int32_t needed;  // games
    };
    const CASE cases[] = {{"shortstop", false, 6, 81}, {"pitcher", false, 1, 24}, {"minor shortstop", true, 6, 65}};
    for (const CASE& c : cases) {
        LEADER_WORLD w;
        if (c.minor) w.league->parent_league_id = 9;
        PLAYER& short_of = w.hitter(1, 10, 1, 0, 0);
        PLAYER& enough = w.hitter(1, 10, 1, 0, 0);
        w.fielding(short_of, c.position, c.needed - 1, 0);
        w.fielding(enough, c.position, c.needed, 3);
        EXPECT_EQ(w.ids(709, 0, c.position), std::vector<int32_t>{enough.id}) << c.name;  // PCT qualified
        EXPECT_EQ(w.ids(709, 2, c.position), (std::vector<int32_t>{short_of.id, enough.id})) << c.name;
        EXPECT_EQ(w.ids(706, 0, c.position), (std::vector<int32_t>{enough.id, short_of.id})) << c.name;  // errors
    }
    // Streaks: without a season every streak of every player; with one, the longest still open or ended in the
    // season or later.
    LEADER_WORLD w;
    PLAYER& open = w.hitter(1, 10, 1, 0, 0);
    PLAYER& ended_now = w.hitter(1, 10, 1, 0, 0);
    PLAYER& ended_before = w.hitter(1, 10, 1, 0, 0);
    PLAYER& other_type = w.hitter(1, 10, 1, 0, 0);
    w.streak(open, 0, 12, 0);
    w.streak(ended_now, 0, 20, 2030);
    w.streak(ended_before, 0, 30, 2029);
    w.streak(other_type, 3, 9, 0);
    EXPECT_EQ(w.ids(800, 0), (std::vector<int32_t>{ended_before.id, ended_now.id, open.id}));
    EXPECT_EQ(w.ids(803, 0), std::vector<int32_t>{other_type.id});
    // A past season lists only the players with a line of that season.
    EXPECT_TRUE(w.ids(800, 0, 0, 2029).empty());
}

// Streaks of equal length: a running one before an ended one, then the higher talent, then the higher id (the
// names do not count); the length and the running mark stay in the players' sort keys.
TEST(LeagueLeaders, EqualStreaksRunningFirstThenByTalentAndId) {
    LEADER_WORLD w;
    PLAYER& ended = w.hitter(1, 10, 1, 0, 0);
    PLAYER& running_low = w.hitter(1, 10, 1, 0, 0);
    PLAYER& running_high = w.hitter(1, 10, 1, 0, 0);
    PLAYER& running_twin = w.hitter(1, 10, 1, 0, 0);
    ended.set_last_name("Aaron");
    running_low.set_last_name("Baker");
    running_high.set_last_name("Young");
    running_twin.set_last_name("Adams");
    ended.values.talent_value = 90;
    running_low.values.talent_value = 40;
    running_high.values.talent_value = 60;
    running_twin.values.talent_value = 40;
    w.streak(ended, 0, 15, 2030);
    for (PLAYER* running : {&running_low, &running_high, &running_twin}) w.streak(*running, 0, 15, 0);
    EXPECT_EQ(w.ids(800, 0), (std::vector<int32_t>{running_high.id, running_twin.id, running_low.id, ended.id}));
    EXPECT_EQ(ended.sort_key_a, 15);
    EXPECT_EQ(ended.sort_key_b, 0);
    EXPECT_EQ(running_low.sort_key_b, 1);
}

TEST(LeagueLeaders, QualifiedPlayersOfTheSeasonAndTheTeamsStrengthRanks) {
    LEADER_WORLD w;
    const PLAYER& regular = w.hitter(1, 502, 150, 10, 50);
    w.hitter(2, 501, 150, 10, 50);
    const PLAYER& starter = w.pitcher(2, 30, 30, 162, 0);
    w.pitcher(1, 30, 30, 161, 0);
    for (const auto& [type, expected] : std::vector<std::pair<int32_t, std::vector<int32_t>>>{
             {1, {regular.id}}, {2, {starter.id}}}) {
        PTRARRAY list{0, 0};
        w.league->get_qualified_players(list, type, false, -1);
        std::vector<int32_t> found;
        for (int32_t i = 0; i < list.get_count(); ++i) found.push_back(list.get_as<PLAYER>(i)->id);
        EXPECT_EQ(found, expected) << "type " << type;
    }
    PTRARRAY everyone{0, 0};
    w.league->get_qualified_players(everyone, 0, false, -1);
    EXPECT_EQ(everyone.get_count(), 4);
}

TEST(LeagueLeaders, SeasonLeadersSharePlacesAndATripleCrownIsRecordedOnce) {
    LEADER_WORLD w;
    HONOURS honours;
    w.league->season_batting_totals[0].avg = 0.310;  // a league batting .300 or more
    // Three tied for the home-run lead; the batting crown winner leads AVG, HR and RBI.
    PLAYER& crown = w.hitter(1, 600, 250, 40, 150);
    PLAYER& second = w.hitter(2, 600, 180, 40, 100);
    PLAYER& third = w.hitter(1, 600, 170, 40, 90);
    PLAYER& fourth = w.hitter(2, 600, 160, 30, 80);
    w.league->record_season_leaders();

    auto place_in = [](const PLAYER& player, int32_t category) {
        for (int32_t i = 0; i < player.lists().league_leaders.get_count(); ++i) {
            const auto* entry = player.lists().league_leaders.get_as<PLAYER_LEAGUE_LEADER>(i);
            if (entry->category == category) return static_cast<int32_t>(entry->place);
        }
        return 0;
    };
    constexpr int32_t HOME_RUNS = 8;
    ASSERT_EQ(season_leader_category_code(HOME_RUNS), 511);
    EXPECT_EQ(place_in(crown, HOME_RUNS), 1);
    EXPECT_EQ(place_in(second, HOME_RUNS), 1);
    EXPECT_EQ(place_in(third, HOME_RUNS), 1);
    EXPECT_EQ(place_in(fourth, HOME_RUNS), 4);
    EXPECT_EQ(w.league->count_accomplishments(9), 1);
    EXPECT_EQ(w.league->accomplishments.get_as<LEAGUE_ACCOMPLISHMENT>(0)->player_id, crown.id);
    const HONOURS::NEWS crown_news{HONOUR_BATTING_TRIPLE_CROWN, crown.id, 0};
    EXPECT_EQ(honours.news, std::vector<HONOURS::NEWS>{crown_news});

    // A .400 leader without the crown in a league batting .300 or more: the batting title.
    LEADER_WORLD v;
    HONOURS titles;
    v.league->season_batting_totals[0].avg = 0.300;
    PLAYER& hitter = v.hitter(1, 510, 210, 10, 50);
    v.hitter(2, 600, 150, 40, 100);
    v.league->record_season_leaders();
    const HONOURS::NEWS title{HONOUR_BATTING_TITLE, hitter.id, 0};
    EXPECT_EQ(titles.news, std::vector<HONOURS::NEWS>{title});
}

// The baseball cards the league asks for, as (year, caption, kind).
class CARDS final : public LEAGUE_SEASON_SERVICES {
public:
    CARDS() { install_league_season_services(this); }
    ~CARDS() override { install_league_season_services(nullptr); }
    CARDS(const CARDS&) = delete;
    CARDS& operator=(const CARDS&) = delete;
    void create_bb_card(int32_t year, PLAYER&, const char* caption, const char* kind) override {
        made.push_back(std::to_string(year) + " " + caption + " " + kind);
    }
    std::vector<std::string> made;
};

TEST(LeagueLeaders, TheHallOfFameTakesTheStrictThresholdsInTheOneYearAfterTheWaitingPeriod) {
    struct CASE {
        const char* name;
        int32_t hits, wins;
        double era;
        bool passes;
    };
    const CASE cases[] = {
        {"3000 hits", 3000, 0, 0.0, false},
        {"3001 hits", 3001, 0, 0.0, true},
        {"201 wins, 3.99", 0, 201, 3.99, true},
        {"200 wins, 3.99", 0, 200, 3.99, false},
    };
    for (const CASE& c : cases) {
        SEASON_RECORDS records;
        HONOURS honours;
        CARDS cards;
        LEAGUE& league = records.add_league();
        league.hof_hits = 3000;
        league.hof_wins = 250;
        league.hof_era = 4.0;
        league.hof_era_wins = 200;
        league.hof_waiting_period = 5;
        PLAYER& player = records.add_player();
        player.retired = 1;
        set_player_retirement_year(player, 2025);
        auto* batting = new BASIC_BATTING_STATS;
        batting->league_id = league.league_id;
        batting->split_id = 1;
        batting->h = c.hits;
        batting->ab = c.hits * 4;
        player.lists_part().season_batting_lines.add(batting);
        auto* pitching = new BASIC_PITCHING_STATS;
        pitching->league_id = league.league_id;
        pitching->split_id = 1;
        pitching->w = static_cast<int16_t>(c.wins);
        pitching->ip = 3000;
        pitching->er = static_cast<int16_t>(c.era * 3000 / 9 + 0.5);
        player.lists_part().season_pitching_lines.add(pitching);
        EXPECT_EQ(league.is_hall_of_famer(player), c.passes) << c.name;

        records.w().current_date.set_date(11, 2029, 1);  // four years on: not yet
        league.induct_hall_of_fame();
        EXPECT_EQ(player.hall_of_fame, 0) << c.name;
        records.w().current_date.set_date(11, 2030, 1);
        league.induct_hall_of_fame();
        EXPECT_EQ(player.hall_of_fame, c.passes ? 1 : 0) << c.name;
        EXPECT_EQ(player.inducted, c.passes ? 2030 : 0) << c.name;
        EXPECT_EQ(honours.news.size(), c.passes ? 1u : 0u) << c.name;
        const std::vector<std::string> card{"2030 Inducted to Hall of Fame hof"};
        EXPECT_EQ(cards.made, c.passes ? card : std::vector<std::string>{}) << c.name;
    }
}

// The quick look at a career answers "may be" for every career the full test passes, whichever threshold it
// passes by, and "no" for a career short of every one, without summing into his totals; lines of another
// league or of a split do not count toward it, and a season of negative value does not hide the others.
TEST(LeagueLeaders, TheQuickLookAtACareerLetsThroughEveryHallOfFamerAndNoCareerShortOfEveryThreshold) {
    struct SEASON {  // as many alike seasons as years
        int32_t years, league, split, hits, home_runs, wins, saves, earned_runs;
        double batting_vorp, pitching_vorp;
    };
    struct CASE {
        const char* name;
        std::vector<SEASON> seasons;
        bool passes, may_be;
    };
    // Thresholds: 3000 hits, 500 home runs, .300 over 2000 hits, 300 wins, 400 saves, ERA 3.00 over 200
    // wins, a value of 600; a season of hits is one of 6000 at bats, one of earned runs one of 2000 innings.
    const CASE cases[] = {
        {"a modest career", {{2, 1, 1, 900, 150, 0, 0, 0, 150.0, 0.0}}, false, false},
        {"3001 hits", {{1, 1, 1, 1500, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1501, 0, 0, 0, 0, 0, 0}}, true, true},
        {"501 home runs", {{3, 1, 1, 300, 167, 0, 0, 0, 0, 0}}, true, true},
        {"a .334 average over 2001 hits", {{1, 1, 1, 2001, 0, 0, 0, 0, 0, 0}}, true, true},
        {"301 wins", {{7, 1, 1, 0, 0, 43, 0, 900, 0, 0}}, true, true},
        {"405 saves", {{9, 1, 1, 0, 0, 0, 45, 900, 0, 0}}, true, true},
        {"201 wins at 2.00", {{3, 1, 1, 0, 0, 67, 0, 444, 0, 0}}, true, true},
        {"a value of 601 after a negative season",
         {{1, 1, 1, 0, 0, 0, 0, 0, -50.0, 0}, {1, 1, 1, 0, 0, 0, 0, 0, 651.0, 0}},
         true,
         true},
        {"a pitcher's value of 601", {{1, 1, 1, 0, 0, 0, 0, 900, 0, 601.0}}, true, true},
        {"3001 hits, 1500 of them in another league",
         {{1, 1, 1, 1501, 0, 0, 0, 0, 0, 0}, {1, 2, 1, 1500, 0, 0, 0, 0, 0, 0}},
         false,
         false},
        {"3001 hits, 1500 of them against left-handers",
         {{1, 1, 1, 1501, 0, 0, 0, 0, 0, 0}, {1, 1, 2, 1500, 0, 0, 0, 0, 0, 0}},
         false,
         false},
    };
    for (const CASE& c : cases) {
        SEASON_RECORDS records;
        LEAGUE& league = records.add_league();
        league.hof_hits = 3000;
        league.hof_homeruns = 500;
        league.hof_avg = 0.300;
        league.hof_avg_hits = 2000;
        league.hof_wins = 300;
        league.hof_saves = 400;
        league.hof_era = 3.0;
        league.hof_era_wins = 200;
        league.hof_vorp = 600;
        PLAYER& player = records.add_player();
        int32_t year = 2000;
        for (const SEASON& season : c.seasons) {
            for (int32_t n = 0; n < season.years; ++n) {
                auto* batting = new BASIC_BATTING_STATS;
                batting->year = static_cast<int16_t>(++year);
                batting->league_id = season.league == 1 ? league.league_id : league.league_id + 1;
                batting->split_id = static_cast<uint8_t>(season.split);
                batting->h = static_cast<int16_t>(season.hits);
                batting->hr = static_cast<int16_t>(season.home_runs);
                batting->ab = static_cast<int16_t>(season.hits > 0 ? 6000 : 0);
                batting->vorp = season.batting_vorp;
                player.lists_part().season_batting_lines.add(batting);
                auto* pitching = new BASIC_PITCHING_STATS;
                pitching->year = batting->year;
                pitching->league_id = batting->league_id;
                pitching->split_id = batting->split_id;
                pitching->w = static_cast<int16_t>(season.wins);
                pitching->s = static_cast<int16_t>(season.saves);
                pitching->ip = static_cast<int16_t>(season.earned_runs > 0 ? 2000 : 0);
                pitching->er = static_cast<int16_t>(season.earned_runs);
                pitching->vorp = season.pitching_vorp;
                player.lists_part().season_pitching_lines.add(pitching);
            }
        }
        player.batting_stats().h = 7;
        EXPECT_EQ(league.may_be_hall_of_famer(player), c.may_be) << c.name;
        EXPECT_EQ(player.batting_stats().h, 7) << c.name << ": his totals untouched";
        EXPECT_EQ(league.is_hall_of_famer(player), c.passes) << c.name;
    }
}

// The quick look that keeps the sums of a player's past seasons answers as the whole walk of his lines after
// each change a season brings: his season's lines raised by games and a new one behind them, a past line
// taken away or put in another's place, the season's turn that makes this season's lines past ones, and a
// question for another league. Each step's answer is the walk's; a kept sum not updated after one of these
// changes answers one step or more wrongly.
TEST(LeagueLeaders, TheQuickLookKeepingPastSeasonsAnswersAsTheWholeWalkAfterEachChangeOfTheLines) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    LEAGUE& other = records.add_league("Other League");
    for (LEAGUE* l : {&league, &other}) {  // 3000 hits or 400 saves, no other threshold
        l->hof_hits = 3000;
        l->hof_saves = 400;
        l->hof_homeruns = l->hof_wins = l->hof_vorp = 0;
        l->hof_avg = l->hof_era = 0.0;
    }
    PLAYER& player = records.add_player();
    (void)player.live_part();
    const auto batting_line = [&](int32_t year, int32_t hits, int32_t league_id) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = static_cast<int16_t>(year);
        line->league_id = league_id;
        line->split_id = 1;
        line->h = static_cast<int16_t>(hits);
        line->ab = static_cast<int16_t>(hits * 4);
        return line;
    };
    PTRARRAY& batting = player.lists_part().season_batting_lines;
    PTRARRAY& pitching = player.lists_part().season_pitching_lines;
    // Nine past seasons of 300 hits (2700) and this season's 200 so far; two past seasons of 350 saves.
    for (int32_t year = 2021; year <= 2029; ++year) batting.add(batting_line(year, 300, league.league_id));
    batting.add(batting_line(2029, 3001, other.league_id));  // a career in the other league
    BASIC_BATTING_STATS* season = batting_line(2030, 200, league.league_id);
    batting.add(season);
    const auto pitching_line = [&](int32_t year, int32_t saves) {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = static_cast<int16_t>(year);
        line->league_id = league.league_id;
        line->split_id = 1;
        line->s = static_cast<uint8_t>(saves);
        return line;
    };
    pitching.add(pitching_line(2025, 200));
    pitching.add(pitching_line(2026, 150));
    BASIC_PITCHING_STATS* season_saves = nullptr;

    struct STEP {
        const char* name;
        std::function<void()> change;
        const LEAGUE* asked;
        bool may_be;
    };
    const STEP steps[] = {
        {"2900 hits", [] {}, &league, false},
        {"a game raises the season's line to 3001", [&] { season->h = 301; }, &league, true},
        {"the line corrected down to 2999", [&] { season->h = 299; }, &league, false},
        {"a traded player's new line of 2 hits behind it",
         [&] { batting.add(batting_line(2030, 2, league.league_id)); }, &league, true},
        {"a past season of 300 taken away, and 300 more hits this season",
         [&] {
             delete batting.get_as<BASIC_BATTING_STATS>(0);
             batting.remove_at(0);
             season->h = 599;
         },
         &league, true},
        {"a past line of 1 hit in the place of another of 300",
         [&] {
             delete static_cast<BASIC_BATTING_STATS*>(batting.set_at(0, batting_line(2022, 1, league.league_id)));
         },
         &league, false},
        {"the other league, where he has 3001 hits", [] {}, &other, true},
        {"back in the league, and 299 more hits this season", [&] { season->h = 898; }, &league, true},
        {"the season's last game takes his line to 1 hit, and the season turns",
         [&] {
             season->h = 1;
             league.season_year = 2031;
         },
         &league, false},
        {"51 saves in the new season",
         [&] {
             season_saves = pitching_line(2031, 51);
             pitching.add(season_saves);
         },
         &league, true},
        {"the new season's saves corrected to 50", [&] { season_saves->s = 50; }, &league, false},
    };
    for (const STEP& step : steps) {
        step.change();
        EXPECT_EQ(step.asked->may_be_hall_of_famer(player), step.may_be) << step.name << ": the whole walk";
        EXPECT_EQ(step.asked->may_be_hall_of_famer_keeping_past(player), step.may_be) << step.name;
    }
}

// The career sums that keep a player's past seasons (read by the career milestones of his games) equal his
// lines summed into his totals as the milestones summed them, count for count, after each change a season
// brings: a game raising this season's lines, a new line behind them, a past line taken away or put in
// another's place, the season's turn and a question for another league. Lines of another split or league
// count in neither.
TEST(LeagueLeaders, TheKeptCareerSumsEqualTheSummedCareerAfterEachChangeOfTheLines) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    LEAGUE& other = records.add_league("Other League");
    league.season_year = 2030;
    other.season_year = 2030;
    PLAYER& player = records.add_player();
    (void)player.live_part();
    const auto batting_line = [](int32_t year, int32_t league_id, int32_t split, int32_t base) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = static_cast<int16_t>(year);
        line->league_id = league_id;
        line->split_id = static_cast<uint8_t>(split);
        line->h = static_cast<int16_t>(base);
        line->hr = static_cast<uint8_t>(base / 7);
        line->rbi = static_cast<int16_t>(base / 2);
        line->r = static_cast<int16_t>(base / 3);
        return line;
    };
    const auto pitching_line = [](int32_t year, int32_t league_id, int32_t split, int32_t base) {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = static_cast<int16_t>(year);
        line->league_id = league_id;
        line->split_id = static_cast<uint8_t>(split);
        line->w = static_cast<uint8_t>(base / 10);
        line->s = static_cast<uint8_t>(base / 5);
        line->k = static_cast<int16_t>(base);
        return line;
    };
    PTRARRAY& batting = player.lists_part().season_batting_lines;
    PTRARRAY& pitching = player.lists_part().season_pitching_lines;
    for (int32_t year = 2024; year <= 2029; ++year) {
        batting.add(batting_line(year, league.league_id, 1, 150 + year % 7));
        batting.add(batting_line(year, league.league_id, 2, 60));  // a split line: not counted
        pitching.add(pitching_line(year, league.league_id, 1, 90 + year % 5));
    }
    batting.add(batting_line(2029, other.league_id, 1, 170));
    batting.add(batting_line(2027, league.league_id, 0, 11));  // a line of no split counts
    BASIC_BATTING_STATS* season = batting_line(2030, league.league_id, 1, 40);
    batting.add(season);
    BASIC_PITCHING_STATS* season_pitching = pitching_line(2030, league.league_id, 1, 30);
    pitching.add(season_pitching);

    struct STEP {
        const char* name;
        std::function<void()> change;
        const LEAGUE* asked;
    };
    const STEP steps[] = {
        {"the season so far", [] {}, &league},
        {"a game raises this season's lines",
         [&] {
             season->h += 3, season->hr += 1, season->rbi += 4, season->r += 2;
             season_pitching->w += 1, season_pitching->k += 9;
         },
         &league},
        {"a traded player's new line behind them",
         [&] { batting.add(batting_line(2030, league.league_id, 1, 5)); }, &league},
        {"a past line taken away",
         [&] {
             delete batting.get_as<BASIC_BATTING_STATS>(0);
             batting.remove_at(0);
             delete pitching.get_as<BASIC_PITCHING_STATS>(0);
             pitching.remove_at(0);
         },
         &league},
        {"a past line in the place of another",
         [&] { delete static_cast<BASIC_BATTING_STATS*>(batting.set_at(2, batting_line(2025, league.league_id, 1, 1))); },
         &league},
        {"the other league", [] {}, &other},
        {"back in the league after another game", [&] { season->h += 2, season_pitching->s += 1; }, &league},
        {"the season turns and a new season's line",
         [&] {
             league.season_year = 2031;
             batting.add(batting_line(2031, league.league_id, 1, 4));
         },
         &league},
        {"the new season's line raised", [&] { batting.get_as<BASIC_BATTING_STATS>(batting.get_count() - 1)->h += 3; },
         &league},
    };
    for (const STEP& step : steps) {
        step.change();
        const PLAYER_CAREER_SUMS kept = step.asked->career_sums_keeping_past(player);
        player.sum_batting_stats(0, step.asked->league_id, 0, -1, 0);
        player.sum_pitching_stats(0, step.asked->league_id, 0, -1, 0);
        EXPECT_EQ(kept.hits, player.batting_stats().h) << step.name;
        EXPECT_EQ(kept.home_runs, player.batting_stats().hr) << step.name;
        EXPECT_EQ(kept.rbi, player.batting_stats().rbi) << step.name;
        EXPECT_EQ(kept.runs, player.batting_stats().r) << step.name;
        EXPECT_EQ(kept.wins, player.pitching_stats().w) << step.name;
        EXPECT_EQ(kept.saves, player.pitching_stats().s) << step.name;
        EXPECT_EQ(kept.strikeouts, player.pitching_stats().k) << step.name;
    }
}

TEST(LeagueLeaders, ABatterOfTheMonthIsNamedAtZeroAndTheLaterOfEqualCandidatesWins) {
    // A month without games: every score is 0, and the batter of the month is named all the same.
    LEADER_WORLD w;
    HONOURS honours;
    PLAYER& first = w.hitter(1, 10, 3, 0, 0);
    PLAYER& later = w.hitter(2, 10, 3, 0, 0);
    w.records.w().current_date.set_date(6, 2030, 1);
    w.league->award_batter_of_the_month();
    ASSERT_EQ(honours.news.size(), 1u);
    EXPECT_EQ(honours.news[0].kind, HONOUR_BATTER_OF_THE_MONTH);
    EXPECT_EQ(honours.news[0].player_id, later.id);  // every score 0: the later candidate
    EXPECT_EQ(later.lists().awards.get_count(), 1);
    EXPECT_EQ(first.lists().awards.get_count(), 0);
    // The Player of the Week and the Pitcher of the Month need a score above 0.
    w.league->award_player_of_the_week();
    w.league->award_pitcher_of_the_month();
    EXPECT_EQ(honours.news.size(), 1u);
}

// The candidates come from the database's active list when it keeps one. During a day that list may hold the
// day's additions out of id order, a player twice, and the players who retired or were deleted that day; the
// award is named as the walk of every player names it all the same: the tie of a month without games goes to
// the candidate of the highest id, never to one no longer playing.
TEST(LeagueLeaders, TheAwardsCandidatesFromTheActiveListAreThoseOfTheWalkOfEveryPlayerInIdOrder) {
    struct CASE {
        const char* name;
        std::vector<int32_t> listed;  // ids, in the active list's order
        int32_t retired_id;           // retired today but still listed (0: none)
        int32_t deleted_id;           // deleted today but still listed (0: none)
        int32_t winner_id;
    };
    const CASE cases[] = {
        {"in id order", {1, 2, 3, 4}, 0, 0, 4},
        {"the highest id appended first", {4, 1, 2, 3}, 0, 0, 4},
        {"a reused low slot appended last", {2, 3, 4, 1}, 0, 0, 4},
        {"a player listed twice", {1, 4, 2, 3, 4, 1}, 0, 0, 4},
        {"the highest id retired today", {1, 2, 4, 3}, 4, 0, 3},
        {"the highest id deleted today", {4, 2, 3, 1}, 0, 4, 3},
        {"retired and deleted ones listed last", {3, 1, 4, 2}, 4, 3, 2},
    };
    for (const CASE& c : cases) {
        for (const bool through_list : {false, true}) {
            LEADER_WORLD w;
            HONOURS honours;
            std::vector<PLAYER*> players;
            for (int32_t i = 0; i < 4; ++i) players.push_back(&w.hitter(1, 10, 3, 0, 0));
            if (c.retired_id != 0) players[static_cast<size_t>(c.retired_id - 1)]->retired = 1;
            if (c.deleted_id != 0) players[static_cast<size_t>(c.deleted_id - 1)]->deleted = 1;
            PTRARRAY active{0, 0};
            for (const int32_t id : c.listed) active.add(players[static_cast<size_t>(id - 1)]);
            if (through_list) w.records.active_list = &active;
            w.records.w().current_date.set_date(6, 2030, 1);
            w.league->award_batter_of_the_month();
            w.records.active_list = nullptr;
            ASSERT_EQ(honours.news.size(), 1u) << c.name;
            EXPECT_EQ(honours.news[0].player_id, c.winner_id) << c.name << (through_list ? ", the list" : "");
        }
    }
}

}  // namespace
