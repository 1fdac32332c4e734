// The closing lines of a half-inning and of a game: literal phrases filled with the teams, the counts
// and the score.
#include "simulation/presentation/inning_commentary.h"

#include <algorithm>
#include <string>

#include "model/league/league.h"
#include "model/person/person.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/number_texts.h"
#include "mytools/random_draws.h"
#include "simulation/game/game.h"
#include "simulation/presentation/commentary_presentation.h"

namespace {

// Speaks the lines that end a half-inning, a game and a playoff game, choosing phrases by random
// draws and passing each finished line through say to the watch. Scores come from score_of, which
// adds the batting side's unbooked runs, so the lines can be spoken before the last play is
// booked. Templates carry tokens such as %n that fill_token replaces once a phrase is chosen.
// Phrase tables are indexed by a draw that starts at 1, less one, so a table and its draw bound
// must change together.
std::string team_name(const GAME& game, int32_t side) {
    const TEAM* team = game.sides[side].team;
    return team != nullptr ? team->name.c_str() : "";
}

std::string team_nickname(const GAME& game, int32_t side) {
    const TEAM* team = game.sides[side].team;
    return team != nullptr ? team->nickname.c_str() : "";
}

// A side's score: its runs on the board and, for the batting side, the play's runs not booked yet.
int32_t score_of(const GAME& game, int32_t side) {
    // With 3 runs booked and two scorers on the play, the batting side reads 5; the other side
    // stays at its booked runs.
    return game.runs_of(side) + (side == game.batting_side ? static_cast<int32_t>(game.scorers.size()) : 0);
}

// The words for none and one are whole phrases, while the last argument is glued to the number and
// must bring its own leading space: 3 with " hits" gives "3 hits".
std::string count_word(int32_t count, const char* none, const char* one, const char* many) {
    if (count == 0) return none;
    if (count == 1) return one;
    return std::to_string(count) + many;
}

void say(GAME_WATCH& watch, GAME& game, const std::string& text) { add_commentary_line(watch, game, text.c_str()); }

}  // namespace

// Speaks in three stages: the third out, the half's runs, hits, errors and runners left, then the
// score. It needs half_start_runs to hold the batting side's runs from the start of this half, and
// the half-inning counters not yet cleared for the next one.
void comment_side_retired(GAME_WATCH& watch, GAME& game) {
    const int32_t batting = game.batting_side;
    const int32_t scores[2] = {score_of(game, 0), score_of(game, 1)};
    // The half-inning's runs: those booked since it began and the play's runs not booked yet, each once.
    const int32_t runs = std::max(0, scores[batting] - watch.log.half_start_runs);
    const int32_t hits = game.half_inning_hits;
    const int32_t errors = game.half_inning_errors;
    // The clamp keeps the index inside the phrase tables below, whose last case is bases loaded.
    const int32_t left = std::clamp<int32_t>(game.half_inning_lob, 0, 3);
    const std::string name = team_name(game, batting);

    // The second draw is made only when the first fails, so the phrases come out at about 50, 25
    // and 25 percent. The last case depends on the side: after side 1 bats the inning is over,
    // after side 0 just its top half.
    if (random_percent_chance(50)) {
        say(watch, game, "That's three down...");
    } else if (random_percent_chance(50)) {
        say(watch, game, "That retires the side...");
    } else if (batting == 1) {
        say(watch, game, "The inning is over...");
    } else {
        say(watch, game, std::string("The top of the ") + format_ordinal(game.inning()) + " is over...");
    }

    if (runs == 0) {
        say(watch, game,
            "No runs, " + count_word(hits, "no hits", "one hit", " hits") + ", " +
                count_word(errors, "no errors...", "one error...", " errors..."));
        static const char* const lines[] = {"nobody left on.", "a runner left on.", "two runners left on.",
                                            "they leave the bases loaded."};
        say(watch, game, lines[left]);
    } else if (runs == 1) {
        static const char* const lines[] = {"nobody left on...", "a runner left on...", "two runners left on..."};
        // This table stops at two runners, so three left on must take the other branch before
        // lines is indexed.
        say(watch, game, left == 3 ? name + " leaves the bases loaded..." : std::string(lines[left]));
        // One run in this half and a combined score of 1 mean that this run is the first of the
        // game.
        if (scores[0] + scores[1] == 1) {
            say(watch, game, random_coin_flip() ? name + " scores the first run of this game." : name + " gets on the board first.");
        } else if (left == 3) {
            say(watch, game, "but they get a run.");
        } else {
            say(watch, game, random_coin_flip() ? "but " + name + " gets a run." : name + " scores a run");
        }
    } else {
        // At least two runs scored here: 2 to 4 get no exclamation, 5 or 6 get the middle one and
        // 7 or more the largest.
        if (runs > 6) say(watch, game, "What a huge inning!");
        if (runs == 5 || runs == 6) say(watch, game, "BIG inning!");
        say(watch, game,
            name + " scores " + std::to_string(runs) + " runs on " +
                (hits == 1 ? std::string("one hit.") : std::to_string(hits) + " hits."));
    }

    // After a scoreless half in a 0-0 game there is no score worth telling, so the third stage is
    // skipped. Below this line a tied score is at least 1.
    if (runs == 0 && scores[0] == 0 && scores[1] == 0) return;
    std::string line;
    if (scores[0] == scores[1]) {
        const int32_t s = scores[0];
        const int32_t d = random_1_to_n(3);
        if (runs == 0) {
            // A tie that did not change is mentioned about one time in three, which keeps a long
            // tie from being repeated after each half.
            if (random_1_to_n(3) != 1) return;
            line = d == 1 ? "The game is still tied at %r."
                   : d == 2 ? "The score is still tied at %r."
                   : s > 1 ? "And it's still tied at %r runs apiece."
                           : "And it's still tied at %r run apiece.";
        } else {
            // The batting side scored and the score is now level, so this half made the tie. A
            // score of 1 takes "run apiece" and a higher one "runs apiece".
            line = d == 1 ? "The %n tie the game at %r."
                   : d == 2 ? "The %n manage to tie the score at %r."
                   : s > 1 ? "And the game is now tied at %r runs apiece."
                           : "And the game is now tied at %r run apiece.";
        }
        fill_token(line, "%n", team_nickname(game, batting));
        fill_token(line, "%r", std::to_string(s));
    } else {
        const int32_t leader = scores[1] > scores[0] ? 1 : 0;
        const int32_t trailer = 1 - leader;
        const int32_t d = random_1_to_n(4);
        static const char* const quiet[] = {"The %n lead this game, %r.", "The score is still %r in favor of the %n.",
                                            "And %l still trails the %n, %x.", "And %l still trails, %x."};
        static const char* const scored[] = {"The %n lead this game, %r.", "%c leads %l, %r.",
                                             "The score is %r in favor of the %n.", "%c is in front, %r."};
        // A scoreless half uses the "still" phrases and a scoring half the fresh ones. Both tables
        // hold four entries to match the one draw.
        line = (runs == 0 ? quiet : scored)[d - 1];
        // The leader's runs come first whichever side leads, so 3 for side 0 and 5 for side 1
        // reads "5-3".
        const std::string score = std::to_string(scores[leader]) + "-" + std::to_string(scores[trailer]);
        fill_token(line, "%n", team_nickname(game, leader));
        fill_token(line, "%c", team_name(game, leader));
        fill_token(line, "%l", team_name(game, trailer));
        fill_token(line, "%r", score);
        fill_token(line, "%x", score);
    }
    say(watch, game, line);
}

// Queues the crowd, says a closing phrase, then tells either the shutout or the final score with a
// verb chosen by the margin. The shutout branch ends the method itself, so the margin phrases
// below deal only with a loser who scored.
void comment_game_over(GAME_WATCH& watch, GAME& game) {
    const int32_t scores[2] = {score_of(game, 0), score_of(game, 1)};
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    const int32_t stored0 = scheduled != nullptr ? scheduled->runs0 : 0;
    const int32_t stored1 = scheduled != nullptr ? scheduled->runs1 : 0;
    // A stored lead for side 0 settles it; otherwise the live scores are compared and anything but
    // a lead for side 0 gives side 1. Without a scheduled game the stored runs are 0-0, and a live
    // 4-2 makes side 0 the winner.
    const int32_t winner = stored0 > stored1 ? 0 : (scores[0] > scores[1] ? 0 : 1);
    const int32_t loser = 1 - winner;
    const int32_t margin = scores[winner] - scores[loser];
    const bool home_ahead = stored1 > stored0 || (stored1 == stored0 && scores[1] > scores[0]);
    if (home_ahead) {
        // The second argument follows the crowd level but stays within 30 to 70: a level of 5
        // gives 30, 40 gives 60 and 80 gives 70.
        game.queue_sound(4, std::clamp(game.crowd_level() + 20, 30, 70));
    } else {
        game.queue_sound(5, std::clamp(game.crowd_level() + 10, 30, 70));
    }
    static const char* const closings[] = {
        "This one is over...",      "This one is in the books...",     "This game is over...",
        "This game is in the books...", "Game over...",                "That ends it...",
        "And that's the ballgame...", "Close the books on this one...", "That'll do it...",
        "That's the ballgame...",   "The game is over...",             "That's your ballgame...",
        "That's the end of the game...", "The game is in the books...", "That'll do it..."};
    say(watch, game, closings[random_1_to_n(15) - 1]);

    const std::string winner_name = team_name(game, winner);
    const std::string loser_name = team_name(game, loser);
    const std::string won = std::to_string(scores[winner]);
    if (scores[loser] == 0) {
        const std::vector<int16_t>& pitchers = game.sides[winner].pitchers_used;
        // A shutout shared by several pitchers gets the team line alone. The check also keeps an
        // empty list away from the front() call below.
        if (pitchers.size() != 1) {
            say(watch, game,
                winner_name + (margin > 7 ? " destroys " : " shuts out ") + loser_name + ", " + won + " to 0.");
            return;
        }
        if (margin > 7) {
            say(watch, game, winner_name + " destroys " + loser_name + ", " + won + " to 0.");
        } else if (random_coin_flip()) {
            say(watch, game, winner_name + " wins it, " + won + " to 0.");
        } else {
            say(watch, game, winner_name + " blanks " + loser_name + ", " + won + " to 0.");
        }
        // With a single pitcher used, this one index leads to both his name and his pitching line
        // for the game.
        const int16_t index = pitchers.front();
        const PLAYER* pitcher = game.player_of(index);
        const BASIC_PITCHING_STATS& line = game.players[index].pitching;
        const std::string full_name = pitcher != nullptr ? pitcher->get_full_name(false).c_str() : "";
        const int32_t loser_hits = scheduled == nullptr ? 0 : loser == 0 ? scheduled->hits0 : scheduled->hits1;
        const int32_t winner_errors = scheduled == nullptr ? 0 : winner == 0 ? scheduled->errors0 : scheduled->errors1;
        // The branch goes by the pitcher's own hits allowed: 6 or more, 1 to 5, or none. The
        // number spoken is the scheduled game's hit count for the losing side, which is 0 when
        // there is no scheduled game.
        if (line.ha >= 6) {
            say(watch, game,
                full_name + " shuts out the " + team_nickname(game, loser) + " on " + std::to_string(loser_hits) +
                    " hits,");
        } else if (line.ha >= 1) {
            say(watch, game, full_name + " has a " + std::to_string(loser_hits) + "-hit shutout,");
        } else {
            game.queue_sound(4, std::clamp(game.crowd_level() + 15, 30, 70));
            // 27 batters faced is three outs in each of nine innings. With no hits, walks or
            // errors that is a perfect game; a hitless game with another batter count gets the
            // no-hitter lines.
            if (line.bb == 0 && line.bf == 27 && winner_errors == 0) {
                say(watch, game, full_name + " HAS PITCHED A PERFECT GAME!");
                for (const char* text : {"UNBELIEVABLE!", "His teammates jump around...",
                                         "now they carry him off the field...",
                                         "but not before he waived to the crowd!", "WHAT A GAME!"}) {
                    say(watch, game, text);
                }
            } else {
                say(watch, game, full_name + " HAS PITCHED A NO-HITTER!");
                say(watch, game, "I DON'T BELIEVE IT!");
                say(watch, game, "He was really untouchable today...");
            }
        }
        // Completes the sentence begun by the shutout lines, which end in a comma.
        say(watch, game, "striking out " + std::to_string(line.k) + "!");
        if (line.k >= 10) say(watch, game, random_coin_flip() ? "What a game he's had!" : "What a game for him!");
        return;
    }
    std::string text;
    // A margin of 1 gets the narrow verbs, 2 to 7 the plain ones and 8 or more the routs. The
    // phrases start in lower case because they run on from the closing line said earlier.
    if (margin == 1) {
        static const char* const edges[] = {"as %wt edges %lt, %s.", "as %wt nips %lt, %s.",
                                            "as %wt squeaks by %lt, %s.", "as %wt slips by %lt, %s."};
        text = edges[random_1_to_n(4) - 1];
    } else if (margin <= 7) {
        static const char* const wins[] = {"as %wt tops %lt, %s.",  "as %wt defeats %lt, %s.",
                                           "as %wt beats %lt, %s.", "as %wt downs %lt, %s.",
                                           "as %wt stops %lt, %s.", "as %wt takes this one, %s."};
        text = wins[random_1_to_n(6) - 1];
    } else {
        static const char* const routs[] = {
            "as %wt thumps %lt, %s.",   "as %wt dumps %lt, %s.",      "as %wt mauls %lt, %s.",
            "as %wt drubs %lt, %s.",    "as %wt demolishes %lt, %s.", "as %wt clubs %lt, %s.",
            "as %wt trounces %lt, %s.", "as %wt thumps %lt, %s.",     "as %wt clobbers %lt, %s.",
            "as %wt buries %lt, %s.",   "as %wt thrashes %lt, %s.",   "as %wt pounds %lt, %s.",
            "as %wt crushes %lt, %s.",  "as %wt hammers %lt, %s.",    "as %wt embarrasses %lt, %s.",
            "as %wt routs %lt, %s.",    "as %wt bludgeons %lt, %s."};
        text = routs[random_1_to_n(17) - 1];
    }
    // One of the plain phrases names no loser, so the %lt fill has nothing to replace there.
    fill_token(text, "%wt", winner_name);
    fill_token(text, "%lt", loser_name);
    fill_token(text, "%s", won + "-" + std::to_string(scores[loser]));
    say(watch, game, text);
}

// Works out the series as it stands with this game included and says who leads, ties, advances or
// wins the title. It needs the final runs already stored in the scheduled game, since those decide
// the winner.
void comment_series_standing(GAME_WATCH& watch, GAME& game) {
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    const LEAGUE* league = game.league;
    if (scheduled == nullptr || league == nullptr || scheduled->game_type != GT_PLAYOFF) return;
    const TEAM* teams[2] = {game.sides[0].team, game.sides[1].team};
    if (teams[0] == nullptr || teams[1] == nullptr) return;
    const PLAYOFF_FIXTURE* found = league->find_playoff_series(teams[0]->team_id, teams[1]->team_id);
    if (found == nullptr) return;
    // This game counted on a copy of the series.
    const int32_t winner = scheduled->runs1 > scheduled->runs0 ? 1 : 0;
    const int32_t winner_id = teams[winner]->team_id;
    // The series is read and not changed: this game's win is added to local copies. The call must
    // come before the stored series counts the game, or the win would be counted twice.
    int32_t wins0 = found->result0;
    int32_t wins1 = found->result1;
    if (found->team_id0 == winner_id) ++wins0;
    if (found->team_id1 == winner_id) ++wins1;
    // The series lists its teams in its own order, which need not match the game's sides. If the
    // winner is the series' second team and the stored result is 1-2, the counts become 3 for the
    // winner and 1 for the loser.
    const int32_t winner_wins = found->team_id0 == winner_id ? wins0 : wins1;
    const int32_t loser_wins = found->team_id0 == winner_id ? wins1 : wins0;
    const std::string name = team_name(game, winner);
    const LEAGUE_PLAYOFFS& playoffs = league->league_playoffs;
    const int32_t round = std::clamp<int32_t>(found->round, 0, PLAYOFF_ROUND_COUNT - 1);
    const std::string round_name = playoffs.round_names[round].c_str();
    const std::string wins = std::to_string(winner_wins) + "-" + std::to_string(loser_wins);
    std::string text;
    // Integer division gives the wins needed: a best of 7 needs 7 / 2 + 1 = 4, a best of 5 needs
    // 3.
    if (winner_wins >= found->best_of / 2 + 1) {
        // Rounds count from 0, so the last one is max_round - 1. The raw round is compared here,
        // while the clamped one serves to pick a name.
        if (found->round == playoffs.max_round - 1) {
            text = "%n wins the %c!";
            fill_token(text, "%n", name);
            fill_token(text, "%c", round_name);
            // Runs after the tokens are filled so that the team and round names are raised too. It
            // changes only a to z, leaving other bytes of a name as they are.
            std::transform(text.begin(), text.end(), text.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
            for (int32_t i = 0; i < 3; ++i) say(watch, game, text);
            text = "Another Fenwold Baseball season in the books. And this year %n is the winner! Congratulations!";
            fill_token(text, "%n", name);
            say(watch, game, text);
            return;
        }
        text = "So %n wins the %c and advances to the %d!";
        fill_token(text, "%n", name);
        fill_token(text, "%c", round_name);
        // The next round's name is capped at the last slot of the name table.
        fill_token(text, "%d", playoffs.round_names[std::min<int32_t>(round + 1, PLAYOFF_ROUND_COUNT - 1)].c_str());
        say(watch, game, text);
        say(watch, game, "Congratulations!");
        return;
    }
    // The count puts the winner of this game first, so a team that has just won can still read as
    // trailing, 1-3.
    text = winner_wins == loser_wins ? "%n ties up the %c, it's %r now!"
           : winner_wins < loser_wins ? "%n is still trailing in the %c, %r!"
                                      : "%n is now leading the %c, %r!";
    fill_token(text, "%n", name);
    fill_token(text, "%c", round_name);
    fill_token(text, "%r", wins);
    say(watch, game, text);
}
