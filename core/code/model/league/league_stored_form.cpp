// LEAGUE: the stored form of a league inside "world.dat", every layout version read, version 37 written.
//
// The record is declared once for both directions; the league data version
// of the DATA_IO decides which later items an older record holds. Items an
// older record lacks keep their constructor values. Reading corrects a few
// values right after the items they depend on.
#include <initializer_list>

#include "model/league/league.h"
#include "model/league/league_lists.h"
#include "model/league/league_records.h"
#include "mytools/number_helpers.h"
#include "mytools/ui_services.h"
#include "zirk/data_io.h"
#include "zirk/folder.h"

namespace {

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
void check_historical_import_path(const LEAGUE& l) {
    const LEAGUE_LOAD_SETTINGS& settings = gs_league_load_settings;
    if (l.historical_league == 0 || l.rules_historical_import_rookies == 0) return;
    if (!settings.check_historical_path || settings.online_league) return;
    FOLDER folder;
    if (!open_folder_at(folder, l.historical_import_path)) {
        ZIRK_STRING text("Could not open the historical_import_path '");
        text.append(l.historical_import_path.c_str());
        text.append("'");
        ui_services().post_attention_message(true, text.c_str(), 0, 0);
    } else if (!folder.file_exists("Master.csv")) {
        ui_services().post_attention_message(true,
                                             "Could not find historical database file Master.csv! Please "
                                             "check your database path in the league options!",
                                             0, 0);
    }
}

// The later additions, each from the version that introduced it.
void io_later_items(DATA_IO& io, LEAGUE& l) {
    const bool reading = io.reading();
    const int32_t v = io.version();
    io(l.rules_average_scouting_budget);
    if (v > 2) {
        io_all<double>(io, {&l.engine_mod_sp_stamina, &l.engine_mod_rp_stamina, &l.engine_mod_groundball,
                            &l.engine_mod_wild_pitch, &l.engine_mod_passed_ball, &l.engine_mod_balk,
                            &l.engine_mod_sac_bunt, &l.engine_mod_sac_fly, &l.engine_mod_sb_attempts,
                            &l.engine_mod_sb_success, &l.engine_mod_ground_dp});
        io(l.retire_by_history);
    }
    if (v > 3) io(l.ratings_base_neutralized);
    if (v > 4) io_all<uint8_t>(io, {&l.roles_base_real_stats, &l.double_weight_current_year});
    if (v > 5) {
        LEAGUE_PLAYOFFS& p = l.league_playoffs;
        io(p.use_custom_playoffs);
        io_array(io, p.round_home_pattern);
        io_array(io, p.round_matchup_mode);
        const int32_t rows = v == 6 ? VERSION_6_GRID_ROWS : CUSTOM_GRID_ROWS;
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
    if (v > 7) io(l.rules_disabled_list_days);
    if (reading && io.ok() && (v < 8 || l.rules_disabled_list_days == 0)) l.rules_disabled_list_days = 15;
    if (v > 8) io(l.foreign_limit_by_team_nation);
    if (reading && io.ok() && v < 9) l.foreign_limit_by_team_nation = 0;
    if (v > 9) io(l.allow_trading_recent_draftees);
    if (v > 10) io(l.rookie_fielding_base);
    if (v > 11) {
        io(l.inaugural_draft_keep_contracts);
        io(l.draft_value_baseline);
    }
    if (v > 12) io(l.pitcher_stamina_base);
    if (v > 13) {
        for (int32_t position = 0; position < LEAGUE_POSITION_COUNT; ++position) {
            io(l.position_error_modifier[position]);
            io(l.position_range_modifier[position]);
        }
    } else if (reading && io.ok()) {
        for (double& modifier : l.position_error_modifier) modifier = l.league_totals_mod_e;
    }
    if (v > 15) io_all<int32_t>(io, {&l.bg_color, &l.text_color});
    if (v > 16) io(l.engine_mod_outfield_assists);
    if (v > 17) io(l.use_predefined_draft_values);
    if (v > 18) io(l.auto_control_engine);
    if (v > 19) io_all<double>(io, {&l.avg_rating_extra1, &l.avg_rating_extra2});
    if (v > 20) {
        io_league_value_list(io, l.potential_values);
        io_array(io, l.position_rating_levels[3]);
    }
    if (v > 21) io(l.ai_rotation_mode);
    if (v > 22) {
        io(l.advanced_draftee_signing);
        io(l.slot_bonus_baseline);
    }
    if (v > 23) {
        for (FIELDING_STATS& totals : l.season_fielding_totals) io(totals);
    }
    if (v > 24) io(l.draft_signing_deadline_pending);
    if (v > 25) io(l.draftees_awaiting_signing);
    if (v > 27) {
        io(l.engine_mod_line_dp);
        io(l.league_totals_line_drives);
    }
    for (int32_t book = 0; book < 2; ++book) {
        if (v <= 28 + book) continue;
        l.single_game_records[book].serialize(io);
        if (reading && io.ok()) l.single_game_records[book].owner_id = l.league_id;
    }
    if (v > 30) io_all<int32_t>(io, {&l.prev_avg_rating_movement, &l.prev_avg_rating_power});
    if (v > 31) {
        io(l.evolution_enabled);
        for (int32_t item = 0; item < LEAGUE_EVOLUTION_ITEMS; ++item) {
            io(l.evolution_item_enabled[item]);
            io(l.evolution_item_year[item]);
        }
    }
    if (v > 32) {
        io(l.miss_seasons_by_history);
        io(l.hof_waiting_period);
    }
    if (v > 33) io(l.evolution_season_done);
    if (v > 34) io_owned_list<LEAGUE_HISTORY_NOTE>(io, l.history_notes, LEAGUE_HISTORY_NOTE::MIN_STORED_SIZE);
    if (v > 35) io(l.prevent_potential_recalc);
    if (v > 36) io(l.ten_five_rule);
    if (reading && io.ok() && v < 37) l.ten_five_rule = 1;
}

}  // namespace

bool LEAGUE::serialize(DATA_IO& io) {
    io_identity_and_rules(io, *this);
    io_era_and_totals(io, *this);
    io_structure_and_options(io, *this);
    if (!io.ok()) return false;
    if (io.reading()) {
        check_historical_import_path(*this);
        if (gs_league_load_settings.short_records) return true;
    }
    io_later_items(io, *this);
    return io.ok();
}

bool LEAGUE::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, gs_league_load_settings.data_version);
    return serialize(io);
}

bool LEAGUE::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, LEAGUE_DATA_VERSION);
    return serialize(io);
}
