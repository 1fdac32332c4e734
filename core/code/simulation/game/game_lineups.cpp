// Starting pitchers and game lineups: the rotation and the 7-day plan, the standard lineups and depth
// charts, utility starts, the finder of a player for a position, and putting the players on the field.
#include <algorithm>
#include <cstring>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/prefetch.h"
#include "mytools/random_draws.h"
#include "simulation/game/game.h"
#include "simulation/game/game_services.h"

namespace {

// Rest above which a pitcher can start on short notice.
constexpr double STARTER_REST = 80.0;
// A long reliever called on to start needs more rest than a rotation or spot starter does. The
// test is strict, so a rest of exactly 90 is not enough.
constexpr double LONG_RELIEF_REST = 90.0;
constexpr int32_t LONG_RELIEF_STAMINA = 50;
// In spring games this replaces the depth chart's own setting for teams that are not human. With
// 3, utility_starts_today asks for two played days since the last start, or gives a 33 in 100
// chance when no stats are kept.
constexpr int32_t SPRING_UTILITY_STARTS = 3;
// The longest span of days that holds no day of the year twice.
constexpr int32_t DAYS_A_SPAN_HOLDS_ONCE = 365;

// An id of 0 never matches, even when the list holds zeros, so unfilled places in a staff list do
// not count as a player.
bool id_in(const int32_t* ids, int32_t count, int32_t id) {
    for (int32_t i = 0; i < count; ++i) {
        if (ids[i] == id && id != 0) return true;
    }
    return false;
}

int32_t stamina_of(const PLAYER& player) { return player.ratings.true_ratings.pitching_ratings_misc.stamina; }

// Names compare by last name, then first name, byte order.
bool name_before(const PLAYER& a, const PLAYER& b) {
    const int last = std::strcmp(a.get_last_name().c_str(), b.get_last_name().c_str());
    if (last != 0) return last < 0;
    return std::strcmp(a.get_first_name().c_str(), b.get_first_name().c_str()) < 0;
}

// The newest lines a player's entry into the game reads before it finds the ones it keeps: his season
// line of the game and the split lines added after it, and this season's lines of his positions.
constexpr int32_t NEWEST_SEASON_LINES = 3;
constexpr int32_t NEWEST_FIELDING_LINES = 3;
// The most lists of players who may enter a game that are asked for ahead (a pitcher who bats takes two).
constexpr int32_t MOST_ENTRY_LISTS = 128;

// The lists of one player that his entry into the game searches or adds to: his season lines and game
// lines as a batter or as a pitcher, and (when he may field) his season fielding lines.
struct ENTRY_LISTS {
    // A pointer left null means the list is not needed. Each prefetch helper skips nulls, so the
    // callers do not have to test them.
    const PTRARRAY* season = nullptr;
    const PTRARRAY* game = nullptr;
    const PTRARRAY* fielding = nullptr;
};

ENTRY_LISTS batting_entry(const PLAYER& p, bool fields) {
    return {&p.lists().season_batting_lines, &p.lists().game_batting_lines,
            fields ? &p.lists().season_fielding_lines : nullptr};
}

// The fielding lines are always included, since a pitcher also fields. This is why add_entry_lists
// leaves them out of the batting entry it adds for the same man.
ENTRY_LISTS pitching_entry(const PLAYER& p) {
    return {&p.lists().season_pitching_lines, &p.lists().game_pitching_lines,
            &p.lists().season_fielding_lines};
}

// The first and the last byte are both asked for because the list object may straddle two cache
// lines.
void prefetch_list_header(const PTRARRAY* list) {
    if (list == nullptr) return;
    const char* at = reinterpret_cast<const char*>(list);
    ask_for_line(at);
    ask_for_line(at + sizeof(PTRARRAY) - 1);
}

// The slots of the list's newest lines asked for (the newest one also where the next line is added).
void prefetch_newest_slots(const PTRARRAY* list, int32_t lines) {
    if (list == nullptr) return;
    const int32_t count = list->get_count();
    if (count == 0) return;
    ask_for_line(list->slot_address(count - 1));
    // The oldest of the wanted slots may lie in an earlier cache line than the newest. With 5
    // lines in the list and 3 wanted, slots 4 and 2 are asked for; with 2 in the list, the start
    // is held at slot 0.
    if (lines > 1) ask_for_line(list->slot_address(std::max(0, count - lines)));
}

// Reading the slots here is itself a memory access, so prefetch_newest_slots has to be called well
// before this, or the reads wait for the very memory the chain is meant to overlap. Nothing is
// asked for when the list is empty.
void prefetch_newest_lines(const PTRARRAY* list, int32_t lines) {
    if (list == nullptr) return;
    const int32_t count = list->get_count();
    for (int32_t i = count - 1; i >= 0 && i >= count - lines; --i) {
        const void* line = list->get(i);
        if (line != nullptr) ask_for_line(line);
    }
}

// The first level of the chain below: the lists themselves, inside the cold player records.
void prefetch_entry_headers(const ENTRY_LISTS* entries, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        prefetch_list_header(entries[i].season);
        prefetch_list_header(entries[i].game);
        prefetch_list_header(entries[i].fielding);
    }
}

// The players' lists are asked for one level of the chain at a time (the list, its newest slots, the
// lines they point at), each level for every player before the next, so that the players' waits for
// memory overlap instead of following one another as each enters the game.
void prefetch_entry_lines(const ENTRY_LISTS* entries, int32_t count) {
    prefetch_entry_headers(entries, count);
    for (int32_t i = 0; i < count; ++i) {
        prefetch_newest_slots(entries[i].season, NEWEST_SEASON_LINES);
        // Only the newest slot matters for the game lines, as the place where the next line is
        // added. The lines themselves are not followed in the loop below.
        prefetch_newest_slots(entries[i].game, 1);
        prefetch_newest_slots(entries[i].fielding, NEWEST_FIELDING_LINES);
    }
    for (int32_t i = 0; i < count; ++i) {
        prefetch_newest_lines(entries[i].season, NEWEST_SEASON_LINES);
        prefetch_newest_lines(entries[i].fielding, NEWEST_FIELDING_LINES);
    }
}

// A player's lists as he may enter the game: as a pitcher (who also bats without the designated hitter)
// or as a batter; kept while there is room, since they are only asked for ahead.
void add_entry_lists(const GAME& game, int16_t index, bool pitches, ENTRY_LISTS* entries, int32_t& count) {
    // Indexes without a player, such as an unfilled order slot, add nothing. When the array is
    // full the rest are dropped without notice, which costs speed only and never changes the game.
    const PLAYER* p = game.player_of(index);
    if (p == nullptr) return;
    if (pitches && count < MOST_ENTRY_LISTS) entries[count++] = pitching_entry(*p);
    // Without the designated hitter a pitcher takes a second entry for his batting lists. It is
    // made without fielding lines, because his pitching entry already holds them.
    if ((!pitches || !game.use_dh) && count < MOST_ENTRY_LISTS)
        entries[count++] = batting_entry(*p, !pitches);
}

// The chosen starter counts as pitching even if his block is not marked as a pitcher, which can
// happen when the finder has to fall back on any man of the roster.
bool pitches(const GAME& game, const GAME_SIDE& s, int16_t index) {
    return index == s.starter || game.players[index].is_pitcher != 0;
}

bool starts_game(const GAME_SIDE& s, int16_t index) {
    if (index == s.starter) return true;
    for (const GAME_ORDER_SLOT& entry : s.order) {
        if (entry.player == index) return true;
    }
    return false;
}

// The lists of the players who start the game (the starting pitchers, the lineups) first, then those of
// the rest of both rosters, who may come in later; answers their number.
int32_t list_entry_lists(const GAME& game, ENTRY_LISTS* entries) {
    // The order of the two loops matters because the array is limited: if room runs out, it is
    // bench players who are left out and not those who enter at once.
    int32_t count = 0;
    for (const GAME_SIDE& s : game.sides) {
        add_entry_lists(game, s.starter, true, entries, count);
        for (const GAME_ORDER_SLOT& entry : s.order) {
            // The starter was added just above, with his batting lists when he needs them, so his
            // own slot in the order is passed over.
            if (entry.player != s.starter) add_entry_lists(game, entry.player, false, entries, count);
        }
    }
    for (const GAME_SIDE& s : game.sides) {
        for (const int16_t index : s.roster) {
            // Those already listed as starters of the game are skipped here, so no player's lists
            // are asked for twice.
            if (!starts_game(s, index)) add_entry_lists(game, index, pitches(game, s, index), entries, count);
        }
    }
    return count;
}

}  // namespace

// --- The availability terms ----------------------------------------------------------------

bool GAME::is_fit(const GAME_PLAYER& block) const {
    // A day-to-day injury does not rule a player out by itself. He passes the first test and is
    // then judged by how strong its effect is against the limit. Any suspension makes him unfit.
    const PLAYER& p = *block.player;
    if (p.injury_is_injured && !p.injury_dtd_injury) return false;
    return p.dtd_injury_effect <= PLAYER_DTD_AVAILABLE_LIMIT && !p.suspended;
}

bool GAME::is_rested(const GAME_PLAYER& block) const { return block.tired == 0; }

// The three terms are kept apart so that the finder can drop the rest requirement alone when it
// runs short of players, and still ask for a fit man who has not been used.
bool GAME::is_available_in_game(const GAME_PLAYER& block) const {
    return !block.used_in_game && is_rested(block) && is_fit(block);
}

// The index picks one of four lineups or depth charts: 0 without the designated hitter against a
// right-hander, 1 the same against a left-hander, 2 and 3 with the designated hitter. An unknown
// opposing starter counts as right-handed, so the other side's starter should be chosen before
// this is asked.
int32_t GAME::lineup_index(int32_t side) const {
    const int16_t opposing = sides[1 - side].starter;
    const PLAYER* starter = player_of(opposing);
    return 2 * (use_dh ? 1 : 0) + (starter != nullptr && starter->throws == HANDEDNESS_LEFT ? 1 : 0);
}

namespace {

// Today's weekday 1 Sunday .. 7 Saturday of the game, 0 when no date is known.
int32_t weekday_of(const GAME& game) {
    // The date in the setup goes first and the scheduled game's date is only the fallback. Callers
    // index the weekly tables with the result minus 1, so they must test for 0 first.
    CALENDAR_DATE date = game.setup.today;
    if (!date.is_set() && game.scheduled_game != nullptr) date = game.scheduled_game->get_date();
    return date.is_set() ? date.get_day_of_week() : 0;
}

}  // namespace

// --- Starting pitchers ---------------------------------------------------------------------

void GAME::choose_starting_pitcher(int32_t side) {
    GAME_SIDE& s = sides[side];
    // The choice may end with nobody. That is a valid result here, and confirm_starting_pitcher
    // then looks for a man with the finder.
    s.starter = NO_GAME_PLAYER;
    TEAM* team = s.team;
    if (team == nullptr) return;
    const int32_t w = weekday_of(*this);
    // A pitcher planned for the weekday settles the matter even if he cannot pitch: the rotation
    // below is not tried and the starter stays empty. The finder keeps to the same rule and skips
    // the rotation on such a day.
    if (team->use_day_lineups && w >= 1 && team->day_starters[w - 1] != 0) {
        const int16_t planned = find_game_player(team->day_starters[w - 1]);
        if (planned != NO_GAME_PLAYER &&
            services->is_available(*players[planned].player, team->sit_tired_day_starter != 0)) {
            s.starter = planned;
        }
        return;
    }
    if (team->allow_alternative_lineup && w >= 1) {
        const PLAYER* opposing = player_of(sides[1 - side].starter);
        const bool opposing_right = opposing != nullptr && opposing->throws != HANDEDNESS_LEFT;
        // The plan's hand does not fit the opposing starter, or he is not known, so the rotation
        // has to supply the pitcher. A next_starter outside the rotation, such as 0, is set to 1
        // on the team itself; otherwise the range test below would leave the side without a pick.
        if (opposing == nullptr || (team->day_lineup_vs_rhp[w - 1] != 0) != opposing_right) {
            if (team->next_starter < 1 || team->next_starter > TEAM_ROTATION_SLOTS) team->next_starter = 1;
        }
    }
    // next_starter counts from 1 and the rotation array from 0. The range test protects the array
    // access, as the number may still be out of range when the block above did not apply.
    if (team->next_starter >= 1 && team->next_starter <= TEAM_ROTATION_SLOTS) {
        const int16_t pick = find_game_player(team->rotation[team->next_starter - 1]);
        if (pick != NO_GAME_PLAYER && services->is_available(*players[pick].player, false)) s.starter = pick;
    }
    const bool playoff = scheduled_game != nullptr && scheduled_game->game_type == GT_PLAYOFF;
    const int32_t rotation = team->get_rotation_size_in_force();
    // Spot starters can only take the turn of the last man in the rotation, never in a playoff
    // game and never with a rotation of one. A hit replaces the pick made just above.
    if (rotation >= 2 && team->next_starter == rotation && !playoff) {
        for (const SPOT_STARTER& spot : team->spot_starters) {
            const int16_t index = find_game_player(spot.player_id);
            if (index == NO_GAME_PLAYER) continue;
            const GAME_PLAYER& block = players[index];
            if (block.used_in_game || !is_rested(block) || !is_fit(block)) continue;
            const int32_t r = random_1_to_n(100);
            // The field works as a chance in percent: with 25, draws of 1 to 25 give him the start
            // and 0 never does. Each usable spot starter gets his own draw, in list order. Players
            // skipped above use up no draw, so moving the draw would change the random sequence.
            if (spot.days >= r) {
                s.starter = index;
                break;
            }
        }
    }
}

void GAME::confirm_starting_pitcher(int32_t side) {
    GAME_SIDE& s = sides[side];
    TEAM* team = s.team;
    if (team == nullptr) return;
    const int32_t w = weekday_of(*this);
    if (s.starter != NO_GAME_PLAYER) {
        GAME_PLAYER& block = players[s.starter];
        PLAYER& p = *block.player;
        // A planned day starter who is available stays when the team does not want tired ones to
        // sit. The tests of rest and of saving the top two are not applied to him.
        if (team->use_day_lineups && w >= 1 && team->day_starters[w - 1] == p.id &&
            !team->sit_tired_day_starter && services->is_available(p, false)) {
            return;
        }
        const bool top_two = p.id != 0 && (team->rotation[0] == p.id || team->rotation[1] == p.id);
        const int32_t games_left = league != nullptr ? league->rules_schedule_games_per_team - team->g : 0;
        // One of the first two rotation men is held back only when all of this holds: the league
        // state is 2, the magic number is not above 0, and fewer games remain than the rotation
        // has places. With 162 games, 159 played and a rotation of five, 3 are left, so he is
        // replaced.
        const bool resting_allowed = !top_two || league == nullptr || league->league_state != 2 ||
                                     team->magic_number > 0 ||
                                     games_left >= team->get_rotation_size_in_force();
        bool stays = !p.injury_is_injured && is_rested(block) && resting_allowed;
        // For a side whose lineup is set by a human the choice is respected even if the pitcher is
        // tired, would be held back, or has a day-to-day injury. Only a full injury still removes
        // him.
        if (options.human_lineup[side] && (!p.injury_is_injured || p.injury_dtd_injury)) stays = true;
        if (!stays) s.starter = NO_GAME_PLAYER;
    }
    // This covers both a side that never had a starter and one whose starter was just refused. The
    // finder may hand back the same man if its looser steps reach him.
    if (s.starter == NO_GAME_PLAYER) {
        const int32_t id = find_player_for_position(side, GP_PITCHER);
        s.starter = find_game_player(id);
        if (s.starter == NO_GAME_PLAYER) {
            report_error("No starting pitcher found!");
            return;
        }
    }
    GAME_PLAYER& starter = players[s.starter];
    const FATIGUE_STATE fatigue = services->get_fatigue_state(*starter.player, false);
    const double stamina = league != nullptr ? league->engine_mod_sp_stamina : 1.0;
    // The pitches he has left today are scaled by the league's stamina modifier and rounded: 90
    // left with a modifier of 1.1 gives a budget of 99. Without a league the modifier is 1.
    starter.pitch_budget = static_cast<int16_t>(round_to_int(fatigue.pitches_left * stamina));
}

// --- The finder -------------------------------------------------------------------------------

int32_t GAME::find_player_for_position(int32_t side, int32_t position) {
    // The answer is a player id, not an index into the game's players, and nothing is placed in
    // the order. It is -1 without a team and may be 0 when no field player could be found or made,
    // so callers pass it through find_game_player and test the result.
    GAME_SIDE& s = sides[side];
    TEAM* team = s.team;
    if (team == nullptr) return -1;
    auto in_order = [&](int16_t index) {
        for (const GAME_ORDER_SLOT& slot : s.order) {
            if (slot.player == index) return true;
        }
        return false;
    };
    if (position == GP_PITCHER) {
        const int32_t w = weekday_of(*this);
        const bool planned_today = team->use_day_lineups && w >= 1 && team->day_starters[w - 1] != 0;
        // Short notice means that a rest above 80 is enough. The tired mark is not looked at here,
        // unlike in the later steps that use is_available_in_game.
        auto short_rest_ok = [&](int32_t id) {
            const int16_t index = find_game_player(id);
            if (index == NO_GAME_PLAYER) return false;
            const GAME_PLAYER& block = players[index];
            return block.is_pitcher && block.rest_percent > STARTER_REST && !block.used_in_game &&
                   is_fit(block);
        };
        // The rotation is passed over in rotation mode 1, and also when a day starter was planned,
        // so that a planned man who cannot pitch does not pull in a rotation pitcher before his
        // turn.
        if (team->rotation_mode != 1 && !planned_today) {
            for (int32_t id : team->rotation) {
                if (short_rest_ok(id)) return id;
            }
        }
        for (const SPOT_STARTER& spot : team->spot_starters) {
            if (short_rest_ok(spot.player_id)) return spot.player_id;
        }
        // Long relievers with stamina, best pitching value times stamina first.
        std::vector<int16_t> candidates;
        for (int16_t index : s.roster) {
            const GAME_PLAYER& block = players[index];
            const PLAYER& p = *block.player;
            const bool long_man = id_in(team->mop_up_relievers, TEAM_MOP_UP_RELIEVERS, p.id) ||
                                  id_in(team->middle_relievers, TEAM_MIDDLE_RELIEVERS, p.id);
            if (block.is_pitcher && long_man && stamina_of(p) > LONG_RELIEF_STAMINA &&
                block.rest_percent > LONG_RELIEF_REST) {
                candidates.push_back(index);
            }
        }
        // A value of 60 with stamina 55 gives 3300 and goes ahead of 50 with stamina 60, which
        // gives 3000. The sort is stable, so equal products keep the order of the roster.
        std::stable_sort(candidates.begin(), candidates.end(), [&](int16_t a, int16_t b) {
            const PLAYER& x = *players[a].player;
            const PLAYER& y = *players[b].player;
            return x.values.pitching_value * stamina_of(x) > y.values.pitching_value * stamina_of(y);
        });
        for (int16_t index : candidates) {
            if (is_available_in_game(players[index])) return player_id_of(index);
        }
        // A copy is sorted because other steps rely on the roster's own order. Ties in stamina are
        // settled by name, which keeps the choice the same from run to run.
        std::vector<int16_t> by_stamina = s.roster;
        std::stable_sort(by_stamina.begin(), by_stamina.end(), [&](int16_t a, int16_t b) {
            const PLAYER& x = *players[a].player;
            const PLAYER& y = *players[b].player;
            if (stamina_of(x) != stamina_of(y)) return stamina_of(x) > stamina_of(y);
            return name_before(x, y);
        });
        for (int16_t index : by_stamina) {
            const GAME_PLAYER& block = players[index];
            const int32_t id = block.player->id;
            // The spot starters' ids sit inside their own structs and not in a plain array, so
            // each is passed to id_in as a list of one.
            const bool staff = id_in(&team->spot_starters[0].player_id, 1, id) ||
                               id_in(&team->spot_starters[1].player_id, 1, id) ||
                               id_in(team->mop_up_relievers, TEAM_MOP_UP_RELIEVERS, id) ||
                               id_in(team->middle_relievers, TEAM_MIDDLE_RELIEVERS, id) ||
                               id_in(team->setup_relievers, TEAM_SETUP_RELIEVERS, id);
            if (block.is_pitcher && staff && is_available_in_game(block)) return id;
        }
        // From here the demands fall step by step: any available pitcher, then a tired one if he
        // is fit and unused, then any pitcher at all, and last the first man of the roster
        // whatever he is. Only an empty roster gives -1.
        for (int16_t index : by_stamina) {
            if (players[index].is_pitcher && is_available_in_game(players[index])) return player_id_of(index);
        }
        for (int16_t index : s.roster) {
            const GAME_PLAYER& block = players[index];
            if (block.is_pitcher && !block.used_in_game && is_fit(block)) return player_id_of(index);
        }
        for (int16_t index : s.roster) {
            if (players[index].is_pitcher) return player_id_of(index);
        }
        return s.roster.empty() ? -1 : player_id_of(s.roster.front());
    }

    // A field position: the depth chart first.
    if (position >= 2 && position <= 10) {
        // The chart's backups are tried in order and the first available one is taken without a
        // look at his rating for the position, so the chart outranks the ratings. Pitchers and men
        // already in the batting order are passed over.
        const DEPTH_CHART_ENTRY& entry = team->depth_charts[lineup_index(side)][position];
        for (int32_t backup = 0; backup < 3; ++backup) {
            const int16_t index = find_game_player(entry.backups[backup].player_id);
            if (index == NO_GAME_PLAYER || in_order(index)) continue;
            const GAME_PLAYER& block = players[index];
            if (!block.is_pitcher && is_available_in_game(block)) return player_id_of(index);
        }
    }
    // The designated hitter maps to 0, for which the rating below answers 1 for everyone. His
    // position therefore always passes the tests for a rating above 0.
    const int32_t rated = position >= 1 && position <= 9 ? position : 0;
    auto rating = [&](const GAME_PLAYER& block, bool scaled) {
        if (rated == 0) return 1;  // every player can be the designated hitter
        return static_cast<int32_t>(scaled ? block.position_ratings[rated]
                                           : block.position_ratings_raw[rated]);
    };
    std::vector<int16_t> candidates;
    // Each pass is looser than those before it in some way, and the search stops after the first
    // one that yields anybody. A rested man with a rating is thus preferred to a better player who
    // is tired or has no rating, however large the difference in value.
    for (int32_t pass = 0; pass < 8 && candidates.empty(); ++pass) {
        for (int16_t index : s.roster) {
            // The starting pitcher is taken already.
            if (in_order(index) || index == s.starter) continue;
            const GAME_PLAYER& block = players[index];
            const bool not_used_fit = !block.used_in_game && is_fit(block);
            bool take = false;
            switch (pass) {
                case 0:
                    take = !block.is_pitcher && is_available_in_game(block) && rating(block, true) > 0;
                    break;
                case 1:
                    take = !block.is_pitcher && is_available_in_game(block) && rating(block, false) > 0;
                    break;
                case 2:
                    take = !block.is_pitcher && not_used_fit && rating(block, true) > 0;
                    break;
                case 3:
                    take = !block.is_pitcher && not_used_fit && rating(block, false) > 0;
                    break;
                case 4:
                    take = !block.is_pitcher && is_available_in_game(block);
                    break;
                case 5:
                    take = !block.is_pitcher && not_used_fit;
                    break;
                case 6:
                    // From this pass on pitchers may be taken as well, as long as they are fit and
                    // unused.
                    take = not_used_fit;
                    break;
                default:
                    // The last resort drops every test but suspension, so an injured man or one
                    // already used in the game can come back from here.
                    take = !block.player->suspended;
                    break;
            }
            if (take) candidates.push_back(index);
        }
    }
    if (!candidates.empty()) {
        // Value decides only among the men of the one pass that succeeded, and equal values keep
        // roster order.
        std::stable_sort(candidates.begin(), candidates.end(), [&](int16_t a, int16_t b) {
            return players[a].player->values.overall_value > players[b].player->values.overall_value;
        });
        return player_id_of(candidates.front());
    }
    // Nobody is left for the position: a new player is made and signed.
    if (league == nullptr) return 0;
    // The new player must also be added to the game, because callers turn the returned id back
    // into a game index with find_game_player.
    PLAYER* made = services->create_player_for_position(*team, *league, position);
    if (made == nullptr) return 0;
    return player_id_of(add_game_player(side, made));
}

// --- Lineups -------------------------------------------------------------------------------------

bool GAME::apply_seven_day_lineup(int32_t side) {
    GAME_SIDE& s = sides[side];
    const TEAM* team = s.team;
    const int32_t w = weekday_of(*this);
    // Every refusal in this method comes before the first write to the order, so set_game_lineup
    // can fall back to the standard lineup without cleaning up.
    if (team == nullptr || !team->use_day_lineups || w < 1) return false;
    const LINEUP_SLOT* plan = team->day_lineups[w - 1];
    if (team->allow_alternative_lineup) {
        const PLAYER* opposing = player_of(sides[1 - side].starter);
        if (opposing == nullptr) return false;
        // A plan made against right-handers needs a right-handed opposing starter and one made
        // against left-handers needs a left-handed one. Against an unknown starter the plan is
        // refused, not guessed at.
        if ((team->day_lineup_vs_rhp[w - 1] != 0) != (opposing->throws != HANDEDNESS_LEFT)) return false;
    }
    int32_t empty = 0;
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        // One designated hitter in the plan refuses all of it in a game played without him, since
        // dropping his slot alone would change the planned order.
        if (!use_dh && plan[slot].position == GP_DESIGNATED_HITTER) return false;
        if (plan[slot].player_id == 0) ++empty;
    }
    // Up to three empty slots are accepted. One can become the pitcher's place and complete_lineup
    // fills the others.
    if (empty > 3) return false;
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        s.order[slot].player = find_game_player(plan[slot].player_id);
        s.order[slot].position = plan[slot].position;
        // Only the first empty slot becomes the pitcher's. This relies on set_game_lineup having
        // set pitcher_slot to -1 before the call.
        if (plan[slot].player_id == 0 && !use_dh && s.pitcher_slot < 0) {
            s.pitcher_slot = static_cast<int16_t>(slot);
            s.order[slot].position = GP_PITCHER;
        }
    }
    s.seven_day_lineup_used = 1;
    return true;
}

void GAME::set_game_lineup(int32_t side) {
    GAME_SIDE& s = sides[side];
    // The loop begins at 2 so that the pitcher's place in the field is left alone.
    for (int32_t position = 2; position < GAME_FIELD_POSITIONS; ++position)
        s.fielders[position] = NO_GAME_PLAYER;
    for (GAME_ORDER_SLOT& slot : s.order) slot = GAME_ORDER_SLOT();
    if (s.team == nullptr) return;
    s.pitcher_slot = -1;
    if (!apply_seven_day_lineup(side)) {
        const LINEUP_SLOT* lineup = s.team->lineups[lineup_index(side)];
        for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
            // Slots of the designated hitter and the pitcher stay blank here, with position 0. The
            // search below recognises them by that and can give one to the pitcher.
            if (!use_dh && lineup[slot].position == GP_DESIGNATED_HITTER) continue;
            if (!use_dh && lineup[slot].position == GP_PITCHER) continue;
            s.order[slot].player = find_game_player(lineup[slot].player_id);
            s.order[slot].position = lineup[slot].position;
        }
        if (!use_dh) {
            // The first slot that has no player, was left blank above, or is marked for the
            // pitcher becomes his. If no slot qualifies, pitcher_slot stays -1 and
            // put_lineups_in_game settles it.
            for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
                if (lineup[slot].player_id == 0 || s.order[slot].position == 0 ||
                    lineup[slot].position == GP_PITCHER) {
                    s.pitcher_slot = static_cast<int16_t>(slot);
                    s.order[slot] = GAME_ORDER_SLOT();
                    s.order[slot].position = GP_PITCHER;
                    break;
                }
            }
        }
    }
    // A starter who is also listed as a hitter or fielder would hold two places at once. His extra
    // slot is emptied here and complete_lineup finds another man for it.
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        if (slot != s.pitcher_slot && s.starter != NO_GAME_PLAYER && s.order[slot].player == s.starter) {
            s.order[slot] = GAME_ORDER_SLOT();
        }
    }
}

void GAME::write_team_game_lineup(int32_t side) {
    GAME_SIDE& s = sides[side];
    if (s.team == nullptr) return;
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        LINEUP_SLOT& spot = s.team->game_lineup[slot];
        spot = LINEUP_SLOT();
        // The pitcher's slot is stored as an empty entry. read_team_game_lineup depends on this:
        // without the designated hitter it takes the first empty entry as the pitcher's place.
        if (slot == s.pitcher_slot) continue;
        const PLAYER* player = player_of(s.order[slot].player);
        if (player == nullptr) continue;
        spot.player_id = player->id;
        spot.position = s.order[slot].position;
    }
}

void GAME::read_team_game_lineup(int32_t side) {
    GAME_SIDE& s = sides[side];
    if (s.team == nullptr) return;
    s.pitcher_slot = -1;
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        const LINEUP_SLOT& spot = s.team->game_lineup[slot];
        GAME_ORDER_SLOT& entry = s.order[slot];
        entry = GAME_ORDER_SLOT();
        if (spot.player_id == 0) {
            if (!use_dh && s.pitcher_slot < 0) {
                s.pitcher_slot = static_cast<int16_t>(slot);
                entry.position = GP_PITCHER;
            }
            continue;
        }
        entry.player = find_game_player(spot.player_id);
        // A man who is no longer in the game loses his position too, so the slot counts as open
        // for complete_lineup. Since his id was not 0, it is not mistaken for the pitcher's slot.
        entry.position = entry.player != NO_GAME_PLAYER ? spot.position : 0;
    }
}

// Only a flag is set; the results are read later by gather_played_day, and only as many as a
// decision needs. Without the flag that method gathers nothing and all counts stay at 0.
void GAME::mark_played_days(int32_t side) { sides[side].played_days_due = 1; }

// Gathers the team's next game result, newest first. False when all are in, or when the rules do not
// count played days in this game; day and month name the cell the result marked first, else -1.
bool GAME::gather_played_day(int32_t side, int32_t& day, int32_t& month) {
    GAME_SIDE& s = sides[side];
    day = -1;
    month = -1;
    if (!s.played_days_due) return false;
    // A negative number means the gathering has not begun. The count of results is taken once and
    // then runs down, so later calls go on where the last one stopped.
    if (s.played_days_left < 0) s.played_days_left = s.team != nullptr ? s.team->game_results.get_count() : 0;
    if (s.played_days_left == 0) return false;
    const auto* result = s.team->game_results.get_as<GAME_RESULT>(--s.played_days_left);
    // A missing result or a date that would fall outside the table is skipped. The answer is still
    // true, because older results may follow and the caller's loop must go on.
    if (result == nullptr || result->day > 31 || result->month > 12) return true;
    // The count goes up for every result, while the cell is marked once per day. Two games on one
    // day give a count of 2 but one marked day, and the second leaves day and month at -1.
    ++s.played_days_count;
    uint8_t& cell = s.played_days[result->day][result->month];
    if (cell == 0) {
        cell = 1;
        day = result->day;
        month = result->month;
    }
    return true;
}

// A substitute should not inherit a high place in the order, so he goes to the seventh slot. Slots
// from the seventh on stay as they are. The pitcher's slot number has to follow each shift, or
// later code would treat a hitter's slot as the pitcher's.
void GAME::move_utility_in_order(int32_t side, int32_t slot) {
    GAME_SIDE& s = sides[side];
    constexpr int32_t SEVENTH = 6;
    if (slot == 0 || slot == 1) {
        std::swap(s.order[slot], s.order[SEVENTH]);
        // The pitcher's place in the order moves with him.
        if (s.pitcher_slot == SEVENTH) s.pitcher_slot = static_cast<int16_t>(slot);
    } else if (slot >= 2 && slot <= 5) {
        // The others move up one slot each, keeping their positions.
        const GAME_ORDER_SLOT moved = s.order[slot];
        // With slot 3 the men of slots 4, 5 and 6 move to 3, 4 and 5, and the substitute lands in
        // 6. A pitcher's slot of 5 becomes 4.
        for (int32_t i = slot; i < SEVENTH; ++i) s.order[i] = s.order[i + 1];
        s.order[SEVENTH] = moved;
        if (s.pitcher_slot > slot && s.pitcher_slot <= SEVENTH) --s.pitcher_slot;
    }
}

void GAME::apply_utility_rule(int32_t side, int32_t slot) {
    GAME_SIDE& s = sides[side];
    // A copy is taken because the slot is overwritten and may be moved below, while the regular's
    // player and position are still needed for the tests.
    const GAME_ORDER_SLOT regular = s.order[slot];
    if (regular.player == NO_GAME_PLAYER || regular.position < 2 || regular.position > 10 ||
        s.team == nullptr) {
        return;
    }
    const DEPTH_CHART_ENTRY& entry = s.team->depth_charts[lineup_index(side)][regular.position];
    for (int32_t utility = 0; utility < 2; ++utility) {
        const DEPTH_CHART_BACKUP& backup = entry.backups[utility];
        // A setting of 0 or less turns this utility man off. Above that it is the number of games
        // out of which he should start one, as utility_starts_today reads it.
        if (backup.setting_a <= 0) continue;
        const int16_t index = find_game_player(backup.player_id);
        if (index == NO_GAME_PLAYER) continue;
        bool in_order = false;
        for (const GAME_ORDER_SLOT& other : s.order) in_order = in_order || other.player == index;
        if (in_order || !is_available_in_game(players[index])) continue;
        if (players[index].player->dtd_injury_effect > PLAYER_DTD_AVAILABLE_LIMIT) continue;
        // A tired regular gives way at once. A rested one does so only on a day when the utility
        // man's turn has come.
        if (!players[regular.player].tired &&
            !utility_starts_today(index, side, regular.position, backup.setting_a)) {
            continue;
        }
        // Only the player changes; the substitute takes over the regular's position. The first
        // utility man who qualifies ends the search, so a slot gets at most one change per call.
        s.order[slot].player = index;
        move_utility_in_order(side, slot);
        return;
    }
}

void GAME::check_lineup_availability(int32_t side) {
    GAME_SIDE& s = sides[side];
    const bool spring = scheduled_game != nullptr && scheduled_game->game_type == GT_SPRING;
    const bool playoff = scheduled_game != nullptr && scheduled_game->game_type == GT_PLAYOFF;
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        if (slot == s.pitcher_slot) continue;
        GAME_ORDER_SLOT& entry = s.order[slot];
        const PLAYER* p = player_of(entry.player);
        // A day-to-day injury does not empty the slot, and suspended players may take part in
        // spring games. A designated hitter is removed when the game has none.
        const bool out = p == nullptr || (p->injury_is_injured && !p->injury_dtd_injury) ||
                         (p->suspended && !spring) || (!use_dh && entry.position == GP_DESIGNATED_HITTER);
        if (out) entry = GAME_ORDER_SLOT();
    }
    // The planned lineup is taken as it stands when the team does not allow substitutions from the
    // depth chart. Slots emptied above remain empty until complete_lineup fills them.
    if (s.seven_day_lineup_used && (s.team == nullptr || !s.team->allow_depth_chart_subs)) return;
    if (!playoff) mark_played_days(side);
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        if (slot == s.pitcher_slot || s.order[slot].player == NO_GAME_PLAYER) continue;
        // In the playoffs a team run by the computer keeps its regulars; the utility rule is tried
        // only for a man whose rest is 0.
        if (playoff && s.team != nullptr && !s.team->human_team &&
            players[s.order[slot].player].rest_percent != 0) {
            continue;
        }
        apply_utility_rule(side, slot);
    }
}

// The lowest unfilled position comes first, from the catcher to right field, and then the
// designated hitter if the game uses him. The pitcher is not looked for, and 0 means that nothing
// is missing.
int32_t GAME::find_missing_position(int32_t side) const {
    const GAME_SIDE& s = sides[side];
    const int32_t last = use_dh ? GP_DESIGNATED_HITTER : GP_RIGHT_FIELD;
    for (int32_t position = GP_CATCHER; position <= last; ++position) {
        bool held = false;
        for (const GAME_ORDER_SLOT& slot : s.order) held = held || slot.position == position;
        if (!held) return position;
    }
    return 0;
}

void GAME::complete_lineup(int32_t side) {
    GAME_SIDE& s = sides[side];
    const int16_t game_type =
        scheduled_game != nullptr ? scheduled_game->game_type : static_cast<int16_t>(GT_REGULAR);
    if (game_type != GT_PLAYOFF) mark_played_days(side);
    // A slot is kept only if it has both a player and a position that this game uses. Anything
    // half filled is cleared, so the finder no longer sees that man as being in the order and may
    // choose him again.
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        if (slot == s.pitcher_slot) continue;
        GAME_ORDER_SLOT& entry = s.order[slot];
        if (entry.player == NO_GAME_PLAYER || entry.position == 0 ||
            (!use_dh && entry.position == GP_DESIGNATED_HITTER)) {
            entry = GAME_ORDER_SLOT();
        }
    }
    for (int32_t m = find_missing_position(side); m != 0; m = find_missing_position(side)) {
        bool placed = false;
        for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS && !placed; ++slot) {
            GAME_ORDER_SLOT& entry = s.order[slot];
            if (slot == s.pitcher_slot || entry.player == NO_GAME_PLAYER || entry.position != 0) continue;
            if (m <= 9 && players[entry.player].position_ratings_raw[m] > 10) {
                entry.position = static_cast<uint8_t>(m);
                placed = true;
            }
        }
        if (placed) continue;
        // The finder is asked again for each missing position after the last man was placed,
        // because it leaves out those already in the order. Searching for all positions first
        // could give the same man twice.
        const int16_t found = find_game_player(find_player_for_position(side, m));
        if (found == NO_GAME_PLAYER) break;  // nobody at all: the preparation reports the side
        int32_t target = -1;
        for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS && target < 0; ++slot) {
            if (slot != s.pitcher_slot && s.order[slot].player == NO_GAME_PLAYER) target = slot;
        }
        for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS && target < 0; ++slot) {
            if (slot != s.pitcher_slot && (s.order[slot].position == 0)) target = slot;
        }
        // No slot can take the man, for instance when two slots hold the same position and fill up
        // the order. The loop has to end here, since the same position would be found missing each
        // time.
        if (target < 0) break;
        s.order[target].player = found;
        s.order[target].position = static_cast<uint8_t>(m);
    }
    const bool skip_utility =
        s.seven_day_lineup_used && (s.team == nullptr || !s.team->allow_depth_chart_subs);
    const bool human = s.team != nullptr && s.team->human_team;
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        if (slot == s.pitcher_slot) continue;
        GAME_ORDER_SLOT& entry = s.order[slot];
        if (entry.player == NO_GAME_PLAYER || entry.position == 0) continue;
        const PLAYER& p = *players[entry.player].player;
        // This is stricter than is_fit: a day-to-day injury of any strength is enough to look for
        // a replacement.
        const bool fit = !p.injury_is_injured && !p.suspended;
        if (fit) {
            if (skip_utility) continue;
            if (!human && (game_type == GT_PLAYOFF || game_type == GT_EXHIBITION) &&
                players[entry.player].rest_percent != 0) {
                continue;
            }
            apply_utility_rule(side, slot);
        } else {
            // The man to be replaced is still in the order while the finder runs, so it cannot
            // return him. If nobody is found he keeps his slot.
            const int16_t found = find_game_player(find_player_for_position(side, entry.position));
            if (found == NO_GAME_PLAYER) continue;
            entry.player = found;
            move_utility_in_order(side, slot);
        }
    }
}

bool GAME::utility_starts_today(int16_t index, int32_t side, int32_t position, int32_t starts) {
    const GAME_SIDE& s = sides[side];
    const int16_t game_type =
        scheduled_game != nullptr ? scheduled_game->game_type : static_cast<int16_t>(GT_REGULAR);
    const bool human = s.team != nullptr && s.team->human_team;
    if (game_type == GT_PLAYOFF && !human) return false;
    // Before the team's first game of the regular season there are no turns to count, so the
    // regulars start.
    if (game_type == GT_REGULAR && s.team != nullptr && s.team->g == 0) return false;
    int32_t n = starts;
    if (game_type == GT_SPRING && !human) {
        n = SPRING_UTILITY_STARTS;
    } else if (n < 2) {
        // A setting of 1 gives no turns of his own. Such a man comes in only for a tired regular,
        // which apply_utility_rule decides without calling this method.
        return false;
    }
    if (stats_level != 0) {
        const PLAYER& p = *players[index].player;
        const BASIC_BATTING_STATS* newest = nullptr;
        // The lines are read from the newest back, and the first one at this position with a game
        // played is his last appearance there. Appearances at other positions do not reset his
        // turn.
        for (int32_t i = p.lists().game_batting_lines.get_count() - 1; i >= 0 && newest == nullptr; --i) {
            const auto* line = p.lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(i);
            if (line != nullptr && line->position == position && line->g >= 1) newest = line;
        }
        const WORLD* world = lookups().world();
        const SCHEDULED_GAME* played = nullptr;
        if (newest != nullptr && world != nullptr) {
            // Game ids count from 1 and the list from 0, so game 1 is found at index 0.
            played = world->scheduled_games.get_as<SCHEDULED_GAME>(newest->game_id - 1);
        }
        // The played days are gathered only until the count is reached: more can only add to it.
        const int32_t need = n - 1;
        int32_t day_found = -1;
        int32_t month_found = -1;
        CALENDAR_DATE today = setup.today;
        if (played != nullptr && today.is_set() && played->get_date().is_set()) {
            CALENDAR_DATE day = played->get_date();
            // The span leaves out both the day of his last game and today. After a game on June 10
            // with today June 15 it covers June 11 to 14. If the team played on all four days, a
            // setting of 5, which needs 4, lets him start.
            day.add_days(1);
            // If he last played yesterday there is no day in between, and he does not start
            // whatever the setting.
            if (!day.is_earlier_than(today)) return false;
            // A span shorter than a year holds each [day][month] at most once: the days of the span are
            // marked, and a result gathered later adds its day when the span holds it.
            uint8_t in_span[32][13] = {};
            const CALENDAR_DATE first = day;
            int32_t days = 0;
            int32_t count = 0;
            for (; day.is_earlier_than(today); day.add_days(1)) {
                ++days;
                if (day.day <= 31 && day.month <= 12) {
                    in_span[day.day][day.month] = 1;
                    // Days already gathered by earlier calls for this side count at once; the loop
                    // further down adds those still to come.
                    count += s.played_days[day.day][day.month];
                }
            }
            if (days > DAYS_A_SPAN_HOLDS_ONCE) {
                // A day may come more than once: every result first, then the span counted again.
                while (gather_played_day(side, day_found, month_found)) {
                }
                // The count starts over because the first pass has already counted some of the
                // marked days.
                count = 0;
                for (day = first; day.is_earlier_than(today); day.add_days(1)) {
                    if (day.day <= 31 && day.month <= 12) count += s.played_days[day.day][day.month];
                }
                return count >= need;
            }
            // The count is tested first so that no further result is read once it is reached. A
            // day of -1 is a repeated or skipped result, and a day outside the span adds 0.
            while (count < need && gather_played_day(side, day_found, month_found)) {
                if (day_found >= 0) count += in_span[day_found][month_found];
            }
            return count >= need;
        }
        // No dated earlier game at the position was found, so the team's whole record counts. Here
        // every result counts and not each day, so two games on one day help twice.
        while (s.played_days_count < need && gather_played_day(side, day_found, month_found)) {
        }
        return s.played_days_count >= need;
    }
    // Without stats there is no record to count, so the turn is drawn: a setting of 3 gives 33 in
    // 100 and a setting of 4 gives 25.
    return random_1_to_n(100) <= round_to_int(100.0 / n);
}

// --- Onto the field --------------------------------------------------------------------------------

void GAME::put_starting_pitchers_in_game() {
    ENTRY_LISTS entries[MOST_ENTRY_LISTS];
    // Both sides are listed and asked for before the first man enters, so the requests also help
    // put_lineups_in_game. The orders must be filled by then for the lineups to come first; the
    // result of the game does not depend on it.
    const int32_t entering = list_entry_lists(*this, entries);
    prefetch_entry_lines(entries, entering);
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        GAME_SIDE& s = sides[side];
        // A side without a starter is reported and passed over, while the other side is still put
        // on the field.
        if (s.starter == NO_GAME_PLAYER) {
            report_error("NO STARTING PITCHER!");
            continue;
        }
        GAME_PLAYER& block = players[s.starter];
        s.pitchers_used.push_back(s.starter);
        block.used_in_game = 1;
        block.started_game = 1;
        block.announced = 1;
        block.logged_in = 1;
        block.warmed_up = 1;
        if (scheduled_game != nullptr) {
            if (side == 0) scheduled_game->starter0 = block.player->id;
            if (side == 1) scheduled_game->starter1 = block.player->id;
        }
        block.has_pitching_line = 1;
        block.pitching.g = 1;
        block.pitching.gs = 1;
        services->enter_game_as_pitcher(*block.player, stats_context, true);
        place_fielder(side, s.starter, GP_PITCHER, true);
    }
}

void GAME::put_lineups_in_game() {
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        GAME_SIDE& s = sides[side];
        // Going from the last slot to the first gives the pitcher the lowest place when none was
        // chosen. With slots 3 and 8 empty and no pitcher's slot set, he bats in 8, and slot 3 is
        // then reported as empty.
        for (int32_t slot = GAME_LINEUP_SLOTS - 1; slot >= 0; --slot) {
            GAME_ORDER_SLOT& entry = s.order[slot];
            if (!use_dh && entry.player == NO_GAME_PLAYER && (slot == s.pitcher_slot || s.pitcher_slot < 0)) {
                s.pitcher_slot = static_cast<int16_t>(slot);
                entry.player = s.starter;
                entry.position = GP_PITCHER;
            }
            if (entry.player == NO_GAME_PLAYER) {
                report_error("EMPTY LINEUP SPOT!");
                continue;
            }
            GAME_PLAYER& block = players[entry.player];
            // The pitcher is left out because put_starting_pitchers_in_game has already placed him
            // in the field.
            if (entry.position != GP_PITCHER) place_fielder(side, entry.player, entry.position, true);
            s.slot_players[slot].push_back(entry.player);
            block.order_slot = static_cast<int8_t>(slot);
            block.used_in_game = 1;
            block.started_game = 1;
            block.announced = 1;
            block.logged_in = 1;
            block.has_batting_line = 1;
            block.batting.g = 1;
            block.batting.gs = 1;
            block.batting.position = entry.position;
            services->enter_game_as_batter(*block.player, stats_context, true);
        }
        // A plan meant for one use is wiped only if it was really used today. When the weekday
        // comes round again, its starter of 0 sends choose_starting_pitcher to the rotation, and
        // the empty slots make apply_seven_day_lineup refuse the plan.
        if (s.seven_day_lineup_used && s.team != nullptr && s.team->clear_day_lineup_after_use) {
            const int32_t w = weekday_of(*this);
            if (w >= 1) {
                for (LINEUP_SLOT& slot : s.team->day_lineups[w - 1]) slot = LINEUP_SLOT();
                s.team->day_starters[w - 1] = 0;
            }
        }
    }
}
