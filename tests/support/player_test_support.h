// Shared by the player tests: players of every kind filled with distinct values, and the byte builder of
// hand-made records.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "memory_device.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/scouting/scouting_report.h"
#include "model/stats/statistics_lines.h"
#include "model/world/stored_forms.h"
#include "stored_bytes.h"

namespace player_test {

using test_support::BYTES;
using test_support::first_difference;
using test_support::MEMORY_DEVICE;
using test_support::written;

// Reads a player record of a version from the bytes; the device's position
// after the read goes to consumed when asked.
inline bool read_player(const std::string& bytes, PLAYER& player, int32_t* consumed = nullptr,
                        int32_t version = PLAYER_RECORD_VERSION) {
    // The version reaches the reader through the stored forms set up for this one read, not
    // through the player, so a test can present the same bytes as a record of any version. By
    // default it is the current one, which suits bytes that have just been written.
    return test_support::read_under(player, bytes, stored_forms_with(RECORD_KIND_PLAYER, version), consumed);
}

// A batting block of the given ratings.
inline BATTING_RATINGS batting_block(uint8_t contact, uint8_t gap, uint8_t eye, uint8_t strikeouts, uint8_t babip,
                                     int16_t power, uint8_t hp = 5) {
    // The members are assigned by name, so the argument order need not match theirs: hp comes last
    // only because it has a default. Power alone is 16 bits wide; any other argument above 255
    // would wrap, 260 becoming 4.
    BATTING_RATINGS block;
    block.contact = contact;
    block.gap = gap;
    block.eye = eye;
    block.strikeouts = strikeouts;
    block.hp = hp;
    block.babip = babip;
    block.power = power;
    return block;
}

// Allocates a T, hands it to the list and returns the same pointer so that the caller can fill the
// fields in place. The helpers here never delete it; the list's entry is the one that lasts.
// PTRARRAY does not check the element type, so T must be the type that readers of that list
// expect.
template <typename T>
T* add(PTRARRAY& list) {
    T* element = new T();
    list.add(element);
    return element;
}

// Only year, level, league, team and hits vary; the other totals are the same for every line. Even
// the game line made below with 2 hits has 400 at-bats, so the figures tell lines apart but do not
// add up to believable averages.
inline BASIC_BATTING_STATS* add_batting_line(PTRARRAY& list, int16_t year, uint8_t level, int32_t league,
                                             int32_t team, int16_t hits) {
    BASIC_BATTING_STATS* line = add<BASIC_BATTING_STATS>(list);
    line->year = year;
    line->level_id = level;
    line->league_id = league;
    line->team_id = team;
    line->split_id = 1;
    line->ab = 400;
    line->h = hits;
    line->pa = 450;
    line->hr = 12;
    // 3.25 is exact in binary, so it compares equal after a round trip through either float or
    // double.
    line->vorp = 3.25;
    return line;
}

// There is no counterpart to the batting line's hits here: two calls with the same arguments give
// lines that cannot be told apart. The negative vorp makes sure that a sign is carried too.
inline BASIC_PITCHING_STATS* add_pitching_line(PTRARRAY& list, int16_t year, uint8_t level, int32_t league,
                                               int32_t team) {
    BASIC_PITCHING_STATS* line = add<BASIC_PITCHING_STATS>(list);
    line->year = year;
    line->level_id = level;
    line->league_id = league;
    line->team_id = team;
    line->ip = 180;
    line->ipf = 2;
    line->er = 70;
    line->w = 12;
    line->hld = 3;
    line->vorp = -1.5;
    return line;
}

// League 3 and level 1 are fixed, so even the lines made for team 0 carry a league, unlike the
// batting and pitching lines made for that team with league 0.
inline BASIC_FIELDING_STATS* add_fielding_line(PTRARRAY& list, int16_t year, int16_t position, int32_t team) {
    BASIC_FIELDING_STATS* line = add<BASIC_FIELDING_STATS>(list);
    line->year = year;
    line->position = position;
    line->team_id = team;
    line->league_id = 3;
    line->level_id = 1;
    line->g = 140;
    line->roe = 4;
    return line;
}

// Every part of the record other than the ratings and the statistics, with
// values that are neither 0 nor defaults (the second bonus offer's date stays
// unset).
inline void fill_common(PLAYER& p, int32_t id) {
    p.id = id;
    p.team_id = 7;
    p.league_id = 3;
    p.first_name_id = 11;
    p.last_name_id = 12;
    // The arguments run month, year, day: this is 17 April 1990.
    p.date_of_birth.set_date(4, 1990, 17);
    p.facial_type = 3;
    p.bats = 3;
    p.throws = 1;
    p.height = 188;
    p.weight = 205;
    p.personality_greed = 150;
    p.trait_h = 9;
    p.player_extra = -321;
    p.historical_id = "hist-17";
    p.club().historical_team_id = "NYA";
    p.status_code = 5;
    p.club().contract_offers.best_contract_offer_id = 44;
    p.injury_is_injured = 1;
    p.injury_dl_left = 12;
    p.injury_left = 30;
    p.injury_id = 6;
    p.prone_arm = 140;
    p.dtd_injury_effect = 19;
    // Two separate slots get different values, so a shifted or swapped index shows up. The
    // position values and fielding experience below do the same with slots 0 and 9.
    p.fatigue_pitches[0] = 95;
    p.fatigue_pitches[5] = 12;
    p.fatigue_extra = -3;
    p.fatigue_points = 250;
    p.fatigue_played_today = 1;
    p.roster_uniform_number = 27;
    p.playing_level = 2;
    // The flags are set to be seen in a record, not to agree with each other: the same player ends
    // up active, designated for assignment, suspended, in the hall of fame and an unsigned draft
    // pick. A test of game rules has to reset those that matter to it.
    p.is_active = 1;
    p.designated_for_assignment = 1;
    p.mlb_service_years = 4;
    p.pro_service_days = 1200;
    p.dl_days_this_year = 15;
    p.years_protected_from_rule_5 = 3;
    p.days_on_dfa_left = 6;
    p.claimed_team_id = 19;
    p.last_day_on_waivers = 211;
    p.options_used = 2;
    p.option_used_this_year = 1;
    p.contract.years = 3;
    p.contract.current_year = 1;
    // One salary for each of the three contract years, all different, so that their order can be
    // checked.
    p.contract.salary[0] = 1000000;
    p.contract.salary[1] = 1250000;
    p.contract.salary[2] = 1500000;
    p.contract.no_trade = 1;
    p.contract.player_id = id;
    p.contract.contract_team_id = 7;
    p.club().contract_extension.years = 2;
    p.club().contract_extension.is_major = 0;
    p.club().strategy_override_team = 1;
    p.club().strategy_stealing = 3;
    p.club().strategy_hit_run = 4;
    p.club().strategy_pitch_around = -2;
    p.club().strategy_never_defensive_sub_for = 1;
    p.force_start_position = 12;
    p.position_extra_b = 8;
    p.values.offensive_value = 120;
    p.values.leadoff_value_vsr = -4;
    p.values.position_values[0] = 77;
    p.values.position_values[9] = 99;
    p.values.stealing_value = 61;
    p.values.season_performance = 0.875;
    p.values.stats_value = 55;
    p.values.stats_mod = -5;
    p.values.ratings_value = 101;
    p.values.stats_value_pitching = 66;
    p.values.relief_value = 33;
    p.values.relief_value_talent = 34;
    p.values.pitching_ratings_value = 35;
    p.college = 1;
    p.draft_year = 2008;
    p.draft_round = 2;
    p.draft_pick = 14;
    p.draft_league_id = 3;
    p.status_extra = 2;
    p.personal_number_d = 4444444;
    p.personal_number_e = 5555555;
    p.stretch_flag_b = 1;
    p.free_agent_type = 3;
    p.personal_number_a = 1234567;
    p.personal_number_b = 7654321;
    p.personal_number_c = 999;
    p.draft_team_id = 21;
    p.hall_of_fame = 1;
    p.roster_extra_a = 5;
    p.rust = 14;
    p.inducted = 2031;
    p.trade_status = 2;
    p.local_pop = 6;
    p.national_pop = 4;
    p.club().extra_text = "kept text";
    p.morale = 72;
    p.morale_team_transactions = -8;
    p.expectation = 3;
    p.morale_player_role = 11;
    p.signing_cooldown_days = 45;
    p.waiver_recall = 1;
    p.lock_popularity = 1;
    p.stats_value_done = 1;
    p.prospect_rank = 88;
    p.free_agent_countdown = 9;
    p.bonus_demand = 250000;
    p.competition_level = 4;
    p.stats_value_pitching_done = 1;
    p.unavailable_for_draft_lists = 1;
    p.suspended = 1;
    p.suspension_games_left = 10;
    p.suspension_count = 1;
    p.club().arbitration_demand = 3000000;
    p.club().arbitration_offer = 2500000;
    p.club().arbitration_offered = 1;
    p.injury_setbacks = 2;
    p.injury_length = 60;
    p.career_extra_f = 314;
    p.club().bonus_offer_rounds = 3;
    p.club().bonus_offers[0].signing_bonus = 800000;
    p.club().bonus_offers[0].offer_date.set_date(6, 2008, 20);
    p.club().bonus_offers[0].include_major_contract = 1;
    p.club().bonus_offers[0].offer_result = 4;
    p.club().bonus_offers[0].annual_salary = 400000;
    p.club().bonus_offers[0].contract_years = 3;
    p.club().bonus_offers[0].offer_pending = 1;
    // Offer 0 is pending and offer 1 is answered, so the two flags cannot be mistaken for one
    // another. This offer's missing date is one of the unset dates that change when a record is
    // read back, see make_read_back_player.
    p.club().bonus_offers[1].signing_bonus = 700000;
    p.club().bonus_offers[1].offer_answered = 1;
    p.unsigned_draft_pick = 1;
    p.draft_supplemental = 1;
    p.draft_overall_pick = 45;
    p.refused_to_sign = 1;
    p.club().injury_text = "sore elbow";
    p.roster_extra_c = 3;
    p.projected_draft_round = 2;
    p.hall_of_fame_extra = 17;
    p.projection_id = 90210;
    p.waiver_claim_flag = 1;
    p.school_id = 33;
    p.position_converted = 1;
    p.waivers_cleared = 1;
    p.ratings.fielding_experience[0] = 4;
    p.ratings.fielding_experience[9] = 150;
    // Neither 1.1 nor 0.95 is exact in binary, so unlike 3.25 or 0.875 they reveal a loss of
    // precision if they pass through a narrower type.
    p.ratings.split_ratios.contact = 1.1;
    p.ratings.split_ratios.control = 0.95;
}

inline void fill_batting(PLAYER& p) {
    // The true and the shown ratings get identical values; a test that must know which set was
    // used has to change one of them. The braces assign by position, so a member inserted or moved
    // in these structs shifts the numbers.
    for (RATING_SET* set : {&p.ratings.true_ratings, &p.ratings.shown_ratings}) {
        set->batting_ratings_vsl = {90, 80, 70, 95, 4, 105, 110};
        set->batting_ratings_vsr = {100, 85, 75, 100, 5, 110, 120};
        set->batting_ratings_talent = {130, 110, 90, 120, 6, 115, 140};
        set->batting_ratings_misc = {40, 50, 2, 45};
        set->fielding_ratings = {100, 110, 120, 60, 70, 20, 30, 90, 95};
        set->running_ratings = {120, 80, 100};
    }
    // Each value is 5 below the talent above (130 gives 125, 140 gives 135), except the fifth,
    // which is 0 here and also in the PITCHER case of make_player.
    p.ratings.initial_talent.batting = {125, 105, 85, 115, 0, 110, 135};
}

inline void fill_pitching(PLAYER& p) {
    for (RATING_SET* set : {&p.ratings.true_ratings, &p.ratings.shown_ratings}) {
        set->pitching_ratings_vsl = {0, 90, 100, 3, 4, 5};
        set->pitching_ratings_vsr = {0, 95, 110, 3, 4, 5};
        set->pitching_ratings_talent = {0, 120, 130, 2, 2, 2};
        // Clears every pitch first, so those not named below are 0 even if the player had them
        // before.
        set->pitching_ratings_pitches = {};
        set->pitching_ratings_pitches.fastball = 150;
        set->pitching_ratings_pitches.slider = 120;
        set->pitching_ratings_pitches.cutter = 95;
        set->pitching_ratings_pitches.knucklecurve = 60;
        // Copied after the current pitches are set and before the cutter is raised: fastball,
        // slider and knucklecurve have talent equal to their current rating, and only the cutter
        // has room to grow, from 95 to 130.
        set->pitching_ratings_pitches_talent = set->pitching_ratings_pitches;
        set->pitching_ratings_pitches_talent.cutter = 130;
        set->pitching_ratings_misc = {14, 160, 58, 70, 0, 0};
    }
    // Has to follow the loop, which fills the source; the copy therefore includes the cutter's
    // 130.
    p.ratings.initial_talent.pitches = p.ratings.true_ratings.pitching_ratings_pitches_talent;
    p.ratings.initial_talent.pitching = {0, 115, 125, 0, 0, 0};
}

// Statistics in every list, season lines in stored order (two batting lines
// with equal keys, told apart by their team and hits).
inline void fill_statistics(PLAYER& p) {
    // Every list is appended to and none is cleared, so a second call on the same player doubles
    // the entries.
    PLAYER_EVENT* event = add<PLAYER_EVENT>(p.lists_part().events);
    event->date.set_date(5, 2012, 3);
    event->value = -12;
    event->type = 7;
    add_batting_line(p.lists_part().real_batting_lines, 1999, 1, 0, 0, 150);
    add_pitching_line(p.lists_part().real_pitching_lines, 1999, 1, 0, 0);
    add_fielding_line(p.lists_part().real_fielding_lines, 1999, 6, 0);
    // The hits 101, 120, 121 and 122 identify the four season lines, so a test can see from h
    // where each one went.
    add_batting_line(p.lists_part().season_batting_lines, 2010, 2, 5, 30, 101);
    add_batting_line(p.lists_part().season_batting_lines, 2011, 1, 3, 7, 120);
    add_batting_line(p.lists_part().season_batting_lines, 2011, 1, 3, 8,
                     121);  // same keys as the line before
    // League 2 stands after league 3 within the same year and level: the stored order is not
    // ascending by league id, and sorting it that way would move this line.
    add_batting_line(p.lists_part().season_batting_lines, 2011, 1, 2, 9, 122);
    BASIC_BATTING_STATS* game = add_batting_line(p.lists_part().game_batting_lines, 2011, 1, 3, 7, 2);
    // The same id as the at-bat below, which ties the two to one game; the pitching game line gets
    // 902.
    game->game_id = 901;
    SHORT_BATTING_STATS* at_bat = add<SHORT_BATTING_STATS>(p.lists_part().at_bats);
    at_bat->game_id = 901;
    at_bat->result = 7;
    at_bat->rbi = 2;
    INDIVIDUAL_BATTING_STATS* versus = add<INDIVIDUAL_BATTING_STATS>(p.lists_part().individual_batting_lines);
    versus->opponent_id = 555;
    versus->ab = 12;
    versus->h = 5;
    add_pitching_line(p.lists_part().season_pitching_lines, 2010, 1, 3, 7);
    add_pitching_line(p.lists_part().season_pitching_lines, 2011, 2, 4, 8);
    add_pitching_line(p.lists_part().game_pitching_lines, 2011, 2, 4, 8)->game_id = 902;
    add_fielding_line(p.lists_part().season_fielding_lines, 2011, 4, 7);
    add_fielding_line(p.lists_part().season_fielding_lines, 2011, 6, 7);
    PLAYER_AWARD* award = add<PLAYER_AWARD>(p.lists_part().awards);
    award->league_id = 3;
    award->award_id = 5;
    award->season = 2011;
    PLAYER_STREAK* streak = add<PLAYER_STREAK>(p.lists_part().streaks);
    streak->league_id = 3;
    streak->value = 255;
    streak->started.set_date(6, 2011, 1);
    PLAYER_LEAGUE_LEADER* leader = add<PLAYER_LEAGUE_LEADER>(p.lists_part().league_leaders);
    leader->league_id = 3;
    leader->place = 2;
    leader->amount = 0.331;
    // With 148 hits against 150, this line differs from the real batting line. The neutralized
    // pitching and fielding lines equal their real counterparts in every field set here.
    add_batting_line(p.lists_part().neutralized_batting_lines, 1999, 1, 0, 0, 148);
    add_pitching_line(p.lists_part().neutralized_pitching_lines, 1999, 1, 0, 0);
    add_fielding_line(p.lists_part().neutralized_fielding_lines, 1999, 6, 0);
    REAL_FIELDING_RATINGS* factors = add<REAL_FIELDING_RATINGS>(p.club().real_fielding_ratings);
    factors->year = 1999;
    factors->position = 6;
    factors->games = 120;
    factors->factor_6 = 1.125;
    for (int32_t i = 0; i < 2; ++i) {
        SCOUTING_REPORT* report = add<SCOUTING_REPORT>(p.club().scouting_reports);
        // Takes the id from the player, so fill_common must have run before. The two reports
        // differ in scout (-1 and 17), grade (55 and 56) and day (2 and 3 March 2011).
        report->player_id = p.id;
        report->scout_id = i == 0 ? -1 : 17;
        report->current_grade = 55 + i;
        report->date.set_date(3, 2011, 2 + i);
    }
}

enum PLAYER_KIND { HITTER, PITCHER, TWO_WAY, RETIRED };

// A player of the kind with everything filled, his ratings blended as every
// module that sets ratings leaves them.
inline void make_player(PLAYER& p, PLAYER_KIND kind) {
    // Comes first because later steps build on it: the scouting reports copy the id 42, and a
    // retired player's team replaces the 7 set here.
    fill_common(p, 42);
    switch (kind) {
        case HITTER:
            p.position = 6;
            fill_batting(p);
            break;
        case PITCHER:
            p.position = 1;
            p.role = 11;
            fill_pitching(p);
            // A pitcher still has (weak) batting ratings.
            p.ratings.true_ratings.batting_ratings_vsl = {20, 15, 10, 30, 1, 40, 10};
            // Only the true ratings get these weak values; the shown batting ratings of a pitcher
            // are not filled, so here the two sets differ.
            p.ratings.true_ratings.batting_ratings_vsr = {22, 15, 10, 30, 1, 40, 12};
            p.ratings.true_ratings.batting_ratings_talent = {25, 20, 15, 35, 1, 45, 15};
            p.ratings.initial_talent.batting = {25, 20, 15, 35, 0, 45, 15};
            break;
        case TWO_WAY:
        case RETIRED:
            p.position = 1;
            p.role = 12;
            fill_batting(p);
            fill_pitching(p);
            break;
    }
    // A retired player is a two-way player with the flag set and no team. The rest of fill_common
    // stays, so his contract still names team 7 and is_active is still 1.
    if (kind == RETIRED) {
        p.retired = 1;
        p.team_id = 0;
    }
    fill_statistics(p);
    // Last, once all ratings are in place. A test that changes a rating afterwards has to blend
    // again.
    p.blend_overall_ratings();
}

// A player of the kind as a load gives him: made by make_player, written and read back (his unset dates
// come back with day 1, so that his record writes the same bytes however often it is read again).
inline void make_read_back_player(PLAYER& p, PLAYER_KIND kind) {
    PLAYER made;
    make_player(made, kind);
    // EXPECT_TRUE records a failed read but does not stop the test, which then goes on with
    // whatever p holds.
    EXPECT_TRUE(read_player(written(made), p));
}

}  // namespace player_test
