// A league's structure queries: its teams in canonical order, by sub-league and division, affiliated and
// feeder leagues, players by initial, and the major-league equivalencies.
#include <cctype>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_involvement.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"

namespace {

// Empties a list of borrowed records without destroying them.
void empty_borrowed(PTRARRAY& list) {
    const PTRARRAY::ELEMENT_DESTRUCTOR destructor = list.get_element_destructor();
    list.set_element_destructor(nullptr);
    list.remove_all();
    list.set_element_destructor(destructor);
}

void append_division_teams(PTRARRAY& list, const DIVISION* division, const RECORD_LOOKUPS& from) {
    if (division == nullptr) return;
    for (int32_t slot = 0; slot < division->get_team_count(); ++slot) {
        TEAM* team = from.team(division->get_team_id(slot));
        if (team != nullptr) list.add(team);
    }
}

void append_sub_league_teams(PTRARRAY& list, const SUB_LEAGUE* sub_league, const RECORD_LOOKUPS& from) {
    if (sub_league == nullptr) return;
    for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
        append_division_teams(list, sub_league->get_division(d), from);
    }
}

int32_t list_league_teams(const LEAGUE& league, PTRARRAY& list, const RECORD_LOOKUPS& from) {
    empty_borrowed(list);
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        append_sub_league_teams(list, league.get_sub_league(s), from);
    }
    return league.sub_leagues.get_count();
}

int32_t count_sub_league_slots(const SUB_LEAGUE* sub_league) {
    if (sub_league == nullptr) return 0;
    int32_t count = 0;
    for (int32_t d = 0; d < sub_league->divisions.get_count(); ++d) {
        const DIVISION* division = sub_league->get_division(d);
        if (division != nullptr) count += division->get_team_count();
    }
    return count;
}

bool world_has_affiliated_league(const WORLD* world, int32_t league_id) {
    if (world == nullptr) return false;
    for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
        const LEAGUE* other = world->leagues.get_as<LEAGUE>(i);
        if (other != nullptr && other->deleted == 0 && other->parent_league_id == league_id &&
            other->feeding_league_id == 0) {
            return true;
        }
    }
    return false;
}

// The folded, lower-case text of one character.
std::string folded_lower(char c) {
    char scratch[4] = {};
    std::string text = fold_latin1_letter(c, scratch);
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// The folded initial compared with the folded filter, the comparison
// stopping at the end of the initial's text.
bool initial_matches(const std::string& initial, const std::string& filter) {
    if (initial.empty()) return filter.empty();
    for (size_t i = 0; i < initial.size(); ++i) {
        if (i >= filter.size() || initial[i] != filter[i]) return false;
    }
    return true;
}

const NATION* find_nation(const WORLD* world, int32_t nation_id) {
    if (world == nullptr) return nullptr;
    for (int32_t i = 0; i < world->nations.get_count(); ++i) {
        const NATION* nation = world->nations.get_as<NATION>(i);
        if (nation != nullptr && nation->nation_id == nation_id) return nation;
    }
    return nullptr;
}

}  // namespace

int32_t LEAGUE::get_teams(PTRARRAY& list) const { return list_league_teams(*this, list, lookups()); }

std::vector<TEAM*> LEAGUE::team_list() const {
    PTRARRAY list{0, 0};
    get_teams(list);
    std::vector<TEAM*> teams;
    teams.reserve(static_cast<size_t>(list.get_count()));
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (TEAM* team = list.get_as<TEAM>(i)) teams.push_back(team);
    return teams;
}

int32_t LEAGUE::get_teams_in_setup_database(PTRARRAY& list) const {
    const RECORD_LOOKUPS* setup = lookups().setup_lookups();
    if (setup == nullptr) {
        empty_borrowed(list);
        return sub_leagues.get_count();
    }
    return list_league_teams(*this, list, *setup);
}

void LEAGUE::get_sub_league_teams(PTRARRAY& list, int32_t sub_league_index) const {
    if (sub_league_index == -1) {
        get_teams(list);
        return;
    }
    empty_borrowed(list);
    append_sub_league_teams(list, get_sub_league(sub_league_index), lookups());
}

void LEAGUE::get_division_teams(PTRARRAY& list, int32_t sub_league_index, int32_t division_index) const {
    empty_borrowed(list);
    append_division_teams(list, get_division(sub_league_index, division_index), lookups());
}

int32_t LEAGUE::get_team_count(int32_t sub_league_index) const {
    if (sub_league_index != -1) return count_sub_league_slots(get_sub_league(sub_league_index));
    int32_t count = 0;
    for (int32_t s = 0; s < sub_leagues.get_count(); ++s) count += count_sub_league_slots(get_sub_league(s));
    return count;
}

bool LEAGUE::has_affiliated_leagues() const {
    return world_has_affiliated_league(lookups().world(), league_id);
}

bool LEAGUE::has_affiliated_leagues_in_setup_database() const {
    const RECORD_LOOKUPS* setup = lookups().setup_lookups();
    return setup != nullptr && world_has_affiliated_league(setup->world(), league_id);
}

bool LEAGUE::has_feeder_leagues() const {
    const WORLD* world = lookups().world();
    if (world == nullptr) return false;
    for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
        const LEAGUE* other = world->leagues.get_as<LEAGUE>(i);
        if (other != nullptr && other->feeding_league_id == league_id) return true;
    }
    return false;
}

void LEAGUE::get_players_by_initial(const char* filter, PTRARRAY& list) const {
    // The source is the league's player index while the involvement caches exist, else the players of
    // the world who belong to the league or have a line in it: the same players, in id order both ways.
    empty_borrowed(list);
    std::string wanted;
    for (const char* c = filter != nullptr ? filter : ""; *c != '\0'; ++c) wanted += folded_lower(*c);
    const auto take = [&](PLAYER* player) {
        if (!wanted.empty()) {
            const char* last = player->get_last_name().c_str();
            const std::string initial = last[0] != '\0' ? folded_lower(last[0]) : std::string();
            if (!initial_matches(initial, wanted)) return;
        }
        list.add(player);
    };
    if (PLAYER_ID_LIST* index = league_involved_players(league_id)) {
        index->reset_cursor();
        while (index->cursor + 1 < static_cast<int32_t>(index->entries.size())) {
            PLAYER* player = player_id_list_next_player(*index);
            if (player != nullptr && player->deleted == 0) take(player);
        }
        return;
    }
    const PTRARRAY* players = lookups().players();
    if (players == nullptr) return;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        if (player != nullptr && player_involved_in_league(*player, league_id)) take(player);
    }
}

void LEAGUE::set_ml_equivalencies() {
    // avg, eb, hr, bb, k, hp.
    double base[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    if (parent_league_id > 0) {
        // A parent that no longer resolves counts as a major league.
        const LEAGUE* parent = lookups().league(parent_league_id);
        if (parent != nullptr) {
            base[0] = parent->ml_equivalencies_avg;
            base[1] = parent->ml_equivalencies_eb;
            base[2] = parent->ml_equivalencies_hr;
            base[3] = parent->ml_equivalencies_bb;
            base[4] = parent->ml_equivalencies_k;
            base[5] = parent->ml_equivalencies_hp;
        }
    }
    if (league_level == 7 || league_level == 8) {
        // International and winter leagues ignore the parent: the nation's
        // baseball programme decides.
        const NATION* nation = find_nation(lookups().world(), nation_id);
        int32_t quality = nation != nullptr ? nation->baseball_quality : 0;
        if (league_level == 8) quality -= 1;
        if (quality < 0) quality = 0;
        const double common = quality * 0.11 + 0.4;
        ml_equivalencies_avg = ml_equivalencies_eb = ml_equivalencies_bb = common;
        ml_equivalencies_k = ml_equivalencies_hp = common;
        ml_equivalencies_hr = quality * 0.16 + 0.2;
        return;
    }
    // The multipliers of each level: avg, eb, hr, bb, k, hp.
    struct LEVEL_FACTORS {
        uint8_t level;
        double factor[6];
    };
    static const LEVEL_FACTORS LEVELS[] = {
        {1, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},  {2, {0.85, 0.85, 0.8, 0.85, 0.85, 0.85}},
        {3, {0.8, 0.8, 0.75, 0.8, 0.8, 0.8}}, {4, {0.75, 0.75, 0.7, 0.75, 0.75, 0.75}},
        {5, {0.7, 0.7, 0.6, 0.6, 0.7, 0.7}},  {6, {0.6, 0.6, 0.5, 0.5, 0.6, 0.6}},
        {9, {0.6, 0.6, 0.5, 0.5, 0.6, 0.6}},  {10, {0.5, 0.5, 0.4, 0.4, 0.5, 0.5}},
    };
    const double* factor = nullptr;
    for (const LEVEL_FACTORS& row : LEVELS) {
        if (row.level == league_level) factor = row.factor;
    }
    if (factor == nullptr) return;  // any other level keeps its factors
    ml_equivalencies_avg = base[0] * factor[0];
    ml_equivalencies_eb = base[1] * factor[1];
    ml_equivalencies_hr = base[2] * factor[2];
    ml_equivalencies_bb = base[3] * factor[3];
    ml_equivalencies_k = base[4] * factor[4];
    ml_equivalencies_hp = base[5] * factor[5];
}
