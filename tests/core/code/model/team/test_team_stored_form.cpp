// Tests of TEAM's stored form in teams.dat: layout, round trip, older versions, the legacy world, counts and
// failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "memory_device.h"
#include "model/scouting/scouting_report.h"
#include "model/stats/record_book.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/stored_forms.h"
#include "stored_bytes.h"
#include "zirk/data_io.h"

namespace {

using test_support::MEMORY_DEVICE;
using test_support::put_int_at;
using test_support::written;

// --- Offsets of the version 11 record, from the widths of its fields --------------

constexpr int32_t DEPTH_CHART_ENTRY_SIZE = 4 + 4 * (4 + 2 + 2);
// Nine slots of a four-byte player id and a one-byte position, 45 bytes without padding.
constexpr int32_t LINEUP_SIZE = 9 * (4 + 1);
// Four charts of 13 entries at 36 bytes each come first, so the lineups start at 1872. The later
// offsets build on one another, and a change in one width moves everything behind it.
constexpr int32_t LINEUPS_AT = 4 * 13 * DEPTH_CHART_ENTRY_SIZE;
constexpr int32_t DAY_LINEUPS_AT = LINEUPS_AT + 4 * LINEUP_SIZE;
// Just four of the seven day lineups stand before the rotation; the other three follow much later,
// at LATE_DAY_LINEUPS_AT.
constexpr int32_t ROTATION_AT = DAY_LINEUPS_AT + 4 * LINEUP_SIZE;
constexpr int32_t SPOT_STARTERS_AT = ROTATION_AT + 6 * 4;
// Two spot starters, each a four-byte id and one byte of days. The twelve reliever slots after
// them run from mop-up to closer.
constexpr int32_t RELIEVERS_AT = SPOT_STARTERS_AT + 2 * 5;
constexpr int32_t NEXT_STARTER_AT = RELIEVERS_AT + 12 * 4;
constexpr int32_t STRATEGY_AT = NEXT_STARTER_AT + 3;
// Four groups of nine situations with 23 four-byte settings each take 3312 bytes.
constexpr int32_t FAVOR_AT = STRATEGY_AT + 4 * 9 * 23 * 4;
constexpr int32_t STATS_AT = FAVOR_AT + 5 * 4 + 2;
// The five statistics totals lie here, the three of equal size being the pitching ones: whole
// staff, bullpen and starters.
constexpr int32_t STANDINGS_AT = STATS_AT + 188 + 3 * 380 + 130;
constexpr int32_t FINANCES_AT = STANDINGS_AT + 4 * 2 + 2 * 8 + 2 * 2;
// One season's block is 74 bytes, with the ticket price as its eight-byte figure. The scouting
// amounts and the cash from trades are not part of it; they stand nearer the end of the record.
constexpr int32_t FINANCES_SIZE = 7 * 4 + 8 + 3 * 4 + 3 * 2 + 2 * 4 + 2 + 2 * 4 + 2;
constexpr int32_t ACTIVE_ROSTER_AT = FINANCES_AT + 2 * FINANCES_SIZE;
// The active and the secondary roster, 200 slots each, come before the disabled list.
constexpr int32_t DISABLED_LIST_AT = ACTIVE_ROSTER_AT + 2 * 200 * 4;
constexpr int32_t SHOW_CAPS_AT = DISABLED_LIST_AT + 200 * 4;
constexpr int32_t LATE_DAY_LINEUPS_AT = SHOW_CAPS_AT + 1;
constexpr int32_t ROSTER_AT = LATE_DAY_LINEUPS_AT + 3 * LINEUP_SIZE;
constexpr int32_t STAFF_AT = ROSTER_AT + 200 * 4;
constexpr int32_t TEAM_ID_AT = STAFF_AT + 13 * 4;
constexpr int32_t NAME_AT = TEAM_ID_AT + 4 + 1;
// The slots a version 10 record lacks.
constexpr int32_t LOST_SLOTS_AT = DISABLED_LIST_AT + 166 * 4;
// 200 - 166 = 34 slots, or 136 bytes, which reach exactly to SHOW_CAPS_AT.
constexpr int32_t LOST_SLOTS_SIZE = 34 * 4;
// A default team's record from its name on: the second group with empty
// texts, the third group, then the lists and later fields, all empty.
constexpr int32_t DEFAULT_SECOND_GROUP_REST =
    4 * 4 + 6 * 4 + 1 + 4 + 1 + 25 * 4 + 4 + 5 * 4 + 1 + 4 + 2 + 1 + 4 + 1;
// Valid only while the texts are empty, since a text stores its length in four bytes and then its
// characters. For a filled team, places behind the name have to be counted back from the end.
constexpr int32_t DEFAULT_RESERVED_AT =
    NAME_AT + DEFAULT_SECOND_GROUP_REST + 13 + 4 + 7 + 4 * 4 + 2 * 4 + 5 * 4 + 2 + 1;
// Game results, histories, scouting reports, scouting money, draft lists,
// day starters, the two reserved ints, draft picks, the clinch bytes.
// The expansion mark, then the reserved bytes.
constexpr int32_t MARK_AND_RESERVED = 1 + TEAM_RESERVED_BYTES;
// 99 bytes for a team with empty lists, where a list takes no more than its four-byte count. The
// 40 are the scouting money: five amounts for each of two seasons.
constexpr int32_t DEFAULT_TAIL_BEFORE_BOOK = 4 + 4 + 4 + 40 + 4 + 7 * 4 + 1 + 4 + 4 + 4 + 2;

// The draft budget, the last field of a version 12 record; then (version 13) the cash trades brought this
// season and the last.
constexpr size_t DRAFT_BUDGET_SIZE = 4;
constexpr size_t TRADE_CASH_SIZE = 8;

// Reads bytes into team with the given versions; position gets where the
// reader stopped.
bool read_team(TEAM& team, const std::string& bytes, int32_t version = TEAMS_FILE_VERSION,
               bool legacy = false, int32_t* position = nullptr) {
    // The version and the legacy switch are set separately, so a test can combine the current
    // version with the legacy world.
    STORED_FORMS forms = stored_forms_with(RECORD_KIND_TEAM, version);
    forms.set(STORED_LEGACY_TEAMS, legacy);
    return test_support::read_under(team, bytes, forms, position);
}

uint32_t stored_value(const std::string& bytes, int32_t offset, int32_t width) {
    uint32_t value = 0;
    for (int32_t b = 0; b < width; ++b) {
        // The lowest byte comes first in the file. The cast to uint8_t keeps a byte of 0x80 or
        // more from being sign-extended over the higher ones. The stored bytes 01 03 02 01 give
        // 0x01020301.
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes.at(offset + b))) << (8 * b);
    }
    return value;
}

// Fills a statistics total from a pattern of stored bytes: the two low bytes
// of every aligned four are nonzero, the high ones 0, so the counters stay
// small enough to be summed; then the keys get values of their own.
template <typename STATS>
void fill_stats(STATS& stats, int32_t seed) {
    // The length is measured by writing the total once, so the pattern fits whichever statistics
    // type is passed in.
    const size_t size = written(stats).size();
    std::string bytes;
    for (size_t i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(i % 4 < 2 ? 1 + (seed + i) % 120 : 0));
    // Reading the pattern through the type's own reader sets the fields without naming them. With
    // seed 1 the first four bytes are 2, 3, 0, 0. No byte exceeds 120, which keeps signed fields
    // positive.
    MEMORY_DEVICE device(bytes);
    ASSERT_TRUE(stats.get_from_data_device(device));
    // The keys are written after the read, which would otherwise overwrite them. They follow the
    // seed, so totals filled with different seeds can be told apart.
    stats.year = static_cast<int16_t>(2000 + seed);
    stats.team_id = 30 + seed;
    stats.league_id = 40 + seed;
    stats.level_id = static_cast<uint8_t>(seed);
    stats.split_id = static_cast<uint8_t>(seed + 1);
}

// A team whose every stored field is away from its default, each with a
// value of its own.
class FILLED_TEAM : public TEAM {
public:
    // Values come from one running counter in the order of the statements, not in the order of the
    // record. A reader or writer that mixes up two neighbouring fields therefore ends up with a
    // value that does not match.
    FILLED_TEAM() : TEAM(ZIRK_STRING("Riverton"), ZIRK_STRING("RIV"), ZIRK_STRING("Otters")) {
        for (auto& chart : depth_charts) {
            for (DEPTH_CHART_ENTRY& entry : chart) {
                entry.starter_id = next();
                for (DEPTH_CHART_BACKUP& backup : entry.backups) {
                    backup.player_id = next();
                    backup.setting_a = static_cast<int16_t>(next());
                    backup.setting_b = static_cast<int16_t>(next());
                }
            }
        }
        for (auto& lineup : lineups) fill_lineup(lineup);
        for (auto& lineup : day_lineups) fill_lineup(lineup);
        fill_ints(day_starters);
        sit_tired_day_starter = byte();
        use_day_lineups = byte();
        allow_alternative_lineup = byte();
        allow_depth_chart_subs = byte();
        clear_day_lineup_after_use = byte();
        for (uint8_t& vs_rhp : day_lineup_vs_rhp) vs_rhp = byte();
        fill_ints(rotation);
        fill_ints(mop_up_relievers);
        fill_ints(middle_relievers);
        fill_ints(setup_relievers);
        fill_ints(closers);
        for (SPOT_STARTER& spot : spot_starters) {
            spot.player_id = next();
            spot.days = byte();
        }
        rotation_size = byte();
        next_starter = byte();
        rotation_mode = byte();
        for (auto& group : strategy) {
            for (STRATEGY_SETTINGS& s : group) {
                // The settings are listed in an order unlike that of the file, where bunt is
                // stored first and stealing last.
                for (int32_t* value :
                     {&s.stealing,       &s.running,     &s.pinchrun,     &s.pinchhit_pos,
                      &s.pinchhit_pitch, &s.hook_start,  &s.hook_relief,  &s.closer,
                      &s.lr_matchup,     &s.bunt_hit,    &s.bunt,         &s.hit_run,
                      &s.run_hit,        &s.squeeze,     &s.pitch_around, &s.intentional_walk,
                      &s.hold_runner,    &s.guard_lines, &s.infield_in,   &s.outfield_in,
                      &s.corners_in,     &s.shift_if,    &s.shift_of}) {
                    *value = next();
                }
            }
        }
        num_pitchers = byte();
        num_hitters = byte();
        favor_speed_to_power = next();
        favor_avg_to_obp = next();
        favor_defense_to_offense = next();
        favor_pitching_to_hitting = next();
        favor_veterans_to_prospects = next();
        fill_stats(batting_stats, 1);
        fill_stats(pitching_stats, 2);
        fill_stats(bullpen_pitching_stats, 3);
        fill_stats(starting_pitching_stats, 4);
        fill_stats(fielding_stats, 5);
        g = static_cast<int16_t>(next());
        w = static_cast<int16_t>(next());
        l = static_cast<int16_t>(next());
        pos = static_cast<int16_t>(next());
        // Both this and the next figure are exact in binary, so they come back without rounding.
        pct = 0.625;
        gb = 3.5;
        // The one negative standings figure, there to show that the sign survives two stored
        // bytes.
        streak = static_cast<int16_t>(-next());
        magic_number = static_cast<int16_t>(next());
        fill_finances(finances);
        fill_finances(last_finances);
        fill_ints(roster);
        fill_ints(active_roster);
        fill_ints(secondary_roster);
        fill_ints(disabled_list);
        fill_ints(staff);
        fill_ints(reserved_int_c);
        reserved_int_a = next();
        reserved_int_b = next();
        new_manager_wanted = byte();
        new_general_manager_wanted = byte();
        new_pitching_coach_wanted = byte();
        new_hitting_coach_wanted = byte();
        logo_file.assign("riverton_otters.png");
        city_id = next();
        park_id = next();
        league_id = next();
        sub_league_id = next();
        nation_id = next();
        parent_team_id = next();
        fill_ints(affiliates);
        level = next();
        team_focus = byte();
        team_focus_flag = byte();
        prevent_any_moves = byte();
        human_team = byte();
        human_id = next();
        for (int32_t i = 0; i < TEAM_TRANSACTION_TEXTS; ++i) {
            // The text carries a player link in angle brackets, and the number appended below
            // makes the texts differ from one another.
            transaction_texts[i].assign("Signed <Bo Reyes:player#12>.");
            transaction_texts[i].append_int(i);
        }
        gender = next();
        background_color = static_cast<int32_t>(0xFF102030u);
        secondary_color = static_cast<int32_t>(0xFF405060u);
        text_color = static_cast<int32_t>(0xFFFFFFFFu);
        inactive = byte();
        allstar_team = byte();
        protection_list_submitted = byte();
        protection_list_done = byte();
        team_file_imported = byte();
        clinched = byte();
        games_out = byte();
        draft_budget = next();
        last_exchange_date.set_date_time(6, 2031, 14, 20, 5, 9);
        historical_id.assign("RIV1901");
        historical_franchise_id.assign("RIVF");
        reserved_text.assign("kept");
        power_rank_last_week = static_cast<int16_t>(next());
        show_caps_option = 0;
        ballcaps_main_color = next();
        ballcaps_visor_color = next();
        jersey_main_color = next();
        jersey_secondary_color = next();
        jersey_pin_stripes_color = next();
        default_jersey_id = static_cast<int16_t>(next());
        // Must be set before the objects below, because the history, the scouting report and the
        // record book copy the id from here.
        team_id = next();

        GAME_RESULT* game = new GAME_RESULT;
        game->day = 14;
        game->month = 6;
        game->opponent_team_id = 7;
        game->runs_scored = 5;
        game->runs_allowed = 3;
        game->home = 1;
        game_results.add(game);

        // One history with a final roster entry and a batting total of its own, so that lists
        // nested inside the record are covered as well.
        TEAM_HISTORY* history = new TEAM_HISTORY(0);
        history->year = 2030;
        history->team_id = team_id;
        history->w = 90;
        history->name.assign("Riverton");
        history->add_final_roster_id(12);
        fill_stats(history->batting, 6);
        histories().add(history);

        SCOUTING_REPORT* report = new SCOUTING_REPORT;
        report->player_id = 12;
        report->scout_id = 4;
        report->team_id = team_id;
        report->current_grade = 55;
        report->date.set_date(5, 2031, 2);
        scouting_reports.add(report);

        // An entry takes 13 bytes in the record, three four-byte numbers and the one-byte flag.
        // The size helper and the tail offsets below rely on that.
        DRAFT_LIST* entry = new DRAFT_LIST;
        entry->player_id = 31;
        entry->list_number = 2;
        entry->rank = 17;
        entry->flag = 1;
        draft_lists.add(entry);

        unsigned_draft_picks.push_back(31);

        record_book.owner_id = team_id;
        CALENDAR_DATE now;
        now.set_date_time(6, 2031, 14, 21, 0, 0);
        bool is_record = false;
        bool is_tie = false;
        RECORD_GAME played;
        played.game_id = 77;
        played.innings = 9;
        // Five hits give the book a single entry, which the round trip later counts among the
        // regular season records. The two output flags are needed for the call alone.
        record_book.submit_value(12, team_id, RECORD_HITS, 5, played, now, is_record, is_tie);
    }

private:
    int32_t next() { return counter_++; }
    // The result runs from 1 to 250, so it is never 0 and cannot be mistaken for an empty field.
    uint8_t byte() { return static_cast<uint8_t>(1 + next() % 250); }
    template <size_t N>
    void fill_ints(int32_t (&values)[N]) {
        for (int32_t& value : values) value = next();
    }
    void fill_lineup(LINEUP_SLOT (&slots)[TEAM_LINEUP_SLOTS]) {
        for (LINEUP_SLOT& slot : slots) {
            slot.player_id = next();
            slot.position = byte();
        }
    }
    void fill_finances(FINANCIAL_BLOCK& f) {
        // These amounts are filled together but stored apart. The five scouting amounts follow the
        // scouting reports, and the cash from trades is at the very end, behind the draft budget.
        for (int32_t* value : {&f.gate_revenue,
                               &f.media_revenue,
                               &f.merchandising_revenue,
                               &f.other_revenue,
                               &f.revenue_sharing,
                               &f.playoff_revenue,
                               &f.cash,
                               &f.player_expenses,
                               &f.staff_expenses,
                               &f.stadium_expenses,
                               &f.attendance,
                               &f.media_contract,
                               &f.media_contract_expires,
                               &f.budget,
                               &f.previous_balance,
                               &f.scouting_budget,
                               &f.scouting_amateur,
                               &f.scouting_major,
                               &f.scouting_minor,
                               &f.scouting_international,
                               &f.cash_from_trades}) {
            *value = next();
        }
        for (int16_t* value :
             {&f.fan_interest, &f.fan_loyalty, &f.fan_modifier, &f.market, &f.owner_expectation}) {
            *value = static_cast<int16_t>(next());
        }
        f.ticket_price = 12.75;
    }

    // All four bytes of the starting value are nonzero, so a field stored too narrow loses
    // something visible. The low half starts at 0x0301 = 769 and stays far below 32767 over the
    // values drawn, which keeps the 16-bit casts positive.
    int32_t counter_ = 0x01020301;
};

// The bytes of the filled team's lists and fields that follow the
// histories, and that follow the scouting money.
size_t bytes_after_histories(FILLED_TEAM& team) {
    // The report count and the 40 bytes of scouting money. The reports are measured by writing
    // them, as their size is not fixed here.
    size_t size = 4 + 40;
    for (int32_t i = 0; i < team.scouting_reports.get_count(); ++i) {
        size += written(*team.scouting_reports.get_as<SCOUTING_REPORT>(i)).size();
    }
    return size;
}

size_t bytes_after_scouting_money(FILLED_TEAM& team) {
    // In order: the draft list count and its entries, seven day starters, the tired starter
    // switch, two reserved numbers, the pick count and the picks, two clinch bytes, then the book,
    // the budget and the trade cash.
    return 4 + 13 * static_cast<size_t>(team.draft_lists.get_count()) + 7 * 4 + 1 + 4 + 4 + 4 +
           4 * team.unsigned_draft_picks.size() + 2 +
           written(team.record_book).size() + DRAFT_BUDGET_SIZE + TRADE_CASH_SIZE;
}

// --- Layout --------------------------------------------------------------------------

TEST(TeamStoredForm, FieldsStandAtTheirPlacesInTheRecord) {
    FILLED_TEAM team;
    const std::string bytes = written(team);
    struct LANDMARK {
        const char* field;
        int32_t offset;
        int32_t width;
        uint32_t expected;
    };
    const auto as_u32 = [](int32_t value) { return static_cast<uint32_t>(value); };
    // Going through uint16_t first drops the sign extension. A streak of -5 becomes 0xFFFB, which
    // is what two stored bytes give, and not 0xFFFFFFFB.
    const auto as_u16 = [](int16_t value) { return static_cast<uint32_t>(static_cast<uint16_t>(value)); };
    const LANDMARK landmarks[] = {
        {"first depth chart starter", 0, 4, as_u32(team.depth_charts[0][0].starter_id)},
        {"first backup's setting_a", 8, 2, as_u16(team.depth_charts[0][0].backups[0].setting_a)},
        {"last backup's setting_b", LINEUPS_AT - 2, 2, as_u16(team.depth_charts[3][12].backups[3].setting_b)},
        {"first lineup position", LINEUPS_AT + 4, 1, team.lineups[0][0].position},
        {"day 3 last slot", ROTATION_AT - 5, 4, as_u32(team.day_lineups[3][8].player_id)},
        {"second spot starter's days", RELIEVERS_AT - 1, 1, team.spot_starters[1].days},
        {"first mop-up reliever", RELIEVERS_AT, 4, as_u32(team.mop_up_relievers[0])},
        {"first middle reliever", RELIEVERS_AT + 8, 4, as_u32(team.middle_relievers[0])},
        {"last closer", NEXT_STARTER_AT - 4, 4, as_u32(team.closers[1])},
        {"next_starter", NEXT_STARTER_AT, 1, team.next_starter},
        {"rotation_mode", NEXT_STARTER_AT + 1, 1, team.rotation_mode},
        {"rotation_size", NEXT_STARTER_AT + 2, 1, team.rotation_size},
        {"strategy bunt first", STRATEGY_AT, 4, as_u32(team.strategy[0][0].bunt)},
        {"strategy hold_runner eighth", STRATEGY_AT + 7 * 4, 4, as_u32(team.strategy[0][0].hold_runner)},
        {"strategy stealing last", STRATEGY_AT + 22 * 4, 4, as_u32(team.strategy[0][0].stealing)},
        {"last situation's stealing", FAVOR_AT - 4, 4, as_u32(team.strategy[3][8].stealing)},
        {"favor_avg_to_obp", FAVOR_AT, 4, as_u32(team.favor_avg_to_obp)},
        {"favor_pitching_to_hitting", FAVOR_AT + 16, 4, as_u32(team.favor_pitching_to_hitting)},
        {"num_hitters", FAVOR_AT + 20, 1, team.num_hitters},
        {"num_pitchers", FAVOR_AT + 21, 1, team.num_pitchers},
        {"g", STANDINGS_AT, 2, as_u16(team.g)},
        {"magic_number", FINANCES_AT - 2, 2, as_u16(team.magic_number)},
        {"gate_revenue", FINANCES_AT, 4, as_u32(team.finances.gate_revenue)},
        {"playoff_revenue", FINANCES_AT + 4, 4, as_u32(team.finances.playoff_revenue)},
        {"player_expenses", FINANCES_AT + 36, 4, as_u32(team.finances.player_expenses)},
        {"owner_expectation", FINANCES_AT + FINANCES_SIZE - 2, 2, as_u16(team.finances.owner_expectation)},
        {"last season's gate", FINANCES_AT + FINANCES_SIZE, 4, as_u32(team.last_finances.gate_revenue)},
        {"first active slot", ACTIVE_ROSTER_AT, 4, as_u32(team.active_roster[0])},
        {"disabled slot 165", DISABLED_LIST_AT + 165 * 4, 4, as_u32(team.disabled_list[165])},
        {"disabled slot 166", LOST_SLOTS_AT, 4, as_u32(team.disabled_list[166])},
        {"disabled slot 199", SHOW_CAPS_AT - 4, 4, as_u32(team.disabled_list[199])},
        {"show_caps_option", SHOW_CAPS_AT, 1, team.show_caps_option},
        {"day 4 first slot", LATE_DAY_LINEUPS_AT, 4, as_u32(team.day_lineups[4][0].player_id)},
        {"first roster slot", ROSTER_AT, 4, as_u32(team.roster[0])},
        {"doctor", TEAM_ID_AT - 4, 4, as_u32(team.staff[TEAM_STAFF_DOCTOR])},
        {"team_id", TEAM_ID_AT, 4, as_u32(team.team_id)},
        {"inactive", TEAM_ID_AT + 4, 1, team.inactive},
        {"name's length", NAME_AT, 4, 8},
    };
    // The field's name goes into the message, since an offset alone would not tell which width in
    // the chain above is wrong.
    for (const LANDMARK& landmark : landmarks) {
        EXPECT_EQ(stored_value(bytes, landmark.offset, landmark.width), landmark.expected) << landmark.field;
    }
    // The later additions, counted back from the cash of the trades at the end.
    const auto trade_cash_at = static_cast<int32_t>(bytes.size() - TRADE_CASH_SIZE);
    EXPECT_EQ(stored_value(bytes, trade_cash_at, 4), as_u32(team.finances.cash_from_trades));
    EXPECT_EQ(stored_value(bytes, trade_cash_at + 4, 4), as_u32(team.last_finances.cash_from_trades));
    const auto budget_at = trade_cash_at - static_cast<int32_t>(DRAFT_BUDGET_SIZE);
    EXPECT_EQ(stored_value(bytes, budget_at, 4), static_cast<uint32_t>(team.draft_budget));
    const int32_t book_at = static_cast<int32_t>(budget_at - written(team.record_book).size());
    // Two clinch bytes, the one draft pick and the four-byte count before it. The offsets in the
    // table below assume exactly one pick and one draft list entry.
    const int32_t picks_at = book_at - 2 - 4 - 4;
    const LANDMARK tail[] = {
        {"clinched", book_at - 1, 1, team.clinched},
        {"games_out", book_at - 2, 1, team.games_out},
        {"the draft pick", book_at - 6, 4, 31},
        {"the draft pick count", picks_at, 4, 1},
        {"reserved_int_b", picks_at - 4, 4, as_u32(team.reserved_int_b)},
        {"reserved_int_a", picks_at - 8, 4, as_u32(team.reserved_int_a)},
        {"sit_tired_day_starter", picks_at - 9, 1, team.sit_tired_day_starter},
        {"Saturday's starter", picks_at - 13, 4, as_u32(team.day_starters[6])},
        {"Sunday's starter", picks_at - 37, 4, as_u32(team.day_starters[0])},
        {"the draft entry's flag", picks_at - 38, 1, 1},
        {"the draft entry's player", picks_at - 50, 4, 31},
        {"the draft list count", picks_at - 54, 4, 1},
        {"last season's international scouting", picks_at - 58, 4,
         as_u32(team.last_finances.scouting_international)},
        {"this season's scouting budget", picks_at - 94, 4, as_u32(team.finances.scouting_budget)},
        {"this season's major scouting", picks_at - 90, 4, as_u32(team.finances.scouting_major)},
    };
    for (const LANDMARK& landmark : tail) {
        EXPECT_EQ(stored_value(bytes, landmark.offset, landmark.width), landmark.expected) << landmark.field;
    }
    // The texts of the second group follow in the order name, abbr, nickname, logo file.
    EXPECT_EQ(bytes.compare(NAME_AT + 4, 8, "Riverton"), 0);
    // The name's length and eight characters end at NAME_AT + 12, where the 3 of the abbreviation
    // stands. Its text runs from 16 to 19, the next length takes four bytes, and the nickname
    // begins at 23.
    EXPECT_EQ(stored_value(bytes, NAME_AT + 12, 4), 3u);
    EXPECT_EQ(bytes.compare(NAME_AT + 16, 3, "RIV"), 0);
    EXPECT_EQ(bytes.compare(NAME_AT + 23, 6, "Otters"), 0);
}

TEST(TeamStoredForm, DefaultTeamEndsWithZeroCountsAndTheRecordBook) {
    TEAM team;
    const std::string bytes = written(team);
    RECORD_BOOK empty_book;
    const std::string book = written(empty_book);
    // A fatal check, because the comparisons below cut the record at offsets that hold only for
    // this size.
    ASSERT_EQ(bytes.size(),
              DEFAULT_RESERVED_AT + MARK_AND_RESERVED + DEFAULT_TAIL_BEFORE_BOOK + book.size() + DRAFT_BUDGET_SIZE +
                  TRADE_CASH_SIZE);
    // Every list stores just its count 0; the reserved bytes are zeros; the draft budget 0 and no cash of
    // trades end the record.
    EXPECT_EQ(bytes.substr(DEFAULT_RESERVED_AT, MARK_AND_RESERVED + DEFAULT_TAIL_BEFORE_BOOK),
              std::string(MARK_AND_RESERVED + DEFAULT_TAIL_BEFORE_BOOK, '\0'));
    const size_t tail = DRAFT_BUDGET_SIZE + TRADE_CASH_SIZE;
    EXPECT_EQ(bytes.substr(bytes.size() - tail - book.size(), book.size()), book);
    EXPECT_EQ(bytes.substr(bytes.size() - tail), std::string(tail, '\0'));
}

TEST(TeamStoredForm, ReservedBytesAreDiscardedAndWrittenAsZeros) {
    // A team as a load gives it (its unset dates back with day 1).
    TEAM made;
    TEAM team;
    // The first load settles the dates, so original is already in the form a second load and save
    // would give. Comparing with the bytes of made would report those dates as differences.
    ASSERT_TRUE(read_team(team, written(made)));
    const std::string original = written(team);
    std::string dirty = original;
    // The extra 1 in the index steps over the expansion mark, which is a real field and must stay
    // as written.
    for (int32_t i = 0; i < TEAM_RESERVED_BYTES; ++i)
        dirty[DEFAULT_RESERVED_AT + 1 + i] = static_cast<char>(0xA5);
    TEAM read_back;
    ASSERT_TRUE(read_team(read_back, dirty));
    EXPECT_EQ(written(read_back), original);
}

// --- Round trip and older versions ------------------------------------------------

TEST(TeamStoredForm, EveryFieldRoundTripsByteIdentical) {
    FILLED_TEAM team;
    const std::string first = written(team);
    TEAM read_back;
    int32_t position = 0;
    // The position shows that the reader used up the whole record. Without it, trailing bytes that
    // were never read could go unnoticed.
    ASSERT_TRUE(read_team(read_back, first, TEAMS_FILE_VERSION, false, &position));
    EXPECT_EQ(position, static_cast<int32_t>(first.size()));
    EXPECT_EQ(written(read_back), first);

    // Equal bytes alone would also result if reader and writer both left a field out. These checks
    // compare with the team in memory, taking a sample from each region of the record.
    EXPECT_EQ(read_back.disabled_list[199], team.disabled_list[199]);
    EXPECT_STREQ(read_back.reserved_text.c_str(), "kept");
    EXPECT_EQ(read_back.finances.previous_balance, team.finances.previous_balance);
    EXPECT_EQ(read_back.last_finances.scouting_international, team.last_finances.scouting_international);
    ASSERT_EQ(read_back.histories().get_count(), 1);
    EXPECT_EQ(read_back.histories().get_as<TEAM_HISTORY>(0)->get_final_roster_id(0), 12);
    ASSERT_EQ(read_back.unsigned_draft_picks.size(), 1u);
    EXPECT_EQ(read_back.unsigned_draft_picks[0], 31);
    EXPECT_EQ(read_back.record_book.get_entry_count(RECORD_HITS, RECORD_REGULAR_SEASON), 1);
    EXPECT_EQ(read_back.draft_lists.get_as<DRAFT_LIST>(0)->rank, 17);
    EXPECT_EQ(read_back.game_results.get_as<GAME_RESULT>(0)->opponent_team_id, 7);
}

TEST(TeamStoredForm, Version10KeepsOnly166DisabledSlots) {
    FILLED_TEAM team;
    const std::string current = written(team);
    std::string version_10 = current;
    // The two later fields are cut from the end and the 34 slots from the middle, which makes the
    // record 12 + 136 = 148 bytes shorter than the current one.
    version_10.resize(version_10.size() - DRAFT_BUDGET_SIZE - TRADE_CASH_SIZE);
    version_10.erase(LOST_SLOTS_AT, LOST_SLOTS_SIZE);

    TEAM read_back;
    int32_t position = 0;
    ASSERT_TRUE(read_team(read_back, version_10, 10, false, &position));
    // Had the reader taken 200 slots here, it would have consumed 136 bytes of the following
    // fields and stopped at another place.
    EXPECT_EQ(position, static_cast<int32_t>(version_10.size()));
    EXPECT_EQ(read_back.disabled_list[165], team.disabled_list[165]);
    for (int32_t slot = 166; slot < TEAM_ROSTER_SLOTS; ++slot)
        EXPECT_EQ(read_back.disabled_list[slot], 0) << slot;

    // Saved again, the record is the current one with the lost slots empty, no draft budget and no cash of
    // trades.
    std::string expected = current;
    expected.replace(LOST_SLOTS_AT, LOST_SLOTS_SIZE, std::string(LOST_SLOTS_SIZE, '\0'));
    const size_t later = DRAFT_BUDGET_SIZE + TRADE_CASH_SIZE;
    expected.replace(expected.size() - later, later, std::string(later, '\0'));
    EXPECT_EQ(written(read_back), expected);

    // The current version keeps all 200.
    TEAM full;
    ASSERT_TRUE(read_team(full, current));
    EXPECT_EQ(full.disabled_list[199], team.disabled_list[199]);
}

TEST(TeamStoredForm, Version11EndsBeforeTheDraftBudget) {
    FILLED_TEAM team;
    // With a budget of 0 the default expected below could not be told from a budget that had been
    // read.
    ASSERT_NE(team.draft_budget, 0);
    const std::string current = written(team);
    const std::string version_11 = current.substr(0, current.size() - DRAFT_BUDGET_SIZE - TRADE_CASH_SIZE);
    TEAM read_back;
    int32_t position = 0;
    ASSERT_TRUE(read_team(read_back, version_11, 11, false, &position));
    EXPECT_EQ(position, static_cast<int32_t>(version_11.size()));
    EXPECT_EQ(read_back.draft_budget, 0);
    // This byte stands right before the record book, so it shows that the part ahead of the
    // missing budget was still read in place.
    EXPECT_EQ(read_back.clinched, team.clinched);
    // Version 12 reads the budget back and ends before the cash of the trades, which the current version reads.
    TEAM twelve;
    // Version 12 lacks only the last 8 bytes, version 11 the last 12.
    const std::string version_12 = current.substr(0, current.size() - TRADE_CASH_SIZE);
    ASSERT_TRUE(read_team(twelve, version_12, 12, false, &position));
    EXPECT_EQ(position, static_cast<int32_t>(version_12.size()));
    EXPECT_EQ(twelve.draft_budget, team.draft_budget);
    EXPECT_EQ(twelve.finances.cash_from_trades, 0);
    TEAM full;
    ASSERT_TRUE(read_team(full, current));
    EXPECT_EQ(full.finances.cash_from_trades, team.finances.cash_from_trades);
    EXPECT_EQ(full.last_finances.cash_from_trades, team.last_finances.cash_from_trades);
}

TEST(TeamStoredForm, Version2StopsAfterTheScoutingMoney) {
    FILLED_TEAM team;
    std::string bytes = written(team);
    // Version 2 also predates the longer disabled list. Removing the slots does not disturb the
    // next step, which counts from the end.
    bytes.erase(LOST_SLOTS_AT, LOST_SLOTS_SIZE);
    bytes.resize(bytes.size() - bytes_after_scouting_money(team));

    TEAM read_back;
    int32_t position = 0;
    ASSERT_TRUE(read_team(read_back, bytes, 2, false, &position));
    EXPECT_EQ(position, static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(read_back.finances.scouting_international, team.finances.scouting_international);
    EXPECT_EQ(read_back.scouting_reports.get_count(), 1);
    // What later versions added keeps its default.
    EXPECT_EQ(read_back.draft_lists.get_count(), 0);
    EXPECT_EQ(read_back.day_starters[6], 0);
    EXPECT_EQ(read_back.sit_tired_day_starter, 0);
    EXPECT_EQ(read_back.reserved_int_a, 0);
    EXPECT_EQ(read_back.reserved_int_b, 0);
    EXPECT_TRUE(read_back.unsigned_draft_picks.empty());
    EXPECT_EQ(read_back.games_out, 0);
    EXPECT_EQ(read_back.clinched, 0);
    // The book was not in the record, so neither the owner nor the entry of the filled team may
    // appear.
    EXPECT_EQ(read_back.record_book.owner_id, 0);
    EXPECT_EQ(read_back.record_book.get_entry_count(RECORD_HITS, RECORD_REGULAR_SEASON), 0);
}

TEST(TeamStoredForm, LegacyWorldEndsTheRecordAfterTheHistories) {
    FILLED_TEAM team;
    const std::string bytes = written(team);
    // Everything behind the histories is taken off the end: first the part after the scouting
    // money, then the reports and the money itself.
    const size_t histories_end =
        bytes.size() - bytes_after_scouting_money(team) - bytes_after_histories(team);

    // A legacy record ends there; a longer one is read only that far.
    for (const std::string& record : {bytes.substr(0, histories_end), bytes}) {
        TEAM read_back;
        int32_t position = 0;
        // The version passed is the current one, so the legacy switch alone makes the reader stop.
        // With the full record, more data is at hand and must be left unread.
        ASSERT_TRUE(read_team(read_back, record, TEAMS_FILE_VERSION, true, &position));
        EXPECT_EQ(position, static_cast<int32_t>(histories_end));
        EXPECT_EQ(read_back.histories().get_count(), 1);
        EXPECT_EQ(read_back.scouting_reports.get_count(), 0);
        EXPECT_EQ(read_back.finances.scouting_budget, 0);
    }
}

// --- Counts, damaged records and failing devices -----------------------------------

TEST(TeamStoredForm, ListCountsFromTheFile) {
    TEAM team;
    const std::string bytes = written(team);
    // In a default team the list counts start right behind the reserved bytes: game results at 0,
    // histories at 4 and scouting reports at 8 from here.
    const int32_t game_count_at = DEFAULT_RESERVED_AT + MARK_AND_RESERVED;
    struct CASE {
        const char* what;
        int32_t offset;
        int32_t count;
        bool read;
    };
    // The pick count lies 93 bytes on: three counts (12), the scouting money (40), the draft list
    // count (4), the day starters with their switch (29) and the two reserved numbers (8).
    const CASE cases[] = {
        {"a negative history count", game_count_at + 4, -5, false},
        {"game results beyond the data", game_count_at, 0x7FFFFFFF, false},
        {"histories beyond the data", game_count_at + 4, 2, false},
        {"draft picks beyond the data", game_count_at + 4 + 4 + 4 + 40 + 4 + 29 + 8, 100000, false},
    };
    for (const CASE& c : cases) {
        std::string changed = bytes;
        put_int_at(changed, c.offset, c.count);
        TEAM read_back;
        EXPECT_EQ(read_team(read_back, changed), c.read) << c.what;
        // A failed read must not leave half-built entries behind. With a history count of 2 the
        // reader runs out of data, and the list still has to be empty.
        EXPECT_EQ(read_back.histories().get_count(), 0) << c.what;
        EXPECT_EQ(read_back.game_results.get_count(), 0) << c.what;
        EXPECT_TRUE(read_back.unsigned_draft_picks.empty()) << c.what;
    }
}

TEST(TeamStoredForm, CutRecordsAndUnknownVersionsFailToRead) {
    FILLED_TEAM team;
    const std::string bytes = written(team);
    // A step of 97 leaves remainder 1 when divided by 4, so successive cuts fall at changing
    // places within four-byte fields and not always on a boundary.
    for (size_t cut = 0; cut < bytes.size(); cut += 97) {
        TEAM read_back;
        EXPECT_FALSE(read_team(read_back, bytes.substr(0, cut))) << cut;
    }
    TEAM last;
    // The last byte belongs to last season's trade cash, so even a record complete up to there has
    // to be refused.
    EXPECT_FALSE(read_team(last, bytes.substr(0, bytes.size() - 1)));
    for (const int32_t version : {0, TEAMS_FILE_VERSION + 1}) {
        TEAM read_back;
        // Starting from -1 makes the 0 below meaningful: the reader did report a position, and it
        // had taken nothing from the data.
        int32_t position = -1;
        EXPECT_FALSE(read_team(read_back, bytes, version, false, &position)) << version;
        EXPECT_EQ(position, 0) << version;
    }
}

TEST(TeamStoredForm, WriteFailsOnAFullDevice) {
    FILLED_TEAM team;
    const size_t size = written(team).size();
    // The device fills up at once, in the middle of the record at byte 9685, and one byte before
    // the end. The last case shows that a failure of the final field still reaches the return
    // value.
    for (const size_t limit : {size_t{0}, size_t{SHOW_CAPS_AT}, size - 1}) {
        MEMORY_DEVICE device;
        device.write_limit = limit;
        EXPECT_FALSE(team.put_to_data_device(device)) << limit;
    }
}

}  // namespace
