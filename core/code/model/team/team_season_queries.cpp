// TEAM: questions about the team's season: split won-lost records, last season's percentage and playoffs,
// the parent team and the designated hitter.
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

namespace {

// The width of the last-ten window, and the point at which its walk over the schedule can stop.
constexpr int32_t LAST_GAMES = 10;
constexpr int32_t EXTRA_INNINGS = 10;

// The hand of the pitcher with that id: 1 right, 2 left, 0 unknown.
int32_t throws_of(int32_t player_id) {
    // An id of 0 or less skips the lookup. The 0 given for an unknown pitcher equals neither hand,
    // so such a game falls in neither starter split.
    const PLAYER* pitcher = player_id > 0 ? lookups().player(player_id) : nullptr;
    return pitcher != nullptr ? pitcher->throws : 0;
}

}  // namespace

// Clears the caller's record, fills it from the world's schedule and returns the same object. An
// opponent_id of 0 takes every opponent. Without a world the record stays empty.
WON_LOST_RECORD& TEAM::get_split_record(WON_LOST_RECORD& record, int32_t game_type, int32_t split,
                                        int32_t opponent_id) const {
    record = WON_LOST_RECORD();
    const WORLD* world = lookups().world();
    if (world == nullptr) return record;
    CALENDAR_DATE all_star;
    if (split == WON_LOST_BEFORE_ALL_STAR || split == WON_LOST_AFTER_ALL_STAR) {
        // 15 July of the world's current year stands in when the league or its all-star event
        // cannot be found.
        all_star.set_date(7, world->current_date.year, 15);
        if (lookups().league(league_id) != nullptr) {
            if (const LEAGUE_EVENT* event = world->find_league_event(league_id, EVENT_ALL_STAR_GAME))
                all_star = event->start_date;
        }
    }
    // Advances for each game that passes the filters, even if the split then rejects it. With an
    // opponent given, the last ten are therefore the last ten against him.
    int32_t index = 0;  // the team's games, the latest first
    const PTRARRAY& games = world->scheduled_games;
    // Walking from the end makes the last-game and last-ten splits depend on later games standing
    // further back in the schedule.
    for (int32_t i = games.get_count() - 1; i >= 0; --i) {
        const SCHEDULED_GAME* game = games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->played == 0 || game->deleted != 0 || game->league_id != league_id ||
            game->game_type != game_type)
            continue;
        const bool home = game->home_team == team_id;
        if (!home && game->away_team != team_id) continue;
        const int32_t opponent = home ? game->away_team : game->home_team;
        if (opponent_id != 0 && opponent != opponent_id) continue;
        const int32_t number = index++;
        // Slot 1 of the runs belongs to the home team and slot 0 to the visitors.
        const int32_t own_runs = home ? game->runs1 : game->runs0;
        const int32_t other_runs = home ? game->runs0 : game->runs1;

        bool counted = false;
        switch (split) {
            case WON_LOST_ALL:
                counted = true;
                break;
            case WON_LOST_HOME:
                counted = home;
                break;
            case WON_LOST_AWAY:
                counted = !home;
                break;
            case WON_LOST_EXTRA_INNINGS:
                counted = game->innings >= EXTRA_INNINGS;
                break;
            case WON_LOST_ONE_RUN:
                counted = own_runs - other_runs == 1 || other_runs - own_runs == 1;
                break;
            case WON_LOST_BEFORE_ALL_STAR:
            case WON_LOST_AFTER_ALL_STAR: {
                const CALENDAR_DATE date = game->get_date();
                // The all-star day itself belongs to the second half, so each game is in exactly
                // one of the two splits.
                const bool before = date.is_earlier_than(all_star) && !date.is_same_day(all_star);
                counted = split == WON_LOST_BEFORE_ALL_STAR ? before : !before;
                break;
            }
            case WON_LOST_VS_LEFT_STARTER:
            case WON_LOST_VS_RIGHT_STARTER: {
                // The hand that matters is the opposing starter's: at home the team faces
                // starter0, the visitors' pitcher.
                const int32_t hand = throws_of(home ? game->starter0 : game->starter1);
                counted = hand == (split == WON_LOST_VS_LEFT_STARTER ? HANDEDNESS_LEFT : HANDEDNESS_RIGHT);
                break;
            }
            case WON_LOST_LAST_TEN:
                counted = number < LAST_GAMES;
                break;
            case WON_LOST_LAST_GAME:
                counted = true;
                break;
            default:
                // The month splits run in calendar order: January gives month 1, December month
                // 12. A split outside that range counts no game.
                counted = split >= WON_LOST_JANUARY && split <= WON_LOST_DECEMBER &&
                          game->month == split - (WON_LOST_JANUARY - 1);
                break;
        }
        if (!counted) continue;
        // A drawn game counts as a loss.
        ++record.g;
        if (own_runs > other_runs)
            ++record.w;
        else
            ++record.l;
        // The tenth game has number 9, so 9 + 1 reaches the limit and older games are not looked
        // at.
        if (split == WON_LOST_LAST_GAME || (split == WON_LOST_LAST_TEN && number + 1 >= LAST_GAMES)) break;
    }
    // Six wins and four losses give 0.6. With no games the division is skipped and pct stays as
    // the fresh record has it.
    if (record.w + record.l >= 1) record.pct = static_cast<double>(record.w) / (record.w + record.l);
    return record;
}

// Takes the newest history record's percentage, or the running one for a team without history:
// 0.556 becomes 556. The result is also left in sort_key, so a call overwrites whatever key an
// earlier sort used.
int32_t TEAM::get_last_win_pct_x1000() {
    const TEAM_HISTORY* history = newest_history();
    const int32_t result = round_to_int((history != nullptr ? history->pct : pct) * 1000.0);
    sort_key = result;
    return result;
}

// Gives 2 for a title, 1 for a playoff place, and 0 for neither or for a team with no history. The
// title is tested first because a champion would otherwise show as 1.
int32_t TEAM::get_last_playoff_result() const {
    const TEAM_HISTORY* history = newest_history();
    if (history == nullptr) return 0;
    if (history->won_playoffs != 0) return 2;
    return history->made_playoffs != 0 ? 1 : 0;
}

TEAM* TEAM::get_parent_team() const { return parent_team_id > 0 ? lookups().team(parent_team_id) : nullptr; }

// The rule is asked for the team's own sub-league, so two teams of one league can differ. A team
// without a league gets false.
bool TEAM::uses_designated_hitter() const {
    const LEAGUE* league = lookups().league(league_id);
    return league != nullptr && league->sub_league_uses_dh(sub_league_id);
}
