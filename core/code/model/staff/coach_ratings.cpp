// COACH: the job values derived from his ratings, his reputation, the quick-report allowance and his season
// records.
#include <algorithm>
#include <utility>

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

// The clamp comes before the narrowing because a uint8_t wraps: an unclamped 260 would be stored
// as 4, while here it becomes 250. Negative sums become 0.
uint8_t job_value(int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, JOB_VALUE_MAX)); }

// The running reputation total scaled by the level of the season's team.
double scale_by_level(double total, int32_t level) {
    // Levels not listed, such as 1, leave the total unchanged. The cases pass the whole running
    // total through the factor, not just the season added last.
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
    // The bounds are strict, so an average exactly on one takes the higher grade: -7 gives 4 and 3
    // gives 6.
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
    // Four ratings are summed but divided by 6, which leaves room for reputation, worth 0 to 100
    // points here. Four ratings of 150 give 100, and a reputation of 6 lifts that to 160.
    manager_value =
        job_value(std::min(JOB_VALUE_MAX, round_to_int(teaching / 6.0) + 10 * get_reputation(world)));
    // His own subject weighs three quarters and handling players one quarter: teach_hitting 120
    // with handle_players 80 gives (80 + 360) / 4 = 110.
    hitting_coach_value = job_value(round_to_int((handle_players + 3 * teach_hitting) * 0.25));
    pitching_coach_value = job_value(round_to_int((handle_players + 3 * teach_pitching) * 0.25));
    // The weights 3, 3, 2 and 1 add up to the divisor 9, so the result stays on the scale of the
    // ratings. update_quick_left reads this value, so it has to be current before that call.
    scout_value = job_value(
        round_to_int((3 * (scout_amateur + scout_major) + 2 * scout_minor + scout_international) / 9.0));
    doctor_value =
        job_value(round_to_int((heal_legs + heal_arms + heal_back + heal_other + heal_rest) / 5.0));
}

namespace {

// What the season record adds to the running reputation total, with its team's level.
template <typename SEASON_PART>
SEASON_PART reputation_part(const TEAM_HISTORY& season, int32_t team_level) {
    SEASON_PART part;
    // A .450 season is worth nothing, .550 earns 10 points and .400 costs 5.
    part.points = (season.pct - 0.45) * 100.0;
    // Just the highest success counts, so a title gives 20 and not 20 plus 10. With none of the
    // three, bonus is left as SEASON_PART initialises it, which has to be 0.
    if (season.won_playoffs != 0) {
        part.bonus = 20.0;
    } else if (season.made_playoffs != 0) {
        part.bonus = 10.0;
    } else if (season.position_in_division < 3) {
        part.bonus = 5.0;
    }
    part.fired = season.fired;
    part.team_level = team_level;
    return part;
}

// The level of the record's team; -1 for a team no longer there.
int32_t level_of_team(const COACH_WORLD& world, int32_t team_id) {
    const TEAM* team = world.coach_world_team(team_id);
    // The -1 makes add_reputation_part skip the scaling, so the season's points still count in
    // full.
    return team != nullptr ? team->level : -1;
}

// The running total after one more season: its points, its bonus, the firing, then the scaling by its
// team's level, in that order.
template <typename SEASON_PART>
double add_reputation_part(double total, const SEASON_PART& part) {
    // The scaling comes last and covers everything added so far. From a total of 10, a .550 season
    // with a playoff place gives 10 + 10 + 10 = 30, which level 2 turns into 20. Totals are built
    // from the newest season back, so newer seasons are scaled again by the levels of older ones,
    // and another order would give another result.
    total += part.points;
    if (part.bonus != 0.0) total += part.bonus;
    if (part.fired != 0) total -= 10.0;
    if (part.team_level >= 0) total = scale_by_level(total, part.team_level);
    return total;
}

// The reputation of the total over that many records.
int32_t reputation_of_total(double total, int32_t count) {
    // With fewer than three records the number of records is itself the reputation, 0 to 2. This
    // also keeps a count of zero away from the division below.
    if (count < 3) return count;
    const int32_t grade = reputation_grade(total / count);
    // From three to six records the grade is drawn halfway towards 6, so a 10 counts as 8 and a 4
    // as 5. From seven on it stands as it is.
    return count >= 7 ? grade : round_to_int((grade + 6) * 0.5);
}

}  // namespace

int32_t COACH::get_reputation(const COACH_WORLD& world) const {
    // The memo has two layers: the parts of the older seasons, and the value with the newest
    // season added. A change to the newest record, such as another game played, redoes one part
    // and the summing, without looking up the older seasons' teams again.
    REPUTATION_MEMO& memo = reputation_memo_;
    bool older_kept = memo.world == &world && memo.histories_changes == histories_changes_ &&
                      memo.team_level_changes == team_level_changes();
    if (older_kept && memo.newest_changes == newest_history_changes_) return memo.value;
    const PTRARRAY& seasons = team_histories();
    const int32_t count = seasons.get_count();
    // A changed count also discards the older parts, because an appended record moves the former
    // newest season among them.
    older_kept = older_kept && memo.count == count;
    memo.newest_changes = newest_history_changes_;
    if (!older_kept) {
        memo.world = &world;
        memo.histories_changes = histories_changes_;
        memo.team_level_changes = team_level_changes();
        memo.count = count;
        // A rebuild may follow a change of world or of team levels, so the newest team's level has
        // to be looked up again too.
        memo.newest_team_known = false;
        memo.older.clear();
        // The walk starts at the second newest record and goes back in time, so the parts lie in
        // the order in which the total must take them.
        for (int32_t i = count - 2; i >= 0; --i) {
            if (const TEAM_HISTORY* season = seasons.get_as<TEAM_HISTORY>(i))
                memo.older.push_back(
                    reputation_part<REPUTATION_SEASON>(*season, level_of_team(world, season->team_id)));
        }
    }
    double total = 0.0;
    if (const TEAM_HISTORY* newest = count > 0 ? seasons.get_as<TEAM_HISTORY>(count - 1) : nullptr) {
        // The level is looked up again just when the newest record names another team; level
        // changes are caught above through team_level_changes.
        if (!memo.newest_team_known || newest->team_id != memo.newest_team_id) {
            memo.newest_team_known = true;
            memo.newest_team_id = newest->team_id;
            memo.newest_team_level = level_of_team(world, newest->team_id);
        }
        total = add_reputation_part(total, reputation_part<REPUTATION_SEASON>(*newest, memo.newest_team_level));
    }
    for (const REPUTATION_SEASON& part : memo.older) total = add_reputation_part(total, part);
    memo.value = reputation_of_total(total, count);
    return memo.value;
}

// This gives the total of get_reputation straight from the records, neither reading nor filling
// the memo. Both must add the seasons newest first and through the same helpers, or their answers
// would differ.
int32_t COACH::work_out_reputation(const COACH_WORLD& world) const {
    const int32_t count = team_histories().get_count();
    double total = 0.0;
    for (int32_t i = count - 1; i >= 0; --i) {
        if (const TEAM_HISTORY* season = team_histories().get_as<TEAM_HISTORY>(i))
            total = add_reputation_part(
                total, reputation_part<REPUTATION_SEASON>(*season, level_of_team(world, season->team_id)));
    }
    return reputation_of_total(total, count);
}

void COACH::update_quick_left() {
    // The division truncates towards zero, so values from 76 to 124 all give 5. A value of 50
    // gives -2 + 5 = 3, and the top value 250 gives 11.
    quick_left = static_cast<int16_t>(scout_value < 50 ? 0 : (scout_value - 100) / 25 + 5);
}

namespace {

// The coach's record of that season and team (marks the coach changed); with create, a missing one is
// appended with the team's league (a season he had no record of yet counts one more year of experience).
// The caller counts the record handed out (COACH::count_handed_out).
template <typename LEAGUE_OF>
TEAM_HISTORY* find_or_add_season(COACH& coach, int32_t year, int32_t wanted_team_id, bool create,
                                 LEAGUE_OF league_of) {
    // This is set before the search, so a lookup that finds nothing and returns null marks the
    // coach as well.
    coach.team_changed = 1;
    bool year_known = false;
    const PTRARRAY& seasons = std::as_const(coach).team_histories();
    for (int32_t i = seasons.get_count() - 1; i >= 0; --i) {
        TEAM_HISTORY* season = seasons.get_as<TEAM_HISTORY>(i);
        if (season == nullptr || season->year != year) continue;
        if (season->team_id == wanted_team_id) return season;
        // The year matched but the team did not. If a record is then created, this second club in
        // one year adds no further year of experience.
        year_known = true;
    }
    if (!create) return nullptr;
    // The bound keeps experience at 255 instead of wrapping to 0.
    if (!year_known && coach.experience < UINT8_MAX) ++coach.experience;
    auto* season = new TEAM_HISTORY(wanted_team_id);
    season->year = year;
    // The league is asked for just when a record is created; a record found keeps the league it
    // was stored with.
    season->league_id = league_of();
    coach.team_histories().add(season);
    return season;
}

}  // namespace

TEAM_HISTORY* COACH::get_team_history(int32_t year, int32_t wanted_team_id, bool create,
                                      const COACH_WORLD& world) {
    // This overload takes the league from the world passed in, the other from the coach's own
    // lookups, with 0 when the team is unknown.
    return count_handed_out(find_or_add_season(*this, year, wanted_team_id, create, [&] {
        return world.coach_world_team_league_id(wanted_team_id);
    }));
}

TEAM_HISTORY* COACH::get_team_history(int32_t year, int32_t wanted_team_id, bool create) {
    return count_handed_out(find_or_add_season(*this, year, wanted_team_id, create, [&] {
        const TEAM* team = lookups().team(wanted_team_id);
        return team != nullptr ? team->league_id : 0;
    }));
}

// The caller may write through the returned pointer, so the record counts as changed when it is
// handed out. Writes should be finished before the next get_reputation, since a later write
// through a kept pointer raises no counter.
TEAM_HISTORY* COACH::count_handed_out(TEAM_HISTORY* season) {
    if (season == nullptr) return nullptr;
    const PTRARRAY& seasons = held_team_histories();
    // The last record raises the cheaper counter, which lets get_reputation keep the older parts.
    // Any other record forces them to be rebuilt.
    if (seasons.get(seasons.get_count() - 1) == season)
        ++newest_history_changes_;
    else
        ++histories_changes_;
    return season;
}

void COACH::get_career_record(MANAGER_CAREER_RECORD& record, int32_t wanted_league_id) const {
    record = MANAGER_CAREER_RECORD();
    int32_t games = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    for (int32_t i = 0; i < team_histories().get_count(); ++i) {
        const TEAM_HISTORY* season = team_histories().get_as<TEAM_HISTORY>(i);
        // A wanted league of 0 takes the seasons of all leagues.
        if (season == nullptr || (wanted_league_id != 0 && season->league_id != wanted_league_id)) continue;
        games += season->g;
        wins += season->w;
        losses += season->l;
    }
    // The record's counts are 16-bit; a longer career stays at their top.
    record.g = static_cast<int16_t>(std::min<int32_t>(games, INT16_MAX));
    record.w = static_cast<int16_t>(std::min<int32_t>(wins, INT16_MAX));
    record.l = static_cast<int16_t>(std::min<int32_t>(losses, INT16_MAX));
    // The fraction uses the full 32-bit sums, so the 16-bit cap does not distort it. Without games
    // it is 0 and nothing is divided.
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
        // Records are counted, not calendar years, so a year split between two clubs counts once
        // for each of them.
        if (season != nullptr && season->team_id == wanted_team_id) ++seasons;
    }
    return seasons;
}
