// League event processing: the events that close a day and those that open the new one, by type, and
// the storyline offers of the league calendar.
#include <string>

#include "database/database.h"
#include "database/text_logs.h"
#include "model/league/league.h"
#include "model/league/league_historical_seasons.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/block_pool.h"
#include "simulation/day/day_services.h"
#include "simulation/day/world_day.h"

namespace {

// The last event type the storylines are offered.
constexpr int32_t LAST_STORYLINE_EVENT_TYPE = 20;
// Assigned, not added, to each player on the teams' lists when spring training starts, so an
// earlier rust value is replaced.
constexpr int32_t SPRING_RUST = 25;

// Counts from the date's own year, not the current one, so each call adds a year: a date in 2024
// goes to 2025, and a second call makes it 2026.
void move_to_next_year(CALENDAR_DATE& date) { date.set_year(date.year + 1); }

}  // namespace

// Closes the current day. Several types handled here also have a case in execute_new_day_event: an
// expansion draft, for instance, gets its protection lists when the day opens and its automatic
// draft here. An event is taken on its own date or not at all; one whose day has passed is not
// caught up.
void WORLD_DAY::process_end_of_day_events() {
    WORLD& world = *world_;
    for (int32_t i = 0; i < world.league_events.get_count(); ++i) {
        LEAGUE_EVENT* event = world.league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->deleted != 0 || event->event_over != 0) continue;
        if (!event->start_date.is_same_day(world.current_date)) continue;
        LEAGUE* league = database_.get_league(event->league_id);
        if (!is_active_league(league)) continue;
        switch (event->type) {
            case EVENT_INAUGURAL_DRAFT:
            case EVENT_EXPANSION_DRAFT:
            case EVENT_FIRST_YEAR_DRAFT:
            case EVENT_RULE_5_DRAFT:
                // A league that needs a human is left alone here, and its event is not marked as
                // over.
                if (!league_needs_human(league->league_id)) services_.auto_draft(*league, event->type);
                break;
            case EVENT_DRAFT_PICK_SIGNING_DEADLINE:
                // Signing comes before expiry: the other way round, the rights would lapse before
                // the last picks could sign.
                services_.sign_draft_picks(*league);
                services_.expire_draft_pick_rights(*league);
                // The date alone would let a second pass on the same day repeat the signings; this
                // mark stops it.
                event->event_over = 1;
                break;
            case EVENT_TRADING_DEADLINE:
                // Stays set until start_regular_season or start_offseason clears it.
                league->trading_deadline = 1;
                services_.clear_waivers_at_deadline(*league);
                break;
            case EVENT_ARBITRATION:
                services_.hold_arbitration(*league);
                break;
            case EVENT_WINTER_MEETINGS_END:
                league->winter_meetings = 0;
                break;
            default:
                // The range test relies on the award types standing next to each other in the
                // enum; a type inserted between these two would be announced as an award too.
                if (event->type >= EVENT_MANAGER_AWARD && event->type <= EVENT_DEFENSE_AWARD)
                    services_.announce_award(*league, event->type);
                break;
        }
    }
}

void WORLD_DAY::process_league_events() {
    WORLD& world = *world_;
    // The leagues of a world turn their seasons on one day: the pools give back what their resets emptied
    // once, after the last.
    const POOLS_GIVE_BACK_ONCE give_back_once;
    // The count is read anew on each pass because handlers run inside this walk, and
    // start_preseason has the season's events created from here. The event is read again after its
    // handler, so a handler must not free it.
    for (int32_t i = 0; i < world.league_events.get_count(); ++i) {
        LEAGUE_EVENT* event = world.league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->deleted != 0) continue;
        LEAGUE* league = database_.get_league(event->league_id);
        // The offer stands before the date, over and active-league tests, so the service is called
        // for events of any date, finished ones included, and with a league that has not been
        // checked yet.
        if (event->type <= LAST_STORYLINE_EVENT_TYPE)
            services_.start_storyline(database_, league, event->type);
        if (!event->start_date.is_same_day(world.current_date) || event->event_over != 0) continue;
        if (!is_active_league(league)) continue;
        execute_new_day_event(*event, *league);
        // The bound is strict here but inclusive for the storylines: type 19 can get both a
        // storyline and news, type 20 a storyline but no news, type 21 neither.
        if (event->type < LAST_STORYLINE_EVENT_TYPE && event->type != EVENT_REGULAR_SEASON_ENDS &&
            event->type != EVENT_PLAYOFFS_BEGIN) {
            services_.post_event_news(*league, event->type);
        }
    }
}

// Expects the caller to have checked that the event is due today, not over, and belongs to an
// active league; nothing is tested again here.
void WORLD_DAY::execute_new_day_event(LEAGUE_EVENT& event, LEAGUE& league) {
    PTRARRAY teams{0, 0};
    switch (event.type) {
        case EVENT_INAUGURAL_DRAFT:
            services_.make_random_draft_order(league);
            break;
        case EVENT_FIRST_YEAR_DRAFT: {
            league.next_draft_type = 0;
            // From the draft on, the sixth round's picks carry a slot bonus as well.
            league.draftees_awaiting_signing = 1;
            services_.prepare_first_year_draft(league);
            // Removes the league's earlier draft log before the draft, which
            // process_end_of_day_events can run when this day closes.
            delete_txt_file(TXT_LEAGUE_DRAFT_LOG, league.league_id, 0);
            break;
        }
        case EVENT_DRAFT_POOL_PUBLISHED:
            league.next_draft_type = 0;
            services_.publish_draft_pool(league);
            services_.update_human_scouting_reports(league);
            league.show_draft_pool = 1;
            break;
        case EVENT_RULE_5_DRAFT:
            services_.start_rule_5_draft(league);
            league.show_draft_pool = 1;
            break;
        case EVENT_PROTECTION_LISTS:
            // While the pass answers false the event stays open, so another call on the same date
            // tries it again.
            if (protection_list_pass(league)) event.event_over = 1;
            break;
        case EVENT_EXPANSION_DRAFT:
            league.get_teams(teams);
            for (int32_t t = 0; t < teams.get_count(); ++t) {
                TEAM* team = teams.get_as<TEAM>(t);
                // Teams that must submit their own list are passed over; the service makes the
                // list for the others.
                if (!must_submit_protection_list(*team)) services_.make_protection_list(*team);
            }
            break;
        case EVENT_ROSTER_EXPANSION:
            league.rosters_expanded = 1;
            run_roster_management_for_all_teams(ROSTER_AI_MODE_DAILY);
            break;
        case EVENT_PRESEASON:
            start_preseason(league);
            break;
        case EVENT_SPRING_TRAINING:
            start_spring_training(league);
            break;
        case EVENT_OPENING_DAY:
            start_regular_season(league);
            break;
        case EVENT_ALL_STARS_ANNOUNCED:
            services_.select_all_stars(league);
            // Moved after the selection, so select_all_stars still sees this year's date.
            move_to_next_year(league.allstar_date);
            break;
        case EVENT_OFFSEASON:
            start_offseason(league);
            break;
        case EVENT_FREE_AGENCY_FILING:
            services_.renew_contracts(league);
            break;
        case EVENT_WINTER_MEETINGS_START:
            league.winter_meetings = 1;
            break;
        default:
            // Another range over neighbouring enum values: these awards are announced as a day
            // opens, those from EVENT_MANAGER_AWARD to EVENT_DEFENSE_AWARD as it closes.
            if (event.type >= EVENT_BATTER_OF_THE_MONTH && event.type <= EVENT_PLAYER_OF_THE_WEEK)
                services_.announce_award(league, event.type);
            break;
    }
}

// Must run once per season: a second run would advance historical_year and the calendar dates
// again. The year is raised first, so the later tests see the new season: a league coming from
// 2008 gets the uniform numbers of 2009, one coming from 2009 does not.
void WORLD_DAY::start_preseason(LEAGUE& league) {
    WORLD& world = *world_;
    ++league.historical_year;
    league.contract_renewals_done = 0;
    // Last season's All-Stars are listed no more.
    league.clear_allstar_rosters();
    league.rosters_expanded = 1;
    // The era data read the season just played: its totals are reset only after them.
    services_.update_league_totals(league);
    // Reaches direct children only; a child's own children are not visited.
    for (int32_t i = 0; i < world.leagues.get_count(); ++i) {
        LEAGUE* child = world.leagues.get_as<LEAGUE>(i);
        if (child != nullptr && child->parent_league_id == league.league_id) child->take_manager_strategy(league);
    }
    services_.start_preseason(league);
    // Set after the totals and the preseason service, which are called while the league still
    // carries its earlier season year.
    league.season_year = world.current_date.year;
    league.league_state = LEAGUE_STATE_PRESEASON;
    if (league.rules_historical_import_rookies != 0 && league.rules_amateur_draft == 0)
        services_.import_historical_rookies(league);
    move_to_next_year(league.roster_expand_date);
    move_to_next_year(league.trade_deadline_date);
    // Unlike the two dates above, this one moves only if it has passed. With a preseason in
    // January 2025, a draft date of June 2024 becomes June 2025, while one already in June 2025
    // stays.
    if (league.draft_date.is_earlier_than(world.current_date)) move_to_next_year(league.draft_date);
    if (services_.evolve_league(league)) run_roster_management_for_all_teams(ROSTER_AI_MODE_DAILY);
    services_.alter_schedule(league);
    services_.create_season_events(league);
    // The real record's uniform numbers reach to 2009.
    if (league.historical_league != 0 && league.historical_year <= 2009) import_uniform_numbers(league);
    run_roster_management_for_all_teams(ROSTER_AI_MODE_DAILY);
}

void WORLD_DAY::start_spring_training(LEAGUE& league) {
    if (league.rules_financials != 0) services_.update_team_budgets(league);
    services_.create_spring_schedule(league);
    league.season_year = world_->current_date.year;
    league.league_state = LEAGUE_STATE_SPRING_TRAINING;
    league.rosters_expanded = 1;
    PTRARRAY teams{0, 0};
    league.get_teams(teams);
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        TEAM* team = teams.get_as<TEAM>(t);
        services_.clear_spring_list(*team);
        // Must come before the walk over player_list, which takes in the organization and not just
        // the team's own roster.
        team->list_organization();
        for (int32_t p = 0; p < team->player_list.get_count(); ++p) {
            PLAYER* player = team->player_list.get_as<PLAYER>(p);
            if (player != nullptr) player->rust = SPRING_RUST;
        }
    }
    services_.update_human_scouting_reports(league);
    run_roster_management_for_all_teams(ROSTER_AI_MODE_DAILY);
    services_.compute_average_ratings(league);
    // Uses the team list gathered above, after the roster pass and the average ratings, so
    // recalled players come on top of that result.
    if (league.rules_minor_league_options != 0) {
        for (int32_t t = 0; t < teams.get_count(); ++t)
            services_.recall_optioned_players(*teams.get_as<TEAM>(t));
    }
}

void WORLD_DAY::start_regular_season(LEAGUE& league) {
    const CALENDAR_DATE& today = world_->current_date;
    league.season_year = today.year;
    league.rosters_expanded = 0;
    // Trading reopens only if the deadline is still ahead. For an opening day of 1 April, a
    // deadline of 31 July clears the flag; one of 15 March leaves it as it was.
    if (league.trade_deadline_date.is_later_than(today)) league.trading_deadline = 0;
    // Spring training set the budgets already.
    if (league.rules_spring_training == 0) services_.update_team_budgets(league);
    services_.update_human_scouting_reports(league);
    run_roster_management_for_all_teams(ROSTER_AI_MODE_DAILY);
    PTRARRAY teams{0, 0};
    league.get_teams(teams);
    for (int32_t t = 0; t < teams.get_count(); ++t) services_.set_opening_day_mark(*teams.get_as<TEAM>(t));
    // The state changes between two roster passes: the first still runs under the previous state,
    // the second under the regular season, after prepare_opening_day.
    league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    services_.prepare_opening_day(league);
    run_roster_management_for_all_teams(ROSTER_AI_MODE_DAILY);
    services_.compute_average_ratings(league);
    if (league.parent_league_id == 0) services_.rank_top_prospects(league);
    // Covers just the free agents whose last league was this one; those of another league are left
    // to that league's own opening day.
    for (int32_t i = 0; i < database_.active_players.get_count(); ++i) {
        PLAYER* player = database_.active_players.get_as<PLAYER>(i);
        if (player != nullptr && player->free_agent != 0 && player->last_league_id == league.league_id)
            services_.compute_talent_class(*player);
    }
}

// The season is wrapped up and closed before anything is built for the next one. historical_year
// still names the season just played, since start_preseason is what raises it.
void WORLD_DAY::start_offseason(LEAGUE& league) {
    league.league_state = LEAGUE_STATE_OFFSEASON;
    league.trading_deadline = 0;
    league.awards_announced = 0;
    services_.wrap_up_season(league);
    services_.close_season(database_, league);
    // New teams reached the league during the season (its affiliates of an expansion): its schedule is made
    // anew now. A changed schedule length waits for the preseason's schedule choice.
    if (league.evolution_season_done != 0) {
        services_.create_league_schedule(*world_, league);
        league.evolution_season_done = 0;
    }
    // Runs before apply_missed_seasons below, with the league's evolution and the scouting pass in
    // between.
    if (league.historical_league != 0) services_.import_historical_season(league);
    if (services_.evolve_league(league)) run_roster_management_for_all_teams(ROSTER_AI_MODE_DAILY);
    services_.run_scouting_association_pass(league);
    services_.update_human_scouting_reports(league);
    if (league.historical_league != 0) services_.apply_missed_seasons(league);
    const LEAGUE* parent = database_.get_league(league.parent_league_id);
    // The first matching branch wins, so a league with a feeding_league_id gets two rounds of free
    // agents even if it also has a parent; the other branches give one round at most.
    if (league.feeding_league_id != 0) {
        services_.create_free_agents(league);
        services_.create_free_agents(league);
    } else if (league.parent_league_id == 0) {
        // Without an amateur draft, a parentless league gets free agents unless historical rookies
        // still supply it: with that import on, the offseason of 2009 creates none and that of
        // 2010 does.
        if (league.rules_amateur_draft == 0 &&
            (league.rules_historical_import_rookies == 0 || league.historical_year >= 2010)) {
            services_.create_free_agents(league);
        }
    } else if (parent != nullptr && parent->historical_league != 0 &&
               parent->rules_historical_import_rookies != 0 && parent->allow_ghost_players == 0) {
        services_.create_free_agents(league);
    }
    // Any child league qualifies whatever its level. A parentless one needs a level from 2 to 6
    // and financials off: level 3 without financials is renewed, level 3 with financials or level
    // 1 is not.
    if (league.parent_league_id != 0 ||
        (league.league_level >= 2 && league.league_level <= 6 && league.rules_financials == 0)) {
        services_.renew_minor_league_contracts(league);
    }
    // Comes last and for every league, after new free agents have been created and minor league
    // contracts renewed.
    services_.offer_contracts(league);
}
