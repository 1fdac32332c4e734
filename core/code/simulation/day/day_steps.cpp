// The daily, weekly and monthly world steps: who is visited, in which order, how often and when.
#include <algorithm>
#include <vector>

#include "database/database.h"
#include "development/player_development.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/coach_services.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/working_values_memo.h"
#include "model/world/world.h"
#include "model/world/world_services.h"
#include "mytools/prefetch.h"
#include "news/news_services.h"
#include "simulation/day/day_services.h"
#include "simulation/day/world_day.h"
#include "zirk/game_random.h"

namespace {

constexpr int32_t HIGH_REPUTATION = 7;
constexpr int32_t JOB_OFFER_DAYS = 90;
constexpr uint8_t INAUGURAL_DRAFT_PENDING = 1;

}  // namespace

void WORLD_DAY::daily_team_upkeep() {
    PTRARRAY teams{0, 0};
    for (int32_t i = 0; i < world_->leagues.get_count(); ++i) {
        LEAGUE* league = world_->leagues.get_as<LEAGUE>(i);
        if (!is_active_league(league)) continue;
        league->get_teams(teams);
        for (int32_t t = 0; t < teams.get_count(); ++t) {
            TEAM* team = teams.get_as<TEAM>(t);
            team->transaction_texts[0].assign("");
            team->transaction_texts[1].assign("");
            // A new day's team file may log its transaction texts again.
            team->team_file_imported = 0;
            services_.team_daily_upkeep(*team);
            if (team->parent_team_id == 0 && league->rules_dfa_period_length > 0)
                services_.resolve_expired_dfa(*team);
        }
    }
}

void WORLD_DAY::start_playoffs() {
    WORLD& world = *world_;
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
        if (!is_active_league(league)) continue;
        if (league->league_state == LEAGUE_STATE_REGULAR_SEASON &&
            regular_season_complete(league->league_id)) {
            // The end of the season is announced before the playoff series are set up (its article names
            // the clubs that clinched their place).
            services_.post_event_news(*league, EVENT_REGULAR_SEASON_ENDS);
            const bool playoffs = services_.setup_playoffs(*league);
            if (playoffs) {
                world.delete_league_events(league->league_id, EVENT_PLAYOFFS_BEGIN);
                const std::string name = std::to_string(league->season_year) + " PLAYOFFS BEGIN";
                world.add_league_event(world.current_date, EVENT_PLAYOFFS_BEGIN, league->league_id,
                                       name.c_str());
                services_.refresh_season_records(*league);
                league->league_state = LEAGUE_STATE_PLAYOFFS;
                services_.refresh_season_records(*league);
                services_.reorganize_rosters(*league);
                services_.compute_average_ratings(*league);
                services_.post_event_news(*league, EVENT_PLAYOFFS_BEGIN);
                if (league->parent_league_id == 0) services_.season_transition_upkeep(*league);
            } else if (league->playoffs_disabled != 0 && !services_.can_end_without_playoffs(*league)) {
                services_.crown_champion(*league);
                if (league->parent_league_id == 0) services_.season_transition_upkeep(*league);
            }
        } else if (league->league_state == LEAGUE_STATE_PLAYOFFS) {
            services_.advance_playoffs(*league);
        }
        if (league->league_state == LEAGUE_STATE_REGULAR_SEASON)
            services_.daily_regular_season_upkeep(*league);
    }
}

namespace {

// How far ahead of the player updated now the walk asks for a record, for his statistics lists (apart from
// the record), for the slots of his newest season batting lines and for those lines; how many of the newest
// lines (a season keeps a line for each split).
constexpr int32_t UPDATE_RECORD_DISTANCE = 4;
constexpr int32_t UPDATE_LISTS_DISTANCE = 3;
constexpr int32_t UPDATE_SLOT_DISTANCE = 2;
constexpr int32_t UPDATE_LINE_DISTANCE = 1;
constexpr int32_t UPDATE_NEWEST_LINES = 16;

// The newest season batting lines of the player ahead, the slots [first, last] of them; none of a pitcher,
// whose season performance reads no batting line.
const PTRARRAY* newest_batting_lines(const PTRARRAY& players, int32_t at, int32_t& first, int32_t& last) {
    const auto* ahead = players.get_as<const PLAYER>(at);
    if (ahead == nullptr || ahead->position == POSITION_PITCHER) return nullptr;
    const PLAYER_STATS_LISTS* lists = ahead->find_lists_part();
    if (lists == nullptr) return nullptr;
    last = lists->season_batting_lines.get_count() - 1;
    first = std::max(0, last - UPDATE_NEWEST_LINES + 1);
    return last >= 0 ? &lists->season_batting_lines : nullptr;
}

// The day's update of a player reads most of his record and, first of all his statistics, his newest
// season batting lines (his season performance walks them back from the newest); the record, his lists,
// their slots and the lines lie apart in memory, the more so in an old world whose lines were made in the
// places of lines let go. Each is asked for a few players ahead, once what leads to it is in: the lists once
// the record is, the slots once the lists are, the lines once the slots are. A line may lie across two
// memory lines: both are asked for.
void ask_ahead_for_player_update(const PTRARRAY& players, int32_t at) {
    const int32_t count = players.get_count();
    if (at + UPDATE_RECORD_DISTANCE < count) {
        if (const auto* ahead = players.get_as<const PLAYER>(at + UPDATE_RECORD_DISTANCE))
            ask_for_lines(ahead, sizeof(PLAYER));
    }
    if (at + UPDATE_LISTS_DISTANCE < count) {
        if (const auto* ahead = players.get_as<const PLAYER>(at + UPDATE_LISTS_DISTANCE))
            if (const PLAYER_STATS_LISTS* lists = ahead->find_lists_part())
                ask_for_lines(&lists->season_batting_lines, sizeof(PTRARRAY));
    }
    int32_t first = 0;
    int32_t last = -1;
    if (at + UPDATE_SLOT_DISTANCE < count) {
        if (const PTRARRAY* lines = newest_batting_lines(players, at + UPDATE_SLOT_DISTANCE, first, last))
            ask_for_lines(lines->slot_address(first), static_cast<size_t>(last - first + 1) * sizeof(void*));
    }
    if (at + UPDATE_LINE_DISTANCE < count) {
        if (const PTRARRAY* lines = newest_batting_lines(players, at + UPDATE_LINE_DISTANCE, first, last)) {
            for (int32_t i = last; i >= first; --i)
                if (const void* line = lines->get(i)) ask_for_lines(line, sizeof(BASIC_BATTING_STATS));
        }
    }
}

}  // namespace

void WORLD_DAY::daily_player_update() {
    WORLD& world = *world_;
    DATABASE_COLLECTION& players = database_.active_players;
    const int32_t n = players.get_count();
    int32_t first = 0;
    int32_t last = -1;
    get_development_day_range(n, world.current_date.get_day_of_week(), first, last);
    normalise_evaluation_weights(world.current_year_stats_weight, world.previous_year_stats_weight,
                                 world.two_years_ago_stats_weight, world.ratings_weight);
    const bool rerating_day = world.current_date.day == 1 || world.current_date.day == 15;
    services_.begin_day_values(working_values_memo_day(world.current_date));
    for (int32_t i = 0; i < players.get_count(); ++i) {
        ask_ahead_for_player_update(players, i);
        PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0 || player->retired != 0) continue;
        services_.player_daily_update(*player);
        services_.update_recent_value(*player);
        if (i >= first && i <= last && world.player_development_disabled == 0) {
            const int16_t overall = player->values.overall_value;
            const int16_t talent = player->values.talent_value;
            services_.develop_player(database_, *player);
            if (player->values.overall_value != overall || player->values.talent_value != talent)
                player->team_changed = 1;
        }
        if (rerating_day) {
            const int16_t overall = player->values.overall_value;
            const int16_t talent = player->values.talent_value;
            services_.compute_stats_value(*player);
            if (player->values.overall_value != overall || player->values.talent_value != talent)
                player->team_changed = 1;
        }
        services_.compute_day_values(*player);
    }
}

void WORLD_DAY::daily_coach_update() {
    NEWS_COACH_SERVICES coach_services(database_);
    // The world's complete scouting system runs the scouts' assignments and the advance reports.
    coach_services.options.use_organization_scout = world_->scouting_system_enabled != 0 ? 1 : 0;
    coach_services.begin_pass();
    for (int32_t i = 0; i < database_.coaches.get_count(); ++i) {
        COACH* coach = database_.coaches.get_as<COACH>(i);
        if (coach == nullptr || coach->deleted != 0 || coach->retired != 0) continue;
        services_.coach_daily_update(*coach, coach_services);
    }
    for (int32_t i = 0; i < database_.human_managers.get_count(); ++i) {
        HUMAN_MANAGER* manager = database_.human_managers.get_as<HUMAN_MANAGER>(i);
        if (manager == nullptr) continue;
        services_.manager_daily_update(*manager);
        manager->shop_players_left = MANAGER_SHOP_PLAYERS;
        // The day he took over a team is over: the owners judge him again.
        manager->joined_team_today = 0;
    }
}

void WORLD_DAY::make_job_offers() {
    WORLD& world = *world_;
    if (world.online_league_mode != 0) return;
    PTRARRAY teams{0, 0};
    for (int32_t m = 0; m < database_.human_managers.get_count(); ++m) {
        HUMAN_MANAGER* manager = database_.human_managers.get_as<HUMAN_MANAGER>(m);
        if (manager == nullptr || manager->deleted != 0 || manager->retired != 0 ||
            manager->is_commissioner() || manager->team_id != 0) {
            continue;
        }
        const int32_t reputation = manager->get_reputation();
        for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
            LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
            if (!is_active_league(league) || league->feeding_league_id != 0) continue;
            league->get_teams(teams);
            for (int32_t t = 0; t < teams.get_count(); ++t) {
                TEAM* team = teams.get_as<TEAM>(t);
                if (team->parent_team_id != 0 && reputation >= HIGH_REPUTATION) continue;
                if (manager->had_recent_job_contact(team->team_id)) continue;
                if (!services_.team_wants_to_hire(*team, *manager)) continue;
                manager->record_job_contact(team->team_id);
                services_.send_job_offer_letter(*manager, *team);
            }
        }
    }
    (void)JOB_OFFER_DAYS;
}

void WORLD_DAY::daily_ai_team_management() {
    std::vector<TEAM*> work;
    const bool first_of_month = world_->current_date.day == 1;
    for (int32_t i = 0; i < database_.teams.get_count(); ++i) {
        TEAM* team = database_.teams.get_as<TEAM>(i);
        if (team == nullptr) continue;
        if (team->inactive == 0 && team->allstar_team == 0) {
            services_.manage_roster_ai(*team, ROSTER_AI_MODE_DAILY, !first_of_month);
            services_.update_player_morale(*team);
            services_.update_trading_block(*team);
            work.push_back(team);
        }
        // The day's lines go with their buffers: a busy day (the draft, the season's turn) leaves a team's
        // texts thousands of bytes long, which the quiet days after would otherwise keep.
        for (ZIRK_STRING& text : team->transaction_texts) text.free_text();
    }
    while (!work.empty()) {
        const int32_t count = static_cast<int32_t>(work.size());
        int32_t index = static_cast<int32_t>(zirk_rand() / 32767.0 * count) + 1;
        if (index > count) index = count;
        TEAM* team = work[index - 1];
        const bool claimed = services_.claim_waiver_players(*team);
        const bool moved = services_.ai_roster_transactions(*team);
        if (claimed || moved) services_.manage_roster_ai(*team, ROSTER_AI_MODE_DAILY, false);
        work.erase(work.begin() + (index - 1));
    }
}

void WORLD_DAY::empty_told_roster_move_texts() {
    for (int32_t i = 0; i < database_.teams.get_count(); ++i) {
        TEAM* team = database_.teams.get_as<TEAM>(i);
        if (team == nullptr || (team->human_team != 0 && team->parent_team_id != 0)) continue;
        team->players_received_text.free_text();
        team->players_lost_text.free_text();
    }
}

void WORLD_DAY::update_league_average_ratings() {
    for (int32_t i = 0; i < world_->leagues.get_count(); ++i) {
        LEAGUE* league = world_->leagues.get_as<LEAGUE>(i);
        if (!is_active_league(league)) continue;
        if (league->league_state != LEAGUE_STATE_SPRING_TRAINING &&
            league->league_state != LEAGUE_STATE_REGULAR_SEASON)
            continue;
        services_.compute_average_ratings(*league);
        services_.make_power_rankings_report(*league);
    }
}

void WORLD_DAY::monthly_update() {
    if (world_->current_date.month % 2 == 0) {
        PTRARRAY teams{0, 0};
        for (int32_t i = 0; i < world_->leagues.get_count(); ++i) {
            LEAGUE* league = world_->leagues.get_as<LEAGUE>(i);
            if (!is_active_league(league) || league->league_state != LEAGUE_STATE_REGULAR_SEASON) continue;
            league->get_teams(teams);
            for (int32_t t = 0; t < teams.get_count(); ++t) {
                TEAM* team = teams.get_as<TEAM>(t);
                if (team->human_team != 0) services_.update_scouting_reports(*team);
            }
        }
    }
    for (int32_t i = 0; i < database_.active_players.get_count(); ++i) {
        PLAYER* player = database_.active_players.get_as<PLAYER>(i);
        if (player != nullptr && player->deleted == 0 && player->retired == 0)
            services_.update_expectation(*player);
    }
}

void WORLD_DAY::daily_league_transactions() {
    for (int32_t i = 0; i < world_->leagues.get_count(); ++i) {
        LEAGUE* league = world_->leagues.get_as<LEAGUE>(i);
        if (!is_active_league(league) || league->next_draft_type == INAUGURAL_DRAFT_PENDING) continue;
        services_.update_clinch_marks(*league);
        services_.process_waiver_claims(*league);
        services_.sign_free_agents_ai(*league);
        services_.staff_moves(*league);
        services_.sign_draft_picks(*league);
        services_.daily_coach_check(*league);
    }
}

void WORLD_DAY::daily_league_update() {
    for (int32_t i = 0; i < world_->leagues.get_count(); ++i) {
        LEAGUE* league = world_->leagues.get_as<LEAGUE>(i);
        if (is_active_league(league) && league->next_draft_type != INAUGURAL_DRAFT_PENDING)
            services_.league_daily_update(*league);
    }
}

void WORLD_DAY::run_roster_management_for_all_teams(int32_t mode) {
    for (int32_t i = 0; i < database_.teams.get_count(); ++i) {
        TEAM* team = database_.teams.get_as<TEAM>(i);
        if (team != nullptr && team->inactive == 0 && team->allstar_team == 0)
            services_.manage_roster_ai(*team, mode, false);
    }
}
