// The pitching staff chart: its roles and editing, the race's pressure, the choice of the day's starter,
// the probable starters of the coming days and the computer's staff builder.
#include <algorithm>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_playoffs.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_fatigue.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/schedule_store.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

namespace {

constexpr int32_t DEFAULT_ROTATION_SIZE = 5;
// Bounds the search for starters, so a team with too few pitchers ends with empty spots instead of
// looping on.
constexpr int32_t FILL_ROUNDS = 100;
// A closer joins the rotation's fill rounds only from this round on.
constexpr int32_t CLOSER_FILL_ROUND = 11;
// The season from which a five-man computer rotation mixes strict and rested starts.
constexpr int32_t MIXED_ROTATION_SEASON = 2005;

// The slots of one role other than the spot starters; null for another role.
int32_t* role_slots(TEAM& team, int32_t role, int32_t& count) {
    switch (role) {
        case STAFF_ROLE_ROTATION: count = TEAM_ROTATION_SLOTS; return team.rotation;
        case STAFF_ROLE_MOP_UP: count = TEAM_MOP_UP_RELIEVERS; return team.mop_up_relievers;
        case STAFF_ROLE_MIDDLE: count = TEAM_MIDDLE_RELIEVERS; return team.middle_relievers;
        case STAFF_ROLE_SETUP: count = TEAM_SETUP_RELIEVERS; return team.setup_relievers;
        case STAFF_ROLE_CLOSER: count = TEAM_CLOSERS; return team.closers;
        // The zero count matters as much as the null: a caller looping up to count then never
        // touches the pointer.
        default: count = 0; return nullptr;
    }
}

// Must agree with role_slots, because valid_slot relies on these counts before slot_ref indexes
// the arrays.
int32_t role_slot_count(int32_t role) {
    if (role == STAFF_ROLE_SPOT_STARTER) return TEAM_SPOT_STARTERS;
    switch (role) {
        case STAFF_ROLE_ROTATION: return TEAM_ROTATION_SLOTS;
        case STAFF_ROLE_MOP_UP: return TEAM_MOP_UP_RELIEVERS;
        case STAFF_ROLE_MIDDLE: return TEAM_MIDDLE_RELIEVERS;
        case STAFF_ROLE_SETUP: return TEAM_SETUP_RELIEVERS;
        case STAFF_ROLE_CLOSER: return TEAM_CLOSERS;
        default: return 0;
    }
}

// An unknown role has no slots, so every index is refused for it.
bool valid_slot(int32_t role, int32_t index) { return index >= 0 && index < role_slot_count(role); }

// The role and index must have passed valid_slot; nothing is checked here, and an unknown role
// would index a null pointer.
int32_t& slot_ref(TEAM& team, int32_t role, int32_t index) {
    if (role == STAFF_ROLE_SPOT_STARTER) return team.spot_starters[index].player_id;
    int32_t count = 0;
    return role_slots(team, role, count)[index];
}

void put_into_slot(TEAM& team, int32_t role, int32_t index, int32_t player_id) {
    slot_ref(team, role, index) = player_id;
    // The days belong to the occupant, so they are set afresh for a new pitcher and dropped when
    // the slot is emptied.
    if (role == STAFF_ROLE_SPOT_STARTER) team.spot_starters[index].days = player_id != 0 ? SPOT_STARTER_DAYS : 0;
}

// A day-to-day injury does not count as hurt, so such a pitcher may still start where this test is
// used.
bool is_hurt(const PLAYER& player) { return player.injury_is_injured != 0 && player.injury_dtd_injury == 0; }

double readiness(const PLAYER& player) {
    FATIGUE_STATE state;
    return player.get_fatigue_state(state, true).readiness;
}

// The strategy role the human manager set for the pitcher (11..13), else 0.
int32_t strategy_role(const PLAYER& player) {
    const int32_t code = player.force_start_position;
    return code >= PITCHER_ROLE_STARTER && code <= PITCHER_ROLE_CLOSER ? code : 0;
}

// The sorts of the staff builder: best first by one evaluation value (its
// talent form for a team that ranks by talent), ties by the higher player id.
enum STAFF_SORT : int32_t { SORT_OVERALL, SORT_RELIEF, SORT_PITCHING };

// The order holds only for the values at the time of the call, so the staff builder sorts again
// whenever it needs another key or has changed the values.
void sort_staff(PTRARRAY& list, int32_t key, bool talent) {
    switch (key) {
        case SORT_RELIEF:
            list.sort<PLAYER>(talent ? compare_players_by_ai_work_value_m : compare_players_by_ai_work_value_l, 0);
            break;
        case SORT_PITCHING:
            list.sort<PLAYER>(talent ? compare_players_by_ai_work_value_g : compare_players_by_ai_work_value_b, 0);
            break;
        default:
            list.sort<PLAYER>(talent ? compare_players_by_ai_work_value_d : compare_players_by_ai_work_value_c, 0);
            break;
    }
}

// Rounds to a whole number at each call: 80 scaled by 1.01 is 80.8 and becomes 81.
int16_t scaled(int32_t value, double factor) { return static_cast<int16_t>(round_to_int(value * factor)); }

// The games of the series the team plays in the current playoff round; 0 when none.
int32_t current_series_length(const LEAGUE& league, int32_t team_id) {
    for (int32_t i = 0; i < league.playoff_fixtures.get_count(); ++i) {
        const auto* fixture = league.playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i);
        // Finished series and those of other rounds are passed over, so a team whose series has
        // ended gets 0.
        if (fixture == nullptr || fixture->finished != 0) continue;
        if (fixture->round != league.league_playoffs.round) continue;
        if (fixture->team_id0 == team_id || fixture->team_id1 == team_id) return fixture->best_of;
    }
    return 0;
}

}  // namespace

// --- The chart -----------------------------------------------------------------------------

int32_t TEAM::get_rotation_size_in_force() const {
    // A size of 0 or one beyond the array is read as five, which keeps loops over the rotation
    // inside its bounds.
    return rotation_size >= 1 && rotation_size <= TEAM_ROTATION_SLOTS ? rotation_size : DEFAULT_ROTATION_SIZE;
}

// Spots count from 1 while the rotation array counts from 0, so users subtract one. If the
// rotation shrinks from five to four, a stored spot of 5 is read as 1.
int32_t TEAM::get_next_starter_spot() const {
    const int32_t size = get_rotation_size_in_force();
    return next_starter >= 1 && next_starter <= size ? next_starter : 1;
}

// The first match wins and spot starters are searched last. A pitcher who is both spot starter and
// reliever is thus reported by his bullpen role.
int32_t TEAM::get_pitcher_staff_role(int32_t player_id) const {
    // Empty slots hold 0, so without this test player 0 would be found in the first vacant one.
    if (player_id == 0) return STAFF_ROLE_NONE;
    auto in = [player_id](const int32_t* slots, int32_t count) {
        return std::find(slots, slots + count, player_id) != slots + count;
    };
    if (in(rotation, TEAM_ROTATION_SLOTS)) return STAFF_ROLE_ROTATION;
    if (in(mop_up_relievers, TEAM_MOP_UP_RELIEVERS)) return STAFF_ROLE_MOP_UP;
    if (in(middle_relievers, TEAM_MIDDLE_RELIEVERS)) return STAFF_ROLE_MIDDLE;
    if (in(setup_relievers, TEAM_SETUP_RELIEVERS)) return STAFF_ROLE_SETUP;
    if (in(closers, TEAM_CLOSERS)) return STAFF_ROLE_CLOSER;
    for (const SPOT_STARTER& spot : spot_starters)
        if (spot.player_id == player_id) return STAFF_ROLE_SPOT_STARTER;
    return STAFF_ROLE_NONE;
}

void TEAM::clear_pitching_staff() {
    std::fill(std::begin(rotation), std::end(rotation), 0);
    std::fill(std::begin(mop_up_relievers), std::end(mop_up_relievers), 0);
    std::fill(std::begin(middle_relievers), std::end(middle_relievers), 0);
    std::fill(std::begin(setup_relievers), std::end(setup_relievers), 0);
    std::fill(std::begin(closers), std::end(closers), 0);
    for (SPOT_STARTER& spot : spot_starters) spot = SPOT_STARTER();
}

void TEAM::remove_from_staff_role(int32_t role, int32_t player_id) {
    // Id 0 stands for an empty slot; leaving here also lets set_staff_slot be called with 0 to
    // vacate a slot.
    if (player_id == 0) return;
    if (role == STAFF_ROLE_SPOT_STARTER) {
        for (SPOT_STARTER& spot : spot_starters)
            if (spot.player_id == player_id) spot = SPOT_STARTER();
        return;
    }
    int32_t count = 0;
    int32_t* slots = role_slots(*this, role, count);
    for (int32_t i = 0; i < count; ++i)
        if (slots[i] == player_id) slots[i] = 0;
}

void TEAM::remove_from_pitching_staff(int32_t player_id) {
    // Steps through the role codes as consecutive numbers, so only roles numbered between rotation
    // and closer are cleared.
    for (int32_t role = STAFF_ROLE_ROTATION; role <= STAFF_ROLE_CLOSER; ++role) remove_from_staff_role(role, player_id);
}

// Puts the pitcher into the slot and replaces whoever held it. A rotation spot ends his other
// staff roles, while a relief or spot role ends only his rotation spot and an earlier slot of the
// same role. A refused slot leaves the chart untouched.
bool TEAM::set_staff_slot(int32_t player_id, int32_t slot_index, int32_t role) {
    if (!valid_slot(role, slot_index)) return false;
    if (role == STAFF_ROLE_ROTATION)
        remove_from_pitching_staff(player_id);
    else
        remove_from_staff_role(role, player_id);
    // Keeps a pitcher who is given another role from staying in the rotation as well.
    remove_from_staff_role(STAFF_ROLE_ROTATION, player_id);
    put_into_slot(*this, role, slot_index, player_id);
    return true;
}

// Player_id goes to the first slot and its former holder to the other. If pitcher 7 closes and
// pitcher 9 comes from a setup slot, 9 becomes the closer and 7 overwrites him in the setup slot.
bool TEAM::swap_staff_slots(int32_t slot_index, int32_t role, int32_t other_role, int32_t other_index,
                            int32_t player_id) {
    if (!valid_slot(role, slot_index) || !valid_slot(other_role, other_index)) return false;
    if (role == other_role && slot_index == other_index) return true;
    // The holder must be read before the slot is overwritten, or he would drop out of the chart.
    const int32_t holder = slot_ref(*this, role, slot_index);
    // Removal comes before placement; the other way round it would wipe the slot just filled.
    remove_from_staff_role(role, player_id);
    put_into_slot(*this, role, slot_index, player_id);
    if (holder != 0 && holder != player_id) {
        remove_from_staff_role(other_role, holder);
        put_into_slot(*this, other_role, other_index, holder);
    }
    return true;
}

// --- The race and the day's starter ------------------------------------------------------------

int32_t TEAM::get_pennant_pressure() const {
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return 0;
    if (league->league_state == LEAGUE_STATE_PLAYOFFS) return 2;
    if (league->league_state != LEAGUE_STATE_REGULAR_SEASON) return 0;
    const int32_t games = league->rules_schedule_games_per_team;
    const int32_t r = games - g;
    if (r == 0) return 2;
    // The race counts only in the last fifth of the schedule: with 162 games, from 32 remaining
    // games on.
    if (r > games / 5) return 0;
    int32_t pressure = 0;
    if (pos == 1) {
        // The nearer the magic number is to the games left, the less settled the lead. With 8
        // games left, a magic number of 8 gives 2, one of 6 gives 1 and one of 4 gives 0. The test
        // of r covers a team that has played more than its schedule.
        const double x = r > 0 ? static_cast<double>(magic_number) / r : 0.0;
        pressure = x > 0.9 ? 2 : (x > 0.6 ? 1 : 0);
    } else if (r <= gb) {
        // A team trailing by at least as many games as remain feels no pressure, except when the
        // two are equal within the last three games.
        pressure = (gb == r && r <= 3) ? 2 : 0;
    } else {
        // Being close matters most: two games back gives 2, four gives 1 and six gives 0.
        pressure = gb > 5 ? 0 : (gb > 2 ? 1 : 2);
    }
    // With ten or more games left the value drops by one, so in the regular season 2 is reached
    // only over the last nine games.
    if (pressure > 0 && r > 9) --pressure;
    return pressure;
}

// Sets next_starter, counted from 1. Mode 0 takes the first rested spot from the top, mode 1
// leaves the turn as it is, and mode 2 mixes full and shorter rest. The highest pressure puts mode
// 2 under the rules of mode 0.
void TEAM::choose_next_starter() {
    if (rotation_mode == 1) return;
    const int32_t size = get_rotation_size_in_force();
    // The days of rest asked for equal the rotation's size, but a sixth starter does not raise
    // them beyond five.
    int32_t n = size == 6 ? 5 : size;
    const int32_t pressure = get_pennant_pressure();
    const LEAGUE* league = lookups().league(league_id);
    const bool playoffs = league != nullptr && league->league_state == LEAGUE_STATE_PLAYOFFS;
    int32_t chosen = 0;
    if (rotation_mode == 0 || pressure == 2) {
        if (pressure == 2) --n;
        const double bar = 85.0 - 0.025 * pressure;
        // The search begins at the first spot rather than at the current turn, so the head of the
        // rotation pitches whenever rested.
        for (int32_t spot = 0; spot < size && chosen == 0; ++spot) {
            const PLAYER* pitcher = lookups().player(rotation[spot]);
            if (rotation[spot] == 0 || pitcher == nullptr || is_hurt(*pitcher)) continue;
            const int32_t rest = pitcher->get_days_of_rest();
            // A five-man rotation asks for five days, or four under the highest pressure. The
            // playoffs carry that pressure and also allow one day less, so three are enough there.
            if (readiness(*pitcher) >= bar && (rest >= n || (playoffs && rest >= n - 1))) chosen = spot + 1;
        }
    } else if (rotation_mode == 2) {
        const WORLD* world = lookups().world();
        const int32_t today = world != nullptr ? world->current_date.day : 0;
        for (int32_t spot = 0; spot < size && chosen == 0; ++spot) {
            const PLAYER* pitcher = lookups().player(rotation[spot]);
            // Stricter than is_hurt: here a day-to-day injury rules the pitcher out too.
            if (rotation[spot] == 0 || pitcher == nullptr || pitcher->injury_is_injured != 0) continue;
            if (readiness(*pitcher) < 100.0) continue;
            const int32_t d = pitcher->get_days_of_rest() - 1;
            // The parity of his personal number plus the day of the month lets a pitcher start on
            // the shorter rest only on alternate days. Any pressure lifts that limit.
            const bool alternate = (pitcher->personal_number_a + today) % 2 == 0 || pressure > 0;
            // With five spots, six days of rest pass outright since d is then 5, while five days
            // pass only when alternate is true.
            if (d >= n || (d == n - 1 && alternate) || (d <= n - 2 && playoffs)) chosen = spot + 1;
        }
        // Only when no spot in order is rested enough does the longest-idle starter go.
        int32_t most_days = -1;
        for (int32_t spot = 0; spot < size && chosen == 0; ++spot) {
            const PLAYER* pitcher = lookups().player(rotation[spot]);
            if (rotation[spot] == 0 || pitcher == nullptr || pitcher->injury_is_injured != 0) continue;
            if (readiness(*pitcher) < 100.0) continue;
            // Six days without a pitch count as no appearance on record.
            const int32_t rest = pitcher->get_days_of_rest();
            // The large figure puts a pitcher without a recent appearance ahead of anyone with a
            // countable rest.
            const int32_t days = rest >= PLAYER_FATIGUE_DAYS ? 1000 : rest;
            // The strict comparison lets the earlier spot win a tie.
            if (days > most_days) {
                most_days = days;
                next_starter = static_cast<uint8_t>(spot + 1);
            }
        }
        // The loop has already stored its pick in next_starter, so falling through would overwrite
        // it. The value stays at -1 when a spot was chosen before or when nobody qualified.
        if (most_days >= 0) return;
    }
    // The last resort ignores days of rest and takes the readiest pitcher who is not out hurt.
    // Starting from -1 lets a readiness of 0 still count.
    if (chosen == 0) {
        double best = -1.0;
        for (int32_t spot = 0; spot < size; ++spot) {
            const PLAYER* pitcher = lookups().player(rotation[spot]);
            if (rotation[spot] == 0 || pitcher == nullptr || is_hurt(*pitcher)) continue;
            const double ready = readiness(*pitcher);
            if (ready > best) {
                best = ready;
                chosen = spot + 1;
            }
        }
    }
    // With nobody able to pitch the turn goes to spot 1, so next_starter remains a valid spot
    // number.
    next_starter = static_cast<uint8_t>(chosen != 0 ? chosen : 1);
}

// Projects the rotation day by day from today without changing next_starter. Modes 1 and 2 simply
// pass the turn along, whereas mode 0 simulates the pitchers' rest. A negative offset gives 0.
int32_t TEAM::get_probable_starter(int32_t days_ahead) {
    list_active_roster();
    if (days_ahead < 0) return 0;
    const int32_t size = get_rotation_size_in_force();
    // A pitcher out hurt (not day-to-day) starts no game: his turn goes to the next spot of the rotation whose
    // pitcher can pitch (his own when nobody can).
    const auto can_start_from = [&](int32_t spot) {
        for (int32_t i = 0; i < size; ++i) {
            // The subtraction and addition of one wrap a count that starts at 1: from spot 4 of
            // five the candidates are 4, 5, 1, 2 and 3.
            const int32_t candidate = (spot - 1 + i) % size + 1;
            const PLAYER* pitcher = lookups().player(rotation[candidate - 1]);
            if (pitcher == nullptr || !is_hurt(*pitcher)) return candidate;
        }
        return spot;
    };
    int32_t spot = get_next_starter_spot();
    if (days_ahead == 0) return rotation[can_start_from(spot) - 1];
    const WORLD* world = lookups().world();
    // Without a world there is no calendar to step through, so today's starter is the answer for
    // any later day.
    if (world == nullptr) return rotation[can_start_from(spot) - 1];
    CALENDAR_DATE day = world->current_date;
    auto plays = [&](const CALENDAR_DATE& d) { return team_plays_on_date(world->scheduled_games, d, team_id); };
    if (rotation_mode == 1 || rotation_mode == 2) {
        spot = can_start_from(spot);
        for (int32_t k = 0; k < days_ahead; ++k) {
            // The turn moves only on days with a game. From spot 2, with games today and tomorrow,
            // the starter two days ahead is spot 4 if nobody is hurt; a day off tomorrow would
            // make it spot 3.
            if (plays(day)) spot = can_start_from(spot % size + 1);
            day.add_days(1);
        }
        return rotation[spot - 1];
    }
    // Holds the pitches by day for each spot, oldest first. It is a copy, so the simulated starts
    // below do not touch the players' fatigue.
    int32_t rest[TEAM_ROTATION_SLOTS][PLAYER_FATIGUE_DAYS] = {};
    bool missing[TEAM_ROTATION_SLOTS] = {};
    int32_t missing_count = 0;
    for (int32_t s = 0; s < size; ++s) {
        const PLAYER* pitcher = lookups().player(rotation[s]);
        if (rotation[s] == 0 || pitcher == nullptr || is_hurt(*pitcher)) {
            missing[s] = true;
            ++missing_count;
            continue;
        }
        for (int32_t d = 0; d < PLAYER_FATIGUE_DAYS; ++d) rest[s][d] = pitcher->fatigue_pitches[d];
    }
    if (missing_count > 5) return rotation[spot - 1];
    // Sets how many recent days must be free of pitches. The oldest entries are skipped: one with
    // five spots, two with four, three with three. Each missing starter shortens the demand by a
    // further day, since the others must come round sooner.
    const int32_t window = size >= 5 ? 1 : 6 - size;
    const int32_t first = window + missing_count;
    constexpr int32_t NEWEST = PLAYER_FATIGUE_DAYS - 1;
    for (int32_t k = 0; k < days_ahead; ++k) {
        // Books the expected start of that day. Only zero or not zero is tested later, so the
        // exact count has no effect.
        if (plays(day)) rest[spot - 1][NEWEST] = 100;
        for (int32_t s = 0; s < size; ++s) {
            // Moves the record on by one day: the oldest entry drops out and the new day begins
            // with no pitches.
            for (int32_t d = 0; d < NEWEST; ++d) rest[s][d] = rest[s][d + 1];
            rest[s][NEWEST] = 0;
        }
        // As in the real choice, the first rested spot from the top gets the turn. If nobody is
        // rested, the spot of the day before stands.
        for (int32_t s = 0; s < size; ++s) {
            if (missing[s]) continue;
            bool rested = true;
            for (int32_t d = first; d <= NEWEST && rested; ++d) rested = rest[s][d] == 0;
            // When first reaches the newest entry too few starters are left to ask for rest. With
            // five spots and four missing, the one remaining pitcher is taken day after day.
            if (rested || first >= NEWEST) {
                spot = s + 1;
                break;
            }
        }
        day.add_days(1);
    }
    return rotation[spot - 1];
}

// --- The computer's staff ------------------------------------------------------------------------

void TEAM::auto_set_pitching_staff() {
    // The chart must be empty before the build, because in_staff would otherwise take last time's
    // entries for pitchers already placed.
    clear_pitching_staff();
    LEAGUE* league = lookups().league(league_id);
    const int32_t season = league != nullptr ? league->season_year : 0;
    const bool historical_stats = league != nullptr && league->historical_league != 0 && league->roles_base_real_stats != 0;

    PTRARRAY pitchers{200, 200};
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* p = player_list.get_as<PLAYER>(i);
        if (p == nullptr || p->position != POSITION_PITCHER) continue;
        pitchers.add(p);
        PLAYER_VALUES& v = p->live_part().working_values;
        // The adjustments below are made on a fresh working copy, so the player's own values stay
        // intact and repeated runs do not pile up.
        v = p->values;
        const int32_t grade = p->get_starter_grade(league_id, false);
        if (grade < 4) {
            // A starter grade of 3 keeps 90 percent of the overall value, 2 keeps 80 and 0 keeps
            // 60, which moves weak starters down the rotation's sort.
            const double factor = 1.0 - (4 - grade) * 0.1;
            v.overall_value = scaled(v.overall_value, factor);
            v.talent_value = scaled(v.talent_value, factor);
        }
        if (historical_stats) {
            // The sum must come first, as pitching_stats is read right after it for the totals it
            // prepared.
            p->sum_pitching_stats(season, league_id, 0, -1, 0);
            const PITCHING_STATS& st = p->pitching_stats();
            if (st.ip + st.ipf >= 1) {
                if (grade < 3) {
                    // With gf at 20 and s at 30 the factor is 1 + 0.008 * 80 = 1.64, so past use
                    // outweighs small differences in ability.
                    const double f = 1.0 + 0.008 * (st.gf + 2 * st.s);
                    v.pitching_value = scaled(v.pitching_value, f);
                    v.pitching_value_talent = scaled(v.pitching_value_talent, f);
                    v.relief_value = scaled(v.relief_value, f);
                    v.relief_value_talent = scaled(v.relief_value_talent, f);
                } else {
                    // The break-even is a gs of 20: 30 gives a factor of 1.2, while 5 gives 0.7.
                    const double f = 0.6 + 0.02 * st.gs;
                    v.overall_value = scaled(v.overall_value, f);
                    v.talent_value = scaled(v.talent_value, f);
                }
            }
        } else if (p->role == PITCHER_ROLE_STARTER) {
            v.pitching_value = scaled(v.pitching_value, 1.01);
            v.pitching_value_talent = scaled(v.pitching_value_talent, 1.01);
        } else if (p->role == PITCHER_ROLE_CLOSER) {
            p->sum_season_pitching_stats(league_id, 0, 0, 1, -1);
            const PITCHING_STATS& st = p->pitching_stats();
            // A closer gets his small advantage only with a good enough record: an s of 20 allows
            // a bs of up to 10. The role read here is the one from before, so this must run ahead
            // of the loop that resets the roles.
            if (st.s >= 3 && st.bs <= st.s / 2) {
                v.pitching_value = scaled(v.pitching_value, 1.02);
                v.pitching_value_talent = scaled(v.pitching_value_talent, 1.02);
                v.relief_value = scaled(v.relief_value, 1.02);
                v.relief_value_talent = scaled(v.relief_value_talent, 1.02);
            }
        }
    }
    // With no pitchers the chart stays cleared, and rotation size and mode keep their values.
    if (pitchers.get_count() == 0) return;

    // Rotation size.
    bool forced_by_playoffs = false;
    // A human manager who sets his own lineups keeps his rotation size. Otherwise the league's
    // size applies and a playoff series may shorten it.
    if (human_team == 0 || computer_handles(ROSTER_TASK_LINEUPS)) {
        if (league != nullptr) rotation_size = static_cast<uint8_t>(league->ai_rotation_size);
        if (league != nullptr && league->league_state == LEAGUE_STATE_PLAYOFFS && league->is_playoff_team(team_id)) {
            const int32_t games = current_series_length(*league, team_id);
            // A series of up to five games is played with three starters and one of up to seven
            // with four. A length of 0 means no open series was found and leaves the league's
            // size.
            if (games > 0 && games <= 5) {
                rotation_size = 3;
                forced_by_playoffs = true;
            } else if (games > 0 && games <= 7) {
                rotation_size = 4;
                forced_by_playoffs = true;
            }
        }
    }
    if (rotation_size == 0 || rotation_size > TEAM_ROTATION_SLOTS) rotation_size = DEFAULT_ROTATION_SIZE;
    if (next_starter == 0) next_starter = 1;
    const int32_t size = rotation_size;
    const bool human_org = is_human_organization();
    const bool talent = ranks_by_talent();

    // Roles and rotation mode.
    const bool computer_run = human_team == 0 && allstar_team == 0;
    if (computer_run) {
        // The league stores the mode plus one: 1 means mode 0 and 3 means mode 2. A setting of 0
        // leaves the choice to the rotation's size and the season.
        const int32_t setting = league != nullptr ? league->ai_rotation_mode : 0;
        if (setting != 0)
            rotation_mode = static_cast<uint8_t>(setting - 1);
        else if (size < 5)
            rotation_mode = 1;
        else
            rotation_mode = season < MIXED_ROTATION_SEASON ? 0 : 2;
    }
    if (computer_run) {
        sort_staff(pitchers, SORT_OVERALL, talent);
        int32_t starters = 0;
        for (int32_t i = 0; i < pitchers.get_count(); ++i) {
            PLAYER* p = pitchers.get_as<PLAYER>(i);
            // Role 0 marks a pitcher as not yet assigned, and the second pass over the relief
            // order fills in exactly those.
            p->role = 0;
            if (starters < size && p->get_starter_grade(league_id, false) >= 3) {
                p->role = PITCHER_ROLE_STARTER;
                ++starters;
            }
        }
        sort_staff(pitchers, SORT_RELIEF, talent);
        bool closer_given = false;
        for (int32_t i = 0; i < pitchers.get_count(); ++i) {
            PLAYER* p = pitchers.get_as<PLAYER>(i);
            if (p->role != 0) continue;
            // The list is in relief order, so the first pitcher who is not a starter becomes the
            // closer and those after him relievers.
            p->role = closer_given ? PITCHER_ROLE_RELIEVER : PITCHER_ROLE_CLOSER;
            closer_given = true;
            // In a human organisation the manager's strategy role replaces the computer's choice.
            if (human_org && strategy_role(*p) != 0) p->role = static_cast<uint8_t>(strategy_role(*p));
        }
    }

    // Reads the chart as it stands at that moment, so anyone just placed is passed over by the
    // steps that follow.
    auto in_staff = [this](const PLAYER* p) { return get_pitcher_staff_role(p->id) != STAFF_ROLE_NONE; };
    auto kept_out_of_rotation = [&](const PLAYER* p) {
        const int32_t r = strategy_role(*p);
        return human_org && (r == PITCHER_ROLE_RELIEVER || r == PITCHER_ROLE_CLOSER);
    };

    // Rotation.
    sort_staff(pitchers, SORT_OVERALL, talent);
    // Starters named by the human manager take the first spots in order of value, without a test
    // of their grade.
    if (human_org) {
        for (int32_t spot = 0; spot < size; ++spot) {
            for (int32_t i = 0; i < pitchers.get_count(); ++i) {
                PLAYER* p = pitchers.get_as<PLAYER>(i);
                if (!in_staff(p) && strategy_role(*p) == PITCHER_ROLE_STARTER) {
                    rotation[spot] = p->id;
                    break;
                }
            }
        }
    }
    for (int32_t spot = 0; spot < size; ++spot) {
        // Spots filled from the manager's wishes are kept; the gaps go to the best remaining
        // pitchers with a grade of at least 3.
        if (rotation[spot] != 0) continue;
        for (int32_t i = 0; i < pitchers.get_count(); ++i) {
            PLAYER* p = pitchers.get_as<PLAYER>(i);
            if (in_staff(p) || kept_out_of_rotation(p)) continue;
            if (p->get_starter_grade(league_id, false) >= 3) {
                rotation[spot] = p->id;
                break;
            }
        }
    }
    auto rotation_full = [&]() {
        for (int32_t spot = 0; spot < size; ++spot)
            if (rotation[spot] == 0) return false;
        return true;
    };
    if (!rotation_full()) {
        for (int32_t round = 0; round < FILL_ROUNDS && !rotation_full(); ++round) {
            // Round 1 would work out to a bar of 80, the same as round 0, so it is skipped.
            if (round == 1) continue;
            sort_staff(pitchers, SORT_OVERALL, talent);
            // The stamina asked for falls from 80 to 70 in round 2 and to 0 in round 9. In round
            // 10 it is negative, so even a stamina of 0 passes.
            const int32_t bar = round == 0 ? 80 : (9 - round) * 10;
            for (int32_t i = 0; i < pitchers.get_count(); ++i) {
                PLAYER* p = pitchers.get_as<PLAYER>(i);
                if (in_staff(p) || kept_out_of_rotation(p)) continue;
                if (p->role == PITCHER_ROLE_CLOSER && round < CLOSER_FILL_ROUND) continue;
                if (p->ratings.true_ratings.pitching_ratings_misc.stamina <= bar) continue;
                for (int32_t spot = 0; spot < size; ++spot) {
                    if (rotation[spot] == 0) {
                        rotation[spot] = p->id;
                        break;
                    }
                }
                // At most one pitcher is placed per round, so a second gap is filled under the
                // next, lower bar.
                break;
            }
        }
    }
    if (forced_by_playoffs) {
        // A shortened playoff rotation uses mode 0, and the turn is chosen anew because the stored
        // spot belonged to the old order. This needs the rotation to be filled first.
        rotation_mode = 0;
        choose_next_starter();
    }

    // Closer 1.
    sort_staff(pitchers, SORT_RELIEF, talent);
    PLAYER* closer = nullptr;
    if (human_org) {
        for (int32_t i = 0; i < pitchers.get_count() && closer == nullptr; ++i) {
            PLAYER* p = pitchers.get_as<PLAYER>(i);
            if (!in_staff(p) && strategy_role(*p) == PITCHER_ROLE_CLOSER) closer = p;
        }
    }
    // Without a closer named by the manager, the best reliever not yet placed closes, whatever his
    // role says.
    for (int32_t i = 0; i < pitchers.get_count() && closer == nullptr; ++i) {
        PLAYER* p = pitchers.get_as<PLAYER>(i);
        if (!in_staff(p)) closer = p;
    }
    if (closer != nullptr) closers[0] = closer->id;

    // Spot starter 1.
    for (int32_t i = 0; i < pitchers.get_count(); ++i) {
        PLAYER* p = pitchers.get_as<PLAYER>(i);
        // Takes the earlier adjustment back out of pitching_value before the spot starter is
        // sorted for.
        p->live_part().working_values.pitching_value = p->values.pitching_value;
    }
    sort_staff(pitchers, SORT_PITCHING, talent);
    if (size >= 2) {
        for (int32_t i = 0; i < pitchers.get_count(); ++i) {
            PLAYER* p = pitchers.get_as<PLAYER>(i);
            // Only the top starter grade qualifies, so the spot may stay empty. The closer is
            // already in the chart and cannot be picked.
            if (!in_staff(p) && p->get_starter_grade(league_id, false) == 4) {
                spot_starters[0].player_id = p->id;
                spot_starters[0].days = SPOT_STARTER_DAYS;
                break;
            }
        }
    }

    // The bullpen: setup 1 and 2, middle 1 to 4, mop-up 1 and 2.
    sort_staff(pitchers, SORT_RELIEF, talent);
    // The order of these pointers is the ranking of the jobs: the best remaining relievers set up,
    // and the last two mop up.
    int32_t* const order[] = {&setup_relievers[0], &setup_relievers[1], &middle_relievers[0],
                              &middle_relievers[1], &middle_relievers[2], &middle_relievers[3],
                              &mop_up_relievers[0], &mop_up_relievers[1]};
    int32_t next = 0;
    // The limit of 8 matches the length of the array above. With fewer pitchers the remaining
    // slots stay at 0.
    for (int32_t i = 0; i < pitchers.get_count() && next < 8; ++i) {
        PLAYER* p = pitchers.get_as<PLAYER>(i);
        const int32_t role_now = get_pitcher_staff_role(p->id);
        // The spot starter may also take a bullpen job; from then on get_pitcher_staff_role
        // reports him under that one.
        if (role_now != STAFF_ROLE_NONE && role_now != STAFF_ROLE_SPOT_STARTER) continue;
        *order[next++] = p->id;
    }
}
