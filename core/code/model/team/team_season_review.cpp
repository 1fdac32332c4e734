// TEAM: how the owner judges the season (the season score and his satisfaction), and the close of a team's
// season: its season record with its best players, final roster and playoff series, and the user's notice.
#include <algorithm>
#include <string>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/owner_traits.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/record_lookups.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/pending_notice.h"

namespace {

// What the owner asks for: the winning percentage he measures against, and points taken off the
// standing part before the season score is scaled down.
struct EXPECTATION {
    double percentage;
    int32_t deduction;
};

// A higher code from 1 to 5 asks for more; any other code gets the mildest demand. Code 5 deducts
// 300 raw points, which is 37.5 points of the final score after the factor 0.125.
EXPECTATION owner_expectation_of(int32_t expectation) {
    switch (expectation) {
        case 1:
            return {0.46, 0};
        case 2:
            return {0.49, 50};
        case 3:
            return {0.52, 100};
        case 4:
            return {0.535, 200};
        case 5:
            return {0.55, 300};
        default:
            return {0.42, 0};
    }
}

const TEAM_HISTORY* newest_record(const TEAM& team) { return team.newest_history(); }

// The team's games won and lost over the league's playoff series, and the series of later rounds.
struct PLAYOFF_RUN {
    // Set by the team's mere presence in a fixture, so it is true before the first playoff game is
    // played.
    bool in_playoffs = false;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t later_rounds = 0;
};

// Adds up the team's fixtures from its own side: a 4 to 2 result with the team in the second slot
// is two wins and four losses.
PLAYOFF_RUN playoff_run(const TEAM& team, const LEAGUE& league) {
    PLAYOFF_RUN run;
    for (int32_t i = 0; i < league.playoff_fixtures.get_count(); ++i) {
        const auto* fixture = league.playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i);
        if (fixture == nullptr) continue;
        const bool first = fixture->team_id0 == team.team_id;
        if (!first && fixture->team_id1 != team.team_id) continue;
        run.in_playoffs = true;
        run.wins += first ? fixture->result0 : fixture->result1;
        run.losses += first ? fixture->result1 : fixture->result0;
        // Round 0 is the opening round and earns nothing here.
        if (fixture->round != 0) ++run.later_rounds;
    }
    return run;
}

// The texts keep the %m token; close_season puts the manager's first name in its place. Each limit
// belongs to the next text, so 50 is already a very fine score.
const char* score_comment(int32_t score) {
    if (score <= 0) return "This is the worst score possible, what a shame %m.";
    if (score < 10) return "This is just a terrible score %m.";
    if (score < 20) return "This is a very poor score %m. Come on, you can do better!";
    if (score < 30) return "You should do better next year %m, the score is nothing to be proud of.";
    if (score < 40) return "This is not a very good score %m, you can do better!";
    if (score < 50) return "This is an average score %m.";
    if (score < 60) return "This is a very fine score %m, good job.";
    if (score < 70) return "A fantastic score indeed, well done %m.";
    if (score < 80) return "%m, this is a great score, congratulations!";
    if (score < 90) return "What a fantastic score! You can be proud %m.";
    if (score < 100) return "This is an astronomical score, you are a Fenwold Baseball genius %m!";
    return "THIS IS THE PERFECT SCORE! YOU ARE A FENWOLD BASEBALL GOD!";
}

// The search goes on behind the inserted text, so a name that itself holds the token is not
// expanded again and the loop ends.
void replace_all(std::string& text, const char* token, const std::string& with) {
    const std::string key(token);
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + with.size()))
        text.replace(at, key.size(), with);
}

constexpr int32_t PAGE_MANAGER_HOME = 5;
constexpr int32_t PAGE_LEAGUE_HISTORY = 19;

// The ops_bonus sets how much the counting figures weigh beside OPS: a sum of 40 with an OPS of
// 0.800 gives 72 with a bonus of 1.0 and 92 with 1.5.
double hitter_score(const BATTING_STATS& b, double ops_bonus) {
    return (b.sb / 10 + b.r / 10 + b.rbi / 10 + b.vorp) * (b.ops + ops_bonus);
}

// The earned-run term measures against five runs per nine innings: 180 innings with 80 earned runs
// give 100 - 80 = 20. Poor seasons can score below zero.
double pitcher_score(const PITCHING_STATS& p) {
    return 2.0 * (3 * p.w - p.l) + 2.5 * p.s + p.k / 12.0 + (5.0 * p.ip / 9.0 - p.er) - 2.0 * p.bs;
}

}  // namespace

// Adds a percentage part and a standing part, takes off the owner's deduction and scales the sum
// to 1 to 100. Up to a quarter of the schedule the result is mixed with neutral and past figures.
// It gives 0 only for a team without a league.
int32_t TEAM::get_season_score() const {
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return 0;
    const int32_t season_games = league->rules_schedule_games_per_team;
    const int32_t quarter = season_games / 4;
    const int32_t games = g;
    const TEAM_HISTORY* newest = newest_record(*this);
    // Early in the season last year's figures weigh in; a season of fewer than four games has no early part.
    const bool early = quarter > 0 && games <= quarter;
    double blended = pct;
    if (early) {
        const double previous = newest != nullptr ? newest->pct : 0.5;
        // With a quarter of 40 games, a team at 0.600 after 10 games and 0.500 last year gets (10
        // * 0.6 + 30 * 0.5) / 40 = 0.525. At game 40 last year's share is zero, so there is no
        // jump afterwards.
        blended = (games * pct + (quarter - games) * previous) / quarter;
    }
    const EXPECTATION expected = owner_expectation_of(finances.owner_expectation);
    // A 0.500 team starts from 350 raw points.
    double percentage_part = (blended - 0.25) * 1000.0 + 100.0;
    // The gap to the owner's demand grows with the share of the season played: 0.600 against 0.520
    // adds 160 over a full schedule and 80 at the halfway mark.
    if (season_games > 0) percentage_part += (blended - expected.percentage) * 2000.0 * games / season_games;

    double standing_part = 0.0;
    const PLAYOFF_RUN run = playoff_run(*this, *league);
    if (games < quarter) {
        // The cast drops half games: 4.5 games out counts as 4 and gives 78. More than ten games
        // out makes the part negative.
        standing_part = (10 - static_cast<int32_t>(games_out)) * 13.0;
    } else if (run.in_playoffs) {
        // A playoff place starts at 200. A champion with three later-round series, a max_round of
        // 3 and an 11 to 3 record gets 200 + 100 + 100 + 80 = 480.
        standing_part = 200.0;
        const int32_t rounds = league->league_playoffs.max_round;
        if (rounds != 0) standing_part += static_cast<double>(run.later_rounds) / rounds * 100.0;
        if (league->league_playoffs.winner == team_id) standing_part += 100.0;
        if (run.wins > run.losses) {
            // The extra for an unbeaten run sits inside the test for more wins than losses, so a
            // team still at 0 to 0 does not get it.
            if (run.losses == 0) standing_part += 50.0;
            standing_part += (run.wins - run.losses) * 10.0;
        }
    } else if (clinched == 1) {
        // The clinched codes replace the games-out figure with a fixed amount: 180 for code 1, and
        // for code 2 the 130 that a team level with the leader has anyway.
        standing_part = 180.0;
    } else if (clinched == 2) {
        standing_part = 130.0;
    } else {
        standing_part = (10 - static_cast<int32_t>(games_out)) * 13.0;
    }

    // For example, 0.600 over a full season with expectation 3 and clinched 1 gives (180 - 100 +
    // 610) / 8 = 86.25, so 86.
    double score = (standing_part - expected.deduction + percentage_part) * 0.125;
    if (early) {
        // Early scores are drawn towards 50: 90 after 10 of 40 games becomes 22.5 + 37.5 = 60.
        int32_t rounded = round_to_int(score * games / quarter + 50.0 * (quarter - games) / quarter);
        if (newest != nullptr) {
            // Last season's score counts as at least 40, so a bad year does not weigh fully on the
            // new one. A stored 30 with a rounded 60 after 10 of 40 games gives 30 + 15 = 45.
            const int32_t last = std::max<int32_t>(newest->season_score, 40);
            rounded = round_to_int(static_cast<double>(last) * (quarter - games) / quarter +
                                   static_cast<double>(rounded) * games / quarter);
        }
        score = rounded;
    }
    // The limits come before the rounding, so the value below is positive and adding 0.5 rounds it
    // to the nearest whole number.
    if (score > 100.0) return 100;
    if (score < 1.0) return 1;
    return static_cast<int32_t>(score + 0.5);
}

// Turns the season score into the owner's mood: help for a rebuilding team first, then a factor
// for his patience. A team without an owner gets the unscaled score.
int32_t TEAM::get_owner_satisfaction() const {
    int32_t score = get_season_score();
    constexpr int32_t REBUILDING = 2;
    // The help is at most 10 and stops at 35: a score of 20 becomes 30, and 30 becomes 35.
    if (score < 35 && team_focus == REBUILDING) score += std::min(35 - score, 10);
    const COACH* owner = lookups().coach(staff[TEAM_STAFF_OWNER]);
    if (owner == nullptr) return score;
    const int32_t patience = owner_patience(*owner);
    // Patience 5 keeps 1.2. Below it each step costs 0.05, above it each step adds 0.1: a score of
    // 50 gives 50 at patience 1, 60 at 5 and 85 at 10.
    double factor = 1.2;
    if (patience < 5) factor = 1.2 - (5 - patience) * 0.05;
    if (patience > 5) factor = 1.2 + (patience - 5) * 0.1;
    const double satisfaction = factor * score;
    if (satisfaction == 0.0) return 1;
    return std::clamp(round_to_int(satisfaction), 1, 100);
}

// Limits moves only while the league is in its playoffs and only for teams without a parent. A
// team with no playoff fixture stays free; one with a fixture must be between series.
bool TEAM::can_make_roster_moves() const {
    const LEAGUE* league = lookups().league(league_id);
    if (league == nullptr || league->league_state != LEAGUE_STATE_PLAYOFFS || parent_team_id != 0) return true;
    bool in_playoffs = false;
    for (int32_t i = 0; i < league->playoff_fixtures.get_count(); ++i) {
        const auto* series = league->playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i);
        if (series == nullptr || (series->team_id0 != team_id && series->team_id1 != team_id)) continue;
        in_playoffs = true;
        // In the current round a series at 0 to 0 or a finished one allows moves; one standing at
        // 2 to 1 does not. A team whose fixtures all lie in other rounds gets false.
        if (series->round == league->league_playoffs.round &&
            (series->result0 + series->result1 == 0 || series->finished != 0))
            return true;
    }
    return !in_playoffs;
}

// The order matters: the best players are chosen from the full roster before player_list is
// refilled, and the season score is taken before the new record joins the history. Without a
// league nothing is recorded.
void TEAM::close_season() {
    LEAGUE* league = lookups().league(league_id);
    if (league == nullptr) return;
    auto* record = new TEAM_HISTORY(team_id);
    record->league_id = league_id;
    record->sub_league_id = sub_league_id;
    record->division_id = league->get_team_division_index(sub_league_id, team_id);
    // The record keeps its names for good: each owns just its text, not the 50 bytes a working text starts with.
    record->name = ZIRK_STRING(name, 1);
    record->nickname = ZIRK_STRING(nickname, 1);
    record->abbr = ZIRK_STRING(abbr, 1);
    record->set_finances(last_finances);
    // The same year is used below to fetch the managers' records, so all of them describe one
    // season.
    record->year = league->season_year;
    record->g = g;
    record->w = w;
    record->l = l;
    record->pos = pos;
    record->pct = pct;
    record->gb = gb;
    record->streak = streak;
    record->magic_number = magic_number;
    record->batting = batting_stats;
    record->pitching = pitching_stats;
    record->fielding = fielding_stats;

    // The manager's own records of the season: a human manager's, and the manager coach's.
    TEAM_HISTORY* manager_record = nullptr;
    // Filled only when a human manages and the team also has a manager coach. Without a human the
    // coach's record is manager_record and receives the fuller set of figures further down.
    TEAM_HISTORY* coach_record = nullptr;
    HUMAN_MANAGER* human = human_team != 0 && human_id > 0 ? lookups().human_manager(human_id) : nullptr;
    COACH* manager = lookups().coach(staff[TEAM_STAFF_MANAGER]);
    if (human != nullptr) {
        manager_record = human->get_team_history(team_id, record->year, true);
        record->manager_id = human->id;
        record->human_manager = 1;
        if (manager != nullptr) coach_record = manager->get_team_history(record->year, team_id, true);
    } else if (manager != nullptr) {
        manager_record = manager->get_team_history(record->year, team_id, true);
        record->manager_id = manager->id;
        record->human_manager = 0;
    }
    // Either pointer can be null, since a team may have no human, no coach or neither.
    for (TEAM_HISTORY* own : {manager_record, coach_record}) {
        if (own == nullptr) continue;
        own->set_finances(last_finances);
        own->gb = gb;
        own->pos = pos;
    }

    // The best hitter, pitcher and rookie of those who played for the team; a later one wins a tie.
    list_roster();
    // The three best scores start at 0 but do not bar a negative one: while the id in the record
    // is 0, the first candidate is taken whatever he scored.
    double best_hitter = 0.0, best_pitcher = 0.0, best_rookie = 0.0;
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* player = player_list.get_as<PLAYER>(i);
        if (player == nullptr || player->deleted != 0 || player->retired != 0) continue;
        if (!player->has_played_for_team(0, team_id)) continue;
        const bool pitcher = player->position == 1;
        double score = 0.0;
        if (pitcher) {
            // The sum must come first, because pitching_stats() is read right after it and should
            // hold this team's season alone.
            player->sum_season_pitching_stats(league_id, 0, team_id, STATS_SPLIT_OVERALL, -1);
            score = pitcher_score(player->pitching_stats());
            if (record->best_pitcher_id == 0 || score >= best_pitcher) {
                best_pitcher = score;
                record->best_pitcher_id = player->id;
            }
        } else {
            player->sum_season_batting_stats(league_id, 0, team_id, STATS_SPLIT_OVERALL, -1);
            score = hitter_score(player->batting_stats(), 1.0);
            if (record->best_hitter_id == 0 || score >= best_hitter) {
                best_hitter = score;
                record->best_hitter_id = player->id;
            }
            // A hitter is scored again with the larger bonus before the rookie test, where hitters
            // and pitchers compete on one scale. The first score has already served the
            // best-hitter choice.
            score = hitter_score(player->batting_stats(), 1.5);
        }
        if (player->is_rookie(league_id) && (record->best_rookie_id == 0 || score >= best_rookie)) {
            best_rookie = score;
            record->best_rookie_id = player->id;
        }
    }
    // Refills the same player_list the loop above walked, so the final roster holds the active
    // players only.
    list_active_roster();
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        const PLAYER* player = player_list.get_as<PLAYER>(i);
        if (player != nullptr) record->add_final_roster_id(player->id);
    }

    const PLAYOFF_RUN run = playoff_run(*this, *league);
    record->made_playoffs = run.in_playoffs ? 1 : 0;
    record->won_playoffs = league->league_playoffs.winner == team_id ? 1 : 0;
    // get_season_score() reads the newest history record as last season's, so this call has to
    // stay ahead of add_history().
    record->season_score = static_cast<int16_t>(get_season_score());
    int32_t series = 0;
    // The record has a fixed number of series slots; once they are full, later fixtures are left
    // out.
    for (int32_t i = 0; i < league->playoff_fixtures.get_count() && series < TEAM_HISTORY_PLAYOFF_SERIES; ++i) {
        const auto* fixture = league->playoff_fixtures.get_as<PLAYOFF_FIXTURE>(i);
        if (fixture == nullptr) continue;
        const bool first = fixture->team_id0 == team_id;
        if (!first && fixture->team_id1 != team_id) continue;
        // The index moves on for the team's own fixtures only, so the entries stand without gaps
        // in fixture order.
        TEAM_HISTORY_SERIES& entry = record->playoff_series[series++];
        entry.opponent_id = first ? fixture->team_id1 : fixture->team_id0;
        entry.round = fixture->round;
        entry.wins = first ? fixture->result0 : fixture->result1;
        entry.losses = first ? fixture->result1 : fixture->result0;
    }
    for (TEAM_HISTORY* own : {manager_record, coach_record}) {
        if (own == nullptr) continue;
        own->made_playoffs = record->made_playoffs;
        own->won_playoffs = record->won_playoffs;
    }
    // The best players, the score and the series go to this record alone; a coach working beside a
    // human manager gets just the two playoff flags above.
    if (manager_record != nullptr) {
        manager_record->best_hitter_id = record->best_hitter_id;
        manager_record->best_pitcher_id = record->best_pitcher_id;
        manager_record->best_rookie_id = record->best_rookie_id;
        manager_record->season_score = record->season_score;
        for (int32_t i = 0; i < TEAM_HISTORY_PLAYOFF_SERIES; ++i)
            manager_record->playoff_series[i] = record->playoff_series[i];
    }
    // Comes after the last change to the record; the notice below still reads its season score.
    add_history(record);

    // The user's own team: the season-over notice.
    if (human == nullptr || human != player_services().get_current_human_manager() || human->on_vacation != 0)
        return;
    const std::string first_name = human->get_first_name().c_str();
    std::string text;
    int32_t page = PAGE_MANAGER_HOME;
    // A champion is led to the league history page and gets no score text; everyone else gets the
    // score with a remark on it.
    if (league->league_playoffs.winner == team_id) {
        text = "Congratulations, you have won it all! You and your players join the immortals in the %l "
               "Champions section. Well done, %m!";
        replace_all(text, "%l", league->name.c_str());
        page = PAGE_LEAGUE_HISTORY;
    } else {
        text = "The season is over! Your season score this year is " + std::to_string(record->season_score) +
               " out of 100. " + score_comment(record->season_score);
    }
    // Runs after both branches because the title text and the score remarks carry the same token.
    replace_all(text, "%m", first_name);
    post_pending_notice(text.c_str(), page, 0);
}
