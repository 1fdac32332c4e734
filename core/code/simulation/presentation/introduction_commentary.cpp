// The introductions: literal lines built in working strings kept from call to call, and the category lines
// of a batter's season.
#include "simulation/presentation/introduction_commentary.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "database/database.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_playoffs.h"
#include "model/league/sub_league.h"
#include "model/news/text_arguments.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/nation.h"
#include "model/world/record_lookups.h"
#include "model/world/park.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/enum_person_texts.h"
#include "mytools/number_texts.h"
#include "model/stats/stats_spans.h"
#include "mytools/random_draws.h"
#include "news/text_engine.h"
#include "simulation/game/game.h"
#include "simulation/game/game_codes.h"
#include "simulation/presentation/commentary_presentation.h"
#include "simulation/presentation/game_text_view.h"
#include "zirk/ptrarray.h"

// Builds the lines spoken when a game opens and when a pitcher, fielder, pinch runner or batter
// comes in. mark_league_leaders fills the watch's ranks that the pitcher and batter lines read
// later; without it they leave the rank lines out. Most text is assembled in the one string that
// phrase returns, so a line must be sent before a helper that reuses the string is called.
// Templates are drawn with roll, filled token by token and passed to add_commentary_line, while
// text-engine categories read the game through a GAME_TEXT_VIEW.
const int32_t INTRODUCTION_COMMENTARY_CATEGORIES[] = {193, 364, 0};

namespace {

// The leader categories: statistic code and whether a lower value is better.
struct LEADER_CATEGORY {
    int32_t code;
    bool lower_is_better;
};
// Ranks are stored by position in this table, so its order is a contract. comment_pitcher_entry
// reads entries 0 to 4 as wins, saves, ERA, strikeouts and innings, and comment_batter_up reads 5
// to 9 as average, home runs, RBI, runs and steals. Moving a row would put the wrong words beside
// a rank.
constexpr LEADER_CATEGORY LEADER_CATEGORIES[LEADER_CATEGORY_COUNT] = {
    {603, false}, {607, false}, {634, true}, {625, false}, {612, false},
    {526, false}, {511, false}, {514, false}, {515, false}, {512, false}};

// Every caller gets the same string. A held reference stays valid, but its text is replaced by the
// next user, such as record_lines, pitcher_season_line or day_summary, so two lines cannot be
// built at once.
std::string& phrase() {
    static std::string text;
    return text;
}


// A roll of 1..n; its rare top value counts as n.
int32_t roll(int32_t n) { return std::clamp(random_1_to_n(n), 1, n); }

// A null player gives an empty name. The characters are copied into the result before any
// temporary from the getter ends.
std::string name_of(const PLAYER* player) { return player != nullptr ? player->get_full_name(false).c_str() : ""; }
std::string last_of(const PLAYER* player) { return player != nullptr ? player->get_last_name().c_str() : ""; }

// The team's sub-league name, else the league's abbreviation.
std::string sub_league_text(const GAME& game, const TEAM* team) {
    if (game.league == nullptr) return "";
    if (team != nullptr) {
        const SUB_LEAGUE* sub = game.league->get_sub_league(team->sub_league_id);
        if (sub != nullptr && !sub->name.is_empty()) return sub->name.c_str();
    }
    return game.league->abbr.c_str();
}

// An unranked player gets a shared array of zeros, so callers can index a category without a null
// check and read 0 as "not ranked". The pointer must not be kept across mark_league_leaders, which
// clears the map it points into.
const uint8_t* ranks_of(const GAME_WATCH& watch, const PLAYER* player) {
    static const uint8_t none[LEADER_CATEGORY_COUNT] = {};
    const auto found = watch.leader_ranks.find(player);
    return found != watch.leader_ranks.end() ? found->second.data() : none;
}

// The view lives on the stack for this one request. It is given the watch's own hint and
// missing-name count, so a name the text could not get is counted on the watch. Without a text
// engine nothing is said.
void category_line(GAME_WATCH& watch, GAME& game, int32_t category) {
    if (gs_text_engine == nullptr) return;
    GAME_TEXT_VIEW view(game, &watch.fielding_view_hint, &watch.missing_names);
    TEXT_GAME_VIEW* as_view = &view;
    add_commentary_line(watch, game, gs_text_engine->get_category_text(category, as_view, TEXT_ARG_GAME).c_str());
}

// Passes the batter and the league beside the game, each followed by the tag for its kind, so this
// category can speak of the man himself and not just of the play.
void batter_category_line(GAME_WATCH& watch, GAME& game, PLAYER* batter) {
    if (gs_text_engine == nullptr) return;
    GAME_TEXT_VIEW view(game, &watch.fielding_view_hint, &watch.missing_names);
    TEXT_GAME_VIEW* as_view = &view;
    const ZIRK_STRING& text = gs_text_engine->get_category_text(364, as_view, TEXT_ARG_GAME, batter, TEXT_ARG_PERSON,
                                                                game.league, TEXT_ARG_LEAGUE);
    add_commentary_line(watch, game, text.c_str());
}

std::string average(double value) { return double_to_string(value, 3).c_str(); }

// A record phrase ("%h" hits, "%a" at-bats, "%v" average, then the team tokens) with "..." appended, and the
// home runs and runs batted in of the record on a second line when it holds a home run.
void record_lines(GAME_WATCH& watch, GAME& game, const char* phrase_text, const BATTING_STATS& record,
                  const TEAM* team) {
    std::string& text = phrase();
    text.assign(phrase_text);
    fill_token(text, "%h", record.h);
    fill_token(text, "%a", record.ab);
    // A record of walks alone has no at-bats, and the check gives an average of 0 in place of a
    // division by zero; 3 hits in 10 at-bats give 0.300.
    fill_token(text, "%v", average(record.ab > 0 ? static_cast<double>(record.h) / record.ab : 0.0));
    if (team != nullptr) {
        fill_token(text, "%n", std::string(team->nickname.c_str()));
        fill_token(text, "%t", std::string(team->name.c_str()));
    }
    text.append("...");
    add_commentary_line(watch, game, text.c_str());
    if (record.hr < 1) return;
    // The first line has been sent by now, so the shared string can be reused. In this phrase %h
    // stands for home runs, where in the first it stood for hits.
    text.assign(record.hr == 1 ? "with %h home run and %r RBI" : "with %h home runs and %r RBI");
    fill_token(text, "%h", record.hr);
    fill_token(text, "%r", record.rbi);
    text.append("...");
    add_commentary_line(watch, game, text.c_str());
}

// The batter's regular-season record in the games the team played, from his game lines.
BATTING_STATS record_against(const PLAYER& batter, const TEAM& team) {
    BATTING_STATS total;
    for (int32_t i = 0; i < batter.lists().game_batting_lines.get_count(); ++i) {
        const auto* line = batter.lists().game_batting_lines.get_as<BASIC_BATTING_STATS>(i);
        // A line is counted only if its game can still be found, because the game tells its type
        // and who played.
        const SCHEDULED_GAME* played = line != nullptr ? find_stats_game(line->game_id) : nullptr;
        if (played == nullptr || played->game_type != GT_REGULAR) continue;
        // The team may have been at home or away, so meetings in both parks add up.
        if (played->home_team != team.team_id && played->away_team != team.team_id) continue;
        PLAYER::accumulate_basic_batting(total, *line);
    }
    return total;
}

// The pitcher's season line, "%g" the games given.
void pitcher_season_line(GAME_WATCH& watch, GAME& game, const PITCHING_STATS& season, int32_t games) {
    static const char* const lines[] = {
        "He is %w-%l, with a %e ERA...(nl)striking out %k in %ip innings pitched.",
        "He has a record of %w-%l...(nl)with a %e ERA...(nl)and a %k/%bb K/BB ratio in %ip IP.",
        "In %g games he is %w-%l...(nl)with a %e ERA...(nl)and %k strikeouts in %ip IP."};
    std::string& text = phrase();
    // The three phrases use different tokens, so all figures are filled below whichever phrase was
    // drawn.
    text.assign(lines[roll(3) - 1]);
    fill_token(text, "%w", season.w);
    fill_token(text, "%l", season.l);
    fill_token(text, "%g", games);
    fill_token(text, "%k", season.k);
    fill_token(text, "%bb", season.bb);
    fill_token(text, "%e", std::string(double_to_string(season.era, 2).c_str()));
    // Innings are written as full innings, a point and the extra outs: ip 45 with ipf 2 reads
    // "45.2", which is not a decimal fraction.
    fill_token(text, "%ip", std::to_string(season.ip) + "." + std::to_string(season.ipf));
    add_commentary_line(watch, game, text.c_str());
}

// "1 strikeout" is "one strikeout"; any other count the number and the plural.
std::string count_word(int32_t count, const char* singular, const char* plural) {
    return count == 1 ? std::string("one ") + singular : std::to_string(count) + " " + plural;
}

// Chooses a phrase from the batter's day so far, with two home runs first, then a hitless day,
// then a day with hits and its extras. The tokens are filled once at the end for all three cases.
void day_summary(GAME_WATCH& watch, GAME& game, const PLAYER* batter, const BASIC_BATTING_STATS& day) {
    std::string& text = phrase();
    text.clear();
    // Exactly two home runs have their own phrases. Three or more fall through to the branch for
    // hits, which adds the home run count as an extra.
    if (day.hr == 2) {
        static const char* const twice[] = {
            "he's gone deep twice already...(nl)going %h for %ab with %rbi_s!",
            "has already homered two times in %ab_s...(nl)driving in %rbi today!",
            "has put the ball in the seats twice already...(nl)driving in %rbi!"};
        text.assign(twice[roll(3) - 1]);
    } else if (day.h == 0) {
        // A batter without a hit needs at least two at-bats before it is worth saying; 0 for 1
        // stays silent.
        if (day.ab < 2) return;
        static const char* const hitless[] = {"he's 0 for %ab today...", "he's gone hitless in %ab_s so far...",
                                              "he has not gotten a hit in %ab_s so far..."};
        static const char* const struck_out[] = {"he's 0 for %ab, with %k_s...", "he has no hits in %ab_s today...",
                                                 "he is hitless in %ab_s so far..."};
        // Strikeouts select the second table, of which one phrase tells their number.
        text.assign(day.k == 0 ? hitless[roll(3) - 1] : struck_out[roll(3) - 1]);
    } else {
        static const char* const perfect[] = {"he's a perfect %h for %ab", "he has %h_s in as many at-bats",
                                              "he hasn't been retired yet...(nl)going %h for %ab"};
        static const char* const hits[] = {"he's %h for %ab", "so far he's %h for %ab",
                                           "he's gone %h for %ab at the plate so far"};
        // "Perfect" takes more than one hit and no at-bat without a hit: 2 for 2 qualifies, 1 for
        // 1 gets the ordinary phrase.
        text.assign(day.h == day.ab && day.h > 1 ? perfect[roll(3) - 1] : hits[roll(3) - 1]);
        bool extra = false;
        // The first extra opens with "with" and later ones join on. A day of 2 for 4 with a double
        // and a run batted in can read "he's 2 for 4...(nl)with one double and one RBI."
        auto add = [&](const char* first, const char* further) {
            text.append(extra ? further : first);
            extra = true;
        };
        if (day.d > 0) add("...(nl)with %d_s", ", %d_s");
        if (day.t > 0) add("...(nl)with %t_s", ", %t_s");
        if (day.hr > 0) add("...(nl)with %hr_s", ", %hr_s");
        if (day.rbi > 0) add("...(nl)with %rbi_s", " and %rbi_s");
        // Walks are told only when no double, triple, home run or RBI was added.
        if (!extra && day.bb > 0) text.append("...(nl)with %bb_s");
        text.append(".");
    }
    fill_token(text, "%n", last_of(batter));
    // The order of these fills matters, since some tokens begin with others. %d_s must go before
    // %d, and %h comes last because it also begins %hr and %h_s: filled first with 3 hits, it
    // would turn %hr_s into "3r_s".
    fill_token(text, "%k_s", count_word(day.k, "strikeout", "strikeouts"));
    fill_token(text, "%d_s", count_word(day.d, "double", "doubles"));
    fill_token(text, "%d", day.d);
    fill_token(text, "%t_s", count_word(day.t, "triple", "triples"));
    fill_token(text, "%t", day.t);
    fill_token(text, "%hr_s", count_word(day.hr, "home run", "home runs"));
    fill_token(text, "%hr", day.hr);
    fill_token(text, "%rbi_s", count_word(day.rbi, "RBI", "RBI"));
    fill_token(text, "%rbi", day.rbi);
    fill_token(text, "%bb_s", count_word(day.bb, "walk", "walks"));
    fill_token(text, "%bb", day.bb);
    fill_token(text, "%ab_s", count_word(day.ab, "at-bat", "at-bats"));
    fill_token(text, "%ab", day.ab);
    fill_token(text, "%h_s", count_word(day.h, "hit", "hits"));
    fill_token(text, "%h", day.h);
    if (!text.empty()) add_commentary_line(watch, game, text.c_str());
}

}  // namespace

// Rebuilds the ranks from nothing. For each sub-league and category it takes the league's ordered
// leader list and stores places 1 to 5 by player; anyone not stored reads as unranked through
// ranks_of.
void mark_league_leaders(GAME_WATCH& watch, const GAME& game) {
    // Cleared ahead of the checks, so an early return leaves no ranks from a previous game.
    watch.leader_ranks.clear();
    const LEAGUE* league = game.league;
    if (league == nullptr || league->league_state < 2) return;
    const TEAM* away = game.sides[0].team;
    const TEAM* home = game.sides[1].team;
    if (away == nullptr || home == nullptr) return;
    // The loop covers the whole id range between the two teams: one pass when they share a
    // sub-league, and ids 0 and 2 would take in 1 as well.
    const int32_t first = std::min(away->sub_league_id, home->sub_league_id);
    const int32_t last = std::max(away->sub_league_id, home->sub_league_id);
    PTRARRAY list;
    std::vector<double> figures;
    for (int32_t sub = first; sub <= last; ++sub) {
        for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category) {
            const LEADER_CATEGORY& leader = LEADER_CATEGORIES[category];
            // The list and the figures run in parallel, figure i belonging to player i. The loop
            // below is bounded by both lengths.
            league->build_leader_list(list, leader.code, sub, 0, 0, 0, false, &figures);
            int32_t rank = 0;
            double previous = 0.0;
            for (int32_t i = 0; i < list.get_count() && i < static_cast<int32_t>(figures.size()); ++i) {
                const double value = figures[static_cast<size_t>(i)];
                // Equal values share a rank; the first of the list leads whatever its value (an ERA of 0.00).
                if (i == 0 || (leader.lower_is_better ? value > previous : value < previous)) rank = i + 1;
                // Home runs of 30, 28, 28 and 25 give ranks 1, 2, 2 and 4. Stopping on the rank
                // and not on the count keeps all players tied for fifth.
                if (rank > 5) break;
                // The first rank found for a player creates his entry, with his other categories
                // left at zero.
                watch.leader_ranks[list.get_as<PLAYER>(i)][static_cast<size_t>(category)] =
                    static_cast<uint8_t>(rank);
                previous = value;
            }
        }
    }
    list.remove_all();
}

// Introduces a relief pitcher or a starter. In both cases the game's pitcher must already be the
// new man, and he must already be in the side's list of pitchers used.
void comment_pitcher_entry(GAME_WATCH& watch, GAME& game) {
    PLAYER* pitcher = game.player_of(game.pitcher);
    if (pitcher == nullptr || game.league == nullptr) return;
    const GAME_SIDE& side = game.sides[game.fielding_side];
    const TEAM* team = side.team;
    const std::string team_name = team != nullptr ? team->name.c_str() : "";
    const uint8_t* ranks = ranks_of(watch, pitcher);
    std::string& text = phrase();
    // More than one name in the list means that somebody pitched before him, so this is a change.
    // A starter goes on to the longer introduction below.
    if (side.pitchers_used.size() > 1) {
        add_commentary_line(watch, game, "SUBSTITUTION...");
        game.queue_batter_sound(game.pitcher);
        const int32_t hand = pitcher->throws;
        text.assign("Now pitching for " + team_name + ": ");
        // A throwing hand outside 1 to 3 puts a dash before "HP".
        text.append(hand >= 1 && hand <= 3 ? get_handedness_string(hand, false).c_str() : "-");
        text.append("HP " + name_of(pitcher) + ".");
        add_commentary_line(watch, game, text.c_str());
        // The sum leaves its totals on the player himself, so they are copied on the next line
        // before another sum can replace them. The batter lines follow the same pattern.
        pitcher->sum_season_pitching_stats(game.league->league_id, 0, 0, 1, -1);
        const PITCHING_STATS season = pitcher->pitching_stats();
        // The number spoken is one less than the total: a reliever with 6 games in his total reads
        // as having 5.
        if (season.g > 5) pitcher_season_line(watch, game, season, season.g - 1);
        // Entry 1 is saves. A place among the leaders is told only with more than 10 saves, which
        // keeps early-season ranks quiet.
        if (ranks[1] != 0 && season.s > 10) {
            text.assign(last_of(pitcher) + " ranks " + get_ordinal_string(ranks[1]).c_str() +
                        " in the league in saves with " + std::to_string(season.s) + "...");
            add_commentary_line(watch, game, text.c_str());
        }
        return;
    }
    // Below this league state a starter gets no introduction; a reliever has been announced
    // already.
    if (game.league->league_state < 2) return;
    pitcher->sum_season_pitching_stats(game.league->league_id, 0, 0, 1, -1);
    const PITCHING_STATS season = pitcher->pitching_stats();
    static const char* const openings[] = {
        "%n takes the mound for the %tnn.", "%n gets the start for %tn.", "The starting pitcher for %tn is %n.",
        "%n gets the call for the %tnn.", "%n takes the hill for %tn.", "%n gets the starting nod for %tn.",
        "On the hill for %tn is %n.", "Taking the mound for the %tnn will be %n.", "%n will get the start for %tn.",
        "Starting for the %tnn will be %n.", "On the mound for %tn is %n.", "Taking the hill for the %tnn is %n.",
        "%n gets the pitching assignment for %tn.", "Starting for %tn is %n.",
        "Today's starting pitcher for the %tnn is %n.", "%n is the starting pitcher for %tn."};
    text.assign(openings[roll(16) - 1]);
    fill_token(text, "%n", name_of(pitcher));
    // %tnn must be filled before %tn. The other way round, the shorter token would match inside it
    // and leave the team name with a stray n.
    fill_token(text, "%tnn", std::string(team != nullptr ? team->nickname.c_str() : ""));
    fill_token(text, "%tn", team_name);
    add_commentary_line(watch, game, text.c_str());
    // A total of one start leaves zero to tell once the line takes one off, so the season line
    // needs at least two. League ranks wait for more than five.
    if (season.gs <= 1) return;
    pitcher_season_line(watch, game, season, season.gs - 1);
    if (season.gs <= 5) return;
    const std::string sub_league = sub_league_text(game, team);
    // Wins, ERA and strikeouts, entries 0, 2 and 3, must all be first, and a shared first place
    // counts. State 3 words it as won, earlier states as leading. The triple crown takes the place
    // of the list of ranks below.
    if (ranks[0] == 1 && ranks[2] == 1 && ranks[3] == 1) {
        text.assign(game.league->league_state == 3 ? "%n has won the pitching triple crown in the %sl this season!"
                                                   : "%n leads the %sl in all pitching triple crown categories!");
        fill_token(text, "%n", last_of(pitcher));
        fill_token(text, "%sl", sub_league);
        add_commentary_line(watch, game, text.c_str());
        return;
    }
    static const char* const words[] = {" in wins", " in saves", " in ERA", " in K's", " in IP"};
    text.clear();
    // All ranked categories go into one line. The first brings the name and the sub-league, and
    // each later one adds a comma, its ordinal and its words.
    for (int32_t category = 0; category < 5; ++category) {
        if (ranks[category] == 0) continue;
        if (text.empty()) {
            text.assign(last_of(pitcher) + " is " + get_ordinal_string(ranks[category]).c_str() + " in the " +
                        sub_league);
        } else {
            text.append(", ");
            text.append(get_ordinal_string(ranks[category]).c_str());
        }
        text.append(words[category]);
    }
    // No category was ranked, so there is no line to send.
    if (text.empty()) return;
    text.append("...");
    add_commentary_line(watch, game, text.c_str());
}

// Announces who now plays a position. The side's fielders must already hold the new man, because
// the name is read from there.
void comment_defensive_change(GAME_WATCH& watch, GAME& game, int32_t position) {
    if (position < GP_PITCHER || position > GP_RIGHT_FIELD) return;
    const PLAYER* player = game.player_of(game.sides[game.fielding_side].fielders[position]);
    if (player == nullptr) return;
    // The blank first entry lets the position code index the table directly. The range check at
    // the top keeps the code inside it.
    static const char* const abbreviations[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    std::string& text = phrase();
    // Outfielders play "in" a position, the others "at" one.
    text.assign(position >= GP_LEFT_FIELD ? "Now in " : "Now at ");
    text.append(abbreviations[position]);
    text.append(": " + name_of(player));
    add_commentary_line(watch, game, text.c_str());
}

// A base of 1 to 3 announces a pinch runner and ends there; any other value introduces the batter.
// His first time up brings season figures, or a pinch hitter's record, and perhaps a hitting
// streak. Later times bring his day so far or his record with runners in scoring position.
void comment_batter_up(GAME_WATCH& watch, GAME& game, int32_t base) {
    std::string& text = phrase();
    if (base >= 1 && base <= 3) {
        // The parameter counts bases from 1 and runner_on from 0. The pinch runner must already be
        // on the base, since he is looked up there.
        const PLAYER* runner = game.player_of(game.runner_on(base - 1));
        if (runner == nullptr) return;
        add_commentary_line(watch, game, "SUBSTITUTION...");
        static const char* const lines[] = {"We have a pinch runner on %b, %n...", "%n will pinch run on %b...",
                                            "%n pinch runs on %b..."};
        static const char* const bases[] = {"first base", "second base", "third base"};
        text.assign(lines[roll(3) - 1]);
        fill_token(text, "%n", name_of(runner));
        fill_token(text, "%b", std::string(bases[base - 1]));
        add_commentary_line(watch, game, text.c_str());
        return;
    }
    PLAYER* batter = game.player_of(game.batter);
    if (batter == nullptr || game.league == nullptr) return;
    const GAME_PLAYER& in_game = game.players[static_cast<size_t>(game.batter)];
    const bool pinch_hitter = in_game.game_position == GP_PINCH_HITTER;
    // Judged by his plate appearances in this game, so the call must come before the current one
    // is booked or the introduction would be lost.
    const bool first_time = in_game.batting.pa == 0;
    const TEAM* batting_team = game.sides[game.batting_side].team;
    if (pinch_hitter && first_time) add_commentary_line(watch, game, "SUBSTITUTION...");
    game.queue_batter_sound(game.batter);
    if (first_time && !pinch_hitter) {
        const bool season_branch = random_coin_flip();
        batter->sum_season_batting_stats(game.league->league_id, 0, 0, 1, -1);
        const BATTING_STATS season = batter->batting_stats();
        // With 20 plate appearances or fewer the season says little, so the batter gets the
        // general category alone.
        if (season.pa <= 20) {
            category_line(watch, game, 193);
        } else if (season_branch) {
            const uint8_t* ranks = ranks_of(watch, batter);
            int32_t ranked = 0;
            // Counts the batting categories in which he is among the leaders. With two or more,
            // the general category is used, as his ranks are about to be told; with fewer he gets
            // the category about himself.
            for (int32_t category = 5; category < 10; ++category) ranked += ranks[category] != 0 ? 1 : 0;
            if (ranked < 2) {
                batter_category_line(watch, game, batter);
            } else {
                category_line(watch, game, 193);
            }
            const std::string sub_league = sub_league_text(game, batting_team);
            // Entries 5, 6 and 7 are average, home runs and RBI. First in all three is told as one
            // triple crown line in place of the separate ranks.
            if (ranks[5] == 1 && ranks[6] == 1 && ranks[7] == 1) {
                text.assign(game.league->league_state == 3 ? "%n has won the triple crown in the %sl this season!"
                                                           : "%n leads the %sl in all triple crown categories!");
                fill_token(text, "%n", last_of(batter));
                fill_token(text, "%sl", sub_league);
                add_commentary_line(watch, game, text.c_str());
            } else if (season.pa > 50) {
                // Unlike a pitcher's ranks, each category here is a line of its own. The first
                // says "he is" and names the sub-league, and the rest start straight with the
                // rank.
                bool first_line = true;
                for (int32_t category = 5; category < 10; ++category) {
                    const int32_t rank = ranks[category];
                    if (rank == 0) continue;
                    text.assign(first_line ? "he is " : "");
                    text.append(rank == 1 ? (random_coin_flip() ? "the leader" : "first")
                                          : get_ordinal_string(rank).c_str());
                    if (first_line) text.append(" in the " + sub_league);
                    first_line = false;
                    switch (category) {
                        case 5: text.append(" in batting average at " + average(season.avg)); break;
                        case 6: text.append(" in home runs with " + std::to_string(season.hr)); break;
                        case 7: text.append(" in RBI with " + std::to_string(season.rbi)); break;
                        case 8: text.append(" in runs scored with " + std::to_string(season.r)); break;
                        // The loop ends at 9, so the default case is stolen bases.
                        default: text.append(" in stolen bases with " + std::to_string(season.sb)); break;
                    }
                    text.append("...");
                    add_commentary_line(watch, game, text.c_str());
                }
            }
        } else {
            // The other half of the coin toss: the category about the batter, followed by his
            // record against the team in the field.
            batter_category_line(watch, game, batter);
            const TEAM* fielding_team = game.sides[game.fielding_side].team;
            // Without a fielding team the record stays empty and the check on plate appearances
            // drops the line, so record_lines is not given a null team with phrases that name one.
            const BATTING_STATS against =
                fielding_team != nullptr ? record_against(*batter, *fielding_team) : BATTING_STATS();
            if (against.pa > 0) {
                static const char* const records[] = {
                    "he is %h for %a against %t this season", "he's batting %v against the %n this season",
                    "batting %v against %t, going %h for %a", "he's gone %h for %a against %t",
                    "he's gone %h for %a against the %n...(nl)a %v average", "batting %v against %t, %h for %a",
                    "hitting %v versus %t, %h for %a", "he's hit %v against %t...(nl)%h hits in %a at-bats",
                    "he has %h hits in %a at-bats against the %n", "he's a %v hitter against %t -- %h for %a",
                    "he's hit %v against %t -- %h for %a"};
                record_lines(watch, game, records[roll(11) - 1], against, fielding_team);
            }
        }
    } else if (first_time) {
        // The slot's list holds the players who have filled this place in the order, the newest
        // last. The entry before the last is therefore the man being hit for. The clamp keeps a
        // slot number outside the lineup from indexing past the array.
        const std::vector<int16_t>& held = game.sides[game.batting_side].slot_players[std::clamp<int32_t>(
            in_game.order_slot, 0, GAME_LINEUP_SLOTS - 1)];
        // Without an earlier holder of the slot, or when he cannot be found, the general category
        // takes the place of the "will hit for" line.
        if (held.size() >= 2 && game.player_of(held[held.size() - 2]) != nullptr) {
            text.assign("%n will hit for %o...");
            fill_token(text, "%n", name_of(batter));
            fill_token(text, "%o", last_of(game.player_of(held[held.size() - 2])));
            add_commentary_line(watch, game, text.c_str());
        } else {
            category_line(watch, game, 193);
        }
        // The batting team's own league is asked for, which can differ from the league of the
        // game; the game's league serves when there is no team.
        const int32_t league_id = batting_team != nullptr ? batting_team->league_id : game.league->league_id;
        // This sum replaces the figures held on the batter, and the result is spoken as his record
        // as a pinch hitter.
        batter->sum_at_bats_for_situation(batter->lists().at_bats, 31, league_id, 0, 0, 0);
        const BATTING_STATS pinch = batter->batting_stats();
        if (pinch.pa > 0) {
            static const char* const records[] = {"he is %h for %a as a pinch hitter",
                                                  "he's hitting %v as a pinch hitter",
                                                  "batting %v as a pinch hitter, %h for %a"};
            // These phrases name no team, so null is passed and the team tokens are left alone.
            record_lines(watch, game, records[roll(3) - 1], pinch, nullptr);
        }
    } else {
        // Counting bases from 0, indexes 1 and 2 are second and third base. A runner on first
        // alone does not qualify.
        const bool scoring_position =
            game.runner_on(1) != NO_GAME_PLAYER || game.runner_on(2) != NO_GAME_PLAYER;
        // With a runner in scoring position about one batter in three gets this record. The
        // others, and all batters without such a runner, get the summary of their day.
        if (roll(3) == 1 && scoring_position) {
            category_line(watch, game, 193);
            const int32_t league_id = batting_team != nullptr ? batting_team->league_id : game.league->league_id;
            batter->sum_at_bats_for_situation(batter->lists().at_bats, 40, league_id, 0, 0, 0);
            const BATTING_STATS scoring = batter->batting_stats();
            if (scoring.pa > 0) {
                static const char* const records[] = {
                    "batting %v -- %h for %a...(nl)with runners in scoring position",
                    "he's hitting %v with runners in scoring position",
                    "batting %v with runners in scoring position, %h for %a"};
                record_lines(watch, game, records[roll(3) - 1], scoring, nullptr);
            }
        } else {
            category_line(watch, game, 193);
            // The figures come from this game's own batting line and not from the season sums, so
            // they cover just his earlier times up today.
            day_summary(watch, game, batter, in_game.batting);
        }
    }
    // A streak is mentioned on his first plate appearance only, for pinch hitters too, so it is
    // not repeated through the game.
    if (!first_time) return;
    const int32_t streak = batter->get_open_streak_length(game.league->league_id);
    // A streak of 10 or more passes on a coin toss, and a multiple of 5 passes without it: 15
    // games are told each time, 17 about half the time. The game must be a regular-season one.
    if (streak >= 10 && (random_percent_chance(50) || streak % 5 == 0) && game.scheduled_game != nullptr &&
        game.scheduled_game->game_type == GT_REGULAR) {
        static const char* const lines[] = {"%p has hit in %n straight games.",
                                            "%p has a hitting streak of %n games going.",
                                            "%p is on a roll, hitting in %n straight games.",
                                            "%p extends his hitting streak...(nl)to %n straight games.",
                                            "%p has now hit in %n consecutive games."};
        text.assign(lines[roll(5) - 1]);
        fill_token(text, "%n", streak);
        fill_token(text, "%p", name_of(batter));
        add_commentary_line(watch, game, text.c_str());
    }
}

namespace {

// The team's place in its division as its league's standings give it, recomputed first: "last" for the
// bottom place, else the place as an ordinal.
std::string division_place(LEAGUE& league, const TEAM& team, std::string& division_text) {
    // The division's full name is handed back through this parameter, with the sub-league's name
    // in front when there is one. Clearing it first drops whatever the caller left there.
    division_text.clear();
    const int32_t division_index = league.get_team_division_index(team.sub_league_id, team.team_id);
    const DIVISION* division = league.get_division(team.sub_league_id, division_index);
    const SUB_LEAGUE* sub = league.get_sub_league(team.sub_league_id);
    if (sub != nullptr) {
        division_text.assign(sub->name.c_str());
        division_text.append(" ");
    }
    division_text.append(league.get_division_name(team.sub_league_id, division_index).c_str());
    // Must run before the place is read, since the team's position is one of the figures the
    // standings renew. This is why the league is taken as non-const.
    league.update_standings();
    const int32_t place = std::max<int32_t>(team.pos, 1);
    // In a division of five teams, place 5 is spoken as "last" and place 4 as an ordinal.
    if (division != nullptr && place == division->get_team_count()) return "last";
    return get_ordinal_string(place).c_str();
}

// Numbers from 1 to 8 become words; anything else, 0 included, stays in digits.
std::string number_word(int32_t value) {
    static const char* const words[] = {"one", "two", "three", "four", "five", "six", "seven", "eight"};
    return value >= 1 && value <= 8 ? words[value - 1] : std::to_string(value);
}

// Greets with the round and the game number, then tells how the series stands before this game. A
// series that cannot be found leaves out both lines.
void playoff_opening(GAME_WATCH& watch, GAME& game, const TEAM& away, const TEAM& home) {
    const LEAGUE& league = *game.league;
    const PLAYOFF_FIXTURE* series = league.find_playoff_series(away.team_id, home.team_id);
    if (series == nullptr) return;
    std::string& text = phrase();
    const int32_t round = std::clamp<int32_t>(series->round, 0, PLAYOFF_ROUND_COUNT - 1);
    text.assign(random_coin_flip() ? "Welcome to game number %g of the %s!" : "Lets get ready for game number %g of the %s!");
    // The series counts games already played, so after three of them this is game "four".
    fill_token(text, "%g", number_word(series->played + 1));
    fill_token(text, "%s", std::string(league.league_playoffs.round_names[round].c_str()));
    add_commentary_line(watch, game, text.c_str());
    // Before the first game there is no standing to tell.
    if (series->played == 0) return;
    // This is one win short of taking the series: 7 / 2 = 3 in a best of 7. A team that holds this
    // many wins can finish it today.
    const int32_t need = league.league_playoffs.best_of[round] / 2;
    const int32_t wins0 = series->result0;
    const int32_t wins1 = series->result1;
    // The results belong to the series' first and second team, which need not be the visitors and
    // the home side. The two references tie each win count to its team.
    const TEAM& team0 = series->team_id0 == home.team_id ? home : away;
    const TEAM& team1 = series->team_id0 == home.team_id ? away : home;
    if (wins0 == wins1) {
        // In a best of 7, 3-3 makes this the deciding game, while 1-1 or 2-2 is just a tied
        // series.
        if (wins0 == need) {
            text.assign("This is THE game, there is no tomorrow for the loser!");
        } else {
            text.assign("The series between %t1 and %t2 is tied at %s!");
            fill_token(text, "%s", wins0);
            fill_token(text, "%t1", std::string(home.name.c_str()));
            fill_token(text, "%t2", std::string(away.name.c_str()));
        }
    } else {
        const bool first_leads = wins0 > wins1;
        const TEAM& leader = first_leads ? team0 : team1;
        const TEAM& trailer = first_leads ? team1 : team0;
        const int32_t lead = std::max(wins0, wins1);
        const int32_t trail = std::min(wins0, wins1);
        // With 3 wins needed to stand one short, 3-0 is a chance to sweep, 3-1 or 3-2 is all or
        // nothing for the trailer, and 2-1 is a plain lead.
        if (lead == need && trail == 0) {
            text.assign("%t1 is trying to sweep %t2 today!");
        } else if (lead == need) {
            text.assign("It's all or nothing for %t2 today...(nl)%t1 leads the series, %r!");
        } else {
            text.assign("%t1 has a %r series lead over %t2!");
        }
        fill_token(text, "%r", std::to_string(lead) + "-" + std::to_string(trail));
        fill_token(text, "%t1", std::string(leader.name.c_str()));
        fill_token(text, "%t2", std::string(trailer.name.c_str()));
    }
    add_commentary_line(watch, game, text.c_str());
}

// Collects the greeting, the matchup, the standings, the streaks and the season series into one
// text joined by (nl) and sends it as a single line. Sentences with tokens of their own are built
// and filled in a local string first; the tokens shared by the whole text are filled at the end.
void regular_season_opening(GAME_WATCH& watch, GAME& game, const TEAM& away, const TEAM& home,
                            const std::string& city) {
    // A game without a schedule entry is treated as an afternoon game.
    const int32_t time = game.scheduled_game != nullptr ? game.scheduled_game->time : 1300;
    std::string& text = phrase();
    const int32_t greeting = roll(7);
    WON_LOST_RECORD home_games;
    home.get_split_record(home_games, 0, WON_LOST_HOME, 0);
    static const char* const greetings[] = {"Welcome to %c!", "Welcome, baseball fans!", "Welcome to %p!",
                                            "Hello, baseball fans!", "Welcome to %p, folks!", "Welcome to the action!"};
    // Goes by the home team's games in its own park, not by its season. A team that began with ten
    // games away still has its Opening Day greeting at its first home game.
    if (home_games.g == 0) {
        text.assign("Welcome fans, it's Opening Day here in %c!");
    } else if (greeting == 7) {
        // Greeting 7 depends on the hour and is kept out of the table, which holds greetings 1 to
        // 6.
        text.assign(time >= 1800 ? "Good evening, everyone...(nl)and welcome to %p!"
                                 : "Good afternoon, everyone...(nl)and welcome to %p!");
    } else {
        text.assign(greetings[greeting - 1]);
    }
    text.append("(nl)");
    static const char* const matchups[] = {
        "Today, the %t2 will host the %t1!", "The %t2 are set to play the %t1!", "%ti, the %t2 take on the %t1!",
        "Today, the %t2 will face the %t1!", "Today, the %t2 go up against the %t1!",
        "%ti, the %t2 square off against the %t1!", "%ti, the %t2 will battle the %t1.",
        "Today, the %t2 and the %t1 will duke it out.", "Today, the %t2 meet the %t1."};
    text.append(matchups[roll(9) - 1]);
    // Places are told once both teams have played at least six games, since earlier standings mean
    // little.
    if (away.g >= 6 && home.g >= 6) {
        static const char* const standings[] = {
            "%n has a record of %r...(nl)putting them %p in the %d.",
            "%n enters this game with a %r record...(nl)that puts them in %p place in the %d.",
            "%n is %p in the %d...(nl)with a %r record.",
            "%n is currently in %p place in the %d...(nl)with a mark of %r.",
            "The %n record of %r...(nl)puts them in %p place in the %d.",
            "%n sits in %p place in the %d...(nl)with a season record of %r.",
            "%n sports a record of %r...(nl)good enough for %p place in the %d.",
            "%n holds down %p place in the %d...(nl)with a record of %r.",
            "For the season, %n is %r...(nl)placing them %p in the %d.",
            "%n is %p in the %d...(nl)with a win-loss mark of %r."};
        for (const TEAM* team : {&away, &home}) {
            std::string line = standings[roll(10) - 1];
            std::string division;
            // A team's place is taken from its own league, found by its id, so that teams of
            // different leagues are each ranked among their own. The game's league is the
            // fallback.
            LEAGUE* own = lookups().league(team->league_id);
            const std::string place = division_place(own != nullptr ? *own : *game.league, *team, division);
            fill_token(line, "%n", std::string(team->name.c_str()));
            fill_token(line, "%r", std::to_string(team->w) + "-" + std::to_string(team->l));
            // %p is the place here but the park in the outer text. Filling it in the local line
            // before appending keeps the two apart.
            fill_token(line, "%p", place);
            fill_token(line, "%d", division);
            text.append("(nl)" + line);
        }
    }
    for (const TEAM* team : {&away, &home}) {
        // Only streaks of four or more are told. The sign gives the kind: 5 is five wins in a row,
        // -5 five losses, and the sign is dropped when the number is spoken.
        if (team->streak > -4 && team->streak < 4) continue;
        static const char* const winning[] = {"The %t have won %s games in a row.",
                                              "The %t hope to extend their %s-game winning streak.",
                                              "The %t put a %s-game win streak on the line.",
                                              "The %t enter on a %s-game roll."};
        static const char* const losing[] = {"The %t have a %s-game losing streak.",
                                             "The %t hope to end their %s-game losing streak.",
                                             "The %t hope to end a %s-game skid.",
                                             "The %t will try to end a %s-game slide."};
        std::string line = team->streak > 0 ? winning[roll(4) - 1] : losing[roll(4) - 1];
        // %t also begins %t1, %t2 and %ti, which are still unfilled in the outer text. It has to
        // be replaced here, before this line joins them.
        fill_token(line, "%t", std::string(team->nickname.c_str()));
        fill_token(line, "%s", std::abs(team->streak));
        text.append("(nl)" + line);
    }
    if (away.g + home.g >= 2) {
        WON_LOST_RECORD series;
        // The record is the visitors' against the home team, so its wins are the visitors' wins.
        away.get_split_record(series, 0, WON_LOST_ALL, home.team_id);
        std::string line;
        if (series.g == 0) {
            line = "Both teams meet for the first time this season.";
        } else if (series.w == series.l) {
            line = "The season series between the two is tied at %n.";
            fill_token(line, "%n", series.w);
        } else {
            static const char* const leads[] = {"%t1 leads the season series, %w games to %l.",
                                                "%t1 has won %w of %g games from %t2 this season.",
                                                "%t1 is %w-%l versus %t2 so far this year.",
                                                "%t1 has taken %w of %g from %t2 this year.",
                                                "Head to head, %t1 has won %w of %g from %t2.",
                                                "The season series stands at %w-%l in favor of %t1."};
            line = leads[roll(6) - 1];
            // The counts are turned to the leader's point of view. Visitors at 2 wins and 5 losses
            // make the home team the leader with 5 wins, 2 losses and 7 games.
            const bool visitors_lead = series.w > series.l;
            const int32_t wins = visitors_lead ? series.w : series.l;
            const int32_t losses = visitors_lead ? series.l : series.w;
            fill_token(line, "%t1", std::string((visitors_lead ? away : home).name.c_str()));
            fill_token(line, "%t2", std::string((visitors_lead ? home : away).name.c_str()));
            fill_token(line, "%w", wins);
            fill_token(line, "%l", losses);
            fill_token(line, "%g", wins + losses);
            fill_token(line, "%r", std::to_string(wins) + "-" + std::to_string(losses));
        }
        text.append("(nl)" + line);
    }
    // The shared tokens are filled once all pieces are in place. Here %t1 is the visiting team and
    // %t2 the home team.
    fill_token(text, "%p", std::string(game.park != nullptr ? game.park->name.c_str() : ""));
    fill_token(text, "%t1", std::string(away.nickname.c_str()));
    fill_token(text, "%t2", std::string(home.nickname.c_str()));
    fill_token(text, "%c", city);
    fill_token(text, "%ti", std::string(time < 1800 ? "Today" : "Tonight"));
    add_commentary_line(watch, game, text.c_str());
}

}  // namespace

// Speaks the whole opening in a fixed order: the welcome for this kind of game, the crowd, the
// weather and wind, then the call to start. Without both teams and a league it says nothing.
void comment_game_start(GAME_WATCH& watch, GAME& game) {
    const TEAM* away = game.sides[0].team;
    const TEAM* home = game.sides[1].team;
    if (away == nullptr || home == nullptr || game.league == nullptr) return;
    // The home team's name stands in for the city when the database or the city's entry cannot be
    // found.
    std::string city = home->name.c_str();
    if (gs_game_database != nullptr) {
        if (const CITY* found = gs_game_database->find_city(home->city_id, home->nation_id)) city = found->name.c_str();
    }
    const std::string park = game.park != nullptr ? game.park->name.c_str() : "";
    // A game without a schedule entry is opened as a regular-season game.
    const int32_t type = game.scheduled_game != nullptr ? static_cast<int32_t>(game.scheduled_game->game_type) : static_cast<int32_t>(GT_REGULAR);
    const int32_t time = game.scheduled_game != nullptr ? game.scheduled_game->time : 1300;
    std::string& text = phrase();
    switch (type) {
        case GT_EXHIBITION: {
            static const char* const lines[] = {
                "Welcome to %p in %c...(nl)where the %t1 meet the %t2 in an exhibition game.",
                "Welcome to %c...(nl)where the %t1 meet the %t2 in an exhibition game today.",
                "Welcome to Fenwold Baseball.(nl)The %t1 meet the %t2 in %p for an exhibition game today."};
            text.assign(lines[roll(3) - 1]);
            fill_token(text, "%p", park);
            fill_token(text, "%c", city);
            // In the exhibition and spring phrases %t1 is the home team, the reverse of
            // regular_season_opening. A phrase moved between the two would swap the teams.
            fill_token(text, "%t1", std::string(home->nickname.c_str()));
            fill_token(text, "%t2", std::string(away->nickname.c_str()));
            add_commentary_line(watch, game, text.c_str());
            break;
        }
        case GT_ALLSTAR:
            text.assign("Welcome to the %y %l Allstar Game!");
            fill_token(text, "%y", game.league->season_year);
            fill_token(text, "%l", std::string(game.league->name.c_str()));
            add_commentary_line(watch, game, text.c_str());
            break;
        case GT_SPRING: {
            static const char* const lines[] = {
                "Welcome to the spring training game between the %t1 and the %t2.",
                "Welcome! The %t1 meet the %t2 in a spring training game today.",
                "It's another day of spring training action, as the %t1 face the %t2 today."};
            text.assign(lines[roll(3) - 1]);
            fill_token(text, "%t1", std::string(home->nickname.c_str()));
            fill_token(text, "%t2", std::string(away->nickname.c_str()));
            add_commentary_line(watch, game, text.c_str());
            break;
        }
        case GT_PLAYOFF:
            // This can end without a word when no series is found; the crowd and weather lines
            // still follow.
            playoff_opening(watch, game, *away, *home);
            break;
        default:
            regular_season_opening(watch, game, *away, *home, city);
            break;
    }
    static const char* const crowds[] = {"%a fans have come to the ballpark %d.", "A crowd of %a is on hand %d.",
                                         "%a people have come to watch this game.",
                                         "%a have joined us to watch this game %d.", "The paid attendance is %a %d."};
    text.assign(crowds[roll(5) - 1]);
    fill_token(text, "%a", game.attendance);
    fill_token(text, "%d", std::string(time < 1900 ? "today" : "tonight"));
    add_commentary_line(watch, game, text.c_str());
    // A park of type 1 gets no weather or wind lines at all, while a game without a park still
    // gets them.
    if (game.park == nullptr || game.park->type != 1) {
        // A closed roof replaces the sky and temperature line.
        if (game.roof_closed) {
            text.assign("The roof is closed today, as it's raining outside.");
        } else {
            static const char* const sunny[] = {"It's a sunny day, with a temperature of %t degrees.",
                                                "It's %t degrees and there is not a single cloud in sight.",
                                                "The sun has been shining all day.(nl)The game-time temperature is %t degrees."};
            static const char* const partly[] = {"It's partly cloudy, with a temperature of %t degrees.",
                                                 "We have a temperature of %t degrees and it's partly cloudy.",
                                                 "The weather is not bad. It's partly cloudy at %t degrees."};
            static const char* const cloudy[] = {"It's very cloudy, but there is no rain in the forecast.",
                                                 "We have a temperature of %t degrees and it's very cloudy.",
                                                 "The weather is not nice. It's cloudy but so far no rain."};
            static const char* const rain[] = {"It's unpleasant weather. We have rain in the forecast.",
                                               "We have a temperature of %t degrees and it may rain later on.",
                                               "There is rain in the weather forecast."};
            // Values 1 to 3 choose sun, part cloud and cloud. Any other value counts as rain, or
            // as snow when the temperature is 33 or lower.
            switch (game.sky) {
                case 1: text.assign(sunny[roll(3) - 1]); break;
                case 2: text.assign(partly[roll(3) - 1]); break;
                case 3: text.assign(cloudy[roll(3) - 1]); break;
                default:
                    text.assign(game.temperature <= 33 ? "We have %t degrees and snow in the forecast!"
                                                       : rain[roll(3) - 1]);
                    break;
            }
            fill_token(text, "%t", game.temperature);
        }
        add_commentary_line(watch, game, text.c_str());
        // The roof is tested again because this step follows both roof branches. Wind below 5 is
        // not mentioned.
        if (game.wind_speed >= 5 && !game.roof_closed) {
            text.assign("The wind is blowing %d at %m miles per hour.");
            fill_token(text, "%d", std::string(get_wind_direction_string(game.wind_direction, false).c_str()));
            fill_token(text, "%m", game.wind_speed);
            add_commentary_line(watch, game, text.c_str());
        }
    }
    static const char* const starts[] = {"Get ready for baseball!", "Let's play ball!", "Let's get this game started!",
                                         "It's time for baseball!", "It's time for the first pitch!",
                                         "The first pitch is coming up!", "We're ready to get started!"};
    add_commentary_line(watch, game, starts[roll(7) - 1]);
    add_commentary_line(watch, game, "...");
    add_commentary_line(watch, game, "...");
}
