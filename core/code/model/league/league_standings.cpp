// A league's standings: division standings with games behind, places and magic numbers, the wild-card race,
// the clinch marks, the spring-training standings, the wild-card cut-off and the winners of a split season's
// halves.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"

namespace {

// Given to teams that are not level with the line. update_clinch_marks looks for a magic number of
// 0 or less, so a team holding this value can't be marked as clinched.
constexpr int16_t NO_MAGIC_NUMBER = 1000;

using TEAM_LIST = std::vector<TEAM*>;

// The resolved teams of a division's slots.
TEAM_LIST division_teams(const DIVISION* division) {
    // A null division gives an empty list, and a slot whose team can't be found is skipped, so the
    // list may be shorter than the division's team count. The pointers lead to the shared team
    // records: what callers write through them changes the league's teams.
    TEAM_LIST list;
    for (int32_t slot = 0; division != nullptr && slot < division->get_team_count(); ++slot) {
        TEAM* team = lookups().team(division->get_team_id(slot));
        if (team != nullptr) list.push_back(team);
    }
    return list;
}

// The division's teams as the standings list them: a team without games has
// a percentage of 0; in the off-season it is left out with the schedule's
// length as its games behind.
TEAM_LIST standings_teams(const LEAGUE& league, const DIVISION* division) {
    // Besides building the list, this clears the standings status of every team in the division,
    // left out or not. Callers have to set the status again afterwards.
    TEAM_LIST listed;
    for (TEAM* team : division_teams(division)) {
        if (team->g == 0) team->pct = 0.0;
        team->standings_status = 0;
        if (league.league_state == LEAGUE_STATE_OFFSEASON && team->g == 0) {
            // With a schedule of 162 games such a team is shown 162 games behind. It is not in the
            // returned list, so its place and magic number keep their earlier values.
            team->gb = league.rules_schedule_games_per_team;
            continue;
        }
        listed.push_back(team);
    }
    return listed;
}

// Games behind rounded half away from zero, kept in the byte the team stores:
// a team ahead of the line (a negative figure) is 0 behind it.
uint8_t race_games_behind(double gb) {
    // 2.5 gives 3, -1.5 gives -2 and then 0, and 300 gives 255. Without the clamp the cast to a
    // byte would wrap 300 round to 44.
    const int32_t rounded = round_to_int(gb);
    return static_cast<uint8_t>(std::clamp(rounded, 0, 255));
}

// The season record of a coach for that year and team, newest first; null
// when he has none.
TEAM_HISTORY* find_coach_season(COACH& coach, int32_t year, int32_t team_id) {
    // Walks from the end of the list, so if two records match the same year and team, the one
    // added last is taken.
    for (int32_t i = coach.team_histories().get_count() - 1; i >= 0; --i) {
        TEAM_HISTORY* season = coach.team_histories().get_as<TEAM_HISTORY>(i);
        if (season != nullptr && season->year == year && season->team_id == team_id) return season;
    }
    return nullptr;
}

// Updates a record that is already there and never adds one. The coach is flagged as changed only
// once the record is found, so a missing coach or season leaves everything as it was.
void copy_to_coach_season(const TEAM& team, int32_t year) {
    COACH* coach = lookups().coach(team.staff[TEAM_STAFF_MANAGER]);
    if (coach == nullptr) return;
    TEAM_HISTORY* season = find_coach_season(*coach, year, team.team_id);
    if (season == nullptr) return;
    coach->team_changed = 1;
    season->gb = team.gb;
    season->pos = team.pos;
}

// The team's place and games behind go into its managers' season records.
void copy_to_histories(const LEAGUE& league, const TEAM& team) {
    const bool offseason = league.league_state == LEAGUE_STATE_OFFSEASON;
    // Both the flag and a positive id are needed before the lookup. If either is missing, or the
    // id finds nobody, the pointer is null and the team is treated as run by its coach alone.
    HUMAN_MANAGER* manager =
        team.human_team != 0 && team.human_id > 0 ? lookups().human_manager(team.human_id) : nullptr;
    if (manager != nullptr) {
        // The human manager's record is left alone in the off-season. The last argument is true
        // here, while managers_season_records, which wants existing records only, passes false.
        if (!offseason) {
            TEAM_HISTORY* season = manager->get_team_history(team.team_id, league.season_year, true);
            if (season != nullptr) {
                season->gb = team.gb;
                season->pos = team.pos;
            }
        }
        // Under a human manager the coach's record is also written, but only for a team without a
        // parent team, and then even in the off-season. Without a human manager the coach's record
        // is written outside the off-season only.
        if (team.parent_team_id == 0) copy_to_coach_season(team, league.season_year);
    } else if (!offseason) {
        copy_to_coach_season(team, league.season_year);
    }
}

// The running-season records of the team's manager coach and human manager that exist already.
std::vector<TEAM_HISTORY*> managers_season_records(const LEAGUE& league, const TEAM& team) {
    // Holds no, one or two records, which still belong to their managers; the caller writes
    // through the pointers.
    std::vector<TEAM_HISTORY*> records;
    if (team.human_team != 0 && team.human_id > 0) {
        if (HUMAN_MANAGER* manager = lookups().human_manager(team.human_id))
            if (TEAM_HISTORY* season = manager->get_team_history(team.team_id, league.season_year, false))
                records.push_back(season);
    }
    if (COACH* coach = lookups().coach(team.staff[TEAM_STAFF_MANAGER])) {
        if (TEAM_HISTORY* season = find_coach_season(*coach, league.season_year, team.team_id)) {
            // The flag is raised here because refresh_season_records changes the record afterwards
            // without having the coach at hand.
            coach->team_changed = 1;
            records.push_back(season);
        }
    }
    return records;
}

// Places and magic numbers down the ordered wild-card race: the teams level
// with the line share the first place; the magic number of a team holding a
// place counts against the first team outside the places (rival_index).
void set_race_places(TEAM_LIST& list, int32_t games_per_team, size_t rival_index) {
    // The rival is the first team after the places: with 2 places it is at index 2, so a race of
    // only 2 teams has no rival and no magic numbers.
    const bool has_rival = list.size() > rival_index;
    for (size_t i = 0; i < list.size(); ++i) {
        TEAM* team = list[i];
        if (team->gb == 0.0 && has_rival) {
            // With 162 games, a rival with 70 losses and a team with 90 wins this is 162 - 70 - 90
            // + 1 = 3. The rival can still reach 92 wins, so three more wins put the team out of
            // reach.
            team->magic_number = static_cast<int16_t>(games_per_team - list[rival_index]->l - team->w + 1);
        } else {
            team->magic_number = NO_MAGIC_NUMBER;
        }
        // Behind the line the place is the position in the list, so two teams both 2 games back at
        // indexes 3 and 4 get places 4 and 5.
        team->pos = static_cast<int16_t>(team->gb > 0.0 ? static_cast<int32_t>(i) + 1 : 1);
    }
}

}  // namespace

void LEAGUE::update_standings() {
    const int32_t games = rules_schedule_games_per_team;
    for (int32_t s = 0; s < sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* sub_league = get_sub_league(s);
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
            TEAM_LIST list = standings_teams(*this, sub_league->get_division(d));
            sort_teams_by_record(list);
            // The magic number below reads list[1], so it needs two teams. A smaller division
            // keeps its earlier games behind, places and magic numbers.
            if (list.size() < 2) continue;
            const TEAM* first = list[0];
            // A leader at 50-30 and a team at 47-32 give 3 + (79 - 80) * 0.5 = 2.5.
            for (TEAM* team : list) team->gb = (first->w - team->w) + (team->g - first->g) * 0.5;
            sort_teams_by_games_behind(list);
            const double lowest = list[0]->gb;
            // With uneven numbers of games the first team by record need not have the fewest games
            // behind: if a 6-2 team is sorted ahead of a 12-5 one, the latter gets -6 + 4.5 =
            // -1.5. Subtracting the lowest figure moves it to 0 and the first team to 1.5. The
            // figures are multiples of one half, so the comparison with 0.0 below is exact.
            if (lowest < 0.0) {
                for (TEAM* team : list) team->gb -= lowest;
            }
            // Every team level with the lead leads the division; its magic
            // number counts against the team in second place.
            for (size_t i = 0; i < list.size(); ++i) {
                TEAM* team = list[i];
                if (team->gb == 0.0) {
                    team->standings_status = 1;
                    // Two teams level at 90-72 after 162 games get 162 - 72 - 90 + 1 = 1, so a tie
                    // does not reach the 0 that counts as clinched.
                    team->magic_number = static_cast<int16_t>(games - list[1]->l - team->w + 1);
                } else {
                    team->magic_number = NO_MAGIC_NUMBER;
                }
                team->pos = static_cast<int16_t>(team->gb > 0.0 ? static_cast<int32_t>(i) + 1 : 1);
                copy_to_histories(*this, *team);
            }
        }
    }
}

// Copies the figures the teams hold now and works out none, so the standings must be up to date
// before the call.
void LEAGUE::refresh_season_records() {
    const bool playoffs = league_state == LEAGUE_STATE_PLAYOFFS;
    PTRARRAY teams{64, 0};
    get_teams(teams);
    for (int32_t t = 0; t < teams.get_count(); ++t) {
        const TEAM* team = teams.get_as<TEAM>(t);
        if (team == nullptr || team->inactive != 0) continue;
        for (TEAM_HISTORY* season : managers_season_records(*this, *team)) {
            season->gb = team->gb;
            season->pos = team->pos;
            // Written during the playoffs only; in other states the record keeps its earlier
            // value.
            if (playoffs) season->made_playoffs = is_playoff_team(team->team_id) ? 1 : 0;
        }
    }
}

void LEAGUE::update_wild_card_standings() {
    // The division figures are the input of the race and must be fresh, since an earlier race
    // overwrote them for its teams. With no wild cards they are also the final result.
    update_standings();
    const int32_t places = league_playoffs.num_wild_cards;
    if (places == 0) return;
    const size_t c = static_cast<size_t>(std::max(places, 1));
    for (int32_t s = 0; s < sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* sub_league = get_sub_league(s);
        TEAM_LIST race;
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
            // This call clears the statuses just set by update_standings, which is why the leader
            // gets his 1 again below.
            TEAM_LIST list = standings_teams(*this, sub_league->get_division(d));
            sort_teams_by_games_behind(list);
            // A division without a listed team ends the whole pass: later
            // divisions and sub-leagues keep their previous figures.
            if (list.empty()) return;
            TEAM* leader = list[0];
            leader->standings_status = 1;
            for (size_t k = 1; k < list.size(); ++k) {
                TEAM* team = list[k];
                if (team->gb == leader->gb) {
                    // Level with the lead: neither leads; both are in the race.
                    if (k == 1) {
                        // Done at k == 1 only, so the leader enters the race once: in a three-way
                        // tie he joins with the second team, and the third team joins alone.
                        leader->standings_status = 0;
                        race.push_back(leader);
                    }
                    team->standings_status = 0;
                    race.push_back(team);
                } else if (team->gb > 0.0) {
                    if (k == 1) leader->pos = 0;
                    team->standings_status = 0;
                    race.push_back(team);
                }
            }
        }
        // Games behind still count to each team's own division leader and can't be compared across
        // divisions, so the race is ordered by record first.
        sort_teams_by_record(race);
        if (race.size() < 2) continue;
        for (size_t i = 0; i < std::min(c, race.size()); ++i) {
            race[i]->gb = 0.0;
            race[i]->standings_status = 2;
        }
        // The games behind of the teams outside count to the last place held.
        if (race.size() >= c) {
            const TEAM* last_holder = race[c - 1];
            for (size_t i = c; i < race.size(); ++i) {
                TEAM* team = race[i];
                // Same formula as in the divisions, now against the last holder. It can reach 0 or
                // less for a team outside, which then shares the first place but keeps a status of
                // 0.
                team->gb = (team->g - last_holder->g) * 0.5 + (last_holder->w - team->w);
            }
        }
        sort_teams_by_games_behind(race);
        set_race_places(race, rules_schedule_games_per_team, c);
    }
}

// Marks are built in passes whose order matters: the division pass must read its figures before
// the wild-card pass overwrites them. In a split season the marks are just cleared.
void LEAGUE::update_clinch_marks() {
    PTRARRAY all;
    get_teams(all);
    for (int32_t i = 0; i < all.get_count(); ++i) {
        TEAM* team = all.get_as<TEAM>(i);
        team->standings_marker.assign("");
        team->clinched = 0;
        team->games_out = 0;
    }
    if (league_playoffs.split_season == 0) {
        update_standings();
        for (int32_t i = 0; i < all.get_count(); ++i) {
            TEAM* team = all.get_as<TEAM>(i);
            if (team->standings_status == 1 && team->magic_number <= 0) {
                team->standings_marker.assign("x-");
                team->clinched = 1;
            } else {
                team->games_out = race_games_behind(team->gb);
            }
        }
        update_wild_card_standings();
        for (int32_t i = 0; i < all.get_count(); ++i) {
            TEAM* team = all.get_as<TEAM>(i);
            if (team->standings_status == 2 && team->magic_number <= 0) {
                team->clinched = 2;
                team->standings_marker.assign("z-");
            }
        }
        // The teams still in a race: their games behind the wild-card line.
        for (int32_t i = 0; i < all.get_count(); ++i) {
            TEAM* team = all.get_as<TEAM>(i);
            // Replaces the division figure stored above, for teams that have clinched nothing.
            if (team->clinched == 0) team->games_out = race_games_behind(team->gb);
        }
    }
    // Puts status, places, games behind and magic numbers back to the division view. The markers,
    // `clinched` and `games_out` are not touched by it and stay.
    update_standings();
}

void LEAGUE::update_spring_training_standings() {
    // Spring-training games and wins of every team, from the played spring
    // games of the world's schedule.
    struct RECORD {
        int32_t g = 0;
        int32_t w = 0;
    };
    std::unordered_map<int32_t, RECORD> records;
    const WORLD* world = lookups().world();
    for (int32_t i = 0; world != nullptr && i < world->scheduled_games.get_count(); ++i) {
        const SCHEDULED_GAME* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted != 0 || game->played == 0 || game->game_type != GT_SPRING)
            continue;
        RECORD& home = records[game->home_team];
        // This may insert and rehash the map while `home` is in use. An unordered_map keeps
        // references to its elements valid then; a container that moves its elements would not.
        RECORD& away = records[game->away_team];
        ++home.g;
        ++away.g;
        // runs1 belongs to the home team and runs0 to the away team. A draw adds a game to both
        // and a win to neither.
        if (game->runs1 > game->runs0) ++home.w;
        if (game->runs0 > game->runs1) ++away.w;
    }
    for (int32_t s = 0; s < sub_leagues.get_count(); ++s) {
        const SUB_LEAGUE* sub_league = get_sub_league(s);
        for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
            TEAM_LIST list = division_teams(sub_league->get_division(d));
            for (TEAM* team : list) {
                // A team without spring games gets a zeroed entry here, and the test on `g` avoids
                // dividing by zero.
                const RECORD& r = records[team->team_id];
                team->spring_pct = r.g > 0 ? static_cast<double>(r.w) / r.g : 0.0;
            }
            std::stable_sort(list.begin(), list.end(), [](const TEAM* a, const TEAM* b) {
                if (a->spring_pct != b->spring_pct) return a->spring_pct > b->spring_pct;
                return a->team_id > b->team_id;
            });
            if (list.size() < 2) continue;
            const RECORD first = records[list[0]->team_id];
            for (TEAM* team : list) {
                const RECORD& r = records[team->team_id];
                team->spring_gb = (r.g - first.g) * 0.5 + (first.w - r.w);
            }
            std::stable_sort(list.begin(), list.end(), [](const TEAM* a, const TEAM* b) {
                if (a->spring_gb != b->spring_gb) return a->spring_gb < b->spring_gb;
                return a->team_id < b->team_id;
            });
            // The sort above puts the smallest figure first, so the shift works as in
            // update_standings and no team ends below 0.
            const double lowest = list[0]->spring_gb;
            if (lowest < 0.0) {
                for (TEAM* team : list) team->spring_gb -= lowest;
            }
        }
    }
}

void LEAGUE::get_wild_card_candidates(int32_t sub_league_index, PTRARRAY& list) const {
    TEAM_LIST candidates;
    const SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.get_count(); ++d) {
        TEAM_LIST division = division_teams(sub_league->get_division(d));
        sort_teams_by_record(division);
        // Index 0, the division's best record, is left out. Nothing is written to the teams,
        // unlike in update_wild_card_standings.
        for (size_t k = 1; k < division.size(); ++k) {
            if (!(division[k]->pct > division[0]->pct)) candidates.push_back(division[k]);
        }
    }
    sort_teams_by_record(candidates);
    // The destructor is taken off while the list is emptied, so the old entries are dropped
    // without being destroyed, and is put back afterwards.
    const PTRARRAY::ELEMENT_DESTRUCTOR destructor = list.get_element_destructor();
    list.set_element_destructor(nullptr);
    list.remove_all();
    list.set_element_destructor(destructor);
    for (TEAM* team : candidates) list.add(team);
}

double LEAGUE::get_wild_card_cutoff_pct(int32_t sub_league_index) const {
    const int32_t places = league_playoffs.num_wild_cards;
    if (places == 0) return 1.0;
    PTRARRAY candidates;
    get_wild_card_candidates(sub_league_index, candidates);
    // With too few candidates the answer is 1.0, a perfect percentage; otherwise it is that of the
    // last place, index 1 for 2 places.
    if (places < 0 || candidates.get_count() < places) return 1.0;
    return candidates.get_as<TEAM>(places - 1)->pct;
}

TEAM* LEAGUE::get_half_season_winner(int32_t sub_league_index, int32_t division_index, int32_t half) const {
    if (league_playoffs.split_season == 0) return nullptr;
    const WORLD* world = lookups().world();
    TEAM_LIST list = division_teams(get_division(sub_league_index, division_index));
    const int32_t half_games = rules_schedule_games_per_team / 2;
    for (TEAM* team : list) {
        int32_t wins = 0;
        int32_t losses = 0;
        int32_t n = 0;
        for (int32_t i = 0; world != nullptr && i < world->scheduled_games.get_count(); ++i) {
            const SCHEDULED_GAME* game = world->scheduled_games.get_as<SCHEDULED_GAME>(i);
            if (game == nullptr || game->deleted != 0 || game->played == 0 || game->league_id != league_id ||
                game->game_type != GT_REGULAR) {
                continue;
            }
            const bool home = game->home_team == team->team_id;
            if (!home && game->away_team != team->team_id) continue;
            ++n;
            // `n` counts the team's played regular games in the order of the schedule list, which
            // must therefore be the playing order. With 162 games the first half is games 1 to 81
            // and any other `half` value takes those from 82 on.
            if (half == 1 ? n > half_games : n <= half_games) continue;
            const int32_t scored = home ? game->runs1 : game->runs0;
            const int32_t allowed = home ? game->runs0 : game->runs1;
            if (scored > allowed) {
                ++wins;
            } else {
                ++losses;
            }
            if (half == 1 && n >= half_games) break;
        }
        // A 45-36 half gives 555.56, stored as 556. The key is written to the shared team record
        // and replaces what an earlier sort left there.
        team->sort_key = wins + losses > 0 ? round_to_int(wins * 1000.0 / (wins + losses)) : 0;
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const TEAM* a, const TEAM* b) { return compare_teams_by_sort_key(a, b, 0) < 0; });
    return list.empty() ? nullptr : list[0];
}
