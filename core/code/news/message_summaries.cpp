// The summary sentences of a player's season and career that letters and news articles close with.
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_codes.h"
#include "news/message_summaries.h"
#include "news/news_composing.h"
#include "news/text_engine.h"

namespace {

// Text categories of the sentences.
constexpr int32_t SEASON_BATTER = 92;
constexpr int32_t SEASON_STARTER = 93;
constexpr int32_t SEASON_OTHER_PITCHER = 94;
constexpr int32_t SEASON_CLOSER = 95;
constexpr int32_t CAREER_BATTER = 124;
constexpr int32_t CAREER_CLOSER = 125;
constexpr int32_t CAREER_STARTER = 126;
constexpr int32_t CAREER_OTHER_PITCHER = 127;
// What a career or season needs before it is summed up.
constexpr int32_t CAREER_MIN_INNINGS = 50;
constexpr int32_t CAREER_MIN_GAMES = 100;
constexpr int32_t SEASON_MIN_GAMES = 5;
constexpr int32_t STATE_OFFSEASON = 4;
// Only these two role codes have categories of their own; a pitcher with any other role falls
// through to the "other pitcher" sentence.
constexpr int32_t ROLE_STARTER = 11;
constexpr int32_t ROLE_CLOSER = 13;

}  // namespace

// Clears the output first, so every early return leaves it empty. The sum call has to run before
// the minimum is tested, because the totals are read back from the player object itself.
void get_player_career_summary(LEAGUE* league, PLAYER& player, ZIRK_STRING& out) {
    out.assign("");
    if (league == nullptr) league = lookups().league(player.league_id);
    if (league == nullptr || lookups().team(player.team_id) == nullptr || gs_text_engine == nullptr) return;
    int32_t category = CAREER_BATTER;
    if (news::is_pitcher(player)) {
        player.sum_career_pitching_stats(league->league_id, STATS_SPLIT_OVERALL, 0, 0);
        // The minimum itself is enough: 50 innings give a sentence, 49 leave the output empty. The
        // batter branch treats its 100 games the same way.
        if (player.pitching_stats().ip < CAREER_MIN_INNINGS) return;
        category = player.role == ROLE_STARTER  ? CAREER_STARTER
                   : player.role == ROLE_CLOSER ? CAREER_CLOSER
                                                : CAREER_OTHER_PITCHER;
    } else {
        player.sum_career_batting_stats(league->league_id, STATS_SPLIT_OVERALL, 0, 0, 0);
        if (player.batting_stats().g < CAREER_MIN_GAMES) return;
    }
    out.copy_from(gs_text_engine->get_category_text(category, league, TEXT_ARG_LEAGUE, &player, TEXT_ARG_PERSON));
}

// The result is empty without a league but a single blank without a team. When the career sentence
// takes over, its own rules apply: a batter with 3 games this season and 80 in his career gets an
// empty text with the fallback and a blank without it.
void get_player_season_summary(LEAGUE* league, PLAYER& player, ZIRK_STRING& out, bool career_fallback) {
    out.assign("");
    if (league == nullptr) league = lookups().league(player.league_id);
    if (league == nullptr) return;
    TEAM* team = lookups().team(player.team_id);
    if (team == nullptr) {
        out.assign(" ");
        return;
    }
    const bool pitcher = news::is_pitcher(player);
    int32_t games = 0;
    if (pitcher) {
        player.sum_season_pitching_stats(league->league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
        games = player.pitching_stats().g;
    } else {
        player.sum_season_batting_stats(league->league_id, 0, 0, STATS_SPLIT_OVERALL, -1);
        games = player.batting_stats().g;
    }
    const bool qualifies = games >= SEASON_MIN_GAMES;
    // The off-season test ignores the games count, so even a player with 150 games gets the career
    // sentence then. During the season 5 games or more keep the season sentence whatever the
    // fallback says.
    if (league->league_state == STATE_OFFSEASON || (!qualifies && career_fallback)) {
        get_player_career_summary(league, player, out);
        return;
    }
    if (!qualifies || gs_text_engine == nullptr) {
        out.assign(" ");
        return;
    }
    const int32_t category = !pitcher                      ? SEASON_BATTER
                             : player.role == ROLE_STARTER ? SEASON_STARTER
                             : player.role == ROLE_CLOSER  ? SEASON_CLOSER
                                                           : SEASON_OTHER_PITCHER;
    // The sub-league is looked up in the team's own league, not in the league passed in, because
    // the two can differ and the team's sub-league id belongs to its own league.
    const LEAGUE* team_league = lookups().league(team->league_id);
    SUB_LEAGUE* sub_league = team_league != nullptr ? team_league->get_sub_league(team->sub_league_id) : nullptr;
    // Without a sub-league the argument kind becomes TEXT_ARG_NONE, so the engine is not handed a
    // null object labelled as a sub-league.
    out.copy_from(gs_text_engine->get_category_text(category, league, TEXT_ARG_LEAGUE, &player, TEXT_ARG_PERSON, team,
                                                    TEXT_ARG_TEAM, sub_league,
                                                    sub_league != nullptr ? TEXT_ARG_SUB_LEAGUE : TEXT_ARG_NONE));
}
