// A player's talent class 1..7.
#include "model/player/player_talent_class.h"

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/world/record_lookups.h"
#include "mytools/number_helpers.h"

namespace {

// Null until a service is installed; get_talent_class then asks the player for his own grade.
PLAYER_SCOUTING_GRADE_SERVICE grade_service = nullptr;
constexpr int32_t NEUTRAL_CLASS = 3;

// The governing league of a league id: its parent when it has one.
const LEAGUE* governing_league(int32_t league_id) {
    // Climbs one level only: a parent's own parent is not followed. A parent id that finds no
    // record leaves the league itself, so null means that league_id found nothing.
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return nullptr;
    const LEAGUE* parent =
        league->parent_league_id != 0 ? lookups().league(league->parent_league_id) : nullptr;
    return parent != nullptr ? parent : league;
}

}  // namespace

void install_player_scouting_grade_service(PLAYER_SCOUTING_GRADE_SERVICE service) { grade_service = service; }

int32_t talent_class_from_stars(double stars) {
    // The bounds are inclusive and must stay in rising order, as the first match wins: 2.5 gives
    // 4, while 3.0 passes that test and gives 5.
    if (stars <= 1.0) return 1;
    if (stars <= 1.5) return 2;
    if (stars <= 2.0) return 3;
    if (stars <= 2.5) return 4;
    if (stars <= 3.5) return 5;
    if (stars <= 4.5) return 6;
    return 7;
}

// The league is sought in order: his present one, his last one, then the top league, so a player
// without a league is still graded somewhere.
int32_t PLAYER::get_talent_class() const {
    const LEAGUE* league = governing_league(league_id);
    if (league == nullptr) league = governing_league(last_league_id);
    if (league == nullptr) league = player_services().get_top_league();
    if (league == nullptr) return NEUTRAL_CLASS;
    // The grade works on a scratch value block: the player himself does not change.
    const int32_t grade = grade_service != nullptr
                              ? grade_service(*this, league->league_id)
                              : const_cast<PLAYER*>(this)->get_current_scouting_grade(league->league_id);
    // A grade of 0 means he has none there; he gets the neutral 3 instead of being ranked by the
    // stars of a zero.
    if (grade <= 0) return NEUTRAL_CLASS;
    return talent_class_from_stars(rating_to_stars(grade));
}
