// The ranges of a club's settings as the team page enforces them.
#include "model/team/team_setting_ranges.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>

#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/staff/coach.h"
#include "model/team/strategy_settings.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"

namespace {

// Checks a club's settings, strategy cells and contract offers against fixed limits, and lists the
// players a club's record names. The checks share one convention: an empty string means that
// everything lies in range, otherwise the text describes the first value found outside, so the
// order of the tests decides which problem is reported. They change nothing in the records they
// read. The club check calls the strategy cell check for its cells, while the two offer checks
// stand alone.
std::string outside(const char* name, int64_t value, int64_t lowest, int64_t highest) {
    return std::string(name) + " is " + std::to_string(value) + ", outside " + std::to_string(lowest) + " to " +
           std::to_string(highest);
}

// Both ends belong to the range. The 64-bit parameters let the various narrower setting types be
// compared without wrapping.
bool in_range(int64_t value, int64_t lowest, int64_t highest) { return value >= lowest && value <= highest; }

// The starts codes of a depth chart's utility players ("Never" to "Ev. 20th Game").
bool starts_code(int32_t code) { return (code >= 0 && code <= 7) || code == 10 || code == 15 || code == 20; }

}  // namespace

// The sliders are tested in the order of the table, which pairs each with the name used in the
// message. A slider added to the cell is checked only once it has a row here.
std::string strategy_cell_out_of_range(const STRATEGY_SETTINGS& cell) {
    const struct {
        const char* name;
        int32_t value;
    } values[] = {{"stealing", cell.stealing},
                  {"running", cell.running},
                  {"pinch running", cell.pinchrun},
                  {"pinch hitting for position players", cell.pinchhit_pos},
                  {"pinch hitting for pitchers", cell.pinchhit_pitch},
                  {"hook on starters", cell.hook_start},
                  {"hook on relievers", cell.hook_relief},
                  {"closer use", cell.closer},
                  {"left/right match-ups", cell.lr_matchup},
                  {"bunting for a hit", cell.bunt_hit},
                  {"sacrifice bunts", cell.bunt},
                  {"hit and run", cell.hit_run},
                  {"run and hit", cell.run_hit},
                  {"squeeze", cell.squeeze},
                  {"pitching around", cell.pitch_around},
                  {"intentional walks", cell.intentional_walk},
                  {"holding runners", cell.hold_runner},
                  {"guarding the lines", cell.guard_lines},
                  {"infield in", cell.infield_in},
                  {"outfield in", cell.outfield_in},
                  {"corners in", cell.corners_in},
                  {"infield shift", cell.shift_if},
                  {"outfield shift", cell.shift_of}};
    for (const auto& value : values) {
        if (!in_range(value.value, STRATEGY_CELL_LOWEST, STRATEGY_CELL_HIGHEST))
            return outside(value.name, value.value, STRATEGY_CELL_LOWEST, STRATEGY_CELL_HIGHEST);
    }
    return "";
}

// Stops at the first setting out of range, so a caller that mends one value has to ask again to
// learn of the next. The league matters only to the scouting budget limit near the end.
std::string team_settings_out_of_range(const TEAM& team, const LEAGUE* league) {
    const auto lineup_positions = [](const LINEUP_SLOT (&lineup)[TEAM_LINEUP_SLOTS], const char* kind) -> std::string {
        for (const LINEUP_SLOT& slot : lineup) {
            // Position 10 passes and 11 is reported. An empty slot is tested as well, since
            // player_id is not looked at here.
            if (slot.position > 10) return outside(kind, slot.position, 0, 10);
        }
        return "";
    };
    // A player stands in one slot of a lineup, a pitcher in one slot of the rotation: the team page never
    // puts one twice.
    const auto twice = [](const int32_t* ids, int32_t count) -> int32_t {
        // Finds the first repeated id: for 7, 0, 9, 0, 7 the answer is 7. Zeros are passed over,
        // so empty slots may repeat, and 0 is free to mean that nothing was named twice.
        std::set<int32_t> seen;
        for (int32_t i = 0; i < count; ++i)
            if (ids[i] != 0 && !seen.insert(ids[i]).second) return ids[i];
        return 0;
    };
    // Players are compared before positions, so a lineup with both faults is reported for the
    // player.
    const auto lineup_twice = [&](const LINEUP_SLOT (&lineup)[TEAM_LINEUP_SLOTS], const char* kind) -> std::string {
        int32_t ids[TEAM_LINEUP_SLOTS] = {};
        for (int32_t i = 0; i < TEAM_LINEUP_SLOTS; ++i) ids[i] = lineup[i].player_id;
        const int32_t id = twice(ids, TEAM_LINEUP_SLOTS);
        if (id != 0) return std::string(kind) + " names player " + std::to_string(id) + " in two slots";
        // Nor does it put two players at one position.
        int32_t positions[TEAM_LINEUP_SLOTS] = {};
        // An empty slot counts as position 0 whatever position it still carries, and twice passes
        // over 0. Two filled slots at position 6 are reported; one filled and one empty slot at 6
        // are not.
        for (int32_t i = 0; i < TEAM_LINEUP_SLOTS; ++i) positions[i] = lineup[i].player_id != 0 ? lineup[i].position : 0;
        const int32_t position = twice(positions, TEAM_LINEUP_SLOTS);
        return position != 0 ? std::string(kind) + " puts two players at position " + std::to_string(position) : "";
    };
    for (const auto& lineup : team.lineups) {
        // The second test runs only if the first found nothing, so the earlier message is kept.
        std::string why = lineup_positions(lineup, "a lineup position");
        if (why.empty()) why = lineup_twice(lineup, "a lineup");
        if (!why.empty()) return why;
    }
    for (const auto& lineup : team.day_lineups) {
        std::string why = lineup_positions(lineup, "a seven-day lineup position");
        if (why.empty()) why = lineup_twice(lineup, "a seven-day lineup");
        if (!why.empty()) return why;
    }
    // The size is clamped because its own range test comes further down; without the clamp a size
    // beyond TEAM_ROTATION_SLOTS would make twice read past the array. Slots after the rotation's
    // size may repeat a pitcher.
    if (const int32_t id = twice(team.rotation, std::clamp<int32_t>(team.rotation_size, 0, TEAM_ROTATION_SLOTS)); id != 0)
        return "the rotation names pitcher " + std::to_string(id) + " in two slots";
    for (const auto& chart : team.depth_charts) {
        // A player starts at one position of a chart: naming him the starter of another takes him off the first.
        int32_t starters[TEAM_DEPTH_CHART_POSITIONS] = {};
        // The starters are copied into a flat array because twice takes plain ids. Only starters
        // are compared, so a player may back up several positions.
        for (int32_t q = 0; q < TEAM_DEPTH_CHART_POSITIONS; ++q) starters[q] = chart[q].starter_id;
        if (const int32_t id = twice(starters, TEAM_DEPTH_CHART_POSITIONS); id != 0)
            return "a depth chart names player " + std::to_string(id) + " the starter at two positions";
        for (const DEPTH_CHART_ENTRY& entry : chart) {
            for (const DEPTH_CHART_BACKUP& backup : entry.backups) {
                // The codes are not a full run: 7 and 10 pass, while 8, 9 and 11 are refused.
                if (!starts_code(backup.setting_a)) return outside("a depth chart's starts", backup.setting_a, 0, 20);
            }
        }
    }
    if (!in_range(team.rotation_size, 0, TEAM_ROTATION_SLOTS))
        return outside("the rotation size", team.rotation_size, 0, TEAM_ROTATION_SLOTS);
    if (!in_range(team.next_starter, 0, TEAM_ROTATION_SLOTS))
        return outside("the next starter", team.next_starter, 0, TEAM_ROTATION_SLOTS);
    if (!in_range(team.rotation_mode, 0, 2)) return outside("the rotation mode", team.rotation_mode, 0, 2);
    for (const auto& group : team.strategy) {
        for (const STRATEGY_SETTINGS& cell : group) {
            // The cell's message is put behind a prefix, as in "a strategy cell's stealing is 6,
            // outside -5 to 5".
            std::string why = strategy_cell_out_of_range(cell);
            if (!why.empty()) return "a strategy cell's " + why;
        }
    }
    const struct {
        const char* name;
        int32_t value;
    } roster[] = {{"favour average to on-base", team.favor_avg_to_obp},
                  {"favour defence to offence", team.favor_defense_to_offense},
                  {"favour speed to power", team.favor_speed_to_power},
                  {"favour veterans to prospects", team.favor_veterans_to_prospects},
                  {"favour pitching to hitting", team.favor_pitching_to_hitting}};
    // These sliders have a wider range than those of a strategy cell: 8 is accepted here and
    // refused there.
    for (const auto& value : roster) {
        if (!in_range(value.value, ROSTER_STRATEGY_LOWEST, ROSTER_STRATEGY_HIGHEST))
            return outside(value.name, value.value, ROSTER_STRATEGY_LOWEST, ROSTER_STRATEGY_HIGHEST);
    }
    if (team.team_focus > 2) return outside("the team focus", team.team_focus, 0, 2);
    // The switches are stored as bytes, so only values above 1 need to be caught.
    for (const uint8_t flag : {team.use_day_lineups, team.allow_alternative_lineup, team.allow_depth_chart_subs,
                               team.clear_day_lineup_after_use, team.sit_tired_day_starter,
                               team.protection_list_submitted}) {
        if (flag > 1) return outside("a switch", flag, 0, 1);
    }
    for (const uint8_t vs_rhp : team.day_lineup_vs_rhp) {
        if (vs_rhp > 1) return outside("a seven-day lineup's starter hand", vs_rhp, 0, 1);
    }
    const double price = team.finances.ticket_price;
    // The finiteness test is needed because a NaN makes both comparisons false and would pass. A
    // price of 0 and one of exactly 1.0e6 are accepted.
    if (!std::isfinite(price) || price < 0 || price > 1.0e6)
        return "the ticket price is " + std::to_string(price) + ", not a price";
    // The team page holds the scouting budget to five times the league's average.
    if (league == nullptr) league = lookups().league(team.league_id);
    // Worked out in 64 bits, because five times an average of 500,000,000 is 2,500,000,000, more
    // than an int32_t holds. If no league is found, or its average is not positive, the limit is
    // INT32_MAX and only a negative budget can fail.
    const int64_t most_budget = league != nullptr && league->rules_average_scouting_budget > 0
                                    ? int64_t{5} * league->rules_average_scouting_budget
                                    : INT32_MAX;
    if (team.finances.scouting_budget < 0 || team.finances.scouting_budget > most_budget)
        return outside("the scouting budget", team.finances.scouting_budget, 0, most_budget);
    // Each share is tested by itself as a percentage; their sum plays no part.
    for (const int32_t share : {team.finances.scouting_major, team.finances.scouting_minor,
                                team.finances.scouting_amateur, team.finances.scouting_international}) {
        if (!in_range(share, 0, 100)) return outside("a scouting share", share, 0, 100);
    }
    return "";
}

std::string contract_offer_out_of_range(const PLAYER_CONTRACT& offer) {
    if (!in_range(offer.years, 1, CONTRACT_MAX_YEARS)) return outside("the offer's years", offer.years, 1, CONTRACT_MAX_YEARS);
    // Current years count from 0: an offer of 3 years accepts 0 to 2 and refuses 3. The length is
    // tested first, so the upper limit in this message is at least 0.
    if (offer.current_year >= offer.years) return outside("the offer's current year", offer.current_year, 0, offer.years - 1);
    // All salary entries are read, not just those within the offer's years, so a negative amount
    // left behind the last year also refuses the offer.
    for (int32_t year = 0; year < CONTRACT_MAX_YEARS; ++year) {
        if (offer.salary[year] < 0) return outside("a salary of the offer", offer.salary[year], 0, INT32_MAX);
    }
    // The two minimums are cast because a braced list in a loop needs a single element type.
    for (const int32_t bonus : {offer.minimum_pa_bonus, offer.minimum_ip_bonus, offer.mvp_bonus,
                                offer.top_pitcher_award_bonus, static_cast<int32_t>(offer.minimum_pa),
                                static_cast<int32_t>(offer.minimum_ip)}) {
        if (bonus < 0) return outside("a bonus of the offer", bonus, 0, INT32_MAX);
    }
    return "";
}

// A coach's contract has one salary for its whole length, and its job is an index into the club's
// staff slots, counted from 0.
std::string coach_offer_out_of_range(const COACH_CONTRACT& offer) {
    if (!in_range(offer.years, 1, COACH_OFFER_LONGEST)) return outside("the offer's years", offer.years, 1, COACH_OFFER_LONGEST);
    if (offer.salary < 0) return outside("the offer's salary", offer.salary, 0, INT32_MAX);
    if (!in_range(offer.job, 0, TEAM_STAFF_SLOTS - 1)) return outside("the offer's job", offer.job, 0, TEAM_STAFF_SLOTS - 1);
    return "";
}

// The set answers whether an id was already met, and the vector keeps the order of first mention.
// Someone on the roster and in a lineup therefore appears once, at his roster place.
std::vector<int32_t> player_ids_named_by(const TEAM& team) {
    std::vector<int32_t> ids;
    std::set<int32_t> seen;
    const auto name = [&](int32_t id) {
        if (id != 0 && seen.insert(id).second) ids.push_back(id);
    };
    // The scan covers all slots of a list and does not stop at a 0, so ids behind a gap are found.
    for (const int32_t* list : {team.roster, team.active_roster, team.secondary_roster, team.disabled_list})
        for (int32_t i = 0; i < TEAM_ROSTER_SLOTS; ++i) name(list[i]);
    for (const auto& lineup : team.lineups)
        for (const LINEUP_SLOT& slot : lineup) name(slot.player_id);
    for (const auto& lineup : team.day_lineups)
        for (const LINEUP_SLOT& slot : lineup) name(slot.player_id);
    for (const int32_t id : team.day_starters) name(id);
    for (const auto& chart : team.depth_charts) {
        for (const DEPTH_CHART_ENTRY& entry : chart) {
            name(entry.starter_id);
            for (const DEPTH_CHART_BACKUP& backup : entry.backups) name(backup.player_id);
        }
    }
    // The entire rotation array is read here, whatever rotation_size says, unlike the duplicate
    // test in team_settings_out_of_range.
    for (const int32_t id : team.rotation) name(id);
    for (const SPOT_STARTER& spot : team.spot_starters) name(spot.player_id);
    for (const int32_t id : team.mop_up_relievers) name(id);
    for (const int32_t id : team.middle_relievers) name(id);
    for (const int32_t id : team.setup_relievers) name(id);
    for (const int32_t id : team.closers) name(id);
    return ids;
}
