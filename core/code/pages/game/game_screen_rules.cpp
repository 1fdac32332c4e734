// The live game screen's rules apart from its widgets.
#include "pages/game/game_screen_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "mytools/utility_functions.h"
#include "simulation/game/game.h"
#include "simulation/game/game_codes.h"

// The names are in the order of the speed numbers, so a new speed needs its name at the same
// index. A number outside the table gives an empty text.
const char* pbp_speed_name(int32_t speed) {
    static const char* const names[PBP_SPEEDS] = {"Very Fast", "Fast", "Normal", "Slow", "Very Slow", "Custom",
                                                  "Instant"};
    return speed >= 0 && speed < PBP_SPEEDS ? names[speed] : "";
}

// Turns the chosen speed into the setting that pbp_line_delay() applies: a delay per character in
// mode 1, per line otherwise. Speed 2 gives 2 * 15 + 5 = 35 in mode 1 and 2 * 400 + 200 = 1000 in
// the others. Instant and numbers out of range give 0, which means no wait.
int32_t pbp_delay_setting(int32_t speed, int32_t mode, int32_t typed) {
    // The typed value counts as it stands in either mode, with no scaling; a negative one becomes
    // 0.
    if (speed == PBP_SPEED_CUSTOM) return std::max(typed, 0);
    if (speed == PBP_SPEED_INSTANT || speed < 0 || speed > PBP_SPEED_INSTANT) return 0;
    return mode == 1 ? speed * 15 + 5 : speed * 400 + 200;
}

// In mode 1 the wait grows with the text: a setting of 35 and a line of 80 characters give 2800,
// and an empty line gives 0. In other modes the length plays no part.
int64_t pbp_line_delay(int32_t mode, int64_t setting, size_t line_length) {
    if (setting <= 0) return 0;
    if (mode != 1) return setting;
    // A typed value is at most 2^31 - 1 and a line far shorter than 2^32 characters: the product fits.
    return static_cast<int64_t>(line_length) * setting;
}

// Reads the leading digits and stops at the first other character: "12a" gives 12, while "-5", "
// 5" and an empty text give 0.
int32_t parse_typed_delay(const std::string& text) {
    int64_t value = 0;
    for (const char c : text) {
        // The cast matters because isdigit() is undefined for a negative char other than EOF.
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        // Limiting the value after each digit keeps the 64-bit product small however many digits
        // are typed; the result sticks at the largest int32_t, so the final cast loses nothing.
        value = std::min<int64_t>(value * 10 + (c - '0'), std::numeric_limits<int32_t>::max());
    }
    return static_cast<int32_t>(value);
}

// Once the game has started the choice is closed to everyone; before that, an exhibition or
// commissioner rights are enough on their own.
bool designated_hitter_option_enabled(bool started, bool exhibition, bool commissioner) {
    return !started && (exhibition || commissioner);
}

// Custom is the one speed for which pbp_delay_setting() uses the typed value.
bool typed_delay_option_enabled(int32_t speed) { return speed == PBP_SPEED_CUSTOM; }

// Moves the volume by at most one step per call towards the target, so the caller has to keep
// calling with the returned volume and the same last_step. Rising steps need 60 units of the clock
// between them and falling ones 150, so ten steps up take at least 540 from the first to the last.
int32_t ramp_crowd_volume(int32_t volume, int32_t target, uint32_t now, uint32_t& last_step) {
    const uint32_t interval = target < volume ? 150 : 60;
    // The unsigned difference stays right when the clock wraps past its largest value, which a
    // comparison of now with last_step + interval would not.
    if (now - last_step < interval) return volume;
    // The time is also taken when the target is already reached, so a later change of target still
    // waits out its interval.
    last_step = now;
    if (volume < target) return volume + 1;
    if (volume > target) return volume - 1;
    return volume;
}

// Builds the order menu for the kind of stop; an unknown stop gives an empty list. With a runner
// on first only and no visit made, the pitching list runs "1 - Pitch", "2 - Pitch Around", "3 -
// Hold Runner(s)", "4 - Throw to 1st", "5 - Pitch Out" and so on to "8 - Visit Mound".
std::vector<GAME_ORDER> offered_orders(int32_t stop, const ORDER_SITUATION& s) {
    std::vector<GAME_ORDER> orders;
    const auto offer = [&](bool offered, const char* text, int32_t event) {
        // An order that is not offered uses up no number, so the numbers stay without gaps and the
        // same order can have another number in another situation; only the event identifies it.
        // The fullest list, batting with runners on first and third and fewer than two strikes,
        // has exactly ten entries, so an order added there would push the last one out.
        if (!offered || orders.size() >= 10) return;
        orders.push_back({std::to_string(orders.size() + 1) + " - " + text, event});
    };
    const bool first = s.runner[0], second = s.runner[1], third = s.runner[2];
    const bool any = first || second || third;
    const bool loaded = first && second && third;
    if (stop == ORDER_STOP_PITCHING) {
        offer(true, "Pitch", 11);
        offer(true, "Pitch Around", 12);
        offer(any, "Hold Runner(s)", 13);
        // A throw to first or second is offered only while the next base is empty; a throw to
        // third needs just the runner there.
        offer(first && !second, "Throw to 1st", 14);
        offer(second && !third, "Throw to 2nd", 15);
        offer(third, "Throw to 3rd", 16);
        offer(true, "Pitch Out", 19);
        offer(true, "Intentional Walk", 17);
        offer(true, "Hit Batter", 18);
        offer(!s.mound_visit_made, "Visit Mound", GS_VISIT_MOUND);
    } else if (stop == ORDER_STOP_BATTING) {
        offer(true, "Swing Away", 51);
        offer(s.strikes < 2, "Take Pitch", 52);
        // The caption changes with empty bases, but the event stays 53. With the bases loaded this
        // entry and the safety squeeze both drop out and "Squeeze Bunt" is the bunt left.
        offer(!loaded, any ? "Bunt" : "Bunt for Hit", 53);
        offer(third, "Squeeze Bunt", 54);
        offer(third && !loaded, "Safety Squeeze", 55);
        offer(first && !second, "Steal 2nd Base", 56);
        offer(second && !third, "Steal 3rd Base", 57);
        offer(third, "Steal Home", 58);
        offer(first && second && !third, "Double Steal", 59);
        offer(first, "Send Forced", 61);
        offer(any, "Hit & Run", 62);
        offer(any, "Run & Hit", 63);
    } else if (stop == ORDER_STOP_PITCH) {
        // Without the pause after each play this stop has no orders at all.
        offer(s.pause_after_each_play, "Continue", GS_CONTINUE);
    }
    return orders;
}

// The alignment codes count from 1 and the tables from 0. Codes out of range are drawn to the
// nearest end, so an unset 0 reads "Normal"; infield 7 and outfield 3 give "Defense: IF Shift
// Left; OF Deep".
std::string defense_alignment_text(int32_t infield, int32_t outfield) {
    static const char* const infields[] = {"Normal", "In", "Corners In", "Third In", "First In", "Guard Lines",
                                           "Shift Left", "Shift Right"};
    static const char* const outfields[] = {"Normal", "In", "Deep"};
    return std::string("Defense: IF ") + infields[std::clamp(infield, 1, 8) - 1] + "; OF " +
           outfields[std::clamp(outfield, 1, 3) - 1];
}

// The items stand in the same order as the infield names in defense_alignment_text(), so item 0
// belongs to code 1; a change of order has to be made in both. The list is built once and the
// reference stays valid.
const std::vector<const char*>& infield_alignment_items() {
    static const std::vector<const char*> items = {"Infield Normal",   "Infield In",  "Corners In", "Third Baseman In",
                                                   "First Baseman In", "Guard Lines", "Shift Left", "Shift Right"};
    return items;
}

const std::vector<const char*>& outfield_alignment_items() {
    static const std::vector<const char*> items = {"Outfield Normal", "Outfield In", "Outfield Deep"};
    return items;
}

// Maps the menu events 11..28 to order codes 1..18, so "Throw to 1st" (14) becomes 4. 0 means that
// the event is not a pitching order.
int32_t pitching_order_code(int32_t event) { return event >= 11 && event <= 28 ? event - 10 : 0; }

// The same for the batting events 51..69, which become 1..19: "Send Forced" (61) is 11.
int32_t batting_order_code(int32_t event) { return event >= 51 && event <= 69 ? event - 50 : 0; }

// The comments run from fresh (0) to spent (6); a level outside that range takes the nearer end.
const char* pitcher_comment(int32_t level) {
    static const char* const comments[] = {
        "I am perfectly fine... let me pitch, please!",
        "I'm OK Sir, I have some left in me.",
        "I'm tiring a bit at the moment. But I got some strikes left!",
        "Yeah, feeling a bit worn down, your call!",
        "I'm pretty much done, time for the shower.",
        "I'm exhausted! I suggest relieving me.",
        "Get me out of here, I can barely lift my arm!",
    };
    return comments[std::clamp(level, 0, 6)];
}

// Each level belongs to the higher state: a counter equal to WARMUP_READY_LEVEL is already
// "Ready".
const char* warmup_status(int32_t counter) {
    if (counter < WARMUP_WARMING_LEVEL) return "Cold";
    if (counter < WARMUP_READY_LEVEL) return "Warming up";
    return "Ready";
}

// The batting order's first column: the slot's number, or the base its player stands on. The
// fourth man shows "4", and "2nd" while he is the runner on second. The fielding side, the man at
// bat and a game not yet started show numbers only.
std::string lineup_number_cell(const GAME& game, int32_t side, int32_t slot) {
    const GAME_SIDE& s = game.sides[side];
    const std::string number = std::to_string(slot + 1);
    if (game.not_started || (side == game.batting_side && slot == s.batting_slot)) return number;
    static const char* const bases[] = {"1st", "2nd", "3rd"};
    const int16_t player = s.order[slot].player;
    // The test for NO_GAME_PLAYER keeps an empty slot from being compared with the bases.
    if (side == game.batting_side && player != NO_GAME_PLAYER)
        for (int32_t base = 0; base < 3; ++base)
            if (game.runners[base] == player) return bases[base];
    return number;
}

// The line score has nine columns, which slide along in extra innings so that the current one is
// last: inning 9 starts at 1, inning 12 at 4 and shows 4 to 12.
int32_t first_inning_column(int32_t innings_played) { return innings_played > 9 ? innings_played - 8 : 1; }

// The text of one line score cell. A past inning shows its runs, zeros included, and a coming one
// stays blank. In a finished game the home side's last inning reads "X" if it led without batting,
// but "1" if it won by a run scored there.
std::string inning_cell(const GAME& game, int32_t side, int32_t inning) {
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    // Checked before the line score is read, since the inning is used as an index; columns beyond
    // the stored innings stay blank.
    if (scheduled == nullptr || inning < 1 || inning > SCHEDULED_GAME::MAX_INNINGS) return "";
    const int32_t current = scheduled->innings;
    const int32_t runs = scheduled->line_score[side][inning - 1];
    if (game.game_over && inning >= current) {
        // The home side that leads shows "X" where it scored nothing from the last inning on.
        const bool home_leads = game.runs_of(1) > game.runs_of(0);
        return side == 1 && runs == 0 && home_leads ? "X" : std::to_string(runs);
    }
    if (inning < current) return std::to_string(runs);
    if (inning > current) return "";
    // The current inning: the visitors' runs once the home side bats; the side at bat's only once it scored.
    if (side == 0 && game.batting_side == 1) return std::to_string(runs);
    if (side == game.batting_side && runs > 0) return std::to_string(runs);
    return "";
}

// Copies what the scoreboard shows into texts, so that drawing needs no further look at the game.
// Without a scheduled game the hits and errors read 0 and the inning cells are blank.
SCOREBOARD_TEXTS scoreboard_texts(const GAME& game, bool with_lineup) {
    SCOREBOARD_TEXTS texts;
    texts.made = true;
    texts.with_lineup = with_lineup;
    const int32_t inning = game.inning();
    texts.inning = std::string(game.game_over ? "Final" : game.batting_side == 0 ? "Top" : "Btm") + " " +
                   std::to_string(inning);
    texts.first_inning = first_inning_column(inning);
    texts.batting_side = game.batting_side;
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    for (int32_t side = 0; side < GAME_SIDES; ++side) {
        const TEAM* team = game.sides[side].team;
        texts.abbreviations[side] = team != nullptr ? team->abbr.c_str() : "";
        for (int32_t column = 0; column < 9; ++column) {
            const int32_t shown = texts.first_inning + column;
            texts.cells[side][column] = inning_cell(game, side, shown);
            // At most one cell is bright: the batting side's current inning. inning_cell() leaves
            // that blank until a run scores, so nothing is lit before then.
            texts.bright[side][column] = !game.game_over && shown == inning && side == game.batting_side &&
                                         !texts.cells[side][column].empty();
        }
        texts.runs[side] = std::to_string(game.runs_of(side));
        texts.hits[side] = std::to_string(scheduled == nullptr ? 0 : side == 0 ? scheduled->hits0 : scheduled->hits1);
        texts.errors[side] = std::to_string(scheduled == nullptr ? 0 : side == 0 ? scheduled->errors0 : scheduled->errors1);
    }
    texts.balls = std::to_string(game.balls);
    texts.strikes = std::to_string(game.strikes);
    texts.outs = std::to_string(game.outs);
    const int32_t speed = !game.pa_pitches.empty() ? game.pa_pitches.back().speed : game.last_pitch_speed;
    // An unknown speed leaves the text at its default instead of showing 0.
    if (speed > 0) texts.last_pitch = std::to_string(speed);
    const GAME_SIDE& batting = game.sides[game.batting_side];
    texts.lineup_title = std::string(batting.team != nullptr ? batting.team->name.c_str() : "") + " Lineup";
    texts.batter_slot = batting.batting_slot;
    // The rows are filled on request only, because lineup_texts() sums the statistics of every man
    // in the order.
    if (with_lineup) lineup_texts(game, game.batting_side, texts.rows);
    return texts;
}

// Fills one row for each slot of the side's batting order. It is not free of side effects: the
// statistics are summed inside the players themselves.
void lineup_texts(const GAME& game, int32_t side, SCOREBOARD_ROW (&rows)[GAME_LINEUP_SLOTS]) {
    static const char* const hands[] = {"", "R", "L", "S"};
    const GAME_SIDE& s = game.sides[side];
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        // Cleared before the player is looked up, so an empty slot does not keep the texts of the
        // man who stood there earlier.
        rows[slot] = SCOREBOARD_ROW{};
        PLAYER* player = game.player_of(s.order[slot].player);
        if (player == nullptr) continue;
        SCOREBOARD_ROW& row = rows[slot];
        row.player_id = player->id;
        row.full_name = player->get_full_name(false).c_str();
        row.short_name = player->get_short_name(false).c_str();
        row.position = get_lineup_position_code(s.order[slot].position).c_str();
        row.bats = hands[std::clamp<int32_t>(player->bats, 0, 3)];
        // Has to come before batting_stats() is read: the sum is left in the player, and without
        // it the row would show whatever was summed last.
        sum_phase_batting_stats(game, *player);
        const BATTING_STATS& phase = player->batting_stats();
        row.average = average_text(phase.avg);
        row.home_runs = std::to_string(phase.hr);
        row.runs_batted_in = std::to_string(phase.rbi);
        row.stolen_bases = std::to_string(phase.sb);
    }
}

// A switch hitter (3) takes the side opposite the pitcher's arm: right-handed against a
// left-hander (2), left-handed against the others.
const char* batter_hand_text(int32_t bats, int32_t pitcher_throws) {
    if (bats == 3) return pitcher_throws == 2 ? "RHB" : "LHB";
    return bats == 2 ? "LHB" : "RHB";
}

std::string last_pitch_text(const GAME& game) {
    // The plate appearance's pitches while it lasts, then the last one the game kept.
    const int32_t speed = !game.pa_pitches.empty() ? game.pa_pitches.back().speed : game.last_pitch_speed;
    if (speed <= 0) return "";
    return std::to_string(speed) + " mph";
}

const char* pitcher_hand_text(int32_t throws) { return throws == 2 ? "LHP" : "RHP"; }

// Works in whole thousandths, rounded half up by adding whole / 2: 2 of 3 gives (2000 + 1) / 3 =
// 667, so ".667". A share of one or more keeps its leading figure, as in "1.000". The 64-bit
// product cannot overflow.
std::string rate_text(int32_t part, int32_t whole) {
    if (whole <= 0) return ".000";
    const int64_t thousandths = (static_cast<int64_t>(part) * 1000 + whole / 2) / whole;
    // Adding 1000 and cutting off the first digit keeps the leading zeros: 63 becomes "1063" and
    // then "063".
    const std::string digits = std::to_string(1000 + thousandths % 1000).substr(1);
    return (thousandths >= 1000 ? std::to_string(thousandths / 1000) : std::string()) + "." + digits;
}

std::string ranking_text(const std::string& figure, int32_t rank, bool tied, const std::string& sub_league) {
    std::string text = figure + " - " + (tied ? " tied " : "") + format_ordinal(rank) + " ";
    if (!sub_league.empty()) text += " in " + sub_league;
    return text;
}

// Without decimals the value is cut, not rounded: 12.9 gives "12". Only figures with three
// decimals lose the zero before the point, so 0.312 reads ".312" while 0.95 with two decimals
// stays "0.95".
std::string ranking_figure(double value, int32_t decimals) {
    if (decimals <= 0) return std::to_string(static_cast<int64_t>(value));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (decimals == 3 && text.rfind("0.", 0) == 0) text.erase(0, 1);
    return text;
}

// A day-to-day injury alone does not keep a player out; its effect has to exceed
// PLAYER_DTD_AVAILABLE_LIMIT. Any other injury does.
bool injured_out_of_game(const PLAYER& p) {
    return (p.injury_is_injured != 0 && p.injury_dtd_injury == 0) || p.dtd_injury_effect > PLAYER_DTD_AVAILABLE_LIMIT;
}

// Returns the first fault found, in the order starter, injured men, men listed twice, missing
// position; an empty text means none. The help code is set ahead of each check, so an early return
// leaves the code of the check that failed, and 0 is left only at the end.
std::string lineup_fault(const GAME& game, int32_t side, int32_t* help_code) {
    // Stands in when the caller passes no help_code, so the checks can write the code without
    // asking.
    int32_t unused = 0;
    int32_t& help = help_code != nullptr ? *help_code : unused;
    const GAME_SIDE& s = game.sides[side];
    const std::string team = s.team != nullptr ? s.team->name.c_str() : "";
    const auto injured = [](const PLAYER& p) { return injured_out_of_game(p); };
    const PLAYER* starter = game.player_of(s.starter);
    help = 30000031;
    if (s.starter == NO_GAME_PLAYER || starter == nullptr || injured(*starter))
        return team + " has no starting pitcher selected or one that is injured. Please select a starting pitcher "
                      "who is eligible to play!";
    for (const GAME_ORDER_SLOT& slot : s.order) {
        const PLAYER* player = slot.player != NO_GAME_PLAYER ? game.player_of(slot.player) : nullptr;
        // An empty slot is passed over here and in the search for men listed twice.
        if (slot.player == NO_GAME_PLAYER) continue;
        help = 30000032;
        if (player == nullptr || injured(*player))
            return team + " has an in jured player in the lineup: " +
                   (player != nullptr ? player->get_full_name(false).c_str() : "");
    }
    help = 30000033;
    for (int32_t a = 0; a < GAME_LINEUP_SLOTS; ++a)
        for (int32_t b = a + 1; b < GAME_LINEUP_SLOTS; ++b)
            if (s.order[a].player != NO_GAME_PLAYER && s.order[a].player == s.order[b].player)
                return team + " has a player in the lineup listed twice!";
    help = 30000034;
    const int32_t missing = game.find_missing_position(side);
    if (missing != 0)
        return team + " has a position missing in its lineup: " + get_position_name_string(missing, true, false).c_str();
    help = 0;
    return "";
}

// The check for the side in the field of a running game: the mound first, then each man's
// position, then positions left open. An empty text means that play can go on as far as the
// fielding is concerned.
std::string fielding_lineup_fault(const GAME& game, int32_t side) {
    if (game.not_started || side < 0 || side >= GAME_SIDES) return "";
    const GAME_SIDE& s = game.sides[side];
    // The club's name is made only for a fault: the live screen asks before every step.
    const auto team = [&] { return std::string(s.team != nullptr ? s.team->name.c_str() : ""); };
    // Asked before the empty mound, because a pitcher who was batted for can still be named among
    // the fielders.
    if (s.pitcher_batted_for) {
        const PLAYER* pitcher = game.player_of(s.fielders[GP_PITCHER]);
        return team() + " needs a new pitcher: " + (pitcher != nullptr ? pitcher->get_full_name(false).c_str() : "the pitcher") +
               " was pinch-hit for. Please drag a pitcher onto the pitcher's row, or give the player in his batting "
               "slot a position and the pitcher another slot (a double switch)!";
    }
    // A pitcher hurt or thrown out during the play has left the mound empty.
    if (s.fielders[GP_PITCHER] == NO_GAME_PLAYER)
        return team() + " has no pitcher on the mound. Please drag a pitcher onto the pitcher's row!";
    for (const GAME_ORDER_SLOT& slot : s.order) {
        if (slot.player == NO_GAME_PLAYER) continue;
        // Pinch hitters have batted or run without a place in the field, and 0 is no position at
        // all. The designated hitter counts as placed only while the game uses one.
        if (slot.position == 0 || slot.position >= GP_PINCH_HITTER ||
            (!game.use_dh && slot.position == GP_DESIGNATED_HITTER)) {
            const PLAYER* player = game.player_of(slot.player);
            return team() + " has no fielding position for " + (player != nullptr ? player->get_full_name(false).c_str() : "") +
                   ". Please choose his position in the lineup!";
        }
    }
    // Every listed man has a position by now, but two may share one and leave another open.
    const int32_t missing = game.find_missing_position(side);
    if (missing != 0)
        return team() + " has a position missing in its lineup: " + get_position_name_string(missing, true, false).c_str();
    return "";
}

// Names only the first empty spot; the next one is reported once that is filled.
std::string batting_lineup_fault(const GAME& game, int32_t side) {
    if (game.not_started || side < 0 || side >= GAME_SIDES) return "";
    const GAME_SIDE& s = game.sides[side];
    for (int32_t slot = 0; slot < GAME_LINEUP_SLOTS; ++slot) {
        if (s.order[slot].player != NO_GAME_PLAYER) continue;
        return std::string(s.team != nullptr ? s.team->name.c_str() : "") + " has nobody in the " +
               get_ordinal_string(slot + 1).c_str() + " spot of its batting order. Please drag a player onto it!";
    }
    return "";
}

// The codes a position list offers for a slot, in the order shown; locked tells the caller that
// the position cannot be changed.
std::vector<int32_t> position_list_codes(const GAME& game, int32_t position, bool& locked) {
    locked = false;
    // In a running game with the designated hitter his slot is fixed, so the list holds just his
    // own code.
    if (game.use_dh && !game.not_started && position == GP_DESIGNATED_HITTER) {
        locked = true;
        return {GP_DESIGNATED_HITTER};
    }
    std::vector<int32_t> codes = {0};
    // The pitcher can be chosen only in a running game without a designated hitter, where he has a
    // slot in the order.
    if (!game.not_started && !game.use_dh) codes.push_back(GP_PITCHER);
    int32_t last = GP_RIGHT_FIELD;
    if (game.use_dh) {
        // Looks for a side, either of the two, whose order holds every position from catcher to
        // right field but no designated hitter. One such side is enough to put that position on
        // the list.
        bool covered_without_dh = false;
        for (int32_t side = 0; side < GAME_SIDES && !covered_without_dh; ++side) {
            bool fielders = true;
            bool dh = false;
            for (int32_t p = GP_CATCHER; p <= GP_RIGHT_FIELD; ++p) {
                bool held = false;
                for (const GAME_ORDER_SLOT& slot : game.sides[side].order) held = held || slot.position == p;
                fielders = fielders && held;
            }
            for (const GAME_ORDER_SLOT& slot : game.sides[side].order) dh = dh || slot.position == GP_DESIGNATED_HITTER;
            covered_without_dh = fielders && !dh;
        }
        if (game.not_started || game.dh_lost || covered_without_dh) last = GP_DESIGNATED_HITTER;
    }
    for (int32_t p = GP_CATCHER; p <= last; ++p) codes.push_back(p);
    // Pinch roles exist only once the game is running.
    if (!game.not_started) {
        codes.push_back(GP_PINCH_HITTER);
        codes.push_back(GP_PINCH_RUNNER);
    }
    return codes;
}

namespace {

// The league's phase: 1 spring training, 3 the postseason, else the season.
int32_t phase_of(const GAME& game) { return game.league != nullptr ? game.league->league_state : 2; }

}  // namespace

// Sums the batting figures that fit the league's phase and leaves them in the player, where
// lineup_texts() reads them. A phase other than 1 and 3 counts as the season, and a game without a
// league sums with league id 0.
void sum_phase_batting_stats(const GAME& game, PLAYER& player) {
    const int32_t league = game.league != nullptr ? game.league->league_id : 0;
    switch (phase_of(game)) {
        case 1: player.get_batting_stats_for_span(19, league, 0, 0, 0); break;
        case 3: player.get_batting_stats_for_span(21, league, 0, 0, 0); break;
        default: player.sum_season_batting_stats(league, 0, 0, 1, -1); break;
    }
}

// The phases are split as in sum_phase_batting_stats(); a change to one belongs in the other, or
// batters and pitchers would show figures of different phases.
void sum_phase_pitching_stats(const GAME& game, PLAYER& player) {
    const int32_t league = game.league != nullptr ? game.league->league_id : 0;
    switch (phase_of(game)) {
        case 1: player.get_pitching_stats_for_span(19, league, 0, 0, 0); break;
        case 3: player.get_pitching_stats_for_span(21, league, 0, 0, 0); break;
        default: player.sum_season_pitching_stats(league, 0, 0, 1, -1); break;
    }
}

// Uses the same phase_of() as the two sums, so the word agrees with the figures beside it.
const char* phase_word(const GAME& game) {
    switch (phase_of(game)) {
        case 1: return "Spring";
        case 3: return "Playoffs";
        default: return "Season";
    }
}

// The slot is used as an index without a check, so the caller has to pass a valid one; the rating
// has to fit into 16 bits.
std::string shown_rating_text(int32_t rating, int32_t scale_slot) {
    return UTILITY_FUNCTIONS::get_rating_string(static_cast<int16_t>(rating), rating_scales[scale_slot]);
}
