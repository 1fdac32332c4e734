// The game log's writers, its compact record, its hit-location codes and its file.
#include "simulation/presentation/game_log.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <type_traits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// An entry's place in the array is the hit location number that the facts carry, so entries may
// not be inserted, removed or sorted: a stored record would then print other places. Number 12
// gives "3", and "2F" stands at the very end with number 86, outside the alphabetical run.
const char* const LOCATION_CODES[] = {
    "13",   "13S",  "15",   "15S",  "23",   "23F",  "25",   "25F",  "2L",   "2LF",  "2R",   "2RF",  "3",
    "34",   "34D",  "34S",  "3D",   "3DF",  "3F",   "3L",   "3S",   "3SF",  "4",    "4D",   "4M",   "4MD",
    "4MS",  "4S",   "5",    "56",   "56D",  "56S",  "5D",   "5DF",  "5F",   "5L",   "5S",   "5SF",  "6",
    "6D",   "6M",   "6MD",  "6MS",  "6S",   "78D",  "78M",  "78S",  "78XD", "7D",   "7LD",  "7LDF", "7LM",
    "7LMF", "7LS",  "7LSF", "7M",   "7S",   "89D",  "89M",  "89S",  "89XD", "8LD",  "8LM",  "8LS",  "8LXD",
    "8RD",  "8RM",  "8RS",  "8RXD", "9D",   "9LD",  "9LDF", "9LM",  "9LMF", "9LS",  "9LSF", "9M",   "9S",
    "HP",   "W LL", "W L",  "W LC", "W C",  "W RC", "W R",  "W RL", "2F"};
// Derived from the array, so the range check in hit_location_code follows when a code is appended.
constexpr int32_t LOCATION_COUNT = static_cast<int32_t>(sizeof(LOCATION_CODES) / sizeof(LOCATION_CODES[0]));

// Indexed by the line kind. Each tag from 1 to 4 is five characters long with its tab, which is
// the 5 that LINE::add reserves.
const char* const TAGS[] = {"", "[%T]\t", "[%B]\t", "[%N]\t", "[%F]\t"};

// The position abbreviations of the defensive change's line.
const char* position_abbreviation(int32_t position) {
    // The first entry only keeps the numbering aligned, so that position 1 is "P"; the range test
    // below starts at 1.
    static const char* const names[] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                        "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    return position >= 1 && position <= 13 ? names[position] : "-";
}

// One line being written: the working text of the writers (kept for the process, so that a line costs
// no allocation beyond the kept copy), the facts of the event it tells and where it goes. A line of the short
// play-by-play goes plain to the log's short lines and queues its cheers on the game being played.
class LINE {
public:
    // Output, facts and names are held by reference and must outlive the line. A null shown_game
    // selects the kept log with its markup; a game selects the short play-by-play. Constructing a
    // LINE empties the shared working text, so an earlier line has to be added before another is
    // made.
    LINE(std::vector<std::string>& out, const GAME_LOG_FACTS& facts, const GAME_LOG_NAMES& names, GAME* shown_game)
        : out_(out), facts_(facts), names_(names), shown_game_(shown_game), text_(working()) {
        text_.clear();
    }

    bool short_mode() const { return shown_game_ != nullptr; }
    const GAME_LOG_FACTS& game() const { return facts_; }

    // A literal that may hold markup: in the short play-by-play the markup is left out.
    LINE& lit(const char* literal) {
        // Here "<b>SINGLE</b> " becomes "SINGLE ". The flag starts anew at each call, so a tag may
        // not be split over two calls, and a literal may not use '<' as plain text, as what
        // follows it would be dropped up to the next '>'.
        if (!short_mode()) {
            text_.append(literal);
            return *this;
        }
        bool in_tag = false;
        for (const char* c = literal; *c != 0; ++c) {
            if (*c == '<') in_tag = true;
            if (!in_tag) text_.push_back(*c);
            // Cleared after the append test, so that the closing '>' itself is left out too.
            if (*c == '>') in_tag = false;
        }
        return *this;
    }
    LINE& number(int32_t value) {
        // The longest value, -2147483648, takes 11 characters and the terminator.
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
    LINE& name(int32_t player) {
        // An empty base or an unknown player adds nothing; the rest of the line is still written,
        // so a writer that needs a player has to test for him first.
        if (player < 0) return *this;
        const char* shown = names_.shown_name(player);
        if (shown == nullptr) return *this;
        if (short_mode()) {
            text_.append(shown);
            return *this;
        }
        // The page name and the shown name may share scratch texts: the shown name is copied first.
        shown_.assign(shown);
        const char* page = names_.page_name(player);
        text_.append("<a href=\"../players/");
        // Without a page name the link keeps its form and the name is still shown.
        text_.append(page != nullptr ? page : "");
        text_.append("\">");
        append_html_escaped(text_, shown_.c_str());
        text_.append("</a>");
        return *this;
    }
    LINE& team_name(int32_t side, bool with_nickname) {
        // The escaping is for the HTML of the kept log; the short play-by-play is plain text and
        // takes the name as it is.
        const char* shown = names_.team_name(side, with_nickname);
        if (shown == nullptr) return *this;
        if (short_mode()) {
            text_.append(shown);
        } else {
            append_html_escaped(text_, shown);
        }
        return *this;
    }
    LINE& hand(int32_t code) {
        // Callers append "HB " or "HP " straight after it, so no space is added here.
        text_.append(get_handedness_string(code, false).c_str());
        return *this;
    }
    // The count before the pitch: "2-1: ", or "2-1 Pitch: " in the short play-by-play.
    LINE& prefix() {
        number(facts_.balls).lit("-").number(facts_.strikes).lit(short_mode() ? " Pitch: " : ": ");
        return *this;
    }
    LINE& count_after(int32_t balls, int32_t strikes) {
        // The caller passes the count as it will be after the pitch, since the facts hold the one
        // before it. A called strike at 2-1 reads "2-1 Pitch: Called Strike, count goes to 2-2";
        // the kept log leaves the tail out.
        if (short_mode()) lit(", count goes to ").number(balls).lit("-").number(strikes);
        return *this;
    }
    LINE& location() {
        append_hit_location(text_, facts_.ball_type, facts_.hit_location);
        return *this;
    }
    // The cheers of the short play-by-play: the loud one (sound 10) or sound 9 (GAME::queue_sound_kind9_10).
    LINE& cheer() {
        // The sound is queued when this is called, not when the line is added, so its place in a
        // chain does not change the text. Lines made from the record have no game and queue
        // nothing.
        if (short_mode()) shown_game_->queue_sound_kind9_10(true);
        return *this;
    }
    LINE& cheer9() {
        if (short_mode()) shown_game_->queue_sound_kind9_10(false);
        return *this;
    }
    // A kept line is tagged with its kind; a line of the short play-by-play goes as it is (its markup was
    // left out as it was written), cut to 2048 characters.
    void add(int32_t kind = LOG_LINE_TEXT) {
        if (short_mode()) {
            // The kind is ignored here, so titles and footers reach the short lines without a tag.
            out_.emplace_back(text_, 0, std::min<size_t>(text_.size(), 2048));
            return;
        }
        // The text is copied and the working text is not cleared: a second add on the same LINE
        // would repeat the whole first line. Writers that tell two lines use next() for the
        // second.
        std::string& line = out_.emplace_back();
        // A kind outside 1 to 4 goes untagged instead of reading past the table.
        const char* tag = kind >= 1 && kind <= 4 ? TAGS[kind] : "";
        line.reserve(5 + text_.size());
        line.append(tag);
        line.append(text_);
    }
    // Another line of the same event.
    LINE next() const { return LINE(out_, facts_, names_, shown_game_); }

private:
    static std::string& working() {
        // One string for all LINE objects: its capacity survives from line to line, at the price
        // that just one line can be under construction at a time.
        static std::string text;
        return text;
    }

    std::vector<std::string>& out_;
    const GAME_LOG_FACTS& facts_;
    const GAME_LOG_NAMES& names_;
    GAME* shown_game_;
    std::string& text_;
    // Holds the shown name while the page name is fetched; a member, so that several names in one
    // line reuse its room.
    std::string shown_;
};

// Tells event 15. a2 selects the play, a4 equal to 1 means a single out and other values a double
// play, and a1 is the base named in the unassisted choice. With a2 17, a4 2 and fielders 6, 4 and
// 3 the line reads "Grounds into double play, 6-4-3" and the location.
void write_fielders_choice(LINE& line, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    const GAME_LOG_FACTS& game = line.game();
    const int32_t f1 = game.ball_fielder;
    const int32_t f2 = game.covering_fielder;
    const int32_t f3 = game.relay_fielder;
    // Balls caught in the air return from here, so the switch below deals with ground balls. a3
    // equal to 1 makes it a plain fly out, whichever of the two values a2 has.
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
    // a4 is read for the ground balls alone; the air plays above do not look at it.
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
        // An unlisted a2 still gives a line, made of the count and the location.
        default:
            break;
    }
    line.location().add();
}

// Tells event 16. a2 23 is a ground ball, where a1 equal to 1 means two outs and anything else
// three; a2 3 is a liner turned by one fielder, and a2 2 a liner with throws.
void write_multiple_play(LINE& line, int32_t a1, int32_t a2) {
    const GAME_LOG_FACTS& game = line.game();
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
        // The third fielder is named for the double play; the triple play stops at the second one.
        if (a1 == 1) line.lit("-").number(f3);
    } else if (a2 == 3) {
        line.lit("Lines into TRIPLE play, ").lit("U").number(f1);
    } else if (a2 == 2) {
        line.lit("Lines into TRIPLE play, ").number(f1);
        // A fielder who makes the first two outs himself is named once: 6, 6 and 3 give "6-3",
        // while 4, 6 and 3 give "4-6-3".
        if (f2 != f1) line.lit("-").number(f2);
        line.lit("-").number(f3);
    }
    line.location().add();
}

// Tells event 17: a1 is the number printed after the E and a2 the kind of error. Kinds 0 and 1
// come from a ball in play and carry count and location; the others are written without them.
void write_error(LINE& line, int32_t a1, int32_t a2) {
    line.cheer();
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
        // An unlisted kind adds an empty line, which game_log_text leaves out of the file's text.
        default:
            break;
    }
    line.add();
}

// Tells event 18: a2 is the base the runner stands on, 0 for first, and a1 how many bases he
// advances. He is looked up on his old base, so the event has to be reported before he is moved in
// the game. From second with a1 2 the sum is 3 and he scores.
void write_runner_advance(LINE& line, int32_t a1, int32_t a2) {
    const int32_t runner = line.game().runner_on(a2);
    if (runner < 0 || a2 < 0 || a2 > 2) return;
    const int32_t reached = a2 + a1;  // 1 second, 2 third, 3 or more home
    // Drops advances past home: at most two bases from second and three from first. From third,
    // one or more bases all count as scoring.
    if (a1 < 1 || (a2 == 1 && a1 > 2) || (a2 == 0 && a1 > 3)) return;
    if (reached >= 3) {
        line.lit("<b>").name(runner).lit(" scores</b>").add();
    } else {
        line.name(runner).lit(reached == 1 ? " to second" : " to third").add();
    }
}

// Tells event 20. a2 is the base the runner comes from, counted from 1 here, a1 equal to 1 means
// out, a3 equal to 1 means he tagged up, and a4 and a5 say where the throw went and how it ended.
// The text is picked first, and a combination without one writes no line.
void write_throw_on_advance(LINE& line, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
    const GAME_LOG_FACTS& game = line.game();
    // With nobody on first or second there is nothing to tell; the runner from third is not
    // checked.
    if ((a2 == 1 || a2 == 2) && game.runner_on(a2 - 1) < 0) return;
    const char* text = nullptr;
    // The order of the branches matters: for second and third the tag-up case is tested first, so
    // the later branches for those bases can take a3 as not 1.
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
            // For a runner from second who is safe, a4 is the index into these texts: 3 means that
            // the throw went behind him and the trailing runner was out.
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
        // Here a4 from 1 to 3 turns the line to the runner from second; any other value tells that
        // the runner from third was out at home.
        text = a4 == 1   ? "Runner from 2nd tries for 3rd, throw and SAFE!"
               : a4 == 2 ? "Runner from 2nd tries for 3rd, throw and OUT! Double Play!"
               : a4 == 3 ? "<b>Runner from 2nd tries for 3rd, throw and ERROR! Runner scores!</b>"
                         : "Runner from 3rd tries for Home, throw and OUT!";
    } else if (a2 == 3) {
        // a4 is 0 for no throw, 1 for a throw home, 2 or 3 for a throw at the trailing runner who
        // is safe or out. a5 matters just for the last two, where it picks second or third base.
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
    // Literals holding <b> go through lit, so that the short play-by-play loses the tags.
    if (text != nullptr) line.lit(text).add();
}

// Tells event 21: a2 is the base being stolen, 1 for second up to 3 for home, so the runner is
// found one base back. a4 equal to 1 means that the pitch was also a strikeout, told on a line of
// its own.
void write_stolen_base(LINE& line, int32_t a1, int32_t a2, int32_t a4) {
    const GAME_LOG_FACTS& game = line.game();
    if (a2 == 1 || a2 == 2) {
        line.name(game.runner_on(a2 - 1));
        if (a1 == 0) line.lit(a2 == 1 ? " steals 2nd base" : " steals 3rd base");
        if (a1 == 1) line.lit(a2 == 1 ? " is caught stealing 2nd base" : " is caught stealing 3rd base");
        line.add();
        // The steal has been added by now, which is what lets next() empty the shared text.
        if (a4 == 1) line.next().lit(a2 == 1 ? "A strikeout!" : "That's a strikeout!").add();
    } else if (a2 == 3 && (a1 == 0 || a1 == 1)) {
        line.lit(game.squeeze != 0 ? "Squeeze bunt is on, " : "<b>Steal of home, ")
            .name(game.runner_on(2))
            .lit(a1 == 0 ? " is safe</b>" : " is out")
            .add();
        if (a4 == 1) line.next().lit("Strikeout!").add();
    }
}

// Tells event 25: a2 is the base from 0 for first and a1 the result. With a2 0 and a1 2 it reads
// "Pickoff Throw to First - Error! E1". Values outside the tables or an empty base write nothing.
void write_pickoff(LINE& line, int32_t a1, int32_t a2) {
    const GAME_LOG_FACTS& game = line.game();
    if (a2 < 0 || a2 > 2 || a1 < 0 || a1 > 2 || game.runner_on(a2) < 0) return;
    // Throws without a result are left out for a game played in the background; outs and errors
    // are still told there.
    if (a1 == 0 && game.background != 0) return;
    static const char* const bases[] = {"First", "Second", "Third"};
    static const char* const results[] = {" - No movement.", " - Out!", " - Error! E1"};
    line.lit("Pickoff Throw to ").lit(bases[a2]).lit(results[a1]).add();
}

// Tells event 27. a2 says what became of the pitch: 0 ball, 1 missed, 2 foul, 3 in play. a1
// changes its meaning with it: for a miss or a foul it marks the strikeout, for a ball in play it
// is the kind of bunt, and a3 is then the outcome.
void write_bunt(LINE& line, int32_t a1, int32_t a2, int32_t a3) {
    const GAME_LOG_FACTS& game = line.game();
    const int32_t f1 = game.ball_fielder;
    const int32_t f2 = game.covering_fielder;
    if (a2 == 2 || a2 == 3) line.cheer();
    line.prefix();
    if (a2 == 0) line.lit("Ball");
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
        // Rows are the kinds 0 to 4. A null text marks an outcome that the kind does not have.
        // Kind 2 with outcome 1 and fielders 1 and 6 reads "Sac Bunt - play at second, runner OUT!
        // 1-6".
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
        // The ranges are tested before the table is read. An outcome with a null text falls
        // through both branches, and the line is the count alone.
        if (a1 >= 0 && a1 <= 4 && a3 >= 0 && a3 <= 3 && cells[a1][a3].text != nullptr) {
            line.lit(cells[a1][a3].text);
            if (cells[a1][a3].fielders) {
                line.lit(" ");
                // The same fielder twice means that he made the out unassisted, written as "U" and
                // his number.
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

// Tells event 33. The batting side is still the one whose half has ended, so the event must be
// reported before the sides change and before the counts of the half-inning are cleared.
void write_half_inning_end(LINE& line) {
    const GAME_LOG_FACTS& game = line.game();
    const int32_t batting = game.batting_side;
    // The runs of the half-inning are those booked on the score since it began and the play's runs not
    // booked yet, each once, whichever way the half-inning ended.
    const int32_t runs_now = game.runs_of(batting) + game.pending_runs;
    // With 3 runs at the start of the half, 4 on the score now and 2 pending, this gives 4 + 2 - 3
    // = 3. A negative difference is shown as 0.
    const int32_t half_runs = std::max(0, runs_now - game.half_start_runs);
    line.lit(batting == 0 ? "Top of the " : "Bottom of the ")
        .ordinal(game.inning)
        .lit(" over -  ")
        .number(half_runs)
        .lit(" run(s), ")
        .number(game.half_inning_hits)
        .lit(" hit(s), ")
        .number(game.half_inning_errors)
        .lit(" error(s), ")
        .number(game.half_inning_lob)
        .lit(" left on base; ");
    // Pending runs belong to the batting side, so they are added to one of the two totals. Without
    // them the footer could disagree with the half-inning's runs on the same line.
    const int32_t away = game.runs_of(0) + (batting == 0 ? game.pending_runs : 0);
    const int32_t home = game.runs_of(1) + (batting == 1 ? game.pending_runs : 0);
    line.team_name(0, false)
        .lit(" ")
        .number(away)
        .lit(" - ")
        .team_name(1, false)
        .lit(" ")
        .number(home)
        .add(LOG_LINE_FOOTER);
}

// The line (or lines) of the event the facts tell.
void write_event_line(LINE& line) {
    // Works from the facts and names alone, so the same code tells an event live and from the
    // stored record. What a1 to a5 mean depends on the event number, and some combinations write
    // no line.
    const GAME_LOG_FACTS& game = line.game();
    const int32_t a1 = game.a1;
    const int32_t a2 = game.a2;
    const int32_t a3 = game.a3;
    const int32_t a4 = game.a4;
    const int32_t a5 = game.a5;
    switch (game.event) {
        case 0:
            // The facts hold the count before the pitch, hence the strike added here for the tail
            // of the short play-by-play.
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
            // The bare code is used instead of location(), since a foul is told without its ball
            // type. An unknown place shows its number.
            const char* code = hit_location_code(game.hit_location);
            if (code != nullptr) {
                line.lit(code);
            } else {
                line.lit("UNKNOWN ").number(game.hit_location);
            }
            // A foul with two strikes leaves the count as it was, so no new count is announced.
            if (game.strikes < 2) line.count_after(game.balls, game.strikes + 1);
            line.add();
            break;
        }
        case 4:
            line.prefix()
                .lit("Strikes out ")
                .lit(game.swinging != 0 ? " swinging" : " looking");
            // a2 tells how the play went on after the third strike; with 0 the batter is simply
            // out.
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
            // A single queues the lesser cheer, extra-base hits the loud one.
            line.prefix().lit("<b>SINGLE</b> ").location().cheer9();
            if (a2 == 1) line.lit(" - OUT at second base trying to stretch hit.");
            if (a2 == 2 || a2 == 3) line.lit(" - runner OUT being hit by batted ball.");
            if (game.infield_hit != 0) line.lit(" (infield hit)");
            line.add();
            break;
        case 9:
            line.prefix().lit("<b>DOUBLE</b> ").location().cheer();
            if (a2 == 1) line.lit(" - OUT at third base trying to stretch hit.");
            line.add();
            break;
        case 11:
            line.cheer().prefix().lit("<b>TRIPLE</b> ").location().add();
            break;
        case 12: {
            static const char* const kinds[] = {" <b>SOLO HOME RUN</b> ", " <b>2-RUN HOME RUN</b> ",
                                                " <b>3-RUN HOME RUN</b> ", " <b>GRAND SLAM HOME RUN</b> "};
            // The runners on base choose the text: two runners give index 2, "3-RUN HOME RUN". The
            // cap keeps the index within the four texts.
            line.cheer().prefix().lit(kinds[std::min(game.count_runners(), 3)]).location();
            // An inside-the-park home run is told without a distance.
            if (a2 == 1) {
                line.lit(" (Inside the Park)");
            } else {
                line.lit(", Distance : ").number(game.home_run_distance).lit(" ft");
            }
            line.add();
            break;
        }
        case 13: {
            line.cheer().prefix();
            const int32_t f1 = game.ball_fielder;
            const int32_t f2 = game.covering_fielder;
            // a1 is the base where the out was tried: 1 is the plain ground out, 4 is spelled
            // "home" and the rest go out as ordinals. a3 equal to 1 means that the runner was
            // safe.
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
            // Without a covering fielder, or for these kinds of play, the first fielder did it
            // alone. Kind 4 puts the catcher in front: fielders 5 and 3 give "2-5-3".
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
            line.cheer().prefix().lit(" Fly out, F").number(game.ball_fielder).lit(" ").location().add();
            break;
        case 15:
            line.cheer();
            write_fielders_choice(line, a1, a2, a3, a4);
            break;
        case 16:
            line.cheer();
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
            write_stolen_base(line, a1, a2, a4);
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
            // The catcher's throw is told for first base and just for an out or an error; a throw
            // without a result gives no line.
            if (a2 == 0 && game.runner_on(0) >= 0 && (a1 == 1 || a1 == 2)) {
                line.lit(a1 == 1 ? "Pickoff Throw by Catcher to First - Out!"
                                 : "Pickoff Throw by Catcher to First - Error! E2")
                    .add();
            }
            break;
        case 27:
            write_bunt(line, a1, a2, a3);
            break;
        case 28: {
            // a2 from 1 to 3 names the base of a pinch runner, who must already stand there when
            // the event is reported. Any other value announces the batter.
            if (a2 >= 1 && a2 <= 3) {
                line.lit("Pinch Runner at ").ordinal(a2).name(game.runner_on(a2 - 1)).lit(": ");
            } else {
                line.lit(game.batter_pinch != 0 ? "Pinch Hitting: " : "Batting: ")
                    .hand(game.batter_bats)
                    .lit("HB ")
                    .name(game.batter);
            }
            line.add(LOG_LINE_BLOCK);
            break;
        }
        case 29: {
            // The announcement of a pitcher is dropped unless the game keeps its log. The flag is
            // one of the facts, so a stored record gives the same answer later.
            if (game.keeps_log == 0) break;
            line.lit("Pitching: ").hand(game.pitcher_throws).lit("HP ").name(game.pitcher);
            line.add(LOG_LINE_BLOCK);
            break;
        }
        case 30: {
            // The same range as in take_facts, which looks the player up for positions 1 to 9
            // alone. The outfield positions from 7 read "in", the others "at".
            if (a2 < 1 || a2 >= 10) break;
            if (game.lineup_player < 0) break;
            line.lit("Now ").lit(a2 >= 7 ? "in " : "at ").lit(position_abbreviation(a2)).lit(": ").name(game.lineup_player);
            line.add(LOG_LINE_BLOCK);
            break;
        }
        case 32: {
            const int32_t away = game.runs_of(0);
            const int32_t home = game.runs_of(1);
            const bool home_wins = home > away;
            line.lit("Game Over ... ")
                .team_name(home_wins ? 1 : 0, false)
                .lit(" defeats ")
                .team_name(home_wins ? 0 : 1, false)
                .lit(", ")
                .number(home_wins ? home : away)
                .lit(" to ")
                .number(home_wins ? away : home)
                .add(LOG_LINE_TITLE);
            break;
        }
        case 33:
            write_half_inning_end(line);
            break;
        case 34: {
            // Opens a half-inning, so the sides and the pitcher must already be those of the new
            // half when the event is reported.
            line.lit(game.batting_side == 0 ? "Top of the " : "Bottom of the ")
                .ordinal(game.inning)
                .lit(" -  ")
                .team_name(game.batting_side, true)
                .lit(" batting - Pitching for ")
                .team_name(game.fielding_side, true)
                .lit(" : ")
                .hand(game.pitcher_throws)
                .lit("HP ")
                .name(game.pitcher)
                .add(LOG_LINE_TITLE);
            break;
        }
        case 36:
            // The tests exclude one another, so at most one add runs; a second on this LINE would
            // repeat the first text.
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

// --- The compact record ----------------------------------------------------------------------------

// The facts as the record's numbers: the mask's bit i is the i-th field.
constexpr int32_t FACT_COUNT = static_cast<int32_t>(sizeof(GAME_LOG_FACTS) / sizeof(int32_t));
// The record's code copies the facts as raw memory and numbers the fields by offset. A wider
// field, a pointer or padding would break both. The order of the fields is part of the record's
// format: moving one changes what a stored record means.
static_assert(std::is_trivially_copyable_v<GAME_LOG_FACTS> && sizeof(GAME_LOG_FACTS) == FACT_COUNT * sizeof(int32_t),
              "the facts are 32-bit numbers only");
static_assert(FACT_COUNT <= 64, "the mask is 64 bits");
// A field at byte 12 is fact 3.
constexpr int32_t fact_of(size_t offset) { return static_cast<int32_t>(offset / sizeof(int32_t)); }

// The facts that name a player, a bit each: his index is marked, so that his name is kept with the record.
constexpr uint64_t NAMING_FACTS = ((2ull << fact_of(offsetof(GAME_LOG_FACTS, lineup_player))) - 1) &
                                  ~((1ull << fact_of(offsetof(GAME_LOG_FACTS, batter))) - 1);

// Reads seven bits a byte, the lowest first, until a byte without the top bit, and moves "at" past
// what was read. Returns false when the bytes run out or when ten bytes pass without an end.
bool get_varint(const std::vector<uint8_t>& in, size_t& at, uint64_t& value) {
    value = 0;
    for (int32_t shift = 0; shift < 64; shift += 7) {
        if (at >= in.size()) return false;
        const uint8_t byte = in[at++];
        value |= static_cast<uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) return true;
    }
    return false;
}

uint64_t zigzag(int32_t value) {
    // Puts the sign in the lowest bit so that small negatives stay short: 0, -1, 1 and -2 become
    // 0, 1, 2 and 3. The work is done in 32 bits, so the result fits in five varint bytes.
    return (static_cast<uint32_t>(value) << 1) ^ static_cast<uint32_t>(value >> 31);
}
int32_t unzigzag(uint64_t value) {
    const uint32_t z = static_cast<uint32_t>(value);
    // Undoes zigzag: the lowest bit, when set, turns the mask to all ones. For 3 that is 1 with
    // its bits flipped, -2.
    return static_cast<int32_t>((z >> 1) ^ (0u - (z & 1u)));
}

void mark_named(std::vector<uint64_t>& named, int32_t index) {
    // A negative index means nobody. The set grows as needed: index 130 sets bit 2 of word 2.
    if (index < 0) return;
    const size_t word = static_cast<size_t>(index) / 64;
    if (word >= named.size()) named.resize(word + 1, 0);
    named[word] |= 1ull << (static_cast<uint32_t>(index) % 64);
}

// Forced inline into the writer: it is taken at every event of every game, and its nine arguments would
// otherwise go by the stack.
[[gnu::always_inline]] inline void take_facts(GAME_LOG_FACTS& facts, const GAME_LOG& log, const GAME& game,
                                              int32_t event, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                                              int32_t a5) {
    // Copies what a line may need out of the game at this moment, so that it can be told later
    // without the game. A fact added to the struct has to be set here as well, since the slot
    // being filled still holds the facts of an older event.
    facts.event = event;
    facts.a1 = a1;
    facts.a2 = a2;
    facts.a3 = a3;
    facts.a4 = a4;
    facts.a5 = a5;
    facts.balls = game.balls;
    facts.strikes = game.strikes;
    facts.ball_type = game.ball_type;
    facts.hit_location = game.hit_location;
    facts.ball_fielder = game.ball_fielder;
    facts.covering_fielder = game.covering_fielder;
    facts.relay_fielder = game.relay_fielder;
    // The game's players, each looked up once: an index with a player, else none (-1).
    const GAME_PLAYER* const players = game.players.data();
    const size_t count = game.players.size();
    // Gives the player's entry only for an index in range that has a player. An index that fails
    // becomes -1, which LINE::name writes as nothing.
    const auto block_of = [players, count](int16_t index) -> const GAME_PLAYER* {
        return index >= 0 && static_cast<size_t>(index) < count && players[index].player != nullptr ? players + index
                                                                                                      : nullptr;
    };
    const auto known = [&block_of](int16_t index) { return block_of(index) != nullptr ? index : -1; };
    const GAME_PLAYER* batter = block_of(game.batter);
    const GAME_PLAYER* pitcher = block_of(game.pitcher);
    facts.batter = batter != nullptr ? game.batter : -1;
    facts.runner_first = known(game.runner_on(0));
    facts.runner_second = known(game.runner_on(1));
    facts.runner_third = known(game.runner_on(2));
    facts.pitcher = pitcher != nullptr ? game.pitcher : -1;
    facts.swinging = game.current_pitch.result == PITCH_SWINGING_STRIKE ? 1 : 0;
    facts.infield_hit = game.infield_hit != 0 ? 1 : 0;
    facts.home_run_distance = game.home_run_distance;
    facts.squeeze = game.offense_call == OFFENSE_SQUEEZE_BUNT ? 1 : 0;
    // A pinch hitter counts as one until his first plate appearance is booked; afterwards he is
    // announced as an ordinary batter.
    facts.batter_pinch = batter != nullptr && batter->game_position == GP_PINCH_HITTER && batter->batting.pa == 0 ? 1 : 0;
    facts.batter_bats = batter != nullptr ? batter->player->bats : 0;
    facts.pitcher_throws = pitcher != nullptr ? pitcher->player->throws : 0;
    // Only the defensive change reads the player at a position (its a2).
    facts.lineup_player = event == 30 && a2 >= 1 && a2 < 10 ? known(game.get_lineup_player(a2)) : -1;
    facts.inning = game.inning();
    facts.batting_side = game.batting_side;
    facts.fielding_side = game.fielding_side;
    facts.runs_away = game.runs_of(0);
    facts.runs_home = game.runs_of(1);
    // Runs of the play under way that are not on the score yet; the half-inning's footer adds
    // them.
    facts.pending_runs = static_cast<int32_t>(game.scorers.size());
    facts.half_inning_hits = game.half_inning_hits;
    facts.half_inning_errors = game.half_inning_errors;
    facts.half_inning_lob = game.half_inning_lob;
    // Comes from the log and not from the game: it is the score from which the runs of the
    // half-inning are counted.
    facts.half_start_runs = log.half_start_runs;
    facts.keeps_log = game.keep_game_log != 0 ? 1 : 0;
    facts.background = plays_in_background(game) ? 1 : 0;
}

// Events 0..36 with a writer of their own; the others are never recorded.
bool has_line(int32_t event) {
    // Must agree with the switch in write_event_line: an event given a writer there but missing
    // here would not reach it.
    return event >= 0 && event <= 36 && event != 10 && event != 19 && event != 31 && event != 35;
}

// Longest record of an event: the mask and every fact, each a varint of up to 10 and 5 bytes.
constexpr size_t MAX_EVENT_BYTES = 10 + 5 * static_cast<size_t>(FACT_COUNT);

// The counterpart of get_varint. 300 goes out as 0xAC and 0x02, and 0 takes one byte. There is no
// bounds check: the caller provides the room, up to ten bytes for a 64-bit value.
size_t put_varint(uint8_t* out, uint64_t value) {
    size_t n = 0;
    while (value >= 0x80) {
        out[n++] = static_cast<uint8_t>(value | 0x80);
        value >>= 7;
    }
    out[n++] = static_cast<uint8_t>(value);
    return n;
}

// The fact i of an event's facts.
int32_t fact_at(const GAME_LOG_FACTS& facts, int32_t i) {
    // Copied with memcpy, which lets a field be read by its number without breaking the aliasing
    // rules.
    int32_t value;
    std::memcpy(&value, reinterpret_cast<const char*>(&facts) + static_cast<size_t>(i) * sizeof(int32_t), sizeof value);
    return value;
}

// The facts that differ between two events', a bit each.
uint64_t changed_facts(const GAME_LOG_FACTS& now, const GAME_LOG_FACTS& before) {
    // All the paths below give the same mask and differ in how many facts they test at once. "i"
    // carries on from one to the next, so no fact is skipped or read past the end.
    const char* a = reinterpret_cast<const char*>(&now);
    const char* b = reinterpret_cast<const char*>(&before);
    uint64_t mask = 0;
    int32_t i = 0;
#ifdef __SSE2__
    // The four facts from i, 32 bits each: all ones where they are the same.
    const auto same_four = [a, b](int32_t at) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 4 * at));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 4 * at));
        return _mm_cmpeq_epi32(x, y);
    };
    // Sixteen facts a step: their four comparisons narrowed to a byte a fact, one bit a fact.
    for (; i + 16 <= FACT_COUNT; i += 16) {
        const __m128i low = _mm_packs_epi32(same_four(i), same_four(i + 4));
        const __m128i high = _mm_packs_epi32(same_four(i + 8), same_four(i + 12));
        // The packing keeps the order of the facts and saturates all ones to all ones. If fact 5
        // of the sixteen alone differs, "same" is 0xffdf and the inverted mask 0x0020.
        const int same = _mm_movemask_epi8(_mm_packs_epi16(low, high));
        // Widened before the shift, as later steps can pass bit 31.
        mask |= static_cast<uint64_t>(~same & 0xffff) << i;
    }
    // Then four a step, read where they lie.
    for (; i + 4 <= FACT_COUNT; i += 4) {
        const int same = _mm_movemask_ps(_mm_castsi128_ps(same_four(i)));
        mask |= static_cast<uint64_t>(~same & 0xf) << i;
    }
#endif
    // Two facts more in one read: mostly both are the same, and one test passes them.
    if (i + 2 <= FACT_COUNT) {
        uint64_t x;
        uint64_t y;
        std::memcpy(&x, a + 4 * i, sizeof x);
        std::memcpy(&y, b + 4 * i, sizeof y);
        if (x != y) {
            const uint64_t differ = x ^ y;
            // The low half of the 64-bit read is taken as fact i and the high half as fact i + 1,
            // which relies on little-endian memory.
            mask |= static_cast<uint64_t>((differ & 0xffffffffull) != 0) << i;
            mask |= static_cast<uint64_t>((differ >> 32) != 0) << (i + 1);
        }
        i += 2;
    }
    for (; i < FACT_COUNT; ++i) mask |= static_cast<uint64_t>(fact_at(now, i) != fact_at(before, i)) << i;
    return mask;
}

// Records the event whose facts were taken into the room for the next (log.facts[1 - log.last]): its mask
// against the last event's facts and each changed fact; they become the last event's facts.
void record_facts(GAME_LOG& log) {
    // The log keeps two sets of facts and "last" names the one recorded before; the other is the
    // set just taken. For the first event the "last" set must equal a default GAME_LOG_FACTS,
    // because for_each_event starts from one.
    const GAME_LOG_FACTS& now = log.facts[log.last ^ 1];
    const uint64_t mask = changed_facts(now, log.facts[log.last]);
    uint8_t bytes[MAX_EVENT_BYTES];
    size_t n = put_varint(bytes, mask);
    // Clearing the lowest set bit each time visits the facts from low to high, the order in which
    // for_each_event reads them back.
    for (uint64_t bits = mask; bits != 0; bits &= bits - 1) {
        n += put_varint(bytes + n, zigzag(fact_at(now, __builtin_ctzll(bits))));
    }
    // Changed indices are enough: one that stayed the same was marked by the event that brought it
    // in.
    for (uint64_t bits = mask & NAMING_FACTS; bits != 0; bits &= bits - 1) {
        mark_named(log.named, fact_at(now, __builtin_ctzll(bits)));
    }
    log.record.insert(log.record.end(), bytes, bytes + n);
    // Swapping the two sets makes the new facts the "last" ones without a copy.
    log.last ^= 1;
}

// The players of the game the lines name, as the game has them now.
class GAME_NAMES final : public GAME_LOG_NAMES {
public:
    // Keeps a reference, so it may not outlive the game.
    explicit GAME_NAMES(const GAME& game) : game_(game) {}
    const char* shown_name(int32_t index) const override {
        const PLAYER* player = game_.player_of(static_cast<int16_t>(index));
        return player != nullptr ? player->format_first_and_last_name() : nullptr;
    }
    const char* page_name(int32_t index) const override {
        const PLAYER* player = game_.player_of(static_cast<int16_t>(index));
        return player != nullptr ? player->get_page_file_name() : nullptr;
    }
    const char* team_name(int32_t side, bool with_nickname) const override {
        const TEAM* team = side == 0 || side == 1 ? game_.sides[side].team : nullptr;
        return team != nullptr ? get_full_name(*team, with_nickname).c_str() : nullptr;
    }

private:
    const GAME& game_;
};

// Each event of the record with its facts, in order; false when the record ends inside an event.
template <typename EACH>
bool for_each_event(const std::vector<uint8_t>& record, EACH each) {
    // The running values of all facts. They are kept from event to event, as the record holds
    // changes alone; a mask of 0 repeats the previous event's facts in full.
    int32_t values[FACT_COUNT];
    const GAME_LOG_FACTS start;
    std::memcpy(values, &start, sizeof values);
    GAME_LOG_FACTS facts;
    size_t at = 0;
    while (at < record.size()) {
        uint64_t mask = 0;
        // A bit beyond the last fact would write outside "values", so such a record is refused.
        // The test for 64 avoids a shift by the full width, which is undefined.
        if (!get_varint(record, at, mask) || (FACT_COUNT < 64 && (mask >> FACT_COUNT) != 0)) return false;
        for (uint64_t bits = mask; bits != 0; bits &= bits - 1) {
            uint64_t value = 0;
            // A fact is a 32-bit number; a larger value cannot come from zigzag and marks a
            // damaged record.
            if (!get_varint(record, at, value) || value > 0xffffffffull) return false;
            values[__builtin_ctzll(bits)] = unzigzag(value);
        }
        std::memcpy(&facts, values, sizeof facts);
        // Called as soon as an event is complete, so the events before a damaged place have been
        // handed over when false is returned.
        each(facts);
    }
    return true;
}

}  // namespace

const char* hit_location_code(int32_t index) {
    // Null tells the caller that the number has no code; the callers put "UNKNOWN" in its place.
    return index >= 0 && index < LOCATION_COUNT ? LOCATION_CODES[index] : nullptr;
}

// The text begins with a space, so callers need none before it: ball type 0 and location 12 give "
// (Groundball, 3)". An unknown ball type leaves out the word, not the brackets.
void append_hit_location(std::string& text, int32_t ball_type, int32_t location) {
    static const char* const types[] = {" (Groundball, ", " (Line Drive, ", " (Flyball, ", " (Popup, "};
    text.append(ball_type >= 0 && ball_type <= 3 ? types[ball_type] : " (");
    const char* code = hit_location_code(location);
    text.append(code != nullptr ? code : "UNKNOWN");
    text.append(")");
}

// Appends character by character and escapes the double quote too, which keeps the result usable
// inside a quoted attribute. The name may not be null.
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

const char* KEPT_LOG_NAMES::shown_name(int32_t index) const {
    // A binary search, which needs "persons" in ascending order of index. lower_bound stops at the
    // first index that is not smaller, hence the test for equality. The pointer returned leads
    // into "texts" and holds until that string changes.
    const auto found = std::lower_bound(persons.begin(), persons.end(), index,
                                        [](const PERSON& person, int32_t key) { return person.index < key; });
    return found != persons.end() && found->index == index ? texts.c_str() + found->shown : nullptr;
}

const char* KEPT_LOG_NAMES::page_name(int32_t index) const {
    const auto found = std::lower_bound(persons.begin(), persons.end(), index,
                                        [](const PERSON& person, int32_t key) { return person.index < key; });
    return found != persons.end() && found->index == index ? texts.c_str() + found->page : nullptr;
}

// Entries must be added in ascending order of index, because the lookups search by halves and
// nothing sorts here.
void KEPT_LOG_NAMES::add_person(int32_t index, const char* shown, const char* page) {
    PERSON& person = persons.emplace_back();
    person.index = index;
    // An offset and not a pointer, since "texts" may move as it grows. With empty texts and a
    // shown name of five characters, "shown" is 0 and "page" is 6, after the terminator.
    person.shown = static_cast<uint32_t>(texts.size());
    texts.append(shown);
    texts.push_back('\0');
    person.page = static_cast<uint32_t>(texts.size());
    texts.append(page);
    texts.push_back('\0');
}

const char* KEPT_LOG_NAMES::team_name(int32_t side, bool with_nickname) const {
    return side == 0 || side == 1 ? teams[side][with_nickname ? 1 : 0].c_str() : nullptr;
}

// Replaces what was kept with copies of the names marked in "named", so that the record can be
// told when the game is gone. Words and bits are walked upwards, which gives "persons" the
// ascending order its lookups need.
void KEPT_LOG_NAMES::take_from(const GAME& game, const std::vector<uint64_t>& named) {
    persons.clear();
    texts.clear();
    texts.reserve(1024);
    // The name entries and their texts are seldom in the cache: a word's players have their entries asked
    // for, then their texts, then their names are written, so that the misses of a step come together.
    for (size_t word = 0; word < named.size(); ++word) {
        int32_t indexes[64];
        const PLAYER* players[64];
        int32_t count = 0;
        for (uint64_t bits = named[word]; bits != 0; bits &= bits - 1) {
            const int32_t index = static_cast<int32_t>(word * 64) + __builtin_ctzll(bits);
            const PLAYER* player = game.player_of(static_cast<int16_t>(index));
            // A marked index without a player gets no entry; a lookup then returns null and the
            // line goes without the name.
            if (player == nullptr) continue;
            if (player->first_name != nullptr) __builtin_prefetch(player->first_name);
            if (player->last_name != nullptr) __builtin_prefetch(player->last_name);
            indexes[count] = index;
            players[count++] = player;
        }
        for (int32_t i = 0; i < count; ++i) {
            if (players[i]->first_name != nullptr) __builtin_prefetch(players[i]->first_name->get_name().c_str());
            if (players[i]->last_name != nullptr) __builtin_prefetch(players[i]->last_name->get_name().c_str());
        }
        for (int32_t i = 0; i < count; ++i) {
            PERSON& person = persons.emplace_back();
            person.index = indexes[i];
            person.shown = static_cast<uint32_t>(texts.size());
            players[i]->append_first_and_last_name(texts);
            texts.push_back('\0');
            person.page = static_cast<uint32_t>(texts.size());
            texts.append(players[i]->get_page_file_name());
            texts.push_back('\0');
        }
    }
    for (int32_t side = 0; side < 2; ++side) {
        const TEAM* team = game.sides[side].team;
        for (int32_t nickname = 0; nickname < 2; ++nickname)
            teams[side][nickname] = team != nullptr ? get_full_name(*team, nickname != 0).c_str() : "";
    }
}

// The entry for an event of the game. It goes one of two ways: told at once in the short
// play-by-play, or taken as facts and packed into the record, from which game_log_lines writes the
// text later. An event told live is not recorded.
void write_game_log_event(GAME_LOG& log, GAME& game, int32_t event, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                          int32_t a5) {
    if (!has_line(event)) return;
    if (log.short_pbp_active) {
        // Told at once, as it is played.
        GAME_LOG_FACTS facts;
        take_facts(facts, log, game, event, a1, a2, a3, a4, a5);
        const GAME_NAMES names(game);
        LINE line(log.short_lines, facts, names, &game);
        write_event_line(line);
        return;
    }
    // Taken into the spare set: record_facts needs the last event's facts untouched for the
    // comparison.
    take_facts(log.facts[log.last ^ 1], log, game, event, a1, a2, a3, a4, a5);
    record_facts(log);
}

std::vector<std::string> game_log_lines(const std::vector<uint8_t>& record, const GAME_LOG_NAMES& names) {
    std::vector<std::string> lines;
    // The result is ignored: a record damaged part of the way still gives the lines of the events
    // before that place.
    for_each_event(record, [&](const GAME_LOG_FACTS& facts) {
        // No shown game, so the lines carry markup, links and tags, and no cheer is queued.
        LINE line(lines, facts, names, nullptr);
        write_event_line(line);
    });
    return lines;
}

std::vector<std::string> game_log_lines(const GAME_LOG& log, const GAME& game) {
    // Names are looked up in the game as it stands now; a caller with the record alone passes
    // KEPT_LOG_NAMES to the other overload.
    return game_log_lines(log.record, GAME_NAMES(game));
}

std::string game_log_text(const std::vector<uint8_t>& record, const GAME_LOG_NAMES& names) {
    std::string text;
    for (const std::string& line : game_log_lines(record, names)) {
        // Some writers add an empty line for a kind they do not know; it would show as a blank
        // row.
        if (line.empty()) continue;
        text.append(line);
        text.push_back('\n');
    }
    return text;
}

// The log's page uses the same stem: game 57 has log_57.txt and log_57.html, so the two must
// change together.
std::string game_log_file_name(int32_t game_id) { return "log_" + std::to_string(game_id) + ".txt"; }

bool write_game_log_file(const GAME_LOG& log, const GAME& game) {
    DATABASE* database = gs_game_database;
    // Having nowhere to write is not a failure: true is returned here and below for a missing
    // folder, and false is left for a file that could not be opened, written or closed.
    if (database == nullptr || game.scheduled_game == nullptr) return true;
    const FOLDER* folder = database->get_folder(LEAGUE_FOLDER_TXT_LEAGUES);
    if (folder == nullptr) return true;
    const int32_t game_id = game.scheduled_game->game_id;
    // A page made from the log as it stood before (the live game's "Game Log" tab shows it so) is out of date:
    // the game's next page is written from this text.
    if (FOLDER* pages = database->get_folder(LEAGUE_FOLDER_HTML_GAME_LOGS))
        pages->delete_file(("log_" + std::to_string(game_id) + ".html").c_str());
    return write_game_log_file(game_log_text(log.record, GAME_NAMES(game)), *folder, game_id);
}

bool write_game_log_file(const std::string& text, const FOLDER& folder, int32_t game_id) {
    DATA_FILE* file = open_data_file_savely(folder, game_log_file_name(game_id).c_str(), SAVELY_WRITE, true);
    // Nothing has been opened here, so there is nothing to close.
    if (file == nullptr) return false;
    const int32_t size = static_cast<int32_t>(text.size());
    const bool written = file->write(text.data(), size) == size;
    // The close stands first in the condition so that it runs even after a short write; success
    // needs both.
    return close_data_file(&file) && written;
}
