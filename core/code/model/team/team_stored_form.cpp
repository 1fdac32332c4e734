// TEAM's stored form: one record of teams.dat, versions 1 to 12 read, version 12 written; GAME_RESULT and
// DRAFT_LIST.
//
// The record is declared once (TEAM::serialize) for both directions. Fields
// an older version lacks keep their constructor defaults. Version 11 stores
// the whole disabled list; older versions stored its first 166 slots only,
// and the later slots of a team read from them are empty.
#include <initializer_list>
#include <new>

#include "model/scouting/scouting_report.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/stored_forms.h"
#include "zirk/data_file.h"
#include "zirk/data_io.h"

namespace {

// The smallest stored size of an element of each list, for checking a count
// against what remains of the device.
constexpr int64_t GAME_RESULT_SIZE = 9;
constexpr int64_t DRAFT_LIST_SIZE = 13;
constexpr int64_t SCOUTING_REPORT_MIN_SIZE = 45;  // the oldest report layout, cut short

void io_ints(DATA_IO& io, int32_t* values, int32_t count) {
    for (int32_t i = 0; i < count; ++i) io(values[i]);
}

void io_lineup(DATA_IO& io, LINEUP_SLOT (&slots)[TEAM_LINEUP_SLOTS]) {
    for (LINEUP_SLOT& slot : slots) {
        io(slot.player_id);
        io(slot.position);
    }
}

void io_depth_chart_entry(DATA_IO& io, DEPTH_CHART_ENTRY& entry) {
    io(entry.starter_id);
    for (DEPTH_CHART_BACKUP& backup : entry.backups) {
        io(backup.player_id);
        io(backup.setting_a);
        io(backup.setting_b);
    }
}

// The money of a block as the first field group stores it (the previous
// balance and the scouting money come later).
void io_finances(DATA_IO& io, FINANCIAL_BLOCK& f) {
    io(f.gate_revenue);
    io(f.playoff_revenue);
    io(f.media_revenue);
    io(f.merchandising_revenue);
    io(f.other_revenue);
    io(f.revenue_sharing);
    io(f.cash);
    io(f.ticket_price);
    io(f.player_expenses);
    io(f.staff_expenses);
    io(f.stadium_expenses);
    io(f.fan_interest);
    io(f.fan_loyalty);
    io(f.fan_modifier);
    io(f.media_contract);
    io(f.media_contract_expires);
    io(f.market);
    io(f.budget);
    io(f.attendance);
    io(f.owner_expectation);
}

void io_scouting_money(DATA_IO& io, FINANCIAL_BLOCK& f) {
    io(f.scouting_budget);
    io(f.scouting_major);
    io(f.scouting_minor);
    io(f.scouting_amateur);
    io(f.scouting_international);
}


}  // namespace

// --- GAME_RESULT and DRAFT_LIST ----------------------------------------------------

bool GAME_RESULT::serialize(DATA_IO& io) {
    io(day);
    io(month);
    io(opponent_team_id);
    io(runs_scored);
    io(runs_allowed);
    io(home);
    return io.ok();
}

bool GAME_RESULT::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, TEAMS_FILE_VERSION);
    return serialize(io);
}

bool GAME_RESULT::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, TEAMS_FILE_VERSION);
    return serialize(io);
}

bool DRAFT_LIST::serialize(DATA_IO& io) {
    io(player_id);
    io(list_number);
    io(rank);
    io(flag);
    return io.ok();
}

bool DRAFT_LIST::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, TEAMS_FILE_VERSION);
    return serialize(io);
}

bool DRAFT_LIST::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, TEAMS_FILE_VERSION);
    return serialize(io);
}

// --- TEAM ----------------------------------------------------------------------------

bool TEAM::get_from_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::READING, TEAMS_FILE_VERSION);
    return serialize(io);
}

bool TEAM::put_to_data_device(DATA_DEVICE& device) {
    DATA_IO io(device, DATA_IO::WRITING, TEAMS_FILE_VERSION);
    return serialize(io);
}

bool TEAM::serialize(DATA_IO& io) {
    const DATA_IO_KIND kind(io, RECORD_KIND_TEAM, TEAMS_FILE_VERSION);
    // A version this program never wrote cannot be read safely.
    if (!io.in_version(1, TEAMS_FILE_VERSION)) {
        io.fail();
        return false;
    }
    const bool legacy_world = io.has(STORED_LEGACY_TEAMS);

    // --- The charts, the season and the roster lists ---
    for (auto& chart : depth_charts) {
        for (DEPTH_CHART_ENTRY& entry : chart) io_depth_chart_entry(io, entry);
    }
    for (auto& lineup : lineups) io_lineup(io, lineup);
    for (int32_t day = 0; day < 4; ++day) io_lineup(io, day_lineups[day]);
    io_ints(io, rotation, TEAM_ROTATION_SLOTS);
    for (SPOT_STARTER& spot : spot_starters) {
        io(spot.player_id);
        io(spot.days);
    }
    io_ints(io, mop_up_relievers, TEAM_MOP_UP_RELIEVERS);
    io_ints(io, middle_relievers, TEAM_MIDDLE_RELIEVERS);
    io_ints(io, setup_relievers, TEAM_SETUP_RELIEVERS);
    io_ints(io, closers, TEAM_CLOSERS);
    io(next_starter);
    io(rotation_mode);
    io(rotation_size);
    for (auto& group : strategy) {
        for (STRATEGY_SETTINGS& settings : group) settings.serialize(io);
    }
    io(favor_avg_to_obp);
    io(favor_defense_to_offense);
    io(favor_speed_to_power);
    io(favor_veterans_to_prospects);
    io(favor_pitching_to_hitting);
    io(num_hitters);
    io(num_pitchers);
    io(batting_stats);
    io(pitching_stats);
    io(bullpen_pitching_stats);
    io(starting_pitching_stats);
    io(fielding_stats);
    io(g);
    io(w);
    io(l);
    io(pos);
    io(pct);
    io(gb);
    io(streak);
    io(magic_number);
    io_finances(io, finances);
    io_finances(io, last_finances);
    io_ints(io, active_roster, TEAM_ROSTER_SLOTS);
    io_ints(io, secondary_roster, TEAM_ROSTER_SLOTS);
    if (io.in_version(TEAMS_FULL_DISABLED_LIST_VERSION)) {
        io_ints(io, disabled_list, TEAM_ROSTER_SLOTS);
    } else {
        io_ints(io, disabled_list, TEAMS_OLD_DISABLED_LIST_SLOTS);
        if (io.reading()) {
            for (int32_t i = TEAMS_OLD_DISABLED_LIST_SLOTS; i < TEAM_ROSTER_SLOTS; ++i) disabled_list[i] = 0;
        }
    }
    io(show_caps_option);

    // --- Identity, organisation and staff ---
    for (int32_t day = 4; day < TEAM_DAYS_OF_WEEK; ++day) io_lineup(io, day_lineups[day]);
    io_ints(io, roster, TEAM_ROSTER_SLOTS);
    io_ints(io, staff, TEAM_STAFF_SLOTS);
    io(team_id);
    io(inactive);
    io(name);
    io(abbr);
    io(nickname);
    io(logo_file);
    io(gender);
    io(city_id);
    io(park_id);
    io(league_id);
    io(sub_league_id);
    io(nation_id);
    io(human_team);
    io(human_id);
    io(prevent_any_moves);
    io(background_color);
    io(secondary_color);
    io(text_color);
    io(level);
    io(parent_team_id);
    io_ints(io, affiliates, TEAM_AFFILIATE_SLOTS);
    io(new_pitching_coach_wanted);
    io(new_hitting_coach_wanted);
    io(new_manager_wanted);
    io(new_general_manager_wanted);
    io_ints(io, reserved_int_c, TEAM_RESERVED_INTS);
    io(allstar_team);
    io(historical_id);
    io(power_rank_last_week);
    io(protection_list_submitted);
    io(reserved_text);
    io(protection_list_done);

    // --- Options, exchange texts and uniform colours ---
    io(team_focus);
    io(team_focus_flag);
    io(use_day_lineups);
    io(allow_alternative_lineup);
    io(allow_depth_chart_subs);
    io(clear_day_lineup_after_use);
    for (uint8_t& vs_rhp : day_lineup_vs_rhp) io(vs_rhp);
    io(historical_franchise_id);
    io(last_exchange_date);
    for (ZIRK_STRING& text : transaction_texts) io(text);
    io(finances.previous_balance);
    io(last_finances.previous_balance);
    io(ballcaps_main_color);
    io(ballcaps_visor_color);
    io(jersey_main_color);
    io(jersey_secondary_color);
    io(jersey_pin_stripes_color);
    io(default_jersey_id);
    io(team_file_imported);
    io(expansion_team);
    uint8_t reserved[TEAM_RESERVED_BYTES] = {};
    io.io_bytes(reserved, TEAM_RESERVED_BYTES);

    // --- The season's games, the histories and the scouting ---
    io_owned_list<GAME_RESULT>(io, game_results, GAME_RESULT_SIZE);
    if (io.writing() && put_away_histories_ != nullptr) {
        // The seasons put away are written as their stored bytes, then the newer ones; they stay put away.
        write_season_records(io, *put_away_histories_, histories_);
    } else {
        // (Reading appends, to the seasons put away too.)
        if (io.reading() && put_away_histories_ != nullptr) held_histories();
        io_owned_list<TEAM_HISTORY>(io, histories_, TEAM_HISTORY_MIN_STORED_SIZE,
                                    [] { return new (std::nothrow) TEAM_HISTORY(0); });
        // A team read in holds its past seasons until the day's end puts them away.
        if (io.reading()) note_histories_held();
    }
    if (io.reading() && legacy_world) return io.ok();
    io_owned_list<SCOUTING_REPORT>(io, scouting_reports, SCOUTING_REPORT_MIN_SIZE);
    io_scouting_money(io, finances);
    io_scouting_money(io, last_finances);

    // --- The later additions, by version ---
    if (io.in_version(TEAMS_DRAFT_LISTS_VERSION)) {
        io_owned_list<DRAFT_LIST>(io, draft_lists, DRAFT_LIST_SIZE);
    }
    if (io.in_version(TEAMS_DAY_STARTERS_VERSION)) {
        io_ints(io, day_starters, TEAM_DAYS_OF_WEEK);
        io(sit_tired_day_starter);
    }
    if (io.in_version(TEAMS_RESERVED_INT_A_VERSION)) io(reserved_int_a);
    if (io.in_version(TEAMS_RESERVED_INT_B_VERSION)) io(reserved_int_b);
    if (io.in_version(TEAMS_DRAFT_PICKS_VERSION)) io_id_list(io, unsigned_draft_picks);  // count, then each id
    if (io.in_version(TEAMS_CLINCH_VERSION)) {
        io(games_out);
        io(clinched);
    }
    if (io.in_version(TEAMS_RECORD_BOOK_VERSION)) io(record_book);
    if (io.in_version(TEAMS_DRAFT_BUDGET_VERSION)) io(draft_budget);
    if (io.in_version(TEAMS_TRADE_CASH_VERSION)) {
        io(finances.cash_from_trades);
        io(last_finances.cash_from_trades);
    }
    return io.ok();
}
