// LEAGUE: the stored form of a league inside "world.dat", every layout version read, version 40 written.
//
// The record is declared once for both directions; the league data version
// of the DATA_IO decides which later items an older record holds. Items an
// older record lacks keep their constructor values. Reading corrects a few
// values right after the items they depend on.
#include <initializer_list>

#include "model/league/league.h"
#include "model/league/league_lists.h"
#include "model/league/league_records.h"
#include "model/world/stored_forms.h"
#include "mytools/number_helpers.h"
#include "mytools/pending_notice.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

// The league record versions, each named by what it added.
constexpr int32_t LEAGUE_ENGINE_MODS_VERSION = 3;         // the engine modifiers and retirement by history
constexpr int32_t LEAGUE_NEUTRALIZED_BASE_VERSION = 4;    // the neutralized ratings base
constexpr int32_t LEAGUE_ROLE_BASE_VERSION = 5;           // the roles from real statistics
constexpr int32_t LEAGUE_CUSTOM_PLAYOFFS_VERSION = 6;     // the custom playoffs
constexpr int32_t LEAGUE_FULL_GRID_VERSION = 7;           // the custom qualifier grid at its full height
constexpr int32_t LEAGUE_DISABLED_LIST_DAYS_VERSION = 8;  // the disabled list days
constexpr int32_t LEAGUE_FOREIGN_LIMIT_BY_NATION_VERSION = 9;   // the foreign limit by team nation
constexpr int32_t LEAGUE_RECENT_DRAFTEE_TRADES_VERSION = 10;    // trading recent draftees
constexpr int32_t LEAGUE_ROOKIE_FIELDING_BASE_VERSION = 11;     // the rookie fielding base
constexpr int32_t LEAGUE_INAUGURAL_DRAFT_VERSION = 12;          // the inaugural draft settings
constexpr int32_t LEAGUE_PITCHER_STAMINA_BASE_VERSION = 13;     // the pitcher stamina base
constexpr int32_t LEAGUE_POSITION_MODIFIERS_VERSION = 14;       // the position error and range modifiers
constexpr int32_t LEAGUE_COLOURS_VERSION = 16;                  // the league colours
constexpr int32_t LEAGUE_OUTFIELD_ASSISTS_VERSION = 17;         // the outfield assists modifier
constexpr int32_t LEAGUE_PREDEFINED_DRAFT_VALUES_VERSION = 18;  // the predefined draft values
constexpr int32_t LEAGUE_AUTO_CONTROL_ENGINE_VERSION = 19;      // the automatic engine control
constexpr int32_t LEAGUE_AVERAGE_RATING_EXTRAS_VERSION = 20;    // two average rating extras
constexpr int32_t LEAGUE_POTENTIAL_VALUES_VERSION = 21;         // the potential values
constexpr int32_t LEAGUE_AI_ROTATION_MODE_VERSION = 22;         // the computer's rotation mode
constexpr int32_t LEAGUE_DRAFTEE_SIGNING_VERSION = 23;          // the draftee signing settings
constexpr int32_t LEAGUE_FIELDING_TOTALS_VERSION = 24;          // the season fielding totals
constexpr int32_t LEAGUE_SIGNING_DEADLINE_VERSION = 25;         // the pending signing deadline
constexpr int32_t LEAGUE_DRAFTEES_AWAITING_VERSION = 26;        // the draftees awaiting signing
constexpr int32_t LEAGUE_LINE_DRIVES_VERSION = 28;              // the line drive totals
constexpr int32_t LEAGUE_RECORD_BOOK_VERSION = 29;              // the first single-game record book
constexpr int32_t LEAGUE_SECOND_RECORD_BOOK_VERSION = 30;       // the second single-game record book
constexpr int32_t LEAGUE_PREVIOUS_RATING_MOVES_VERSION = 31;    // the previous rating movements
constexpr int32_t LEAGUE_EVOLUTION_VERSION = 32;                // the evolution items
constexpr int32_t LEAGUE_HALL_OF_FAME_WAIT_VERSION = 33;        // the Hall of Fame waiting period
constexpr int32_t LEAGUE_EVOLUTION_SEASON_DONE_VERSION = 34;    // the evolution season flag
constexpr int32_t LEAGUE_HISTORY_NOTES_VERSION = 35;            // the history notes
constexpr int32_t LEAGUE_POTENTIAL_RECALC_SWITCH_VERSION = 36;  // the potential recalculation switch
constexpr int32_t LEAGUE_TEN_FIVE_RULE_VERSION = 37;            // the ten-and-five rule
constexpr int32_t LEAGUE_OUTCOME_TALLY_VERSION = 38;            // the tally of the plate appearances' terms
constexpr int32_t LEAGUE_HIT_KINDS_TALLY_VERSION = 39;          // the tally's hits and kinds of hit
constexpr int32_t LEAGUE_HIT_DRAWS_TALLY_VERSION = 40;          // the tally's hit draws and what they ended with
constexpr int32_t LEAGUE_HOME_RUN_TALLY_VERSION = 41;           // the tally's drawn and ended home runs
// Rows of each block of the custom qualifier grid in a version 6 record.
constexpr int32_t VERSION_6_GRID_ROWS = 11;
// best_of entries the record stores.
constexpr int32_t STORED_BEST_OF_ENTRIES = 46;

// Several fields of one type in stored order.
template <typename T>
void io_all(DATA_IO& io, std::initializer_list<T*> fields) {
    for (T* field : fields) io(*field);
}

template <typename T, int32_t N>
void io_array(DATA_IO& io, T (&values)[N], int32_t count = N) {
    for (int32_t i = 0; i < count; ++i) io(values[i]);
}

// The rounding step of the league's money amounts, from its minimum salary
// taken as unsigned.
int32_t money_round_step_for(int32_t minimum_salary) {
    const uint32_t m = static_cast<uint32_t>(minimum_salary);
    if (m > 250000) return 10000;
    if (m > 100000) return 5000;
    if (m > 50000) return 1000;
    if (m > 20000) return 200;
    if (m > 10000) return 100;
    if (m > 500) return 10;
    return 1;
}

void io_league_value_list(DATA_IO& io, PTRARRAY& list) {
    io_owned_list<LEAGUE_VALUE>(io, list, LEAGUE_VALUE::STORED_SIZE);
}

// Identity, season state and rules.
void io_identity_and_rules(DATA_IO& io, LEAGUE& l) {
    const bool reading = io.reading();
    io_all<int32_t>(io, {&l.league_id, &l.nation_id, &l.language_id, &l.gender});
    io_all<ZIRK_STRING>(io, {&l.name, &l.abbr});
    io(l.stats_detail);
    io_all<ZIRK_STRING>(
        io, {&l.pitcher_award_name, &l.hitter_award_name, &l.rookie_award_name, &l.defense_award_name});
    io(l.historical_league);
    io(l.days_until_deadline);
    io_all<uint8_t>(io, {&l.trading_deadline, &l.winter_meetings, &l.arbitration_offering, &l.show_draft_pool,
                         &l.rosters_expanded, &l.league_state});
    io(l.season_year);
    io(l.league_level);
    io(l.parent_league_id);
    io(l.contract_salary_factor);
    if (reading && io.ok() && l.contract_salary_factor == 0.0) l.contract_salary_factor = 1.0;
    io_all<uint8_t>(io, {&l.ratings_recalc_base, &l.draft_generated_rounds});
    io_league_value_list(io, l.rating_values);
    uint8_t reserved = 0;
    io(reserved);
    io(l.rules_reserve_roster_limit);
    io_all<uint8_t>(io, {&l.luxury_tax_percent, &l.soft_cap_percent, &l.refuse_assignment_disabled,
                         &l.rules_rule_5, &l.rules_minor_league_options, &l.rules_financials,
                         &l.rules_amateur_draft, &l.rules_fa_compensation, &l.rules_schedule_balanced,
                         &l.rules_schedule_inter_league, &l.rules_schedule_force_start_day});
    io_all<int16_t>(
        io, {&l.rules_schedule_preferred_start_day, &l.rules_active_roster_limit,
             &l.rules_secondary_roster_limit, &l.rules_expanded_roster_limit, &l.rules_min_service_days,
             &l.rules_waiver_period_length, &l.rules_dfa_period_length, &l.rules_fa_minimum_years,
             &l.rules_salary_arbitration_minimum_years, &l.rules_minor_league_fa_minimum_years,
             &l.rules_foreigner_limit, &l.rules_foreigner_pitcher_limit, &l.rules_foreigner_hitter_limit,
             &l.rules_schedule_games_per_team, &l.rules_schedule_typical_series});
    if (reading && io.ok() && l.rules_salary_arbitration_minimum_years > l.rules_fa_minimum_years) {
        l.rules_salary_arbitration_minimum_years = 0;
    }
    io_all<int32_t>(io, {&l.rules_minimum_salary, &l.rules_salary_cap});
    if (reading && io.ok()) l.money_round_step = money_round_step_for(l.rules_minimum_salary);
    io_all<uint8_t>(io, {&l.rules_trading, &l.rules_draft_pick_trading});
    io(l.rules_average_attendance);
    io(l.rules_amateur_draft_rounds);
    if (reading && io.ok() && l.draft_generated_rounds == 0) {
        l.draft_generated_rounds = static_cast<uint8_t>(l.rules_amateur_draft_rounds & 0xFF);
    }
    io(l.rules_average_media_contract);
    io(l.rules_media_contract_fixed);
    io(l.rules_average_ticket_price);
    io_all<uint8_t>(io, {&l.rules_owner_decides_budget, &l.rules_revenue_sharing});
    if (reading && io.ok()) {
        if (l.rules_revenue_sharing > 2) l.rules_revenue_sharing = 1;
        if (l.rules_revenue_sharing != 0 && l.luxury_tax_percent == 0) {
            l.luxury_tax_percent = 20;
            l.soft_cap_percent = 120;
        }
    }
    io(l.rules_cash_maximum);
    io_all<uint8_t>(io, {&l.rules_trades_other_leagues, &l.rules_free_agents_leave_other_leagues,
                         &l.rules_free_agents_from_other_leagues});
    io(l.rules_average_coach_salary);
    io_all<uint8_t>(io, {&l.rules_spare_flag, &l.rules_spring_training});
    io_all<CALENDAR_DATE>(io, {&l.allstar_date, &l.draft_date, &l.rule_5_draft_date, &l.roster_expand_date,
                               &l.trade_deadline_date});
    io(l.next_draft_type);
    io_array(io, l.rules_player_salary);
    io_all<CALENDAR_DATE>(io, {&l.start_date, &l.preferred_start_date});
}

// Strategy, era values, totals, averages and statistics.
void io_era_and_totals(DATA_IO& io, LEAGUE& l) {
    const bool reading = io.reading();
    io_all<int16_t>(
        io,
        {&l.ai_use_of_relievers, &l.ai_use_of_closers, &l.ai_pitcher_stamina, &l.ai_pinch_hit_for_pitchers,
         &l.ai_pinch_hit_for_position_players, &l.ai_stealing_bases, &l.ai_hit_and_run, &l.ai_bunting,
         &l.ai_defensive_substitutions, &l.ai_strategy_extra1, &l.ai_strategy_extra2, &l.ai_rotation_size});
    io_all<double>(io, {&l.ml_equivalencies_avg, &l.ml_equivalencies_eb, &l.ml_equivalencies_hr,
                        &l.ml_equivalencies_bb, &l.ml_equivalencies_k, &l.ml_equivalencies_hp});
    io_all<double>(io, {&l.player_creation_modifier_contact, &l.player_creation_modifier_gap,
                        &l.player_creation_modifier_power, &l.player_creation_modifier_eye,
                        &l.player_creation_modifier_strikeouts, &l.player_creation_modifier_stuff,
                        &l.player_creation_modifier_control, &l.player_creation_modifier_movement,
                        &l.player_creation_modifier_speed, &l.player_creation_modifier_fielding});
    io_all<int32_t>(io, {&l.league_totals_ab, &l.league_totals_pa});
    io(l.league_totals_babip);
    io_all<int32_t>(io, {&l.league_totals_bb, &l.league_totals_d, &l.league_totals_h, &l.league_totals_hp,
                         &l.league_totals_hr, &l.league_totals_k, &l.league_totals_t});
    if (reading && io.ok()) {
        l.league_totals_pa =
            clamp_to_int32(int64_t{l.league_totals_ab} + l.league_totals_bb + l.league_totals_hp);
    }
    io_all<double>(io, {&l.league_totals_mod_babip, &l.league_totals_mod_bb, &l.league_totals_mod_d,
                        &l.league_totals_mod_h, &l.league_totals_mod_hp, &l.league_totals_mod_hr,
                        &l.league_totals_mod_k, &l.league_totals_mod_t});
    io(l.avg_rating_age);
    io_all<int32_t>(io, {&l.avg_rating_overall, &l.avg_rating_contact, &l.avg_rating_gap, &l.avg_rating_power,
                         &l.avg_rating_eye, &l.avg_rating_strikeouts, &l.avg_rating_stuff,
                         &l.avg_rating_movement, &l.avg_rating_control});
    io_array(io, l.avg_rating_fielding);
    io_array(io, l.position_rating_levels[0]);
    io_array(io, l.position_rating_levels[2]);
    for (BATTING_STATS& totals : l.season_batting_totals) io(totals);
    io(l.season_pitching_totals);
    io_array(io, l.league_playoffs.best_of, STORED_BEST_OF_ENTRIES);
    io(l.player_creation_modifier_stamina);
    if (reading && io.ok() &&
        (l.player_creation_modifier_stamina > 2.0 || l.player_creation_modifier_stamina < 0.1)) {
        l.player_creation_modifier_stamina = 1.0;
    }
}

// Playoffs, structure, drafts, schedule, Hall of Fame,
// options and the history lists.
void io_structure_and_options(DATA_IO& io, LEAGUE& l) {
    const bool reading = io.reading();
    LEAGUE_PLAYOFFS& p = l.league_playoffs;
    io_array(io, p.round_names);
    io_all<int16_t>(io, {&p.max_round, &p.play_off_mode, &p.round, &p.num_wild_cards});
    io(p.split_season);
    io_all<int32_t>(io, {&p.winner, &p.allstar_winner});
    io(p.allstar_winner_homefield);
    io_playoff_fixture_list(io, l.playoff_fixtures);
    io_sub_league_list(io, l.sub_leagues);

    l.amateur_draft.draft_type = DRAFT_FIRST_YEAR_PLAYER;
    if (!reading) l.amateur_draft.league_id = l.draft.league_id = l.rule5_draft.league_id = l.league_id;
    l.amateur_draft.serialize(io);
    l.draft.serialize(io);
    l.rule5_draft.serialize(io);
    l.amateur_draft.draft_type = DRAFT_FIRST_YEAR_PLAYER;
    l.amateur_draft.league_id = l.draft.league_id = l.rule5_draft.league_id = l.league_id;

    io_all<ZIRK_STRING>(io, {&l.schedule_file_1, &l.schedule_file_2});
    io_all<int32_t>(io, {&l.allstar_team_id0, &l.allstar_team_id1});
    io_all<uint8_t>(io, {&l.auto_schedule_allstar, &l.allstar_game});
    io(l.historical_year);
    io_all<uint8_t>(io, {&l.rules_schedule_auto_adjust_dates, &l.rules_historical_import_rookies});
    io(l.historical_import_path);
    io(l.foreigner_percentage);
    io_all<int16_t>(io, {&l.hof_hits, &l.hof_homeruns, &l.hof_wins, &l.hof_saves, &l.hof_vorp,
                         &l.hof_era_wins, &l.hof_avg_hits});
    io_all<double>(io, {&l.hof_era, &l.hof_avg});
    io_all<uint8_t>(io, {&l.historical_import_flag, &l.auto_import_creation_modifiers,
                         &l.auto_adjust_totals_modifiers, &l.playoffs_disabled, &l.was_wexo6, &l.was_65,
                         &l.contract_renewals_done, &l.start_fantasy_draft});
    io(l.league_totals_mod_e);
    if (reading && io.ok() && l.league_totals_mod_e == 0.0) l.league_totals_mod_e = 1.0;
    io_all<uint8_t>(io, {&l.allow_ghost_players, &l.recalc_ratings_from_stats, &l.expansion_draft_locked,
                         &l.auto_expand_league, &l.expansion_draft_mode, &l.expansion_protected_players,
                         &l.schedule_needs_rebuild, &l.block_fictional_players,
                         &l.auto_adjust_league_strategy, &l.import_adjusted_financials, &l.avg_rating_extra3,
                         &l.created_age_min, &l.created_age_max, &l.age_maximum, &l.draft_feeding_mode});
    io(l.feeding_league_id);
    io_all<uint8_t>(io, {&l.age_minimum, &l.deleted, &l.awards_announced});
    io(l.custom_award_name);
    io_all<uint8_t>(io, {&l.draft_pool_reveal_days, &l.visitor_gate_share});
    if (reading && io.ok() && l.draft_pool_reveal_days == 0) l.draft_pool_reveal_days = 30;
    io_owned_list<LEAGUE_ACCOMPLISHMENT>(io, l.accomplishments, LEAGUE_ACCOMPLISHMENT::STORED_SIZE);
    io_owned_list<LEAGUE_HISTORY>(io, l.histories, LEAGUE_HISTORY::MIN_STORED_SIZE);
}

// Points a folder at a stored path. Only an absolute path is taken: a path
// text from a file may name a folder alias this program does not know, and
// resolving an unknown alias would end the program.
bool open_folder_at(FOLDER& folder, const ZIRK_STRING& path) {
    const char* text = path.c_str();
    return text[0] == '/' && folder.set_absolute_path(text);
}

// After the history lists: a historical league that imports its rookies
// needs its historical database; a missing folder or "Master.csv" is posted
// as a notice for the user, and the read goes on.
void check_historical_import_path(const DATA_IO& io, const LEAGUE& l) {
    if (l.historical_league == 0 || l.rules_historical_import_rookies == 0) return;
    if (io.has(STORED_TEMPLATE) || io.has(STORED_ONLINE_LEAGUE)) return;
    FOLDER folder;
    if (!open_folder_at(folder, l.historical_import_path)) {
        ZIRK_STRING text("Could not open the historical_import_path '");
        text.append(l.historical_import_path.c_str());
        text.append("'");
        post_pending_notice(text.c_str(), 0, 0);
    } else if (!folder.file_exists("Master.csv")) {
        post_pending_notice("Could not find historical database file Master.csv! Please check your database path in "
                            "the league options!",
                            0, 0);
    }
}

// The later additions, each from the version that introduced it.
void io_later_items(DATA_IO& io, LEAGUE& l) {
    const bool reading = io.reading();
    io(l.rules_average_scouting_budget);
    if (io.in_version(LEAGUE_ENGINE_MODS_VERSION)) {
        io_all<double>(io, {&l.engine_mod_sp_stamina, &l.engine_mod_rp_stamina, &l.engine_mod_groundball,
                            &l.engine_mod_wild_pitch, &l.engine_mod_passed_ball, &l.engine_mod_balk,
                            &l.engine_mod_sac_bunt, &l.engine_mod_sac_fly, &l.engine_mod_sb_attempts,
                            &l.engine_mod_sb_success, &l.engine_mod_ground_dp});
        io(l.retire_by_history);
    }
    if (io.in_version(LEAGUE_NEUTRALIZED_BASE_VERSION)) io(l.ratings_base_neutralized);
    if (io.in_version(LEAGUE_ROLE_BASE_VERSION))
        io_all<uint8_t>(io, {&l.roles_base_real_stats, &l.double_weight_current_year});
    if (io.in_version(LEAGUE_CUSTOM_PLAYOFFS_VERSION)) {
        LEAGUE_PLAYOFFS& p = l.league_playoffs;
        io(p.use_custom_playoffs);
        io_array(io, p.round_home_pattern);
        io_array(io, p.round_matchup_mode);
        const int32_t rows = io.in_version(LEAGUE_FULL_GRID_VERSION) ? CUSTOM_GRID_ROWS : VERSION_6_GRID_ROWS;
        for (auto& block : p.custom_qualifier_grid) {
            for (int32_t row = 0; row < rows; ++row) io_array(io, block[row]);
        }
        for (auto& group : p.custom_pairing_table) {
            for (auto& slot : group) {
                for (PLAYOFF_PAIRING_ENTRY& entry : slot) {
                    io(entry.seed);
                    io_all<uint8_t>(
                        io, {&entry.sub_league, &entry.division, &entry.place, &entry.wild_card_rank});
                }
            }
        }
    }
    if (io.in_version(LEAGUE_DISABLED_LIST_DAYS_VERSION)) io(l.rules_disabled_list_days);
    if (reading && io.ok() &&
        (!io.in_version(LEAGUE_DISABLED_LIST_DAYS_VERSION) || l.rules_disabled_list_days == 0))
        l.rules_disabled_list_days = 15;
    if (io.in_version(LEAGUE_FOREIGN_LIMIT_BY_NATION_VERSION)) io(l.foreign_limit_by_team_nation);
    if (reading && io.ok() && !io.in_version(LEAGUE_FOREIGN_LIMIT_BY_NATION_VERSION))
        l.foreign_limit_by_team_nation = 0;
    if (io.in_version(LEAGUE_RECENT_DRAFTEE_TRADES_VERSION)) io(l.allow_trading_recent_draftees);
    if (io.in_version(LEAGUE_ROOKIE_FIELDING_BASE_VERSION)) io(l.rookie_fielding_base);
    if (io.in_version(LEAGUE_INAUGURAL_DRAFT_VERSION)) {
        io(l.inaugural_draft_keep_contracts);
        io(l.draft_value_baseline);
    }
    if (io.in_version(LEAGUE_PITCHER_STAMINA_BASE_VERSION)) io(l.pitcher_stamina_base);
    if (io.in_version(LEAGUE_POSITION_MODIFIERS_VERSION)) {
        for (int32_t position = 0; position < LEAGUE_POSITION_COUNT; ++position) {
            io(l.position_error_modifier[position]);
            io(l.position_range_modifier[position]);
        }
    } else if (reading && io.ok()) {
        for (double& modifier : l.position_error_modifier) modifier = l.league_totals_mod_e;
    }
    if (io.in_version(LEAGUE_COLOURS_VERSION)) io_all<int32_t>(io, {&l.bg_color, &l.text_color});
    if (io.in_version(LEAGUE_OUTFIELD_ASSISTS_VERSION)) io(l.engine_mod_outfield_assists);
    if (io.in_version(LEAGUE_PREDEFINED_DRAFT_VALUES_VERSION)) io(l.use_predefined_draft_values);
    if (io.in_version(LEAGUE_AUTO_CONTROL_ENGINE_VERSION)) io(l.auto_control_engine);
    if (io.in_version(LEAGUE_AVERAGE_RATING_EXTRAS_VERSION))
        io_all<double>(io, {&l.avg_rating_extra1, &l.avg_rating_extra2});
    if (io.in_version(LEAGUE_POTENTIAL_VALUES_VERSION)) {
        io_league_value_list(io, l.potential_values);
        io_array(io, l.position_rating_levels[3]);
    }
    if (io.in_version(LEAGUE_AI_ROTATION_MODE_VERSION)) io(l.ai_rotation_mode);
    if (io.in_version(LEAGUE_DRAFTEE_SIGNING_VERSION)) {
        io(l.advanced_draftee_signing);
        io(l.slot_bonus_baseline);
    }
    if (io.in_version(LEAGUE_FIELDING_TOTALS_VERSION)) {
        for (FIELDING_STATS& totals : l.season_fielding_totals) io(totals);
    }
    if (io.in_version(LEAGUE_SIGNING_DEADLINE_VERSION)) io(l.draft_signing_deadline_pending);
    if (io.in_version(LEAGUE_DRAFTEES_AWAITING_VERSION)) io(l.draftees_awaiting_signing);
    if (io.in_version(LEAGUE_LINE_DRIVES_VERSION)) {
        io(l.engine_mod_line_dp);
        io(l.league_totals_line_drives);
    }
    for (int32_t book = 0; book < 2; ++book) {
        if (!io.in_version(book == 0 ? LEAGUE_RECORD_BOOK_VERSION : LEAGUE_SECOND_RECORD_BOOK_VERSION))
            continue;
        l.single_game_records[book].serialize(io);
        if (reading && io.ok()) l.single_game_records[book].owner_id = l.league_id;
    }
    if (io.in_version(LEAGUE_PREVIOUS_RATING_MOVES_VERSION))
        io_all<int32_t>(io, {&l.prev_avg_rating_movement, &l.prev_avg_rating_power});
    if (io.in_version(LEAGUE_EVOLUTION_VERSION)) {
        io(l.evolution_enabled);
        for (int32_t item = 0; item < LEAGUE_EVOLUTION_ITEMS; ++item) {
            io(l.evolution_item_enabled[item]);
            io(l.evolution_item_year[item]);
        }
    }
    if (io.in_version(LEAGUE_HALL_OF_FAME_WAIT_VERSION)) {
        io(l.miss_seasons_by_history);
        io(l.hof_waiting_period);
    }
    if (io.in_version(LEAGUE_EVOLUTION_SEASON_DONE_VERSION)) io(l.evolution_season_done);
    if (io.in_version(LEAGUE_HISTORY_NOTES_VERSION))
        io_owned_list<LEAGUE_HISTORY_NOTE>(io, l.history_notes, LEAGUE_HISTORY_NOTE::MIN_STORED_SIZE);
    if (io.in_version(LEAGUE_POTENTIAL_RECALC_SWITCH_VERSION)) io(l.prevent_potential_recalc);
    if (io.in_version(LEAGUE_TEN_FIVE_RULE_VERSION)) io(l.ten_five_rule);
    if (reading && io.ok() && !io.in_version(LEAGUE_TEN_FIVE_RULE_VERSION)) l.ten_five_rule = 1;
    // The league's recent plate appearances, which its next games' draws follow: a world read back draws as
    // it would have drawn unsaved. An older league starts an empty tally.
    if (io.in_version(LEAGUE_OUTCOME_TALLY_VERSION)) {
        OUTCOME_TERMS_TALLY& t = l.outcome_terms;
        io(t.plate_appearances);
        for (double& term : t.batter) io(term);
        for (double& term : t.pitcher) io(term);
        for (double* count : {&t.ended, &t.at_bats, &t.walks, &t.hit_by_pitch, &t.called, &t.called_walks,
                              &t.called_hit_by_pitch, &t.called_strikeouts, &t.called_home_runs,
                              &t.called_hits_in_play})
            io(*count);
        // A tally of an older league starts its hits afresh: its kinds' draws aim at the shares anew.
        for (double* count : {&t.hits, &t.doubles, &t.triples, &t.kind_draws, &t.double_chances,
                              &t.triple_chances}) {
            if (io.in_version(LEAGUE_HIT_KINDS_TALLY_VERSION)) {
                io(*count);
            } else if (reading) {
                *count = 0.0;
            }
        }
        // A tally of an older league starts its hit draws afresh: its hit draw aims anew.
        for (double* count : {&t.hit_draws, &t.drawn_hits, &t.in_play_hits}) {
            if (io.in_version(LEAGUE_HIT_DRAWS_TALLY_VERSION)) {
                io(*count);
            } else if (reading) {
                *count = 0.0;
            }
        }
        // A tally of an older league starts its home runs afresh: its home-run draw aims anew.
        for (double* count : {&t.drawn_home_runs, &t.home_runs}) {
            if (io.in_version(LEAGUE_HOME_RUN_TALLY_VERSION)) {
                io(*count);
            } else if (reading) {
                *count = 0.0;
            }
        }
    } else if (reading) {
        l.outcome_terms = OUTCOME_TERMS_TALLY();
    }
}

}  // namespace

bool LEAGUE::serialize(DATA_IO& io) {
    const DATA_IO_KIND kind(io, RECORD_KIND_LEAGUE, LEAGUE_DATA_VERSION);
    io_identity_and_rules(io, *this);
    io_era_and_totals(io, *this);
    io_structure_and_options(io, *this);
    if (!io.ok()) return false;
    if (io.reading()) check_historical_import_path(io, *this);
    if (io.has(STORED_SHORT_LEAGUES)) return true;
    io_later_items(io, *this);
    return io.ok();
}

bool LEAGUE::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, LEAGUE_DATA_VERSION);
    return serialize(io);
}

bool LEAGUE::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, LEAGUE_DATA_VERSION);
    return serialize(io);
}
