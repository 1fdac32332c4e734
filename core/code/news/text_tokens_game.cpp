// The game-situation tokens of the text engine: people, score, inning, count, runners, the pitch and the
// batted ball of the game being played.
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/park.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "mytools/random_draws.h"
#include "news/text_engine.h"
#include "news/text_game_view.h"
#include "news/text_tokens.h"
#include "zirk/game_random.h"

namespace {

// The numbers are arbitrary keys between the name table and the switch, but two runs carry
// arithmetic: BASE1 to BASE3 and CATCHER to RIGHT_FIELD must stay consecutive and in this order,
// because expand_game_token turns them into a base number or a fielding position by subtraction. A
// new token is best added outside those runs, with an entry in the table and a case in the switch.
enum GAME_TOKEN : int32_t {
    PITCHER = 1, BATTER, BASE1, BASE2, BASE3, CATCHER, FIRST_BASE, SECOND_BASE, THIRD_BASE, SHORTSTOP,
    LEFT_FIELD, CENTER_FIELD, RIGHT_FIELD, FIELDER, FIELDER2, FIELDER_OF, FIELDER_POSITION, TEAM_AB,
    TEAM_DEF, TEAM_AB_NICK, TEAM_DEF_NICK, BATTER_POSITION, BALLPARK, FIELDING_AWARD, DEFENSE_AWARD, SCORE,
    LEAD, TRAIL, INNING_ORDER, INNING_ORDER_LONG, BALLS, STRIKES, OUTS, BALLS_1, STRIKES_1, OUTS_1, OUTS_2,
    BALLS_1_ORDER, STRIKES_1_ORDER, OUTS_1_ORDER, OUTS_2_ORDER, BALLS_WORD, BALLS_LONG, BALLS_LONG_WORD,
    STRIKES_WORD, STRIKES_LONG, STRIKES_LONG_WORD, OUTS_LONG, OUTS_LONG_WORD, OUTS_ORDER_LONG, OUTS_WORD,
    BALLS_1_LONG, BALLS_1_ORDER_LONG, STRIKES_1_LONG, STRIKES_1_ORDER_LONG, OUTS_1_LONG, OUTS_1_LONG_WORD,
    OUTS_1_ORDER_LONG, OUTS_2_LONG, OUTS_2_LONG_WORD, OUTS_2_ORDER_LONG, RUNNERS, PITCH, PITCH_SPEED,
    PITCH_DESCRIPTION, PITCH_LOCATION, FLYBALL_DEPTH, FLYBALL_LOCATION, BALL_DIRECTION, GROUNDBALL_LOCATION,
    HOMERUN_DISTANCE,
};

// Maps the full token name, family word included, to its GAME_TOKEN. The match is exact, so case
// and spacing count. The table is built on the first call and kept. Its string_view keys own
// nothing, which is fine for literals but would dangle for a name built at run time.
const std::unordered_map<std::string_view, int32_t>& game_tokens() {
    static const std::unordered_map<std::string_view, int32_t> table = {
        {"game pitcher", PITCHER},
        {"game batter", BATTER},
        {"game base1", BASE1},
        {"game base2", BASE2},
        {"game base3", BASE3},
        {"game catcher", CATCHER},
        {"game firstbase", FIRST_BASE},
        {"game secondbase", SECOND_BASE},
        {"game thirdbase", THIRD_BASE},
        {"game shortstop", SHORTSTOP},
        {"game leftfield", LEFT_FIELD},
        {"game centerfield", CENTER_FIELD},
        {"game rightfield", RIGHT_FIELD},
        {"game fielder", FIELDER},
        {"game fielder2", FIELDER2},
        {"game fielder of", FIELDER_OF},
        {"game fielder position", FIELDER_POSITION},
        {"game teamab", TEAM_AB},
        {"game teamdef", TEAM_DEF},
        {"game teamab nick", TEAM_AB_NICK},
        {"game teamdef nick", TEAM_DEF_NICK},
        {"game batter position", BATTER_POSITION},
        {"game ballpark", BALLPARK},
        {"game fielding award", FIELDING_AWARD},
        {"game defenseaward", DEFENSE_AWARD},
        {"game score", SCORE},
        {"game run differential lead", LEAD},
        {"game run differential trail", TRAIL},
        {"game inning order", INNING_ORDER},
        {"game inning order long", INNING_ORDER_LONG},
        {"game balls", BALLS},
        {"game strikes", STRIKES},
        {"game outs", OUTS},
        {"game balls+1", BALLS_1},
        {"game strikes+1", STRIKES_1},
        {"game outs+1", OUTS_1},
        {"game outs+2", OUTS_2},
        {"game balls+1 order", BALLS_1_ORDER},
        {"game strikes+1 order", STRIKES_1_ORDER},
        {"game outs+1 order", OUTS_1_ORDER},
        {"game outs+2 order", OUTS_2_ORDER},
        {"game balls word", BALLS_WORD},
        {"game balls long", BALLS_LONG},
        {"game balls long word", BALLS_LONG_WORD},
        {"game strikes word", STRIKES_WORD},
        {"game strikes long", STRIKES_LONG},
        {"game strikes long word", STRIKES_LONG_WORD},
        {"game outs long", OUTS_LONG},
        {"game outs long word", OUTS_LONG_WORD},
        {"game outs order long", OUTS_ORDER_LONG},
        {"game outs word", OUTS_WORD},
        {"game balls+1 long", BALLS_1_LONG},
        {"game balls+1 order long", BALLS_1_ORDER_LONG},
        {"game strikes+1 long", STRIKES_1_LONG},
        {"game strikes+1 order long", STRIKES_1_ORDER_LONG},
        {"game outs+1 long", OUTS_1_LONG},
        {"game outs+1 long word", OUTS_1_LONG_WORD},
        {"game outs+1 order long", OUTS_1_ORDER_LONG},
        {"game outs+2 long", OUTS_2_LONG},
        {"game outs+2 long word", OUTS_2_LONG_WORD},
        {"game outs+2 order long", OUTS_2_ORDER_LONG},
        {"game runners", RUNNERS},
        {"game pitch", PITCH},
        {"game pitch speed", PITCH_SPEED},
        {"game pitch description", PITCH_DESCRIPTION},
        {"game pitch location", PITCH_LOCATION},
        {"game flyball depth", FLYBALL_DEPTH},
        {"game flyball location", FLYBALL_LOCATION},
        {"game ball direction", BALL_DIRECTION},
        {"game groundball location", GROUNDBALL_LOCATION},
        {"game homerun distance", HOMERUN_DISTANCE},
    };
    return table;
}

// The entry of a word table for a number inside it; a blank outside.
template <size_t N>
const char* word_at(const char* const (&words)[N], int32_t index) {
    // The null check serves tables that leave a slot empty on purpose, such as the ordinal of zero
    // outs. Callers can thus pass a raw count without checking its range and always get a string
    // they can assign.
    return index >= 0 && index < static_cast<int32_t>(N) && words[index] != nullptr ? words[index] : "";
}

// Either of two phrases, a coin deciding.
const char* either(const char* a, const char* b) { return random_coin_flip() ? a : b; }

// A draw of 1..3: 1 + trunc(r / 32767 x 3), at most 3.
int32_t draw_1_to_3() {
    // The clamp matters at one value: a draw of 32767 gives exactly 3.0 and so 4 before it.
    // Otherwise the thirds are even: 10922 still yields 1 and 10923 yields 2.
    const int32_t t = 1 + static_cast<int32_t>(zirk_rand() / 32767.0 * 3);
    return t > 3 ? 3 : t;
}

// One chance in three: trunc(r / 32767 x 3) is 0.
bool one_in_three() { return static_cast<int32_t>(zirk_rand() / 32767.0 * 3) == 0; }

// Shared by all the tokens that name a person in the game. With no player the value is left as it
// came in and the game view is told through name_missing, so a blank name does not pass unnoticed
// as other blanks do.
void assign_last_name(ZIRK_STRING& value, const PLAYER* player, const TEXT_GAME_VIEW& game) {
    if (player != nullptr) {
        value.assign(player->get_last_name().c_str());
    } else {
        game.name_missing();
    }
}

// The phrase of "game pitch location" for a zone row and column.
const char* pitch_location(int32_t row, int32_t column, bool left) {
    // The grid has 8 rows, counted from the ground up, and 7 columns. Anything outside it gives a
    // blank, and the table lookups further down rely on that.
    if (row < 0 || row > 7 || column < 0 || column > 6) return "";
    // The lowest row is settled before the columns are looked at, so a ball in the dirt is never
    // called inside or outside.
    if (row == 0) return "in the dirt";
    // Below and above the zone the columns fall into three groups only: 0 and 1, 2 to 4, and 5 and
    // 6. The last group is what remains once the first two have returned.
    const bool middle = column >= 2 && column <= 4;
    // Columns 0 and 1 are inside to a left-handed batter and outside to a right-handed one. Each
    // later branch mirrors its wording on this, so a change for one hand needs its counterpart on
    // the other side.
    const bool near_side = column <= 1;  // columns 0 and 1
    if (row == 1 || row == 2) {
        if (middle) return row == 1 ? "very low" : "low";
        if (near_side) return left ? "low and inside" : either("low and outside", "low and away");
        return left ? "low and outside" : "low and inside";
    }
    if (row == 6 || row == 7) {
        const bool very = row == 7;
        if (middle) return very ? "very high" : "high";
        if (near_side) {
            if (left) return very ? "very high and tight" : "high and tight";
            return very ? either("very high and outside", "high and away") : either("high and outside", "high and away");
        }
        if (left) return very ? either("very high and outside", "high and away") : either("high and outside", "high and away");
        return very ? "very high and tight" : "high and tight";
    }
    // Rows 3 to 5: the strike zone's height.
    if (column == 0) return left ? "way inside" : "way outside";
    if (column == 6) return left ? "way outside" : "way inside";
    if (column == 5) return left ? either("outside", "away") : "inside";
    if (column == 1) {
        if (left) return "inside";
        // In this one cell the coin gives way to a roll of four: 1 and 2 say "outside", 3 says
        // "wide" and 4 says "away", so "outside" keeps half the weight.
        if (row == 3) {
            const int32_t roll = random_1_to_n(4);
            return roll <= 2 ? "outside" : (roll == 3 ? "wide" : "away");
        }
        return either("outside", "away");
    }
    // Both corner tables are indexed by row - 3, which is 0 to 2 because rows 0 to 2, 6 and 7 have
    // already returned. For a left-handed batter, row 4 and column 2 give index 1, "on the inside
    // corner".
    static const char* const INSIDE_CORNER[] = {"knee high on the inside corner", "on the inside corner",
                                                "letter high on the inside corner"};
    static const char* const OUTSIDE_CORNER[] = {"knee high on the outside corner", "on the outside corner",
                                                 "letter high on the outside corner"};
    if (column == 2) return left ? INSIDE_CORNER[row - 3] : OUTSIDE_CORNER[row - 3];
    if (column == 4) return left ? OUTSIDE_CORNER[row - 3] : INSIDE_CORNER[row - 3];
    // Column 3.
    if (row == 3) return "at the knees";
    if (row == 5) return either("at the letters", "down the middle, belt-high");
    // Both draws are made each time, the three-way one first. "down the middle" wins on the coin
    // or on a 1, so with a fair coin it comes up in two cases of three (1/2 + 1/2 x 1/3), and the
    // other two phrases in one of six each.
    const int32_t t = draw_1_to_3();
    if (random_coin_flip() || t == 1) return "down the middle";
    return t == 2 ? "right over the plate" : "right down the middle";
}

// The phrase of "game groundball location".
const char* ground_ball_location(const TEXT_GAME_VIEW& game) {
    const int32_t location = game.hit_location();
    // A hit location of 0 to 11 has a fixed phrase and overrides the zone, without any random
    // draw. Other locations, negative ones included, go on to the zone switch. The range must
    // match the length of the table below.
    if (location >= 0 && location <= 11) {
        static const char* const NEAR_PLATE[] = {"to the right side of the mound",
                                                 "toward the mound",
                                                 "to the left side of the mound",
                                                 "toward the mound",
                                                 "down the first base line",
                                                 "down the first base line",
                                                 "down the third base line",
                                                 "down the third base line",
                                                 "in front of the plate",
                                                 "in front of the plate",
                                                 "in front of the plate",
                                                 "in front of the plate"};
        return NEAR_PLATE[location];
    }
    // Counts only in zones 3 and 7, where it rules out the phrases about a hole or a gap between
    // two infielders, leaving the plain side of the field.
    const bool soft = game.ball_flight() == 0;
    // The zones run from the third base line (1) through the middle (5) to the first base line
    // (9), and the phrases mirror each other around 5: 3 with 7, 4 with 6. A zone outside 1 to 9
    // gives a blank.
    switch (game.ground_ball_zone()) {
        case 1:
            return either("toward the bag at third", "down the third base line");
        case 2:
            return either("to the left side", "toward third");
        case 3:
            // The coin stands first, so it is tossed for a soft ball too, although the answer is
            // then settled. For other balls the general phrase takes half the cases and the two
            // specific ones share the rest.
            if (random_coin_flip() || soft) return "to the left side";
            return either("toward the hole on the left side", "between third and short");
        case 4:
            return one_in_three() ? "toward short" : "to the left side";
        case 5: {
            const int32_t t = draw_1_to_3();
            return t == 1 ? "up the middle" : (t == 2 ? "straight up the middle" : "back up the middle");
        }
        case 6:
            return one_in_three() ? "toward second" : "to the right side";
        case 7:
            if (random_coin_flip() || soft) return "to the right side";
            return either("toward the hole on the right side", "between first and second");
        case 8:
            return either("toward first", "to the right side");
        case 9:
            return either("down the first base line", "toward the bag at first");
        default:
            return "";
    }
}

// The depth word of a fly ball, with a trailing blank when asked.
const char* flyball_depth(int32_t depth, bool trailing_blank) {
    // Depth 2 has no word and falls to the default, so a ball of middling depth is described by
    // its field alone. The blank belongs to the word, not to the phrase around it: "to xleft
    // field" becomes "to deep left field" at depth 3 and "to left field" at depth 2, with no
    // double space. Depth 1 tosses a coin, so two calls for the same ball may differ.
    switch (depth) {
        case 0:
            return trailing_blank ? "short " : "short";
        case 1:
            return trailing_blank ? either("shallow ", "short ") : either("shallow", "short");
        case 3:
        case 4:
            return trailing_blank ? "deep " : "deep";
        default:
            return "";
    }
}

// The category of the pitch type's description; 0 for none.
int32_t pitch_description_category(int32_t type, int32_t speed) {
    // The results are category numbers handed to the text engine, so they must agree with the
    // categories in its texts. They do not follow the order of the types, and types 5 and 8 share
    // one.
    switch (type) {
        case 1:
            // Type 1 is the only one that looks at the speed, and the limit is strict: 96 takes
            // category 315, while 95 still takes 314.
            return speed > 95 ? 315 : 314;
        case 2:
            return 318;
        case 3:
            return 316;
        case 4:
            return 321;
        case 5:
        case 8:
            return 320;
        case 6:
            return 317;
        case 7:
            return 319;
        case 9:
            return 322;
        case 10:
            return 323;
        case 11:
            return 324;
        case 12:
            return 325;
        default:
            return 0;
    }
}

// The text of the pitch description category, asked of the engine with the
// game alone. The engine's argument block and the asking category's running
// state are kept, so the tokens after this one still see the whole call.
void describe_pitch(TEXT_CATEGORY& category, TEXT_GAME_VIEW* game, ZIRK_STRING& value) {
    const int32_t described = pitch_description_category(game->pitch_type(), game->pitch_speed());
    // A type without a category, or no engine to ask, leaves the value untouched, and nothing has
    // been saved yet that would need restoring.
    if (described == 0 || gs_text_engine == nullptr) return;
    // This is a copy of the whole block, not a pointer to it, since the nested request sets up
    // arguments of its own. The category holds only a pointer, so restoring that pointer alone
    // would not bring the outer contents back.
    const TEXT_ARGUMENTS saved_block = gs_text_engine->arguments;
    TEXT_ARGUMENTS* const saved_arguments = category.arguments;
    TEXT_OBJECT* const saved_text = category.current_text;
    // The nested request may run token expanders itself, even on the same category. Each level
    // keeps its saved state in its own locals, so levels unwind in order.
    value.copy_from(gs_text_engine->get_category_text(described, game, TEXT_ARG_GAME));
    // All three must go back before returning. Otherwise later tokens of the outer text could read
    // the game-only arguments of the nested request, and lose the people or teams the call was
    // made with. Any new early exit after the request must restore them too.
    gs_text_engine->arguments = saved_block;
    category.arguments = saved_arguments;
    category.current_text = saved_text;
}

}  // namespace

// Looks the name up, fetches the game and lets one switch write the value. Cases that have nothing
// to say return without touching the value, so a blank result depends on the caller passing in an
// empty string. The name must not be null, as its length is measured for the lookup.
void expand_game_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value) {
    const auto& table = game_tokens();
    const auto found = table.find(std::string_view(name));
    // The lookup comes before the game is fetched, so an unknown name is counted even when the
    // category has no game. A known name without a game just stays blank.
    if (found == table.end()) return expand_unknown_token(name, value);
    TEXT_GAME_VIEW* game = token_game(category);
    if (game == nullptr) return;

    // The count and the sides are read once for all cases. The two sides serve as the index for
    // team() and runs().
    const int32_t balls = game->balls();
    const int32_t strikes = game->strikes();
    const int32_t outs = game->outs();
    const int32_t batting = game->batting_side();
    const int32_t fielding = game->fielding_side();
    static const char* const NUMBER_WORDS[] = {"no", "one", "two", "three"};
    // This table and ORDER_WORDS are indexed by the present count, with the step of one built into
    // the words: 2 balls give "three" and "third". Passing count + 1 would step twice.
    static const char* const ONE_UP_WORDS[] = {"one", "two", "three", "four"};
    static const char* const ORDER_WORDS[] = {"first", "second", "third", "fourth"};

    switch (found->second) {
        case PITCHER:
            return assign_last_name(value, game->pitcher(), *game);
        case BATTER:
            return assign_last_name(value, game->batter(), *game);
        case BASE1:
        case BASE2:
        case BASE3:
            // Turns the token into a base number: BASE2 - BASE1 + 1 is 2, so runner(2) is asked.
            return assign_last_name(value, game->runner(found->second - BASE1 + 1), *game);
        case CATCHER:
        case FIRST_BASE:
        case SECOND_BASE:
        case THIRD_BASE:
        case SHORTSTOP:
        case LEFT_FIELD:
        case CENTER_FIELD:
        case RIGHT_FIELD:
            // Turns the token into the usual scoring position, catcher 2 to right field 9.
            // SHORTSTOP lies four after CATCHER, and 4 + 2 is 6. The pitcher, position 1, has a
            // case of his own.
            return assign_last_name(value, game->lineup_player(found->second - CATCHER + 2), *game);
        case FIELDER:
            return assign_last_name(value, game->lineup_player(game->fielder()), *game);
        case FIELDER2:
            return assign_last_name(value, game->lineup_player(game->fielder2()), *game);
        case FIELDER_OF:
            return assign_last_name(value, game->lineup_player(game->fielder_of()), *game);
        case FIELDER_POSITION:
            // The position is named only when somebody stands there. Unlike the name tokens, this
            // one stays blank without telling the game view.
            if (game->lineup_player(game->fielder()) != nullptr)
                value.assign(get_position_name_string(game->fielder(), false, false).c_str());
            return;
        case TEAM_AB:
        case TEAM_DEF:
        case TEAM_AB_NICK:
        case TEAM_DEF_NICK: {
            const bool at_bat = found->second == TEAM_AB || found->second == TEAM_AB_NICK;
            const TEAM* team = game->team(at_bat ? batting : fielding);
            if (team == nullptr) return;
            if (found->second == TEAM_AB || found->second == TEAM_DEF) {
                value.assign(get_full_name(*team, false).c_str());
            } else {
                value.assign(team->nickname.c_str());
            }
            return;
        }
        case BATTER_POSITION: {
            const PLAYER* batter = game->batter();
            if (batter == nullptr) return;
            // Only values from 11 up are written as a pinch hitter; 10 still goes to the ordinary
            // position names.
            if (batter->game_position >= 11) {
                value.assign("pinch hitter");
            } else {
                value.assign(get_position_name_string(batter->game_position, false, false).c_str());
            }
            return;
        }
        case BALLPARK:
            if (game->park() != nullptr) value.assign(game->park()->name.c_str());
            return;
        case FIELDING_AWARD:
            // Without a league this token stays blank, while DEFENSE_AWARD below writes a fixed
            // award name instead. With a league both give the same text.
            if (game->league() != nullptr) value.assign(game->league()->defense_award_name.c_str());
            return;
        case DEFENSE_AWARD:
            value.assign(game->league() != nullptr ? game->league()->defense_award_name.c_str() : "Gold Glove Award");
            return;
        case SCORE: {
            // The larger score comes first whichever side owns it: 3 and 5 are written as 5, a
            // dash and 3. The token does not tell who is ahead, so the surrounding text has to.
            const int32_t a = game->runs(0);
            const int32_t b = game->runs(1);
            assign_number_text(value, a > b ? a : b);
            value.append("-");
            value.append_int(a > b ? b : a);
            return;
        }
        case LEAD:
        case TRAIL: {
            // Seen from the side at bat. With 2 runs batting against 5 fielding, LEAD is -3 and
            // TRAIL is 3. The sign is not removed, so a text should use the token that fits the
            // side in front. A tie gives 0 and the plural "runs".
            int32_t difference = game->runs(batting) - game->runs(fielding);
            if (found->second == TRAIL) difference = -difference;
            assign_number_text(value, difference);
            value.append(difference == 1 ? " run" : " runs");
            return;
        }
        case INNING_ORDER:
        case INNING_ORDER_LONG: {
            static const char* const INNING_WORDS[] = {"",      "first",   "second", "third", "fourth", "fifth",
                                                       "sixth", "seventh", "eighth", "ninth", "tenth"};
            const int32_t inning = game->inning();
            // Side 0 bats in the top half, so the half comes straight from the batting side and
            // needs no field of its own.
            value.assign(batting == 0 ? "top of the " : "bottom of the ");
            // The empty first word lets the inning itself be the index. The words end at ten, so
            // in an eleventh inning the long form falls back to the ordinal that the short form
            // uses.
            if (found->second == INNING_ORDER_LONG && inning >= 1 && inning <= 10) {
                value.append(INNING_WORDS[inning]);
            } else {
                value.append(format_ordinal(inning));
            }
            return;
        }
        case BALLS:
            return assign_number_text(value, balls);
        case STRIKES:
            return assign_number_text(value, strikes);
        case OUTS:
            return assign_number_text(value, outs);
        // The stepped tokens let a text speak of the count as it will stand after the play being
        // told. These numeric forms have no upper limit: 3 balls give 4. The forms built on word
        // tables turn blank past their last word.
        case BALLS_1:
            return assign_number_text(value, balls + 1);
        case STRIKES_1:
            return assign_number_text(value, strikes + 1);
        case OUTS_1:
            return assign_number_text(value, outs + 1);
        case OUTS_2:
            return assign_number_text(value, outs + 2);
        case BALLS_1_ORDER:
            value.assign(format_ordinal(balls + 1));
            return;
        case STRIKES_1_ORDER:
            value.assign(format_ordinal(strikes + 1));
            return;
        case OUTS_1_ORDER:
            value.assign(format_ordinal(outs + 1));
            return;
        case OUTS_2_ORDER:
            value.assign(format_ordinal(outs + 2));
            return;
        case BALLS_WORD:
        case STRIKES_WORD: {
            const int32_t number = found->second == BALLS_WORD ? balls : strikes;
            // Out of range, the noun must not be written without its number, so the case leaves
            // before either is assigned. Only 1 takes the singular; 0 reads as a plural.
            if (number < 0 || number > 3) return;
            assign_number_text(value, number);
            value.append(found->second == BALLS_WORD ? (number == 1 ? " ball" : " balls")
                                                     : (number == 1 ? " strike" : " strikes"));
            return;
        }
        case BALLS_LONG:
            value.assign(word_at(NUMBER_WORDS, balls));
            return;
        case STRIKES_LONG:
            value.assign(word_at(NUMBER_WORDS, strikes));
            return;
        case BALLS_LONG_WORD: {
            static const char* const WORDS[] = {"no balls", "one ball", "two balls", "three balls"};
            value.assign(word_at(WORDS, balls));
            return;
        }
        case STRIKES_LONG_WORD: {
            static const char* const WORDS[] = {"no strikes", "one strike", "two strikes", "three strikes"};
            value.assign(word_at(WORDS, strikes));
            return;
        }
        case OUTS_LONG: {
            // Has its own table because zero differs: "no one" here, where NUMBER_WORDS has "no"
            // for balls and strikes.
            static const char* const WORDS[] = {"no one", "one", "two", "three"};
            value.assign(word_at(WORDS, outs));
            return;
        }
        case OUTS_LONG_WORD: {
            static const char* const WORDS[] = {"no outs", "one out", "two outs", "three outs"};
            value.assign(word_at(WORDS, outs));
            return;
        }
        case OUTS_ORDER_LONG: {
            // Zero outs have no ordinal. The null keeps the index equal to the count, so 2 outs
            // give "second", and word_at turns it into a blank.
            static const char* const WORDS[] = {nullptr, "first", "second", "third"};
            value.assign(word_at(WORDS, outs));
            return;
        }
        case OUTS_WORD:
            if (outs < 0 || outs > 3) return;
            assign_number_text(value, outs);
            value.append(outs == 1 ? " out" : " outs");
            return;
        case BALLS_1_LONG:
            value.assign(word_at(ONE_UP_WORDS, balls));
            return;
        case BALLS_1_ORDER_LONG:
            value.assign(word_at(ORDER_WORDS, balls));
            return;
        case STRIKES_1_LONG:
            value.assign(word_at(ONE_UP_WORDS, strikes));
            return;
        case STRIKES_1_ORDER_LONG:
            value.assign(word_at(ORDER_WORDS, strikes));
            return;
        case OUTS_1_LONG: {
            // Three entries are enough, since an inning ends at the third out. With outs already
            // at 3 the index runs past the table and the token is blank instead of naming a fourth
            // out.
            static const char* const WORDS[] = {"one", "two", "three"};
            value.assign(word_at(WORDS, outs));
            return;
        }
        case OUTS_1_LONG_WORD: {
            static const char* const WORDS[] = {"one out", "two outs", "three outs"};
            value.assign(word_at(WORDS, outs));
            return;
        }
        case OUTS_1_ORDER_LONG: {
            static const char* const WORDS[] = {"first", "second", "third"};
            value.assign(word_at(WORDS, outs));
            return;
        }
        case OUTS_2_LONG: {
            // Indexed by the present outs with a step of two: 0 gives "two" and 1 gives "three".
            // From 2 outs on, two more cannot be made and word_at yields a blank.
            static const char* const WORDS[] = {"two", "three"};
            value.assign(word_at(WORDS, outs));
            return;
        }
        case OUTS_2_LONG_WORD: {
            static const char* const WORDS[] = {"two outs", "three outs"};
            value.assign(word_at(WORDS, outs));
            return;
        }
        case OUTS_2_ORDER_LONG: {
            static const char* const WORDS[] = {"second", "third"};
            value.assign(word_at(WORDS, outs));
            return;
        }
        case RUNNERS: {
            const bool first = game->runner(1) != nullptr;
            const bool second = game->runner(2) != nullptr;
            const bool third = game->runner(3) != nullptr;
            if (!first && !second && !third) {
                value.assign("bases empty");
            } else if (first && second && third) {
                value.assign("bases loaded");
            } else {
                value.assign("runner on ");
                // Here one or two bases are taken. The lowest is named first and a higher one is
                // then appended, so runners on second and third give "runner on 2nd and 3rd". At
                // most one of the two appends below can run, because three runners were handled
                // above.
                value.append(first ? "1st" : (second ? "2nd" : "3rd"));
                if (first && second) value.append(" and 2nd");
                if ((first || second) && third) value.append(" and 3rd");
            }
            return;
        }
        case PITCH:
            value.assign(get_pitch_name_string(game->pitch_type(), false).c_str());
            // A lone dash is the name table's sign for no pitch name. It is cleared so that it
            // does not end up inside a sentence.
            if (value.equals_text("-")) value.make_empty();
            return;
        case PITCH_SPEED:
            assign_number_text(value, game->pitch_speed());
            value.append(" mph");
            return;
        case PITCH_DESCRIPTION:
            return describe_pitch(category, game, value);
        case PITCH_LOCATION:
            // The batter's hand decides which side of the plate counts as inside. Many cells pick
            // between phrases at random, so using the token twice in a text may word the same
            // pitch in two ways.
            value.assign(pitch_location(game->pitch_zone_row(), game->pitch_zone_column(), game->batter_bats_left()));
            return;
        case FLYBALL_DEPTH:
            value.assign(flyball_depth(game->hit_depth(), false));
            return;
        case FLYBALL_LOCATION: {
            const int32_t depth = game->hit_depth();
            // The coin is tossed for any ball of depth 3 or more, before the direction is known,
            // though only directions 2 and 4 use the result. Plate appearance outcome 9 never gets
            // the gap wording.
            const bool gap = depth >= 3 && random_coin_flip() && game->pa_outcome() != 9;
            const char* phrase = "";
            switch (game->hit_direction()) {
                case 0:
                    phrase = "down the left field line";
                    break;
                case 1:
                    phrase = "to xleft field";
                    // The letter x marks where the depth word goes and is replaced after the
                    // switch. No phrase may therefore contain another x. The two foul line phrases
                    // and the gap phrases have none and so carry no depth.
                    break;
                case 2:
                    phrase = gap ? "to the gap in left" : "to xleft-center field";
                    break;
                case 3:
                    phrase = "to xcenter field";
                    break;
                case 4:
                    phrase = gap ? "to the gap in right" : "to xright-center field";
                    break;
                case 5:
                    phrase = "to xright field";
                    break;
                case 6:
                    phrase = "down the right field line";
                    break;
                default:
                    // An unknown direction leaves before anything is assigned, so the token stays
                    // blank. BALL_DIRECTION below answers "center" in the same situation.
                    return;
            }
            value.assign(phrase);
            value.replace("x", flyball_depth(depth, true));
            return;
        }
        case BALL_DIRECTION: {
            const int32_t fielder = game->fielder();
            switch (game->hit_direction()) {
                case 0:
                case 1:
                    value.assign("left");
                    break;
                case 5:
                case 6:
                    value.assign("right");
                    break;
                case 2:
                    // The ball lies between left and center, so the fielder who takes it decides.
                    // Position 7 or any infielder makes it left; 8 and 9 make it center.
                    value.assign(fielder <= 7 ? "left" : "center");
                    break;
                case 4:
                    // The mirror case between center and right needs two tests, because right
                    // field is 9 and center field 8. Fielder 9 or an infielder, say 4, gives
                    // "right", while 8 gives "center", and so does 7.
                    value.assign(fielder == 9 || fielder < 7 ? "right" : "center");
                    break;
                default:
                    value.assign("center");
                    break;
            }
            return;
        }
        case GROUNDBALL_LOCATION:
            value.assign(ground_ball_location(*game));
            return;
        case HOMERUN_DISTANCE:
            assign_number_text(value, game->home_run_distance());
            value.append(" feet");
            return;
        default:
            return;
    }
}
