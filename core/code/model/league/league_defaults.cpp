// LEAGUE: the values a new league starts with.
#include <cstdio>

#include "model/league/league.h"

namespace {

// The totals of a recent major-league season, so that a new league drives
// the game simulation with real rates before its own totals are set.
constexpr int32_t MAJOR_LEAGUE_AB = 165849;
// Hits of every kind, home runs included, which is why the babip formula below takes the home runs
// out of this total again.
constexpr int32_t MAJOR_LEAGUE_H = 43524;
constexpr int32_t MAJOR_LEAGUE_D = 8737;
constexpr int32_t MAJOR_LEAGUE_T = 949;
constexpr int32_t MAJOR_LEAGUE_HR = 5042;
constexpr int32_t MAJOR_LEAGUE_BB = 16620;
constexpr int32_t MAJOR_LEAGUE_HP = 1590;
constexpr int32_t MAJOR_LEAGUE_K = 33591;

// Pay levels in ascending order. Two entries are also read by index: 1500000 at index 2 becomes
// slot_bonus_baseline, and 16000000 at index 7 is the base of the fallback in
// set_team_draft_budgets, so changing the list changes draft money as well.
constexpr int32_t DEFAULT_SALARY_TIERS[LEAGUE_SALARY_TIERS] = {750000,  1000000, 1500000,  2500000,
                                                               4000000, 8000000, 12000000, 16000000};
// Feeds the three calendar dates as well as historical_year, which keeps them in the same year.
constexpr int16_t DEFAULT_SEASON_YEAR = 2010;

}  // namespace

// Works from constants and from fields set earlier in the same call, so order matters in two
// places: plate appearances and babip follow the raw totals, and the slot bonus baseline follows
// the salary tiers. Calling it on a league already in use overwrites its customised names, rules
// and totals.
void LEAGUE::set_construction_defaults() {
    pitcher_award_name.assign("Outstanding Pitcher Award");
    hitter_award_name.assign("Outstanding Hitter Award");
    rookie_award_name.assign("Newcomer of the Year Award");
    defense_award_name.assign("Glove Wizard Award");

    for (int32_t r = 0; r < PLAYOFF_ROUND_COUNT; ++r) {
        // The opening round is a best of five and the later ones are best of seven; both are odd,
        // so a series cannot end level.
        league_playoffs.best_of[r] = r == 0 ? 5 : 7;
        char round_name[24];
        // Rounds are indexed from 0 but named from 1. The longest int takes 11 characters, so the
        // text needs at most 18 bytes with its terminator and fits the buffer.
        std::snprintf(round_name, sizeof round_name, "Round %d", static_cast<int>(r + 1));
        league_playoffs.round_names[r].assign(round_name);
        league_playoffs.round_home_pattern[r] = 0;
        league_playoffs.round_matchup_mode[r] = 0;
    }

    // Pointers to the members let one loop give them the neutral factor 1.0. The members must be
    // doubles, and a new modifier that should start neutral has to be added to this list.
    for (double* modifier :
         {&player_creation_modifier_contact, &player_creation_modifier_gap, &player_creation_modifier_power,
          &player_creation_modifier_eye, &player_creation_modifier_strikeouts, &player_creation_modifier_stuff,
          &player_creation_modifier_movement, &player_creation_modifier_control, &player_creation_modifier_speed,
          &player_creation_modifier_fielding, &player_creation_modifier_stamina, &league_totals_mod_h,
          &league_totals_mod_d, &league_totals_mod_t, &league_totals_mod_hr, &league_totals_mod_bb,
          &league_totals_mod_hp, &league_totals_mod_k, &league_totals_mod_babip, &league_totals_mod_e,
          &engine_mod_sp_stamina, &engine_mod_rp_stamina, &engine_mod_groundball, &engine_mod_wild_pitch,
          &engine_mod_passed_ball, &engine_mod_balk, &engine_mod_sac_bunt, &engine_mod_sac_fly,
          &engine_mod_sb_attempts, &engine_mod_sb_success, &engine_mod_ground_dp, &engine_mod_outfield_assists,
          &engine_mod_line_dp, &ml_equivalencies_avg, &ml_equivalencies_hr, &ml_equivalencies_eb,
          &ml_equivalencies_bb, &ml_equivalencies_k, &ml_equivalencies_hp}) {
        *modifier = 1.0;
    }
    // The per-position factors are arrays, so they are filled by index, entry 0 included.
    for (int32_t position = 0; position < LEAGUE_POSITION_COUNT; ++position) {
        position_range_modifier[position] = 1.0;
        position_error_modifier[position] = 1.0;
    }

    league_totals_ab = MAJOR_LEAGUE_AB;
    league_totals_h = MAJOR_LEAGUE_H;
    league_totals_d = MAJOR_LEAGUE_D;
    league_totals_t = MAJOR_LEAGUE_T;
    league_totals_hr = MAJOR_LEAGUE_HR;
    league_totals_bb = MAJOR_LEAGUE_BB;
    league_totals_hp = MAJOR_LEAGUE_HP;
    league_totals_k = MAJOR_LEAGUE_K;
    // Derived from the fields just set, so it has to come after them: 165849 + 16620 + 1590 =
    // 184059. Sacrifices are not part of the sum.
    league_totals_pa = league_totals_ab + league_totals_bb + league_totals_hp;
    // Hits other than home runs, divided by at-bats that ended in neither a home run nor a
    // strikeout: 38482 / 127216, about 0.302. The casts matter, because an integer division would
    // give 0.
    league_totals_babip = static_cast<double>(league_totals_h - league_totals_hr) /
                          static_cast<double>(league_totals_ab - league_totals_hr - league_totals_k);

    draft_pool_reveal_days = 30;

    ai_use_of_relievers = 1;
    ai_use_of_closers = 2;
    ai_pitcher_stamina = -1;
    ai_pinch_hit_for_pitchers = 2;
    ai_pinch_hit_for_position_players = -1;
    ai_stealing_bases = 0;
    ai_hit_and_run = -1;
    ai_bunting = -1;
    ai_defensive_substitutions = 0;
    ai_rotation_size = 5;
    ai_rotation_mode = 0;

    stats_detail = 3;
    // The arguments run month, year, day, so this is 1 June 2010; the two dates below are 1
    // December and 1 September.
    draft_date.set_date(6, DEFAULT_SEASON_YEAR, 1);
    rule_5_draft_date.set_date(12, DEFAULT_SEASON_YEAR, 1);
    roster_expand_date.set_date(9, DEFAULT_SEASON_YEAR, 1);
    historical_year = DEFAULT_SEASON_YEAR;

    rules_rule_5 = 1;
    rules_minor_league_options = 1;
    rules_trading = 1;
    // With this at 0, set_draft_bonus_demands leaves the demands at 0, and sign_draft_picks and
    // remind_of_signing_deadline return at once.
    rules_financials = 1;
    rules_amateur_draft = 1;
    rules_fa_compensation = 1;
    rules_trades_other_leagues = 1;
    rules_free_agents_from_other_leagues = 1;
    rules_free_agents_leave_other_leagues = 1;
    // Also sets how many prospects count towards the draft budgets: this limit plus 5, times the
    // number of teams.
    rules_active_roster_limit = 25;
    rules_secondary_roster_limit = 40;
    rules_expanded_roster_limit = 40;
    rules_min_service_days = 172;
    rules_waiver_period_length = 3;
    rules_dfa_period_length = 10;
    rules_fa_minimum_years = 6;
    rules_salary_arbitration_minimum_years = 3;
    rules_minor_league_fa_minimum_years = 6;
    rules_schedule_preferred_start_day = 2;
    rules_disabled_list_days = 15;
    rules_minimum_salary = 400000;
    rules_average_coach_salary = 200000;
    rules_average_scouting_budget = 2000000;
    rules_average_attendance = 30000;
    rules_average_media_contract = 30000000;
    rules_cash_maximum = 10000000;
    rules_average_ticket_price = 20.0;
    rules_owner_decides_budget = 1;
    rules_schedule_auto_adjust_dates = 1;
    expansion_protected_players = 25;
    visitor_gate_share = 20;
    rules_revenue_sharing = 1;
    soft_cap_percent = 120;
    luxury_tax_percent = 20;
    rookie_fielding_base = 1;
    pitcher_stamina_base = 1;
    foreign_limit_by_team_nation = 1;
    advanced_draftee_signing = 1;
    ten_five_rule = 1;
    allstar_game = 1;
    auto_schedule_allstar = 1;

    for (int32_t tier = 0; tier < LEAGUE_SALARY_TIERS; ++tier) rules_player_salary[tier] = DEFAULT_SALARY_TIERS[tier];
    // Must follow the loop above, since it reads the tier just copied: 1500000.
    slot_bonus_baseline = rules_player_salary[2];

    hof_hits = 3000;
    hof_homeruns = 500;
    hof_wins = 250;
    hof_saves = 500;
    hof_vorp = 700;
    hof_era_wins = 200;
    hof_avg_hits = 2000;
    hof_waiting_period = 5;
    hof_era = 4.0;
    hof_avg = 0.3;

    contract_salary_factor = 1.0;
    // Bonus surcharges are cut down to a multiple of this step.
    money_round_step = 100;
    foreigner_percentage = 30;
    days_until_deadline = -1;

    // The special draft holds an inaugural draft, serpentine, until told
    // otherwise; the first-year player draft stays straight.
    draft.draft_type = DRAFT_INAUGURAL;
    draft.draft_mode = DRAFT_SERPENTINE;
}
