// The ratings pages of a team's active roster as one scout sees them: "team_<id>_ratings_report.html"
// (current batting, pitching and fielding ratings and the rating at each position) and
// "team_<id>_potential_ratings_report.html" (potential ratings).
#include <cstdio>
#include <set>
#include <string>

#include "database/database.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/position_ratings.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/text_transforms.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "reports/report_blocks.h"
#include "reports/templates_engine.h"
#include "reports/team_pages/team_page_texts.h"
#include "reports/team_pages/team_pages.h"

namespace {

// What sets the two pages apart. The prefix picks the template files, while the flag picks the
// ratings, the set of tables and the file name, so the two have to agree.
struct RATINGS_PAGE {
    const char* prefix;  // "team_ratings_report" or "team_potential_ratings_report"
    const char* title;   // before the scout's name
    bool potential;
};

// The slot is an index into rating_scales, so the same value may read differently depending on the
// scale chosen for its column. The value is narrowed to 16 bits first.
std::string rating(int32_t value, int32_t slot) {
    return UTILITY_FUNCTIONS::get_rating_string(static_cast<int16_t>(value), rating_scales[slot]);
}

const char* role_text(const PLAYER& player) {
    // A pitcher (position 1) is described by his role, anyone else by his position.
    return get_position_string(player.position == 1 ? player.role : player.position, false, false).c_str();
}

void set_rating(TEMPLATES_ENGINE* line, const char* token, int32_t value, int32_t slot) {
    line->set_token_value(token, rating(value, slot).c_str());
}

void set_age(TEMPLATES_ENGINE* line, const PLAYER& player) {
    char age[16];
    std::snprintf(age, sizeof age, "%hd", player.age);
    line->set_token_value("Age", age);
}

// Fills one row of the batting table from the ratings prepared for the scout. The potential page
// takes the talent set on the potential scale; the current page takes the overall set on the
// actual scale and adds the splits.
void batter_tokens(TEMPLATES_ENGINE* line, const PLAYER& player, bool potential) {
    const RATING_SET& shown = player.ratings.shown_ratings;
    set_age(line, player);
    // This is the plain position, also for a pitcher, unlike the role shown in the pitching and
    // fielding tables.
    line->set_token_value("Pos", get_position_string(player.position, false, false).c_str());
    const BATTING_RATINGS& b = potential ? shown.batting_ratings_talent : shown.batting_ratings_overall;
    const int32_t slot = potential ? RATING_SCALE_POTENTIAL : RATING_SCALE_ACTUAL;
    set_rating(line, "Contact", b.contact, slot);
    set_rating(line, "Gap", b.gap, slot);
    set_rating(line, "Power", b.power, slot);
    set_rating(line, "Eye", b.eye, slot);
    set_rating(line, "Strikeouts", b.strikeouts, slot);
    if (!potential) {
        // The side is appended to the token's name, so the template has to spell them "Contact
        // vsL", "Power vsR" and so on. Only contact, power and eye are split; gap and strikeouts
        // appear as overall values alone.
        for (const auto& [side, ratings] : {std::pair{"vsL", &shown.batting_ratings_vsl}, std::pair{"vsR", &shown.batting_ratings_vsr}}) {
            set_rating(line, (std::string("Contact ") + side).c_str(), ratings->contact, RATING_SCALE_ACTUAL);
            set_rating(line, (std::string("Power ") + side).c_str(), ratings->power, RATING_SCALE_ACTUAL);
            set_rating(line, (std::string("Eye ") + side).c_str(), ratings->eye, RATING_SCALE_ACTUAL);
        }
    }
    // Running has no talent set here: both pages show the same speed and stealing values, on the
    // scale for other ratings.
    set_rating(line, "Speed", shown.running_ratings.speed, RATING_SCALE_OTHER);
    set_rating(line, "Stealing", shown.running_ratings.stealing, RATING_SCALE_OTHER);
}

// Works like the batting row, with the talent or the overall set chosen by the flag, but splits
// all three main ratings by side on the current page.
void pitcher_tokens(TEMPLATES_ENGINE* line, const PLAYER& player, bool potential) {
    const RATING_SET& shown = player.ratings.shown_ratings;
    set_age(line, player);
    line->set_token_value("Role", role_text(player));
    const PITCHING_RATINGS& p = potential ? shown.pitching_ratings_talent : shown.pitching_ratings_overall;
    const int32_t slot = potential ? RATING_SCALE_POTENTIAL : RATING_SCALE_ACTUAL;
    set_rating(line, "Stuff", p.stuff, slot);
    set_rating(line, "Control", p.control, slot);
    set_rating(line, "Movement", p.movement, slot);
    if (!potential) {
        for (const auto& [side, ratings] : {std::pair{"vsL", &shown.pitching_ratings_vsl}, std::pair{"vsR", &shown.pitching_ratings_vsr}}) {
            set_rating(line, (std::string("Stuff ") + side).c_str(), ratings->stuff, RATING_SCALE_ACTUAL);
            set_rating(line, (std::string("Control ") + side).c_str(), ratings->control, RATING_SCALE_ACTUAL);
            set_rating(line, (std::string("Movement ") + side).c_str(), ratings->movement, RATING_SCALE_ACTUAL);
        }
    }
    // Velocity comes as a text rather than a scaled rating. Its angle brackets are escaped so that
    // a browser does not take them for markup.
    line->set_token_value("Velocity",
                          escape_angle_brackets(get_velocity_string(shown.pitching_ratings_misc.velocity).c_str()).c_str());
    // Velocity and stamina come from the misc ratings, which have no potential counterpart here,
    // so both pages show the same values.
    set_rating(line, "Stamina", shown.pitching_ratings_misc.stamina, RATING_SCALE_OTHER);
}

void fielding_tokens(TEMPLATES_ENGINE* line, const PLAYER& player) {
    const FIELDING_RATINGS& f = player.ratings.shown_ratings.fielding_ratings;
    line->set_token_value("Pos", role_text(player));
    const std::pair<const char*, int32_t> ratings[] = {
        {"C Ability", f.catcher_ability}, {"C Arm", f.catcher_arm},     {"INF Range", f.infield_range},
        {"INF Arm", f.infield_arm},       {"INF Error", f.infield_error}, {"Turn DP", f.turn_doubleplay},
        {"OF Range", f.outfield_range},   {"OF Arm", f.outfield_arm},   {"OF Error", f.outfield_error}};
    // The first of each pair is the token's name as the template must spell it; all nine values
    // use the scale for other ratings.
    for (const auto& r : ratings) set_rating(line, r.first, r.second, RATING_SCALE_OTHER);
}

// The rating at each position from the fielding ratings the scout sees (as every other cell of the page), so
// that a scout who never saw the player shows none of his true ones: he has no rating anywhere ("-"), though
// the experience alone would give an experienced position the least rating.
void position_tokens(TEMPLATES_ENGINE* line, const PLAYER& player, bool seen) {
    // The position's short text doubles as the token's name, so the template's tokens have to
    // match what get_position_string returns for 1 to 9.
    for (int32_t position = 1; position <= 9; ++position) {
        // The local name hides the function rating() inside this loop; set_rating is defined
        // outside it and still calls the function.
        const int32_t rating = seen ? rate_fielding_position(player.ratings.shown_ratings.fielding_ratings,
                                                             player.ratings.fielding_experience, true, true, true,
                                                             position)
                                    : 0;
        set_rating(line, get_position_string(position, false, false).c_str(), rating, RATING_SCALE_ACTUAL);
    }
}

// One table into g_report_text: the header, a line per listed player, the data footer.
template <typename FILL>
void make_section(TEMPLATES_ENGINE* page, const RATINGS_PAGE& kind, const char* name, const char* token,
                  const PTRARRAY& players, bool (*take)(const PLAYER&), FILL fill) {
    // Template names are put together from the page's prefix and the table's name:
    // "team_ratings_report" and "batters" give "team_ratings_report_batters_header.tpl" and
    // "..._batters_line.tpl". The footer has no table name in it, as all tables of a page share
    // it.
    const std::string prefix = std::string(kind.prefix) + "_" + name;
    TEMPLATES_ENGINE* header = TEMPLATES_ENGINE::get_template((prefix + "_header.tpl").c_str());
    TEMPLATES_ENGINE* line = TEMPLATES_ENGINE::get_template((prefix + "_line.tpl").c_str());
    TEMPLATES_ENGINE* footer = TEMPLATES_ENGINE::get_template((std::string(kind.prefix) + "_data_footer.tpl").c_str());
    header->clear_token_values();
    // The assignment replaces what the previous table left in the shared text; everything after it
    // appends. Each table must therefore be handed to its token before the next one starts.
    g_report_text = header->get_work_buffer();
    footer->clear_token_values();
    bool odd_line = true;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        // The pointer is used without a check, which relies on the caller having put no null
        // entries into the list.
        const PLAYER& player = *players.get_as<PLAYER>(i);
        // Skipped players do not touch odd_line, so the listed rows alternate "1", "2", "1"
        // however many are left out between them.
        if (!take(player)) continue;
        // The row's tokens are cleared before the common ones are set, and fill adds the table's
        // own afterwards; clearing any later would lose the name and the link.
        line->clear_token_values();
        line->set_token_value("LINE", odd_line ? "1" : "2");
        odd_line = !odd_line;
        line->set_token_text("PLAYER_URL", player.get_page_file_name());
        line->set_token_text("PLAYER_NAME", player.get_full_name(false).c_str());
        fill(line, player);
        g_report_text += line->get_work_buffer();
    }
    g_report_text += footer->get_work_buffer();
    page->set_token_value(token, g_report_text.c_str());
}

// These two split the roster without overlap: position 1 is a pitcher, every other value counts as
// a batter.
bool batter(const PLAYER& player) { return player.position != 1; }
bool pitcher(const PLAYER& player) { return player.position == 1; }
bool anybody(const PLAYER&) { return true; }

// Does the work for both public writers: checks the team, opens the file, prepares each player's
// ratings for the scout, then builds the tables one after the other and writes the page. The file
// name is returned on every path.
ZIRK_STRING write_ratings_page(const RATINGS_PAGE& kind, int32_t team_id, int32_t scout) {
    char file_name[64];
    std::snprintf(file_name, sizeof file_name, "team_%d_%s.html", team_id,
                  kind.potential ? "potential_ratings_report" : "ratings_report");
    TEAM* team = nullptr;
    if (gs_game_database != nullptr && team_id >= 1 && team_id <= gs_game_database->teams.get_count())
        team = gs_game_database->get_team(team_id);
    if (team == nullptr) {
        error_msgbox("Wrong Team ID in team report!");
        return file_name;
    }
    TEMPLATES_ENGINE* page = TEMPLATES_ENGINE::get_template((std::string(kind.prefix) + "_page.tpl").c_str());
    FILE* file = open_team_page_file(page, file_name);
    if (file == nullptr) return file_name;
    // A scout of -1 keeps this name. An id for which no coach is found gives an empty name in the
    // title, and the page is written all the same.
    std::string scout_name = "ZSB";
    if (scout != -1) {
        const COACH* coach = gs_game_database->get_coach(scout);
        scout_name = coach != nullptr ? coach->get_full_name(false).c_str() : "";
    }
    const std::string title = std::string(kind.title) + " - Scouted by: " + scout_name;
    page->set_token_text("TITLE", title.c_str());
    fill_team_page_top(page, *team, title.c_str());

    // The loop below reads the team's player_list, so the active roster has to be listed first.
    team->list_active_roster();
    // The players are gathered in a separate array, so leaving out null entries and sorting by
    // name do not change the team's own list.
    PTRARRAY players{0, 0};
    std::set<int32_t> unseen;
    for (int32_t i = 0; i < team->player_list.get_count(); ++i) {
        PLAYER* player = team->player_list.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        // This call has to be made for each player before any table is built, since the rows read
        // his shown_ratings. A false answer marks him as unseen, which the table of position
        // ratings needs later.
        if (!player->show_ratings_for_team(scout)) unseen.insert(player->id);
        players.add(player);
    }
    // Sorting once here gives all tables of the page the same order of names.
    players.sort<PLAYER>(compare_players_by_name, 0);
    const bool potential = kind.potential;
    // On the potential page the batting table takes everybody, so a pitcher appears there and
    // again in the pitching table. On the current page he appears only in the latter of the two.
    make_section(page, kind, "batters", "BATTERS", players, potential ? anybody : batter,
                 [potential](TEMPLATES_ENGINE* line, const PLAYER& player) { batter_tokens(line, player, potential); });
    make_section(page, kind, "pitchers", "PITCHERS", players, pitcher,
                 [potential](TEMPLATES_ENGINE* line, const PLAYER& player) { pitcher_tokens(line, player, potential); });
    // The potential page ends with its two tables; the fielding ones belong to the current ratings
    // and list pitchers too.
    if (!potential) {
        make_section(page, kind, "fielding_ratings", "FIELDING_RATINGS", players, anybody, fielding_tokens);
        make_section(page, kind, "fielding_position_ratings", "FIELDING_POSITION_RATINGS", players, anybody,
                     [&unseen](TEMPLATES_ENGINE* line, const PLAYER& player) {
                         // A player found in the unseen set gets 0 at all nine positions instead
                         // of a computed rating.
                         position_tokens(line, player, unseen.count(player.id) == 0);
                     });
    }
    // All table tokens are set by now, so the footer and the writing come last, followed by
    // closing the file and releasing the templates.
    set_page_footer(*page);
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    release_templates_after_page();
    return file_name;
}

}  // namespace

// The false flag selects the current ratings with their splits, four tables, and the file name
// ending in "ratings_report".
ZIRK_STRING write_team_ratings_page(int32_t team_id, int32_t scout) {
    return write_ratings_page({"team_ratings_report", "Player Ratings Report", false}, team_id, scout);
}

// The true flag selects the talent ratings, two tables without splits, and a file name of its own,
// so neither page overwrites the other. Another scout's page for the same team does go to the same
// name.
ZIRK_STRING write_team_potential_ratings_page(int32_t team_id, int32_t scout) {
    return write_ratings_page({"team_potential_ratings_report", "Player Potential Ratings Report", true}, team_id, scout);
}
