// The pitch writers: each tells the run-up of the pitch, then its result, from the text categories of the
// loaded text file, and queues the crowd's cues that go with the lines.
#include "simulation/presentation/pitch_commentary.h"

#include <algorithm>
#include <string>

#include "model/news/text_arguments.h"
#include "model/player/player.h"
#include "mytools/random_draws.h"
#include "news/text_engine.h"
#include "simulation/game/game.h"
#include "simulation/game/game_codes.h"
#include "simulation/presentation/commentary_presentation.h"
#include "simulation/presentation/game_text_view.h"

const int32_t PITCH_COMMENTARY_CATEGORIES[] = {12,  18,  19,  20,  21,  143, 144, 145, 146, 185, 186, 187, 188,
                                               189, 190, 191, 194, 224, 225, 226, 227, 228, 229, 230, 231, 232,
                                               233, 234, 235, 236, 237, 243, 281, 282, 292, 326, 327, 328, 329,
                                               330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 341, 342,
                                               343, 344, 345, 346, 347, 348, 349, 394, 659, 0};

namespace {

// One pitch being told: the game, its record and the game view the texts read.
class PITCH_TELLER {
public:
    PITCH_TELLER(GAME_WATCH& watch, GAME& game) : watch_(watch), game_(game), view_(game) {}

    // A category line with the game as its only argument.
    void line(int32_t category) { line_with(category, nullptr); }
    // A category line with a player (kind 7) and the game.
    void line_with(int32_t category, PLAYER* player) {
        if (gs_text_engine == nullptr) return;
        TEXT_GAME_VIEW* view = &view_;
        const ZIRK_STRING& text =
            player != nullptr
                ? gs_text_engine->get_category_text(category, player, TEXT_ARG_PERSON, view, TEXT_ARG_GAME)
                : gs_text_engine->get_category_text(category, view, TEXT_ARG_GAME);
        add_commentary_line(watch_, game_, text.c_str());
    }
    void literal(const char* text) { add_commentary_line(watch_, game_, text); }

    void cue(int32_t sound, int32_t least) { game_.queue_sound_at_least(sound, least); }
    void excitement(int32_t amount) {
        GAME_PBP_SOUND sound;
        sound.extra = amount;
        game_.sound_events.push_back(sound);
    }
    bool bottom_half() const { return game_.batting_side == 1; }
    bool runner_going() const { return game_.runner_going[0] || game_.runner_going[1] || game_.runner_going[2]; }
    bool bases_empty() const { return game_.bases_empty(); }
    bool count_zero() const { return game_.balls == 0 && game_.strikes == 0; }
    GAME& game() { return game_; }
    PLAYER* runner(int32_t base) {
        const int16_t index = game_.runner_on(base);
        return index == NO_GAME_PLAYER ? nullptr : game_.player_of(index);
    }

    void first_pitch_situation() {
        if (game_.strikes == 0 && (!bases_empty() || game_.outs != 0)) line(292);
    }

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
        const bool stealing = game_.steal[0] || game_.steal[1] || game_.steal[2];
        if (stealing) {
            if (bottom_half()) excitement(8);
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
    }

    void run_up() {
        if (game_.balls == 0) first_pitch_situation();
        delivery();
    }

    void swing() { line(189); }

    // The first sight of a ball in the air.
    void ball_in_air() {
        excitement(2);
        const int32_t type = game_.ball_type;
        const int32_t depth = game_.ball_depth;
        if (type == BALL_FLY || (type == BALL_LINE_DRIVE && depth > 2 && random_coin_flip())) {
            game_.queue_sound(10, std::max(game_.crowd_level(), 80) + 5);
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
            game_.queue_sound(10, std::max(game_.crowd_level(), 80) + 5);
            line(depth > 1 ? 227 : 226);
        } else {
            game_.queue_sound(10, std::max(game_.crowd_level(), 80) + 5);
            line(228);
        }
    }

    // Where a ball to the outfield goes, by its direction.
    void outfield_direction() {
        if (bottom_half() && game_.ball_depth >= 3) excitement(1);
        const bool deep = game_.ball_depth > 2;
        switch (game_.ball_sector) {
            case 0:
                line(229);
                break;
            case 1:
                line(230);
                break;
            case 2:
                line(deep && random_coin_flip() ? 232 : 231);
                break;
            case 3:
                line(233);
                break;
            case 4:
                line(deep && random_coin_flip() ? 235 : 234);
                break;
            case 5:
                line(236);
                break;
            default:
                line(237);
                break;
        }
    }

    void foul(int32_t hit_into_foul_ground) {
        run_up();
        const PLAYER* batter = game_.batter != NO_GAME_PLAYER ? game_.player_of(game_.batter) : nullptr;
        const int32_t power =
            batter != nullptr ? batter->ratings.true_ratings.batting_ratings_overall.power : 0;
        if (random_1_to_n(2000) <= power && game_.ball_depth > 2) {
            // A long drive hooking foul.
            swing();
            ball_in_air();
            outfield_direction();
            line(281);
            if (bottom_half()) cue(11, 40);
            line(282);
            const bool went_right = game_.ball_sector >= 4;
            const int32_t wind = game_.wind_direction;
            if (((went_right && (wind == 3 || wind == 4)) || (!went_right && (wind == 6 || wind == 7))) &&
                game_.wind_speed > 3 && random_1_to_n(10) < game_.wind_speed) {
                line(394);
            }
            return;
        }
        if (hit_into_foul_ground == 1) {
            swing();
            if (game_.ball_type == BALL_GROUND) {
                line(game_.ball_speed == BALL_HARD ? 146 : game_.ball_speed == BALL_MEDIUM ? 145 : 144);
                static const char* const rolls[] = {"but it rolls foul...", "and it rolls foul...",
                                                    "it's a foul ball...", "but it's a foul ball...",
                                                    "but the ball is foul..."};
                literal(rolls[random_1_to_n(5) - 1]);
                return;
            }
            ball_in_air();
            if (random_percent_chance(50)) {
                line(243);
                return;
            }
            static const char* const landings[] = {"it hooks toward the seats, foul ball...",
                                                   "it drifts toward the seats, foul ball...",
                                                   "out of play, foul ball...",
                                                   "foul ball...",
                                                   "it lands foul...",
                                                   "the ball lands in foul ground..."};
            literal(landings[random_1_to_n(game_.ball_type == BALL_POPUP ? 3 : 6) - 1]);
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

    void strikeout(int32_t kind) {
        run_up();
        const PITCH& pitch = game_.current_pitch;
        switch (kind) {
            case 1:
            case 2:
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
        const bool far_side = lefty ? pitch.loc_x > 30 : pitch.loc_x < -8;
        const bool near_side = lefty ? pitch.loc_x < -8 : pitch.loc_x > 30;
        if (random_coin_flip() && far_side) {
            line(344);
        } else if (random_coin_flip() && near_side) {
            line(345);
        } else {
            line(348);
        }
        if (game_.borderline_pitch) line(347);
    }

private:
    GAME_WATCH& watch_;
    GAME& game_;
    GAME_TEXT_VIEW view_;
};

}  // namespace

bool comment_pitch_event(GAME_WATCH& watch, GAME& game, int32_t id, int32_t a2) {
    PITCH_TELLER teller(watch, game);
    switch (id) {
        case EVENT_CALLED_STRIKE:
            teller.run_up();
            teller.cue(7, 70);
            teller.line(336);
            if (game.borderline_pitch && random_percent_chance(50)) teller.line(347);
            return true;
        case EVENT_SWINGING_STRIKE:
            teller.run_up();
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
            if (a2 == 1) {
                teller.line(143);
                return true;
            }
            teller.run_up();
            teller.cue(7, 70);
            if (random_1_to_n(25) == 1 && !teller.runner_going()) {
                teller.line(335);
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
