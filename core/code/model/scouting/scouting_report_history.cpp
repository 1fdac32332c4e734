// A report refreshed with its copy in the player's report history, and a report shown as the player's
// displayed ratings.
#include <algorithm>
#include <memory>
#include <new>

#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_evaluation.h"
#include "model/scouting/scouting_player_ratings.h"
#include "model/scouting/scouting_report.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"

namespace {

// The player's report history keeps at most one copy per team in this many days.
constexpr int32_t HISTORY_COPY_DAYS = 363;

bool complete_scouting_on() {
    const WORLD* world = lookups().world();
    return world != nullptr && world->scouting_system_enabled != 0;
}

// The newest copy of the team's reports in the player's history, or null.
const SCOUTING_REPORT* newest_history_copy(const PLAYER& player, int32_t team_id) {
    for (int32_t i = player.club().scouting_reports.get_count() - 1; i >= 0; --i) {
        const auto* copy = player.club().scouting_reports.get_as<SCOUTING_REPORT>(i);
        if (copy != nullptr && copy->team_id == team_id) return copy;
    }
    return nullptr;
}

// The scouting director of the team's organisation (the parent's for an
// affiliate); 0 when there is none.
int32_t organisation_scouting_director(int32_t team_id) {
    const TEAM* team = lookups().team(team_id);
    if (team == nullptr) return 0;
    if (team->parent_team_id > 0) {
        if (const TEAM* parent = lookups().team(team->parent_team_id)) team = parent;
    }
    return team->staff[TEAM_STAFF_HEAD_SCOUT];
}

// The report in the displayed ratings, the dependent figures derived again and
// every talent at least its current value.
void show_report(const SCOUTING_REPORT& report, PLAYER& player, bool keep_reported_stuff) {
    RATING_SET& shown = player.ratings.shown_ratings;
    write_scouted_ratings(report.ratings, player.ratings.true_ratings, shown);
    for (int32_t i = 0; i < PITCH_KIND_COUNT; ++i) {
        const uint8_t pitch = shown.pitching_ratings_pitches.get(i);
        if (shown.pitching_ratings_pitches_talent.get(i) < pitch)
            shown.pitching_ratings_pitches_talent.set(i, pitch);
    }
    player.set_shown_movement();
    player.set_shown_stuff(keep_reported_stuff);
    player.set_shown_pitch_ratings();
    PITCHING_RATINGS& talent = shown.pitching_ratings_talent;
    const PITCHING_RATINGS& current = shown.pitching_ratings_overall;
    raise_to(talent.stuff, current.stuff);
    raise_to(talent.movement, current.movement);
    raise_to(talent.control, current.control);
}

}  // namespace

int32_t SCOUTING_REPORT::save_to_player_history(bool quick, SCOUTING_SERVICES& services) {
    const bool real_scout = scout_id > 0;
    PLAYER* player = lookups().player(player_id);
    if (player != nullptr && (real_scout || !complete_scouting_on())) {
        const SCOUTING_REPORT* copy = newest_history_copy(*player, team_id);
        if (copy == nullptr || CALENDAR_DATE::get_days_difference(date, copy->date) >= HISTORY_COPY_DAYS) {
            auto* entry = new (std::nothrow) SCOUTING_REPORT();
            if (entry != nullptr) {
                entry->scout_id = scout_id;
                entry->player_id = player_id;
                entry->team_id = team_id;
                entry->ratings = ratings;
                entry->current_grade = current_grade;
                entry->current_grade_own_league = current_grade_own_league;
                entry->potential_grade = potential_grade;
                entry->league_id = league_id;
                entry->date = date;
                if (!player->club().scouting_reports.add(static_cast<DATA_DEVICE_CLIENT*>(entry)))
                    delete entry;
            }
        }
    }
    if (real_scout && team_id != 0) {
        scout_id = organisation_scouting_director(team_id);
        if (scout_id == 0) {
            // Nobody of the organisation can look again: only the stamp changes.
            date = services.get_options().current_date;
            return -1;
        }
    }
    return evaluate(player_id, scout_id, quick, services);
}

void SCOUTING_REPORT::copy_to_player(PLAYER& player) const { show_report(*this, player, true); }

bool PLAYER::show_ratings_for_team(int32_t scout_id) {
    if (!complete_scouting_on()) {
        show_true_ratings();
        return true;
    }
    if (const SCOUTING_REPORT* report = player_services().find_scouting_report(scout_id, id)) {
        show_report(*report, *this, false);
        return true;
    }
    ratings.shown_ratings = RATING_SET();
    return false;
}
