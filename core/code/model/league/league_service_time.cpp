// LEAGUE: the service classes of a player under the league's rules (pre-arbitration, arbitration, super
// two, free agency) and the super-two group each league keeps ranked.
#include <algorithm>
#include <utility>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/stats/statistics_lines.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"

namespace {

// The share of the class one year short of arbitration that qualifies.
constexpr double SUPER_TWO_SHARE = 0.17;

// Counts the noted changes to service time. Each super-two group stores the count it was ranked
// at, and a different count makes is_super_two_player rank it again.
int64_t service_time_epoch = 0;
// Bumped by a change that may touch a player off the active list (retired or deleted).
int64_t off_list_service_epoch = 0;

int32_t date_key(const CALENDAR_DATE& date) { return date.year * 10000 + date.month * 100 + date.day; }

template <typename LINE>
bool has_line_of_season(const PTRARRAY& lines, int32_t league_id, int32_t year) {
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const LINE* line = lines.get_as<LINE>(i);
        if (line != nullptr && line->league_id == league_id && line->year == year) return true;
    }
    return false;
}

}  // namespace

// Pass true only for changes confined to players on the active list: the groups are then ranked
// again but keep the remembered ids of players off it. For any other change pass false, or a
// player off the list may stay missing from his group.
void note_service_time_changed(bool listed_players_only) {
    ++service_time_epoch;
    if (!listed_players_only) ++off_list_service_epoch;
}

// Compares whole service years alone, so a super two counts here as well as in
// is_arbitration_eligible. With minimums of 3 and 6 years, players with 0 to 2 years pass; without
// an arbitration minimum, those under 6 do.
bool LEAGUE::is_pre_arbitration_player(int32_t player_id) const {
    const PLAYER* player = lookups().player(player_id);
    if (player == nullptr || rules_fa_minimum_years == 0) return false;
    const int32_t minimum = rules_salary_arbitration_minimum_years != 0
                                ? rules_salary_arbitration_minimum_years
                                : rules_fa_minimum_years;
    return player->mlb_service_years < minimum;
}

// With minimums of 3 and 6 years, 3 to 5 years are enough by themselves; 2 years need the
// super-two test, which without force can say yes only while free agency filing is pending in the
// off-season.
bool LEAGUE::is_arbitration_eligible(int32_t player_id) const {
    const PLAYER* player = lookups().player(player_id);
    if (player == nullptr || rules_salary_arbitration_minimum_years == 0 || rules_fa_minimum_years == 0)
        return false;
    const int32_t years = player->mlb_service_years;
    if (years >= rules_salary_arbitration_minimum_years && years < rules_fa_minimum_years) return true;
    return years == rules_salary_arbitration_minimum_years - 1 && is_super_two_player(player_id, false);
}

// Answers from a ranking kept in super_two_group and rebuilt when one of its keys has changed, so
// that asking about many players costs one ranking. The method is const but writes that group.
// With force only the off-season window is skipped; service time still decides.
bool LEAGUE::is_super_two_player(int32_t player_id, bool force) const {
    const PLAYER* player = lookups().player(player_id);
    const WORLD* world = lookups().world();
    const PTRARRAY* players = lookups().players();
    if (player == nullptr || players == nullptr) return false;
    if (!force && (league_state != LEAGUE_STATE_OFFSEASON || world == nullptr ||
                   !world->has_pending_league_event(EVENT_FREE_AGENCY_FILING, league_id)))
        return false;
    const int32_t arbitration_years = rules_salary_arbitration_minimum_years;
    // Comes before the kept group is touched, so a player of another class never causes a ranking.
    if (player->mlb_service_years + 1 != arbitration_years) return false;

    SUPER_TWO_GROUP& group = super_two_group;
    const int32_t today = world != nullptr ? date_key(world->current_date) : 0;
    // Any key that differs makes the ranking stale. The date is among them, so the first ranking
    // question on a new day ranks again even if no change was noted.
    if (!group.known || group.epoch != service_time_epoch || group.date_key != today ||
        group.season_year != season_year || group.arbitration_years != arbitration_years ||
        group.players != players || group.player_count != players->get_count()) {
        // The class: one year short, a season line in this league this season,
        // service days this year. Ranked by service days, then by id, highest first.
        std::vector<std::pair<int32_t, int32_t>> ranked;  // (service days, id)
        // Shared by the ranking and the walk off the list below; with two different tests the
        // remembered ids could lack someone the ranking would take.
        const auto one_year_short_this_year = [arbitration_years](const PLAYER* candidate) {
            return candidate != nullptr && candidate->mlb_service_years + 1 == arbitration_years &&
                   candidate->mlb_service_days_this_year > 0;
        };
        const auto rank = [&](const PLAYER* candidate) {
            if (!one_year_short_this_year(candidate)) return;
            if (!has_line_of_season<BASIC_BATTING_STATS>(candidate->lists().season_batting_lines, league_id,
                                                         season_year) &&
                !has_line_of_season<BASIC_PITCHING_STATS>(candidate->lists().season_pitching_lines, league_id,
                                                          season_year))
                return;
            ranked.emplace_back(candidate->mlb_service_days, candidate->id);
        };
        // The player of an id as the players collection holds him (null for one it does not hold).
        const auto held = [players](const void* entry) -> const PLAYER* {
            const auto* player = static_cast<const PLAYER*>(static_cast<const PERSON*>(entry));
            if (player == nullptr || player->id < 1 || player->id > players->get_count()) return nullptr;
            // An id is the player's place in the collection plus one. Comparing the pointer as
            // well rejects an entry whose id belongs to another object there.
            return players->get_as<PLAYER>(player->id - 1) == player ? player : nullptr;
        };
        const PTRARRAY* listed = lookups().active_players();
        if (listed == nullptr) {
            for (int32_t i = 0; i < players->get_count(); ++i) rank(players->get_as<PLAYER>(i));
        } else {
            // The remembered ids off the list can be reused only if the list, the players, the
            // season, the arbitration minimum and the off-list count match the last whole walk;
            // the entries themselves are compared one by one in the loop.
            bool same_list = group.off_list_known && group.listed_from == listed &&
                             group.off_list_epoch == off_list_service_epoch &&
                             group.off_list_season_year == season_year &&
                             group.off_list_arbitration_years == arbitration_years &&
                             group.players == players && group.player_count == players->get_count() &&
                             group.listed.size() == static_cast<size_t>(listed->get_count());
            for (int32_t i = 0; i < listed->get_count(); ++i) {
                const void* entry = listed->get(i);
                // The stored entry is read only while same_list holds, which includes equal
                // lengths, so the index stays in range.
                if (same_list && group.listed[static_cast<size_t>(i)] != entry) same_list = false;
                rank(held(entry));
            }
            if (!same_list) {
                // The whole walk: who off the list could be in the class.
                std::vector<bool> on_list(static_cast<size_t>(players->get_count()), false);
                group.listed.clear();
                for (int32_t i = 0; i < listed->get_count(); ++i) {
                    group.listed.push_back(listed->get(i));
                    if (const PLAYER* player = held(listed->get(i)))
                        on_list[static_cast<size_t>(player->id - 1)] = true;
                }
                group.off_list_ids.clear();
                for (int32_t i = 0; i < players->get_count(); ++i) {
                    const PLAYER* candidate = players->get_as<PLAYER>(i);
                    // Season lines are not tested here but in rank, on each ranking, so the
                    // remembered ids may include players who end up outside the class.
                    if (on_list[static_cast<size_t>(i)] || !one_year_short_this_year(candidate)) continue;
                    group.off_list_ids.push_back(i + 1);
                }
                group.off_list_known = true;
                group.listed_from = listed;
                group.off_list_epoch = off_list_service_epoch;
                group.off_list_season_year = season_year;
                group.off_list_arbitration_years = arbitration_years;
            }
            // The unchanged collection and count checked above keep id - 1 in range for remembered
            // ids.
            for (const int32_t id : group.off_list_ids) rank(players->get_as<PLAYER>(id - 1));
            // A player the active list holds twice is ranked once, as in a walk of the players.
            std::sort(ranked.begin(), ranked.end());
            ranked.erase(std::unique(ranked.begin(), ranked.end()), ranked.end());
        }
        std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a > b; });
        group.member_ids.clear();
        group.qualifying_days = 0;
        if (!ranked.empty()) {
            const size_t cut =
                static_cast<size_t>(round_to_int(SUPER_TWO_SHARE * static_cast<double>(ranked.size())));
            // With 20 in the class, 0.17 x 20 = 3.4 rounds to 3, and the days at index 3, the
            // fourth highest, become the mark. A lone player has cut 0 and sets it himself.
            group.qualifying_days = ranked[std::min(cut, ranked.size() - 1)].first;
            // The ids are kept besides the mark, since a player can have days enough and yet no
            // season line in this league.
            for (const auto& entry : ranked) group.member_ids.push_back(entry.second);
            // The binary search at the end needs the ids in ascending order, not in order of rank.
            std::sort(group.member_ids.begin(), group.member_ids.end());
        }
        group.known = true;
        group.epoch = service_time_epoch;
        group.date_key = today;
        group.season_year = season_year;
        group.arbitration_years = arbitration_years;
        group.players = players;
        group.player_count = players->get_count();
    }
    // Everyone placed up to the cut has at least the cut's service days, and
    // those tied with the cut qualify too: the walk stops at fewer days.
    if (!std::binary_search(group.member_ids.begin(), group.member_ids.end(), player->id)) return false;
    return player->mlb_service_days >= group.qualifying_days;
}

bool LEAGUE::has_free_agency_service(int32_t player_id) const {
    const PLAYER* player = lookups().player(player_id);
    return player != nullptr && rules_fa_minimum_years != 0 &&
           player->mlb_service_years >= rules_fa_minimum_years;
}

bool LEAGUE::reaches_free_agency_this_season(int32_t player_id) const {
    const PLAYER* player = lookups().player(player_id);
    if (player == nullptr || rules_fa_minimum_years == 0) return false;
    if (player->mlb_service_years >= rules_fa_minimum_years) return true;
    // A league without a length of a service year has nothing to complete.
    const int32_t year_days = rules_min_service_days;
    if (player->mlb_service_years != rules_fa_minimum_years - 1 || league_state >= LEAGUE_STATE_PLAYOFFS ||
        year_days <= 0)
        return false;
    // In a service year of 180 days, 150 days leave 30 to go. With 100 days credited this year
    // there is room for 80, so the answer is yes if the regular season ends at least 30 days from
    // now.
    const int32_t needed = year_days - player->mlb_service_days % year_days;
    const int32_t room = year_days - player->mlb_service_days_this_year;
    if (room < needed) return false;
    const WORLD* world = lookups().world();
    const LEAGUE_EVENT* season_end =
        world != nullptr ? world->find_league_event(league_id, EVENT_REGULAR_SEASON_ENDS) : nullptr;
    return season_end != nullptr &&
           CALENDAR_DATE::get_days_difference(season_end->start_date, world->current_date) >= needed;
}

bool LEAGUE::is_player_eligible(int32_t player_id, int32_t team_id, bool check_limits) const {
    const PLAYER* player = lookups().player(player_id);
    if (player == nullptr) return false;
    return is_player_eligible(*player, team_id != 0 ? lookups().team(team_id) : nullptr, check_limits);
}

bool LEAGUE::is_player_eligible(const PLAYER& found, const TEAM* team, bool check_limits) const {
    const PLAYER* player = &found;
    const int32_t reference_nation =
        foreign_limit_by_team_nation != 0 && team != nullptr ? team->nation_id : nation_id;
    // Counting needs a team; without one, only the ban on foreigners and the age limits below can
    // turn a player away.
    if (rules_foreigner_limit > 0 && team != nullptr && check_limits && player->nation_id != reference_nation) {
        int32_t listed = 0;
        int32_t foreigners = 0;
        int32_t foreign_pitchers = 0;
        for (int32_t id : team->roster) {
            const PLAYER* other = id > 0 ? lookups().player(id) : nullptr;
            if (other == nullptr) continue;
            ++listed;
            if (other->nation_id == reference_nation) continue;
            ++foreigners;
            if (other->position == 1) ++foreign_pitchers;
        }
        const int32_t foreign_hitters = foreigners - foreign_pitchers;
        // The limits grow with the roster: 24 listed players give a factor of 1, 40 give 2, which
        // turns a limit of 4 into 8.
        const int32_t per_25 = listed / 25 + 1;
        // Reaching the limit is already too much here, because the question is whether there is
        // room for one more; active_roster_meets_foreigner_limits judges a finished roster and
        // allows the limit itself.
        if (player->position != 1 && rules_foreigner_hitter_limit != 0 &&
            foreign_hitters >= rules_foreigner_hitter_limit * per_25)
            return false;
        if (player->position == 1 && rules_foreigner_pitcher_limit != 0 &&
            foreign_pitchers >= rules_foreigner_pitcher_limit * per_25)
            return false;
        if (foreigners >= rules_foreigner_limit * per_25) return false;
    }
    // A limit of -1 bars foreigners altogether, whatever check_limits says. When the team's nation
    // decides and no team is given, nobody is barred here.
    if (rules_foreigner_limit == -1) {
        if (foreign_limit_by_team_nation == 0 && player->nation_id != nation_id) return false;
        if (foreign_limit_by_team_nation != 0 && team != nullptr && player->nation_id != team->nation_id)
            return false;
    }
    // Zero means no age limit; a player exactly at either bound is eligible.
    if (age_minimum != 0 && player->age < age_minimum) return false;
    if (age_maximum != 0 && player->age > age_maximum) return false;
    return true;
}

bool LEAGUE::active_roster_meets_foreigner_limits(int32_t team_id) const {
    const TEAM* team = team_id != 0 ? lookups().team(team_id) : nullptr;
    // Without a positive limit there is nothing to count; the ban at -1 is applied in
    // is_player_eligible, not here.
    if (rules_foreigner_limit <= 0 || team == nullptr) return true;
    const int32_t reference_nation = foreign_limit_by_team_nation != 0 ? team->nation_id : nation_id;
    int32_t foreigners = 0;
    int32_t foreign_pitchers = 0;
    for (int32_t id : team->active_roster) {
        const PLAYER* player = id > 0 ? lookups().player(id) : nullptr;
        if (player == nullptr || player->nation_id == reference_nation) continue;
        ++foreigners;
        if (player->position == 1) ++foreign_pitchers;
    }
    const int32_t foreign_hitters = foreigners - foreign_pitchers;
    // The limits apply as they stand, without the factor per 25 players.
    if (rules_foreigner_hitter_limit != 0 && foreign_hitters > rules_foreigner_hitter_limit) return false;
    if (rules_foreigner_pitcher_limit != 0 && foreign_pitchers > rules_foreigner_pitcher_limit) return false;
    return foreigners <= rules_foreigner_limit;
}
