// The new-season reset at the preseason: counters of the league's family, the teams' season, the league's
// totals and the regular-season results start again; waivers still running and minor leagues' own players
// are left alone; a retired player lets go of what only a player still playing needs, and read back from his
// file after the turn, of his last season's game records; the game-level lists the turn empties give back
// their buffers; the pools' chunks the dropped game lines emptied go back to the heap.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/retirement_year.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/stored_forms.h"
#include "mytools/block_pool.h"
#include "memory_device.h"
#include "player_test_support.h"
#include "season_world.h"
#include "stored_bytes.h"

namespace {

using player_test::read_player;
using season_test::date;
using season_test::SEASON_RECORDS;
using test_support::MEMORY_DEVICE;
using test_support::written;


PLAYER& counted_player(SEASON_RECORDS& records, int32_t league_id, uint8_t free_agent) {
    PLAYER& player = records.add_player();
    player.league_id = league_id;
    player.free_agent = free_agent;
    player.mlb_service_days_this_year = 30;
    player.secondary_service_days_this_year = 20;
    player.dl_days_this_year = 10;
    return player;
}

TEST(LeagueNewSeason, TheTopLeagueResetsItsFamilyTeamsTotalsAndResults) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    records.build_structure(league, {{2}, {2}});
    LEAGUE& minor = records.add_league("Minor");
    minor.parent_league_id = league.league_id;
    LEAGUE& other = records.add_league("Other");

    PLAYER& own = counted_player(records, league.league_id, 0);
    PLAYER& in_minor = counted_player(records, minor.league_id, 0);
    PLAYER& free_agent = counted_player(records, 0, 1);
    PLAYER& elsewhere = counted_player(records, other.league_id, 0);
    // Waivers: one still running, one run out without a claim, one claimed.
    PLAYER& waiting = counted_player(records, league.league_id, 0);
    waiting.is_on_waivers = 1;
    waiting.days_on_waivers_left = 2;
    PLAYER& cleared = counted_player(records, league.league_id, 0);
    cleared.is_on_waivers = 1;
    PLAYER& claimed = counted_player(records, league.league_id, 0);
    claimed.is_on_waivers = 1;
    claimed.claimed_team_id = 1;

    TEAM& team = *records.team(1);
    team.w = 90;
    team.l = 72;
    team.game_results.add(new GAME_RESULT);
    league.season_batting_totals[0].ab = 5000;
    league.season_pitching_totals.dp = 100;
    league.season_fielding_totals[3].e = 12;
    league.league_totals_line_drives = 400;
    auto* game = new SCHEDULED_GAME;
    game->league_id = league.league_id;
    game->home_team = 1;
    game->away_team = 2;
    game->game_type = GT_REGULAR;
    records.w().scheduled_games.add(game);
    game->game_id = records.w().scheduled_games.get_count();
    game->played = 1;
    game->runs0 = 4;

    league.reset_for_new_season();

    for (PLAYER* player : {&own, &in_minor, &free_agent}) {
        EXPECT_EQ(player->mlb_service_days_this_year, 0) << player->id;
        EXPECT_EQ(player->secondary_service_days_this_year, 0) << player->id;
        EXPECT_EQ(player->dl_days_this_year, 0) << player->id;
    }
    EXPECT_EQ(elsewhere.mlb_service_days_this_year, 30);
    EXPECT_EQ(waiting.is_on_waivers, 1);
    EXPECT_EQ(cleared.is_on_waivers, 0);
    EXPECT_EQ(claimed.is_on_waivers, 1);
    EXPECT_EQ(team.w, 0);
    EXPECT_EQ(team.l, 0);
    EXPECT_EQ(team.game_results.get_count(), 0);
    EXPECT_EQ(league.season_batting_totals[0].ab, 0);
    EXPECT_EQ(league.season_pitching_totals.dp, 0);
    EXPECT_EQ(league.season_fielding_totals[3].e, 0);
    EXPECT_EQ(league.league_totals_line_drives, 0);
    EXPECT_EQ(game->played, 0);
    EXPECT_EQ(game->runs0, 0);

    // A minor league's own reset leaves every player's counters alone.
    in_minor.mlb_service_days_this_year = 15;
    minor.reset_for_new_season();
    EXPECT_EQ(in_minor.mlb_service_days_this_year, 15);
}

// A batter who has faced these pitchers, with a career line of last season in the league.
PLAYER& veteran_batter(SEASON_RECORDS& records, const LEAGUE& league, std::initializer_list<int32_t> pitchers) {
    PLAYER& player = records.add_player();
    auto* career = new BASIC_BATTING_STATS;
    career->year = static_cast<int16_t>(league.season_year - 1);
    career->league_id = league.league_id;
    career->level_id = 1;
    career->split_id = STATS_SPLIT_OVERALL;
    career->ab = 500;
    career->h = 160;
    player.lists_part().season_batting_lines.add(career);
    for (int32_t pitcher : pitchers) {
        player.add_batter_vs_pitcher(pitcher, AT_BAT_RESULT_SINGLE, false);
        player.add_batter_vs_pitcher(pitcher, AT_BAT_RESULT_STRIKEOUT, false);
    }
    return player;
}

TEST(LeagueNewSeason, ARetiredPlayerLeavesTheOpponentTableButKeepsWhatHisPagesAndFileHold) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    records.build_structure(league, {{2}, {2}});
    league.season_year = 2031;
    PLAYER& retired = veteran_batter(records, league, {101, 102, 103});
    retired.retired = 1;
    retired.hall_of_fame = 1;
    auto* award = new PLAYER_AWARD;
    award->league_id = league.league_id;
    award->season = 2030;
    retired.lists_part().awards.add(award);
    PLAYER& active = veteran_batter(records, league, {101, 104});
    active.league_id = league.league_id;
    for (PLAYER* player : {&retired, &active}) {
        auto* game_line = new BASIC_BATTING_STATS;
        game_line->year = static_cast<int16_t>(league.season_year);
        game_line->league_id = league.league_id;
        game_line->game_id = 7;
        player->lists_part().game_batting_lines.add(game_line);
    }
    ASSERT_FALSE(retired.live().batter_vs_pitcher_index.entries.empty());
    retired.sum_career_batting_stats(league.league_id, STATS_SPLIT_OVERALL, 0, 0, 0);
    const int32_t career_hits = retired.batting_stats().h;

    league.reset_for_new_season();

    EXPECT_EQ(retired.live().batter_vs_pitcher_index.entries.capacity(), 0u);
    // His game lines of last season went with everybody's, their buffers with them.
    EXPECT_EQ(retired.lists().game_batting_lines.get_count(), 0);
    EXPECT_EQ(retired.lists().game_batting_lines.get_capacity(), 0);
    EXPECT_EQ(active.lists().game_batting_lines.get_count(), 0);
    EXPECT_FALSE(active.live().batter_vs_pitcher_index.entries.empty());
    // What his pages show and his file keeps: the records against each pitcher, the career line, the
    // award and the Hall of Fame.
    ASSERT_EQ(retired.lists().individual_batting_lines.get_count(), 3);
    const auto* first = retired.lists().individual_batting_lines.get_as<INDIVIDUAL_BATTING_STATS>(0);
    EXPECT_EQ(first->opponent_id, 101);
    EXPECT_EQ(first->ab, 2);
    EXPECT_EQ(first->h, 1);
    retired.sum_career_batting_stats(league.league_id, STATS_SPLIT_OVERALL, 0, 0, 0);
    EXPECT_EQ(retired.batting_stats().h, career_hits);
    EXPECT_EQ(career_hits, 160);
    EXPECT_EQ(retired.lists().awards.get_count(), 1);
    EXPECT_EQ(retired.hall_of_fame, 1);
    PLAYER saved;
    ASSERT_TRUE(read_player(written(retired), saved));
    EXPECT_EQ(saved.lists().individual_batting_lines.get_count(), 3);
    EXPECT_EQ(saved.lists().season_batting_lines.get_count(), 1);
    EXPECT_EQ(saved.lists().awards.get_count(), 1);
    EXPECT_EQ(saved.hall_of_fame, 1);
    // An active batter still finds his opponents, and the retired one would find his again were he asked.
    active.add_batter_vs_pitcher(101, AT_BAT_RESULT_SINGLE, false);
    EXPECT_EQ(active.lists().individual_batting_lines.get_count(), 2);
    retired.add_batter_vs_pitcher(102, AT_BAT_RESULT_SINGLE, false);
    EXPECT_EQ(retired.lists().individual_batting_lines.get_count(), 3);
}

// A player retiring at the new year goes to disk with his last season's game lines before the season's turn
// drops everybody's; read back after the turn of a league, the lines of that league go (a league yet to
// turn keeps its own), his plate appearances once no game line is left; his career, his records against
// each pitcher and his awards stay, in memory and in what is written of him.
TEST(LeagueNewSeason, ARetiredPlayerReadBackAfterTheTurnLeavesHisLastSeasonsGameRecords) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    LEAGUE& other = records.add_league("Other");
    PLAYER& retired = veteran_batter(records, league, {101, 102});
    retired.retired = 1;
    auto* award = new PLAYER_AWARD;
    award->league_id = league.league_id;
    award->season = 2030;
    retired.lists_part().awards.add(award);
    for (const int32_t league_id : {league.league_id, league.league_id, other.league_id}) {
        auto* batted = new BASIC_BATTING_STATS;
        batted->year = 2030;
        batted->league_id = league_id;
        batted->game_id = 7;
        retired.lists_part().game_batting_lines.add(batted);
        auto* pitched = new BASIC_PITCHING_STATS;
        pitched->year = 2030;
        pitched->league_id = league_id;
        retired.lists_part().game_pitching_lines.add(pitched);
    }
    for (int32_t i = 0; i < 3; ++i) retired.lists_part().at_bats.add(new SHORT_BATTING_STATS);
    const std::string on_disk = written(retired);
    const auto page_in = [&](PLAYER& player) {
        MEMORY_DEVICE file(std::string(8, 'h') + on_disk);
        player.retired = 1;
        player.stats_loaded = 0;
        player.retired_file_position = 8;
        return player.load_from_retired_file(file, current_stored_forms());
    };

    // Before any turn, all of it is still the current season's.
    PLAYER before;
    ASSERT_TRUE(page_in(before));
    EXPECT_EQ(before.lists().game_batting_lines.get_count(), 3);
    EXPECT_EQ(before.lists().game_pitching_lines.get_count(), 3);
    EXPECT_EQ(before.lists().at_bats.get_count(), 3);

    league.season_year = 2031;
    PLAYER half;
    ASSERT_TRUE(page_in(half));
    ASSERT_EQ(half.lists().game_batting_lines.get_count(), 1);
    EXPECT_EQ(half.lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(0)->league_id, other.league_id);
    ASSERT_EQ(half.lists().game_pitching_lines.get_count(), 1);
    EXPECT_EQ(half.lists().at_bats.get_count(), 3);

    other.season_year = 2031;
    PLAYER after;
    ASSERT_TRUE(page_in(after));
    EXPECT_EQ(after.stats_loaded, 1);
    for (const PTRARRAY* list :
         {&after.lists().game_batting_lines, &after.lists().game_pitching_lines, &after.lists().at_bats}) {
        EXPECT_EQ(list->get_count(), 0);
        EXPECT_EQ(list->get_capacity(), 0);
    }
    ASSERT_EQ(after.lists().season_batting_lines.get_count(), 1);
    EXPECT_EQ(after.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0)->h, 160);
    EXPECT_EQ(after.lists().individual_batting_lines.get_count(), 2);
    EXPECT_EQ(after.lists().awards.get_count(), 1);
    // Written again, his file keeps the rest.
    PLAYER saved;
    ASSERT_TRUE(read_player(written(after), saved));
    EXPECT_EQ(saved.lists().game_batting_lines.get_count() + saved.lists().game_pitching_lines.get_count(),
              0);
    EXPECT_EQ(saved.lists().at_bats.get_count(), 0);
    EXPECT_EQ(saved.lists().season_batting_lines.get_count(), 1);
    EXPECT_EQ(saved.lists().individual_batting_lines.get_count(), 2);
    EXPECT_EQ(saved.lists().awards.get_count(), 1);
}

// A player retired in that year, read with the world: his lists on disk.
PLAYER& retired_on_disk(SEASON_RECORDS& records, int32_t retirement_year) {
    PLAYER& player = records.add_player();
    player.retired = 1;
    player.stats_loaded = 0;
    set_player_retirement_year(player, retirement_year);
    return player;
}

// A player who retires lets go at once of what the next preseason takes of every player (the season's
// details the world does not keep, his counts of the year), so that a world saved before that preseason
// goes on as one never saved; and the preseason still records the awards of a player who retired in the
// season, paging him in when his lists are on disk (but no one who retired before it).
TEST(LeagueNewSeason, ARetiringPlayerSettlesWhatThePreseasonTakesAndTheSeasonsRetireesAwardsAreRecorded) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    records.build_structure(league, {{2}});
    records.w().keep_career_splits = 0;
    PLAYER& retiring = counted_player(records, 0, 1);
    for (const int32_t split : {STATS_SPLIT_OVERALL, STATS_SPLIT_VERSUS_LEFT}) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = 2030;
        line->league_id = league.league_id;
        line->level_id = 1;
        line->split_id = static_cast<int16_t>(split);
        retiring.lists_part().season_batting_lines.add(line);
    }
    auto* game_line = new BASIC_BATTING_STATS;
    game_line->year = 2030;
    game_line->league_id = league.league_id;
    retiring.lists_part().game_batting_lines.add(game_line);
    retiring.retired = 1;
    retiring.settle_retirement();
    ASSERT_EQ(retiring.lists().season_batting_lines.get_count(), 1);
    EXPECT_EQ(retiring.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0)->split_id,
              STATS_SPLIT_OVERALL);
    EXPECT_EQ(retiring.lists().game_batting_lines.get_count(), 0);
    EXPECT_EQ(retiring.mlb_service_days_this_year, 0);
    EXPECT_EQ(retiring.secondary_service_days_this_year, 0);
    EXPECT_EQ(retiring.dl_days_this_year, 0);

    auto* season = new LEAGUE_HISTORY(&league);
    season->year = 2030;
    league.histories.add(season);
    PLAYER& on_disk = retired_on_disk(records, 2031);
    retired_on_disk(records, 2020);  // retired before the season: not read
    std::vector<int32_t> paged_in;
    records.page_in = [&](PLAYER& player) {
        paged_in.push_back(player.id);
        auto* award = new PLAYER_AWARD;
        award->league_id = league.league_id;
        award->season = 2030;
        award->award_id = AWARD_ALL_STAR;
        player.lists_part().awards.add(award);
        player.stats_loaded = 1;
    };
    league.record_award_winners();
    EXPECT_EQ(paged_in, std::vector<int32_t>{on_disk.id});
    EXPECT_EQ(season->all_star[0][0], on_disk.id);
}

// Every winner a season's record names, in one list to compare.
std::vector<int32_t> recorded_winners(const LEAGUE_HISTORY& season) {
    std::vector<int32_t> ids;
    for (int32_t s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
        for (const int32_t id : {season.best_hitter_id[s], season.award10_winner_id[s], season.best_pitcher_id[s],
                                 season.best_rookie_id[s]})
            ids.push_back(id);
        ids.insert(ids.end(), std::begin(season.best_fielder_id[s]), std::end(season.best_fielder_id[s]));
        ids.insert(ids.end(), std::begin(season.all_star[s]), std::end(season.all_star[s]));
    }
    return ids;
}

// The award search reads back only the season's retirees who may hold its awards: one whose lists went out of
// memory holding none of the season's (none at all, or older ones) stays out, his lists put away; one whose
// lists went with one of them, or whose lists were never read, is paged in. It names the winners a search
// reading everybody names. The season's turn still reads back the retirees the search passed by, to trim the
// season's details their lists took with them.
TEST(LeagueNewSeason, TheAwardSearchLeavesUnawardedRetireesOutOfMemoryAndNamesTheSameWinners) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    records.build_structure(league, {{2}});
    auto* season = new LEAGUE_HISTORY(&league);
    season->year = 2030;
    league.histories.add(season);
    const auto give_award = [&](PLAYER& player, int32_t award_season, int32_t kind, int32_t position) {
        auto* award = new PLAYER_AWARD;
        award->league_id = league.league_id;
        award->season = static_cast<int16_t>(award_season);
        award->award_id = static_cast<uint8_t>(kind);
        award->position = static_cast<uint8_t>(position);
        player.lists_part().awards.add(award);
    };
    struct AWARD_GIVEN {
        int32_t season;
        int32_t kind;
        int32_t position;
    };
    // Retired in the season, with a game line of it, his lists put away at the day's end.
    const auto retiree = [&](std::initializer_list<AWARD_GIVEN> awards) -> PLAYER& {
        PLAYER& player = records.add_player();
        player.retired = 1;
        set_player_retirement_year(player, 2030);
        for (const AWARD_GIVEN& given : awards) give_award(player, given.season, given.kind, given.position);
        auto* game_line = new BASIC_BATTING_STATS;
        game_line->year = 2030;
        game_line->league_id = league.league_id;
        player.lists_part().game_batting_lines.add(game_line);
        EXPECT_TRUE(player.put_away_lists());
        return player;
    };
    PLAYER& no_awards = retiree({});
    PLAYER& older_awards = retiree({{2028, AWARD_HITTER_OF_THE_YEAR, 0}, {2029, AWARD_ALL_STAR, 0}});
    PLAYER& hitter = retiree({{2029, AWARD_ROOKIE_OF_THE_YEAR, 0}, {2030, AWARD_HITTER_OF_THE_YEAR, 0}});
    PLAYER& all_star = retiree({{2030, AWARD_ALL_STAR, 0}, {2030, AWARD_DEFENSE, 6}});
    // His lists on disk: what they hold is not known.
    PLAYER& on_disk = retired_on_disk(records, 2030);
    PLAYER& long_gone = retired_on_disk(records, 2020);
    PLAYER& rookie = records.add_player();
    give_award(rookie, 2030, AWARD_ROOKIE_OF_THE_YEAR, 0);
    give_award(rookie, 2030, AWARD_ALL_STAR, 0);

    std::vector<int32_t> paged_in;
    records.page_in = [&](PLAYER& player) {
        paged_in.push_back(player.id);
        if (!player.take_back_lists()) give_award(player, 2030, AWARD_PITCHER_OF_THE_YEAR, 0);
        player.stats_loaded = 1;
    };
    league.record_award_winners();
    EXPECT_EQ(paged_in, (std::vector<int32_t>{hitter.id, all_star.id, on_disk.id}));
    for (const PLAYER* out : {&no_awards, &older_awards}) {
        EXPECT_TRUE(out->has_put_away_lists()) << out->id;
        EXPECT_EQ(out->stats_loaded, 0) << out->id;
    }
    EXPECT_EQ(long_gone.stats_loaded, 0);
    EXPECT_EQ(season->best_hitter_id[0], hitter.id);
    EXPECT_EQ(season->best_pitcher_id[0], on_disk.id);
    EXPECT_EQ(season->best_rookie_id[0], rookie.id);
    EXPECT_EQ(season->best_fielder_id[0][6], all_star.id);
    EXPECT_EQ(season->all_star[0][0], all_star.id);
    EXPECT_EQ(season->all_star[0][1], rookie.id);
    const std::vector<int32_t> found = recorded_winners(*season);

    // The day ends: the lists read go again, holding the season's awards; the next search passes by the same two.
    for (PLAYER* player : {&hitter, &all_star, &on_disk}) EXPECT_TRUE(player->put_away_lists()) << player->id;
    paged_in.clear();
    league.record_award_winners();
    EXPECT_EQ(paged_in, (std::vector<int32_t>{hitter.id, all_star.id, on_disk.id}));
    EXPECT_EQ(recorded_winners(*season), found);

    // A search with every retiree of the season in memory names the same winners.
    for (PLAYER* player : {&no_awards, &older_awards}) records.load_retired_player(*player);
    for (int32_t s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
        season->best_hitter_id[s] = season->award10_winner_id[s] = season->best_pitcher_id[s] = 0;
        season->best_rookie_id[s] = 0;
        std::fill(std::begin(season->best_fielder_id[s]), std::end(season->best_fielder_id[s]), 0);
        std::fill(std::begin(season->all_star[s]), std::end(season->all_star[s]), 0);
    }
    paged_in.clear();
    league.record_award_winners();
    EXPECT_TRUE(paged_in.empty());
    EXPECT_EQ(recorded_winners(*season), found);

    // The turn trims the season's details of every retiree of the season, those the searches passed by too.
    for (PLAYER* player : {&no_awards, &older_awards, &hitter, &all_star}) EXPECT_TRUE(player->put_away_lists());
    paged_in.clear();
    league.reset_for_new_season();
    EXPECT_EQ(paged_in, (std::vector<int32_t>{hitter.id, all_star.id, no_awards.id, older_awards.id}));
    for (const PLAYER* player : {&no_awards, &older_awards, &hitter, &all_star}) {
        EXPECT_EQ(player->stats_loaded, 1) << player->id;
        EXPECT_EQ(player->lists().game_batting_lines.get_count(), 0) << player->id;
    }
    EXPECT_EQ(older_awards.lists().awards.get_count(), 2);
}

// The turn reads back a retiree of the season to trim his lists unless they went out of memory holding
// nothing it trims under the options of now and nothing of its season or later that those options drop (his
// retirement trimmed them): one whose lists hold a line the options drop of the turn's season (whenever
// they went), a game line, lists never in memory, or lists that went under other options, is read back and
// trimmed; the others stay on disk, also when a season year (this league's or another's) moved since they
// went. Whatever the turn skips, the full work (every retiree read back and trimmed) gives the same lists.
TEST(LeagueNewSeason, TheTurnReadsBackOnlyTheRetireesWhoseListsHoldWhatItTrims) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    records.build_structure(league, {{2}});
    LEAGUE& other = records.add_league("Other");
    records.w().keep_career_splits = 0;
    const auto batting_line = [&](int16_t split, int16_t year) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->league_id = league.league_id;
        line->level_id = 1;
        line->split_id = split;
        return line;
    };
    enum LISTS {
        SETTLED,
        VERSUS_LEFT,
        GAME_LINE,
        NEVER_READ,
        OPTIONS_SINCE,
        SEASON_SINCE,
        OTHER_SEASON_SINCE,
        EARLIER_VERSUS_LEFT,
        VERSUS_LEFT_SEASON_SINCE
    };
    struct CASE {
        const char* name;
        LISTS lists;
        bool read_back;
    };
    for (const CASE& row : {CASE{"settled at his retirement", SETTLED, false},
                            CASE{"a split the options drop", VERSUS_LEFT, true},
                            CASE{"a game line", GAME_LINE, true},
                            CASE{"never in memory", NEVER_READ, true},
                            CASE{"went under other options", OPTIONS_SINCE, true},
                            CASE{"settled, went in the season before", SEASON_SINCE, false},
                            CASE{"settled, another league's season moved since", OTHER_SEASON_SINCE, false},
                            CASE{"a dropped kind of split of an earlier season", EARLIER_VERSUS_LEFT, false},
                            CASE{"a split the options drop of the turn's season, went in the season before",
                                 VERSUS_LEFT_SEASON_SINCE, true}}) {
        SCOPED_TRACE(row.name);
        records.w().keep_career_splits = 0;
        league.season_year = 2030;
        other.season_year = 2030;
        PLAYER& player = row.lists == NEVER_READ ? retired_on_disk(records, 2030) : records.add_player();
        if (row.lists != NEVER_READ) {
            player.retired = 1;
            set_player_retirement_year(player, 2030);
            player.lists_part().season_batting_lines.add(batting_line(STATS_SPLIT_OVERALL, 2030));
            if (row.lists == VERSUS_LEFT || row.lists == OPTIONS_SINCE || row.lists == VERSUS_LEFT_SEASON_SINCE)
                player.lists_part().season_batting_lines.add(batting_line(STATS_SPLIT_VERSUS_LEFT, 2030));
            if (row.lists == EARLIER_VERSUS_LEFT)
                player.lists_part().season_batting_lines.add(batting_line(STATS_SPLIT_VERSUS_LEFT, 2029));
            if (row.lists == GAME_LINE)
                player.lists_part().game_batting_lines.add(batting_line(STATS_SPLIT_OVERALL, 2030));
            if (row.lists == OPTIONS_SINCE) records.w().keep_career_splits = 2;
            if (row.lists == SEASON_SINCE || row.lists == VERSUS_LEFT_SEASON_SINCE) league.season_year = 2029;
            if (row.lists == OTHER_SEASON_SINCE) other.season_year = 2029;
            ASSERT_TRUE(player.put_away_lists());
            records.w().keep_career_splits = 0;
            league.season_year = 2030;
            other.season_year = 2030;
        }
        std::vector<int32_t> paged_in;
        records.page_in = [&](PLAYER& read) {
            paged_in.push_back(read.id);
            if (!read.take_back_lists())
                read.lists_part().season_batting_lines.add(batting_line(STATS_SPLIT_VERSUS_LEFT, 2030));
            read.stats_loaded = 1;
        };
        league.reset_for_new_season();
        EXPECT_EQ(paged_in, row.read_back ? std::vector<int32_t>{player.id} : std::vector<int32_t>{});
        EXPECT_EQ(player.stats_loaded, row.read_back ? 1 : 0);
        if (row.read_back) {
            EXPECT_EQ(player.lists().game_batting_lines.get_count(), 0);
        } else {
            EXPECT_TRUE(player.has_put_away_lists());
            records.load_retired_player(player);
        }
        // The full work: trimmed (again), his lists lose nothing more.
        const int32_t kept = player.lists().season_batting_lines.get_count();
        player.drop_statistics_details(league.league_id);
        EXPECT_EQ(player.lists().season_batting_lines.get_count(), kept);
        EXPECT_EQ(kept, row.lists == EARLIER_VERSUS_LEFT ? 2 : row.lists == NEVER_READ ? 0 : 1);
        records.page_in = nullptr;
        player.retired = 0;  // out of the next case's turn
        player.unload_stats();
        set_player_retirement_year(player, 0);
    }
}

// A regular's busy season leaves his game-level lists large: emptied by the turn, they give back their
// buffers, so that a lighter season after it holds no more than it needs; a list still holding lines of a
// league whose turn has not come keeps its lines and its buffer.
TEST(LeagueNewSeason, TheGameLevelListsTheTurnEmptiesGiveBackTheirBuffers) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    LEAGUE& other = records.add_league("Other");
    PLAYER& regular = records.add_player();
    PLAYER& between = records.add_player();
    const auto add_lines = [](PLAYER& player, int32_t league_id, int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            auto* batted = new BASIC_BATTING_STATS;
            batted->league_id = league_id;
            player.lists_part().game_batting_lines.add(batted);
            auto* pitched = new BASIC_PITCHING_STATS;
            pitched->league_id = league_id;
            player.lists_part().game_pitching_lines.add(pitched);
        }
    };
    add_lines(regular, league.league_id, 160);
    add_lines(between, league.league_id, 100);
    add_lines(between, other.league_id, 1);
    ASSERT_GE(regular.lists().game_batting_lines.get_capacity(), 160);

    league.reset_for_new_season();

    EXPECT_EQ(regular.lists().game_batting_lines.get_count(), 0);
    EXPECT_EQ(regular.lists().game_batting_lines.get_capacity(), 0);
    EXPECT_EQ(regular.lists().game_pitching_lines.get_capacity(), 0);
    ASSERT_EQ(between.lists().game_batting_lines.get_count(), 1);
    EXPECT_EQ(between.lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(0)->league_id, other.league_id);
    EXPECT_GE(between.lists().game_batting_lines.get_capacity(), 1);
    ASSERT_EQ(between.lists().game_pitching_lines.get_count(), 1);
    // The next season fills them again from their first step.
    add_lines(regular, league.league_id, 1);
    EXPECT_EQ(regular.lists().game_batting_lines.get_count(), 1);
    EXPECT_GE(regular.lists().game_batting_lines.get_capacity(), 1);
    EXPECT_LT(regular.lists().game_batting_lines.get_capacity(), 160);
}

TEST(LeagueNewSeason, TheChunksTheDroppedGameLinesEmptiedGoBack) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    records.build_structure(league, {{2}, {2}});
    league.season_year = 2031;
    PLAYER& player = veteran_batter(records, league, {101});
    player.league_id = league.league_id;
    auto& pool = block_pool_of<BASIC_BATTING_STATS>();
    give_back_empty_pool_chunks();
    const size_t chunks_before = pool.chunk_count();
    // A season of game lines for several chunks.
    for (size_t i = 0; i < 4 * std::remove_reference_t<decltype(pool)>::BLOCKS_PER_CHUNK; ++i) {
        auto* game_line = new BASIC_BATTING_STATS;
        game_line->year = static_cast<int16_t>(league.season_year);
        game_line->league_id = league.league_id;
        game_line->game_id = static_cast<int32_t>(i + 1);
        player.lists_part().game_batting_lines.add(game_line);
    }
    ASSERT_GE(pool.chunk_count(), chunks_before + 3);

    league.reset_for_new_season();

    EXPECT_EQ(player.lists().game_batting_lines.get_count(), 0);
    EXPECT_LE(pool.chunk_count(), chunks_before) << "every chunk the game lines took is empty again";
    ASSERT_EQ(player.lists().season_batting_lines.get_count(), 1);
    EXPECT_EQ(player.lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(0)->h, 160);
    EXPECT_EQ(player.lists().individual_batting_lines.get_count(), 1);
}

}  // namespace
