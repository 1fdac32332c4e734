// The schedule key of a league or sub-league, and the key of a schedule file's name.
#include <string>

#include "model/league/league.h"
#include "model/world/schedule_file.h"

namespace {

// Builds the text key that links a league's layout to schedule files, and cuts the same kind of
// key out of a file name. Both end in "_c_" apart from case, so a key made from a league can be
// used as a prefix for file names, and the key of a used file finds its siblings.
int32_t division_slot_count(const SUB_LEAGUE* sub_league) {
    int32_t count = 0;
    for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
        const DIVISION* division = sub_league->get_division(d);
        if (division != nullptr) count += division->get_team_count();
    }
    return count;
}

}  // namespace

// Two sub-leagues of two five-team divisions, balanced, 162 games, no inter-league play: index -1
// gives ILN_BGY_G162_SL1_D1_T5_D2_T5_SL2_D1_T5_D2_T5_C_, while index 0 gives ILN_BGY_G162_T10_C_.
ZIRK_STRING LEAGUE::get_schedule_key(int32_t sub_league_index) const {
    std::string key = rules_schedule_inter_league != 0 ? "ILY_" : "ILN_";
    key += rules_schedule_balanced != 0 ? "BGY_" : "BGN_";
    key += "G" + std::to_string(static_cast<uint16_t>(rules_schedule_games_per_team)) + "_";
    const bool whole_league = sub_league_index == -1;
    if ((sub_leagues.get_count() >= 2 && whole_league) || rules_schedule_balanced == 0) {
        for (int32_t s = 0; s < sub_leagues.get_count(); ++s) {
            // A single sub-league keeps its own number, so index 1 writes SL2.
            if (!whole_league && s != sub_league_index) continue;
            const SUB_LEAGUE* sub_league = get_sub_league(s);
            key += "SL" + std::to_string(s + 1) + "_";
            for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
                const DIVISION* division = sub_league->get_division(d);
                key += "D" + std::to_string(d + 1) + "_T" +
                       std::to_string(division != nullptr ? division->get_team_count() : 0) + "_";
            }
        }
    } else {
        const SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
        // An index without a sub-league, such as -1 in a league with just one, falls back to the
        // first.
        if (sub_league == nullptr) sub_league = get_sub_league(0);
        key += "T" + std::to_string(division_slot_count(sub_league)) + "_";
    }
    key += "C_";
    return ZIRK_STRING(key.c_str());
}

ZIRK_STRING get_schedule_file_key(const char* file_name) {
    std::string name = file_name != nullptr ? file_name : "";
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    // Cuts after the first "_c_": "major_league_ml_c_1950.lsdl" gives "major_league_ml_c_". A null
    // name or one without the mark gives "", for which next_file finds nothing.
    const size_t at = name.find("_c_");
    if (at == std::string::npos) return ZIRK_STRING("");
    return ZIRK_STRING(name.substr(0, at + 3).c_str());
}
