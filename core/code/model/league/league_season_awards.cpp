// LEAGUE: the awards of a finished season, given on the off-season's award days: the hitter, pitcher and
// rookie awards, the fielding awards at the nine positions and the Manager of the Year of each sub-league.
#include <cstdint>
#include <string>

#include "model/contracts/contract.h"
#include "model/league/league.h"
#include "model/league/league_season_services.h"
#include "model/league/league_voting.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_helpers.h"

namespace {

// Scores the players of a finished season, picks a winner per sub-league and carries out what
// follows from an award. The hitter, pitcher and rookie awards share one path, from the season's
// player list through the candidate test and score to give_season_award_to; a winner decided by a
// vote enters at that last step. Fielding awards rank players position by position, and the
// manager award walks down the clubs by season score. Player scores rest on totals that must be
// summed for the right league and sub-league just before they are read.
enum class SEASON_AWARD { HITTER, PITCHER, ROOKIE };

constexpr int32_t STORYLINE_MANAGER_AWARD = 21;
constexpr int32_t STORYLINE_HITTER_AWARD = 22;
constexpr int32_t STORYLINE_PITCHER_AWARD = 23;
constexpr int32_t STORYLINE_ROOKIE_AWARD = 24;
constexpr int32_t STORYLINE_DEFENSE_AWARD = 25;
// A manager whose own record lacks more of his club's games than this took over too late.
constexpr int32_t MANAGER_GAMES_MISSED = 10;

// What differs between the three awards outside their scoring formula. playoff_bonus is in score
// points and is added flat to the finished score.
struct AWARD_FACTS {
    int32_t storyline;
    int32_t honour;
    int32_t kind;  // AWARD_KIND
    const char* card;
    double playoff_bonus;
};

// The rookie case leaves the switch and uses the final return, so each award has its row and the
// function returns on every path.
AWARD_FACTS facts_of(SEASON_AWARD award) {
    switch (award) {
        case SEASON_AWARD::HITTER:
            return {STORYLINE_HITTER_AWARD, HONOUR_HITTER_AWARD, AWARD_HITTER_OF_THE_YEAR, "hitter_award",
                    5.0};
        case SEASON_AWARD::PITCHER:
            return {STORYLINE_PITCHER_AWARD, HONOUR_PITCHER_AWARD, AWARD_PITCHER_OF_THE_YEAR, "pitcher_award",
                    6.0};
        case SEASON_AWARD::ROOKIE:
            break;
    }
    return {STORYLINE_ROOKIE_AWARD, HONOUR_ROOKIE_AWARD, AWARD_ROOKIE_OF_THE_YEAR, "rookie_award", 6.0};
}

const ZIRK_STRING& award_name(const LEAGUE& league, SEASON_AWARD award) {
    switch (award) {
        case SEASON_AWARD::HITTER:
            return league.hitter_award_name;
        case SEASON_AWARD::PITCHER:
            return league.pitcher_award_name;
        case SEASON_AWARD::ROOKIE:
            break;
    }
    return league.rookie_award_name;
}

// The score of a candidate from his season totals (integer divisions truncate).
double season_award_score(SEASON_AWARD award, const PLAYER& player) {
    // These are the player's working totals. They hold whatever was summed last, so
    // sum_batting_stats and sum_pitching_stats must have run for this season and sub-league first.
    const BATTING_STATS& b = player.batting_stats();
    const PITCHING_STATS& p = player.pitching_stats();
    switch (award) {
        case SEASON_AWARD::HITTER:
            // With 100 RBI, VORP 50, 30 home runs, 95 runs, 12 steals and an OPS of .900 this is
            // (10 + 50 + 10 + 9 + 1) * 1.9 = 152.
            return (b.rbi / 10 + b.vorp + b.hr / 3 + b.r / 10 + b.sb / 10) * (b.ops + 1.0);
        case SEASON_AWARD::PITCHER:
            // 200 innings, 70 earned runs, 200 strikeouts and an 18-7 record without saves give
            // 111.1 - 70 + 16.7 + 94, about 151.8. A win is worth 6 points, a loss costs 2, a save
            // adds 2 and a blown save takes 3.
            return p.ip * 5 / 9.0 - p.er + p.k / 12.0 + p.s * 2 + (p.w * 3 - p.l) * 2 - p.bs * 3;
        case SEASON_AWARD::ROOKIE:
            // Rookie pitchers and hitters compete for one award, so both formulas feed the same
            // ranking. Strikeouts and saves weigh more here than in the pitcher award, and total
            // bases replace home runs for hitters.
            if (player.position == 1)
                return p.ip * 5 / 9.0 - p.er + p.k / 10.0 + p.s * 2.5 + (p.w * 3 - p.l) * 2 - p.bs * 2;
            return (b.rbi / 10 + b.vorp + b.tb / 10 + b.r / 10 + b.sb / 10) * (b.ops + 1.5);
    }
    return 0.0;
}

// The players of the league's season: active, not deleted, with a line of this season in this league
// (not counting child leagues).
void list_season_players(LEAGUE& league, PTRARRAY& list) {
    list.remove_all();
    const PTRARRAY* players = lookups().players();
    if (players == nullptr) return;
    for (int32_t i = 0; i < players->get_count(); ++i) {
        PLAYER* player = players->get_as<PLAYER>(i);
        // The list never contains null, which lets the award loops use its entries without testing
        // them.
        if (player == nullptr || player->deleted != 0 || player->retired != 0) continue;
        if (player->has_season_stats(league.season_year, -1, league.league_id)) list.add(player);
    }
}

bool is_candidate(SEASON_AWARD award, PLAYER& player, int32_t league_id) {
    switch (award) {
        case SEASON_AWARD::HITTER:
            return player.position != 1;
        case SEASON_AWARD::PITCHER:
            return player.position == 1;
        case SEASON_AWARD::ROOKIE:
            break;
    }
    // Rookies qualify at any position, pitchers included.
    return player.is_rookie(league_id);
}

// The steps of one winner: the contract award bonus of a top league with finances, the news naming his club
// (posted without one unless news_needs_club), the award record, the storyline and the card.
void give_season_award_to(LEAGUE& league, SEASON_AWARD award, PLAYER& winner_record, int32_t s, TEAM* club,
                          bool news_needs_club) {
    PLAYER* winner = &winner_record;
    const AWARD_FACTS facts = facts_of(award);
    if (award != SEASON_AWARD::ROOKIE && league.parent_league_id == 0 && league.rules_financials != 0) {
        // The bonus comes from the winner's contract and is charged to the club he belongs to now,
        // which need not be the club named in the news. Rookies have no such bonus.
        const int32_t bonus = award == SEASON_AWARD::HITTER ? winner->contract.mvp_bonus
                                                            : winner->contract.top_pitcher_award_bonus;
        TEAM* team = lookups().team(winner->team_id);
        if (bonus > 0 && team != nullptr)
            team->finances.player_expenses =
                clamp_to_int32(int64_t{team->finances.player_expenses} + bonus);
    }
    if (club != nullptr || !news_needs_club) player_services().send_honour_news(facts.honour, *winner, club, &league, s);
    // The entry in the player's award list is what LEAGUE::record_award_winners later copies into
    // the season record. The last argument is the position, 0 for awards that have none.
    winner->add_award(league.league_id, s, facts.kind, 0);
    player_services().start_storyline(facts.storyline, club, &league, winner);
    league_season_services().create_bb_card(league.season_year, *winner,
                                            award_name(league, award).c_str(), facts.card);
}

void give_season_award(LEAGUE& league, SEASON_AWARD award) {
    PTRARRAY candidates{0, 0};
    list_season_players(league, candidates);
    // Goes backwards because remove_at shifts the later entries down; a forward loop would skip
    // the one after each removal.
    for (int32_t i = candidates.get_count() - 1; i >= 0; --i) {
        if (!is_candidate(award, *candidates.get_as<PLAYER>(i), league.league_id)) candidates.remove_at(i);
    }
    const AWARD_FACTS facts = facts_of(award);
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        PLAYER* winner = nullptr;
        double best = 0.0;
        for (int32_t i = 0; i < candidates.get_count(); ++i) {
            PLAYER* player = candidates.get_as<PLAYER>(i);
            player->live_part().award_vote_score = 0.0;
            // The last club in this league decides the sub-league, so a player traded across
            // sub-leagues is a candidate in just one of them.
            const TEAM* last_team = lookups().team(player->get_last_team_id(league.league_id, -1));
            if (last_team == nullptr || last_team->sub_league_id != s) continue;
            // Both kinds of totals are refreshed, since the rookie formula picks batting or
            // pitching by position.
            player->sum_batting_stats(league.season_year, league.league_id, 0, s, 0);
            player->sum_pitching_stats(league.season_year, league.league_id, 0, s, 0);
            double score = season_award_score(award, *player);
            // A flat bonus for being on a playoff team now: a hitter at 150 ends at 155 and passes
            // a rival at 153 whose club missed out.
            if (player->team_id != 0 && league.is_playoff_team(player->team_id)) score += facts.playoff_bonus;
            player->live_part().award_vote_score = score;
            // Among equal scores the later candidate wins; a negative score wins when nobody does better.
            if (winner == nullptr || score >= best) {
                winner = player;
                best = score;
            }
        }
        // A sub-league without any candidate gets no award, and the loop goes on with the next.
        if (winner == nullptr) continue;
        give_season_award_to(league, award, *winner, s, lookups().team(winner->get_last_team_id(league.league_id, -1)),
                             false);
    }
    // Set even if no winner was found, so the award day counts as done.
    league.awards_announced = 1;
}

// The fielding award's games-started threshold at a position: 15% of the schedule for a pitcher, 60%
// for the others.
int32_t defense_threshold(const LEAGUE& league, int32_t position) {
    // For 162 games this gives 24 for a pitcher (24.3) and 97 for the others (97.2). The caller
    // demands more than the threshold, so 25 and 98 starts are needed.
    return round_to_int(league.rules_schedule_games_per_team * (position == 1 ? 0.15 : 0.6));
}

}  // namespace

// For a winner decided elsewhere, so no scoring is done here. Any kind other than hitter or
// pitcher is handled as the rookie award.
void give_season_award_winner(LEAGUE& league, int32_t award_kind, PLAYER& winner, int32_t sub_league_index) {
    const SEASON_AWARD award = award_kind == AWARD_HITTER_OF_THE_YEAR    ? SEASON_AWARD::HITTER
                               : award_kind == AWARD_PITCHER_OF_THE_YEAR ? SEASON_AWARD::PITCHER
                                                                         : SEASON_AWARD::ROOKIE;
    // A vote's winner is named with the club he plays for; without one his award comes without news.
    give_season_award_to(league, award, winner, sub_league_index, lookups().team(winner.team_id), true);
}

// Appends one line to winners and gives the award itself; the caller sends the collected text when
// the sub-league is finished. The team passed in appears in that text, while the storyline uses
// the club the winner belongs to now.
void give_defense_award_winner(LEAGUE& league, PLAYER& winner, int32_t sub_league_index, int32_t position,
                               std::string& winners, const TEAM* team) {
    winners += get_position_name_string(position, true, false).c_str();
    winners += ": ";
    winners += winner.get_link_tag(true).c_str();
    winners += " (";
    if (team != nullptr) winners += get_link_tag(*team, true, false).c_str();
    winners += ")\n";
    player_services().start_storyline(STORYLINE_DEFENSE_AWARD, lookups().team(winner.team_id), &league, &winner);
    winner.add_award(league.league_id, sub_league_index, AWARD_DEFENSE, position);
    league_season_services().create_bb_card(league.season_year, winner, league.defense_award_name.c_str(),
                                            "defense_award");
}

void LEAGUE::give_hitter_award() { give_season_award(*this, SEASON_AWARD::HITTER); }

void LEAGUE::give_pitcher_award() { give_season_award(*this, SEASON_AWARD::PITCHER); }

void LEAGUE::give_rookie_award() { give_season_award(*this, SEASON_AWARD::ROOKIE); }

void LEAGUE::give_defense_awards() {
    PTRARRAY candidates{0, 0};
    list_season_players(*this, candidates);
    for (int32_t s = 0; s < sub_leagues.get_count(); ++s) {
        // Collects a line per position, so each sub-league gets one news item instead of nine.
        std::string winners = "\n";
        for (int32_t position = 1; position <= 9; ++position) {
            const int32_t threshold = defense_threshold(*this, position);
            PLAYER* winner = nullptr;
            double best = 0.0;
            // Every position that was fielded has its winner: when no regular has a score above 0, the
            // regular with the best score; without a regular, the player who started there most often.
            PLAYER* best_regular = nullptr;
            double best_regular_score = 0.0;
            PLAYER* most_starts = nullptr;
            int32_t most_starts_count = 0;
            for (int32_t i = 0; i < candidates.get_count(); ++i) {
                PLAYER* player = candidates.get_as<PLAYER>(i);
                player->live_part().award_vote_score = 0.0;
                // Summed anew for each position and sub-league, so the starts and rates below
                // belong to this position alone.
                player->sum_fielding_stats(season_year, league_id, 0, position, s);
                if (lookups().team(player->get_last_team_id(league_id, -1)) == nullptr) continue;
                const FIELDING_STATS& f = player->fielding_stats();
                // Kept before the threshold test, so part-time players count for the last
                // fallback. Requiring a start means a position nobody fielded has no winner, and
                // among equals the later player is kept.
                if (f.gs > 0 && f.gs >= most_starts_count) {
                    most_starts = player;
                    most_starts_count = f.gs;
                }
                if (f.gs <= threshold) continue;
                // The zone rating sets the sign: (1.0 + 0.98) * 5 gives 9.9, while a rating of -2
                // gives -3.96. A regular with a negative score can therefore win only as
                // best_regular.
                const double score = (f.eff + f.pct) * f.zr;
                player->live_part().award_vote_score = score;
                if (best_regular == nullptr || score >= best_regular_score) {
                    best_regular = player;
                    best_regular_score = score;
                }
                if (score > 0.0 && (winner == nullptr || score >= best)) {
                    winner = player;
                    best = score;
                }
            }
            // If the regulars score -3.96 and -1.2, the one at -1.2 wins. With no regular at all,
            // a player with 60 starts is taken before one with 40.
            if (winner == nullptr) winner = best_regular != nullptr ? best_regular : most_starts;
            if (winner == nullptr) continue;
            give_defense_award_winner(*this, *winner, s, position, winners,
                                      lookups().team(winner->get_last_team_id(league_id, -1)));
        }
        player_services().send_defense_awards_news(winners.c_str(), this, s);
    }
    awards_announced = 1;
}

void LEAGUE::give_manager_of_the_year_award() {
    PTRARRAY teams{0, 0};
    for (int32_t s = 0; s < sub_leagues.get_count(); ++s) {
        get_sub_league_teams(teams, s);
        for (int32_t i = 0; i < teams.get_count(); ++i) {
            TEAM* team = teams.get_as<TEAM>(i);
            // The score is stored on the team so that the sort compares fixed values instead of
            // working them out at each comparison.
            if (team != nullptr) team->sort_key = team->get_season_score();
        }
        // Highest season score first; the stable sort keeps the structure's order among equals.
        teams.sort<TEAM>(
            [](const TEAM* a, const TEAM* b, int32_t) -> int16_t {
                if (a->sort_key == b->sort_key) return 0;
                return a->sort_key > b->sort_key ? -1 : 1;
            },
            0);
        // Goes down the ranking until one manager qualifies; a club without a manager or whose
        // manager lacks games passes the chance to the next club.
        for (int32_t i = 0; i < teams.get_count(); ++i) {
            TEAM* team = teams.get_as<TEAM>(i);
            if (team == nullptr) continue;
            // A human manager takes precedence, and the staff coach is looked up only when there
            // is none, so exactly one of the two is set beyond the checks below.
            HUMAN_MANAGER* human = team->human_team != 0 && team->human_id > 0
                                       ? lookups().human_manager(team->human_id)
                                       : nullptr;
            COACH* coach = human == nullptr ? lookups().coach(team->staff[TEAM_STAFF_MANAGER]) : nullptr;
            TEAM_HISTORY* record = nullptr;
            if (human != nullptr) {
                record = human->get_team_history(team->team_id, season_year, false);
            } else if (coach != nullptr) {
                // The argument order differs between the two classes: a coach takes year then
                // team, a human manager team then year.
                record = coach->get_team_history(season_year, team->team_id, false);
            } else {
                continue;
            }
            // With 162 club games the manager needs at least 152 of his own: 152 passes, 151 does
            // not.
            if (record == nullptr || record->g < team->g - MANAGER_GAMES_MISSED) continue;
            record->manager_of_the_year = 1;
            // At least one pointer is set here, because the branch with neither has already moved
            // on to the next club.
            PERSON& manager = human != nullptr ? static_cast<PERSON&>(*human) : static_cast<PERSON&>(*coach);
            player_services().send_manager_award_news(manager, team, this, s);
            player_services().start_manager_storyline(STORYLINE_MANAGER_AWARD, this, manager,
                                                      human != nullptr);
            // One award per sub-league; without this the managers of lower-ranked clubs would be
            // honoured as well.
            break;
        }
    }
}
