// A league's division names and the division that holds a team.
#include "model/league/division.h"
#include "model/league/league.h"
#include "mytools/enum_text_ring.h"

// The reference points into a ring shared by the calls for every league, so copy the text if it
// must outlast later calls. A missing sub-league or division gives an empty text.
const ZIRK_STRING& LEAGUE::get_division_name(int32_t sub_league_index, int32_t division_index) const {
    static ENUM_TEXT_RING<3> ring;
    const SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    const DIVISION* division = get_division(sub_league_index, division_index);
    if (sub_league == nullptr || division == nullptr) return ring.take("");
    // An unnamed division goes by the name of its sub-league.
    return ring.take(division->name.is_empty() ? sub_league->name.c_str() : division->name.c_str());
}

// Returns the position within the sub-league's division list, not a division id. The result 0
// means either the first division or a team that was not found.
int32_t LEAGUE::get_team_division_index(int32_t sub_league_index, int32_t team_id) const {
    const SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    if (sub_league == nullptr) return 0;
    for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
        const DIVISION* division = sub_league->get_division(d);
        if (division == nullptr) continue;
        for (int32_t t = 0; t < division->get_team_count(); ++t) {
            if (division->get_team_id(t) == team_id) return d;
        }
    }
    return 0;
}
