// LEAGUE: the weekly and monthly awards of each sub-league: the Player of the Week, and the Pitcher, Batter and
// Rookie of the Month for the month just ended.
#include <algorithm>
#include <vector>

#include "model/league/league.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"

namespace {

enum class WEEKLY_OR_MONTHLY { PLAYER_OF_THE_WEEK, PITCHER_OF_THE_MONTH, BATTER_OF_THE_MONTH, ROOKIE_OF_THE_MONTH };

constexpr int32_t STARTING_PITCHER = 11;
constexpr int32_t STORYLINE_EVENTS[] = {30, 28, 27, 29};
constexpr int32_t HONOURS[] = {HONOUR_PLAYER_OF_THE_WEEK, HONOUR_PITCHER_OF_THE_MONTH, HONOUR_BATTER_OF_THE_MONTH,
                               HONOUR_ROOKIE_OF_THE_MONTH};
constexpr uint8_t AWARD_KINDS[] = {AWARD_PLAYER_OF_THE_WEEK, AWARD_PITCHER_OF_THE_MONTH, AWARD_BATTER_OF_THE_MONTH,
                                   AWARD_ROOKIE_OF_THE_MONTH};

// The split of the calendar month before this one (December for an award in January).
int32_t previous_month_split() {
    const int32_t month = world_today().month;
    const int32_t previous = month <= 1 ? 12 : month - 1;
    return STATS_SPLIT_JANUARY + previous - 1;
}

// The player's score for the award over the span's split; only the totals of the span the score reads are
// summed (a hitter's batting, a starter's pitching, a reliever's none).
double award_score(WEEKLY_OR_MONTHLY award, PLAYER& player, int32_t split, int32_t league_id) {
    const auto batting = [&]() -> const BATTING_STATS& {
        player.get_batting_stats_for_span(split, league_id, 0, 0, 0);
        return player.batting_stats();
    };
    const auto pitching = [&]() -> const PITCHING_STATS& {
        player.get_pitching_stats_for_span(split, league_id, 0, 0, 0);
        return player.pitching_stats();
    };
    const bool pitcher = player.position == 1;
    switch (award) {
        case WEEKLY_OR_MONTHLY::PLAYER_OF_THE_WEEK:
            if (!pitcher) {
                const BATTING_STATS& b = batting();
                return b.ab > 5 ? (b.rbi / 2 + 2 * b.h + b.hr) * (b.ops + 0.3) : 0.0;
            }
            if (player.role == STARTING_PITCHER) {
                const PITCHING_STATS& p = pitching();
                return (3 * p.w + p.sho) * 5.0 - 2 * p.er;
            }
            return 0.0;
        case WEEKLY_OR_MONTHLY::PITCHER_OF_THE_MONTH: {
            const PITCHING_STATS& p = pitching();
            return 5.0 * p.ip / 9.0 - p.er + p.k / 12.0 + 2.5 * p.s + 2.0 * (3 * p.w - p.l) - 2.0 * p.bs;
        }
        case WEEKLY_OR_MONTHLY::BATTER_OF_THE_MONTH: {
            const BATTING_STATS& b = batting();
            return (b.bb / 2 + b.r + b.rbi + b.hr + b.h) * b.ops;
        }
        case WEEKLY_OR_MONTHLY::ROOKIE_OF_THE_MONTH:
            if (!pitcher) {
                const BATTING_STATS& b = batting();
                return (b.rbi / 2 + 2 * b.h + b.hr) * b.ops;
            }
            if (player.role == STARTING_PITCHER) {
                const PITCHING_STATS& p = pitching();
                return (3 * p.w - 2 * p.l + p.sho) * 5.0 - p.er;
            }
            return 0.0;
    }
    return 0.0;
}

bool passes_filter(WEEKLY_OR_MONTHLY award, PLAYER& player, int32_t league_id) {
    switch (award) {
        case WEEKLY_OR_MONTHLY::PITCHER_OF_THE_MONTH:
            return player.position == 1;
        case WEEKLY_OR_MONTHLY::BATTER_OF_THE_MONTH:
            return player.position != 1;
        case WEEKLY_OR_MONTHLY::ROOKIE_OF_THE_MONTH:
            return player.is_rookie(league_id);
        default:
            return true;
    }
}

// The league's players who may win the award, in id order (the order of the ties): only the players neither
// retired nor deleted can.
void gather_candidates(const LEAGUE& league, WEEKLY_OR_MONTHLY award, PTRARRAY& candidates) {
    std::vector<PLAYER*> found;
    collect_unretired_players(
        [&](PLAYER& player) {
            return player.league_id == league.league_id && passes_filter(award, player, league.league_id);
        },
        found);
    for (PLAYER* player : found) candidates.add(player);
}

void name_award(LEAGUE& league, WEEKLY_OR_MONTHLY award) {
    if (lookups().players() == nullptr) return;
    const auto index = static_cast<int32_t>(award);
    PTRARRAY candidates{0, 0};
    gather_candidates(league, award, candidates);
    const bool weekly = award == WEEKLY_OR_MONTHLY::PLAYER_OF_THE_WEEK;
    const bool needs_score = weekly || award == WEEKLY_OR_MONTHLY::PITCHER_OF_THE_MONTH;
    const int32_t split = weekly ? STATS_SPLIT_LAST_WEEK : previous_month_split();
    for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s) {
        PLAYER* winner = nullptr;
        double best = 0.0;
        for (int32_t i = 0; i < candidates.get_count(); ++i) {
            PLAYER* player = candidates.get_as<PLAYER>(i);
            const TEAM* team = lookups().team(player->team_id);
            if (team == nullptr || team->sub_league_id != s) continue;
            const double score = award_score(award, *player, split, league.league_id);
            // The later candidate wins a tie; the first scored one is the provisional winner.
            if (needs_score) {
                if (score > 0.0 && score >= best) {
                    best = score;
                    winner = player;
                }
            } else if (winner == nullptr || score >= best) {
                best = score;
                winner = player;
            }
        }
        if (winner == nullptr) continue;
        // The honour's news and storyline find the winner's totals of the span, both of them.
        winner->get_batting_stats_for_span(split, league.league_id, 0, 0, 0);
        winner->get_pitching_stats_for_span(split, league.league_id, 0, 0, 0);
        TEAM* team = lookups().team(winner->team_id);
        player_services().send_honour_news(HONOURS[index], *winner, team, &league, s);
        winner->add_award(league.league_id, s, AWARD_KINDS[index], 0);
        player_services().start_storyline(STORYLINE_EVENTS[index], team, &league, winner);
    }
}

}  // namespace

void LEAGUE::award_player_of_the_week() { name_award(*this, WEEKLY_OR_MONTHLY::PLAYER_OF_THE_WEEK); }

void LEAGUE::award_pitcher_of_the_month() { name_award(*this, WEEKLY_OR_MONTHLY::PITCHER_OF_THE_MONTH); }

void LEAGUE::award_batter_of_the_month() { name_award(*this, WEEKLY_OR_MONTHLY::BATTER_OF_THE_MONTH); }

void LEAGUE::award_rookie_of_the_month() { name_award(*this, WEEKLY_OR_MONTHLY::ROOKIE_OF_THE_MONTH); }
