// Player orders of the league pages.
#include "pages/lists/player_sort_comparators.h"

#include <cstring>

#include "database/database.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"

namespace {

const char* club_name(const PLAYER& player) {
    if (gs_game_database == nullptr || gs_game_database->get_team(player.team_id) == nullptr) return " ";
    return gs_game_database->get_team_name(player.team_id, false).c_str();
}

}  // namespace

int16_t compare_players_by_team(const PLAYER* a, const PLAYER* b, int32_t flag) {
    const char* first = club_name(*a);
    const char* second = club_name(*b);
    if (first[0] == '\0' || second[0] == '\0') return 0;
    const int difference = std::strcmp(first, second);
    if (difference != 0) return static_cast<int16_t>(difference < 0 ? -1 : 1);
    return compare_players_by_name(a, b, flag);
}

int16_t compare_players_by_sort_value(const PLAYER* a, const PLAYER* b, int32_t flag) {
    if (a->award_vote_score == b->award_vote_score) return 0;
    const bool a_first = flag == 0 ? a->award_vote_score > b->award_vote_score : a->award_vote_score < b->award_vote_score;
    return a_first ? -1 : 1;
}
