// The award and All-Star votes finished by hand.
#include "model/league/league_voting.h"

#include <utility>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_season_services.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"

namespace {

// The league's own award days, which a finished vote takes the place of.
constexpr int32_t AWARD_EVENT_TYPES[] = {22, 23, 24, 25};
constexpr int32_t ALL_STAR_MINIMUM_ROSTER = 20;

// Looks at the sub-leagues the league has, two at most because the ballots have two rows. With one
// sub-league the second row may stay empty. Places 2 and 3 and the custom ballot are not asked
// for.
bool ballots_complete(const LEAGUE& league, const AWARD_BALLOTS& ballots) {
    for (int32_t s = 0; s < league.sub_leagues.get_count() && s < 2; ++s) {
        if (ballots.hitter[s][0] == nullptr || ballots.pitcher[s][0] == nullptr || ballots.rookie[s][0] == nullptr)
            return false;
        for (PLAYER* fielder : ballots.defense[s])
            if (fielder == nullptr) return false;
    }
    return true;
}

// An id of 0 or below means no team is set and gives null without a lookup.
TEAM* all_star_team(int32_t team_id) { return team_id > 0 ? lookups().team(team_id) : nullptr; }

}  // namespace

bool finish_award_voting(LEAGUE& league, const AWARD_BALLOTS& ballots) {
    // Must come before anything is changed: the loop below uses place 1 and the defense slots
    // without testing them for null.
    if (!ballots_complete(league, ballots)) return false;
    if (WORLD* world = lookups().world())
        for (int32_t type : AWARD_EVENT_TYPES) world->delete_league_events(league.league_id, type);
    league.awards_announced = 1;
    for (int32_t s = 0; s < league.sub_leagues.get_count() && s < 2; ++s) {
        const std::pair<PLAYER*, int32_t> winners[] = {{ballots.hitter[s][0], AWARD_HITTER_OF_THE_YEAR},
                                                       {ballots.pitcher[s][0], AWARD_PITCHER_OF_THE_YEAR},
                                                       {ballots.rookie[s][0], AWARD_ROOKIE_OF_THE_YEAR}};
        for (const auto& [winner, kind] : winners) {
            // The news reads the winner's regular season in this league, every sub-league, level and club.
            winner->sum_season_pitching_stats(league.league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
            winner->sum_season_batting_stats(league.league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
            give_season_award_winner(league, kind, *winner, s);
        }
        // The custom award is optional, so an empty place 1 just skips it.
        if (PLAYER* custom = ballots.custom[s][0]) custom->add_award(league.league_id, s, AWARD_CUSTOM, 0);
        // Gathers the nine defense lines of one sub-league for a single news item. Declared inside
        // the loop so that the second sub-league starts with an empty text.
        std::string list;
        for (int32_t position = 1; position <= 9; ++position) {
            // Positions count from 1 and ballot slots from 0: position 6 is read from slot 5.
            PLAYER& fielder = *ballots.defense[s][position - 1];
            give_defense_award_winner(league, fielder, s, position, list, lookups().team(fielder.team_id));
        }
        player_services().send_defense_awards_news(list.c_str(), &league, s);
    }
    return true;
}

bool announce_all_star_selections(LEAGUE& league) {
    TEAM* teams[2] = {all_star_team(league.allstar_team_id0), all_star_team(league.allstar_team_id1)};
    // Both teams are tested before either is announced, so a short second roster cannot leave the
    // first one already announced.
    for (TEAM* team : teams) {
        if (team == nullptr) return false;
        team->list_roster();
        // The count has to be taken before the list is emptied. A roster of 19 is refused, one of
        // 20 passes.
        const int32_t players = team->player_list.get_count();
        team->player_list.remove_all();
        if (players < ALL_STAR_MINIMUM_ROSTER) return false;
    }
    for (int32_t s = 0; s < 2; ++s) {
        TEAM& team = *teams[s];
        announce_voted_allstar_roster(league, team, s);
        // Set for the game from the roster announced.
        league_season_services().prepare_team_for_game(team);
    }
    if (WORLD* world = lookups().world()) world->delete_league_events(league.league_id, EVENT_ALL_STARS_ANNOUNCED);
    // A day the new year lacks (29 February) becomes unset.
    league.allstar_date.set_year(league.allstar_date.year < 0 ? 0 : league.allstar_date.year + 1);
    return true;
}
