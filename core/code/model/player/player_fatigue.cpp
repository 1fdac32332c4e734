// PLAYER: how tired a player is, whether he can play, the status mark of the lists, his foreigner status
// and the position he holds in the game being played.
#include <algorithm>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

namespace {

// A position player tolerates 3 x age - work ethic / 10 + this many fatigue points.
constexpr int32_t FATIGUE_TOLERANCE_BASE = 130;
// Pitches on one day that make any pitcher's load a starter's.
constexpr int32_t STARTER_DAY_PITCHES = 70;

// The league whose pitcher stamina applies: the league of his team, or its parent.
const LEAGUE* pitching_league(const PLAYER& player) {
    const TEAM* team = player.team_id != 0 ? lookups().team(player.team_id) : nullptr;
    const LEAGUE* league = team != nullptr ? lookups().league(team->league_id) : nullptr;
    // Goes up one level only. If the parent is not found the result is null, and get_fatigue_state
    // then keeps its defaults of s = -1 and m = 0.9.
    if (league != nullptr && league->parent_league_id > 0)
        league = lookups().league(league->parent_league_id);
    return league;
}

// The recovery factor of the organisation's team doctor.
int32_t doctor_rest(const PLAYER& player) {
    const TEAM* organization = lookups().team(player.organization_id);
    const COACH* doctor =
        organization != nullptr ? lookups().coach(organization->staff[TEAM_STAFF_DOCTOR]) : nullptr;
    return doctor != nullptr ? doctor->heal_rest : 0;
}

}  // namespace

// Fills and returns the caller's state. Position players are judged by fatigue_points alone and
// keep the default pitch counts; pitchers get a full load from stamina, reduced by their recent
// pitches and short rest.
FATIGUE_STATE& PLAYER::get_fatigue_state(FATIGUE_STATE& state, bool force_starter) const {
    state = FATIGUE_STATE();
    if (position != POSITION_PITCHER) {
        // At age 30 with work ethic 100 the tolerance is 90 - 10 + 130 = 210. With 250 points the
        // excess is 40, so readiness falls to 80 and he is tired.
        const int32_t tolerance = 3 * age - personality_work_ethic / 10 + FATIGUE_TOLERANCE_BASE;
        if (fatigue_points > tolerance) {
            const int32_t excess = fatigue_points - tolerance;
            state.readiness = std::max(0, 100 - excess / 2);
            state.tired = true;
        }
        return state;
    }

    // The league's pitcher stamina and the doctor's recovery factor.
    const LEAGUE* league = pitching_league(*this);
    int32_t s = -1;
    double m = 0.9;
    if (league != nullptr) {
        s = league->ai_pitcher_stamina;
        m = 0.15 * s + 1.15 + (s == 2 ? 0.2 : 0.0);
    }
    // 100 is neutral, because the factor applied below is recovery / 1000 + 0.9. With the coaching
    // system on, an organisation without a doctor yields 0 and thus a factor of 0.9.
    int32_t recovery = 100;
    const WORLD* world = lookups().world();
    if (league != nullptr && world != nullptr && world->coaching_system_enabled != 0)
        recovery = doctor_rest(*this);

    // The last six days, today last.
    const int16_t(&p)[PLAYER_FATIGUE_DAYS] = fatigue_pitches;
    int32_t run = 0;
    int32_t current_run = 0;
    int32_t total = 0;
    int32_t last_day = -1;
    for (int32_t d = 0; d < PLAYER_FATIGUE_DAYS; ++d) {
        total += p[d];
        current_run = p[d] > 0 ? current_run + 1 : 0;
        // run keeps the longest streak anywhere in the window, even one that has already ended,
        // while last_day ends up as the most recent day with pitches.
        run = std::max(run, current_run);
        if (p[d] > 0) last_day = d;
    }
    // These streaks may end today or yesterday, so a reliever's penalty does not vanish merely
    // because he has not pitched yet today.
    const bool four =
        (p[5] > 0 && p[4] > 0 && p[3] > 0 && p[2] > 0) || (p[4] > 0 && p[3] > 0 && p[2] > 0 && p[1] > 0);
    const bool three = (p[5] > 0 && p[4] > 0 && p[3] > 0) || (p[4] > 0 && p[3] > 0 && p[2] > 0);
    const bool two = (p[5] > 0 && p[4] > 0) || (p[4] > 0 && p[3] > 0);
    const int32_t last = last_day >= 0 ? p[last_day] : 0;
    // Full days off before today: 0 if he last pitched yesterday, -1 if he pitched today, and 5 if
    // the window is empty.
    const int32_t gap = 4 - last_day;

    const int32_t stamina = ratings.true_ratings.pitching_ratings_misc.stamina;
    const bool knuckleball = ratings.true_ratings.pitching_ratings_pitches.knuckleball > 0;
    bool starter = force_starter || (stamina >= 50 && role <= PITCHER_ROLE_STARTER);
    for (int32_t d = 0; d < PLAYER_FATIGUE_DAYS && !starter; ++d) starter = p[d] > STARTER_DAY_PITCHES;

    int32_t load = 0;
    int32_t e = 0;
    if (starter) {
        // Maps s of -1, 0, 1 and 2 to r of 0, 1, 3 and 4, which makes the threshold t 110, 120,
        // 140 and 150 pitches.
        const int32_t r = s + 1 + (s > 0 ? 1 : 0);
        const int32_t t = 2 * (5 * r + 55);
        // Stamina 150 with s = 1 (m = 1.3) gives 39 + 90 = 129 pitches. The floor of 80 matters
        // for low stamina, which force_starter or a day of many pitches can bring here.
        load = std::max(80, round_to_int((stamina - 50) * 0.3 * m) + 90);
        if (knuckleball) load = round_to_int(1.2 * load);
        if (s < 0 && load > 100) load = round_to_int((load - 100) * 0.65) + 100;
        const int32_t high = round_to_int(load * (0.1 * r + 1.9));
        e = std::min(high + 10 - total, load);
        // After an outing above t on short rest, each pitch over t costs one today: with r = 1,
        // 130 pitches yesterday take off 10.
        if (gap + r < 4 && last > t) e = e + t - last;
        int32_t r2 = r;
        // A light last outing counts as extra rest: one day at half the load or less, and a second
        // at a quarter or less.
        if (last <= load / 2) ++r2;
        if (last <= load / 4) ++r2;
        const int32_t u = r2 >= 1 ? r2 - 1 : r2;
        const int32_t v = gap + u;
        // Each day short of 3 removes 30 percent, so v = 1 leaves 40 percent of e. A v of 4
        // changes nothing, and from 6 on the full load is back whatever the total was.
        if (v <= 2)
            e = e - round_to_int((3 - v) * 0.3 * e);
        else if (v == 3)
            e = round_to_int(e * (0.001 * stamina + 0.8));
        else if (v == 5)
            e = round_to_int(1.3 * e);
        else if (v >= 6)
            e = load;
    } else {
        const int32_t x = s >= 0 ? s : s + 1;
        load = std::min(80, round_to_int(std::min(stamina, 50) * 0.4 * m) + 30);
        if (knuckleball) load = round_to_int(1.3 * load);
        const int32_t g = round_to_int(load * (0.5 * x + 2.5)) - total;
        int32_t f = std::min(g, load);
        const int32_t k2 = x + gap + (last <= load / 2 ? 1 : 0);
        f = round_to_int((1 + 0.2 * k2) * f);
        if (four)
            f = round_to_int(0.4 * f);
        else if (three)
            f = round_to_int(0.5 * f);
        else if (two)
            f = round_to_int(0.7 * f);
        // The streak cuts compound with this one: pitching on just the two previous days leaves
        // 0.7 x 0.6 = 0.42 of f. A run of five days leaves nothing, and six turns a positive f
        // negative, which the clamp below catches.
        e = round_to_int((1 - 0.2 * run) * f);
    }
    e = std::max(0, e);
    // Only a reduced allowance is scaled by the doctor; the cap on the next line keeps a good one
    // from lifting it above the full load.
    if (e < load) e = round_to_int(e * (recovery / 1000.0 + 0.9));
    e = std::min(e, load);
    state.pitches_left = e;
    state.max_pitches = load;
    state.tired = e < round_to_int(0.5 * load);
    state.readiness = load > 0 ? static_cast<double>(e) / load * 100.0 : 0.0;
    return state;
}

// Counts back from today, so pitching today gives 0 and yesterday gives 1. With no pitches in the
// window the result stops at PLAYER_FATIGUE_DAYS, however long the real rest was.
int32_t PLAYER::get_days_of_rest() const {
    int32_t days = 0;
    for (int32_t d = PLAYER_FATIGUE_DAYS - 1; d >= 0 && fatigue_pitches[d] == 0; --d) ++days;
    return days;
}

bool PLAYER::is_available(bool check_fatigue) const {
    if (entered_game != 0) return false;
    if (check_fatigue) {
        FATIGUE_STATE state;
        if (get_fatigue_state(state, false).tired) return false;
    }
    // A day-to-day injury does not rule him out by itself; the next test does so once its effect
    // passes the limit.
    if (injury_is_injured != 0 && injury_dtd_injury == 0) return false;
    if (dtd_injury_effect > PLAYER_DTD_AVAILABLE_LIMIT) return false;
    return suspended == 0;
}

void PLAYER::update_condition() {
    FATIGUE_STATE state;
    get_fatigue_state(state, false);
    // The first match wins: injuries hide tiredness, and the test for 40 has to precede the one
    // for 80, which would also catch the lower values.
    if (injury_is_injured != 0 && injury_dtd_injury == 0)
        status_code = LIST_STATUS_INJURED;
    else if (injury_dtd_injury != 0)
        status_code = LIST_STATUS_DAY_TO_DAY;
    else if (state.readiness < 40.0)
        status_code = LIST_STATUS_VERY_TIRED;
    else if (state.readiness < 80.0)
        status_code = LIST_STATUS_TIRED;
    else if (status_extra > 0)
        status_code = LIST_STATUS_EXTRA_MARK;
    else if (stretch_flag_a != 0)
        status_code = LIST_STATUS_HOT;
    else if (stretch_flag_b != 0)
        status_code = LIST_STATUS_COLD;
    else
        status_code = LIST_STATUS_NONE;
}

bool PLAYER::is_foreigner_for(int32_t for_team_id, int32_t for_league_id) const {
    const LEAGUE* league = lookups().league(for_league_id);
    if (league == nullptr) return false;
    if (league->foreign_limit_by_team_nation == 0) return nation_id != league->nation_id;
    // Under the team-nation rule a missing team, or an id below 1, means he is not counted as a
    // foreigner.
    const TEAM* team = for_team_id >= 1 ? lookups().team(for_team_id) : nullptr;
    return team != nullptr && nation_id != team->nation_id;
}

void PLAYER::set_game_position(int32_t new_position) {
    game_position = static_cast<uint8_t>(new_position);
    // Zero marks a free slot, so positions are kept in the order played, repeats included. Once
    // the slots are full, only game_position still changes.
    for (uint8_t& entry : live_part().positions_played) {
        if (entry == 0) {
            entry = static_cast<uint8_t>(new_position);
            return;
        }
    }
}
