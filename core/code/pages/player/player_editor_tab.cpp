// The Editor tab's frame, the ratings editor and its resulting statistics: the true ratings edited in
// place (the shown ratings follow the next scouting), the statistics the overall ratings give in a neutral
// league, and ratings made from typed statistics.
#include "pages/player/player_editor_tab.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <list>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/grid_rows.h"
#include "framework/hyper_text.h"
#include "framework/page_base.h"
#include "framework/panel_frame.h"
#include "framework/text_box.h"
#include "model/player/expected_stats.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/player/rating_sets.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_texts.h"
#include "pages/player/player_page.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_text_edit.h"

// --- Reading typed numbers ----------------------------------------------------------------------------

namespace {

// Parses typed numbers, converts between ratings and statistics, and builds and serves the ratings
// editor. Each editable number has an id: the grid builder makes a field for it, and the event
// handler turns the same id back into a pointer into the player's true ratings, stores the checked
// value and recomputes what depends on it. Computed cells are found by name in the page's editor
// state, so builder and refresh code must use the same names. Pressing a button that makes ratings
// from statistics asks for a refresh; the typed lines and scroll position wait in function-local
// statics until the tab is built again.
const char* skip_blanks(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    return p;
}

}  // namespace

// Takes blanks, an optional sign, digits and trailing blanks, and nothing else: "12a", "1.5" and
// an empty text fail. On a result outside the 32-bit range value has already been written although
// false is returned, so callers must go by the return value.
bool read_editor_whole_number(const char* text, int64_t& value) {
    if (text == nullptr) return false;
    const char* p = skip_blanks(text);
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (*p < '0' || *p > '9') return false;
    int64_t number = 0;
    while (*p >= '0' && *p <= '9') {
        number = number * 10 + (*p++ - '0');
        // Stops a long run of digits before the 64-bit sum could overflow. The limit lies above
        // the 32-bit range, so "2147483648" passes here and is turned down by the final range
        // test.
        if (number > 4294967296LL) return false;
    }
    if (*skip_blanks(p) != '\0') return false;
    value = negative ? -number : number;
    return value >= INT32_MIN && value <= INT32_MAX;
}

// Reads plain decimals with a point; exponents and commas fail. Either side of the point may be
// empty (".5" and "5." are read), but at least one digit is needed. The value is written on
// success alone.
bool read_editor_decimal(const char* text, double& value) {
    if (text == nullptr) return false;
    const char* p = skip_blanks(text);
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    double number = 0.0;
    int32_t digits = 0;
    while (*p >= '0' && *p <= '9') {
        number = number * 10.0 + (*p++ - '0');
        // At most nine digits may stand before the point, leading zeros included. This keeps the
        // whole part below 1,000,000,000, so read_typed_innings can cast it to 32 bits.
        if (++digits > 9) return false;
    }
    if (*p == '.') {
        ++p;
        double scale = 0.1;
        while (*p >= '0' && *p <= '9') {
            number += (*p++ - '0') * scale;
            // Each further decimal is worth a tenth of the one before: "6.25" adds 2 * 0.1 and
            // then 5 * 0.01.
            scale /= 10.0;
            ++digits;
        }
    }
    if (digits == 0 || *skip_blanks(p) != '\0') return false;
    value = negative ? -number : number;
    return true;
}

// The digit after the point counts outs, not tenths: "6.2" gives 6 innings and 2 outs. Three or
// more outs are turned into one whole inning, so "6.3" becomes 7.0, and so does "6.9".
bool read_typed_innings(const char* text, int32_t& innings, int32_t& outs) {
    double x = 0.0;
    if (!read_editor_decimal(text, x) || x < 0.0) return false;
    innings = static_cast<int32_t>(x);
    // The difference is rounded because 6.2 - 6 is not exactly 0.2 in binary; cutting it off could
    // lose an out.
    outs = static_cast<int32_t>(std::lround((x - innings) * 10.0));
    if (outs >= 3) {
        outs = 0;
        ++innings;
    }
    return true;
}

// --- Resulting statistics ---------------------------------------------------------------------------

namespace {

// Both conditions count: a pitcher who has any fastball rating beside his knuckleball is treated
// like the others. The BABIP base and the ERA estimate are each lowered by 0.010 for such a
// pitcher.
bool knuckleballer_without_fastball(const PLAYER& player) {
    const PITCH_RATINGS& pitches = player.ratings.true_ratings.pitching_ratings_pitches;
    return pitches.knuckleball > 0 && pitches.fastball == 0;
}

}  // namespace

// Starts from a base and shifts it by height, ground balls and throwing hand. For a pitcher of
// height 193 with ground_fly 64, throws other than 2 and a normal repertoire, it gives 0.298 +
// 0.002 + 0.005 = 0.305.
double editor_pitcher_babip(const PLAYER& player) {
    double b = knuckleballer_without_fastball(player) ? 0.288 : 0.298;
    b += (player.height - 183) * 0.0002;
    b -= (54 - player.ratings.true_ratings.pitching_ratings_misc.ground_fly) * 0.0005;
    if (player.throws == 2) b += 0.002;
    return b;
}

// Works out two separate hit totals: one from the given BABIP for hits, average and innings, and
// one from fixed coefficients for the ERA. With 900 AB, 200 K, 20 HR, 60 BB, 5 HP and a BABIP of
// 0.298, a right-hander gets 965 BF, 222 hits and 233.2 innings, with an ERA of about 3.41.
EDITOR_PITCHING_RESULT compute_editor_pitching_result(const EDITOR_PITCHING_LINE& line, bool knuckleballer, bool left_handed) {
    EDITOR_PITCHING_RESULT r;
    // Without at-bats the rates would divide by zero, so the default result is returned as it is.
    if (line.ab <= 0) return r;
    const double ab = line.ab;
    const double k = line.k;
    const double hr = line.hr;
    const double b = line.babip;
    r.babip = b;
    r.bf = line.ab + line.bb + line.hp;
    // Home runs are not balls in play: they are taken out before the BABIP is applied and added
    // back whole. In the example this is 20 + 680 * 0.298 = 222.64, cut to 222.
    r.ha = static_cast<int32_t>(hr + (ab - k - hr) * b);
    r.oavg = r.ha / ab;
    // Strikeouts count as one out each, other hitless at-bats as 1.048 outs. The example gives
    // (200 + 478 * 1.048) / 3 = 233.65 innings.
    const double innings = (k + (ab - k - r.ha) * 1.048) / 3.0;
    r.innings = static_cast<int32_t>(innings);
    r.outs = static_cast<int32_t>(std::lround((innings - r.innings) * 3.0));
    // Rounding the fraction can reach three outs: 0.9 of an inning is 2.7 outs, rounded to 3,
    // which must be shown as the next whole inning.
    if (r.outs > 2) {
        r.outs = 0;
        ++r.innings;
    }
    const double k_rate = k / ab;
    // When strikeouts use up all at-bats nothing is left to hit, so the home runs are set to zero
    // and the division by ab - k is avoided.
    const double hr2 = ab > k ? hr : 0.0;
    const double hr_rate = ab > k ? hr / (ab - k) : 0.0;
    const double b2 = (knuckleballer ? 0.294396 : 0.304396) + (left_handed ? 0.002 : 0.0);
    const double h2 = (ab - k - hr2) * (b2 - 0.04782 * k_rate - 0.08095 * hr_rate) + hr2;
    const double i2 = ((ab - k - h2) * 1.048 + k) / 3.0;
    // A weighted sum in which walks, hit batsmen and hits add runs while strikeouts and other outs
    // take them away. In the example it comes to 88.9, which is rounded to 89 before the ERA is
    // formed from 234.98 innings.
    const double runs = 0.3077 * line.hp + 0.3325 * line.bb + 1.294375 * hr2 + 0.49674 * (h2 - hr2) - 0.084691 * k -
                        0.082927 * (ab - k - h2);
    // Typed counts can leave no outs at all (every at-bat a home run): no average then.
    if (i2 > 0.0) {
        r.era = static_cast<double>(std::lround(runs)) * 9.0 / i2;
        r.era_known = true;
    }
    return r;
}

int32_t& editor_saved_scroll_position() {
    // The value -1 means that nothing is held. Any other value tells the next build of the tab to
    // take over the held lines and not to compute them from the ratings, besides being the scroll
    // position to return to.
    static int32_t position = -1;
    return position;
}

EDITOR_BATTING_LINE& editor_held_batting() {
    // Kept outside the page's editor state so that the typed line outlasts it. It is to be read
    // while the saved scroll position is not -1.
    static EDITOR_BATTING_LINE line;
    return line;
}

EDITOR_PITCHING_LINE& editor_held_pitching() {
    static EDITOR_PITCHING_LINE line;
    return line;
}

// --- The ratings editor -----------------------------------------------------------------------------

namespace {

constexpr int32_t PLAYER_EDITOR_TAB_RESULT_CHANGED = 5;

// The editor's ids.
enum EDITOR_ID : int32_t {
    // The groups of ids are consecutive and are taken apart by arithmetic, so their starts and
    // lengths must not be moved singly. The three batting groups of five form one run: 357 - 349 =
    // 8 gives group 1 and index 3, the eye rating against left-handers.
    ID_VSR_FIRST = 349,    // 349..353 vs right: BABIP, gap, power, eye, avoid K's
    ID_VSL_FIRST = 354,    // 354..358 vs left
    ID_TALENT_FIRST = 359, // 359..363 potential
    ID_HBP = 364,
    ID_BUNT = 365,
    ID_BUNT_FOR_HIT = 366,
    ID_HITTER_TYPE = 367,
    ID_SPEED = 368,
    ID_STEALING = 369,
    ID_BASERUNNING = 370,
    ID_CONTROL_VSR = 372,
    ID_MOVEMENT_VSR = 373,
    ID_STUFF_SPLIT = 374,
    ID_CONTROL_VSL = 375,
    ID_MOVEMENT_VSL = 376,
    ID_CONTROL_TALENT = 378,
    ID_MOVEMENT_TALENT = 379,
    ID_STAMINA = 380,
    ID_VELOCITY = 381,
    ID_HOLD = 382,
    ID_GROUND_FLY = 383,
    ID_BALK = 396,
    ID_HIT_BATSMEN = 397,
    ID_WILD_PITCH = 398,
    ID_FIELDING_FIRST = 329,  // 329..337
    // The position is the id minus 337, so 338 is position 1 and 346 is position 9.
    ID_EXPERIENCE_FIRST = 338,  // 338..346, positions 1..9
    ID_PITCH_FIRST = 467,       // 467..478 current pitches by stored index
    ID_PITCH_TALENT_FIRST = 479,  // 479..490
    ID_BAT_AB = 491,              // 491..498 AB, H, 2B, 3B, HR, BB, HP, K
    ID_PIT_AB = 503,              // 503..507 AB, HR, BB, HP, K
    ID_INNINGS = 508,
    ID_BAT_CURRENT = 509,
    ID_PIT_CURRENT = 510,
    ID_BAT_POTENTIAL = 511,
    ID_PIT_POTENTIAL = 512,
};

// How an edit is followed.
enum RECALC : uint8_t { RECALC_NONE, RECALC_SPLITS, RECALC_STUFF_SPLIT, RECALC_STUFF, RECALC_PITCH, RECALC_PITCH_TALENT, RECALC_CELLS };

// One editable rating: where it goes (a byte or a 16-bit word, and a second copy for potentials), the
// range it takes and the name its message gives.
struct RATING_TARGET {
    // Null marks an id that is no rating field, and the event handler stops on it. The pointer has
    // to outlive the target, so it refers to a literal or to a name kept by stored_name(). The
    // brace lists in rating_target() rely on the order of these members.
    const char* name = nullptr;
    int32_t low = 0;
    int32_t high = 255;
    // A target sets either the byte or the word, never both. The pointers lead straight into the
    // player's ratings, so a target is made afresh for each use and not kept.
    uint8_t* byte = nullptr;
    uint8_t* byte_copy = nullptr;
    int16_t* word = nullptr;
    int16_t* word_copy = nullptr;
    // RECALC_NONE means that the value is stored and nothing else is computed again.
    RECALC recalc = RECALC_NONE;
};

// The order is that of batting_field() and of the batting id groups; changing one means changing
// all of them.
const char* const batting_names[5] = {"BABIP", "Gap", "Power", "Eye/Patience", "Avoid K's"};
const char* const pitch_names[PITCH_KIND_COUNT] = {"Fastball", "Slider",   "Curveball",   "Screwball",
                                                   "Forkball", "Changeup", "Sinker",      "Splitter",
                                                   "Knuckleball", "Cutter", "Circle Change", "Knuckle Curve"};

// The field of a batting block by the editor's order (BABIP, gap, power, eye, avoid K's).
void batting_field(BATTING_RATINGS& block, int32_t index, uint8_t*& byte, int16_t*& word) {
    // Power is the one 16-bit field. The pointer that does not apply is left untouched, so callers
    // must pass both in as null, as a fresh RATING_TARGET does.
    switch (index) {
    case 0: byte = &block.babip; break;
    case 1: byte = &block.gap; break;
    case 2: word = &block.power; break;
    case 3: byte = &block.eye; break;
    default: byte = &block.strikeouts; break;
    }
}

uint8_t* pitch_field(PITCH_RATINGS& pitches, int32_t index) {
    // The order must match pitch_names and the stored pitch index behind the two id groups. The
    // index is not checked here; rating_target() derives it from an id it has already tested.
    uint8_t* fields[PITCH_KIND_COUNT] = {&pitches.fastball,  &pitches.slider,   &pitches.curveball, &pitches.screwball,
                                         &pitches.forkball,  &pitches.changeup, &pitches.sinker,    &pitches.splitter,
                                         &pitches.knuckleball, &pitches.cutter, &pitches.circlechange, &pitches.knucklecurve};
    return fields[index];
}

std::list<std::string>& target_names() {
    // A list and not a vector, because adding to a list never moves the existing strings. The
    // character pointers handed out by stored_name() would otherwise go stale.
    static std::list<std::string> names;
    return names;
}

// The message's name of a field built once (the targets keep a pointer to it).
const char* stored_name(const std::string& name) {
    std::list<std::string>& names = target_names();
    // An existing name is reused. Targets are made again for every edit, so without this search
    // the list would grow with each one.
    for (const std::string& n : names)
        if (n == name) return n.c_str();
    names.push_back(name);
    return names.back().c_str();
}

// The rating an id edits; a target without a name for ids that are no rating field.
RATING_TARGET rating_target(PLAYER& player, int32_t id) {
    RATING_SET& r = player.ratings.true_ratings;
    INITIAL_TALENT& initial = player.ratings.initial_talent;
    RATING_TARGET t;
    // Covers the three batting groups in one run from 349 to 363. Potentials also point at the
    // initial talent, so that an edit changes both copies together.
    if (id >= ID_VSR_FIRST && id < ID_TALENT_FIRST + 5) {
        const int32_t group = (id - ID_VSR_FIRST) / 5;
        const int32_t index = (id - ID_VSR_FIRST) % 5;
        static const char* const suffix[3] = {" vs RHP", " vs LHP", " Potential"};
        t.name = stored_name(std::string(batting_names[index]) + suffix[group]);
        BATTING_RATINGS& block = group == 0 ? r.batting_ratings_vsr : group == 1 ? r.batting_ratings_vsl : r.batting_ratings_talent;
        batting_field(block, index, t.byte, t.word);
        if (group == 2) batting_field(initial.batting, index, t.byte_copy, t.word_copy);
        t.recalc = RECALC_SPLITS;
        return t;
    }
    if (id >= ID_FIELDING_FIRST && id < ID_FIELDING_FIRST + 9) {
        FIELDING_RATINGS& f = r.fielding_ratings;
        // The order follows the ids from 329 on, and build_editor_ratings_grid() uses those
        // numbers directly for its defensive rows.
        uint8_t* fields[9] = {&f.infield_range,  &f.infield_arm,  &f.infield_error, &f.turn_doubleplay, &f.outfield_range,
                              &f.outfield_arm,   &f.outfield_error, &f.catcher_arm, &f.catcher_ability};
        static const char* const names[9] = {"Infield Range",  "Infield Arm",    "Infield Error", "Turn Double Plays",
                                             "Outfield Range", "Outfield Arm",   "Outfield Error", "Catcher Arm",
                                             "Catcher Ability"};
        t.name = names[id - ID_FIELDING_FIRST];
        t.byte = fields[id - ID_FIELDING_FIRST];
        t.high = 250;
        t.recalc = RECALC_CELLS;
        return t;
    }
    if (id >= ID_EXPERIENCE_FIRST && id < ID_EXPERIENCE_FIRST + 9) {
        // Subtracting 329 and then 8 makes the first experience id, 338, position 1. The
        // experience array is indexed by position, so the editor leaves its entry 0 alone.
        const int32_t position = id - ID_FIELDING_FIRST - 8;
        t.name = stored_name(std::string("Experience at ") + get_position_string(position, true, false).c_str());
        t.byte = &player.ratings.fielding_experience[position];
        t.high = 200;
        t.recalc = RECALC_CELLS;
        return t;
    }
    if (id >= ID_PITCH_FIRST && id < ID_PITCH_TALENT_FIRST + PITCH_KIND_COUNT) {
        // The upper group holds the potentials. For example, 473 is index 6 of the current
        // pitches, the sinker, and 485 is the same pitch's potential, which is written to the
        // initial talent as well.
        const bool talent = id >= ID_PITCH_TALENT_FIRST;
        const int32_t index = id - (talent ? ID_PITCH_TALENT_FIRST : ID_PITCH_FIRST);
        t.name = stored_name(std::string(pitch_names[index]) + (talent ? " Potential" : ""));
        t.byte = pitch_field(talent ? r.pitching_ratings_pitches_talent : r.pitching_ratings_pitches, index);
        if (talent) t.byte_copy = pitch_field(initial.pitches, index);
        t.recalc = talent ? RECALC_PITCH_TALENT : RECALC_PITCH;
        return t;
    }
    switch (id) {
    case ID_HBP: t = {"Getting HBP", 0, 255, &r.batting_ratings_overall.hp}; break;
    // Each brace list replaces the whole target, recalc included, so recalc has to be set after
    // the assignment and not before it.
    case ID_BUNT: t = {"Sacrifice Bunting", 0, 255, &r.batting_ratings_misc.bunt}; t.recalc = RECALC_SPLITS; break;
    case ID_BUNT_FOR_HIT:
        t = {"Bunting for a Hit", 0, 255, &r.batting_ratings_misc.bunt_for_hit};
        t.recalc = RECALC_SPLITS;
        break;
    // Chosen from a list box with the values 0 to 2. Like the hit-by-pitch, balk and wild pitch
    // ratings, it asks for no recalculation.
    case ID_HITTER_TYPE: t = {"Hitter Type", 0, 2, &r.batting_ratings_misc.hitter_type}; break;
    case ID_SPEED: t = {"Running Speed", 0, 255, &r.running_ratings.speed}; t.recalc = RECALC_SPLITS; break;
    case ID_STEALING: t = {"Stealing Ability", 0, 255, &r.running_ratings.stealing}; t.recalc = RECALC_SPLITS; break;
    case ID_BASERUNNING: t = {"Baserunning Skills", 0, 255, &r.running_ratings.baserunning}; t.recalc = RECALC_SPLITS; break;
    case ID_CONTROL_VSR: t = {"Control vs RHB", 0, 255, &r.pitching_ratings_vsr.control}; t.recalc = RECALC_SPLITS; break;
    case ID_MOVEMENT_VSR: t = {"Movement vs RHB", 0, 255, &r.pitching_ratings_vsr.movement}; t.recalc = RECALC_SPLITS; break;
    case ID_CONTROL_VSL: t = {"Control vs LHB", 0, 255, &r.pitching_ratings_vsl.control}; t.recalc = RECALC_SPLITS; break;
    case ID_MOVEMENT_VSL: t = {"Movement vs LHB", 0, 255, &r.pitching_ratings_vsl.movement}; t.recalc = RECALC_SPLITS; break;
    case ID_CONTROL_TALENT:
        // The fifth entry fills byte_copy, so the potential in the true ratings and the one in the
        // initial talent receive the same value.
        t = {"Control Potential", 0, 255, &r.pitching_ratings_talent.control, &initial.pitching.control};
        t.recalc = RECALC_SPLITS;
        break;
    case ID_MOVEMENT_TALENT:
        t = {"Movement Potential", 0, 255, &r.pitching_ratings_talent.movement, &initial.pitching.movement};
        t.recalc = RECALC_SPLITS;
        break;
    case ID_STAMINA: t = {"Stamina", 0, 255, &r.pitching_ratings_misc.stamina}; t.recalc = RECALC_SPLITS; break;
    // The range is that of the list box's bands, 0 to 20. Velocity feeds the stuff ratings, hence
    // the narrower recalculation.
    case ID_VELOCITY: t = {"Velocity", 0, 20, &r.pitching_ratings_misc.velocity}; t.recalc = RECALC_STUFF; break;
    case ID_HOLD: t = {"Holding Runners", 1, 255, &r.pitching_ratings_misc.hold}; t.recalc = RECALC_SPLITS; break;
    case ID_GROUND_FLY: t = {"Groundball %", 1, 100, &r.pitching_ratings_misc.ground_fly}; t.recalc = RECALC_SPLITS; break;
    case ID_BALK: t = {"Balks", 0, 255, &r.pitching_ratings_overall.balk}; break;
    case ID_HIT_BATSMEN: t = {"Hit Batsmen", 0, 255, &r.pitching_ratings_overall.hp}; break;
    case ID_WILD_PITCH: t = {"Wild Pitches", 0, 255, &r.pitching_ratings_overall.wild_pitch}; break;
    default: break;
    }
    return t;
}

std::string number_text(int64_t value) { return std::to_string(value); }

// The current value of a rating target as the field shows it.
std::string target_text(const RATING_TARGET& t) {
    // For potentials the value in the true ratings is shown; the copy in the initial talent is
    // written to but not read here. A target with no pointer gives an empty text.
    if (t.byte != nullptr) return number_text(*t.byte);
    if (t.word != nullptr) return number_text(*t.word);
    return {};
}

void set_cell_text(PLAYER_EDITOR& editor, const std::string& name, const std::string& text) {
    // An unknown name is passed over in silence, which lets the refresh run while some cells do
    // not exist. It also means that a misspelt name shows up as a cell that stays empty.
    auto found = editor.cells.find(name);
    if (found != editor.cells.end() && found->second != nullptr) found->second->set_text(text.c_str());
}

void set_field_text(PLAYER_EDITOR& editor, int32_t id, const std::string& text) {
    // List boxes are kept in a separate map and are not reached from here.
    auto found = editor.fields.find(id);
    if (found != editor.fields.end() && found->second != nullptr) found->second->set_text(text.c_str());
}

std::string three_decimals_text(double value) { return double_to_string(value, 3).c_str(); }

}  // namespace

// --- Shared with the basic information grid ----------------------------------------------------------

WM_TEXT_EDIT* make_editor_field(PLAYER_PAGE& page, int32_t id, const std::string& text, bool every_change) {
    // Registers the field under its id, replacing an earlier one, so that the refresh code can
    // find it. The map holds plain pointers, which create_player_editor_tab() clears before
    // building anew. With every_change set, the field is asked to report each change.
    auto* field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), id, page_handle_callback, 0, 0, 60, 24,
                                   text.c_str(), 0);
    field->notify_changes = every_change ? 1 : 0;
    if (page.editor != nullptr) page.editor->fields[id] = field;
    return field;
}

void set_editor_message(PLAYER_PAGE& page, const std::string& message) {
    if (page.editor == nullptr) return;
    // The message is kept in the editor state as well as shown, so a tab built again can display
    // it once more. Either status line may be null, as both are reset before a build. An empty
    // message is shown as a single blank.
    page.editor->message = message;
    for (WM_SCRIPT* line : page.editor->status_lines)
        if (line != nullptr) line->set_text(message.empty() ? " " : message.c_str());
}

std::string range_message(const char* name, int64_t low, int64_t high) {
    return std::string(name) + " takes " + std::to_string(low) + " to " + std::to_string(high);
}

// The resulting statistics from the true overall ratings.
void compute_editor_lines_from_ratings(PLAYER_EDITOR& editor, PLAYER& player) {
    PLAYER_RATINGS& ratings = player.ratings;
    BATTING_RATINGS batting = ratings.true_ratings.batting_ratings_overall;
    batting_line b;
    // The at-bats are an input and stay as typed; the other seven counts are overwritten with
    // rounded expectations. Each is rounded by itself, so rates worked out from them can differ
    // slightly from the model's.
    compute_expected_batting_stats(batting, ratings, editor.batting.ab, false, b);
    EDITOR_BATTING_LINE& bl = editor.batting;
    bl.h = static_cast<int32_t>(std::lround(b.hits));
    bl.doubles = static_cast<int32_t>(std::lround(b.doubles));
    bl.triples = static_cast<int32_t>(std::lround(b.triples));
    bl.hr = static_cast<int32_t>(std::lround(b.home_runs));
    bl.bb = static_cast<int32_t>(std::lround(b.walks));
    bl.hp = static_cast<int32_t>(std::lround(b.hit_by_pitch));
    bl.k = static_cast<int32_t>(std::lround(b.strikeouts));
    pitching_line p;
    // Here too the typed at-bats set the scale. Innings, outs and BABIP are not touched;
    // refresh_editor_result_stats() supplies them afterwards.
    compute_expected_pitching_stats(ratings.true_ratings.pitching_ratings_overall, ratings, player.get_rating_profile(),
                                    editor.pitching.ab, false, false, 0.3, p);
    EDITOR_PITCHING_LINE& pl = editor.pitching;
    pl.hr = static_cast<int32_t>(std::lround(p.home_runs));
    pl.bb = static_cast<int32_t>(std::lround(p.walks));
    pl.hp = static_cast<int32_t>(std::lround(p.hit_batsmen));
    pl.k = static_cast<int32_t>(std::lround(p.strikeouts));
}

// Works from the counts held in the editor state and does not change ratings. Pass false for
// innings_field when the user is typing innings, as rewriting that field would replace the text
// being entered.
void refresh_editor_result_stats(PLAYER_PAGE& page, bool innings_field) {
    PLAYER* player = page.shown_player();
    if (player == nullptr || page.editor == nullptr) return;
    PLAYER_EDITOR& e = *page.editor;
    const EDITOR_BATTING_LINE& b = e.batting;
    set_cell_text(e, "PA", number_text(static_cast<int64_t>(b.ab) + b.bb + b.hp));
    if (b.ab > 0) {
        const double avg = static_cast<double>(b.h) / b.ab;
        // Counts may be typed as negative, so the sum can be zero or less even with positive
        // at-bats; the on-base average is then shown as 0 instead of being divided.
        const int64_t on_base_chances = static_cast<int64_t>(b.ab) + b.bb + b.hp;
        const double obp = on_base_chances > 0 ? static_cast<double>(b.h + b.bb + b.hp) / on_base_chances : 0.0;
        // Every hit is already counted once in h, so the extra-base hits add 1, 2 and 3 more. With
        // 500 AB, 150 H, 30 doubles, 5 triples and 20 homers this is (150 + 30 + 10 + 60) / 500 =
        // 0.500.
        const double slg = static_cast<double>(b.h + b.doubles + 2 * b.triples + 3 * b.hr) / b.ab;
        set_cell_text(e, "AVG", three_decimals_text(avg));
        set_cell_text(e, "OBP", three_decimals_text(obp));
        set_cell_text(e, "SLG", three_decimals_text(slg));
        set_cell_text(e, "OPS", three_decimals_text(obp + slg));
    } else {
        for (const char* name : {"AVG", "OBP", "SLG", "OPS"}) set_cell_text(e, name, "-");
    }
    // Without at-bats the pitching cells keep what they last showed; the batting cells above are
    // already up to date.
    if (e.pitching.ab <= 0) return;
    // Worked out again each time, because the ground-ball rating and the pitch ratings it rests on
    // can be changed in this editor.
    e.pitching.babip = editor_pitcher_babip(*player);
    const EDITOR_PITCHING_RESULT r =
        compute_editor_pitching_result(e.pitching, knuckleballer_without_fastball(*player), player->throws == 2);
    set_cell_text(e, "BF", number_text(r.bf));
    set_cell_text(e, "HA", number_text(r.ha));
    set_cell_text(e, "OAVG", three_decimals_text(r.oavg));
    set_cell_text(e, "ERA", r.era_known ? std::string(double_to_string(r.era, 2).c_str()) : std::string("-"));
    if (innings_field) {
        e.pitching.innings = r.innings;
        e.pitching.outs = r.outs;
        set_field_text(e, ID_INNINGS, std::to_string(r.innings) + "." + std::to_string(r.outs));
    }
}

// Every computed cell from the true ratings.
void refresh_editor_ratings(PLAYER_PAGE& page) {
    // Ratings must already be consistent when this runs: it reads the overall and split blocks but
    // does not derive them. It also leaves the fields of the individual ratings alone, apart from
    // the stuff split.
    PLAYER* player = page.shown_player();
    if (player == nullptr || page.editor == nullptr) return;
    PLAYER_EDITOR& e = *page.editor;
    const RATING_SET& r = player->ratings.true_ratings;
    const BATTING_RATINGS* blocks[4] = {&r.batting_ratings_overall, &r.batting_ratings_vsl, &r.batting_ratings_vsr,
                                        &r.batting_ratings_talent};
    // The words must match the names under which build_editor_ratings_grid() registered the cells,
    // and their order must match that of the blocks above.
    static const char* const columns[4] = {"overall", "vsl", "vsr", "talent"};
    for (int32_t c = 0; c < 4; ++c) set_cell_text(e, std::string("contact ") + columns[c], number_text(blocks[c]->contact));
    const BATTING_RATINGS& o = r.batting_ratings_overall;
    set_cell_text(e, "babip overall", number_text(o.babip));
    set_cell_text(e, "gap overall", number_text(o.gap));
    set_cell_text(e, "power overall", number_text(o.power));
    set_cell_text(e, "eye overall", number_text(o.eye));
    set_cell_text(e, "strikeouts overall", number_text(o.strikeouts));
    const PITCHING_RATINGS* pitching[4] = {&r.pitching_ratings_overall, &r.pitching_ratings_vsl, &r.pitching_ratings_vsr,
                                           &r.pitching_ratings_talent};
    for (int32_t c = 0; c < 4; ++c) set_cell_text(e, std::string("stuff ") + columns[c], number_text(pitching[c]->stuff));
    set_cell_text(e, "movement overall", number_text(r.pitching_ratings_overall.movement));
    set_cell_text(e, "control overall", number_text(r.pitching_ratings_overall.control));
    // With a held line waiting, the typed counts are kept. Computing them here would replace what
    // the user entered with what the new ratings give back.
    if (editor_saved_scroll_position() == -1) compute_editor_lines_from_ratings(e, *player);
    for (int32_t i = 0; i < 8; ++i) {
        const int32_t values[8] = {e.batting.ab, e.batting.h,  e.batting.doubles, e.batting.triples,
                                   e.batting.hr, e.batting.bb, e.batting.hp,      e.batting.k};
        set_field_text(e, ID_BAT_AB + i, number_text(values[i]));
    }
    const int32_t pitching_values[5] = {e.pitching.ab, e.pitching.hr, e.pitching.bb, e.pitching.hp, e.pitching.k};
    for (int32_t i = 0; i < 5; ++i) set_field_text(e, ID_PIT_AB + i, number_text(pitching_values[i]));
    // Comes after the count fields have been set, so that the averages, hits, ERA and innings are
    // worked out from the same numbers that are on display.
    refresh_editor_result_stats(page, true);
    set_cell_text(e, "platoon", double_to_string(get_platoon_factor(player->ratings, player->get_rating_profile()), 3).c_str());
    set_field_text(e, ID_STUFF_SPLIT, double_to_string(player->ratings.split_ratios.stuff, 5).c_str());
    for (int32_t position = 1; position <= 9; ++position) {
        const int32_t rating = player->get_position_rating(false, true, position);
        // A rating of zero or less is shown as dashes, meaning no rating at that position.
        set_cell_text(e, "position " + std::to_string(position), rating > 0 ? number_text(rating) : std::string("---"));
    }
    page.update_projected_role();
    player->compute_values(nullptr, nullptr, false, false);
}

// After pitch edits: the splits from the ratios, the overall blocks again, and the split fields.
void refresh_editor_pitching_splits(PLAYER_PAGE& page) {
    PLAYER* player = page.shown_player();
    if (player == nullptr || page.editor == nullptr) return;
    // The ratios have to be applied first, as the four fields below show the split values that
    // result. refresh_editor_ratings() does not write those fields, which is why pitch edits call
    // this function too.
    player->apply_split_ratios();
    PLAYER_EDITOR& e = *page.editor;
    const RATING_SET& r = player->ratings.true_ratings;
    set_field_text(e, ID_CONTROL_VSL, number_text(r.pitching_ratings_vsl.control));
    set_field_text(e, ID_CONTROL_VSR, number_text(r.pitching_ratings_vsr.control));
    set_field_text(e, ID_MOVEMENT_VSL, number_text(r.pitching_ratings_vsl.movement));
    set_field_text(e, ID_MOVEMENT_VSR, number_text(r.pitching_ratings_vsr.movement));
}

// The ratios follow a changed split value; the other side of the split and the overall column stay as
// they are (applying the ratios would blend the overall ratings anew).
void editor_store_ratios(PLAYER& player) { player.store_split_ratios(false); }

namespace {

// Advances the caller's row itself, unlike put_note_row(), where the caller must do so.
void add_title(WM_GRID& grid, int32_t& row, const char* text) {
    static const int16_t one[] = {1};
    put_grid_row(grid, row++, {grid_text_cell("GRID_TITLE_LEFT", text)}, one);
}

// A note across the grid: a hyper-text block whose row is as high as its text and the margin; the rows after
// it are of the grid's height again.
void put_note_row(WM_GRID& grid, int32_t row, const char* text, int32_t margin, int32_t row_height) {
    static const int16_t one[] = {1};
    // The width is fixed before the text is parsed, since the text height used for the row depends
    // on where the lines wrap. At least 40 pixels are kept for a narrow grid.
    auto* note = new HYPER_TEXT(0, 0, std::max(grid.width - 24, 40), 20, "WHITE");
    note->parse_tagged_text(text);
    grid.set_row_height(note->get_text_height() + margin);
    put_grid_row(grid, row, {note}, one);
    // The grid keeps the last height it was given, so without this line the following rows would
    // be as tall as the note.
    grid.set_row_height(row_height);
}

// The cell starts empty and is registered under its name; refresh_editor_ratings() fills it in
// after the grid has been built. Using a name twice would leave the first cell without updates.
WM_SCRIPT* computed(PLAYER_EDITOR& e, const std::string& name) {
    WM_SCRIPT* cell = grid_text_cell("GRID_ENTRY_RIGHT", "");
    e.cells[name] = cell;
    return cell;
}

WM_LIST_BOX* editor_list_box(int32_t id, int32_t height) {
    return new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                           get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0, 0,
                           10, height, page_handle_callback, id, 0);
}

WM_BUTTON* small_button(int32_t id, const char* caption) {
    return new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), id, page_handle_callback, 0, 0, -1, -1, caption, nullptr, 0,
                         WM_BUTTON_CLICK);
}

}  // namespace

WM_LIST_BOX* make_editor_list_box(int32_t id, int32_t height) { return editor_list_box(id, height); }

// Lays out the rows and registers fields and cells, but leaves the computed values and statistics
// blank for refresh_editor_ratings(), which must follow. It needs page.editor to exist already.
// Each weights array below has to have as many entries as its rows have cells.
void build_editor_ratings_grid(PLAYER_PAGE& page, PLAYER& player, WM_GRID& grid, int32_t row_height) {
    PLAYER_EDITOR& e = *page.editor;
    const WORLD* world = gs_game_database != nullptr ? gs_game_database->world : nullptr;
    static const int16_t one[] = {1};
    static const int16_t two[] = {3, 1};
    static const int16_t three[] = {2, 1, 1};
    static const int16_t four[] = {2, 1, 2, 1};
    static const int16_t five[] = {2, 1, 1, 1, 1};
    static const int16_t six[] = {2, 1, 1, 1, 1, 1};
    auto field = [&](int32_t id) {
        // The id decides both the starting text and, in the event handler, where an edit goes, so
        // a field and its rating cannot drift apart.
        RATING_TARGET t = rating_target(player, id);
        return make_editor_field(page, id, target_text(t), true);
    };
    int32_t row = 0;
    add_title(grid, row, "Ratings Editor (Range of most Ratings: 1 - 250)");
    // The second status line belongs to this grid. A message that was set before the tab was built
    // again is shown from the start.
    e.status_lines[1] = grid_text_cell("GRID_ENTRY_LEFT", e.message.empty() ? " " : e.message);
    put_grid_row(grid, row++, {e.status_lines[1]}, one);
    if (world != nullptr && world->scouting_system_enabled != 0)
        put_note_row(grid, row++,
                     "IMPORTANT NOTE: Your league has scouting enabled, changes will be represented after the player is "
                     "scouted the next time.",
                     8, row_height);
    put_grid_row(grid, row++,
            {grid_text_cell("GRID_TITLE_LEFT", "Offensive Ratings "), grid_text_cell("GRID_TITLE", "Overall"),
             grid_text_cell("GRID_TITLE", "vs LHP"), grid_text_cell("GRID_TITLE", "vs RHP"), grid_text_cell("GRID_TITLE", "Potential")},
            five);
    // BABIP, Avoid K's, Contact, Gap, Power, Eye in the editor's order (index into the id blocks; -1 contact).
    const std::pair<const char*, int32_t> batting_rows[] = {{"BABIP", 0}, {"Avoid K's", 4}, {"Contact", -1},
                                                            {"Gap", 1},   {"Power", 2},     {"Eye/Patience", 3}};
    static const char* const overall_names[5] = {"babip", "gap", "power", "eye", "strikeouts"};
    for (const auto& [caption, index] : batting_rows) {
        // Contact has no fields in any column: all four of its values are derived, so the row
        // consists of computed cells.
        if (index < 0) {
            put_grid_row(grid, row++,
                    {grid_text_cell("PANEL_PROFILE_LABEL", caption), computed(e, "contact overall"), computed(e, "contact vsl"),
                     computed(e, "contact vsr"), computed(e, "contact talent")},
                    five);
            continue;
        }
        // The columns show left before right although the right-hand ids come first. For power,
        // index 2, the fields are 356, 351 and 361.
        put_grid_row(grid, row++,
                {grid_text_cell("PANEL_PROFILE_LABEL", caption), computed(e, std::string(overall_names[index]) + " overall"),
                 field(ID_VSL_FIRST + index), field(ID_VSR_FIRST + index), field(ID_TALENT_FIRST + index)},
                five);
    }
    put_grid_row(grid, row++, {grid_text_cell("PANEL_PROFILE_LABEL", "Getting HBP (based on 550 PA)"), field(ID_HBP)}, two);

    // Batting resulting statistics.
    add_title(grid, row, "Resulting Stats (in a neutral, modern Major League environment)");
    static const int16_t thirteen[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    static const char* const batting_heads[13] = {"PA", "AB", "H", "2B", "3B", "HR", "BB", "HP", "K", "AVG", "OBP", "SLG", "OPS"};
    std::vector<WM_SCREEN_OBJECT*> heads;
    for (const char* head : batting_heads) heads.push_back(grid_text_cell("GRID_TITLE", head));
    put_grid_row(grid, row++, heads, thirteen);
    std::vector<WM_SCREEN_OBJECT*> values = {computed(e, "PA")};
    // Made with empty texts and consecutive ids, in the order of the headings from AB to K. The
    // refresh writes the numbers by the same offsets.
    for (int32_t i = 0; i < 8; ++i) values.push_back(make_editor_field(page, ID_BAT_AB + i, "", true));
    for (const char* name : {"AVG", "OBP", "SLG", "OPS"}) values.push_back(computed(e, name));
    put_grid_row(grid, row++, values, thirteen);
    static const int16_t buttons[] = {1, 1};
    put_grid_row(grid, row++,
            {small_button(ID_BAT_CURRENT, "Create current ratings based on stats"),
             small_button(ID_BAT_POTENTIAL, "Create potential ratings based on stats")},
            buttons);

    add_title(grid, row, "Other Offensive Ratings (Range 1 - 250)");
    WM_LIST_BOX* hitter = editor_list_box(ID_HITTER_TYPE, row_height);
    for (int32_t type = 0; type <= 2; ++type) hitter->add_item(get_hitter_type_string(type).c_str(), type, false);
    hitter->select_value(player.ratings.true_ratings.batting_ratings_misc.hitter_type, true);
    // List boxes go into choices instead of fields, so set_field_text() does not find them.
    e.choices[ID_HITTER_TYPE] = hitter;
    put_grid_row(grid, row++, {grid_text_cell("PANEL_PROFILE_LABEL", "Hitter Type"), hitter}, two);
    const std::pair<const char*, int32_t> others[] = {{"Running Speed", ID_SPEED},
                                                      {"Stealing Ability", ID_STEALING},
                                                      {"Baserunning Skills", ID_BASERUNNING},
                                                      {"Sacrifice Bunting", ID_BUNT},
                                                      {"Bunting for a Hit", ID_BUNT_FOR_HIT}};
    for (const auto& [caption, id] : others) put_grid_row(grid, row++, {grid_text_cell("PANEL_PROFILE_LABEL", caption), field(id)}, two);

    // Pitches.
    put_grid_row(grid, row++,
            {grid_text_cell("GRID_TITLE_LEFT", "Pitches"), grid_text_cell("GRID_TITLE", "Current"), grid_text_cell("GRID_TITLE", "Potential")},
            three);
    WM_LIST_BOX* velocity = editor_list_box(ID_VELOCITY, row_height);
    // Listed from the highest band to the lowest. The item's value is the band itself, so
    // selecting and storing do not depend on its place in the list.
    for (int32_t band = 20; band >= 0; --band) velocity->add_item(get_velocity_string(band).c_str(), band, false);
    velocity->select_value(player.ratings.true_ratings.pitching_ratings_misc.velocity, true);
    e.choices[ID_VELOCITY] = velocity;
    put_grid_row(grid, row++, {grid_text_cell("PANEL_PROFILE_LABEL", "Velocity"), velocity}, two);
    put_note_row(grid, row++,
                 "The pitch ratings represent the 'pure' ratings, inside the game engine the ratings are combined with "
                 "other ratings like velocity or GB%. The pitch ratings displayed outside the editor, for example in the "
                 "player profile, represent the way they are used in the game engine.",
                 2, row_height);
    // Rows in the editor's order, by stored pitch index.
    const std::pair<const char*, int32_t> pitch_rows[] = {
        {"Fastball (excluding velocity)", 0}, {"Sinker", 6},        {"Cutter", 9},    {"Curveball", 2},
        {"Slider", 1},                        {"Changeup", 5},      {"Splitter", 7},  {"Forkball", 4},
        {"Circle Change", 10},                {"Screwball", 3},     {"Knuckle Curve", 11}, {"Knuckleball", 8}};
    // The rows follow the display order, while the index picks the stored pitch: the second row,
    // the sinker, has index 6 and the ids 473 and 485.
    for (const auto& [caption, index] : pitch_rows)
        put_grid_row(grid, row++,
                {grid_text_cell("PANEL_PROFILE_LABEL", caption), field(ID_PITCH_FIRST + index), field(ID_PITCH_TALENT_FIRST + index)},
                three);
    put_grid_row(grid, row++, {grid_text_cell("PANEL_PROFILE_LABEL", "Resulting R/L platoon split"), computed(e, "platoon")}, two);
    put_grid_row(grid, row++,
            {grid_text_cell("GRID_TITLE_LEFT", "Resulting Rating"), grid_text_cell("GRID_TITLE", "Overall"),
             grid_text_cell("GRID_TITLE", "R/L Split"), grid_text_cell("GRID_TITLE", "vs LHB"), grid_text_cell("GRID_TITLE", "vs RHB"),
             grid_text_cell("GRID_TITLE", "Potential")},
            six);
    put_grid_row(grid, row++,
            {grid_text_cell("PANEL_PROFILE_LABEL", "Stuff"), computed(e, "stuff overall"),
             make_editor_field(page, ID_STUFF_SPLIT, "", true), computed(e, "stuff vsl"), computed(e, "stuff vsr"),
             computed(e, "stuff talent")},
            six);
    page.role_label = grid_text_cell("GRID_ENTRY_LEFT", "");
    put_grid_row(grid, row++,
            {grid_text_cell("PANEL_PROFILE_LABEL", "Suggested Role in"), make_role_league_box(page, row_height), page.role_label},
            three);
    put_grid_row(grid, row++,
            {grid_text_cell("GRID_TITLE_LEFT", "Pitching Ratings "), grid_text_cell("GRID_TITLE", "Overall"),
             grid_text_cell("GRID_TITLE", "vs LHB"), grid_text_cell("GRID_TITLE", "vs RHB"), grid_text_cell("GRID_TITLE", "Potential")},
            five);
    put_grid_row(grid, row++,
            {grid_text_cell("PANEL_PROFILE_LABEL", "Movement"), computed(e, "movement overall"), field(ID_MOVEMENT_VSL),
             field(ID_MOVEMENT_VSR), field(ID_MOVEMENT_TALENT)},
            five);
    put_grid_row(grid, row++,
            {grid_text_cell("PANEL_PROFILE_LABEL", "Control"), computed(e, "control overall"), field(ID_CONTROL_VSL),
             field(ID_CONTROL_VSR), field(ID_CONTROL_TALENT)},
            five);
    const std::pair<const char*, int32_t> pitching_misc[] = {{"Hit Batsmen (based on 550 BF)", ID_HIT_BATSMEN},
                                                             {"Wild Pitches (based on 550 BF)", ID_WILD_PITCH},
                                                             {"Balks (based on 550 BF)", ID_BALK},
                                                             {"Groundball %", ID_GROUND_FLY}};
    for (const auto& [caption, id] : pitching_misc) put_grid_row(grid, row++, {grid_text_cell("PANEL_PROFILE_LABEL", caption), field(id)}, two);

    // Pitching resulting statistics.
    add_title(grid, row, "Resulting Stats (in a neutral, modern Major League environment)");
    static const int16_t ten[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    static const char* const pitching_heads[10] = {"BF", "AB", "IP", "HA", "HRA", "BB", "HP", "K", "OAVG", "ERA"};
    heads.clear();
    for (const char* head : pitching_heads) heads.push_back(grid_text_cell("GRID_TITLE", head));
    put_grid_row(grid, row++, heads, ten);
    // The order follows the ten headings: BF, AB, IP and HA here, then HRA, BB, HP and K from the
    // remaining count ids 504 to 507, then OAVG and ERA. The innings field stands between counts
    // but has an id of its own.
    values = {computed(e, "BF"), make_editor_field(page, ID_PIT_AB, "", true), make_editor_field(page, ID_INNINGS, "", true),
              computed(e, "HA")};
    for (int32_t i = 1; i < 5; ++i) values.push_back(make_editor_field(page, ID_PIT_AB + i, "", true));
    values.push_back(computed(e, "OAVG"));
    values.push_back(computed(e, "ERA"));
    put_grid_row(grid, row++, values, ten);
    put_grid_row(grid, row++,
            {small_button(ID_PIT_CURRENT, "Create current ratings based on stats"),
             small_button(ID_PIT_POTENTIAL, "Create potential ratings based on stats")},
            buttons);

    add_title(grid, row, "Other Pitching Ratings (Range 1 - 250)");
    put_grid_row(grid, row++, {grid_text_cell("PANEL_PROFILE_LABEL", "Stamina"), field(ID_STAMINA)}, two);
    put_grid_row(grid, row++, {grid_text_cell("PANEL_PROFILE_LABEL", "Holding Runners"), field(ID_HOLD)}, two);
    put_grid_row(grid, row++, {grid_text_cell("PANEL_PROFILE_LABEL", "")}, one);
    add_title(grid, row, "Defensive Ratings (Range 1 - 250)");
    // The numbers are the fielding ids in the order of rating_target(): 329 to 332 infield, 333 to
    // 335 outfield, 336 and 337 catcher. A null caption on the right means that the row has one
    // pair.
    const std::pair<const char*, int32_t> defence[6][2] = {
        {{"Infield Range", 329}, {"Outfield Range", 333}}, {{"Infield Error", 331}, {"Outfield Error", 335}},
        {{"Infield Arm", 330}, {"Outfield Arm", 334}},     {{"Turn Double Plays", 332}, {nullptr, 0}},
        {{"Catcher Ability", 337}, {nullptr, 0}},          {{"Catcher Arm", 336}, {nullptr, 0}}};
    for (const auto& pair : defence) {
        std::vector<WM_SCREEN_OBJECT*> cells = {grid_text_cell("PANEL_PROFILE_LABEL", pair[0].first), field(pair[0].second)};
        if (pair[1].first != nullptr) {
            cells.push_back(grid_text_cell("PANEL_PROFILE_LABEL", pair[1].first));
            cells.push_back(field(pair[1].second));
        }
        put_grid_row(grid, row++, cells, four);
    }
    // The experience column is wide enough for its whole heading.
    static const int16_t positions[] = {4, 5, 3};
    put_grid_row(grid, row++,
            {grid_text_cell("GRID_TITLE_LEFT", "Position"), grid_text_cell("GRID_TITLE", "Experience (200 = Max)"),
             grid_text_cell("GRID_TITLE", "Resulting Rating")},
            positions);
    for (int32_t position = 1; position <= 9; ++position)
        put_grid_row(grid, row++,
                {grid_text_cell("PANEL_PROFILE_LABEL", get_position_string(position, true, false).c_str()),
                 field(ID_EXPERIENCE_FIRST + position - 1), computed(e, "position " + std::to_string(position))},
                positions);
}

// --- The tab ----------------------------------------------------------------------------------------

void build_editor_basic_grid(PLAYER_PAGE& page, PLAYER& player, WM_GRID& grid, int32_t row_height);
// Returns true when the id belonged to the basic grid; result then holds what the page's handler
// passes on to its caller.
bool handle_editor_basic_event(PLAYER_PAGE& page, PLAYER& player, int32_t id, WM_SCREEN_OBJECT* object, int32_t& result);

// Builds nothing unless the current manager is a commissioner. The basic grid comes first, then
// the held lines are restored, the ratings grid is built and refreshed, and finally the marker is
// reset. That order is needed because the refresh reads both the registered cells and the marker.
void PLAYER_PAGE::create_player_editor_tab() {
    PLAYER* player = shown_player();
    HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    if (player == nullptr || frame == nullptr || manager == nullptr || !manager->is_commissioner()) return;
    if (editor == nullptr) {
        // Made once and then kept across builds of the same page, so typed counts and the message
        // stay. The pitching line starts with 300 at-bats for roles 12 and 13 and with 900 for
        // others.
        editor = std::make_shared<PLAYER_EDITOR>();
        editor->pitching.ab = player->role == 12 || player->role == 13 ? 300 : 900;
    }
    // These maps and the status lines point at controls of the previous build. They are emptied
    // before new ones are made, so no refresh can reach an old control through them.
    editor->fields.clear();
    editor->choices.clear();
    editor->cells.clear();
    editor->status_lines[0] = editor->status_lines[1] = nullptr;
    const WM_STYLE_SET& centre = get_style_set("PANEL_FRAME_CENTRE");
    const WM_STYLE_SET& lines_style = get_style_set("GRID_BLUE_LINES_FILL_LINES");
    const WM_STYLE_SET& scrollbar = get_style_set("TABLE_SCROLLBAR");
    const int32_t r = profile_row_height(lines_style);
    const int32_t width = frame->get_centre_width();
    const int32_t height = std::max(frame->get_centre_height() - 1, 10);
    const int32_t column = std::max((width - centre.x_spacing - 1) / 2, 10);
    static const int16_t two[] = {3, 2};
    int32_t x = 0;
    if (WM_GRID* grid = add_framed_grid(frame, x, 0, x + column, height, r, 2, two, lines_style, scrollbar)) {
        editor->basic_grid = grid;
        build_editor_basic_grid(*this, *player, *grid, r);
        frame->add_child(grid, true);
    }
    x += centre.x_spacing + column;
    // Must run before the refresh below, which shows the lines as they stand when something is
    // held.
    if (editor_saved_scroll_position() != -1) {
        editor->batting = editor_held_batting();
        editor->pitching = editor_held_pitching();
    }
    if (WM_GRID* grid = add_framed_grid(frame, x, 0, x + column, height, r, 2, two, lines_style, scrollbar)) {
        editor->ratings_grid = grid;
        build_editor_ratings_grid(*this, *player, *grid, r);
        // Runs after the builder has registered its cells and fields; before that there would be
        // nothing to write to.
        refresh_editor_ratings(*this);
        frame->add_child(grid, true);
        // The scroll position is put back once the grid has its rows and has joined the frame.
        if (editor_saved_scroll_position() != -1) {
            grid->set_scroll_value(editor_saved_scroll_position());
            grid->update_visible_rows();
        }
    }
    // Ends the hold. Left in place, the marker would make later refreshes keep the old counts when
    // a rating changes.
    editor_saved_scroll_position() = -1;
}

namespace {

// The ratings from the typed statistics: the batting or pitching block, current or potential.
void ratings_from_statistics(PLAYER_PAGE& page, PLAYER& player, int32_t id) {
    PLAYER_EDITOR& e = *page.editor;
    PLAYER_RATINGS& ratings = player.ratings;
    RATING_SET& r = ratings.true_ratings;
    const PLAYER_PROFILE profile = player.get_rating_profile();
    if (id == ID_BAT_CURRENT || id == ID_BAT_POTENTIAL) {
        const EDITOR_BATTING_LINE& b = e.batting;
        if (b.ab <= 0) return;
        // Scales the typed counts to 550 at-bats, the base of the line handed to the rating
        // functions. With 600 at-bats, 180 hits become 180 * 550 / 600 = 165.
        const double per = 550.0 / b.ab;
        batting_line line;
        line.hits = b.h * per;
        line.doubles = b.doubles * per;
        line.triples = b.triples * per;
        line.home_runs = b.hr * per;
        line.walks = b.bb * per;
        line.strikeouts = b.k * per;
        line.hit_by_pitch = b.hp * per;
        line.at_bats = 550.0;
        if (id == ID_BAT_CURRENT) {
            compute_batting_ratings_from_stats(line, r.batting_ratings_overall);
            // The statistics set the overall block alone, so the split ratings are derived from it
            // again afterwards.
            derive_split_ratings(ratings, profile);
        } else {
            compute_batting_ratings_from_stats(line, r.batting_ratings_talent);
            // The initial talent is kept equal to the new potential, as it is when a potential is
            // edited by hand.
            ratings.initial_talent.batting = r.batting_ratings_talent;
            player.blend_overall_ratings();
        }
    } else {
        const EDITOR_PITCHING_LINE& p = e.pitching;
        if (p.ab <= 0) return;
        const double per = 550.0 / p.ab;
        const bool current = id == ID_PIT_CURRENT;
        pitching_line line;
        line.strikeouts = p.k * per;
        line.walks = p.bb * per;
        line.hit_batsmen = p.hp * per;
        line.home_runs = p.hr * per;
        line.balks = r.pitching_ratings_overall.balk * per;
        line.wild_pitches = r.pitching_ratings_overall.wild_pitch * per;
        line.at_bats = 550.0;
        PITCH_RATINGS& pitches = current ? r.pitching_ratings_pitches : r.pitching_ratings_pitches_talent;
        // Counts the current or the potential pitches, depending on which button was pressed.
        const int32_t types = count_pitch_types(ratings, !current);
        const bool reliever = player.role == 12 || player.role == 13;
        // A reliever with fewer than two pitch types, or a role 11 pitcher with fewer than three,
        // is given a repertoire first. This has to happen before the ratings are computed, because
        // that step takes the pitches as input. Other roles keep what they have.
        if ((reliever && types < 2) || (player.role == 11 && types < 3))
            choose_pitch_repertoire(ratings, profile, pitches, true, player.role, false, line.strikeouts);
        PITCHING_RATINGS& block = current ? r.pitching_ratings_overall : r.pitching_ratings_talent;
        compute_pitching_ratings_from_stats(line, pitches, ratings, profile, block);
        if (current) {
            derive_split_ratings(ratings, profile);
        } else {
            // Both the pitching block and the pitches are copied, since the repertoire may just
            // have been changed too.
            ratings.initial_talent.pitching = r.pitching_ratings_talent;
            ratings.initial_talent.pitches = r.pitching_ratings_pitches_talent;
        }
    }
    player.compute_values(nullptr, nullptr, false, false);
    page.request_refresh();
    // Saving the position also marks the two lines below as held, so that the rebuilt tab shows
    // the typed counts and not the ones computed back from the new ratings.
    if (e.ratings_grid != nullptr) editor_saved_scroll_position() = e.ratings_grid->scroll_position.to_int();
    editor_held_batting() = e.batting;
    editor_held_pitching() = e.pitching;
}

// A typed count of the resulting statistics (whole numbers of 0 and more).
bool typed_count(PLAYER_PAGE& page, const char* name, const char* text, int32_t& target) {
    // A count is taken as typed, a negative one too; the bound only keeps the sums of the counts (plate
    // appearances, batters faced) within their range.
    int64_t value = 0;
    if (!read_editor_whole_number(text, value) || value < -100000 || value > 100000) {
        set_editor_message(page, range_message(name, -100000, 100000));
        return false;
    }
    // Written after the checks have passed, so a refused entry leaves the last accepted count in
    // use.
    target = static_cast<int32_t>(value);
    return true;
}

}  // namespace

int32_t PLAYER_PAGE::handle_player_editor_event(int32_t id, WM_SCREEN_OBJECT* object) {
    PLAYER* player = shown_player();
    HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    if (player == nullptr || editor == nullptr || manager == nullptr || !manager->is_commissioner()) return 0;
    // Cleared ahead of any edit, since a changed rating or experience can make a different
    // position the best one.
    player->best_position_cache = 0;
    int32_t result = 0;
    // The basic grid gets the event first; the ids below are looked at when it does not claim the
    // event.
    if (handle_editor_basic_event(*this, *player, id, object, result)) return result;
    PLAYER_EDITOR& e = *editor;
    // The object may be a text field, a list box or a button. For the last two the text stays
    // null, and the branches that need a text return without doing anything.
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
    auto* list = dynamic_cast<WM_LIST_BOX*>(object);
    const char* text = field != nullptr ? field->get_text() : nullptr;

    if (id >= ID_BAT_AB && id < ID_BAT_AB + 8) {
        static const char* const names[8] = {"AB", "H", "2B", "3B", "HR", "BB", "HP", "K"};
        int32_t* targets[8] = {&e.batting.ab, &e.batting.h,  &e.batting.doubles, &e.batting.triples,
                               &e.batting.hr, &e.batting.bb, &e.batting.hp,      &e.batting.k};
        // An empty field is not an error: it occurs while a number is being retyped. The old count
        // stays and no message appears. The names and targets follow the order of the ids.
        if (text == nullptr || *text == '\0' || !typed_count(*this, names[id - ID_BAT_AB], text, *targets[id - ID_BAT_AB]))
            return 0;
        set_editor_message(*this, "");
        refresh_editor_result_stats(*this, true);
        return 0;
    }
    if (id >= ID_PIT_AB && id < ID_PIT_AB + 5) {
        static const char* const names[5] = {"AB", "HRA", "BB", "HP", "K"};
        int32_t* targets[5] = {&e.pitching.ab, &e.pitching.hr, &e.pitching.bb, &e.pitching.hp, &e.pitching.k};
        if (text == nullptr || *text == '\0' || !typed_count(*this, names[id - ID_PIT_AB], text, *targets[id - ID_PIT_AB]))
            return 0;
        set_editor_message(*this, "");
        refresh_editor_result_stats(*this, true);
        return 0;
    }
    if (id == ID_INNINGS) {
        if (text == nullptr || *text == '\0') return 0;
        int32_t innings = 0;
        int32_t outs = 0;
        // The limit on innings keeps the out total and the at-bats derived from it small.
        if (!read_typed_innings(text, innings, outs) || innings > 10000) {
            set_editor_message(*this, "IP takes innings and outs such as 6.2");
            return 0;
        }
        set_editor_message(*this, "");
        e.pitching.innings = innings;
        e.pitching.outs = outs;
        const double b = editor_pitcher_babip(*player);
        const int32_t total_outs = 3 * innings + outs;
        // Solves the BABIP relation for hits: outs on balls in play times b / (1 - b), with the
        // 1.048 outs per at-bat taken out, plus home runs. For 200 innings, 180 K, 20 HR and a
        // BABIP of 0.298 this is 420 * 0.4245 / 1.048 = 170, plus 20.
        const int32_t hits = static_cast<int32_t>(std::lround((total_outs - e.pitching.k) * b / (1.0 - b) / 1.048)) + e.pitching.hr;
        // Turns hits and outs into at-bats. The example gives (190 + 600) / 1.0298 = 767, which
        // replaces the typed at-bats in the state and in their field.
        e.pitching.ab = static_cast<int32_t>(std::lround((hits + total_outs) / 1.0298));
        set_field_text(e, ID_PIT_AB, number_text(e.pitching.ab));
        // False leaves the innings field as typed; the forward calculation may round to a slightly
        // different number of outs.
        refresh_editor_result_stats(*this, false);
        return 0;
    }
    if (id == ID_BAT_CURRENT || id == ID_BAT_POTENTIAL || id == ID_PIT_CURRENT || id == ID_PIT_POTENTIAL) {
        ratings_from_statistics(*this, *player, id);
        // The non-zero result tells the caller that the ratings were replaced. Edits of single
        // fields further down return 0, as they refresh their cells in place.
        return PLAYER_EDITOR_TAB_RESULT_CHANGED;
    }
    if (id == ID_STUFF_SPLIT) {
        double ratio = 0.0;
        if (text == nullptr || *text == '\0') return 0;
        if (!read_editor_decimal(text, ratio) || ratio < 0.0 || ratio >= 5.0) {
            set_editor_message(*this, "R/L Split takes 0 to 4.99999");
            return 0;
        }
        set_editor_message(*this, "");
        player->ratings.split_ratios.stuff = ratio;
        // The new ratio affects the values against each side, so these are derived before the
        // cells are refreshed.
        derive_split_ratings(player->ratings, player->get_rating_profile());
        refresh_editor_ratings(*this);
        return 0;
    }

    // From here on the id is looked up as a single rating. An id that matches none has no name and
    // is ignored.
    RATING_TARGET t = rating_target(*player, id);
    if (t.name == nullptr) return 0;
    int64_t value = 0;
    if (list != nullptr) {
        value = list->selected_value;
    } else {
        if (text == nullptr || *text == '\0') return 0;
        // The smallest 64-bit value lies below every lower limit, so a text that is no number ends
        // in the same range message as a number out of range.
        if (!read_editor_whole_number(text, value)) value = INT64_MIN;
    }
    if (value < t.low || value > t.high) {
        set_editor_message(*this, range_message(t.name, t.low, t.high));
        return 0;
    }
    set_editor_message(*this, "");
    // The check above makes these casts lossless, as no byte target has an upper limit above 255.
    // Pointers that are null do not apply to this rating.
    if (t.byte != nullptr) *t.byte = static_cast<uint8_t>(value);
    if (t.byte_copy != nullptr) *t.byte_copy = static_cast<uint8_t>(value);
    if (t.word != nullptr) *t.word = static_cast<int16_t>(value);
    if (t.word_copy != nullptr) *t.word_copy = static_cast<int16_t>(value);
    switch (t.recalc) {
    case RECALC_SPLITS:
        // The ratios are taken from the edited values before the cells are refreshed, so later
        // steps that apply them keep this edit.
        editor_store_ratios(*player);
        refresh_editor_ratings(*this);
        break;
    case RECALC_STUFF:
    case RECALC_PITCH_TALENT:
        // The velocity and the potential pitches move stuff alone; the other overall ratings stay as they are.
        compute_stuff_ratings(player->ratings, player->get_rating_profile());
        refresh_editor_ratings(*this);
        break;
    case RECALC_PITCH:
        // The overall ratings are blended first, then the splits are formed from the ratios, and
        // the remaining cells come last because they show the outcome of both.
        player->blend_overall_ratings();
        refresh_editor_pitching_splits(*this);
        refresh_editor_ratings(*this);
        break;
    case RECALC_CELLS: refresh_editor_ratings(*this); break;
    // Reached by ratings with RECALC_NONE, such as hitter type or balks: the value has been stored
    // and no cell is updated.
    default: break;
    }
    return 0;
}
