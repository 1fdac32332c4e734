// The pitch writers: each tells the run-up of the pitch, then its result, from the text categories of the
// loaded text file, and queues the crowd's cues that go with the lines.
#include "simulation/presentation/pitch_commentary.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <utility>

#include "model/league/league.h"
#include "model/news/text_arguments.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/league/sub_league.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/scheduled_game.h"
#include "model/stats/statistics_totals.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "mytools/random_draws.h"
#include "news/text_engine.h"
#include "simulation/game/game.h"
#include "simulation/game/game_codes.h"
#include "simulation/presentation/commentary_presentation.h"
#include "simulation/presentation/game_text_view.h"

// Turns the events of a simulated game into commentary lines and crowd or umpire sounds.
// comment_play_event and comment_pitch_event take an event id with arguments whose meaning depends
// on the id, let a short-lived PITCH_TELLER tell it, and return false for ids they do not handle;
// comment_single_game_record composes its one line alone. A writer goes through delivery, contact,
// flight, fielding and call in the order they are heard, with random draws varying the wording.
// Flags in GAME_WATCH carry what was already said from one event to the next, so events must
// arrive in playing order. The category table ends with a 0.
const int32_t PITCH_COMMENTARY_CATEGORIES[] = {12, 18, 19, 20, 21, 143, 144, 145, 146, 147, 148, 149, 150, 151,
    152, 153, 154, 155, 156, 157, 158, 159, 160, 162, 163, 164, 165, 166, 167, 168, 169, 173, 174, 175, 176, 177,
    178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 194, 195, 196, 197, 198, 202, 203, 204,
    205, 206, 207, 208, 209, 210, 211, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229,
    230, 231, 232, 233, 234, 235, 236, 237, 238, 239, 241, 243, 244, 245, 246, 247, 248, 249, 250, 251, 253, 254,
    255, 256, 257, 258, 259, 260, 261, 263, 264, 265, 266, 267, 268, 269, 271, 272, 273, 274, 275, 276, 277, 278,
    281, 282, 283, 292, 293, 326, 327, 328, 329, 330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 341, 342,
    343, 344, 345, 346, 347, 348, 349, 394, 395, 396, 398, 659, 666, 668,
    // double and triple plays
    170, 171, 172, 262, 284, 285, 288, 289, 290, 291, 676, 680,
    // base running
    13, 14, 15,
    // bunts
    310, 311,
    // long home runs
    279, 280,
    // errors and the special plays
    212, 213, 294, 295, 296, 297, 298, 299, 308, 397, 678, 679, 681, 682, 683, 684,
    // steals, pickoffs, balks, wild pitches and passed balls
    17, 140, 300, 301, 302, 303, 304, 305, 306, 307, 309, 312, 313, 350, 351, 352, 353, 354, 355, 356, 357, 358,
    359, 360, 361, 362, 363, 0};

namespace {

// The height on the park picture (640 x 480) of a ball that left the picture at its bottom edge.
constexpr int16_t BALL_OUT_OF_VIEW_Y = 639;

// The working string of the literal phrases, kept from play to play.
std::string& phrase_buffer() {
    // One string serves each teller that is created, so its capacity survives between plays. It
    // holds one phrase at a time: a phrase must be finished and handed to literal() before the
    // next one is started, and two tellers must not compose at the same moment.
    static std::string buffer;
    return buffer;
}

// One pitch being told: the game, its record and the game view the texts read.
class PITCH_TELLER {
public:
    // The ball's location, sector and fielder are copied instead of read from the game each time,
    // because foul() replaces them to tell a drive of its own without touching the game. The
    // copies are taken here, so the game must hold the play's final ball data before a teller is
    // built. The view gets pointers to two fields of the watch, so a hint written there later in
    // the play is visible to the texts that follow.
    PITCH_TELLER(GAME_WATCH& watch, GAME& game)
        : watch_(watch),
          game_(game),
          view_(game, &watch.fielding_view_hint, &watch.missing_names),
          location_(game.hit_location),
          sector_(game.ball_sector),
          fielder_(game.ball_fielder) {}

    // A category line with the game as its only argument.
    void line(int32_t category) { text_line(category, nullptr); }
    // A category line with a player (kind 7) and the game; a line asked for nobody is counted.
    void line_with(int32_t category, PLAYER* player) {
        // The missing name is counted but the line is not dropped: text_line() then asks for the
        // same category without a person argument.
        if (player == nullptr) ++watch_.missing_names;
        text_line(category, player);
    }
    void text_line(int32_t category, PLAYER* player) {
        // With no text engine the category lines disappear silently, while literal phrases and
        // sound cues still go out because they do not pass through it. An index remembered by
        // mark_delivery_line() then points at whatever line was last in the commentary.
        if (gs_text_engine == nullptr) return;
        TEXT_GAME_VIEW* view = &view_;
        const ZIRK_STRING& text =
            player != nullptr
                ? gs_text_engine->get_category_text(category, player, TEXT_ARG_PERSON, view, TEXT_ARG_GAME)
                : gs_text_engine->get_category_text(category, view, TEXT_ARG_GAME);
        add_commentary_line(watch_, game_, text.c_str());
    }
    // This path goes round the text engine, so player and number tokens must already be filled in
    // by the caller. The "(nl)" marks inside the phrases are handed on as they stand.
    void literal(const char* text) { add_commentary_line(watch_, game_, text); }

    void cue(int32_t sound, int32_t least) { game_.queue_sound_at_least(sound, least); }
    // The crowd's excitement cue: the amount times 8 while the home side bats, else times 5.
    void excitement(int32_t amount) { game_.queue_run_sound(amount); }
    // Side 1 is the home side, which bats second. Many writers ask this before queueing
    // excitement, so that the home crowd stirs for its own hitters and stays quieter for the
    // visitors.
    bool bottom_half() const { return game_.batting_side == 1; }
    bool runner_going() const { return game_.runner_going[0] || game_.runner_going[1] || game_.runner_going[2]; }
    bool bases_empty() const { return game_.bases_empty(); }
    bool count_zero() const { return game_.balls == 0 && game_.strikes == 0; }
    GAME& game() { return game_; }
    // Takes 0 for first, 1 for second and 2 for third, and returns null for an empty base. It
    // looks at the bases as they are now; a runner whom the play has already taken off must be
    // fetched with runner_at_start() instead.
    PLAYER* runner(int32_t base) {
        const int16_t index = game_.runner_on(base);
        return index == NO_GAME_PLAYER ? nullptr : game_.player_of(index);
    }

    // The callers test for zero balls and this method for zero strikes, so together they limit the
    // line to a 0-0 count. It is also left out with nobody on and nobody out, where there is no
    // situation to describe: one out and the bases empty gives the line, a fresh inning does not.
    void first_pitch_situation() {
        if (game_.strikes == 0 && (!bases_empty() || game_.outs != 0)) line(292);
    }

    // Picks the delivery line from the count and the bases, then adds a line for runners on the
    // move. With a runner on and a 1-0 count, half the pitches give 194, a third (1/2 x 2/3) give
    // 187, and the remaining sixth gives 12 followed by 186. At 0-0 the first two choices and
    // category 12 are ruled out, which leaves 186 with runners on or 188 with the bases empty.
    void delivery() {
        if (random_percent_chance(50) && !count_zero()) {
            line(194);
        } else if (!bases_empty()) {
            if (random_1_to_n(3) != 1 && !count_zero()) {
                line(187);
            } else {
                if (!count_zero()) line(12);
                line(186);
            }
        } else {
            if (random_1_to_n(3) != 1 && !count_zero()) {
                line(185);
            } else {
                if (!count_zero()) line(12);
                line(188);
            }
        }
        // Marked once here for the plain delivery and again at the end if a line about running was
        // added, so the index ends on the last line of the run-up. stolen_base() uses it to take
        // that line back when the steal is called off.
        mark_delivery_line();
        const bool stealing = game_.steal[0] || game_.steal[1] || game_.steal[2];
        if (stealing) {
            if (bottom_half()) excitement(1);
            switch (game_.offense_call) {
                case OFFENSE_STEAL_SECOND:
                    line_with(19, runner(0));
                    break;
                case OFFENSE_STEAL_THIRD:
                    line_with(21, runner(1));
                    break;
                case OFFENSE_STEAL_HOME:
                    line_with(20, runner(2));
                    break;
                default:
                    line(18);
                    break;
            }
        } else if (runner_going()) {
            const int32_t going = game_.runner_going[0] + game_.runner_going[1] + game_.runner_going[2];
            if (going > 1) {
                line(18);
            } else if (runner(0) != nullptr) {
                line_with(19, runner(0));
            } else if (runner(1) != nullptr) {
                line_with(21, runner(1));
            } else if (runner(2) != nullptr) {
                line_with(20, runner(2));
            } else {
                line(18);
            }
        }
        if (stealing || runner_going()) mark_delivery_line();
    }
    // Holds the index of the newest line, or -1 when the commentary is still empty; stolen_base()
    // treats -1 as nothing to remove.
    void mark_delivery_line() { watch_.last_delivery_line = static_cast<int32_t>(watch_.commentary.size()) - 1; }

    // Nearly every writer starts with this, so an event that continues a play already told must
    // not call it again, or the same pitch would be delivered twice.
    void run_up() {
        if (game_.balls == 0) first_pitch_situation();
        delivery();
    }

    void swing() { line(189); }

    // The first sight of a ball in the air.
    void ball_in_air() {
        // Chooses the first words about a batted ball from its type, depth and fielding
        // difficulty. Depth runs from 0, the shallowest, to 4. Nothing is said yet about the
        // direction; ball_direction() follows for that, and callers keep this order so the ball is
        // first seen and then placed.
        excitement(2);
        const int32_t type = game_.ball_type;
        const int32_t depth = game_.ball_depth;
        // A liner hit to depth 3 or 4 is told like a fly ball half the time. The other liners fall
        // through to the last branch and get 228.
        if (type == BALL_FLY || (type == BALL_LINE_DRIVE && depth > 2 && random_coin_flip())) {
            game_.queue_sound_kind9_10(true);
            // Depth 4 counts as deep outright and depth 3 on a coin flip, so two equal drives to
            // depth 3 can be told differently. A deep fly also needs a difficulty above 2 to get
            // 225; a liner in this branch gets it regardless.
            const bool deep = depth == 4 || (depth == 3 && random_coin_flip());
            if (type == BALL_LINE_DRIVE || (deep && game_.fielding_difficulty > 2)) {
                line(225);
            } else if (game_.pa_outcome <= 6 &&
                       (depth == 0 || (depth == 1 && random_coin_flip()) || (depth == 2 && random_1_to_n(4) == 1))) {
                line(227);
            } else {
                line(224);
            }
        } else if (type == BALL_POPUP) {
            game_.queue_sound_kind9_10(true);
            line(depth > 1 ? 227 : 226);
        } else {
            game_.queue_sound_kind9_10(true);
            line(228);
        }
    }

    // Tells one of three fouls: now and then a long drive that just misses, a ball hit into foul
    // ground when the argument is 1, or else a plain foul off the bat in one line. The run-up is
    // told first for all three, so the branches must not repeat it.
    void foul(int32_t hit_into_foul_ground) {
        run_up();
        const PLAYER* batter = game_.batter != NO_GAME_PLAYER ? game_.player_of(game_.batter) : nullptr;
        const int32_t power =
            batter != nullptr ? batter->ratings.true_ratings.batting_ratings_overall.power : 0;
        // Power is the chance in 2000, so a rating of 100 gives 5 percent, and the ball must also
        // have depth 3 or more. A missing batter counts as power 0, which the roll of at least 1
        // cannot satisfy.
        if (random_1_to_n(2000) <= power && game_.ball_depth > 2) {
            // A long drive hooking foul, down the left- or the right-field line.
            swing();
            const bool left = random_percent_chance(50);
            // Sector 0 with the left fielder or sector 6 with the right fielder makes
            // ball_direction() describe the matching line. Location 50 is one of the codes
            // foul_location() accepts, so the ball is also announced as heading foul. The type and
            // depth told are still the game's own.
            sector_ = left ? 0 : 6;
            location_ = 50;
            fielder_ = left ? GP_LEFT_FIELD : GP_RIGHT_FIELD;
            ball_in_air();
            ball_direction(0);
            line(281);
            if (bottom_half()) cue(11, 40);
            line(282);
            const bool went_right = sector_ == 6;
            const int32_t wind = game_.wind_direction;
            // A drive to right asks for wind 3 or 4, one to left for 6 or 7, which is the reverse
            // of the pairing in home_run(): the same wind that carries a ball foul over one line
            // holds it fair on the other. The remark needs a wind speed above 3 and grows likelier
            // with it; speed 6 passes on rolls 1 to 5, about half the time.
            if (((went_right && (wind == 3 || wind == 4)) || (!went_right && (wind == 6 || wind == 7))) &&
                game_.wind_speed > 3 && random_1_to_n(10) < game_.wind_speed) {
                line(394);
            }
            return;
        }
        if (hit_into_foul_ground == 1) {
            swing();
            // A grounder has no flight or direction to tell, so after its start a single phrase
            // calls it foul and the method ends before the air-ball branch.
            if (game_.ball_type == BALL_GROUND) {
                ground_ball_start();
                static const char* const rolls[] = {"but it rolls foul...", "and it rolls foul...",
                                                    "it's a foul ball...", "but it's a foul ball...",
                                                    "but the ball is foul..."};
                literal(pick(rolls, random_1_to_n(5)));
                return;
            }
            ball_in_air();
            const bool to_infielder = infielder(fielder());
            // The same choice as for fair balls: 1 for a liner at an infielder, 2 for other balls
            // an infielder handles, 0 for the outfield. The hint decides which set of places
            // ball_direction() draws on.
            ball_direction(to_infielder && game_.ball_type == BALL_LINE_DRIVE ? 1 : to_infielder ? 2 : 0);
            if (random_percent_chance(50)) {
                line(243);
                // A rare extra, one in thirty for balls toward an outfielder: he goes after it and
                // misses, and the literal call then makes plain that it was foul, which the two
                // category lines also used for fair balls would leave open.
                if (outfielder(fielder()) && random_1_to_n(30) == 1) {
                    line(216);
                    line(217);
                    literal("Foul ball!");
                }
                return;
            }
            static const char* const landings[] = {"it hooks toward the seats, foul ball...",
                                                   "it drifts toward the seats, foul ball...",
                                                   "out of play, foul ball...",
                                                   "foul ball...",
                                                   "it lands foul...",
                                                   "the ball lands in foul ground..."};
            // A popup is limited to the first three endings, the seats or out of play. Other balls
            // may also use the last three, which have the ball land or are simply called foul.
            const int32_t landing = random_1_to_n(game_.ball_type == BALL_POPUP ? 3 : 6);
            literal(pick(landings, landing));
            // Out of play: the ball leaves the park picture below its bottom edge.
            if (landing == 3) game_.ball_land_y = BALL_OUT_OF_VIEW_Y;
            return;
        }
        if (random_percent_chance(50)) {
            swing();
            game_.queue_sound(8, 85);
            line(341);
        } else {
            cue(9, 80);
            line(340);
        }
    }

    // The kinds 1 to 5 have fixed tellings and return from the switch. Any other kind is told from
    // the pitch itself: first a rare variant, then a swinging strike by speed and zone, and
    // finally, for what is left, a called strike by its horizontal place.
    void strikeout(int32_t kind) {
        run_up();
        const PITCH& pitch = game_.current_pitch;
        switch (kind) {
            case 1:
            case 2:
                // The volume follows the crowd plus 10 but is held between 30 and 70: a level of
                // 15 gives 30 instead of 25, a level of 65 gives 70 instead of 75. The home side
                // at bat gets sound 5, the one boo() also uses, and the visitors get sound 3.
                game_.queue_sound(game_.batting_side == 1 ? 5 : 3, std::clamp(game_.crowd_level() + 10, 30, 70));
                line(kind == 1 ? 329 : 328);
                return;
            case 3:
                game_.queue_defense_reaction(0);
                line(327);
                return;
            case 4:
            case 5: {
                cue(7, 70);
                game_.queue_defense_reaction(0);
                cue(16, 70);
                line(659);
                // Kind 5 is the ejection of kind 4 with an extra remark. The replace relies on the
                // token being present in the text just above; a phrase without "%n" would make
                // find() return npos and replace() throw.
                if (kind == 5) {
                    const PLAYER* batter = game_.player_of(game_.batter);
                    std::string text = "If I saw it correctly, then %n made contact with the ump.(nl)"
                                       "That will probably earn him a suspension!";
                    text.replace(text.find("%n"), 2, batter != nullptr ? batter->get_last_name().c_str() : "");
                    literal(text.c_str());
                }
                return;
            }
            default:
                break;
        }
        // One strikeout in twenty takes this route, and not while a runner is going. The same
        // pairing of 335 with a second line is used for swinging strikes, balls and walks in
        // comment_pitch_event(), each with its own closing category.
        if (random_1_to_n(20) == 1 && !runner_going()) {
            line(335);
            game_.queue_defense_reaction(0);
            line(333);
            return;
        }
        if (pitch.result == PITCH_SWINGING_STRIKE) {
            cue(7, 70);
            game_.queue_defense_reaction(0);
            const bool middle = pitch.zone_y >= 3 && pitch.zone_y <= 5 && pitch.zone_x >= 2 && pitch.zone_x <= 4;
            // The tests go from the most specific to the general one. A pitch of type 1 at 95 in
            // row 5 takes 342 even though row 5 also lies in the middle block; row 1 or below
            // takes 326; of the others, a third of those off the middle take 343 and the rest 349.
            if (pitch.pitch_type == 1 && pitch.speed > 92 && pitch.zone_y >= 5) {
                line(342);
            } else if (pitch.zone_y <= 1) {
                line(326);
            } else if (random_1_to_n(3) == 1 && !middle) {
                line(343);
            } else {
                line(349);
            }
            return;
        }
        cue(7, 70);
        game_.queue_defense_reaction(0);
        cue(16, 70);
        const bool lefty = game_.batter_left_side != 0;
        // The two limits change roles with the batter's side, so a location of 35 is the far side
        // for a left-handed batter and the near side for a right-handed one. Locations from -8 to
        // 30 are neither and go to 348.
        const bool far_side = lefty ? pitch.loc_x > 30 : pitch.loc_x < -8;
        const bool near_side = lefty ? pitch.loc_x < -8 : pitch.loc_x > 30;
        if (random_coin_flip() && far_side) {
            line(344);
        } else if (random_coin_flip() && near_side) {
            line(345);
        } else {
            line(348);
        }
        // Swinging strikes have returned by now, so the remark about a borderline pitch can follow
        // only a called third strike, where the umpire's judgement decided it.
        if (game_.borderline_pitch) line(347);
    }

    // --- The ball in play -------------------------------------------------------------

    int32_t fielder() const { return fielder_; }
    // The range starts at the pitcher, so he counts as an infielder here, and liners hit back to
    // him need their own test wherever they are told differently.
    bool infielder(int32_t position) const { return position >= GP_PITCHER && position <= GP_SHORTSTOP; }
    bool outfielder(int32_t position) const { return position >= GP_LEFT_FIELD && position <= GP_RIGHT_FIELD; }
    PLAYER* at_position(int32_t position) { return game_.player_of(game_.get_lineup_player(position)); }
    PLAYER* batter() { return game_.player_of(game_.batter); }
    // The player of the play addressed as 1 (the batter) .. 4 (the runner on third).
    PLAYER* of_play(int32_t who) { return who <= 1 ? batter() : runner(std::min(who, 4) - 2); }
    // A player's last name for a phrase; a phrase asking for nobody is counted.
    const char* last_name(const PLAYER* player) {
        // A missing player yields an empty string, so the phrase is still told with a gap where
        // the name belongs, and the counter records that it happened.
        if (player == nullptr) ++watch_.missing_names;
        return player != nullptr ? player->get_last_name().c_str() : "";
    }
    int32_t batter_speed() {
        const PLAYER* hitter = batter();
        return hitter != nullptr ? hitter->ratings.true_ratings.running_ratings.speed : 0;
    }
    // A literal phrase: the name followed by the rest, or the start followed by the name and the rest.
    void named(const char* before, const PLAYER* player, const char* after) {
        working_.assign(before);
        working_.append(last_name(player));
        working_.append(after);
        literal(working_.c_str());
    }
    void ooh() { cue(11, 40); }
    void out_call() { cue(14, 70); }
    void safe_call() { cue(15, 70); }
    void slide() { cue(17, 70); }
    void batter_line(int32_t category) { line_with(category, batter()); }
    void hit_reaction(int32_t strength) { game_.queue_offense_reaction(strength); }
    void out_reaction() { game_.queue_defense_reaction(0); }
    static bool foul_location(int32_t code) {
        switch (code) {
            case 5: case 7: case 9: case 11: case 17: case 18: case 21: case 33: case 34: case 37: case 50: case 52:
            case 54: case 71: case 73: case 75:
                return true;
            default:
                return false;
        }
    }
    // A phrase of a list picked by a roll of 1..n; the roll's rare top value gives the last phrase.
    template <size_t N>
    static const char* pick(const char* const (&phrases)[N], int32_t roll) {
        return phrases[std::clamp<int32_t>(roll, 1, static_cast<int32_t>(N)) - 1];
    }
    // True when the ball was a home run before the fielder's play was settled and he then made his
    // choice: the catch took a home run away, and chase and catch are told accordingly.
    bool defence_changed_a_home_run() const {
        return game_.fielder_choice_made != 0 && game_.outcome_before_defense == PA_HOME_RUN;
    }

    // Tells a grounder in one of two ways: a single line by speed (158 to 160), or a speed line
    // (144 to 146) followed by where it is headed. A bunt skips the speed and the contact sound,
    // since its writers queue their own, and goes straight to the direction.
    void ground_ball_start() {
        if (bottom_half()) excitement(1);
        const int32_t flight = game_.ball_speed;
        const bool bunt = game_.bunt_this_pitch != 0;
        // The short form is tried a third of the time. A hard grounder must also be difficult,
        // above 2, or win a further one in ten roll, so hard but routine balls mostly get the
        // two-line telling.
        if (random_1_to_n(3) == 1 && !bunt &&
            (flight != BALL_HARD || game_.fielding_difficulty > 2 || random_1_to_n(10) == 1)) {
            cue(9, 80);
            line(flight == BALL_HARD ? 158 : flight == BALL_MEDIUM ? 159 : 160);
            return;
        }
        if (!bunt) {
            cue(9, 80);
            line(flight == BALL_HARD ? 146 : flight == BALL_MEDIUM ? 145 : 144);
        }
        const int32_t location = location_;
        const int32_t who = fielder();
        // Locations above 11, or 0 to 3 when someone beyond position 2 fields the ball, are placed
        // by infield lane. The rest stays near the plate or mound: 0 to 3 gives 156, and 4 to 11
        // gives 156 for the pitcher and 157 for others.
        if (location > 11 || (location >= 0 && location <= 3 && who > 2)) {
            const int32_t zone = game_.infield_lane;
            // Lanes 1 to 7 become categories 147 to 153, lane 8 becomes 154 and anything else 155;
            // lane 3, for example, gives 149.
            int32_t category = zone >= 1 && zone <= 7 ? 146 + zone : zone == 8 ? 154 : 155;
            // A slow ball is placed by the man who comes for it, not by its lane alone. Lane 3
            // gives 149, which becomes 148 when the third baseman takes it and 150 when the
            // shortstop does; lane 7 gives 153, which becomes 154 for the first baseman and 152
            // for the second baseman.
            if (flight == BALL_SOFT) {
                if (who == GP_THIRD_BASE && category == 149) category = 148;
                if (who == GP_SHORTSTOP && category == 149) category = 150;
                if (who == GP_FIRST_BASE && category == 153) category = 154;
                if (who == GP_SECOND_BASE && category == 153) category = 152;
            }
            line(category);
        } else if (location >= 0 && location <= 3) {
            line(156);
        } else {
            line(who == GP_PITCHER ? 156 : 157);
        }
    }

    // Says where the ball goes, using one of three vocabularies: hint 2 for infield flies by exact
    // location, hint 1 for liners at an infielder by sector and fielder, and any other hint for
    // the outfield by sector. Whichever was used, a foul location adds a closing phrase.
    void ball_direction(int32_t hint) {
        const int32_t location = location_;
        if (hint == 2) {
            const char* phrase = nullptr;
            switch (location) {
                case 5: phrase = "in foul territory, right side..."; break;
                case 7: phrase = "in foul territory, left side..."; break;
                case 8: case 9: case 10: case 11: phrase = "near home plate..."; break;
                case 14: case 16: phrase = random_coin_flip() ? "on the infield, right side..." : ""; break;
                case 17: case 18: case 21:
                    // The flips are nested, so the first phrase comes half the time and the other
                    // two a quarter each. The left side is built the same way.
                    phrase = random_coin_flip()   ? "on the infield, right side in foul territory..."
                             : random_coin_flip() ? "turning foul, right side..."
                                                  : "first base side, in foul ground...";
                    break;
                case 22: case 23: case 25: phrase = "out toward second..."; break;
                case 29: case 30: case 31: phrase = "on the infield, left side..."; break;
                case 33: case 34: case 37:
                    phrase = random_coin_flip()   ? "on the infield, left side in foul territory..."
                             : random_coin_flip() ? "turning foul, left side..."
                                                  : "third base side, in foul ground...";
                    break;
                case 39: case 41: phrase = "out toward short..."; break;
                case 46: phrase = "to shallow left-center..."; break;
                case 53: case 54: case 74: case 75: phrase = "to shallow left field, down the line..."; break;
                case 56: case 77: phrase = "to shallow left field..."; break;
                case 59: phrase = "to shallow right-center..."; break;
                case 63: case 67: phrase = "to shallow center field..."; break;
                case 86: phrase = "behind home plate..."; break;
                // A location without a phrase of its own still gets a correct one, because foul
                // ground and fair ground have separate fallbacks.
                default: phrase = foul_location(location) ? "in foul territory..." : "on the infield..."; break;
            }
            literal(phrase);
        } else if (hint == 1) {
            static const char* const left_side[] = {"between third and short...", "to the hole in left...",
                                                    "to the left side..."};
            static const char* const right_side[] = {"between first and second...", "to the hole in right...",
                                                     "to the right side..."};
            const char* phrase = nullptr;
            if (fielder() == GP_PITCHER) {
                phrase = "up the middle...";
            } else {
                // Sectors run from 0 at the left-field line to 6 at the right-field line. On the
                // infield the two ends are told as third and first base, sectors 1 and 2 as the
                // left side, 4 and 5 as the right side, and the one between as up the middle.
                switch (sector_) {
                    case 0:
                    case 6: {
                        const bool third = sector_ == 0;
                        if (random_coin_flip()) {
                            phrase = third ? "toward third..." : "toward first...";
                        } else if (random_coin_flip()) {
                            phrase = third ? "near third..." : "near first...";
                        } else {
                            phrase = third ? "toward third..." : "toward first...";
                            // The words equal those of the first branch, but the flag makes the
                            // rest of the play sound different: fielder_chase() then uses 238
                            // instead of naming the fielder, and infield_catch() uses 251. The
                            // phrases for a liner right at the shortstop or second baseman set it
                            // too.
                            watch_.was_remarked = 1;
                        }
                        break;
                    }
                    case 1:
                    case 2:
                        if (fielder() == GP_SHORTSTOP) {
                            phrase = "toward short...";
                            watch_.was_remarked = 1;
                        } else {
                            phrase = pick(left_side, random_1_to_n(3));
                        }
                        break;
                    case 4:
                    case 5:
                        if (fielder() == GP_SECOND_BASE) {
                            phrase = "toward second...";
                            watch_.was_remarked = 1;
                        } else {
                            phrase = pick(right_side, random_1_to_n(3));
                        }
                        break;
                    default:
                        phrase = "up the middle...";
                        break;
                }
            }
            literal(phrase);
        } else {
            if (bottom_half() && game_.ball_depth >= 3) excitement(1);
            const bool deep = game_.ball_depth > 2;
            // The gaps after 231 and 234 are deliberate: sectors 2 and 4 have a second text for
            // deep balls, reached by adding one. A ball to sector 4 at depth 3 gives 234 or, on
            // the flip, 235; sector 3 stays at 233 whatever the depth.
            static const int32_t by_direction[] = {229, 230, 231, 233, 234, 236, 237};
            int32_t category = by_direction[std::clamp(sector_, 0, 6)];
            if ((sector_ == 2 || sector_ == 4) && deep && random_coin_flip()) ++category;
            line(category);
        }
        if (foul_location(location)) {
            static const char* const heading_foul[] = {
                "it's twisting foul...",          "it's curving toward foul territory...",
                "it's heading for foul ground...", "it's heading for the stands in foul ground...",
                "this one's heading foul...",     "it's heading toward the seats in foul ground...",
                "it's curving foul..."};
            // For the catcher the roll of 1 to 4 is shifted to entries 3 to 6, which have the ball
            // heading foul or for the stands. The entries about twisting and curving suit balls
            // hit farther out and are left to the other fielders.
            literal(pick(heading_foul, fielder() == GP_CATCHER ? random_1_to_n(4) + 2 : random_1_to_n(7)));
        }
    }

    // Tells the pursuit of a ball in the air, before anyone knows whether it is caught. It reads
    // the outcome already decided by the game to set the tone, and records in deep_drive_remarked
    // whether talk of a deep drive is used up, so the hit writers do not repeat it.
    void fielder_chase() {
        const int32_t who = fielder();
        const int32_t difficulty = game_.fielding_difficulty;
        const int32_t outcome = game_.pa_outcome;
        // These are the conditions of the infield fly rule: an easy fair popup to an infielder,
        // runners on first and second, fewer than two out. The one line covers the chase, so the
        // method ends here.
        if (outcome == PA_FLY_OUT && infielder(who) && game_.ball_type == BALL_POPUP && difficulty < 3 &&
            !foul_location(location_) && runner(0) != nullptr && runner(1) != nullptr && game_.outs < 2) {
            line(245);
            return;
        }
        if (game_.ball_type == BALL_LINE_DRIVE && infielder(who)) {
            // A liner reaches an infielder too fast for a pursuit. He is named when the play is
            // easy or he is the pitcher, unless ball_direction() has already set was_remarked,
            // which leads to 238; a hard chance for another infielder gets 216.
            if (!watch_.was_remarked && (difficulty < 3 || who == GP_PITCHER)) {
                named("", at_position(who), random_1_to_n(3) != 3 ? " is there..." : " reaches out...");
            } else if (watch_.was_remarked) {
                line(238);
            } else {
                line(216);
            }
            return;
        }
        // For a hit the difficulty is not consulted: four in five get 243 and the rest 239. The
        // test relies on the hit codes standing at PA_SINGLE and above.
        if (outcome >= PA_SINGLE) {
            line(random_1_to_n(5) == 1 ? 239 : 243);
        } else if (defence_changed_a_home_run()) {
            line(243);
        } else {
            // Moves from 241 for easy balls through 239 to 243 for hard ones, with mixtures
            // between: difficulty 1 gives 241 two times in three, 2 splits evenly between 241 and
            // 239, and 3 gives 239 two times in three.
            switch (difficulty) {
                case 0: line(241); break;
                case 1: line(random_1_to_n(3) == 1 ? 239 : 241); break;
                case 2: line(random_coin_flip() ? 241 : 239); break;
                case 3: line(random_1_to_n(3) == 1 ? 243 : 239); break;
                case 4: line(243); break;
                default: line(239); break;
            }
        }
        if (defence_changed_a_home_run() || (game_.ball_depth == 4 && random_1_to_n(3) == 1)) {
            line(244);
            watch_.deep_drive_remarked = 1;
        }
        // Set although nothing was said: a shallow ball other than a liner should not be called a
        // deep drive later, and the flag is what blocks those lines.
        if (game_.ball_depth < 2 && game_.ball_type != BALL_LINE_DRIVE) watch_.deep_drive_remarked = 1;
        const int32_t second = game_.converging_fielder;
        // A second fielder is mentioned just for easy balls, difficulty 0 or 1, that are not home
        // runs, since he must have time to arrive and to be waved off. Rolls 3 and 4 share the
        // last wording.
        if (second > 0 && outcome != PA_HOME_RUN && difficulty <= 1) {
            PLAYER* other = at_position(second);
            switch (std::clamp(random_1_to_n(5), 1, 5)) {
                case 1: named("", other, " is also after it..."); break;
                case 2: named("", other, " is going for it as well..."); break;
                case 5: named("", other, " has an eye on it too..."); break;
                default: named("also on the move is ", other, "..."); break;
            }
            named("but he's waved off by ", at_position(who), "...");
        }
    }

    // Tells how the fielder gets to a grounder and stops before the throw. The catcher, and any
    // fielder but the pitcher on a slow ball, have one line and return early; on other bunts
    // nothing is added, as the bunt writer carries on itself.
    void fielder_reaches() {
        const int32_t who = fielder();
        const int32_t difficulty = game_.fielding_difficulty;
        if (who == GP_CATCHER) {
            line(176);
            return;
        }
        if (game_.ball_speed == BALL_SOFT && who != GP_PITCHER) {
            line(178);
            return;
        }
        if (game_.bunt_this_pitch) return;
        const int32_t zone = game_.infield_lane;
        // A spectacular stop: hard hit, difficulty 4, an odd-numbered lane and a fielder from
        // first base to shortstop, and then one time in three. It is an extra, so the closing line
        // of the method still follows.
        if (game_.ball_speed == BALL_HARD && difficulty == 4 && zone >= 1 && zone <= 9 && zone % 2 == 1 &&
            who >= GP_FIRST_BASE && who <= GP_SHORTSTOP && random_1_to_n(3) == 1) {
            if (random_coin_flip()) {
                line(177);
            } else {
                line(216);
                ooh();
                line(218);
            }
        }
        const bool gap = (who == GP_THIRD_BASE && zone == 1) || (who == GP_SHORTSTOP && zone == 3) ||
                         (who == GP_SECOND_BASE && zone == 5) || (who == GP_FIRST_BASE && zone == 7);
        if (game_.infield_depth > 1 && gap && random_1_to_n(4) == 1) line(179);
        line(difficulty == 4 || (difficulty == 3 && random_coin_flip()) ? 180 : 176);
    }

    // Despite the name, the argument is the base thrown to: 1 to 3 for first to third, 4 for home.
    // Anything else says nothing. Bases 2 to 4 have a fixed line each, while first base depends on
    // who takes the throw.
    void throw_to_first(int32_t kind) {
        switch (kind) {
            case 1: {
                const int32_t cover = game_.covering_fielder;
                // The first baseman who fields the ball with nobody else covering has no throw to
                // make, so this test must come before the one for the first baseman covering,
                // which would otherwise announce a throw to himself.
                if (fielder() == GP_FIRST_BASE && (cover == GP_FIRST_BASE || cover == 0)) {
                    literal(random_coin_flip() ? "goes to the bag himself..." : "takes it to the bag himself...");
                } else if (cover == GP_PITCHER) {
                    line(202);
                } else if (cover == GP_FIRST_BASE) {
                    line(181);
                } else if (at_position(cover) != nullptr) {
                    named("the throw to ", at_position(cover), " who covers first base...");
                }
                break;
            }
            case 2: line(182); break;
            case 3: line(183); break;
            case 4: line(184); break;
            default: break;
        }
    }

    // Closes a ground-ball out. The kind is the base of the out: 2, 3 and 4 give 206, 207 and 208,
    // and first base chooses between 205 and 209 by difficulty. An out at first by an infielder
    // beyond the first baseman has a one in twenty chance of two extra lines beforehand, about a
    // throw that still arrives in time.
    void out_made(int32_t kind, bool runner_given) {
        const int32_t difficulty = game_.fielding_difficulty;
        if (kind >= 1 && kind <= 4) {
            out_reaction();
            if (kind == 1) {
                if (fielder() > GP_FIRST_BASE && infielder(fielder()) && random_1_to_n(20) == 1 && !runner_given) {
                    if (random_1_to_n(3) == 1) {
                        line(204);
                        line(211);
                    } else {
                        line(203);
                        line(210);
                    }
                }
                line(difficulty == 4 || (difficulty == 3 && random_coin_flip()) ? 209 : 205);
            } else {
                line(204 + kind);
            }
        }
        watch_.fielding_view_hint = game_.infield_depth < 2 && fielder() > GP_CATCHER ? 7 : 1;
        if (kind >= 1 && kind <= 4 && difficulty >= 4) line(162);
    }

    // Tells a caught ball, and fly_out() uses it for outfielders as well. The defence's reaction
    // and the view hint come first, one catch line follows, and a remark on the wind closes it
    // when the wind played a part.
    void infield_catch() {
        out_reaction();
        watch_.fielding_view_hint = 2;
        const int32_t difficulty = game_.fielding_difficulty;
        if (game_.ball_type == BALL_LINE_DRIVE && fielder() == GP_PITCHER) {
            ooh();
            named("and ", at_position(GP_PITCHER), " catches it! Good reaction!");
        } else if (game_.ball_type == BALL_LINE_DRIVE && infielder(fielder())) {
            // This continues what ball_direction() began: if the liner was told as going right at
            // the man, 251 follows; otherwise an easy catch gives 246 and a hard one 250.
            line(watch_.was_remarked ? 251 : difficulty < 3 ? 246 : 250);
        } else if (game_.ball_type == BALL_POPUP || difficulty < 3 || (difficulty == 3 && random_1_to_n(3) != 3)) {
            // Difficulty 3 passes this test two times in three and then flips a coin further down,
            // so 246 is heard five times in six and 248 once. Difficulty 4 gets 248 or 247. A
            // catch that saved a home run takes 249 if it gets past this test.
            line(246);
        } else if (defence_changed_a_home_run()) {
            line(249);
        } else if (difficulty == 3) {
            line(random_coin_flip() ? 248 : 246);
        } else if (difficulty == 4) {
            line(random_coin_flip() ? 248 : 247);
        }
        if (game_.wind_play) line(396);
    }

    // --- Hits -------------------------------------------------------------------------

    void single(int32_t kind) {
        run_up();
        swing();
        const int32_t type = game_.ball_type;
        const int32_t who = fielder();
        // A popup that an outfielder has to pick up, and that was not an infielder's ball, has
        // dropped between the fielders, so it is told as a mix-up without a chase.
        if (type == BALL_POPUP && kind == 0 && outfielder(game_.retrieving_outfielder) && !infielder(who)) {
            ball_in_air();
            ball_direction(0);
            static const char* const drops[] = {"there's miscommunication out there...(nl)and...",
                                                "who has it? No one --(nl)and...",
                                                "nobody calls for the ball...(nl)and..."};
            literal(pick(drops, random_1_to_n(3)));
            hit_reaction(1);
            line(253);
            return;
        }
        if (type != BALL_GROUND) {
            // The hit and the out come in this order because the ball has to fall in first:
            // flight, landing, the turn at first, the throw to second (263), slide, tag and call.
            // The crowd's excitement is queued before the throw and the defence's reaction after
            // the out.
            if (kind == 1) {
                ball_in_air();
                ball_direction(0);
                line(253);
                line(261);
                excitement(1);
                line(222);
                line(263);
                slide();
                batter_line(266);
                line_with(267, at_position(game_.covering_fielder));
                out_call();
                out_reaction();
                if (random_coin_flip()) {
                    batter_line(196);
                } else {
                    batter_line(195);
                    // Hint 3 is set before 162 so that the closing line is resolved with the tag
                    // play in view.
                    watch_.fielding_view_hint = 3;
                    line(162);
                }
                return;
            }
            // Balls an infielder was near get the full flight; half of the others are shortened to
            // the sound of the bat and one line, 260 for a liner and 259 for the rest.
            if (infielder(who) || random_coin_flip()) {
                ball_in_air();
                ball_direction(type == BALL_LINE_DRIVE && infielder(who) ? 1
                               : type == BALL_POPUP && infielder(who)    ? 2
                                                                          : 0);
                if (random_1_to_n(5) == 1) {
                    fielder_chase();
                    line(217);
                }
                hit_reaction(1);
                line(253);
                if (random_1_to_n(10) == 1 && game_.ball_depth >= 2 && runner(0) == nullptr) line(221);
                return;
            }
            hit_reaction(1);
            cue(9, 80);
            line(type == BALL_LINE_DRIVE ? 260 : 259);
            return;
        }
        if (kind == 2 || kind == 3) {
            ground_ball_start();
            ooh();
            line(kind == 2 ? 666 : 668);
            return;
        }
        const int32_t zone = game_.infield_lane;
        if (game_.infield_hit) {
            ground_ball_start();
            fielder_reaches();
            const int32_t speed = batter_speed();
            // The three rolls add up: any batter has a one in four chance that no throw is told, a
            // speed above 120 adds a half of what is left, and one above 160 another half. At
            // speed 130 that makes 5/8, at 170 it is 13/16. The first baseman and the players
            // numbered below him are always given the play at first.
            if (who > GP_FIRST_BASE && (random_1_to_n(4) == 1 || (speed > 120 && random_coin_flip()) ||
                                        (speed > 160 && random_coin_flip()))) {
                hit_reaction(1);
                line(220);
            } else {
                throw_to_first(1);
                hit_reaction(1);
                safe_call();
                batter_line(198);
            }
            line(223);
            return;
        }
        // One grounder in five is told by a single line in place of the start and the path through
        // the infield, which keeps routine singles from sounding alike.
        if (random_1_to_n(5) == 1) {
            hit_reaction(1);
            cue(9, 80);
            line(215);
            return;
        }
        ground_ball_start();
        if (random_1_to_n(5) == 1) {
            line(216);
            line(217);
            hit_reaction(1);
            if (random_coin_flip()) line(219);
            return;
        }
        hit_reaction(1);
        line(219);
        // Lanes 1 and 9 are the two ends of the infield, and with depth above 1 the ball gets an
        // extra line about where it went. double_hit() and triple() use the same pair of lanes for
        // balls down the line.
        if (game_.infield_depth > 1 && (zone == 1 || zone == 9)) line(261);
        if (random_1_to_n(10) == 1 && runner(0) == nullptr) line(221);
    }

    void double_hit(int32_t kind) {
        // The lines that put the ball deep: a liner or grounder down a line rolls into the corner (the
        // double's resolver shows it there).
        auto deep_line = [&](int32_t category) {
            line(category);
            game_.deep_double = 1;
        };
        run_up();
        swing();
        const int32_t type = game_.ball_type;
        const int32_t depth = game_.ball_depth;
        const int32_t direction = sector_;
        const bool down_the_line = direction == 0 || direction == 6;
        auto ending = [&] {
            if (bottom_half()) excitement(2);
            line(222);
        };
        // This version includes its own ending, because the batter is put out going to third. He
        // is not standing on second afterwards, so a double_arrival() event would return without a
        // word.
        if (kind == 1) {
            ball_in_air();
            ball_direction(0);
            line(253);
            line(261);
            if (bottom_half()) excitement(1);
            hit_reaction(3);
            line(271);
            line(264);
            slide();
            batter_line(266);
            // Without a recorded covering fielder, the third baseman makes the tag.
            const int32_t third = game_.covering_fielder > 0 ? game_.covering_fielder : GP_THIRD_BASE;
            line_with(267, at_position(third));
            out_call();
            out_reaction();
            if (random_percent_chance(50)) {
                batter_line(196);
            } else {
                watch_.fielding_view_hint = 3;
                batter_line(195);
                line(162);
            }
            return;
        }
        if (type == BALL_GROUND) {
            ground_ball_start();
            if (random_1_to_n(4) == 1) {
                line(216);
                line(217);
                if (random_coin_flip()) line(219);
            } else {
                line(219);
            }
            if (bottom_half()) excitement(1);
            hit_reaction(3);
            const int32_t speed = batter_speed();
            const int32_t zone = game_.infield_lane;
            // A quick batter, speed above 120, skips the landing line a quarter of the time and
            // goes straight to 222. Otherwise lanes 1 and 9 give 256, and a deep ball on
            // artificial turf gives 255 one time in five.
            if (!(speed > 120 && random_1_to_n(4) == 1)) {
                if (game_.infield_depth >= 2 && (zone == 1 || zone == 9)) {
                    deep_line(256);
                    if (speed > 120) watch_.double_remarked = 1;
                } else if (game_.infield_depth > 2 && game_.park != nullptr && game_.park->turf &&
                           random_1_to_n(5) == 1) {
                    deep_line(255);
                    watch_.double_remarked = 1;
                }
            }
            line(222);
            return;
        }
        ball_in_air();
        // Remembers whether the infielder's try for a liner has been told. If so, 217 follows to
        // say it got past him; if not, 253 simply lets the ball fall.
        bool chased = false;
        if (type == BALL_LINE_DRIVE && infielder(fielder()) && random_coin_flip()) {
            ball_direction(1);
            fielder_chase();
            chased = true;
        } else {
            ball_direction(0);
        }
        if (kind == 2) {
            hit_reaction(3);
            line(257);
            return;
        }
        if (infielder(fielder())) {
            if (chased) line(217);
            // Away from the lines the batter's run is told right here. Down the line the landing
            // in the corner is told instead, and double_remarked leaves the run to the arrival.
            if (!down_the_line) {
                if (!chased) line(253);
                ending();
            } else {
                deep_line(256);
                watch_.double_remarked = 1;
            }
            return;
        }
        if (depth <= 2 && type == BALL_FLY && batter_speed() > 100) {
            line(253);
            line(261);
            ending();
            return;
        }
        fielder_chase();
        // Said at most once in a play: fielder_chase() may have told 244 already, in which case
        // the flag is set and this line is skipped.
        if (type == BALL_FLY && depth > 3 && !down_the_line && random_coin_flip() && !watch_.deep_drive_remarked) {
            line(244);
            watch_.deep_drive_remarked = 1;
        }
        if (random_1_to_n(10) == 1) {
            line(216);
            if (game_.batting_side == 0) ooh();
            line(217);
            if (bottom_half()) excitement(1);
            hit_reaction(3);
            line(222);
            return;
        }
        if (down_the_line) {
            if (random_1_to_n(10) == 1) {
                line(216);
                if (game_.batting_side == 0) ooh();
                hit_reaction(3);
                line(217);
            }
            deep_line(256);
            watch_.double_remarked = 1;
            return;
        }
        if (depth == 4 && random_1_to_n(4) == 1) {
            if (random_1_to_n(4) == 1) line(238);
            hit_reaction(3);
            deep_line(258);
            watch_.double_remarked = 1;
            return;
        }
        // The remaining balls get one of three middles: a deep landing by 254, a miss by 216 and
        // 217, or just the crowd. When the deep drive has been mentioned before, the method
        // finishes with the run; otherwise it goes on to the landing in 255.
        if (depth >= 3 && random_coin_flip() && type != BALL_POPUP) {
            hit_reaction(3);
            deep_line(254);
            watch_.double_remarked = 1;
            if (watch_.deep_drive_remarked) {
                ending();
                return;
            }
        } else if (random_1_to_n(4) == 1 || type == BALL_POPUP || watch_.deep_drive_remarked) {
            line(216);
            hit_reaction(3);
            line(217);
            if (type == BALL_POPUP || watch_.deep_drive_remarked) {
                ending();
                return;
            }
        } else {
            hit_reaction(3);
        }
        deep_line(255);
        watch_.double_remarked = 1;
    }

    // Runs as its own event after the double. If the batter no longer stands on second there is
    // nothing to tell, so an out on the bases or a later change of runners ends the method
    // quietly.
    void double_arrival(int32_t kind) {
        if (game_.runners[1] != game_.batter || game_.batter == NO_GAME_PLAYER) return;
        const int32_t speed = batter_speed();
        if (kind == 1) {
            hit_reaction(4);
            named("", batter(), " has a double...");
            return;
        }
        // The brief ending is taken when the deep landing was told, or by chance for balls to
        // depth 3 or more. At speed 100 the first roll must fall below 150 of 300, about half, and
        // the coin flip saves half of the rest, so roughly three in four.
        if (watch_.double_remarked ||
            (game_.ball_depth > 2 && (random_1_to_n(300) < speed / 2 + 100 || random_coin_flip()))) {
            hit_reaction(2);
            // The faster the batter, the likelier 272: speed 150 gives a limit of 50 of 400, about
            // 12 percent. At a speed of 50 or less the limit is 0 or below and 269 is certain.
            line(random_1_to_n(400) < (speed - 50) / 2 ? 272 : 269);
            return;
        }
        if (!(game_.ball_type == BALL_FLY && game_.ball_depth <= 2 && speed > 100)) line(268);
        line(263);
        if (random_coin_flip()) {
            hit_reaction(4);
            if (random_coin_flip()) {
                named("", batter(), " slides in safely with a double...");
            } else if (random_coin_flip()) {
                named("", batter(), " gets there first for a two-base hit...");
            } else {
                named("", batter(), " will be in safely with a two-base hit...");
            }
            return;
        }
        slide();
        batter_line(266);
        // When the slide is told without a tag, the safe line is 197; when the fielder's tag (267)
        // is told first, it is 198. The triple, the throws on runners and the steals keep the same
        // pairing.
        if (random_1_to_n(3) != 3) {
            if (random_coin_flip()) {
                hit_reaction(4);
                literal("and he's in there with a double...");
            } else {
                safe_call();
                hit_reaction(4);
                batter_line(197);
            }
        } else {
            const int32_t cover = game_.covering_fielder > 0 ? game_.covering_fielder : GP_SECOND_BASE;
            line_with(267, at_position(cover));
            safe_call();
            hit_reaction(4);
            batter_line(198);
        }
    }

    // Uses the landings of a double, but without setting double_remarked, and always continues
    // into the race for third, so the whole play is told in one event. The chase may set
    // deep_drive_remarked, which then decides whether a further line about the drive still fits.
    void triple() {
        run_up();
        swing();
        const int32_t type = game_.ball_type;
        const int32_t depth = game_.ball_depth;
        const bool down_the_line = sector_ == 0 || sector_ == 6;
        const int32_t speed = batter_speed();
        bool race_now = false;
        if (type == BALL_GROUND) {
            ground_ball_start();
            if (random_1_to_n(4) == 1) {
                line(216);
                line(217);
                if (random_percent_chance(50)) line(219);
            } else {
                line(219);
            }
            hit_reaction(4);
            const int32_t zone = game_.infield_lane;
            line(game_.infield_depth > 1 && (zone == 1 || zone == 9) ? 256 : 255);
        } else {
            ball_in_air();
            ball_direction(type == BALL_LINE_DRIVE && infielder(fielder()) ? 1 : 0);
            fielder_chase();
            hit_reaction(3);
            if (infielder(fielder())) {
                if (game_.batting_side == 0) ooh();
                line(217);
                line(down_the_line ? 256 : 255);
            } else if (depth <= 2 && type == BALL_FLY && speed > 100) {
                line(217);
                line(255);
            } else {
                if (type == BALL_FLY && depth > 3 && random_coin_flip() && !watch_.deep_drive_remarked) {
                    line(244);
                    watch_.deep_drive_remarked = 1;
                }
                if (random_1_to_n(10) == 1) {
                    line(216);
                    if (game_.batting_side == 0) ooh();
                    line(217);
                } else if (down_the_line) {
                    if (random_1_to_n(10) == 1) {
                        line(216);
                        line(217);
                    }
                    line(256);
                } else if (depth == 4 && random_1_to_n(4) == 1) {
                    if (random_1_to_n(4) == 1) line(238);
                    line(258);
                } else if (depth >= 3 && random_coin_flip()) {
                    line(254);
                    race_now = watch_.deep_drive_remarked != 0;
                    if (!race_now) line(255);
                } else if (random_1_to_n(4) != 1 && !watch_.deep_drive_remarked) {
                    line(255);
                } else {
                    line(216);
                    line(217);
                    if (!watch_.deep_drive_remarked) line(255);
                }
            }
        }
        // The race for third.
        if (bottom_half()) excitement(1);
        line(271);
        // A fast batter may arrive without a throw. At speed 160 the limit is 30 of 300, just
        // under ten percent; up to a speed of 103 the limit is at most 1, which a roll starting at
        // 1 cannot beat.
        if (random_1_to_n(300) < speed / 2 - 50) {
            hit_reaction(4);
            if (random_1_to_n(10) == 1) {
                line(276);
                literal("that's a triple!");
            } else {
                line(273);
            }
            return;
        }
        line(268);
        // The relay depends on the side of the field: sectors 4 to 6 on the right go through the
        // second baseman, sectors 2 and 3 through the shortstop. From sectors 0 and 1 the throw is
        // told as going straight to third, with no middle man.
        if (sector_ >= 4) {
            line_with(274, at_position(GP_SECOND_BASE));
        } else if (sector_ >= 2) {
            line_with(274, at_position(GP_SHORTSTOP));
        } else {
            line(264);
        }
        if (random_percent_chance(50)) {
            hit_reaction(4);
            named("but ", batter(),
                  random_percent_chance(50) ? " slides in safely with a triple..." : " will be safe with a triple...");
            return;
        }
        slide();
        batter_line(266);
        if (random_1_to_n(3) != 3) {
            if (random_coin_flip()) {
                hit_reaction(4);
                literal("and he's in there with a triple...");
            } else {
                safe_call();
                hit_reaction(4);
                batter_line(197);
            }
        } else {
            line_with(267, at_position(GP_THIRD_BASE));
            hit_reaction(3);
            safe_call();
            batter_line(198);
        }
    }

    // The offense's reaction is queued for both sides; when the visitors hit it out, sound 5 is
    // added at the crowd's level plus 5, held between 30 and 70.
    void home_run_crowd() {
        hit_reaction(4);
        if (game_.batting_side == 0) game_.queue_sound(5, std::clamp(game_.crowd_level() + 5, 30, 70));
    }

    // There are three tellings: the inside-the-park run as one long race around the bases, the
    // ball that is gone at once, and the ordinary flight toward the wall. The first has a nearly
    // fixed order, since chase, throw, slide and call depend on each other.
    void home_run(int32_t no_flight, int32_t inside_the_park) {
        run_up();
        swing();
        if (inside_the_park == 1) {
            ball_in_air();
            ball_direction(0);
            fielder_chase();
            line(216);
            line(217);
            line(255);
            if (bottom_half()) excitement(1);
            line(271);
            line(268);
            if (bottom_half()) excitement(1);
            line(275);
            line(265);
            slide();
            batter_line(266);
            // The flip is kept in a variable because it decides two lines: with the catcher's tag
            // told, the safe call is 198, without it 197.
            const bool catcher = random_percent_chance(50);
            if (catcher) line_with(267, at_position(GP_CATCHER));
            hit_reaction(4);
            safe_call();
            batter_line(catcher ? 198 : 197);
            named("", batter(), random_percent_chance(50) ? " has an INSIDE-THE-PARK HOME RUN!"
                                                          : " is in there with an inside-the-park home run! Great hustle!");
            return;
        }
        if (no_flight != 0 || game_.home_run_distance >= 450) {
            home_run_crowd();
            line(278);
        } else {
            ball_in_air();
            ball_direction(0);
            const bool down_the_line = sector_ == 0 || sector_ == 6;
            // A ball down the line has a one in ten chance of the fair-or-foul suspense in the
            // other branch. That branch opens with 281 just like the long foul in foul(); 283 here
            // and 282 there give the opposite endings.
            if (!down_the_line || random_1_to_n(10) != 1) {
                fielder_chase();
                if (random_1_to_n(3000) == 1) {
                    if (random_coin_flip()) line(293);
                    hit_reaction(4);
                    return;
                }
                const int32_t wall = game_.park != nullptr ? game_.park->wall_heights[std::clamp(sector_, 0, 6)] : 8;
                // The fielder's leap is told one time in thirty, and not where the wall in that
                // sector is higher than 10, which nobody could climb over. Without park data a
                // height of 8 is assumed, so the leap stays possible.
                if (random_1_to_n(30) != 1 || wall > 10) {
                    home_run_crowd();
                    line(277);
                } else {
                    if (!watch_.deep_drive_remarked) line(244);
                    line(238);
                    if (game_.batting_side == 0) ooh();
                    hit_reaction(4);
                    literal(random_coin_flip() ? "but he comes up short, it's GONE!" : "but it's gone!");
                }
            } else {
                line(281);
                hit_reaction(3);
                line(283);
                const int32_t wind = game_.wind_direction;
                const bool toward_line = sector_ == 0 ? (wind == 3 || wind == 4) : (wind == 6 || wind == 7);
                if (toward_line && game_.wind_speed > 3 && random_1_to_n(10) < game_.wind_speed) line(398);
            }
        }
        if (game_.wind_play) line(395);
    }

    // --- Fielded balls ----------------------------------------------------------------

    bool late_and_close() const { return game_.inning() >= 9 && game_.is_close_game(2); }

    // `who` numbers the player the play is made on, 1 for the batter up to 4 for the runner from
    // third, and also serves as the base of the throw and of the out. `kind` says how the ball was
    // played: 1 and 2 normally, 4 off the pitcher, 5 without a throw, 6 with a play on a chosen
    // runner.
    void ground_ball(int32_t who, int32_t kind, int32_t safe, int32_t tag) {
        run_up();
        swing();
        const int32_t position = fielder();
        switch (kind) {
            case 1:
            case 2:
                if (random_1_to_n(3) == 1 && !late_and_close() && bases_empty()) {
                    if (bottom_half()) excitement(1);
                    cue(9, 80);
                    if (kind == 2) {
                        line(166);
                    } else {
                        // The table is indexed by the fielder's position number, with 0 for
                        // positions that have no summary of their own; a zero entry must not be
                        // passed on as a category.
                        static const int32_t quick[] = {0, 163, 164, 0, 167, 169, 168, 0, 0, 0};
                        const int32_t category = quick[std::clamp(position, 0, 9)];
                        if (category != 0) line(category);
                    }
                    return;
                }
                ground_ball_start();
                fielder_reaches();
                throw_to_first(who);
                out_made(who, false);
                return;
            case 4:
                literal("hard grounder up the middle...");
                ooh();
                literal("it hits the pitcher!");
                named("The ball deflects to ", at_position(position), "...");
                fielder_reaches();
                throw_to_first(who);
                out_made(who, false);
                return;
            case 5:
                if (position == GP_FIRST_BASE && random_1_to_n(3) == 1 && !late_and_close() && bases_empty()) {
                    if (bottom_half()) excitement(1);
                    cue(9, 80);
                    line(165);
                    return;
                }
                ground_ball_start();
                fielder_reaches();
                if (position == GP_CATCHER) {
                    literal("and gets back to step on the plate...");
                    out_made(who, false);
                    return;
                }
                // When the fielder tags the man himself, no base is touched, so out_made() with
                // its lines about the bag is left out and the reaction is queued here instead.
                if (tag != 0) {
                    out_reaction();
                    if (who <= 1) {
                        named("", batter(), " is tagged for the out...");
                        named("", at_position(position), " got to the line quickly...");
                    } else {
                        literal("he tags the runner for the out...");
                    }
                    return;
                }
                if (random_coin_flip()) {
                    literal("he takes it to the bag himself...");
                } else if (random_coin_flip()) {
                    literal("he steps on the base...");
                } else if (random_coin_flip()) {
                    literal("he goes to the bag himself...");
                } else {
                    literal("takes it to the bag himself...");
                }
                out_made(who, false);
                return;
            case 6: {
                ground_ball_start();
                fielder_reaches();
                throw_to_first(who);
                PLAYER* runner_of_play = of_play(who);
                if (position == GP_CATCHER && who == 2 && random_1_to_n(300) == 1) {
                    working_.assign("it hits %n in the back!");
                    working_.replace(working_.find("%n"), 2, last_name(batter()));
                    ooh();
                    literal(working_.c_str());
                    literal("he's safe!");
                    out_call();
                    literal("Wait a minute... the ump calls him out!");
                    literal("Called out for running inside the baseline!");
                    return;
                }
                // Slide and tag are told when the play needed a tag; on a force the call follows
                // the throw directly.
                if (tag == 1) {
                    slide();
                    line_with(266, runner_of_play);
                    line_with(267, at_position(game_.covering_fielder));
                }
                if (safe == 1) {
                    safe_call();
                    hit_reaction(1);
                    line_with(198, runner_of_play);
                } else {
                    out_call();
                    out_reaction();
                    line_with(random_coin_flip() ? 196 : 195, runner_of_play);
                }
                return;
            }
            default:
                return;
        }
    }

    void fly_out() {
        run_up();
        swing();
        const int32_t position = fielder();
        const int32_t type = game_.ball_type;
        // An easy fly of medium depth to an outfielder is told in one line a third of the time,
        // with a category for each of the three outfielders.
        if (game_.fielding_difficulty <= 2 && random_1_to_n(3) == 1 && outfielder(position) && type == BALL_FLY &&
            game_.ball_depth == 2) {
            cue(9, 80);
            if (bottom_half()) excitement(1);
            line(position == GP_LEFT_FIELD ? 173 : position == GP_CENTER_FIELD ? 174 : 175);
            return;
        }
        ball_in_air();
        // A liner back at the pitcher is over at once: infield_catch() has a phrase of its own for
        // it, so direction and chase are skipped.
        if (type == BALL_LINE_DRIVE && position == GP_PITCHER) {
            infield_catch();
            return;
        }
        if (type == BALL_LINE_DRIVE && infielder(position)) {
            ball_direction(1);
        } else {
            ball_direction((type == BALL_FLY || type == BALL_POPUP) && infielder(position) ? 2 : 0);
        }
        fielder_chase();
        infield_catch();
    }

    // --- Double and triple plays ------------------------------------------------------

    void out_reaction_at(int32_t level) { game_.queue_defense_reaction(level); }
    // The crowd's boos when the visitors' double play fails.
    void boo() {
        if (game_.batting_side == 0) game_.queue_sound(5, std::clamp(game_.crowd_level() + 5, 30, 70));
    }
    void contact() { cue(9, 80); }
    PLAYER* pivot() { return at_position(game_.covering_fielder); }

    // Chooses between the close call 291 and the plain 290. A difficult play takes 291 outright;
    // an easy one does so a third of the time when the batter is faster than 120, since he makes
    // it closer.
    void double_play_call_at_first() {
        if (game_.fielding_difficulty > 2 || (random_1_to_n(3) == 1 && batter_speed() > 120)) {
            line(291);
        } else {
            line(290);
        }
    }
    // Used when the first out was made but the throw to first came too late. The remark about
    // hustle names the batter, so it fits only plays on which he was the one who beat the throw.
    void failed_relay(PLAYER* safe_runner) {
        safe_call();
        boo();
        line_with(198, safe_runner);
        if (random_coin_flip()) batter_beats_throw();
    }
    // The lead runner is out and no throw follows. He has left the bases by now, so his name comes
    // from the runners at the start of the pitch.
    void no_relay() {
        out_reaction_at(0);
        slide_breaks_double_play(pivot(), runner_from_first());
    }
    // The runner who was on the base (0 first .. 2 third) when the pitch was thrown: a play that put him out has
    // taken him off the bases before it is told.
    PLAYER* runner_at_start(int32_t base) {
        const int16_t index = game_.runners_before[base];
        return index == NO_GAME_PLAYER ? runner(base) : game_.player_of(index);
    }
    PLAYER* runner_from_first() { return runner_at_start(0); }
    // The fielder who takes the throw on a runner going from the base (1..3) to the next: the covering fielder,
    // else the one at that base (the second baseman at second, the third baseman, the catcher at the plate).
    PLAYER* tagger(int32_t base) {
        if (game_.covering_fielder != 0) return at_position(game_.covering_fielder);
        return at_position(base == 1 ? GP_SECOND_BASE : base == 2 ? GP_THIRD_BASE : GP_CATCHER);
    }
    // The play's situation as it began: nobody out and a runner on third who did not hold.
    void run_on_double_play() {
        // With one out already, the double play would end the inning and no run would be told,
        // hence the test for nobody out. The flag then stops runner_advance() from telling the
        // same run a second time.
        if (game_.outs_before == 0 && game_.runners_before[2] != NO_GAME_PLAYER && game_.third_holds == 0) {
            line(676);
            watch_.run_scored_said = 1;
        }
    }
    void throw_back_to_first() {
        static const char* const throws[] = {"%n with the throw back to first...", "%n fires it back to first...",
                                             "%n with the throw to first..."};
        fill_name(pick(throws, random_1_to_n(3)), "%n", pivot());
    }
    // The first occurrence of the token replaced by the player's last name.
    void fill_name(const char* text, const char* token, const PLAYER* player) {
        working_.assign(text);
        // A token that is not in the phrase leaves the text as it is, so lists may mix phrases
        // with and without a name. The player is looked up only when the token is found, and so a
        // missing one is not counted without need.
        const size_t at = working_.find(token);
        if (at != std::string::npos) working_.replace(at, std::strlen(token), last_name(player));
        literal(working_.c_str());
    }
    void batter_beats_throw() {
        static const char* const beats[] = {
            "[%game batter] hustled to beat the throw.", "[%game batter] had to hustle to beat the throw.",
            "[%game batter] used his speed to beat the throw.", "[%game batter] hustled it down the line.",
            "[%game batter] raced to beat the throw.",
            "[%game batter] got out of the box quickly...(nl)to beat the relay throw."};
        fill_name(pick(beats, random_1_to_n(6)), "[%game batter]", batter());
    }
    void slide_breaks_double_play(const PLAYER* pivot_man, const PLAYER* slider) {
        static const char* const slides[] = {
            "but no relay from [%game fielder2]...(nl)as [%game base1] slides in hard...(nl)and prevents the throw.",
            "[%game fielder2] jumps to avoid the sliding runner...(nl)and hangs on to the ball.",
            "[%game fielder2] sidesteps the sliding runner...(nl)but doesn't make a throw.(nl)He didn't think he "
            "had a play at first.",
            "[%game fielder2] keeps the ball in his glove...(nl)since he has no play at first.(nl)A good decision on "
            "his part.",
            "[%game fielder2] leaps over the runner...(nl)and no throw! They won't turn two here.",
            "but no throw from [%game fielder2]...(nl)who was a little late getting to second base.",
            "but [%game fielder2] gets upended...(nl)with a hard slide into second.(nl)He holds onto the ball for "
            "the out.",
            "[%game fielder2] leapfrogs the runner...(nl)but does not throw to first...(nl)so no double play.",
            "[%game fielder2] gets the first out...(nl)but the hard slide...(nl)breaks up the chance for a double "
            "play.",
            "[%game fielder2] gets one...(nl)but then gets taken out on the play...(nl)by [%game base1] with a hard "
            "slide.",
            "[%game fielder2] gets the first out...(nl)but gets clobbered by [%game base1]...(nl)with a hard-nosed "
            "slide."};
        working_.assign(pick(slides, random_1_to_n(11)));
        // Most of the phrases mention just the fielder. Searching for each token first lets the
        // same loop serve them all, and a missing slider is counted only for the phrases that name
        // him.
        for (const auto& [token, player] : {std::pair<const char*, const PLAYER*>{"[%game fielder2]", pivot_man},
                                            std::pair<const char*, const PLAYER*>{"[%game base1]", slider}}) {
            const size_t at = working_.find(token);
            if (at != std::string::npos) working_.replace(at, std::strlen(token), last_name(player));
        }
        literal(working_.c_str());
    }
    void turned_it() {
        static const char* const turned[] = {"They turn the double play!", "It's a double play!", "Double play!"};
        literal(pick(turned, random_1_to_n(3)));
    }

    // A double play or its failed try: `base` the runner's base (1..3; kind 17 the throw kind), `back` the
    // runner got back (line drives), `one_out` the relay did not get the batter, `no_throw` no relay at all.
    void double_play(int32_t base, int32_t kind, int32_t back, int32_t one_out, int32_t no_throw) {
        // Kinds 0 and 1 double off a runner after a catch that was told as its own event, so pitch
        // and swing are left out there. The kinds from 17 up start with the pitch.
        if (kind != 0 && kind != 1) {
            run_up();
            swing();
        }
        watch_.play_view = kind < 17 ? 5 : 4;
        const int32_t position = fielder();
        switch (kind) {
            case 17:
                ground_ball_start();
                fielder_reaches();
                if (position == GP_CATCHER) {
                    literal("and gets back to step on the plate...");
                } else {
                    throw_to_first(base);
                }
                out_made(base, false);
                if (one_out == 1) {
                    if (no_throw == 1) {
                        named("", at_position(GP_CATCHER), " has no chance, though...(nl)for the double play at first...");
                    } else {
                        // The out at home stands, and the batter is safe at first: his safe line
                        // has to come between the throw and the remark that only one out was made.
                        literal("the throw to first...");
                        line_with(198, batter());
                        literal("No double play...(nl)but they did get that out at home...");
                    }
                } else {
                    literal("the throw to first...");
                    out_reaction_at(1);
                    out_call();
                    line(291);
                    literal(random_percent_chance(50) ? "Heads-up play..." : "they turn an amazing double play!");
                }
                return;
            case 18:
                // Half of the easy double plays by these three infielders are told in one line,
                // and only when both outs were made. A failed relay needs the full telling,
                // because the short lines contain the finished play.
                if (one_out == 0 && game_.fielding_difficulty <= 2 && random_coin_flip() &&
                    (position == GP_SECOND_BASE || position == GP_THIRD_BASE || position == GP_SHORTSTOP)) {
                    out_reaction_at(1);
                    contact();
                    if (bottom_half()) excitement(1);
                    line(position == GP_THIRD_BASE ? 172 : position == GP_SHORTSTOP ? 170 : 171);
                    run_on_double_play();
                    return;
                }
                ground_ball_start();
                fielder_reaches();
                line(288);
                // The three endings repeat in kinds 18 to 20: both outs, one out without a relay,
                // or one out with a relay that comes too late. `no_throw` matters only after
                // `one_out` is known to be set.
                if (one_out == 0) {
                    line(289);
                    out_reaction_at(1);
                    out_call();
                    double_play_call_at_first();
                    if (game_.fielding_difficulty > 2) line(162);
                    run_on_double_play();
                } else if (no_throw == 1) {
                    no_relay();
                } else {
                    line(289);
                    failed_relay(batter());
                }
                return;
            case 19:
                // The same shortcut when the fielder touches second himself; 284 is the
                // shortstop's line and 285 serves the others.
                if (one_out == 0 && game_.fielding_difficulty <= 2 && random_coin_flip()) {
                    contact();
                    if (bottom_half()) excitement(1);
                    line(position == GP_SHORTSTOP ? 284 : 285);
                    out_reaction_at(0);
                    run_on_double_play();
                    return;
                }
                ground_ball_start();
                fielder_reaches();
                {
                    static const char* const steps[] = {"he steps on the bag for one...",
                                                        "he takes it to second for one...",
                                                        "he steps on second for one..."};
                    literal(pick(steps, random_1_to_n(3)));
                }
                if (one_out == 0) {
                    line(289);
                    out_reaction_at(1);
                    out_call();
                    double_play_call_at_first();
                    run_on_double_play();
                } else if (no_throw == 1) {
                    no_relay();
                } else {
                    line(181);
                    failed_relay(batter());
                }
                return;
            case 20:
                ground_ball_start();
                fielder_reaches();
                line(288);
                if (one_out == 0) {
                    throw_back_to_first();
                    out_reaction_at(1);
                    out_call();
                    double_play_call_at_first();
                    // The numbers are the scoring positions in the order of the throws: fielder 6,
                    // pivot 4 and relay 3 give "They turned a 6-4-3 double play!".
                    working_.assign("They turned a " + std::to_string(position) + "-" +
                                    std::to_string(game_.covering_fielder) + "-" + std::to_string(game_.relay_fielder) +
                                    " double play!");
                    literal(working_.c_str());
                    run_on_double_play();
                } else if (no_throw == 1) {
                    no_relay();
                } else {
                    throw_back_to_first();
                    failed_relay(batter());
                }
                return;
            // The first out is made at first base, which removes the force on the runner going to
            // second. He has to be tagged, hence the slide and the tag line that the other kinds
            // do without.
            case 21: {
                ground_ball_start();
                fielder_reaches();
                static const char* const firsts[] = {"he takes it to first for one...",
                                                     "he steps on the base for the first out...",
                                                     "he takes it to the bag for number one..."};
                literal(pick(firsts, random_1_to_n(3)));
                line(182);
                slide();
                line_with(266, runner_from_first());
                line_with(267, pivot());
                if (one_out == 0) {
                    out_reaction_at(1);
                    out_call();
                    line_with(random_coin_flip() ? 196 : 195, runner_from_first());
                    turned_it();
                    line(162);
                    run_on_double_play();
                } else {
                    safe_call();
                    boo();
                    line_with(198, runner_from_first());
                }
                return;
            }
            case 22: {
                ground_ball_start();
                fielder_reaches();
                static const char* const thirds[] = {"he takes it to third for one...",
                                                     "he steps on the base for the first out...",
                                                     "he takes it to the bag for one..."};
                literal(pick(thirds, random_1_to_n(3)));
                line(181);
                if (one_out == 0) {
                    out_reaction_at(1);
                    out_call();
                    double_play_call_at_first();
                } else {
                    failed_relay(batter());
                }
                return;
            }
            case 24:
                out_reaction_at(2);
                line(680);
                return;
            case 0:
                literal("the runner tries to get back...");
                if (back != 0) {
                    literal("but he makes it back safely...");
                    return;
                }
                out_reaction_at(0);
                if (bottom_half()) ooh();
                named("", at_position(position),
                      random_coin_flip() ? " tags him for the double play!" : " steps on the base for the double play!");
                line(162);
                return;
            case 1: {
                literal("the runner tries to get back...");
                const int32_t on = std::clamp(base, 1, 3);
                // The two ranges separate infield throws from outfield throws to the same base:
                // for a runner on second an infielder gives 182 and an outfielder 263. The base is
                // clamped to 1 to 3 first, which keeps the category and the runner lookup in
                // range.
                line(position <= GP_SHORTSTOP ? 180 + on : 261 + on);
                PLAYER* doubled = runner(on - 1);
                if (back != 0) {
                    if (random_coin_flip()) {
                        literal("but the throw is late. He's back safely...");
                    } else {
                        safe_call();
                        boo();
                        line_with(198, doubled);
                    }
                    return;
                }
                out_reaction_at(1);
                out_call();
                if (bottom_half()) ooh();
                line_with(random_coin_flip() ? 196 : 195, doubled);
                turned_it();
                line(162);
                return;
            }
            default:
                return;
        }
    }

    // A triple play, or the ground ball that missed one when `beat_it` (the batter beat the last throw).
    void triple_play(int32_t beat_it, int32_t kind) {
        run_up();
        line(189);
        const int32_t position = fielder();
        const char* closing = nullptr;
        if (kind == 23) {
            ground_ball_start();
            fielder_reaches();
            excitement(1);
            static const char* const firsts[] = {"he takes it to third for one...",
                                                 "he steps on the base for the first out...",
                                                 "he takes it to the bag for number one..."};
            literal(pick(firsts, random_1_to_n(3)));
            line(182);
            line(206);
            line(289);
            if (beat_it != 0) {
                safe_call();
                out_reaction_at(1);
                ooh();
                line_with(198, batter());
                if (random_percent_chance(50)) {
                    literal(random_coin_flip() ? "Good hustle! Almost a triple play!"
                                               : "He got down the line quick enough to avoid the triple play!");
                }
                return;
            }
            out_call();
            out_reaction_at(3);
            line(291);
            static const char* const closings[] = {"They turn the triple play! Amazing!", "And it's a triple play!",
                                                   "triple play! Great defense!"};
            closing = pick(closings, random_1_to_n(3));
        } else if (kind == 2 || kind == 3) {
            ball_in_air();
            const int32_t type = game_.ball_type;
            ball_direction(type == BALL_LINE_DRIVE && position < GP_LEFT_FIELD               ? 1
                           : (type == BALL_FLY || type == BALL_POPUP) && position < GP_LEFT_FIELD ? 2
                                                                                                  : 0);
            fielder_chase();
            infield_catch();
            excitement(kind == 3 ? 2 : 1);
            literal("the runners are way too far off the bases...");
            // Kind 3 is the unassisted play, with catch, base and tag by one man. Otherwise the
            // fielder who also covers second steps on it and throws to first, and any other
            // fielder has to throw to second before the ball goes on to first.
            if (kind == 3) {
                literal("he steps on second base for the second out...");
                literal("chases the runner coming from first...");
                out_reaction_at(3);
                closing = "AND TAGS HIM FOR THE UNASSISTED TRIPLE PLAY!";
            } else if (position == game_.covering_fielder) {
                literal("he steps on second base for the second out...");
                line(181);
                out_reaction_at(3);
                closing = "OUT AT FIRST! A TRIPLE PLAY!";
            } else {
                line(263);
                line(206);
                line(181);
                out_reaction_at(1);
                closing = "OUT! A TRIPLE PLAY!";
            }
        } else {
            return;
        }
        literal(closing);
        line(162);
    }

    // --- Statistics and milestones ---------------------------------------------------------

    // The batter's and the pitcher's totals of the game's kind in their scratch, and its period word; false
    // for exhibitions and All-Star games, which quote no totals.
    bool gather_totals(PLAYER* hitter, PLAYER* thrower, std::string& period) {
        const SCHEDULED_GAME* scheduled = game_.scheduled_game;
        if (scheduled == nullptr || game_.league == nullptr) return false;
        const int32_t league_id = game_.league->league_id;
        switch (scheduled->game_type) {
            case GT_REGULAR:
                period = "season";
                if (hitter != nullptr) hitter->sum_season_batting_stats(league_id, 0, 0, 1, -1);
                if (thrower != nullptr) thrower->sum_season_pitching_stats(league_id, 0, 0, 1, -1);
                return true;
            case GT_SPRING:
            case GT_PLAYOFF: {
                const int32_t split = scheduled->game_type == GT_SPRING ? 19 : 21;
                period = scheduled->game_type == GT_SPRING ? "spring training" : "postseason";
                if (hitter != nullptr) hitter->get_batting_stats_for_span(split, league_id, 0, 0, 0);
                if (thrower != nullptr) thrower->get_pitching_stats_for_span(split, league_id, 0, 0, 0);
                return true;
            }
            default:
                return false;
        }
    }
    void count_line(const char* phrase, const std::string& name, const std::string& period, int32_t count,
                    bool short_count = false) {
        // The order of the tokens matters because each search takes the first match: "%h" would
        // also match the beginning of "%hnr" and leave "nr" behind, so the ordinal is filled
        // first.
        tokens_line(phrase, {{"%hnr", format_ordinal(count)},
                             {"%n", name},
                             {"%ts", period},
                             {"%h", short_count ? format_short(static_cast<int16_t>(count)) : format_long(count)}});
    }
    template <size_t N>
    void count_phrase(const char* const (&phrases)[N], int32_t roll, const std::string& name,
                      const std::string& period, int32_t count) {
        count_line(pick(phrases, roll), name, period, count);
    }
    static std::string full_name_of(const PLAYER* player) {
        return player != nullptr ? std::string(player->get_full_name(false).c_str()) : std::string();
    }

    // The remarks after the result of a plate appearance (`kind` 1 strikeout, 2 walk, 6..9 single to home run,
    // 10 hit by pitch).
    void statistics_remark(int32_t kind) {
        const SCHEDULED_GAME* scheduled = game_.scheduled_game;
        if (scheduled == nullptr) return;
        PLAYER* hitter = batter();
        PLAYER* thrower = game_.player_of(game_.pitcher);
        const int32_t side = std::clamp<int32_t>(game_.batting_side, 0, 1);
        const int32_t pending = static_cast<int32_t>(game_.scorers.size());
        const int32_t own_runs = side == 0 ? scheduled->runs0 : scheduled->runs1;
        const int32_t their_runs = side == 0 ? scheduled->runs1 : scheduled->runs0;
        // The game ends if the home side, batting in the ninth or later, goes ahead with this
        // play: at 3 to 4 with two scoring, 5 is more than 4. A tie does not count.
        const bool walk_off = scheduled->innings >= 9 && side == 1 && own_runs + pending > their_runs;
        std::string run_word;
        // With an error on the play the runs are not credited to the hit, so the run word stays
        // empty. Each word ends with a space because the name of the hit is glued on directly
        // after it.
        if (game_.error_on_play == 0) {
            if (pending == 1) {
                run_word = "run-scoring ";
            } else if (pending == 2) {
                run_word = random_percent_chance(50) ? "2-RBI " : random_percent_chance(50) ? "two-run " : "2-run ";
            } else if (pending == 3) {
                run_word = random_percent_chance(50)   ? "3-RBI "
                           : random_percent_chance(50) ? "three-run "
                           : random_coin_flip()        ? "3-run "
                                                       : "bases-clearing ";
            }
        }
        std::string period;
        const bool totals = gather_totals(hitter, thrower, period);
        // The runs batted in of this play are added to the summed total, so the remark includes
        // them. The total is copied just afterwards, which makes the order of these two statements
        // important.
        if (hitter != nullptr && game_.no_rbi == 0) hitter->batting_stats().rbi += pending;
        const BATTING_STATS season = hitter != nullptr ? hitter->batting_stats() : BATTING_STATS();
        const PITCHING_STATS pitching = thrower != nullptr ? thrower->pitching_stats() : PITCHING_STATS();
        const std::string name = full_name_of(hitter);
        const BASIC_BATTING_STATS today =
            game_.batter != NO_GAME_PLAYER ? game_.players[static_cast<size_t>(game_.batter)].batting : BASIC_BATTING_STATS();
        const BASIC_PITCHING_STATS thrown =
            game_.pitcher != NO_GAME_PLAYER ? game_.players[static_cast<size_t>(game_.pitcher)].pitching
                                            : BASIC_PITCHING_STATS();
        // The score is level when the deficit equals the runs about to score: 2 to 4 with two
        // coming in ties it at 4.
        const bool ties = pending > 0 && their_runs - own_runs == pending;
        const std::string tied_at = std::to_string(own_runs + pending);
        if (kind >= 6 && kind <= 8) {
            static const char* const hit_words[] = {"single", "double", "triple"};
            const std::string hit = hit_words[kind - 6];
            // The triple's phrases have no line break and the others do; kind 8 is the triple, so
            // the lists are built when the method runs instead of being static.
            const bool lined = kind != 8;
            if (walk_off) {
                const char* const walk_offs[] = {
                    lined ? "And the game is over!(nl)%n wins it with a %r|!" : "And the game is over! %n wins it with a %r|!",
                    lined ? "A walk-off %r| by %n!(nl)And the crowd is going crazy!"
                          : "A walk-off %r| by %n! And the crowd is going crazy!",
                    lined ? (kind == 7 ? "And %n sends them home with a %r|!(nl)Incredible!"
                                       : "And %n sends them home with a %r|!(nl)Amazing!")
                          : "And %n sends them home with a %r|! Amazing!",
                    lined ? "%n delivers a walk-off %r|!(nl)Ballgame!" : "%n delivers a walk-off %r|! Ballgame!"};
                hit_phrase(pick(walk_offs, random_1_to_n(4)), hit, name, run_word, "");
            } else if (pending > 0) {
                if (ties) {
                    const char* const tying[] = {"%n ties the game...(nl)with a %r|!", "It's tied up...(nl)thanks to the %r| by %n!",
                                                 "The game is now tied at %t...(nl)as %n delivers a %r|!"};
                    hit_phrase(pick(tying, random_1_to_n(3)), hit, name, run_word, tied_at);
                } else {
                    const char* const scoring[] = {"%n delivers a %r|...", "A %r| by %n...", "%n gets a  %r|!",
                                                   "It's a %r| by %n."};
                    hit_phrase(pick(scoring, random_1_to_n(4)), hit, name, run_word, "");
                    if (totals) rbi_remark(season.rbi, name, period);
                }
            } else if (totals) {
                hit_count_remark(kind, season, name, period);
            }
            game_milestones(kind, today, hitter);
            return;
        }
        if (kind == 9) {
            home_run_remarks(walk_off, ties, tied_at, pending, totals, season, name, period, today, hitter);
            return;
        }
        // Exhibition games quote no season totals, but strikeouts can still be counted within the
        // game, so they are passed on with that part switched off.
        if (!totals) {
            if (kind == 1) strikeout_remark(false, season, pitching, today, thrown, hitter, thrower, period);
            return;
        }
        if (kind == 10) {
            // Told at each multiple of five for the season and now and then in between. The test
            // for more than zero keeps 0, also a multiple of five, from being announced.
            if (season.hp > 0 && (season.hp % 5 == 0 || random_1_to_n(20) == 1)) {
                static const char* const plunked[] = {"%n is hit for the %hnr time this %ts.",
                                                      "%n has been hit %h times this %ts.",
                                                      "%n gets plunked for the %hnr time this %ts."};
                count_phrase(plunked, random_1_to_n(3), name, period, season.hp);
            }
        } else if (kind == 2) {
            walk_remark(season, pitching, thrown, thrower, name, period);
        } else if (kind == 1) {
            strikeout_remark(true, season, pitching, today, thrown, hitter, thrower, period);
        }
    }

    // A headline of a hit: "%r|" stands for the run word glued to the hit's name.
    void hit_phrase(const char* phrase, const std::string& hit, const std::string& name, const std::string& run_word,
                    const std::string& tied_at) {
        std::string text = phrase;
        const size_t bar = text.find("%r|");
        // The bar marks where the hit goes: "%r|" becomes "%rdouble", and filling "%r" with
        // "two-run " then gives "two-run double", while an empty run word gives "double".
        if (bar != std::string::npos) text.replace(bar, 3, "%r" + hit);
        tokens_line(text.c_str(), {{"%n", name}, {"%r", run_word}, {"%t", tied_at}});
    }

    void rbi_remark(int32_t rbi, const std::string& name, const std::string& period) {
        // Small totals are passed over. Above 15 a third of the occasions are used, and exactly
        // 100 is announced without a roll.
        if (!((rbi > 15 && random_1_to_n(3) == 1) || rbi == 100)) return;
        static const char* const remarks[] = {
            "That gives %n %h RBI this %ts.", "That raises his %ts RBI total to %h.", "%n now has %h RBI this %ts.",
            "%n ups his RBI total to %h.", "That's RBI number %h for %n this %ts.", "That puts his RBI total at %h.",
            "That raises his RBI total to %h.", "That RBI for %n is number %h this %ts.", "%n has his %hnr RBI.",
            "%n gets his %hnr RBI.", "For the %ts, %n has %h RBI.", "That's RBI number %h this %ts.",
            "He has driven in %h runs so far this %ts.", "He collects RBI %h this %ts.",
            "He has driven in %h runs this %ts."};
        count_phrase(remarks, random_1_to_n(15), name, period, rbi);
    }

    void hit_count_remark(int32_t kind, const BATTING_STATS& season, const std::string& name,
                          const std::string& period) {
        // Singles count all hits and are announced at multiples of 50, doubles at multiples of 10.
        // Triples are rare enough for each one to have a one in three chance, with multiples of 5
        // certain.
        if (kind == 6 && season.h > 10 && season.h % 50 == 0) {
            static const char* const hits[] = {
                "%n reaches the %h hit plateau this %ts.", "%n has now reached the %h hit plateau.",
                "That gives %n %h hits this %ts.", "%n now has %h hits this %ts.", "%n ups his hit total to %h.",
                "%n raises his hit total to %h.", "%n has a total of %h hits this %ts.",
                "That's hit number %h for %n this %ts.", "That's base hit number %h for %n.",
                "That's his %hnr hit this %ts...", "Hit number %h this %ts for %n",
                "He collects his %hnr hit this %ts..", "That's his %hnr hit this %ts..."};
            count_phrase(hits, random_1_to_n(13), name, period, season.h);
        } else if (kind == 7 && season.d > 0 && season.d % 10 == 0) {
            static const char* const doubles[] = {
                "That puts %n at %h doubles so far this %ts.", "%n has %h doubles so far this %ts.",
                "%n hits his %hnr double this %ts.", "That makes it %h doubles for %n this %ts.",
                "%n is on base with his %hnr double this %ts.", "That double gives %n %h this %ts.",
                "That double puts his %ts total at %h.", "%n has doubled %h times this %ts.",
                "%n has hit %h doubles this %ts.", "That's his %hnr double this %ts.", "Two-bagger number %h this %ts.",
                "He collects his %hnr double this %ts.", "That's his %hnr two-base hit this %ts."};
            count_phrase(doubles, random_1_to_n(13), name, period, season.d);
        } else if (kind == 8 && season.t > 0 && (random_1_to_n(3) == 1 || season.t % 5 == 0 || season.t % 10 == 0)) {
            static const char* const triples[] = {
                "That puts %n at %h triples so far this %ts.", "%n has %h triples so far this %ts.",
                "%n hits his %hnr triple this %ts.", "That makes it %h triples for %n this %ts.",
                "%n is on base with his %hnr triple this %ts.", "That triple gives %n %h this %ts.",
                "That triple puts his %ts total at %h.", "%n has tripled %h times this %ts.",
                "%n has hit %h triples this %ts.", "That's his %hnr triple this %ts.",
                "Three-bagger number %h this %ts.", "He collects his %hnr triple this %ts.",
                "That's his %hnr three-base hit this %ts."};
            count_phrase(triples, random_1_to_n(13), name, period, season.t);
        }
    }

    void game_milestones(int32_t kind, const BASIC_BATTING_STATS& today, PLAYER* hitter) {
        const SCHEDULED_GAME& scheduled = *game_.scheduled_game;
        const int32_t side_hits = game_.batting_side == 1 ? scheduled.hits1 : scheduled.hits0;
        const TEAM* team = game_.sides[std::clamp<int32_t>(game_.batting_side, 0, 1)].team;
        // The side's hits must already include this one, so 1 means it is the first. From the
        // fourth to the sixth inning that is a plain note, from the seventh on it is the end of a
        // no-hitter.
        if (side_hits == 1 && scheduled.innings > 3) {
            if (scheduled.innings <= 6) {
                tokens_line("That's the first hit of the ballgame for the %n.",
                            {{"%n", team != nullptr ? std::string(team->nickname.c_str()) : std::string()}});
            } else {
                tokens_line("Gone is the no-hitter. %b breaks it up!", {{"%b", last_name(hitter)}});
            }
        }
        const int32_t singles = today.h - today.d - today.t - today.hr;
        const int32_t counts[] = {singles, today.d, today.t, today.hr};
        const int32_t own = std::clamp(kind - 6, 0, 3);
        // Asking for exactly one hit of the present kind makes this the hit that completes the
        // set. Counts of 1, 1, 1, 1 after a single announce the cycle; a second single makes 2, 1,
        // 1, 1 and it is not announced again.
        bool cycle = counts[own] == 1;
        for (int32_t other = 0; other < 4; ++other)
            if (other != own) cycle = cycle && counts[other] >= 1;
        if (cycle) literal("HE HAS HIT FOR THE CYCLE!");
        // The first hit of the day is the one that extends a streak. The stored length does not
        // contain today's game, hence the one added below: a stored 10 is told as 11 games.
        if (hitter != nullptr && game_.league != nullptr && today.h == 1 && game_.is_regular_season()) {
            const int32_t streak = hitter->get_open_streak_length(game_.league->league_id);
            if (streak >= 10) {
                static const char* const streaks[] = {"%p has now hit in %n straight games.",
                                                      "%p extends his hitting streak to %n games.",
                                                      "%p is on a roll...(nl)hitting in %n straight games."};
                tokens_line(pick(streaks, random_1_to_n(3)),
                            {{"%n", std::to_string(streak + 1)}, {"%p", last_name(hitter)}});
            }
        }
    }

    void home_run_remarks(bool walk_off, bool ties, const std::string& tied_at, int32_t pending, bool totals,
                          const BATTING_STATS& season, const std::string& name, const std::string& period,
                          const BASIC_BATTING_STATS& today, PLAYER* hitter) {
        std::string word;
        // The batter scores too, so four runs are a grand slam and one is a solo home run. "GRAND
        // SLAM" stands by itself; the other words are followed by a noun, half the time plain
        // "home run".
        if (pending >= 4) {
            word = "GRAND SLAM";
        } else {
            if (pending == 1) {
                word = random_1_to_n(3) == 1 ? "" : "solo ";
            } else if (pending == 2) {
                word = random_coin_flip() ? "two-run " : "2-run ";
            } else if (pending == 3) {
                word = random_coin_flip() ? "three-run " : "3-run ";
            }
            static const char* const nouns[] = {"home run", "shot", "bomb", "home run", "longball", "homer", "blast"};
            const int32_t roll = std::min(random_1_to_n(7), 7);
            word += random_percent_chance(50) ? "home run" : nouns[std::max(roll, 1) - 1];
        }
        if (walk_off) {
            static const char* const walk_offs[] = {
                "And the game is over!(nl) %n wins it with a %hr!", "A walk-off %hr by %n!(nl)And the crowd is going crazy!",
                "And %n sends them home with a %hr! Amazing!", "%n delivers a walk-off %hr!(nl)Ballgame! That was clutch!"};
            tokens_line(pick(walk_offs, random_1_to_n(4)), {{"%n", name}, {"%hr", word}});
        } else {
            if (ties) {
                static const char* const tying[] = {"%n ties the game with a %hr!", "It's tied up...(nl)thanks to the %hr by %n!",
                                                    "The game is now tied at %t...(nl)as %n delivers a %hr!"};
                tokens_line(pick(tying, random_1_to_n(3)), {{"%n", name}, {"%hr", word}, {"%t", tied_at}});
            } else if (random_coin_flip() && season.hr % 10 != 0) {
                static const char* const headlines[] = {"%n delivers a %hr...", "A %hr by %n...", "%n belts a %hr!",
                                                        "It's a %hr by %n."};
                tokens_line(pick(headlines, random_1_to_n(4)), {{"%n", name}, {"%hr", word}});
            } else if (totals && season.hr > 1 && (random_1_to_n(3) == 1 || season.hr % 5 == 0)) {
                static const char* const totals_said[] = {
                    "%n hits his %hnr home run.", "That's home run number %h for %n.", "Home run number %h for %n.",
                    "That ups his home run total to %h.", "%n has now hit %h homers this %ts.",
                    "That's his %hnr roundtripper this %ts.", "%n now has %h home runs on the %ts.",
                    "That was his %hnr home run this %ts.", "%n now has %h homers this %ts.",
                    "That homer gives %n %h this %ts.", "On the %ts, that's %h home runs for %n.",
                    "Home run number %h for %n.", "%n has hit %h home runs this %ts.",
                    "That gives %n %h home runs this %ts.", "That was home run number %h for %n.",
                    "For the %ts, %n now has %h home runs.", "%n has now gone deep %h times this %ts.",
                    "%n has left the yard %h times this %ts.", "Home run number %h on the %ts for %n.",
                    "%n has chalked up %h homers this %ts.", "That brings his home run total to %h.",
                    "That's the %hnr homer for %n this %ts.", "That makes it %h home runs for %n this %ts.",
                    "That's his %hnr home run this %ts.", "Longball number %h this %ts.",
                    "He collects his %hnr round-tripper this %ts."};
                count_phrase(totals_said, random_1_to_n(26), name, period, season.hr);
            }
            const bool pitcher_batting =
                game_.batter != NO_GAME_PLAYER &&
                game_.players[static_cast<size_t>(game_.batter)].game_position == GP_PITCHER;
            if (pitcher_batting && random_coin_flip()) {
                static const char* const pitchers[] = {"Pitchers aren't supposed to do this...",
                                                       "Pitchers are not paid to go deep!",
                                                       "The pitcher goes deep, amazing...", "He's not supposed to do this!"};
                literal(pick(pitchers, random_1_to_n(4)));
            }
        }
        const int32_t* recent = game_.sides[std::clamp<int32_t>(game_.batting_side, 0, 1)].recent_outcomes;
        int32_t in_a_row = 0;
        // The newest outcome is at the end of the array, and the loop walks back through at most
        // four home runs. The present one is not part of the list: a single earlier home run gives
        // words[0], "back-to-back", and four give the longest form.
        for (int32_t i = GAME_RECENT_OUTCOMES - 1; i >= GAME_RECENT_OUTCOMES - 4 && recent[i] == PA_HOME_RUN; --i)
            ++in_a_row;
        if (in_a_row > 0) {
            static const char* const words[] = {"back-to-back", "BACK-TO-BACK-TO-BACK", "BACK-TO-BACK-TO-BACK-TO-BACK",
                                                "BACK-TO-BACK-TO-BACK-TO-BACK-TO-BACK"};
            static const char* const back[] = {"%b home runs for %t!", "The %n blast %b home runs!",
                                               "The %n hit %b home runs!", "The %n flex their muscles with %b homers!",
                                               "Bombs away! %t goes deep back-to-back!"};
            const TEAM* team = game_.sides[std::clamp<int32_t>(game_.batting_side, 0, 1)].team;
            tokens_line(pick(back, random_1_to_n(5)),
                        {{"%t", team != nullptr ? std::string(team->name.c_str()) : std::string()},
                         {"%n", team != nullptr ? std::string(team->nickname.c_str()) : std::string()},
                         {"%b", words[in_a_row - 1]}});
        }
        // A distance below 1 counts as unknown and gets no line.
        if (game_.home_run_distance >= 450) {
            line(279);
        } else if (game_.home_run_distance >= 1) {
            line(280);
        }
        game_milestones(9, today, hitter);
    }

    // Makes at most one remark, in order of interest: the pitcher's walks in this game, his walks
    // over the period, then the batter's. The first two groups name the pitcher and the last the
    // batter.
    void walk_remark(const BATTING_STATS& season, const PITCHING_STATS& pitching, const BASIC_PITCHING_STATS& thrown,
                     PLAYER* thrower, const std::string& name, const std::string& period) {
        const std::string pitcher_name = full_name_of(thrower);
        // From the fifth walk on the count is told each time; from the second to the fourth a
        // third of the time.
        if (thrown.bb > 1 && (random_1_to_n(3) == 1 || thrown.bb >= 5)) {
            static const char* const game_walks[] = {
                "That's %h walks now by %n.", "That's the %hnr base on balls by %n.", "%n has walked %h this game.", "",
                "Walk number %h by %n.", "%n has walked %h this game.", "%n issues his %hnr free pass.",
                "%n issues his %hnr walk."};
            count_line(pick(game_walks, random_1_to_n(8)), pitcher_name, period, thrown.bb, true);
        } else if (pitching.bb > 10 && pitching.bb % 20 == 0) {
            static const char* const season_walks[] = {
                "%n has now walked %h batters this %ts.", "That raises his base on balls total to %h.",
                "%n has now issued %h bases on balls this %ts.", "That base on balls puts his total at %h this %ts.",
                "%n has issued %h bases on balls.", "That base on balls gives %n %h this %ts.",
                "%n has walked %h batters this %ts.", "That base on balls puts his %ts total at %h.",
                "That walk puts his %ts total at %h."};
            count_phrase(season_walks, random_1_to_n(9), pitcher_name, period, pitching.bb);
        } else if (season.bb > 10 && random_coin_flip() && (random_1_to_n(4) == 1 || season.bb % 10 == 0)) {
            static const char* const batter_walks[] = {
                "%n walks for the %hnr time this %ts.", "Base on balls number %h this %ts for %n.",
                "%n walks for the %hnr time this %ts.", "That's walk number %h this %ts for %n."};
            count_phrase(batter_walks, random_1_to_n(4), name, period, season.bb);
        }
    }

    void strikeout_remark(bool totals, const BATTING_STATS& season, const PITCHING_STATS& pitching,
                          const BASIC_BATTING_STATS& today, const BASIC_PITCHING_STATS& thrown, PLAYER* hitter,
                          PLAYER* thrower, const std::string& period) {
        // Half the time the remark is about the batter, but once the pitcher has ten strikeouts it
        // belongs to him. The batter's branch returns even when it found nothing to say, so it
        // does not fall through to the pitcher.
        if (!random_percent_chance(50) && thrown.k < 10) {
            const std::string name = full_name_of(hitter);
            if (totals && season.k > 0 && season.k % 20 == 0) {
                static const char* const season_ks[] = {
                    "%n has struck out %h times this %ts.", "%n has fanned %h times this %ts.",
                    "That's strikeout number %h for %n this %ts.", "That puts %n at %h strikeouts for the %ts.",
                    "That makes it %h strikeouts for %n this %ts.", "%n goes down on strikes for the %hnr time.",
                    "That puts his %ts strikeout total at %h.", "With that strikeout, %n has %h this %ts.",
                    "That strikeout raises his %ts total to %h.", "That gives %n %h strikeouts this %ts.",
                    "He goes down on strikes for the %hnr time this %ts."};
                count_phrase(season_ks, random_1_to_n(11), name, period, season.k);
                return;
            }
            const char* day = today.k == 3   ? "Three strikeouts for %n...(nl)that's the hat-trick!"
                              : today.k == 4 ? "%n gets the golden sombrero...(nl)he strikes out for the 4th time today!"
                              : today.k == 5 ? "%n HAS STRUCK OUT 5 TIMES TODAY! BAD DAY!"
                                             : nullptr;
            if (day != nullptr) tokens_line(day, {{"%n", name}});
            return;
        }
        const std::string name = full_name_of(thrower);
        if (thrown.k > 1 && (random_coin_flip() || thrown.k >= 10)) {
            static const char* const game_ks[] = {
                "That's %h strikeouts now for %n.", "That's the %hnr strikeout for %n.", "%n has struck out %h this game.",
                "%n racks up his %hnr strikeout.", "Strikeout number %h for %n.", "%n has fanned %h this game.",
                "%n has his %hnr strikeout.", "%n gets his %hnr strikeout.", "%n notches strikeout number %h.",
                "%n chalks up his %hnr strikeout.", "That gives %n %h strikeouts.", "%n records his %hnr strikeout.",
                "%n has %h strikeouts this game."};
            count_line(pick(game_ks, random_1_to_n(13)), name, period, thrown.k, true);
        } else if (totals && pitching.k > 0 && pitching.k % 20 == 0) {
            static const char* const season_ks[] = {
                "That raises his %ts strikeout total to %h.", "%n now has %h strikeouts this %ts.",
                "%n rings up his %hnr strikeout this %ts.", "That strikeout is number %h for %n this %ts.",
                "%n has now struck out %h batters this %ts.", "%n notches strikeout number %h.",
                "%n has now fanned %h in %ip innings.", "%n has recorded %h Ks this %ts.",
                "%n has now chalked up %h strikeouts.", "That's strikeout number %h for %n.",
                "%n has retired %h batters on strikes this %ts.", "%n just notched his %hnr strikeout this %ts.",
                "That gives %n %h strikeouts this %ts.", "That raises his strikeout total to %h.",
                "That puts his strikeout total at %h this %ts.", "That puts his total at %h strikeouts this %ts.",
                "In this %ts, %n has %h strikeouts.", "%n increases his season strikeout total to %h.",
                "%n records his %hnr strikeout this %ts.", "%n just recorded his %hnr strikeout.",
                "%n has now fanned %h batters this %ts."};
            // Baseball notation, with thirds of an inning after the point: 45 innings and 2 outs
            // read 45.2. This list needs the extra token "%ip", which is why it does not go
            // through count_line().
            const std::string innings = std::to_string(pitching.ip) + "." + std::to_string(pitching.ipf);
            tokens_line(pick(season_ks, random_1_to_n(21)), {{"%hnr", format_ordinal(pitching.k)},
                                                              {"%n", name},
                                                              {"%ts", period},
                                                              {"%h", format_long(pitching.k)},
                                                              {"%ip", innings}});
        }
    }

    // --- Bunts ----------------------------------------------------------------------------

    void bunt_cue() { game_.queue_sound(8, 85); }
    void out_at_first_on_the_bunt() {
        throw_to_first(1);
        out_reaction_at(0);
        // A batter faster than 100 makes the play close half the time, told by 209 in place of
        // 205.
        line(batter_speed() > 100 && random_coin_flip() ? 209 : 205);
    }
    void catch_phrase(const PLAYER* catcher_of_the_pop) {
        static const char* const catches[] = {"%n is right there and makes the catch...", "it's an easy catch for %n...",
                                              "%n makes the easy catch..."};
        fill_name(pick(catches, random_1_to_n(3)), "%n", catcher_of_the_pop);
    }

    // A pitch the batter shows bunt on: `result` 0 ball, 1 missed, 2 fouled, 3 in play; `kind` the strikeout
    // flag or the bunt play; `outcome` the play's outcome.
    void bunt(int32_t result, int32_t kind, int32_t outcome) {
        watch_.play_view = 6;
        switch (result) {
            case 0:
                run_up();
                line(311);
                // The count still stands as it was before this pitch, so three balls make this one
                // the fourth.
                if (game_.balls == 3) literal("that's ball four!");
                return;
            case 1:
                // Of the missed bunts only kind 1 tells the run-up here; the others add their line
                // to the commentary as it stands.
                if (kind == 1) {
                    run_up();
                    out_reaction_at(0);
                    line(309);
                    literal("That's a strikeout!");
                } else if (kind == 2) {
                    out_reaction_at(0);
                    literal("And the batter has struck out. Double play!");
                } else if (kind == 3) {
                    literal("But the batter has struck out.");
                } else {
                    line(309);
                }
                return;
            case 2:
                run_up();
                bunt_cue();
                line(310);
                if (kind == 1) {
                    out_reaction_at(0);
                    literal("That's a strikeout!");
                }
                return;
            case 3:
                break;
            default:
                return;
        }
        run_up();
        bunt_cue();
        line(308);
        if (kind == 4) literal("the squeeze play is on...");
        // A popped-up bunt, kind 5, has no grounder to follow and gets its own phrases further
        // down.
        if (kind != 5) ground_ball_start();
        switch (kind) {
            case 0:
            case 1:
                fielder_reaches();
                if (outcome == 0) {
                    // A batter above speed 140 can beat the bunt without any throw, provided
                    // neither the pitcher nor the catcher fields it, as those two are closest to
                    // the ball.
                    if (random_1_to_n(4) == 1 && fielder() != GP_PITCHER && fielder() != GP_CATCHER &&
                        batter_speed() > 140) {
                        hit_reaction(2);
                        line(220);
                        return;
                    }
                    throw_to_first(1);
                    out_reaction_at(0);
                    safe_call();
                    line_with(198, batter());
                } else if (outcome == 1) {
                    out_at_first_on_the_bunt();
                    if (kind == 1 && game_.is_regular_season()) sacrifice_remark();
                }
                return;
            case 2: {
                fielder_reaches();
                // The runner is taken from the bases at the time of the pitch, because an out at
                // second has removed him before this is told. The bunt against the runner on
                // second does the same.
                PLAYER* lead = runner_at_start(0);
                if (outcome == 0) {
                    line(182);
                    hit_reaction(1);
                    safe_call();
                    line_with(198, lead);
                } else if (outcome == 1) {
                    line(182);
                    out_reaction_at(1);
                    out_call();
                    if (random_coin_flip()) {
                        line_with(196, lead);
                    } else {
                        line(206);
                    }
                    line(162);
                } else if (outcome == 2) {
                    line(288);
                    out_reaction_at(2);
                    // The out at second is called before the relay lines, so the sounds follow the
                    // play: lead runner first, then the batter at first.
                    out_call();
                    line(289);
                    line(291);
                    line(162);
                }
                return;
            }
            case 3: {
                fielder_reaches();
                PLAYER* lead = runner_at_start(1);
                if (outcome == 0) {
                    literal("turns and fires to the shortstop...(nl)who covers third base...");
                    safe_call();
                    hit_reaction(1);
                    line_with(198, lead);
                } else if (outcome == 1) {
                    literal("turns and fires to the shortstop...(nl)who covers third base...");
                    out_reaction_at(1);
                    out_call();
                    if (random_coin_flip()) {
                        line_with(196, lead);
                    } else {
                        line(207);
                    }
                    line(162);
                } else if (outcome == 2) {
                    literal("turns and fires to the shortstop covering third base...(nl)out there...");
                    out_call();
                    line(181);
                    out_reaction_at(2);
                    out_call();
                    line(291);
                    line(162);
                }
                return;
            }
            // The squeeze has four outcomes: 0 the batter is safe at first, 1 he is out there, 2
            // the runner is safe at home, and any other value means he is out at the plate. With
            // two out the remarks about the only play being at first are left out.
            case 4: {
                fielder_reaches();
                PLAYER* lead = runner(2);
                const bool fewer_than_two = game_.outs < 2;
                if (outcome == 0) {
                    if (fewer_than_two) literal("his only play is at first base...");
                    throw_to_first(1);
                    safe_call();
                    hit_reaction(2);
                    line_with(198, batter());
                } else if (outcome == 1) {
                    if (fewer_than_two) {
                        hit_reaction(2);
                        literal("his only play is at first base...");
                    }
                    throw_to_first(1);
                    line(batter_speed() > 100 && random_coin_flip() ? 209 : 205);
                    if (fewer_than_two) literal("The squeeze play worked!");
                } else if (outcome == 2) {
                    throw_to_first(4);
                    line_with(266, lead);
                    slide();
                    // With the bases loaded the runner from third is forced, so the catcher needs
                    // no tag and the tag line would be wrong.
                    if (!game_.bases_loaded()) line_with(267, at_position(GP_CATCHER));
                    safe_call();
                    hit_reaction(2);
                    line_with(198, lead);
                    literal("The squeeze play worked!");
                } else {
                    throw_to_first(4);
                    line_with(266, lead);
                    if (!game_.bases_loaded()) line_with(267, at_position(GP_CATCHER));
                    out_call();
                    out_reaction_at(2);
                    line_with(196, lead);
                    line(162);
                }
                return;
            }
            case 5: {
                static const char* const pops[] = {"popped up...", "it's popped up...", "he pops it up..."};
                literal(pick(pops, random_1_to_n(3)));
                const PLAYER* catcher_of_the_pop = at_position(fielder());
                // Outcome 1 is the double play, in which the runner on third is caught off the
                // base. Otherwise a flip chooses between a harder play in category lines and an
                // easy catch in literal phrases.
                if (outcome == 1) {
                    out_reaction_at(0);
                    catch_phrase(catcher_of_the_pop);
                    literal("he fires it to third...");
                    out_reaction_at(2);
                    named("and they double up ", runner(2), "!");
                } else if (random_coin_flip()) {
                    line(216);
                    out_reaction_at(1);
                    line(218);
                    line(162);
                } else {
                    out_reaction_at(0);
                    catch_phrase(catcher_of_the_pop);
                }
                return;
            }
            default:
                return;
        }
    }

    // The batter's sacrifice hits of the season, this one counted.
    void sacrifice_remark() {
        PLAYER* hitter = batter();
        if (hitter == nullptr || game_.league == nullptr) return;
        hitter->sum_season_batting_stats(game_.league->league_id, 0, 0, 1, -1);
        // The season sum does not yet contain this sacrifice, so one is added before the number is
        // told.
        const int32_t sacrifices = hitter->batting_stats().sh + 1;
        static const char* const remarks[] = {
            "%n collects sacrifice hit number %sb this season...", "That's a sac hit for %n, number %sb this year...",
            "It's scored a sacrifice hit...", "A successful sacrifice bunt...", "Sacrifice hit for %n.",
            "That's a sacrifice hit for %n.", "Sacrifice hit number %sb for %n.", "%n does his job, getting the bunt down.",
            "%n gets the job done.", "%n has %sb sacrifice hits this year.", "That's sacrifice hit number %sb for %n.",
            "For %n, that puts his sac hit total at %sb.", "%n now has %sb sacrifice hits.",
            "%n laid down a good sacrifice bunt.", "Good sacrifice bunt, number %sb for %n.",
            "That goes as a sacrifice hit for %n.", "That goes as a sacrifice hit.", "%n executes the sacrifice bunt.",
            "Sacrifice hit for %n, number %sb for him."};
        tokens_line(pick(remarks, random_1_to_n(19)), {{"%n", last_name(hitter)}, {"%sb", std::to_string(sacrifices)}});
    }

    // --- Errors and the special plays -----------------------------------------------------

    void error_crowd() {
        if (game_.batting_side == 0) {
            ooh();
        } else {
            hit_reaction(1);
        }
    }
    bool bunt_called() const {
        return game_.offense_call == OFFENSE_BUNT || game_.offense_call == OFFENSE_SQUEEZE_BUNT ||
               game_.offense_call == OFFENSE_SAFETY_SQUEEZE;
    }
    // The pitch before the play; a bunt is put down instead of the swing when `bunt_may_replace`.
    void error_pitch(bool bunt_may_replace) {
        run_up();
        if (bunt_may_replace && bunt_called()) {
            game_.queue_sound(8, 85);
            line(308);
        } else {
            swing();
        }
    }
    void ball_in_air_to_fielder() {
        ball_in_air();
        const int32_t type = game_.ball_type;
        const int32_t position = fielder();
        ball_direction(type == BALL_LINE_DRIVE && position < GP_LEFT_FIELD                          ? 1
                       : (type == BALL_FLY || type == BALL_POPUP) && position < GP_LEFT_FIELD ? 2
                                                                                              : 0);
        fielder_chase();
    }

    // An error of `kind` charged to the fielder at `position`, `detail` and `target` as the kind says.
    void error(int32_t position, int32_t kind, int32_t detail, int32_t target) {
        switch (kind) {
            case 0:
                if (game_.ball_type == BALL_GROUND) {
                    error_pitch(true);
                    ground_ball_start();
                    fielder_reaches();
                    error_crowd();
                    line(294);
                    if (game_.raining != 0 && random_coin_flip()) line(397);
                } else {
                    error_pitch(false);
                    ball_in_air_to_fielder();
                    error_crowd();
                    line(295);
                }
                break;
            case 1: {
                error_pitch(true);
                ground_ball_start();
                fielder_reaches();
                // Throw kinds count from 1, so a detail of 0 is the throw to first and 1 the throw
                // to second. The second case gets the phrases with the ball going into center
                // field.
                throw_to_first(detail + 1);
                error_crowd();
                const int32_t roll = random_1_to_n(3);
                if (detail == 1) {
                    static const char* const outfield[] = {"The throw is off the mark and bounces into the outfield!",
                                                           "Oh, bad throw there! It sails into center field.",
                                                           "That throw is off target and into center field!"};
                    literal(pick(outfield, roll));
                } else if (target != 0) {
                    // The roll that would pick a phrase is used again as a branch: two in three
                    // give 296. The rest reuse the openings 203 and 204 from out_made(), followed
                    // here by 212 and 213 instead of 210 and 211, so the listener cannot tell
                    // early how the throw ends.
                    if (roll != 1) {
                        line(296);
                    } else if (random_1_to_n(3) == 1) {
                        line(204);
                        line(213);
                    } else {
                        line(203);
                        line(212);
                    }
                    static const char* const seats[] = {
                        "[%game batter] ends up at second base...(nl)as the ball bounces out of play.",
                        "[%game batter] will go to second...(nl)as the ball bounces into the seats.",
                        "[%game batter] will be awarded second...(nl)as the ball sails into the dugout.",
                        "[%game batter] will take second...(nl)as the errant throw leaves the field of play.",
                        "[%game batter] will take second base...(nl)as the throw ends up in the seats."};
                    fill_name(pick(seats, random_1_to_n(5)), "[%game batter]", batter());
                } else {
                    static const char* const wide[] = {"The throw is off the mark!", "Oh, bad throw there!",
                                                       "That throw is off target!"};
                    literal(pick(wide, roll));
                    named("", batter(), " is safe at first...");
                }
                break;
            }
            case 2: {
                error_pitch(false);
                ball_in_air_to_fielder();
                error_crowd();
                line(295);
                static const char* const fouls[] = {"He couldn't make the play in foul territory!",
                                                    "It was in foul ground...(nl)so the batter gets another shot.",
                                                    "It dropped in foul territory...(nl)the batter gets a second chance."};
                literal(pick(fouls, random_1_to_n(3)));
                break;
            }
            case 3:
                error_pitch(true);
                ground_ball_start();
                fielder_reaches();
                throw_to_first(target + 1);
                error_crowd();
                line(299);
                break;
            case 4: {
                error_pitch(false);
                contact();
                line(259);
                error_crowd();
                line(297);
                const PLAYER* hitter = batter();
                working_.assign(hitter != nullptr ? hitter->get_full_name(false).c_str() : "");
                working_.append(" ends up at second base...");
                literal(working_.c_str());
                break;
            }
            case 5:
                // The outfield throws follow one another: 262 for first, 263 for second, 264 for
                // third, 265 for home. Other values tell just the error.
                if (detail >= 0 && detail <= 3) line(262 + detail);
                error_crowd();
                line(298);
                break;
            case 6: {
                if (detail == 1 || detail == 2) line(detail == 1 ? 300 : 301);
                error_crowd();
                static const char* const away[] = {"He throws it away! It's into the outfield...",
                                                   "BAD throw, it sails into the outfield...",
                                                   "the catcher throws it WAY off target, into the outfield..."};
                literal(pick(away, random_1_to_n(3)));
                break;
            }
            default:
                break;
        }
        // Now and then, his errors of the season at that position.
        PLAYER* charged = position >= 1 && position < 10 ? at_position(position) : nullptr;
        if (charged == nullptr || !game_.is_regular_season() || game_.league == nullptr || random_1_to_n(3) != 1)
            return;
        charged->sum_season_fielding_stats(game_.league->league_id, 0, 0, position, -1);
        // The error just told is not in the season sum, hence the one added. The sum is limited to
        // the position at which it was committed, and the phrase names that position.
        const int32_t errors = charged->fielding_stats().e + 1;
        static const char* const counts[] = {
            "That's the %enr error for %n this year %p.", "%n commits his %enr error %p.",
            "%n commits his %enr miscue %p.", "That miscue gives %n %e errors %p.",
            "That error gives %n %e on the year %p.", "Error number %e for %n %p."};
        // One plays at an infield position but in the outfield, so the preposition changes after
        // the shortstop.
        std::string where = position <= GP_SHORTSTOP ? "at " : "in ";
        std::string place = get_position_string(position, true, false).c_str();
        std::transform(place.begin(), place.end(), place.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        where += place;
        tokens_line(pick(counts, random_1_to_n(6)),
                    {{"%enr", format_ordinal(errors)}, {"%e", format_long(errors)}, {"%n", last_name(charged)},
                     {"%p", where}});
    }

    // A rare play of `kind` (0 hidden ball, 1 appeal, 2 thrown out stretching, 3 rundown), `out` its outcome.
    void special_play(int32_t out, int32_t kind) {
        switch (kind) {
            case 0:
                out_reaction_at(2);
                line(678);
                break;
            case 1:
                run_up();
                swing();
                ground_ball_start();
                line(219);
                if (bottom_half()) excitement(1);
                hit_reaction(3);
                line(256);
                line(679);
                out_reaction_at(2);
                break;
            case 2:
                run_up();
                swing();
                ball_in_air();
                ball_direction(0);
                line(253);
                line(261);
                excitement(1);
                if (out == 1) {
                    line(681);
                    out_reaction_at(2);
                } else {
                    line(682);
                }
                break;
            case 3:
                out_reaction_at(2);
                line(out == 1 ? 683 : 684);
                break;
            default:
                break;
        }
    }

    // --- Base running ------------------------------------------------------------------

    // The runner on `base` (0 first .. 2 third) moves up `bases`.
    void runner_advance(int32_t bases, int32_t base) {
        PLAYER* mover = base >= 0 && base <= 2 ? runner(base) : nullptr;
        if (mover == nullptr) return;
        int32_t category = 0;
        // The category depends on where the runner arrives: 13 second, 14 third, 15 home. One base
        // from second therefore gives 14, and two from first gives the same. From third, the run
        // is left out if a double play has already told it.
        if (base == 0) {
            category = bases <= 1 ? 13 : bases == 2 ? 14 : 15;
        } else if (base == 1) {
            category = bases <= 1 ? 14 : bases == 2 ? 15 : 0;
        } else if (watch_.run_scored_said == 0) {
            category = 15;
        }
        if (category != 0) line_with(category, mover);
    }

    // The runner of base 1..3 tries for the extra base, or tags up when `tag_up`.
    void extra_base_attempt(int32_t tag_up, int32_t base) {
        PLAYER* mover = base >= 1 && base <= 3 ? runner(base - 1) : nullptr;
        if (mover == nullptr) return;
        if (base >= 2 && bottom_half()) excitement(1);
        const std::string name = last_name(mover);
        if (tag_up != 0) {
            static const char* const tags[] = {"Tagging up at %b is %n...", "%n tags up at %b...",
                                               "%n is tagging up at %b...", "%n will tag up at %b...",
                                               "%n tags up, tries to score..."};
            static const char* const bases[] = {"first", "second", "third"};
            // The fifth phrase speaks of scoring and names no base, so it is offered only to a
            // runner on third.
            const int32_t roll = random_1_to_n(base == 3 ? 5 : 4);
            tokens_line(tags[std::clamp(roll, 1, base == 3 ? 5 : 4) - 1], {{"%b", bases[base - 1]}, {"%n", name}});
            return;
        }
        if (base == 1) {
            static const char* const tries[] = {"%n is going for second...", "around first and on his way to second is %n...",
                                                "%n sprints for second base...", "%n is around first and going for second..."};
            tokens_line(pick(tries, random_1_to_n(4)), {{"%n", name}});
        } else if (base == 2) {
            static const char* const tries[] = {"%n is going for third...", "around second and on his way to third is %n...",
                                                "%n sprints for third base...", "%n is around second and going for third..."};
            tokens_line(pick(tries, random_1_to_n(4)), {{"%n", name}});
        } else {
            static const char* const tries[] = {"%n is going home...", "around third and on his way home is %n...",
                                                "%n sprints for home...", "%n is around third and going home...",
                                                "%n is trying to score...", "%n is on his way home..."};
            tokens_line(pick(tries, random_1_to_n(6)), {{"%n", name}});
        }
    }

    // A phrase naming the runner ("%n") and the fielders at ball_fielder, covering_fielder and relay_fielder
    // ("%bpn", "%bp2n", "%bp3n"); a token whose player is missing stays as it is.
    void throw_phrase(const char* phrase, const PLAYER* mover) {
        working_.assign(phrase);
        const auto fill_token = [&](const char* token, const PLAYER* player) {
            // Returning here leaves the token visible in the phrase and keeps the missing-name
            // counter unchanged, unlike last_name(), which would count it and leave a gap.
            if (player == nullptr) return;
            const size_t at = working_.find(token);
            if (at != std::string::npos) working_.replace(at, std::strlen(token), last_name(player));
        };
        const auto at_position_below_10 = [&](int32_t position) -> const PLAYER* {
            // Positions outside 1 to 9 mean that nobody was recorded for that part of the play,
            // and they must not be looked up.
            return position >= 1 && position <= 9 ? at_position(position) : nullptr;
        };
        fill_token("%bp2n", at_position_below_10(game_.covering_fielder));
        fill_token("%bp3n", at_position_below_10(game_.relay_fielder));
        fill_token("%bpn", at_position_below_10(fielder()));
        fill_token("%n", mover);
        literal(working_.c_str());
    }
    // The runner safe at the bag, the tag of the fielder who took the throw told on a coin flip.
    void safe_at_the_bag(int32_t level, PLAYER* mover, PLAYER* taker) {
        if (random_coin_flip()) {
            safe_call();
            hit_reaction(level);
            line_with(197, mover);
        } else {
            line_with(267, taker);
            safe_call();
            hit_reaction(level);
            line_with(198, mover);
        }
    }
    void out_at_the_bag(int32_t level, PLAYER* mover) {
        out_call();
        out_reaction_at(level);
        line_with(random_coin_flip() ? 195 : 196, mover);
    }
    void sliding(PLAYER* mover) {
        slide();
        line_with(266, mover);
    }
    void no_throw_phrase(PLAYER* mover) {
        static const char* const phrases[] = {"%n is safe at third...(nl)as %bpn tosses the ball back in...",
                                              "no chance to get %n at third...(nl)so %bpn does not risk a throw...",
                                              "%n makes it to third without a throw..."};
        throw_phrase(pick(phrases, random_1_to_n(3)), mover);
    }
    bool relay_man() const { return game_.relay_fielder >= 1 && game_.relay_fielder <= 9; }

    // The throw on a runner's advance: `out` 1 out, `base` the runner's base 1..3, `tag_up`, `how` the throw,
    // `trailing_base` where the trailing runner goes (0 second, 1 third).
    void extra_base_throw(int32_t out, int32_t base, int32_t tag_up, int32_t how, int32_t trailing_base) {
        PLAYER* mover = base >= 1 && base <= 3 ? runner(base - 1) : nullptr;
        if (mover == nullptr) return;
        const bool safe = out == 0;
        if (base == 1) {
            line(263);
            // Half of the safe advances to second skip the slide and the call and are told in one
            // phrase.
            if (safe && random_percent_chance(50)) {
                static const char* const easy[] = {"but too late...(nl)as %n slides safely into second...",
                                                   "but no chance to get %n...(nl)who slides safely into second...",
                                                   "but %n beats the throw easily, safe at second...",
                                                   "but %n beats the throw, safe at second base..."};
                throw_phrase(pick(easy, random_1_to_n(4)), mover);
                return;
            }
            sliding(mover);
            if (safe) {
                safe_at_the_bag(0, mover, tagger(base));
            } else {
                line_with(267, tagger(base));
                out_call();
                out_reaction_at(1);
                line_with(196, mover);
                line(162);
            }
            return;
        }
        if (base == 2) {
            if (tag_up != 0) {
                if (how == 1) {
                    no_throw_phrase(mover);
                    return;
                }
                line(264);
                sliding(mover);
                if (safe) {
                    safe_at_the_bag(0, mover, tagger(base));
                } else {
                    line_with(267, tagger(base));
                    out_at_the_bag(1, mover);
                }
                return;
            }
            line(268);
            if (!safe) {
                line(264);
                sliding(mover);
                line_with(267, tagger(base));
                out_at_the_bag(1, mover);
                line(162);
                return;
            }
            if (how == 0) {
                no_throw_phrase(mover);
            } else if (how == 1) {
                line(264);
                if (relay_man()) throw_phrase("%bp3n with the relay...", mover);
                sliding(mover);
                safe_at_the_bag(0, mover, tagger(base));
            } else {
                // The lead runner takes his base and the ball is cut off to get the man coming
                // from first. From here on the lines name that trailing runner, and `how` 2 means
                // he is safe at second, other values that he is out.
                PLAYER* trailer = runner(0);
                line(264);
                throw_phrase("%n is going for second...", trailer);
                throw_phrase("%bp3n cuts it off, fires to second...", trailer);
                sliding(trailer);
                // The cut-off goes to second, where the second baseman takes it.
                if (how == 2) {
                    safe_at_the_bag(0, trailer, at_position(GP_SECOND_BASE));
                } else {
                    const bool first_form = random_coin_flip();
                    if (!first_form) line_with(267, at_position(GP_SECOND_BASE));
                    out_call();
                    out_reaction_at(1);
                    line_with(first_form ? 195 : 196, trailer);
                    line(162);
                }
            }
            return;
        }
        // A collision at the plate replaces the usual slide and tag. It is decided by whether the
        // catcher keeps the ball, so the endings speak of the ball and not of the tag.
        if (game_.close_play != 0) {
            line(265);
            static const char* const waits[] = {"%bp2n has it, waits to tag %n...", "the throw gets there in time...",
                                                "%n is beaten by the throw, %bp2n waits for him..."};
            throw_phrase(pick(waits, random_1_to_n(3)), mover);
            ooh();
            static const char* const crashes[] = {"%n slams into the catcher...",
                                                  "%n crashes into the catcher, bowling him over...",
                                                  "%n CRASHES into the catcher..."};
            throw_phrase(pick(crashes, random_1_to_n(3)), mover);
            if (safe) {
                hit_reaction(3);
                static const char* const loose[] = {"and the BALL IS LOOSE! SAFE!", "and he knocks the ball loose! SAFE!"};
                literal(pick(loose, random_1_to_n(2)));
            } else {
                out_reaction_at(1);
                static const char* const held[] = {"but %bp2n hangs onto the ball! OUT!", "%bp2n did not drop the ball! OUT!",
                                                   "%bp2n still has the ball! OUT!"};
                throw_phrase(pick(held, random_1_to_n(3)), mover);
            }
            return;
        }
        if (tag_up != 0) {
            if (safe && how == 0) {
                hit_reaction(2);
                literal("he scores...");
            } else if (safe) {
                line(265);
                sliding(mover);
                safe_at_the_bag(2, mover, tagger(base));
            } else {
                line(265);
                sliding(mover);
                line_with(267, tagger(base));
                out_at_the_bag(1, mover);
                line(162);
            }
            return;
        }
        if (!safe) {
            if (how == 0) {
                line(268);
                line(265);
                // A relay is mentioned only on a double, and only if a relay fielder was recorded;
                // otherwise the throw is told as coming straight in.
                if (relay_man() && game_.pa_outcome == PA_DOUBLE) throw_phrase("%bp3n with the relay...", mover);
                sliding(mover);
                line_with(267, tagger(base));
                out_at_the_bag(2, mover);
                line(162);
                return;
            }
            throw_phrase("%n is going for third...", mover);
            throw_phrase("%bpn fires the ball to third...", mover);
            if (how == 1) {
                safe_at_the_bag(2, mover, tagger(base));
            } else if (how == 2) {
                line_with(267, tagger(base));
                out_call();
                out_reaction_at(3);
                line_with(196, mover);
                literal("DOUBLE PLAY!");
                line(162);
            } else {
                if (game_.batting_side == 0) ooh();
                literal("he throws it away! That's an error!");
            }
            return;
        }
        if (how == 0) {
            hit_reaction(2);
            literal("he scores...");
            return;
        }
        line(265);
        if (how == 1) {
            if (relay_man() && game_.pa_outcome == PA_DOUBLE) throw_phrase("%bp3n with the relay...", mover);
            sliding(mover);
            if (!random_coin_flip()) line_with(267, tagger(base));
            safe_call();
            game_.queue_sound(3, std::clamp(game_.crowd_level(), 30, 70));
            line_with(198, mover);
            return;
        }
        PLAYER* trailer = trailing_base == 0 ? runner(0) : trailing_base == 1 ? runner(1) : nullptr;
        // Needed when the throw home is cut off: 0 sends the play to second after the runner from
        // first, 1 to third after the runner from second. With any other value there is no
        // trailing runner, and the method stops before a call could be made on nobody.
        if (trailing_base == 0) {
            throw_phrase("%n is going for second...", trailer);
            throw_phrase("%bp3n cuts it off, fires to second...", trailer);
        } else if (trailing_base == 1) {
            throw_phrase("%n is going for third...", trailer);
            if (relay_man()) {
                throw_phrase("%bp3n cuts it off, fires to third...", trailer);
            } else {
                named("", at_position(GP_SHORTSTOP), " cuts it off, fires to third...");
            }
            sliding(trailer);
        } else {
            return;
        }
        line_with(267, tagger(base));
        if (how == 2) {
            safe_call();
            hit_reaction(0);
            line_with(198, trailer);
        } else {
            out_call();
            out_reaction_at(trailing_base == 0 ? 1 : 0);
            line_with(196, trailer);
        }
    }

    // --- Steals, pickoffs and the pitcher's miscues ---------------------------------------

    // The phrase with its tokens filled in the order given (first occurrence each).
    void tokens_line(const char* phrase, std::initializer_list<std::pair<const char*, std::string>> tokens) {
        working_.assign(phrase);
        for (const auto& [token, value] : tokens) {
            const size_t at = working_.find(token);
            if (at != std::string::npos) working_.replace(at, std::strlen(token), value);
        }
        literal(working_.c_str());
    }

    // A steal of base 1 (second), 2 (third) or 3 (home), `out` caught, `no_throw` the catcher did not throw;
    // a held runner (`out` 2) calls the steal off.
    void stolen_base(int32_t base, int32_t out, int32_t no_throw) {
        if (base == STEAL_CALLED_OFF) {
            const int32_t index = watch_.last_delivery_line;
            if (index >= 0 && index < static_cast<int32_t>(watch_.commentary.size())) {
                watch_.commentary.erase(watch_.commentary.begin() + index);
                if (watch_.retired_lines.size() + static_cast<size_t>(index) < watch_.replay_lines_taken)
                    --watch_.replay_lines_taken;
            }
            // Clearing the mark prevents a second call from erasing an unrelated line that has
            // moved into the same place.
            watch_.last_delivery_line = -1;
            if (game_.held_runner != NO_GAME_PLAYER) line_with(140, game_.player_of(game_.held_runner));
            return;
        }
        if (base < 1 || base > 3) return;
        PLAYER* stealer = runner(base - 1);
        PLAYER* catcher = at_position(GP_CATCHER);
        const bool safe = out == 0;
        if (base == 3) {
            // A steal of home during a squeeze means the batter missed the bunt, so the pitch and
            // the miss are told here. If the runner is caught, the method returns before the
            // season remarks; if he is safe, the usual line for a steal of home follows.
            if (game_.offense_call == OFFENSE_SQUEEZE_BUNT || game_.offense_call == OFFENSE_SAFETY_SQUEEZE) {
                run_up();
                line(309);
                if (!safe) {
                    static const char* const caught[] = {"%n is a dead duck...", "%n is caught..."};
                    tokens_line(pick(caught, random_1_to_n(2)), {{"%n", last_name(stealer)}});
                    tokens_line("%n tags him for the out!", {{"%n", last_name(catcher)}});
                    out_reaction_at(2);
                    return;
                }
            }
            if (safe) {
                hit_reaction(3);
                line(313);
            } else {
                out_reaction_at(2);
                line(312);
            }
        } else {
            const bool third = base == 2;
            if (safe && no_throw == 1) {
                hit_reaction(1);
                line(third ? 303 : 302);
            } else if (random_1_to_n(3) == 1) {
                line_with(third ? 301 : 300, stealer);
                slide();
                line_with(266, stealer);
                // One flip governs both the tag line and the final call, so 197 or 195 stands
                // without a tag and 198 or 196 after one.
                const bool first_form = random_coin_flip();
                if (!first_form) line_with(267, pivot());
                if (safe) {
                    safe_call();
                    hit_reaction(2);
                    line_with(first_form ? 197 : 198, stealer);
                } else {
                    out_call();
                    out_reaction_at(2);
                    line_with(first_form ? 195 : 196, stealer);
                }
            } else if (safe) {
                hit_reaction(2);
                line(third ? 306 : 304);
            } else {
                out_reaction_at(2);
                line(third ? 307 : 305);
            }
        }
        if (!game_.is_regular_season() || game_.league == nullptr) return;
        if (safe && stealer != nullptr) {
            stealer->sum_season_batting_stats(game_.league->league_id, 0, 0, 1, -1);
            const BATTING_STATS season = stealer->batting_stats();
            // This steal is not yet part of the season sum, so it is added here. The attempts are
            // the steals including this one plus the times caught: 12 steals and 3 failures give
            // "12 for 15".
            const int32_t steals = season.sb + 1;
            const std::string name = last_name(stealer);
            if (steals == 1) {
                tokens_line("That's the first steal for %n this %ts.", {{"%ts", "season"}, {"%n", name}});
                return;
            }
            static const char* const remarks[] = {
                "%n steals his %sbo base this %ts.", "That's stolen base number %sb for %n.",
                "%n has now stolen %sb bases in %sbp attempts.", "%n is %sb for %sbp in stolen bases this %ts.",
                "%n gets his %sbo stolen base.", "%n picks up his %sbo stolen base on the %ts.",
                "%n now has %sb steals this %ts.", "%n has now stolen %sb bases this %ts.",
                "%n is now %sb for %sbp in the stolen base department.", "%n raises his stolen base total to %sb.",
                "%n is %sb for %sbp in steals this %ts.", "%n has %sb steals now for the %ts.",
                "%n ups his stolen base total to %sb.", "That gives %n %sb stolen bases this %ts."};
            tokens_line(pick(remarks, random_1_to_n(14)), {{"%ts", "season"},
                                                            {"%n", name},
                                                            {"%sbo", format_ordinal(steals)},
                                                            {"%sbp", std::to_string(steals + season.cs)},
                                                            {"%sb", std::to_string(steals)}});
        } else if (!safe && catcher != nullptr) {
            catcher->sum_season_fielding_stats(game_.league->league_id, 0, 0, GP_CATCHER, -1);
            FIELDING_STATS season = catcher->fielding_stats();
            // The present play is added to a copy of the catcher's season as one attempt and one
            // runner thrown out, so the numbers told include it while his own totals stay as they
            // were. With two attempts or fewer nothing is said.
            BASIC_FIELDING_STATS play;
            play.sba = 1;
            play.rto = 1;
            season.add_basic_fielding_stats(play);
            if (season.sba <= 2) return;
            static const char* const remarks[] = {
                "%n has thrown out %rto of %sba base stealers.", "%n has cut down %rto of %sba would-be base stealers.",
                "%n is %rto for %sba in throwing runners out.", "%n has thrown out %rto runners in %sba tries this %ts.",
                "%n has gunned down %rto of %sba base stealers.", "%n has cut down %rto runners in %sba attempts.",
                "%n has caught %rto base stealers in %sba tries.", "%n has nailed %rto of %sba runners this %ts."};
            tokens_line(pick(remarks, random_1_to_n(8)),
                        {{"%ts", "season"},
                         {"%n", last_name(catcher)},
                         {"%sba", std::to_string(season.sba)},
                         {"%rtop", std::to_string(static_cast<int32_t>(season.rtop * 100.0 + 0.5))},
                         {"%rto", std::to_string(season.rto)}});
        }
    }

    void balk() {
        // A balk happens before the ball is delivered, so the situation line may come but the
        // delivery lines do not.
        if (game_.balls == 0) first_pitch_situation();
        hit_reaction(1);
        line_with(17, game_.player_of(game_.pitcher));
    }
    void wild_pitch_or_passed_ball(bool wild) {
        run_up();
        hit_reaction(1);
        line(wild ? 362 : 363);
    }
    // A throw to base 0..2 (first..third), `outcome` 0 the runner stays, 1 out, 2 a throwing error.
    void pickoff(int32_t base, int32_t outcome) {
        // Without a runner on the base there is nothing to tell, so the caller must report the
        // pickoff while he can still be found there, even when he is out.
        if (base < 0 || base > 2 || runner(base) == nullptr) return;
        if (outcome == 1) {
            out_reaction_at(base == 2 ? 2 : 1);
        } else if (outcome == 2) {
            hit_reaction(1);
        }
        // Three lines per base in the order stays, out, error: first base has 350 to 352, second
        // 353 to 355, third 356 to 358. A runner picked off third, base 2 and outcome 1, gives
        // 357.
        line(350 + base * 3 + std::clamp(outcome, 0, 2));
    }
    void catcher_pickoff(int32_t outcome) {
        if (runner(0) == nullptr) return;
        if (outcome == 1) {
            out_reaction_at(2);
        } else if (outcome == 2) {
            hit_reaction(2);
        }
        // The catcher's throws to first follow directly after the pitcher's block: 359 stays, 360
        // out, 361 error.
        line(359 + std::clamp(outcome, 0, 2));
    }

private:
    GAME_WATCH& watch_;
    GAME& game_;
    GAME_TEXT_VIEW view_;
    std::string& working_ = phrase_buffer();  // the literal phrase being put together
    // The ball of the play as told: the game's, or the foul writer's own long drive.
    int32_t location_;
    int32_t sector_;
    int32_t fielder_;
};

}  // namespace

// Two switches over the same ids: the first rejects unknown events and clears the remark flags
// where a new play begins, the second calls the writer. The arguments a1 to a5 are stored in the
// event's own order, which for several events differs from the writer's, so the calls below
// rearrange them.
bool comment_play_event(GAME_WATCH& watch, GAME& game, int32_t id, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                        int32_t a5) {
    switch (id) {
        case EVENT_SINGLE:
        case EVENT_DOUBLE:
        case EVENT_TRIPLE:
        case EVENT_HOME_RUN:
        case EVENT_GROUND_BALL:
        case EVENT_FLY_OUT:
            // Left over from the previous play, these flags would make the new one skip its deep
            // drive or fielder lines.
            watch.was_remarked = 0;
            watch.deep_drive_remarked = 0;
            watch.double_remarked = 0;
            break;
        // Must not clear the flags: double_arrival() reads double_remarked, which the preceding
        // double event set.
        case EVENT_DOUBLE_ARRIVAL:
            break;
        case EVENT_DOUBLE_PLAY:
        case EVENT_TRIPLE_PLAY:
            break;
        case EVENT_PLAY_REMARK:
            break;
        case EVENT_BUNT:
        case EVENT_ERROR:
        case EVENT_SPECIAL_PLAY:
            watch.was_remarked = 0;
            watch.deep_drive_remarked = 0;
            watch.double_remarked = 0;
            break;
        case EVENT_RUNNER_ADVANCE:
        case EVENT_EXTRA_BASE_TRY:
        case EVENT_EXTRA_BASE_THROW:
        case EVENT_STEAL:
        case EVENT_BALK:
        case EVENT_WILD_PITCH:
        case EVENT_PASSED_BALL:
        case EVENT_PICKOFF:
        case EVENT_CATCHER_PICKOFF:
            break;
        default:
            return false;
    }
    // Built after the check, so an id this function does not handle causes no output and no
    // copying of the ball data.
    PITCH_TELLER teller(watch, game);
    switch (id) {
        case EVENT_SINGLE:
            teller.single(a2);
            break;
        case EVENT_DOUBLE:
            teller.double_hit(a2);
            break;
        case EVENT_DOUBLE_ARRIVAL:
            teller.double_arrival(a2);
            break;
        case EVENT_TRIPLE:
            teller.triple();
            break;
        case EVENT_HOME_RUN:
            teller.home_run(a1, a2);
            break;
        case EVENT_GROUND_BALL:
            teller.ground_ball(a1, a2, a3, a4);
            break;
        case EVENT_DOUBLE_PLAY:
            teller.double_play(a1, a2, a3, a4, a5);
            break;
        case EVENT_TRIPLE_PLAY:
            teller.triple_play(a1, a2);
            break;
        case EVENT_PLAY_REMARK:
            teller.statistics_remark(a2);
            break;
        case EVENT_BUNT:
            teller.bunt(a2, a1, a3);
            break;
        case EVENT_ERROR:
            teller.error(a1, a2, a3, a4);
            break;
        case EVENT_SPECIAL_PLAY:
            teller.special_play(a1, a2);
            break;
        case EVENT_RUNNER_ADVANCE:
            teller.runner_advance(a1, a2);
            break;
        case EVENT_EXTRA_BASE_TRY:
            teller.extra_base_attempt(a1, a2);
            break;
        case EVENT_EXTRA_BASE_THROW:
            teller.extra_base_throw(a1, a2, a3, a4, a5);
            break;
        case EVENT_STEAL:
            teller.stolen_base(a2, a1, a3);
            break;
        case EVENT_BALK:
            teller.balk();
            break;
        case EVENT_WILD_PITCH:
        case EVENT_PASSED_BALL:
            teller.wild_pitch_or_passed_ball(id == EVENT_WILD_PITCH);
            break;
        case EVENT_PICKOFF:
            teller.pickoff(a2, a1);
            break;
        case EVENT_CATCHER_PICKOFF:
            if (a2 == 0) teller.catcher_pickoff(a1);
            break;
        default:
            // Among the ids let through by the first switch, only the fly out has no case of its
            // own here. A new event must be added to both switches, or it would be told as a fly
            // out.
            teller.fly_out();
            break;
    }
    return true;
}

// Handles pitches that end without a ball in fair play. Where the count is mentioned, it is the
// count before this pitch, so the game must report the event before updating balls and strikes.
bool comment_pitch_event(GAME_WATCH& watch, GAME& game, int32_t id, int32_t a2) {
    PITCH_TELLER teller(watch, game);
    switch (id) {
        case EVENT_CALLED_STRIKE:
            teller.run_up();
            teller.cue(7, 70);
            teller.line(336);
            // The borderline remark follows a called strike half the time, whereas strikeout()
            // makes it without a roll, where more hangs on the call.
            if (game.borderline_pitch && random_percent_chance(50)) teller.line(347);
            return true;
        case EVENT_SWINGING_STRIKE:
            teller.run_up();
            // A rare variant with a line of its own in front, skipped while a runner is going. The
            // remaining swings are split one to two between two lines and a single one.
            if (random_1_to_n(20) == 1 && !teller.runner_going()) {
                teller.line(335);
                teller.line(331);
            } else if (random_1_to_n(3) == 1) {
                teller.line(189);
                teller.line(330);
            } else {
                teller.line(190);
            }
            return true;
        case EVENT_BALL:
            teller.run_up();
            teller.cue(7, 70);
            if (game.defense_call == DEFENSE_PITCH_OUT) {
                // One is added because the count does not include this pitch: after one ball it is
                // told as ball 2.
                std::string text = "it's a pitchout, ball " + std::to_string(game.balls + 1) + "...";
                teller.literal(text.c_str());
            } else if (random_1_to_n(20) == 1 && !teller.runner_going()) {
                teller.line(335);
                teller.line(332);
            } else {
                teller.line(191);
                if (game.borderline_pitch && random_percent_chance(50)) teller.line(346);
            }
            return true;
        case EVENT_FOUL:
            teller.foul(a2);
            return true;
        case EVENT_STRIKEOUT:
            teller.strikeout(a2);
            return true;
        case EVENT_WALK:
            // This walk is told in one line, without a run-up or a glove sound, and the method
            // returns before the defence's mistake could be mourned or cheered.
            if (a2 == 1) {
                teller.line(143);
                return true;
            }
            teller.run_up();
            teller.cue(7, 70);
            if (random_1_to_n(25) == 1 && !teller.runner_going()) {
                teller.line(335);
                // The negative strength is used for walks alone in this function; both tellings
                // queue it before their final line.
                game.queue_offense_reaction(-2);
                teller.line(334);
            } else {
                game.queue_offense_reaction(-2);
                teller.line(337);
                if (game.borderline_pitch) teller.line(346);
            }
            return true;
        case EVENT_CATCHER_INTERFERENCE:
            teller.run_up();
            teller.cue(9, 80);
            teller.line(339);
            return true;
        case EVENT_HIT_BY_PITCH:
            teller.run_up();
            teller.cue(11, 40);
            teller.line(338);
            return true;
        default:
            return false;
    }
}

// Builds one sentence on its own, without a teller: who, whether the record is set or tied, whose
// record it is, what was counted and how many. It does nothing if the player or the scheduled game
// is missing.
void comment_single_game_record(GAME_WATCH& watch, GAME& game, int32_t scope, int32_t category, int32_t player_id,
                                bool tied, int32_t value) {
    const PLAYER* player = lookups().player(player_id);
    if (player == nullptr || game.scheduled_game == nullptr) return;
    static const char* const words[] = {"at bats", "hits", "runs", "doubles", "triples", "home runs", "RBI",
                                        "stolen bases", "bases on balls", "strikeouts", "walks", "strikeouts"};
    // A category outside the table gives an empty word instead of reading past its end.
    const std::string word = category >= 0 && category <= 11 ? words[category] : "";
    // Each part begins with a space, so that it can be joined behind a team or league name. Any
    // game that is not a regular one is called a playoff game here.
    std::string scope_text = game.scheduled_game->game_type == GT_REGULAR ? " regular season" : " playoff";
    if (game.scheduled_game->innings > 9) scope_text += " extra-inning";
    const TEAM* team = lookups().team(player->team_id);
    // Scope 1 is a team record and puts the team's name in front; any other scope uses the
    // player's sub-league, if the league and the sub-league can be found. Without either, the text
    // names just the kind of game.
    if (scope == 1) {
        if (team != nullptr) scope_text = std::string(get_full_name(*team, true).c_str()) + scope_text;
    } else if (team != nullptr && game.league != nullptr) {
        const SUB_LEAGUE* sub = game.league->get_sub_league(team->sub_league_id);
        if (sub != nullptr) scope_text = std::string(sub->name.c_str()) + scope_text;
    }
    std::string text = "%n %w the %t game record...(nl)for %c with %n!";
    const auto replace_first = [&text](const char* token, const std::string& value_text) {
        const size_t at = text.find(token);
        if (at != std::string::npos) text.replace(at, std::strlen(token), value_text);
    };
    // The phrase contains "%n" twice, and each call replaces the first one left. The name must
    // therefore be filled in before the number, or the two would change places.
    replace_first("%n", player->get_last_name().c_str());
    replace_first("%c", word);
    replace_first("%t", scope_text);
    replace_first("%w", tied ? "ties" : "sets");
    replace_first("%n", std::to_string(value));
    add_commentary_line(watch, game, text.c_str());
}
