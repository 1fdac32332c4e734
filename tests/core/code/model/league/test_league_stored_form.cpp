// Tests of the league's stored form: round trips, the element forms, older layouts, read corrections and
// failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_device.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/world/stored_forms.h"
#include "mytools/pending_notice.h"
#include "mytools/ui_services.h"
#include "recording_ui.h"
#include "stored_bytes.h"
#include "test_support.h"
#include "zirk/data_io.h"

namespace {

using test_support::MEMORY_DEVICE;
using test_support::RECORDING_UI;

// A record as the current writer writes it, in hexadecimal pairs.
std::string written_hex(DATA_DEVICE_CLIENT& record) { return test_support::hex(test_support::written(record)); }

// Sizes of stored parts, for finding items in a written record.
constexpr size_t PAIRING_TABLE_SIZE = 512 * 10 * 2 * 6;
constexpr size_t FULL_GRID_SIZE = 2 * 51 * 50;
constexpr size_t VERSION_6_GRID_SIZE = 2 * 11 * 50;

std::string write_league(LEAGUE& league, int32_t version = LEAGUE_DATA_VERSION) {
    MEMORY_DEVICE device;
    DATA_IO io(device, DATA_IO::WRITING, version);
    EXPECT_TRUE(league.serialize(io));
    return device.text();
}

// Reads a record of the given version; the device's position is returned
// through consumed.
bool read_league(LEAGUE& league, const std::string& bytes, int32_t version = LEAGUE_DATA_VERSION,
                 size_t* consumed = nullptr) {
    MEMORY_DEVICE device(bytes);
    DATA_IO io(device, DATA_IO::READING, version);
    const bool ok = league.serialize(io);
    if (consumed != nullptr) *consumed = static_cast<size_t>(device.position);
    return ok;
}

CALENDAR_DATE month_date(int32_t month, int32_t year, int32_t day, int32_t hour = 0) {
    CALENDAR_DATE d;
    d.set_date_time(month, year, day, hour, 7, 9);
    return d;
}

BATTING_STATS batting(int32_t n) {
    BATTING_STATS s;
    s.year = static_cast<int16_t>(2000 + n);
    s.league_id = n;
    s.ab = 500 + n;
    s.h = 150 + n;
    s.d = 30;
    s.t = 3;
    s.hr = 20 + n;
    s.bb = 40;
    s.hp = 5;
    s.pa = s.ab + s.bb + s.hp;
    s.avg = 0.25 + n / 1000.0;
    return s;
}

// Sets every stored field of a league away from its default, in a way that
// the read corrections leave unchanged.
void fill_every_field(LEAGUE& l) {
    int32_t n = 100;
    auto next = [&n]() { return ++n; };
    auto next_byte = [&n]() { return static_cast<uint8_t>(++n % 200 + 3); };
    auto next_short = [&n]() { return static_cast<int16_t>(++n); };
    auto next_double = [&n]() { return ++n / 64.0; };

    l.league_id = 3;
    l.nation_id = next();
    l.language_id = next();
    l.gender = next();
    l.name = "Fenwold Premier League";
    l.abbr = "FPL";
    l.stats_detail = 1;
    l.pitcher_award_name = "Arm";
    l.hitter_award_name = "Bat";
    l.rookie_award_name = "New";
    l.defense_award_name = "Glove";
    l.historical_league = 1;
    l.days_until_deadline = 12;
    for (uint8_t* b : {&l.trading_deadline,
                       &l.winter_meetings,
                       &l.arbitration_offering,
                       &l.show_draft_pool,
                       &l.rosters_expanded,
                       &l.league_state,
                       &l.league_level,
                       &l.ratings_recalc_base,
                       &l.draft_generated_rounds,
                       &l.soft_cap_percent,
                       &l.luxury_tax_percent,
                       &l.refuse_assignment_disabled,
                       &l.rules_schedule_balanced,
                       &l.rules_schedule_inter_league,
                       &l.rules_schedule_force_start_day,
                       &l.rules_draft_pick_trading,
                       &l.rules_media_contract_fixed,
                       &l.rules_spare_flag,
                       &l.rules_spring_training,
                       &l.rules_historical_import_rookies,
                       &l.historical_import_flag,
                       &l.auto_import_creation_modifiers,
                       &l.auto_adjust_totals_modifiers,
                       &l.playoffs_disabled,
                       &l.was_wexo6,
                       &l.was_65,
                       &l.contract_renewals_done,
                       &l.start_fantasy_draft,
                       &l.allow_ghost_players,
                       &l.recalc_ratings_from_stats,
                       &l.expansion_draft_locked,
                       &l.auto_expand_league,
                       &l.expansion_draft_mode,
                       &l.expansion_protected_players,
                       &l.schedule_needs_rebuild,
                       &l.block_fictional_players,
                       &l.auto_adjust_league_strategy,
                       &l.import_adjusted_financials,
                       &l.avg_rating_extra3,
                       &l.created_age_min,
                       &l.created_age_max,
                       &l.age_maximum,
                       &l.draft_feeding_mode,
                       &l.age_minimum,
                       &l.deleted,
                       &l.awards_announced,
                       &l.draft_pool_reveal_days,
                       &l.visitor_gate_share,
                       &l.retire_by_history,
                       &l.ratings_base_neutralized,
                       &l.roles_base_real_stats,
                       &l.double_weight_current_year,
                       &l.rules_disabled_list_days,
                       &l.allow_trading_recent_draftees,
                       &l.inaugural_draft_keep_contracts,
                       &l.use_predefined_draft_values,
                       &l.auto_control_engine,
                       &l.draft_signing_deadline_pending,
                       &l.draftees_awaiting_signing,
                       &l.evolution_enabled,
                       &l.miss_seasons_by_history,
                       &l.evolution_season_done,
                       &l.prevent_potential_recalc}) {
        *b = next_byte();
    }
    // Switches whose default is 1 become 0.
    for (uint8_t* b :
         {&l.rules_rule_5, &l.rules_minor_league_options, &l.rules_financials, &l.rules_amateur_draft,
          &l.rules_fa_compensation, &l.rules_trading, &l.rules_owner_decides_budget,
          &l.rules_trades_other_leagues, &l.rules_free_agents_leave_other_leagues,
          &l.rules_free_agents_from_other_leagues, &l.auto_schedule_allstar, &l.allstar_game,
          &l.rules_schedule_auto_adjust_dates, &l.foreign_limit_by_team_nation, &l.rookie_fielding_base,
          &l.pitcher_stamina_base, &l.advanced_draftee_signing, &l.ten_five_rule}) {
        *b = 0;
    }
    l.rules_revenue_sharing = 2;
    l.season_year = 2031;
    l.parent_league_id = next();
    l.contract_salary_factor = 1.25;
    for (int16_t* s : {&l.rules_reserve_roster_limit,
                       &l.rules_schedule_preferred_start_day,
                       &l.rules_active_roster_limit,
                       &l.rules_secondary_roster_limit,
                       &l.rules_expanded_roster_limit,
                       &l.rules_min_service_days,
                       &l.rules_waiver_period_length,
                       &l.rules_dfa_period_length,
                       &l.rules_minor_league_fa_minimum_years,
                       &l.rules_foreigner_limit,
                       &l.rules_foreigner_pitcher_limit,
                       &l.rules_foreigner_hitter_limit,
                       &l.rules_schedule_games_per_team,
                       &l.rules_schedule_typical_series,
                       &l.rules_amateur_draft_rounds,
                       &l.ai_use_of_relievers,
                       &l.ai_use_of_closers,
                       &l.ai_pitcher_stamina,
                       &l.ai_pinch_hit_for_pitchers,
                       &l.ai_pinch_hit_for_position_players,
                       &l.ai_stealing_bases,
                       &l.ai_hit_and_run,
                       &l.ai_bunting,
                       &l.ai_defensive_substitutions,
                       &l.ai_strategy_extra1,
                       &l.ai_strategy_extra2,
                       &l.ai_rotation_size,
                       &l.historical_year,
                       &l.foreigner_percentage,
                       &l.hof_hits,
                       &l.hof_homeruns,
                       &l.hof_wins,
                       &l.hof_saves,
                       &l.hof_vorp,
                       &l.hof_era_wins,
                       &l.hof_avg_hits,
                       &l.feeding_league_id,
                       &l.ai_rotation_mode,
                       &l.hof_waiting_period}) {
        *s = next_short();
    }
    l.rules_fa_minimum_years = 9;
    l.rules_salary_arbitration_minimum_years = 8;
    for (int32_t* i : {&l.rules_minimum_salary,
                       &l.rules_salary_cap,
                       &l.rules_average_attendance,
                       &l.rules_average_media_contract,
                       &l.rules_cash_maximum,
                       &l.rules_average_coach_salary,
                       &l.next_draft_type,
                       &l.league_totals_ab,
                       &l.league_totals_bb,
                       &l.league_totals_d,
                       &l.league_totals_h,
                       &l.league_totals_hp,
                       &l.league_totals_hr,
                       &l.league_totals_k,
                       &l.league_totals_t,
                       &l.avg_rating_overall,
                       &l.avg_rating_contact,
                       &l.avg_rating_gap,
                       &l.avg_rating_power,
                       &l.avg_rating_eye,
                       &l.avg_rating_strikeouts,
                       &l.avg_rating_stuff,
                       &l.avg_rating_movement,
                       &l.avg_rating_control,
                       &l.allstar_team_id0,
                       &l.allstar_team_id1,
                       &l.rules_average_scouting_budget,
                       &l.draft_value_baseline,
                       &l.bg_color,
                       &l.text_color,
                       &l.slot_bonus_baseline,
                       &l.league_totals_line_drives,
                       &l.prev_avg_rating_movement,
                       &l.prev_avg_rating_power}) {
        *i = next();
    }
    l.league_totals_pa = l.league_totals_ab + l.league_totals_bb + l.league_totals_hp;
    for (int32_t& salary : l.rules_player_salary) salary = next();
    for (int32_t& rating : l.avg_rating_fielding) rating = next();
    for (int32_t row = 0; row < LEAGUE_RATING_LEVEL_ROWS; ++row) {
        if (row == 1) continue;  // not stored
        for (int16_t& level : l.position_rating_levels[row]) level = next_short();
    }
    for (double* d : {&l.rules_average_ticket_price,
                      &l.ml_equivalencies_avg,
                      &l.ml_equivalencies_eb,
                      &l.ml_equivalencies_hr,
                      &l.ml_equivalencies_bb,
                      &l.ml_equivalencies_k,
                      &l.ml_equivalencies_hp,
                      &l.player_creation_modifier_contact,
                      &l.player_creation_modifier_gap,
                      &l.player_creation_modifier_power,
                      &l.player_creation_modifier_eye,
                      &l.player_creation_modifier_strikeouts,
                      &l.player_creation_modifier_stuff,
                      &l.player_creation_modifier_control,
                      &l.player_creation_modifier_movement,
                      &l.player_creation_modifier_speed,
                      &l.player_creation_modifier_fielding,
                      &l.league_totals_babip,
                      &l.league_totals_mod_babip,
                      &l.league_totals_mod_bb,
                      &l.league_totals_mod_d,
                      &l.league_totals_mod_h,
                      &l.league_totals_mod_hp,
                      &l.league_totals_mod_hr,
                      &l.league_totals_mod_k,
                      &l.league_totals_mod_t,
                      &l.avg_rating_age,
                      &l.hof_era,
                      &l.hof_avg,
                      &l.league_totals_mod_e,
                      &l.engine_mod_sp_stamina,
                      &l.engine_mod_rp_stamina,
                      &l.engine_mod_groundball,
                      &l.engine_mod_wild_pitch,
                      &l.engine_mod_passed_ball,
                      &l.engine_mod_balk,
                      &l.engine_mod_sac_bunt,
                      &l.engine_mod_sac_fly,
                      &l.engine_mod_sb_attempts,
                      &l.engine_mod_sb_success,
                      &l.engine_mod_ground_dp,
                      &l.engine_mod_outfield_assists,
                      &l.avg_rating_extra1,
                      &l.avg_rating_extra2,
                      &l.engine_mod_line_dp}) {
        *d = next_double();
    }
    l.player_creation_modifier_stamina = 1.5;
    for (int32_t p = 0; p < LEAGUE_POSITION_COUNT; ++p) {
        l.position_error_modifier[p] = next_double();
        l.position_range_modifier[p] = next_double();
    }
    for (int32_t item = 0; item < LEAGUE_EVOLUTION_ITEMS; ++item) {
        l.evolution_item_enabled[item] = static_cast<uint8_t>(item % 2);
        l.evolution_item_year[item] = 1990 + item;
    }

    l.allstar_date = month_date(7, 2031, 14);
    l.draft_date = month_date(6, 2031, 5);
    l.rule_5_draft_date = month_date(12, 2031, 9);
    l.roster_expand_date = month_date(9, 2031, 2);
    l.trade_deadline_date = month_date(7, 2031, 31);
    l.start_date = month_date(4, 2031, 1, 13);
    l.preferred_start_date = month_date(4, 2031, 3);
    l.custom_award_name = "Custom";
    l.historical_import_path = "/nonexistent/history";
    l.schedule_file_1 = "a.lsdl";
    l.schedule_file_2 = "b.lsdl";

    for (int32_t i = 0; i < LEAGUE_SEASON_BATTING_TOTALS; ++i) l.season_batting_totals[i] = batting(i);
    l.season_pitching_totals.ip = 1400;
    l.season_pitching_totals.era = 4.12;
    for (int32_t p = 0; p < LEAGUE_POSITION_COUNT; ++p) {
        l.season_fielding_totals[p].position = static_cast<int16_t>(p);
        l.season_fielding_totals[p].po = 100 + p;
    }

    LEAGUE_PLAYOFFS& playoffs = l.league_playoffs;
    playoffs.play_off_mode = 1;
    playoffs.round = 2;
    playoffs.max_round = 3;
    playoffs.num_wild_cards = 2;
    for (int32_t r = 0; r < PLAYOFF_ROUND_COUNT; ++r) {
        playoffs.best_of[r] = r < 46 ? 9 : 7;  // entries 46..49 are not stored
        playoffs.round_home_pattern[r] = static_cast<int16_t>(r % 3 + 1);
        playoffs.round_matchup_mode[r] = 1;
        playoffs.round_names[r] = ("Stage " + std::to_string(r)).c_str();
    }
    playoffs.split_season = 1;
    playoffs.allstar_winner_homefield = 1;
    playoffs.allstar_winner = 2;
    playoffs.winner = 4;
    playoffs.use_custom_playoffs = 1;
    for (int32_t b = 0; b < CUSTOM_GRID_BLOCKS; ++b) {
        for (int32_t r = 0; r < CUSTOM_GRID_ROWS; ++r) {
            for (int32_t c = 0; c < CUSTOM_GRID_PLACES; ++c) {
                playoffs.custom_qualifier_grid[b][r][c] = static_cast<uint8_t>((b + r + c) % 3);
            }
        }
    }
    for (int32_t g = 0; g < CUSTOM_PAIRING_GROUPS; ++g) {
        for (int32_t s = 0; s < CUSTOM_PAIRING_SLOTS; ++s) {
            for (int32_t e = 0; e < CUSTOM_PAIRING_ENTRIES; ++e) {
                playoffs.custom_pairing_table[g][s][e] = {static_cast<int16_t>(g + s + e), 1, 2, 3,
                                                          static_cast<uint8_t>(e)};
            }
        }
    }

    for (int32_t f = 0; f < 2; ++f) {
        PLAYOFF_FIXTURE* fixture = new PLAYOFF_FIXTURE();
        fixture->team_id0 = 1 + f;
        fixture->team_id1 = 3 + f;
        fixture->winner = 3 + f;
        fixture->finished = 1;
        fixture->best_of = 7;
        fixture->played = 6;
        fixture->round = static_cast<uint8_t>(f);
        fixture->result0 = 2;
        fixture->result1 = 4;
        l.playoff_fixtures.add(fixture);
    }
    for (int32_t s = 0; s < 2; ++s) {
        SUB_LEAGUE* sub_league = new SUB_LEAGUE(s + 1, s == 0 ? "North" : "South");
        sub_league->abbr = s == 0 ? "N" : "S";
        sub_league->gender = 1;
        sub_league->designated_hitter = static_cast<uint8_t>(s);
        for (int32_t d = 0; d < 2; ++d) {
            DIVISION* division = new DIVISION(d + 1, d == 0 ? "East" : "West");
            division->gender = 1;
            for (int32_t t = 0; t < 3; ++t) division->add_team_id(s * 6 + d * 3 + t + 1);
            sub_league->divisions.add(division);
        }
        l.sub_leagues.add(sub_league);
    }
    for (PTRARRAY* list : {&l.rating_values, &l.potential_values}) {
        for (int32_t v = 0; v < 3; ++v) {
            LEAGUE_VALUE* value = new LEAGUE_VALUE();
            value->key = static_cast<uint8_t>(v + 1);
            value->value = next();
            list->add(value);
        }
    }
    LEAGUE_ACCOMPLISHMENT* accomplishment = new LEAGUE_ACCOMPLISHMENT();
    accomplishment->player_id = 77;
    accomplishment->team_id = 5;
    accomplishment->date = month_date(8, 2030, 17);
    accomplishment->type = 4;
    accomplishment->year = 2030;
    accomplishment->values[4] = 9;
    l.accomplishments.add(accomplishment);
    LEAGUE_HISTORY* history = new LEAGUE_HISTORY();
    history->year = 2030;
    history->league_id = l.league_id;
    history->batting_stats[1] = batting(40);
    history->best_fielder_id[1][9] = 55;
    history->all_star[0][29] = 66;
    history->copy_structure_from(l.sub_leagues);
    history->playoffs.winner = 4;
    history->playoffs.round_names[0] = "Final";
    history->position_fielding_stats[3].po = 12;
    l.histories.add(history);
    for (int32_t i = 0; i < 2; ++i) {
        LEAGUE_HISTORY_NOTE* note = new LEAGUE_HISTORY_NOTE();
        note->date = month_date(5, 2030, 10 + i);
        note->text = "Expansion";
        note->flag1 = 1;
        note->flag2 = static_cast<uint8_t>(i);
        l.history_notes.add(note);
    }
    for (int32_t book = 0; book < 2; ++book) {
        bool is_record = false;
        bool is_tie = false;
        l.single_game_records[book].owner_id = l.league_id;
        l.single_game_records[book].submit_value(10 + book, 2, RECORD_HITS, 5, RECORD_GAME{9, 0, 9},
                                                 month_date(6, 2030, 1, 19), is_record, is_tie);
    }
    l.amateur_draft.rounds = 3;
    l.amateur_draft.add_pick(1, 1, 4);
    l.amateur_draft.add_traded_pick(4, 5, 2, 1);
    l.draft.current_round = 2;
    l.draft.add_supplemental_pick(6, 1450);
    l.draft.add_added_pick(2, 3, 7);
    l.rule5_draft.add_pick(1, 1, 8);
    l.rule5_draft.started = 1;
}

class LeagueStoredForm : public ::testing::Test {
protected:
    void SetUp() override { install_ui_services(&notices); }
    void TearDown() override { install_ui_services(nullptr); }
    RECORDING_UI notices;
};

TEST_F(LeagueStoredForm, EveryFieldRoundTripsByteForByte) {
    LEAGUE league;
    fill_every_field(league);
    MEMORY_DEVICE first;
    ASSERT_TRUE(league.put_to_data_device(first));

    LEAGUE read_back;
    MEMORY_DEVICE source(first.text());
    ASSERT_TRUE(read_back.get_from_data_device(source));
    EXPECT_EQ(source.position, static_cast<int32_t>(first.bytes.size()));
    MEMORY_DEVICE second;
    ASSERT_TRUE(read_back.put_to_data_device(second));
    EXPECT_TRUE(first.text() == second.text());

    // A few values from both ends of the record and from each list.
    EXPECT_EQ(read_back.league_id, 3);
    EXPECT_STREQ(read_back.name.c_str(), "Fenwold Premier League");
    EXPECT_EQ(read_back.ten_five_rule, 0);
    EXPECT_EQ(read_back.rules_revenue_sharing, 2);
    EXPECT_EQ(read_back.league_playoffs.custom_pairing_table[511][9][1].seed, 511 + 9 + 1);
    EXPECT_EQ(read_back.get_division(1, 1)->get_team_id(2), 12);
    ASSERT_EQ(read_back.histories.get_count(), 1);
    EXPECT_EQ(read_back.histories.get_as<LEAGUE_HISTORY>(0)->all_star[0][29], 66);
    ASSERT_EQ(read_back.history_notes.get_count(), 2);
    EXPECT_EQ(read_back.history_notes.get_as<LEAGUE_HISTORY_NOTE>(1)->flag2, 1);
    EXPECT_EQ(read_back.single_game_records[1].get_entry_count(RECORD_HITS, 0), 1);
    EXPECT_EQ(read_back.potential_values.get_count(), 3);
    EXPECT_EQ(read_back.rule5_draft.get_team_on_the_clock(), 0);
    EXPECT_EQ(read_back.draft.get_supplemental_pick(0)->sort_value, 1450);
    EXPECT_EQ(read_back.money_round_step, 1);  // a minimum salary of a few hundred
}

TEST_F(LeagueStoredForm, ReadingFixesOwnersAndDraftKinds) {
    LEAGUE league;
    league.league_id = 6;
    league.amateur_draft.draft_type = DRAFT_EXPANSION;
    const std::string bytes = write_league(league);
    // Writing gives every draft the league's id and keeps the first-year draft a first-year draft.
    EXPECT_EQ(league.rule5_draft.league_id, 6);
    EXPECT_EQ(league.amateur_draft.draft_type, DRAFT_FIRST_YEAR_PLAYER);

    LEAGUE read_back;
    read_back.draft.league_id = 99;
    ASSERT_TRUE(read_league(read_back, bytes));
    for (int32_t owner :
         {read_back.amateur_draft.league_id, read_back.draft.league_id, read_back.rule5_draft.league_id,
          read_back.single_game_records[0].owner_id, read_back.single_game_records[1].owner_id}) {
        EXPECT_EQ(owner, 6);
    }
    EXPECT_EQ(read_back.draft.draft_type, DRAFT_INAUGURAL);
    EXPECT_EQ(read_back.amateur_draft.draft_type, DRAFT_FIRST_YEAR_PLAYER);
}

TEST_F(LeagueStoredForm, ElementFormsAreByteExact) {
    PLAYOFF_FIXTURE fixture;
    fixture.best_of = 7;
    fixture.finished = 1;
    fixture.played = 6;
    fixture.result0 = 4;
    fixture.result1 = 2;
    fixture.round = 2;
    fixture.team_id0 = 3;
    fixture.team_id1 = 9;
    fixture.winner = 3;
    EXPECT_EQ(written_hex(fixture), "07 01 06 04 02 02 03 00 00 00 09 00 00 00 03 00 00 00");

    const std::string division_hex =
        "05 00 00 00 04 00 00 00 45 61 73 74 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00";
    DIVISION* division = new DIVISION(5, "East");
    division->gender = 1;
    division->add_team_id(3);
    division->add_team_id(4);
    EXPECT_EQ(written_hex(*division), division_hex);

    SUB_LEAGUE sub_league(2, "Am");
    sub_league.abbr = "AL";
    sub_league.designated_hitter = 1;
    sub_league.divisions.add(division);
    EXPECT_EQ(written_hex(sub_league),
              "02 00 00 00 02 00 00 00 41 4C 02 00 00 00 41 6D 00 00 00 00 01 01 00 00 00 " + division_hex);

    LEAGUE_HISTORY_NOTE note;
    note.text = "Hi";
    note.date = month_date(4, 2011, 3, 10);
    note.flag1 = 1;
    EXPECT_EQ(written_hex(note), "02 00 00 00 48 69 03 04 DB 07 0A 07 09 01 00");

    // The nested structure reads back what it wrote.
    MEMORY_DEVICE device;
    ASSERT_TRUE(sub_league.put_to_data_device(device));
    device.position = 0;
    SUB_LEAGUE sub_league_copy;
    ASSERT_TRUE(sub_league_copy.get_from_data_device(device));
    EXPECT_EQ(written_hex(sub_league_copy), written_hex(sub_league));
}

TEST_F(LeagueStoredForm, OlderLayoutsEndEarlierAndKeepDefaults) {
    LEAGUE league;
    fill_every_field(league);
    const std::string version_2 = write_league(league, 2);
    // A version 2 record ends with the scouting budget.
    MEMORY_DEVICE tail(version_2.substr(version_2.size() - 4));
    int32_t budget = 0;
    ASSERT_TRUE(tail.read_int(budget));
    EXPECT_EQ(budget, league.rules_average_scouting_budget);

    LEAGUE old;
    size_t consumed = 0;
    ASSERT_TRUE(read_league(old, version_2, 2, &consumed));
    EXPECT_EQ(consumed, version_2.size());
    EXPECT_EQ(old.rules_average_scouting_budget, league.rules_average_scouting_budget);
    EXPECT_EQ(old.hof_era, league.hof_era);
    LEAGUE defaults;
    for (double modifier : {old.engine_mod_sp_stamina, old.engine_mod_ground_dp,
                            old.engine_mod_outfield_assists, old.engine_mod_line_dp}) {
        EXPECT_EQ(modifier, 1.0);
    }
    EXPECT_EQ(old.league_playoffs.use_custom_playoffs, 0);
    EXPECT_EQ(old.league_playoffs.custom_pairing_table[7][3][1].seed, 0);
    EXPECT_EQ(old.league_playoffs.round_matchup_mode[4], 0);
    EXPECT_EQ(old.rules_disabled_list_days, 15);
    EXPECT_EQ(old.ten_five_rule, 1);
    EXPECT_EQ(old.foreign_limit_by_team_nation, 0);
    EXPECT_EQ(old.position_error_modifier[5], league.league_totals_mod_e);
    EXPECT_EQ(old.position_range_modifier[5], 1.0);
    EXPECT_EQ(old.slot_bonus_baseline, defaults.slot_bonus_baseline);
    EXPECT_EQ(old.history_notes.get_count(), 0);
    EXPECT_EQ(old.single_game_records[0].owner_id, 0);
    EXPECT_EQ(old.single_game_records[0].get_entry_count(RECORD_HITS, 0), 0);
}

TEST_F(LeagueStoredForm, VersionSizesFollowTheLayoutTable) {
    LEAGUE league;
    // Version 6 stores 11 grid rows per block, version 7 all 51.
    EXPECT_EQ(write_league(league, 7).size() - write_league(league, 6).size(),
              FULL_GRID_SIZE - VERSION_6_GRID_SIZE);
    // Versions 3 to 6 add the engine modifiers and options, then the custom playoffs.
    EXPECT_EQ(write_league(league, 3).size() - write_league(league, 2).size(), 11 * 8 + 1u);
    EXPECT_EQ(write_league(league, 6).size() - write_league(league, 5).size(),
              1 + 2 * 50 * 2 + VERSION_6_GRID_SIZE + PAIRING_TABLE_SIZE);
    // A version 29 record holds the first record book, version 30 the
    // second, and from version 30 on both books hold their lists.
    const size_t empty_book_v29 = 4;
    const size_t empty_book = 4 + 204 * 4;
    EXPECT_EQ(write_league(league, 29).size() - write_league(league, 28).size(), empty_book_v29);
    EXPECT_EQ(write_league(league, 30).size() - write_league(league, 29).size(),
              2 * empty_book - empty_book_v29);
    // Each version read reads exactly what that version wrote (the versions
    // around the changes of nested records and of the league's own tables).
    LEAGUE filled;
    fill_every_field(filled);
    filled.historical_league = 0;
    for (int32_t version : {1, 2, 6, 7, 13, 14, 23, 24, 26, 27, 29, 30, 36, LEAGUE_DATA_VERSION}) {
        const std::string bytes = write_league(filled, version);
        LEAGUE read_back;
        size_t consumed = 0;
        EXPECT_TRUE(read_league(read_back, bytes, version, &consumed)) << version;
        EXPECT_EQ(consumed, bytes.size()) << version;
    }
}

// The tally of the plate appearances' terms, which the league's next draws follow, is stored from version 38
// on, its hits and the draws of their kinds from version 39, its hit draws and what they ended with from
// version 40; a league of an older version, which did not store them, starts them empty.
TEST_F(LeagueStoredForm, TheOutcomeTallyIsStoredAndAnOlderLeagueStartsAnEmptyOne) {
    LEAGUE league;
    league.outcome_terms.plate_appearances = 1234.5;
    league.outcome_terms.batter[0] = 0.25;
    league.outcome_terms.pitcher[OUTCOME_TERM_COUNT - 1] = 0.75;
    league.outcome_terms.called_home_runs = 3.0;
    league.outcome_terms.hits = 250.0;
    league.outcome_terms.triple_chances = 6.5;
    league.outcome_terms.drawn_hits = 300.5;
    league.outcome_terms.in_play_hits = 290.0;
    league.outcome_terms.drawn_home_runs = 40.0;
    league.outcome_terms.home_runs = 41.5;
    for (const int32_t version : {37, 38, 39, 40, 41}) {
        const bool stored = version >= 38;
        const bool kinds_stored = version >= 39;
        const bool hit_draws_stored = version >= 40;
        const bool home_runs_stored = version >= 41;
        LEAGUE read_back;
        read_back.outcome_terms.plate_appearances = 99.0;
        read_back.outcome_terms.hits = 99.0;
        read_back.outcome_terms.in_play_hits = 99.0;
        read_back.outcome_terms.home_runs = 99.0;
        size_t consumed = 0;
        const std::string bytes = write_league(league, version);
        ASSERT_TRUE(read_league(read_back, bytes, version, &consumed)) << version;
        EXPECT_EQ(consumed, bytes.size()) << version;
        EXPECT_EQ(read_back.outcome_terms.plate_appearances, stored ? 1234.5 : 0.0) << version;
        EXPECT_EQ(read_back.outcome_terms.batter[0], stored ? 0.25 : 0.0) << version;
        EXPECT_EQ(read_back.outcome_terms.pitcher[OUTCOME_TERM_COUNT - 1], stored ? 0.75 : 0.0) << version;
        EXPECT_EQ(read_back.outcome_terms.called_home_runs, stored ? 3.0 : 0.0) << version;
        EXPECT_EQ(read_back.outcome_terms.hits, kinds_stored ? 250.0 : 0.0) << version;
        EXPECT_EQ(read_back.outcome_terms.triple_chances, kinds_stored ? 6.5 : 0.0) << version;
        EXPECT_EQ(read_back.outcome_terms.drawn_hits, hit_draws_stored ? 300.5 : 0.0) << version;
        EXPECT_EQ(read_back.outcome_terms.in_play_hits, hit_draws_stored ? 290.0 : 0.0) << version;
        EXPECT_EQ(read_back.outcome_terms.drawn_home_runs, home_runs_stored ? 40.0 : 0.0) << version;
        EXPECT_EQ(read_back.outcome_terms.home_runs, home_runs_stored ? 41.5 : 0.0) << version;
    }
}

TEST_F(LeagueStoredForm, BestOfKeepsSevenBeyondTheStoredEntries) {
    LEAGUE league;
    for (int16_t& games : league.league_playoffs.best_of) games = 3;
    LEAGUE read_back;
    ASSERT_TRUE(read_league(read_back, write_league(league)));
    for (int32_t r = 0; r < PLAYOFF_ROUND_COUNT; ++r) {
        EXPECT_EQ(read_back.league_playoffs.best_of[r], r < 46 ? 3 : 7) << r;
    }
}

TEST_F(LeagueStoredForm, MoneyRoundStepFollowsTheMinimumSalary) {
    struct CASE {
        int32_t minimum_salary;
        int32_t step;
    };
    const CASE cases[] = {
        {0, 1},         {500, 1},       {501, 10},       {10000, 10},
        {10001, 100},   {20001, 200},   {50001, 1000},   {100000, 1000},
        {100001, 5000}, {250000, 5000}, {250001, 10000}, {-1, 10000},  // taken as unsigned
    };
    for (const CASE& c : cases) {
        LEAGUE league;
        league.rules_minimum_salary = c.minimum_salary;
        LEAGUE read_back;
        ASSERT_TRUE(read_league(read_back, write_league(league)));
        EXPECT_EQ(read_back.money_round_step, c.step) << c.minimum_salary;
    }
}

TEST_F(LeagueStoredForm, ReadingCorrectsStoredValues) {
    struct CASE {
        const char* what;
        int32_t version;
        void (*stored)(LEAGUE&);
        void (*check)(const LEAGUE&);
    };
    const CASE cases[] = {
        {"a salary factor of 0 becomes 1", 37, [](LEAGUE& l) { l.contract_salary_factor = 0.0; },
         [](const LEAGUE& l) { EXPECT_EQ(l.contract_salary_factor, 1.0); }},
        {"revenue sharing 5 becomes 1 and restores the tax", 37,
         [](LEAGUE& l) {
             l.rules_revenue_sharing = 5;
             l.luxury_tax_percent = 0;
             l.soft_cap_percent = 90;
         },
         [](const LEAGUE& l) {
             EXPECT_EQ(l.rules_revenue_sharing, 1);
             EXPECT_EQ(l.luxury_tax_percent, 20);
             EXPECT_EQ(l.soft_cap_percent, 120);
         }},
        {"no revenue sharing keeps a zero tax", 37,
         [](LEAGUE& l) {
             l.rules_revenue_sharing = 0;
             l.luxury_tax_percent = 0;
             l.soft_cap_percent = 90;
         },
         [](const LEAGUE& l) {
             EXPECT_EQ(l.luxury_tax_percent, 0);
             EXPECT_EQ(l.soft_cap_percent, 90);
         }},
        {"generated rounds 0 take the low byte of the draft rounds", 37,
         [](LEAGUE& l) {
             l.draft_generated_rounds = 0;
             l.rules_amateur_draft_rounds = 0x0105;
         },
         [](const LEAGUE& l) { EXPECT_EQ(l.draft_generated_rounds, 5); }},
        {"arbitration after free agency is dropped", 37,
         [](LEAGUE& l) {
             l.rules_salary_arbitration_minimum_years = 7;
             l.rules_fa_minimum_years = 6;
         },
         [](const LEAGUE& l) { EXPECT_EQ(l.rules_salary_arbitration_minimum_years, 0); }},
        {"equal arbitration and free-agency years stay", 37,
         [](LEAGUE& l) {
             l.rules_salary_arbitration_minimum_years = 6;
             l.rules_fa_minimum_years = 6;
         },
         [](const LEAGUE& l) { EXPECT_EQ(l.rules_salary_arbitration_minimum_years, 6); }},
        {"plate appearances are recomputed", 37, [](LEAGUE& l) { l.league_totals_pa = 5; },
         [](const LEAGUE& l) { EXPECT_EQ(l.league_totals_pa, 165849 + 16620 + 1590); }},
        {"a stamina modifier above 2 becomes 1", 37,
         [](LEAGUE& l) { l.player_creation_modifier_stamina = 2.5; },
         [](const LEAGUE& l) { EXPECT_EQ(l.player_creation_modifier_stamina, 1.0); }},
        {"a stamina modifier below 0.1 becomes 1", 37,
         [](LEAGUE& l) { l.player_creation_modifier_stamina = 0.05; },
         [](const LEAGUE& l) { EXPECT_EQ(l.player_creation_modifier_stamina, 1.0); }},
        {"a stamina modifier of 2 stays", 37, [](LEAGUE& l) { l.player_creation_modifier_stamina = 2.0; },
         [](const LEAGUE& l) { EXPECT_EQ(l.player_creation_modifier_stamina, 2.0); }},
        {"an error modifier of 0 becomes 1", 37, [](LEAGUE& l) { l.league_totals_mod_e = 0.0; },
         [](const LEAGUE& l) { EXPECT_EQ(l.league_totals_mod_e, 1.0); }},
        {"0 reveal days become 30", 37, [](LEAGUE& l) { l.draft_pool_reveal_days = 0; },
         [](const LEAGUE& l) { EXPECT_EQ(l.draft_pool_reveal_days, 30); }},
        {"0 disabled-list days become 15", 37, [](LEAGUE& l) { l.rules_disabled_list_days = 0; },
         [](const LEAGUE& l) { EXPECT_EQ(l.rules_disabled_list_days, 15); }},
        {"version 8 keeps its disabled-list days", 8, [](LEAGUE& l) { l.rules_disabled_list_days = 60; },
         [](const LEAGUE& l) { EXPECT_EQ(l.rules_disabled_list_days, 60); }},
        {"before version 9 the foreign limit is the league's", 8,
         [](LEAGUE& l) { l.foreign_limit_by_team_nation = 1; },
         [](const LEAGUE& l) { EXPECT_EQ(l.foreign_limit_by_team_nation, 0); }},
        {"before version 14 the error modifiers are the league's", 13,
         [](LEAGUE& l) { l.league_totals_mod_e = 0.75; },
         [](const LEAGUE& l) {
             for (double modifier : l.position_error_modifier) EXPECT_EQ(modifier, 0.75);
         }},
        {"before version 37 the ten-and-five rule is on", 36, [](LEAGUE& l) { l.ten_five_rule = 0; },
         [](const LEAGUE& l) { EXPECT_EQ(l.ten_five_rule, 1); }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        LEAGUE league;
        c.stored(league);
        LEAGUE read_back;
        ASSERT_TRUE(read_league(read_back, write_league(league, c.version), c.version));
        c.check(read_back);
    }
}

TEST_F(LeagueStoredForm, ShortRecordsEndAfterTheHistories) {
    LEAGUE league;
    fill_every_field(league);
    league.historical_league = 0;
    // A short record ends with the history lists; whatever follows is
    // not read.
    const std::string bytes = write_league(league, 1);
    STORED_FORMS forms = stored_forms_with(RECORD_KIND_LEAGUE, 1);
    forms.set(STORED_SHORT_LEAGUES, true);
    LEAGUE read_back;
    int32_t consumed = 0;
    ASSERT_TRUE(
        test_support::read_under(read_back, bytes.substr(0, bytes.size() - 4) + "\x01", forms, &consumed));
    EXPECT_EQ(static_cast<size_t>(consumed), bytes.size() - 4);
    EXPECT_EQ(read_back.histories.get_count(), 1);
    LEAGUE defaults;
    EXPECT_EQ(read_back.rules_average_scouting_budget, defaults.rules_average_scouting_budget);
    EXPECT_EQ(read_back.foreign_limit_by_team_nation, 1);
    EXPECT_EQ(read_back.position_error_modifier[2], 1.0);
    EXPECT_EQ(read_back.ten_five_rule, 1);
}

TEST_F(LeagueStoredForm, HistoricalPathCheckPostsNotices) {
    test_support::TEMP_FOLDER with_master;
    test_support::TEMP_FOLDER without_master;
    ASSERT_TRUE(test_support::write_file(with_master.file("Master.csv"), "playerID\r\n"));
    const std::string missing = without_master.path() + "/missing";
    const std::string cannot_open =
        std::string("Could not open the historical_import_path '") + missing + "'";
    const std::string no_master =
        "Could not find historical database file Master.csv! Please check your database path in the "
        "league "
        "options!";
    struct CASE {
        const char* what;
        std::string path;
        bool historical;
        bool import_rookies;
        bool check_on;
        bool online;
        std::string notice;  // "" none
    };
    const CASE cases[] = {
        {"missing folder", missing, true, true, true, false, cannot_open},
        {"folder without Master.csv", without_master.path(), true, true, true, false, no_master},
        {"folder with Master.csv", with_master.path(), true, true, true, false, ""},
        {"empty path", "", true, true, true, false, "Could not open the historical_import_path ''"},
        {"unknown folder alias", "$NO_SUCH_ALIAS/history", true, true, true, false,
         "Could not open the historical_import_path '$NO_SUCH_ALIAS/history'"},
        {"not historical", missing, false, true, true, false, ""},
        {"no rookie import", missing, true, false, true, false, ""},
        {"a template's league", missing, true, true, false, false, ""},
        {"online league", missing, true, true, true, true, ""},
    };
    for (const CASE& c : cases) {
        LEAGUE league;
        league.historical_league = c.historical ? 1 : 0;
        league.rules_historical_import_rookies = c.import_rookies ? 1 : 0;
        league.historical_import_path = c.path.c_str();
        const std::string bytes = write_league(league);
        STORED_FORMS forms = current_stored_forms();
        forms.set(STORED_TEMPLATE, !c.check_on);
        forms.set(STORED_ONLINE_LEAGUE, c.online);
        // Each read is a load of its own: the notice of the last one was shown and answered.
        notices.notices.clear();
        clear_pending_notice();
        LEAGUE read_back;
        int32_t consumed = 0;
        EXPECT_TRUE(test_support::read_under(read_back, bytes, forms, &consumed)) << c.what;
        EXPECT_EQ(consumed, static_cast<int32_t>(bytes.size())) << c.what;
        if (c.notice.empty()) {
            EXPECT_TRUE(notices.notices.empty()) << c.what;
        } else {
            ASSERT_EQ(notices.notices.size(), 1u) << c.what;
            EXPECT_EQ(notices.notices[0], c.notice) << c.what;
        }
    }
}

TEST_F(LeagueStoredForm, CutRecordsAndBadCountsFail) {
    LEAGUE league;
    fill_every_field(league);
    league.historical_league = 0;
    const std::string bytes = write_league(league);
    const size_t version_2_size = write_league(league, 2).size();
    for (size_t cut : {size_t{0}, size_t{3}, size_t{17}, size_t{400}, size_t{5000}, version_2_size - 5,
                       version_2_size - 1, version_2_size + 50, bytes.size() - 70000, bytes.size() - 1}) {
        LEAGUE read_back;
        EXPECT_FALSE(read_league(read_back, bytes.substr(0, cut))) << cut;
    }

    // The count of the rating values, right after the draft rounds, claims more
    // values than the record can hold.
    LEAGUE plain;
    plain.name = "";
    plain.abbr = "";
    std::string patched = write_league(plain);
    size_t offset = 16 + 4 + 4 + 4;
    for (const ZIRK_STRING* award : {&plain.pitcher_award_name, &plain.hitter_award_name,
                                     &plain.rookie_award_name, &plain.defense_award_name}) {
        offset += 4 + static_cast<size_t>(award->get_length());
    }
    offset += 1 + 4 + 6 + 4 + 1 + 4 + 8 + 2;
    ASSERT_EQ(patched.substr(offset, 4), std::string(4, '\0'));
    const std::string huge("\xFF\xFF\xFF\x0F", 4);
    patched.replace(offset, 4, huge);
    LEAGUE read_back;
    EXPECT_FALSE(read_league(read_back, patched));
    EXPECT_EQ(read_back.rating_values.get_count(), 0);
    const std::string negative("\xFF\xFF\xFF\xFF", 4);
    patched.replace(offset, 4, negative);
    EXPECT_FALSE(read_league(read_back, patched));

    // A write that runs out of room reports it.
    MEMORY_DEVICE full;
    full.write_limit = 1000;
    EXPECT_FALSE(league.put_to_data_device(full));
}

}  // namespace
