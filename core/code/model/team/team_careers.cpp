// TEAM: the yearly position conversions of failing young minor leaguers, and the human manager's career
// steps the teams judge: whether a team would hire him and the next team up in an organisation.
#include "model/league/league.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_helpers.h"

namespace {

constexpr int32_t OLDEST_TO_CONVERT = 27;
constexpr int32_t FIELDING_TO_CONVERT = 25;
constexpr int32_t STARTER_GRADE = 3;
constexpr uint8_t ROLE_STARTER = 11;
constexpr uint8_t ROLE_RELIEVER = 12;
// A smaller number is a higher level; get_next_higher_team depends on this order.
constexpr int32_t LEVEL_TRIPLE_A = 2;
constexpr int32_t LEVEL_DOUBLE_A = 3;
constexpr int32_t LEVEL_SINGLE_A = 4;

void converted_history(PLAYER& player, const char* from, const char* to) {
    ZIRK_STRING text("Was converted from ");
    text.append(from);
    text.append(" to ");
    text.append(to);
    text.append(".");
    player.add_history_line(text.c_str());
}

}  // namespace

// Tries each eligible player in the other trade by changing him in place, recomputing his values
// and comparing talents. A trial that does not win is rolled back, with the values computed again
// after the position is restored.
void TEAM::convert_player_positions() {
    if (prevent_any_moves != 0) return;
    // An affiliate not run by a human follows its parent's control setting; a parent that cannot
    // be found does not block the conversions.
    if (human_team == 0 && parent_team_id != 0) {
        const TEAM* parent = lookups().team(parent_team_id);
        if (parent != nullptr && !parent->computer_handles(CONTROL_MINOR_SIGNINGS)) return;
    }
    if (human_team != 0 && parent_team_id == 0 && !computer_handles(CONTROL_MINOR_SIGNINGS)) return;
    if (has_affiliates(*this))
        list_affiliate_rosters();
    else
        list_reserve_players();
    const LEAGUE* league = lookups().league(league_id);
    const int32_t year = league != nullptr ? league->season_year : 0;
    PTRARRAY players;
    copy_player_list(players);
    for (int32_t i = 0; i < players.get_count(); ++i) {
        PLAYER* player = players.get_as<PLAYER>(i);
        // The flag is set only when a conversion succeeds, so a failed trial leaves the player
        // open to another attempt on a later call.
        if (player == nullptr || player->position_converted != 0 || player->age > OLDEST_TO_CONVERT) continue;
        if (player->position == 1) {
            int32_t first = 0;
            // Takes the lowest-numbered position rated above the threshold, not the best one; it
            // is only a starting point for get_best_position below.
            for (int32_t position = 2; position <= 9 && first == 0; ++position)
                if (player->get_position_rating(false, true, position) > FIELDING_TO_CONVERT) first = position;
            if (first == 0 || player->compute_season_performance(year, 0) > 0.0) continue;
            // Saved before the trial, because compute_values runs again with him as a fielder.
            const int32_t pitching_talent = player->values.pitching_value_talent;
            player->position = static_cast<uint8_t>(first);
            // Cleared so that a best position stored while he was a pitcher is not reused.
            player->best_position_cache = 0;
            player->position = static_cast<uint8_t>(player->get_best_position());
            player->compute_values(nullptr, nullptr, false, false);
            if (player->values.talent_value > pitching_talent) {
                player->role = 0;
                player->position_converted = 1;
                converted_history(*player, "Pitcher", get_position_string(player->position, true, false).c_str());
            } else {
                // The role was not touched during this trial, so only position, cache and values
                // need restoring.
                player->position = 1;
                player->best_position_cache = 0;
                player->compute_values(nullptr, nullptr, false, false);
            }
        } else {
            if (count_pitch_types(player->ratings, true) < 2) continue;
            if (player->compute_season_performance(year, 0) > 0.0) continue;
            const uint8_t old_position = player->position;
            const int32_t talent = player->values.talent_value;
            player->position = 1;
            // The position is already 1 when the grade is taken, and the role is set before the
            // values are computed.
            player->role = player->get_starter_grade(league_id, true) >= STARTER_GRADE ? ROLE_STARTER : ROLE_RELIEVER;
            player->compute_values(nullptr, nullptr, false, false);
            // The pitching talent is cut by a tenth, a stricter test than in the other direction:
            // 50 becomes 45, which beats a fielding talent of 44 but not 45.
            if (round_to_int(0.9 * player->values.pitching_value_talent) > talent) {
                player->position_converted = 1;
                converted_history(*player, get_position_string(old_position, true, false).c_str(), "Pitcher");
            } else {
                player->position = old_position;
                player->role = 0;
                player->compute_values(nullptr, nullptr, false, false);
            }
        }
    }
}

// Builds the reputation the team demands from its last results and its standing, then compares the
// manager's with it. A commissioner is accepted before any other test.
bool TEAM::would_hire_human_manager(const HUMAN_MANAGER& manager) {
    if (manager.is_commissioner()) return true;
    if (manager.team_id == team_id || manager.last_team_id == team_id || manager.last_organization_id == team_id)
        return false;
    const int32_t playoffs = get_last_playoff_result();
    const double pct = get_last_win_pct_x1000() / 1000.0;
    const int32_t reputation = manager.get_reputation();
    const LEAGUE* league = lookups().league(league_id);
    const int64_t year = league != nullptr ? league->season_year : 0;
    const WORLD* world = lookups().world();
    // Without a world the coaching system counts as enabled; when it is disabled, a failed
    // can_hire_for_job no longer refuses him.
    const bool coaching = world == nullptr || world->coaching_system_enabled != 0;
    const bool affiliates = has_affiliates(*this);
    if (parent_team_id == 0) {
        if (!can_hire_for_job(STAFF_SLOT_GENERAL_MANAGER) && coaching) return false;
        // A playoff result of 1, affiliates and a .590 record need 1 + 3 + 3 = 7. The bounds are
        // exclusive, so exactly .620 adds 3, not 4.
        int32_t need = playoffs + (affiliates ? 3 : 0);
        if (pct > 0.620)
            need += 4;
        else if (pct > 0.580)
            need += 3;
        else if (pct > 0.520)
            need += 2;
        else if (pct > 0.480)
            need += 1;
        if (reputation >= need) return true;
        // The seed is fixed for a given season, manager and team, so asking again does not reroll
        // the answer. A seed of 2041 leaves 1 modulo 20 and hires a manager one point short, but
        // leaves 41 modulo 50 and refuses one two points short.
        const int64_t seed = year + manager.random_a + team_id;
        if (need == reputation + 1 && !affiliates && seed % 20 <= 2) return true;
        return need == reputation + 2 && !affiliates && seed % 50 <= 2;
    }
    if (!can_hire_for_job(STAFF_SLOT_MANAGER) && coaching) return false;
    // At Triple A, a .560 record with a playoff result of 0 needs 2 + 3 = 5.
    int32_t need = playoffs + (pct > 0.550 ? 2 : pct > 0.500 ? 1 : 0);
    if (level == LEVEL_TRIPLE_A)
        need += 3;
    else if (level == LEVEL_DOUBLE_A)
        need += 2;
    else if (level == LEVEL_SINGLE_A)
        need += 1;
    if (reputation >= need) return true;
    // Uses the manager's other random number, and here the near-miss chance does not depend on
    // having affiliates.
    const int64_t seed = year + manager.random_b + team_id;
    if (need == reputation + 1 && seed % 20 < 3) return true;
    return need == reputation + 2 && seed % 50 < 3;
}

// Gathers the parent and its affiliates, sorts them by level number and returns the nearest team
// above this one, or null when there is no parent or no higher team.
TEAM* TEAM::get_next_higher_team() const {
    if (parent_team_id == 0) return nullptr;
    TEAM* parent = lookups().team(parent_team_id);
    if (parent == nullptr) return nullptr;
    PTRARRAY organization;
    organization.add(parent);
    for (int32_t id : parent->affiliates)
        if (TEAM* affiliate = id > 0 ? lookups().team(id) : nullptr) organization.add(affiliate);
    organization.sort<TEAM>(
        [](const TEAM* a, const TEAM* b, int32_t) -> int16_t {
            if (a->level != b->level) return a->level < b->level ? -1 : 1;
            return 0;
        },
        0);
    // Scanning from the lowest level up makes the first smaller number the closest step: from
    // level 4 among 1, 2, 3, 4, the team at 3 is returned.
    for (int32_t i = organization.get_count() - 1; i >= 0; --i) {
        TEAM* candidate = organization.get_as<TEAM>(i);
        if (candidate->level < level) return candidate;
    }
    return nullptr;
}
