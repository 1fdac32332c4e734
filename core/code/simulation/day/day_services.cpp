// The day driver's services: the owners' operations where they exist, stand-ins (counted) where not yet.
#include "simulation/day/day_services.h"

#include <algorithm>
#include <memory>

#include "database/almanac.h"
#include "database/database.h"
#include "database/last_date_simulated.h"
#include "faces/face_passes.h"
#include "development/coach_generator.h"
#include "development/league_player_supply.h"
#include "development/player_development.h"
#include "model/league/league.h"
#include "model/league/league_average_ratings.h"
#include "model/league/league_evolution.h"
#include "model/league/league_historical_seasons.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_scouting_refresh.h"
#include "model/team/working_values_memo.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/random_draws.h"
#include "news/articles.h"
#include "news/letters.h"
#include "news/message_summaries.h"
#include "news/news_services.h"
#include "news/storyline_engine.h"
#include "simulation/day/dump_runner.h"
#include "simulation/day/world_day.h"
#include "simulation/game/engine_values.h"
#include "zirk/main_window.h"

namespace {

DAY_SERVICES default_services;
DAY_SERVICES* installed_services = &default_services;

}  // namespace

DAY_SERVICES& day_services() { return *installed_services; }

void install_day_services(DAY_SERVICES* services) {
    installed_services = services != nullptr ? services : &default_services;
}

// --- Players -------------------------------------------------------------------------

void DAY_SERVICES::player_daily_update(PLAYER& player) { player.daily_upkeep(); }

void DAY_SERVICES::update_recent_value(PLAYER& player) { player.update_season_performance(); }

bool DAY_SERVICES::develop_player(DATABASE& database, PLAYER& player) {
    PLAYER_DEVELOPMENT_CONTEXT context;
    set_player_development_context(database, player, context);
    if (context.player == nullptr) return false;
    ::develop_player(context);
    return true;
}

void DAY_SERVICES::compute_stats_value(PLAYER& player) { player.rerate_stats_values(); }

void DAY_SERVICES::compute_values(PLAYER& player) { player.compute_values(nullptr, nullptr, false, false); }

void DAY_SERVICES::begin_day_values(int64_t day) {
    if (day_values_ == nullptr) day_values_ = std::make_shared<WORKING_VALUES_MEMO>(WORKING_VALUES_MEMO::KIND::OWN);
    day_values_->start_day(day);
    day_values_->begin_walk(0);
}

void DAY_SERVICES::compute_day_values(PLAYER& player) {
    if (day_values_ == nullptr) {
        compute_values(player);
        return;
    }
    day_values_->compute(player);
}

void DAY_SERVICES::update_expectation(PLAYER& player) { player.update_expectation(); }

void DAY_SERVICES::compute_talent_class(PLAYER& player) { (void)player.get_talent_class(); }

// --- Coaches and managers ---------------------------------------------------------------

void DAY_SERVICES::coach_daily_update(COACH& coach, COACH_SERVICES& services) {
    coach.daily_update(services);
}

// The person's daily update: his age (the driver gives him his shop actions back).
void DAY_SERVICES::manager_daily_update(HUMAN_MANAGER& manager) { manager.update_age(); }

bool DAY_SERVICES::team_wants_to_hire(TEAM& team, HUMAN_MANAGER& manager) {
    return team.would_hire_human_manager(manager);
}

void DAY_SERVICES::send_job_offer_letter(HUMAN_MANAGER& manager, TEAM& team) {
    ::send_job_offer_letter(manager, team);
}

void DAY_SERVICES::count_down_manager_reminders(HUMAN_MANAGER& manager) { manager.count_down_reminders(); }

// --- Teams -----------------------------------------------------------------------------

void DAY_SERVICES::team_daily_upkeep(TEAM& team) {
    // Waivers that ended without a claim leave a place to settle.
    if (team.update_service_time()) manage_roster_ai(team, ROSTER_AI_MODE_DAILY, true);
}

void DAY_SERVICES::resolve_expired_dfa(TEAM& team) { team.release_expired_designations(); }

void DAY_SERVICES::manage_roster_ai(TEAM& team, int32_t mode, bool day_flag) {
    team.manage_roster_ai(mode == ROSTER_AI_MODE_DAILY, day_flag, false);
}

void DAY_SERVICES::update_player_morale(TEAM& team) { team.update_player_morale(); }

void DAY_SERVICES::update_trading_block(TEAM& team) { team.update_trading_block(); }

bool DAY_SERVICES::claim_waiver_players(TEAM& team) { return team.claim_players_off_waivers(); }

bool DAY_SERVICES::ai_roster_transactions(TEAM& team) { return team.cut_surplus_players(); }

void DAY_SERVICES::make_protection_list(TEAM& team) { team.choose_protected_players(); }

void DAY_SERVICES::update_scouting_reports(TEAM& team) { ::update_scouting_reports(team); }

void DAY_SERVICES::recall_optioned_players(TEAM& team) {
    // A parent team with affiliates in a league with a 40-man limit and minor league options takes its 40-man
    // roster back: the computer's roster move, which a human manager who makes his own roster moves makes
    // himself (taken back for him, his whole 40-man roster would stand on his active roster and his club's
    // first game of the regular season would be refused for it).
    const LEAGUE* league = lookups().league(team.league_id);
    if (team.parent_team_id != 0 || league == nullptr || league->rules_secondary_roster_limit == 0 ||
        league->rules_minor_league_options == 0)
        return;
    if (!team.computer_handles(ROSTER_TASK_MOVES)) return;
    if (std::none_of(std::begin(team.affiliates), std::end(team.affiliates), [](int32_t id) { return id > 0; })) return;
    team.recall_secondary_roster_players();
}

// Spring training starts the team's game results afresh.
void DAY_SERVICES::clear_spring_list(TEAM& team) { team.clear_game_results(); }

// The regular season's list of played games starts on opening day: spring training's results go.
void DAY_SERVICES::set_opening_day_mark(TEAM& team) { team.clear_game_results(); }

// --- Leagues: standings, playoffs and the season ------------------------------------------

void DAY_SERVICES::update_standings(LEAGUE& league) {
    league.update_standings();
    PTRARRAY teams{0, 0};
    league.get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i) teams.get_as<TEAM>(i)->update_team_focus();
}

void DAY_SERVICES::update_clinch_marks(LEAGUE& league) { league.update_clinch_marks(); }

bool DAY_SERVICES::setup_playoffs(LEAGUE& league) { return league.setup_playoffs(); }

void DAY_SERVICES::reorganize_rosters(LEAGUE& league) { league.reorganize_rosters(); }

void DAY_SERVICES::advance_playoffs(LEAGUE& league) { league.advance_playoffs(); }

bool DAY_SERVICES::can_end_without_playoffs(LEAGUE& league) { return league.can_end_without_playoffs(); }

void DAY_SERVICES::crown_champion(LEAGUE& league) { league.crown_best_record_champion(); }

void DAY_SERVICES::refresh_season_records(LEAGUE& league) { league.refresh_season_records(); }

void DAY_SERVICES::season_transition_upkeep(LEAGUE& league) { league.record_season_leaders(); }

void DAY_SERVICES::daily_regular_season_upkeep(LEAGUE& league) { league.update_fan_interest(); }

void DAY_SERVICES::post_event_news(LEAGUE& league, int32_t event_type) {
    send_league_event_news(event_type, league);
}

void DAY_SERVICES::compute_average_ratings(LEAGUE& league) { compute_league_average_ratings(league); }

void DAY_SERVICES::make_power_rankings_report(LEAGUE&) { record_stand_in("make_power_rankings_report"); }

TEAM* DAY_SERVICES::find_team_over_foreign_limit(LEAGUE& league) {
    PTRARRAY teams{0, 0};
    league.get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        TEAM* team = teams.get_as<TEAM>(i);
        if (team->human_team != 0 && !league.active_roster_meets_foreigner_limits(team->team_id)) return team;
    }
    return nullptr;
}

void DAY_SERVICES::process_waiver_claims(LEAGUE& league) { league.process_waivers(); }

void DAY_SERVICES::sign_free_agents_ai(LEAGUE& league) {
    if (gs_game_database == nullptr) {
        league.daily_free_agent_signings(nullptr);
        return;
    }
    NEWS_COACH_SERVICES coaches(*gs_game_database);
    league.daily_free_agent_signings(&coaches);
}

void DAY_SERVICES::staff_moves(LEAGUE& league) {
    if (gs_game_database == nullptr) return;
    NEWS_COACH_SERVICES coaches(*gs_game_database);
    league.daily_staff_moves(coaches);
}

void DAY_SERVICES::sign_draft_picks(LEAGUE& league) { league.sign_draft_picks(); }

void DAY_SERVICES::daily_coach_check(LEAGUE& league) { league.daily_coach_check(); }

// The league's own daily update: the trade-deadline countdown, the trade talks and the open offers, the
// owners' succession and the warnings of the draft picks' signing deadline.
void DAY_SERVICES::league_daily_update(LEAGUE& league) {
    league.daily_trade_update();
    league.check_owner_succession();
    league.remind_of_signing_deadline();
}

// --- Leagues: drafts -------------------------------------------------------------------

void DAY_SERVICES::make_random_draft_order(LEAGUE& league) { league.draft.make_random_draft_order(); }

void DAY_SERVICES::prepare_first_year_draft(LEAGUE& league) {
    DRAFT& draft = league.amateur_draft;
    draft.league_id = league.league_id;
    draft.draft_type = DRAFT_FIRST_YEAR_PLAYER;
    draft.make_draft_order_by_record();
    draft.apply_traded_picks(true);
    draft.finished = 0;
    draft.started = 0;
    draft.collect_draft_pool();
    if (draft.pool.get_count() == 0) {
        create_draft_pool(league);
        draft.collect_draft_pool();
    }
    league.clear_fa_compensation();
    // The pool's asking prices by the day's pick order (a pool made only now has none yet).
    league.set_draft_bonus_demands();
}

void DAY_SERVICES::publish_draft_pool(LEAGUE& league) {
    // A historical class is made with the creation modifiers of its own year, the one after this season.
    if (league.auto_import_creation_modifiers != 0) league.import_historical_creation_modifiers(true);
    league.amateur_draft.league_id = league.league_id;
    league.amateur_draft.make_draft_order_by_record();
    create_draft_pool(league);
    league.set_draft_bonus_demands();
}

void DAY_SERVICES::create_draft_pool(LEAGUE& league) {
    if (gs_game_database != nullptr) create_league_draft_pool(*gs_game_database, league);
}

void DAY_SERVICES::start_rule_5_draft(LEAGUE& league) {
    RULE5_DRAFT& draft = league.rule5_draft;
    draft.league_id = league.league_id;
    draft.make_order_by_record();
    draft.started = 0;
    draft.finished = 0;
    draft.picked_this_round = 0;
}

void DAY_SERVICES::auto_draft(LEAGUE& league, int32_t event_type) {
    if (event_type == EVENT_INAUGURAL_DRAFT || event_type == EVENT_EXPANSION_DRAFT) {
        if (league.draft.finished == 0) league.draft.run_to_end();
    } else if (event_type == EVENT_FIRST_YEAR_DRAFT) {
        if (league.amateur_draft.finished == 0) league.amateur_draft.run_to_end();
    } else if (event_type == EVENT_RULE_5_DRAFT) {
        if (league.rule5_draft.finished == 0) league.rule5_draft.run_to_end();
    }
    // No other event is a draft the computer completes.
}

void DAY_SERVICES::expire_draft_pick_rights(LEAGUE& league) { league.process_unsigned_draft_picks(); }

void DAY_SERVICES::clear_waivers_at_deadline(LEAGUE& league) {
    PTRARRAY teams{0, 0};
    league.get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i)
        teams.get_as<TEAM>(i)->take_unclaimed_players_off_waivers();
}

// --- Leagues: season and off-season events --------------------------------------------------

void DAY_SERVICES::start_preseason(LEAGUE& league) {
    league.reset_for_new_season();
    // The turn of the season: a new focus may be chosen (the position conversions ran at the season's
    // wrap-up, once a year).
    PTRARRAY teams{0, 0};
    league.get_teams(teams);
    for (int32_t i = 0; i < teams.get_count(); ++i) teams.get_as<TEAM>(i)->team_focus_flag = 0;
}

void DAY_SERVICES::update_league_totals(LEAGUE& league) {
    // The league's totals for the new year: a top league by its own settings, a child league by its parent's.
    const LEAGUE* parent = league.parent_league_id != 0 ? lookups().league(league.parent_league_id) : nullptr;
    const auto adjust = [&league]() {
        league.adjust_total_modifiers(gs_engine.historical_sp_stamina_ipgs_weight,
                                      gs_engine.historical_sp_stamina_cgp_weight);
    };
    if (parent == nullptr) {
        if (league.auto_adjust_totals_modifiers != 0) {
            // Ratings recalculated from one year of real statistics take that year's totals and modifiers.
            if (league.recalc_ratings_from_stats != 0 && league.ratings_recalc_base == 0) {
                league.import_historical_totals();
                league.import_total_modifiers();
            } else {
                adjust();
            }
        } else if (league.recalc_ratings_from_stats != 0 || league.historical_league != 0) {
            league.import_historical_totals();
        }
    } else if (parent->auto_adjust_totals_modifiers != 0) {
        adjust();
    } else if (parent->recalc_ratings_from_stats != 0 || parent->historical_league != 0) {
        league.import_historical_totals();
    }
    const LEAGUE& settings = parent != nullptr ? *parent : league;
    if (settings.auto_adjust_league_strategy != 0) league.set_era_settings();
    if (settings.auto_import_creation_modifiers != 0) league.import_historical_creation_modifiers(false);
}

void DAY_SERVICES::import_historical_rookies(LEAGUE&) { record_stand_in("import_historical_rookies"); }

bool DAY_SERVICES::evolve_league(LEAGUE& league) { return ::evolve_league(league); }

void DAY_SERVICES::alter_schedule(LEAGUE& league) { league.alter_schedule(true, false); }

void DAY_SERVICES::create_season_events(LEAGUE& league) { league.create_season_events(false); }

// The teams' budget upkeep of the season: their scouting budgets.
void DAY_SERVICES::update_team_budgets(LEAGUE& league) { league.set_scouting_budgets(); }

void DAY_SERVICES::create_spring_schedule(LEAGUE& league) { league.create_spring_training_schedule(); }

void DAY_SERVICES::update_human_scouting_reports(LEAGUE& league) { league.update_human_scouting_reports(); }

void DAY_SERVICES::prepare_opening_day(LEAGUE& league) { league.set_owner_expectations(); }

void DAY_SERVICES::rank_top_prospects(LEAGUE& league) {
    PTRARRAY ranked;
    league.rank_top_prospects(ranked);
}

void DAY_SERVICES::select_all_stars(LEAGUE& league) { league.select_allstars(true); }

void DAY_SERVICES::wrap_up_season(LEAGUE& league) { league.wrap_up_season(); }

void DAY_SERVICES::close_season(DATABASE& database, LEAGUE& league) {
    // "Import adjusted financial settings after each year": the year's money figures before its books
    // close, and again with its attendance once they are closed.
    const bool import_financials = league.rules_financials != 0 && league.import_adjusted_financials != 0;
    if (import_financials) league.import_historical_financials(false);
    // The business year closes first: the season records keep its money.
    league.close_team_finances();
    if (import_financials) league.import_historical_financials(true);
    league.send_season_over_messages();
    WORLD_DAY day(database, *this);
    day.process_retirements(league.league_id);
    day.process_coach_retirements(league.league_id);
    league.induct_hall_of_fame();
    league.run_team_offseason_staff();
    // A top league with money but without free agency has no filing day: its contracts roll over now.
    if (league.rules_fa_minimum_years == 0 && league.rules_financials != 0 && league.parent_league_id == 0)
        league.roll_over_contracts();
}

void DAY_SERVICES::create_league_schedule(WORLD& world, LEAGUE& league) {
    world.create_league_schedule(league.league_id, league.rules_schedule_games_per_team,
                                 league.preferred_start_date, league.rules_schedule_typical_series,
                                 league.rules_schedule_balanced != 0, league.rules_schedule_inter_league != 0,
                                 0, false);
}

void DAY_SERVICES::import_historical_season(LEAGUE&) { record_stand_in("import_historical_season"); }

void DAY_SERVICES::run_scouting_association_pass(LEAGUE& league) {
    // The pass asks the association's report on every player of the league.
    if (gs_game_database == nullptr) {
        league.run_association_scouting();
        return;
    }
    const ASSOCIATION_REPORTS_INDEXED reports(*gs_game_database);
    league.run_association_scouting();
}

void DAY_SERVICES::apply_missed_seasons(LEAGUE& league) {
    if (league.miss_seasons_by_history != 0) mark_missed_seasons(league);
}

void DAY_SERVICES::create_free_agents(LEAGUE& league) {
    if (gs_game_database != nullptr) create_league_free_agents(*gs_game_database, league);
}

void DAY_SERVICES::renew_minor_league_contracts(LEAGUE& league) { league.roll_over_minor_league_contracts(); }

void DAY_SERVICES::offer_contracts(LEAGUE& league) {
    // The clubs' arbitration offers (the season's wrap-up decided the options and paid the bonuses).
    league.prepare_arbitration_offers(0);
}

void DAY_SERVICES::renew_contracts(LEAGUE& league) { league.roll_over_contracts(); }

void DAY_SERVICES::hold_arbitration(LEAGUE& league) { league.hold_arbitration_hearings(); }

void DAY_SERVICES::announce_award(LEAGUE& league, int32_t event_type) {
    switch (event_type) {
        case EVENT_BATTER_OF_THE_MONTH:
            league.award_batter_of_the_month();
            break;
        case EVENT_PITCHER_OF_THE_MONTH:
            league.award_pitcher_of_the_month();
            break;
        case EVENT_ROOKIE_OF_THE_MONTH:
            league.award_rookie_of_the_month();
            break;
        case EVENT_PLAYER_OF_THE_WEEK:
            league.award_player_of_the_week();
            break;
        case EVENT_MANAGER_AWARD:
            league.give_manager_of_the_year_award();
            break;
        case EVENT_HITTER_AWARD:
            league.give_hitter_award();
            break;
        case EVENT_PITCHER_AWARD:
            league.give_pitcher_award();
            break;
        case EVENT_ROOKIE_AWARD:
            league.give_rookie_award();
            break;
        case EVENT_DEFENSE_AWARD:
            league.give_defense_awards();
            break;
        default:
            return;
    }
    // The season's record lists its award winners and All-Stars from the day they are named, not only from
    // the next preseason on: the history pages of the season just ended show them.
    if (event_type != EVENT_PLAYER_OF_THE_WEEK && event_type != EVENT_BATTER_OF_THE_MONTH &&
        event_type != EVENT_PITCHER_OF_THE_MONTH && event_type != EVENT_ROOKIE_OF_THE_MONTH)
        league.record_award_winners();
}

// --- Storylines ----------------------------------------------------------------------

void DAY_SERVICES::start_storyline(DATABASE& database, LEAGUE* league, int32_t trigger) {
    const STORYLINE_SUBJECT none;
    DATABASE::start_storyline(none, &database, trigger, league, none);
}

void DAY_SERVICES::proceed_ongoing_stories(DATABASE& database) {
    DATABASE::proceed_ongoing_stories(database);
}

// --- Saving, dumps, cards, pictures and the window ------------------------------------------

bool DAY_SERVICES::save_database(DATABASE& database) { return database.save_database(false); }

void DAY_SERVICES::write_last_date_simulated(DATABASE& database) { ::write_last_date_simulated(database); }

namespace {
BB_CARD_RECOUNTER card_recounter = nullptr;
}  // namespace

void install_bb_card_recounter(BB_CARD_RECOUNTER recounter) { card_recounter = recounter; }

void DAY_SERVICES::update_card_pictures_for_year(int32_t year) {
    if (card_recounter != nullptr) card_recounter(year);
}

void DAY_SERVICES::make_season_almanac(int32_t year) { reports_set_season_almanac(year); }

namespace {
DATABASE_DUMP_RUNNER database_dump_runner = nullptr;
}  // namespace

void install_database_dump_runner(DATABASE_DUMP_RUNNER runner) { database_dump_runner = runner; }
DATABASE_DUMP_RUNNER installed_database_dump_runner() { return database_dump_runner; }

void DAY_SERVICES::run_automatic_database_dumps(bool yearly, int32_t month, int32_t year) {
    if (database_dump_runner == nullptr) {
        record_stand_in("run_automatic_database_dumps");
        return;
    }
    database_dump_runner(yearly, month, year);
}

void DAY_SERVICES::clear_trade_offer_marks(DATABASE& database) { database.clear_computer_offer_flags(); }

void DAY_SERVICES::delete_old_messages(DATABASE& database) { database.purge_old_messages(); }

void DAY_SERVICES::update_player_pictures(int32_t league_id, bool forced) {
    players_update_all_faces(league_id, forced);
}

void DAY_SERVICES::pump_messages() {
    // The window's waiting events are handled and the day goes on: a simulated day never waits for input
    // (the idle wait of the pump would cost every day of a season its length).
    ::pump_messages(false);
}

// --- Retirements ----------------------------------------------------------------------

bool DAY_SERVICES::qualifies_for_hall_of_fame(PLAYER& player, LEAGUE& league) {
    return league.is_hall_of_famer(player);
}

double DAY_SERVICES::season_performance(PLAYER& player, int32_t year) {
    return player.compute_season_performance(year, 0);
}

bool DAY_SERVICES::has_line_after(PLAYER& player, int32_t year) { return player.has_historical_stats_after(year); }

int32_t DAY_SERVICES::last_season_played(PLAYER& player) { return player.get_last_season_year(); }

int32_t DAY_SERVICES::position_reference_value(LEAGUE& league, PLAYER& player) {
    return league.position_level(0, player.get_position_or_role());
}

bool DAY_SERVICES::poor_season(PLAYER& player, LEAGUE& league, double era_margin, bool any_short_season) {
    if (player.position == POSITION_PITCHER) {
        player.sum_season_pitching_stats(league.league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
        const PITCHING_STATS& season = player.pitching_stats();
        if (any_short_season && season.g < 6) return true;
        return (any_short_season || season.g >= 2) && season.era - era_margin > league.season_pitching_totals.era;
    }
    player.sum_season_batting_stats(league.league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
    const BATTING_STATS& season = player.batting_stats();
    if (any_short_season && season.g < 6) return true;
    return (any_short_season || season.g >= 10) && season.avg + 0.055 < league.season_batting_totals[0].avg;
}

void DAY_SERVICES::career_milestone_totals(PLAYER& player, LEAGUE& league, int32_t& wins, int32_t& hits,
                                           int32_t& home_runs) {
    player.sum_career_pitching_stats(league.league_id, STATS_SPLIT_OVERALL, 0, 0);
    wins = player.pitching_stats().w;
    player.sum_career_batting_stats(league.league_id, STATS_SPLIT_OVERALL, 0, 0, 0);
    hits = player.batting_stats().h;
    home_runs = player.batting_stats().hr;
}

bool DAY_SERVICES::played_in_major_league(PLAYER& player) {
    return player.mlb_service_years > 0 || player.mlb_service_days > 0 ||
           player.mlb_service_days_this_year > 0;
}

std::string DAY_SERVICES::career_summary(PLAYER& player) {
    ZIRK_STRING text;
    get_player_career_summary(nullptr, player, text);
    return text.c_str();
}

void DAY_SERVICES::send_retirement_summary(TEAM& team, const std::string& notes) {
    send_players_retiring_letter(team, notes);
}

void DAY_SERVICES::send_staff_retirement_message(TEAM& team, COACH& coach) {
    send_staff_retires_letter(team, coach);
}

COACH* DAY_SERVICES::create_replacement_coach(DATABASE& database, LEAGUE& league, int32_t job,
                                              bool former_player) {
    std::unique_ptr<COACH> made = create_random_coach(database, job, &league, former_player, false, nullptr);
    if (!made) return nullptr;
    COACH* coach = made.release();
    database.add_coach(coach);
    return coach;
}
