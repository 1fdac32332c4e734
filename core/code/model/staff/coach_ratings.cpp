// COACH: the job values derived from his ratings, his reputation, the quick-report allowance and his season
// records.
#include <algorithm>

#include "model/staff/coach.h"
#include "model/staff/coach_world.h"
#include "model/staff/manager_history.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"
#include "mytools/number_helpers.h"

namespace {

// Highest job value.
constexpr int32_t JOB_VALUE_MAX = 250;

uint8_t job_value(int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, JOB_VALUE_MAX)); }

// The running reputation total scaled by the level of the season's team.
double scale_by_level(double total, int32_t level) {
    switch (level) {
        case 2:
            return total / 1.5;
        case 3:
            return total * 0.5;
        case 4:
            return total / 2.5;
        case 5:
            return total / 3.0;
        case 6:
            return total * 0.25;
        default:
            return total;
    }
}

// The grade 3..10 of the average reputation points per season.
int32_t reputation_grade(double average) {
    if (average < -7) return 3;
    if (average < -2) return 4;
    if (average < 3) return 5;
    if (average < 7) return 6;
    if (average < 15) return 7;
    if (average < 20) return 8;
    if (average < 25) return 9;
    return 10;
}

}  // namespace

void COACH::compute_job_values(const COACH_WORLD& world) {
    const int32_t teaching = teach_hitting + teach_pitching + teach_fielding + handle_players;
    manager_value =
        job_value(std::min(JOB_VALUE_MAX, round_to_int(teaching / 6.0) + 10 * get_reputation(world)));
    hitting_coach_value = job_value(round_to_int((handle_players + 3 * teach_hitting) * 0.25));
    pitching_coach_value = job_value(round_to_int((handle_players + 3 * teach_pitching) * 0.25));
    scout_value = job_value(
        round_to_int((3 * (scout_amateur + scout_major) + 2 * scout_minor + scout_international) / 9.0));
    doctor_value =
        job_value(round_to_int((heal_legs + heal_arms + heal_back + heal_other + heal_rest) / 5.0));
}

int32_t COACH::get_reputation(const COACH_WORLD& world) const {
    REPUTATION_MEMO& memo = reputation_memo_;
    if (memo.world != &world || memo.histories_changes != histories_changes_ ||
        memo.team_level_changes != team_level_changes()) {
        memo.world = &world;
        memo.histories_changes = histories_changes_;
        memo.team_level_changes = team_level_changes();
        memo.value = work_out_reputation(world);
    }
    return memo.value;
}

int32_t COACH::work_out_reputation(const COACH_WORLD& world) const {
    const int32_t count = team_histories().get_count();
    if (count == 0) return 0;
    double total = 0.0;
    for (int32_t i = count - 1; i >= 0; --i) {
        const TEAM_HISTORY* season = team_histories().get_as<TEAM_HISTORY>(i);
        if (season == nullptr) continue;
        total += (season->pct - 0.45) * 100.0;
        if (season->won_playoffs != 0) {
            total += 20.0;
        } else if (season->made_playoffs != 0) {
            total += 10.0;
        } else if (season->position_in_division < 3) {
            total += 5.0;
        }
        if (season->fired != 0) total -= 10.0;
        const TEAM* team = world.coach_world_team(season->team_id);
        if (team != nullptr) total = scale_by_level(total, team->level);
    }
    if (count < 3) return count;
    const int32_t grade = reputation_grade(total / count);
    return count >= 7 ? grade : round_to_int((grade + 6) * 0.5);
}

void COACH::update_quick_left() {
    quick_left = static_cast<int16_t>(scout_value < 50 ? 0 : (scout_value - 100) / 25 + 5);
}

namespace {

// The coach's record of that season and team (marks the coach changed); with create, a missing one is
// appended with the team's league (a season he had no record of yet counts one more year of experience).
template <typename LEAGUE_OF>
TEAM_HISTORY* find_or_add_season(COACH& coach, int32_t year, int32_t wanted_team_id, bool create,
                                 LEAGUE_OF league_of) {
    coach.team_changed = 1;
    bool year_known = false;
    for (int32_t i = coach.team_histories().get_count() - 1; i >= 0; --i) {
        TEAM_HISTORY* season = coach.team_histories().get_as<TEAM_HISTORY>(i);
        if (season == nullptr || season->year != year) continue;
        if (season->team_id == wanted_team_id) return season;
        year_known = true;
    }
    if (!create) return nullptr;
    if (!year_known && coach.experience < UINT8_MAX) ++coach.experience;
    auto* season = new TEAM_HISTORY(wanted_team_id);
    season->year = year;
    season->league_id = league_of();
    coach.team_histories().add(season);
    return season;
}

}  // namespace

TEAM_HISTORY* COACH::get_team_history(int32_t year, int32_t wanted_team_id, bool create,
                                      const COACH_WORLD& world) {
    return find_or_add_season(*this, year, wanted_team_id, create,
                              [&] { return world.coach_world_team_league_id(wanted_team_id); });
}

TEAM_HISTORY* COACH::get_team_history(int32_t year, int32_t wanted_team_id, bool create) {
    return find_or_add_season(*this, year, wanted_team_id, create, [&] {
        const TEAM* team = lookups().team(wanted_team_id);
        return team != nullptr ? team->league_id : 0;
    });
}

void COACH::get_career_record(MANAGER_CAREER_RECORD& record, int32_t wanted_league_id) const {
    record = MANAGER_CAREER_RECORD();
    int32_t games = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    for (int32_t i = 0; i < team_histories().get_count(); ++i) {
        const TEAM_HISTORY* season = team_histories().get_as<TEAM_HISTORY>(i);
        if (season == nullptr || (wanted_league_id != 0 && season->league_id != wanted_league_id)) continue;
        games += season->g;
        wins += season->w;
        losses += season->l;
    }
    // The record's counts are 16-bit; a longer career stays at their top.
    record.g = static_cast<int16_t>(std::min<int32_t>(games, INT16_MAX));
    record.w = static_cast<int16_t>(std::min<int32_t>(wins, INT16_MAX));
    record.l = static_cast<int16_t>(std::min<int32_t>(losses, INT16_MAX));
    record.pct = games > 0 ? static_cast<double>(wins) / games : 0.0;
}

bool COACH::has_worked_in_league(int32_t wanted_league_id) const {
    for (int32_t i = team_histories().get_count() - 1; i >= 0; --i) {
        const TEAM_HISTORY* season = team_histories().get_as<TEAM_HISTORY>(i);
        if (season != nullptr && season->league_id == wanted_league_id) return true;
    }
    return false;
}

int32_t COACH::count_seasons_with_team(int32_t wanted_team_id) const {
    int32_t seasons = 0;
    for (int32_t i = team_histories().get_count() - 1; i >= 0; --i) {
        const TEAM_HISTORY* season = team_histories().get_as<TEAM_HISTORY>(i);
        if (season != nullptr && season->team_id == wanted_team_id) ++seasons;
    }
    return seasons;
}
