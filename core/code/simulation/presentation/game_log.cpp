// The game log's writers, its hit-location codes and its file.
#include "simulation/presentation/game_log.h"

#include <algorithm>
#include <cstdio>

#include "database/database.h"
#include "model/person/person.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_person_texts.h"
#include "mytools/file_utilities.h"
#include "mytools/number_texts.h"
#include "simulation/game/game.h"
#include "simulation/game/game_codes.h"
#include "simulation/presentation/commentary_presentation.h"

namespace {

const char* const LOCATION_CODES[] = {
    "13",   "13S",  "15",   "15S",  "23",   "23F",  "25",   "25F",  "2L",   "2LF",  "2R",   "2RF",  "3",
    "34",   "34D",  "34S",  "3D",   "3DF",  "3F",   "3L",   "3S",   "3SF",  "4",    "4D",   "4M",   "4MD",
    "4MS",  "4S",   "5",    "56",   "56D",  "56S",  "5D",   "5DF",  "5F",   "5L",   "5S",   "5SF",  "6",
    "6D",   "6M",   "6MD",  "6MS",  "6S",   "78D",  "78M",  "78S",  "78XD", "7D",   "7LD",  "7LDF", "7LM",
    "7LMF", "7LS",  "7LSF", "7M",   "7S",   "89D",  "89M",  "89S",  "89XD", "8LD",  "8LM",  "8LS",  "8LXD",
    "8RD",  "8RM",  "8RS",  "8RXD", "9D",   "9LD",  "9LDF", "9LM",  "9LMF", "9LS",  "9LSF", "9M",   "9S",
    "HP",   "W LL", "W L",  "W LC", "W C",  "W RC", "W R",  "W RL", "2F"};
constexpr int32_t LOCATION_COUNT = static_cast<int32_t>(sizeof(LOCATION_CODES) / sizeof(LOCATION_CODES[0]));

const char* const TAGS[] = {"", "[%T]\t", "[%B]\t", "[%N]\t", "[%F]\t"};

// The position abbreviations of the defensive change's line.
const char* position_abbreviation(int32_t position) {
    static const char* const names[] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                        "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    return position >= 1 && position <= 13 ? names[position] : "-";
}

// One line being written: the working text of the writers (kept for the process, so that a line costs
// no allocation beyond the kept copy) and the game it tells.
class LINE {
public:
    LINE(GAME_LOG& log, GAME& game) : log_(log), game_(game), text_(working()) { text_.clear(); }

    bool short_mode() const { return log_.short_pbp_active != 0; }
    GAME& game() { return game_; }

    // A literal that may hold markup: in the short play-by-play the markup is left out.
    LINE& lit(const char* literal) {
        if (!short_mode()) {
            text_.append(literal);
            return *this;
        }
        bool in_tag = false;
        for (const char* c = literal; *c != 0; ++c) {
            if (*c == '<') in_tag = true;
            if (!in_tag) text_.push_back(*c);
            if (*c == '>') in_tag = false;
        }
        return *this;
    }
    LINE& number(int32_t value) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(value));
        text_.append(buffer);
        return *this;
    }
    LINE& ordinal(int32_t value) {
        text_.append(format_ordinal(value));
        return *this;
    }
    // The player's link in the log (his name as HTML text), his plain name in the short play-by-play.
    LINE& name(const PLAYER* player) {
        if (player == nullptr) return *this;
        const char* shown = player->format_first_and_last_name();
        if (short_mode()) {
            text_.append(shown);
            return *this;
        }
        // The page name and the shown name share scratch texts: the shown name is copied first.
        shown_.assign(shown);
        text_.append("<a href=\"../players/");
        text_.append(player->get_page_file_name());
        text_.append("\">");
        append_html_escaped(text_, shown_.c_str());
        text_.append("</a>");
        return *this;
    }
    LINE& team_name(const TEAM* team, bool with_nickname) {
        if (team == nullptr) return *this;
        const char* shown = get_full_name(*team, with_nickname).c_str();
        if (short_mode()) {
            text_.append(shown);
        } else {
            append_html_escaped(text_, shown);
        }
        return *this;
    }
    LINE& hand(int32_t code) {
        text_.append(get_handedness_string(code, false).c_str());
        return *this;
    }
    // The count before the pitch: "2-1: ", or "2-1 Pitch: " in the short play-by-play.
    LINE& prefix() {
        number(game_.balls).lit("-").number(game_.strikes).lit(short_mode() ? " Pitch: " : ": ");
        return *this;
    }
    LINE& count_after(int32_t balls, int32_t strikes) {
        if (short_mode()) lit(", count goes to ").number(balls).lit("-").number(strikes);
        return *this;
    }
    LINE& location() {
        append_hit_location(text_, game_.ball_type, game_.hit_location);
        return *this;
    }
    // The cheers of the short play-by-play: sound 10 at the crowd's level (at least 80) and more, or 9.
    LINE& cheer(int32_t more) {
        if (short_mode()) game_.queue_sound(10, std::max(game_.crowd_level(), 80) + more);
        return *this;
    }
    LINE& cheer9() {
        if (short_mode()) game_.queue_sound(9, std::max(game_.crowd_level(), 80));
        return *this;
    }
    void add(int32_t kind = LOG_LINE_TEXT) { add_game_log_line(log_, text_, kind); }

private:
    static std::string& working() {
        static std::string text;
        return text;
    }

    GAME_LOG& log_;
    GAME& game_;
    std::string& text_;
    std::string shown_;
};

PLAYER* player_at(const GAME& game, int16_t index) { return index == NO_GAME_PLAYER ? nullptr : game.player_of(index); }

PLAYER* runner_at(const GAME& game, int32_t base) {
    return base >= 0 && base <= 2 ? player_at(game, game.runner_on(base)) : nullptr;
}

void write_fielders_choice(LINE& line, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    GAME& game = line.game();
    const int32_t f1 = game.ball_fielder;
    const int32_t f2 = game.covering_fielder;
    const int32_t f3 = game.relay_fielder;
    if (a2 == 0 || a2 == 1) {
        if (a3 == 1) {
            line.prefix().lit(" Fly out, F").number(f1).lit(" ").location().add();
            return;
        }
        line.prefix();
        if (a2 == 0) line.lit("Lined into DP, U").number(f1);
        if (a2 == 1) line.lit("Lined into DP, ").number(f1).lit("-").number(f2);
        line.location().add();
        return;
    }
    line.prefix();
    const bool one_out = a4 == 1;
    switch (a2) {
        case 17:
            if (one_out) {
                line.lit("Grounds into fielders choice ").number(f1).lit("-").number(f2);
            } else {
                line.lit("Grounds into double play, ").number(f1).lit("-").number(f2).lit("-").number(f3);
            }
            break;
        case 18:
        case 20:
        case 24:
            if (one_out) {
                line.lit("Fielders Choice at 2nd, ").number(f1).lit("-").number(f2);
            } else {
                line.lit("Grounds into double play, ").number(f1).lit("-").number(f2).lit("-").number(f3);
            }
            break;
        case 19:
        case 22:
            if (one_out) {
                line.lit("Fielders Choice at ").ordinal(a1).lit(", U").number(f1);
            } else {
                line.lit("Grounds into double play, U").number(f1).lit("-3");
            }
            break;
        case 21:
            if (one_out) {
                line.lit("Grounds out, U").number(f1);
            } else {
                line.lit("Grounds into double play, U").number(f1).lit("-6");
            }
            break;
        default:
            break;
    }
    line.location().add();
}

void write_multiple_play(LINE& line, int32_t a1, int32_t a2) {
    GAME& game = line.game();
    const int32_t f1 = game.ball_fielder;
    const int32_t f2 = game.covering_fielder;
    const int32_t f3 = game.relay_fielder;
    line.prefix();
    if (a2 == 23) {
        line.lit(a1 == 1 ? "Grounds into DOUBLE play, " : "Grounds into TRIPLE play, ")
            .lit("U")
            .number(f1)
            .lit("-")
            .number(f2);
        if (a1 == 1) line.lit("-").number(f3);
    } else if (a2 == 3) {
        line.lit("Lines into TRIPLE play, ").lit("U").number(f1);
    } else if (a2 == 2) {
        line.lit("Lines into TRIPLE play, ").number(f1);
        if (f2 != f1) line.lit("-").number(f2);
        line.lit("-").number(f3);
    }
    line.location().add();
}

void write_error(LINE& line, int32_t a1, int32_t a2) {
    line.cheer(5);
    switch (a2) {
        case 0:
            line.prefix()
                .lit(line.game().ball_type == BALL_GROUND ? "Reached on error, E" : "Reached on Error, E")
                .number(a1)
                .location();
            break;
        case 1:
            line.prefix().lit("Reached on error, E").number(a1).location();
            break;
        case 2:
            line.lit("Error on foul ball, E").number(a1);
            break;
        case 3:
            line.lit("Reached via error on receiving a throw, E").number(a1);
            break;
        case 4:
            line.lit("Single, Error in OF, E").number(a1).lit(", batter to second base");
            break;
        case 5:
            line.lit("Throwing error, E").number(a1);
            break;
        case 6:
            line.lit("Throwing error on steal attempt, E").number(a1);
            break;
        default:
            break;
    }
    line.add();
}

void write_runner_advance(LINE& line, int32_t a1, int32_t a2) {
    const PLAYER* runner = runner_at(line.game(), a2);
    if (runner == nullptr || a2 < 0 || a2 > 2) return;
    const int32_t reached = a2 + a1;  // 1 second, 2 third, 3 or more home
    if (a1 < 1 || (a2 == 1 && a1 > 2) || (a2 == 0 && a1 > 3)) return;
    if (reached >= 3) {
        line.lit("<b>").name(runner).lit(" scores</b>").add();
    } else {
        line.name(runner).lit(reached == 1 ? " to second" : " to third").add();
    }
}

void write_throw_on_advance(LINE& line, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
    const GAME& game = line.game();
    if ((a2 == 1 || a2 == 2) && runner_at(game, a2 - 1) == nullptr) return;
    const char* text = nullptr;
    if (a2 == 1) {
        text = a1 == 0 ? "Runner from 1st tags up, SAFE at 2nd" : "Runner from 1st tags up, OUT at 2nd";
    } else if (a2 == 2 && a3 == 1) {
        text = a1 != 0   ? "Runner from 2nd tags up, OUT at 3rd"
               : a4 == 1 ? "Runner from 2nd tags up, SAFE at 3rd, no throw"
                         : "Runner from 2nd tags up, SAFE at 3rd with throw";
    } else if (a2 == 2) {
        static const char* const safe[] = {"Runner from 2nd tries for 3rd, SAFE, no throw or cutoff",
                                           "Runner from 2nd tries for 3rd, SAFE, throw made to third",
                                           "Runner from 2nd tries for 3rd, SAFE, throw made at trailing runner, SAFE!",
                                           "Runner from 2nd tries for 3rd, SAFE, throw made at trailing runner, OUT!"};
        if (a1 == 1) {
            text = "Runner from 2nd tries for 3rd, OUT!";
        } else if (a4 >= 0 && a4 <= 3) {
            text = safe[a4];
        }
    } else if (a2 == 3 && a3 == 1) {
        if (a1 != 0) {
            text = "Runner from 3rd tags up, OUT at HOME";
        } else if (a4 == 0) {
            text = "<b>Runner from 3rd tags up, SCORES, no throw</b>";
        } else if (a4 == 1) {
            text = "<b>Runner from 3rd tags up, SCORES, throw made</b>";
        }
    } else if (a2 == 3 && a1 == 1) {
        text = a4 == 1   ? "Runner from 2nd tries for 3rd, throw and SAFE!"
               : a4 == 2 ? "Runner from 2nd tries for 3rd, throw and OUT! Double Play!"
               : a4 == 3 ? "<b>Runner from 2nd tries for 3rd, throw and ERROR! Runner scores!</b>"
                         : "Runner from 3rd tries for Home, throw and OUT!";
    } else if (a2 == 3) {
        if (a4 == 0) text = "<b>Runner from 3rd tries for Home, SAFE, no throw or cutoff</b>";
        if (a4 == 1) text = "<b>Runner from 3rd tries for Home, SAFE, throw made home</b>";
        if (a4 == 2 && a5 == 0)
            text = "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, SAFE at second!</b>";
        if (a4 == 2 && a5 == 1)
            text = "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, SAFE at third!</b>";
        if (a4 == 3 && a5 == 0)
            text = "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, OUT at second!</b>";
        if (a4 == 3 && a5 == 1)
            text = "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, OUT at third!</b>";
    }
    if (text != nullptr) line.lit(text).add();
}

void write_stolen_base(LINE& line, GAME_LOG& log, int32_t a1, int32_t a2, int32_t a4) {
    GAME& game = line.game();
    if (a2 == 1 || a2 == 2) {
        line.name(runner_at(game, a2 - 1));
        if (a1 == 0) line.lit(a2 == 1 ? " steals 2nd base" : " steals 3rd base");
        if (a1 == 1) line.lit(a2 == 1 ? " is caught stealing 2nd base" : " is caught stealing 3rd base");
        line.add();
        if (a4 == 1) LINE(log, game).lit(a2 == 1 ? "A strikeout!" : "That's a strikeout!").add();
    } else if (a2 == 3 && (a1 == 0 || a1 == 1)) {
        line.lit(game.offense_call == OFFENSE_SQUEEZE_BUNT ? "Squeeze bunt is on, " : "<b>Steal of home, ")
            .name(runner_at(game, 2))
            .lit(a1 == 0 ? " is safe</b>" : " is out")
            .add();
        if (a4 == 1) LINE(log, game).lit("Strikeout!").add();
    }
}

void write_pickoff(LINE& line, int32_t a1, int32_t a2) {
    const GAME& game = line.game();
    if (a2 < 0 || a2 > 2 || a1 < 0 || a1 > 2 || runner_at(game, a2) == nullptr) return;
    if (a1 == 0 && plays_in_background(game)) return;
    static const char* const bases[] = {"First", "Second", "Third"};
    static const char* const results[] = {" - No movement.", " - Out!", " - Error! E1"};
    line.lit("Pickoff Throw to ").lit(bases[a2]).lit(results[a1]).add();
}

void write_bunt(LINE& line, int32_t a1, int32_t a2, int32_t a3) {
    GAME& game = line.game();
    const int32_t f1 = game.ball_fielder;
    const int32_t f2 = game.covering_fielder;
    if (a2 == 2 || a2 == 3) line.cheer(5);
    line.prefix();
    if (a2 == 0) {
        line.lit("Ball");
        if (game.balls < 3) line.count_after(game.balls + 1, game.strikes);
    }
    if (a2 == 1) line.lit(a1 == 0 ? "Bunt missed!" : "Bunt missed, Strikeout!");
    if (a2 == 2) {
        line.lit("Bunted foul");
        if (a1 == 1) line.lit(", Strikeout!");
    }
    if (a2 == 3) {
        // Per kind: the texts of outcomes 0..3 and whether the fielders follow them.
        struct CELL {
            const char* text;
            bool fielders;
        };
        static const CELL cells[5][4] = {
            {{"Bunt for hit - play at first, batter safe!", false},
             {"Bunt for hit - play at first, batter OUT!", true},
             {nullptr, false},
             {nullptr, false}},
            {{"Sac Bunt - play at first, batter safe!", false},
             {"Sac Bunt - play at first, batter OUT!", true},
             {nullptr, false},
             {nullptr, false}},
            {{"Sac Bunt - play at second, runner safe!", false},
             {"Sac Bunt - play at second, runner OUT!", true},
             {"Sac Bunt - play at second, runner OUT -> throw to first, DP!", false},
             {nullptr, false}},
            {{"Sac Bunt - play at third, runner safe!", false},
             {"Sac Bunt - play at third, runner OUT!", true},
             {"Sac Bunt - play at third, runner OUT -> throw to first, DP!", false},
             {nullptr, false}},
            {{"Squeeze Bunt - play at first, runner scores, batter safe!", false},
             {"Squeeze Bunt - play at first, runner scores, batter OUT!", true},
             {"<b>Squeeze Bunt - play home, runner scores, batter safe!</b>", false},
             {"Squeeze Bunt - play home, runner OUT, batter safe!", true}},
        };
        if (a1 >= 0 && a1 <= 4 && a3 >= 0 && a3 <= 3 && cells[a1][a3].text != nullptr) {
            line.lit(cells[a1][a3].text);
            if (cells[a1][a3].fielders) {
                line.lit(" ");
                if (f1 == f2) {
                    line.lit("U").number(f1);
                } else {
                    line.number(f1).lit("-").number(f2);
                }
            }
        } else if (a1 == 5) {
            if (a3 == 1) {
                line.lit("Bunt - Flyout - DP at third!").lit(" ");
                if (f1 == f2) {
                    line.lit("U").number(f1);
                } else {
                    line.number(f1).lit("-").number(f2);
                }
            } else {
                line.lit("Bunt - Flyout!").lit(" F").number(f1);
            }
        }
    }
    line.add();
}

void write_half_inning_end(LINE& line, const GAME_LOG& log) {
    GAME& game = line.game();
    const int32_t batting = game.batting_side;
    // The runs of the half-inning are those booked on the score since it began and the play's runs not
    // booked yet, each once, whichever way the half-inning ended.
    const int32_t runs_now = game.runs_of(batting) + static_cast<int32_t>(game.scorers.size());
    const int32_t half_runs = std::max(0, runs_now - log.half_start_runs);
    line.lit(batting == 0 ? "Top of the " : "Bottom of the ")
        .ordinal(game.inning())
        .lit(" over -  ")
        .number(half_runs)
        .lit(" run(s), ")
        .number(game.half_inning_hits)
        .lit(" hit(s), ")
        .number(game.half_inning_errors)
        .lit(" error(s), ")
        .number(game.half_inning_lob)
        .lit(" left on base; ");
    const int32_t away = game.runs_of(0) + (batting == 0 ? static_cast<int32_t>(game.scorers.size()) : 0);
    const int32_t home = game.runs_of(1) + (batting == 1 ? static_cast<int32_t>(game.scorers.size()) : 0);
    line.team_name(game.sides[0].team, false)
        .lit(" ")
        .number(away)
        .lit(" - ")
        .team_name(game.sides[1].team, false)
        .lit(" ")
        .number(home)
        .add(LOG_LINE_FOOTER);
}

}  // namespace

const char* hit_location_code(int32_t index) {
    return index >= 0 && index < LOCATION_COUNT ? LOCATION_CODES[index] : nullptr;
}

void append_hit_location(std::string& text, int32_t ball_type, int32_t location) {
    static const char* const types[] = {" (Groundball, ", " (Line Drive, ", " (Flyball, ", " (Popup, "};
    text.append(ball_type >= 0 && ball_type <= 3 ? types[ball_type] : " (");
    const char* code = hit_location_code(location);
    text.append(code != nullptr ? code : "UNKNOWN");
    text.append(")");
}

void append_html_escaped(std::string& text, const char* name) {
    for (const char* c = name; *c != 0; ++c) {
        switch (*c) {
            case '<':
                text.append("&lt;");
                break;
            case '>':
                text.append("&gt;");
                break;
            case '&':
                text.append("&amp;");
                break;
            case '"':
                text.append("&quot;");
                break;
            default:
                text.push_back(*c);
        }
    }
}

void add_game_log_line(GAME_LOG& log, const std::string& text, int32_t kind) {
    if (log.short_pbp_active) {
        // The markup was left out as the line was written.
        log.short_lines.emplace_back(text, 0, std::min<size_t>(text.size(), 2048));
        return;
    }
    std::string& line = log.lines.emplace_back();
    const char* tag = kind >= 1 && kind <= 4 ? TAGS[kind] : "";
    line.reserve(5 + text.size());
    line.append(tag);
    line.append(text);
}

void write_game_log_event(GAME_LOG& log, GAME& game, int32_t event, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                          int32_t a5) {
    LINE line(log, game);
    switch (event) {
        case 0:
            line.prefix().lit("Called Strike").count_after(game.balls, game.strikes + 1).add();
            break;
        case 1:
            line.prefix().lit("Swinging Strike").count_after(game.balls, game.strikes + 1).add();
            break;
        case 2:
            line.prefix().lit("Ball").count_after(game.balls + 1, game.strikes).add();
            break;
        case 3: {
            line.prefix().lit("Foul Ball").lit(", location: ");
            const char* code = hit_location_code(game.hit_location);
            if (code != nullptr) {
                line.lit(code);
            } else {
                line.lit("UNKNOWN ").number(game.hit_location);
            }
            if (game.strikes < 2) line.count_after(game.balls, game.strikes + 1);
            line.add();
            break;
        }
        case 4:
            line.prefix()
                .lit("Strikes out ")
                .lit(game.current_pitch.result == PITCH_SWINGING_STRIKE ? " swinging" : " looking");
            if (a2 == 1) line.lit(" <b>wild pitch, reaches first!</b>");
            if (a2 == 2) line.lit(" <b>passed ball, reaches first!</b>");
            if (a2 == 3) line.lit(", 2-3 out at first.");
            line.add();
            break;
        case 5:
            line.prefix().lit(a2 == 1 ? "Intentional Walk" : "Base on Balls").add();
            break;
        case 6:
            line.prefix().lit("Reaches on Catchers interference").add();
            break;
        case 7:
            line.prefix().lit("Hit by Pitch").add();
            break;
        case 8:
            line.prefix().lit("<b>SINGLE</b> ").location().cheer9();
            if (a2 == 1) line.lit(" - OUT at second base trying to stretch hit.");
            if (a2 == 2 || a2 == 3) line.lit(" - runner OUT being hit by batted ball.");
            if (game.infield_hit) line.lit(" (infield hit)");
            line.add();
            break;
        case 9:
            line.prefix().lit("<b>DOUBLE</b> ").location().cheer(5);
            if (a2 == 1) line.lit(" - OUT at third base trying to stretch hit.");
            line.add();
            break;
        case 11:
            line.cheer(5).prefix().lit("<b>TRIPLE</b> ").location().add();
            break;
        case 12: {
            static const char* const kinds[] = {" <b>SOLO HOME RUN</b> ", " <b>2-RUN HOME RUN</b> ",
                                                " <b>3-RUN HOME RUN</b> ", " <b>GRAND SLAM HOME RUN</b> "};
            line.cheer(5).prefix().lit(kinds[std::min(game.count_runners(), 3)]).location();
            if (a2 == 1) {
                line.lit(" (Inside the Park)");
            } else {
                line.lit(", Distance : ").number(game.home_run_distance).lit(" ft");
            }
            line.add();
            break;
        }
        case 13: {
            line.cheer(5).prefix();
            const int32_t f1 = game.ball_fielder;
            const int32_t f2 = game.covering_fielder;
            if (a1 == 1) {
                line.lit("Ground out ");
            } else {
                line.lit(a3 == 1 ? "Fielders Choice attempt at " : "Fielders Choice at ");
                if (a1 == 4) {
                    line.lit("home");
                } else {
                    line.ordinal(a1);
                }
                line.lit(a3 == 1 ? ", Runner SAFE. " : ", ");
            }
            if (f2 == 0 || a2 == 3 || (a2 >= 11 && a2 <= 13)) {
                line.lit("U").number(f1);
            } else if (a2 == 4) {
                line.lit("2-").number(f1).lit("-").number(f2);
            } else {
                line.number(f1).lit("-").number(f2);
            }
            line.location().add();
            break;
        }
        case 14:
            line.cheer(5).prefix().lit(" Fly out, F").number(game.ball_fielder).lit(" ").location().add();
            break;
        case 15:
            line.cheer(5);
            write_fielders_choice(line, a1, a2, a3, a4);
            break;
        case 16:
            line.cheer(5);
            write_multiple_play(line, a1, a2);
            break;
        case 17:
            write_error(line, a1, a2);
            break;
        case 18:
            write_runner_advance(line, a1, a2);
            break;
        case 20:
            write_throw_on_advance(line, a1, a2, a3, a4, a5);
            break;
        case 21:
            write_stolen_base(line, log, a1, a2, a4);
            break;
        case 22:
            line.lit("Balk!").add();
            break;
        case 23:
            line.lit("Wild Pitch!").add();
            break;
        case 24:
            line.lit("Passed Ball!").add();
            break;
        case 25:
            write_pickoff(line, a1, a2);
            break;
        case 26:
            if (a2 == 0 && runner_at(game, 0) != nullptr && (a1 == 1 || a1 == 2)) {
                line.lit(a1 == 1 ? "Pickoff Throw by Catcher to First - Out!"
                                 : "Pickoff Throw by Catcher to First - Error! E2")
                    .add();
            }
            break;
        case 27:
            write_bunt(line, a1, a2, a3);
            break;
        case 28: {
            if (a2 >= 1 && a2 <= 3) {
                line.lit("Pinch Runner at ").ordinal(a2).name(runner_at(game, a2 - 1)).lit(": ");
            } else {
                const PLAYER* batter = player_at(game, game.batter);
                const bool pinch = game.batter != NO_GAME_PLAYER &&
                                   game.players[game.batter].game_position == GP_PINCH_HITTER &&
                                   game.players[game.batter].batting.pa == 0;
                line.lit(pinch ? "Pinch Hitting: " : "Batting: ")
                    .hand(batter != nullptr ? batter->bats : 0)
                    .lit("HB ")
                    .name(batter);
            }
            line.add(LOG_LINE_BLOCK);
            break;
        }
        case 29: {
            if (!game.keep_game_log) break;
            const PLAYER* pitcher = player_at(game, game.pitcher);
            line.lit("Pitching: ").hand(pitcher != nullptr ? pitcher->throws : 0).lit("HP ").name(pitcher);
            line.add(LOG_LINE_BLOCK);
            break;
        }
        case 30: {
            if (a2 < 1 || a2 >= 10) break;
            const PLAYER* player = player_at(game, game.get_lineup_player(a2));
            if (player == nullptr) break;
            line.lit("Now ").lit(a2 >= 7 ? "in " : "at ").lit(position_abbreviation(a2)).lit(": ").name(player);
            line.add(LOG_LINE_BLOCK);
            break;
        }
        case 32: {
            const int32_t away = game.runs_of(0);
            const int32_t home = game.runs_of(1);
            const bool home_wins = home > away;
            line.lit("Game Over ... ")
                .team_name(game.sides[home_wins ? 1 : 0].team, false)
                .lit(" defeats ")
                .team_name(game.sides[home_wins ? 0 : 1].team, false)
                .lit(", ")
                .number(home_wins ? home : away)
                .lit(" to ")
                .number(home_wins ? away : home)
                .add(LOG_LINE_TITLE);
            break;
        }
        case 33:
            write_half_inning_end(line, log);
            break;
        case 34: {
            const PLAYER* pitcher = player_at(game, game.pitcher);
            line.lit(game.batting_side == 0 ? "Top of the " : "Bottom of the ")
                .ordinal(game.inning())
                .lit(" -  ")
                .team_name(game.sides[game.batting_side].team, true)
                .lit(" batting - Pitching for ")
                .team_name(game.sides[game.fielding_side].team, true)
                .lit(" : ")
                .hand(pitcher != nullptr ? pitcher->throws : 0)
                .lit("HP ")
                .name(pitcher)
                .add(LOG_LINE_TITLE);
            break;
        }
        case 36:
            if (a2 == 0) line.lit("Hidden ball trick at third base, runner out!").add();
            if (a2 == 1) line.lit("SINGLE, but batter called out on appeal for missing first base!").add();
            if (a2 == 2 && a1 == 1) line.lit("SINGLE, thrown out at second!").add();
            if (a2 == 3) {
                line.lit(a1 == 1 ? "Runner from 2nd tries for 3rd, OUT after rundown."
                                 : "Runner from 2nd tries for 3rd, SAFE after rundown.")
                    .add();
            }
            break;
        default:
            // Events without a line of their own (10, 19, 31, 35) and any event outside the table.
            break;
    }
}

bool write_game_log_file(const GAME_LOG& log, const GAME& game) {
    DATABASE* database = gs_game_database;
    if (database == nullptr || game.scheduled_game == nullptr) return true;
    const FOLDER* folder = database->get_folder(LEAGUE_FOLDER_TXT_LEAGUES);
    if (folder == nullptr) return true;
    return write_game_log_file(log, *folder, game.scheduled_game->game_id);
}

bool write_game_log_file(const GAME_LOG& log, const FOLDER& folder, int32_t game_id) {
    char name[48];
    std::snprintf(name, sizeof name, "log_%d.txt", static_cast<int>(game_id));
    DATA_FILE* file = open_data_file_savely(folder, name, SAVELY_WRITE, true);
    if (file == nullptr) return false;
    bool written = true;
    for (const std::string& line : log.lines) {
        if (line.empty()) continue;
        if (file->write(line.data(), static_cast<int32_t>(line.size())) != static_cast<int32_t>(line.size()) ||
            file->write("\n", 1) != 1) {
            written = false;
            break;
        }
    }
    return close_data_file(&file) && written;
}
