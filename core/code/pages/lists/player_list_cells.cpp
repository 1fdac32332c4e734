// The player list panel's rows: the statistics it gathers, the values its filter tests, the cell of every
// column and the information line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/panel_frame.h"
#include "framework/table.h"
#include "framework/wexo_style_sets.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_fatigue.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/number_texts.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "pages/lists/player_list_panel.h"
#include "pages/lists/player_list_values.h"
#include "pages/lists/rating_panels.h"
#include "pages/lists/small_player_list.h"
#include "pages/lists/table_cell_styles.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"

namespace {


// The lower bound in miles per hour of a velocity band ("75-80" 75, "101+" 101), 0 for the band without one.
int32_t velocity_lower_bound(int32_t band) {
    // atoi reads the leading digits and stops at the first other character, so "75-80" yields 75.
    // A text that doesn't begin with a number yields 0, which is how a band without a bound drops
    // below the numbered ones in a filter.
    return std::atoi(get_velocity_band_string(band).c_str());
}

// How a statistics value is written.
enum STAT_FORM : int8_t { STAT_NONE = -9, STAT_INTEGER = -1, STAT_INNINGS = -2, STAT_ZONE = -3, STAT_WHOLE = -4 };

// One statistic of a column: the number to compare and the way to write it. A default STAT has
// form STAT_NONE, which tells callers that the column id isn't a statistic. A form of 0 or more is
// itself the number of decimals, so {b.avg, 3} is written with three.
struct STAT {
    double value = 0.0;
    int8_t form = STAT_NONE;  // >= 0: decimal places
};

// Maps a batting column id to a field of the totals last gathered into the player. It sums nothing
// itself, so populate_player_stats must have run for the columns in view. An id in the range
// without a case, such as 523, falls to the default and comes back as STAT_NONE.
STAT batting_stat(const BATTING_STATS& b, int32_t id) {
    switch (id) {
        case 501: return {double(b.g), STAT_INTEGER};
        case 502: return {double(b.gs), STAT_INTEGER};
        case 503: return {double(b.pa), STAT_INTEGER};
        case 504: return {double(b.ab), STAT_INTEGER};
        case 505: return {double(b.h), STAT_INTEGER};
        case 506: return {double(b.k), STAT_INTEGER};
        case 507: return {double(b.tb), STAT_INTEGER};
        case 508: return {double(b.s), STAT_INTEGER};
        case 509: return {double(b.d), STAT_INTEGER};
        case 510: return {double(b.t), STAT_INTEGER};
        case 511: return {double(b.hr), STAT_INTEGER};
        case 512: return {double(b.sb), STAT_INTEGER};
        case 513: return {double(b.cs), STAT_INTEGER};
        case 514: return {double(b.rbi), STAT_INTEGER};
        case 515: return {double(b.r), STAT_INTEGER};
        case 516: return {double(b.bb), STAT_INTEGER};
        case 517: return {double(b.ibb), STAT_INTEGER};
        case 518: return {double(b.hp), STAT_INTEGER};
        case 519: return {double(b.sh), STAT_INTEGER};
        case 520: return {double(b.sf), STAT_INTEGER};
        case 521: return {double(b.ci), STAT_INTEGER};
        case 522: return {double(b.gdp), STAT_INTEGER};
        case 524: return {double(b.ebh), STAT_INTEGER};
        case 525: return {double(b.pitches_seen), STAT_INTEGER};
        case 526: return {b.avg, 3};
        case 527: return {b.obp, 3};
        case 528: return {b.slg, 3};
        case 529: return {b.rc, 2};
        case 530: return {b.rc27, 2};
        case 531: return {b.iso, 3};
        case 532: return {b.woba, 3};
        case 533: return {b.ops, 3};
        case 534: return {b.sbp, 1};
        case 535: return {b.ws, 1};
        case 536: return {b.vorp, 1};
        // STAT_WHOLE marks a value held as a double but written without decimals. stat_text cuts
        // it rather than rounding, so 112.9 reads "112", while sorting and filtering still see the
        // full 112.9.
        case 537: return {b.ops_plus, STAT_WHOLE};
        default: return {};
    }
}

// The pitching counterpart of batting_stat, reading the player's pitching totals. The ids 621, 635
// and 636 have no case here and return STAT_NONE, so a view holding one of them fails the column
// check in create_player_list.
STAT pitching_stat(const PITCHING_STATS& p, int32_t id) {
    switch (id) {
        case 601: return {double(p.g), STAT_INTEGER};
        case 602: return {double(p.gs), STAT_INTEGER};
        case 603: return {double(p.w), STAT_INTEGER};
        case 604: return {double(p.l), STAT_INTEGER};
        case 605: return {p.winp, 3};
        case 606: return {double(p.svo), STAT_INTEGER};
        case 607: return {double(p.s), STAT_INTEGER};
        case 608: return {p.svp, 3};
        case 609: return {double(p.bs), STAT_INTEGER};
        case 610: return {p.bsvp, 3};
        case 611: return {double(p.hld), STAT_INTEGER};
        // Innings become one comparable number with the outs as the decimal digit: 6 innings and 2
        // outs give 6.2, which ranks above 6.1 and below 7.0. The digit counts outs and not
        // tenths, so such values can be compared but not added or averaged.
        case 612: return {double(p.ip) + p.ipf / 10.0, STAT_INNINGS};
        case 613: return {double(p.bf), STAT_INTEGER};
        case 614: return {double(p.ab), STAT_INTEGER};
        case 615: return {double(p.ha), STAT_INTEGER};
        case 616: return {double(p.sa), STAT_INTEGER};
        case 617: return {double(p.da), STAT_INTEGER};
        case 618: return {double(p.ta), STAT_INTEGER};
        case 619: return {double(p.hra), STAT_INTEGER};
        case 620: return {double(p.tb), STAT_INTEGER};
        case 622: return {double(p.r), STAT_INTEGER};
        case 623: return {double(p.er), STAT_INTEGER};
        case 624: return {double(p.bb), STAT_INTEGER};
        case 625: return {double(p.k), STAT_INTEGER};
        case 626: return {double(p.iw), STAT_INTEGER};
        case 627: return {double(p.hp), STAT_INTEGER};
        case 628: return {double(p.sh), STAT_INTEGER};
        case 629: return {double(p.sf), STAT_INTEGER};
        case 630: return {double(p.wp), STAT_INTEGER};
        case 631: return {double(p.bk), STAT_INTEGER};
        case 632: return {double(p.ci), STAT_INTEGER};
        case 633: return {double(p.dp), STAT_INTEGER};
        case 634: return {p.era, 2};
        case 637: return {p.avg, 3};
        case 638: return {p.obp, 3};
        case 639: return {p.slg, 3};
        case 640: return {p.ops, 3};
        case 641: return {p.babip, 3};
        case 642: return {p.whip, 2};
        case 643: return {p.kbb, 1};
        case 644: return {p.r9, 1};
        case 645: return {p.hr9, 1};
        case 646: return {p.h9, 1};
        case 647: return {p.bb9, 1};
        case 648: return {p.k9, 1};
        case 649: return {p.fip, 2};
        case 650: return {p.ws, 1};
        case 651: return {p.vorp, 1};
        case 652: return {double(p.ra), STAT_INTEGER};
        case 653: return {double(p.gf), STAT_INTEGER};
        case 654: return {p.gfp, 3};
        case 655: return {double(p.qs), STAT_INTEGER};
        case 656: return {p.qsp, 3};
        case 657: return {double(p.cg), STAT_INTEGER};
        case 658: return {p.cgp, 3};
        case 659: return {double(p.sho), STAT_INTEGER};
        case 660: return {p.pig, 1};
        case 661: return {double(p.rs), STAT_INTEGER};
        case 662: return {p.rsg, 2};
        case 663: return {double(p.pi), STAT_INTEGER};
        case 664: return {double(p.gb), STAT_INTEGER};
        case 665: return {double(p.fb), STAT_INTEGER};
        case 666: return {p.gbfbp, 3};
        case 667: return {double(p.sb), STAT_INTEGER};
        case 668: return {double(p.cs), STAT_INTEGER};
        case 669: return {p.era_plus, STAT_WHOLE};
        default: return {};
    }
}

// The fielding counterpart, reading the totals gathered for the position chosen in the panel's
// filter. The id 718 has no case and returns STAT_NONE. Innings are packed as in the pitching
// table.
STAT fielding_stat(const FIELDING_STATS& f, int32_t id) {
    switch (id) {
        case 701: return {double(f.g), STAT_INTEGER};
        case 702: return {double(f.gs), STAT_INTEGER};
        case 703: return {double(f.tc), STAT_INTEGER};
        case 704: return {double(f.a), STAT_INTEGER};
        case 705: return {double(f.po), STAT_INTEGER};
        case 706: return {double(f.e), STAT_INTEGER};
        case 707: return {double(f.dp), STAT_INTEGER};
        case 708: return {double(f.tp), STAT_INTEGER};
        case 709: return {f.pct, 3};
        case 710: return {f.range, 2};
        case 711: return {double(f.sba), STAT_INTEGER};
        case 712: return {double(f.rto), STAT_INTEGER};
        case 713: return {f.rtop, 1};
        case 714: return {double(f.ip) + f.ipf / 10.0, STAT_INNINGS};
        case 715: return {double(f.pb), STAT_INTEGER};
        case 716: return {double(f.er), STAT_INTEGER};
        case 717: return {f.cera, 2};
        case 719: return {f.eff, 3};
        case 720: return {f.zr, STAT_ZONE};
        default: return {};
    }
}

// Picks the statistics table by the hundreds of the column id. These ranges match those in
// wanted_stats, which decides what gets gathered. A statistic added beyond 537, 669 or 720 needs
// both places widened, or its column would be unknown here or show totals that weren't collected.
STAT stat_of(const PLAYER& player, int32_t id) {
    if (id >= 501 && id <= 537) return batting_stat(player.batting_stats(), id);
    if (id >= 601 && id <= 669) return pitching_stat(player.pitching_stats(), id);
    if (id >= 701 && id <= 720) return fielding_stat(player.fielding_stats(), id);
    return {};
}

// Writes a statistic in its own form. The caller must have ruled out STAT_NONE first, because the
// default branch hands the form on as a count of decimals and -9 is not one. Both callers in this
// code make that test.
std::string stat_text(const PLAYER& player, int32_t id, const STAT& stat) {
    char buffer[48];
    switch (stat.form) {
        case STAT_INTEGER:
        case STAT_WHOLE:
            std::snprintf(buffer, sizeof buffer, "%d", static_cast<int32_t>(stat.value));
            return buffer;
        case STAT_INNINGS: {
            // Innings are written from the two stored integers and not from stat.value, so no
            // binary rounding of a sum such as 6.2 can reach the text. The id tells the source:
            // 612 is pitching, and the other column with this form, 714, is fielding.
            const int32_t whole = id == 612 ? player.pitching_stats().ip : player.fielding_stats().ip;
            const int32_t outs = id == 612 ? player.pitching_stats().ipf : player.fielding_stats().ipf;
            return std::to_string(whole) + "." + std::to_string(outs);
        }
        case STAT_ZONE:
            // A positive value gets an explicit plus sign, so 3.25 is written with "+%.1f" and
            // -1.5 reads "-1.5". A small negative such as -0.04 prints as "-0.0" first, which the
            // next step turns into "0.0".
            std::snprintf(buffer, sizeof buffer, stat.value > 0.0 ? "+%.1f" : "%.1f", stat.value);
            // A zero that rounds from below keeps no sign.
            return std::string(buffer) == "-0.0" ? "0.0" : buffer;
        default:
            return double_to_string(stat.value, stat.form).c_str();
    }
}

// The stored rating of a rating column and its display scale and style kind: 0 actual, 1 potential, 2 other.
struct RATING_CELL {
    // Both fields start at -1. A kind still at -1 means the column isn't a rating, and callers
    // test the kind rather than the rating itself.
    int32_t rating = -1;
    int8_t kind = -1;
};

// Turns a rating column into its stored value and kind. The value is still on the stored scale;
// converting it for display is left to the caller, which gets the scale from scale_of. The kind
// depends on the id alone, which lets player_list_has_cell_rule ask with a blank player.
RATING_CELL rating_of(const PLAYER& player, int32_t id) {
    const RATING_SET& r = player.ratings.shown_ratings;
    switch (id) {
        case 101: return {r.batting_ratings_overall.contact, 0};
        case 102: return {r.batting_ratings_overall.gap, 0};
        case 103: return {r.batting_ratings_overall.power, 0};
        case 104: return {r.batting_ratings_overall.eye, 0};
        case 105: return {r.batting_ratings_overall.strikeouts, 0};
        case 106: return {r.batting_ratings_vsl.contact, 0};
        case 107: return {r.batting_ratings_vsl.gap, 0};
        case 108: return {r.batting_ratings_vsl.power, 0};
        case 109: return {r.batting_ratings_vsl.eye, 0};
        case 110: return {r.batting_ratings_vsl.strikeouts, 0};
        case 111: return {r.batting_ratings_vsr.contact, 0};
        case 112: return {r.batting_ratings_vsr.gap, 0};
        case 113: return {r.batting_ratings_vsr.power, 0};
        case 114: return {r.batting_ratings_vsr.eye, 0};
        case 115: return {r.batting_ratings_vsr.strikeouts, 0};
        case 116: return {r.batting_ratings_talent.contact, 1};
        case 117: return {r.batting_ratings_talent.gap, 1};
        case 118: return {r.batting_ratings_talent.power, 1};
        case 119: return {r.batting_ratings_talent.eye, 1};
        case 120: return {r.batting_ratings_talent.strikeouts, 1};
        case 201: return {r.pitching_ratings_overall.stuff, 0};
        case 202: return {r.pitching_ratings_overall.movement, 0};
        case 203: return {r.pitching_ratings_overall.control, 0};
        case 204: return {r.pitching_ratings_vsl.stuff, 0};
        case 205: return {r.pitching_ratings_vsl.movement, 0};
        case 206: return {r.pitching_ratings_vsl.control, 0};
        case 207: return {r.pitching_ratings_vsr.stuff, 0};
        case 208: return {r.pitching_ratings_vsr.movement, 0};
        case 209: return {r.pitching_ratings_vsr.control, 0};
        case 210: return {r.pitching_ratings_talent.stuff, 1};
        case 211: return {r.pitching_ratings_talent.movement, 1};
        case 212: return {r.pitching_ratings_talent.control, 1};
        case 214: return {r.pitching_ratings_misc.stamina, 2};
        case 217: return {r.pitching_ratings_misc.hold, 2};
        case 301: return {r.fielding_ratings.infield_range, 2};
        case 302: return {r.fielding_ratings.infield_arm, 2};
        case 303: return {r.fielding_ratings.turn_doubleplay, 2};
        case 304: return {r.fielding_ratings.infield_error, 2};
        case 305: return {r.fielding_ratings.outfield_range, 2};
        case 306: return {r.fielding_ratings.outfield_arm, 2};
        case 307: return {r.fielding_ratings.outfield_error, 2};
        case 308: return {r.fielding_ratings.catcher_arm, 2};
        case 309: return {r.fielding_ratings.catcher_ability, 2};
        case 401: return {r.running_ratings.speed, 2};
        case 402: return {r.running_ratings.stealing, 2};
        case 403: return {r.running_ratings.baserunning, 2};
        default: break;
    }
    // The twelve pitch columns (and their potentials) stand in the pitches' own order: fastball, slider,
    // curveball, screwball, forkball, changeup, sinker, splitter, knuckleball, cutter, circle change, knuckle
    // curve.
    if (id >= 218 && id <= 229) return {r.pitching_ratings_pitches.get(id - 218), 0};
    // The potentials follow the twelve current pitch ratings in the same order, so a pitch and its
    // potential lie twelve ids apart: 218 and 230 both read index 0, 229 and 241 both read index
    // 11.
    if (id >= 230 && id <= 241) return {r.pitching_ratings_pitches_talent.get(id - 230), 1};
    // Columns 311 to 319 are the nine fielding positions: 311 asks for position 1 and 319 for
    // position 9. The value is computed by the player rather than read from the shown rating set.
    if (id >= 311 && id <= 319) return {player.get_position_rating_current(id - 310, true), 2};
    return {};
}

// Gives the display scale set for a kind of rating. Whatever is neither 0 nor 1 gets the scale for
// other ratings, including -1, so a caller should check that the kind is not negative before
// asking.
int32_t scale_of(int8_t kind) {
    return rating_scales[kind == 0 ? RATING_SCALE_ACTUAL : kind == 1 ? RATING_SCALE_POTENTIAL : RATING_SCALE_OTHER];
}

// A team id of 0 or less stands for no club and gives null without a lookup. league_of_team
// accepts that null, so the two can be chained for a player without a club and the cell then shows
// "-".
const TEAM* team_of(const PLAYER& player) { return player.team_id > 0 ? lookups().team(player.team_id) : nullptr; }
const LEAGUE* league_of_team(const TEAM* team) { return team != nullptr ? lookups().league(team->league_id) : nullptr; }

// Works the age out from the birth date and the game's current date. It falls back on the stored
// age when there is no world or when either year is 0, since a subtraction would then be
// meaningless.
int16_t current_age(const PLAYER& player) {
    const WORLD* world = lookups().world();
    if (world == nullptr) return player.age;
    const CALENDAR_DATE& birth = player.date_of_birth;
    const CALENDAR_DATE& today = world->current_date;
    if (birth.year == 0 || today.year == 0) return player.age;
    int32_t years = today.year - birth.year;
    // The year difference counts one too many until this year's birthday has come. With 30
    // calendar years between, a birthday on day 15 of month 7 and today on day 14 of month 7, the
    // result is 29; a day later it is 30.
    if (today.month < birth.month || (today.month == birth.month && today.day < birth.day)) --years;
    return static_cast<int16_t>(std::max(0, years));
}

struct MOOD {
    const char* text;
    const char* image;
};
// The tests run from the top down, so each band is closed above by the test before it: 91 and up,
// 76 to 90, 56 to 75, 41 to 55, 31 to 40, 11 to 30, and the rest. A morale of 90 is "Very Happy",
// not "Ecstatic".
MOOD mood_of(int32_t morale) {
    if (morale > 90) return {"Ecstatic", "PLAYER_MOOD_GREAT"};
    if (morale >= 76) return {"Very Happy", "PLAYER_MOOD_VERY_GOOD"};
    if (morale >= 56) return {"Happy", "PLAYER_MOOD_GOOD"};
    if (morale >= 41) return {"Normal", "PLAYER_MOOD_UNDECIDED"};
    if (morale >= 31) return {"Unhappy", "PLAYER_MOOD_UNHAPPY"};
    if (morale >= 11) return {"Very Unhappy", "PLAYER_MOOD_VERY_UNHAPPY"};
    return {"Angry", "PLAYER_MOOD_ANGRY"};
}

struct STATUS {
    const char* text;
    const char* image;
};
// Picks the one status the icon can show, so the order is a ranking: a suspension hides an injury,
// an injury or tiredness hides a streak, and a hot streak is looked at before a slump. Null in
// both fields means nothing to report, and make_cell then shows a blank label.
STATUS status_of(const PLAYER& player) {
    if (player.suspended != 0) return {"Suspended", "PLAYER_STATUS_SUSPENDED"};
    switch (player.status_code) {
        case LIST_STATUS_INJURED: return {"Injured", "PLAYER_STATUS_INJURED"};
        case LIST_STATUS_DAY_TO_DAY: return {"Day-to-Day Injury", "PLAYER_STATUS_LIGHTLY_INJURED"};
        case LIST_STATUS_VERY_TIRED: return {"Exhausted", "PLAYER_STATUS_EXHAUSTED"};
        case LIST_STATUS_TIRED: return {"Tired", "PLAYER_STATUS_TIRED"};
        default: break;
    }
    if (player.stretch_flag_a != 0) return {"On Hot Streak", "PLAYER_STATUS_HOT"};
    if (player.stretch_flag_b != 0) return {"In Slump", "PLAYER_STATUS_COLD"};
    return {nullptr, nullptr};
}

// Colours the player's name by the first condition that holds, in a ranking of its own that
// differs from status_of. A player with a lineup mark who is also tired gets a green name here,
// while his status cell still shows the tired icon.
const WM_STYLE_SET& name_style(const PLAYER& player, bool highlighted) {
    const char* name = nullptr;
    if (player.left_game != 0) name = highlighted ? "TABLE_CELL_HIGHLIGHTED_RED" : "TABLE_CELL_RED";
    else if (player.suspended != 0) name = highlighted ? "TABLE_CELL_HIGHLIGHTED_VERY_HIGH_VALUE" : "TABLE_CELL_VERY_HIGH_VALUE";
    else if (player.status_code == LIST_STATUS_DAY_TO_DAY) name = highlighted ? "TABLE_CELL_HIGHLIGHTED_ORANGE" : "TABLE_CELL_ORANGE";
    else if (player.status_code == LIST_STATUS_INJURED) name = highlighted ? "TABLE_CELL_HIGHLIGHTED_RED" : "TABLE_CELL_RED";
    else if (player.lineup_mark != 0) name = highlighted ? "TABLE_CELL_HIGHLIGHTED_GREEN" : "TABLE_CELL_GREEN";
    else if (player.status_code == LIST_STATUS_TIRED || player.status_code == LIST_STATUS_VERY_TIRED)
        name = highlighted ? "TABLE_CELL_HIGHLIGHTED_YELLOW" : "TABLE_CELL_YELLOW";
    else name = highlighted ? "TABLE_CELL_HIGHLIGHTED" : "TABLE_CELL";
    return get_style_set(name);
}

const char* competition_text(int32_t level) {
    static const char* const TEXTS[] = {"-", "Poor", "Fair", "Average", "Good", "Great"};
    // Clamping keeps the index inside the six texts, so a level below 0 reads "-" and one above 5
    // reads "Great" instead of reading past the array.
    return TEXTS[std::clamp(level, 0, 5)];
}

// The game database formats the amount when there is one. Without it the bare number is written,
// so this can be called before a game is loaded.
std::string money(int32_t amount) {
    return gs_game_database != nullptr ? gs_game_database->get_money_string(amount).c_str() : std::to_string(amount);
}

// Finds the league whose arbitration rules apply to the player: the parent of his league when it
// has one, otherwise his own. It climbs a single step. If the parent can't be found his own league
// is used, and the result is null when he has no known league.
const LEAGUE* contract_league(const PLAYER& player) {
    const LEAGUE* league = lookups().league(player.league_id);
    if (league != nullptr && league->parent_league_id > 0) {
        const LEAGUE* parent = lookups().league(league->parent_league_id);
        if (parent != nullptr) return parent;
    }
    return league;
}

// Writes the contract and service columns from 801 to 813. An id outside them gives an empty text.
// Money columns write "-" for a zero amount, while counts such as years and service days are
// written as they are, zero included.
std::string contract_text(const PLAYER& player, int32_t id) {
    switch (id) {
        case 801: {
            // Salary comes first, so free agent wording appears only for a player whose current
            // salary is 0. He then reads "-" unless he is flagged as a free agent, and types 3 and
            // 2 add their letter; other types leave plain "Free agent".
            const int32_t salary = player.get_current_salary();
            if (salary != 0) return money(salary);
            if (player.free_agent == 0) return "-";
            std::string text = "Free agent";
            if (player.free_agent_type == 3) text += " (Type A)";
            else if (player.free_agent_type == 2) text += " (Type B)";
            return text;
        }
        case 802: {
            // Years left are the length less the current year: 3 years with the current year at 2
            // leaves 1. A negative result reads "-". With exactly 1 left the league is asked what
            // follows, testing pre-arbitration before arbitration, so at most one note is added.
            const int32_t left = player.contract.years - player.contract.current_year;
            if (left < 0) return "-";
            std::string text = std::to_string(left);
            if (left == 1) {
                const LEAGUE* league = contract_league(player);
                if (league != nullptr && league->is_pre_arbitration_player(player.id)) text += " (auto.)";
                else if (league != nullptr && league->is_arbitration_eligible(player.id)) text += " (arbitr.)";
            }
            return text;
        }
        case 803: {
            const int32_t total = player.contract.get_total_salary();
            return total != 0 ? money(total) : "-";
        }
        case 804: return std::to_string(player.contract.years);
        case 805: {
            const int32_t total = player.club().contract_extension.get_total_salary();
            return total != 0 ? money(total) : "-";
        }
        case 806:
            return std::to_string(player.club().contract_extension.years);
        case 807: return std::to_string(player.mlb_service_years);
        case 808: return std::to_string(player.mlb_service_days);
        case 809: return std::to_string(player.secondary_service_days);
        case 810: return std::to_string(player.secondary_service_years);
        case 811: return std::to_string(player.pro_service_years);
        case 812: return std::to_string(player.options_used);
        case 813: {
            // A slot demand is tested before the amount, because such a player shows the word
            // "Slot" whatever his stored bonus demand is. On the free agents list make_cell
            // handles this column itself and doesn't come here.
            if (player_demand_is_slot(player)) return "Slot";
            return player.bonus_demand != 0 ? money(player.bonus_demand) : "-";
        }
        default: return {};
    }
}

// Makes a text cell with a small nominal size of 0 to 9. The caller owns it until the table
// accepts it. For right alignment the left flag is cleared before the right one is set, so that
// the two are not both on.
WM_SCRIPT* label(const WM_STYLE_SET& style, const std::string& text, bool right = false) {
    auto* script = new WM_SCRIPT(style, 0, 0, 9, 9, text.c_str());
    if (right) script->label_flags = (script->label_flags & ~static_cast<uint32_t>(WM_LABEL_LEFT)) | WM_LABEL_RIGHT;
    return script;
}

// Makes a button that serves as a picture with a tooltip; it has no click callback of its own. A
// null image name leaves it without a picture, which the mood cell uses when the morale system is
// off.
WM_BUTTON* image_button(const WM_STYLE_SET& style, const char* image, const char* tooltip) {
    auto* button = new WM_BUTTON(style, 0, nullptr, 0, 0, 9, 9, "", tooltip, 0, WM_BUTTON_CLICK);
    if (image != nullptr) button->set_image(get_skin_image(image));
    return button;
}

}  // namespace

// Gives code outside this unit the same wording as the mood cell, so the morale bands stay defined
// in one place.
const char* player_mood_text(int32_t morale) { return mood_of(morale).text; }

// The text of a statistics cell for use outside the panel. A column that isn't a statistic gives
// an empty string, and testing the form here is what keeps STAT_NONE away from stat_text. The
// totals must already have been gathered into the player.
std::string player_stat_text(const PLAYER& player, int32_t column_id) {
    const STAT stat = stat_of(player, column_id);
    return stat.form == STAT_NONE ? std::string() : stat_text(player, column_id, stat);
}

std::string player_contract_text(const PLAYER& player, int32_t column_id) { return contract_text(player, column_id); }

// --- Filter values -----------------------------------------------------------------------------------------

PLAYER_LIST_PANEL::FILTER_CELL PLAYER_LIST_PANEL::filter_cell(PLAYER& player, int16_t id) const {
    // The cell starts without a value, and one of the two helpers fills it: kind 1 holds a text,
    // kind 2 a number. A column that can't be filtered on reaches the end and returns the cell
    // untouched.
    FILTER_CELL cell;
    auto text = [&cell](const char* value) {
        cell.kind = 1;
        cell.text = value != nullptr ? value : "";
        return cell;
    };
    auto number = [&cell](double value) {
        cell.kind = 2;
        cell.number = value;
        return cell;
    };
    switch (id) {
        case 1: return text(player.get_first_name().c_str());
        case 2: return text(player.get_last_name().c_str());
        case 3: return text(player.get_nick_name().c_str());
        case 4: return text(player.get_full_name(false).c_str());
        case 8: return text(player.get_birth_city_name(true).c_str());
        case 7: return number(player.age);
        case 10: return number(player.height);
        case 11: return number(player.weight);
        case 12: return number(player.bats);
        case 13: return number(player.throws);
        case 16: return number(player.position);
        case 17: return number(player.role);
        // A player without a club or league gets -1, which keeps him apart from players whose
        // league has a real level when conditions compare numbers.
        case 23: {
            const LEAGUE* league = league_of_team(team_of(player));
            return number(league != nullptr ? league->league_level : -1);
        }
        // The grades are stored on the player and worked out on demand, so make_grades has to run
        // before either field is read. Without it the filter would test whatever an earlier call
        // had left there.
        case 29:
            make_grades(player);
            return number(player.list_overall_grade);
        case 30:
            make_grades(player);
            return number(player.list_potential_grade);
        // The stored velocity is a band, not a speed, so the filter compares the band's lower
        // bound: a player in the band "75-80" is tested as 75.
        case 213: return number(velocity_lower_bound(player.ratings.shown_ratings.pitching_ratings_misc.velocity));
        case 216: return number(player.ratings.shown_ratings.pitching_ratings_misc.ground_fly);
        default: break;
    }
    if (id == 9) {
        // The condition's operator decides; the caller asks for the text of the nation for text operators.
        return number(player.nation_id);
    }
    // Ratings are filtered on the scale the user sees, by the same conversion make_cell uses for
    // its colour. The ranges leave out the pitch columns 218 to 241: they do have a rating, but
    // come back from here without a value.
    const RATING_CELL rating = rating_of(player, id);
    if (rating.kind >= 0 && ((id >= 101 && id <= 120) || (id >= 201 && id <= 217) || (id >= 301 && id <= 319) ||
                             (id >= 401 && id <= 403)))
        return number(UTILITY_FUNCTIONS::get_rating_value(static_cast<int16_t>(rating.rating), scale_of(rating.kind)));
    static constexpr int16_t STAT_FILTERS[] = {503, 504, 511, 512, 514, 526, 527, 528, 533, 536, 601, 602, 603, 604,
                                               607, 612, 624, 625, 634, 648, 651};
    // Of the statistics, just the listed columns give a filter value; the others fall through to
    // the empty cell. Innings pitched are compared as whole innings, so a pitcher with 6 innings
    // and 2 outs is tested as 6 and not as 6.2.
    if (std::find(std::begin(STAT_FILTERS), std::end(STAT_FILTERS), id) != std::end(STAT_FILTERS)) {
        if (id == 612) return number(player.pitching_stats().ip);
        return number(stat_of(player, id).value);
    }
    return cell;
}

// --- Statistics --------------------------------------------------------------------------------------------

uint8_t PLAYER_LIST_PANEL::wanted_stats() const {
    // Collects the statistics the displayed columns need as a bit set: 1 batting, 2 OPS+, 4
    // pitching, 8 ERA+, 16 fielding. A view with columns 537 and 612 gives 1 + 2 + 4 = 7. Bits 2
    // and 8 come along with 1 and 4, because the derived figure needs the totals beneath it.
    uint8_t wanted = 0;
    if (table == nullptr) return wanted;
    const TABLE_VIEW& view = table->current_view;
    for (int32_t d = 0; d < view.get_displayed_count(); ++d) {
        const int32_t id = view.get_displayed_column(d)->id;
        if (id >= 501 && id <= 537) wanted |= 1;
        if (id == 537) wanted |= 2;
        if (id >= 601 && id <= 669) wanted |= 4;
        if (id == 669) wanted |= 8;
        if (id >= 701 && id <= 720) wanted |= 16;
    }
    return wanted;
}

void PLAYER_LIST_PANEL::populate_player_stats() {
    // New totals can change the order of the rows, so the kept order and the cached sort keys are
    // dropped first, even if the method then returns early. The next create_player_list filters
    // and sorts again.
    order_kept = 0;
    order_keys.forget_values();
    if (table == nullptr) {
        error_msgbox("PLAYER_LIST_PANEL::populate_player_stats - invalid table");
        return;
    }
    const uint8_t wanted = wanted_stats();
    const bool batting = (wanted & 1) != 0, ops_plus = (wanted & 2) != 0, pitching = (wanted & 4) != 0,
               era_plus = (wanted & 8) != 0, fielding = (wanted & 16) != 0;
    // What was gathered is recorded before the early return, so a view without statistics also
    // counts as served. create_player_list compares this set with the one a later view needs to
    // see whether a new gathering is due.
    gathered_stats = wanted;
    needs_stats_refresh = 0;
    if (!batting && !pitching && !fielding) return;
    const PLAYER_LIST_STATE& state = player_list_state();
    const WORLD* world = lookups().world();
    const int32_t season = world != nullptr ? world->current_date.year : 0;
    // Fielding is gathered for the position in the filter. Filters 1 to 10 are passed on as they
    // are, 11 to 13 become position 1, and other filters leave 0.
    int32_t position = 0;
    if (state.position_filter >= 1 && state.position_filter <= 10) position = state.position_filter;
    else if (state.position_filter >= 11 && state.position_filter <= 13) position = 1;
    for (int32_t i = 0; i < state.panel_players.get_count(); ++i) {
        auto* player = state.panel_players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        if (batting) {
            // The draft list adds up two separate sums, the ones asked for with 9 and 10, which
            // the information line calls "HS / College". Both sums leave their result in the
            // player's single set of totals, so the first is copied out before the second runs and
            // the combined figure is written back.
            if (list_type == PLAYER_LIST_DRAFT) {
                player->sum_batting_stats(season, 0, 0, -1, 9);
                BATTING_STATS total = player->batting_stats();
                player->sum_batting_stats(season, 0, 0, -1, 10);
                PLAYER::accumulate_batting(total, player->batting_stats());
                player->batting_stats() = total;
            } else if (state.split <= 3) {
                player->sum_season_batting_stats(state.scope_league, state.scope_level, state.scope_team, state.split, -1);
            } else {
                player->get_batting_stats_for_span(state.split, state.scope_league, state.scope_team, state.double_split,
                                                   state.scope_level);
            }
            // This must follow the gathering, since it works from the totals just stored on the
            // player. It runs only when column 537 is displayed; ERA+ is treated the same way for
            // column 669.
            if (ops_plus) player->batting_stats().compute_ops_plus();
        }
        if (pitching) {
            if (list_type == PLAYER_LIST_DRAFT) {
                player->sum_pitching_stats(season, 0, 0, -1, 9);
                PITCHING_STATS total = player->pitching_stats();
                player->sum_pitching_stats(season, 0, 0, -1, 10);
                PLAYER::accumulate_pitching(total, player->pitching_stats());
                player->pitching_stats() = total;
            } else if (state.split <= 3) {
                player->sum_season_pitching_stats(state.scope_league, state.scope_level, state.scope_team, state.split, -1);
            } else {
                player->get_pitching_stats_for_span(state.split, state.scope_league, state.scope_team,
                                                    state.double_split, state.scope_level);
            }
            if (era_plus) player->pitching_stats().compute_era_plus();
        }
        if (fielding) {
            // Retired players are summed by the league selected in the panel; the other lists use
            // the season sums with the scope's league and level. Both take the position worked out
            // above.
            if (list_type == PLAYER_LIST_RETIRED) player->sum_fielding_stats(0, state.selected_league, 0, position, -1);
            else player->sum_season_fielding_stats(state.scope_league, state.scope_level, 0, position, -1);
        }
    }
}

// --- Cells -------------------------------------------------------------------------------------------------

namespace {

// The team page and its player strategy tab, where the status cell shows the forced starting position.
constexpr int32_t TEAM_PAGE = 3;
constexpr int32_t TEAM_PLAYER_STRATEGY_TAB = 23;

}  // namespace

// Builds the cell for one player and column. The order is names, then fixed columns, then ratings,
// statistics and contract columns. The caller owns the new object. Null means there is nothing to
// place, as when the grade display is neither stars nor numbers, and create_player_list then
// leaves that cell empty.
WM_SCREEN_OBJECT* PLAYER_LIST_PANEL::make_cell(PLAYER& player, int16_t id, bool highlighted) {
    const WM_STYLE_SET& plain = get_style_set(highlighted ? "TABLE_CELL_HIGHLIGHTED" : "TABLE_CELL");
    const WM_STYLE_SET& with_icon =
        get_style_set(highlighted ? "TABLE_CELL_WITH_ICON_HIGHLIGHTED" : "TABLE_CELL_WITH_ICON");
    const WORLD* world = lookups().world();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    if (id >= 1 && id <= 5) {
        std::string name;
        switch (id) {
            case 1: name = player.get_first_name().c_str(); break;
            case 2: name = player.get_last_name().c_str(); break;
            case 3: name = player.get_nick_name().c_str(); break;
            case 4: name = player.get_full_name(false).c_str(); break;
            default: name = player.get_short_name(true).c_str(); break;
        }
        // The click carries the open-player code and the player's id as one sum, with this panel
        // as user data. The right click is set here too, so create_player_list finds it taken and
        // leaves it alone. Dragging the name carries the player's id and the list type to the
        // small list's handler.
        auto* button = new WM_BUTTON(name_style(player, highlighted), self, handle_callback, 0, 0, 9, 9, name.c_str(),
                                     nullptr, PLAYER_LIST_OPEN_PLAYER + player.id, WM_BUTTON_CLICK);
        button->right_click_callback = global_handle_callback;
        button->right_click_user_data = GLOBAL_PLAYER_ACTIONS;
        button->right_click_value = player.id;
        button->set_drag_callback(small_list_drop_handler(), player.id, list_type, PLAYER_NAME_DRAG_EVENTS);
        return button;
    }
    const TEAM* team = nullptr;
    switch (id) {
        case 6: return label(plain, format_date_string(player.date_of_birth, 2).c_str());
        // A retired player keeps his stored age. For the other lists the age is worked out from
        // the game's current date.
        case 7: return label(plain, std::to_string(list_type == PLAYER_LIST_RETIRED ? player.age : current_age(player)));
        case 8: return label(plain, player.get_birth_city_name(true).c_str());
        case 9: {
            const char* abbreviation = gs_game_database != nullptr ? gs_game_database->get_nation_abbreviation(player.nation_id).c_str() : "";
            auto* button = new WM_BUTTON(with_icon, GLOBAL_OPEN_NATION, global_handle_callback, 0, 0, 9, 9,
                                         abbreviation, nullptr, player.nation_id, WM_BUTTON_CLICK);
            const IMAGE* flag = gs_game_database != nullptr ? gs_game_database->get_nation_flag(player.nation_id) : nullptr;
            // The flag is set only when an image was found and has a width. Otherwise the button
            // keeps the abbreviation alone and still opens the nation.
            if (flag != nullptr && flag->get_width() > 0) button->set_image(*flag);
            return button;
        }
        case 10: return label(plain, UTILITY_FUNCTIONS::get_player_height_string(static_cast<uint8_t>(player.height)));
        case 11: return label(plain, UTILITY_FUNCTIONS::get_player_weight_string(player.weight));
        case 12: return label(plain, get_handedness_string(player.bats, true).c_str());
        case 14: return label(plain, get_handedness_string(player.bats, false).c_str());
        case 13: return label(plain, get_handedness_string(player.throws, true).c_str());
        case 15: return label(plain, get_handedness_string(player.throws, false).c_str());
        case 16: return label(plain, get_position_string(player.get_position_or_role(), false, false).c_str());
        case 17:
            // Only a player at position 1 with a role of 11 or more has a role to name; everyone
            // else reads "-". Column 16 differs in that it shows position or role for all players.
            return label(plain, player.position == 1 && player.role >= 11 ? get_position_string(player.role, false, false).c_str() : "-");
        case 18: return label(plain, std::to_string(player.experience));
        case 19:
        case 20:
            team = team_of(player);
            if (team == nullptr) return label(plain, "-");
            return new WM_BUTTON(plain, GLOBAL_OPEN_TEAM, global_handle_callback, 0, 0, 9, 9,
                                 id == 19 ? team->name.c_str() : team->abbr.c_str(), nullptr, team->team_id,
                                 WM_BUTTON_CLICK);
        case 21:
        case 22:
        case 23:
        case 24: {
            const LEAGUE* league = league_of_team(team_of(player));
            if (league == nullptr) return label(plain, "-");
            if (id == 21) return label(plain, league->name.c_str());
            if (id == 22) return label(plain, league->abbr.c_str());
            return label(plain, get_league_level_string(league->league_level, id == 23).c_str());
        }
        case 25: {
            // The star marks a draft player without a college, and the count in information_line
            // explains it as "(* High-School Player)". It is tested before waivers and status, so
            // such a player shows neither in this column.
            if (list_type == PLAYER_LIST_DRAFT && player.college == 0) return label(plain, "*");
            // A pending waiver claim replaces the status with the claiming club's abbreviation.
            // All three conditions are needed: he is on waivers, a club has claimed him, and he
            // has not cleared them yet. A club that can't be found leaves the cell blank.
            if (player.is_on_waivers != 0 && player.claimed_team_id != 0 && !player.has_cleared_waivers()) {
                const TEAM* claiming = lookups().team(player.claimed_team_id);
                return label(plain, claiming != nullptr ? claiming->abbr.c_str() : "");
            }
            // On the team page's player strategy tab the cell tells the position the player is forced to start at.
            if (get_area_current_page_id(WM_AREA_MAIN) == TEAM_PAGE && frame != nullptr &&
                frame->selected_id == TEAM_PLAYER_STRATEGY_TAB)
                return label(plain, player.force_start_position != 0
                                        ? get_position_string(player.force_start_position, false, false).c_str()
                                        : "");
            const STATUS status = status_of(player);
            if (status.image != nullptr) return image_button(with_icon, status.image, status.text);
            return label(plain, "");
        }
        case 26: {
            const MOOD mood = mood_of(player.compute_morale());
            const bool shown = world != nullptr && world->morale_system_enabled != 0;
            return image_button(with_icon, shown ? mood.image : nullptr, mood.text);
        }
        case 27: return label(plain, get_popularity_string(player.national_pop).c_str());
        case 28: return label(plain, get_popularity_string(player.local_pop).c_str());
        case 29:
        case 30: {
            if (list_rating_scout() == -1 && world != nullptr && world->scouting_system_enabled != 0)
                return label(plain, "-");
            make_grades(player);
            const int32_t grade = id == 29 ? player.list_overall_grade : player.list_potential_grade;
            const int32_t display = world != nullptr ? world->overall_rating_display : 0;
            // The display setting picks the form of the grade: 0 draws stars converted from it, 1
            // writes the number in a style chosen by its value. For another setting no cell is
            // made. With scouting on and no scout chosen, the method has already returned "-".
            if (display == 0) return new STAR_PANEL(id == 29 ? 1 : 0, plain, 0, rating_to_stars(grade));
            if (display == 1)
                return label(get_scouting_grade_cell_style(static_cast<int16_t>(grade), highlighted ? 1 : 0),
                             std::to_string(grade));
            return nullptr;
        }
        case 31: return label(plain, std::to_string(player.uniform_number));
        case 32:
        case 33:
        case 34:
        case 35:
        case 36:
        case 37: {
            // The six personality values are listed in the order of columns 32 to 37, so id - 32
            // is the index. Reordering one without the other would show a trait under the wrong
            // heading.
            const int32_t values[] = {player.personality_leader,      player.personality_loyalty,
                                      player.personality_play_for_winner, player.personality_greed,
                                      player.personality_work_ethic,  player.personality_intelligence};
            const int32_t value = values[id - 32];
            // The colour grade comes from steps of 40, held between 1 and 5: a value of 130 gives
            // 130 / 40 + 1 = 4, and 160 or more gives 5. The wording comes from the value itself,
            // not from this grade.
            return label(get_grade_cell_style(static_cast<int16_t>(std::clamp(value / 40 + 1, 1, 5)), highlighted ? 1 : 0),
                         get_personality_string(value).c_str());
        }
        case 38: return label(plain, competition_text(player.competition_level));
        case 39: {
            // The check box sits inside an empty label, so the cell keeps the row's plain or
            // highlighted background. Its state is read from the game database, which is why a
            // selection survives when the rows are rebuilt. The label is the object handed to the
            // table.
            auto* holder = label(plain, "");
            auto* box = new WM_CHECK_BOX(get_style_set("MASS_SELECT_CHECK_BOX"), self, handle_callback, 0, 0, "",
                                         PLAYER_LIST_TAG_PLAYER + player.id);
            box->set_checked(gs_game_database != nullptr && gs_game_database->is_player_selected(&player));
            holder->add_child(box, true);
            return holder;
        }
        case 40: {
            if (world != nullptr && world->hide_injury_rating != 0) return label(plain, "-");
            ZIRK_STRING text;
            player.get_durability_text(text);
            return label(plain, text.c_str());
        }
        case 213:
            return label(plain, get_velocity_string(player.ratings.shown_ratings.pitching_ratings_misc.velocity).c_str(), true);
        case 216:
            return label(plain, std::to_string(player.ratings.shown_ratings.pitching_ratings_misc.ground_fly) + " %", true);
        default: break;
    }
    const RATING_CELL rating = rating_of(player, id);
    if (rating.kind >= 0) {
        const int32_t scale = scale_of(rating.kind);
        const int16_t stored = static_cast<int16_t>(rating.rating);
        // The converted value picks the cell's style, while the text function is given the stored
        // value and the scale and does its own conversion. Passing it the converted value would
        // scale the rating twice.
        const int16_t shown = UTILITY_FUNCTIONS::get_rating_value(stored, scale);
        const uint8_t h = highlighted ? 1 : 0;
        const WM_STYLE_SET& style = rating.kind == 0   ? get_rating_cell_style(shown, h, 0)
                                    : rating.kind == 1 ? get_potential_cell_style(shown, h)
                                                       : get_other_rating_cell_style(shown, h);
        return label(style, UTILITY_FUNCTIONS::get_rating_string(stored, scale));
    }
    const STAT stat = stat_of(player, id);
    if (stat.form != STAT_NONE) return label(plain, stat_text(player, id, stat), true);
    // On the free agents list column 813 shows the salary demand kept in contract_scratch. This
    // test has to stand before the general contract line, which also covers 813 and would write
    // the draft bonus demand instead.
    if (id == 813 && list_type == PLAYER_LIST_FREE_AGENTS)
        return label(plain, player.live().contract_scratch != 0 ? money(player.live().contract_scratch) : "-",
                     true);
    if (id >= 801 && id <= 813) return label(plain, contract_text(player, id), true);
    return nullptr;
}

// Tells whether a column is one the panel knows how to show, without building a cell. It must
// agree with make_cell: a column added there but not here makes create_player_list stop with an
// error before it builds a row.
bool player_list_has_cell_rule(int32_t id) {
    if (id >= 1 && id <= 40) return true;
    if (id == 213 || id == 216) return true;
    // A blank player is enough, because the kind of a rating and the form of a statistic depend on
    // the column id and not on the player. Being static, it is built once and not for every column
    // checked.
    static const PLAYER probe;
    if (rating_of(probe, id).kind >= 0) return true;
    if (stat_of(probe, id).form != STAT_NONE) return true;
    return id >= 801 && id <= 813;
}

// Gives the raw number of a statistics column, for callers that compare rather than display. For
// another column it returns false and sets the value to 0.0, so the result should be tested before
// the value is used.
bool player_list_stat_value(const PLAYER& player, int32_t column_id, double& value) {
    const STAT stat = stat_of(player, column_id);
    value = stat.value;
    return stat.form != STAT_NONE;
}

// --- Rows --------------------------------------------------------------------------------------------------

std::string PLAYER_LIST_PANEL::information_line(bool with_count) const {
    // Builds the title as parts joined by " - ", such as "Default View - No Filter - Position:
    // ..." followed by the scope, the scout and the count where they apply. It relies on
    // stats_shown and ratings_shown, which create_player_list sets before calling it.
    if (table == nullptr) return {};
    const PLAYER_LIST_STATE& state = player_list_state();
    std::vector<std::string> parts;
    const TABLE_VIEW& view = table->current_view;
    std::string part = view.name[0] == '\0' ? "Default View" : std::string(view.name) + " View";
    if (!table->is_view_stored()) part += " (not saved)";
    parts.push_back(part);
    const TABLE_FILTER& filter = table->current_filter;
    if (filter.get_condition_count() > 0) {
        part = filter.name[0] == '\0' ? "Custom Filter" : filter.name;
        if (!table->is_filter_stored()) part += " (not saved)";
        parts.push_back(part);
    } else {
        parts.emplace_back("No Filter");
    }
    parts.push_back(std::string("Position: ") + get_position_string(state.position_filter, true, true).c_str());
    if (stats_shown != 0) {
        if (list_type == PLAYER_LIST_DRAFT) {
            parts.emplace_back("HS / College");
        } else {
            static const char* const SCOPES[] = {"Stats Scope: All Levels", "Stats Scope: Majors", "Stats Scope: Triple-A",
                                                 "Stats Scope: Double-A", "Stats Scope: Single-A",
                                                 "Stats Scope: Short Season Single-A", "No Stats Scope",
                                                 "Stats Scope: International", "Stats Scope: Winter Leagues",
                                                 "Stats Scope: College Leagues", "Stats Scope: High School Leagues"};
            const int32_t level = state.scope_level;
            // The scope level is used as an index only from 0 to 10; anything else reads "No Stats
            // Scope", the same text as level 6.
            parts.emplace_back(level >= 0 && level <= 10 ? SCOPES[level] : "No Stats Scope");
            if (state.split > 1) parts.push_back(std::string("Split: ") + get_stats_split_string(state.split).c_str());
            if (state.double_split > 1)
                parts.push_back(std::string("Double Split: ") + get_stats_split_string(state.double_split).c_str());
        }
    }
    if (ratings_shown != 0) {
        std::string scout = "Scouting by: ";
        const int32_t scout_id = list_rating_scout();
        // A scout id of -1 is no coach, so a fixed name is written. For another id the coach is
        // looked up, and if he isn't found the part ends after "Scouting by: ".
        if (scout_id == -1) {
            scout += "ZSB";
        } else {
            const COACH* coach = lookups().coach(scout_id);
            if (coach != nullptr) scout += coach->get_full_name(false).c_str();
        }
        parts.push_back(scout);
    }
    if (with_count) {
        // The count covers the players left after filtering, not just those on the current page.
        // Zero and one have wordings of their own.
        const int32_t n = state.displayed_players.get_count();
        std::string count = n == 0 ? "No Players found" : n == 1 ? "1 Player found" : std::to_string(n) + " Players found";
        if (list_type == PLAYER_LIST_DRAFT) count += "... (* High-School Player)";
        parts.push_back(count);
    }
    std::string line;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) line += " - ";
        line += parts[i];
    }
    return line;
}

// Fills the table with the rows from first to last, both included. It filters and sorts if the
// kept order no longer serves, sets the record count, checks the columns, builds the cells and
// then writes the titles and the select-all box. The early error returns leave out the steps after
// them.
void PLAYER_LIST_PANEL::create_player_list(TABLE* list_table, int32_t first, int32_t last) {
    table = list_table;
    if (table == nullptr) {
        error_msgbox("PLAYER_LIST_PANEL::create_player_list - invalid table");
        return;
    }
    TABLE_FILTER& filter = table->current_filter;
    // A filter whose conditions all have a negative column id tests nothing, so it is cleared. One
    // condition with an id of 0 or more is enough to keep the whole filter.
    if (filter.get_condition_count() > 0) {
        bool named = false;
        for (int32_t j = 0; j < filter.get_condition_count(); ++j) named = named || filter.get_condition(j)->id >= 0;
        if (!named) table->clear_filter();
    }
    const TABLE_VIEW& view = table->current_view;
    const TABLE_VIEW_COLUMN* sort_column = view.get_sort_column(0);
    const int32_t sort_id = sort_column != nullptr ? sort_column->id : 0;
    // Without a sort column the id is 0 and the direction -1. The sorting branches below run only
    // for ids from 1 up, which is why they can use sort_column without testing it for null.
    const int32_t sort_direction = sort_column != nullptr ? sort_column->sort_ascending : -1;
    // Another page of the same players in the same order is not filtered or sorted again.
    const bool order_stays = order_kept != 0 && table->fills_another_page() && needs_stats_refresh == 0 &&
                             (wanted_stats() & ~gathered_stats) == 0 && sort_id == kept_sort_id &&
                             sort_direction == kept_sort_direction;
    PLAYER_LIST_STATE& state = player_list_state();
    // The rows asked for again in the same order: the players' values may have changed since they were read.
    if (!order_stays && sort_id == kept_sort_id && sort_direction == kept_sort_direction) order_keys.forget_values();
    // The order is made anew when the sort changed, the statistics are out of date or the view
    // needs more than was gathered. If 5 (batting and pitching) was gathered, a view needing 1
    // leaves nothing over, but one needing 17 leaves 16, so fielding is missing and the totals are
    // collected again.
    if (!order_stays) {
        // A view showing statistics not gathered for the present state gathers them too.
        if (needs_stats_refresh != 0 || (wanted_stats() & ~gathered_stats) != 0) populate_player_stats();
        // The displayed players are noted before filtering replaces them, so that the two lists
        // can be compared and players no longer displayed lose their selection. Taking the copy
        // after filter_players would leave no difference to find.
        PTRARRAY before;
        for (int32_t i = 0; i < state.displayed_players.get_count(); ++i) before.add(state.displayed_players.get(i));
        filter_players(table->current_filter);
        drop_vanished_selections(before, state.displayed_players);
        before.remove_all();
        // Sorting by a grade reads the values stored on the players, so the grades of the filtered
        // players are made first. For other sort columns that work is left to the rows actually
        // built.
        if (sort_id == 29 || sort_id == 30)
            for (int32_t i = 0; i < state.displayed_players.get_count(); ++i)
                make_grades(*state.displayed_players.get_as<PLAYER>(i));
        // The keys of the panel's players give the order; the players' own orders where they cannot.
        if (sort_id == 813 && list_type == PLAYER_LIST_FREE_AGENTS) {
            // A free agent list's demand is the salary its builder worked out, not a draft demand.
            const int32_t ascending = sort_column->sort_ascending != 0 ? 1 : 0;
            // The cached keys are tried first. When they report that they can't sort this list,
            // the comparison function for the same demand sorts it.
            if (!order_keys.sort_by_free_agent_demand(state.displayed_players, ascending))
                state.displayed_players.sort<PLAYER>(compare_players_by_free_agent_demand, ascending);
        } else if (sort_id >= 1 && sort_id <= 813 &&
                   !order_keys.sort(state.displayed_players, sort_id, sort_column->sort_ascending)) {
            // The names are ranked only when the keys can't give the order and the ranking at hand
            // no longer serves. The ranking covers the panel's full set of players, not just the
            // filtered ones, so it can be used again after the filter changes.
            if (!list_names_ranked(names_ranking)) names_ranking = rank_list_names(state.panel_players);
            names_ranking =
                sort_players_by_column(state.displayed_players, sort_id, sort_column->sort_ascending, names_ranking);
        }
        ++orders_made;
        // This is set after the sorting because populate_player_stats, which may have run above,
        // resets it to 0. The sort id and direction are kept with it, and the next call compares
        // them to decide whether the order stands.
        order_kept = 1;
        kept_sort_id = sort_id;
        kept_sort_direction = sort_direction;
    }
    const int32_t n = state.displayed_players.get_count();
    // The last row is held to the players there are. With none displayed it becomes -1, so the row
    // loop doesn't run and the table is told of 0 records.
    if (last > n - 1) last = n - 1;
    table->set_record_count(n, first, last);
    if (frame == nullptr) {
        error_msgbox("PLAYER_LIST_PANEL::create_player_list - invalid panel frame");
        return;
    }
    // Both flags are refreshed for the view now shown, before the titles are written.
    // information_line reads them to decide whether the scope and scout parts appear.
    stats_shown = stats_are_displayed() ? 1 : 0;
    ratings_shown = ratings_are_displayed() ? 1 : 0;
    const int32_t shown_columns = view.get_displayed_count();
    // The columns are checked before the first row is built, so an unknown id stops the work with
    // no new cells made instead of leaving a row half filled.
    for (int32_t d = 0; d < shown_columns; ++d) {
        if (!player_list_has_cell_rule(view.get_displayed_column(d)->id)) {
            error_msgbox("PLAYER_LIST_PANEL::create_player_list - invalid column id");
            return;
        }
    }
    for (int32_t row = std::max(0, first); row <= last; ++row) {
        auto* player = state.displayed_players.get_as<PLAYER>(row);
        if (player == nullptr) {
            error_msgbox("PLAYER_LIST_PANEL:: create_player_list - unable to get current player");
            return;
        }
        for (int32_t d = 0; d < shown_columns; ++d) {
            const TABLE_VIEW_COLUMN* column = view.get_displayed_column(d);
            // Cells in the column the list is sorted by are made in their highlighted style. A
            // null cell is skipped, leaving that place in the table without a new one.
            WM_SCREEN_OBJECT* cell = make_cell(*player, column->id, column->id == sort_id);
            if (cell == nullptr) continue;
            // A row that stands for its player (a click on it chooses him) opens his action menu on the right
            // button from any of its cells, as his name does (a nation's or a club's link too: their right button
            // has nothing of its own).
            if (row_click != nullptr && cell->right_click_callback == nullptr) {
                // The same action menu as on the name, with this row's player as its value. Cells
                // that already have a right-click callback, as the name does, were excluded by the
                // test above.
                cell->right_click_callback = global_handle_callback;
                cell->right_click_user_data = GLOBAL_PLAYER_ACTIONS;
                cell->right_click_value = player->id;
                // Once, as the button goes down: the menu takes the release.
                cell->right_click_mode = 0;
            }
            table->set_cell(row, static_cast<int16_t>(d), cell);
            // Reading the cell back shows whether the table took it. If the table holds something
            // else there, the new object still belongs to this method and is deleted here, or it
            // would leak.
            if (table->get_cell(row, static_cast<int16_t>(d)) != cell) delete cell;
        }
        ++rows_built;
    }
    const std::string line = information_line(true);
    table->set_lower_title(line.c_str());
    table->set_upper_title(information_line(false).c_str());
    // The pointer is cleared first because this fill may show no tag column or have no heading
    // cell. It would otherwise keep naming the box of an earlier fill.
    tag_all_box = nullptr;
    WM_SCREEN_OBJECT* head = table->grid != nullptr && tag_column_is_displayed() ? table->grid->get_cell(0, 0) : nullptr;
    if (head != nullptr) {
        // The heading's children are removed before the new box is added, so repeated fills don't
        // pile up boxes in it. The new box takes its state from tag_all_checked, which lets the
        // mark carry over from one fill to the next.
        head->delete_children(false, true);
        tag_all_box = new WM_CHECK_BOX(get_style_set("MASS_SELECT_CHECK_BOX"), reinterpret_cast<intptr_t>(this),
                                       handle_callback, 0, 0, "", PLAYER_LIST_TAG_ALL);
        tag_all_box->set_checked(tag_all_checked != 0);
        head->add_child(tag_all_box, true);
    }
}
