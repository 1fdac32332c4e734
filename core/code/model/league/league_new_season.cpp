// LEAGUE: turning the year over: the season's wrap-up at the start of the off-season and the new-season reset
// at the preseason, with the yearly archives of the league's and teams' text logs.
#include <functional>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/retirement_year.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "mytools/block_pool.h"
#include "mytools/developer_tools.h"
#include "mytools/enum_codes.h"

namespace {

// The player belongs to the league's family: its league or one of its children, or no league as a
// free agent.
bool in_family(const PLAYER& player, int32_t league_id) {
    if (player.free_agent != 0 || player.league_id == league_id) return true;
    const LEAGUE* own = lookups().league(player.league_id);
    return own != nullptr && own->parent_league_id == league_id;
}

// The world's retention settings of the three kinds of log; every archive is kept without a world.
struct LOG_SETTINGS {
    uint8_t news = LOG_RETENTION_ALL;
    uint8_t injuries = LOG_RETENTION_ALL;
    uint8_t transactions = LOG_RETENTION_ALL;
};

LOG_SETTINGS log_settings() {
    LOG_SETTINGS settings;
    if (const WORLD* world = lookups().world()) {
        settings.news = world->keep_news_logs;
        settings.injuries = world->keep_injury_logs;
        settings.transactions = world->keep_transaction_logs;
    }
    return settings;
}

constexpr int32_t SPRING_TRAINING_GAMES = 24;

// Big seasons worth an accomplishment.
constexpr int32_t BIG_SEASON_WINS = 20;
constexpr int32_t BIG_SEASON_HOME_RUNS = 50;
constexpr int32_t BIG_SEASON_RBI = 150;
constexpr int32_t ACCOMPLISHMENT_50_HOME_RUNS = 6;
constexpr int32_t ACCOMPLISHMENT_150_RBI = 7;
constexpr int32_t ACCOMPLISHMENT_20_WINS = 8;

// Once the season's turn has trimmed a player's game-level lists, those it emptied give back their buffers:
// each keeps the size of the busiest season he ever had otherwise (a regular's plate appearances, some 700),
// the floor of every season after it. A season refills them in their steps. A retired player plays no
// more games: his live part goes too, his table of opponents with it. His records against each pitcher
// stay in his lists, for his pages and his file.
void let_go_of_game_records(PLAYER& player) {
    if (player.retired != 0) player.release_live_part();
    if (PLAYER_STATS_LISTS* lists = player.find_lists_part()) {
        for (PTRARRAY* list : {&lists->game_batting_lines, &lists->game_pitching_lines, &lists->at_bats}) {
            if (list->get_count() == 0) list->clear();
        }
    }
    if (player.find_live_part() != nullptr && player.live().game_work_list.get_count() == 0)
        player.live_part().game_work_list.clear();
}

}  // namespace

void LEAGUE::wrap_up_season() {
    const TEXT_LOG_SERVICES& logs = text_logs();
    logs.flush();
    DEVELOPER_REPORT_AGES ages;
    if (const PTRARRAY* players = lookups().players()) {
        for (int32_t i = 0; i < players->get_count(); ++i) {
            PLAYER* player = players->get_as<PLAYER>(i);
            if (player == nullptr || player->deleted != 0 || player->retired != 0) continue;
            if (player->league_id != league_id && !player->has_played_in_league(league_id, false)) continue;
            if (parent_league_id == 0) {
                player->update_season_position(league_id);
                player->update_national_popularity();
                player->update_local_popularity();
            }
            player->must_be_active = 0;
            player->was_traded = 0;
            player->void_contract_offers();
            player->update_expectation();
            player->sum_season_batting_stats(league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
            player->sum_season_pitching_stats(league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
            if (player->league_id == league_id) {
                if (player->position == POSITION_PITCHER) {
                    ages.pitcher_age_sum += player->age;
                    ++ages.pitchers;
                } else {
                    ages.other_age_sum += player->age;
                    ++ages.others;
                }
            }
            const int32_t wins = player->pitching_stats().w;
            const int32_t home_runs = player->batting_stats().hr;
            const int32_t rbi = player->batting_stats().rbi;
            if (wins < BIG_SEASON_WINS && home_runs < BIG_SEASON_HOME_RUNS && rbi < BIG_SEASON_RBI) continue;
            const int32_t team_id = player->get_last_team_id(league_id, -1);
            if (wins >= BIG_SEASON_WINS)
                add_accomplishment(ACCOMPLISHMENT_20_WINS, player->id, team_id, season_year, 0, 0, 0, 0, 0);
            if (home_runs >= BIG_SEASON_HOME_RUNS)
                add_accomplishment(ACCOMPLISHMENT_50_HOME_RUNS, player->id, team_id, season_year, 0, 0, 0, 0, 0);
            if (rbi >= BIG_SEASON_RBI)
                add_accomplishment(ACCOMPLISHMENT_150_RBI, player->id, team_id, season_year, 0, 0, 0, 0, 0);
        }
    }
    if (developer_tools_enabled()) write_developer_report(ages);
    const LOG_SETTINGS settings = log_settings();
    archive_text_log(TXT_LEAGUE_TRANSACTIONS, league_id, season_year, settings.transactions);
    archive_text_log(TXT_LEAGUE_ALL_TRANSACTIONS, league_id, season_year, settings.transactions);
    PTRARRAY teams{0, 0};
    get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        team->convert_player_positions();
        team->release_ineligible_players();
        archive_text_log(TXT_TEAM_TRANSACTIONS, team->team_id, season_year, settings.transactions);
        archive_text_log(TXT_TEAM_ALL_TRANSACTIONS, team->team_id, season_year, settings.transactions);
    }
    // The options due next season and the season's playing-time bonuses, booked before its accounts close.
    decide_contract_options();
    pay_performance_bonuses();
    archive_season();
    // The season's All-Stars (and any award already named) are in its record from its first day on.
    record_award_winners();
}

void LEAGUE::send_season_over_messages() {
    for_each_active_team([](TEAM& team) { team.close_season(); });
}

void LEAGUE::run_team_offseason_staff() {
    for_each_active_team([](TEAM& team) { team.end_of_season_staff_review(); });
}

void LEAGUE::for_each_active_team(const std::function<void(TEAM&)>& act) {
    PTRARRAY teams{0, 0};
    get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (team->inactive == 0 && team->league_id == league_id) act(*team);
    }
}

void LEAGUE::reset_for_new_season() {
    const TEXT_LOG_SERVICES& logs = text_logs();
    logs.flush();
    record_award_winners();
    const PTRARRAY* players = lookups().players();
    if (players != nullptr) {
        for (int32_t i = 0; i < players->get_count(); ++i) {
            PLAYER* player = players->get_as<PLAYER>(i);
            if (player == nullptr) continue;
            // A player who retired since the season began took its details with him: they are trimmed too,
            // unless his lists went out of memory holding none of them under the options of now and
            // none of this season or later (his retirement trimmed them, and a retired man's lists gain no
            // season line).
            if (player->retired != 0 && player->stats_loaded == 0 &&
                player_retirement_year(*player) >= season_year &&
                !player->released_lists_untrimmed_at(season_year))
                lookups().load_retired_player(*player);
            // A retired player whose lists were never paged in has nothing to trim.
            if (player->stats_loaded != 0) player->drop_statistics_details(league_id);
            let_go_of_game_records(*player);
        }
    }
    if (parent_league_id == 0 && players != nullptr) {
        for (int32_t i = 0; i < players->get_count(); ++i) {
            PLAYER* player = players->get_as<PLAYER>(i);
            if (player == nullptr || !in_family(*player, league_id)) continue;
            player->dl_days_this_year = 0;
            if (player->days_on_waivers_left == 0 && player->claimed_team_id == 0) player->is_on_waivers = 0;
            player->mlb_service_days_this_year = 0;
            player->secondary_service_days_this_year = 0;
        }
    }
    PTRARRAY teams{0, 0};
    get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (team == nullptr) continue;
        reset_season_stats(*team);
        team->clear_game_results();
    }
    const LOG_SETTINGS settings = log_settings();
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const TEAM* team = teams.get_as<TEAM>(i);
        archive_text_log(TXT_TEAM_INJURIES, team->team_id, season_year, settings.injuries);
        archive_text_log(TXT_TEAM_NEWS, team->team_id, season_year, settings.news);
        archive_text_log(TXT_TEAM_DEVELOPMENT, team->team_id, season_year, settings.news);
    }
    for (BATTING_STATS& totals : season_batting_totals) totals = BATTING_STATS();
    season_pitching_totals = PITCHING_STATS();
    for (FIELDING_STATS& totals : season_fielding_totals) totals = FIELDING_STATS();
    league_totals_line_drives = 0;
    clear_playoff_series();
    reset_regular_season_games();
    archive_text_log(TXT_LEAGUE_INJURIES, league_id, season_year, settings.injuries);
    archive_text_log(TXT_LEAGUE_NEWS, league_id, season_year, settings.news);
    clear_option_flags();
    // The season's game-level records are gone: the pools' chunks they leave empty go back to the heap
    // instead of staying as the floor of the next season.
    give_back_empty_pool_chunks();
}

void LEAGUE::clear_option_flags() {
    const PTRARRAY* players = lookups().players();
    if (players == nullptr) return;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player != nullptr && player->option_used_this_year != 0 && player->has_played_in_league(league_id, true))
            player->option_used_this_year = 0;
    }
}

void LEAGUE::create_spring_training_schedule() {
    WORLD* world = lookups().world();
    if (world == nullptr) return;
    world->create_league_schedule(league_id, SPRING_TRAINING_GAMES, world->current_date, 1, true, true, GT_SPRING,
                                  false);
}
