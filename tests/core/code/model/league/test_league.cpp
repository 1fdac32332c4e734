// Tests of the league record: the values of a new league and its small operations.
#include <gtest/gtest.h>

#include <string>

#include "model/league/league.h"
#include "model/league/league_records.h"

namespace {

// The integer defaults go through one table and one loop, and a mismatch there doesn't end the
// test, so a single run shows every default that has moved.
TEST(League, NewLeagueHasItsDefaults) {
    LEAGUE league;
    struct INT_FIELD {
        const char* name;
        // Both values are held in 64 bits so that fields of different integer widths and the draft
        // constants share one comparison. Brace initialisation rejects narrowing, so a field whose
        // type doesn't fit a signed 64-bit integer would stop the table from compiling.
        int64_t actual;
        int64_t expected;
    };
    const INT_FIELD ints[] = {
        {"league_totals_ab", league.league_totals_ab, 165849},
        {"league_totals_h", league.league_totals_h, 43524},
        {"league_totals_d", league.league_totals_d, 8737},
        {"league_totals_t", league.league_totals_t, 949},
        {"league_totals_hr", league.league_totals_hr, 5042},
        {"league_totals_bb", league.league_totals_bb, 16620},
        {"league_totals_hp", league.league_totals_hp, 1590},
        {"league_totals_k", league.league_totals_k, 33591},
        {"league_totals_pa", league.league_totals_pa, 165849 + 16620 + 1590},
        {"rules_rule_5", league.rules_rule_5, 1},
        {"rules_draft_pick_trading", league.rules_draft_pick_trading, 0},
        {"rules_free_agents_leave_other_leagues", league.rules_free_agents_leave_other_leagues, 1},
        {"rules_active_roster_limit", league.rules_active_roster_limit, 25},
        {"rules_secondary_roster_limit", league.rules_secondary_roster_limit, 40},
        {"rules_min_service_days", league.rules_min_service_days, 172},
        {"rules_salary_arbitration_minimum_years", league.rules_salary_arbitration_minimum_years, 3},
        {"rules_schedule_preferred_start_day", league.rules_schedule_preferred_start_day, 2},
        {"rules_disabled_list_days", league.rules_disabled_list_days, 15},
        {"rules_minimum_salary", league.rules_minimum_salary, 400000},
        {"rules_player_salary0", league.rules_player_salary[0], 750000},
        {"rules_player_salary7", league.rules_player_salary[7], 16000000},
        {"rules_average_scouting_budget", league.rules_average_scouting_budget, 2000000},
        {"rules_average_media_contract", league.rules_average_media_contract, 30000000},
        {"rules_owner_decides_budget", league.rules_owner_decides_budget, 1},
        {"rules_schedule_auto_adjust_dates", league.rules_schedule_auto_adjust_dates, 1},
        {"expansion_protected_players", league.expansion_protected_players, 25},
        {"draft_pool_reveal_days", league.draft_pool_reveal_days, 30},
        {"visitor_gate_share", league.visitor_gate_share, 20},
        {"rules_revenue_sharing", league.rules_revenue_sharing, 1},
        {"soft_cap_percent", league.soft_cap_percent, 120},
        {"luxury_tax_percent", league.luxury_tax_percent, 20},
        {"rookie_fielding_base", league.rookie_fielding_base, 1},
        {"pitcher_stamina_base", league.pitcher_stamina_base, 1},
        {"foreign_limit_by_team_nation", league.foreign_limit_by_team_nation, 1},
        {"advanced_draftee_signing", league.advanced_draftee_signing, 1},
        {"slot_bonus_baseline", league.slot_bonus_baseline, 1500000},
        {"ten_five_rule", league.ten_five_rule, 1},
        {"ai_use_of_relievers", league.ai_use_of_relievers, 1},
        {"ai_pitcher_stamina", league.ai_pitcher_stamina, -1},
        {"ai_pinch_hit_for_position_players", league.ai_pinch_hit_for_position_players, -1},
        {"ai_bunting", league.ai_bunting, -1},
        {"ai_rotation_size", league.ai_rotation_size, 5},
        {"hof_hits", league.hof_hits, 3000},
        {"hof_vorp", league.hof_vorp, 700},
        {"hof_avg_hits", league.hof_avg_hits, 2000},
        {"hof_waiting_period", league.hof_waiting_period, 5},
        {"days_until_deadline", league.days_until_deadline, -1},
        {"historical_year", league.historical_year, 2010},
        {"stats_detail", league.stats_detail, 3},
        {"foreigner_percentage", league.foreigner_percentage, 30},
        {"money_round_step", league.money_round_step, 100},
        {"allstar_game", league.allstar_game, 1},
        {"auto_schedule_allstar", league.auto_schedule_allstar, 1},
        {"league_level", league.league_level, 0},
        {"league_id", league.league_id, 0},
        {"special draft type", league.draft.draft_type, DRAFT_INAUGURAL},
        {"special draft mode", league.draft.draft_mode, DRAFT_SERPENTINE},
        {"first-year draft type", league.amateur_draft.draft_type, DRAFT_FIRST_YEAR_PLAYER},
        {"first-year draft mode", league.amateur_draft.draft_mode, DRAFT_STRAIGHT},
        {"record book owner", league.single_game_records[1].owner_id, 0},
    };
    // The name is streamed into the message because all rows share this one line, and two bare
    // numbers would not tell which field differs.
    for (const INT_FIELD& field : ints) EXPECT_EQ(field.actual, field.expected) << field.name;

    // Hits without home runs, divided by at-bats without home runs and strikeouts: 38482 / 127216,
    // about 0.3025. The comparison allows a few units in the last place, so the league may work
    // the quotient out in another order.
    EXPECT_DOUBLE_EQ(league.league_totals_babip, (43524.0 - 5042.0) / (165849.0 - 5042.0 - 33591.0));
    // A sample from each family of multipliers, which start at the neutral 1.0. The braced list
    // needs one common element type, so a field of another type can't simply be added to it. The
    // two array fields are checked at one index each, 0 and 9.
    for (double value : {league.player_creation_modifier_contact, league.player_creation_modifier_stamina,
                         league.league_totals_mod_babip, league.league_totals_mod_e, league.engine_mod_line_dp,
                         league.engine_mod_outfield_assists, league.ml_equivalencies_hp, league.position_range_modifier[0],
                         league.position_error_modifier[9], league.contract_salary_factor}) {
        EXPECT_EQ(value, 1.0);
    }
    // These are exact comparisons of floating-point values. 20.0 and 4.0 have exact binary forms,
    // but 0.3 has not, so the last check holds only while the field is a double set from the same
    // value; a float holding 0.3 would differ.
    EXPECT_EQ(league.rules_average_ticket_price, 20.0);
    EXPECT_EQ(league.hof_era, 4.0);
    EXPECT_EQ(league.hof_avg, 0.3);

    EXPECT_STREQ(league.pitcher_award_name.c_str(), "Outstanding Pitcher Award");
    EXPECT_STREQ(league.hitter_award_name.c_str(), "Outstanding Hitter Award");
    EXPECT_STREQ(league.rookie_award_name.c_str(), "Newcomer of the Year Award");
    EXPECT_STREQ(league.defense_award_name.c_str(), "Glove Wizard Award");
    EXPECT_TRUE(league.custom_award_name.is_empty());

    struct DATE_FIELD {
        const char* name;
        // A reference, so the table reads the league's own dates without copying them; the league
        // outlives the loop.
        const CALENDAR_DATE& date;
        int32_t month;
    };
    for (const DATE_FIELD& field : {DATE_FIELD{"draft_date", league.draft_date, 6},
                                    DATE_FIELD{"rule_5_draft_date", league.rule_5_draft_date, 12},
                                    DATE_FIELD{"roster_expand_date", league.roster_expand_date, 9}}) {
        // Each of the three dates is the first of its month in 2010, the same year as the default
        // of historical_year.
        EXPECT_EQ(field.date.day, 1) << field.name;
        EXPECT_EQ(field.date.month, field.month) << field.name;
        EXPECT_EQ(field.date.year, 2010) << field.name;
    }
    // The trade deadline begins unset, in step with days_until_deadline, which the table above
    // expects at -1.
    EXPECT_FALSE(league.trade_deadline_date.is_set());
    EXPECT_FALSE(league.start_date.is_set());
}

TEST(League, NewLeagueHasFiftyDefaultPlayoffRounds) {
    LEAGUE league;
    for (int32_t r = 0; r < PLAYOFF_ROUND_COUNT; ++r) {
        // Only the opening round, index 0, is a best of five. Names count from one while the
        // arrays count from zero, so index 0 is "Round 1" and index 4 is "Round 5".
        EXPECT_EQ(league.league_playoffs.best_of[r], r == 0 ? 5 : 7) << r;
        EXPECT_EQ(std::string(league.league_playoffs.round_names[r].c_str()), "Round " + std::to_string(r + 1));
        EXPECT_EQ(league.league_playoffs.round_home_pattern[r], 0);
        EXPECT_EQ(league.league_playoffs.round_matchup_mode[r], 0);
    }
    EXPECT_EQ(league.league_playoffs.use_custom_playoffs, 0);
}

TEST(League, DatabaseNamesShareTheFields) {
    LEAGUE league;
    // Each value is written under one name and read back under the other. 7 and 2 differ from the
    // defaults of 0, so the checks can't pass on an untouched league.
    league.id = 7;
    league.level = 2;
    league.logo_file_name = "minor.png";
    EXPECT_EQ(league.league_id, 7);
    EXPECT_EQ(league.league_level, 2);
    EXPECT_STREQ(league.logo_file.c_str(), "minor.png");
}

TEST(League, GetDivisionChecksBothIndices) {
    LEAGUE league;
    for (int32_t s = 0; s < 2; ++s) {
        // Sub-league ids are the position plus one, so that a lookup by id instead of by position
        // would be caught at the end of the test.
        SUB_LEAGUE* sub_league = new SUB_LEAGUE(s + 1, "Sub");
        // Sub-league 0 gets three divisions with ids 0, 1 and 2, and sub-league 1 gets two with
        // ids 10 and 11. An id therefore tells both indices: 11 is division 1 of sub-league 1.
        for (int32_t d = 0; d < 3 - s; ++d) sub_league->divisions.add(new DIVISION(10 * s + d, "Division"));
        league.sub_leagues.add(sub_league);
    }
    struct CASE {
        int32_t sub_league;
        int32_t division;
        int32_t expected_id;  // -1: none
    };
    // The pair {1, 2} is the telling one: division 2 exists in sub-league 0 but not in sub-league
    // 1, so the limit must come from the chosen sub-league. {2, 0} uses the count itself as an
    // index, one past the last sub-league.
    const CASE cases[] = {
        {0, 0, 0}, {0, 2, 2}, {1, 1, 11}, {1, 2, -1}, {-1, 0, -1}, {0, -1, -1}, {2, 0, -1},
    };
    for (const CASE& c : cases) {
        const DIVISION* division = league.get_division(c.sub_league, c.division);
        // Null is turned into -1 before the id is read. Since division ids here start at 0, -1
        // can't be confused with a real division.
        EXPECT_EQ(division == nullptr ? -1 : division->id, c.expected_id) << c.sub_league << "/" << c.division;
    }
    // The sub-league by position: null before the first and at the count.
    EXPECT_EQ(league.get_sub_league(-1), nullptr);
    EXPECT_EQ(league.get_sub_league(2), nullptr);
    // An assertion rather than an expectation, because the next line dereferences the result.
    ASSERT_NE(league.get_sub_league(0), nullptr);
    EXPECT_EQ(league.get_sub_league(0)->id, 1);
}

TEST(League, LogoFileNameComesFromTheName) {
    struct CASE {
        const char* name;
        bool with_extension;
        const char* expected;
    };
    // Letters become lower case, a space becomes an underscore and a full stop is dropped. In the
    // third name each special character gives its own underscore and runs are not merged: the
    // colon, space and quote after C become three. An empty name leaves just the extension.
    const CASE cases[] = {
        {"St. Louis League", true, "st_louis_league.png"},
        {"St. Louis League", false, "st_louis_league"},
        {"A/B\\C: \"D\"*?<E>|&,'F'\t\r\n", false, "a_b_c___d____e_____f____"},
        {"", true, ".png"},
    };
    for (const CASE& c : cases) {
        LEAGUE league;
        league.name = c.name;
        // The output starts with other text to show that the call replaces it and doesn't append
        // to it.
        ZIRK_STRING out("old");
        league.get_logo_file_name(out, c.with_extension);
        EXPECT_STREQ(out.c_str(), c.expected) << c.name;
    }
}

TEST(League, FindLeagueHistoryTakesTheFirstOfItsYear) {
    LEAGUE league;
    // 2009 occurs twice, at positions 1 and 2. The checks compare pointers, not years, because
    // only the pointer tells which of the two records came back.
    const int32_t years[] = {2008, 2009, 2009};
    for (int32_t year : years) {
        LEAGUE_HISTORY* history = new LEAGUE_HISTORY();
        history->year = year;
        league.histories.add(history);
    }
    EXPECT_EQ(league.find_league_history(2010), nullptr);
    EXPECT_EQ(league.find_league_history(2009), league.histories.get(1));
    EXPECT_EQ(league.find_league_history(2008), league.histories.get(0));
}

TEST(League, ResetCustomPlayoffsClearsGridAndBothSidesOfEveryPairing) {
    LEAGUE league;
    // A reference, so the changes below reach the league that is reset; a copy would leave the
    // league at its defaults and the checks would prove nothing.
    LEAGUE_PLAYOFFS& p = league.league_playoffs;
    p.use_custom_playoffs = 1;
    // One mark in each of the two blocks, at far-apart cells, so that clearing only the first
    // block or only the first rows would show.
    p.custom_qualifier_grid[0][0][0] = 1;
    p.custom_qualifier_grid[1][50][49] = 1;
    for (auto& group : p.custom_pairing_table) {
        for (auto& slot : group) {
            // All five values are non-zero, so anything the reset leaves behind differs from the
            // expected 0.
            for (PLAYOFF_PAIRING_ENTRY& entry : slot) entry = {3, 1, 2, 4, 5};
        }
    }
    // A layout the structure does not give: a league without divisions has no playoff rounds.
    p.max_round = 4;
    p.num_wild_cards = 2;
    league.reset_custom_playoffs();
    EXPECT_EQ(p.max_round, 0);
    EXPECT_EQ(p.num_wild_cards, 0);

    EXPECT_EQ(p.use_custom_playoffs, 0);
    for (auto& block : p.custom_qualifier_grid) {
        for (auto& row : block) {
            // An assertion stops at the first mark left over; an expectation would print a failure
            // for each cell of the grid.
            for (uint8_t mark : row) ASSERT_EQ(mark, 0);
        }
    }
    // Plain index loops are used here so that a failure can name the group, slot and entry.
    for (int32_t g = 0; g < CUSTOM_PAIRING_GROUPS; ++g) {
        for (int32_t s = 0; s < CUSTOM_PAIRING_SLOTS; ++s) {
            for (int32_t e = 0; e < CUSTOM_PAIRING_ENTRIES; ++e) {
                // The playoff reader takes a pairing's sides from [g][0][0] and [g][0][1]: nothing of a
                // reset definition may come back when custom playoffs are switched on again.
                const PLAYOFF_PAIRING_ENTRY& entry = p.custom_pairing_table[g][s][e];
                ASSERT_EQ(entry.seed, 0) << g << "/" << s << "/" << e;
                ASSERT_EQ(entry.place, 0) << g << "/" << s << "/" << e;
                ASSERT_EQ(entry.wild_card_rank, 0) << g << "/" << s << "/" << e;
            }
        }
    }
}

TEST(League, EnableAllEvolutionSwitchesEveryItem) {
    LEAGUE league;
    // One call must turn on the main switch as well as each item's own switch, and leave each
    // item's year at 0.
    league.enable_all_evolution();
    EXPECT_EQ(league.evolution_enabled, 1);
    for (uint8_t item : league.evolution_item_enabled) EXPECT_EQ(item, 1);
    for (int32_t year : league.evolution_item_year) EXPECT_EQ(year, 0);
}

}  // namespace
