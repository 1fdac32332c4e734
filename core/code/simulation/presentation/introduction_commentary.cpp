// The introductions: literal lines built in working strings kept from call to call, and the category lines
// of a batter's season.
#include "simulation/presentation/introduction_commentary.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/news/text_arguments.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_person_texts.h"
#include "mytools/number_texts.h"
#include "mytools/random_draws.h"
#include "news/text_engine.h"
#include "simulation/game/game.h"
#include "simulation/game/game_codes.h"
#include "simulation/presentation/commentary_presentation.h"
#include "simulation/presentation/game_text_view.h"
#include "zirk/ptrarray.h"

const int32_t INTRODUCTION_COMMENTARY_CATEGORIES[] = {193, 364, 0};

namespace {

// The leader categories: statistic code and whether a lower value is better.
struct LEADER_CATEGORY {
    int32_t code;
    bool lower_is_better;
};
constexpr LEADER_CATEGORY LEADER_CATEGORIES[LEADER_CATEGORY_COUNT] = {
    {603, false}, {607, false}, {634, true}, {625, false}, {612, false},
    {526, false}, {511, false}, {514, false}, {515, false}, {512, false}};

std::string& phrase() {
    static std::string text;
    return text;
}

// Replaces the first occurrence of the token.
void fill(std::string& text, const char* token, const std::string& value) {
    const size_t at = text.find(token);
    if (at != std::string::npos) text.replace(at, std::char_traits<char>::length(token), value);
}
void fill(std::string& text, const char* token, int32_t value) { fill(text, token, std::to_string(value)); }

// A roll of 1..n; its rare top value counts as n.
int32_t roll(int32_t n) { return std::clamp(random_1_to_n(n), 1, n); }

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

const uint8_t* ranks_of(const GAME_WATCH& watch, const PLAYER* player) {
    static const uint8_t none[LEADER_CATEGORY_COUNT] = {};
    const auto found = watch.leader_ranks.find(player);
    return found != watch.leader_ranks.end() ? found->second.data() : none;
}

void category_line(GAME_WATCH& watch, GAME& game, int32_t category) {
    if (gs_text_engine == nullptr) return;
    GAME_TEXT_VIEW view(game, &watch.fielding_view_hint);
    TEXT_GAME_VIEW* as_view = &view;
    add_commentary_line(watch, game, gs_text_engine->get_category_text(category, as_view, TEXT_ARG_GAME).c_str());
}

void batter_category_line(GAME_WATCH& watch, GAME& game, PLAYER* batter) {
    if (gs_text_engine == nullptr) return;
    GAME_TEXT_VIEW view(game, &watch.fielding_view_hint);
    TEXT_GAME_VIEW* as_view = &view;
    const ZIRK_STRING& text = gs_text_engine->get_category_text(364, as_view, TEXT_ARG_GAME, batter, TEXT_ARG_PERSON,
                                                                game.league, TEXT_ARG_LEAGUE);
    add_commentary_line(watch, game, text.c_str());
}

std::string average(double value) { return double_to_string(value, 3).c_str(); }

// The pitcher's season line, "%g" the games given.
void pitcher_season_line(GAME_WATCH& watch, GAME& game, const PITCHING_STATS& season, int32_t games) {
    static const char* const lines[] = {
        "He is %w-%l, with a %e ERA...(nl)striking out %k in %ip innings pitched.",
        "He has a record of %w-%l...(nl)with a %e ERA...(nl)and a %k/%bb K/BB ratio in %ip IP.",
        "In %g games he is %w-%l...(nl)with a %e ERA...(nl)and %k strikeouts in %ip IP."};
    std::string& text = phrase();
    text.assign(lines[roll(3) - 1]);
    fill(text, "%w", season.w);
    fill(text, "%l", season.l);
    fill(text, "%g", games);
    fill(text, "%k", season.k);
    fill(text, "%bb", season.bb);
    fill(text, "%e", std::string(double_to_string(season.era, 2).c_str()));
    fill(text, "%ip", std::to_string(season.ip) + "." + std::to_string(season.ipf));
    add_commentary_line(watch, game, text.c_str());
}

// "1 strikeout" is "one strikeout"; any other count the number and the plural.
std::string count_word(int32_t count, const char* singular, const char* plural) {
    return count == 1 ? std::string("one ") + singular : std::to_string(count) + " " + plural;
}

void day_summary(GAME_WATCH& watch, GAME& game, const PLAYER* batter, const BASIC_BATTING_STATS& day) {
    std::string& text = phrase();
    text.clear();
    if (day.hr == 2) {
        static const char* const twice[] = {
            "he's gone deep twice already...(nl)going %h for %ab with %rbi_s!",
            "has already homered two times in %ab_s...(nl)driving in %rbi today!",
            "has put the ball in the seats twice already...(nl)driving in %rbi!"};
        text.assign(twice[roll(3) - 1]);
    } else if (day.h == 0) {
        if (day.ab < 2) return;
        static const char* const hitless[] = {"he's 0 for %ab today...", "he's gone hitless in %ab_s so far...",
                                              "he has not gotten a hit in %ab_s so far..."};
        static const char* const struck_out[] = {"he's 0 for %ab, with %k_s...", "he has no hits in %ab_s today...",
                                                 "he is hitless in %ab_s so far..."};
        text.assign(day.k == 0 ? hitless[roll(3) - 1] : struck_out[roll(3) - 1]);
    } else {
        static const char* const perfect[] = {"he's a perfect %h for %ab", "he has %h_s in as many at-bats",
                                              "he hasn't been retired yet...(nl)going %h for %ab"};
        static const char* const hits[] = {"he's %h for %ab", "so far he's %h for %ab",
                                           "he's gone %h for %ab at the plate so far"};
        text.assign(day.h == day.ab && day.h > 1 ? perfect[roll(3) - 1] : hits[roll(3) - 1]);
        bool extra = false;
        auto add = [&](const char* first, const char* further) {
            text.append(extra ? further : first);
            extra = true;
        };
        if (day.d > 0) add("...(nl)with %d_s", ", %d_s");
        if (day.t > 0) add("...(nl)with %t_s", ", %t_s");
        if (day.hr > 0) add("...(nl)with %hr_s", ", %hr_s");
        if (day.rbi > 0) add("...(nl)with %rbi_s", " and %rbi_s");
        if (!extra && day.bb > 0) text.append("...(nl)with %bb_s");
        text.append(".");
    }
    fill(text, "%n", last_of(batter));
    fill(text, "%k_s", count_word(day.k, "strikeout", "strikeouts"));
    fill(text, "%d_s", count_word(day.d, "double", "doubles"));
    fill(text, "%d", day.d);
    fill(text, "%t_s", count_word(day.t, "triple", "triples"));
    fill(text, "%t", day.t);
    fill(text, "%hr_s", count_word(day.hr, "home run", "home runs"));
    fill(text, "%hr", day.hr);
    fill(text, "%rbi_s", count_word(day.rbi, "RBI", "RBI"));
    fill(text, "%rbi", day.rbi);
    fill(text, "%bb_s", count_word(day.bb, "walk", "walks"));
    fill(text, "%bb", day.bb);
    fill(text, "%ab_s", count_word(day.ab, "at-bat", "at-bats"));
    fill(text, "%ab", day.ab);
    fill(text, "%h_s", count_word(day.h, "hit", "hits"));
    fill(text, "%h", day.h);
    if (!text.empty()) add_commentary_line(watch, game, text.c_str());
}

}  // namespace

void mark_league_leaders(GAME_WATCH& watch, const GAME& game) {
    watch.leader_ranks.clear();
    const LEAGUE* league = game.league;
    if (league == nullptr || league->league_state < 2) return;
    const TEAM* away = game.sides[0].team;
    const TEAM* home = game.sides[1].team;
    if (away == nullptr || home == nullptr) return;
    const int32_t first = std::min(away->sub_league_id, home->sub_league_id);
    const int32_t last = std::max(away->sub_league_id, home->sub_league_id);
    PTRARRAY list;
    std::vector<double> figures;
    for (int32_t sub = first; sub <= last; ++sub) {
        for (int32_t category = 0; category < LEADER_CATEGORY_COUNT; ++category) {
            const LEADER_CATEGORY& leader = LEADER_CATEGORIES[category];
            league->build_leader_list(list, leader.code, sub, 0, 0, 0, false, &figures);
            int32_t rank = 0;
            double previous = leader.lower_is_better ? 0.0 : 1000.0;
            for (int32_t i = 0; i < list.get_count() && i < static_cast<int32_t>(figures.size()); ++i) {
                const double value = figures[static_cast<size_t>(i)];
                if (leader.lower_is_better ? value > previous : value < previous) rank = i + 1;
                if (rank > 5) break;
                watch.leader_ranks[list.get_as<PLAYER>(i)][static_cast<size_t>(category)] =
                    static_cast<uint8_t>(rank);
                previous = value;
            }
        }
    }
    list.remove_all();
}

void comment_pitcher_entry(GAME_WATCH& watch, GAME& game) {
    PLAYER* pitcher = game.player_of(game.pitcher);
    if (pitcher == nullptr || game.league == nullptr) return;
    const GAME_SIDE& side = game.sides[game.fielding_side];
    const TEAM* team = side.team;
    const std::string team_name = team != nullptr ? team->name.c_str() : "";
    const uint8_t* ranks = ranks_of(watch, pitcher);
    std::string& text = phrase();
    if (side.pitchers_used.size() > 1) {
        add_commentary_line(watch, game, "SUBSTITUTION...");
        game.queue_batter_sound(game.pitcher);
        const int32_t hand = pitcher->throws;
        text.assign("Now pitching for " + team_name + ": ");
        text.append(hand >= 1 && hand <= 3 ? get_handedness_string(hand, false).c_str() : "-");
        text.append("HP " + name_of(pitcher) + ".");
        add_commentary_line(watch, game, text.c_str());
        pitcher->sum_season_pitching_stats(game.league->league_id, 0, 0, 1, -1);
        const PITCHING_STATS season = pitcher->pitching_stats;
        if (season.g > 5) pitcher_season_line(watch, game, season, season.g - 1);
        if (ranks[1] != 0 && season.s > 10) {
            text.assign(last_of(pitcher) + " ranks " + get_ordinal_string(ranks[1]).c_str() +
                        " in the league in saves with " + std::to_string(season.s) + "...");
            add_commentary_line(watch, game, text.c_str());
        }
        return;
    }
    if (game.league->league_state < 2) return;
    pitcher->sum_season_pitching_stats(game.league->league_id, 0, 0, 1, -1);
    const PITCHING_STATS season = pitcher->pitching_stats;
    static const char* const openings[] = {
        "%n takes the mound for the %tnn.", "%n gets the start for %tn.", "The starting pitcher for %tn is %n.",
        "%n gets the call for the %tnn.", "%n takes the hill for %tn.", "%n gets the starting nod for %tn.",
        "On the hill for %tn is %n.", "Taking the mound for the %tnn will be %n.", "%n will get the start for %tn.",
        "Starting for the %tnn will be %n.", "On the mound for %tn is %n.", "Taking the hill for the %tnn is %n.",
        "%n gets the pitching assignment for %tn.", "Starting for %tn is %n.",
        "Today's starting pitcher for the %tnn is %n.", "%n is the starting pitcher for %tn."};
    text.assign(openings[roll(16) - 1]);
    fill(text, "%n", name_of(pitcher));
    fill(text, "%tnn", std::string(team != nullptr ? team->nickname.c_str() : ""));
    fill(text, "%tn", team_name);
    add_commentary_line(watch, game, text.c_str());
    if (season.gs <= 1) return;
    pitcher_season_line(watch, game, season, season.gs - 1);
    if (season.gs <= 5) return;
    const std::string sub_league = sub_league_text(game, team);
    if (ranks[0] == 1 && ranks[2] == 1 && ranks[3] == 1) {
        text.assign(game.league->league_state == 3 ? "%n has won the pitching triple crown in the %sl this season!"
                                                   : "%n leads the %sl in all pitching triple crown categories!");
        fill(text, "%n", last_of(pitcher));
        fill(text, "%sl", sub_league);
        add_commentary_line(watch, game, text.c_str());
        return;
    }
    static const char* const words[] = {" in wins", " in saves", " in ERA", " in K's", " in IP"};
    text.clear();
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
    if (text.empty()) return;
    text.append("...");
    add_commentary_line(watch, game, text.c_str());
}

void comment_defensive_change(GAME_WATCH& watch, GAME& game, int32_t position) {
    if (position < GP_PITCHER || position > GP_RIGHT_FIELD) return;
    const PLAYER* player = game.player_of(game.sides[game.fielding_side].fielders[position]);
    if (player == nullptr) return;
    static const char* const abbreviations[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    std::string& text = phrase();
    text.assign(position >= GP_LEFT_FIELD ? "Now in " : "Now at ");
    text.append(abbreviations[position]);
    text.append(": " + name_of(player));
    add_commentary_line(watch, game, text.c_str());
}

void comment_batter_up(GAME_WATCH& watch, GAME& game, int32_t base) {
    std::string& text = phrase();
    if (base >= 1 && base <= 3) {
        const PLAYER* runner = game.player_of(game.runner_on(base - 1));
        if (runner == nullptr) return;
        add_commentary_line(watch, game, "SUBSTITUTION...");
        static const char* const lines[] = {"We have a pinch runner on %b, %n...", "%n will pinch run on %b...",
                                            "%n pinch runs on %b..."};
        static const char* const bases[] = {"first base", "second base", "third base"};
        text.assign(lines[roll(3) - 1]);
        fill(text, "%n", name_of(runner));
        fill(text, "%b", std::string(bases[base - 1]));
        add_commentary_line(watch, game, text.c_str());
        return;
    }
    PLAYER* batter = game.player_of(game.batter);
    if (batter == nullptr || game.league == nullptr) return;
    const GAME_PLAYER& in_game = game.players[static_cast<size_t>(game.batter)];
    const bool pinch_hitter = in_game.game_position == GP_PINCH_HITTER;
    const bool first_time = in_game.batting.pa == 0;
    const TEAM* batting_team = game.sides[game.batting_side].team;
    if (pinch_hitter && first_time) add_commentary_line(watch, game, "SUBSTITUTION...");
    game.queue_batter_sound(game.batter);
    if (first_time && !pinch_hitter) {
        const bool season_branch = random_coin_flip();
        batter->sum_season_batting_stats(game.league->league_id, 0, 0, 1, -1);
        const BATTING_STATS season = batter->batting_stats;
        if (season.pa <= 20) {
            category_line(watch, game, 193);
        } else if (season_branch) {
            const uint8_t* ranks = ranks_of(watch, batter);
            int32_t ranked = 0;
            for (int32_t category = 5; category < 10; ++category) ranked += ranks[category] != 0 ? 1 : 0;
            if (ranked < 2) {
                batter_category_line(watch, game, batter);
            } else {
                category_line(watch, game, 193);
            }
            const std::string sub_league = sub_league_text(game, batting_team);
            if (ranks[5] == 1 && ranks[6] == 1 && ranks[7] == 1) {
                text.assign(game.league->league_state == 3 ? "%n has won the triple crown in the %sl this season!"
                                                           : "%n leads the %sl in all triple crown categories!");
                fill(text, "%n", last_of(batter));
                fill(text, "%sl", sub_league);
                add_commentary_line(watch, game, text.c_str());
            } else if (season.pa > 50) {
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
                        default: text.append(" in stolen bases with " + std::to_string(season.sb)); break;
                    }
                    text.append("...");
                    add_commentary_line(watch, game, text.c_str());
                }
            }
        } else {
            batter_category_line(watch, game, batter);
        }
    } else if (first_time) {
        const std::vector<int16_t>& held = game.sides[game.batting_side].slot_players[std::clamp<int32_t>(
            in_game.order_slot, 0, GAME_LINEUP_SLOTS - 1)];
        if (held.size() >= 2 && game.player_of(held[held.size() - 2]) != nullptr) {
            text.assign("%n will hit for %o...");
            fill(text, "%n", name_of(batter));
            fill(text, "%o", last_of(game.player_of(held[held.size() - 2])));
            add_commentary_line(watch, game, text.c_str());
        } else {
            category_line(watch, game, 193);
        }
    } else {
        const bool scoring_position =
            game.runner_on(1) != NO_GAME_PLAYER || game.runner_on(2) != NO_GAME_PLAYER;
        if (roll(3) == 1 && scoring_position) {
            category_line(watch, game, 193);
        } else {
            category_line(watch, game, 193);
            day_summary(watch, game, batter, in_game.batting);
        }
    }
    if (!first_time) return;
    const int32_t streak = batter->get_open_streak_length(game.league->league_id);
    if (streak >= 10 && (random_percent_chance(50) || streak % 5 == 0) && game.scheduled_game != nullptr &&
        game.scheduled_game->game_type == GT_REGULAR) {
        static const char* const lines[] = {"%p has hit in %n straight games.",
                                            "%p has a hitting streak of %n games going.",
                                            "%p is on a roll, hitting in %n straight games.",
                                            "%p extends his hitting streak...(nl)to %n straight games.",
                                            "%p has now hit in %n consecutive games."};
        text.assign(lines[roll(5) - 1]);
        fill(text, "%n", streak);
        fill(text, "%p", name_of(batter));
        add_commentary_line(watch, game, text.c_str());
    }
}
